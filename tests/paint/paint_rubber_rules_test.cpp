// The rubber score card, window-free: when it shows, where it stands beside
// the board box, which side is "We", which cells stay empty and which
// games are underlined.
#include <gtest/gtest.h>

#include "paint/paint_rubber_rules.h"

namespace {

RubberCardInput rubber_table(int own_seat)
{
    RubberCardInput in;
    in.online = 1;
    in.at_table = 1;
    in.table_kind = 3;
    in.deal_running = 1;
    in.score_received = 1;
    in.own_seat = own_seat;
    in.above[0] = 50;   // North-South: an overtrick's worth
    in.above[1] = 300;  // East-West: a set doubled
    in.below[0][0] = 60;
    in.below[0][1] = 100;
    in.below[1][0] = 0;
    in.below[1][1] = 40;
    in.ns_total = 110;
    in.ew_total = 440;
    return in;
}

// Catches: the card at a table of another kind, offline, between deals or
// before the server sent the table's score.
TEST(RubberCard, ShownOnlyAtARunningRubberTableWithItsScore)
{
    struct Case {
        const char *name;
        void (*change)(RubberCardInput &);
    } cases[] = {
        {"offline", [](RubberCardInput &in) { in.online = 0; }},
        {"in the lobby", [](RubberCardInput &in) { in.at_table = 0; }},
        {"duplicate table", [](RubberCardInput &in) { in.table_kind = 1; }},
        {"no deal", [](RubberCardInput &in) { in.deal_running = 0; }},
        {"no score yet", [](RubberCardInput &in) { in.score_received = 0; }},
    };
    EXPECT_EQ(1, paint_rubber_card(rubber_table(1), 120).shown);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RubberCardInput in = rubber_table(1);
        c.change(in);
        EXPECT_EQ(0, paint_rubber_card(in, 120).shown);
    }
}

// Catches: the card not 5 pixels right of the board box or not 100 wide;
// the rows not 19 apart with 17 after the third and 20 after the fourth.
TEST(RubberCard, StandsBesideTheBoardBox)
{
    const RubberCard card = paint_rubber_card(rubber_table(1), 120);
    EXPECT_EQ(125, card.left);
    EXPECT_EQ(5, card.top);
    EXPECT_EQ(225, card.right);
    EXPECT_EQ(98, card.bottom);
    const int tops[PAINT_RUBBER_ROWS] = {5, 24, 43, 60, 80};
    for (int row = 0; row < PAINT_RUBBER_ROWS; row++)
        EXPECT_EQ(tops[row], card.row_top[row]) << "row " << row;
}

// Catches: the user's own side not in the first column (East and West sit
// East-West, a kibitzer and South and North North-South); zero points
// written in place of an empty cell; a total of 0 left empty.
TEST(RubberCard, UsersSideFirstAndEmptyCells)
{
    struct Case {
        int own_seat;
        const char *we[5];
        const char *they[5];
    } cases[] = {
        {4, {"We", "300", "100", "40", "440"}, {"They", "50", "60", "", "110"}},
        {2, {"We", "300", "100", "40", "440"}, {"They", "50", "60", "", "110"}},
        {1, {"We", "50", "60", "", "110"}, {"They", "300", "100", "40", "440"}},
        {3, {"We", "50", "60", "", "110"}, {"They", "300", "100", "40", "440"}},
        {-1, {"We", "50", "60", "", "110"}, {"They", "300", "100", "40", "440"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.own_seat);
        const RubberCard card = paint_rubber_card(rubber_table(c.own_seat), 120);
        for (int row = 0; row < PAINT_RUBBER_ROWS; row++) {
            EXPECT_STREQ(c.we[row], card.cell[row][0].text) << "row " << row;
            EXPECT_STREQ(c.they[row], card.cell[row][1].text) << "row " << row;
        }
    }
    RubberCardInput fresh = rubber_table(1);
    fresh.above[0] = fresh.above[1] = 0;
    fresh.below[0][0] = fresh.below[0][1] = 0;
    fresh.below[1][1] = 0;
    fresh.ns_total = fresh.ew_total = 0;
    const RubberCard card = paint_rubber_card(fresh, 120);
    for (int column = 0; column < 2; column++)
        for (int row = 1; row <= 3; row++)
            EXPECT_STREQ("", card.cell[row][column].text) << row << "," << column;
    EXPECT_STREQ("0", card.cell[4][0].text);
    EXPECT_STREQ("0", card.cell[4][1].text);
}

// Each side's game, seen by a user of either side. Catches: a game
// underlined at 99 or not at exactly 100 (a game is 100 trick points below
// the line), the mark read from North-South's points for an East-West
// user; points above the line or the total underlined; the labels not
// underlined.
TEST(RubberCard, GameUnderlinedAtOneHundredNotNinetyNine)
{
    struct Case {
        int points;
        int underlined;
    } cases[] = {{99, 0}, {100, 1}, {120, 1}, {0, 0}};
    for (const Case &c : cases)
        for (int side = 0; side < 2; side++)
            for (int game = 0; game < 2; game++) {
                SCOPED_TRACE(::testing::Message() << c.points << " for side " << side << ", game " << game);
                RubberCardInput in = rubber_table(side == 0 ? 1 : 4);
                in.below[0][side] = in.below[1][side] = 0;
                in.below[game][side] = c.points;
                in.above[side] = 150;
                const RubberCard card = paint_rubber_card(in, 120);
                EXPECT_EQ(c.underlined, card.cell[2 + game][0].underlined);
                EXPECT_EQ(0, card.cell[3 - game][0].underlined) << "the other game";
                EXPECT_EQ(0, card.cell[1][0].underlined);
                EXPECT_EQ(0, card.cell[4][0].underlined);
                EXPECT_EQ(1, card.cell[0][0].underlined);
                EXPECT_EQ(1, card.cell[0][1].underlined);
            }
}

} // namespace
