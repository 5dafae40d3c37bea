// The lobby's people and table filters and their two counts, by the rules
// of each filter in order: each case sets the switches and one player or
// table and names the rule it pins. The user is player 1, "Me".
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/srv_state.h"
#include "lobby/lobby_filters.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_settings.h"

namespace {

// SetUp resets players 0 to LAST only, so a test that gives state to a player above 8 would leave
// it behind for the tests after it. A new case that needs more people has to raise LAST first.
enum { ME = 1, BOB = 2, LAST = 8 };

// Switch groups are plain int arrays, and n has to match the length of the array passed in, since
// nothing here checks it.
void set_all(int *switches, int n, int value)
{
    for (int i = 0; i < n; i++)
        switches[i] = value;
}

void name(int player, const char *text)
{
    // strncpy writes no ending zero when the text fills the whole limit, so the last byte is set
    // by hand. An empty text leaves the player without a name, which the filter cases use as a
    // state of its own.
    strncpy(g_srv_player_names[player], text, SRV_NAME_SIZE - 1);
    g_srv_player_names[player][SRV_NAME_SIZE - 1] = 0;
}

// SetUp builds a baseline in which the switches hide everybody but the user, and a case then
// changes only what its rule needs. The case loops call TearDown and SetUp themselves between
// cases, so both must be repeatable within one test, and state added to one must be undone or
// reset by the other.
class LobbyFilters : public ::testing::Test {
protected:
    // The global player table points at this member once somebody is seated, so those pointers
    // must be cleared before the fixture is destroyed.
    TableRecord table{};
    // Holds the operator prefix found at SetUp, so that TearDown can put it back for other tests
    // in the same process.
    char saved_prefix[CFG_OPERATOR_PREFIX_SIZE];

    void SetUp() override
    {
        memcpy(saved_prefix, g_cfg_operator_prefix, sizeof saved_prefix);
        // The prefix is pinned here so that the operator cases don't depend on the setting's own
        // default. It is written after the copy above, otherwise the copy would hold the test's
        // value.
        strcpy(g_cfg_operator_prefix, "RAZAZER");
        g_net_own_player = ME;
        // Starts at 0 because player number 0 is itself a case, and its slot should hold no
        // leftovers.
        for (int p = 0; p <= LAST; p++) {
            g_srv_player_names[p][0] = 0;
            // Status 1 is the ordinary user. The cases use 2 for staff and 0 for a player whom the
            // country and level selections refuse unless the user is staff.
            g_srv_player_status[p] = 1;
            g_srv_player_status2[p] = 0;
            // Level 3 and country 4 are ordinary values inside the switch arrays, so the
            // selections let everybody pass until a case changes the value or clears entry 3 or 4.
            g_srv_player_level[p] = 3;
            g_srv_player_country[p] = 4;
            // Neither friend nor enemy makes a player neutral, which is why the neutrals' switch
            // alone is enough to show Bob.
            g_srv_player_friend[p] = g_srv_player_enemy[p] = 0;
            g_srv_player_invisible[p] = g_srv_player_seeking[p] = 0;
            g_srv_player_table[p] = nullptr;
        }
        // Names come after the loop that empties them. They are needed because a player without a
        // name is refused whatever the switches say.
        name(ME, "Me");
        name(BOB, "Bob");
        // These names begin neither with the operator prefix nor with a tilde, so no name rule
        // applies to players 3 to 8 by accident.
        for (int p = 3; p <= LAST; p++)
            name(p, ("Player" + std::to_string(p)).c_str());
        // With the group switches off, a result of 1 for Bob can only come from what the case
        // turned on.
        g_cfg_lobby_show_friends = g_cfg_lobby_show_enemies = g_cfg_lobby_show_neutrals = 0;
        g_cfg_lobby_show_hosts = g_cfg_lobby_show_stars = g_cfg_lobby_show_seekers = 0;
        g_cfg_lobby_select_countries = g_cfg_lobby_select_levels = 0;
        // Every country and level starts selected, but the arrays matter only once the matching
        // select switch is on. A case can then clear a single entry and know that this entry
        // caused the refusal.
        set_all(g_cfg_lobby_show, CFG_COUNTRY_MAX, 1);
        // Seven entries cover levels 0 to 6, so -2, -1 and 7 in the cases lie just outside the
        // array.
        set_all(g_cfg_lobby_show_level, 7, 1);
        g_cfg_table_show_full = g_cfg_table_show_empty = 0;
        g_cfg_table_show_friends = g_cfg_table_show_stars = 0;
        g_cfg_table_hide_permplay = g_cfg_table_hide_permkib = g_cfg_table_hide_nokib = 0;
        g_cfg_table_select_countries = g_cfg_table_select_levels = 0;
        g_cfg_table_select_scoring = 0;
        // The tables have their own country and level arrays, apart from the people's. One case
        // clears the people's entry 4 and expects the table to stay visible.
        set_all(g_cfg_tables_show, CFG_COUNTRY_MAX, 1);
        set_all(g_cfg_table_show_level, 7, 1);
        // Eight entries serve table types 1 to 8, with the entry at type - 1: type 3 is governed
        // by entry 2, and type 8 by entry 7.
        set_all(g_cfg_table_show_scoring, 8, 1);
        g_lobby_money_access = 0;
        g_lobby_current_room = 5;
        // Wipes seats, reservations and flags left by the case before, as the same record is used
        // again. The zeroed name fields also give the reservation helper its ending zero.
        table = TableRecord{};
        // Bob is the host but sits in no seat, so the baseline table counts as having nobody
        // seated.
        table.host = BOB;
        table.type = 1;
        table.room = 5;
        // Kibitzers are allowed, so the switch that hides tables without them has no effect until
        // a case sets this to 0.
        table.kibitzing = 2;
        table.channel = -1;
    }
    void TearDown() override
    {
        memcpy(g_cfg_operator_prefix, saved_prefix, sizeof saved_prefix);
        // A pointer left here would refer to the table member of a fixture that no longer exists.
        for (int p = 0; p <= LAST; p++)
            g_srv_player_table[p] = nullptr;
        g_lobby_tables_first = nullptr;
        g_net_own_player = 0;
        g_lobby_current_room = -1;
    }
    // Seats players 2.. in seats 1..n of the table.
    void seat(int n)
    {
        // Both directions are set, the seat's player and the player's table, because a player with
        // only the table pointer is a watcher. For example seat(4) puts players 2, 3, 4 and 5 in
        // seats 1 to 4, which leaves 6 free as an onlooker. n must not exceed 4.
        for (int s = 1; s <= n; s++) {
            table.seat[s] = BOB + s - 1;
            g_srv_player_table[BOB + s - 1] = &table;
        }
    }
};

// The rule text is what a failure prints through SCOPED_TRACE, so it should identify the case by
// itself. The setup runs on a fresh baseline and need not undo anything.
struct Case {
    const char *rule;
    std::function<void()> setup;
    int player;
    int expected;
};

// The reset is passed in as a function because SetUp and TearDown are protected members, which a
// free function can't call.
void run_user_cases(const std::vector<Case> &cases, const std::function<void()> &reset)
{
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rule);
        // Reset goes before the setup: a case that changed the prefix or a status must not
        // influence the next one. The last case's state is left for the fixture's own TearDown.
        reset();
        c.setup();
        EXPECT_EQ(c.expected, lobby_user_passes_filter(c.player));
    }
}

// Faults: a rule missing, or taken out of turn (an enemy or a listed user
// let through by a group switch, an operator let through as staff or as a
// star), the operator prefix compared with case or as a literal instead of
// the setting, a country or level outside its switches read out of bounds.
TEST_F(LobbyFilters, PeopleFilterRulesInOrder)
{
    // Bob passes with this switch alone, so a case that adds one change and expects 0 shows that
    // the change hid him.
    auto neutrals = [] { g_cfg_lobby_show_neutrals = 1; };
    // The neutrals' switch is on as well, because being in a selected country only avoids a
    // refusal and shows nobody by itself. The level helper below works the same way.
    auto countries = [] { g_cfg_lobby_select_countries = 1, g_cfg_lobby_show_neutrals = 1; };
    auto levels = [] { g_cfg_lobby_select_levels = 1, g_cfg_lobby_show_neutrals = 1; };
    auto staff_me = [] { g_srv_player_status[ME] = 2; };
    // Several cases pin the order of two rules rather than one rule. An operator account that is
    // also a friend gives 1, since the friend rule comes before the operator rule, while the same
    // account with a star gives 0. An enemy with staff status gives 0 although staff are shown.
    // Setups join their steps with commas, and those using the helpers above capture them by
    // reference, which holds because the list doesn't outlive the test.
    const std::vector<Case> cases = {
        {"hidden name", [&] { neutrals(), name(BOB, "~Bob"); }, BOB, 0},
        {"no name", [&] { neutrals(), name(BOB, ""); }, BOB, 0},
        {"player number 0", neutrals, 0, 0},
        {"player number past the table", neutrals, SRV_PLAYER_COUNT, 0},
        {"every switch off: myself", [] {}, ME, 1},
        {"every switch off: a neutral", [] {}, BOB, 0},
        {"every switch off: a friend, a star, staff",
         [] { g_srv_player_friend[BOB] = 1, g_srv_player_status2[BOB] = 1, g_srv_player_status[BOB] = 2; },
         BOB, 0},
        {"myself before the country rule", [] { g_cfg_lobby_select_countries = 1, g_srv_player_level[ME] = -1; }, ME, 1},
        {"country not selected", [&] { countries(), g_cfg_lobby_show[4] = 0; }, BOB, 0},
        {"country selected", countries, BOB, 1},
        {"negative country", [&] { countries(), g_srv_player_country[BOB] = -1; }, BOB, 0},
        {"country beyond the list", [&] { countries(), g_srv_player_country[BOB] = CFG_COUNTRY_MAX + 300; }, BOB, 0},
        {"country rule: no level yet", [&] { countries(), g_srv_player_level[BOB] = -1; }, BOB, 0},
        {"country rule: status 0", [&] { countries(), g_srv_player_status[BOB] = 0; }, BOB, 0},
        {"country rule: status 0, I am staff", [&] { countries(), staff_me(), g_srv_player_status[BOB] = 0; }, BOB, 1},
        {"level not selected", [&] { levels(), g_cfg_lobby_show_level[3] = 0; }, BOB, 0},
        {"level selected", levels, BOB, 1},
        {"level below 0", [&] { levels(), g_srv_player_level[BOB] = -2; }, BOB, 0},
        {"level above 6", [&] { levels(), g_srv_player_level[BOB] = 7; }, BOB, 0},
        {"level rule: status 0", [&] { levels(), g_srv_player_status[BOB] = 0; }, BOB, 0},
        {"level rule: status 0, I am staff", [&] { levels(), staff_me(), g_srv_player_status[BOB] = 0; }, BOB, 1},
        {"enemy while enemies hidden, though staff and hosts shown",
         [] { g_srv_player_enemy[BOB] = 1, g_srv_player_status[BOB] = 2, g_cfg_lobby_show_hosts = 1; }, BOB, 0},
        {"listed user, friend shown", [] { g_srv_player_invisible[BOB] = 1, g_srv_player_friend[BOB] = 1, g_cfg_lobby_show_friends = 1; }, BOB, 0},
        {"listed user, I am staff", [&] { neutrals(), staff_me(), g_srv_player_invisible[BOB] = 1; }, BOB, 1},
        {"friend shown", [] { g_cfg_lobby_show_friends = 1, g_srv_player_friend[BOB] = 1; }, BOB, 1},
        {"friend is no neutral", [&] { neutrals(), g_srv_player_friend[BOB] = 1; }, BOB, 0},
        {"enemy shown", [] { g_cfg_lobby_show_enemies = 1, g_srv_player_enemy[BOB] = 1; }, BOB, 1},
        {"enemy is no neutral", [&] { neutrals(), g_cfg_lobby_show_enemies = 0, g_srv_player_enemy[BOB] = 1; }, BOB, 0},
        {"neutral shown", neutrals, BOB, 1},
        {"seeker at no table", [] { g_cfg_lobby_show_seekers = 1, g_srv_player_seeking[BOB] = 1; }, BOB, 1},
        {"not seeking", [] { g_cfg_lobby_show_seekers = 1; }, BOB, 0},
        {"staff shown", [] { g_cfg_lobby_show_hosts = 1, g_srv_player_status[BOB] = 2; }, BOB, 1},
        {"staff switch: not staff", [] { g_cfg_lobby_show_hosts = 1; }, BOB, 0},
        {"operator account, any case",
         [] { g_cfg_lobby_show_hosts = 1, g_srv_player_status[BOB] = 2, name(BOB, "rAzAzEr12"); }, BOB, 0},
        {"operator account is no star either",
         [] { g_cfg_lobby_show_hosts = g_cfg_lobby_show_stars = 1, g_srv_player_status[BOB] = 2,
              g_srv_player_status2[BOB] = 1, name(BOB, "RAZAZER"); }, BOB, 0},
        {"operator account may show as a friend",
         [] { g_cfg_lobby_show_hosts = g_cfg_lobby_show_friends = 1, g_srv_player_status[BOB] = 2,
              g_srv_player_friend[BOB] = 1, name(BOB, "Razazer"); }, BOB, 1},
        {"prefix later in the name", [] { g_cfg_lobby_show_hosts = 1, g_srv_player_status[BOB] = 2, name(BOB, "XRAZAZER"); }, BOB, 1},
        {"prefix from the setting",
         [] { strcpy(g_cfg_operator_prefix, "DESK"), g_cfg_lobby_show_hosts = 1, g_srv_player_status[BOB] = 2, name(BOB, "desk7"); }, BOB, 0},
        {"old prefix no longer the setting",
         [] { strcpy(g_cfg_operator_prefix, "DESK"), g_cfg_lobby_show_hosts = 1, g_srv_player_status[BOB] = 2, name(BOB, "RAZAZER1"); }, BOB, 1},
        {"star shown", [] { g_cfg_lobby_show_stars = 1, g_srv_player_status2[BOB] = 1; }, BOB, 1},
        {"status mark is no star", [] { g_cfg_lobby_show_stars = 1, g_srv_player_status2[BOB] = 2; }, BOB, 0},
    };
    // TearDown has to come first. SetUp saves the current prefix, so running it twice in a row
    // would save "RAZAZER" or a case's "DESK" as the value to restore.
    run_user_cases(cases, [this] { TearDown(), SetUp(); });
}

// Fault: the seekers' switch shows a player who sits in a seat; a watcher
// (at a table, in no seat) sits nowhere and shows.
TEST_F(LobbyFilters, SeekersShowOnlyWhenSeatedNowhere)
{
    g_cfg_lobby_show_seekers = 1;
    g_srv_player_seeking[3] = g_srv_player_seeking[4] = 1;
    seat(2); // players 2 and 3 seated
    g_srv_player_table[4] = &table; // player 4 watches
    // Players 3 and 4 both seek and both point at the table; only the seat differs, so the two
    // results together separate sitting from watching.
    EXPECT_EQ(0, lobby_user_passes_filter(3));
    EXPECT_EQ(1, lobby_user_passes_filter(4));
}

// Faults: the recount runs past the list's count or skips its entries; a
// level -1 is not marked -2 (or a player outside the list is marked).
TEST_F(LobbyFilters, UserRecountAndLevelMarks)
{
    g_cfg_lobby_show_friends = 1;
    g_srv_player_friend[3] = g_srv_player_friend[5] = 1;
    g_srv_player_level[3] = g_srv_player_level[6] = -1;
    // With the count of 4 set below, the recount covers ME, BOB, 3 and 4. Player 5, a friend, and
    // player 6, with level -1, lie beyond it as bait for a loop that runs too far.
    const int order[] = {ME, BOB, 3, 4, 5};
    for (int i = 0; i < 5; i++)
        g_srv_sorted_players[i] = order[i];
    g_srv_sorted_players[5] = 6; // past the count
    g_srv_sorted_player_count = 4;
    // A stale value of 99 shows that the recount starts from zero instead of adding to the old
    // number.
    g_lobby_shown_user_count = 99;
    lobby_count_shown_users();
    EXPECT_EQ(2, g_lobby_shown_user_count); // me and friend 3; friend 5 is past the count
    // Player 3 is in the list with level -1 and gets the mark -2; player 6 has the same level
    // outside the list and keeps -1, and Bob's real level stays as it was.
    EXPECT_EQ(-2, g_srv_player_level[3]);
    EXPECT_EQ(-1, g_srv_player_level[6]);
    EXPECT_EQ(3, g_srv_player_level[BOB]);
    // TearDown doesn't reset this count, so it is cleared here to keep later tests from seeing the
    // list.
    g_srv_sorted_player_count = 0;
}

// Unlike a people case, the setup receives the table record, since most table rules depend on its
// fields as well as on the switches.
struct TableCase {
    const char *rule;
    std::function<void(TableRecord &)> setup;
    int expected;
};

// Faults: a rule missing or out of turn (a reservation of mine overriding
// the permission switches, or not overriding invisibility and scoring), the
// reservation compared with case, a scoring flag taken for the wrong type,
// types 0 and 9 let through the scoring selection, a seated player's status,
// country or level not checked, a foreign reservation not counted as a
// taken seat, the empty/full/star/friend switches mixed up.
TEST_F(LobbyFilters, TableFilterRulesInOrder)
{
    // The copy stops one byte short of the field, and the zeroed record supplies the ending zero.
    // SetUp must therefore have run before a reservation is made.
    auto reserve = [](TableRecord &t, int s, const char *who) {
        strncpy(t.reserved[s], who, LOBBY_RESERVED_NAME_SIZE - 1);
    };
    // Shows a table with fewer than four seats taken, not only one without players. It plays the
    // part that the neutrals' switch plays for people: the table is visible unless the case's rule
    // hides it.
    auto empty_shown = [] { g_cfg_table_show_empty = 1; };
    // Permission is 1 for kibitzers, 10 for players and 11 for both, so 11 must trip either hide
    // switch. A seat reserved for the user beats invisibility, the scoring selection and the show
    // switches, but comes after the permission rules. A foreign reservation fills a seat: three
    // players plus "Zed" make four, which is full. With a country or level selection on, a table
    // with no seat taken is hidden, yet one foreign reservation is enough to show it.
    const std::vector<TableCase> cases = {
        {"shown as not full", [&](TableRecord &) { empty_shown(); }, 1},
        {"every switch off", [](TableRecord &) {}, 0},
        {"kibitzers need permission, hidden", [&](TableRecord &t) { empty_shown(), g_cfg_table_hide_permkib = 1, t.permission = 1; }, 0},
        {"both need permission, kibitz hidden", [&](TableRecord &t) { empty_shown(), g_cfg_table_hide_permkib = 1, t.permission = 11; }, 0},
        {"players need permission: kibitz switch", [&](TableRecord &t) { empty_shown(), g_cfg_table_hide_permkib = 1, t.permission = 10; }, 1},
        {"players need permission, hidden", [&](TableRecord &t) { empty_shown(), g_cfg_table_hide_permplay = 1, t.permission = 10; }, 0},
        {"both need permission, play hidden", [&](TableRecord &t) { empty_shown(), g_cfg_table_hide_permplay = 1, t.permission = 11; }, 0},
        {"kibitzers need permission: play switch", [&](TableRecord &t) { empty_shown(), g_cfg_table_hide_permplay = 1, t.permission = 1; }, 1},
        {"no kibitzers, hidden", [&](TableRecord &t) { empty_shown(), g_cfg_table_hide_nokib = 1, t.kibitzing = 0; }, 0},
        {"kibitzers allowed", [&](TableRecord &t) { empty_shown(), g_cfg_table_hide_nokib = 1, t.kibitzing = 1; }, 1},
        {"reserved for me: invisible, scoring off, every switch off",
         [&](TableRecord &t) { reserve(t, 3, "mE"), t.invisible = 1, g_cfg_table_select_scoring = 1, g_cfg_table_show_scoring[0] = 0; }, 1},
        {"reserved for me, permission still hides",
         [&](TableRecord &t) { reserve(t, 3, "Me"), g_cfg_table_hide_permkib = 1, t.permission = 1; }, 0},
        {"invisible", [&](TableRecord &t) { empty_shown(), t.invisible = 1; }, 0},
        {"no name of mine: an unreserved seat is not mine", [&](TableRecord &t) { empty_shown(), t.invisible = 1, name(ME, ""); }, 0},
        {"invisible, I am staff", [&](TableRecord &t) { empty_shown(), t.invisible = 1, g_srv_player_status[ME] = 2; }, 1},
        {"scoring off for the type", [&](TableRecord &t) { empty_shown(), g_cfg_table_select_scoring = 1, t.type = 3, g_cfg_table_show_scoring[2] = 0; }, 0},
        {"scoring on for the type", [&](TableRecord &t) { empty_shown(), g_cfg_table_select_scoring = 1, t.type = 3, g_cfg_table_show_scoring[3] = 0; }, 1},
        {"type 8, last scoring", [&](TableRecord &t) { empty_shown(), g_cfg_table_select_scoring = 1, t.type = 8; }, 1},
        {"type 0 with scoring selection", [&](TableRecord &t) { empty_shown(), g_cfg_table_select_scoring = 1, t.type = 0; }, 0},
        {"type 9 with scoring selection", [&](TableRecord &t) { empty_shown(), g_cfg_table_select_scoring = 1, t.type = 9; }, 0},
        {"type 9 without scoring selection", [&](TableRecord &t) { empty_shown(), t.type = 9; }, 1},
        {"country selection, seated player not selected",
         [&](TableRecord &) { empty_shown(), seat(2), g_cfg_table_select_countries = 1, g_srv_player_country[3] = 7, g_cfg_tables_show[7] = 0; }, 0},
        {"country selection, seated players selected", [&](TableRecord &) { empty_shown(), seat(2), g_cfg_table_select_countries = 1; }, 1},
        {"country selection, negative country",
         [&](TableRecord &) { empty_shown(), seat(2), g_cfg_table_select_countries = 1, g_srv_player_country[BOB] = -1; }, 0},
        {"country selection, country beyond the list",
         [&](TableRecord &) { empty_shown(), seat(2), g_cfg_table_select_countries = 1, g_srv_player_country[BOB] = 900; }, 0},
        {"the people's country switches do not count",
         [&](TableRecord &) { empty_shown(), seat(2), g_cfg_table_select_countries = 1, g_cfg_lobby_show[4] = 0; }, 1},
        {"level selection, level above 6", [&](TableRecord &) { empty_shown(), seat(1), g_cfg_table_select_levels = 1, g_srv_player_level[BOB] = 7; }, 0},
        {"level selection, no level", [&](TableRecord &) { empty_shown(), seat(1), g_cfg_table_select_levels = 1, g_srv_player_level[BOB] = -1; }, 0},
        {"level selection, level off", [&](TableRecord &) { empty_shown(), seat(1), g_cfg_table_select_levels = 1, g_cfg_table_show_level[3] = 0; }, 0},
        {"level selection, level on", [&](TableRecord &) { empty_shown(), seat(1), g_cfg_table_select_levels = 1; }, 1},
        {"selection, seated status 0", [&](TableRecord &) { empty_shown(), seat(1), g_cfg_table_select_levels = 1, g_srv_player_status[BOB] = 0; }, 0},
        {"selection, seated status 0, I am staff",
         [&](TableRecord &) { empty_shown(), seat(1), g_cfg_table_select_levels = 1, g_srv_player_status[BOB] = 0, g_srv_player_status[ME] = 2; }, 1},
        {"no selection, seated status 0", [&](TableRecord &) { empty_shown(), seat(1), g_srv_player_status[BOB] = 0; }, 1},
        {"selection, nobody seated", [&](TableRecord &) { empty_shown(), g_cfg_table_select_countries = 1; }, 0},
        {"selection, only a foreign reservation", [&](TableRecord &t) { empty_shown(), g_cfg_table_select_countries = 1, reserve(t, 2, "Zed"); }, 1},
        {"four seated, only empty tables shown", [&](TableRecord &) { empty_shown(), seat(4); }, 0},
        {"four seated, full tables shown", [&](TableRecord &) { g_cfg_table_show_full = 1, seat(4); }, 1},
        {"three seated, full tables shown", [&](TableRecord &) { g_cfg_table_show_full = 1, seat(3); }, 0},
        {"three seated and a foreign reservation is full", [&](TableRecord &t) { g_cfg_table_show_full = 1, seat(3), reserve(t, 4, "Zed"); }, 1},
        {"three seated and a foreign reservation is not empty", [&](TableRecord &t) { empty_shown(), seat(3), reserve(t, 4, "Zed"); }, 0},
        {"a star seated", [&](TableRecord &) { g_cfg_table_show_stars = 1, seat(4), g_srv_player_status2[4] = 1; }, 1},
        {"no star seated", [&](TableRecord &) { g_cfg_table_show_stars = 1, seat(4), g_srv_player_status2[4] = 2; }, 0},
        {"a friend seated", [&](TableRecord &) { g_cfg_table_show_friends = 1, seat(4), g_srv_player_friend[5] = 1; }, 1},
        {"a friend only watching", [&](TableRecord &) { g_cfg_table_show_friends = 1, seat(4), g_srv_player_friend[6] = 1, g_srv_player_table[6] = &table; }, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rule);
        // The setup below takes the same member that SetUp has just cleared, so the order of these
        // two lines can't be swapped.
        TearDown(), SetUp();
        c.setup(table);
        EXPECT_EQ(c.expected, lobby_table_passes_filter(&table));
    }
    // A missing record is answered with 0 and must not be read.
    EXPECT_EQ(0, lobby_table_passes_filter(nullptr));
}

// Faults: a waiting money table hidden from users without money-bridge
// access or put through the later switches; robots counted as humans; four
// reserved seats not counting as a second player; other money tables shown
// without access.
TEST_F(LobbyFilters, MoneyRoomTables)
{
    // Seat 1 is reserved too, although Bob sits there.
    auto reserve_all = [](TableRecord &t) {
        for (int s = 1; s <= 4; s++)
            strcpy(t.reserved[s], "Zed");
    };
    // A name beginning with two tildes marks a robot, so Bob with "~~rob" is still one human
    // waiting and the table shows. A second human, or four reserved seats, ends the waiting: the
    // table then needs money access and must also pass the ordinary switches. The last case
    // replaces Bob in seat 1, leaving no human at all.
    const std::vector<TableCase> cases = {
        {"one human waiting", [](TableRecord &) {}, 1},
        {"one human waiting, permission hidden", [](TableRecord &t) { g_cfg_table_hide_permkib = 1, t.permission = 11; }, 1},
        {"one human and a robot", [](TableRecord &t) { t.seat[3] = 3, name(3, "~~rob"); }, 1},
        {"two humans", [](TableRecord &t) { t.seat[3] = 3; }, 0},
        {"two humans, access, shown as not full", [](TableRecord &t) { t.seat[3] = 3, g_lobby_money_access = 1; }, 1},
        {"two humans, access, every switch off", [](TableRecord &t) { t.seat[3] = 3, g_lobby_money_access = 1, g_cfg_table_show_empty = 0; }, 0},
        {"one human, four seats reserved", reserve_all, 0},
        {"one human, four seats reserved, access, full shown",
         [&](TableRecord &t) { reserve_all(t), g_lobby_money_access = 1, g_cfg_table_show_full = 1; }, 1},
        {"one human, four seats reserved, access, full hidden",
         [&](TableRecord &t) { reserve_all(t), g_lobby_money_access = 1; }, 0},
        {"only robots", [](TableRecord &t) { t.seat[1] = 4, name(4, "~~Mtwo"); }, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rule);
        TearDown(), SetUp();
        // Both rooms are set after the reset, which puts them back to 5. They stay equal so that
        // the table belongs to the room being viewed.
        g_lobby_current_room = table.room = 90;
        // On by default here, so that two humans without access are hidden for lack of access and
        // not because of a switch.
        g_cfg_table_show_empty = 1;
        table.seat[1] = BOB;
        g_srv_player_table[BOB] = &table;
        c.setup(table);
        EXPECT_EQ(c.expected, lobby_table_passes_filter(&table));
    }
}

// Faults: tables of other rooms, chat rooms (98) or bidding tables (100)
// counted, or a table failing the filter counted.
TEST_F(LobbyFilters, TableRecountCoversTheCurrentRoomOnly)
{
    g_cfg_table_show_empty = 1;
    // Six tables in one linked list, of which only the first two should count in room 5: the third
    // is in room 7, the next two have types 98 and 100, and the last is invisible.
    TableRecord t[6]{};
    const int rooms[6] = {5, 5, 7, 5, 5, 5};
    const int types[6] = {1, 3, 1, 98, 100, 2};
    for (int i = 0; i < 6; i++) {
        t[i].host = 3 + i;
        t[i].room = rooms[i];
        t[i].type = types[i];
        t[i].kibitzing = 2;
        // The last record must end the chain with null, as the recount follows these links.
        t[i].next = i < 5 ? &t[i + 1] : nullptr;
    }
    t[5].invisible = 1; // fails the filter
    g_lobby_tables_first = t;
    g_lobby_shown_table_count = 99;
    lobby_count_shown_tables();
    EXPECT_EQ(2, g_lobby_shown_table_count);
    // Only the third table is in room 7. A result of 1 rather than 3 also shows that the second
    // recount doesn't add to the first.
    g_lobby_current_room = 7;
    lobby_count_shown_tables();
    EXPECT_EQ(1, g_lobby_shown_table_count);
    // The records are local to this test and are gone before TearDown runs, so the list head is
    // cleared while they still exist.
    g_lobby_tables_first = nullptr;
}

} // namespace
