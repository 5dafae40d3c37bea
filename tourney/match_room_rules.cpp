// A team match's boards between the rooms. See match_room_rules.h.
#include "tourney/match_room_rules.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/res_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/rules_deal.h"
#include "tourney/res_board_records.h"

namespace {

// Fills the other room's auction grid and its round count from text made of two-letter tags and
// arguments between bars. match_read_room_auction does the parsing; the two loaders only choose
// the text and the board, from the movie text, the operator's room table or a board record's
// comments. Each read clears the shared grid first, so it holds one auction at a time.
bool same_text(const char *a, const char *b)
{
    for (; *a && *b; a++, b++)
        if (tolower((unsigned char)*a) != tolower((unsigned char)*b))
            return false;
    return *a == *b;
}

// One call of an "mb" argument into the grid; false when it is no call.
bool read_call(const char *arg, AuctionCell &call)
{
    // A letter's place is its strain number, N 0 to C 4, so "3H" becomes level 3, strain 2. Pass,
    // double and redouble have level 0 and kinds 1, 2 and 3.
    static const char strains[] = "NSHDCN";
    const int first = toupper((unsigned char)arg[0]);
    if (first == 'P' || first == 'D' || first == 'R') {
        call = AuctionCell{0, first == 'P' ? 1 : first == 'D' ? 2 : 3};
        return true;
    }
    // The test for a second character matters: strchr would also find the string's own terminator
    // and take "3" for a call.
    if (first < '1' || first > '7' || !arg[1])
        return false;
    const char *strain = strchr(strains, toupper((unsigned char)arg[1]));
    if (!strain)
        return false;
    call = AuctionCell{first - '0', (int)(strain - strains) % 5};
    return true;
}

} // namespace

void match_read_room_auction(const char *text, int room, int board)
{
    memset(g_deal_other_auction_grid, 0, sizeof g_deal_other_auction_grid);
    g_deal_other_auction_rounds = 0;
    if (!text)
        return;
    // Board 1 starts in column 2, board 4 in column 1 and board 5 in column 2 again. The added 4
    // keeps the column in 1 to 4 for a negative board number.
    int round = 1, column = (board % 4 + 4) % 4 + 1;
    char wanted[16] = "";
    if (room >= 0)
        snprintf(wanted, sizeof wanted, "%c%i", room == 0 ? 'o' : 'c', board);
    bool reading = room < 0;
    const size_t end = strlen(text);
    size_t pos = 0;
    while (pos < end) {
        const char *bar = (const char *)memchr(text + pos, '|', end - pos);
        if (!bar)
            break;
        const size_t first = (size_t)(bar - text);
        const char *close = (const char *)memchr(text + first + 1, '|', end - first - 1);
        // Without a closing bar the argument runs to the end of the text, and the loop then stops.
        const size_t second = close ? (size_t)(close - text) : end;
        char arg[91];
        const size_t arg_length = second - first - 1 < 90 ? second - first - 1 : 90;
        memcpy(arg, text + first + 1, arg_length);
        arg[arg_length] = 0;
        // Characters missing before the bar become zeros, so a bar at the very start matches no
        // tag.
        const char tag[3] = {first >= 2 ? (char)tolower((unsigned char)text[first - 2]) : '\0',
                             first >= 1 ? (char)tolower((unsigned char)text[first - 1]) : '\0', 0};
        pos = second + 1;
        if (strcmp(tag, "qx") == 0) {
            if (room < 0)
                continue;
            // The next page tag ends the wanted page, so calls of later boards are not mixed in.
            if (reading)
                break;
            // Only the part before a comma names the page: "o7,x" is compared as "o7", without
            // regard to case.
            char *comma = strchr(arg, ',');
            if (comma)
                *comma = 0;
            reading = same_text(arg, wanted);
            continue;
        }
        AuctionCell call;
        if (!reading || strcmp(tag, "mb") != 0 || !read_call(arg, call))
            continue;
        g_deal_other_auction_grid[round][column] = call;
        g_deal_other_auction_rounds = round;
        if (++column > 4) {
            column = 1;
            // The round stops at 10, so further calls write over row 10 and never reach a row 11.
            if (round < 10)
                round++;
        }
    }
}

void match_load_room_auction(int room, int board)
{
    match_read_room_auction(g_lin_movie_text, room, board);
}

void match_load_other_room_auction()
{
    if (g_net_broadcast_operator == 1) {
        const int index = g_deal_board - g_deal_first_board;
        // The room opposite the one shown: 0 while the closed room is at the table, else 1.
        const int room = 1 - (g_tbl_closed_room ? 1 : 0);
        if (index < 0 || index >= RES_ROOM_BOARDS || !g_res_room_results[room][index].movie_text)
            return;
        match_read_room_auction(g_res_room_results[room][index].movie_text, -1, g_deal_board);
        return;
    }
    // Rows 0 and 1 of a record belong to the two rooms; own picks this side's row, and 1 - own the
    // other's.
    const int own = g_trn_match_result_flag == 1 ? 1 : 0;
    for (const BoardRecord *record = g_res_board_records; record; record = record->next) {
        if (record->rows[own].strain != -1)
            continue;
        const char *text = record->comments[1 - own];
        if (text && text[0])
            match_read_room_auction(text, -1, record->board_number);
        // Only the first record still without an own result counts; the search ends there even
        // when it has no text.
        return;
    }
}
