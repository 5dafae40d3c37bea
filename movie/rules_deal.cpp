// The scoring rules applied to the current deal, and the rubber score
// sheet. See rules_deal.h.
#include "movie/rules_deal.h"

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/rules_score.h"
#include "core/srv_state.h"
#include "movie/lin_deal_state.h"
#include "tourney/records/trn_records.h"

// Picks which scoring rule applies from the deal and table globals, and leaves the arithmetic to
// the core rules functions. Dealer and vulnerability are written to globals that
// rules_duplicate_score reads, so they must be set before a score is asked for. At an online
// rubber table the sheet's totals replace the board's vulnerability.
int g_rules_force_score;
int g_deal_board_numbers[DEAL_BOARD_NUMBERS];
int g_rules_rubber_above[2];
int g_rules_rubber_below[2][2];

int deal_board_number(int position)
{
    // Widened so the subtraction cannot overflow. With a first board of 17, position 20 reads
    // entry 3, while position 16 gives -1 and so returns 0.
    const long long index = (long long)position - g_deal_first_board;
    if (index < 0 || index >= DEAL_BOARD_NUMBERS)
        return 0;
    return g_deal_board_numbers[index];
}

int rules_imps(int difference)
{
    if (g_deal_bam_scoring == 1 || match_is_board_a_match())
        return difference > 0 ? 2 : difference == 0 ? 1 : 0;
    return rules_imp_scale(difference);
}

static bool online_at_table_of_kind(int kind)
{
    return g_net_online == 1 && g_lobby_view == -4 && g_net_table_kind == kind;
}

int rules_duplicate_score()
{
    const bool minibridge = online_at_table_of_kind(6);
    if (online_at_table_of_kind(4) && g_net_broadcast_operator != 1 && g_rules_force_score != 1)
        return 0;
    const int side = rules_side_of_seat(g_res_declarer);
    const int vulnerable = minibridge ? 0 : side == 0 ? g_deal_vul_ns : g_deal_vul_ew;
    return rules_contract_score(g_deal_contract_tricks, g_res_contract_strain, g_res_contract_doubling,
                                vulnerable, g_res_ns_tricks, minibridge);
}

void rules_set_dealer_vulnerability()
{
    int board = g_deal_board;
    if (g_rules_board_remap_on == 1) {
        // Without a known number the position itself stays the board number.
        const int mapped = deal_board_number(board);
        if (mapped > 0)
            board = mapped;
    }
    if (board > 0) {
        g_deal_dealer = rules_dealer_of(board);
        const int vul = rules_vulnerability_of(board);
        g_deal_vul_ns = (vul & 1) ? 1 : 0;
        g_deal_vul_ew = (vul & 2) ? 1 : 0;
    }
    // Must come last, because it overwrites the two flags just set from the board.
    if (online_at_table_of_kind(3))
        rules_rubber_vulnerability();
}

void rules_reset_rubber_score()
{
    for (int side = 0; side < 2; side++) {
        g_rules_rubber_above[side] = 0;
        g_rules_rubber_below[0][side] = g_rules_rubber_below[1][side] = 0;
    }
    if (g_net_table_kind == 3)
        g_deal_vul_ns = g_deal_vul_ew = 0;
}

int rules_rubber_vulnerability()
{
    // Row 0 decides: 90 gives 0, 100 gives 1. Only the North-South flag is returned; East-West has
    // to be read from its global.
    g_deal_vul_ns = g_rules_rubber_below[0][0] >= 100 ? 1 : 0;
    g_deal_vul_ew = g_rules_rubber_below[0][1] >= 100 ? 1 : 0;
    return g_deal_vul_ns;
}
