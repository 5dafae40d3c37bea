// A released press on a row of the lobby's list pane: the decisions of
// lobby_row_click.h carried out (requests sent, waits started, views and
// rooms switched).
#include <windows.h>

#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_click.h"
#include "lobby/lobby_content_win.h"
#include "lobby/lobby_hit.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_menus_win.h"
#include "lobby/lobby_row_click.h"
#include "lobby/lobby_server_rows.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_world.h"
#include "movie/deal_files.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_requests.h"

namespace {

int g_lobby_saved_list_row = -1; // list position of the last direct join

// Outside the row slots this gives -1, which callers read as no entry: table_row needs a host
// above 0, and the room cases stop on a negative value.
int at_row(const int *values, int row)
{
    return row >= 0 && row < LOBBY_ROW_SLOTS ? values[row] : -1;
}

// Entry 1234 with kind 10 goes out as {10, 13, 35, 1} and a NUL: 1234 / 100 + 1 is 13 and 1234 %
// 100 + 1 is 35. Adding 1 keeps each byte non-zero, so the closing NUL stays the only one.
void send_entry(int kind, int entry, int pending_view)
{
    char message[LOBBY_ROW_REQUEST_SIZE];
    const int n = lobby_entry_request(kind, entry, message, sizeof message);
    // An entry outside 0..25399 sends nothing and leaves the pending view and the selected entry
    // as they were.
    if (n == 0)
        return;
    net_send(g_net_connection, message, n, 0);
    g_net_pending_view = pending_view;
    g_lobby_selected_entry = entry;
}

// Records the room to enter and leaves the present table; no message is sent from here. The code
// is the list's base plus the slot, so slot 7 of club list mode 3 is 107 from both callers.
void enter_room(int code)
{
    g_lobby_current_room = code;
    g_lobby_enter_room = 1;
    g_lobby_world.leave_table();
}

// Callers set g_lobby_view first, so that the caption and toolbar are rebuilt for the new view.
void view_refresh()
{
    lobby_update_caption();
    g_tbl_window_hooks.recreate_toolbar();
    g_tbl_window_hooks.update_card_style_button();
}

// Seat position of the release: the pressed one when the release is still
// on it, else the one under the point (-1 none).
int released_position(int row, int pressed, int x, int y, int positions)
{
    if (pressed >= 0 && lobby_hit_seat(row, pressed, x, y))
        return pressed;
    // Where no pressed position still holds the point, the lowest position that contains it is
    // taken.
    for (int p = 0; p < positions; p++)
        if (lobby_hit_seat(row, p, x, y))
            return p;
    return -1;
}

// Works in three steps: resolves the row to a live table, copies the globals into a
// LobbyTableRowState, then carries out what lobby_table_row_decision returns. The rules for who
// may join belong in that decision, not here.
void table_row(int row, int pressed_seat, int x, int y)
{
    // View 7 tests only positions 0 to 2, the other views 0 to 4.
    const int positions = g_lobby_view == 7 ? 3 : 5;
    // Only a press on a real seat (1-4) must be released on that same seat. A press on the table
    // itself or beside the seats goes on with whatever position lies under the release, so
    // pressing position 0 and releasing on 2 counts as 2.
    if (pressed_seat > 0 && !lobby_hit_seat(row, pressed_seat, x, y)) {
        // Released on another seat: the hover follows the pointer again.
        g_lobby_row_hover = -1;
        POINT pt;
        if (GetCursorPos(&pt) && ScreenToClient(g_tbl_main_window, &pt))
            lobby_on_mouse_move(pt.x, pt.y);
        return;
    }
    // A row without a host gives -1 or 0 and fails the range test before g_srv_player_table is
    // indexed; such a row only causes a repaint.
    const int host = at_row(g_lobby_row_hosts, row);
    TableRecord *table = host > 0 && host < SRV_PLAYER_COUNT ? g_srv_player_table[host] : nullptr;
    if (!table) {
        tbl_request_repaint(0);
        return;
    }
    const int me = g_net_own_player;
    LobbyTableRowState s;
    s.view = g_lobby_view;
    s.at_table = g_lobby_view == -4;
    s.own_player = me;
    s.own_name = srv_player_name(me);
    s.staff_invisible = me > 0 && me < SRV_PLAYER_COUNT && g_srv_player_status[me] == 2 &&
                        g_srv_player_invisible[me] == 1;
    s.table = table;
    s.position = released_position(row, pressed_seat, x, y, positions);
    s.money_room = lobby_is_money_room(table->room);
    s.money_access = g_lobby_money_access;
    // Each of the two lookups adds at most 1, so the count is 0, 1 or 2.
    s.money_humans = (lobby_money_seat_player(host, 0, 0) ? 1 : 0) +
                     (lobby_money_seat_player(host, 1, 0) ? 1 : 0);
    const LobbyTableRowDecision d = lobby_table_row_decision(s);
    // In a money room the hover is dropped whatever the decision was, even when nothing is to be
    // done.
    if (s.money_room && g_lobby_view == 1) {
        g_lobby_row_hover = g_lobby_hover_seat = -1;
        lobby_reset_hover();
    }
    switch (d.action) {
    case LOBBY_ROW_NOTHING:
        break;
    case LOBBY_ROW_MONEY_JOIN:
        lobby_request_money_seat(host, srv_player_name(host));
        break;
    case LOBBY_ROW_OWN_PROFILE:
        plr_edit_member_profile(1);
        break;
    case LOBBY_ROW_CHAT_PLAYER: {
        char format[200] = "";
        lang_text("AE500", format, sizeof format);
        lang_format1(format, g_match_prompt_label, (int)sizeof g_match_prompt_label,
                     srv_player_name(d.player));
        // GetWindowRect gives screen coordinates, so the toolbar's top is converted to the main
        // window's client area before the prompt is placed. With the toolbar at client y 600 the
        // prompt's top is 505.
        RECT toolbar = {};
        if (g_tbl_toolbar_window)
            GetWindowRect(g_tbl_toolbar_window, &toolbar);
        POINT top = {0, toolbar.top};
        ScreenToClient(g_tbl_main_window, &top);
        g_lobby_input_box_x = 140;
        g_match_prompt_top = top.y - 95;
        // Holds the addressed player's number, not just a flag.
        g_lobby_input_is_chat = d.player;
        chat_prompt_text();
        break;
    }
    case LOBBY_ROW_JOIN:
        // The list position rather than the window row is kept: with top row 20, a click on row 3
        // stores 23.
        g_lobby_saved_list_row = g_lobby_list_top_row + row;
        g_lobby_row_hover = -1;
        g_lobby_hover_seat = 0;
        // From a money room in view 1 the join is always for seat 0, to watch, even if the
        // decision names a seat.
        net_join_table(host, s.money_room && g_lobby_view == 1 ? 0 : d.seat);
        g_lobby_row_count = -1;
        break;
    case LOBBY_ROW_ASK_PERMISSION: {
        char message[LOBBY_ROW_REQUEST_SIZE];
        // Seat 3 at host 500 becomes {21, 1, 4, 2, 248}: 500 / 253 + 1 is 2 and 500 % 253 + 1 is
        // 248. If the request can't be built, no wait is started, since no reply would come.
        const int n = lobby_permission_request(d.seat, host, message, sizeof message);
        if (n == 0)
            break;
        net_send(g_net_connection, message, n, 0);
        net_wait_for_reply(21);
        chat_play_sound(SOUND_PERMISSION);
        g_net_permission_host = host;
        g_net_permission_seat = d.seat;
        g_lobby_row_hover = -1;
        g_lobby_hover_seat = 0;
        break;
    }
    }
}

// CORVANE_LEAST_FORM: the staff's second operator table of a team match and the leave-for-broadcast flag are not built: staff watch like everyone, and at a table the leave goes out without the flag
void watch_broadcast(int channel)
{
    // Channels count from 1; the 0 that lobby_live_channel_from_top returns for no match ends
    // here.
    if (channel < 1 || channel > LOBBY_CHANNELS || !g_lobby_channel_tables[channel])
        return;
    // At a table the leave message has to go out before the join for the broadcast table. Its
    // length of 3 includes the NUL.
    if (g_lobby_view == -4) {
        static const char leave[3] = {9, 4, 0};
        net_send(g_net_connection, leave, 3, 0);
    }
    net_join_table(g_lobby_channel_tables[channel]->host, 0);
    g_srv_broadcast_segment = channel;
    if (g_lobby_channel_state[channel] == 'C')
        g_tbl_closed_room = 1;
}

// Takes both numbers because they index different things: position, which includes scrolling,
// selects the kind of row, while row indexes the arrays filled for the visible rows.
void play_row(int row, int position)
{
    const LobbyPlayRow r = lobby_play_row(position, g_lobby_service_club_count);
    int entered = 0;
    switch (r.kind) {
    case LOBBY_PLAY_NONE:
        return;
    case LOBBY_PLAY_MAIN_ROOM:
        g_lobby_view = 1;
        break;
    case LOBBY_PLAY_CLUB: {
        g_lobby_club_list_mode = 3;
        const int club = at_row(g_lobby_row_rooms, row);
        if (club < 0)
            return;
        enter_room(100 + club);
        entered = 1;
        break;
    }
    case LOBBY_PLAY_ROOM_LIST:
        g_lobby_view = 10;
        g_lobby_club_list_mode = r.index;
        break;
    case LOBBY_PLAY_TOURNEY_LIST:
        g_lobby_view = 12;
        g_lobby_tourney_list_mode = r.index;
        g_lobby_tourney_list_filter[0] = 0;
        g_lobby_tourney_list_title[0] = 0;
        break;
    case LOBBY_PLAY_MONEY_ROOMS:
        // The money rooms return early: g_lobby_view is not changed here, so the caption and
        // toolbar need no refresh from this function.
        g_lobby_row_hover = -1;
        lobby_open_money_rooms();
        tbl_request_repaint(0);
        return;
    }
    // A club entry is kept out even if the view is 1 by now, because enter_room has already set
    // the room to go to.
    if (g_lobby_view == 1 && !entered)
        lobby_show_room_tables();
    view_refresh();
    g_tbl_window_hooks.update_claim_button();
    tbl_request_repaint(0);
}

void explore_row(int row)
{
    const int view = lobby_explore_row_view(row);
    // Only -1 means no view. The other negative codes, -5, -10 and -11, belong to rows 0, 6 and 8
    // and must get past this test to be opened below.
    if (view == -1)
        return;
    // The courses, the bidding page, the articles and the lecture hall's
    // list take the place the news window stands over.
    if ((row == 6 || row == 7 || row == 8 || view == 3 || view == 16) && g_lobby_news_window)
        SendMessageA(g_lobby_news_window, WM_COMMAND, IDCANCEL, 0);
    // The training rooms and the two courses open as their buttons do.
    if (row == 0 || row == 6 || row == 8) {
        g_lobby_row_pressed = g_lobby_row_seat_pressed = -1;
        if (row == 0)
            lobby_open_training_rooms();
        else
            lobby_open_course(row == 6 ? "hands\\wndk\\wndk.lin" : "hands\\vrxs\\vrxs.lin", view);
        return;
    }
    if (row == 3) {
        // The view stays as it is until the server's reply of kind 20. The main window is disabled
        // meanwhile, so no further click reaches it.
        const char message[] = {20, 2, 0};
        net_send(g_net_connection, message, (int)sizeof message, 0);
        EnableWindow(g_tbl_main_window, FALSE);
        net_wait_for_reply(20);
        g_lobby_row_pressed = g_lobby_row_seat_pressed = -1;
        return;
    }
    if (view < 0)
        return;
    g_lobby_view = view;
    g_lobby_list_top_row = 0;
    // These views show entry lists, so a selection made in another list must not carry over into
    // them.
    if (view == 2 || view == 3 || view == 13)
        g_lobby_selected_entry = -1;
    view_refresh();
    tbl_request_repaint(0);
}

// The caller has checked that row is within the slots and that the view is 12 or the tournaments
// tab at a table.
void tourney_row(int row)
{
    TourneyRecord *t = g_lobby_row_tourneys[row];
    if (t && g_lobby_view == -4) {
        // Beside a table: a waiting tournament's menu (registration, desk);
        // a started one is no longer the one viewed.
        if (t->run_state == 0) {
            lobby_tourney_popup_menu(t);
            return;
        }
        if (g_trn_viewed_tourney == t)
            g_trn_viewed_tourney = nullptr;
        return;
    }
    if (t && g_lobby_view == 12) {
        g_lobby_row_hover = -1;
        g_lobby_popup_group = g_lobby_popup_item = -1;
        // The hover timer is stopped along with the hover state, so that it can't fire for the row
        // being left.
        if (g_tbl_main_window)
            KillTimer(g_tbl_main_window, LOBBY_HOVER_TIMER);
        tbl_request_repaint(0);
        trn_request_enter_tourney(t->id);
        return;
    }
    // Only rows without a tournament get this far, since both views return above for a real one.
    // Such a row may be one of the four group headings, and a click folds or unfolds its group.
    // The number of rows changes with it, hence the scroll bar update.
    for (int g = 0; g < 4; g++)
        if (g_lobby_tourney_group_rows[g] == row && !g_lobby_row_tourneys[row]) {
            g_cfg_tourney_type_showing[g] = !g_cfg_tourney_type_showing[g];
            lobby_update_scrollbars();
            return;
        }
}

} // namespace

// Dispatches by view. Table, tournament, hub and money-room rows are finished by their own
// handlers and return; entry requests and room entries run on to the shared repaint and wait at
// the end.
void lobby_on_row_click(int x, int y)
{
    const int row = g_lobby_row_pressed, pressed_seat = g_lobby_row_seat_pressed;
    // The press is cleared before any handler runs, so every early return leaves no stale press
    // behind.
    g_lobby_row_pressed = g_lobby_row_seat_pressed = -1;
    // The release counts only inside the rectangle of the row that was pressed.
    if (row < 0 || row >= LOBBY_ROW_SLOTS || !lobby_rect_contains(g_lobby_row_rects[row], x, y))
        return;
    // A content page covers the list, so it is asked before the view is looked at.
    if (lobby_content_page_shown()) {
        lobby_on_page_click(row);
        return;
    }
    const int view = g_lobby_view, position = g_lobby_list_top_row + row;
    const bool tables_tab = view == -4 && g_lobby_table_tab == LOBBY_TAB_TABLES;
    const bool tourney_tab = view == -4 && g_lobby_table_tab == LOBBY_TAB_TOURNEYS;

    if (view == 12 || tourney_tab) {
        tourney_row(row);
        return;
    }
    if (view == 17) {
        MoneyRoom *room = row < LOBBY_ROW_SLOTS ? g_lobby_row_money_rooms[row] : nullptr;
        g_lobby_row_hover = -1;
        tbl_request_repaint(0);
        if (room)
            lobby_join_money_room(room);
        return;
    }
    if (view == 14) {
        play_row(row, position);
        return;
    }
    if (view == 15) {
        explore_row(position);
        return;
    }

    if (view == 2 || view == 13 || view == 16) {
        // Views 13 and 16 number their entries from 1000, so position 5 asks for entry 1005. View
        // 2 goes through its order table instead, because the shown order differs from the entry
        // numbers.
        int entry = position + 1000;
        if (view == 2)
            entry = position >= 0 && position < LOBBY_LINE_LIST_MAX
                        ? g_lobby_first_list_order[position]
                        : -1;
        if (entry >= 0)
            send_entry(10, entry, -2);
    } else if (view == 10) {
        const int k = at_row(g_lobby_row_rooms, row);
        if (k < 0)
            return;
        // Mode 2 slots start at 0 and mode 3 slots at 100: slot 7 is room 7 or room 107.
        const int code = (g_lobby_club_list_mode - 2) * 100 + k;
        const int me = g_net_own_player;
        const bool staff = me > 0 && me < SRV_PLAYER_COUNT && g_srv_player_status[me] == 2;
        // In mode 2 the server is asked first and the reply of kind 24 awaited, except for staff
        // moving to a different room. They, and everyone in mode 3, enter directly.
        if (g_lobby_club_list_mode == 2 && (!staff || code == g_lobby_current_room)) {
            g_lobby_enter_room = 0;
            const char message[] = {24, '7', 1, (char)(k + 1), 0};
            net_send(g_net_connection, message, (int)sizeof message, 0);
            g_lobby_current_room = code;
            net_wait_for_reply(24);
        } else {
            enter_room(code);
        }
    } else if ((view == 1 || view == 6 || view == 7 || view == 11 ||
                (tables_tab && g_net_broadcast_operator != 1))) {
        table_row(row, pressed_seat, x, y);
        return;
    } else if (view == 3 || (tables_tab && g_net_broadcast_operator == 1)) {
        // Broadcasts fill the first rows and the entries follow. With 4 broadcasts, position 4 is
        // entry 0, while position 3 gives n = -1, the highest live channel, and position 0 the
        // fourth from the top.
        const int n = position - g_lobby_broadcast_table_count;
        if (n < 0) {
            watch_broadcast(lobby_live_channel_from_top(-n));
            tbl_request_repaint(1);
            return;
        }
        send_entry(11, n, -3);
    } else if (view == 9) {
        const int entry = position >= 0 && position < LOBBY_LINE_LIST_MAX
                              ? g_lobby_second_list_order[position]
                              : -1;
        if (entry >= 0)
            send_entry(23, entry, -9);
    } else {
        return;
    }
    g_lobby_row_count = -1;
    tbl_request_repaint(1);
    // Kinds 10, 11 and 23 all wait for the same reply kind, 11.
    if (g_lobby_selected_entry >= 0)
        net_wait_for_reply(11);
}
