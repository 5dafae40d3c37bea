// The two menu pages of the lobby list: "Play Bridge!" (view 14), a row
// for the main room, one per club of the service, then the rooms, clubs,
// tournaments, team matches and (with access) money bridge; and "Explore
// Bridge!" (view 15), ten fixed rows. What each row shows, its hint and
// its colour. Window-free: lobby_paint_list_win.cpp fills the facts from
// the globals and draws the rows.
#pragma once

#include "core/srv_notice_fields.h"
#include "lobby/lobby_list_model.h"

enum {
    LOBBY_MENU_TEXT_SIZE = SRV_CLUB_TITLE_SIZE,
    LOBBY_MENU_PLAY_FIXED_ROWS = 5, // main room, rooms, clubs, tournaments, team matches
    LOBBY_MENU_EXPLORE_ROWS = 10,
    LOBBY_MENU_TEXT_INSET = 5,      // a column's text from its left
    LOBBY_MENU_ICON_INSET = 28,     // view 14's first column: further right for the icon
};

enum LobbyMenuIcon { LOBBY_MENU_ICON_NONE = 0, LOBBY_MENU_ICON_CLUB, LOBBY_MENU_ICON_DOLLAR };

// What the menu rows read of the program.
struct LobbyMenuFacts {
    int club_count = 0;    // g_lobby_service_club_count
    int money_access = 0;  // g_lobby_money_access
    // 1 when club index 0-99 has the service prefix; null: none has.
    int (*is_service_club)(int club) = nullptr;
    // The 100 titles of the club list; null: every title empty.
    const char (*club_titles)[SRV_CLUB_TITLE_SIZE] = nullptr;
    // Tables and people per club index 0-99; null: 0.
    const int *club_tables = nullptr, *club_people = nullptr;
    int noroom_tables = 0, noroom_people = 0;
    int rooms_tables = 0, rooms_people = 0;
    int other_club_tables = 0, other_club_people = 0;
    int tourney_tables = 0, tourney_people = 0;
    int team_match_tables = 0, team_match_people = 0;
    int money_tables = 0, money_people = 0;
    int broadcast_tables = 0; // g_lobby_broadcast_table_count
    int lecture_live = 0;     // g_lobby_lecture_live
};

struct LobbyMenuRow {
    char text[LOBBY_MENU_TEXT_SIZE]; // column 0: a catalogue key (is_key) or the text
    int is_key;
    char arg_key[8];  // the key whose text fills {1} of text's, "" none
    int counts;       // columns 1 and 2 show tables and people
    int tables, people;
    int club;         // the club index 0-99 of a club row, -1 any other row
    int area;         // index of the row's area colour (g_cfg_area_bg)
    LobbyMenuIcon icon;
    char hint[8];     // catalogue key of the row's hint
    char button[8];   // catalogue key of the button at the row's right end, "" none
};

// Rows of view 14 or 15 in all (0 for any other view): 14 has the clubs + 5,
// one more with money-bridge access; 15 has ten.
int lobby_menu_row_count(int view, const LobbyMenuFacts &f);
// Row `position` of the view (the list's top row + the painted row): 1 and
// *out filled, or 0 when the view has no such row.
int lobby_menu_row(int view, const LobbyMenuFacts &f, int position, LobbyMenuRow *out);
// The painted row's state colour: MOUSE_DOWN hovered and pressed,
// MOUSE_OVER hovered or pressed, else NONE (the row's area colour).
LobbyColour lobby_menu_row_state_colour(const LobbyListMouse &m, int row);
