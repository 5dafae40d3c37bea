// The user hover box of the lobby's user-name grid: what it says about the
// user under the mouse (where he sits, what he plays, whether he may be
// talked to), how big it is, and where it goes next to his entry.
// Window-free: the window side gathers the facts and draws the box.
#pragma once

#include "lobby/records/lobby_records.h"

struct TableRecord;

enum {
    LOBBY_HOVER_LINE_SIZE = 200, // each line: 199 characters and NUL
    LOBBY_HOVER_LINES = 4,
    LOBBY_HOVER_LINE_HEIGHT = 16,
};

// What the box tells about the hovered player, gathered by the window side
// from the player tables, the tournaments and the money-bridge rules.
struct LobbyHoverFacts {
    int self = 0;                        // the player is the user himself
    const char *name = "";
    int in_lecture = 0;                  // in the running lecture's audience
    const TableRecord *table = nullptr;  // his table, null at none
    int hidden = 0;                      // a hidden money-bridge place, or an invisible table outside money rooms
    int seated = 0;                      // in one of the table's four seats
    const char *host_name = "";
    const char *tourney_label = "";      // the tournament table's label (room 211)
    const char *tourney_title = nullptr; // null: no tournament record
    int team_match = 0;                  // the tournament is a team match
    const char *room_title = nullptr;    // null: a room code outside the known ranges
    int may_talk = 1;                    // the user may talk with him now
    int brb = 0;                         // his "Be right back" flag
};

struct LobbyHoverText {
    char lines[LOBBY_HOVER_LINES][LOBBY_HOVER_LINE_SIZE];
    int count;
};

// The box's lines: where he is (one or two lines), what a click does, and
// "Be right back". Texts from the language catalogue, each line bounded.
void lobby_hover_box_text(const LobbyHoverFacts &f, LobbyHoverText *out);

// 1 when the room code is one of the rooms a table can be in: -1 the main
// room, 0-88 rooms, 89-99 and 220-235 money rooms, 100-199 clubs, 210
// broadcasts, 211 tournaments. A table in any other room shows no room.
int lobby_hover_room_known(int room);

// Where the painter puts the box before the placement below: its bottom one
// pixel above the entry (ten more at a table for an entry far below the
// board), inside the left half outside a table, left of the entry at a
// table when it would pass the middle, at the middle outside the classic
// layout, and never closer than 5 pixels to the client's right edge.
struct LobbyHoverGeo {
    int view = 0, page_layout = 0, classic_view = 0, wide = 0;
    int client_width = 800;
    int board_bottom = 0; // at a table
    LobbyRect entry = {0, 0, 0, 0};
};
// The box's width: the widest line plus 12, at most 440 (640 wide) in the
// home view and the page layout; its height: 16 pixels a line and 4.
int lobby_hover_box_width(const LobbyHoverGeo &g, int widest_line);
int lobby_hover_box_height(int lines);
LobbyRect lobby_hover_box_rect(const LobbyHoverGeo &g, int width, int height);

// The state the placement next to the entry reads.
struct LobbyHoverPlaceState {
    int classic_view = 0, view = 0, page_layout = 0;
    int banner_shown = 0;   // a web banner of the page layout is up
    int grid_top = 0;       // lobby_user_grid_top
    int hover = -1, pressed = -1, menu_entry = -1, menu_state = 0;
    const LobbyRect *rects = nullptr; // the painted entries
    int count = 0;                    // how many were painted
    int cursor_x = 0, client_width = 800;
};
// The entry the box belongs to: the largest of the hovered and pressed
// entries and, while the menu state is 1, the menu entry; an index that is
// no painted entry does not count. -1 when none does.
int lobby_hover_box_entry(const LobbyHoverPlaceState &s);
// Moves box next to that entry, keeping its size; 0 (box untouched) in the
// classic layout, at a table, for a null box or without an entry.
int lobby_hover_box_place(const LobbyHoverPlaceState &s, LobbyRect *box);
