// The accessors of the seat-, suit- and card-indexed tables that the table,
// the movie, the painter and the play engine share: each reads and writes
// the cell it names for seats and suits 1..4 and ranks 2..14, and an index
// outside those reads as neutral (0) and writes nothing. Window-free.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/lobby_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_suit_order.h"
#include "trainer/prob_play.h"

namespace {

// One family of accessors over an [a][b] table with a valid range for each
// index. raw/raw_size: the table itself when it is extern (so a write into an
// unused slot, which no accessor shows, is seen too); null when private.
struct Family {
    const char *name;
    int (*get)(int, int);
    void (*set)(int, int, int);
    int a_low, a_high, b_low, b_high;
    void *raw;
    size_t raw_size;
};

const Family kFamilies[] = {
    {"tbl_suit_length", tbl_suit_length, tbl_set_suit_length, 1, 4, 1, 4, g_tbl_suit_length,
     sizeof g_tbl_suit_length},
    {"lobby_suit_count", lobby_suit_count, lobby_set_suit_count, 1, 4, 1, 4, nullptr, 0},
    {"prob_suit_mark", prob_suit_mark, prob_set_suit_mark, 1, 4, 1, 4, g_prob_suit_marks,
     sizeof g_prob_suit_marks},
    {"paint_suit_in_row", paint_suit_in_row, paint_set_suit_in_row, 1, 4, 1, 4, g_paint_suit_order,
     sizeof g_paint_suit_order},
    {"prob_card_owner", prob_card_owner, prob_set_card_owner, 1, 4, 2, 14, g_prob_card_owners,
     sizeof g_prob_card_owners},
    {"prob_card_mark", prob_card_mark, prob_set_card_mark, 1, 4, 2, 14, g_prob_card_marks,
     sizeof g_prob_card_marks},
};

int cell_value(int a, int b)
{
    return 100 + a * 20 + b;
}

} // namespace

// Faults: a guard one too wide or missing its lower bound. Seat 5 (or suit 5
// of seat 4, rank 15 of suit 4, index -1 of row 0) lands outside the table:
// an overflow into the next global, which the native ASan build stops at. Seat
// or suit 0, rank 1, suit 5 of seats 1-3 and rank 15 of suits 1-3 land in
// the unused slots of the table or in the next row's: the snapshot sees it,
// and a getter reading there returns the stray value the slots are filled with.
// A read of such a cell that is not neutral shows a stray value as cards
// held, a card's owner or a suit row. A setter that writes nothing fails the
// read-back of the valid corners.
TEST(SeatTables, OutOfRangeReadsNeutralAndWritesNothing)
{
    for (const Family &f : kFamilies) {
        SCOPED_TRACE(f.name);
        if (f.raw)
            memset(f.raw, 0x5a, f.raw_size);   // the unused slots hold a stray value
        for (int a = f.a_low; a <= f.a_high; a++)
            for (int b = f.b_low; b <= f.b_high; b++)
                f.set(a, b, cell_value(a, b));
        std::vector<unsigned char> before;
        if (f.raw)
            before.assign((unsigned char *)f.raw, (unsigned char *)f.raw + f.raw_size);

        const struct {
            int a, b;
        } bad[] = {
            {0, f.b_low},          {f.a_high + 1, f.b_low}, {-1, f.b_low},
            {f.a_low, f.b_low - 1}, {f.a_low, f.b_high + 1}, {f.a_high, f.b_high + 1},
            {f.a_low, -1},          {f.a_high + 1, f.b_high + 1}, {0, 0},
        };
        for (const auto &c : bad) {
            SCOPED_TRACE(testing::Message() << "[" << c.a << "][" << c.b << "]");
            EXPECT_EQ(0, f.get(c.a, c.b));
            f.set(c.a, c.b, -7);
            EXPECT_EQ(0, f.get(c.a, c.b));
        }

        for (int a = f.a_low; a <= f.a_high; a++)
            for (int b = f.b_low; b <= f.b_high; b++)
                ASSERT_EQ(cell_value(a, b), f.get(a, b)) << "[" << a << "][" << b << "]";
        if (f.raw) {
            EXPECT_EQ(0, memcmp(before.data(), f.raw, f.raw_size)) << "a write outside the range landed";
        }
        if (f.raw)
            memset(f.raw, 0, f.raw_size);
        for (int a = f.a_low; a <= f.a_high; a++)
            for (int b = f.b_low; b <= f.b_high; b++)
                f.set(a, b, 0);
    }
}

// Fault: a clear that leaves a card undealt-looking but still owned, or one
// mark table set, shows cards of the last deal in the next one.
TEST(SeatTables, ClearsEmptyTheCardOwnersTheMarksAndTheSuitRows)
{
    prob_set_card_owner(4, 14, -3);
    prob_set_card_mark(1, 2, 1);
    prob_set_suit_mark(2, 3, 1);
    paint_set_suit_in_row(4, 4, 2);
    prob_clear_card_owners();
    prob_clear_marks();
    paint_clear_suit_orders();
    EXPECT_EQ(0, prob_card_owner(4, 14));
    EXPECT_EQ(0, prob_card_mark(1, 2));
    EXPECT_EQ(0, prob_suit_mark(2, 3));
    EXPECT_EQ(0, paint_suit_in_row(4, 4));
}

// Faults: round 21 (or column 5 of round 20) written past the table, round -1
// before it, column 0 or 5 into the neighbouring slot; a text not cut within
// its 200 bytes runs into the next explanation.
TEST(SeatTables, CallExplanationsOutsideTheGridReadEmptyAndWriteNothing)
{
    memset(g_tbl_call_explanations, 0, sizeof g_tbl_call_explanations);
    for (auto &round : g_tbl_call_explanations)
        memcpy(round[0], "unused", 7);   // column 0 holds a stray text
    tbl_set_call_explanation(0, 4, "weak two");
    tbl_set_call_explanation(20, 1, "asks for aces");
    std::vector<char> before(&g_tbl_call_explanations[0][0][0],
                             &g_tbl_call_explanations[0][0][0] + sizeof g_tbl_call_explanations);
    const struct {
        int round, col;
    } bad[] = {{-1, 1}, {21, 1}, {20, 5}, {0, 0}, {1, 5}, {1, -1}};
    for (const auto &c : bad) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " column " << c.col);
        tbl_set_call_explanation(c.round, c.col, "stray");
        EXPECT_STREQ("", tbl_call_explanation(c.round, c.col));
    }
    EXPECT_EQ(0, memcmp(before.data(), g_tbl_call_explanations, sizeof g_tbl_call_explanations));
    EXPECT_STREQ("weak two", tbl_call_explanation(0, 4));
    EXPECT_STREQ("asks for aces", tbl_call_explanation(20, 1));

    std::string longer(300, 'x');
    tbl_set_call_explanation(3, 2, longer.c_str());
    EXPECT_EQ(199u, strlen(tbl_call_explanation(3, 2)));
    EXPECT_STREQ("", tbl_call_explanation(3, 3));
    memset(g_tbl_call_explanations, 0, sizeof g_tbl_call_explanations);
}

// Faults: trick 14 or position 5 of trick 13 written past the record, trick
// or position 0 into its unused slots, position 5 into the next trick's; a
// read there that is not an empty card shows a stray card in the trick.
TEST(SeatTables, PlayedCardsOutsideTheTricksReadEmptyAndWriteNothing)
{
    memset(g_deal_play_record, 0, sizeof g_deal_play_record);
    for (auto &trick : g_deal_play_record)
        trick[0] = PlayedCard{4, 9, 3, 4, 9, 3, 0};   // the unused slots hold a stray card
    for (auto &pos : g_deal_play_record[0])
        pos = PlayedCard{4, 9, 3, 4, 9, 3, 0};
    deal_set_played_card(1, 1, PlayedCard{2, 14, 1, 2, 14, 1, 0});    // West leads the spade ace
    deal_set_played_card(13, 4, PlayedCard{1, 2, 4, 3, 13, 4, 6});    // South's club two ends the play
    std::vector<unsigned char> before((unsigned char *)g_deal_play_record,
                                      (unsigned char *)g_deal_play_record + sizeof g_deal_play_record);
    const struct {
        int trick, pos;
    } bad[] = {{0, 1}, {14, 1}, {-1, 1}, {1, 0}, {1, 5}, {13, 5}, {12, -1}};
    const PlayedCard stray = {3, 12, 2, 3, 12, 2, 1};
    for (const auto &c : bad) {
        SCOPED_TRACE(testing::Message() << "trick " << c.trick << " position " << c.pos);
        deal_set_played_card(c.trick, c.pos, stray);
        PlayedCard read = deal_played_card(c.trick, c.pos);
        EXPECT_EQ(0, read.seat);
        EXPECT_EQ(0, read.suit);
        EXPECT_EQ(0, read.rank);
    }
    EXPECT_EQ(0, memcmp(before.data(), g_deal_play_record, sizeof g_deal_play_record));
    EXPECT_EQ(14, deal_played_card(1, 1).rank);
    EXPECT_EQ(4, deal_played_card(13, 4).suit);
    memset(g_deal_play_record, 0, sizeof g_deal_play_record);
}

// Faults: the last round plus one (or column 5 of the last round) written
// past the grid, round or column 0 into its unused slots, column 5 into the
// next round's; a read there that is not an empty cell shows a stray call or
// alert in the auction.
TEST(SeatTables, AuctionCellsOutsideTheGridReadEmptyAndWriteNothing)
{
    const int last = DEAL_AUCTION_ROUNDS - 1;
    memset(g_deal_auction_grid, 0, sizeof g_deal_auction_grid);
    memset(g_deal_alerts, 0, sizeof g_deal_alerts);
    for (int round = 0; round <= last; round++) {   // the unused slots hold a stray call
        g_deal_auction_grid[round][0] = AuctionCell{7, 4};
        g_deal_alerts[round][0] = 1;
    }
    for (int col = 1; col <= 4; col++) {
        g_deal_auction_grid[0][col] = AuctionCell{7, 4};
        g_deal_alerts[0][col] = 1;
    }
    deal_set_auction_cell(1, 1, AuctionCell{1, 5});   // 1NT
    deal_set_alert(1, 1, 1);
    deal_set_auction_cell(last, 4, AuctionCell{0, 1}); // pass
    std::vector<unsigned char> grid((unsigned char *)g_deal_auction_grid,
                                    (unsigned char *)g_deal_auction_grid + sizeof g_deal_auction_grid);
    std::vector<unsigned char> alerts((unsigned char *)g_deal_alerts,
                                      (unsigned char *)g_deal_alerts + sizeof g_deal_alerts);
    const struct {
        int round, col;
    } bad[] = {{0, 1}, {last + 1, 1}, {-1, 1}, {1, 0}, {1, 5}, {last, 5}, {2, -1}};
    for (const auto &c : bad) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " column " << c.col);
        deal_set_auction_cell(c.round, c.col, AuctionCell{2, 2});
        deal_set_alert(c.round, c.col, 1);
        EXPECT_EQ(0, deal_auction_cell(c.round, c.col).level);
        EXPECT_EQ(0, deal_auction_cell(c.round, c.col).kind);
        EXPECT_EQ(0, deal_alert(c.round, c.col));
    }
    EXPECT_EQ(0, memcmp(grid.data(), g_deal_auction_grid, sizeof g_deal_auction_grid));
    EXPECT_EQ(0, memcmp(alerts.data(), g_deal_alerts, sizeof g_deal_alerts));
    EXPECT_EQ(5, deal_auction_cell(1, 1).kind);
    EXPECT_EQ(1, deal_alert(1, 1));
    EXPECT_EQ(1, deal_auction_cell(last, 4).kind);
    memset(g_deal_auction_grid, 0, sizeof g_deal_auction_grid);
    memset(g_deal_alerts, 0, sizeof g_deal_alerts);
}
