// The big team tournament display on the window side: the data records
// handed over by the server-message dispatcher, the one-second tick, the
// freeing of the event lists, and the control bar "BTTCONTROL".
#include "tourney/win/trn_btt_win.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/dbg_log.h"
#include "core/util_safety.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/lin_match.h"
#include "movie/movie_world.h"
#include "movie/lin_deal_state.h"
#include "movie/match_scores.h"
#include "movie/movie_board.h"
#include "movie/movie_lobby_actions.h"
#include "settings/cfg_help.h"
#include "tourney/match_sheet_rules.h"
#include "tourney/trn_btt_rules.h"
#include "tourney/win/match_sheet_win.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/trn_services.h"

// Joins server records, the periodic tick and the control bar to the rotation rules, which reach
// back through hooks. trn_btt_handle_data has each record read and then acts on its kind, while
// trn_btt_toggle_display starts the display or takes it down with its windows and lists. The
// broadcast match text waits in g_tbl_send_buffer until trn_btt_open_board_deal cuts one board out
// of it for the movie window. Records, ticks and switching on each set the hooks before the rules
// run.
HWND g_trn_btt_control_bar;

namespace {

// Several of these numbers also name other controls in the BTT dialog. That does no harm, as an id
// has to be unique only within its own window.
enum {
    ID_EXIT = 1072,
    ID_PREVIOUS = 1498,
    ID_NEXT = 1499,
    ID_STOP = 1501,
    ID_BOARD = 1500,
    ID_BOARD_NUMBER = 1502,
    ID_HELP = 1071,
};
// The index of a button here is also its index in s_button_procs. The loops count to a fixed 6, so
// a new button means changing both arrays and those loops.
const int k_bar_buttons[] = {ID_EXIT, ID_PREVIOUS, ID_NEXT, ID_STOP, ID_BOARD, ID_HELP};
WNDPROC s_button_procs[6];

void send_message(const std::string &message)
{
    // The length goes with the data, so no closing NUL is sent.
    net_send(g_net_connection, message.data(), (int)message.size(), 0);
}

void repaint()
{
    tbl_request_repaint(0);
}

// Setting the same pointers again changes nothing, so any entry point may call this without asking
// whether it was done before.
void wire_hooks()
{
    g_trn_btt_hooks.send = send_message;
    g_trn_btt_hooks.load_scoreboard = trn_btt_load_scoreboard;
    g_trn_btt_hooks.score_sheet_shown = &g_match_score_sheet_shown;
    g_trn_btt_hooks.repaint = repaint;
}

void close_movie_window()
{
    // The handle may outlast its window, so IsWindow is asked before destroying it.
    if (g_movie_window && IsWindow(g_movie_window))
        DestroyWindow(g_movie_window);
}

// Kind 8: the broadcast match text, its board range and its open-room
// boards.
void keep_match_text(const char *text, size_t length, bool range_set)
{
    // A text longer than the buffer is refused whole rather than cut:
    // a cut one would end mid-board and its positions would not match.
    if (length >= sizeof g_tbl_send_buffer) {
        const std::string size = std::to_string(length);
        DBG_WRITE(-1, "BTT", "match text of %s bytes refused (more than the buffer keeps)", size.c_str());
        // With length 0 the buffer becomes an empty string, so the previous match's text does not
        // remain in place of the refused one.
        length = 0;
    }
    memcpy(g_tbl_send_buffer, text, length);
    g_tbl_send_buffer[length] = '\0';
    if (!range_set)
        return;
    // The indexing takes only a room, so the broadcast's range is put into the shared globals for
    // that call and the former range is restored after it. If the table is on boards 1 to 16 and
    // the broadcast covers 17 to 32, the table is back on 1 to 16 afterwards.
    const int first = g_deal_first_board, last = g_deal_last_board;
    g_deal_first_board = g_trn_btt_lin_first_board;
    g_deal_last_board = g_trn_btt_lin_last_board;
    match_index_room_boards(0);
    g_deal_first_board = first;
    g_deal_last_board = last;
    if (g_trn_btt_control_bar)
        SetDlgItemInt(g_trn_btt_control_bar, ID_BOARD_NUMBER, (UINT)g_trn_btt_lin_first_board, FALSE);
}

// One procedure stands in for all the bar's buttons and finds each button's former procedure by
// its id.
LRESULT CALLBACK bar_button_proc(HWND button, UINT message, WPARAM wp, LPARAM lp)
{
    const int id = GetDlgCtrlID(button);
    WNDPROC own = nullptr;
    for (int i = 0; i < 6; i++)
        if (k_bar_buttons[i] == id)
            own = s_button_procs[i];
    // Keys go to the main window even when a bar button has the focus. Returning 0 keeps the
    // button from acting on them too, so the space bar does not press it.
    if ((message == WM_KEYDOWN || message == WM_CHAR) && g_tbl_main_window) {
        SendMessageA(g_tbl_main_window, message, wp, lp);
        return 0;
    }
    return own ? CallWindowProcA(own, button, message, wp, lp) : DefWindowProcA(button, message, wp, lp);
}

void place_bar(HWND bar)
{
    if (!g_tbl_main_window)
        return;
    RECT owner, own;
    GetWindowRect(g_tbl_main_window, &owner);
    GetWindowRect(bar, &own);
    // The pane's top is a client coordinate and the window rectangles are in screen coordinates,
    // so it is converted before the two are combined.
    POINT pane = {0, lobby_lower_pane_top()};
    ClientToScreen(g_tbl_main_window, &pane);
    const int width = own.right - own.left, height = own.bottom - own.top;
    // The bar sits at the right, just inside the frame, with its lower edge on the lower pane.
    // With the owner's right edge at 1000, a frame of 4 and a bar 200 wide, x is 796; a pane at
    // 400 and a height of 60 give y as 340.
    int x = owner.right - GetSystemMetrics(SM_CXSIZEFRAME) - width;
    int y = pane.y - height;
    if (y < owner.top)
        y = owner.top;
    SetWindowPos(bar, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void board_pressed(HWND bar)
{
    char text[8] = "";
    GetDlgItemTextA(bar, ID_BOARD_NUMBER, text, sizeof text);
    // Empty or non-numeric text gives 0, and then no new board is asked for.
    const int board = atoi(text);
    if (board > 0)
        trn_btt_show_single_match(board);
    // The global is read after the request, so the board now in force decides. An empty field
    // therefore opens the deal of a board that was already set.
    if (g_trn_btt_board <= 0)
        SetDlgItemTextA(bar, ID_BOARD_NUMBER, "");
    else
        trn_btt_open_board_deal(g_trn_btt_board, 0);
}

INT_PTR CALLBACK bar_proc(HWND bar, UINT message, WPARAM wp, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // Set here because messages can arrive before CreateDialogParamA returns the handle.
        g_trn_btt_control_bar = bar;
        SetWindowTextA(bar, g_trn_btt_title);
        SendDlgItemMessageA(bar, ID_BOARD_NUMBER, EM_LIMITTEXT, 3, 0);
        for (int i = 0; i < 6; i++) {
            HWND button = GetDlgItem(bar, k_bar_buttons[i]);
            // The former procedure is kept for passing messages on and for restoring it at the
            // end; a button absent from the template leaves null.
            s_button_procs[i] =
                button ? (WNDPROC)SetWindowLongPtrA(button, GWLP_WNDPROC, (LONG_PTR)bar_button_proc) : nullptr;
        }
        place_bar(bar);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wp)) {
        case ID_EXIT:
            // The toggle would switch a closed display on, so it is called only while the display
            // is on.
            if (g_trn_btt_display_on)
                trn_btt_toggle_display();
            return TRUE;
        case IDCANCEL:
            // The bar is modeless and so is destroyed directly, not ended with EndDialog. The
            // display itself stays on.
            DestroyWindow(bar);
            return TRUE;
        case ID_NEXT:
            trn_btt_next_page();
            return TRUE;
        case ID_PREVIOUS:
            trn_btt_previous_page();
            return TRUE;
        case ID_STOP:
            // 1 means paused. Any other value becomes 1, and 1 becomes -1, which is also the value
            // set when the display is switched.
            g_trn_btt_paused = g_trn_btt_paused == 1 ? -1 : 1;
            SetDlgItemTextA(bar, ID_STOP, g_trn_btt_paused == 1 ? "Go" : "Stop");
            tbl_request_repaint(0);
            return TRUE;
        case ID_BOARD:
            board_pressed(bar);
            return TRUE;
        case ID_HELP:
            cfg_open_help_page(bar, "/bttcontrol.html");
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        // A parent gets WM_DESTROY before its children are destroyed, so the buttons still exist
        // and can be given back their own procedures.
        for (int i = 0; i < 6; i++) {
            HWND button = GetDlgItem(bar, k_bar_buttons[i]);
            if (button && s_button_procs[i])
                SetWindowLongPtrA(button, GWLP_WNDPROC, (LONG_PTR)s_button_procs[i]);
            s_button_procs[i] = nullptr;
        }
        g_trn_btt_control_bar = nullptr;
        tbl_request_repaint(0);
        return FALSE;
    }
    return FALSE;
}

} // namespace

void trn_btt_open_control_bar()
{
    if (g_trn_btt_control_bar || !g_tbl_main_window)
        return;
    HWND bar = CreateDialogParamA(g_app_instance, "BTTCONTROL", g_tbl_main_window, bar_proc, 0);
    // Showing the bar without activating it leaves the keyboard focus where it was.
    if (bar)
        ShowWindow(bar, SW_SHOWNOACTIVATE);
}

void trn_btt_label_stop_button()
{
    if (!g_trn_btt_control_bar)
        return;
    // The painter calls this on every paint, so the text is set only when it differs; otherwise
    // the button would be redrawn each time.
    const char *want = g_trn_btt_paused == 1 ? "Go" : "Stop";
    char shown[8] = "";
    GetDlgItemTextA(g_trn_btt_control_bar, ID_STOP, shown, sizeof shown);
    if (strcmp(shown, want) != 0)
        SetDlgItemTextA(g_trn_btt_control_bar, ID_STOP, want);
}

void trn_btt_close_control_bar()
{
    if (g_trn_btt_control_bar)
        DestroyWindow(g_trn_btt_control_bar);
    g_trn_btt_control_bar = nullptr;
}

void trn_btt_handle_data(const char *data)
{
    wire_hooks();
    if (!data)
        return;
    // The record is NUL-ended; measured one past the buffer so a text too
    // long for it is seen as such.
    const size_t length = strnlen(data, TBL_SEND_BUFFER_SIZE + 1);
    const BttOutcome out = trn_btt_read_record(data, length);
    switch (out.kind) {
    case 1:
        // A refusal closes a display that is already on.
        if (out.refused && g_trn_btt_display_on)
            trn_btt_toggle_display();
        break;
    case 5:
        // Only 1 counts as offered. A 0 also closes a running display, while any other value just
        // clears the flag.
        g_trn_btt_available = out.offered == 1 ? 1 : 0;
        if (out.offered == 1 && g_lobby_view == 3)
            tbl_request_repaint(1);
        if (out.offered == 0 && g_trn_btt_display_on)
            trn_btt_toggle_display();
        break;
    case 7:
        // A new result needs a repaint here only while a single board is on show.
        if (out.result_found && g_trn_btt_board > 0)
            tbl_request_repaint(0);
        break;
    case 8:
        // The record's first byte is not part of the text, so both pointer and length move by one.
        keep_match_text(data + 1, length - 1, out.range_set);
        break;
    case 9:
        if (out.deals_hidden)
            close_movie_window();
        break;
    default:
        break;
    }
    // Phase 0 is required so that later records do not push a running rotation forward.
    if (out.first_page_due && g_trn_btt_display_on && g_trn_btt_phase == 0)
        trn_btt_next_page();
}

void trn_btt_free_data()
{
    // EndDialog only marks the dialog for closing, and the window goes once its message loop has
    // control again. Its proc may thus still run after the lists are freed, which is why it looks
    // its selection up in the list.
    if (g_trn_btt_dialog)
        EndDialog(g_trn_btt_dialog, 2);
    trn_btt_close_control_bar();
    close_movie_window();
    trn_btt_free_lists();
    g_match_score_sheet_shown = 0;
}

void trn_btt_display_tick()
{
    wire_hooks();
    if (g_trn_btt_display_on)
        trn_btt_rotation_tick();
}

void trn_btt_load_scoreboard(BttMatch *match)
{
    if (!match)
        return;
    // The team-match state from its defaults, the current board kept.
    const int board = g_deal_board;
    // The hook is optional; without it the old match state stays until the steps below overwrite
    // their parts.
    if (g_movie_world.reset_match_defaults)
        g_movie_world.reset_match_defaults();
    g_deal_board = board;
    match_layout_score_sheet();

    // Team 1 is the home team: North-South at the first table.
    const int home = trn_btt_home_side(match);
    // The home side must be 0 or 1 for 1 - home to name the other one. With home 1, team 1 takes
    // name and carry-over from entry 1 and team 2 from entry 0.
    for (int t = 0; t < 2; t++) {
        const int side = t == 0 ? home : 1 - home;
        util_copy_text(t == 0 ? g_lin_team1_name : g_lin_team2_name, sizeof g_lin_team1_name, match->team[side]);
        (t == 0 ? g_lin_team1_carry : g_lin_team2_carry) = atoi(match->carry[side]);
    }
    // Seats count from 1 to 4 in the match state but from 0 in the record, hence seat - 1.
    for (int room = 0; room < 2; room++)
        for (int seat = 1; seat <= 4; seat++)
            lin_set_player_name(room, seat, match->players[room][seat - 1]);

    const BttSheetRange range = trn_btt_sheet_range(match);
    g_deal_first_board = range.first;
    g_deal_last_board = range.last;
    const std::string results = trn_btt_sheet_results(match);
    // lin_read_scores takes no argument, so the results are placed in g_lin_tag_arg before it is
    // called.
    util_copy_text(g_lin_tag_arg, sizeof g_lin_tag_arg, results.c_str());
    lin_read_scores();
    g_deal_bam_scoring = 0;
    match_show_score_sheet();
    g_match_sheet.top_board = range.top;
    g_match_score_sheet_shown = 1;
}

void trn_btt_toggle_display()
{
    if (!g_trn_btt_display_on) {
        if (g_movie_window && IsWindow(g_movie_window))
            DestroyWindow(g_movie_window);
        g_trn_btt_display_on = 1;
        // A first board of 0 makes trn_btt_open_board_deal return at once, so no deal is opened
        // from an earlier session's text.
        g_trn_btt_lin_first_board = g_trn_btt_lin_last_board = 0;
        trn_btt_rotation_reset();
        g_trn_btt_request_serial++;
        wire_hooks();
        trn_btt_send_open_request();
    } else {
        // Lowered before the clean-up, so whatever runs while the windows close already sees the
        // display as off.
        g_trn_btt_display_on = 0;
        trn_btt_free_data();
        trn_btt_rotation_reset();
    }
    // Without permission the single-board view is dropped both on opening and on closing.
    if (!g_trn_btt_permitted)
        g_trn_btt_board = 0;
    g_trn_btt_paused = -1;
    if (g_tbl_window_hooks.update_movie_button)
        g_tbl_window_hooks.update_movie_button();
    if (g_trn_btt_permitted && g_tbl_window_hooks.update_table_buttons)
        g_tbl_window_hooks.update_table_buttons();
    if (g_trn_btt_display_on && !g_trn_btt_control_bar)
        trn_btt_open_control_bar();
    lobby_layout_text_scrollbar();
    lobby_update_scrollbars();
    tbl_request_repaint(0);
}

int trn_btt_display_offered()
{
    return g_trn_btt_available;
}

int trn_btt_display_is_on()
{
    return g_trn_btt_display_on;
}

void trn_btt_next_page()
{
    trn_btt_rotation_next();
}

void trn_btt_previous_page()
{
    trn_btt_rotation_previous();
}

void trn_btt_restart_display()
{
    trn_btt_rotation_restart();
}

void trn_btt_show_single_match(int board)
{
    trn_btt_rotation_single_match(board);
}

void trn_btt_open_board_deal(int board, int check)
{
    // With check 1, a board of the shown match that has no result yet is not opened; with check 0
    // it is opened all the same.
    if (g_trn_btt_deals_hidden == 1 || !g_trn_btt_display_on)
        return;
    const BttMatch *shown = g_trn_btt_scoreboard;
    if (check == 1 && shown && board >= shown->first_board && board <= shown->last_board &&
        !trn_btt_has_result(shown, board))
        return; // not played yet in that match
    const int first = g_trn_btt_lin_first_board, last = g_trn_btt_lin_last_board;
    // Rejects an unset range, a board outside it and an index beyond the position table. For
    // boards 17 to 32, board 20 has index 3.
    if (first <= 0 || board < first || board > last || board - first >= MATCH_BOARDS)
        return;
    const int index = board - first;
    const int end = (int)strnlen(g_tbl_send_buffer, sizeof g_tbl_send_buffer);
    int from = 0, to = 0;
    if (!trn_btt_board_text_span(g_match_room_board_pos[0], std::min(last - first + 1, (int)MATCH_BOARDS), index,
                                 end, &from, &to))
        return;
    // A longer board text is cut to leave room for the NUL.
    const int length = std::min(to - from, (int)sizeof g_movie_board_text - 1);
    memcpy(g_movie_board_text, g_tbl_send_buffer + from, (size_t)length);
    g_movie_board_text[length] = '\0';
    if (!g_movie_board_text[0])
        return;
    // Reached only with text in hand, so a failed lookup does not open an empty window.
    movie_open_window();
    movie_parse_board_text(0);
}
