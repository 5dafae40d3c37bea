// What a released navigation button of the lobby does, and the bytes of the
// requests those buttons send. The choice is made from a plain snapshot of
// the lobby (LobbyNavFacts, filled by lobby_click_win.cpp), so the whole
// table of views and slots is decided without windows; each builder writes
// one request into a caller's buffer and returns its length with the
// closing NUL (the length net_send takes), or 0 when it does not fit.
// Window-free.
#pragma once

#include <cstddef>

enum LobbyNavAction {
    LOBBY_NAV_NOTHING,            // a slot that does nothing in this view
    LOBBY_NAV_NO_ACTION,          // the "AE019" warning: the slot has no action
    LOBBY_NAV_BACK,               // the main window's leave/back command
    LOBBY_NAV_HOME,               // the page layout's home button
    LOBBY_NAV_CLOSE_PAGES_BACK,   // close all pages, then back
    LOBBY_NAV_MONEY_ROOM_LIST,    // the money-bridge room list request (15,'z',15,6)
    LOBBY_NAV_MONEY_ROOM_REQUEST, // 15,'z',15,7 and arg (a room code, 0 in view 17)
    LOBBY_NAV_MONEY_START_TABLE,  // the money table's options and its start
    LOBBY_NAV_TABLE_FILTER_MENU,
    LOBBY_NAV_PEOPLE_MENU,
    LOBBY_NAV_LEAVE_TOURNEY,
    LOBBY_NAV_TOURNEY_SUBSTITUTE,
    LOBBY_NAV_TOURNEY_FINAL_PAGE,
    LOBBY_NAV_TOURNEY_REGISTER,
    LOBBY_NAV_TOURNEY_PAGE,
    LOBBY_NAV_PARTNERSHIP_DESK,
    LOBBY_NAV_TOURNEY_LIST_PAGE,
    LOBBY_NAV_TEAM_MATCH_DIALOG,
    LOBBY_NAV_TOURNEY_DIALOG,
    LOBBY_NAV_BROADCAST_OPERATE,  // start operating a broadcast
    LOBBY_NAV_BROADCAST_WEB_PAGE, // the service's broadcast web page
    LOBBY_NAV_BTT_DISPLAY,        // switch the big-team display on
    LOBBY_NAV_START_TABLE,        // host a table (views 1, 6, 7)
    LOBBY_NAV_ROOM_NEWS,
    LOBBY_NAV_FIND_PLAYER,
    LOBBY_NAV_SEND_MOVIE,         // arg: 1 the whole movie, 2 the other mode
    LOBBY_NAV_BEGINNER_COURSE,
    LOBBY_NAV_STANDARD_COURSE,
    LOBBY_NAV_KESTRUM_DEMO,
    LOBBY_NAV_SHOW_VIEW,          // arg: the view to show
    LOBBY_NAV_FIND_GAME,
    LOBBY_NAV_SORT_DD_LIST,       // arg: the column
    LOBBY_NAV_UP_LEVEL,
    LOBBY_NAV_HOME_BUTTON,        // arg: the view the home row's button opens
    LOBBY_NAV_NEWS_WINDOW,        // the classic people box: news window on or off
};

struct LobbyNavChoice {
    LobbyNavAction action;
    int arg;
};

// What the navigation table reads of the lobby.
struct LobbyNavFacts {
    int view = 0;                 // g_lobby_view
    int classic = 1;              // CLASSIC_VIEW is on
    // The page layout shows (lobby_page_layout_active): only then do back
    // and home lead the strip, as it is painted (a chat room, for one,
    // keeps the classic strip with CLASSIC_VIEW off).
    int page_layout = 1;
    int money_room = 0;           // the current room takes stakes
    int room = -1;                // g_lobby_current_room
    int content_open = 0;         // a content page fills the area
    int tourney_run_state = 0;    // of the current tournament: 0 not started, 1 runs, 4 ended
    int tourney_registered = 0;   // the user is registered in it
    int team_match_mode = 0;      // view 12 lists team matches
    int special_account = 0;      // lobby_is_special_account
    int broadcast_tables = 0;
    int btt_offered = 0, btt_on = 0; // the big-team display
    int find_game_on = 0;         // the find-a-game service
};

// The action of navigation slot 0-12 (10 the people box) released in the
// lobby the facts describe. In the page layout slot 0 is back and slot 1
// home in every view; its other slots below 10 count one lower.
LobbyNavChoice lobby_nav_action(const LobbyNavFacts &facts, int slot);

// Up one level (slot 0 of a list view): the view it leads to, or -1 for the
// main window's back command. *club_request is set to 1 when the room's club
// request (24,'C',name) goes out first. service_club: the current club's
// name has the service prefix.
int lobby_up_level_view(const LobbyNavFacts &facts, int service_club, int *club_request);

// The room's news entry: "%c%cclubnews/mainclub.lin" from 11 and 100 for the
// main room (name null or empty), else "%c%cclubnews/%s.lin" with the name.
int lobby_build_room_news_request(const char *room_name, char *out, size_t size);
// 15,'z',10: "Help me find a game!".
int lobby_build_find_game_request(char *out, size_t size);
// 24,'C' and the room's name: the club request of up one level.
int lobby_build_club_request(const char *room_name, char *out, size_t size);
// The broadcast's table: 9,1,1,212 (the broadcast room), then the saved
// channel and 255 when there is a saved channel (1-253), else nothing more.
int lobby_build_broadcast_table_request(int saved_channel, char *out, size_t size);
// The broadcast table's options: 16,5,1,2,1 and the user's name in all four
// seats, separated by commas (names cut at 10 characters).
int lobby_build_broadcast_options_request(const char *user_name, char *out, size_t size);

// The broadcast file "vugraph.lin" as read: at most this many characters
// follow the two leading bytes 18 and 2 of the send buffer.
enum { LOBBY_VUGRAPH_MAX = 19998 };
// Checks the file's first length bytes (length already cut to
// LOBBY_VUGRAPH_MAX): 1 when it starts with "vg|" and holds no character
// below 32 other than line feed and carriage return, else 0 ("AE093").
int lobby_vugraph_text_ok(const char *text, size_t length);
// The answer to "Room: Open, Closed, Both (O/C/B)?": 'O' or 'C' for answers
// starting with it in either case, else 'B'.
char lobby_vugraph_room_answer(const char *answer);
