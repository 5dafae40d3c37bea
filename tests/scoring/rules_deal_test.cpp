// The scoring rules over the current deal's globals: the duplicate score
// in every table context, IMPs and board-a-match, the dealer and
// vulnerability of every board with and without remapping, and the rubber
// sheet's vulnerability. Expected values come from the laws and the
// standard 16-board cycle, written here.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "movie/lin_deal_state.h"
#include "movie/rules_deal.h"
#include "tourney/records/trn_records.h"

namespace {

enum { NT = 0, SPADES = 1, HEARTS = 2, DIAMONDS = 3, CLUBS = 4 };
enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };

// The standard 16-board cycle: dealer; North-South and East-West vulnerable.
const struct {
    int dealer, ns, ew;
} kCycle[16] = {
    {NORTH, 0, 0}, {EAST, 1, 0}, {SOUTH, 0, 1}, {WEST, 1, 1}, {NORTH, 1, 0}, {EAST, 0, 1},
    {SOUTH, 1, 1}, {WEST, 0, 0}, {NORTH, 0, 1}, {EAST, 1, 1}, {SOUTH, 0, 0}, {WEST, 1, 0},
    {NORTH, 1, 1}, {EAST, 0, 0}, {SOUTH, 1, 0}, {WEST, 0, 1},
};

struct DealRules : testing::Test {
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear()
    {
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_table_kind = -1;
        g_net_broadcast_operator = 0;
        g_rules_force_score = 0;
        g_deal_bam_scoring = 0;
        g_rules_board_remap_on = 0;
        g_deal_first_board = 1;
        g_deal_board = 0;
        g_deal_vul_ns = g_deal_vul_ew = 0;
        memset(g_deal_board_numbers, 0, sizeof g_deal_board_numbers);
        memset(g_rules_rubber_below, 0, sizeof g_rules_rubber_below);
        memset(g_rules_rubber_above, 0, sizeof g_rules_rubber_above);
    }
    // The contract level + strain by declarer, doubling 0/2/4, with the
    // declaring side's tricks.
    static int score(int level, int strain, int declarer, int doubling, int taken)
    {
        g_deal_contract_tricks = level + 6;
        g_res_contract_strain = strain;
        g_res_declarer = declarer;
        g_res_contract_doubling = doubling;
        g_res_ns_tricks = taken;
        return rules_duplicate_score();
    }
    static void at_table(int kind)
    {
        g_net_online = 1;
        g_lobby_view = -4;
        g_net_table_kind = kind;
    }
};

// Catches: the declarer's side read with the other side's vulnerability,
// so East-West contracts score as North-South's (both seats of each side).
TEST_F(DealRules, DuplicateScoreUsesTheDeclaringSidesVulnerability)
{
    g_deal_vul_ns = 1;
    g_deal_vul_ew = 0;
    EXPECT_EQ(score(3, NT, SOUTH, 0, 9), 600);
    EXPECT_EQ(score(3, NT, NORTH, 0, 9), 600);
    EXPECT_EQ(score(3, NT, WEST, 0, 9), 400);
    EXPECT_EQ(score(3, NT, EAST, 0, 9), 400);
    EXPECT_EQ(score(1, NT, EAST, 2, 6), -100);
    EXPECT_EQ(score(1, NT, NORTH, 2, 6), -200);
    g_deal_contract_tricks = 0;   // passed out
    EXPECT_EQ(rules_duplicate_score(), 0);
}

// Every declarer seat on every board of the cycle, so each side declares
// under each of the four vulnerability combinations. The laws: 4S made
// 420 / 620, 6H made 980 / 1430, 3NT doubled down two -300 / -500, 1NT
// redoubled down one -200 / -400 (not vulnerable / vulnerable). Catches:
// the score taking the vulnerability of the wrong side, of one seat of a
// side only, or of the board's dealer.
TEST_F(DealRules, EveryDeclarerUnderEveryVulnerability)
{
    for (int board = 1; board <= 16; board++)
        for (int declarer = 1; declarer <= 4; declarer++) {
            SCOPED_TRACE(testing::Message() << "board " << board << ", declarer " << declarer);
            g_deal_board = board;
            rules_set_dealer_vulnerability();
            const bool ns = declarer == SOUTH || declarer == NORTH;
            const bool vul = ns ? kCycle[board - 1].ns : kCycle[board - 1].ew;
            EXPECT_EQ(score(4, SPADES, declarer, 0, 10), vul ? 620 : 420);
            EXPECT_EQ(score(6, HEARTS, declarer, 0, 12), vul ? 1430 : 980);
            EXPECT_EQ(score(3, NT, declarer, 2, 7), vul ? -500 : -300);
            EXPECT_EQ(score(1, NT, declarer, 4, 6), vul ? -400 : -200);
        }
}

// Catches: the minibridge rules applied away from an online minibridge
// table or its vulnerability kept there; a teaching table scoring without
// the broadcast operator or the forcing caller, or never scoring.
TEST_F(DealRules, TableContextOfTheScore)
{
    g_deal_vul_ns = 1;
    at_table(6);
    EXPECT_EQ(score(4, SPADES, SOUTH, 0, 11), 415);
    EXPECT_EQ(score(2, HEARTS, NORTH, 0, 8), 85);
    EXPECT_EQ(score(4, SPADES, SOUTH, 0, 9), -50);   // nobody vulnerable
    g_lobby_view = 0;                                  // online, but in the lobby
    EXPECT_EQ(score(4, SPADES, SOUTH, 0, 11), 650);
    g_net_online = 0;
    g_lobby_view = -4;
    EXPECT_EQ(score(4, SPADES, SOUTH, 0, 11), 650);

    at_table(4);
    EXPECT_EQ(score(4, SPADES, SOUTH, 0, 10), 0);
    g_rules_force_score = 1;
    EXPECT_EQ(score(4, SPADES, SOUTH, 0, 10), 620);
    g_rules_force_score = 0;
    g_net_broadcast_operator = 1;
    EXPECT_EQ(score(4, SPADES, SOUTH, 0, 10), 620);
}

// Catches: board-a-match ignored, or IMPs given under it.
TEST_F(DealRules, ImpsAndBoardAMatch)
{
    EXPECT_EQ(rules_imps(45), 1);
    EXPECT_EQ(rules_imps(95), 3);
    EXPECT_EQ(rules_imps(-500), 0);
    g_deal_bam_scoring = 1;
    EXPECT_EQ(rules_imps(10), 2);
    EXPECT_EQ(rules_imps(0), 1);
    EXPECT_EQ(rules_imps(-10), 0);
    g_deal_bam_scoring = 0;

    // The user's tournament decides too: a team match scored board-a-match
    // (kind 2, scoring 1), not a pairs event scored by matchpoints (kind 1,
    // scoring 1) nor a team match scored by IMPs.
    TourneyRecord tourney = {};
    const struct {
        int kind, scoring, imps_of_95;
    } events[] = {{2, 1, 2}, {1, 1, 3}, {2, 0, 3}};
    for (const auto &e : events) {
        SCOPED_TRACE(testing::Message() << "kind " << e.kind << ", scoring " << e.scoring);
        tourney.kind = e.kind;
        tourney.scoring = e.scoring;
        g_srv_current_tourney = &tourney;
        EXPECT_EQ(rules_imps(95), e.imps_of_95);
        EXPECT_EQ(rules_imps(0), e.imps_of_95 == 2 ? 1 : 0);
    }
    g_srv_current_tourney = nullptr;
}

// Catches: a dealer or vulnerability wrong for any board of the cycle, the
// cycle restarting wrong after 16 or 32, board 0 overwriting the deal.
TEST_F(DealRules, DealerAndVulnerabilityOfBoards1To36)
{
    for (int board = 1; board <= 36; board++) {
        SCOPED_TRACE(board);
        g_deal_board = board;
        g_deal_dealer = g_deal_vul_ns = g_deal_vul_ew = -1;
        rules_set_dealer_vulnerability();
        EXPECT_EQ(g_deal_dealer, kCycle[(board - 1) % 16].dealer);
        EXPECT_EQ(g_deal_vul_ns, kCycle[(board - 1) % 16].ns);
        EXPECT_EQ(g_deal_vul_ew, kCycle[(board - 1) % 16].ew);
    }
    g_deal_board = 0;
    g_deal_dealer = EAST;
    g_deal_vul_ns = 1;
    g_deal_vul_ew = 0;
    rules_set_dealer_vulnerability();
    EXPECT_EQ(g_deal_dealer, EAST);
    EXPECT_EQ(g_deal_vul_ns, 1);
    EXPECT_EQ(g_deal_vul_ew, 0);
}

// Catches: the mapped number ignored, a mapped 0 or negative number used
// as the board, the map read outside its table (an overflow of
// position - first board included), g_deal_board itself rewritten.
TEST_F(DealRules, RemappedBoardNumbers)
{
    g_rules_board_remap_on = 1;
    g_deal_first_board = 5;
    g_deal_board_numbers[0] = 4;    // position 5 is board 4: West, both vulnerable
    g_deal_board_numbers[1] = 0;    // position 6 unknown
    g_deal_board_numbers[2] = -3;   // position 7 unknown
    g_deal_board = 5;
    rules_set_dealer_vulnerability();
    EXPECT_EQ(g_deal_board, 5);
    EXPECT_EQ(g_deal_dealer, WEST);
    EXPECT_EQ(g_deal_vul_ns + g_deal_vul_ew, 2);
    g_deal_board = 6;               // board 6: East, East-West
    rules_set_dealer_vulnerability();
    EXPECT_EQ(g_deal_dealer, EAST);
    EXPECT_EQ(g_deal_vul_ns, 0);
    EXPECT_EQ(g_deal_vul_ew, 1);
    g_deal_board = 7;               // board 7: South, both
    rules_set_dealer_vulnerability();
    EXPECT_EQ(g_deal_dealer, SOUTH);
    EXPECT_EQ(g_deal_vul_ns + g_deal_vul_ew, 2);
    for (int position : {4, 5 + DEAL_BOARD_NUMBERS, INT_MAX}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(deal_board_number(position), 0);
    }
    g_deal_first_board = INT_MIN;
    EXPECT_EQ(deal_board_number(INT_MAX), 0);
    g_deal_first_board = INT_MAX;
    EXPECT_EQ(deal_board_number(INT_MIN), 0);
    g_deal_board = 1;               // no map entry: board 1 as it is
    rules_set_dealer_vulnerability();
    EXPECT_EQ(g_deal_dealer, NORTH);
}

// Each side's first game at 99 and at 100 points, in every pairing: a side
// is vulnerable from 100 in its first slot on. Points in the second slot
// alone make nobody vulnerable. Catches: the threshold one point off, one
// side's flag read from the other side's slot, the second slot read.
TEST_F(DealRules, RubberVulnerabilityForEachSideAtTheGameThreshold)
{
    const int points[3] = {0, 99, 100};
    for (int ns : points)
        for (int ew : points) {
            SCOPED_TRACE(testing::Message() << "NS " << ns << ", EW " << ew);
            memset(g_rules_rubber_below, 0, sizeof g_rules_rubber_below);
            g_rules_rubber_below[0][0] = ns;
            g_rules_rubber_below[0][1] = ew;
            g_rules_rubber_below[1][0] = g_rules_rubber_below[1][1] = 100;
            EXPECT_EQ(rules_rubber_vulnerability(), ns >= 100 ? 1 : 0);
            EXPECT_EQ(g_deal_vul_ns, ns >= 100 ? 1 : 0);
            EXPECT_EQ(g_deal_vul_ew, ew >= 100 ? 1 : 0);
        }
}

// Catches: the rubber sheet ignored at an online rubber table (or used
// elsewhere), a side's vulnerability read from the wrong slot or side.
TEST_F(DealRules, RubberTableTakesVulnerabilityFromTheSheet)
{
    at_table(3);
    g_rules_rubber_below[0][1] = 120;   // East-West won a game
    g_deal_board = 2;                   // board 2 would make North-South vulnerable
    rules_set_dealer_vulnerability();
    EXPECT_EQ(g_deal_dealer, EAST);
    EXPECT_EQ(g_deal_vul_ns, 0);
    EXPECT_EQ(g_deal_vul_ew, 1);
    g_rules_rubber_below[0][0] = 100;
    EXPECT_EQ(rules_rubber_vulnerability(), 1);
    EXPECT_EQ(g_deal_vul_ns, 1);
    // Board 0 at a rubber table: the sheet still decides.
    memset(g_rules_rubber_below, 0, sizeof g_rules_rubber_below);
    g_deal_board = 0;
    rules_set_dealer_vulnerability();
    EXPECT_EQ(g_deal_vul_ns + g_deal_vul_ew, 0);
    // Elsewhere the board decides.
    g_net_table_kind = 1;
    g_rules_rubber_below[0][1] = 120;
    g_deal_board = 2;
    rules_set_dealer_vulnerability();
    EXPECT_EQ(g_deal_vul_ns, 1);
    EXPECT_EQ(g_deal_vul_ew, 0);
    // The reset clears the sheet and, at a rubber table, the vulnerability.
    g_net_table_kind = 3;
    g_rules_rubber_above[1] = 300;
    rules_reset_rubber_score();
    EXPECT_EQ(g_rules_rubber_above[1], 0);
    EXPECT_EQ(g_rules_rubber_below[0][1], 0);
    EXPECT_EQ(g_deal_vul_ns + g_deal_vul_ew, 0);
}

} // namespace
