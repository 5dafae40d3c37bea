// Board rules: dealer and vulnerability by board number. See rules_board.h.
#include "core/rules_board.h"

#include "core/app_state.h"
#include "movie/lin_deal_state.h"

int g_rules_ns_total, g_rules_ew_total;
int g_rules_board_remap_on;

int rules_dealer_of(int board)
{
    if (board < 1)
        return 0;
    static const int dealer_of[4] = {3, 4, 1, 2};   // N E S W
    return dealer_of[(board - 1) % 4];
}

int rules_vulnerability_of(int board)
{
    if (board < 1)
        return -1;
    // 0 none, 1 NS, 2 EW, 3 both, for boards 1-16.
    static const int vul_of[16] = {0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};
    return vul_of[(board - 1) % 16];
}

int g_rules_rubber_above[2];
int g_rules_rubber_below[2][2];

void rules_reset_rubber_score()
{
    for (int side = 0; side < 2; side++) {
        g_rules_rubber_above[side] = 0;
        g_rules_rubber_below[0][side] = g_rules_rubber_below[1][side] = 0;
    }
    if (g_net_table_kind == 3)
        g_deal_vul_ns = g_deal_vul_ew = 0;
}

// CORVANE_LEAST_FORM: the practice table's opponents make no call
int rules_choose_opponent_call()
{
    return 0;
}
