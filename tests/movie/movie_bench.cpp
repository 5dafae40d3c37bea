// Benchmark (scripts/bench movie [BOARDS]): a generated movie of whole boards
// (deal, auction, 52 cards with a page break per trick) scanned item by item
// and run step by step through the interpreter; reported per board and as a
// ratio to a plain byte scan of the same text.
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    volatile size_t sink = 0;
    double bytes = seconds([&] {
        size_t n = 0;
        for (char c : text)
            n += c == '|';
        sink = sink + n;
    }, 50);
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
    printf("byte scan:  %9.3f ms  (%.3f us/board)\n", bytes * 1e3, bytes * 1e6 / boards);
    printf("item scan:  %9.3f ms  (%.3f us/board)  %.1fx byte scan\n", scan * 1e3, scan * 1e6 / boards,
           scan / bytes);
    printf("step run:   %9.3f ms  (%.3f us/board)  %.1fx byte scan\n", run * 1e3, run * 1e6 / boards,
           run / bytes);
    return 0;
}
