// What the player menu reaches above it: the chat name under the pointer,
// the table's hover and chat input, the find-a-game window and the way from
// wherever the user is to another player's table.
#include "community/plr_player_menu.h"

#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "lobby/lobby_content_win.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_settings.h"
#include "table/tbl_profile_hover.h"
#include "table/tbl_services.h"

namespace {

void mouse_move(int x, int y) { tbl_on_mouse_move(g_tbl_main_window, x, y, 0); }

bool restore_find_game()
{
    for (WidgetRecord *w = g_lobby_widgets_first; w; w = w->next) {
        if (w->type == 7 && w->dialog && IsWindow(w->dialog)) {
            ShowWindow(w->dialog, SW_RESTORE);
            SetForegroundWindow(w->dialog);
            return true;
        }
    }
    return false;
}

bool classic_home_view()
{
    const int v = g_lobby_view;
    return (v == 11 || v == 1 || v == 14 || v == 12 || v == 0) && !lobby_is_money_room(g_lobby_current_room);
}

// Back a step at a time (bounded: a view that never changes stops it).
void step_back_until(bool (*done)())
{
    for (int step = 0; step < 20 && !done() && g_tbl_main_window; step++) {
        const int before = g_lobby_view;
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_LEAVE_TABLE, 0);
        if (g_lobby_view == before && !done())
            break;
    }
}

void leave_for_table(int host)
{
    const TableRecord *t = host > 0 && host < SRV_PLAYER_COUNT ? g_srv_player_table[host] : nullptr;
    const bool broadcast = t && t->room == LOBBY_ROOM_BROADCAST;
    if (!g_cfg_classic_view)
        g_lobby_join_source = 2;
    if (g_lobby_view == -4) {
        static const char leave[3] = {9, 4, 0};
        net_send(g_net_connection, leave, 3, 0);
        g_tbl_full_repaint = 1;
    } else if (!(broadcast && g_lobby_view == 3)) {
        if (!g_cfg_classic_view) {
            step_back_until([] { return g_lobby_view >= 0 || g_lobby_view == -4; });
            tbl_go_lobby_home();
        } else {
            step_back_until(classic_home_view);
        }
    }
    g_lobby_tourney_list_mode = 1;
    if (broadcast) {
        g_lobby_view = 3;
        tbl_request_repaint(0);
        lobby_update_caption();
    }
}

} // namespace

PlayerMenuHooks g_plr_menu_hooks = {
    g_tbl_hover_name, mouse_move, tbl_clear_chat_input, restore_find_game, leave_for_table,
};
