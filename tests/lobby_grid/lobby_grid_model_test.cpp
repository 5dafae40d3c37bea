// The user-name grid's model: which players are shown, in which entry,
// with which rectangle and colour item. The user is player 1, "Me"; the
// people filter shows everybody (friends, enemies, neutrals, hosts).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/srv_state.h"
#include "lobby/lobby_grid_model.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_settings.h"

namespace {

enum { ME = 1, LAST = 40 };

void name(int player, const char *text)
{
    strncpy(g_srv_player_names[player], text, SRV_NAME_SIZE - 1);
    g_srv_player_names[player][SRV_NAME_SIZE - 1] = 0;
}

class LobbyGridModel : public ::testing::Test {
protected:
    LobbyGridState s;
    LobbyGridEntry out[LOBBY_USER_SLOTS];
    int more = -1;

    void SetUp() override
    {
        g_net_own_player = ME;
        for (int p = 0; p <= LAST; p++) {
            name(p, p ? ("P" + std::to_string(p)).c_str() : "");
            g_srv_player_status[p] = 1;
            g_srv_player_status2[p] = 0;
            g_srv_player_level[p] = 3;
            g_srv_player_country[p] = 4;
            g_srv_player_friend[p] = g_srv_player_enemy[p] = 0;
            g_srv_player_invisible[p] = g_srv_player_seeking[p] = g_srv_player_brb[p] = 0;
            g_srv_player_table[p] = nullptr;
        }
        name(ME, "Me");
        g_cfg_lobby_show_friends = g_cfg_lobby_show_enemies = g_cfg_lobby_show_neutrals = 1;
        g_cfg_lobby_show_hosts = g_cfg_lobby_show_stars = g_cfg_lobby_show_seekers = 1;
        g_cfg_lobby_select_countries = g_cfg_lobby_select_levels = 0;
        g_cfg_operator_prefix[0] = 0;
        set_sorted(LAST);
        s = LobbyGridState{};
        s.own_player = ME;
        s.rows = 4; // three entries per column
        s.columns = 2;
        s.grid_left = 300;
    }
    void TearDown() override
    {
        g_srv_sorted_player_count = 0;
        g_net_own_player = 0;
    }
    // The sorted list: the user first, then 2..last.
    static void set_sorted(int last)
    {
        g_srv_sorted_player_count = 0;
        for (int p = 1; p <= last; p++)
            g_srv_sorted_players[g_srv_sorted_player_count++] = p;
    }
    std::vector<int> players()
    {
        const int n = lobby_grid_layout(s, out, LOBBY_USER_SLOTS, &more);
        std::vector<int> v;
        for (int i = 0; i < n; i++)
            v.push_back(out[i].player);
        return v;
    }
    LobbyColour colour_of(int player)
    {
        const int n = lobby_grid_layout(s, out, LOBBY_USER_SLOTS, &more);
        for (int i = 0; i < n; i++)
            if (out[i].player == player)
                return out[i].colour;
        ADD_FAILURE() << "player " << player << " not shown";
        return LOBBY_COLOUR_NEUTRAL;
    }
};

// Faults: the grid overruns its columns, loses the look-ahead that shows
// the forward arrow, or ignores the page start.
TEST_F(LobbyGridModel, FillsColumnsThenStopsWithOneLookAhead)
{
    EXPECT_EQ(players(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(more, 1);

    set_sorted(6); // exactly full: nobody follows
    EXPECT_EQ(players().size(), 6u);
    EXPECT_EQ(more, 0);

    set_sorted(LAST);
    s.first_user_shown = 7; // the second page
    EXPECT_EQ(players(), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    s.first_user_shown = 999; // a player who left: back to the start
    EXPECT_EQ(players().front(), ME);
}

// Faults: hidden '~' names, players without name, invisible users or
// filtered players show; the user does not see himself while invisible;
// staff do not see invisible users; at a table the invisible players of
// my own table are left out.
TEST_F(LobbyGridModel, ShowsOnlyThePlayersTheRulesAllow)
{
    name(2, "~hidden");
    name(3, "");
    g_srv_player_invisible[4] = 1;
    g_srv_player_invisible[ME] = 1;
    g_srv_player_enemy[5] = 1;
    g_cfg_lobby_show_enemies = 0;
    EXPECT_EQ(players(), (std::vector<int>{ME, 6, 7, 8, 9, 10}));

    g_srv_player_status[ME] = 2; // staff see invisible users
    EXPECT_EQ(players(), (std::vector<int>{ME, 4, 6, 7, 8, 9}));

    g_srv_player_status[ME] = 1;
    TableRecord mine{};
    mine.host = ME;
    g_srv_player_table[4] = &mine;
    s.own_table = &mine;
    s.view = -4; // at my table: its invisible player shows
    EXPECT_EQ(players(), (std::vector<int>{ME, 4, 6, 7, 8, 9}));
    s.view = 0; // in the lobby he does not
    EXPECT_EQ(players(), (std::vector<int>{ME, 6, 7, 8, 9, 10}));
}

// Faults: a wrong first-match order of the colour items (each row: the
// flags of one player and the item it must get).
TEST_F(LobbyGridModel, EntryColourFirstMatch)
{
    struct Case {
        const char *what;
        int seeking, invisible, seated, friend_, enemy, staff;
        LobbyColour want;
    } cases[] = {
        {"neutral", 0, 0, 0, 0, 0, 0, LOBBY_COLOUR_NEUTRAL},
        {"seeker at no seat beats friend", 1, 0, 0, 1, 0, 0, LOBBY_COLOUR_SEEKER},
        {"seated seeker is a friend", 1, 0, 1, 1, 0, 0, LOBBY_COLOUR_FRIEND},
        {"friend beats enemy", 0, 0, 0, 1, 1, 0, LOBBY_COLOUR_FRIEND},
        {"enemy beats host", 0, 0, 0, 0, 1, 1, LOBBY_COLOUR_ENEMY},
        {"host", 0, 0, 0, 0, 0, 1, LOBBY_COLOUR_HOST},
    };
    TableRecord table{};
    table.host = 9;
    table.seat[1] = 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_srv_player_seeking[2] = c.seeking;
        g_srv_player_invisible[2] = c.invisible;
        g_srv_player_table[2] = c.seated ? &table : nullptr;
        g_srv_player_friend[2] = c.friend_;
        g_srv_player_enemy[2] = c.enemy;
        g_srv_player_status[2] = c.staff ? 2 : 1;
        EXPECT_EQ(colour_of(2), c.want);
    }
    // An invisible seeker, seen by staff, is INVISIBLE, not SEEKER.
    g_srv_player_status[ME] = 2;
    g_srv_player_seeking[2] = 1;
    g_srv_player_invisible[2] = 1;
    g_srv_player_table[2] = nullptr;
    g_srv_player_friend[2] = 1;
    EXPECT_EQ(colour_of(2), LOBBY_COLOUR_INVISIBLE);
    g_srv_player_status[ME] = 1;

    // The user: ME, or INVISIBLE when he logged in invisibly.
    EXPECT_EQ(colour_of(ME), LOBBY_COLOUR_ME);
    s.login_invisible = 1;
    EXPECT_EQ(colour_of(ME), LOBBY_COLOUR_INVISIBLE);
}

// Faults: the mouse colours lose to the relationship colours, or pressed
// alone counts as MOUSE_DOWN.
TEST_F(LobbyGridModel, MouseColoursWin)
{
    g_srv_player_friend[2] = g_srv_player_friend[3] = g_srv_player_friend[4] = 1;
    s.user_hover = 1; // entry 1 holds player 2
    s.user_pressed = 1;
    EXPECT_EQ(colour_of(2), LOBBY_COLOUR_MOUSE_DOWN);
    s.user_hover = -1;
    EXPECT_EQ(colour_of(2), LOBBY_COLOUR_MOUSE_OVER);
    s.user_pressed = -1;
    s.menu_entry = 2;
    EXPECT_EQ(colour_of(3), LOBBY_COLOUR_MOUSE_OVER);
    s.user_hover = 2;
    EXPECT_EQ(colour_of(3), LOBBY_COLOUR_MOUSE_DOWN);
    EXPECT_EQ(colour_of(4), LOBBY_COLOUR_FRIEND);
}

// Fault: a name moves from under the mouse when another user logs in and
// sorts before it.
TEST_F(LobbyGridModel, HoveredNameStaysUnderTheMouse)
{
    s.user_hover = 3; // entry 3 showed player 4
    s.hover_user = 4;
    // Player 30 logs in and sorts right after the user.
    g_srv_sorted_player_count = 0;
    for (int p : {1, 30, 2, 3, 4, 5, 6, 7})
        g_srv_sorted_players[g_srv_sorted_player_count++] = p;
    EXPECT_EQ(players(), (std::vector<int>{1, 30, 2, 4, 3, 5}));
    EXPECT_EQ(out[3].colour, LOBBY_COLOUR_MOUSE_OVER);
}

// Faults: wrong column width, row step, left or top for the settings; the
// last row of a home column not 2 pixels taller; rows passing the client
// bottom; the first-row record not one lower. Expected values from the
// grid's geometry rules: width 100 + 2 x wide (80 with the small font
// without wide, 80 at a table); boxes 25 (20) high overlapping by one.
TEST_F(LobbyGridModel, Geometry)
{
    struct Case {
        const char *what;
        int view, classic, small, wide, maximized;
        int left, top, width, height;
    } cases[] = {
        {"home", 0, 0, 0, 0, 0, 299, 80, 100, 25},
        {"home small font", 0, 0, 1, 0, 0, 299, 64, 80, 20},
        {"home small wide", 0, 0, 1, 1, 0, 299, 64, 102, 20},
        {"classic home small", 0, 1, 1, 0, 0, 0, 66, 80, 20},
        {"people tab at a table", -4, 0, 0, 0, 0, 0, 406, 80, 25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        s.view = c.view;
        s.classic_view = c.classic;
        s.small_font = c.small;
        s.wide = c.wide;
        s.maximized = c.maximized;
        ASSERT_EQ(players().size(), 6u);
        EXPECT_EQ(out[0].rect.left, c.left);
        EXPECT_EQ(out[0].rect.top, c.top);
        EXPECT_EQ(out[0].rect.right - out[0].rect.left, c.width);
        EXPECT_EQ(out[0].rect.bottom - out[0].rect.top, c.height);
        EXPECT_EQ(out[1].rect.top, c.top + c.height - 1);
        EXPECT_EQ(out[3].rect.left, c.left + c.width - 1); // next column, one pixel left
        EXPECT_EQ(out[3].rect.top, c.top);
        const int last = out[2].rect.bottom - out[2].rect.top;
        EXPECT_EQ(last, c.height + (c.view == 0 && !c.small && !c.wide ? 2 : 0));
    }
    // Nothing reaches below the client bottom less the toolbar.
    s = LobbyGridState{};
    s.own_player = ME;
    s.rows = 30;
    s.columns = 1;
    s.client_height = 300;
    s.toolbar_height = 40;
    const int n = lobby_grid_layout(s, out, LOBBY_USER_SLOTS, &more);
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; i++)
        EXPECT_LE(out[i].rect.bottom, 260) << "entry " << i;
    // Capacity bounds the entries written.
    EXPECT_EQ(lobby_grid_layout(s, out, 3, &more), 3);
    EXPECT_EQ(more, 1);
}

} // namespace
