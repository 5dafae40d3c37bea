// The user-name grid's pieces besides who goes where (lobby_grid_model.h):
// the legend under a short grid, each entry's level symbol, the paging
// arrows and the news button, the chat bubble's anchor, the people of the
// user's chat room, and which user the mouse is over. Window-free.
#pragma once

#include "lobby/lobby_grid_model.h"

// The legend: shown outside the classic layout and the table view, not
// during the login's initial load, when a third of the rows holds every
// shown user (rows / 3 x columns at least shown_users) and LOBBY_COLUMNS is
// above 0; the grid then has rows / 3 + 1 rows, the header counted, and the
// legend fills the space below it.
struct LobbyGridLegend {
    int shown;      // 0: no legend, the grid keeps its rows
    int rows;       // the grid's rows, the header counted
    LobbyRect area; // the legend's space: grid's bottom to the pane's, left + 7 to right - 7
};
LobbyGridLegend lobby_grid_legend(const LobbyGridState &s, int initial_load, int shown_users,
                                  int lobby_columns, int pane_bottom, int client_right);

// An entry's level symbol (second status digit).
struct LobbyGridSymbol {
    int kind;          // 0 none, 1 the "TRANSSTAR" marker, 2 a level bitmap
    int level;         // the level bitmap's index 1..14 ("STAR1".."STARA")
    int x, y;          // where it goes
    int width, height; // how much of the picture
    int src_x, src_y;  // from where in the picture
    int black_square;  // a black 25-pixel square under the level bitmap
};
struct LobbySymbolSettings {
    int classic_view = 0, small_font = 0;
    int star_symbols = 1, masterpoint_symbols = 1, right_symbols = 0;
};
LobbyGridSymbol lobby_grid_symbol(const LobbySymbolSettings &c, int status2, const LobbyRect &entry);
// The letter of level 1..14 in " 123456789TJQKA" ('\0' for any other).
char lobby_level_letter(int level);

// The paging arrows and the news button (50 x 50 each; "not shown" top -1).
struct LobbyGridButtons {
    LobbyRect news, back, forward;
};
LobbyGridButtons lobby_grid_buttons(const LobbyGridState &s, int client_right, int more_users,
                                    int right_panel_shown);
// The arrow's triangle: three corners 8 pixels inside the button, the tip
// at the button's top + 25 (pointing left for back, right for forward).
void lobby_grid_arrow_points(const LobbyRect &button, int forward, int xs[3], int ys[3]);

// Where the lobby chat bubble points at its sender's entry: the entry's
// left and bottom, or its vertical middle when its left is beyond x 400.
void lobby_grid_bubble_anchor(const LobbyRect &entry, int *x, int *y);

// The people of the user's chat room (view 8): one column from x 0 to 100
// from y 80, one row per player at the user's table, in lobby order, at
// most max_rows rows; colour items MOUSE_DOWN, MOUSE_OVER, FRIEND, ENEMY,
// HOST, NEUTRAL. Returns the rows filled.
int lobby_chat_people_layout(const LobbyGridState &s, int max_rows, LobbyGridEntry *out,
                             int capacity);

// The painted entry of the user grid (or the chat room's people) at (x, y)
// in the last paint's records, -1 none; its player in *player (0 none).
// For the right click's player menu and anything else asking which user
// the mouse is over.
int lobby_user_grid_entry_at(int x, int y, int *player);
