// The lobby's blinking notices without a window: which strip a tick of
// timer 33 repaints, the ticker and notice texts, the content page's
// notice strip on a row, and the visibility of the announced hosts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/srv_state.h"
#include "lobby/lobby_blink.h"
#include "lobby/lobby_page_model.h"
#include "lobby/records/lobby_tables.h"

namespace {

// The catalogue of these tests: every key reads as itself, AG326 carries a
// placeholder.
std::string key_text(const char *key)
{
    return strcmp(key, "AG326") == 0 ? "{1} shows" : key;
}

struct PlanCase {
    const char *what;
    LobbyBlinkState s;
    bool advance, broadcast_legend, page_legend, user_legend;
};

LobbyBlinkState state(int classic, int view, int broadcasts, int page_blinks)
{
    LobbyBlinkState s;
    s.classic_view = classic;
    s.view = view;
    s.broadcast_tables = broadcasts;
    s.page_blinks = page_blinks;
    return s;
}

LobbyBlinkState with(LobbyBlinkState s, int LobbyBlinkState::*field, int value)
{
    s.*field = value;
    return s;
}

// Catches: a tick that paints during the initial load or over a web page,
// a legend painted while a pop-up covers it (the offset must then stand
// still too), the new look's page legends confused with the classic
// ticker, the tournament display's hold on the offset outside view 0, and
// the view-4 announcement's ticker missing in the classic home view.
TEST(LobbyBlink, TickPlanFollowsLookViewAndPopups)
{
    const PlanCase cases[] = {
        {"new look home, broadcasts", state(0, 0, 2, 0), true, true, false, false},
        {"new look view 15, both", state(0, 15, 1, 1), true, true, true, false},
        {"new look, announcement only", state(0, 0, 0, 1), true, false, true, false},
        {"new look, broadcast strip under pop-up",
         with(state(0, 0, 2, 1), &LobbyBlinkState::broadcast_under_popup, 1), true, false, true, false},
        {"new look, both under pop-ups",
         with(with(state(0, 0, 2, 1), &LobbyBlinkState::broadcast_under_popup, 1),
              &LobbyBlinkState::page_under_popup, 1), false, false, false, false},
        {"new look home, nothing to tell", state(0, 0, 0, 0), false, false, false, false},
        {"initial load", with(state(0, 0, 2, 1), &LobbyBlinkState::initial_load, 2), false, false, false, false},
        {"web page", with(state(1, 3, 2, 0), &LobbyBlinkState::web_page_shown, 1), false, false, false, false},
        {"classic home, broadcasts", state(1, 0, 2, 0), true, false, false, true},
        {"view 3, broadcasts", state(0, 3, 1, 0), true, false, false, true},
        {"view 3 under pop-up", with(state(0, 3, 1, 0), &LobbyBlinkState::broadcast_under_popup, 1),
         false, false, false, false},
        {"classic home under pop-up", with(state(1, 0, 1, 0), &LobbyBlinkState::broadcast_under_popup, 1),
         false, false, false, false},
        {"view 3, tournament display", with(state(1, 3, 1, 0), &LobbyBlinkState::btt_available, 1),
         false, false, false, true},
        {"classic home, tournament display", with(state(1, 0, 1, 0), &LobbyBlinkState::btt_available, 1),
         true, false, false, true},
        {"classic home, announcement", state(1, 0, 0, 1), true, false, false, true},
        {"view 5, broadcasts", state(1, 5, 3, 1), false, false, false, false},
        {"view 3, announcement only", state(0, 3, 0, 1), false, false, false, false},
    };
    for (const PlanCase &c : cases) {
        SCOPED_TRACE(c.what);
        LobbyBlinkPlan p = lobby_blink_plan(c.s);
        EXPECT_EQ(c.advance, p.advance);
        EXPECT_EQ(c.broadcast_legend, p.broadcast_legend);
        EXPECT_EQ(c.page_legend, p.page_legend);
        EXPECT_EQ(c.user_legend, p.user_legend);
    }
}

// Catches: the wrong word for a visible or hidden broadcast host or
// lecturer, a lecture word that follows the broadcasts' visibility, the
// colours not following what is visible, and the wrong number of copies
// for the wide-text languages (the code "04" exact, "FF"/"FE" any case).
TEST(LobbyBlink, UserLegendTexts)
{
    struct Case {
        int broadcasts, host_visible, lecture, lecturer_visible, language;
        const char *code, *strip;
        bool fresh;
    } cases[] = {
        {2, 1, 0, 0, 0, "09", "AG324  AG324", true},
        {2, 0, 0, 0, 0, "09", "AG328  AG328", false},
        {0, 0, 1, 1, 0, "09", "AG306  AG306", true},
        {0, 1, 1, 0, 0, "09", "AG307  AG307", false},
        {1, 1, 1, 0, 0, "09", "AG324   AG307  AG324   AG307", true},
        {1, 0, 1, 1, 0, "09", "AG328   AG306  AG328   AG306", true},
        {1, 0, 0, 0, 12, "09", "AG328  AG328  AG328  AG328", false},
        {1, 0, 0, 0, 0, "fe", "AG328  AG328  AG328  AG328", false},
        {1, 0, 0, 0, 0, "Ff", "AG328  AG328  AG328  AG328", false},
        {1, 0, 0, 0, 12, "04", "AG328  AG328  AG328  AG328  AG328  AG328", false},
        {1, 0, 0, 0, 0, "4", "AG328  AG328", false},
        {0, 1, 0, 1, 0, "09", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.strip);
        LobbyTickerText t = lobby_user_legend_text(key_text, c.broadcasts, c.host_visible, c.lecture,
                                                   c.lecturer_visible, c.language, c.code);
        EXPECT_EQ(c.strip, t.strip);
        EXPECT_EQ(c.fresh, t.fresh);
    }
    // A null language code is no code.
    EXPECT_EQ("AG328  AG328", lobby_user_legend_text(key_text, 1, 0, 0, 0, 0, nullptr).strip);
}

// Catches: the single-broadcast wording used for several, the count not
// filled in, and a catalogue text used as a printf format (its fields
// would read arguments that are not there).
TEST(LobbyBlink, View3LegendFillsTheCountOnce)
{
    EXPECT_EQ("AG324 AG325  AG324 AG325", lobby_view3_legend_text(key_text, 1));
    EXPECT_EQ("3 shows AG329  3 shows AG329", lobby_view3_legend_text(key_text, 3));
    auto fields = [](const char *key) -> std::string {
        return strcmp(key, "AG326") == 0 ? "%s {1} %n" : key;
    };
    EXPECT_EQ("%s 7 %n AG329  %s 7 %n AG329", lobby_view3_legend_text(fields, 7));
}

// Catches: a notice painted for a page without the matching item, the
// view-15 item not counting as both, the view-4 text not replacing the
// broadcast one, and fewer than four copies.
TEST(LobbyBlink, PageLegendTexts)
{
    LobbyPageTabs none, v3, v4, v15;
    v3.v3 = true;
    v4.v4 = true;
    v15.v15 = true;
    EXPECT_EQ("", lobby_page_legend_text(key_text, none, 1, 1, 1, 1).strip);
    EXPECT_EQ("", lobby_page_legend_text(key_text, v4, 1, 0, 1, 1).strip);
    EXPECT_EQ("", lobby_page_legend_text(key_text, v3, 0, 1, 1, 1).strip);
    LobbyTickerText t = lobby_page_legend_text(key_text, v3, 1, 0, 1, 0);
    EXPECT_EQ("AG324  AG324  AG324  AG324", t.strip);
    EXPECT_TRUE(t.fresh);
    t = lobby_page_legend_text(key_text, v15, 1, 1, 1, 0);
    EXPECT_EQ("AG307  AG307  AG307  AG307", t.strip);
    EXPECT_FALSE(t.fresh);
    t = lobby_page_legend_text(key_text, v15, 1, 0, 0, 1);
    EXPECT_EQ("AG328  AG328  AG328  AG328", t.strip);
    EXPECT_FALSE(t.fresh);
}

// Catches: a strip on a row that leads nowhere announced, the wrong notice
// or flags on the view-15 row beside a view-3 or view-4 row, and a strip
// wider than half the row or 300 pixels.
TEST(LobbyBlink, PageNoticeStripOnARow)
{
    const LobbyRect row = {5, 100, 405, 130}, wide = {0, 0, 1000, 30};
    LobbyPageTabs only15, with3, with4;
    only15.v15 = true;
    with3.v15 = with3.v3 = true;
    with4.v15 = with4.v4 = true;
    struct Case {
        const char *what;
        LobbyPageTabs tabs;
        int row_view;
        bool home;
        int broadcasts, announcement;
        bool shown, view4_notice;
        int broadcast, view4;
    } cases[] = {
        {"15 alone, broadcasts", only15, 15, true, 2, 0, true, false, 1, 0},
        {"15 alone, announcement", only15, 15, true, 0, 1, true, true, 0, 1},
        {"15 alone, both", only15, 15, true, 2, 1, true, false, 1, 1},
        {"15 beside 3, broadcasts", with3, 15, true, 2, 0, false, false, 0, 0},
        {"15 beside 3, both", with3, 15, true, 2, 1, true, true, 0, 1},
        {"15 beside 4, announcement", with4, 15, true, 0, 1, true, false, 1, 0},
        {"15 off the home layout", only15, 15, false, 2, 0, false, false, 0, 0},
        {"3 with broadcasts", with3, 3, true, 2, 0, true, false, 1, 0},
        {"3 without broadcasts", with3, 3, true, 0, 1, false, false, 0, 0},
        {"4 with the announcement", with4, 4, false, 0, 1, true, true, 0, 1},
        {"4 without it", with4, 4, true, 2, 0, false, false, 0, 0},
        {"nothing announced", only15, 15, true, 0, 0, false, false, 0, 0},
        {"other row", with3, 7, true, 2, 1, false, false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LobbyNoticeStrip n = lobby_page_notice_strip(c.tabs, c.row_view, c.home, c.broadcasts,
                                                     c.announcement, row);
        EXPECT_EQ(c.shown, n.shown);
        if (!n.shown)
            continue;
        EXPECT_EQ(c.view4_notice, n.view4_notice);
        EXPECT_EQ(c.broadcast, n.broadcast);
        EXPECT_EQ(c.view4, n.view4);
        EXPECT_EQ(205, n.rect.left); // half of 400
        EXPECT_EQ(405, n.rect.right);
        EXPECT_EQ(100, n.rect.top);
        EXPECT_EQ(130, n.rect.bottom);
    }
    LobbyNoticeStrip n = lobby_page_notice_strip(only15, 15, true, 1, 0, wide);
    EXPECT_EQ(700, n.rect.left);
}

// Catches: a host announced as logged in invisibly counted as visible, an
// untitled channel's table counted, a host number outside the player table
// read, and a lecturer found by a name prefix or outside the known players.
TEST(LobbyBlink, VisibleHostsAndLecturer)
{
    TableRecord t = {};
    t.host = 77;
    g_lobby_channel_tables[4] = &t;
    g_lobby_channel_titles[4][0] = 0;
    g_srv_player_invisible[77] = 0;
    EXPECT_EQ(0, lobby_visible_broadcast_host());
    strcpy(g_lobby_channel_titles[4], "Final");
    EXPECT_EQ(1, lobby_visible_broadcast_host());
    g_srv_player_invisible[77] = 1;
    EXPECT_EQ(0, lobby_visible_broadcast_host());
    t.host = SRV_PLAYER_COUNT + 5;
    EXPECT_EQ(0, lobby_visible_broadcast_host());
    g_lobby_channel_tables[4] = nullptr;
    g_lobby_channel_titles[4][0] = 0;

    g_srv_lowest_player = 1;
    g_srv_max_player = 200;
    strcpy(g_srv_player_names[150], "Lecturer");
    strcpy(g_srv_player_names[20], "Lect");
    g_srv_player_invisible[20] = 0;
    g_srv_player_invisible[150] = 1;
    strcpy(g_srv_lecture_host, "Lecturer");
    EXPECT_EQ(0, lobby_visible_lecturer());
    g_srv_player_invisible[150] = 0;
    EXPECT_EQ(1, lobby_visible_lecturer());
    g_srv_max_player = 100;
    EXPECT_EQ(0, lobby_visible_lecturer());
    g_srv_max_player = 1 << 20; // a bad count never reads past the table
    EXPECT_EQ(1, lobby_visible_lecturer());
    g_srv_lecture_host[0] = 0;
    EXPECT_EQ(0, lobby_visible_lecturer());
    g_srv_player_names[150][0] = g_srv_player_names[20][0] = 0;
    g_srv_max_player = 0;
}

} // namespace
