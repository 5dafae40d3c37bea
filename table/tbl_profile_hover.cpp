// The profile card of the chat name under the pointer: it waits for the
// hover delay (timer 77) and is then shown for the player with that name.
#include "table/tbl_profile_hover.h"

#include "core/srv_state.h"
#include "table/tbl_profile_hover_rules.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"

char g_tbl_hover_name[TBL_HOVER_NAME_SIZE];
int g_tbl_profile_pending;

void tbl_on_profile_hover_timer()
{
    if (g_tbl_profile_pending <= 0)
        return;
    const int player = tbl_find_player_named(g_srv_player_names, SRV_PLAYER_COUNT,
                                             g_srv_lowest_player, g_srv_max_player,
                                             g_tbl_hover_name);
    if (player <= 0)
        return; // no such name: the card keeps waiting
    g_tbl_profile_pending = -player;
    tbl_request_repaint(1);
}

void tbl_end_hover_delays()
{
    int *const flags[] = {&g_tbl_hover_chat_name_pending, &g_tbl_hover_table_pending, &g_tbl_hover_player_pending};
    for (int *flag : flags) {
        if (*flag) {
            *flag = 0;
            tbl_request_repaint(0);
        }
    }
}
