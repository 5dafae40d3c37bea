// The movie window's layout rules: when the list panel of results stands
// at its left, the window's size, and which buttons its layouts make, where,
// and which of them are enabled.
#include <gtest/gtest.h>

#include <string>

#include "movie/movie_animation.h"
#include "movie/movie_window_rules.h"

namespace {

const MovieButton *find(const MovieButton *buttons, int n, int id)
{
    for (int i = 0; i < n; i++)
        if (buttons[i].id == id)
            return &buttons[i];
    return nullptr;
}

// Catches: the panel missing in a tournament, at a matchpoint or IMP table
// or with a history list; the panel shown at an ordinary table or with a
// history list while at a table.
TEST(MovieWindowRules, ListPanelCondition)
{
    struct Case {
        const char *name;
        MovieWindowState s;
        int shown;
    } cases[] = {
        {"tournament play", [] { MovieWindowState s; s.in_tourney_play = 1; s.lobby_view = 0; return s; }(), 1},
        {"matchpoint table", [] { MovieWindowState s; s.lobby_view = -4; s.table_kind = 7; return s; }(), 1},
        {"IMP table", [] { MovieWindowState s; s.lobby_view = -4; s.table_kind = 8; return s; }(), 1},
        {"broadcast operator", [] { MovieWindowState s; s.lobby_view = -4; s.broadcast_operator = 1; return s; }(), 1},
        {"plain table", [] { MovieWindowState s; s.lobby_view = -4; s.table_kind = 1; return s; }(), 0},
        {"history in the lobby", [] { MovieWindowState s; s.history_kind = 61; s.lobby_view = 0; return s; }(), 1},
        {"history at a table", [] { MovieWindowState s; s.history_kind = 61; s.lobby_view = -4; return s; }(), 0},
        {"history in view 8", [] { MovieWindowState s; s.history_kind = 60; s.lobby_view = 8; return s; }(), 0},
        {"board-set editor", [] { MovieWindowState s; s.free_review = 1; return s; }(), 1},
        {"lobby, nothing", MovieWindowState{}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.shown, movie_list_panel_shown(c.s));
        EXPECT_EQ(c.shown ? 351 : 0, movie_content_offset(c.s));
    }
}

// Catches: the panel's 350 pixels not added to the width; the send modes'
// shorter windows wrong.
TEST(MovieWindowRules, WindowSize)
{
    MovieWindowState s;
    s.line_height = 22;
    s.frame_width = 3;
    s.frame_height = 3;
    s.border_height = 1;
    s.caption_height = 18;
    int w = 0, h = 0;
    movie_window_size(s, &w, &h);
    EXPECT_EQ(356, w);
    EXPECT_EQ(22 * 22 + 6 + 2 + 18 + 4, h);
    s.in_tourney_play = 1;
    movie_window_size(s, &w, &h);
    EXPECT_EQ(356, w) << "offline the panel's room is not added";
    s.online = 1;
    movie_window_size(s, &w, &h);
    EXPECT_EQ(706, w);
    s.in_tourney_play = 0;
    s.send_mode = 2;
    movie_window_size(s, &w, &h);
    EXPECT_EQ(22 * 22 + 30 - (15 * 22 + 15), h);
    s.send_mode = 1;
    movie_window_size(s, &w, &h);
    EXPECT_EQ(22 * 22 + 30 - (5 * 22 + 5), h);
    // The offline board-set editor keeps room for its deal beside the list.
    s.send_mode = 0;
    s.online = 0;
    s.free_review = 1;
    movie_window_size(s, &w, &h);
    EXPECT_EQ(706, w);
}

// Catches: Clear and Open enabled in a tournament or at a results table;
// Send enabled for a plain browser; Next and Prev. enabled before a board
// is loaded; the buttons not moved beside the list panel; list buttons made
// in a tournament or at a table, or made visible.
TEST(MovieWindowRules, BrowserButtons)
{
    MovieWindowState s;
    s.online = 1;
    s.lobby_view = -4;
    s.in_tourney_play = 1;
    s.tourney_current = 1;
    s.table_kind = 7;
    s.client_width = 700;
    MovieButton b[MOVIE_MAX_BUTTONS];
    int n = movie_layout_buttons(s, b);
    ASSERT_EQ(7, n);
    struct Expect {
        int id, x, enabled;
    } expected[] = {
        {MOVIE_ID_SEND, 351, 0}, {MOVIE_ID_CLEAR, 401, 0}, {MOVIE_ID_OPEN, 451, 0}, {MOVIE_ID_SAVE, 501, 1},
        {MOVIE_ID_NEXT, 551, 0}, {MOVIE_ID_PREV, 601, 0},  {MOVIE_ID_HELP, 651, 1},
    };
    for (const Expect &e : expected) {
        SCOPED_TRACE(e.id);
        const MovieButton *button = find(b, n, e.id);
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(e.x, button->x);
        EXPECT_EQ(e.enabled, button->enabled);
        EXPECT_EQ(1, button->visible);
        EXPECT_EQ(1, button->y_from_bottom);
    }

    // In the lobby: Clear and Open work, Send works in a send mode, and
    // the history buttons show online at the right edge (Search hidden).
    MovieWindowState lobby;
    lobby.online = 1;
    lobby.send_mode = 1;
    lobby.client_width = 356;
    n = movie_layout_buttons(lobby, b);
    EXPECT_EQ(1, find(b, n, MOVIE_ID_SEND)->enabled);
    EXPECT_EQ(1, find(b, n, MOVIE_ID_CLEAR)->enabled);
    EXPECT_EQ(0, find(b, n, MOVIE_ID_SEND)->x);
    const MovieButton *imps = find(b, n, MOVIE_ID_MY_IMPS);
    ASSERT_NE(nullptr, imps);
    EXPECT_EQ(1, imps->visible);
    EXPECT_EQ(0, find(b, n, MOVIE_ID_SEARCH)->visible);
    EXPECT_EQ(356 - 70, imps->x);
    EXPECT_EQ(0, find(b, n, MOVIE_ID_MORE)->enabled);
    lobby.lobby_view = 4;
    n = movie_layout_buttons(lobby, b);
    EXPECT_EQ(nullptr, find(b, n, MOVIE_ID_MY_IMPS));
}

// Catches: a Send button in the editor of a user who hosts nothing; Clear
// not at 350 then (or not moved after Send for a host); Delete enabled for
// a one-board set.
TEST(MovieWindowRules, EditorButtons)
{
    MovieWindowState s;
    s.free_review = 1;
    s.client_width = 700;
    MovieButton b[MOVIE_MAX_BUTTONS];
    int n = movie_layout_buttons(s, b);
    EXPECT_EQ(nullptr, find(b, n, MOVIE_ID_SEND));
    EXPECT_EQ(350, find(b, n, MOVIE_ID_CLEAR)->x);
    EXPECT_EQ(410, find(b, n, MOVIE_ID_PREV)->x);
    EXPECT_EQ(460, find(b, n, MOVIE_ID_NEXT)->x);
    EXPECT_EQ(650, find(b, n, MOVIE_ID_HELP)->x);
    EXPECT_EQ(0, find(b, n, MOVIE_ID_DELETE)->enabled);
    s.hosts_teaching_table = 1;
    n = movie_layout_buttons(s, b);
    ASSERT_NE(nullptr, find(b, n, MOVIE_ID_SEND));
    EXPECT_EQ(400, find(b, n, MOVIE_ID_CLEAR)->x);
}

// Catches: a first window placed away from the main window's right edge;
// a saved place off the screen kept.
TEST(MovieWindowRules, Placement)
{
    int x = 0, y = 0;
    movie_first_place(100, 50, 706, 3, 18, 1, 0, &x, &y);
    EXPECT_EQ(100 + 800 - 706 - 3, x);
    EXPECT_EQ(50 + 18 + 1, y);
    movie_first_place(100, 50, 706, 3, 18, 1, 8, &x, &y);
    EXPECT_EQ(100 + 800 - 706 - 3 - 21, x);
    x = 5000;
    y = -3;
    movie_fit_place(1024, 768, 356, 18, 1, &x, &y);
    EXPECT_EQ(800 - 356, x);
    EXPECT_EQ(19, y);
    x = 10;
    y = 20;
    movie_fit_place(1024, 768, 356, 18, 1, &x, &y);
    EXPECT_EQ(10, x);
    EXPECT_EQ(20, y);
}

} // namespace

// The lobby's blink timer 33. Catches: the blink running in a view that
// lists no broadcast (or not running where it does); the server's blink
// flag ignored in the home view or counted in others; the classic view's
// rule for view 15 turned round.
TEST(MovieBlink, RunsWhereBroadcastsAreListedOrTheServerAsks)
{
    struct Case {
        int tables, blink, view, classic, wanted;
    } cases[] = {
        {1, 0, 0, 0, 1}, {1, 0, 3, 0, 1}, {1, 0, 4, 0, 0}, {0, 0, 0, 0, 0},
        {0, 1, 0, 0, 1}, {0, 1, 3, 0, 0}, {0, 1, 15, 0, 1}, {0, 2, 15, 0, 1},
        {2, 0, 15, 0, 1}, {2, 0, 15, 1, 0}, {0, 0, 15, 0, 0},
    };
    for (const Case &c : cases) {
        MovieBlinkFacts f;
        f.broadcast_tables = c.tables;
        f.broadcast_blink = c.blink;
        f.lobby_view = c.view;
        f.classic_view = c.classic;
        EXPECT_EQ(c.wanted, movie_blink_wanted(f))
            << "tables " << c.tables << " blink " << c.blink << " view " << c.view << " classic " << c.classic;
    }
}
