// Board rules: dealer and vulnerability by board number. See rules_board.h.
#include "core/rules_board.h"

#include "core/app_state.h"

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
