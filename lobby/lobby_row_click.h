// What a released press on a row of the lobby's list pane does, decided
// window-free: the seat a row position stands for, whether a table row
// joins, asks the host's permission or addresses a player, which view a hub
// row leads to, and the bytes of each request a row click sends. The
// window side (lobby_row_click_win.cpp) fills the plain state from the
// globals and carries the decision out.
#pragma once

#include <cstddef>

struct TableRecord;

enum {
    LOBBY_ROW_REQUEST_SIZE = 8, // largest entry or permission request, NUL included
};

// The seat number (1 South, 2 West, 3 North, 4 East) of a seat position in a
// table row: position 0 is the table itself (seat 0), positions 1-4 are
// North, South, East, West. Any other position gives 0.
int lobby_row_position_seat(int position);

// The request bytes of a row click. Each writes the message with its closing
// NUL into out and returns the length to send (NUL included); 0 when the
// values cannot be sent (out too small, a number out of the field's range).
// {kind, entry / 100 + 1, entry % 100 + 1, 1}: MSG_OPEN_ENTRY (10),
// MSG_FETCH_ENTRY (11), MSG_OPEN_SECOND_LIST_ENTRY (23). entry 0..25399.
int lobby_entry_request(int kind, int entry, char *out, size_t size);
// MSG_PERMISSION_REQUEST {21, 1, seat + 1, host / 253 + 1, host % 253 + 1};
// seat 0..4, host 1..64008.
int lobby_permission_request(int seat, int host, char *out, size_t size);
// The money-bridge requests are built by lobby_money.h.

// A table row clicked: what the lobby knows at the release.
struct LobbyTableRowState {
    int view = 1;                 // g_lobby_view
    int at_table = 0;             // the user is at a table (the table's tables tab)
    int own_player = 0;           // g_net_own_player
    const char *own_name = "";    // the user's name
    int staff_invisible = 0;      // status 2, logged in invisibly
    const TableRecord *table = nullptr; // the row host's table, null none
    int position = -1;            // seat position hit at press (-1 none, 0 the table, 1-4)
    // Money rooms (room of the table is a money room, view 1):
    int money_room = 0;
    int money_access = 0;         // g_lobby_money_access
    int money_humans = 0;         // human (non-robot) players at the table
    int money_first_human_seat = 0; // seat of the table's first human player, 0 none
};

enum LobbyTableRowAction {
    LOBBY_ROW_NOTHING,        // no table, or nothing to do
    LOBBY_ROW_JOIN,           // net_join_table(host, seat)
    LOBBY_ROW_ASK_PERMISSION, // MSG_PERMISSION_REQUEST for seat, reply kind 21
    LOBBY_ROW_OWN_PROFILE,    // the user's own member profile
    LOBBY_ROW_CHAT_PLAYER,    // the private-chat prompt for player
    LOBBY_ROW_MONEY_JOIN,     // the money-bridge join request (no access)
};

struct LobbyTableRowDecision {
    LobbyTableRowAction action = LOBBY_ROW_NOTHING;
    int seat = 0;   // JOIN / ASK_PERMISSION: 0 watch, 1-4 the seat
    int player = 0; // OWN_PROFILE / CHAT_PLAYER: the player addressed
};

// The user counts as invited to the table: he hosts it, or (view 6) his
// name is in the table's list of invited names, or (other views) one of the
// four reserved seat names is his (11 characters, case ignored).
int lobby_row_user_invited(const LobbyTableRowState &s);
// A released table row (the press's seat position already checked against
// the release): join, ask, address a player or nothing.
LobbyTableRowDecision lobby_table_row_decision(const LobbyTableRowState &s);

// The Explore Bridge! hub (view 15): the view row 0..9 leads to; -1 for
// another row. Row 0 the demo (-5), 3 the lecture hall (4, reached by the
// server's reply), 5 view 7, 6 and 8 the two courses (-10, -11), 7 view 9.
int lobby_explore_row_view(int row);

// The Play Bridge! hub (view 14), with club_count club rows after row 0.
enum LobbyPlayRowKind {
    LOBBY_PLAY_NONE,
    LOBBY_PLAY_MAIN_ROOM,     // view 1
    LOBBY_PLAY_CLUB,          // enter club `index` (list mode 3)
    LOBBY_PLAY_ROOM_LIST,     // view 10, club list mode `index` (2 rooms, 3 clubs)
    LOBBY_PLAY_TOURNEY_LIST,  // view 12, tournament list mode `index` (1, 2)
    LOBBY_PLAY_MONEY_ROOMS,   // the money-bridge rooms
};
struct LobbyPlayRow {
    LobbyPlayRowKind kind = LOBBY_PLAY_NONE;
    int index = 0;
};
// list_position is the list's top row + the row; club_count g_lobby_service_club_count.
LobbyPlayRow lobby_play_row(int list_position, int club_count);
