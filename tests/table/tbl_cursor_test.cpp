// The card cursor's keys, window-free: rank moves that wrap within a suit or
// step to the neighbouring suit of the hand, the free slot of a freely edited
// deal, following suit, dummy's swapped arrows, suit steps, Tab and Enter in
// free editing, taking cards out, the card Enter, End and Home pick, the
// conditions under which the keys apply, and the operator's quick play.
#include <gtest/gtest.h>

#include <cstring>

#include "core/app_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_host.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_suit_order.h"
#include "settings/cfg_settings.h"
#include "table/tbl_cursor_rules.h"
#include "table/tbl_key_entry_rules.h"
#include "tests/table/hand_setup.h"
#include "trainer/lesson_state.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

namespace {

enum { S = 1, H = 2, D = 3, C = 4 };
enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };
enum { LEFT = TBL_CURSOR_LEFT, RIGHT = TBL_CURSOR_RIGHT, UP = TBL_CURSOR_UP, DOWN = TBL_CURSOR_DOWN };

void give(int seat, int suit, const char *cards)
{
    give_cards(seat, suit, cards);
}

// The seat leads the card to trick 1; South is on turn.
void lead(int seat, int suit, int rank)
{
    lead_to_first_trick(seat, suit, rank);
    g_prob_seat_on_turn = g_prob_current_player = SOUTH;
}

// Document modes as the trainer sets them.
enum { PROBLEM = 1, MOVIE = 2 };

class CursorTest : public ::testing::Test {
protected:
    LinHost host{};
    TblCursorWindow win;
    void SetUp() override
    {
        lin_set_host(&host);
        prob_clear_card_owners();
        win.window_exists = 1;
        win.question_box_open = 0;
        win.table_shown = 1;
        g_trainer_document_mode = PROBLEM;
        g_tbl_auction_entry_on = 0;
        g_tbl_deal_entry = 0;
        g_lin_free_play = 0;
        g_srv_deal_state = 0;
        g_tbl_text_pane_on = 0;
        g_prob_contract_made = g_prob_line_failed = 0;
        g_cfg_pictures_of_cards = 1;
        g_prob_dummy_seat = NORTH;
        g_deal_phase = 3;
        g_deal_contract_tricks = 10;
        g_deal_claim_tricks = -1;
        g_net_broadcast_operator = 0;
        g_tbl_user_entry_pending = 0;
        g_prob_trick_number = 1;
        g_prob_trick_position = 1;
        g_prob_current_player = g_prob_seat_on_turn = SOUTH;
        g_tbl_card_suit = S;
        g_tbl_card_rank = 15;
        g_tbl_entry_suit_typed = 0;
        for (int seat = 1; seat <= 4; seat++)
            tbl_set_hand_visible(seat, -1);
        deal_set_played_card(1, 1, PlayedCard{});
        // South's rows: spades, diamonds, clubs, hearts (not suit order, so
        // a step through the hand's rows differs from a step of the suit
        // number). North's rows in suit order.
        const int south_rows[5] = {0, S, D, C, H};
        for (int row = 1; row <= 4; row++) {
            paint_set_suit_in_row(SOUTH, row, south_rows[row]);
            paint_set_suit_in_row(NORTH, row, row);
        }
        // South: S A K 5, H Q 7 3, D J 4, C 9 2. North: S Q 8 4, H A, C K.
        give(SOUTH, S, "AK5");
        give(SOUTH, H, "Q73");
        give(SOUTH, D, "J4");
        give(SOUTH, C, "92");
        give(NORTH, S, "Q84");
        give(NORTH, H, "A");
        give(NORTH, C, "K");
        give(WEST, H, "KJ");
        give(WEST, S, "2");
    }
    void TearDown() override { lin_set_host(nullptr); }
};

// The moves of one key on a prepared selection. Expected cursors follow the
// order in which the hand is drawn: highest card on the left, rows top down.
TEST_F(CursorTest, ArrowsMoveThroughTheHand)
{
    struct Case {
        const char *what;
        int mode, auction_entry, pictures, player, led;
        int suit, rank, key;
        int want_suit, want_rank;
    };
    const Case cases[] = {
        // Catches: a wrap within the suit where the hand's previous row is due.
        {"Left on the ace, pictures: previous row's lowest", PROBLEM, 0, 1, SOUTH, 0, S, 14, LEFT, H, 3},
        // Catches: wrapping to the suit before in suit order (clubs) rather
        // than the row drawn above.
        {"Left on the top diamond, pictures: spades' lowest", PROBLEM, 0, 1, SOUTH, 0, D, 11, LEFT, S, 5},
        // Catches: no wrap within the suit without pictures.
        {"Left on the ace, text: the suit's lowest", PROBLEM, 0, 0, SOUTH, 0, S, 14, LEFT, S, 5},
        // Catches: a rank move that stops on a card not held.
        {"Left skips ranks not held", PROBLEM, 0, 0, SOUTH, 0, S, 5, LEFT, S, 13},
        // Catches: Right not stepping down, or wrapping to the wrong row.
        {"Right steps down", PROBLEM, 0, 1, SOUTH, 0, S, 13, RIGHT, S, 5},
        {"Right on the lowest, pictures: next row's highest", PROBLEM, 0, 1, SOUTH, 0, S, 5, RIGHT, D, 11},
        {"Right on the lowest, text: the suit's highest", PROBLEM, 0, 0, SOUTH, 0, S, 5, RIGHT, S, 14},
        // Catches: the free slot skipped while a deal is edited freely.
        {"Free editing: Left on the ace stops on the free slot", MOVIE, 0, 0, SOUTH, 0, S, 14, LEFT, S, 15},
        {"Free editing: Right on the lowest stops on the free slot", MOVIE, 0, 0, SOUTH, 0, S, 5, RIGHT, S, 15},
        {"Free editing: Left from the free slot goes to the lowest", MOVIE, 0, 0, SOUTH, 0, S, 15, LEFT, S, 5},
        // Catches: leaving the suit led while the player must follow it.
        {"Following hearts: Left on the queen wraps in hearts", PROBLEM, 0, 1, SOUTH, H, H, 12, LEFT, H, 3},
        {"Following hearts: Right on the three wraps in hearts", PROBLEM, 0, 1, SOUTH, H, H, 3, RIGHT, H, 12},
        {"Following hearts: Up changes nothing", PROBLEM, 0, 0, SOUTH, H, H, 7, UP, H, 7},
        {"Following hearts: Down changes nothing", PROBLEM, 0, 0, SOUTH, H, H, 7, DOWN, H, 7},
        // Catches: a void in the suit led taken as an obligation to follow.
        {"Void in the suit led: Down moves on", PROBLEM, 0, 0, NORTH, D, S, 8, DOWN, H, 14},
        // Catches: Up and Down stepping rows, or landing on a suit not held.
        {"Up, text: previous suit's lowest", PROBLEM, 0, 0, SOUTH, 0, S, 14, UP, C, 2},
        {"Down, text: next suit's lowest", PROBLEM, 0, 0, SOUTH, 0, H, 12, DOWN, D, 4},
        {"Down, text: skips a void", PROBLEM, 0, 0, NORTH, 0, H, 14, DOWN, C, 13},
        // Catches: Up and Down moving suits with pictures for a hand drawn
        // in rows (only wrapping past the ends moves there).
        {"Up, pictures, not dummy: nothing", PROBLEM, 0, 1, SOUTH, 0, S, 14, UP, S, 14},
        // Catches: dummy's arrows not swapped with pictures.
        {"Dummy, pictures: Up moves the rank up", PROBLEM, 0, 1, NORTH, 0, S, 8, UP, S, 12},
        {"Dummy, pictures: Down moves the rank down", PROBLEM, 0, 1, NORTH, 0, S, 8, DOWN, S, 4},
        {"Dummy, pictures: Up on the queen wraps in the suit", PROBLEM, 0, 1, NORTH, 0, S, 12, UP, S, 4},
        {"Dummy, pictures: Left goes to the previous suit", PROBLEM, 0, 1, NORTH, 0, H, 14, LEFT, S, 4},
        {"Dummy, pictures: Right goes to the next suit", PROBLEM, 0, 1, NORTH, 0, S, 8, RIGHT, H, 14},
        // Catches: the swap applied without pictures.
        {"Dummy, text: Left moves the rank up", PROBLEM, 0, 0, NORTH, 0, S, 8, LEFT, S, 12},
        // Catches: free editing walking past suits the player does not hold
        // (the editor must reach an empty suit to fill it).
        {"Free editing: Down takes one step to a void", MOVIE, 0, 0, NORTH, 0, H, 15, DOWN, D, 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_trainer_document_mode = c.mode;
        g_tbl_auction_entry_on = c.auction_entry;
        g_cfg_pictures_of_cards = c.pictures;
        if (c.led)
            lead(WEST, c.led, 14);
        g_prob_current_player = g_prob_seat_on_turn = c.player;
        g_tbl_card_suit = c.suit;
        g_tbl_card_rank = c.rank;
        g_tbl_entry_suit_typed = 3;
        const TblCursorResult r = tbl_cursor_key(c.key, win);
        EXPECT_EQ(c.want_suit, g_tbl_card_suit);
        EXPECT_EQ(c.want_rank, g_tbl_card_rank);
        EXPECT_EQ(c.player, g_prob_current_player);
        EXPECT_EQ(0, r.play);
        // Catches: a move not reported, so the hand is not redrawn.
        EXPECT_EQ(c.suit != c.want_suit || c.rank != c.want_rank ? 1 : 0, r.changed);
    }
}

// Tab and Enter pass a freely edited deal on to the next suit and seat.
TEST_F(CursorTest, TabAndEnterInFreeEditing)
{
    g_trainer_document_mode = MOVIE;
    g_tbl_card_suit = H;
    g_tbl_card_rank = 7;
    // Catches: Tab not moving to the next seat, or keeping a card selected.
    TblCursorResult r = tbl_cursor_key(TBL_CURSOR_TAB, win);
    EXPECT_EQ(WEST, g_prob_current_player);
    EXPECT_EQ(15, g_tbl_card_rank);
    EXPECT_EQ(1, r.changed);
    // Catches: Enter playing a card while a deal is edited.
    r = tbl_cursor_key(TBL_CURSOR_ENTER, win);
    EXPECT_EQ(D, g_tbl_card_suit);
    EXPECT_EQ(WEST, g_prob_current_player);
    EXPECT_EQ(0, r.play);
    EXPECT_EQ(1, r.changed);
    // Catches: clubs not followed by the next seat's spades; East wraps to South.
    g_tbl_card_suit = C;
    g_prob_current_player = EAST;
    tbl_cursor_key(TBL_CURSOR_ENTER, win);
    EXPECT_EQ(S, g_tbl_card_suit);
    EXPECT_EQ(SOUTH, g_prob_current_player);
    EXPECT_EQ(15, g_tbl_card_rank);
}

// Backspace and Delete take cards out of a freely edited hand.
TEST_F(CursorTest, BackspaceAndDeleteTakeCardsOut)
{
    g_trainer_document_mode = MOVIE;
    g_cfg_pictures_of_cards = 0;
    // Catches: Backspace taking the selected card rather than the one to its
    // left (the next higher held).
    g_tbl_card_suit = S;
    g_tbl_card_rank = 5;
    tbl_cursor_key(TBL_CURSOR_BACK, win);
    EXPECT_EQ(0, prob_card_owner(S, 13));
    EXPECT_EQ(SOUTH, prob_card_owner(S, 5));
    EXPECT_EQ(SOUTH, prob_card_owner(S, 14));
    EXPECT_EQ(2, tbl_suit_length(SOUTH, S));
    EXPECT_EQ(5, g_tbl_card_rank);
    // Catches: the free slot not taking the lowest card out.
    g_tbl_card_rank = 15;
    TblCursorResult r = tbl_cursor_key(TBL_CURSOR_BACK, win);
    EXPECT_EQ(0, prob_card_owner(S, 5));
    EXPECT_EQ(1, r.changed);
    // Catches: Delete leaving the cursor on the card taken out.
    g_tbl_card_suit = H;
    g_tbl_card_rank = 12;
    tbl_cursor_key(TBL_CURSOR_DELETE, win);
    EXPECT_EQ(0, prob_card_owner(H, 12));
    EXPECT_EQ(7, g_tbl_card_rank);
    EXPECT_EQ(2, tbl_suit_length(SOUTH, H));
    // Catches: the cursor kept on a card no longer held after the lowest.
    g_tbl_card_rank = 3;
    tbl_cursor_key(TBL_CURSOR_DELETE, win);
    EXPECT_EQ(0, prob_card_owner(H, 3));
    EXPECT_EQ(15, g_tbl_card_rank);
    // Catches: Delete taking another seat's card the cursor rests on.
    g_prob_current_player = SOUTH;
    g_tbl_card_suit = H;
    g_tbl_card_rank = 13;   // West's king
    tbl_cursor_key(TBL_CURSOR_DELETE, win);
    EXPECT_EQ(WEST, prob_card_owner(H, 13));
    // Catches: cards taken out while free play (not editing) is on.
    g_lin_free_play = 1;
    g_tbl_card_rank = 7;
    tbl_cursor_key(TBL_CURSOR_DELETE, win);
    EXPECT_EQ(SOUTH, prob_card_owner(H, 7));
}

// Enter, End and Home pick the lowest or highest card; Enter and Backspace
// ask for the card to be played.
TEST_F(CursorTest, EnterEndHomePickAndPlay)
{
    struct Case {
        const char *what;
        int led, suit, rank, key;
        int want_suit, want_rank, want_play;
    };
    const Case cases[] = {
        // Catches: End or Home choosing the wrong end of the suit.
        {"End: lowest", 0, S, 14, TBL_CURSOR_END, S, 5, 0},
        {"Home: highest", 0, S, 5, TBL_CURSOR_HOME, S, 14, 0},
        // Catches: Enter on the free slot playing nothing or a card not held.
        {"Enter, no card selected: lowest is played", 0, S, 15, TBL_CURSOR_ENTER, S, 5, 1},
        // Catches: Enter replacing the selected card.
        {"Enter plays the selected card", 0, S, 13, TBL_CURSOR_ENTER, S, 13, 1},
        // Catches: an entry suit that does not follow kept (a revoke).
        {"Enter, entry suit void: suit led chosen", H, D, 15, TBL_CURSOR_ENTER, H, 3, 1},
        // Catches: Backspace not playing the suit's highest card.
        {"Backspace plays the highest", 0, H, 3, TBL_CURSOR_BACK, H, 12, 1},
        // Catches: Backspace playing a card that does not follow suit.
        {"Backspace, entry suit not the suit led: nothing", H, S, 5, TBL_CURSOR_BACK, S, 5, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.led) {
            lead(WEST, c.led, 13);
            prob_set_card_owner(D, 11, 0);   // South void in diamonds
            prob_set_card_owner(D, 4, 0);
            tbl_arrange_hand_cards(1, 4, 1, 4);
        }
        g_tbl_card_suit = c.suit;
        g_tbl_card_rank = c.rank;
        const TblCursorResult r = tbl_cursor_key(c.key, win);
        EXPECT_EQ(c.want_suit, g_tbl_card_suit);
        EXPECT_EQ(c.want_rank, g_tbl_card_rank);
        EXPECT_EQ(c.want_play, r.play);
    }
    // Catches: Enter outside deal entry giving an undealt card to a known
    // hand (a fourteenth card, or one replacing the lowest held).
    SetUp();
    give(SOUTH, C, "876");
    g_tbl_card_rank = 15;
    tbl_cursor_key(TBL_CURSOR_ENTER, win);
    EXPECT_EQ(0, prob_card_owner(S, 3));
    EXPECT_EQ(5, g_tbl_card_rank);
    // Catches: a hand not known (East holds nothing) unable to play: Enter
    // gives it the first undealt card of the suit led and plays it.
    SetUp();
    lead(WEST, H, 13);
    g_prob_seat_on_turn = g_prob_current_player = EAST;
    g_tbl_card_suit = S;
    g_tbl_card_rank = 15;
    const TblCursorResult unknown = tbl_cursor_key(TBL_CURSOR_ENTER, win);
    EXPECT_EQ(EAST, prob_card_owner(H, 2));
    EXPECT_EQ(H, g_tbl_card_suit);
    EXPECT_EQ(2, g_tbl_card_rank);
    EXPECT_EQ(1, unknown.play);
    // Catches: a decided problem still played on.
    SetUp();
    g_prob_contract_made = 1;
    g_tbl_card_rank = 13;
    EXPECT_EQ(0, tbl_cursor_key(TBL_CURSOR_ENTER, win).play);
    EXPECT_EQ(0, tbl_cursor_key(TBL_CURSOR_BACK, win).play);
}

// Enter while a deal is entered during auction entry, in the play phase.
TEST_F(CursorTest, EnterDealsAnUndealtCardInDealEntry)
{
    g_trainer_document_mode = MOVIE;
    g_tbl_auction_entry_on = 1;
    g_tbl_deal_entry = 1;
    // Catches: the typed card (already given) replaced by another.
    g_tbl_card_suit = S;
    g_tbl_card_rank = 13;
    TblCursorResult r = tbl_cursor_key(TBL_CURSOR_ENTER, win);
    EXPECT_EQ(13, g_tbl_card_rank);
    EXPECT_EQ(1, r.play);
    // Catches: no card dealt to the seat on turn for an empty suit; the
    // first undealt card (from the two upwards) is the one.
    g_prob_current_player = g_prob_seat_on_turn = EAST;
    g_tbl_card_suit = D;
    g_tbl_card_rank = 15;
    r = tbl_cursor_key(TBL_CURSOR_ENTER, win);
    EXPECT_EQ(EAST, prob_card_owner(D, 2));
    EXPECT_EQ(D, g_tbl_card_suit);
    EXPECT_EQ(2, g_tbl_card_rank);
    EXPECT_EQ(1, tbl_suit_length(EAST, D));
    EXPECT_EQ(1, r.play);
    EXPECT_EQ(1, g_tbl_user_entry_pending);
}

// When the cursor keys apply at all.
TEST_F(CursorTest, KeysApplyOnlyWhereCardsAreEntered)
{
    g_tbl_card_rank = 14;
    EXPECT_EQ(1, tbl_cursor_keys_apply(win));
    struct Case {
        const char *what;
        void (*set)();
        TblCursorWindow w;
    };
    TblCursorWindow shown;
    shown.window_exists = shown.table_shown = 1;
    const Case cases[] = {
        // Catches: keys handled with no window, suit or card.
        {"no window", [] {}, TblCursorWindow{}},
        {"no entry suit", [] { g_tbl_card_suit = 0; }, shown},
        {"entry rank 0 after a call", [] { g_tbl_card_rank = 0; }, shown},
        // Catches: the movie keys shadowed while the text pane is shown.
        {"text pane", [] { g_tbl_text_pane_on = 1; }, shown},
        // Catches: the cursor taking a decided problem's keys.
        {"problem solved", [] { g_prob_contract_made = 1; }, shown},
        {"problem failed", [] { g_prob_line_failed = 1; }, shown},
        // Catches: the hidden hand of the seat on turn shown by the cursor.
        {"hand on turn hidden", [] { tbl_set_hand_visible(SOUTH, 1); }, shown},
        // Catches: a plain movie's arrow keys taken from the movie.
        {"movie without entry", [] { g_trainer_document_mode = MOVIE; }, shown},
        // Catches: the cursor keys during auction entry's auction.
        {"auction entry during the auction",
         [] {
             g_trainer_document_mode = MOVIE;
             g_tbl_deal_entry = 1;
             g_tbl_auction_entry_on = 1;
             g_deal_phase = 1;
         },
         shown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_tbl_card_rank = 14;
        c.set();
        EXPECT_EQ(0, tbl_cursor_keys_apply(c.w));
    }
    // Catches: the quiz, free play or deal entry of a movie not taking the keys.
    for (int which = 0; which < 3; which++) {
        SetUp();
        g_tbl_card_rank = 14;
        g_trainer_document_mode = MOVIE;
        (which == 0 ? g_srv_deal_state : which == 1 ? g_lin_free_play : g_tbl_deal_entry) =
            which == 0 ? 2 : 1;
        EXPECT_EQ(1, tbl_cursor_keys_apply(win)) << which;
    }
}

// The broadcast operator's quick play of the seat on turn.
TEST_F(CursorTest, QuickPlayTakesTheLowestOrHighestOfTheSuitLed)
{
    g_net_broadcast_operator = 1;
    lead(WEST, H, 13);
    int suit = 0, rank = 0;
    // Catches: Enter and Backspace taking the wrong end of the suit led.
    ASSERT_EQ(1, tbl_quick_play_card(TBL_CURSOR_ENTER, 1, &suit, &rank));
    EXPECT_EQ(H, suit);
    EXPECT_EQ(3, rank);
    ASSERT_EQ(1, tbl_quick_play_card(TBL_CURSOR_BACK, 1, &suit, &rank));
    EXPECT_EQ(12, rank);
    struct Case {
        const char *what;
        void (*set)();
        int host;
    };
    const Case cases[] = {
        // Catches: quick play for a user who does not host the teaching table.
        {"not the host", [] {}, 0},
        {"not the operator", [] { g_net_broadcast_operator = 0; }, 1},
        // Catches: a lead chosen for the operator (only following is quick).
        {"leading", [] { g_prob_trick_position = 1; }, 1},
        {"during the auction", [] { g_deal_phase = 2; }, 1},
        {"passed out", [] { g_deal_contract_tricks = 0; }, 1},
        {"claimed", [] { g_deal_claim_tricks = 9; }, 1},
        {"all tricks played", [] { g_prob_trick_number = 14; }, 1},
        // Catches: a discard chosen for a seat void in the suit led.
        {"void in the suit led", [] { lead(WEST, D, 13); g_prob_seat_on_turn = NORTH; }, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_net_broadcast_operator = 1;
        lead(WEST, H, 13);
        c.set();
        EXPECT_EQ(0, tbl_quick_play_card(TBL_CURSOR_ENTER, c.host, &suit, &rank));
    }
    // Catches: another key taken for quick play.
    SetUp();
    g_net_broadcast_operator = 1;
    lead(WEST, H, 13);
    EXPECT_EQ(0, tbl_quick_play_card(TBL_CURSOR_DELETE, 1, &suit, &rank));
}

} // namespace
