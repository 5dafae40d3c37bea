// The player menu without windows: the server's own entries (their records,
// the list they live in, whom they apply to), which fixed entries a menu
// holds for the state it is opened in, the bytes and web addresses its
// commands produce and the chat line it copies. plr_player_menu_win.cpp
// fills PlayerMenuView from the session, builds the real menu from
// plr_build_player_menu and carries out the choice.
#pragma once

#include <string>
#include <vector>

#include "community/plr_relationship.h"

enum {
    PLR_MENU_FIELD_SIZE = 500,   // a record's text field: 499 characters and NUL
    PLR_MENU_COPY_MAX = 997,     // characters of a copied chat line
    PLR_MENU_SERVER_BASE = 1000, // server entry id + 1000
    PLR_MENU_LINEUP_BASE = 2000, // team t, place k: 1999 + (t - 1) * 10 + k
};

// Commands of the fixed entries.
enum {
    PLR_CMD_CHAT = 1,
    PLR_CMD_RELATIONSHIP = 2,
    PLR_CMD_JOIN = 3,
    PLR_CMD_FRIEND = 4,
    PLR_CMD_ENEMY = 5,
    PLR_CMD_NEUTRAL = 6,
    PLR_CMD_COPY_LINE = 7,
    PLR_CMD_FOLLOW = 8,
    PLR_CMD_CLEAR_INPUT = 9,
    PLR_CMD_PROFILE = 100,
    PLR_CMD_BRB = 101,
    PLR_CMD_IGNORE_LOBBY = 102,
    PLR_CMD_LOG_CHAT = 103,
    PLR_CMD_FIND_GAME = 105,
    PLR_CMD_LOOKING = 106,
};


// One entry the server defines. target: 0 another logged-in player, 1 the
// own name, 2 a reserved seat name, 3 a name from a text, 4 another player
// looking for a game at no table. condition: 0 always, 1 staff, 2 a
// director of the current tournament. action: 1 a request to the server,
// 2 a web address. level: 0 sub-menu heading, 1 command, 2 separator.
struct PlayerMenuItem {
    int id, target, condition, action, level, parent;
    char label[PLR_MENU_FIELD_SIZE];
    char command[PLR_MENU_FIELD_SIZE];
    PlayerMenuItem *previous, *next;
};
extern PlayerMenuItem *g_plr_menu_items_first, *g_plr_menu_items_last;

// Appends the records of a server message (text from its fifth byte):
// eight fields each (id, target, condition, action, label, command, level,
// parent), every field ended by byte 8 or 9; a longer text field keeps its
// first 499 characters; a record the text's end cuts short is dropped.
// Returns the entries added.
int plr_parse_menu_items(const char *text);
void plr_free_menu_items();

// What the menu is opened for, taken from the session by the caller.
struct PlayerMenuView {
    int player = -1;       // player number, -1 a name without one
    int own_player = 0;
    int by_name = 0;       // the name is the hover name (1) or the seat name (0)
    int hover_name_set = 0, seat_name_set = 0;
    int relation = -1;     // of the hover name for player -1 (-1 no name)
    int chat_position = -1;
    // the own user
    int own_staff = 0;          // status 2
    const char *own_name = "";
    int own_not_seated = 0;     // at no table or kibitzing
    int own_in_table_seat = 0;  // in one of the own table's four seats
    int brb = 0, looking = 0, ignore_lobby_chat = 0, log_chat = 0;
    // the menu player
    int can_chat = 0;
    int at_table = 0, can_join = 0, join_needs_permission = 0;
    int friend_flag = 0, enemy_flag = 0;
    int player_looking = 0, player_not_seated = 0;
    int follow_offered = 0, followed = 0;
    // the current tournament
    int in_tourney = 0, tourney_director = 0, tourney_director_is_me = 0;
    int player_at_tourney_table = 0;
    // the team-match line-up dialog is open with no tournament current
    int lineup_open = 0;
};

// 1 when the server entry applies to the menu in view.
int plr_menu_item_shown(const PlayerMenuItem *item, const PlayerMenuView &view);

enum PlayerMenuEntryKind { PLR_ME_ITEM, PLR_ME_SEPARATOR, PLR_ME_SUBMENU, PLR_ME_END };

// One line of the menu to build. Fixed entries carry a catalogue key
// ({1} the name; the line-up's "AK401": {1} the seat, {2} the team), with
// suffix_key appended after a blank; server entries carry their label.
struct PlayerMenuEntry {
    PlayerMenuEntryKind kind = PLR_ME_ITEM;
    int command = 0;
    std::string key, suffix_key, label;
    int checked = 0;
    int seat = 0, team = 0;   // a line-up entry: seat 1 South .. 4 East, team 1-2
};

// The menu's lines top down; a sub-menu's lines lie between its SUBMENU
// and END lines. Empty when the menu is for nobody (player 0, or -1 with
// no name).
std::vector<PlayerMenuEntry> plr_build_player_menu(const PlayerMenuView &view);

// The bytes of a server entry's request: 15, 'z', 9, command, name, NUL.
std::string plr_menu_request_bytes(const char *command, const char *name);
// The web address of a server entry: the command followed by the name
// percent-encoded; empty unless the command is an absolute http or https
// address with a host and no blank, quote or control character.
std::string plr_menu_web_address(const char *command, const char *name);

// The chat line of a name link whose end offset is position: from just past
// the first byte 15 at or after it up to the first control character, at
// most 997 characters. text is read no further than size bytes.
std::string plr_chat_line_after(const char *text, size_t size, int position);

// The field of the line-up dialog for command 2000..2013 (team 1 North 1285,
// South 1287, East 1288, West 1286; team 2 North 1101, South 1103, East
// 1102, West 1100); 0 for any other command.
int plr_lineup_field(int command);

// 1 when an account name begins with "RAZAZER" (any case): staff rights
// of such an account do not count for the server entries.
int plr_is_service_account(const char *name);
