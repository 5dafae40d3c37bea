// Room entry and the seat requests at the user's own table: the checks of
// deal_seat_rules.h, then the message to the server, its wait and sounds.
#include "movie/win/deal_seat_requests_win.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "bidding/robot_services.h"
#include "community/plr_table_services.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "lobby/lobby_row_click.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_clubs.h"
#include "movie/deal_files.h"
#include "movie/movie_world.h"
#include "movie/win/deal_seat_rules.h"


namespace {

// The name of a room or club code (list * 100 + number), "" when unknown.
const char *room_name(int code)
{
    // Division truncates toward zero, so -1 would give list 0 and number -1, pass the upper bounds
    // below and index before the row's start.
    if (code < 0)
        return "";
    const int list = code / 100, number = code % 100;
    // The remainder can reach 99, so it needs its own bound; code 203 is list 2, number 3.
    if (list >= SRV_CLUB_LISTS || number >= SRV_CLUBS_PER_LIST)
        return "";
    return g_srv_room_names[list][number];
}

void refuse(const char *key)
{
    char text[300] = "";
    lang_text(key, text, sizeof text);
    app_message_box(g_tbl_main_window, text, "Message", MB_OK | MB_ICONEXCLAMATION);
}

} // namespace


void deal_leave_table()
{
    g_setup_table_type = g_lobby_saved_table_type;
    g_net_table_kind = -1;
    // With no room chosen, only the page title and current room are cleared: the lobby page stays
    // open and the server is sent nothing.
    if (g_lobby_enter_room == 0) {
        g_tbl_lobby_page_title[0] = 0;
        g_lobby_current_room = -1;
        return;
    }
    lobby_close_page();
    if (g_lobby_list_scrollbar) {
        DestroyWindow(g_lobby_list_scrollbar);
        g_lobby_list_scrollbar = nullptr;
    }
    // Zeroed once used, so another call without a new choice takes the short path above.
    g_lobby_enter_room = 0;
    g_lobby_view = 1;
    lobby_count_shown_tables();
    g_lobby_list_top_row = 0;
    tbl_request_repaint(1);
    g_tbl_window_hooks.update_table_buttons();
    lobby_update_caption();
    lobby_update_scrollbars();
    char message[4 + SRV_CLUB_NAME_SIZE];
    // The name comes from g_lobby_current_room, since g_lobby_enter_room is already 0 here. n
    // leaves out the closing zero, which is sent too: an unknown room gives n = 2 and the bytes
    // 24, 'B', 0.
    const int n = snprintf(message, sizeof message, "%c%c%.*s", 24, 'B', SRV_CLUB_NAME_SIZE - 1,
                           room_name(g_lobby_current_room));
    if (n > 0 && n < (int)sizeof message)
        net_send(g_net_connection, message, n + 1, 0);
}

void deal_request_seat(int seat)
{
    const int me = g_net_own_player;
    DealSeatRequestState s;
    // Player 0 or a number out of range gives no table, which the rules answer with
    // DEAL_SEAT_NOTHING; past that check s.table is not null.
    s.table = me > 0 && me < SRV_PLAYER_COUNT ? g_srv_player_table[me] : nullptr;
    s.seat = seat;
    s.own_seat = g_net_own_seat;
    s.own_name = srv_player_name(me);
    s.hosts_teaching_table = lobby_am_host_of_teaching_table();
    s.is_host = lobby_is_table_host(0);
    s.seat_player = seat >= 1 && seat <= 4 ? g_srv_table_seats[seat] : 0;
    const DealSeatRequest r = deal_seat_request(s);
    if (r.kind == DEAL_SEAT_NOTHING)
        return;
    if (r.kind == DEAL_SEAT_REFUSED) {
        refuse(r.key);
        return;
    }
    chat_play_sound(SOUND_BUTTON);
    if (r.kind == DEAL_SEAT_ASK_HOST) {
        char message[LOBBY_ROW_REQUEST_SIZE];
        const int n = lobby_permission_request(seat, s.table->host, message, sizeof message);
        // Without a request text nothing is sent, no wait starts, and the permission host and seat
        // keep their earlier values.
        if (n == 0)
            return;
        net_send(g_net_connection, message, n, 0);
        net_wait_for_reply(21);
        chat_play_sound(SOUND_PERMISSION);
        g_net_permission_host = s.table->host;
        g_net_permission_seat = seat;
        return;
    }
    // The seat travels as a raw byte, not a digit: East is sent as 5, 4, 0, and sizeof counts the
    // zero.
    const char message[] = {5, (char)seat, 0};
    net_send(g_net_connection, message, (int)sizeof message, 0);
    net_wait_for_reply(-5);
}
