// The lobby lists whose rows come from server-sent lists and counters: the
// broadcasts (view 3, and the tables tab of a broadcast operator), the
// double-dummy list (view 9), the rooms or clubs (view 10) and the money
// rooms (view 17); and the lecture page (view 4). Which rows are listed,
// what each column shows, its hint and whether it may be centred.
// Window-free: lobby_paint_list_win.cpp fills the facts from the globals,
// resolves the catalogue keys and draws.
#pragma once

#include <cstddef>

#include "core/srv_notice_fields.h"
#include "lobby/lobby_list_model.h"

struct MoneyRoom;
struct TableRecord;

enum {
    LOBBY_SERVER_COLUMNS = 4,
    LOBBY_SERVER_TEXT_SIZE = 120, // a column's text (a line list's field is shorter)
    LOBBY_SERVER_HINT_PARTS = 4,
    LOBBY_SERVER_TEXT_INSET = 5,  // a column's text from its left
    LOBBY_MONEY_MARKER_INSET = 30, // view 17's first column: after the room marker
};

// A text: a catalogue key (is_key) or the text itself.
struct LobbyServerText {
    char text[LOBBY_SERVER_TEXT_SIZE];
    int is_key;
};

struct LobbyServerColumn {
    LobbyServerText text;
    char suffix_key[8]; // a catalogue text put after " - ", "" none
    int centred;        // centred when it fits its column
};

struct LobbyServerRow {
    LobbyServerColumn column[LOBBY_SERVER_COLUMNS];
    int channel;     // 1..31 for a broadcast channel row, 0 any other row
    int white_first; // column 0 of a channel row drawn on white
    int room;        // view 10: the room or club index 0..99, -1 none
    // The hint: its parts joined as they stand.
    LobbyServerText hint[LOBBY_SERVER_HINT_PARTS];
    int hint_count;
};

// ---- view 9 and the archive rows of view 3 -------------------------------

// A double-dummy line (at most size bytes read): fields 0, 1 and 2, then the
// level word of the character after the third '|' ("Intermediate",
// "Unrated", "Advanced", "Expert", "Impossible" for '1'..'5', empty for any
// other). Missing fields stay empty.
void lobby_double_dummy_row(const char *line, size_t size, LobbyServerRow *out);
// A line of the broadcast archive: field 0, field 1, the rest after the
// second '|', and "IMPs".
void lobby_broadcast_line_row(const char *line, size_t size, LobbyServerRow *out);

// ---- the live broadcasts of view 3 ---------------------------------------

// The channels the list shows, ascending: those with a table whose shown
// flag is 1 (staff: every channel with a table). Returns their number.
int lobby_listed_channels(int staff, int out[LOBBY_CHANNELS]);
// The k-th (1-based) channel with a table and its shown flag set, counting
// from 31 down; 0 when there are fewer.
int lobby_live_channel_from_top(int k);
// What the row of channel c shows: "%s - %s" of its title and subtitle,
// then " - " + "AD022" (open room) or "AD021" (closed room) for a team
// match (form 'I' or 'B', either case); "AG332" when it has no title. The
// teams (empty for form 'P') and the people at its table. host_hidden: the
// host of its table is a listed-only user (column 0 then drawn on white).
void lobby_channel_row(int channel, int host_hidden, LobbyServerRow *out);

// ---- view 10 -------------------------------------------------------------

// What the rooms or clubs list reads of the program.
struct LobbyRoomFacts {
    int mode = 2; // 2 rooms, 3 clubs
    // The 100 names and titles of the listed kind; null: all empty.
    const char (*names)[SRV_CLUB_NAME_SIZE] = nullptr;
    const char (*titles)[SRV_CLUB_TITLE_SIZE] = nullptr;
    // Tables and people per index 0..99 of the listed kind; null: 0.
    const int *tables = nullptr, *people = nullptr;
    // 1 when club index 0..99 is one of the service's own; null: none is.
    int (*is_service_club)(int club) = nullptr;
};
// The indexes listed from index `first` on (entries without title are
// skipped, and in club mode the service's own clubs), at most max. Returns
// their number.
int lobby_listed_rooms(const LobbyRoomFacts &f, int first, int max, int *out);
// The row of room or club index k.
void lobby_room_row(const LobbyRoomFacts &f, int k, LobbyServerRow *out);

// ---- view 17 -------------------------------------------------------------

// The row of a money room: its name (after the marker), value text, table
// and joinable table counts; its text as hint.
void lobby_money_room_row(const MoneyRoom *room, LobbyServerRow *out);

// ---- the row colour ------------------------------------------------------

// MOUSE_DOWN hovered and pressed, MOUSE_OVER hovered or pressed; else NONE
// for a channel row (the green brush with black text), else LIST_ITEM.
LobbyColour lobby_server_row_colour(const LobbyListMouse &m, int row, int channel_row);

// ---- the lecture page (view 4) -------------------------------------------

struct LobbyLectureFacts {
    const char *title = "";    // each read up to its NUL, at most its size
    const char *name = "";
    const char *host = "";
    const char *text = "";
    size_t title_size = 0, name_size = 0, host_size = 0, text_size = 0;
    int audience = 0;
    int live = 0;              // the lecturer is present
};
enum { LOBBY_LECTURE_LINES = 5, LOBBY_LECTURE_LINE_SIZE = 201 };
struct LobbyLectureLine {
    char key[8];                      // the line's catalogue text
    char arg[16];                     // fills its {1}, "" none
    int has_tail;                     // the text is followed by a blank and tail
    char tail[LOBBY_LECTURE_LINE_SIZE];
};
// The page's lines: "AG300" and the title; "AG301" and the name with the
// host in parentheses; "AG302" and the text; "AG303" for exactly one
// listener, else "AG304" with the number; "AG305" while live. Returns 4 or 5.
int lobby_lecture_lines(const LobbyLectureFacts &f, LobbyLectureLine out[LOBBY_LECTURE_LINES]);
