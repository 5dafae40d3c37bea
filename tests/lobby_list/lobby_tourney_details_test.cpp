// The hover boxes of the tournament list and the broadcast list: which
// lines a tournament's details box shows for an ordinary entry fee and for
// a money tournament, its strip, where the box goes, and the broadcast
// channel box's seat colours and place. Without a catalogue every text is
// its key, so the expected texts name the keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/lang_table.h"
#include "lobby/lobby_tourney_details.h"
#include "lobby/lobby_tourney_rules.h"
#include "tourney/records/trn_records.h"

namespace {

void set(char *field, size_t size, const char *text)
{
    std::strncpy(field, text, size - 1);
    field[size - 1] = 0;
}
#define SET(t, field, text) set((t).field, sizeof (t).field, text)

TourneyRecord pairs_event()
{
    TourneyRecord t;
    std::memset(&t, 0, sizeof t);
    t.id = 5;
    t.kind = 1;
    t.scoring = 2;
    t.start_minutes = 30;
    t.pair_count = 7;
    t.boards = 24;
    t.boards_per_round = 3;
    t.undo_allowed = 1;
    t.clocked = 1;
    t.swiss = 1;
    SET(t, host, "Director");
    SET(t, name, "Evening Pairs");
    SET(t, description, "Twelve rounds");
    return t;
}

class TourneyDetails : public ::testing::Test {
protected:
    void SetUp() override
    {
        lang_free_table(&g_lang_current_table);
        lang_free_table(&g_lang_english_table);
    }
};

// Catches: the fee's mark taken from the wrong test (a fee-kind tournament,
// value 4 in field 37, shown as a money one), the undo, clock, boards and
// per-round lines shown for a money tournament or left out of an ordinary
// one, the money box not 36 pixels shorter, the fee not in dollars.
TEST_F(TourneyDetails, LinesForOrdinaryFeesAndMoney)
{
    struct Case {
        const char *what, *flags;
        int money;
        LobbyFeeMark mark;
    } cases[] = {
        {"ordinary fee", "", 0, LOBBY_FEE_DOLLAR},
        {"flag 0", "0", 0, LOBBY_FEE_DOLLAR},
        {"fee kind (value 4)", "4", 1, LOBBY_FEE_DOLLAR},
        {"money", "1", 1, LOBBY_FEE_REAL_DOLLAR},
        {"money, value 4 unset", "10", 1, LOBBY_FEE_REAL_DOLLAR},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TourneyRecord t = pairs_event();
        SET(t, entry_fee, "150");
        SET(t, flags, c.flags);
        LobbyTourneyDetailFacts f;
        f.page12 = 1;
        f.user_grid_bottom = 2000;
        const LobbyTourneyDetails d = lobby_tourney_details(f, &t);
        EXPECT_EQ(c.money, d.money);
        EXPECT_EQ(c.mark, d.fee_mark);
        EXPECT_EQ("AC326", d.fee.substr(0, 5)) << "AC326 has no {1}: the fee stays out";
        EXPECT_EQ("AB304: Director", d.director);
        EXPECT_EQ("AC270: Pairs (AC347)", d.kind);
        EXPECT_EQ("AC350: IMPs", d.scoring);
        EXPECT_EQ("AC303", d.entries);
        EXPECT_EQ("AC333: Twelve rounds", d.description);
        if (c.money) {
            EXPECT_EQ("", d.undo);
            EXPECT_EQ("", d.clock);
            EXPECT_EQ("", d.boards);
            EXPECT_EQ("", d.per_round);
        } else {
            EXPECT_EQ("AC275", d.undo);
            EXPECT_EQ("AC273", d.clock);
            EXPECT_EQ("AC271", d.boards);
            EXPECT_EQ("AC272", d.per_round);
        }
        // 5 + 165 - 36M, 40 more for the fee line.
        const LobbyRect b = lobby_tourney_details_box(f, d, 9, LobbyDetailHeights{});
        EXPECT_EQ(5, b.top);
        EXPECT_EQ(5 + 165 - 36 * c.money + 40, b.bottom);
    }
}

// Catches: the fee's amount not put into the text, or shown in cents.
TEST_F(TourneyDetails, FeeAmountInDollars)
{
    ASSERT_EQ(0, lang_load_table_text("09", &g_lang_current_table,
                                      "AC326\tfee {1}\nAC325\tEnter\nAC272\t{1} rounds\n"));
    TourneyRecord t = pairs_event();
    SET(t, entry_fee, "150");
    const LobbyTourneyDetails d = lobby_tourney_details(LobbyTourneyDetailFacts{}, &t);
    EXPECT_EQ("fee $1.50", d.fee);
    EXPECT_EQ("Enter - fee $1.50", d.tip);
    EXPECT_EQ("8 rounds", d.per_round) << "24 boards, 3 a round";
    SET(t, entry_fee, "0");
    const LobbyTourneyDetails free = lobby_tourney_details(LobbyTourneyDetailFacts{}, &t);
    EXPECT_EQ("", free.fee);
    EXPECT_EQ(LOBBY_FEE_NONE, free.fee_mark);
    EXPECT_EQ("Enter", free.tip);
    lang_free_table(&g_lang_current_table);
}

// Catches: the strip shown beside a table for a tournament one cannot join
// (started, or neither desk nor registration open), the wrong strip text
// per place, the box not moved below the list for the first rows (5, or 7
// in a large window), the box moved beside a table.
TEST_F(TourneyDetails, StripAndPlace)
{
    TourneyRecord t = pairs_event();
    LobbyTourneyDetailFacts at_table;
    at_table.at_table = 1;
    EXPECT_EQ("AC392", lobby_tourney_details(at_table, &t).tip);
    EXPECT_EQ(0, lobby_tourney_details(at_table, &t).tip_shown) << "desk and registration shut";
    t.registration_open = 1;
    EXPECT_EQ(1, lobby_tourney_details(at_table, &t).tip_shown);
    t.run_state = 1;
    EXPECT_EQ(0, lobby_tourney_details(at_table, &t).tip_shown) << "started";
    LobbyTourneyDetailFacts lobby;
    EXPECT_EQ(1, lobby_tourney_details(lobby, &t).tip_shown);
    EXPECT_EQ("AC325", lobby_tourney_details(lobby, &t).tip);
    lobby.team_list = 1;
    EXPECT_EQ("AC249", lobby_tourney_details(lobby, &t).tip);

    struct Case {
        int row, large, at_table, top;
    } cases[] = {{0, 0, 0, 5 + 199}, {4, 0, 0, 5 + 199}, {5, 0, 0, 5},  {6, 1, 0, 5 + 289},
                 {7, 1, 0, 5},       {0, 0, 1, 5},       {0, 1, 1, 5}};
    for (const Case &c : cases) {
        LobbyTourneyDetailFacts f;
        f.large = c.large;
        f.at_table = c.at_table;
        const LobbyRect b = lobby_tourney_details_box(f, lobby_tourney_details(f, &t), c.row, {});
        EXPECT_EQ(c.top, b.top) << "row " << c.row << " large " << c.large;
        EXPECT_EQ(221, b.bottom - b.top);
        EXPECT_EQ(600, b.right - b.left);
    }
    // View 12 in the page layout: on the half away from the mouse, never
    // reaching the user grid.
    LobbyTourneyDetailFacts page;
    page.page12 = 1;
    page.client_right = 1000;
    page.user_grid_bottom = 150;
    LobbyTourneyDetails d = lobby_tourney_details(page, &t);
    LobbyRect b = lobby_tourney_details_box(page, d, 0, {300, 0});
    EXPECT_EQ(995, b.right);
    EXPECT_EQ(610, b.left);
    EXPECT_EQ(140, b.bottom) << "cut at the user grid less 10";
    page.mouse_right = 1;
    b = lobby_tourney_details_box(page, d, 0, {});
    EXPECT_EQ(390, b.right);
    EXPECT_EQ(5, b.left);
}

// Catches: a long name or description copied past its field, a title not
// bounded, a start time of -1 or ten years giving a nonsense state, an
// empty list not giving 0 rows.
TEST_F(TourneyDetails, BadRecords)
{
    TourneyRecord t = pairs_event();
    std::memset(t.name, 'N', sizeof t.name); // no NUL at all
    std::memset(t.description, 'D', sizeof t.description);
    std::memset(t.host, 'H', sizeof t.host);
    const LobbyTourneyDetails d = lobby_tourney_details(LobbyTourneyDetailFacts{}, &t);
    EXPECT_EQ(sizeof t.name, d.title.size());
    EXPECT_EQ(7 + sizeof t.description, d.description.size()) << "\"AC333: \" and the field, no more";
    EXPECT_LE(d.director.size(), 7 + sizeof t.host);
    t.start_minutes = -1;
    EXPECT_STREQ("C2006", lobby_tourney_state_text(&t).key);
    t.start_minutes = 10 * 365 * 1440;
    const LobbyTourneyStateText later = lobby_tourney_state_text(&t);
    EXPECT_STREQ("AC327", later.key);
    EXPECT_EQ(3650, later.number);
    EXPECT_EQ(LOBBY_COLOUR_TOURNEY_LIST_LATER, lobby_tourney_details({}, &t).title_colour);
    LobbyTourneyListState s;
    int counts[LOBBY_TOURNEY_GROUPS], listed = -1;
    EXPECT_EQ(0, lobby_tourney_count(s, nullptr, counts, &listed));
    EXPECT_EQ(0, listed);
    LobbyTourneyRow rows[4];
    int skipped = -1;
    EXPECT_EQ(0, lobby_tourney_rows(s, nullptr, 0, rows, 4, &skipped));
    EXPECT_EQ(LobbyTourneyDetails().title, lobby_tourney_details({}, nullptr).title);
}

// Catches: the room's colours swapped (open room shown: East-West TEAM2;
// otherwise North-South), a channel just created ('B') not coloured as the
// closed room, the closed room's names not used for 'C', the seats not
// around the table square, the box not placed by the view's rule.
TEST(BroadcastBox, SeatsAndPlace)
{
    LobbyBroadcastBoxFacts f;
    f.view = 3;
    f.classic_view = 0;
    f.client_right = 1000;
    f.hover_row = 8;
    f.pressed_row = -1;
    struct Case {
        char state;
        int team2[5];
        int closed;
    } cases[] = {{'O', {0, 0, 1, 0, 1}, 0}, {'C', {0, 1, 0, 1, 0}, 1}, {'B', {0, 1, 0, 1, 0}, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        const LobbyBroadcastBox x = lobby_broadcast_box(f, c.state);
        for (int s = 1; s <= 4; s++)
            EXPECT_EQ(c.team2[s], x.seats[s].team2) << "seat " << s;
        EXPECT_EQ(c.closed, x.closed_room);
        EXPECT_EQ(595, x.box.left) << "mouse in the left half: on the right";
        EXPECT_EQ(150, x.box.bottom - x.box.top);
        // South under North, West left of East, all inside the box.
        EXPECT_LT(x.seats[3].tag.bottom, x.seats[1].tag.top);
        EXPECT_LT(x.seats[2].tag.right, x.seats[4].tag.left);
        for (int s = 1; s <= 4; s++) {
            EXPECT_EQ(120, x.seats[s].tag.right - x.seats[s].tag.left);
            EXPECT_GE(x.seats[s].tag.left, x.box.left);
            EXPECT_LE(x.seats[s].tag.right, x.box.right);
            EXPECT_GT(x.seats[s].tag.top, x.title_strip.bottom);
        }
    }
    f.mouse_left_half = 0;
    EXPECT_EQ(5, lobby_broadcast_box(f, 'O').box.left);
    f.hover_row = 2;
    EXPECT_EQ(205, lobby_broadcast_box(f, 'O').box.top) << "an upper row: the box below it";
    f.large = 1;
    EXPECT_EQ(295, lobby_broadcast_box(f, 'O').box.top);
    f.view = -4;
    EXPECT_EQ(5, lobby_broadcast_box(f, 'O').box.top);
    EXPECT_EQ(5, lobby_broadcast_box(f, 'O').box.left);
    f.view = 3;
    f.classic_view = 1;
    EXPECT_EQ(1000 - 405 - 16, lobby_broadcast_box(f, 'O').box.left);
    EXPECT_EQ("AF037", lobby_broadcast_watchers_text(1));
    EXPECT_EQ("AF038", lobby_broadcast_watchers_text(0));
}

} // namespace
