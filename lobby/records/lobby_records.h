// What the lobby painters record for the mouse code: the rectangles and the
// contents of the rows, entries and buttons painted last, and the mouse
// state that the painters read back (hovered, pressed, menu). Each paint
// rewrites the records; the mouse handlers read them until the next paint.
// Window-free: rectangles are plain integers.
#pragma once

#include "lobby/records/lobby_tables.h"

struct TourneyRecord;
struct MoneyRoom;

struct LobbyRect {
    int left, top, right, bottom;
};

// True when (x, y) lies in r: left and top inclusive, right and bottom
// exclusive; an empty rectangle holds no point.
bool lobby_rect_contains(const LobbyRect &r, int x, int y);

enum {
    LOBBY_COLUMN_SLOTS = 8,       // columns of the table list, 0..7
    LOBBY_USER_SLOTS = 400,       // entries of the user-name grid painted at once
    LOBBY_NAV_SLOTS = 13,         // navigation button slots; 10 is the people box
    LOBBY_TAB_ITEMS = 7,          // table tab items: 0 up arrow, 1 down arrow, 2.. tabs
};

// Rows of the list pane, index 0 = the first row under the header.
// g_lobby_row_tables and g_lobby_row_hosts are in lobby_tables.h.
extern LobbyRect g_lobby_row_rects[LOBBY_ROW_SLOTS];
extern int g_lobby_row_count;                    // rows painted; -1 a text page
extern int g_lobby_tourney_group_rows[4];
extern int g_lobby_tourney_group_counts[4];       // members of each tournament group, last count
extern int g_lobby_tourney_listed;               // tournaments that passed the filter, last count
extern int g_lobby_tourney_hint_row;             // group header row whose hint shows, -1 none
extern int g_lobby_row_rooms[LOBBY_ROW_SLOTS];
extern MoneyRoom *g_lobby_row_money_rooms[LOBBY_ROW_SLOTS];
extern int g_lobby_column_lefts[LOBBY_COLUMN_SLOTS];
extern int g_lobby_more_rows;                    // table or tournament rows below the last painted
extern int g_lobby_visible_tables, g_lobby_invisible_tables;

// The user-name grid.
extern LobbyRect g_lobby_user_rects[LOBBY_USER_SLOTS];
extern int g_lobby_user_entries[LOBBY_USER_SLOTS], g_lobby_cell_users[LOBBY_USER_SLOTS];
extern int g_lobby_cell_index;                   // entry being painted, -1 at the start
extern int g_lobby_more_users;
extern LobbyRect g_lobby_user_prev_rect, g_lobby_user_next_rect;
extern int g_lobby_bubble_anchor_x, g_lobby_bubble_anchor_y;
extern int g_lobby_profile_user;                 // profile card painted on top, 0 none

// The page painter's buttons and pictures ("not shown": top -1, bottom -2).
extern LobbyRect g_lobby_nav_rects[LOBBY_NAV_SLOTS];
extern LobbyRect g_lobby_options_anchor;
extern LobbyRect g_lobby_header_picture_rect, g_lobby_page_picture_rect;
extern LobbyRect g_lobby_broadcast_button_rect;
// Table tab items at a table: 0 and 1 the lower list's scroll arrows.
extern LobbyRect g_lobby_tab_items[LOBBY_TAB_ITEMS];

// Mouse state written by the mouse code (-1 none).
extern int g_lobby_row_hover, g_lobby_row_pressed, g_lobby_row_seat_pressed, g_lobby_hover_seat;
extern int g_lobby_menu_entry, g_lobby_menu_state;      // row*100 + seat of an open menu
extern int g_lobby_user_hover, g_lobby_user_pressed, g_lobby_hover_user;
extern int g_lobby_nav_hover, g_lobby_nav_pressed;
extern int g_lobby_picture_hover, g_lobby_picture_pressed;
extern int g_lobby_tab_hover, g_lobby_tab_pressed;
extern int g_lobby_nav_tip_pending;
extern int g_lobby_hover_seat_player;

// The other clickable items of the lobby and of the lobby parts of a table.
// Their painters record the rectangles ("not shown": top -1, bottom -2);
// hovered and pressed indices are -1 when none.
enum {
    LOBBY_OPTION_ITEMS = 12,      // options of the view-options pop-up
    LOBBY_BUBBLE_SLOTS = 7,       // chat bubble slots; 3..6 the bubbles of seats 1..4
    LOBBY_KIB_COLUMNS = 7,        // kibitzer grid: columns of 100 pixels shown at once
    LOBBY_KIB_COLUMN_WIDTH = 100,
    LOBBY_KIB_ROW_HEIGHT = 16,
};
extern LobbyRect g_lobby_options_rects[LOBBY_OPTION_ITEMS];
extern int g_lobby_options_hover, g_lobby_options_pressed;
extern int g_lobby_user_page_hover, g_lobby_user_page_pressed;
// Kibitzer grid at a table: cells coded row * 100 + column, arrows 0 left, 1 right.
extern LobbyRect g_lobby_kib_grid_rect, g_lobby_kib_strip_rect, g_lobby_kib_arrow_rects[2];
extern int g_lobby_kib_cell_hover, g_lobby_kib_column_hover, g_lobby_kib_arrow_hover;
extern int g_lobby_kib_cell_pressed, g_lobby_kib_arrow_pressed;
extern int g_lobby_kib_first_column;   // first column shown
extern int g_lobby_kib_in_grid;        // the pointer is in the grid's area
extern int g_lobby_kib_cell_player;    // player the grid recorded for the pressed cell, 0 none
extern int g_lobby_kib_prompt_x, g_lobby_kib_prompt_y; // where the grid's chat prompt opens
// The players of the grid's cells as the last paint drew them (code row *
// 100 + column each); a press records the player of its cell from here, so
// that a press and release before the next paint still act on the name
// under the pointer. Cells beyond the table's room are not kept.
enum { LOBBY_KIB_CELLS_KEPT = LOBBY_KIB_COLUMNS * 128 };
extern int g_lobby_kib_cell_codes[LOBBY_KIB_CELLS_KEPT], g_lobby_kib_cell_players[LOBBY_KIB_CELLS_KEPT];
extern int g_lobby_kib_cells_kept;
// The player drawn in the cell, 0 none.
int lobby_kib_player_at(int code);
extern LobbyRect g_lobby_bubble_rects[LOBBY_BUBBLE_SLOTS];
extern int g_lobby_bubble_hover, g_lobby_bubble_pressed;
extern LobbyRect g_lobby_bubble_close_rects[LOBBY_BUBBLE_SLOTS];
extern int g_lobby_bubble_close_hover, g_lobby_bubble_close_pressed;
// Accept (0) and reject (1) of another player's claim, undo or redeal request.
extern LobbyRect g_lobby_answer_rects[2];
extern int g_lobby_answer_hover, g_lobby_answer_pressed;
// Seat name tags at a table, by screen slot 1..4 (rectangles: g_paint_name_rects).
extern int g_lobby_seat_hover, g_lobby_seat_pressed;
extern int g_lobby_result_row_hover;   // rows of the end-of-board results

// Sets every record to "nothing painted" and the mouse state to none.
void lobby_reset_records();
