// The scoring rules of bridge as pure functions: the duplicate score of
// every contract and result against a reference written from the laws of
// duplicate bridge, the IMP scale, honours, the rubber sheet and the board
// result's text and bytes. Expected values come from the laws, not the code.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/net_table_senders.h"
#include "core/net_wire.h"
#include "core/rules_score.h"

namespace {

enum { NT = 0, SPADES = 1, HEARTS = 2, DIAMONDS = 3, CLUBS = 4 };
enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };

// The duplicate score by the laws, built trick by trick: each undertrick's
// own penalty, each contracted trick's value (the first notrump trick 40),
// each overtrick's value. doubled: 0 none, 1 doubled, 2 redoubled.
int law_score(int level, int strain, int doubled, bool vul, int taken)
{
    const int needed = level + 6;
    const bool minor = strain == DIAMONDS || strain == CLUBS;
    if (taken < needed) {
        int penalty = 0;
        for (int k = 1; k <= needed - taken; k++) {
            int step;
            if (doubled == 0)
                step = vul ? 100 : 50;
            else if (k == 1)
                step = vul ? 200 : 100;
            else if (k <= 3)
                step = vul ? 300 : 200;
            else
                step = 300;
            penalty += doubled == 2 ? 2 * step : step;
        }
        return -penalty;
    }
    int below = 0;
    for (int trick = 1; trick <= level; trick++) {
        int value = minor ? 20 : 30;
        if (strain == NT && trick == 1)
            value = 40;
        below += value * (doubled == 0 ? 1 : doubled == 1 ? 2 : 4);
    }
    int score = below;
    score += below >= 100 ? (vul ? 500 : 300) : 50;   // game or part score
    if (level == 6)
        score += vul ? 750 : 500;
    if (level == 7)
        score += vul ? 1500 : 1000;
    if (doubled)
        score += doubled == 1 ? 50 : 100;              // for the insult
    for (int over = needed + 1; over <= taken; over++)
        score += doubled == 0 ? (minor ? 20 : 30) : (vul ? 200 : 100) * doubled;
    return score;
}

// Catches: any wrong trick value, game or part-score bonus, slam bonus,
// insult, doubled or redoubled overtrick, or step of an undertrick ladder,
// for any contract, doubling, vulnerability and result.
TEST(DuplicateScore, EveryContractAndResultFollowsTheLaws)
{
    const int doubling_code[3] = {0, 2, 4};
    for (int level = 1; level <= 7; level++)
        for (int strain = 0; strain <= 4; strain++)
            for (int dbl = 0; dbl < 3; dbl++)
                for (int vul = 0; vul <= 1; vul++)
                    for (int taken = 0; taken <= 13; taken++) {
                        SCOPED_TRACE(testing::Message() << level << "NSHDC"[strain] << " x" << dbl << " vul "
                                                        << vul << " taken " << taken);
                        EXPECT_EQ(rules_contract_score(level + 6, strain, doubling_code[dbl], vul, taken, false),
                                  law_score(level, strain, dbl, vul, taken));
                    }
}

// Catches: spot values of the laws and the table's edge list gone wrong
// (a game bonus for 1C, the doubled part score made a game, grand slam
// bonus counted once, the doubled ladder of the 4th undertrick).
TEST(DuplicateScore, SpotValuesFromTheLaws)
{
    struct Case {
        int level, strain, doubling, vul, taken, want;
    } cases[] = {
        {4, SPADES, 0, 0, 10, 420},  {3, NT, 0, 1, 10, 630},    {1, NT, 2, 1, 6, -200},
        {7, NT, 4, 1, 13, 2980},     {3, NT, 0, 0, 9, 400},     {3, NT, 0, 1, 9, 600},
        {4, HEARTS, 0, 1, 11, 650},  {1, CLUBS, 0, 0, 7, 70},   {2, SPADES, 2, 0, 8, 470},
        {7, NT, 0, 1, 13, 2220},     {6, SPADES, 4, 1, 12, 2070}, {4, SPADES, 2, 0, 6, -800},
        {4, SPADES, 2, 1, 6, -1100}, {4, SPADES, 4, 1, 9, -400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "NSHDC"[c.strain] << " " << c.doubling << " " << c.vul);
        EXPECT_EQ(rules_contract_score(c.level + 6, c.strain, c.doubling, c.vul, c.taken, false), c.want);
    }
}

// Catches: minibridge scored by the level, with overtricks or a part-score
// bonus; out-of-range inputs read as a contract or past the 13 tricks.
TEST(DuplicateScore, MinibridgeAndBoundedInputs)
{
    EXPECT_EQ(rules_contract_score(10, SPADES, 0, 0, 11, true), 415);
    EXPECT_EQ(rules_contract_score(8, HEARTS, 0, 0, 8, true), 85);
    EXPECT_EQ(rules_contract_score(9, NT, 0, 0, 9, true), 10 * 9 + 10 + 300);
    EXPECT_EQ(rules_contract_score(10, CLUBS, 0, 0, 10, true), 10 * 10 - 10);      // 4C is no game
    EXPECT_EQ(rules_contract_score(10, SPADES, 0, 0, 8, true), -100);             // down 2 not vul
    // No contract, no strain, no seat: 0. Tricks beyond 13 count as 13.
    for (int needed : {-5, 0, 6, 14, 1000})
        EXPECT_EQ(rules_contract_score(needed, NT, 0, 0, 13, false), 0) << needed;
    for (int strain : {-1, 5, 99})
        EXPECT_EQ(rules_contract_score(10, strain, 0, 0, 10, false), 0) << strain;
    EXPECT_EQ(rules_contract_score(7, NT, 0, 0, 99, false), law_score(1, NT, 0, false, 13));
    EXPECT_EQ(rules_contract_score(7, NT, 0, 0, -99, false), law_score(1, NT, 0, false, 0));
    // An unknown doubling counts as undoubled.
    EXPECT_EQ(rules_contract_score(10, SPADES, 3, 0, 10, false), 420);
}

// Catches: the gaps of the printed IMP table (45, 95), a step a point late
// or early at any threshold, a negative difference giving IMPs, no cap.
TEST(Imps, WholeScaleIsMonotoneWithoutGaps)
{
    const int thresholds[24] = {20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
                                750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
    for (int i = 0; i < 24; i++) {
        SCOPED_TRACE(thresholds[i]);
        EXPECT_EQ(rules_imp_scale(thresholds[i] - 1), i);
        EXPECT_EQ(rules_imp_scale(thresholds[i]), i + 1);
    }
    struct Case {
        int difference, imps;
    } cases[] = {{0, 0},    {10, 0},   {19, 0},    {20, 1},    {45, 1},     {49, 1},   {50, 2},
                 {95, 3},   {420, 9},  {3999, 23}, {4000, 24}, {9999, 24},  {-20, 0},  {-4000, 0},
                 {INT_MIN, 0}, {INT_MAX, 24}};
    for (const Case &c : cases)
        EXPECT_EQ(rules_imp_scale(c.difference), c.imps) << c.difference;
}

struct Owners {
    int cell[5][15] = {};
};

// Catches: honours counted for a side instead of one hand, a fourth honour
// of partner counted, the aces not counted in notrump, the sign of a
// played card not ignored, an owner outside 1..4 indexing past the table.
TEST(Honours, FourOrFiveInOneHandAndFourAcesInNotrump)
{
    Owners o;
    // West holds the spade A K Q J, East the ten; a played card is negative.
    o.cell[SPADES][14] = WEST;
    o.cell[SPADES][13] = -WEST;
    o.cell[SPADES][12] = WEST;
    o.cell[SPADES][11] = WEST;
    o.cell[SPADES][10] = EAST;
    int h[2];
    rules_honours(o.cell, SPADES, h);
    EXPECT_EQ(h[0], 0);
    EXPECT_EQ(h[1], 100);
    o.cell[SPADES][10] = -WEST;
    rules_honours(o.cell, SPADES, h);
    EXPECT_EQ(h[1], 150);
    // Split between partners: nothing.
    o.cell[SPADES][14] = EAST;
    o.cell[SPADES][13] = EAST;
    rules_honours(o.cell, SPADES, h);
    EXPECT_EQ(h[0] + h[1], 0);
    // Hearts are not trumps here: no honours in another suit.
    rules_honours(o.cell, HEARTS, h);
    EXPECT_EQ(h[0] + h[1], 0);
    // Four aces in North's hand in notrump.
    Owners aces;
    for (int suit = 1; suit <= 4; suit++)
        aces.cell[suit][14] = NORTH;
    rules_honours(aces.cell, NT, h);
    EXPECT_EQ(h[0], 150);
    EXPECT_EQ(h[1], 0);
    // Owners outside 1..4 hold for nobody.
    Owners bad;
    for (int rank = 10; rank <= 14; rank++)
        bad.cell[CLUBS][rank] = rank == 10 ? 5 : 99;
    rules_honours(bad.cell, CLUBS, h);
    EXPECT_EQ(h[0] + h[1], 0);
    rules_honours(aces.cell, 7, h);
    EXPECT_EQ(h[0] + h[1], 0);
}

struct Sheet {
    int above[2] = {0, 0};
    int below[2][2] = {{0, 0}, {0, 0}};
    RubberEntry enter(int declarer, int level, int strain, int doubling, int taken, int vul_ns = 0, int vul_ew = 0,
                      int honours_ns = 0, int honours_ew = 0)
    {
        RubberDeal d{};
        d.declarer = declarer;
        d.tricks_needed = level + 6;
        d.strain = strain;
        d.doubling = doubling;
        d.tricks_taken = taken;
        d.vulnerable[0] = vul_ns;
        d.vulnerable[1] = vul_ew;
        d.honours[0] = honours_ns;
        d.honours[1] = honours_ew;
        return rules_rubber_enter(above, below, d);
    }
};

// Catches: undertricks credited to declarer or below the line, overtricks
// below the line, the redoubled insult missing, trick points in the wrong
// game slot, a game not seen at 100 (the edge list of the rubber rules).
TEST(RubberSheet, EdgeCasesOfTheLine)
{
    Sheet s;   // 4S doubled, EW vulnerable (slot 1), down 3: 800 to NS above.
    RubberEntry e = s.enter(EAST, 4, SPADES, 2, 7, 0, 1);
    EXPECT_EQ(s.above[0], 800);
    EXPECT_EQ(s.above[1], 0);
    EXPECT_EQ(e.change[0], 800);
    EXPECT_EQ(e.game_side, -1);

    Sheet t;   // 3NT+1 not vulnerable: 100 below (a game), 30 above.
    e = t.enter(SOUTH, 3, NT, 0, 10);
    EXPECT_EQ(t.below[0][0], 100);
    EXPECT_EQ(t.above[0], 30);
    EXPECT_EQ(e.game_side, 0);
    EXPECT_EQ(e.change[0], 130);

    Sheet r;   // 1NT redoubled made: 160 below (a game), 100 above.
    e = r.enter(WEST, 1, NT, 4, 7);
    EXPECT_EQ(r.below[0][1], 160);
    EXPECT_EQ(r.above[1], 100);
    EXPECT_EQ(e.game_side, 1);

    Sheet v;   // Vulnerable North-South: points go to the second game slot; slam bonus 750.
    v.below[0][0] = 120;
    e = v.enter(NORTH, 6, HEARTS, 0, 12, 1, 0);
    EXPECT_EQ(v.below[1][0], 180);
    EXPECT_EQ(v.above[0], 750);
    EXPECT_EQ(e.rubber_side, 0);
}

// Catches: honours lost when the contract fails or credited to declarer;
// the defenders' part score left below the line (or moved when it was the
// declaring side's game that was not made); a part score that was already
// a game moved.
TEST(RubberSheet, HonoursAndPartScoreCarry)
{
    Sheet s;   // 4H by South down 1 not vul; West held four trump honours.
    RubberEntry e = s.enter(SOUTH, 4, HEARTS, 0, 9, 0, 0, 0, 100);
    EXPECT_EQ(s.above[1], 50 + 100);
    EXPECT_EQ(e.change[1], 150);
    EXPECT_EQ(e.change[0], 0);

    Sheet c;   // EW hold 60 toward game; NS make 4S: the 60 moves above.
    c.below[0][1] = 60;
    e = c.enter(NORTH, 4, SPADES, 0, 10);
    EXPECT_EQ(e.game_side, 0);
    EXPECT_EQ(c.below[0][1], 0);
    EXPECT_EQ(c.above[1], 60);
    EXPECT_EQ(e.change[1], 0);   // moving does not change their points

    Sheet p;   // A part score that makes no game leaves the other side's part score.
    p.below[0][1] = 60;
    p.enter(NORTH, 2, SPADES, 0, 8);
    EXPECT_EQ(p.below[0][1], 60);
    EXPECT_EQ(p.below[0][0], 60);

    Sheet n;   // No contract or no seat: nothing moves.
    e = n.enter(SOUTH, 0, NT, 0, 13);
    EXPECT_EQ(n.above[0] + n.above[1] + n.below[0][0] + n.below[0][1], 0);
    e = n.enter(9, 3, NT, 0, 13);
    EXPECT_EQ(n.above[0] + n.above[1] + n.below[0][0] + n.below[0][1], 0);
    EXPECT_EQ(e.rubber_side, -1);
}

// Every declarer seat in each of the four rubber states (neither side, only
// North-South, only East-West, both with a game). A side with a game is
// vulnerable and scores toward its second game; the defenders hold a part
// score of 40 toward their current game. Deals: 4S made (a game), 4S
// doubled down two, and a part score of 60 completed by 1NT (exactly 100,
// a game) or by 1S (90, no game). Catches: a slot, game, rubber, bonus or
// part-score rule written for one side or one state: trick points in the
// other side's slot, a defender's part score left or moved from the wrong
// slot, the rubber bonus of a 2-1 rubber given as 700, the game threshold
// one point off.
TEST(RubberSheet, EveryDeclarerInEveryRubberState)
{
    const char *deals[4] = {"4S made", "4S doubled down two", "60 + 1NT", "60 + 1S"};
    for (int ns_game = 0; ns_game <= 1; ns_game++)
        for (int ew_game = 0; ew_game <= 1; ew_game++)
            for (int declarer = 1; declarer <= 4; declarer++)
                for (int deal = 0; deal < 4; deal++) {
                    SCOPED_TRACE(testing::Message() << "NS game " << ns_game << ", EW game " << ew_game
                                                    << ", declarer " << declarer << ", " << deals[deal]);
                    const int game[2] = {ns_game, ew_game};
                    const int side = declarer == SOUTH || declarer == NORTH ? 0 : 1, other = 1 - side;
                    const int v = game[side], dv = game[other];
                    Sheet s;
                    for (int k = 0; k < 2; k++)
                        if (game[k])
                            s.below[0][k] = 120;   // the first game won
                    s.below[dv][other] = 40;       // the defenders' part score
                    if (deal >= 2)
                        s.below[v][side] = 60;
                    RubberEntry e;
                    if (deal == 0)
                        e = s.enter(declarer, 4, SPADES, 0, 10, game[0], game[1]);
                    else if (deal == 1)
                        e = s.enter(declarer, 4, SPADES, 2, 8, game[0], game[1]);
                    else
                        e = s.enter(declarer, 1, deal == 2 ? NT : SPADES, 0, 7, game[0], game[1]);
                    const bool made_game = deal != 1 && deal != 3;
                    const int trick_points[4] = {120, 0, 100, 90};
                    if (deal != 1) {
                        EXPECT_EQ(s.below[v][side], trick_points[deal]) << "the declaring side's slot";
                    }
                    EXPECT_EQ(s.above[side], 0);
                    EXPECT_EQ(e.change[side], deal == 1 ? 0 : deal == 0 ? 120 : deal == 2 ? 40 : 30);
                    EXPECT_EQ(e.change[other], deal == 1 ? (v ? 500 : 300) : 0);
                    EXPECT_EQ(e.game_side, made_game ? side : -1);
                    // The defenders' part score moves above the line after a game only.
                    EXPECT_EQ(s.below[dv][other], made_game ? 0 : 40);
                    EXPECT_EQ(s.above[other], (made_game ? 40 : 0) + (deal == 1 ? (v ? 500 : 300) : 0));
                    EXPECT_EQ(s.below[0][other], dv ? 120 : made_game ? 0 : 40) << "a won game stays";
                    EXPECT_EQ(e.rubber_side, made_game && v ? side : -1);
                    EXPECT_EQ(e.rubber_bonus, made_game && v ? (dv ? 500 : 700) : 0);
                }
}

// Catches: 500 and 700 swapped, the rubber seen before the second game, a
// 2-1 rubber given 700.
TEST(RubberSheet, RubberBonusTwoNilAndTwoOne)
{
    Sheet s;
    EXPECT_EQ(s.enter(SOUTH, 4, SPADES, 0, 10).rubber_side, -1);
    RubberEntry e = s.enter(NORTH, 3, NT, 0, 9, 1, 0);
    EXPECT_EQ(e.rubber_side, 0);
    EXPECT_EQ(e.rubber_bonus, 700);

    Sheet t;
    t.enter(SOUTH, 4, SPADES, 0, 10);
    t.enter(WEST, 5, CLUBS, 0, 11, 1, 0);
    e = t.enter(EAST, 4, HEARTS, 0, 10, 1, 1);
    EXPECT_EQ(e.rubber_side, 1);
    EXPECT_EQ(e.rubber_bonus, 500);
}

// Catches: a wrong strain or declarer letter, "=" for a made overtrick,
// the sign of the result, the doubling text, a passed-out board not "PASS".
TEST(BoardResult, TextOfTheResult)
{
    struct Case {
        int needed, strain, declarer, doubling, taken;
        const char *want;
    } cases[] = {
        {10, SPADES, SOUTH, 0, 10, "4SS="}, {9, NT, NORTH, 0, 10, "3NN+1"}, {8, HEARTS, WEST, 2, 6, "2HWx-2"},
        {13, CLUBS, EAST, 4, 13, "7CExx="}, {7, DIAMONDS, SOUTH, 0, 0, "1DS-7"}, {0, 0, 0, 0, 0, "PASS"},
        {10, 5, SOUTH, 0, 10, ""},          {10, SPADES, 0, 0, 10, ""},        {14, SPADES, SOUTH, 0, 13, ""},
        {10, SPADES, SOUTH, 0, 40, "4SS+3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(net_board_result_text(c.needed, c.strain, c.declarer, c.doubling, c.taken), c.want) << c.want;
}

// Catches: room or board bytes off by one, a zero board byte that ends the
// message early, a '|' in a name breaking the record, an overlong record.
TEST(BoardResult, MessageBytes)
{
    EXPECT_EQ(net_msg_board_result(1, 3, "4SS="), std::string("\x0f\x28\x02\x03" "4SS=", 8));
    EXPECT_EQ(net_msg_board_result(0, 1, "PASS"), std::string("\x0f\x28\x01\x01" "PASS", 8));
    EXPECT_EQ(net_msg_board_result(0, 0, "PASS"), "");
    EXPECT_EQ(net_msg_board_result(0, 256, "PASS"), "");
    EXPECT_EQ(net_msg_board_result(2, 1, "PASS"), "");
    EXPECT_EQ(net_msg_board_result(0, 1, ""), "");
    const char *names[8] = {"ann", "bob", "c|d", "dee", "e,f", "fay", "gus", nullptr};
    EXPECT_EQ(net_msg_broadcast_lin(0, 2, names, "md|1|"),
              std::string("\x0f\x2c\x01\x02" "pn|ann,bob,cd,dee,ef,fay,gus,|md|1|"));
    std::string huge(100000, 'a');
    EXPECT_EQ((int)net_msg_broadcast_lin(1, 2, names, huge.c_str()).size(), NET_MAX_MESSAGE - 1);
}

} // namespace
