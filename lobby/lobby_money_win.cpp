// Money bridge on the window side (lobby_money.h): the requests sent to the
// server with their waits, the server's money messages applied to the
// lobby, the room list and room views, the dummy's shown cards, the money
// deal, and the MBOPTIONS dialog that starts a money table.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_filters.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_money_win.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_world.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/movie_lobby_actions.h"
#include "paint/kit/paint_suit_order.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_help.h"
#include "tourney/trn_services.h"

// Sends the money requests, carries out the server's money answers and runs the options dialog of
// a new money table. A request is built in a local buffer, takes the next request number if it
// needs one, and goes out through send_request, which also starts its wait. Answers arrive in
// lobby_handle_money_message, which follows a plan made by lobby_money_plan;
// g_lobby_money_pending_room links a join to its answer. Entering a room sets
// g_lobby_money_current_room, without which start and seat requests do nothing. Shown cards and
// deals are written into the table's own globals.
HWND g_lobby_money_options_dialog;

namespace {

// The speed buttons of a group must keep consecutive ids, because the code adds 0, 1 or 2 to the
// slow one: 1366 to 1368 for the robots, 1369 to 1371 for the clock.
enum {
    MBO_GROUP_ROBOT = 1529,
    MBO_GROUP_CLOCK = 1530,
    MBO_ROBOT_SLOW = 1366,
    MBO_CLOCK_SLOW = 1369,
    MBO_ALLOW_CHAT = 1531,
    MBO_HELP = 1071,
};

// A length of 0 or less sends nothing and starts no wait; a wait_kind of 0 sends without waiting
// for a reply.
void send_request(const char *bytes, int length, int wait_kind)
{
    if (length <= 0)
        return;
    net_send(g_net_connection, bytes, length, 0);
    if (wait_kind)
        net_wait_for_reply(wait_kind);
}

void set_text(HWND dialog, int id, const char *key)
{
    char text[200] = "";
    // A failed lookup or an empty text leaves the control with the wording of the dialog template.
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetDlgItemTextA(dialog, id, text);
}

// The selected button of a group of three from first, or -1 when none.
int selected_of_three(HWND dialog, int first)
{
    for (int i = 0; i < 3; i++) {
        if (IsDlgButtonChecked(dialog, first + i) == BST_CHECKED)
            return i;
    }
    return -1;
}

// Keeps a stored speed within the three buttons: a robot speed of 3 would otherwise name id 1369,
// the first clock button.
int clamp_speed(int speed) { return speed < 0 ? 0 : speed > 2 ? 2 : speed; }

void init_options(HWND dialog)
{
    g_lobby_money_options_dialog = dialog;
    app_set_dialog_font(dialog, nullptr);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
    CheckRadioButton(dialog, MBO_CLOCK_SLOW, MBO_CLOCK_SLOW + 2,
                     MBO_CLOCK_SLOW + clamp_speed(g_cfg_clock_speed));
    CheckRadioButton(dialog, MBO_ROBOT_SLOW, MBO_ROBOT_SLOW + 2,
                     MBO_ROBOT_SLOW + clamp_speed(g_cfg_robot_speed));
    CheckDlgButton(dialog, MBO_ALLOW_CHAT, g_cfg_allow_chat ? BST_CHECKED : BST_UNCHECKED);
    char caption[200] = "";
    if (lang_text("AP002", caption, sizeof caption) >= 0 && caption[0])
        SetWindowTextA(dialog, caption);
    set_text(dialog, MBO_GROUP_CLOCK, "AP004");
    set_text(dialog, MBO_GROUP_ROBOT, "AP003");
    // Both groups use the same three texts, set on consecutive ids from the slow button up.
    for (int first : {MBO_ROBOT_SLOW, MBO_CLOCK_SLOW}) {
        set_text(dialog, first, "AP005");
        set_text(dialog, first + 1, "AP006");
        set_text(dialog, first + 2, "AP007");
    }
    set_text(dialog, IDOK, "A0001");
    // The catalogue's A0002 is the waiting window's "Log off": Cancel keeps
    // the template's text.
    set_text(dialog, MBO_HELP, "A0005");
}

// Reached by OK alone, so Cancel keeps the old settings. A group with no button selected also
// leaves its setting unchanged, since selected_of_three then gives -1.
void take_options(HWND dialog)
{
    const int clock = selected_of_three(dialog, MBO_CLOCK_SLOW);
    if (clock >= 0)
        g_cfg_clock_speed = clock;
    const int robot = selected_of_three(dialog, MBO_ROBOT_SLOW);
    if (robot >= 0)
        g_cfg_robot_speed = robot;
    g_cfg_allow_chat = IsDlgButtonChecked(dialog, MBO_ALLOW_CHAT) == BST_CHECKED ? 1 : 0;
}

void open_help(HWND dialog)
{
    cfg_open_help_page(dialog, "/startmbtable.html");
}

void repaint_table_area()
{
    if (g_tbl_main_window)
        tbl_request_table_repaint(0);
}

void refresh_lobby()
{
    lobby_update_scrollbars();
    lobby_update_caption();
}

} // namespace

INT_PTR CALLBACK lobby_mboptions_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        init_options(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
            // The settings are stored before the dialog ends, because lobby_start_money_table
            // reads them as soon as app_dialog_box returns.
            take_options(dialog);
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        case MBO_HELP:
            open_help(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        // Both ways of ending the dialog destroy the window, so clearing the handle here covers OK
        // and Cancel alike.
        g_lobby_money_options_dialog = nullptr;
        return FALSE;
    }
    return FALSE;
}

// ---- requests ----------------------------------------------------------

void lobby_join_money_room(MoneyRoom *room)
{
    if (!room)
        return;
    char bytes[MONEY_REQUEST_SIZE];
    const int length = lobby_money_join_bytes(bytes, sizeof bytes, g_lobby_money_request_no,
                                              room->code);
    if (length <= 0)
        return;
    // The number advances only after the bytes were built, so a failed build uses up no number and
    // leaves the pending room as it was.
    g_lobby_money_request_no++;
    // Set before sending, so the room is in place when the answer that enters it is handled.
    g_lobby_money_pending_room = room;
    send_request(bytes, length, MONEY_WAIT_JOIN);
}

void lobby_start_money_table()
{
    MoneyRoom *room = g_lobby_money_current_room;
    if (!room)
        return;
    const INT_PTR answer = app_dialog_box(GetModuleHandleA(nullptr), "MBOPTIONS",
                                          g_tbl_main_window, lobby_mboptions_dlgproc, 0);
    // A modal dialog goes on dispatching messages, so the current room can change while it is
    // open; the request is dropped unless the same room is still current.
    if (answer != IDOK || g_lobby_money_current_room != room)
        return;
    char bytes[MONEY_REQUEST_SIZE];
    const int length =
        lobby_money_start_bytes(bytes, sizeof bytes, g_lobby_money_request_no, room->code,
                                g_cfg_allow_chat, g_cfg_clock_speed, g_cfg_robot_speed,
                                room->value);
    if (length <= 0)
        return;
    g_lobby_money_request_no++;
    send_request(bytes, length, MONEY_WAIT_START);
}

void lobby_request_money_seat(int host, const char *name)
{
    const MoneyRoom *room = g_lobby_money_current_room;
    if (!room)
        return;
    char bytes[MONEY_REQUEST_SIZE];
    // A null name is passed on as an empty text.
    const int length = lobby_money_seat_bytes(bytes, sizeof bytes, g_lobby_money_request_no,
                                              room->code, name ? name : "", host);
    if (length <= 0)
        return;
    g_lobby_money_request_no++;
    send_request(bytes, length, MONEY_WAIT_SEAT);
}

void lobby_open_money_rooms()
{
    if (g_lobby_money_bridge_enabled != 1)
        return;
    repaint_table_area();
    // Empties both status lines, so text from an earlier answer does not stay beside the new
    // request.
    g_lobby_money_status_text[0][0] = g_lobby_money_status_text[1][0] = 0;
    char bytes[MONEY_REQUEST_SIZE];
    const int length = lobby_money_open_bytes(bytes, sizeof bytes, g_lobby_money_request_no);
    if (length <= 0)
        return;
    g_lobby_money_request_no++;
    send_request(bytes, length, MONEY_WAIT_OPEN);
}

void lobby_send_money_room_code()
{
    char bytes[MONEY_REQUEST_SIZE];
    // Outside the room tables view the code sent is 0. This request carries no request number and
    // starts no wait.
    const int length = lobby_money_room_code_bytes(
        bytes, sizeof bytes, g_lobby_view == LOBBY_VIEW_ROOM_TABLES ? g_lobby_current_room : 0);
    send_request(bytes, length, 0);
}

// ---- views ---------------------------------------------------------------

void lobby_enter_money_rooms()
{
    lobby_close_page();
    // Repaired before the options are saved, so a type of 0 or 98 is both used and saved as 8.
    if (g_setup_table_type < 1 || g_setup_table_type > 97)
        g_setup_table_type = 8;
    // Only its position identifies a saved value, so code that reads g_lobby_money_saved_options
    // must keep this order.
    const int saved[MONEY_SAVED_OPTIONS] = {
        g_setup_table_type, g_setup_allow_kibitzers, g_setup_kibitzer_chat,
        g_tbl_opt_invisible, g_setup_perm_players, g_setup_perm_kibitzers};
    memcpy(g_lobby_money_saved_options, saved, sizeof saved);
    g_lobby_view = LOBBY_VIEW_MONEY_ROOMS;
    g_lobby_list_top_row = 0;
    refresh_lobby();
    if (g_tbl_main_window) {
        g_tbl_window_hooks.recreate_toolbar();
        g_tbl_window_hooks.update_card_style_button();
        g_tbl_window_hooks.update_claim_button();
    }
    chat_fill_recipient_list();
}

void lobby_enter_money_room(MoneyRoom *room)
{
    if (!room)
        return;
    g_lobby_view = LOBBY_VIEW_ROOM_TABLES;
    g_lobby_list_top_row = 0;
    g_lobby_current_room = room->code;
    lobby_count_shown_tables();
    // The start and seat requests take their room from here.
    g_lobby_money_current_room = room;
    refresh_lobby();
    if (g_tbl_main_window)
        g_tbl_window_hooks.update_claim_button();
}

// ---- server messages ---------------------------------------------------

void lobby_handle_money_message(const char *p)
{
    // Decided once from the message and the wait in force now, before the steps below release that
    // wait or start another.
    const MoneyMessagePlan plan = lobby_money_plan(p, g_net_wait_kind);
    if (plan.parse_rooms) {
        // The first byte of the message is skipped, and the selection follows the parse so that it
        // works with the new rooms.
        lobby_parse_money_rooms(p + 1);
        lobby_select_money_room();
    }
    // A negative bridge_on leaves the flag unchanged; 0 and above replace it.
    if (plan.bridge_on >= 0)
        g_lobby_money_bridge_enabled = plan.bridge_on;
    // The old wait must be released before start_wait is handled below; the other way round, the
    // new wait could be the one released.
    if (plan.close_wait)
        net_release_wait(g_net_wait_kind);
    // Copied first, because clear_pending may empty the global before enter_room needs the room.
    MoneyRoom *pending = g_lobby_money_pending_room;
    if (plan.clear_pending)
        g_lobby_money_pending_room = nullptr;
    if (plan.enter_rooms)
        lobby_enter_money_rooms();
    else if (plan.enter_room)
        lobby_enter_money_room(pending); // an answer with no join pending enters nothing
    if (plan.start_wait)
        net_wait_for_reply(plan.start_wait);
    // A negative index means the message has no status text; otherwise it names the line to
    // replace.
    if (plan.status_index >= 0) {
        util_copy_text(g_lobby_money_status_text[plan.status_index],
                       sizeof g_lobby_money_status_text[0], plan.text);
        repaint_table_area();
    }
    if (plan.set_table_text) {
        util_copy_text(g_lobby_money_table_text, sizeof g_lobby_money_table_text, plan.text);
        repaint_table_area();
    }
    if (plan.notice && g_app_chat_text) {
        char label[MONEY_NOTICE_LIMIT + 1] = "";
        lang_text("AD237", label, sizeof label);
        lobby_money_append_notice(g_app_chat_text, APP_TEXT_BUFFER_SIZE, label,
                                  plan.notice_text);
        g_tbl_full_repaint = 1;
        repaint_table_area();
    }
    // Access is only ever granted here; no message handled by this function takes it back.
    if (plan.grant_access)
        g_lobby_money_access = 1;
}

// ---- shown cards and the money deal ---------------------------------------

void lobby_apply_shown_cards()
{
    const int seat = g_lobby_money_shown_seat;
    if (g_lobby_view != -4 || seat < 1 || seat > 4)
        return;
    // The owners are updated first, because the counts below are taken from them and not from the
    // text.
    lobby_money_apply_cards_text(g_lobby_money_shown_cards, seat, g_prob_card_owners);
    for (int suit = 1; suit <= 4; suit++) {
        int n = 0;
        // Each comparison adds 1 or 0: a seat holding ranks 14, 13 and 5 of a suit gets n = 3.
        // Both length records receive the same count and so agree.
        for (int rank = 2; rank <= 14; rank++)
            n += prob_card_owner(suit, rank) == seat;
        tbl_set_suit_length(seat, suit, n);
        lobby_set_suit_count(seat, suit, n);
    }
}

void lobby_money_show_cards(const char *text)
{
    // Without a declarer the dummy is 0, and the range test below then leaves everything
    // untouched.
    const int dummy = g_res_declarer > 0 ? res_partner_seat(g_res_declarer) : 0;
    if (g_lobby_view != -4 || dummy < 1 || dummy > 4)
        return;
    for (int suit = 1; suit <= 4; suit++) {
        tbl_set_suit_length(dummy, suit, 0);
        lobby_set_suit_count(dummy, suit, 0);
    }
    const bool seated = g_net_own_seat >= 1 && g_net_own_seat <= 4;
    for (int seat = 1; seat <= 4; seat++) {
        // A seated user keeps only their own rows, and loses those too when they are the dummy.
        // For own seat 1 and dummy 3, seats 2, 3 and 4 are cleared; for a user without a seat only
        // the dummy's rows are.
        if (seat == dummy || (seated && seat != g_net_own_seat)) {
            for (int row = 1; row <= 4; row++)
                paint_set_suit_in_row(seat, row, 0);
        }
    }
    // lobby_apply_shown_cards takes no arguments and reads the stored text and seat, so both must
    // be set before it is called.
    lobby_money_shown_cards_text(text, g_lobby_money_shown_cards,
                                 sizeof g_lobby_money_shown_cards);
    g_lobby_money_shown_seat = dummy;
    lobby_apply_shown_cards();
}

void lobby_load_money_deal(const char *text)
{
    if (!text || !g_lin_movie_text)
        return;
    const char *c = text;
    // Moves past the second byte of value 1. With fewer than two of them c becomes null and the
    // deal is ignored.
    for (int i = 0; i < 2 && c; i++) {
        c = strchr(c, 1);
        if (c)
            c++;
    }
    // c[0] is tested before c[1], so nothing is read beyond the closing NUL. Two characters are
    // then skipped: after the second separator, "abXYZ" loads "XYZ".
    if (!c || !c[0] || !c[1])
        return;
    c += 2;
    util_copy_text(g_lin_movie_text, APP_MOVIE_TEXT_SIZE, c);
    // Mode 2 holds only while the deal is run and the hands are set visible; the user's mode is
    // put back before finish_board.
    const int replay_mode = g_tbl_replay_mode;
    g_tbl_replay_mode = 2;
    // The movie text was just replaced, so its length must be taken again before the movie runs.
    g_app_text_length = (int)strnlen(g_lin_movie_text, APP_MOVIE_TEXT_SIZE);
    g_tbl_window_hooks.end_trick_pause();
    g_net_claim_state = -1;
    // The server's deal: it may set the table, never act outside it.
    lin_run_movie(1, LIN_SOURCE_NETWORK);
    tbl_set_all_hands_visible(-1);
    g_tbl_replay_mode = replay_mode;
    g_lobby_world.finish_board();
    // The finished board in the movie window, unless the user closed it here.
    if (!g_movie_closed_at_table) {
        movie_open_window();
        movie_parse_board_text(1);
    }
}
