// Which users the lobby's user-name grid shows, in which entry, with which
// rectangle and in which colour item: window-free, over a snapshot of the
// window (LobbyGridState) and the per-player tables of core/srv_state.h.
// The window side (lobby_user_grid_win.cpp) fills the snapshot and only
// draws what lobby_grid_layout returns.
#pragma once

#include "lobby/lobby_list_model.h"
#include "lobby/records/lobby_records.h"

struct TableRecord;

struct LobbyGridState {
    int view = 0;              // g_lobby_view
    int page_layout = 0;       // lobby_page_layout_active
    int classic_view = 0, small_font = 0, wide = 0, maximized = 0;
    int client_height = 525, toolbar_height = 0;
    int board_bottom = 406;    // at a table (view -4): the grid's top
    int grid_left = 0;         // lobby_user_grid_left
    int rows = 13;             // lobby_user_rows, the header row counted
    int columns = 8;           // lobby_user_columns
    int own_player = 0;        // g_net_own_player
    int login_invisible = 0;   // g_plr_login_invisible
    const TableRecord *own_table = nullptr; // the user's table at a table
    int first_user_shown = 0;  // g_lobby_first_user_shown, 0 the list's start
    // Mouse state (entries, -1 none; hover_user a player, 0 none).
    int user_hover = -1, user_pressed = -1, menu_entry = -1, hover_user = 0;
};

struct LobbyGridEntry {
    int player;
    LobbyRect rect;           // the entry's box as drawn (frames overlap by one)
    LobbyColour colour;       // first match: MOUSE_DOWN, MOUSE_OVER, SEEKER, INVISIBLE,
                              // FRIEND, ENEMY, HOST, ME, NEUTRAL
    int brb;                  // 1: the name in the "Be right back" text colour
};

// The grid's column width, row height (the box drawn; rows step one less)
// and its left and top edges.
struct LobbyGridFrame {
    int left, top, column_width, row_height, entries_per_column;
};
LobbyGridFrame lobby_grid_frame(const LobbyGridState &s);

// 1 when the grid shows the player at all: a name that is not hidden ('~'
// or none), the people filter passes, and he is the user, visible, or I am
// staff. At a table an invisible player of my own table shows regardless.
int lobby_grid_shows_player(const LobbyGridState &s, int player);

// Fills out[entry] for the entries of the grid, numbered column by column
// (entry = column x entries per column + row, from 0), walking the lobby's
// sorted user list from s.first_user_shown (the list's start when that
// player is not in it). The hovered player keeps the hovered entry when the
// walk would put him elsewhere. Returns the number of entries filled (at
// most capacity); *more_users is 1 when a shown player follows the last.
int lobby_grid_layout(const LobbyGridState &s, LobbyGridEntry *out, int capacity,
                      int *more_users);
