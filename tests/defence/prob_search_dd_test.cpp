// The play search in full mode against the double-dummy solver (a program we
// did not write) on 100 random endgames of four cards a hand: random trumps
// or notrump, a random leader, declarer South. For every target C of 1 to 4
// of the remaining tricks the search answers "made" exactly when the solver
// gives North-South at least C of them. dd_endgames.h explains how the two
// positions are made the same.
#include <gtest/gtest.h>

#include "dd_endgames.h"

using namespace defence_test;

TEST(ProbSearchSolver, FullModeAgreesOnRandomEndgames)
{
    std::mt19937 rng(20261216);
    int made = 0, beaten = 0;
    for (int n = 0; n < 100; n++) {
        const Endgame e = random_endgame(rng, 4);
        SCOPED_TRACE(testing::Message() << "endgame " << n << ": S " << e.hands[1] << " W " << e.hands[2]
                                        << " N " << e.hands[3] << " E " << e.hands[4] << " strain "
                                        << e.strain << " leader " << e.leader);
        const int ns = solver_ns_tricks(e);
        ASSERT_GE(ns, 0);
        for (int target = 1; target <= 4; target++) {
            SCOPED_TRACE(target);
            const int needed = e.ns_before + target;
            set_up_endgame(e, needed);
            g_prob_search_full = 1;
            prob_build_suit_lists();
            const int result = prob_search_tricks(9, 4);
            EXPECT_EQ(result == needed, ns >= target);
            if (result != needed) {
                EXPECT_LE(result, 0);
            }
            (result == needed ? made : beaten)++;
        }
    }
    // Both answers occur often enough for the comparison to mean something.
    EXPECT_GT(made, 50);
    EXPECT_GT(beaten, 50);
}

// When the defence can beat the contract, the card the search leaves is one
// that keeps North-South below the target: the solver, given that card as
// the lead, agrees.
TEST(ProbSearchSolver, TheCardLeftBeatsTheContract)
{
    std::mt19937 rng(77);
    int checked = 0;
    for (int n = 0; n < 100; n++) {
        Endgame e = random_endgame(rng, 4);
        if (e.leader % 2 == 1)
            continue; // the defence leads
        const int ns = solver_ns_tricks(e);
        const int target = ns + 1;
        if (target > 4)
            continue;
        SCOPED_TRACE(n);
        set_up_endgame(e, e.ns_before + target);
        g_prob_search_full = 1;
        prob_build_suit_lists();
        ASSERT_LE(prob_search_tricks(9, 4), 0);
        const PlayedCard lead = deal_played_card(10, 1);
        ASSERT_EQ(lead.seat, e.leader);
        deal d = solver_deal(e);
        static const int hand_of_seat[5] = {0, 2, 3, 0, 1};
        d.currentTrickSuit[0] = lead.suit - 1;
        d.currentTrickRank[0] = lead.rank;
        d.remainCards[hand_of_seat[e.leader]][lead.suit - 1] &= ~(1u << lead.rank);
        futureTricks fut{};
        ASSERT_EQ(SolveBoard(d, -1, 1, 1, &fut, 0), 1);
        // After the lead the side to play is North-South's.
        EXPECT_LT(fut.score[0], target);
        checked++;
    }
    EXPECT_GT(checked, 10);
}
