// The details box of a tournament the mouse rests on in the tournament
// list, and the box of a broadcast channel in the broadcast list, worked
// out without windows: their texts (composed from the catalogue), which
// lines show, the fee's mark, and where the boxes and the seat tags go.
// The painters (lobby_hover_popup_win.cpp) measure, draw and report the
// boxes to the table window.
#pragma once

#include <string>

#include "lobby/lobby_list_model.h"

struct TourneyRecord;

enum {
    LOBBY_DETAIL_TEXT_CHARS = 300, // the longest text a details line shows
};

// Where the list is shown and what it shows.
struct LobbyTourneyDetailFacts {
    int at_table = 0;      // the tournaments tab beside a table (view -4)
    int team_list = 0;     // the list shows team matches
    int page12 = 0;        // view 12 in the page layout
    int large = 0;         // the window is maximized or wide
    int mouse_right = 0;   // the mouse is in the right half of the client area
    int client_right = 800;
    int user_grid_bottom = 600;
};

// The fee's mark beside its line.
enum LobbyFeeMark { LOBBY_FEE_NONE, LOBBY_FEE_DOLLAR, LOBBY_FEE_REAL_DOLLAR };

// The texts of the details box. An empty text is a line that does not show.
struct LobbyTourneyDetails {
    std::string tip;          // the strip at the row
    int tip_shown = 0;        // the strip is drawn (at a table only for a joinable one)
    std::string title;
    std::string director;     // "AB304: name"
    std::string kind;         // "AC270: Pairs (AC347)"
    std::string scoring;      // "AC350: IMPs"
    std::string undo;         // "AC275" / "AC276" (not for a money tournament)
    std::string clock;        // "AC273" / "AC274", right-aligned on the undo line
    std::string boards;       // "AC271" with the boards
    std::string entries;      // "AC303" / "AC304" at the box's bottom, before the start
    std::string per_round;    // "AC272" with boards / boards per round, right-aligned
    std::string fee;          // "AC326" with the formatted fee
    LobbyFeeMark fee_mark = LOBBY_FEE_NONE;
    std::string restriction;  // the field-31 text
    std::string description;  // "AC333: text"
    int money = 0;            // M: the money-kind number is set and not '0'
    int team = 0, started = 0, running_team_tables = 0;
    LobbyColour title_colour = LOBBY_COLOUR_TOURNEY_LIST_SOON;
};

LobbyTourneyDetails lobby_tourney_details(const LobbyTourneyDetailFacts &f, const TourneyRecord *t);

// The measured heights the box's size depends on (view 12 page layout).
struct LobbyDetailHeights {
    int description = 0;      // the description word-wrapped to the box less 10
    int restriction = 0;      // the restriction text word-wrapped from 30 in
};
// The details box for the painted row `row`.
LobbyRect lobby_tourney_details_box(const LobbyTourneyDetailFacts &f, const LobbyTourneyDetails &d,
                                    int row, const LobbyDetailHeights &h);

// ---- the broadcast channel box -------------------------------------------

struct LobbyBroadcastBoxFacts {
    int view = 3;
    int classic_view = 1;
    int btt_display_on = 0;   // the tournament display replaces the broadcast list
    int mouse_left_half = 1;
    int client_right = 800, vscroll_width = 16;
    int hover_row = -1, pressed_row = -1;
    int large = 0;            // maximized or wide
    int banner_open = 0, user_grid_top = 0;
};
struct LobbyBroadcastSeat {
    LobbyRect tag;
    int team2 = 0;            // TEAM2 colours, else NAMES
};
struct LobbyBroadcastBox {
    LobbyRect box;
    LobbyRect title_strip;
    LobbyBroadcastSeat seats[5]; // 1..4
    LobbyRect watchers;
    int closed_room = 0;      // the names are the closed room's
};
LobbyBroadcastBox lobby_broadcast_box(const LobbyBroadcastBoxFacts &f, char state);
// "AF037" for one watcher, else "AF038" with the number.
std::string lobby_broadcast_watchers_text(int people);
