// A team match's boards between the rooms. See match_room_rules.h.
#include "tourney/match_room_rules.h"

#include <cstdio>
#include <cstdlib>

#include "movie/lin_deal_state.h"
#include "movie/rules_deal.h"
#include "table/tbl_state.h"
#include "tourney/res_state.h"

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
