// The rubber score sheet of a rubber table and the practice table's robot
// opponents. See core/rules_board.h. They set the deal's vulnerability,
// which the movie code keeps, so they live with the wiring layer.
#include "core/rules_board.h"

#include "core/app_state.h"
#include "movie/lin_deal_state.h"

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

// CORVANE_LEAST_FORM: the rubber score sheet is not kept; the vulnerability stays as it is
void rules_rubber_vulnerability() {}
// CORVANE_LEAST_FORM: the practice table's opponents make no call
int rules_choose_opponent_call()
{
    return 0;
}
