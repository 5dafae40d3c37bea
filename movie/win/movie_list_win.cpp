// The movie window's list panel: the board records and result rows the
// results browser shows at the window's left, hovered, pressed, paged and
// switched between rooms.
#include <cstdio>
#include <cstring>
#include <string>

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
#include "core/net_link.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_table_predicates.h"
#include "movie/deal_files.h"
#include "movie/lin_match.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_lobby_actions.h"
#include "movie/movie_window_rules.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tourney/match_room_rules.h"
#include "tourney/res_board_records.h"
#include "tourney/res_field_rules.h"
#include "tourney/res_panel_rules.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "movie/movie_board_set.h"
#include "movie/win/movie_window_parts.h"
#include "movie/win/movie_window_win.h"

namespace {

// The board record shown at list row i of a tournament (rows 0-15 are
// records from the list top on), null none.
BoardRecord *tourney_row_record(int row)
{
    // Rows are counted from the record at the list's top, so the same row names another record
    // after paging. A list that ends early gives null.
    if (row < 0 || row >= RES_MAX_ROWS)
        return nullptr;
    BoardRecord *r = g_movie_list_first_record;
    for (int i = 0; r && i < row; i++)
        r = r->next;
    return r;
}

// The record of list rows 17-20 outside a tournament.
BoardRecord *record_row_record(int row)
{
    return row >= 17 && row <= 20 ? tourney_row_record(row - 17) : nullptr;
}

// Which row the record shows: in a team match the row of the window's room.
int chosen_row(const BoardRecord *record)
{
    // Gives -1 without a record, which callers may pass on as "no row".
    if (!record)
        return -1;
    return movie_team_match() ? g_movie_room : record->own_row;
}


bool inside(const ResPanelRect &r, int x, int y)
{
    // A control without height is not on show and cannot be hit.
    return r.bottom > r.top && x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The list row under (x, y) among rows first..last, -1 none.
int row_at(int x, int y, int first, int last)
{
    // The bound on RES_PANEL_LINES keeps a caller's range from reading past the row rectangles.
    for (int i = first; i <= last && i < RES_PANEL_LINES; i++)
        if (inside(g_res_panel_row_rects[i], x, y))
            return i;
    return -1;
}

// The list control under (x, y): 0 up, 1 down, 2 room, -1 none.
int control_at(int x, int y)
{
    // These numbers are also what g_movie_hover_arrow and g_movie_pressed_arrow hold and what
    // movie_list_control_released takes, so they must change together.
    if (inside(g_res_panel_up_arrow, x, y))
        return 0;
    if (inside(g_res_panel_down_arrow, x, y))
        return 1;
    if (inside(g_res_panel_button, x, y))
        return 2;
    return -1;
}


void invalidate_panel(HWND window)
{
    // The whole window is marked, not just the panel, and without erasing the background first.
    InvalidateRect(window, nullptr, FALSE);
}

// The board-set editor's list: boards of the set.
// (A history list of the own boards takes the editor's list's place.)
bool editor_list() { return res_free_review_allowed() != 0 && !(movie_history_kind_shown() && !movie_at_table()); }

// The broadcast operator's list: boards of the shown room.
bool operator_list() { return g_net_broadcast_operator == 1 && g_net_online && movie_at_table(); }

bool board_list() { return editor_list() || operator_list(); }

// The row of a board list under (x, y) that may be hovered: the editor's
// rows within the set other than the current board's, the operator's rows
// of boards of the shown room with a result; -1 none.
int board_row_at(int x, int y)
{
    const bool editor = editor_list();
    const int row = row_at(x, y, 0, (editor ? RES_EDITOR_LIST_ROWS : RES_OPERATOR_LIST_ROWS) - 1);
    if (row < 0)
        return -1;
    if (editor) {
        // With first board 1 and the list scrolled by 4, row 2 is board 7. The current board is
        // left out because it is what the window returns to off the rows anyway.
        const int board = g_movie_first_board + g_movie_list_top + row;
        if (board > g_movie_last_board || board == g_movie_current_board)
            return -1;
        return row;
    }
    const int index = g_movie_operator_top + row;
    // A strain below 0 marks a board without a result in that room.
    if (index < 0 || index >= RES_ROOM_BOARDS || g_res_room_results[g_movie_room == 1 ? 1 : 0][index].strain < 0)
        return -1;
    return row;
}

// The operator's board at index shown in the window.
void show_operator_board(int index)
{
    // An index outside the room's boards leaves the window as it is.
    if (index >= 0 && index < RES_ROOM_BOARDS)
        movie_build_board_text(g_movie_room == 1 ? 1 : 0, index);
}

// A record row (lines 17-20; in an event any line) under (x, y).
int record_row_at(int x, int y)
{
    return g_srv_current_tourney ? row_at(x, y, 0, 15) : row_at(x, y, 17, 20);
}

BoardRecord *record_of_row(int row)
{
    return g_srv_current_tourney ? tourney_row_record(row) : record_row_record(row);
}

bool is_record_row(int row)
{
    return row >= 0 && (g_srv_current_tourney ? row <= 15 : row >= 17);
}

// The broadcast operator's result of a board: asked for, checked and sent.
void ask_operator_result(HWND window, int index)
{
    char format[LANG_SCRATCH_SIZE] = "", number[16];
    if (lang_text("AE504", format, sizeof format) < 0)
        format[0] = 0;
    // The prompt names the board as players number it: with first board 17, index 3 is board 20.
    snprintf(number, sizeof number, "%d", g_deal_first_board + index);
    lang_format1(format, g_match_prompt_label, sizeof g_match_prompt_label, number);
    g_lobby_input_text[0] = 0;
    RECT r = {};
    GetWindowRect(window, &r);
    g_lobby_input_box_x = r.left + 10;
    g_match_prompt_top = r.top + 60;
    g_lobby_input_is_chat = 0;
    g_deal_input_max = MOVIE_RESULT_TEXT_SIZE - 1;
    // Both are cleared before the prompt, so an answer left from an earlier one cannot be taken
    // for this board's result.
    g_match_prompt_cancelled = 0;
    g_deal_input_text[0] = 0;
    chat_prompt_text();
    if (g_match_prompt_cancelled || !g_deal_input_text[0])
        return;
    char result[MOVIE_RESULT_TEXT_SIZE] = "";
    // Text that does not convert to a result is answered with a message, and nothing is sent.
    if (!movie_operator_result_text(g_deal_input_text, result, sizeof result)) {
        char text[LANG_SCRATCH_SIZE] = "";
        if (lang_text("AE022", text, sizeof text) < 0)
            text[0] = 0;
        app_message_box(window, text, "Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::string m = movie_board_result_message(g_movie_room == 1 ? 1 : 0, index, result);
    // An empty message means there is nothing to send.
    if (!m.empty())
        net_send(g_net_connection, m.data(), (int)m.size(), 0);
}

// Whether the broadcast room setting covers the shown room.
bool vugraph_room_covers()
{
    // B covers both rooms, O only room 0 and C only room 1; any other letter covers neither.
    return g_lobby_vugraph_room == 'B' || (g_lobby_vugraph_room == 'O' && g_movie_room == 0) ||
           (g_lobby_vugraph_room == 'C' && g_movie_room == 1);
}

// The row hovered before this move was a record row.
bool g_hovered_record_row;

} // namespace

// A board list can be up at the same time; the mouse handlers then treat the panel as the
// browser's.
bool movie_browsing()
{
    return (movie_history_kind_shown() && !movie_at_table()) || (movie_at_table() && movie_kind_7_or_8()) ||
           g_srv_current_tourney;
}

// A list control released: page the list, or switch the room.
void movie_list_control_released(HWND window, int control)
{
    static bool switching = false; // the editor's room command comes back here while it is not its own
    const bool editor = editor_list(), operator_view = operator_list();
    if (control == 2) {
        if (editor) {
            if (!switching) {
                switching = true;
                // SendMessageA returns only after the command has been handled, so the flag is up
                // for just that time. If the handler calls back here, the other branch switches
                // the room itself instead of sending the command again without end.
                SendMessageA(window, WM_COMMAND, MAKEWPARAM(MOVIE_ID_SWITCH_ROOM, 0), 0);
                switching = false;
            } else {
                movie_select_board(1 - (g_movie_set_room == 1 ? 1 : 0), g_movie_current_board);
                // The set's room is taken from what was really loaded, not from what was asked
                // for.
                g_movie_set_room = g_movie_loaded_room;
            }
        } else if (operator_view) {
            g_movie_room = 1 - (g_movie_room == 1 ? 1 : 0);
            show_operator_board(g_movie_board_index);
        } else if (res_is_team_match_view()) {
            g_movie_room = 1 - (g_movie_room == 1 ? 1 : 0);
            BoardRecord *record = g_movie_shown_record;
            const bool seated = g_net_own_seat > 0;
            // The other room is shown only if the record has a result there. A seated player also
            // needs a result in the row g_trn_match_result_flag picks, so the other room's deal
            // stays hidden until then.
            const bool none = !record || record->rows[g_movie_room].strain < 0 ||
                              (seated && record->rows[g_trn_match_result_flag == 1 ? 1 : 0].strain < 0);
            if (none) {
                // The room stays switched, but the window is emptied. g_movie_selected_record is
                // kept, so moving off the rows can bring the record back.
                g_movie_shown_record = nullptr;
                movie_reset_board(0);
            } else {
                movie_show_record(record, g_movie_room);
            }
        }
        invalidate_panel(window);
        return;
    }
    const int step = control == 0 ? -1 : control == 1 ? 1 : 0;
    if (!step)
        return;
    if (editor || operator_view) {
        // A reference, so that one piece of code scrolls either list and the step lands in the
        // right variable.
        int &top = editor ? g_movie_list_top : g_movie_operator_top;
        const int count = editor ? g_movie_last_board - g_movie_first_board + 1 : g_deal_last_board - g_deal_first_board + 1;
        const int rows = editor ? RES_EDITOR_LIST_ROWS : RES_OPERATOR_LIST_ROWS;
        // The last page stays full: with 20 boards and 16 rows, top may go from 3 to 4, but at 4 +
        // 16 it stops.
        if (top + step < 0 || (step > 0 && top + rows >= count))
            return;
        top += step;
        // The boards move against the step, so the hovered row moves with them: the board at row 5
        // is at row 4 after one step down.
        if (g_movie_hover_row >= 0)
            g_movie_hover_row -= step;
    } else if (g_movie_list_first_record) {
        // Records page one at a time along their links, and at either end the list stays where it
        // is.
        BoardRecord *to = step < 0 ? g_movie_list_first_record->previous : g_movie_list_first_record->next;
        if (to)
            g_movie_list_first_record = to;
    }
    invalidate_panel(window);
}

// Shows a record's deal (row: its result row whose text wins when it has one).
void movie_show_record(BoardRecord *record, int row)
{
    // Stored before the null test, so showing null also clears the shown record along with the
    // board.
    g_movie_shown_record = record;
    if (!record) {
        movie_reset_board(0);
        return;
    }
    const char *text = record->deal_text;
    // A row's own text carries that table's bidding and play and wins over the record's deal,
    // except at a table outside a tournament. An empty text falls back to the deal.
    if (row >= 0 && row < RES_MAX_ROWS && record->rows[row].movie_text && record->rows[row].movie_text[0] &&
        !(movie_at_table() && !g_srv_current_tourney))
        text = record->rows[row].movie_text;
    // The parser works on g_movie_board_text, so the copy has to come first.
    util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, text);
    movie_parse_board_text(0);
    // The seat names of the row shown.
    const int names_row = movie_team_match() ? g_movie_room : row;
    if (names_row >= 0 && names_row < RES_MAX_ROWS && record->rows[names_row].strain >= 0)
        for (int seat = 1; seat <= 4; seat++)
            if (record->rows[names_row].names[seat][0])
                util_copy_text(g_movie_seat_names[seat], MOVIE_NAME_SIZE, record->rows[names_row].names[seat]);
}

// Hovering is a preview: the board, record or row under the pointer is shown at once, and leaving
// the rows brings back the chosen one. Returns 0 only when the panel has no list, so the move is
// free for others.
int movie_list_mouse_move(HWND window, int x, int y)
{
    const bool boards = board_list(), browsing = movie_browsing();
    if (!boards && !browsing)
        return 0;
    const int control = control_at(x, y);
    // While a control is held, only that one can become hovered, and while a row is held, none
    // can. The sound comes on entering a control, not on leaving it.
    if ((g_movie_pressed_arrow < 0 || g_movie_pressed_arrow == control) && g_movie_pressed_row < 0 &&
        control != g_movie_hover_arrow) {
        InvalidateRect(window, nullptr, FALSE);
        g_movie_hover_arrow = control;
        if (control >= 0)
            chat_play_sound(2);
    }
    if (boards && !browsing) {
        const int row = board_row_at(x, y);
        // Moves within one row end here, so the board is not loaded again for each of them.
        if (row == g_movie_hover_row)
            return 1;
        g_movie_hover_row = row;
        if (editor_list()) {
            // While annotating, hovering loads no other board, so the notes stay with the board
            // being worked on.
            if (row >= 0 && !g_movie_annotating)
                movie_select_board(g_movie_set_room, g_movie_first_board + g_movie_list_top + row);
            else if (row < 0)
                movie_select_board(g_movie_set_room, g_movie_current_board);
        } else {
            // Off the rows the operator gets back the board last pressed.
            show_operator_board(row >= 0 ? g_movie_operator_top + row : g_movie_board_index);
        }
        movie_request_repaint(0);
        return 1;
    }

    const bool tourney = g_srv_current_tourney != nullptr;
    int row = record_row_at(x, y);
    if (!tourney && row < 0) {
        row = row_at(x, y, 0, 15);
        // The chosen result row is already on show, so it does not light up.
        if (row == g_movie_board_index)
            row = -1;
    }
    // A row counts only while nothing else is pressed.
    if ((g_movie_pressed_row >= 0 && row != g_movie_pressed_row) || g_movie_pressed_arrow >= 0)
        row = -1;
    if (row == g_movie_hover_row)
        return 1;
    // Read before the next lines overwrite it; the way back below depends on where the pointer
    // came from.
    const bool left_record_row = g_hovered_record_row;
    g_movie_hover_row = row;
    g_hovered_record_row = is_record_row(row);
    BoardRecord *record = is_record_row(row) ? record_of_row(row) : nullptr;
    if (record) {
        // Hovering a record overwrites the chosen row, which is why leaving a record row has to
        // work it out again.
        g_movie_board_index = chosen_row(record);
        movie_show_record(record, chosen_row(record));
    } else if (row >= 0 && g_movie_shown_record) {
        movie_show_record(g_movie_shown_record, row);
    } else {
        // Off the rows: the chosen record again, at its chosen row.
        BoardRecord *selected = g_movie_selected_record;
        // Coming off a result row, g_movie_board_index still holds the row last pressed and is
        // kept. Coming off a record row it belongs to the hovered record, so it is taken from the
        // selected one.
        if (left_record_row || tourney || g_movie_board_index < 0)
            g_movie_board_index = chosen_row(selected);
        movie_show_record(selected, tourney ? chosen_row(selected) : g_movie_board_index);
    }
    movie_request_repaint(0);
    return 1;
}

// A press only marks the control or row; the action waits for movie_list_button_up. Returning 1
// keeps the press from the rest of the window, and 0 lets it go on to the auction and the seats.
int movie_list_button_down(HWND window, int x, int y)
{
    const bool boards = board_list(), browsing = movie_browsing();
    if (!boards && !browsing)
        return 0;
    const int control = control_at(x, y);
    if (control >= 0) {
        g_movie_pressed_arrow = control;
        chat_play_sound(3);
        // In the browser a held arrow starts to repeat after half a second. The editor's and
        // operator's lists move one step at the release.
        if (browsing && control <= 1)
            SetTimer(window, MOVIE_TIMER_LIST, 500, nullptr);
        invalidate_panel(window);
        // Paints at once, so the pressed look shows even for a quick click.
        UpdateWindow(window);
        return 1;
    }
    if (boards && !browsing) {
        const bool editor = editor_list();
        const int row = row_at(x, y, 0, (editor ? RES_EDITOR_LIST_ROWS : RES_OPERATOR_LIST_ROWS) - 1);
        if (row < 0)
            return 0;
        // Lines past the end of the set are not the list's, and the press goes on to the window.
        if (editor && g_movie_first_board + g_movie_list_top + row > g_movie_last_board)
            return 0;
        if (!editor) {
            const int index = g_movie_operator_top + row;
            const bool result = index >= 0 && index < RES_ROOM_BOARDS &&
                                g_res_room_results[g_movie_room == 1 ? 1 : 0][index].strain >= 0;
            // A board without a result can be pressed only by the table's host, who may enter one.
            // For others the press is swallowed.
            if (!result && !lobby_is_table_host(0))
                return 1;
        }
        g_movie_pressed_row = row;
        invalidate_panel(window);
        return 1;
    }
    const bool tourney = g_srv_current_tourney != nullptr;
    int row = record_row_at(x, y);
    if (row >= 0) {
        // A record other than the shown one (any in an event).
        if (!tourney && record_of_row(row) == g_movie_shown_record && g_movie_hover_row != row)
            row = -1;
    } else if (!tourney) {
        row = row_at(x, y, 0, 15);
        if (row == g_movie_board_index)
            row = -1;
    }
    if (row >= 0) {
        g_movie_pressed_row = row;
        invalidate_panel(window);
    }
    // The browser takes the press even when it hits nothing, so a click beside the list cannot
    // edit the deal.
    return 1;
}

int movie_list_button_up(HWND window, int x, int y)
{
    const bool boards = board_list(), browsing = movie_browsing();
    // A press begun earlier is still settled if the list has gone in the meantime; otherwise the
    // pressed mark would stay.
    if (!boards && !browsing && g_movie_pressed_arrow < 0 && g_movie_pressed_row < 0)
        return 0;
    const int pressed = g_movie_pressed_row;
    if (pressed >= 0) {
        // Cleared before the action, so the row no longer counts as held while boards are loaded.
        g_movie_pressed_row = -1;
        // The release must be on the row that was pressed; sliding off it first cancels the press.
        if (pressed < RES_PANEL_LINES && inside(g_res_panel_row_rects[pressed], x, y)) {
            if (boards && !browsing && editor_list()) {
                const int board = g_movie_first_board + g_movie_list_top + pressed;
                // Hovering has already loaded the board, except while annotating, so only then is
                // it loaded here.
                if (g_movie_annotating)
                    movie_select_board(g_movie_set_room, board);
                g_movie_current_board = board;
                // The pressed board is now the current one, and the current board's row does not
                // hover.
                g_movie_hover_row = -1;
            } else if (boards && !browsing) {
                const int index = g_movie_operator_top + pressed;
                g_movie_board_index = index;
                show_operator_board(index);
                // Only the host is asked for a result, and only when the broadcast setting
                // includes the shown room.
                if (lobby_is_table_host(0) && vugraph_room_covers())
                    ask_operator_result(window, index);
            } else if (is_record_row(pressed)) {
                BoardRecord *record = record_of_row(pressed);
                if (record) {
                    // This is the record the window goes back to when the pointer leaves the rows.
                    g_movie_selected_record = record;
                    g_movie_board_index = chosen_row(record);
                    movie_show_record(record, g_movie_board_index);
                }
            } else {
                // Not a record line, so it is a result row of the record on show.
                g_movie_board_index = pressed;
                movie_show_record(g_movie_shown_record, pressed);
            }
        }
    }
    if (g_movie_pressed_arrow >= 0) {
        // Copied before the mark is cleared, as the test and the call below still need it. The
        // timer ends first, so no repeat follows the release.
        const int control = g_movie_pressed_arrow;
        KillTimer(window, MOVIE_TIMER_LIST);
        g_movie_pressed_arrow = -1;
        // A release on the same control acts once more, even after repeats; anywhere else it does
        // nothing.
        if (control_at(x, y) == control)
            movie_list_control_released(window, control);
    }
    movie_request_repaint(1);
    return 1;
}

int movie_list_key_down(HWND window, int key)
{
    // Only the results browser pages with the keys: in the editor they move the cursors.
    const bool browser = (movie_at_table() && g_net_online && movie_kind_7_or_8()) || operator_list() ||
                         g_srv_current_tourney;
    if (!browser)
        return 0;
    // An arrow without height is not on show, so there is nothing to page that way and the key is
    // left to the caller.
    if (key == VK_UP && g_res_panel_up_arrow.bottom > g_res_panel_up_arrow.top) {
        movie_list_control_released(window, 0);
        movie_request_repaint(1);
        return 1;
    }
    if (key == VK_DOWN && g_res_panel_down_arrow.bottom > g_res_panel_down_arrow.top) {
        movie_list_control_released(window, 1);
        movie_request_repaint(1);
        return 1;
    }
    return 0;
}

// Repeats a held arrow. The timer message brings no pointer position, so it is asked for and
// turned into window coordinates before the hit test.
void movie_list_timer(HWND window)
{
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(window, &p);
    const int control = g_movie_pressed_arrow;
    // Ended here and started again below only while the pointer is still on the held arrow. The
    // first wait of 500 ms thus becomes 100 ms between steps, and sliding off the arrow stops the
    // repeat until the next press.
    KillTimer(window, MOVIE_TIMER_LIST);
    if (control >= 0 && control_at(p.x, p.y) == control) {
        movie_list_control_released(window, control);
        g_movie_hover_arrow = control;
        movie_request_repaint(1);
        SetTimer(window, MOVIE_TIMER_LIST, 100, nullptr);
    }
}
