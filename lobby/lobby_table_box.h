// The information box of a table, drawn beside the profile card of a player
// at that table, without windows: whether the table has anything to tell,
// the box's title, its option lines with their icons, the stake and the
// description. lobby_table_box_win.cpp draws it.
#pragma once

#include <cstddef>

#include "lobby/records/lobby_tables.h"

enum {
    LOBBY_TABLE_BOX_SHIFT = 300,       // the box lies this far left of the card
    LOBBY_TABLE_BOX_TITLE_SIZE = 100,  // 99 characters and NUL
    LOBBY_TABLE_BOX_LINES = 2,         // a permission line and a kibitzer line
    LOBBY_TABLE_BOX_LESSON_BASE = 1000, // teaching channels count from here
};

enum LobbyTableBoxIcon {
    LOBBY_TABLE_BOX_ICON_NONE,
    LOBBY_TABLE_BOX_ICON_LOCK,         // players or kibitzers need permission
    LOBBY_TABLE_BOX_ICON_NO_KIBITZERS,
};

// One option line: the catalogue key, a full stop after its text or not,
// and the icon before it.
struct LobbyTableBoxLine {
    const char *key;
    int full_stop;
    int icon;
};

struct LobbyTableBox {
    char title[LOBBY_TABLE_BOX_TITLE_SIZE];
    LobbyTableBoxLine lines[LOBBY_TABLE_BOX_LINES];
    int line_count;
    int stake;                 // cents; 0 none
    const char *description;   // the table's description (not NUL-ended past its length)
    size_t description_length;
};

// Where the titles come from: the two title lists by line and the table
// type names (30 characters each, not NUL-ended when full).
struct LobbyTableBoxSources {
    const char *(*match_line)(int index) = nullptr;
    const char *(*lesson_line)(int index) = nullptr;
    const char (*type_names)[30] = nullptr;
    int type_name_count = 0;
};

// True when the table has something to show: a description, a broadcast
// (type 5), kibitzers refused or without chat, a permission or a stake.
// False for a null table.
bool lobby_table_box_shown(const TableRecord *table);

// Fills the box of the table; false (and an empty box) when it shows nothing.
// A broadcast table's title is line `channel` of the match list up to its
// first '|', or line channel - 1000 of the lesson set list from channel
// 1000 on; any other table's title is its type name.
bool lobby_table_box(const TableRecord *table, const LobbyTableBoxSources &sources,
                     LobbyTableBox &out);
