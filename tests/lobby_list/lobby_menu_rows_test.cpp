// The rows of the lobby's two menu pages: which rows "Play Bridge!" (view
// 14) and "Explore Bridge!" (view 15) show, their texts, counts, icons,
// hints and colours.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lobby/lobby_menu_rows.h"

namespace {

// Service clubs at indices 3, 40 and 99 (the last index of the list).
int service(int club) { return club == 3 || club == 40 || club == 99; }

struct Fixture {
    char titles[SRV_CLUBS_PER_LIST][SRV_CLUB_TITLE_SIZE] = {};
    int tables[SRV_CLUBS_PER_LIST] = {}, people[SRV_CLUBS_PER_LIST] = {};
    LobbyMenuFacts f;
    Fixture()
    {
        std::strcpy(titles[3], "Beginners");
        std::strcpy(titles[40], "Robots");
        std::memset(titles[99], 'x', SRV_CLUB_TITLE_SIZE); // no NUL: the copy stops at the slot
        std::strcpy(titles[5], "Not ours");
        tables[3] = 4, people[3] = 13;
        tables[40] = 7, people[40] = 21;
        tables[5] = 99, people[5] = 99;
        f.club_count = 3;
        f.is_service_club = service;
        f.club_titles = titles;
        f.club_tables = tables;
        f.club_people = people;
        f.noroom_tables = 10, f.noroom_people = 41;
        f.rooms_tables = 11, f.rooms_people = 42;
        f.other_club_tables = 12, f.other_club_people = 43;
        f.tourney_tables = 13, f.tourney_people = 44;
        f.team_match_tables = 14, f.team_match_people = 45;
        f.money_tables = 15, f.money_people = 46;
    }
};

LobbyMenuRow row_of(int view, const LobbyMenuFacts &f, int position)
{
    LobbyMenuRow r;
    EXPECT_EQ(1, lobby_menu_row(view, f, position, &r)) << view << " row " << position;
    return r;
}

} // namespace

// Catches: a fixed row shifted by the club count (a click on "Tournaments"
// would open the team matches), a club row showing a club that is not the
// service's or another club's counts, the wrong counters in a fixed row,
// the icon on the wrong rows, the area colour of the wrong row, a hint of
// another row, and a club title read past its slot.
TEST(LobbyMenuRows, PlayBridgeRowsAroundTheServiceClubs)
{
    Fixture x;
    x.f.money_access = 1;
    ASSERT_EQ(3 + 5 + 1, lobby_menu_row_count(14, x.f));
    struct Expect {
        const char *text;
        int is_key, tables, people, club, area;
        LobbyMenuIcon icon;
        const char *hint;
    };
    const Expect rows[] = {
        {"AC010", 1, 10, 41, -1, 1, LOBBY_MENU_ICON_NONE, "AC020"},
        {"Beginners", 0, 4, 13, 3, 1, LOBBY_MENU_ICON_NONE, "AG029"},
        {"Robots", 0, 7, 21, 40, 1, LOBBY_MENU_ICON_NONE, "AG029"},
        {nullptr, 0, 0, 0, 99, 1, LOBBY_MENU_ICON_NONE, "AG029"},
        {"AC214", 1, 11, 42, -1, 10, LOBBY_MENU_ICON_CLUB, "AC021"},
        {"AC215", 1, 12, 43, -1, 10, LOBBY_MENU_ICON_CLUB, "AC022"},
        {"AC013", 1, 13, 44, -1, 12, LOBBY_MENU_ICON_CLUB, "AC023"},
        {"AC014", 1, 14, 45, -1, 12, LOBBY_MENU_ICON_CLUB, "AC024"},
        {"AC028", 1, 15, 46, -1, 17, LOBBY_MENU_ICON_DOLLAR, "AC029"},
    };
    for (int i = 0; i < 9; i++) {
        const Expect &e = rows[i];
        LobbyMenuRow r = row_of(14, x.f, i);
        if (e.text)
            EXPECT_STREQ(e.text, r.text) << "row " << i;
        else
            EXPECT_EQ(std::string(SRV_CLUB_TITLE_SIZE - 1, 'x'), r.text) << "row " << i;
        EXPECT_EQ(e.is_key, r.is_key) << "row " << i;
        EXPECT_EQ(1, r.counts) << "row " << i;
        EXPECT_EQ(e.tables, r.tables) << "row " << i;
        EXPECT_EQ(e.people, r.people) << "row " << i;
        EXPECT_EQ(e.club, r.club) << "row " << i;
        EXPECT_EQ(e.area, r.area) << "row " << i;
        EXPECT_EQ(e.icon, r.icon) << "row " << i;
        EXPECT_STREQ(e.hint, r.hint) << "row " << i;
        EXPECT_STREQ("", r.button) << "row " << i;
    }
    LobbyMenuRow past;
    EXPECT_EQ(0, lobby_menu_row(14, x.f, 9, &past)) << "no row after money bridge";
    EXPECT_EQ(0, lobby_menu_row(14, x.f, -1, &past));
}

// Catches: the "AC028" row shown without money-bridge access, and the
// fixed rows' places when the service has no club (n = 0) or the club
// count says more clubs than the list holds (no row may show a foreign club).
TEST(LobbyMenuRows, PlayBridgeWithoutMoneyAccessOrClubs)
{
    Fixture x;
    x.f.money_access = 0;
    ASSERT_EQ(3 + 5, lobby_menu_row_count(14, x.f));
    EXPECT_STREQ("AC014", row_of(14, x.f, 7).text);
    LobbyMenuRow r;
    EXPECT_EQ(0, lobby_menu_row(14, x.f, 8, &r)) << "no money-bridge row without access";

    x.f.club_count = 0;
    ASSERT_EQ(5, lobby_menu_row_count(14, x.f));
    const char *keys[5] = {"AC010", "AC214", "AC215", "AC013", "AC014"};
    const int areas[5] = {1, 10, 10, 12, 12};
    for (int i = 0; i < 5; i++) {
        EXPECT_STREQ(keys[i], row_of(14, x.f, i).text) << i;
        EXPECT_EQ(areas[i], row_of(14, x.f, i).area) << i;
    }

    x.f.club_count = 4; // one more than the list has
    r = row_of(14, x.f, 4);
    EXPECT_EQ(-1, r.club);
    EXPECT_STREQ("", r.text);
    EXPECT_EQ(0, r.tables);
    EXPECT_EQ(0, r.people);
    EXPECT_STREQ("AC013", row_of(14, x.f, 4 + 3).text) << "tournaments stay at n + 3";
}

// Catches: an Explore row with the wrong text, area colour or hint, the
// tools row without its {1}, counts on a page that has none, and a button
// shown while there is no broadcast or no live lecture (or missing while
// there is).
TEST(LobbyMenuRows, ExploreBridgeTenRows)
{
    LobbyMenuFacts f;
    ASSERT_EQ(10, lobby_menu_row_count(15, f));
    const char *texts[10] = {"Kestrum", "AC102", "AC103", "AC104", "AC105",
                             "AC106",   "AC107", "AC108", "AC109", "AC110"};
    const int areas[10] = {5, 2, 3, 4, 6, 7, 15, 9, 15, 16};
    for (int i = 0; i < 10; i++) {
        LobbyMenuRow r = row_of(15, f, i);
        EXPECT_STREQ(texts[i], r.text) << i;
        EXPECT_EQ(i != 0, r.is_key) << i;
        EXPECT_STREQ(i == 9 ? "A0000" : "", r.arg_key) << i;
        EXPECT_EQ(0, r.counts) << i;
        EXPECT_EQ(areas[i], r.area) << i;
        EXPECT_EQ(LOBBY_MENU_ICON_NONE, r.icon) << i;
        EXPECT_EQ("AC" + std::to_string(111 + i), std::string(r.hint)) << i;
        EXPECT_STREQ("", r.button) << i;
    }
    LobbyMenuRow r;
    EXPECT_EQ(0, lobby_menu_row(15, f, 10, &r));
    EXPECT_EQ(0, lobby_menu_row_count(10, f)) << "other views have no menu rows";
    EXPECT_EQ(0, lobby_menu_row(10, f, 0, &r));

    f.broadcast_tables = 1;
    f.lecture_live = 1;
    EXPECT_STREQ("AG324", row_of(15, f, 2).button);
    EXPECT_STREQ("AG306", row_of(15, f, 3).button);
    for (int i : {0, 1, 4, 9})
        EXPECT_STREQ("", row_of(15, f, i).button) << i;
}

// Catches: the pressed colour shown for a row that is pressed but no longer
// under the mouse, or the hover colour spilling onto other rows.
TEST(LobbyMenuRows, StateColours)
{
    LobbyListMouse m;
    m.hover_row = 2;
    m.pressed_row = 2;
    EXPECT_EQ(LOBBY_COLOUR_MOUSE_DOWN, lobby_menu_row_state_colour(m, 2));
    EXPECT_EQ(LOBBY_COLOUR_NONE, lobby_menu_row_state_colour(m, 1));
    m.hover_row = 1;
    EXPECT_EQ(LOBBY_COLOUR_MOUSE_OVER, lobby_menu_row_state_colour(m, 2)) << "pressed, mouse elsewhere";
    EXPECT_EQ(LOBBY_COLOUR_MOUSE_OVER, lobby_menu_row_state_colour(m, 1)) << "hovered";
    m.hover_row = m.pressed_row = -1;
    EXPECT_EQ(LOBBY_COLOUR_NONE, lobby_menu_row_state_colour(m, 0));
}
