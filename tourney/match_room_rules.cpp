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

int g_match_board_results[MATCH_BOARDS];
int g_match_team1_total, g_match_team2_total;
int g_match_push_count;
int g_match_total_up_to = -1;

namespace {

bool played_in_both_rooms(int index)
{
    return g_deal_result_tricks[0][index] >= 0 && g_deal_result_tricks[1][index] >= 0;
}

// The room's score from North-South's view, under the board's vulnerability.
int room_score(int room, int index)
{
    g_deal_contract_tricks = g_deal_result_tricks_needed[room][index];
    g_res_contract_strain = g_deal_result_strain[room][index];
    g_res_declarer = g_deal_result_declarer[room][index];
    g_res_contract_doubling = g_deal_result_doubled[room][index];
    g_res_ns_tricks = g_deal_result_tricks[room][index];
    g_deal_board = g_deal_first_board + index;
    rules_set_dealer_vulnerability();
    const int score = rules_duplicate_score();
    return g_res_declarer == 2 || g_res_declarer == 4 ? -score : score;
}

void set_end_text(int result)
{
    const char *winner = result > 0 ? g_lin_team1_name : g_lin_team2_name;
    const int size = (int)sizeof g_lin_end_text;
    if (result == 0 && (g_deal_bam_scoring == 1 || g_deal_bam_scoring == 0))
        snprintf(g_lin_end_text, size, "Push Board");
    else if (g_deal_bam_scoring == 1)
        snprintf(g_lin_end_text, size, "%s wins board", winner);
    else if (g_deal_bam_scoring == 0)
        snprintf(g_lin_end_text, size, "%i IMP%c to %s", abs(result), abs(result) == 1 ? ' ' : 's', winner);
    else
        g_lin_end_text[0] = 0;
}

} // namespace

int match_score_board(int board_index)
{
    if (board_index < 0 || board_index >= MATCH_BOARDS)
        return 0;
    if (!played_in_both_rooms(board_index)) {
        g_match_board_results[board_index] = 0;
        match_total_scores();
        return 0;
    }
    const int saved_doubling = g_res_contract_doubling, saved_tricks = g_res_ns_tricks,
              saved_needed = g_deal_contract_tricks, saved_declarer = g_res_declarer,
              saved_strain = g_res_contract_strain, saved_board = g_deal_board, saved_dealer = g_deal_dealer,
              saved_vul_ns = g_deal_vul_ns, saved_vul_ew = g_deal_vul_ew;
    const int d = room_score(0, board_index) - room_score(1, board_index);
    const int value = g_deal_bam_scoring == 1 ? (d != 0 ? 1 : 0) : rules_imps(abs(d));
    const int result = d > 0 ? value : -value;
    g_res_contract_doubling = saved_doubling;
    g_res_ns_tricks = saved_tricks;
    g_deal_contract_tricks = saved_needed;
    g_res_declarer = saved_declarer;
    g_res_contract_strain = saved_strain;
    g_deal_board = saved_board;
    g_deal_dealer = saved_dealer;
    g_deal_vul_ns = saved_vul_ns;
    g_deal_vul_ew = saved_vul_ew;
    g_match_board_results[board_index] = result;
    match_total_scores();
    if (g_deal_first_board + board_index == g_deal_board && g_deal_pairs_scoring != 1 && g_tbl_hand_end_state < 0)
        set_end_text(result);
    return result;
}

void match_total_scores()
{
    int last = g_deal_last_board;
    if (g_match_total_up_to >= 0) {
        last = g_match_total_up_to;
        g_match_total_up_to = -1;
    }
    g_match_team1_total = g_lin_team1_carry;
    g_match_team2_total = g_lin_team2_carry;
    int pushes = 0;
    for (int board = g_deal_first_board; board <= last; board++) {
        const int index = board - g_deal_first_board;
        if (index < 0 || index >= MATCH_BOARDS)
            break;
        const int result = g_match_board_results[index];
        if (result > 0)
            g_match_team1_total += result;
        else
            g_match_team2_total -= result;
        if (result == 0 && played_in_both_rooms(index))
            pushes++;
    }
    if (g_deal_bam_scoring == 1)
        g_match_push_count = pushes;
}

int g_match_room_board_pos[2][MATCH_BOARDS];

namespace {

bool same_text(const char *a, const char *b)
{
    for (; *a && *b; a++, b++)
        if (tolower((unsigned char)*a) != tolower((unsigned char)*b))
            return false;
    return *a == *b;
}

bool tag_is(const char *text, size_t pos, const char *tag)
{
    return tolower((unsigned char)text[pos]) == tag[0] && tolower((unsigned char)text[pos + 1]) == tag[1] &&
           text[pos + 2] == '|';
}

// One call of an "mb" argument into the grid; false when it is no call.
bool read_call(const char *arg, AuctionCell &call)
{
    static const char strains[] = "NSHDCN";
    const int first = toupper((unsigned char)arg[0]);
    if (first == 'P' || first == 'D' || first == 'R') {
        call = AuctionCell{0, first == 'P' ? 1 : first == 'D' ? 2 : 3};
        return true;
    }
    if (first < '1' || first > '7' || !arg[1])
        return false;
    const char *strain = strchr(strains, toupper((unsigned char)arg[1]));
    if (!strain)
        return false;
    call = AuctionCell{first - '0', (int)(strain - strains) % 5};
    return true;
}

} // namespace

void match_find_room_boards(const char *text, int length, int room, int btt_display_on)
{
    if (room < 0 || room > 1)
        return;
    const char letter = room == 0 ? 'o' : 'c';
    const size_t end = text && length > 0 ? strnlen(text, (size_t)length) : 0;
    int previous = -1;
    for (int board = g_deal_first_board; board <= g_deal_last_board; board++) {
        const int index = board - g_deal_first_board;
        if (index < 0 || index >= MATCH_BOARDS)
            break;
        g_match_room_board_pos[room][index] = -1;
        size_t pos = previous >= 0 ? (size_t)previous : 5;
        for (; pos + 3 < end; pos++) {
            if (!tag_is(text, pos, "qx") || tolower((unsigned char)text[pos + 3]) != letter)
                continue;
            // The number that begins the next 9 characters before a '|'
            // ("o12,Board 12": 12).
            size_t p = pos + 4;
            int number = 0, digits = 0;
            for (; p < end && p < pos + 13 && text[p] != '|'; p++)
                if (digits == (int)(p - pos - 4) && isdigit((unsigned char)text[p])) {
                    number = number * 10 + (text[p] - '0');
                    digits++;
                }
            if (digits == 0 || number != board)
                continue;
            for (size_t m = p; m + 2 < end; m++)
                if (tag_is(text, m, "md")) {
                    g_match_room_board_pos[room][index] = (int)(m + 3) - (btt_display_on ? 3 : 0);
                    break;
                }
            break;
        }
        previous = g_match_room_board_pos[room][index];
    }
}

void match_read_room_auction(const char *text, int room, int board)
{
    memset(g_deal_other_auction_grid, 0, sizeof g_deal_other_auction_grid);
    g_deal_other_auction_rounds = 0;
    if (!text)
        return;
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
        const size_t second = close ? (size_t)(close - text) : end;
        char arg[91];
        const size_t arg_length = second - first - 1 < 90 ? second - first - 1 : 90;
        memcpy(arg, text + first + 1, arg_length);
        arg[arg_length] = 0;
        const char tag[3] = {first >= 2 ? (char)tolower((unsigned char)text[first - 2]) : '\0',
                             first >= 1 ? (char)tolower((unsigned char)text[first - 1]) : '\0', 0};
        pos = second + 1;
        if (strcmp(tag, "qx") == 0) {
            if (room < 0)
                continue;
            if (reading)
                break;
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
        const int room = 1 - (g_tbl_closed_room ? 1 : 0);
        if (index < 0 || index >= RES_ROOM_BOARDS || !g_res_room_results[room][index].movie_text)
            return;
        match_read_room_auction(g_res_room_results[room][index].movie_text, -1, g_deal_board);
        return;
    }
    const int own = g_trn_match_result_flag == 1 ? 1 : 0;
    for (const BoardRecord *record = g_res_board_records; record; record = record->next) {
        if (record->rows[own].strain != -1)
            continue;
        const char *text = record->comments[1 - own];
        if (text && text[0])
            match_read_room_auction(text, -1, record->board_number);
        return;
    }
}
