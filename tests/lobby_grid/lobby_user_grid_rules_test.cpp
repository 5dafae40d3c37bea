// The user grid's legend, level symbols, paging buttons, the chat room's
// people, the entry under the mouse, and the grid over a huge or broken
// player list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/srv_state.h"
#include "lobby/lobby_geometry.h"
#include "lobby/lobby_user_grid_rules.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_settings.h"

namespace {

enum { ME = 1 };

void set_players(int last)
{
    g_srv_sorted_player_count = 0;
    for (int p = 1; p <= last; p++) {
        snprintf(g_srv_player_names[p], SRV_NAME_SIZE, "P%d", p);
        g_srv_player_status[p] = 1;
        g_srv_player_friend[p] = g_srv_player_enemy[p] = g_srv_player_invisible[p] = 0;
        g_srv_player_brb[p] = g_srv_player_seeking[p] = 0;
        g_srv_player_table[p] = nullptr;
        g_srv_sorted_players[g_srv_sorted_player_count++] = p;
    }
    g_cfg_lobby_show_friends = g_cfg_lobby_show_enemies = g_cfg_lobby_show_neutrals = 1;
    g_cfg_lobby_show_hosts = g_cfg_lobby_show_stars = g_cfg_lobby_show_seekers = 1;
    g_cfg_lobby_select_countries = g_cfg_lobby_select_levels = 0;
    g_net_own_player = ME;
}

LobbyGridState home(int rows, int columns)
{
    LobbyGridState s;
    s.own_player = ME;
    s.first_user_shown = ME;
    s.rows = rows;
    s.columns = columns;
    s.grid_left = 200;
    s.client_height = 2000;
    return s;
}

// Catches: the legend shown in the classic layout, at a table, during the
// initial load or with LOBBY_COLUMNS 0; shown although the users need more
// than a third of the rows; the grid not shortened to rows / 3 + 1 or the
// entries not numbered by the shortened columns; the legend's space not
// below the grid.
TEST(LobbyGridLegend, OnlyUnderAShortGrid)
{
    LobbyGridState s = home(13, 4); // rows / 3 = 4: 16 users fit
    LobbyGridLegend l = lobby_grid_legend(s, 0, 16, 4, 500, 1000);
    ASSERT_EQ(l.shown, 1);
    EXPECT_EQ(l.rows, 5);
    EXPECT_EQ(l.area.left, 199 + 7);
    EXPECT_EQ(l.area.right, 993);
    EXPECT_EQ(l.area.bottom, 500);
    // Four entries a column of 25-pixel boxes stepping 24 from y 80.
    EXPECT_EQ(l.area.top, 80 + 4 * 24 + 1);
    EXPECT_EQ(lobby_grid_legend(s, 0, 17, 4, 500, 1000).shown, 0) << "too many users";
    EXPECT_EQ(lobby_grid_legend(s, 1, 5, 4, 500, 1000).shown, 0) << "initial load";
    EXPECT_EQ(lobby_grid_legend(s, 0, 5, 0, 500, 1000).shown, 0) << "LOBBY_COLUMNS 0";
    s.classic_view = 1;
    EXPECT_EQ(lobby_grid_legend(s, 0, 5, 4, 500, 1000).shown, 0) << "classic layout";
    s.classic_view = 0;
    s.view = -4;
    EXPECT_EQ(lobby_grid_legend(s, 0, 5, 4, 500, 1000).shown, 0) << "at a table";

    // With the legend the second column starts at the fifth player.
    set_players(10);
    s = home(l.rows, 4);
    LobbyGridEntry out[LOBBY_USER_SLOTS];
    int more = 0;
    ASSERT_EQ(lobby_grid_layout(s, out, LOBBY_USER_SLOTS, &more), 10);
    EXPECT_EQ(out[4].player, 5);
    EXPECT_EQ(out[4].rect.top, out[0].rect.top);
    EXPECT_GT(out[4].rect.left, out[3].rect.left);
}

// Catches: the wrong symbol for a level (star, level bitmap by its letter
// " 123456789TJQKA", none), a symbol drawn with its setting off, the classic
// star not "STAR1", the small font's 19-row cut or the black square wrong,
// RIGHT_SYMBOLS ignored.
TEST(LobbyGridSymbols, WhichSymbolWhere)
{
    const LobbyRect e{100, 80, 200, 105};
    struct Case {
        const char *what;
        int status2, classic, small, stars, points, right;
        int kind, level, x, height, square;
    } cases[] = {
        {"star", 1, 0, 0, 1, 1, 0, 1, 0, 101, 20, 0},
        {"star off", 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {"classic star", 1, 1, 0, 0, 1, 0, 2, 1, 101, 22, 1},
        {"level 2", 2, 0, 0, 1, 1, 0, 2, 2, 101, 22, 1},
        {"level 14 right", 14, 0, 0, 1, 1, 1, 2, 14, 174, 22, 1},
        {"level 10 small font", 10, 0, 1, 1, 1, 0, 2, 10, 101, 19, 0},
        {"levels off", 5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {"no level", 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
        {"past the bitmaps", 15, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
        {"negative", -3, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LobbySymbolSettings set;
        set.classic_view = c.classic;
        set.small_font = c.small;
        set.star_symbols = c.stars;
        set.masterpoint_symbols = c.points;
        set.right_symbols = c.right;
        const LobbyGridSymbol g = lobby_grid_symbol(set, c.status2, e);
        EXPECT_EQ(g.kind, c.kind);
        if (!c.kind)
            continue;
        EXPECT_EQ(g.level, c.level);
        EXPECT_EQ(g.x, c.x);
        EXPECT_EQ(g.height, c.height);
        EXPECT_EQ(g.black_square, c.square);
        if (c.small)
            EXPECT_EQ(g.src_y, 2);
    }
    EXPECT_EQ(lobby_level_letter(1), '1');
    EXPECT_EQ(lobby_level_letter(10), 'T');
    EXPECT_EQ(lobby_level_letter(14), 'A');
    EXPECT_EQ(lobby_level_letter(15), '\0');
}

// Catches: the back arrow on the first page or missing on a later one, the
// forward arrow without more users, arrows outside the classic layout and
// the table, the table's places (right panel, 55 below), the news button
// outside the classic home view.
TEST(LobbyGridButtons, WhenAndWhere)
{
    LobbyGridState s = home(13, 4);
    s.classic_view = 1;
    LobbyGridButtons b = lobby_grid_buttons(s, 1000, 1, 0);
    EXPECT_EQ(b.back.top, -1) << "first page";
    EXPECT_EQ(b.forward.left, 885);
    EXPECT_EQ(b.forward.top, 15);
    EXPECT_EQ(b.news.left, 940);
    s.first_user_shown = 7;
    b = lobby_grid_buttons(s, 1000, 0, 0);
    EXPECT_EQ(b.back.left, 830);
    EXPECT_EQ(b.back.right - b.back.left, 50);
    EXPECT_EQ(b.forward.top, -1) << "nobody follows";
    s.small_font = 1;
    EXPECT_EQ(lobby_grid_buttons(s, 1000, 0, 0).back.top, 8);
    s.small_font = 0;

    s.classic_view = 0;
    b = lobby_grid_buttons(s, 1000, 1, 0);
    EXPECT_EQ(b.back.top, -1);
    EXPECT_EQ(b.forward.top, -1);
    EXPECT_EQ(b.news.top, -1);

    s.view = -4;
    s.board_bottom = 400;
    b = lobby_grid_buttons(s, 1000, 1, 1);
    EXPECT_EQ(b.back.left, 1000 - 142 - 120);
    EXPECT_EQ(b.back.top, 405);
    EXPECT_EQ(b.forward.top, 460);
    EXPECT_EQ(b.news.top, -1);

    int xs[3], ys[3];
    lobby_grid_arrow_points({10, 20, 60, 70}, 1, xs, ys);
    EXPECT_EQ(xs[0], 52) << "forward points right";
    EXPECT_EQ(ys[0], 45);
    lobby_grid_arrow_points({10, 20, 60, 70}, 0, xs, ys);
    EXPECT_EQ(xs[0], 18) << "back points left";
    int x = 0, y = 0;
    lobby_grid_bubble_anchor({100, 80, 200, 105}, &x, &y);
    EXPECT_EQ(y, 105);
    lobby_grid_bubble_anchor({500, 80, 600, 105}, &x, &y);
    EXPECT_EQ(y, 92);
}

// Catches: players of other tables in the chat room's list, the rows not
// bounded, the colours' order wrong.
TEST(LobbyChatPeople, OnlyTheUsersRoom)
{
    set_players(30);
    TableRecord room{}, other{};
    for (int p : {1, 4, 5, 9, 12})
        g_srv_player_table[p] = &room;
    g_srv_player_table[6] = &other;
    g_srv_player_friend[4] = 1;
    g_srv_player_status[5] = 2;
    LobbyGridState s = home(13, 4);
    s.view = 8;
    s.own_table = &room;
    s.user_hover = 3;
    LobbyGridEntry out[LOBBY_USER_SLOTS];
    ASSERT_EQ(lobby_chat_people_layout(s, 20, out, LOBBY_USER_SLOTS), 5);
    std::vector<int> players;
    for (int i = 0; i < 5; i++)
        players.push_back(out[i].player);
    EXPECT_EQ(players, (std::vector<int>{1, 4, 5, 9, 12}));
    EXPECT_EQ(out[1].colour, LOBBY_COLOUR_FRIEND);
    EXPECT_EQ(out[2].colour, LOBBY_COLOUR_HOST);
    EXPECT_EQ(out[3].colour, LOBBY_COLOUR_MOUSE_OVER);
    EXPECT_EQ(out[0].colour, LOBBY_COLOUR_NEUTRAL);
    EXPECT_EQ(out[1].rect.top, 105);
    EXPECT_EQ(out[0].rect.right, 100);
    EXPECT_EQ(lobby_chat_people_layout(s, 2, out, LOBBY_USER_SLOTS), 2);
    s.own_table = nullptr;
    EXPECT_EQ(lobby_chat_people_layout(s, 20, out, LOBBY_USER_SLOTS), 0);
}

// Catches: the entry under the mouse found outside the painted entries or
// past the last painted one, or the wrong player given.
TEST(LobbyGridHit, EntryUnderTheMouse)
{
    lobby_reset_records();
    g_lobby_user_rects[0] = {100, 81, 200, 104};
    g_lobby_user_rects[1] = {100, 104, 200, 128};
    g_lobby_user_rects[2] = {300, 81, 400, 104};
    g_lobby_user_entries[0] = 7;
    g_lobby_user_entries[1] = 8;
    g_lobby_user_entries[2] = 9;
    g_lobby_cell_index = 1; // entry 2 is left from an earlier paint
    int player = -1;
    EXPECT_EQ(lobby_user_grid_entry_at(150, 110, &player), 1);
    EXPECT_EQ(player, 8);
    EXPECT_EQ(lobby_user_grid_entry_at(350, 90, &player), -1);
    EXPECT_EQ(player, 0);
    EXPECT_EQ(lobby_user_grid_entry_at(50, 90, nullptr), -1);
    g_lobby_cell_index = 100000;
    EXPECT_EQ(lobby_user_grid_entry_at(350, 90, &player), 2);
    lobby_reset_records();
}

// Catches: a player count past the tables (70,000 announced) read past the
// sorted list, names of 200 bytes overflowing, paging walking off the list,
// or the walk going on after the grid is full.
TEST(LobbyGridBounds, HugeListsAndLongNames)
{
    set_players(SRV_PLAYER_COUNT - 1);
    g_srv_sorted_player_count = 70000;
    const std::string long_name(200, 'x');
    snprintf(g_srv_player_names[2], SRV_NAME_SIZE, "%s", long_name.c_str());
    EXPECT_LT(strlen(g_srv_player_names[2]), (size_t)SRV_NAME_SIZE);
    LobbyGridState s = home(13, 8);
    LobbyGridEntry out[LOBBY_USER_SLOTS];
    int more = 0;
    EXPECT_EQ(lobby_grid_layout(s, out, LOBBY_USER_SLOTS, &more), 96);
    EXPECT_EQ(more, 1);
    s.first_user_shown = SRV_PLAYER_COUNT - 1; // the last listed player
    EXPECT_EQ(lobby_grid_layout(s, out, LOBBY_USER_SLOTS, &more), 1);
    EXPECT_EQ(more, 0);
    const int count = SRV_PLAYER_COUNT - 1; // the players listed
    EXPECT_EQ(lobby_geo_user_page_forward(g_srv_sorted_players, count, 1, ME, 96, 1, nullptr), 97);
    EXPECT_EQ(lobby_geo_user_page_forward(g_srv_sorted_players, count, SRV_PLAYER_COUNT - 50, ME,
                                          96, 1, nullptr),
              SRV_PLAYER_COUNT - 96) << "the last page stays full";
    EXPECT_EQ(lobby_geo_user_page_back(g_srv_sorted_players, count, 97, ME, 96, nullptr), 1);
    g_srv_sorted_player_count = 0;
    g_net_own_player = 0;
}

} // namespace
