// The navigation buttons' table and their request bytes, window-free: each
// view's slots against the actions the lobby's rules give them, both
// layouts, and the exact bytes of every request a button sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lobby/lobby_nav_requests.h"
#include "lobby/lobby_views.h"

namespace {

std::string bytes(std::initializer_list<int> head, const char *text = "")
{
    std::string s;
    for (int v : head)
        s.push_back((char)v);
    s += text;
    return s;
}

// The request as built, without its closing NUL; checks that the returned
// length counts the NUL.
template <typename F>
std::string built(F build)
{
    char out[256];
    memset(out, 'x', sizeof out);
    const int n = build(out, sizeof out);
    EXPECT_GT(n, 0);
    if (n <= 0)
        return "<refused>";
    EXPECT_EQ('\0', out[n - 1]) << "the length counts the closing NUL";
    return std::string(out, (size_t)n - 1);
}

struct NavCase {
    const char *name;
    LobbyNavFacts facts;
    int slot;
    LobbyNavAction action;
    int arg;
};

LobbyNavFacts view(int v, int classic = 1)
{
    LobbyNavFacts f;
    f.view = v;
    f.classic = classic;
    return f;
}

LobbyNavFacts money_room(int room)
{
    LobbyNavFacts f = view(LOBBY_VIEW_ROOM_TABLES);
    f.money_room = 1;
    f.room = room;
    return f;
}

LobbyNavFacts tourney(int run, int registered, int classic = 1)
{
    LobbyNavFacts f = view(LOBBY_VIEW_TOURNEY_PAGE, classic);
    f.tourney_run_state = run;
    f.tourney_registered = registered;
    return f;
}

LobbyNavFacts broadcasts(int special, int tables, int offered, int on)
{
    LobbyNavFacts f = view(LOBBY_VIEW_BROADCASTS);
    f.special_account = special;
    f.broadcast_tables = tables;
    f.btt_offered = offered;
    f.btt_on = on;
    return f;
}

LobbyNavFacts with_content(LobbyNavFacts f)
{
    f.content_open = 1;
    return f;
}

LobbyNavFacts team_matches()
{
    LobbyNavFacts f = view(LOBBY_VIEW_TOURNEY_LIST);
    f.team_match_mode = 1;
    return f;
}

LobbyNavFacts play_hub(int find_game)
{
    LobbyNavFacts f = view(LOBBY_VIEW_PLAY_HUB);
    f.find_game_on = find_game;
    return f;
}

} // namespace

// Catches: a slot wired to the wrong action in any view of the table, the
// page layout's back/home slots not taking precedence, its other slots not
// counted one lower, classic-only entries reachable in the page layout, the
// money room's strip replaced by the ordinary room's, a tournament slot
// chosen by the wrong run state, and a slot without action not warned.
TEST(LobbyNavAction, EveryViewAndSlot)
{
    const NavCase cases[] = {
        // Money rooms (view 17) and a money room's tables.
        {"money rooms: close pages, back", view(17), 0, LOBBY_NAV_CLOSE_PAGES_BACK, 0},
        {"money rooms: room list", view(17), 1, LOBBY_NAV_MONEY_ROOM_LIST, 0},
        {"money rooms: room 0", view(17), 2, LOBBY_NAV_MONEY_ROOM_REQUEST, 0},
        {"money room: back", money_room(92), 0, LOBBY_NAV_BACK, 0},
        {"money room: start table", money_room(92), 1, LOBBY_NAV_MONEY_START_TABLE, 0},
        {"money room: room list", money_room(92), 2, LOBBY_NAV_MONEY_ROOM_LIST, 0},
        {"money room: its own code", money_room(221), 3, LOBBY_NAV_MONEY_ROOM_REQUEST, 221},
        // Menus at slot 3 - view.
        {"room: filter menu", view(1), 2, LOBBY_NAV_TABLE_FILTER_MENU, 0},
        {"home: people menu", view(0), 3, LOBBY_NAV_PEOPLE_MENU, 0},
        // Tournament page.
        {"tourney: leave", tourney(1, 1), 0, LOBBY_NAV_LEAVE_TOURNEY, 0},
        {"tourney runs, not registered: substitute", tourney(1, 0), 1, LOBBY_NAV_TOURNEY_SUBSTITUTE, 0},
        {"tourney runs, registered: nothing", tourney(1, 1), 1, LOBBY_NAV_NOTHING, 0},
        {"tourney over: final page", tourney(4, 0), 1, LOBBY_NAV_TOURNEY_FINAL_PAGE, 0},
        {"tourney not started: register", tourney(0, 0), 1, LOBBY_NAV_TOURNEY_REGISTER, 0},
        {"tourney started: page at 2", tourney(1, 0), 2, LOBBY_NAV_TOURNEY_PAGE, 0},
        {"tourney not started: desk at 2", tourney(0, 0), 2, LOBBY_NAV_PARTNERSHIP_DESK, 0},
        {"tourney not started: page at 3", tourney(0, 0), 3, LOBBY_NAV_TOURNEY_PAGE, 0},
        {"tourney started: 3 has no action", tourney(2, 0), 3, LOBBY_NAV_NO_ACTION, 0},
        // Tournament list.
        {"tourney list: list page", view(12), 1, LOBBY_NAV_TOURNEY_LIST_PAGE, 0},
        {"tourney list: tournament dialog", view(12), 2, LOBBY_NAV_TOURNEY_DIALOG, 0},
        {"team matches: team match dialog", team_matches(), 2, LOBBY_NAV_TEAM_MATCH_DIALOG, 0},
        // Broadcasts.
        {"broadcasts: operator with 31 tables", broadcasts(1, 31, 0, 0), 1, LOBBY_NAV_BROADCAST_OPERATE, 0},
        {"broadcasts: operator with 32 tables gets the page", broadcasts(1, 32, 0, 0), 1,
         LOBBY_NAV_BROADCAST_WEB_PAGE, 0},
        {"broadcasts: big-team display offered", broadcasts(0, 0, 1, 0), 1, LOBBY_NAV_BTT_DISPLAY, 0},
        {"broadcasts: display already on", broadcasts(0, 0, 1, 1), 1, LOBBY_NAV_BROADCAST_WEB_PAGE, 0},
        {"broadcasts: the green slot offering the display", broadcasts(0, 0, 1, 0), 2, LOBBY_NAV_BTT_DISPLAY, 0},
        {"broadcasts: the green slot once the display is on", broadcasts(0, 0, 1, 1), 2, LOBBY_NAV_NO_ACTION, 0},
        {"broadcasts: the ticker slot without a display", broadcasts(0, 3, 0, 0), 2, LOBBY_NAV_NO_ACTION, 0},
        // Rooms, chat rooms, bidding tables, a chat room.
        {"room: start table", view(1), 1, LOBBY_NAV_START_TABLE, 0},
        {"room: news", view(1), 3, LOBBY_NAV_ROOM_NEWS, 0},
        {"chat rooms: start", view(6), 1, LOBBY_NAV_START_TABLE, 0},
        {"bidding tables: find player", view(7), 2, LOBBY_NAV_FIND_PLAYER, 0},
        {"chat room: whole movie", view(8), 1, LOBBY_NAV_SEND_MOVIE, 1},
        {"chat room: other mode", view(8), 2, LOBBY_NAV_SEND_MOVIE, 2},
        // Training rooms.
        {"training: beginners", view(5), 1, LOBBY_NAV_BEGINNER_COURSE, 0},
        {"training: standard system", view(5), 2, LOBBY_NAV_STANDARD_COURSE, 0},
        {"training: demo", view(5), 3, LOBBY_NAV_KESTRUM_DEMO, 0},
        {"training: bidding tables", view(5), 4, LOBBY_NAV_SHOW_VIEW, 7},
        {"training: double dummy", view(5), 5, LOBBY_NAV_SHOW_VIEW, 9},
        // Play hub, double dummy.
        {"find a game on", play_hub(1), 1, LOBBY_NAV_FIND_GAME, 0},
        {"find a game off", play_hub(0), 1, LOBBY_NAV_NOTHING, 0},
        {"double dummy: sort column 0", view(9), 1, LOBBY_NAV_SORT_DD_LIST, 0},
        {"double dummy: sort column 3", view(9), 4, LOBBY_NAV_SORT_DD_LIST, 3},
        // Back-only strips.
        {"articles: back", view(2), 1, LOBBY_NAV_BACK, 0},
        {"shop: slot 3 nothing", view(13), 3, LOBBY_NAV_NOTHING, 0},
        {"content page over a room: back", with_content(view(1)), 1, LOBBY_NAV_BACK, 0},
        // Up one level, home buttons, people box.
        {"room: up", view(1), 0, LOBBY_NAV_UP_LEVEL, 0},
        {"club list: up", view(10), 0, LOBBY_NAV_UP_LEVEL, 0},
        {"home 0: play hub", view(0), 0, LOBBY_NAV_HOME_BUTTON, 14},
        {"home 1: explore hub", view(0), 1, LOBBY_NAV_HOME_BUTTON, 15},
        {"home 2: shop", view(0), 2, LOBBY_NAV_HOME_BUTTON, 13},
        {"home 11: tournaments", view(0), 11, LOBBY_NAV_HOME_BUTTON, 12},
        {"home 12: shop", view(0), 12, LOBBY_NAV_HOME_BUTTON, 13},
        {"home 10: news window", view(0), 10, LOBBY_NAV_NEWS_WINDOW, 0},
        // No action.
        {"club list slot 1", view(10), 1, LOBBY_NAV_NO_ACTION, 0},
        {"explore hub slot 1", view(15), 1, LOBBY_NAV_NO_ACTION, 0},
        // The page layout.
        {"page: 0 back in a room", view(1, 0), 0, LOBBY_NAV_BACK, 0},
        {"page: 0 back on a tournament page", tourney(1, 1, 0), 0, LOBBY_NAV_BACK, 0},
        {"page: 1 home in a room", view(1, 0), 1, LOBBY_NAV_HOME, 0},
        {"page: 1 home in the money rooms", view(17, 0), 1, LOBBY_NAV_HOME, 0},
        {"page: 2 is the room's start", view(1, 0), 2, LOBBY_NAV_START_TABLE, 0},
        {"page: 3 is the room's filter menu", view(1, 0), 3, LOBBY_NAV_TABLE_FILTER_MENU, 0},
        {"page: 4 is the room's news", view(1, 0), 4, LOBBY_NAV_ROOM_NEWS, 0},
        {"page: 2 is the substitute", tourney(1, 0, 0), 2, LOBBY_NAV_TOURNEY_SUBSTITUTE, 0},
        {"page: training 3 is classic only", view(5, 0), 3, LOBBY_NAV_NO_ACTION, 0},
        {"page: bidding tables find player is classic only", view(7, 0), 3, LOBBY_NAV_NO_ACTION, 0},
        {"page: double dummy sort is classic only", view(9, 0), 2, LOBBY_NAV_NO_ACTION, 0},
        {"page: people box is the people menu", view(12, 0), 10, LOBBY_NAV_PEOPLE_MENU, 0},
    };
    for (const NavCase &c : cases) {
        SCOPED_TRACE(c.name);
        const LobbyNavChoice got = lobby_nav_action(c.facts, c.slot);
        EXPECT_EQ(c.action, got.action);
        EXPECT_EQ(c.arg, got.arg);
    }
}

// Catches: with CLASSIC_VIEW off in a view that keeps the classic strip (a
// chat room: "Chat Rooms", "You hold...", "The bidding goes..."), the
// clicks counted as in the page layout, so "You hold..." went home and
// left the room instead of opening the hand composer.
TEST(LobbyNavAction, AClassicStripWithoutTheClassicViewKeepsItsNumbering)
{
    LobbyNavFacts f = view(LOBBY_VIEW_CHAT_ROOM, 0);
    f.page_layout = 0;
    EXPECT_EQ(LOBBY_NAV_SEND_MOVIE, lobby_nav_action(f, 1).action);
    EXPECT_EQ(1, lobby_nav_action(f, 1).arg);
    EXPECT_EQ(LOBBY_NAV_SEND_MOVIE, lobby_nav_action(f, 2).action);
    EXPECT_EQ(2, lobby_nav_action(f, 2).arg);
    EXPECT_EQ(LOBBY_NAV_UP_LEVEL, lobby_nav_action(f, 0).action);
}

// Catches a slot outside 0-12 indexing past the strip.
TEST(LobbyNavAction, SlotsOutsideTheStripDoNothing)
{
    EXPECT_EQ(LOBBY_NAV_NOTHING, lobby_nav_action(view(0), -1).action);
    EXPECT_EQ(LOBBY_NAV_NOTHING, lobby_nav_action(view(0), 13).action);
}

// Catches: the room's club request missing or sent from other views, a
// room 100-199 not told apart by the service prefix, and a view going up to
// the wrong hub.
TEST(LobbyNavAction, UpOneLevel)
{
    struct Case {
        const char *name;
        LobbyNavFacts facts;
        int service_club, view, club_request;
    } cases[] = {
        {"room 5", [] { auto f = view(1); f.room = 5; return f; }(), 0, 10, 1},
        {"room 99", [] { auto f = view(1); f.room = 99; return f; }(), 0, 10, 1},
        {"service club", [] { auto f = view(1); f.room = 150; return f; }(), 1, 14, 1},
        {"other club", [] { auto f = view(1); f.room = 150; return f; }(), 0, 10, 1},
        {"main room", view(1), 0, 14, 0},
        {"club list", view(10), 0, 14, 0},
        {"lecture hall: back", view(4), 0, -1, 0},
        {"chat room: back", view(8), 0, -1, 0},
        {"bidding tables", view(7), 0, 15, 0},
        {"double dummy", view(9), 0, 15, 0},
        {"tournament list", view(12), 0, 14, 0},
        {"chat rooms", view(6), 0, 15, 0},
        {"articles", view(2), 0, 15, 0},
        {"broadcasts", view(3), 0, 15, 0},
        {"shop list classic", view(16), 0, 15, 0},
        {"shop list page", view(16, 0), 0, 0, 0},
        {"play hub", view(14), 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int club = -5;
        EXPECT_EQ(c.view, lobby_up_level_view(c.facts, c.service_club, &club));
        EXPECT_EQ(c.club_request, club);
    }
}

// Catches any byte of a request out of place, a missing NUL in the length,
// and a room's news built from the main room's file name.
TEST(LobbyNavRequests, Bytes)
{
    EXPECT_EQ(bytes({11, 100}, "clubnews/mainclub.lin"),
              built([](char *o, size_t n) { return lobby_build_room_news_request(nullptr, o, n); }));
    EXPECT_EQ(bytes({11, 100}, "clubnews/mainclub.lin"),
              built([](char *o, size_t n) { return lobby_build_room_news_request("", o, n); }));
    EXPECT_EQ(bytes({11, 100}, "clubnews/Acol Club.lin"),
              built([](char *o, size_t n) { return lobby_build_room_news_request("Acol Club", o, n); }));
    EXPECT_EQ(bytes({15, 'z', 10}),
              built([](char *o, size_t n) { return lobby_build_find_game_request(o, n); }));
    EXPECT_EQ(bytes({24, 'C'}, "Rome"),
              built([](char *o, size_t n) { return lobby_build_club_request("Rome", o, n); }));
    EXPECT_EQ(bytes({9, 1, 1, 212, 7, 255}),
              built([](char *o, size_t n) { return lobby_build_broadcast_table_request(7, o, n); }));
    EXPECT_EQ(bytes({9, 1, 1, 212}),
              built([](char *o, size_t n) { return lobby_build_broadcast_table_request(0, o, n); }));
    EXPECT_EQ(bytes({16, 5, 1, 2, 1}, "vgop,vgop,vgop,vgop"),
              built([](char *o, size_t n) { return lobby_build_broadcast_options_request("vgop", o, n); }));
}

// Catches: a request overflowing a short buffer,
// and an over-long name carried whole into the options.
TEST(LobbyNavRequests, Refusals)
{
    char out[8];
    EXPECT_EQ(0, lobby_build_room_news_request(nullptr, out, sizeof out));
    EXPECT_EQ('\0', out[0]);
    EXPECT_EQ(bytes({16, 5, 1, 2, 1}, "abcdefghij,abcdefghij,abcdefghij,abcdefghij"),
              built([](char *o, size_t n) {
                  return lobby_build_broadcast_options_request("abcdefghijKLMNOP", o, n);
              }));
}

// Catches: a file not starting with "vg|" taken, a control character
// other than line feed and carriage return let through, and the room
// answer read case-sensitively or from anything but its first letter.
TEST(LobbyNavRequests, BroadcastFileAndRoom)
{
    const std::string good = "vg|Final,Seg 1|\r\npn|a,b|\n";
    EXPECT_EQ(1, lobby_vugraph_text_ok(good.data(), good.size()));
    EXPECT_EQ(0, lobby_vugraph_text_ok("vx|abc", 6));
    EXPECT_EQ(0, lobby_vugraph_text_ok("vg", 2));
    EXPECT_EQ(0, lobby_vugraph_text_ok("vg|a\tb", 6));
    const std::string with_nul("vg|a\0b", 6);
    EXPECT_EQ(0, lobby_vugraph_text_ok(with_nul.data(), with_nul.size()));
    EXPECT_EQ('O', lobby_vugraph_room_answer("open"));
    EXPECT_EQ('C', lobby_vugraph_room_answer("Closed"));
    EXPECT_EQ('B', lobby_vugraph_room_answer("x"));
    EXPECT_EQ('B', lobby_vugraph_room_answer(""));
    EXPECT_EQ('B', lobby_vugraph_room_answer(nullptr));
}
