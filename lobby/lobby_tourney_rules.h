// The lobby's tournament list decided window-free: the filter language that
// content pages attach to their tournament lists, the money-kind test of a
// record, the four groups (running, finished, starting soon, starting
// later), the number of list rows, which record or group header each row
// shows in which order, the colour item of a row and its state text. The
// window side (lobby_paint_list_win.cpp, lobby_geometry_win.cpp) fills the
// plain state from the globals and draws.
#pragma once

#include "lobby/lobby_list_model.h"

struct TourneyRecord;

enum {
    LOBBY_TOURNEY_GROUPS = 4,
    LOBBY_TOURNEY_FILTER_CHARS = 999, // the longest filter text examined
    LOBBY_TOURNEY_VALUE_CHARS = 19,   // the longest value of a filter clause
};

// What the list depends on besides the records.
struct LobbyTourneyListState {
    int view = 12;                 // g_lobby_view (-4 at a table)
    int list_mode = 1;             // g_lobby_tourney_list_mode: 1 tournaments, 2 team matches
    const char *page_filter = "";  // g_lobby_tourney_list_filter
    int showing[LOBBY_TOURNEY_GROUPS] = {0, 0, 1, 0}; // g_cfg_tourney_type_showing
};

// 1 when the record's flag text (wire field 37) is set, does not start with
// '0', and its leading decimal number is above 0 with the value 4 set.
int lobby_tourney_flag_bit4(const TourneyRecord *tourney);

// 1 when the record passes the filter text. A null or non-empty filter
// passes everything at a table (view -4) and while the list shows team
// matches; a null or empty filter stands for the page's filter. A
// malformed filter (a clause with an empty value) passes everything.
int lobby_tourney_filter_passes(const LobbyTourneyListState &s, const TourneyRecord *tourney,
                                const char *filter);

// The group of a record: 0 running, 1 finished, 2 waiting with fewer than 60
// minutes to start, 3 waiting with 60 or more; -1 for a team match.
int lobby_tourney_group(const TourneyRecord *tourney);

// Counts the list from first along its next links: counts[g] the records of
// group g that pass the filter, *listed their sum; returns the list's rows
// (a header for each group with members, a row for each member of an
// expanded group; while the list shows team matches outside a table, one
// row for each team match and nothing else).
int lobby_tourney_count(const LobbyTourneyListState &s, const TourneyRecord *first,
                        int counts[LOBBY_TOURNEY_GROUPS], int *listed);

// One row of the list: a record, or the header of group `group` (record null).
struct LobbyTourneyRow {
    const TourneyRecord *tourney = nullptr;
    int group = -1;
};

// The rows of the list in their order: group 0's header and members (list
// order), group 1's, group 2's and group 3's (waiting ones by minutes to
// start, ties in list order); members of a collapsed group are left out.
// While the list shows team matches outside a table: every team match in
// list order, without headers. The first `skip` rows are passed over (and
// counted into *skipped); at most max rows are written to out. Returns the
// rows written.
int lobby_tourney_rows(const LobbyTourneyListState &s, const TourneyRecord *first, int skip,
                       LobbyTourneyRow *out, int max, int *skipped);

// The colour item of a record's row: MOUSE_DOWN when hovered and pressed,
// MOUSE_OVER when one of them, else by state (PLAYING, COMPLETE, LATER, SOON).
LobbyColour lobby_tourney_row_colour(const TourneyRecord *tourney, int hovered, int pressed);

// The state column's text: a catalogue key with an optional number, or a
// plain text (key null).
struct LobbyTourneyStateText {
    const char *key = nullptr;
    int has_number = 0;
    int number = 0;
    const char *plain = "";
};
LobbyTourneyStateText lobby_tourney_state_text(const TourneyRecord *tourney);

// The page of the user's tournament (view 11) while it does not run: the
// state line with the start time, then the entries and what the user may
// do. Each line is composed from the catalogue (lang_text) into
// LOBBY_TOURNEY_LINE_SIZE characters at most.
enum { LOBBY_TOURNEY_LINE_SIZE = 400, LOBBY_TOURNEY_PAGE_LINES = 3 };
struct LobbyTourneyPageFacts {
    const TourneyRecord *tourney = nullptr;
    int registered = 0;        // the user's state in it is 2
    int directs = 0;           // the user directs it
    int staff = 0;             // the user is staff
    int flagged = 0;           // lobby_current_tourney_flagged
    int money_access = 0;      // g_lobby_money_access
};
// Writes the lines into lines (at most max) and returns how many.
int lobby_tourney_page_lines(const LobbyTourneyPageFacts &f,
                             char lines[][LOBBY_TOURNEY_LINE_SIZE], int max);
