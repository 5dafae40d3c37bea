// Benchmark (scripts/bench movie [BOARDS]): a generated movie of whole boards
// (deal, auction, 52 cards with a page break per trick) scanned item by item
// and run step by step through the interpreter (which scans the items as it
// goes); reported per board and as a ratio to the floor of any player of the
// text: cutting the same text into its tag and value items and nothing more.
// A copy of the bytes is printed beside it for scale.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "movie/lin_deal_state.h"
#include "movie/lin_format.h"
#include "movie/lin_interp.h"

static std::string make_movie(int boards)
{
    std::string text;
    const char *ranks = "23456789TJQKA";
    const char suits[] = "SHDC";
    for (int b = 0; b < boards; b++) {
        // Seat s holds rank index r of suit u when (r + u + b) % 4 == s: 13 each.
        std::string hands[4];
        for (int s = 0; s < 4; s++)
            for (int u = 0; u < 4; u++) {
                hands[s] += suits[u];
                for (int r = 12; r >= 0; r--)
                    if ((r + u + b) % 4 == s)
                        hands[s] += ranks[r];
            }
        char head[64];
        snprintf(head, sizeof head, "qx|o%d|rh||ah|Board %d|", b + 1, b + 1);
        text += head;
        text += "md|1" + hands[0] + "," + hands[1] + "," + hands[2] + "," + hands[3] + "|sv|0|\r\n";
        text += "mb|1N|an|15-17|mb|P|mb|3N|mb|P|mb|P|mb|P|pg||\r\n";
        // Play: each seat plays its cards in suit order; the pc rule plays
        // the lowest card of a suit when the rank is not held.
        for (int t = 0; t < 13; t++) {
            for (int c = 0; c < 4; c++) {
                text += "pc|";
                text += suits[(t + c) % 4];
                text += "|";
            }
            text += "pg||\r\n";
        }
        text += "nt|End of board.|pg||\r\n";
    }
    return text;
}

template <class F> static double seconds(F f, int reps)
{
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; i++)
        f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / reps;
}

int main(int argc, char **argv)
{
    int boards = argc > 1 ? atoi(argv[1]) : 500;
    if (boards < 1)
        boards = 1;
    std::string text = make_movie(boards);
    if (text.size() >= LIN_MOVIE_TEXT_SIZE) {
        fprintf(stderr, "movie of %zu bytes does not fit the buffer\n", text.size());
        return 1;
    }
    static char copy[LIN_MOVIE_TEXT_SIZE];
    double bytes = seconds([&] { memcpy(copy, text.data(), text.size()); }, 50);
    size_t items = 0;
    double scan = seconds([&] {
        items = 0;
        for (size_t pos = 0;;) {
            LinItem it = lin_scan_item(text.data(), pos, text.size(), false);
            if (it.kind != LIN_ITEM_TAG)
                break;
            items++;
            pos = it.next;
        }
    }, 20);
    // Every board is qx, rh, ah, md, sv, six bids with an an and a pg, 13
    // tricks of four pc and a pg, nt and a pg: 80 items. Fewer means the scan
    // stopped early and the floor would be too low.
    if (items != (size_t)boards * 80) {
        fprintf(stderr, "scanned %zu items, expected %zu\n", items, (size_t)boards * 80);
        return 1;
    }
    int steps = 0;
    double run = seconds([&] {
        lin_load_movie(text.data(), text.size(), LIN_SOURCE_LOCAL);
        lin_reset_movie();
        lin_run_movie(-1, LIN_SOURCE_LOCAL);
        steps = 1;
        while (g_lin_resume_pos > 0) {
            movie_continue();
            steps++;
        }
    }, 3);
    printf("movie: %d boards, %zu bytes, %zu items, %d steps\n", boards, text.size(), items, steps);
    printf("load + scan + run: %9.3f ms  %8.3f us/board\n", run * 1e3, run * 1e6 / boards);
    printf("floor, item scan:  %9.3f ms  %8.3f us/board\n", scan * 1e3, scan * 1e6 / boards);
    printf("ratio run / scan:  %9.1f\n", run / scan);
    printf("(copy of the bytes: %.3f ms, %.3f us/board; sink %d)\n", bytes * 1e3, bytes * 1e6 / boards, copy[0]);
    return 0;
}
