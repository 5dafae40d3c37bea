// The user's own table: the set-up when he creates or joins one, and the
// clean-up when he leaves, his table closes or his teaching table ends.
// Only the lobby-side essentials are done so far: the view, the table kind,
// the seats, the caption, the sounds and the waits.
#include "core/app/net_table_setup.h"

#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_table_events.h"
#include "lobby/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "table/tbl_main.h"
#include "table/tbl_toolbar.h"

namespace {

void clear_seats()
{
    for (int seat = 1; seat <= 4; seat++)
        g_srv_table_seats[seat] = 0;
}

// Back in the lobby: the view, the table's state and the buttons.
void back_to_lobby()
{
    if (g_net_table_kind == 100)
        g_lobby_view = 7;
    else if (g_net_table_kind == 98)
        g_lobby_view = 6;
    else
        g_lobby_view = 1;
    if (g_lobby_view == 1)
        lobby_count_shown_tables();
    g_lobby_list_top_row = 0;
    g_net_table_kind = -1;
    g_net_own_seat = -1;
    clear_seats();
    tbl_request_repaint(1);
    lobby_update_caption();
    tbl_recreate_toolbar();
    tbl_update_claim_button();
    tbl_update_table_buttons();
    net_release_wait(9);
    chat_play_sound(SOUND_EXITROOM);
}

} // namespace

// CORVANE_LEAST_FORM: the table's movie, results, dialogs and robot marks are not reset
void net_set_up_own_table(TableRecord *)
{
    g_lobby_host_left_notice = 0;
    clear_seats();
    tbl_update_table_buttons();
    chat_play_sound(SOUND_ENTERROOM);
}

// CORVANE_LEAST_FORM: the table's movie, options, tournament pages and dialogs are not set up
int net_set_up_own_join(TableRecord *table)
{
    g_net_join_host = -1;
    if (g_net_pending_view == 8 || table->type == LOBBY_TYPE_CHAT_ROOM) {
        g_lobby_view = 8;
        g_net_table_kind = 98;
        chat_play_sound(SOUND_ENTERROOM);
        tbl_request_repaint(1);
        net_release_wait(3);
        return 0;
    }
    g_lobby_view = -4;
    // A watcher's join ends its wait here; a seat's wait ends with the seat.
    net_release_wait(3);
    // The table's seat users, as the lobby's record of it holds them.
    for (int seat = 1; seat <= 4; seat++) {
        g_srv_table_seats[seat] = table->seat[seat];
        g_srv_seat_link_state[seat] = 0;
    }
    int taken = 0;
    if (table->tourney_id == 0) {
        g_lobby_current_room = table->type > 97 || table->room == LOBBY_ROOM_BROADCAST ? -1
                                                                                       : table->room;
        g_lobby_list_top_row = 0;
        lobby_count_shown_tables();
        taken = 1;
    }
    g_net_table_kind = table->type;
    lobby_update_caption();
    tbl_update_table_buttons();
    tbl_update_back_button();
    tbl_request_repaint(1);
    return taken;
}

// CORVANE_LEAST_FORM: the bidding editors, board log, dialogs and chat bubbles are not closed
void net_end_teaching_table(const TableRecord *table)
{
    if (table->host != g_net_own_player) {
        net_release_wait(9);
        char text[SRV_BOX_TEXT_SIZE] = "";
        lang_text(table->room == LOBBY_ROOM_BROADCAST ? "AE118" : "AE119", text, sizeof text);
        srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
    }
    back_to_lobby();
}

// CORVANE_LEAST_FORM: the bidding editors, board log, dialogs, chat bubbles and saved pages are not handled
void net_clean_up_own_leave(int)
{
    back_to_lobby();
}
