// The defence's play search on hand-built endgames: made or beaten and the
// card it settles on, the quick mode's stop at declarer's first trick, and
// that the search leaves the play record, the suit lengths and the owners as
// they were (it writes the lines it examines into the record).
#include <gtest/gtest.h>

#include "defence_fixture.h"

using namespace defence_test;

namespace {

// Notrump, two cards each, West to lead trick 12. Only the heart ace beats a
// contract that needs one of the last two tricks: after it West leads the
// spade two to East's ace. The spade two at once lets East win the spade
// but then lead the club two to South's ace.
Position two_card_ending(int needed, const char *west)
{
    Position p{};
    p.hands[1] = "3...A";
    p.hands[2] = west;
    p.hands[3] = "K.K..";
    p.hands[4] = "A...2";
    p.strain = 0;
    p.trick = 12;
    p.leader = 2;
    p.ns_before = 7;
    p.needed = needed;
    return p;
}

struct SearchCase {
    const char *name;
    const char *west;
    int needed;
    bool made;
    const char *lead; // the card the search leaves for West, null when made
};

} // namespace

TEST(ProbSearch, TwoCardEndings)
{
    const SearchCase cases[] = {
        // Needs 8: one more trick; only the heart ace denies it.
        {"only the ace beats", "2.A..", 8, false, "HA"},
        // Needs 7: North-South already have it.
        {"already made", "2.A..", 7, true, nullptr},
        // Needs 9: both tricks; any lead beats, the first one tried is the spade.
        {"any card beats", "2.A..", 9, false, "S2"},
        // With the heart two instead of the ace West cannot stop the trick.
        {"no defence", "2.2..", 8, true, nullptr},
    };
    for (const SearchCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (int full = 0; full <= 1; full++) {
            set_up(two_card_ending(c.needed, c.west));
            g_prob_search_full = full;
            prob_build_suit_lists();
            const int result = prob_search_tricks(11, 4);
            if (c.made) {
                EXPECT_EQ(result, c.needed);
            } else {
                EXPECT_LE(result, 0);
                const PlayedCard left = deal_played_card(12, 1);
                EXPECT_EQ(left.seat, 2);
                EXPECT_EQ(left.suit * 20 + left.rank, card(c.lead));
            }
        }
    }
}

// West must let North win the first trick (all its cards are low hearts);
// afterwards North has only spades into East's ace, king and queen. North-
// South need two of the four tricks and get one: full mode finds the
// contract beaten; the quick mode counts North's first trick as success.
TEST(ProbSearch, QuickModeStopsAtDeclarersFirstTrick)
{
    Position p{};
    p.hands[1] = "...5432";
    p.hands[2] = ".5432..";
    p.hands[3] = "432.A..";
    p.hands[4] = "AKQ..2.";
    p.strain = 0;
    p.trick = 10;
    p.leader = 2;
    p.ns_before = 7;
    p.needed = 9;

    set_up(p);
    g_prob_search_full = 1;
    prob_build_suit_lists();
    EXPECT_LE(prob_search_tricks(9, 4), 0);

    set_up(p);
    g_prob_search_full = 0;
    prob_build_suit_lists();
    EXPECT_EQ(prob_search_tricks(9, 4), 9);
}

// Trumps: East, out of diamonds, must ruff South's diamond ace and cash the
// heart ace; a discard lets South win two more tricks.
TEST(ProbSearch, RuffsOnlyWhenOutOfTheSuitLed)
{
    Position p{};
    p.hands[1] = "..A3.A";  // South: diamond ace, diamond three, club ace
    p.hands[2] = "..J.KQ"; // West
    p.hands[3] = "..T9.2"; // North
    p.hands[4] = "2.A..J"; // East: spade two (trump), heart ace, club jack
    p.strain = 1;           // spades
    p.trick = 11;
    p.leader = 1;
    p.ns_before = 8;
    p.needed = 10;          // two of the last three
    set_up(p);
    play(1, "DA");
    play(2, "DJ");
    play(3, "D9");
    g_prob_search_full = 1;
    prob_build_suit_lists();
    // East ruffs (spade two), cashes the heart ace: two defence tricks.
    EXPECT_LE(prob_search_tricks(11, 3), 0);
    const PlayedCard left = deal_played_card(11, 4);
    EXPECT_EQ(left.seat, 4);
    EXPECT_EQ(left.suit * 20 + left.rank, card("S2"));

    // In notrump the same cards cannot ruff: South's ace wins and the club
    // ace makes ten.
    set_up(p);
    g_res_contract_strain = 0;
    play(1, "DA");
    play(2, "DJ");
    play(3, "D9");
    g_prob_search_full = 1;
    prob_build_suit_lists();
    EXPECT_EQ(prob_search_tricks(11, 3), 10);
}

// A search leaves every record entry after the position it settles on, the
// suit lengths, the card owners and the suit lists as they were. The fault
// caught: a search that leaves its examined line (or a raised suit-list
// entry) behind.
TEST(ProbSearch, LeavesThePlayStateAsItWas)
{
    Position p{};
    p.hands[1] = "A2.K3..";
    p.hands[2] = "KQ.A2..";
    p.hands[3] = "43.QJ..";
    p.hands[4] = "JT.54..";
    p.strain = 2;
    p.trick = 10;
    p.leader = 2;
    p.ns_before = 6;
    p.needed = 8;
    set_up(p);
    // Marks in the entries the search will write, to see them come back.
    for (int t = 10; t <= 13; t++)
        for (int q = 1; q <= 4; q++) {
            PlayedCard mark{};
            mark.seat = 9;
            mark.rank = t;
            mark.suit = q;
            mark.win_seat = 7;
            mark.ns_tricks = 55;
            deal_set_played_card(t, q, mark);
        }
    PlayedCard record[14][5];
    memcpy(record, g_deal_play_record, sizeof record);
    int lengths[5][5], owners[5][15];
    memcpy(lengths, g_tbl_suit_length, sizeof lengths);
    memcpy(owners, g_prob_card_owners, sizeof owners);
    for (int full = 0; full <= 1; full++) {
        SCOPED_TRACE(full);
        g_prob_search_full = full;
        prob_build_suit_lists();
        int lists[5][5][16];
        memcpy(lists, g_prob_suit_lists, sizeof lists);
        prob_search_tricks(9, 4);
        EXPECT_EQ(memcmp(lists, g_prob_suit_lists, sizeof lists), 0);
        EXPECT_EQ(memcmp(lengths, g_tbl_suit_length, sizeof lengths), 0);
        EXPECT_EQ(memcmp(owners, g_prob_card_owners, sizeof owners), 0);
        // The settled card is at (10, 1) and is West's; nothing else moved.
        EXPECT_EQ(deal_played_card(10, 1).seat, 2);
        for (int t = 1; t <= 13; t++)
            for (int q = 1; q <= 4; q++) {
                if (t == 10 && q == 1)
                    continue;
                SCOPED_TRACE(testing::Message() << "trick " << t << " position " << q);
                EXPECT_EQ(memcmp(&record[t][q], &g_deal_play_record[t][q], sizeof(PlayedCard)), 0);
            }
        deal_set_played_card(10, 1, record[10][1]);
    }
}

// The search runs on the window's thread, so it stops after a bounded
// number of positions and then answers "made" (the rules and heuristic
// choose the card). A full deal in full mode after West's club king
// examines far more positions than the bound. Catches: a bound that is
// not checked (the search runs on for minutes), positions counted past the
// bound, an answer other than made once cut, and the examined line left in
// the record, the suit lists or the suit lengths when the search unwinds
// early.
TEST(ProbSearch, StopsAtItsBoundAndAnswersMade)
{
    const long game_budget = g_prob_search_node_budget;
    ASSERT_GT(game_budget, 0) << "the game's search is bounded";
    clear_all();
    give_hand(1, "AKQT4.A32.K54.32");
    give_hand(2, "87.QJT9.QJT.KQJT");
    give_hand(3, "J95.K54.A732.A54");
    give_hand(4, "632.876.986.9876");
    g_res_contract_strain = 1;
    g_deal_contract_tricks = 10;
    g_prob_trick_number = 1;
    g_prob_trick_position = 1;
    tbl_arrange_hand_cards(1, 4, 1, 4);
    play(2, "CK");
    PlayedCard record[14][5];
    memcpy(record, g_deal_play_record, sizeof record);
    int lengths[5][5];
    memcpy(lengths, g_tbl_suit_length, sizeof lengths);
    g_prob_search_full = 1;
    g_prob_search_node_budget = 5000;
    prob_build_suit_lists();
    int lists[5][5][16];
    memcpy(lists, g_prob_suit_lists, sizeof lists);
    EXPECT_EQ(prob_search_tricks(1, 1), 10);
    EXPECT_EQ(g_prob_search_cut, 1);
    EXPECT_EQ(g_prob_search_nodes, 5001) << "no position examined past the bound";
    EXPECT_EQ(memcmp(lists, g_prob_suit_lists, sizeof lists), 0);
    EXPECT_EQ(memcmp(lengths, g_tbl_suit_length, sizeof lengths), 0);
    for (int t = 1; t <= 13; t++)
        for (int q = 1; q <= 4; q++)
            if (!(t == 1 && q == 2)) {
                SCOPED_TRACE(testing::Message() << "trick " << t << " position " << q);
                EXPECT_EQ(memcmp(&record[t][q], &g_deal_play_record[t][q], sizeof(PlayedCard)), 0);
            }

    // A two-card ending only the heart ace beats (see TwoCardEndings): within
    // a bound of a few positions the answer is "made"; unbounded, "beaten".
    for (long budget : {3L, 0L}) {
        SCOPED_TRACE(budget);
        set_up(two_card_ending(8, "2.A.."));
        g_prob_search_full = 1;
        g_prob_search_node_budget = budget;
        prob_build_suit_lists();
        const int result = prob_search_tricks(11, 4);
        EXPECT_EQ(budget ? 8 : 0, result < 0 ? 0 : result);
        EXPECT_EQ(budget ? 1 : 0, g_prob_search_cut);
    }
    g_prob_search_node_budget = game_budget;
}
