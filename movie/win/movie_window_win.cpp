// The "Bridge Movie" window: opening, placing, its run-time controls, the
// dialog procedure and closing. The deal itself is movie_board.h's, the
// layout rules movie_window_rules.h's; the board text the window shows is
// movie_board_win.cpp's, its commands movie_commands_win.cpp's, its mouse
// and keys movie_input_win.cpp's (the list panel's movie_list_win.cpp's),
// the painting movie_paint_win.cpp's.
#include "movie/win/movie_window_win.h"
#include "movie/win/movie_window_parts.h"

#include <cstdio>
#include <cstring>

#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_predicates.h"
#include "movie/deal_files.h"
#include "movie/lin_match.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_board_set.h"
#include "movie/movie_lobby_actions.h"
#include "movie/movie_window_rules.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tourney/match_room_rules.h"
#include "tourney/res_board_records.h"
#include "tourney/res_panel_rules.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"

// Runs a modeless deal dialog whose whole state lives in globals, so there is one window at a
// time. Opening resets the browsing state, destroys the former window and creates the dialog;
// WM_INITDIALOG, handled inside that creation, publishes the handle, places the window and makes
// its controls. After that the dialog procedure first adjusts the window's size to the current
// situation and then hands each message to its handler. Destruction clears the handle first, then
// the timers and the button subclassing.
int g_movie_window_x = -1000, g_movie_window_y;
int g_movie_window_width, g_movie_window_height;
int g_movie_window_minimized;
int g_movie_closed_at_table;
int g_movie_step_timer_on;
int g_movie_hover_row = -1, g_movie_pressed_row = -1;
int g_movie_hover_arrow = -1, g_movie_pressed_arrow = -1;
int g_movie_operator_top;

bool movie_team_match() { return g_srv_current_tourney && g_srv_current_tourney->kind == 2; }
bool movie_at_table() { return g_lobby_view == -4; }
bool movie_kind_7_or_8() { return g_net_table_kind == 7 || g_net_table_kind == 8; }

int movie_history_kind_shown()
{
    return g_movie_history_kind ? g_movie_history_kind : 0;
}

// The situation the layout rules read.
MovieWindowState movie_window_state()
{
    // The state is read afresh on each call, since tables, modes and metrics change while the
    // window is open. client_width is not set here; make_controls fills it in on its own copy once
    // the window has its size.
    MovieWindowState s;
    s.online = g_net_online;
    s.in_tourney_play = trn_in_tourney_play();
    s.tourney_current = g_srv_current_tourney != nullptr;
    s.free_review = res_free_review_allowed();
    s.history_kind = movie_history_kind_shown();
    s.lobby_view = g_lobby_view;
    s.table_kind = g_net_table_kind;
    s.broadcast_operator = g_net_broadcast_operator == 1;
    s.send_mode = g_lobby_movie_send_mode ? 1 : g_lobby_movie_send_mode2 ? 2 : 0;
    s.btt_display = g_trn_btt_display_on;
    s.own_profile_shown = lobby_is_own_profile_shown();
    s.hosts_teaching_table = lobby_am_host_of_teaching_table();
    s.hosts_bidding_table = lobby_am_host_of_bidding_table();
    s.table_host = lobby_is_table_host(0);
    // Until a painting line height is known, 22 pixels stand in, so the layout never works with
    // zero.
    s.line_height = g_paint_line_height > 0 ? g_paint_line_height : 22;
    s.frame_width = GetSystemMetrics(SM_CXFIXEDFRAME);
    s.frame_height = GetSystemMetrics(SM_CYFIXEDFRAME);
    s.border_height = GetSystemMetrics(SM_CYBORDER);
    s.caption_height = GetSystemMetrics(SM_CYCAPTION);
    return s;
}

void movie_enable_control(int id, bool on)
{
    // Does nothing without a window or when the current layout has no such control, so callers
    // need not know which buttons exist.
    if (g_movie_window)
        if (HWND control = GetDlgItem(g_movie_window, id))
            EnableWindow(control, on ? TRUE : FALSE);
}

namespace {

// The button handles by slot, in step with g_movie_button_procs; on_destroy needs both to undo the
// subclassing.
HWND g_buttons[MOVIE_SUBCLASS_SLOTS];

void set_text(HWND window, int id, const char *key)
{
    char text[64];
    HWND control = GetDlgItem(window, id);
    // A control the layout left out is skipped, and a missing or empty translation keeps the
    // caption the control already has.
    if (control && lang_text(key, text, sizeof text) >= 0 && text[0])
        SetWindowTextA(control, text);
}

} // namespace

WNDPROC g_movie_button_procs[MOVIE_SUBCLASS_SLOTS];

LRESULT CALLBACK movie_button_subclass_proc(HWND button, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The slot is stored plus one because GetPropA gives null for a missing property: slot 0 is
    // stored as 1, and no property at all becomes -1, which the range check below sends to
    // DefWindowProcA.
    const int slot = (int)(INT_PTR)GetPropA(button, "MovieSlot") - 1;
    // Keys return before the button's own procedure sees them, so a focused button does not
    // swallow the window's keyboard commands.
    if ((message == WM_KEYDOWN || message == WM_CHAR) && g_movie_window)
        return SendMessageA(g_movie_window, message, wparam, lparam);
    WNDPROC old = slot >= 0 && slot < MOVIE_SUBCLASS_SLOTS ? g_movie_button_procs[slot] : nullptr;
    return old ? CallWindowProcA(old, button, message, wparam, lparam) : DefWindowProcA(button, message, wparam, lparam);
}

namespace {

void repaint_window(int update)
{
    movie_repaint_client(update);
}

// The controls of the window's layout, each as its row of the layout
// rules says; every button gets the subclass that passes keys on.
void make_controls(HWND window, const MovieWindowState &s)
{
    RECT client;
    GetClientRect(window, &client);
    MovieButton controls[MOVIE_MAX_BUTTONS];
    MovieWindowState sized = s;
    // The rules may place controls by the real client width, so it is measured after on_init has
    // sized the window.
    sized.client_width = client.right;
    const int n = movie_layout_buttons(sized, controls);
    for (int i = 0; i < n; i++) {
        const MovieButton &b = controls[i];
        const int height = b.height > 0 ? b.height : s.line_height;
        // Controls tied to the bottom are measured up from the client edge by one line height plus
        // their offset: with a client height of 500, a line height of 22 and an offset of 10 the
        // top is 468.
        const int y = b.y_from_bottom ? client.bottom - s.line_height - b.bottom_offset : b.y;
        DWORD style = WS_CHILD | (b.visible ? WS_VISIBLE : 0) | (b.enabled ? 0 : WS_DISABLED);
        if (b.edit)
            style |= WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL |
                     (b.multiline ? ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL : 0);
        else
            style |= BS_PUSHBUTTON;
        HWND control = CreateWindowExA(0, b.edit ? "edit" : "button", b.caption, style, b.x, y, b.width, height,
                                       window, (HMENU)(INT_PTR)b.id, GetModuleHandleA(nullptr), nullptr);
        if (!control)
            continue;
        SendMessageA(control, WM_SETFONT, (WPARAM)g_cfg_dialog_font, 0);
        if (b.edit) {
            // Edit fields leave the loop here without the subclass, so typed characters stay in
            // the field instead of going to the window.
            SendMessageA(control, EM_LIMITTEXT, (WPARAM)b.limit, 0);
            continue;
        }
        if (b.slot >= 0 && b.slot < MOVIE_SUBCLASS_SLOTS) {
            SetPropA(control, "MovieSlot", (HANDLE)(INT_PTR)(b.slot + 1));
            g_buttons[b.slot] = control;
            // SetWindowLongPtrA returns the procedure it replaces; it is kept because the subclass
            // passes on to it whatever it does not handle, and on_destroy puts it back.
            g_movie_button_procs[b.slot] = (WNDPROC)SetWindowLongPtrA(control, GWLP_WNDPROC, (LONG_PTR)movie_button_subclass_proc);
        }
    }
}

// The window's size follows the situation at every message (the panel
// comes and goes with the history list and the table).
void follow_size(HWND window)
{
    // SetWindowPos sends messages to this same dialog procedure before it returns, and each of
    // them would come back here; the flag stops that recursion. A minimized window is left alone
    // because its rectangle is not that of the normal window.
    static bool busy = false;
    if (busy || !IsWindow(window) || IsIconic(window))
        return;
    int width = 0, height = 0;
    movie_window_size(movie_window_state(), &width, &height);
    RECT r;
    GetWindowRect(window, &r);
    // This runs for nearly every message, so an unchanged size must end here without touching the
    // window.
    if (r.right - r.left == width && r.bottom - r.top == height)
        return;
    busy = true;
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    busy = false;
}

void on_init(HWND window)
{
    // The handle is published before anything else: movie_enable_control and the subclass go
    // through g_movie_window, and the dialog procedure compares against it before it follows the
    // size.
    g_movie_window = window;
    for (HWND &b : g_buttons)
        b = nullptr;
    g_movie_repaint_sink = repaint_window;
    const MovieWindowState s = movie_window_state();
    int width = 0, height = 0;
    movie_window_size(s, &width, &height);
    // With the main window missing or minimized the rectangle stays zero, and the first place is
    // then reckoned from the screen's origin.
    RECT main = {0, 0, 0, 0};
    if (g_tbl_main_window && !IsIconic(g_tbl_main_window))
        GetWindowRect(g_tbl_main_window, &main);
    int x = g_movie_window_x, y = g_movie_window_y;
    // Send modes and a window never placed (x -1000) get a place beside the main window; otherwise
    // the remembered place is used, adjusted to the present screen size.
    if (g_lobby_movie_send_mode || g_lobby_movie_send_mode2 || g_movie_window_x == -1000) {
        movie_first_place(main.left, main.top, width, s.frame_width, s.caption_height, s.border_height,
                          g_lobby_view, &x, &y);
    } else {
        movie_fit_place(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), width, s.caption_height,
                        s.border_height, &x, &y);
    }
    MoveWindow(window, x, y, width, height, FALSE);
    // The minimized state of the last window carries over to a new one, but not in a send mode.
    if (g_movie_window_minimized && !(g_lobby_movie_send_mode || g_lobby_movie_send_mode2))
        ShowWindow(window, SW_MINIMIZE);
    if (s.free_review) {
        movie_clear_results(0, 64);
        movie_set_board_vulnerability(1);
        g_movie_note_cell = 12;
    }
    make_controls(window, s);
    // Texts are set by control id, so the controls must exist by now.
    movie_set_control_texts(window);
    if (g_app_main_icon[0])
        SendMessageA(window, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

void on_destroy(HWND window)
{
    // With the handle gone, the helpers that test it do nothing during the rest of the teardown;
    // that is why the timers below are killed through the window parameter and not by
    // movie_stop_step_timer.
    g_movie_window = nullptr;
    if (g_movie_step_timer_on)
        KillTimer(window, MOVIE_TIMER_STEP);
    g_movie_step_timer_on = 0;
    KillTimer(window, MOVIE_TIMER_LIST);
    if (!g_trn_btt_display_on) {
        // WM_DESTROY reaches a parent before its children are destroyed, so the buttons still
        // exist. Each gets its own procedure back before the slot is cleared, since a subclassed
        // button with an empty slot would fall through to DefWindowProcA.
        for (int slot = 0; slot < MOVIE_SUBCLASS_SLOTS; slot++) {
            if (g_buttons[slot] && g_movie_button_procs[slot] && IsWindow(g_buttons[slot]))
                SetWindowLongPtrA(g_buttons[slot], GWLP_WNDPROC, (LONG_PTR)g_movie_button_procs[slot]);
            if (g_buttons[slot])
                RemovePropA(g_buttons[slot], "MovieSlot");
            g_buttons[slot] = nullptr;
            g_movie_button_procs[slot] = nullptr;
        }
        g_tbl_edit_painted = 0;
    }
}

void on_move(HWND window)
{
    // A minimized window reports a place that is not its normal one, and a send mode has a place
    // of its own; neither may overwrite the place remembered for the next opening.
    if (IsIconic(window) || g_lobby_movie_send_mode || g_lobby_movie_send_mode2)
        return;
    RECT r;
    GetWindowRect(window, &r);
    g_movie_window_x = r.left;
    g_movie_window_y = r.top;
    g_movie_window_width = r.right - r.left;
    g_movie_window_height = r.bottom - r.top;
}

} // namespace

void movie_close_window(HWND window)
{
    // The flag is set here and not in on_destroy, because movie_open_window also destroys the old
    // window when it replaces it, and that is no closing by the user.
    if (movie_at_table())
        g_movie_closed_at_table = 1;
    DestroyWindow(window);
}

void movie_stop_step_timer()
{
    if (g_movie_step_timer_on && g_movie_window)
        KillTimer(g_movie_window, MOVIE_TIMER_STEP);
    g_movie_step_timer_on = 0;
}


int movie_list_panel_now() { return movie_list_panel_shown(movie_window_state()); }

int movie_content_offset_now() { return movie_content_offset(movie_window_state()); }

int movie_shown_board_number()
{
    if (res_free_review_allowed())
        return g_movie_loaded_board;
    if (g_net_broadcast_operator == 1) {
        // A hovered row wins over the chosen board. Row 3 on a page starting at 16 is index 19,
        // which with a first board of 1 gives board 20; a negative index means no board and gives
        // 0.
        const int index = g_movie_hover_row >= 0 ? g_movie_hover_row + g_movie_operator_top : g_movie_board_index;
        return index >= 0 ? index + g_deal_first_board : 0;
    }
    if (g_movie_shown_record)
        return g_movie_shown_record->board_number;
    return 0;
}

void movie_set_control_texts(HWND window)
{
    if (!window)
        return;
    char caption[64];
    if (lang_text("AD000", caption, sizeof caption) >= 0 && caption[0])
        SetWindowTextA(window, caption);
    set_text(window, MOVIE_ID_SEND, "AD045");
    set_text(window, MOVIE_ID_NEW, "AD001");
    set_text(window, MOVIE_ID_OPEN, "AD002");
    set_text(window, MOVIE_ID_SAVE, "AD003");
    set_text(window, MOVIE_ID_ADD, "AD004");
    set_text(window, MOVIE_ID_DELETE, "AD005");
    set_text(window, MOVIE_ID_CLEAR, "AD008");
    set_text(window, MOVIE_ID_NEXT, "AD043");
    set_text(window, MOVIE_ID_PREV, "AD044");
    set_text(window, MOVIE_ID_HELP, "A0005");
    // This caption depends on g_movie_annotating at the time of the call, so it changes only when
    // the texts are set again.
    set_text(window, MOVIE_ID_ANNOTATE, g_movie_annotating ? "AD007" : "AD006");
}

void movie_reset_replay()
{
    movie_rewind_play();
    movie_enable_control(MOVIE_ID_PREV, false);
    // Stepping forward needs a first card with both suit and rank. It also stays off in the send
    // modes and at a table of kind 7 or 8.
    const bool first_card = g_movie_play_suit[1][1] && g_movie_play_rank[1][1];
    movie_enable_control(MOVIE_ID_NEXT, !(g_lobby_movie_send_mode || g_lobby_movie_send_mode2) && first_card &&
                                            !(movie_at_table() && movie_kind_7_or_8()));
    // A button that is disabled while it has the focus would keep the keyboard input, so the focus
    // returns to the window.
    if (g_movie_window)
        SetFocus(g_movie_window);
}

void movie_reset_entry()
{
    if (g_movie_edit_stage == -2)
        g_movie_edit_stage = -1;
    if (g_movie_edit_stage == 1) {
        g_movie_auction_row = 1;
        g_movie_auction_col = 1;
    }
    g_movie_auction_top = 1;
    g_movie_suit_cursor = 1;
    g_movie_turn_seat = movie_team_match() ? 0 : 1;
    g_movie_rank_cursor = 0;
    g_movie_claim = -1;
    g_movie_dummy = 0;
    // Ends with the replay reset, which also sets the step buttons and takes the focus; the entry
    // reset therefore belongs after the window's creation.
    movie_reset_replay();
}

void movie_open_window()
{
    if (g_lobby_view == -40 && g_net_online && movie_kind_7_or_8())
        return;
    g_movie_room = movie_team_match() && g_net_own_seat > 0 ? g_trn_match_result_flag : g_tbl_closed_room;
    g_movie_selected_record = nullptr;
    if (g_net_broadcast_operator != 1)
        g_movie_board_index = -1;
    g_movie_history_kind = g_movie_history_request = 0;
    deal_delete_hand_history();
    if (movie_at_table() && g_net_online && (movie_kind_7_or_8() || g_srv_current_tourney)) {
        g_movie_selected_record = g_res_current_board_record;
        // The current record ends up in the list's last row.
        BoardRecord *top = g_res_current_board_record ? g_res_current_board_record : g_res_board_records;
        // Walks back at most 15 records in a tournament, else 3, and stops early at the oldest.
        // With ten records, the tenth current and 3 steps, the list starts at the seventh and the
        // current one is fourth.
        for (int steps = g_srv_current_tourney ? 15 : 3; top && top->previous && steps > 0; steps--)
            top = top->previous;
        g_movie_list_first_record = top;
    }
    g_movie_shown_record = g_movie_selected_record;
    if (g_movie_selected_record)
        g_movie_board_index = g_movie_selected_record->own_row;
    g_movie_hover_row = -1;
    if (g_net_broadcast_operator != 1)
        g_movie_pressed_row = -1;
    g_movie_hover_arrow = g_movie_pressed_arrow = -1;
    g_movie_annotating = 0;
    g_movie_pending_level = 0;
    app_destroy_window(g_movie_window);
    // on_init runs inside this call, so the state it and the layout read must be set above;
    // movie_reset_entry follows because it works on the new buttons.
    CreateDialogParamA(GetModuleHandleA(nullptr), "DEAL", g_tbl_main_window, movie_deal_dlgproc, 0);
    movie_reset_entry();
    const BoardRecord *shown = g_movie_shown_record;
    if (shown && shown->row_count > 0 && movie_kind_7_or_8()) {
        // In a team match the room serves as the row, otherwise the record's own row; the range
        // check keeps an unset or too large row from reading outside the record.
        const int row = movie_team_match() ? g_movie_room : shown->own_row;
        if (row >= 0 && row < RES_MAX_ROWS)
            for (int seat = 1; seat <= 4; seat++)
                util_copy_text(g_movie_seat_names[seat], MOVIE_NAME_SIZE, shown->rows[row].names[seat]);
    }
}

INT_PTR CALLBACK movie_deal_dlgproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // WM_INITDIALOG is left out because on_init sizes the window itself, and the destroy messages
    // because the window is going away. Messages that arrive before on_init fail the handle test.
    if (message != WM_INITDIALOG && message != WM_DESTROY && message != WM_NCDESTROY && window == g_movie_window)
        follow_size(window);
    switch (message) {
    case WM_INITDIALOG: on_init(window); return TRUE;
    case WM_COMMAND: movie_on_command(window, LOWORD(wparam), (HWND)lparam, HIWORD(wparam)); return FALSE;
    case WM_PAINT: movie_paint(window); return FALSE;
    case WM_TIMER: movie_on_timer(window, (int)wparam); return FALSE;
    // The short casts keep the sign: a coordinate word of 0xFFFB is -5, left of or above the
    // client area, not 65531.
    case WM_MOUSEMOVE: movie_on_mouse_move(window, (short)LOWORD(lparam), (short)HIWORD(lparam), (int)wparam); return FALSE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        movie_on_button_down(window, message == WM_LBUTTONDBLCLK, (short)LOWORD(lparam), (short)HIWORD(lparam),
                             (int)wparam);
        return FALSE;
    case WM_LBUTTONUP: movie_on_button_up(window, (short)LOWORD(lparam), (short)HIWORD(lparam), (int)wparam); return FALSE;
    case WM_KEYDOWN: movie_on_key_down(window, (int)wparam); return FALSE;
    case WM_CHAR: movie_on_char(window, (int)wparam); return FALSE;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of the command itself, so they are masked off before
        // comparing. Returning FALSE lets the system carry the command out; only the flag for the
        // next opening is noted here.
        if ((wparam & 0xFFF0) == SC_MINIMIZE)
            g_movie_window_minimized = 1;
        else if ((wparam & 0xFFF0) == SC_RESTORE)
            g_movie_window_minimized = 0;
        return FALSE;
    case WM_MOVE: on_move(window); return FALSE;
    case WM_SIZE: InvalidateRect(window, nullptr, FALSE); return FALSE;
    case WM_DESTROY: on_destroy(window); return FALSE;
    default: return FALSE;
    }
}
