// Benchmark (scripts/bench match [REPS]): a team match of 64 boards, both
// rooms with auction and all 52 cards, written to its file by the match
// writer (every board loaded onto the table and written) and read back (the
// file read and run whole in recording mode, as the opener reads a match);
// reported against the floor of any writer and reader of the same file: a
// plain copy of the same bytes into a file and back.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/rules_board.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/rules_deal.h"

namespace {

// The table's loader: the stored board becomes the deal on the table.
void load_stored_board()
{
    const int room = g_tbl_closed_room ? 1 : 0, index = g_deal_board - g_deal_first_board;
    if (index < 0 || index >= DEAL_MATCH_BOARDS)
        return;
    const MatchBoardStore &s = g_deal_match_store[room][index];
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            g_prob_card_owners[suit][rank] = s.dealt[suit][rank - 2];
    g_deal_played_count = s.card_count;
    memcpy(g_deal_stored_cards, s.cards, sizeof s.cards);
    g_tbl_calls_total = s.call_count;
    memcpy(g_tbl_auction_record, s.calls, sizeof s.calls);
    g_deal_claim_tricks = s.claim;
    rules_set_dealer_vulnerability();
    g_deal_auction_start_seat = tbl_seat_grid_column(g_deal_dealer);
}

std::string s_folder;

} // namespace

extern const MatchWriterWorld g_match_writer_world = {
    load_stored_board,
    [](int, int) { return ""; },
    [] { return s_folder.c_str(); },
};

namespace {

// 64 boards, both rooms: seat s holds rank r of suit u when (r + u + b) % 4
// == s; 3NT by the dealer, every card played in suit order.
std::string make_match()
{
    std::string text = "vg|Bench,Final,I,1,64,Red,0,Blue,0|rs|";
    for (int b = 0; b < 64; b++)
        text += b == 63 ? "3NS=,3NS-1" : "3NS=,3NS-1,";
    text += "|pn|a,b,c,d,e,f,g,h|pg||\r\n";
    const char *ranks = "23456789TJQKA";
    const char suits[] = "SHDC";
    for (int b = 0; b < 64; b++) {
        std::string hands[4];
        for (int s = 0; s < 4; s++)
            for (int u = 0; u < 4; u++) {
                hands[s] += suits[u];
                for (int r = 12; r >= 0; r--)
                    if ((r + u + b) % 4 == s)
                        hands[s] += ranks[r];
            }
        for (int room = 0; room < 2; room++) {
            text += (room ? "qx|c" : "qx|o") + std::to_string(b + 1) + "|";
            text += "md|1" + hands[0] + "," + hands[1] + "," + hands[2] + "," + hands[3] + "|sv|0|\r\n";
            text += "mb|3N|mb|P|mb|P|mb|P|pg||\r\n";
            for (int t = 0; t < 13; t++) {
                for (int c = 0; c < 4; c++) {
                    text += "pc|";
                    text += suits[(t + c) % 4];
                    text += "|";
                }
                text += "pg||\r\n";
            }
        }
    }
    return text;
}

std::string read_whole(const char *path)
{
    std::string out;
    FILE *f = fopen(path, "rb");
    if (!f)
        return out;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        out.append(buffer, n);
    fclose(f);
    return out;
}

void read_match(const std::string &text)
{
    lin_reset_match_defaults();
    g_rules_board_remap_on = 0;
    g_lin_recording = 1;
    lin_load_movie(text.data(), text.size(), LIN_SOURCE_LOCAL);
    lin_reset_movie();
    lin_run_movie(-1, LIN_SOURCE_LOCAL);
    g_lin_recording = 0;
}

template <class F> double median_seconds(F f, int reps)
{
    std::vector<double> times;
    for (int i = 0; i < reps; i++) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    int reps = argc > 1 ? atoi(argv[1]) : 20;
    if (reps < 1)
        reps = 1;
    read_match(make_match());
    int stored = 0;
    for (int room = 0; room < 2; room++)
        for (int index = 0; index < 64; index++)
            stored += g_deal_match_store[room][index].card_count;
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, "match_bench.lin");
    const std::string path = lin_match_file_name();
    lin_write_match_file();
    if (lin_last_match_write().result != LIN_MATCH_WRITTEN) {
        fprintf(stderr, "the match file %s was not written\n", path.c_str());
        return 1;
    }
    const std::string written = read_whole(path.c_str());
    size_t cards = 0;
    for (size_t at = written.find("pc|"); at != std::string::npos; at = written.find("pc|", at + 1))
        cards++;
    // Every card of the 128 boards' play (nearly all 52 of each): a board
    // written short would make the floor meaningless.
    if (cards != (size_t)stored || stored < 64 * 2 * 40) {
        fprintf(stderr, "the file holds %zu cards, the match %d\n", cards, stored);
        return 1;
    }

    double write_read = median_seconds([&] {
        lin_write_match_file();
        read_match(read_whole(path.c_str()));
    }, reps);
    if (g_deal_match_store[1][63].card_count != g_deal_match_store[0][63].card_count ||
        g_deal_match_store[1][63].card_count == 0) {
        fprintf(stderr, "the match read back lost its last board\n");
        return 1;
    }
    const std::string copy_path = path + ".copy";
    size_t sink = 0;
    double copy = median_seconds([&] {
        FILE *f = fopen(copy_path.c_str(), "wb");
        if (f) {
            fwrite(written.data(), 1, written.size(), f);
            fclose(f);
        }
        sink += read_whole(copy_path.c_str()).size();
    }, reps);
    remove(copy_path.c_str());
    remove(path.c_str());
    printf("match: 64 boards, 2 rooms, %zu bytes, %zu cards\n", written.size(), cards);
    printf("write + read back:   %9.3f ms\n", write_read * 1e3);
    printf("floor, plain copy:   %9.3f ms  (file written and read, %zu bytes)\n", copy * 1e3, sink / reps);
    printf("ratio:               %9.1f\n", write_read / copy);
    return 0;
}
