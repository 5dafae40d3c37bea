// Hand display state, window-free: the reset for a new deal, the view of one
// hand alone, the recount of cards held, a problem page's display (with
// bytes that are not seats), the entry-suit cycling and the seat helpers.
#include <gtest/gtest.h>

#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_suit_order.h"
#include "settings/cfg_settings.h"
#include "trainer/lesson_state.h"
#include "trainer/prob_play.h"

namespace {

void show_all()
{
    for (int seat = 1; seat <= 4; seat++)
        tbl_set_hand_visible(seat, -1);
    g_tbl_followed_seat = 0;
}

} // namespace

TEST(TblHandState, ResetClearsTenRoundsAndTheCardTables)
{
    for (int round = 1; round < DEAL_AUCTION_ROUNDS; round++)
        for (int col = 1; col <= 4; col++)
            g_deal_auction_grid[round][col] = AuctionCell{3, 2};
    g_tbl_call_explanations[10][4][0] = 'x';
    g_tbl_call_explanations[11][4][0] = 'y';
    g_deal_alerts[2][2] = 1;
    g_prob_card_owners[1][14] = 3;
    g_tbl_suit_length[3][1] = 1;
    g_prob_trick_number = 7;
    g_deal_auction_round = 4;
    g_tbl_auction_entry_on = 1;
    g_lesson_answer_by_pointing[0] = 0;
    tbl_reset_auction_and_cards();
    for (int round = 1; round <= 10; round++)
        for (int col = 1; col <= 4; col++) {
            EXPECT_EQ(0, g_deal_auction_grid[round][col].level);
            EXPECT_EQ(0, g_deal_auction_grid[round][col].kind);
        }
    EXPECT_EQ(3, g_deal_auction_grid[11][1].level) << "rounds above 10 keep their contents";
    EXPECT_EQ(0, g_tbl_call_explanations[10][4][0]);
    EXPECT_EQ('y', g_tbl_call_explanations[11][4][0]);
    EXPECT_EQ(0, g_deal_alerts[2][2]);
    EXPECT_EQ(0, g_prob_card_owners[1][14]);
    EXPECT_EQ(0, g_tbl_suit_length[3][1]);
    EXPECT_EQ(1, g_prob_trick_number);
    EXPECT_EQ(1, g_deal_auction_round);
    EXPECT_EQ(0, g_tbl_auction_entry_on);
    EXPECT_EQ(1, g_lesson_answer_by_pointing[0]);
}

TEST(TblHandState, ToggleFollowsOneHandAndBackLeavingDummyAlone)
{
    g_prob_dummy_seat = 3;   // North
    show_all();
    tbl_toggle_hand_view(2); // West alone
    EXPECT_EQ(1, tbl_hand_visible(1));
    EXPECT_EQ(-1, tbl_hand_visible(2));
    EXPECT_EQ(-1, tbl_hand_visible(3)) << "dummy is never hidden";
    EXPECT_EQ(1, tbl_hand_visible(4));
    EXPECT_EQ(2, g_tbl_followed_seat);

    tbl_toggle_hand_view(4); // East while West is followed
    EXPECT_EQ(1, tbl_hand_visible(2));
    EXPECT_EQ(-1, tbl_hand_visible(4));
    EXPECT_EQ(4, g_tbl_followed_seat);

    tbl_toggle_hand_view(4); // again: every hand shown
    for (int seat = 1; seat <= 4; seat++)
        EXPECT_EQ(-1, tbl_hand_visible(seat)) << seat;
    EXPECT_EQ(0, g_tbl_followed_seat);

    // No dummy known: West alone hides the other three.
    g_prob_dummy_seat = -1;
    tbl_toggle_hand_view(2);
    EXPECT_EQ(1, tbl_hand_visible(1));
    EXPECT_EQ(1, tbl_hand_visible(3));
    EXPECT_EQ(1, tbl_hand_visible(4));
    tbl_toggle_hand_view(2);
    EXPECT_EQ(-4, tbl_hand_visible(1) + tbl_hand_visible(2) + tbl_hand_visible(3) +
                      tbl_hand_visible(4));
}

// Faults: a seat outside 1..4 read as face up or written past the table
// (a seat byte from a file or the server), a write landing on a neighbour.
TEST(TblHandState, OneEntryPerSeatAndNoneOutsideTheSeats)
{
    tbl_set_all_hands_visible(-1);
    for (int seat : {0, 5, -1, 1000}) {
        tbl_set_hand_visible(seat, -1);
        EXPECT_EQ(1, tbl_hand_visible(seat)) << seat;
    }
    tbl_set_hand_visible(2, 1);
    EXPECT_EQ(-1, tbl_hand_visible(1));
    EXPECT_EQ(1, tbl_hand_visible(2));
    EXPECT_EQ(-1, tbl_hand_visible(3));
    EXPECT_EQ(-1, tbl_hand_visible(4));
}

TEST(TblHandState, RecountSkipsPlayedCardsAndCountsPerSeat)
{
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            g_prob_card_owners[suit][rank] = 0;
    g_prob_card_owners[1][14] = 1;
    g_prob_card_owners[1][13] = -1;  // played
    g_prob_card_owners[4][2] = 1;
    g_prob_card_owners[2][5] = 2;
    tbl_arrange_hand_cards(1, 4, 1, 4);
    EXPECT_EQ(1, g_tbl_suit_length[1][1]);
    EXPECT_EQ(1, g_tbl_suit_length[1][4]);
    EXPECT_EQ(2, tbl_count_cards_held(1));
    EXPECT_EQ(1, tbl_count_cards_held(2));
    g_prob_card_owners[2][5] = -2;
    tbl_arrange_hand_cards(2, 2, 2, 2);
    EXPECT_EQ(0, tbl_count_cards_held(2)) << "after its last card";
    EXPECT_EQ(0, tbl_count_cards_held(0));
    EXPECT_EQ(0, tbl_count_cards_held(5));
    // Ranges outside the table are clipped.
    tbl_arrange_hand_cards(-3, 9, 0, 7);
    EXPECT_EQ(2, tbl_count_cards_held(1));

    EXPECT_EQ(1, tbl_next_seat(4));
    EXPECT_EQ(2, tbl_next_seat(1));
}

TEST(TblHandState, PageDisplayTakesKindsMarksAndOnlySeatOwners)
{
    TextStep page = {};
    page.seat_kinds[1] = 1;
    page.seat_kinds[2] = 2;
    page.seat_kinds[3] = 4;
    page.seat_kinds[4] = 7;
    page.suit_marks[0][3] = 5;
    page.card_marks[0][12] = 2;    // ace of spades
    page.card_owners[0][12] = 3;   // North
    page.card_owners[1][0] = -2;   // two of hearts, played by West
    page.card_owners[2][0] = 9;    // not a seat
    page.card_owners[3][0] = -128; // not a seat either
    g_prob_text_steps[0] = &page;
    g_prob_last_text_step = 0;
    g_prob_current_text_step = 0;
    tbl_apply_page_display();
    EXPECT_EQ(1, tbl_hand_visible(1));
    EXPECT_EQ(-2, tbl_hand_visible(2));
    EXPECT_EQ(-99, tbl_hand_visible(3));
    EXPECT_EQ(-1, tbl_hand_visible(4));
    EXPECT_EQ(5, g_prob_suit_marks[1][4]);
    EXPECT_EQ(2, g_prob_card_marks[1][14]);
    EXPECT_EQ(3, g_prob_card_owners[1][14]);
    EXPECT_EQ(-2, g_prob_card_owners[2][2]);
    EXPECT_EQ(0, g_prob_card_owners[3][2]);
    EXPECT_EQ(0, g_prob_card_owners[4][2]);
    EXPECT_EQ(1, g_tbl_suit_length[3][1]);
    EXPECT_EQ(0, g_tbl_suit_length[2][2]);
    // A line without a page changes nothing.
    g_prob_current_text_step = 5;
    tbl_set_hand_visible(1, -1);
    tbl_apply_page_display();
    EXPECT_EQ(-1, tbl_hand_visible(1));
    g_prob_text_steps[0] = nullptr;
    g_prob_last_text_step = -1;
    g_prob_current_text_step = -1;
}

TEST(TblHandState, EntrySuitCyclesThroughHeldSuitsAndTheNoSuitStop)
{
    g_prob_current_player = 1;
    const int order[5] = {0, 1, 2, 4, 3};   // rows: spades, hearts, clubs, diamonds
    for (int row = 0; row < 5; row++)
        g_paint_suit_order[1][row] = order[row];
    for (int suit = 1; suit <= 4; suit++)
        g_tbl_suit_length[1][suit] = 0;
    g_tbl_suit_length[1][1] = 3;   // spades
    g_tbl_suit_length[1][3] = 2;   // diamonds (row 4)
    struct Case {
        int suit, direction, want_suit, want_rank;
    } cases[] = {
        {1, 1, 3, 14},  // spades forward: hearts and clubs are void, diamonds
        {3, 1, 1, 14},  // from the fourth row past no suit to spades
        {1, 0, 3, 2},   // backward from the first row wraps to the fourth
        {0, 1, 1, 14},  // no suit yet: the first row that holds cards
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.suit * 10 + c.direction);
        g_tbl_card_suit = c.suit;
        tbl_cycle_entry_suit(c.direction);
        EXPECT_EQ(c.want_suit, g_tbl_card_suit);
        EXPECT_EQ(c.want_rank, g_tbl_card_rank);
    }
    // A void hand ends after five steps.
    g_tbl_suit_length[1][1] = g_tbl_suit_length[1][3] = 0;
    g_tbl_card_suit = 1;
    tbl_cycle_entry_suit(1);
    EXPECT_EQ(1, g_tbl_card_suit) << "five steps come back to the first row";
}

TEST(TblHandState, PlayedCardsSwitchAndIdleMarker)
{
    g_cfg_show_played_cards = 1;
    tbl_toggle_played_cards();
    EXPECT_EQ(-1, g_cfg_show_played_cards);
    tbl_toggle_played_cards();
    EXPECT_EQ(1, g_cfg_show_played_cards);
    g_lesson_answer_by_pointing[0] = 0;
    tbl_set_idle_marker();
    EXPECT_EQ(1, g_lesson_answer_by_pointing[0]);
}
