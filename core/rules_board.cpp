// Board rules: dealer and vulnerability by board number. See rules_board.h.
#include "core/rules_board.h"

#include "movie/lin_deal_state.h"

int g_rules_ns_total, g_rules_ew_total;
int g_rules_board_remap_on;

void rules_set_dealer_vulnerability(int board)
{
    if (board < 1)
        return;
    static const int dealer_of[4] = {3, 4, 1, 2};   // N E S W
    // 0 none, 1 NS, 2 EW, 3 both, for boards 1-16.
    static const int vul_of[16] = {0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};
    int i = (board - 1) % 16;
    g_deal_dealer = dealer_of[(board - 1) % 4];
    g_deal_vul_ns = (vul_of[i] & 1) ? 1 : 0;
    g_deal_vul_ew = (vul_of[i] & 2) ? 1 : 0;
}
