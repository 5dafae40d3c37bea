// The lobby's pop-up menus without windows: what the table filter, people
// and letter menus hold for each state of the filters, what a choice does
// to the switches and so to the tables listed, the letter jump, find
// player's search, and the view-options pop-up's entries and list dialogs.
// The user is player 1, "me".
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/srv_state.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_menu_model.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_settings.h"

namespace {

enum { ME = 1, LAST = 12 };

void set_all(int *switches, int n, int value)
{
    for (int i = 0; i < n; i++)
        switches[i] = value;
}

void name(int player, const char *text)
{
    snprintf(g_srv_player_names[player], SRV_NAME_SIZE, "%s", text);
}

// The menu as one line: ids, "-" a separator, "[key" a submenu, "]" its
// end, "*" after a ticked id.
std::string shape(const std::vector<LobbyMenuItem> &items)
{
    std::string s;
    for (const LobbyMenuItem &m : items) {
        if (!s.empty())
            s += ' ';
        switch (m.kind) {
        case LOBBY_MI_SEPARATOR: s += '-'; break;
        case LOBBY_MI_SUBMENU: s += std::string("[") + m.text; break;
        case LOBBY_MI_END: s += ']'; break;
        default:
            s += std::to_string(m.id);
            if (m.checked)
                s += '*';
        }
    }
    return s;
}

class LobbyMenuModel : public ::testing::Test {
protected:
    TableRecord table{};
    void SetUp() override
    {
        g_net_own_player = ME;
        g_srv_max_player = LAST;
        for (int p = 0; p <= LAST; p++) {
            g_srv_player_names[p][0] = 0;
            g_srv_player_status[p] = 1;
            g_srv_player_status2[p] = 0;
            g_srv_player_level[p] = 3;
            g_srv_player_country[p] = 2;
            g_srv_player_friend[p] = g_srv_player_enemy[p] = 0;
            g_srv_player_invisible[p] = g_srv_player_seeking[p] = 0;
            g_srv_player_table[p] = nullptr;
        }
        name(ME, "me");
        g_cfg_country_count = 6; // five countries and the final copy
        g_cfg_lobby_show_friends = g_cfg_lobby_show_enemies = g_cfg_lobby_show_neutrals = 1;
        g_cfg_lobby_show_hosts = g_cfg_lobby_show_stars = g_cfg_lobby_show_seekers = 1;
        g_cfg_lobby_select_countries = g_cfg_lobby_select_levels = 0;
        set_all(g_cfg_lobby_show, CFG_COUNTRY_MAX, 1);
        set_all(g_cfg_lobby_show_level, 7, 1);
        g_cfg_table_show_full = g_cfg_table_show_empty = 1;
        g_cfg_table_show_friends = g_cfg_table_show_stars = 1;
        g_cfg_table_hide_permplay = g_cfg_table_hide_permkib = g_cfg_table_hide_nokib = 0;
        g_cfg_table_select_countries = g_cfg_table_select_levels = g_cfg_table_select_scoring = 0;
        set_all(g_cfg_tables_show, CFG_COUNTRY_MAX, 1);
        set_all(g_cfg_table_show_level, 7, 1);
        set_all(g_cfg_table_show_scoring, 8, 1);
        g_cfg_table_view = g_cfg_small_table_font = g_cfg_small_lobby_font = 0;
        g_cfg_classic_view = 0;
        g_cfg_lobby_columns = 3;
        g_lobby_money_access = 0;
        g_lobby_current_room = 5;
        g_srv_sorted_player_count = 0;
        table = TableRecord{};
        table.host = 2;
        table.type = 1;
        table.room = 5;
        table.kibitzing = 2;
        table.channel = -1;
    }
    void TearDown() override
    {
        g_srv_max_player = 0;
        g_srv_sorted_player_count = 0;
        g_cfg_country_count = 0;
    }
    void seat_players(int n)
    {
        for (int s = 1; s <= 4; s++)
            table.seat[s] = s <= n ? 1 + s : 0;
        for (int s = 1; s <= n; s++)
            name(1 + s, ("p" + std::to_string(s)).c_str());
    }
};

// The table filter menu by the state of its switches: show-all only when
// something is hidden (a switch off, a selection or a hiding option on),
// show-none only while a kind of table is shown, a separator after them,
// the four kinds always with their ticks, then the display entries
// (outside a table) and the options.
// Catches: show-all offered when everything shows (or missing after a
// country selection), show-none offered with every kind off, a tick that
// does not follow its switch, the table-only entries shown at a table.
TEST_F(LobbyMenuModel, TableFilterMenuContents)
{
    struct Case {
        const char *what;
        std::function<void()> set;
        int at_table;
        const char *want;
    } cases[] = {
        {"everything shown", [] {}, 0, "3001 - 3002* 3003* 3004* 3005* - 105 104 101"},
        {"every kind off",
         [] { g_cfg_table_show_full = g_cfg_table_show_empty = g_cfg_table_show_friends = g_cfg_table_show_stars = 0; },
         0, "3000 - 3002 3003 3004 3005 - 105 104 101"},
        {"a country selection", [] { g_cfg_table_select_countries = 1; }, 0,
         "3000 3001 - 3002* 3003* 3004* 3005* - 105 104 101"},
        {"no-kibitzing tables hidden", [] { g_cfg_table_hide_nokib = 1; }, 0,
         "3000 3001 - 3002* 3003* 3004* 3005* - 105 104 101"},
        {"full tables off", [] { g_cfg_table_show_full = 0; }, 0,
         "3000 3001 - 3002* 3003 3004* 3005* - 105 104 101"},
        {"display ticks", [] { g_cfg_table_view = g_cfg_small_table_font = 1; }, 0,
         "3001 - 3002* 3003* 3004* 3005* - 105* 104* 101"},
        {"at a table", [] {}, 1, "3001 - 3002* 3003* 3004* 3005* - 101"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.set();
        LobbyTableMenuFacts f;
        f.at_table = c.at_table;
        const std::vector<LobbyMenuItem> items = lobby_table_filter_items(f);
        EXPECT_EQ(c.want, shape(items));
    }
    // The kinds are drawn in the legend's colours with their icons.
    const std::vector<LobbyMenuItem> items = lobby_table_filter_items({});
    EXPECT_EQ(LOBBY_LOOK_INVISIBLE, items[0].look);
    EXPECT_EQ(LOBBY_LOOK_FRIEND, items[4].look);
    EXPECT_EQ(LOBBY_MICON_FRIEND, items[4].icon);
    EXPECT_EQ(LOBBY_MICON_STAR, items[5].icon);
    EXPECT_EQ(LOBBY_LOOK_TEXT, items.back().look);
}

// The people menu: outside a table the filter entries are the "C0511"
// submenu, at a table the menu itself; the letter submenu "C0003" only
// when the shown users do not fit in (rows - 1) x columns; the columns
// submenu only in the page layout, 1 to the most columns with the current
// one ticked; find player, the news entry only with a browser; options last.
// Catches: the letter submenu offered when everyone fits (or missing with
// one user too many), the header row counted as a row of names, the
// columns submenu in the classic layout or without its tick, the show-all
// entry offered with everything shown.
TEST_F(LobbyMenuModel, PeopleMenuContents)
{
    const std::string filters = "3001* 3002* 3003* 3004* 3005* 3000*";
    const std::string letters = "[C0003 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 "
                                "24 25 26 27 28 ]";
    struct Case {
        const char *what;
        int at_table, page, shown, browser, news;
        std::function<void()> set;
        std::string want;
    } cases[] = {
        {"classic, all fit", 0, 0, 24, 0, 0, [] {},
         "[C0511 3200 " + filters + " ] 104 - 103 - 102 101"},
        {"classic, one too many", 0, 0, 25, 0, 0, [] {},
         "[C0511 3200 " + filters + " ] " + letters + " 104 - 103 - 102 101"},
        {"page layout with a browser", 0, 1, 3, 1, 1, [] { g_cfg_small_lobby_font = 1; },
         "[C0511 3200 " + filters + " ] [C0002 1001 1002 1003* 1004 ] 104* - 103 100 - 102 101"},
        {"at a table, a seeker hidden", 1, 0, 100, 0, 0, [] { g_cfg_lobby_show_seekers = 0; },
         "3100 3200 3001* 3002* 3003* 3004* 3005* 3000 - " + letters + " - 101"},
        {"everyone hidden", 1, 0, 1, 0, 0,
         [] {
             g_cfg_lobby_show_friends = g_cfg_lobby_show_enemies = g_cfg_lobby_show_neutrals = 0;
             g_cfg_lobby_show_hosts = g_cfg_lobby_show_stars = g_cfg_lobby_show_seekers = 0;
         },
         "3100 3001 3002 3003 3004 3005 3000 - 101"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.set();
        LobbyPeopleMenuFacts f;
        f.at_table = c.at_table;
        f.page_layout = c.page;
        f.shown_users = c.shown;
        f.grid_rows = 9; // 8 rows of names under the header
        f.grid_columns = 3;
        f.max_columns = 4;
        f.browser_in_use = c.browser;
        f.news_open = c.news;
        EXPECT_EQ(c.want, shape(lobby_people_menu_items(f)));
    }
}

// The letter menu: "AK302", "0", then A to Z, new columns at F, M and T.
// Catches: a column break misplaced (every seventh from the third entry),
// a letter with the wrong id.
TEST_F(LobbyMenuModel, LetterMenuColumns)
{
    const std::vector<LobbyMenuItem> v = lobby_letter_items();
    ASSERT_EQ(28u, v.size());
    EXPECT_STREQ("AK302", v[0].text);
    EXPECT_TRUE(v[0].is_key);
    EXPECT_STREQ("0", v[1].text);
    EXPECT_FALSE(v[1].is_key);
    std::string breaks;
    for (const LobbyMenuItem &m : v)
        if (m.column_break)
            breaks += m.text;
    EXPECT_EQ("FMT", breaks);
    EXPECT_EQ(LOBBY_MENU_LETTER_A + ('Q' - 'A'), v[2 + ('Q' - 'A')].id);
}

// Table filter choices and the tables the list then shows: a full table, an
// empty one and a table with a friend, against each choice.
// Catches: show-all leaving a selection or a hiding option on (so tables
// stay hidden), show-none leaving a kind on, a toggle of the wrong switch,
// sorting by free seats left on after show-all shows full tables.
TEST_F(LobbyMenuModel, TableFilterChoicesChangeTheListedTables)
{
    auto listed = [&](int seated, bool with_friend) {
        seat_players(seated);
        for (int p = 2; p <= 5; p++)
            g_srv_player_friend[p] = with_friend && p == 2;
        return lobby_table_passes_filter(&table);
    };
    struct Case {
        const char *what;
        std::function<void()> before;
        int choice;
        int full, empty, empty_with_friend; // listed after the choice
        int free_seat_sort;
    } cases[] = {
        {"full tables off", [] {}, LOBBY_MENU_TABLES_FULL, 0, 1, 1, 1},
        {"empty tables off", [] {}, LOBBY_MENU_TABLES_EMPTY, 1, 0, 1, 0},
        {"show none", [] {}, LOBBY_MENU_TABLES_NONE, 0, 0, 0, 0},
        {"friends back after none",
         [] { lobby_table_filter_choose(LOBBY_MENU_TABLES_NONE); }, LOBBY_MENU_TABLES_FRIENDS, 0, 0, 1, 0},
        {"show all after a selection and hiding",
         [] {
             lobby_table_filter_choose(LOBBY_MENU_TABLES_NONE);
             g_cfg_table_select_scoring = 1;
             g_cfg_table_show_scoring[0] = 0; // type 1 hidden
             g_cfg_table_hide_nokib = 1;
         },
         LOBBY_MENU_TABLES_ALL, 1, 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.before();
        EXPECT_EQ(LOBBY_ACT_RECOUNT_TABLES, lobby_table_filter_choose(c.choice));
        table.kibitzing = 0;
        EXPECT_EQ(c.full, listed(4, false)) << "the full table";
        EXPECT_EQ(c.empty, listed(1, false)) << "a table with a free seat";
        EXPECT_EQ(c.empty_with_friend, listed(1, true)) << "a free seat, a friend seated";
        EXPECT_EQ(c.free_seat_sort, lobby_wanted_free_seat_sort());
    }
    EXPECT_EQ(LOBBY_ACT_REBUILD_LIST, lobby_table_filter_choose(LOBBY_MENU_TABLE_VIEW));
    EXPECT_EQ(1, g_cfg_table_view);
    EXPECT_EQ(LOBBY_ACT_OPTIONS, lobby_table_filter_choose(LOBBY_MENU_OPTIONS));
    EXPECT_EQ(LOBBY_ACT_NONE, lobby_table_filter_choose(2999));
}

// People choices: show-all also clears the country and level selections
// and shows every country but the final copy; a letter only when the
// letter submenu was offered; a column count only up to the most.
// Catches: show-all leaving a selection on, writing the final country
// copy, a letter id acted on without the submenu, a column count beyond
// the grid's room stored.
TEST_F(LobbyMenuModel, PeopleChoices)
{
    LobbyPeopleMenuFacts f;
    f.page_layout = 1;
    f.grid_rows = 9;
    f.grid_columns = 3;
    f.max_columns = 4;
    f.shown_users = 5;
    g_cfg_lobby_select_countries = g_cfg_lobby_select_levels = 1;
    set_all(g_cfg_lobby_show, CFG_COUNTRY_MAX, 0);
    EXPECT_EQ(LOBBY_ACT_RECOUNT_USERS, lobby_people_menu_choose(LOBBY_MENU_PEOPLE_NONE, f));
    EXPECT_EQ(0, g_cfg_lobby_show_hosts + g_cfg_lobby_show_friends + g_cfg_lobby_show_seekers);
    EXPECT_EQ(LOBBY_ACT_RECOUNT_USERS, lobby_people_menu_choose(LOBBY_MENU_PEOPLE_ALL, f));
    EXPECT_EQ(0, g_cfg_lobby_select_countries);
    EXPECT_EQ(0, g_cfg_lobby_select_levels);
    EXPECT_EQ(1, g_cfg_lobby_show[4]);
    EXPECT_EQ(0, g_cfg_lobby_show[5]) << "the final copy of the list is no country";
    lobby_people_menu_choose(LOBBY_MENU_PEOPLE_ENEMIES, f);
    EXPECT_EQ(0, g_cfg_lobby_show_enemies);
    EXPECT_EQ(1, g_cfg_lobby_show_stars);

    EXPECT_EQ(LOBBY_ACT_NONE, lobby_people_menu_choose(LOBBY_MENU_LETTER_A, f)) << "no letter menu offered";
    f.shown_users = 100;
    EXPECT_EQ(LOBBY_ACT_LETTER, lobby_people_menu_choose(LOBBY_MENU_LETTER_A, f));
    EXPECT_EQ(LOBBY_ACT_COLUMNS, lobby_people_menu_choose(LOBBY_MENU_COLUMNS + 4, f));
    EXPECT_EQ(4, g_cfg_lobby_columns);
    EXPECT_EQ(LOBBY_ACT_NONE, lobby_people_menu_choose(LOBBY_MENU_COLUMNS + 5, f));
    EXPECT_EQ(4, g_cfg_lobby_columns);
    EXPECT_EQ(LOBBY_ACT_FIND_PLAYER, lobby_people_menu_choose(LOBBY_MENU_FIND_PLAYER, f));
}

// The letter jump over the lobby order: friends, staff, the user himself
// and users the filter hides never count; a letter finds the first name at
// or after it; names beyond "Z" are skipped; nothing found keeps the user.
// Catches: a friend or staff member jumped to, a lower-case name missed,
// "[name" taken for a letter after Z, "Z" with nobody there moving off the
// user, "0" not giving the first counting user.
TEST_F(LobbyMenuModel, LetterJump)
{
    const char *names[] = {"me", "adam", "Bea", "carl", "dora", "eve", "[odd", "~hid", "zed"};
    for (int i = 0; i < 9; i++) {
        name(i + 1, names[i]);
        g_srv_sorted_players[i] = i + 1;
    }
    g_srv_sorted_player_count = 9;
    g_srv_player_friend[2] = 1;  // adam
    g_srv_player_status[4] = 2;  // carl is staff
    g_cfg_lobby_show_hosts = 0;
    g_srv_player_enemy[9] = 1;   // zed, hidden with the enemies
    g_cfg_lobby_show_enemies = 0;
    struct Case {
        int id;
        int want;
    } cases[] = {
        {LOBBY_MENU_OWN_FIRST, ME}, {LOBBY_MENU_LIST_START, 3},     {LOBBY_MENU_LETTER_A, 3},
        {LOBBY_MENU_LETTER_A + 2, 5}, {LOBBY_MENU_LETTER_A + 5, ME}, {LOBBY_MENU_LETTER_Z, ME},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.want, lobby_letter_jump(c.id));
    }
    g_cfg_lobby_show_enemies = 1;
    EXPECT_EQ(9, lobby_letter_jump(LOBBY_MENU_LETTER_Z)) << "zed shows again";
}

// Find player: the name in any case; a user logged in invisibly only for
// staff; no partial or over-long names.
// Catches: a case-sensitive search, an invisible user revealed to a
// member, a prefix taken for the name, reading past the 10 characters.
TEST_F(LobbyMenuModel, FindPlayerSearch)
{
    name(4, "Harriet");
    name(5, "ghost");
    g_srv_player_invisible[5] = 1;
    name(6, "abcdefghij");
    struct Case {
        const char *answer;
        int staff;
        int want;
    } cases[] = {
        {"harriet", 0, 4}, {"HARRIET", 0, 4}, {"Harr", 0, 0},      {"Harriets", 0, 0},
        {"ghost", 0, 0},   {"ghost", 1, 5},   {"abcdefghij", 0, 6}, {"abcdefghijk", 0, 0},
        {"", 0, 0},        {"ME", 0, ME},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        g_srv_player_status[ME] = c.staff ? 2 : 1;
        EXPECT_EQ(c.want, lobby_find_player_number(c.answer));
    }
    EXPECT_EQ(0, lobby_find_player_number(nullptr));
}

// The view-options pop-up's entries: which show, where, and what each
// choice does.
// Catches: the wide-layout entry on a narrow screen, the classic entry at
// a table, entry 11 of the tables row in the classic layout, entries not
// 26 pixels apart or the pop-up not reaching up from its anchor, the
// minimum width not kept, a toggle of the wrong switch.
TEST_F(LobbyMenuModel, ViewOptionsEntries)
{
    struct Case {
        const char *what;
        LobbyViewOptionsFacts f;
        std::string visible;
    } cases[] = {
        {"people, wide screen", {0, 0, 1280, 0}, "0 1 2 3 4 5 6 7 8 9 10 11"},
        {"people, narrow screen", {0, 0, 800, 0}, "0 2 3 4 5 6 7 8 9 10 11"},
        {"tables at a table", {1, 1, 1024, 0}, "1 2 3 4 5 6 7 8 9 10 11"},
        {"tables, classic", {1, 0, 1024, 1}, "0 1 2 3 4 5 6 7 8 9 10"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string v;
        for (int e = 0; e < LOBBY_VIEW_OPTION_COUNT; e++)
            if (lobby_view_option_visible(c.f, e))
                v += (v.empty() ? "" : " ") + std::to_string(e);
        EXPECT_EQ(c.visible, v);
    }
    LobbyOptionRect popup{}, entries[LOBBY_VIEW_OPTION_COUNT];
    lobby_view_options_layout({0, 0, 800, 0}, 500, 600, 600, &popup, entries);
    EXPECT_EQ(408, popup.left) << "widened to 192";
    EXPECT_EQ(600 - 26 * 11, popup.top);
    EXPECT_EQ(601, popup.bottom);
    EXPECT_EQ(-1, entries[1].top) << "hidden";
    EXPECT_EQ(popup.top + 3, entries[0].top);
    EXPECT_EQ(popup.top + 3 + 26, entries[2].top);
    EXPECT_EQ(22, entries[2].bottom - entries[2].top);
    lobby_view_options_layout({1, 1, 1024, 0}, 500, 600, 900, &popup, entries);
    EXPECT_EQ(350, popup.left) << "150 further left at a table";

    int command = 0;
    EXPECT_EQ(LOBBY_VO_COMMAND, lobby_view_option_choose(0, 0, 0, &command));
    EXPECT_EQ(1165, command);
    EXPECT_EQ(LOBBY_VO_TOGGLED_PEOPLE, lobby_view_option_choose(0, 8, 0, &command));
    EXPECT_EQ(0, g_cfg_lobby_show_enemies);
    EXPECT_EQ(0, lobby_view_option_ticked(0, 8));
    EXPECT_EQ(LOBBY_VO_DIALOG, lobby_view_option_choose(0, 10, 0, &command));
    EXPECT_EQ(LOBBY_FILTER_COUNTRIES, command);
    EXPECT_EQ(LOBBY_VO_TOGGLED_TABLES, lobby_view_option_choose(1, 5, 0, &command));
    EXPECT_EQ(0, g_cfg_table_show_empty);
    EXPECT_EQ(LOBBY_VO_DIALOG, lobby_view_option_choose(1, 8, 0, &command));
    EXPECT_EQ(LOBBY_FILTER_SCORING, command);
    EXPECT_EQ(LOBBY_VO_TABLE_OPTIONS, lobby_view_option_choose(1, 11, 0, &command));
    EXPECT_EQ(1142, command);
    EXPECT_EQ(LOBBY_VO_NOTHING, lobby_view_option_choose(1, 11, 1, &command));
    EXPECT_EQ(1, lobby_view_options_row(-4, 2));
    EXPECT_EQ(0, lobby_view_options_row(-4, 1));
    EXPECT_EQ(-1, lobby_view_options_row(7, 0));
}

// The list dialogs store their selection and turn the selection switch on
// exactly when an item is left out.
// Catches: the selection switch left on after everything is selected
// again, the people's countries written into the tables' switches, more
// items stored than the list holds.
TEST_F(LobbyMenuModel, ListDialogStore)
{
    lobby_filter_store(LOBBY_FILTER_COUNTRIES, 1, {1, 1, 0, 1, 1});
    EXPECT_EQ(1, g_cfg_lobby_select_countries);
    EXPECT_EQ(0, g_cfg_lobby_show[2]);
    EXPECT_EQ(1, g_cfg_tables_show[2]) << "the tables' countries untouched";
    lobby_filter_store(LOBBY_FILTER_COUNTRIES, 1, {1, 1, 1, 1, 1, 0, 0});
    EXPECT_EQ(0, g_cfg_lobby_select_countries);
    EXPECT_EQ(1, g_cfg_lobby_show[5]) << "beyond the five countries nothing is written";
    lobby_filter_store(LOBBY_FILTER_LEVELS, 0, {0, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(1, g_cfg_table_select_levels);
    EXPECT_EQ(0, g_cfg_table_show_level[0]);
    lobby_filter_store(LOBBY_FILTER_SCORING, 0, {1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(0, g_cfg_table_select_scoring);
    int count = 0;
    EXPECT_EQ(nullptr, lobby_filter_switches(9, 0, &count));
    EXPECT_EQ(0, count);
}

} // namespace

namespace {

// The tournament row menu: both entries while registration and the desk are
// open (no choice taken yet), else the one open entry taken at once.
// Catches: a menu shown for a single entry, the register and desk ids
// swapped, an entry offered while closed.
TEST(LobbyTourneyMenu, EntriesByWhatIsOpen)
{
    struct Case {
        int registration, desk;
        std::string want;
        int only;
    } cases[] = {{1, 1, "1 2", 0}, {1, 0, "1", 1}, {0, 1, "2", 2}, {0, 0, "", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.want);
        int only = -1;
        EXPECT_EQ(c.want, shape(lobby_tourney_menu_items(c.registration, c.desk, &only)));
        EXPECT_EQ(c.only, only);
    }
}

} // namespace
