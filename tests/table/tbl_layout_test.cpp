// Table layout geometry on plain snapshots: seat turning in every phase and
// PLAYER_AT_BOTTOM mode, board height, fan widths, the trick square and the
// auction grid rows with the scroll clamp.
#include <gtest/gtest.h>

#include "table/rules/tbl_layout.h"

namespace {

TblLayoutState auction_state(int player_at_bottom)
{
    TblLayoutState s;
    s.window_exists = 1;
    s.player_at_bottom = player_at_bottom;
    s.phase = 2;
    return s;
}

TblLayoutState with_contract(TblLayoutState s, int declarer, int dummy, bool play_started)
{
    s.phase = 3;
    s.contract_tricks = 10;
    s.declarer = declarer;
    s.dummy_seat = dummy;
    s.trick_number = play_started ? 2 : 1;
    s.trick_position = 1;
    return s;
}

// Seat shown at slots 1..4.
std::vector<int> slots(const TblLayoutState &s)
{
    std::vector<int> v;
    for (int slot = 1; slot <= 4; slot++)
        v.push_back(tbl_slot_to_seat(s, slot));
    return v;
}

} // namespace

TEST(TblSeatToSlot, EachPlayerAtBottomValueAcrossThePhases)
{
    using V = std::vector<int>;
    struct Case {
        const char *what;
        TblLayoutState s;
        V seats; // seat at bottom, left, top, right
    };
    TblLayoutState online = auction_state(2);
    online.online = 1;
    online.lobby_view = -4;
    online.table_kind = 1;
    online.own_seat = 2; // West
    TblLayoutState online0 = online;
    online0.player_at_bottom = 0;
    TblLayoutState followed = with_contract(auction_state(0), 1, 3, false);
    followed.contract_tricks = 0;
    followed.play_hold = 1; // a card being completed: rotation mode 0 without a contract
    followed.followed_seat = 4;
    Case cases[] = {
        {"2, auction, offline: South at the bottom", auction_state(2), V{1, 2, 3, 4}},
        {"2, contract: still the user", with_contract(auction_state(2), 4, 2, false), V{1, 2, 3, 4}},
        {"2, play: still the user", with_contract(auction_state(2), 4, 2, true), V{1, 2, 3, 4}},
        {"2, seated West online", online, V{2, 3, 4, 1}},
        {"1, auction: identity", auction_state(1), V{1, 2, 3, 4}},
        {"1, play: identity", with_contract(auction_state(1), 2, 4, true), V{1, 2, 3, 4}},
        {"0, auction: South at the bottom", auction_state(0), V{1, 2, 3, 4}},
        {"0, seated West, auction", online0, V{2, 3, 4, 1}},
        {"0, contract: declarer East at the bottom", with_contract(auction_state(0), 4, 2, false),
         V{4, 1, 2, 3}},
        {"0, play: dummy West at the top", with_contract(auction_state(0), 4, 2, true),
         V{4, 1, 2, 3}},
        {"0, seated West, declarer North plays", with_contract(online0, 3, 1, true), V{3, 4, 1, 2}},
        {"0, no contract, followed East", followed, V{4, 1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.seats, slots(c.s));
        for (int seat = 1; seat <= 4; seat++)
            EXPECT_EQ(seat, tbl_slot_to_seat(c.s, tbl_seat_to_slot(c.s, seat)));
    }
}

TEST(TblSeatToSlot, PracticeTableAndBadArguments)
{
    TblLayoutState s = auction_state(2);
    s.online = 1;
    s.lobby_view = -4;
    s.table_kind = 100;
    s.own_seat = 3;
    EXPECT_EQ(3, tbl_seat_to_slot(s, 1)) << "South at the top";
    EXPECT_EQ(1, tbl_seat_to_slot(s, 3)) << "North at the bottom";
    for (int pab : {0, 1, 2}) {
        TblLayoutState t = auction_state(pab);
        EXPECT_EQ(-1, tbl_slot_to_seat(t, 0));
        EXPECT_EQ(-1, tbl_slot_to_seat(t, 5));
        EXPECT_EQ(-1, tbl_seat_to_slot(t, 0));
        EXPECT_EQ(-1, tbl_seat_to_slot(t, 5));
    }
    // An unknown dummy (-1) during the play falls back to North at the top.
    TblLayoutState d = with_contract(auction_state(0), 1, -1, true);
    EXPECT_EQ(3, tbl_slot_to_seat(d, 3));
    EXPECT_EQ(1, tbl_is_upper_left_slot(2));
    EXPECT_EQ(1, tbl_is_upper_left_slot(3));
    EXPECT_EQ(0, tbl_is_upper_left_slot(1));
}

TEST(TblBoardHeight, DefaultAndTheServerPictureCase)
{
    TblLayoutState s;
    EXPECT_EQ(518, tbl_board_height(s)) << "no window";
    s.window_exists = 1;
    s.online = 1;
    s.wide = 1;
    s.big_deal = 1;
    s.lobby_view = -4;
    s.table_picture_slot = 26;
    s.client_height = 700;
    s.toolbar_height = 26;
    EXPECT_EQ(467, tbl_board_height(s));
    struct Off {
        const char *what;
        int TblLayoutState::*field;
        int value;
    } offs[] = {
        {"offline", &TblLayoutState::online, 0},
        {"narrow", &TblLayoutState::wide, 0},
        {"big deal off", &TblLayoutState::big_deal, -1},
        {"away from a table", &TblLayoutState::lobby_view, 1},
        {"no server picture", &TblLayoutState::table_picture_slot, -1},
    };
    for (const Off &o : offs) {
        SCOPED_TRACE(o.what);
        TblLayoutState t = s;
        t.*o.field = o.value;
        EXPECT_EQ(518, tbl_board_height(t));
    }
    s.client_height = 900;
    EXPECT_EQ(518, tbl_board_height(s)) << "never above 518";
}

TEST(TblWindowSize, NarrowWideAndLoweredToFit)
{
    TblWindowMetrics big_screen = {1000, 19, 3, 1};
    TblWindowMetrics small_screen = {730, 19, 3, 1};
    TblWindowMetrics tiny_screen = {560, 19, 3, 1};
    struct Case {
        int wide;
        TblWindowMetrics m;
        int width, height, pane;
    } cases[] = {
        {0, big_screen, 800, 525, 551},
        {1, big_screen, 1024, 693, 704},
        {1, small_screen, 1024, 730 - (19 + 26 + 6 + 2), 704},
        {0, small_screen, 800, 525, 551},
        {0, tiny_screen, 800, 525, 551},
        {1, tiny_screen, 1024, 525, 704},
    };
    for (const Case &c : cases) {
        TblLayoutState s;
        s.wide = c.wide;
        s.toolbar_height = 26;
        int height = 0;
        tbl_compute_window_size(s, c.m, &height);
        SCOPED_TRACE(c.wide);
        EXPECT_EQ(c.width, s.window_width);
        EXPECT_EQ(c.height, height);
        EXPECT_EQ(c.pane, s.right_pane_x);
    }
    TblLayoutState off;
    off.window_exists = 1;
    off.client_height = 551;
    off.toolbar_height = 26;
    int height;
    tbl_compute_window_size(off, big_screen, &height);
    EXPECT_EQ(551 - 26 - 110 - 3, off.board_bottom);
    off.client_height = 300;
    tbl_compute_window_size(off, big_screen, &height);
    EXPECT_EQ(406, off.board_bottom) << "never above 406";
}

TEST(TblHandPos, ThirteenCardFanWidthWhateverTheSeatHolds)
{
    TblLayoutState s = auction_state(2);
    s.suit_length[1][1] = 3; // South holds 3 cards
    EXPECT_EQ(14 * 2 + 71, tbl_hand_pos(s, 1, 2));
    EXPECT_EQ(239, tbl_hand_pos(s, 1, 5));
    for (int i = 1; i <= 4; i++)
        s.suit_length[1][i] = i == 4 ? 4 : 3;
    EXPECT_EQ(239, tbl_hand_pos(s, 1, 2));
    // Wide layout: step 12 + 2 + 2 + 1 = 17.
    s.wide = 1;
    s.window_width = 1024;
    EXPECT_EQ(17 * 12 + 71, tbl_hand_pos(s, 1, 5));
    // Big cards: 87 wide, step 15 + 1 + 2 + 2.
    s.big_cards = 1;
    s.card_width = 87;
    EXPECT_EQ(20 * 12 + 87, tbl_hand_pos(s, 3, 5));
    // Hands written as text share the width in three.
    TblLayoutState t = auction_state(2);
    t.pictures = 0;
    EXPECT_EQ((800 - 20) / 3, tbl_hand_pos(t, 2, 2));
}

TEST(TblHandPos, BottomHandCentredAboveTheBoardEdge)
{
    TblLayoutState s = auction_state(2);
    s.big_deal = 1;
    s.client_height = 551;
    s.toolbar_height = 26;
    for (int i = 1; i <= 4; i++)
        s.suit_length[1][i] = i == 1 ? 4 : 3;
    EXPECT_EQ((800 - 239) / 2, tbl_hand_pos(s, 1, 0));
    EXPECT_EQ(525 - 96 - 5 + 1, tbl_hand_pos(s, 1, 1));
    EXPECT_EQ(5, tbl_hand_pos(s, 3, 1));
    EXPECT_EQ(0, tbl_hand_pos(s, 7, 0)) << "no such slot";
}

TEST(TblTrickRect, SquareCentredAndBigCardsOnlyAddTheCardHeight)
{
    TblLayoutState s = auction_state(2);
    s.client_height = 551;
    s.toolbar_height = 26;
    s.board_bottom = 406;
    TblRect r = tbl_compute_trick_rect(s);
    EXPECT_EQ(r.right - r.left, r.bottom - r.top);
    EXPECT_EQ(800, r.left + r.right) << "centred on the window width";
    TblLayoutState b = s;
    b.big_cards = 1;
    b.card_width = 87;
    b.card_height = 120;
    b.dummy_seat = -1;
    TblLayoutState b2 = b;
    // With the dummy elsewhere the trick sits below the left hand; the side
    // grows by exactly the card height difference against the same top.
    TblRect rb = tbl_compute_trick_rect(b);
    EXPECT_EQ(rb.right - rb.left, rb.bottom - rb.top);
    int top_card = tbl_trick_card_pos(b2, 3, 1), bottom_card = tbl_trick_card_pos(b2, 1, 1);
    EXPECT_EQ(bottom_card + 120 + 2 - (top_card - 2), rb.bottom - rb.top);
    EXPECT_EQ(2 * (96 / 6), bottom_card - top_card) << "raised above the bottom hand";
}

TEST(TblAuctionGrid, RowsAndTheFirstRowClamp)
{
    AuctionCell grid[DEAL_AUCTION_ROUNDS][5] = {};
    TblLayoutState s = auction_state(2);
    s.auction_grid = grid;
    s.client_height = 551;
    s.toolbar_height = 26;
    s.board_bottom = 406;
    s.auction_round = 3;
    s.auction_seat = 2;
    TblAuctionGrid g = {};
    g.first_row = 1;
    tbl_layout_auction_grid(s, g);
    EXPECT_EQ(4, g.rows) << "header and three rounds";
    EXPECT_EQ((int)(800 * 0.3 + 9), g.box.left);
    EXPECT_EQ((int)(800 * 0.7 - 8), g.box.right);
    EXPECT_EQ(28, g.row_height);
    EXPECT_EQ((g.box.right - g.box.left) / 4, g.col_width);
    EXPECT_EQ(9, g.rows_shown);
    EXPECT_EQ((406 - 4 * 28) / 2, g.box.top);
    EXPECT_EQ(g.box.top + 4 * 28 - 1, g.box.bottom);

    // South sits at the bottom, so West is the first column: no shift. The
    // cursor at East (seat 4) before the phase: s + 2 - phase > 4 adds a row.
    s.auction_seat = 4;
    tbl_layout_auction_grid(s, g);
    EXPECT_EQ(4, g.rows);
    s.phase = 1;
    tbl_layout_auction_grid(s, g);
    EXPECT_EQ(5, g.rows);

    // During the play the grid moves to the right panel and counts the
    // recorded rounds; the scroll position is lowered to fit, never below 1.
    TblLayoutState p = with_contract(s, 1, 3, true);
    p.auction_style = 12;
    p.right_pane_x = 551;
    for (int col = 1; col <= 4; col++)
        grid[12][col].kind = 1;
    struct Case {
        int first, expected;
    } cases[] = {{1, 1}, {5, 5}, {9, 7}, {20, 7}, {0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        TblAuctionGrid q = {};
        q.first_row = c.first;
        tbl_layout_auction_grid(p, q);
        EXPECT_EQ(13, q.rows);
        EXPECT_EQ(550, q.box.left);
        EXPECT_EQ(800, q.box.right);
        EXPECT_EQ(20, q.row_height);
        EXPECT_EQ(6, q.rows_shown);
        EXPECT_EQ(0, q.box.top);
        EXPECT_EQ(6 * 20 + 96 - 74 - 1, q.box.bottom);
        EXPECT_EQ(c.expected, q.first_row);
    }
}

TEST(TblSidePlayer, WinnerAtTheSides)
{
    TblLayoutState s = auction_state(2);
    s.trick_winners[0] = 2;
    s.trick_winners[1] = 3;
    EXPECT_EQ(1, tbl_is_side_player(s, 1));
    EXPECT_EQ(0, tbl_is_side_player(s, 2));
    EXPECT_EQ(0, tbl_is_side_player(s, 14));
    EXPECT_EQ(0, tbl_is_side_player(s, 0));
}

// The user in each seat, turned to the bottom, and the fixed South-at-the-
// bottom view; each seat winning a trick. A trick goes to the side players'
// pile exactly when the winner is not of the bottom seat's partnership.
// Catches: the pile chosen for North-South's view only (a trick won by
// West counted as the user's when the user sits East, or the reverse).
TEST(TblSidePlayer, EveryBottomSeatAndEveryWinner)
{
    for (int bottom = 1; bottom <= 4; bottom++)
        for (int fixed = 0; fixed <= 1; fixed++) {
            if (fixed && bottom != 1)
                continue;
            TblLayoutState s = auction_state(fixed ? 1 : 2);
            s.online = 1;
            s.lobby_view = -4;
            s.table_kind = 1;
            s.own_seat = bottom;
            for (int winner = 1; winner <= 4; winner++) {
                SCOPED_TRACE(::testing::Message() << "bottom " << bottom << (fixed ? " fixed" : "") << ", winner "
                                                  << winner);
                s.trick_winners[4] = winner;
                EXPECT_EQ(winner % 2 != bottom % 2 ? 1 : 0, tbl_is_side_player(s, 5));
            }
        }
}

TEST(TblResort, ThrottledByViewWithAWrappingClock)
{
    struct Case {
        int changed;
        unsigned now, last;
        int view, due;
    } cases[] = {
        {1, 101000, 100000, 1, 0}, {1, 101001, 100000, 1, 1}, {0, 200000, 100000, 1, 0},
        {1, 105000, 100000, 0, 0}, {1, 105001, 100000, 0, 1}, {1, 104000, 100000, -4, 0},
        {1, 500, 0xFFFFFF00u, 1, 0}, {1, 2000, 0xFFFFFF00u, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(c.due, tbl_resort_due(c.changed, c.now, c.last, c.view));
    }
}
