// The movie window's list panel: the board records and result rows the
// results browser shows at the window's left, hovered, pressed, paged and
// switched between rooms.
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
#include "movie/movie_board_set.h"
#include "movie/win/movie_window_parts.h"
#include "movie/win/movie_window_win.h"

namespace {

// The board record shown at list row i of a tournament (rows 0-15 are
// records from the list top on), null none.
BoardRecord *tourney_row_record(int row)
{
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
    if (!record)
        return -1;
    return movie_team_match() ? g_movie_room : record->own_row;
}


bool inside(const ResPanelRect &r, int x, int y)
{
    return r.bottom > r.top && x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The list row under (x, y) among rows first..last, -1 none.
int row_at(int x, int y, int first, int last)
{
    for (int i = first; i <= last && i < RES_PANEL_LINES; i++)
        if (inside(g_res_panel_row_rects[i], x, y))
            return i;
    return -1;
}

// The list control under (x, y): 0 up, 1 down, 2 room, -1 none.
int control_at(int x, int y)
{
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
    InvalidateRect(window, nullptr, FALSE);
}



} // namespace

// A list control released: page the records, or switch the room.
void movie_list_control_released(HWND window, int control)
{
    if (control == 0 && g_movie_list_first_record && g_movie_list_first_record->previous)
        g_movie_list_first_record = g_movie_list_first_record->previous;
    else if (control == 1 && g_movie_list_first_record && g_movie_list_first_record->next)
        g_movie_list_first_record = g_movie_list_first_record->next;
    else if (control == 2 && res_is_team_match_view()) {
        g_movie_room = 1 - g_movie_room;
        movie_show_record(g_movie_shown_record, g_movie_room);
    }
    invalidate_panel(window);
}

bool movie_browsing()
{
    return (movie_history_kind_shown() && !movie_at_table()) || (movie_at_table() && movie_kind_7_or_8()) || g_srv_current_tourney;
}

// Shows a record's deal (row: its result row whose text wins when it has one).
void movie_show_record(BoardRecord *record, int row)
{
    g_movie_shown_record = record;
    if (!record) {
        movie_reset_board(0);
        return;
    }
    const char *text = record->deal_text;
    if (row >= 0 && row < RES_MAX_ROWS && record->rows[row].movie_text && record->rows[row].movie_text[0] &&
        !(movie_at_table() && !g_srv_current_tourney))
        text = record->rows[row].movie_text;
    util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, text);
    movie_parse_board_text(0);
    // The seat names of the row shown.
    const int names_row = movie_team_match() ? g_movie_room : row;
    if (names_row >= 0 && names_row < RES_MAX_ROWS && record->rows[names_row].strain >= 0)
        for (int seat = 1; seat <= 4; seat++)
            if (record->rows[names_row].names[seat][0])
                util_copy_text(g_movie_seat_names[seat], MOVIE_NAME_SIZE, record->rows[names_row].names[seat]);
}

int movie_list_mouse_move(HWND window, int x, int y)
{
    if (!movie_browsing())
        return 0;
    const int control = control_at(x, y);
    if ((g_movie_pressed_arrow < 0 || g_movie_pressed_arrow == control) && g_movie_pressed_row < 0 &&
        control != g_movie_hover_arrow) {
        g_movie_hover_arrow = control;
        if (control >= 0)
            chat_play_sound(2);
        invalidate_panel(window);
    }
    const bool tourney = g_srv_current_tourney != nullptr;
    int row = tourney ? row_at(x, y, 0, 15) : row_at(x, y, 17, 20);
    if (!tourney && row < 0) {
        row = row_at(x, y, 0, 15);
        if (row == g_movie_board_index)
            row = -1;
    }
    if (g_movie_pressed_row >= 0 && row != g_movie_pressed_row)
        row = -1;
    if (row == g_movie_hover_row)
        return 1;
    g_movie_hover_row = row;
    BoardRecord *record = tourney ? tourney_row_record(row) : record_row_record(row);
    if (record) {
        g_movie_board_index = chosen_row(record);
        movie_show_record(record, chosen_row(record));
    } else if (row >= 0 && g_movie_shown_record) {
        movie_show_record(g_movie_shown_record, row);
    } else {
        BoardRecord *selected = g_movie_selected_record;
        g_movie_board_index = chosen_row(selected);
        movie_show_record(selected, tourney ? chosen_row(selected) : g_movie_board_index);
    }
    movie_request_repaint(0);
    return 1;
}

int movie_list_button_down(HWND window, int x, int y)
{
    if (!movie_browsing())
        return 0;
    const int control = control_at(x, y);
    if (control >= 0) {
        g_movie_pressed_arrow = control;
        chat_play_sound(3);
        if (control <= 1)
            SetTimer(window, MOVIE_TIMER_LIST, 500, nullptr);
        invalidate_panel(window);
        return 1;
    }
    const bool tourney = g_srv_current_tourney != nullptr;
    int row = tourney ? row_at(x, y, 0, 15) : row_at(x, y, 17, 20);
    if (!tourney && row < 0)
        row = row_at(x, y, 0, 15);
    if (row >= 0) {
        g_movie_pressed_row = row;
        invalidate_panel(window);
    }
    return 1;
}

int movie_list_button_up(HWND window, int x, int y)
{
    if (!movie_browsing() && g_movie_pressed_arrow < 0 && g_movie_pressed_row < 0)
        return 0;
    const bool tourney = g_srv_current_tourney != nullptr;
    const int pressed = g_movie_pressed_row;
    if (pressed >= 0) {
        g_movie_pressed_row = -1;
        if (inside(g_res_panel_row_rects[pressed], x, y)) {
            BoardRecord *record = tourney ? tourney_row_record(pressed) : record_row_record(pressed);
            if (record) {
                g_movie_selected_record = record;
                g_movie_board_index = chosen_row(record);
                movie_show_record(record, g_movie_board_index);
            } else {
                g_movie_board_index = pressed;
                movie_show_record(g_movie_shown_record, pressed);
            }
        }
    }
    if (g_movie_pressed_arrow >= 0) {
        const int control = g_movie_pressed_arrow;
        KillTimer(window, MOVIE_TIMER_LIST);
        g_movie_pressed_arrow = -1;
        if (control_at(x, y) == control)
            movie_list_control_released(window, control);
    }
    movie_request_repaint(1);
    return 1;
}

int movie_list_key_down(HWND window, int key)
{
    if (key == VK_UP && g_res_panel_up_arrow.bottom > g_res_panel_up_arrow.top) {
        movie_list_control_released(window, 0);
        return 1;
    }
    if (key == VK_DOWN && g_res_panel_down_arrow.bottom > g_res_panel_down_arrow.top) {
        movie_list_control_released(window, 1);
        return 1;
    }
    return 0;
}

void movie_list_timer(HWND window)
{
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(window, &p);
    const int control = g_movie_pressed_arrow;
    if (control >= 0 && control_at(p.x, p.y) == control) {
        movie_list_control_released(window, control);
        g_movie_hover_arrow = control;
        movie_request_repaint(1);
        SetTimer(window, MOVIE_TIMER_LIST, 100, nullptr);
    }
}
