// The lobby painters' records and the mouse state (lobby_records.h).
#include "lobby/records/lobby_records.h"

// Holds the state that the lobby painters and the mouse code share: the rectangles painted last,
// what each row or cell stood for, and which item is hovered or pressed. A hit test runs a pointer
// position through lobby_rect_contains, and a kibitzer cell code is turned into its player by
// lobby_kib_player_at. lobby_reset_records puts the shared state back to idle, including the row
// tables and hosts, whose storage belongs to the table list. The arrays have fixed sizes, so
// counts and "none" values tell painted entries from unused ones.
LobbyRect g_lobby_row_rects[LOBBY_ROW_SLOTS];
int g_lobby_row_count;
// -1 marks a group without a header row; 0 can't, because row 0 is the first row under the header.
int g_lobby_tourney_group_rows[4] = {-1, -1, -1, -1};
int g_lobby_tourney_group_counts[4];
int g_lobby_tourney_listed;
int g_lobby_tourney_hint_row = -1;
int g_lobby_row_rooms[LOBBY_ROW_SLOTS];
MoneyRoom *g_lobby_row_money_rooms[LOBBY_ROW_SLOTS];
int g_lobby_column_lefts[LOBBY_COLUMN_SLOTS];
int g_lobby_more_rows;
int g_lobby_visible_tables, g_lobby_invisible_tables;

LobbyRect g_lobby_user_rects[LOBBY_USER_SLOTS];
int g_lobby_user_entries[LOBBY_USER_SLOTS], g_lobby_cell_users[LOBBY_USER_SLOTS];
int g_lobby_cell_index = -1;
int g_lobby_more_users;
// Top -1 with bottom -2 is the "not shown" form: right equals left and bottom lies above top, so
// the hit test fails for every point.
LobbyRect g_lobby_user_prev_rect = {0, -1, 0, -2}, g_lobby_user_next_rect = {0, -1, 0, -2};
int g_lobby_bubble_anchor_x = -1, g_lobby_bubble_anchor_y = -1;
int g_lobby_profile_user;

LobbyRect g_lobby_nav_rects[LOBBY_NAV_SLOTS];
LobbyRect g_lobby_options_anchor;
LobbyRect g_lobby_header_picture_rect = {0, -1, 0, -2}, g_lobby_page_picture_rect = {0, -1, 0, -2};
LobbyRect g_lobby_broadcast_button_rect;
LobbyRect g_lobby_tab_items[LOBBY_TAB_ITEMS];

// Hover and press indices start at -1 because 0 is a real item.
int g_lobby_row_hover = -1, g_lobby_row_pressed = -1, g_lobby_row_seat_pressed = -1,
    g_lobby_hover_seat = -1;
int g_lobby_menu_entry = -1, g_lobby_menu_state;
int g_lobby_user_hover = -1, g_lobby_user_pressed = -1, g_lobby_hover_user = -1;
int g_lobby_nav_hover = -1, g_lobby_nav_pressed = -1;
int g_lobby_picture_hover = -1, g_lobby_picture_pressed = -1;
int g_lobby_tab_hover = -1, g_lobby_tab_pressed = -1;
int g_lobby_nav_tip_pending;
int g_lobby_hover_seat_player = -1;

LobbyRect g_lobby_options_rects[LOBBY_OPTION_ITEMS];
int g_lobby_options_hover = -1, g_lobby_options_pressed = -1;
int g_lobby_user_page_hover = -1, g_lobby_user_page_pressed = -1;
LobbyRect g_lobby_kib_grid_rect, g_lobby_kib_strip_rect, g_lobby_kib_arrow_rects[2];
int g_lobby_kib_cell_hover = -1, g_lobby_kib_column_hover = -1, g_lobby_kib_arrow_hover = -1;
int g_lobby_kib_cell_pressed = -1, g_lobby_kib_arrow_pressed = -1;
int g_lobby_kib_first_column;
int g_lobby_kib_in_grid = -1;
int g_lobby_kib_cell_player;
int g_lobby_kib_prompt_x, g_lobby_kib_prompt_y;
// Parallel arrays: the code at index i belongs to the player at index i, and only the first
// g_lobby_kib_cells_kept pairs count.
int g_lobby_kib_cell_codes[LOBBY_KIB_CELLS_KEPT], g_lobby_kib_cell_players[LOBBY_KIB_CELLS_KEPT];
int g_lobby_kib_cells_kept;
LobbyRect g_lobby_bubble_rects[LOBBY_BUBBLE_SLOTS];
int g_lobby_bubble_hover = -1, g_lobby_bubble_pressed = -1;
LobbyRect g_lobby_bubble_close_rects[LOBBY_BUBBLE_SLOTS];
int g_lobby_bubble_close_hover = -1, g_lobby_bubble_close_pressed = -1;
LobbyRect g_lobby_answer_rects[2];
int g_lobby_answer_hover = -1, g_lobby_answer_pressed = -1;
int g_lobby_seat_hover = -1, g_lobby_seat_pressed = -1;
int g_lobby_result_row_hover = -1;

// The half-open test gives a shared edge to one neighbour only: with left 10 and right 20, x 10 to
// 19 is inside and 20 belongs to the next rectangle.
bool lobby_rect_contains(const LobbyRect &r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Clears contents together with hover and press indices, so that no index keeps naming an item
// whose rectangle is gone.
void lobby_reset_records()
{
    const LobbyRect none = {0, -1, 0, -2};
    for (LobbyRect &r : g_lobby_row_rects)
        r = {};
    for (int i = 0; i < LOBBY_ROW_SLOTS; i++) {
        // Only the pointers are dropped; the table, tournament and money room records are not
        // freed here.
        g_lobby_row_tables[i] = nullptr;
        g_lobby_row_hosts[i] = 0;
        g_lobby_row_tourneys[i] = nullptr;
        // -1 rather than 0, since 0 counts as a plain room in the table list.
        g_lobby_row_rooms[i] = -1;
        g_lobby_row_money_rooms[i] = nullptr;
    }
    g_lobby_row_count = 0;
    for (int &g : g_lobby_tourney_group_rows)
        g = -1;
    for (int &c : g_lobby_column_lefts)
        c = 0;
    g_lobby_more_rows = g_lobby_more_users = 0;
    g_lobby_visible_tables = g_lobby_invisible_tables = 0;
    for (int i = 0; i < LOBBY_USER_SLOTS; i++) {
        g_lobby_user_rects[i] = {};
        g_lobby_user_entries[i] = g_lobby_cell_users[i] = 0;
    }
    g_lobby_cell_index = -1;
    g_lobby_user_prev_rect = g_lobby_user_next_rect = none;
    g_lobby_bubble_anchor_x = g_lobby_bubble_anchor_y = -1;
    g_lobby_profile_user = 0;
    for (LobbyRect &r : g_lobby_nav_rects)
        r = none;
    g_lobby_header_picture_rect = g_lobby_page_picture_rect = none;
    // Also an empty rectangle, but with top 0 and bottom -1 instead of the "not shown" pair.
    for (LobbyRect &r : g_lobby_tab_items)
        r = {0, 0, 0, -1};
    g_lobby_row_hover = g_lobby_row_pressed = g_lobby_row_seat_pressed = g_lobby_hover_seat = -1;
    g_lobby_menu_entry = -1;
    g_lobby_menu_state = 0;
    g_lobby_user_hover = g_lobby_user_pressed = g_lobby_hover_user = -1;
    g_lobby_nav_hover = g_lobby_nav_pressed = -1;
    g_lobby_picture_hover = g_lobby_picture_pressed = -1;
    g_lobby_tab_hover = g_lobby_tab_pressed = -1;
    g_lobby_hover_seat_player = -1;
    for (LobbyRect &r : g_lobby_options_rects)
        r = none;
    g_lobby_options_hover = g_lobby_options_pressed = -1;
    g_lobby_user_page_hover = g_lobby_user_page_pressed = -1;
    g_lobby_kib_grid_rect = g_lobby_kib_strip_rect = none;
    g_lobby_kib_arrow_rects[0] = g_lobby_kib_arrow_rects[1] = none;
    g_lobby_kib_cell_hover = g_lobby_kib_column_hover = g_lobby_kib_arrow_hover = -1;
    g_lobby_kib_cell_pressed = g_lobby_kib_arrow_pressed = -1;
    g_lobby_kib_first_column = 0;
    g_lobby_kib_in_grid = -1;
    // 0 means no player here, as valid player numbers start at 1.
    g_lobby_kib_cell_player = 0;
    // A zero count is enough to empty the cell table, because lookups stop at the count.
    g_lobby_kib_cells_kept = 0;
    for (int i = 0; i < LOBBY_BUBBLE_SLOTS; i++)
        g_lobby_bubble_rects[i] = g_lobby_bubble_close_rects[i] = none;
    g_lobby_bubble_hover = g_lobby_bubble_pressed = -1;
    g_lobby_bubble_close_hover = g_lobby_bubble_close_pressed = -1;
    g_lobby_answer_rects[0] = g_lobby_answer_rects[1] = none;
    g_lobby_answer_hover = g_lobby_answer_pressed = -1;
    g_lobby_seat_hover = g_lobby_seat_pressed = -1;
    g_lobby_result_row_hover = -1;
}

// Searches the kept cells from the front and returns the first match, e.g. code 203 for row 2,
// column 3. The answer is 0 when no kept cell has the code.
int lobby_kib_player_at(int code)
{
    // The count is capped at the array size of 7 * 128 = 896, so a larger count can't lead the
    // loop past the end.
    const int n = g_lobby_kib_cells_kept < LOBBY_KIB_CELLS_KEPT ? g_lobby_kib_cells_kept : LOBBY_KIB_CELLS_KEPT;
    for (int i = 0; i < n; i++)
        if (g_lobby_kib_cell_codes[i] == code)
            return g_lobby_kib_cell_players[i];
    return 0;
}
