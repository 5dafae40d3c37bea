// The rubber scorer over the current deal: totals grow by each side's
// change, honours come from the dealt cards, the rubber's bonus and text go
// to the right side and the end-of-board pause starts. Under Wine: the
// scorer lives with the wiring layer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "movie/lin_deal_state.h"
#include "movie/rules_deal.h"
#include "trainer/prob_play.h"

namespace {

enum { NT = 0, SPADES = 1, HEARTS = 2 };
enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };

struct RubberScoring : testing::Test {
    void SetUp() override
    {
        lang_free_table(&g_lang_english_table);
        lang_load_table_text("09", &g_lang_english_table,
                             "AF075\tWON700\nAF076\tWON500\nAF077\tLOST700\nAF078\tLOST500\n");
        g_net_table_kind = 3;
        g_rules_ns_total = g_rules_ew_total = 0;
        g_app_pause_timer_on = 0;
        g_rules_rubber_text[0] = 0;
        rules_reset_rubber_score();
        memset(g_prob_card_owners, 0, sizeof g_prob_card_owners);
    }
    void TearDown() override
    {
        lang_free_table(&g_lang_english_table);
        g_net_table_kind = -1;
        g_app_pause_timer_on = 0;
    }
    // Plays a deal: the declaring side's tricks as the scorer takes them.
    static void deal(int declarer, int level, int strain, int doubling, int taken)
    {
        g_res_declarer = declarer;
        g_deal_contract_tricks = level + 6;
        g_res_contract_strain = strain;
        g_res_contract_doubling = doubling;
        g_res_ns_tricks = taken;
        rules_rubber_vulnerability();
        rules_score_rubber_deal();
    }
};

// Catches: the totals not grown by the sheet's change, honours of a
// defender lost when the contract fails, the rubber bonus given to the
// loser, the user's side taken from the wrong seats, the wrong text key.
TEST_F(RubberScoring, TwoNilRubberWonByTheUsersSide)
{
    g_net_own_seat = NORTH;
    // West holds four spade honours; South's 4S goes down one.
    for (int rank = 11; rank <= 14; rank++)
        g_prob_card_owners[SPADES][rank] = -WEST;
    deal(SOUTH, 4, SPADES, 0, 9);
    EXPECT_EQ(g_rules_ew_total, 150);
    EXPECT_EQ(g_rules_ns_total, 0);
    memset(g_prob_card_owners, 0, sizeof g_prob_card_owners);
    deal(SOUTH, 4, HEARTS, 0, 10);   // game
    EXPECT_EQ(g_rules_ns_total, 120);
    EXPECT_STREQ(g_rules_rubber_text, "");
    EXPECT_EQ(g_app_pause_timer_on, 0);
    deal(NORTH, 3, NT, 0, 9);        // second game, vulnerable: 2-0
    EXPECT_EQ(g_rules_rubber_below[1][0], 100);
    EXPECT_EQ(g_rules_ns_total, 120 + 100 + 700);
    EXPECT_EQ(g_rules_ew_total, 150);
    EXPECT_STREQ(g_rules_rubber_text, "WON700");
    EXPECT_EQ(g_app_pause_timer_on, 1);
}

// Catches: a lost 2-1 rubber shown as won or given 700, East as North-South.
TEST_F(RubberScoring, TwoOneRubberLostByTheUsersSide)
{
    g_net_own_seat = EAST;
    deal(NORTH, 4, SPADES, 0, 10);   // NS game
    deal(WEST, 4, SPADES, 0, 10);    // EW game
    deal(NORTH, 4, SPADES, 0, 10);   // NS rubber
    EXPECT_EQ(g_rules_ns_total, 120 + 120 + 500);
    EXPECT_EQ(g_rules_ew_total, 120);
    EXPECT_STREQ(g_rules_rubber_text, "LOST500");
}

// The user in each seat, each side winning the rubber 2-0 and 2-1. Catches:
// the user's side taken from one seat of a partnership (North as
// North-South but South not, West as East-West but East not), the bonus
// credited to the user's side rather than the winner's, 700 and 500 swapped.
TEST_F(RubberScoring, EveryUserSeatAndEitherWinner)
{
    const char *keys[2][2] = {{"LOST500", "LOST700"}, {"WON500", "WON700"}};
    for (int own = SOUTH; own <= EAST; own++)
        for (int winner = 0; winner <= 1; winner++)
            for (int two_nil = 0; two_nil <= 1; two_nil++) {
                SCOPED_TRACE(testing::Message() << "user at " << own << ", winner side " << winner
                                                << (two_nil ? ", 2-0" : ", 2-1"));
                SetUp();
                g_net_own_seat = own;
                const int win_seat = winner == 0 ? NORTH : WEST, lose_seat = winner == 0 ? EAST : SOUTH;
                deal(win_seat, 4, SPADES, 0, 10);       // 120, the first game
                if (!two_nil)
                    deal(lose_seat, 4, SPADES, 0, 10);  // the losers' game
                deal(win_seat, 4, HEARTS, 0, 10);       // the second game
                const int winner_total = 240 + (two_nil ? 700 : 500), loser_total = two_nil ? 0 : 120;
                EXPECT_EQ(g_rules_ns_total, winner == 0 ? winner_total : loser_total);
                EXPECT_EQ(g_rules_ew_total, winner == 1 ? winner_total : loser_total);
                const int own_side = own == WEST || own == EAST ? 1 : 0;
                EXPECT_STREQ(g_rules_rubber_text, keys[own_side == winner][two_nil]);
            }
}

} // namespace
