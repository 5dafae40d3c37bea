// The auction engine and the bidding box's rules, window-free: recorded and
// user calls through tbl_play_next_event, the auction's end, the match-set
// board change, the offered calls, the seat-to-column mapping and the bytes
// of the call message and the insufficient-bid report.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_host.h"
#include "table/rules/tbl_bidbox.h"
#include "trainer/trainer_services.h"

namespace {

// Codes as the record keeps them: level x 10 + strain, pass 1, X 2, XX 3.
enum { P = 1, X = 2, XX = 3 };
int bid(int level, char strain)
{
    const char *order = "NSHDC";
    return level * 10 + (int)(strchr(order, strain) - order);
}

// The strains the bidding box offers at level, as letters in code order.
std::string offered_strains(int level)
{
    std::string got;
    for (int s = 0; s <= 4; s++)
        if (tbl_bid_offered(level, s))
            got += "NSHDC"[s];
    return got;
}

class AuctionTest : public ::testing::Test {
protected:
    LinHost host{};
    int notices = 0;

    void SetUp() override
    {
        host.ctx = this;
        host.announce_trick_end = [](void *c) { static_cast<AuctionTest *>(c)->notices++; };
        lin_set_host(&host);
        g_net_online = 0;
        g_net_table_kind = -1;
        g_net_call_explanation[0] = 0;
        g_tbl_call_alert = 0;
        g_tbl_user_entry_pending = 0;
        g_lesson_call_level = -1;
        g_lesson_call_strain = -1;
        g_deal_match_building[0] = 0;
        g_tbl_auction_rows_shown = 4;
        g_deal_played_count = 0;
        g_prob_play_count = 1;
        lin_reset_deal_state(1);   // South deals
    }
    void TearDown() override { lin_set_host(nullptr); }

    void record(const std::vector<int> &calls)
    {
        g_tbl_calls_total = (int)calls.size();
        for (size_t i = 0; i < calls.size(); i++)
            g_tbl_auction_record[i] = calls[i];
    }
    void step(int n = 1)
    {
        while (n-- > 0)
            tbl_play_next_event();
    }
    void user_call(int level, int strain)
    {
        g_lesson_call_level = level;
        g_lesson_call_strain = strain;
        g_tbl_user_entry_pending = 1;
        tbl_play_next_event();
    }
};

TEST_F(AuctionTest, FourPassesPassTheBoardOut)
{
    record({P, P, P, P});
    step(3);
    EXPECT_EQ(g_deal_phase, 2);
    EXPECT_EQ(notices, 0);
    step();
    EXPECT_EQ(g_deal_phase, 3);
    EXPECT_EQ(g_deal_contract_tricks, 0);
    EXPECT_EQ(g_prob_seat_on_turn, 0);
    EXPECT_EQ(notices, 1);
    // South dealt: round 1 holds only South's call in column 4 (the columns
    // run West to South); the other three open round 2.
    EXPECT_EQ(g_deal_auction_grid[1][4].kind, 1);
    for (int col = 1; col <= 3; col++)
        EXPECT_EQ(g_deal_auction_grid[2][col].kind, 1) << col;
    step();   // nothing more to enter
    EXPECT_EQ(g_tbl_calls_done, 4);
}

// Fault: the hand-end state -1 set by every passed-out board, not only by
// one of a match set in the quiz.
TEST_F(AuctionTest, PassedOutEndsTheHandOnlyForAMatchSetInTheQuiz)
{
    struct Case {
        int building, deal_state, want;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.building * 10 + c.deal_state);
        lin_reset_deal_state(1);
        g_deal_match_building[0] = c.building;
        g_srv_deal_state = c.deal_state;
        record({P, P, P, P});
        step(4);
        EXPECT_EQ(g_deal_contract_tricks, 0);
        EXPECT_EQ(g_tbl_hand_end_state, c.want);
    }
    g_deal_match_building[0] = 0;
    g_srv_deal_state = 0;
}

// Faults: the selection left in place once its call is entered (or once a
// recorded call is); the next seat counted on from a seat on turn that
// another item changed instead of from the grid's cursor.
TEST_F(AuctionTest, AfterACallTheSelectionClearsAndTheCursorsSeatActs)
{
    record({bid(1, 'S'), P, P});
    user_call(1, 1);             // South's 1S, as recorded
    EXPECT_EQ(g_lesson_call_level, -1);
    EXPECT_EQ(g_lesson_call_strain, -1);
    EXPECT_EQ(g_prob_seat_on_turn, 2);
    g_lesson_call_level = 2;     // a selection in the box while West's pass is stepped
    g_lesson_call_strain = 2;
    g_prob_seat_on_turn = 0;     // nobody shown on turn (a wt item)
    step();
    EXPECT_EQ(g_lesson_call_level, -1);
    EXPECT_EQ(g_lesson_call_strain, -1);
    EXPECT_EQ(g_prob_seat_on_turn, 3);   // North calls next
    g_prob_seat_on_turn = 1;
    step();
    EXPECT_EQ(g_prob_seat_on_turn, 4);
}

TEST_F(AuctionTest, DoubledContractGivesDeclarerAndLeader)
{
    record({bid(1, 'H'), X, P, P, P});   // South 1H, West X
    step(4);
    EXPECT_EQ(g_deal_phase, 2);
    EXPECT_EQ(g_res_contract_doubling, 2);
    step();
    EXPECT_EQ(g_deal_phase, 3);
    EXPECT_EQ(g_deal_contract_tricks, 7);
    EXPECT_EQ(g_res_contract_strain, 2);
    EXPECT_EQ(g_res_declarer, 1);
    EXPECT_EQ(g_prob_dummy_seat, 3);
    EXPECT_EQ(g_deal_opening_leader, 2);
    EXPECT_EQ(g_prob_seat_on_turn, 2);
    EXPECT_EQ(g_prob_current_player, 2);
    EXPECT_EQ(g_deal_play_record[1][1].seat, 2);
    EXPECT_EQ(g_deal_auction_round, -1);
    EXPECT_EQ(notices, 0);
}

TEST_F(AuctionTest, DeclarerIsTheFirstOfTheSideToNameTheStrain)
{
    // South 1S, North raises to 4S: South declares, West leads.
    record({bid(1, 'S'), P, bid(4, 'S'), P, P, P});
    step(6);
    EXPECT_EQ(g_res_declarer, 1);
    EXPECT_EQ(g_deal_opening_leader, 2);
    EXPECT_EQ(g_deal_last_bidder, 3);
}

TEST_F(AuctionTest, UserCallEqualToTheRecordKeepsTheRest)
{
    record({bid(1, 'N'), P, bid(3, 'N'), P, P, P});
    g_deal_played_count = 13;
    g_deal_claim_tricks = 9;
    user_call(1, 0);
    EXPECT_EQ(g_tbl_calls_total, 6);
    EXPECT_EQ(g_tbl_calls_done, 1);
    EXPECT_EQ(g_deal_played_count, 13);
    EXPECT_EQ(g_deal_claim_tricks, 9);
    EXPECT_EQ(g_tbl_user_entry_pending, 0);
}

TEST_F(AuctionTest, DifferentUserCallTruncatesRecordAndLine)
{
    record({bid(1, 'N'), P, bid(3, 'N'), P, P, P});
    g_deal_played_count = 13;
    g_prob_play_count = 5;
    g_deal_claim_tricks = 9;
    strcpy(g_net_call_explanation, "15-17");
    g_tbl_call_alert = 1;
    user_call(1, 4);   // 1C instead of 1NT
    EXPECT_EQ(g_tbl_calls_total, 1);
    EXPECT_EQ(g_tbl_auction_record[0], 14);
    EXPECT_EQ(g_tbl_auction_record[1], 0);   // the cut record ends there
    EXPECT_EQ(g_deal_played_count, 0);
    EXPECT_EQ(g_prob_play_count, 1);
    EXPECT_EQ(g_deal_claim_tricks, -1);
    EXPECT_EQ(g_deal_auction_grid[1][4].level, 1);
    EXPECT_EQ(g_deal_auction_grid[1][4].kind, 4);
    EXPECT_EQ(g_deal_alerts[1][4], 1);
    EXPECT_STREQ(g_tbl_call_explanations[1][4], "15-17");
    step();   // the dropped calls are not replayed
    EXPECT_EQ(g_tbl_calls_done, 1);
    EXPECT_EQ(g_deal_auction_grid[1][1].kind, 0);
}

TEST_F(AuctionTest, GridScrollsToKeepTheNewRoundShown)
{
    std::vector<int> calls;
    for (int i = 0; i < 20; i++)
        calls.push_back(i % 2 ? P : bid(1 + i / 4, "CDHSN"[i % 5]));
    lin_reset_deal_state(2);   // West deals: a round is a row
    record(calls);
    step(4 * 4);   // rounds 1-4 fit in four rows
    EXPECT_EQ(g_tbl_auction_first_row, 1);
    step();        // the first call of round 5
    EXPECT_EQ(g_tbl_auction_first_row, 2);
}

TEST_F(AuctionTest, BrokenRecordedCodeEntersNothing)
{
    record({99, -5});
    step(2);
    for (int col = 1; col <= 4; col++)
        EXPECT_EQ(g_deal_auction_grid[1][col].kind, 0);
    EXPECT_EQ(g_deal_phase, -1);
}

struct BoardEndCase {
    int closed_room, followed_seat, pairs;
    int want_board, want_closed;
};

TEST_F(AuctionTest, BoardEndOfMatchSetMovesToTheNextRoomOrBoard)
{
    const BoardEndCase cases[] = {
        {1, 0, 0, 4, 0},   // closed room: open room of the next board
        {0, 0, 0, 3, 1},   // open room: closed room of the same board
        {0, 2, 0, 4, 0},   // followed seat: next board
        {1, 0, 1, 4, 1},   // pairs scoring: next board
    };
    for (const BoardEndCase &c : cases) {
        SCOPED_TRACE(c.closed_room * 100 + c.followed_seat * 10 + c.pairs);
        record({P, P, P, P});
        step(4);
        g_deal_match_building[0] = 1;
        g_deal_board = 3;
        g_tbl_closed_room = c.closed_room;
        g_tbl_followed_seat = c.followed_seat;
        g_deal_pairs_scoring = c.pairs;
        g_deal_played_count = 0;
        g_prob_play_count = 1;
        g_tbl_goto_end_countdown = 1;
        step();
        EXPECT_EQ(g_deal_board, c.want_board);
        EXPECT_EQ(g_tbl_closed_room, c.want_closed);
        EXPECT_EQ(g_tbl_goto_end_countdown, 2);
        lin_reset_deal_state(1);
    }
    g_deal_match_building[0] = 0;
    g_tbl_followed_seat = 0;
    g_deal_pairs_scoring = 0;
    g_tbl_closed_room = 0;
}

TEST_F(AuctionTest, BoardEndWaitsForTheStoredLine)
{
    record({bid(1, 'S'), P, P, P});
    step(4);
    g_deal_match_building[0] = 1;
    g_deal_board = 3;
    g_tbl_closed_room = 0;
    g_deal_played_count = 13;
    g_prob_play_count = 5;     // cards of the line still to come
    step();
    EXPECT_EQ(g_deal_board, 3);
    EXPECT_EQ(g_tbl_closed_room, 0);
    g_deal_played_count = 0;   // empty line, contract: nothing to load yet
    g_prob_play_count = 1;
    step();
    EXPECT_EQ(g_tbl_closed_room, 0);
    g_deal_match_building[0] = 0;
}

struct EndCase {
    std::vector<int> calls;
    int ended;                 // the last call ends the auction
    int tricks, strain, doubling, declarer;
};

// Three passes after any call end the auction; four passes from the start
// pass the board out. Faults: an auction ended by two passes, or not by the
// third; a pass after a double counted from the bid; a board passed out
// after a late opening; the doubling of a contract lost or kept after a new
// bid; the contract's level or strain or declarer taken from another call.
TEST_F(AuctionTest, AuctionEndsAfterThreePassesFollowingACall)
{
    const EndCase cases[] = {
        {{P, P, P}, 0, 0, 0, 0, 0},
        {{P, P, P, P}, 1, 0, 0, 0, 0},                         // passed out
        {{P, P, P, bid(1, 'C'), P, P, P}, 1, 7, 4, 0, 4},      // East opens fourth in hand
        {{bid(1, 'C'), P, P}, 0, 0, 0, 0, 0},
        {{bid(1, 'C'), P, P, P}, 1, 7, 4, 0, 1},
        {{bid(1, 'C'), P, P, bid(1, 'D'), P, P}, 0, 0, 0, 0, 0},
        {{bid(1, 'C'), P, P, bid(1, 'D'), P, P, P}, 1, 7, 3, 0, 4},
        {{bid(1, 'C'), X, P, P}, 0, 0, 0, 0, 0},
        {{bid(1, 'C'), X, P, P, P}, 1, 7, 4, 2, 1},
        {{bid(1, 'C'), X, XX, P, P, P}, 1, 7, 4, 4, 1},
        {{bid(1, 'C'), P, P, X, P, P}, 0, 0, 0, 0, 0},        // a late double restarts the count
        {{bid(1, 'C'), P, P, X, P, P, P}, 1, 7, 4, 2, 1},
        {{bid(1, 'C'), X, P, P, XX, P, P}, 0, 0, 0, 0, 0},
        {{bid(1, 'C'), X, P, P, XX, P, P, P}, 1, 7, 4, 4, 1},  // South redoubles late
        {{bid(1, 'C'), X, bid(1, 'H'), P, P, P}, 1, 7, 2, 0, 3}, // a bid ends the double
        {{bid(7, 'N'), P, P, P}, 1, 13, 0, 0, 1},
        {{bid(2, 'S'), P, bid(4, 'S'), X, P, P, P}, 1, 10, 1, 2, 1},
    };
    for (const EndCase &c : cases) {
        std::string trace;
        for (int call : c.calls)
            trace += std::to_string(call) + " ";
        SCOPED_TRACE(trace);
        lin_reset_deal_state(1);
        notices = 0;
        record(c.calls);
        step((int)c.calls.size());
        EXPECT_EQ(g_tbl_calls_done, (int)c.calls.size());
        if (!c.ended) {
            EXPECT_LT(g_deal_phase, 3);
            EXPECT_GT(g_prob_seat_on_turn, 0);
            continue;
        }
        EXPECT_EQ(g_deal_phase, 3);
        EXPECT_EQ(g_deal_contract_tricks, c.tricks);
        EXPECT_EQ(notices, c.tricks ? 0 : 1);   // the notice of a passed-out board
        if (!c.tricks) {
            EXPECT_EQ(g_prob_seat_on_turn, 0);
            continue;
        }
        EXPECT_EQ(g_res_contract_strain, c.strain);
        EXPECT_EQ(g_res_contract_doubling, c.doubling);
        EXPECT_EQ(g_res_declarer, c.declarer);
        EXPECT_EQ(g_deal_opening_leader, c.declarer % 4 + 1);   // declarer's left
        EXPECT_EQ(g_prob_seat_on_turn, c.declarer % 4 + 1);
    }
}

struct BoxCase {
    int call;                  // entered before the box is read
    int on_turn, lowest;
    const char *offered_at_lowest;
    int can_double, can_redouble;
};

// The box after each call of one auction, as the engine leaves the state.
// Faults: the doubling not cleared by a new bid, a redouble offered to the
// doubler's side, a double of partner's bid, the NT step to the next level
// lost, a bid at the level of the last one below its strain offered.
TEST_F(AuctionTest, OfferedCallsFollowTheAuction)
{
    const BoxCase steps[] = {
        {0, 1, 1, "NSHDC", 0, 0},             // South opens: no double of nothing
        {bid(1, 'H'), 2, 1, "NS", 1, 0},      // West over 1H
        {X, 3, 1, "NS", 0, 1},                // North: partner's bid doubled
        {P, 4, 1, "NS", 0, 0},                // East: the doubler's partner
        {P, 1, 1, "NS", 0, 1},                // South: own bid doubled
        {XX, 2, 1, "NS", 0, 0},               // West: redoubled, nothing more
        {bid(1, 'S'), 3, 1, "N", 1, 0},       // North over 1S: the double is gone
        {bid(1, 'N'), 4, 2, "NSHDC", 1, 0},   // East over 1NT: level two
        {P, 1, 2, "NSHDC", 0, 0},             // South: partner bid last
        {bid(7, 'N'), 2, 8, "", 1, 0},        // West over 7NT: nothing higher
        {X, 3, 8, "", 0, 1},
    };
    std::vector<int> calls;
    for (const BoxCase &c : steps)
        if (c.call)
            calls.push_back(c.call);
    record(calls);
    for (const BoxCase &c : steps) {
        SCOPED_TRACE(c.call);
        if (c.call)
            step();
        EXPECT_EQ(g_prob_seat_on_turn, c.on_turn);
        EXPECT_EQ(tbl_lowest_offered_level(), c.lowest);
        EXPECT_EQ(offered_strains(c.lowest), c.offered_at_lowest);
        EXPECT_EQ(tbl_can_double(), c.can_double);
        EXPECT_EQ(tbl_can_redouble(), c.can_redouble);
    }
    calls.insert(calls.end(), {P, P, P});
    record(calls);
    step(3);
    EXPECT_EQ(g_deal_phase, 3);
    EXPECT_EQ(g_deal_contract_tricks, 13);
    EXPECT_EQ(g_res_contract_doubling, 2);
    EXPECT_EQ(g_res_declarer, 3);   // North named notrump first for the side
}

TEST(SeatColumn, OneMappingBothWays)
{
    const int column_of[5] = {0, 4, 1, 2, 3};   // South West North East
    for (int seat = 1; seat <= 4; seat++) {
        EXPECT_EQ(tbl_seat_grid_column(seat), column_of[seat]) << seat;
        EXPECT_EQ(tbl_grid_column_seat(column_of[seat]), seat) << seat;
    }
    for (int bad : {0, 5, -1, 100}) {
        EXPECT_EQ(tbl_seat_grid_column(bad), 0);
        EXPECT_EQ(tbl_grid_column_seat(bad), 0);
    }
}

struct LegalCase {
    int last_level, last_strain, last_bidder, doubling, on_turn, kind;
    int lowest;
    const char *offered_at_lowest;   // strains offered at the lowest level
    int can_double, can_redouble;
};

TEST(BiddingBox, OfferedCalls)
{
    const LegalCase cases[] = {
        {0, 0, 0, 0, 1, -1, 1, "NSHDC", 0, 0},   // opening
        {1, 0, 2, 0, 3, -1, 2, "NSHDC", 1, 0},   // after 1NT by West, North doubles
        {3, 2, 1, 0, 2, -1, 3, "NS", 1, 0},      // after 3H: only spades and NT at 3
        {7, 0, 1, 0, 3, -1, 8, "", 0, 0},        // after 7NT by partner: nothing
        {2, 4, 1, 2, 3, -1, 2, "NSHD", 0, 1},    // doubled: the bidder's side redoubles
        {2, 4, 1, 2, 2, -1, 2, "NSHD", 0, 0},    // opponents cannot redouble
        {2, 4, 1, 4, 1, -1, 2, "NSHD", 0, 0},    // redoubled: nothing more
        {1, 3, 2, 0, 3, 6, 1, "NSH", 0, 0},      // table kind 6: neither
        {1, 3, 2, 2, 4, 6, 1, "NSH", 0, 0},
        // Higher means level first, then C < D < H < S < NT.
        {1, 4, 1, 0, 2, -1, 1, "NSHD", 1, 0},    // after 1C: 1D to 1NT
        {1, 1, 1, 0, 2, -1, 1, "N", 1, 0},       // after 1S: only 1NT
        {7, 4, 2, 0, 3, -1, 7, "NSHD", 1, 0},    // after 7C: 7D to 7NT
        {6, 0, 2, 0, 3, -1, 7, "NSHDC", 1, 0},   // after 6NT: the whole seven level
        // Double only an opponent's undoubled bid, redouble only a double of
        // the own side's bid.
        {2, 2, 3, 0, 1, -1, 2, "NS", 0, 0},      // partner's bid: no double
        {2, 2, 2, 2, 2, -1, 2, "NS", 0, 1},      // the bidder redoubles a double
        {2, 2, 2, 2, 1, -1, 2, "NS", 0, 0},      // doubled already: no second double
        {2, 2, 2, 4, 4, -1, 2, "NS", 0, 0},      // redoubled: neither, for either side
        {2, 2, 2, 4, 3, -1, 2, "NS", 0, 0},
    };
    for (const LegalCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.last_level) + "/" + std::to_string(c.last_strain) + " turn "
                     + std::to_string(c.on_turn));
        g_tbl_last_bid_level = c.last_level;
        g_tbl_last_bid_strain = c.last_strain;
        g_deal_last_bidder = c.last_bidder;
        g_res_contract_doubling = c.doubling;
        g_prob_seat_on_turn = c.on_turn;
        g_net_online = c.kind >= 0;
        g_net_table_kind = c.kind;
        EXPECT_EQ(tbl_lowest_offered_level(), c.lowest);
        EXPECT_EQ(offered_strains(c.lowest), c.offered_at_lowest);
        for (int level = c.lowest + 1; level <= 7; level++)
            for (int s = 0; s <= 4; s++)
                EXPECT_TRUE(tbl_bid_offered(level, s));
        for (int level = 1; level < c.lowest && level <= 7; level++)
            for (int s = 0; s <= 4; s++)
                EXPECT_FALSE(tbl_bid_offered(level, s));
        EXPECT_EQ(tbl_can_double(), c.can_double);
        EXPECT_EQ(tbl_can_redouble(), c.can_redouble);
    }
    g_net_online = 0;
    g_net_table_kind = -1;
}

TEST(BiddingBox, CallMessageBytes)
{
    char out[100];
    int n = tbl_format_call_message(out, sizeof out, 0, 1, 0, "");
    EXPECT_EQ(std::string(out, n), std::string("\x07\x01\x01\x02\x00", 5));
    n = tbl_format_call_message(out, sizeof out, 1, 0, 1, "15-17 | bal");
    EXPECT_EQ(std::string(out, n), std::string("\x07\x01\x0c\x01" "15-17   bal", 15) + '\0');
    n = tbl_format_call_message(out, sizeof out, 7, 4, 0, std::string(80, 'a').c_str());
    EXPECT_EQ(n, 4 + 49 + 1);
    EXPECT_EQ(out[n - 1], 0);
    for (auto bad : {std::pair<int, int>{0, 0}, {0, 4}, {8, 0}, {1, 5}, {-1, 1}})
        EXPECT_EQ(tbl_format_call_message(out, sizeof out, bad.first, bad.second, 0, ""), 0);
    EXPECT_EQ(tbl_format_call_message(out, 4, 0, 1, 0, ""), 0);
}

TEST(BiddingBox, ExplanationBarsBecomeBlanks)
{
    char text[] = "a|b||c";
    tbl_clean_explanation(text);
    EXPECT_STREQ(text, "a b  c");
}

TEST(BiddingBox, InsufficientBidReportStaysInItsBuffer)
{
    std::string movie(600000, 'm');
    std::vector<char> buf(TBL_REPORT_SIZE + 16, 'Z');
    int n = tbl_format_insufficient_bid(buf.data(), TBL_REPORT_SIZE, tbl_bid_rank(1, 4),
                                        tbl_bid_rank(2, 2), 2, movie.c_str());
    EXPECT_EQ(n, TBL_REPORT_SIZE - 1);
    EXPECT_EQ(buf[TBL_REPORT_SIZE - 1], 0);
    EXPECT_EQ(buf[TBL_REPORT_SIZE], 'Z');
    EXPECT_EQ(std::string(buf.data(), 26), "Insufficient bid! 11 23 2 ");
    n = tbl_format_insufficient_bid(buf.data(), TBL_REPORT_SIZE, 11, 23, 2, "md|3S");
    EXPECT_STREQ(buf.data(), "Insufficient bid! 11 23 2 md|3S");
    EXPECT_EQ(n, (int)strlen(buf.data()));
}

} // namespace

namespace {

// Clicks on the box laid out at (100, 200) with 30 x 20 cells, entering the
// formed call as the release handler does.
class BidboxClicks : public AuctionTest {
protected:
    void SetUp() override
    {
        AuctionTest::SetUp();
        tbl_reset_bidding_box();
        tbl_layout_bidding_box(100, 200, 30, 20);
    }
    static int cx(const TblRect &r) { return (r.left + r.right) / 2; }
    static int cy(const TblRect &r) { return (r.top + r.bottom) / 2; }
    // Press at one point and release at another; commits a formed call.
    void click(const TblRect &down, const TblRect *up = nullptr)
    {
        if (!up)
            up = &down;
        tbl_bidbox_track(cx(down), cy(down), 0, 1);
        tbl_bidbox_track(cx(*up), cy(*up), 1, 1);
        tbl_bidding_box_click(cx(*up), cy(*up));
        if (tbl_bidbox_call_formed()) {
            g_tbl_user_entry_pending = 1;
            tbl_play_next_event();
            g_tbl_bidbox_click_level = g_tbl_bidbox_click_strain = -1;
        }
    }
    const AuctionCell &first_cell() const { return g_deal_auction_grid[1][4]; }
};

TEST_F(BidboxClicks, LevelThenStrainCommits)
{
    click(g_tbl_bidbox_strain_rects[1]);   // a strain without a level: nothing
    EXPECT_EQ(g_tbl_calls_done, 0);
    click(g_tbl_bidbox_level_rects[2]);
    EXPECT_EQ(g_tbl_calls_done, 0);
    click(g_tbl_bidbox_strain_rects[1]);
    EXPECT_EQ(g_tbl_calls_done, 1);
    EXPECT_EQ(first_cell().level, 2);
    EXPECT_EQ(first_cell().kind, 1);
}

TEST_F(BidboxClicks, SecondLevelReplacesTheFirst)
{
    click(g_tbl_bidbox_level_rects[2]);
    click(g_tbl_bidbox_level_rects[3]);
    click(g_tbl_bidbox_strain_rects[1]);
    EXPECT_EQ(first_cell().level, 3);
    EXPECT_EQ(first_cell().kind, 1);
}

TEST_F(BidboxClicks, ReleaseOutsideTheArmedCellCommitsNothing)
{
    TblRect outside{0, 0, 10, 10};
    click(g_tbl_bidbox_level_rects[2], &outside);
    EXPECT_EQ(g_lesson_call_level, -1);
    click(g_tbl_bidbox_pass_rect, &g_tbl_bidbox_alert_rect);
    EXPECT_EQ(g_tbl_calls_done, 0);
    EXPECT_EQ(g_tbl_call_alert, 0);
}

TEST_F(BidboxClicks, PassAlertAndRedouble)
{
    // The Alert button where it is offered (an online table).
    TblBidboxWords words;
    words.alert_shown = 1;
    tbl_layout_bidding_box(100, 200, 30, 20, words);
    click(g_tbl_bidbox_alert_rect);
    EXPECT_EQ(g_tbl_call_alert, 1);
    click(g_tbl_bidbox_pass_rect);
    EXPECT_EQ(first_cell().kind, 1);
    EXPECT_EQ(g_deal_alerts[1][4], 1);
    // West bids 1S, North doubles: East (West's partner) redoubles in one click.
    g_tbl_call_alert = 0;
    record({P, bid(1, 'S'), X});
    g_tbl_calls_done = 1;
    tbl_play_next_event();
    tbl_play_next_event();
    EXPECT_EQ(g_prob_seat_on_turn, 4);
    tbl_layout_bidding_box(100, 200, 30, 20);
    EXPECT_EQ(tbl_lowest_offered_level(), 1);
    click(g_tbl_bidbox_double_rect);
    EXPECT_EQ(g_deal_auction_grid[2][3].kind, 3);
    EXPECT_EQ(g_res_contract_doubling, 4);
}

TEST_F(BidboxClicks, OnlyOfferedCellsArm)
{
    record({bid(3, 'H')});
    tbl_play_next_event();   // South 3H; West on turn
    tbl_layout_bidding_box(100, 200, 30, 20);
    tbl_bidbox_track(cx(g_tbl_bidbox_level_rects[2]), cy(g_tbl_bidbox_level_rects[2]), 0, 1);
    EXPECT_EQ(g_tbl_bidbox_hover, 0);   // level 2 is below the last bid
    click(g_tbl_bidbox_level_rects[3]);
    tbl_bidbox_track(cx(g_tbl_bidbox_strain_rects[3]), cy(g_tbl_bidbox_strain_rects[3]), 0, 1);
    EXPECT_EQ(g_tbl_bidbox_hover, 0);   // 3D is not above 3H
    tbl_bidding_box_click(0, 0);
    click(g_tbl_bidbox_strain_rects[1]);
    EXPECT_EQ(g_deal_auction_grid[2][1].level, 3);
    EXPECT_EQ(g_deal_auction_grid[2][1].kind, 1);
}

} // namespace

namespace {

// The cells the box shows, as the painter draws them: P pass, X double,
// R redouble, A alert, the levels' digits, then after '/' the strains'
// letters from the left (clubs first).
std::string shown_cells()
{
    TblBidboxCell cells[TBL_BIDBOX_MAX_CELLS];
    int n = tbl_bidbox_shown_cells(cells, TBL_BIDBOX_MAX_CELLS);
    std::string out, strains;
    for (int i = 0; i < n; i++) {
        const TblBidboxCell &c = cells[i];
        if (c.code == 1)
            out += 'P';
        else if (c.code == 2)
            out += c.strain == 2 ? 'X' : c.strain == 3 ? 'R' : '!';
        else if (c.code == 3)
            out += 'A';
        else if (c.code >= 11 && c.code <= 17)
            out += (char)('0' + c.level);
        else if (c.code >= 20 && c.code <= 24)
            strains += "NSHDC"[c.strain];
    }
    return strains.empty() ? out : out + "/" + strains;
}

} // namespace

// Fault: the box shows levels or strains not above the last bid, a strain
// row before a level is chosen, double and redouble together or when
// neither is legal, or the Alert button away from an online table.
TEST_F(BidboxClicks, ShownCellsFollowTheLastBid)
{
    struct Case {
        const char *what;
        std::vector<int> calls;
        int level;   // level clicked first, 0 none
        const char *shown;
    } cases[] = {
        {"no bid: seven levels, no strains yet", {}, 0, "P1234567"},
        {"no bid, level 1 chosen: all five strains", {}, 1, "P1234567/CDHSN"},
        {"after 3NT: levels 4 to 7, the opponent may double", {bid(3, 'N')}, 0, "PX4567"},
        {"after 3H, level 3: spades and notrump", {bid(3, 'H')}, 3, "PX34567/SN"},
        {"after 3S, level 3: notrump alone", {bid(3, 'S')}, 3, "PX34567/N"},
        {"partner's bid: no double", {bid(1, 'S'), P}, 0, "P1234567"},
        {"own side doubled: redouble, not double", {bid(1, 'S'), X}, 0, "PR1234567"},
        {"opponents redoubled: neither", {bid(1, 'S'), X, XX}, 0, "P1234567"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        record(c.calls);
        step((int)c.calls.size());
        tbl_layout_bidding_box(100, 200, 30, 20);
        if (c.level)
            click(g_tbl_bidbox_level_rects[c.level]);
        EXPECT_EQ(c.shown, shown_cells());
    }
}

// Fault: a cell drawn that a click does not arm, or a cell armed by a click
// where nothing is drawn: the painter and the clicks must share one layout.
TEST_F(BidboxClicks, EveryShownCellArmsItsOwnCodeAndNothingElseArms)
{
    record({bid(2, 'D')});
    step();   // South 2D; West on turn, may double
    tbl_layout_bidding_box(100, 200, 30, 20);
    click(g_tbl_bidbox_level_rects[2]);
    TblBidboxCell cells[TBL_BIDBOX_MAX_CELLS];
    int n = tbl_bidbox_shown_cells(cells, TBL_BIDBOX_MAX_CELLS);
    ASSERT_GT(n, 0);
    int armed_points = 0;
    for (int y = 150; y < 300; y += 3)
        for (int x = 50; x < 400; x += 3) {
            tbl_bidbox_track(x, y, 0, 1);
            // Neighbours overlap by their one-pixel border: a point there
            // may arm either of them.
            int drawn = 0;
            bool under = false;   // the armed cell is one of those at the point
            for (int i = 0; i < n; i++)
                if (tbl_rect_contains(cells[i].rect, x, y)) {
                    drawn = cells[i].code;
                    under = under || cells[i].code == g_tbl_bidbox_hover;
                }
            // The chosen strain is drawn but not armed again (no change).
            if (drawn == 20 + g_lesson_call_strain)
                continue;
            if (under && drawn != g_tbl_bidbox_hover)
                continue;
            ASSERT_EQ(drawn, g_tbl_bidbox_hover) << x << "," << y;
            armed_points += drawn != 0;
        }
    tbl_bidding_box_click(0, 0);
    EXPECT_GT(armed_points, 100);
}

// Fault: a pressed cell keeps the chosen look after the mouse left it, or
// the entered call does not show chosen.
TEST_F(BidboxClicks, LooksOfPressedHoveredAndChosenCells)
{
    auto look_of = [](int code) {
        TblBidboxCell cells[TBL_BIDBOX_MAX_CELLS];
        int n = tbl_bidbox_shown_cells(cells, TBL_BIDBOX_MAX_CELLS);
        for (int i = 0; i < n; i++)
            if (cells[i].code == code)
                return cells[i].look;
        return -1;
    };
    const TblRect &l3 = g_tbl_bidbox_level_rects[3], &l5 = g_tbl_bidbox_level_rects[5];
    tbl_bidbox_track(cx(l3), cy(l3), 0, 1);
    EXPECT_EQ(TBL_LOOK_CHOSEN, look_of(13)) << "pressed under the mouse";
    tbl_bidbox_track(cx(l5), cy(l5), 1, 1);
    EXPECT_EQ(TBL_LOOK_HOVER, look_of(13)) << "pressed, the mouse gone";
    EXPECT_EQ(TBL_LOOK_OWN, look_of(15));
    tbl_bidding_box_click(cx(l5), cy(l5));
    click(l3);
    EXPECT_EQ(TBL_LOOK_CHOSEN, look_of(13)) << "the level being entered";
    EXPECT_EQ(TBL_LOOK_OWN, look_of(14));
}
