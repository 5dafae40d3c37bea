// The lobby's geometry without windows: where the user-name grid, the list
// pane, the right panel and the lower text pane lie, how many rows each
// shows, the seat boxes of a table cell, the seat hit test, the places and
// ranges of the lobby's three scroll bars and the scroll steps. Every
// function reads a LobbyGeoState, a plain snapshot of the settings, the
// view and the window, or plain arguments, so the arithmetic runs (and is
// tested) natively. lobby_geometry_win.cpp fills the snapshot from the
// program's globals; lobby_scrollbars_win.cpp makes the bars from it.
#pragma once

#include <cstddef>

#include "lobby/records/lobby_records.h"

struct LobbyGeoState {
    // Settings (the font switches are 0 or 1).
    int small_lobby_font = 0, small_table_font = 0, small_list_font = 0;
    int wide = 0;            // WIDE_CLIENT
    int classic_view = 0;    // CLASSIC_VIEW
    int table_view = 0;      // TABLE_VIEW: tables as cells of a grid
    int lobby_columns = 8;   // LOBBY_COLUMNS
    int big_deal = -1;       // BIG_DEAL: 1 on, -1 off
    // Window.
    int maximized = 0;
    int client_width = 800, client_height = 525;
    int toolbar_height = 0;
    int board_height = 406;  // tbl_board_height
    int board_bottom = 406;  // g_tbl_board_bottom
    int vscroll_width = 16;  // system metric: width of a vertical scroll bar
    int hscroll_height = 16; // system metric: height of a horizontal scroll bar
    int border_width = 1;    // system metric: width of a window border
    int line_height = 22;    // g_paint_line_height: the text pane's line
    int view_mode = 0;       // g_tbl_view_mode: 2 the trainer's contents page
    // Lobby state.
    int online = 1;
    int view = 0;               // g_lobby_view
    int table_tab = 0;          // g_lobby_table_tab
    int tourney_running = 0;    // the current tournament's run state is 1
    int btt_display_on = 0;     // the big team tournament display
    int lecture_showing = 0;    // a lecture text is shown in view 4
    int question_shown = 0;     // a lesson question is shown
    int table_kind = -1;        // kind of the table the user is at
    int banner_exists = 0;      // the web banner window (or its browser child)
    int table_picture = 0;      // a server picture in slot 26 (or 0)
    int web_page_exists = 0;    // the embedded web page window
    int web_page_left = 0;      // the web page lies in the left area
    int current_page = 0;       // a content page is current
    int root_page_current = 0;  // the current content page is the home root
    int top_page_in_home = 0;   // view 0 shows a top-level content page
    int options_popup_open = 0; // the view-options pop-up
    // Rows of the views (see lobby_geo_view_rows).
    int page_rows = -1;         // rows of the shown content page, -1 none
    int broadcast_operator = 0; // I operate a broadcast
    int in_tourney = 0;         // I am in a tournament
    int shown_tables = 0, broadcast_tables = 0, tourney_tables = 0, tourney_rows = 0;
    int bidding_tables = 0, chat_rooms = 0, article_lines = 0, line_list_lines = 0;
    int club_list_mode = 0, room_lines = 0, club_lines = 0;
    int money_rooms = 0, tourney_list_mode = 0, team_matches = 0, shop_rows = 0;
};

// Lobby layout questions.
int lobby_geo_page_layout(const LobbyGeoState &s); // the page layout is shown
int lobby_geo_room_like(const LobbyGeoState &s);   // view 1, or 11 while running
int lobby_geo_right_panel_kind(const LobbyGeoState &s);
int lobby_geo_max_user_columns(const LobbyGeoState &s);
int lobby_geo_user_columns(const LobbyGeoState &s);
int lobby_geo_user_rows(const LobbyGeoState &s); // header row counted
int lobby_geo_user_grid_top(const LobbyGeoState &s);
int lobby_geo_user_row_height(const LobbyGeoState &s);
int lobby_geo_user_column_width(const LobbyGeoState &s);
int lobby_geo_user_grid_height(const LobbyGeoState &s); // name rows below the header
int lobby_geo_user_grid_bottom(const LobbyGeoState &s);
int lobby_geo_user_grid_left(const LobbyGeoState &s);
int lobby_geo_list_visible_rows(const LobbyGeoState &s);
int lobby_geo_list_right_edge(const LobbyGeoState &s);
int lobby_geo_lower_pane_top(const LobbyGeoState &s);
int lobby_geo_lower_pane_height(const LobbyGeoState &s);

// Seat boxes of a table cell (left, top, right): position 1 bottom middle,
// 2 left, 3 top middle, anything else right.
LobbyRect lobby_geo_seat_box(int small_lobby_font, int small_table_font, int left, int top,
                             int right, int position);
// The position of seat 1-4 in a cell (1 -> 3, 2 -> 1, 3 -> 4, 4 -> 2); 0 otherwise.
int lobby_seat_position(int seat);

// What the seat hit test reads of the painted list.
struct LobbyHitRecords {
    const LobbyRect *row_rects = nullptr; // cell rectangles by index
    int row_count = 0;
    const int *column_lefts = nullptr;    // left edge of each column
    int column_count = 0;
};
// 1 when (x, y) lies on seat `seat` of cell `cell`: the seat box in the
// table grid (TABLE_VIEW in a room-like view), else the seat's column.
int lobby_geo_hit_seat(const LobbyGeoState &s, const LobbyHitRecords &r, int cell, int seat,
                       int x, int y);

// Text and colour of a seat box of my table.
enum LobbySeatColour { LOBBY_SEAT_UNCHANGED, LOBBY_SEAT_RESERVED_YES, LOBBY_SEAT_RESERVED_NO,
                       LOBBY_SEAT_WHOSE_TURN };
struct LobbySeatFacts {
    int has_table = 0;
    const char *reserved_name = ""; // "" none
    const char *my_name = "";
    int in_tourney = 0;             // I am in a tournament
    int occupied = 0;
    int table_kind = -1;
    int i_host = 0, deal_phase = 0, seat_on_turn = 0, opps_bidding = 0;
    int tourney_table_role = 0, money_room = 0;
    const char *seat_name = "";     // the seat's name
    const char *tourney_hidden_text = ""; // the text shown for a hidden reserved name
    const char *reserved_prompt = "";     // format with {1}: a reserved name in a prompt
    const char *empty_prompt = "";        // format with {1}: an empty seat's prompt
    int (*names_equal)(const char *, const char *) = nullptr; // the one name comparison
    // Fills a {1} format; null keeps the format's text.
    void (*format1)(char *out, size_t size, const char *format, const char *arg) = nullptr;
};
// Returns 1 when nothing is left to prompt, 0 for an empty-seat prompt;
// out gets the text (unchanged when the seat is taken), colour the item.
int lobby_geo_seat_name(const LobbySeatFacts &f, int seat, int prompt, char *out, size_t size,
                        LobbySeatColour *colour);

// Rows the current view lists (the list bar's range and scroll limit).
int lobby_geo_view_rows(const LobbyGeoState &s);
// The list needs its scroll bar (page_rows, or else the view's rows, exceed
// the visible rows, with the broadcast and big-display exceptions).
int lobby_geo_list_needs_bar(const LobbyGeoState &s);

struct LobbyBarPlace {
    int x, y, width, height;
    int hidden; // created hidden
};
LobbyBarPlace lobby_geo_list_bar_place(const LobbyGeoState &s);
// The list's top row after a scroll code (0 line up, 1 line down, 2 page
// up, 3 page down, 4 thumb at position); the last page stays full.
int lobby_geo_list_scroll(int top, int code, int position, int visible, int rows);
// The top row kept in 0 .. rows - visible.
int lobby_geo_clamp_top_row(int top, int visible, int rows);

// The lower text pane: 1 when its bar is destroyed by the view rules.
int lobby_geo_text_bar_unwanted(const LobbyGeoState &s);
// The bar's place; 0 when the pane is too low for it.
int lobby_geo_text_bar_place(const LobbyGeoState &s, LobbyBarPlace *out);
struct LobbyTextLines {
    const int *y = nullptr; // y of each line
    int count = 0;
    int total = 0;          // total height
};
struct LobbyTextRange {
    int enabled, min, max, position;
};
LobbyTextRange lobby_geo_text_bar_range(const LobbyTextLines &t, int pane_top, int pane_height,
                                        int top_line);
// The first line from which the rest of the text fits into height h.
int lobby_geo_text_fit_line(const LobbyTextLines &t, int h);
// The text pane's first line after a scroll code.
int lobby_geo_text_scroll(const LobbyTextLines &t, int h, int top, int code, int position);

// The user grid's horizontal bar: 1 when it is wanted; its place.
int lobby_geo_user_bar_wanted(const LobbyGeoState &s);
LobbyBarPlace lobby_geo_user_bar_place(const LobbyGeoState &s);
// How many users the grid shows at once.
int lobby_geo_user_capacity(const LobbyGeoState &s);

// Paging the user grid through the lobby order (sorted, count entries) by
// page players that pass the people filter; the user himself (own) marks
// the first page. Both return the new first shown player.
int lobby_geo_user_page_back(const int *sorted, int count, int first, int own, int page,
                             int (*passes)(int player));
int lobby_geo_user_page_forward(const int *sorted, int count, int first, int own, int page,
                                int more, int (*passes)(int player));
// The grid bar's thumb: players passing the filter up to and including first.
int lobby_geo_user_position(const int *sorted, int count, int first, int (*passes)(int player));
// The player at which the count of passing players reaches position, or
// first when none does.
int lobby_geo_user_at_position(const int *sorted, int count, int first, int position,
                               int (*passes)(int player));
