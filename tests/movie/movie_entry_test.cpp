// The movie window's deal entry without a window: calls typed into the
// auction grid, cards typed into hands, the keys of the entry table, and
// the cards played one by one with the trick's winner.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "movie/movie_board.h"
#include "movie/movie_board_set.h"
#include "movie/movie_entry.h"
#include "tests/support/declarer_cases.h"
#include "tests/support/trick_cases.h"

namespace {

int suit_of(char c) { return (int)std::string("SHDC").find(c) + 1; }
int rank_of(char c) { return (int)std::string("23456789TJQKA").find(c) + 2; }

class MovieEntryTest : public ::testing::Test {
protected:
    MovieEntryContext plain;   // neither editor nor annotating

    void SetUp() override
    {
        g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0;
        movie_clear_deal(0);
        memset(g_movie_card_notes, 0, sizeof g_movie_card_notes);
        memset(g_movie_call_notes, 0, sizeof g_movie_call_notes);
        g_movie_pending_level = 0;
        g_movie_note_cell = 0;
    }

    // Types text into the window, one character at a time.
    void type(const std::string &text, const MovieEntryContext &context = {})
    {
        for (char c : text) {
            const MovieEntryOutcome out = movie_entry_char(c, context);
            if (out.play_card)
                movie_entry_play_card(context);
        }
    }

    // The auction cursor at row 1 in the dealer's column, stage 1.
    void start_auction(int dealer)
    {
        g_movie_edit_stage = 1;
        g_movie_auction_row = 1;
        g_movie_auction_col = dealer == 1 ? 4 : dealer - 1;
    }

    int owner(const char *card) { return g_movie_owners[suit_of(card[0])][rank_of(card[1])]; }

    void give(int seat, const char *cards)   // "SA HK D2"
    {
        for (const char *c = cards; *c; c += (c[2] ? 3 : 2))
            g_movie_owners[suit_of(c[0])][rank_of(c[1])] = seat;
    }

    MovieEntryOutcome play(int seat, const char *card, const MovieEntryContext &context = {})
    {
        EXPECT_EQ(seat, g_movie_turn_seat) << "on turn for " << card;
        g_movie_suit_cursor = suit_of(card[0]);
        g_movie_rank_cursor = rank_of(card[1]);
        return movie_entry_play_card(context);
    }
};

// The declarer cases typed for every dealer, with the calls as the user
// types them (a level waits for its strain, 'p' is pass).
// Catches: the last bidder taken as declarer; a call typed into the wrong
// cell (the cursor not moving on, or not wrapping from South's column to
// West's in the next row); the play stage not entered with the opening
// leader on turn after three passes.
TEST_F(MovieEntryTest, TypedAuctionFindsDeclarerForEveryDealer)
{
    using namespace declarer_cases;
    for (const DeclarerCase &c : kCases)
        for (int dealer = 1; dealer <= 4; dealer++) {
            SCOPED_TRACE(testing::Message() << c.what << ", dealer " << dealer);
            SetUp();
            start_auction(dealer);
            for (int k = 0; k < 12 && c.calls[k]; k++)
                type(c.calls[k]);
            const int declarer = seat_after(dealer, c.declarer_offset);
            EXPECT_EQ(declarer, g_movie_declarer);
            EXPECT_EQ(seat_after(declarer, 2), g_movie_dummy);
            EXPECT_EQ(seat_after(declarer, 1), g_movie_turn_seat) << "the opening leader";
            EXPECT_EQ(2, g_movie_edit_stage) << "the play follows a complete auction";
            EXPECT_EQ(3, g_movie_pass_count);
        }
}

// Catches: a typed level not waiting for its strain; P, X, R or ? after a
// level making a bid instead of the call (or keeping the level for the
// next character); 'D' after a level not being diamonds; lowercase letters
// refused; four passes giving a contract or a play stage.
TEST_F(MovieEntryTest, PendingLevelAndTheOtherCalls)
{
    struct Case {
        const char *typed;
        int level, kind;   // the first cell's call
    } cases[] = {
        {"1d", 1, 3}, {"7N", 7, 0}, {"3s", 3, 1}, {"2P", 0, 1}, {"2x", 0, 2},
        {"5R", 0, 3}, {"4?", 0, 4}, {"D", 0, 2}, {"9P", 0, 1}, {"1Z1C", 1, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        start_auction(2);
        type(c.typed);
        EXPECT_EQ(c.level, g_movie_auction[1][1].level);
        EXPECT_EQ(c.kind, g_movie_auction[1][1].kind);
        EXPECT_EQ(0, g_movie_pending_level) << "the call used or dropped the level";
        EXPECT_EQ(2, g_movie_auction_col) << "the cursor moved to the next cell";
    }
    SetUp();
    start_auction(3);
    type("pppp");
    EXPECT_EQ(3, g_movie_pass_count) << "passed out";
    EXPECT_EQ(0, g_movie_contract_tricks);
    EXPECT_EQ(1, g_movie_edit_stage) << "no play after four passes";
    MovieEntryContext editor;
    editor.editor = 1;
    SetUp();
    start_auction(3);
    type("ppp");
    EXPECT_TRUE(movie_entry_char('p', editor).score) << "the fourth pass scores the passed-out board";
}

// Catches: a call entered in the middle of an auction wiping the later
// calls; Backspace not removing the call and every later one, or removing
// from an empty cell; the recorded play kept after the auction changed.
TEST_F(MovieEntryTest, ReplacingAndRemovingCalls)
{
    start_auction(2);
    type("1Hp2Hp4Hppp");
    ASSERT_EQ(10, g_movie_contract_tricks);
    g_movie_play_suit[1][1] = 1;
    g_movie_play_rank[1][1] = 14;
    // Back to North's 2H (row 1, column 3) and make it 3H.
    g_movie_edit_stage = 1;
    g_movie_auction_row = 1;
    g_movie_auction_col = 3;
    type("3H");
    EXPECT_EQ(3, g_movie_auction[1][3].level);
    EXPECT_EQ(4, g_movie_auction[2][1].level) << "the later 4H stays";
    EXPECT_EQ(0, g_movie_play_suit[1][1]) << "the recorded play no longer fits the auction";
    EXPECT_EQ(10, g_movie_contract_tricks);
    // Backspace on the 4H removes it and the passes after it.
    g_movie_edit_stage = 1;
    g_movie_auction_row = 2;
    g_movie_auction_col = 1;
    EXPECT_TRUE(movie_entry_key(MOVIE_KEY_BACK, plain).changed);
    for (int col = 1; col <= 4; col++)
        EXPECT_EQ(0, g_movie_auction[2][col].level + g_movie_auction[2][col].kind) << "column " << col;
    EXPECT_EQ(3, g_movie_auction[1][3].level) << "the calls before stay";
    EXPECT_EQ(9, g_movie_contract_tricks) << "the auction is analysed again: 3H open";
    EXPECT_NE(3, g_movie_pass_count);
    EXPECT_FALSE(movie_entry_key(MOVIE_KEY_DELETE, plain).changed) << "an empty cell: nothing to remove";
}

// Catches: a 14th card given to a hand; a card moved from a full hand's
// count; the fourth hand not filled when three hands are complete; 'X' not
// taking the lowest free card; '1' not standing for the ten; a card typed
// twice counted twice.
TEST_F(MovieEntryTest, CardsTypedIntoHands)
{
    g_movie_edit_stage = 0;
    g_movie_turn_seat = 1;
    g_movie_suit_cursor = 1;
    type("AKQJ1x");   // spades: A K Q J T and the lowest free one (the 2)
    EXPECT_EQ(1, owner("SA"));
    EXPECT_EQ(1, owner("ST")) << "'1' is the ten";
    EXPECT_EQ(1, owner("S2")) << "'X' takes the lowest free card";
    type("A");
    EXPECT_EQ(6, movie_seat_card_count(1)) << "a card the hand holds is not counted twice";
    g_movie_suit_cursor = 2;
    type("AKQJT98");
    EXPECT_EQ(13, movie_seat_card_count(1));
    type("7");
    EXPECT_EQ(0, owner("H7")) << "a 14th card is refused";
    EXPECT_EQ(13, movie_seat_card_count(1));
    // West and North take all the diamonds and clubs; East gets the rest.
    g_movie_turn_seat = 2;
    g_movie_suit_cursor = 3;
    type("AKQJT98765432");
    g_movie_turn_seat = 3;
    g_movie_suit_cursor = 4;
    type("AKQJT9876543");
    EXPECT_EQ(0, movie_seat_card_count(4)) << "two hands and a part: nothing filled yet";
    type("2");
    EXPECT_EQ(13, movie_seat_card_count(4)) << "the fourth hand takes the 13 cards left";
    EXPECT_EQ(4, owner("S3"));
    EXPECT_EQ(4, owner("H7"));
}

// Catches: Up and Down not wrapping the suit cursor; Enter not passing to
// the next seat after clubs; Tab not passing the turn; Left and Right not
// walking the seat's own cards (or running past the ace and the two);
// Delete and Backspace removing the wrong card or selecting the wrong next
// one; Escape not asking to close; keys acting while annotating.
TEST_F(MovieEntryTest, DealEntryKeys)
{
    g_movie_edit_stage = 0;
    give(1, "SA SQ S9 S4");
    g_movie_turn_seat = 1;
    g_movie_suit_cursor = 1;
    movie_entry_key(MOVIE_KEY_UP, plain);
    EXPECT_EQ(4, g_movie_suit_cursor) << "spades wraps up to clubs";
    movie_entry_key(MOVIE_KEY_DOWN, plain);
    EXPECT_EQ(1, g_movie_suit_cursor);
    g_movie_suit_cursor = 4;
    movie_entry_key(MOVIE_KEY_ENTER, plain);
    EXPECT_EQ(1, g_movie_suit_cursor);
    EXPECT_EQ(2, g_movie_turn_seat) << "after clubs Enter goes to the next hand";
    movie_entry_key(MOVIE_KEY_ENTER, plain);
    EXPECT_EQ(2, g_movie_suit_cursor);
    EXPECT_EQ(2, g_movie_turn_seat);
    movie_entry_key(MOVIE_KEY_TAB, plain);
    movie_entry_key(MOVIE_KEY_TAB, plain);
    movie_entry_key(MOVIE_KEY_TAB, plain);
    EXPECT_EQ(1, g_movie_turn_seat) << "Tab passes the turn round the table";

    g_movie_suit_cursor = 1;
    int right[5], left[3];
    for (int &r : right) {
        movie_entry_key(MOVIE_KEY_RIGHT, plain);
        r = g_movie_rank_cursor;
    }
    const int expected_right[5] = {14, 12, 9, 4, 0};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(expected_right[i], right[i]) << "Right step " << i;
    for (int &r : left) {
        movie_entry_key(MOVIE_KEY_LEFT, plain);
        r = g_movie_rank_cursor;
    }
    EXPECT_EQ(4, left[0]);
    EXPECT_EQ(9, left[1]);
    EXPECT_EQ(12, left[2]);

    // Delete on the queen: gone, the nine selected.
    movie_entry_key(MOVIE_KEY_DELETE, plain);
    EXPECT_EQ(0, owner("SQ"));
    EXPECT_EQ(9, g_movie_rank_cursor);
    // Backspace on the nine removes the card above it (the ace) and selects higher.
    movie_entry_key(MOVIE_KEY_BACK, plain);
    EXPECT_EQ(0, owner("SA"));
    EXPECT_EQ(1, owner("S9"));
    // Delete without a selection: the lowest card of the suit.
    g_movie_rank_cursor = 0;
    movie_entry_key(MOVIE_KEY_DELETE, plain);
    EXPECT_EQ(0, owner("S4"));
    EXPECT_EQ(1, owner("S9"));

    EXPECT_TRUE(movie_entry_key(MOVIE_KEY_ESCAPE, plain).close);
    MovieEntryContext annotating;
    annotating.editor = annotating.annotating = 1;
    EXPECT_FALSE(movie_entry_key(MOVIE_KEY_TAB, annotating).changed);
    EXPECT_FALSE(movie_entry_char('A', annotating).changed);
    EXPECT_EQ(1, g_movie_turn_seat);
    EXPECT_FALSE(movie_entry_key(MOVIE_KEY_SPACE, plain).changed) << "Space removes nothing from a hand";
}

// Catches: the auction cursor leaving the four shown rows, or moving past
// the auction's calls into empty cells; a key that changes nothing asking
// for a repaint.
TEST_F(MovieEntryTest, AuctionCursorKeys)
{
    start_auction(2);
    type("1Cp1Hp1Sp");   // row 1 full, row 2 two calls
    ASSERT_EQ(2, g_movie_auction_row);
    ASSERT_EQ(3, g_movie_auction_col);
    movie_entry_key(MOVIE_KEY_RIGHT, plain);
    EXPECT_EQ(2, g_movie_auction_row);
    EXPECT_EQ(1, g_movie_auction_col) << "the empty cells after the calls are passed over";
    movie_entry_key(MOVIE_KEY_LEFT, plain);
    EXPECT_EQ(3, g_movie_auction_col) << "left of West: the cell after the last call";
    movie_entry_key(MOVIE_KEY_UP, plain);
    EXPECT_EQ(1, g_movie_auction_row);
    movie_entry_key(MOVIE_KEY_UP, plain);
    EXPECT_EQ(2, g_movie_auction_row) << "row 1 wraps to the rows below, stopping at the calls";
    movie_entry_key(MOVIE_KEY_DOWN, plain);
    EXPECT_EQ(1, g_movie_auction_row) << "after the last shown call the first shown row";
    const MovieEntryOutcome none = movie_entry_key(MOVIE_KEY_TAB, plain);
    EXPECT_FALSE(none.changed) << "nothing moved: no repaint";
}

// Every trick case for every leader, played card by card from the cursors.
// Catches: the winner taken from a fixed position or ignoring trumps (or a
// notrump contract given a trump); the trick counted for the wrong side;
// the turn not passing clockwise or not going to the winner; played cards
// not marked.
TEST_F(MovieEntryTest, PlayedTricksWonByTheRules)
{
    using namespace trick_cases;
    for (const TrickCase &c : kCases)
        for (int leader = 1; leader <= 4; leader++) {
            SCOPED_TRACE(testing::Message() << c.what << ", led by seat " << leader);
            SetUp();
            g_movie_contract_strain = c.strain;
            g_movie_contract_tricks = 7;
            g_movie_edit_stage = 2;
            g_movie_turn_seat = leader;
            char cards[4][3];
            for (int pos = 1; pos <= 4; pos++) {
                const TrickCard &card = c.cards[pos - 1];
                snprintf(cards[pos - 1], 3, "%c%c", " SHDC"[card.suit], "  23456789TJQKA"[card.rank]);
                give(seat_at(leader, pos), cards[pos - 1]);
            }
            for (int pos = 1; pos <= 4; pos++) {
                const MovieEntryOutcome out = play(seat_at(leader, pos), cards[pos - 1]);
                ASSERT_TRUE(out.played);
                EXPECT_LT(owner(cards[pos - 1]), 0) << "the card is marked played";
            }
            const int winner = seat_at(leader, c.winning_position);
            EXPECT_EQ(winner, g_movie_trick_winner[1]);
            EXPECT_EQ(leader, g_movie_trick_leader[1]);
            EXPECT_EQ(winner, g_movie_turn_seat) << "the winner leads";
            EXPECT_EQ(north_south(winner) ? 1 : 0, g_movie_ns_tricks);
            EXPECT_EQ(north_south(winner) ? 0 : 1, g_movie_ew_tricks);
            EXPECT_EQ(5, g_movie_trick_pos);
        }
}

// Catches: a card played over a different recorded one keeping the rest of
// the old record (or its notes); the same card as recorded wiping the
// record; a card the seat does not hold being played; the lowest card not
// taken without a rank; trick 13 not scored in the editor; "Next" left on
// with nothing recorded after the position.
TEST_F(MovieEntryTest, PlayAgainstTheRecordedPlay)
{
    g_movie_contract_strain = 0;
    g_movie_contract_tricks = 7;
    g_movie_edit_stage = 2;
    give(1, "SA S2");
    give(2, "SK S3");
    give(3, "SQ S4");
    give(4, "SJ S5");
    const char *recorded[5] = {"", "S2", "S3", "S4", "S5"};
    for (int pos = 1; pos <= 4; pos++) {
        g_movie_play_suit[1][pos] = 1;
        g_movie_play_rank[1][pos] = rank_of(recorded[pos][1]);
    }
    strcpy(g_movie_card_notes[1][3], "a note on the third card");
    g_movie_turn_seat = 1;
    MovieEntryOutcome out = play(1, "S2");
    EXPECT_EQ(3, g_movie_play_rank[1][2]) << "the same card keeps the record";
    EXPECT_EQ(-1, out.next_enabled) << "the next recorded card can still be replayed";
    out = play(2, "SK");
    EXPECT_EQ(13, g_movie_play_rank[1][2]);
    EXPECT_EQ(0, g_movie_play_rank[1][3]) << "a different card clears the rest of the record";
    EXPECT_EQ(0, g_movie_card_notes[1][3][0]) << "and its notes";
    EXPECT_EQ(0, out.next_enabled);
    EXPECT_EQ(-1, g_movie_claim);
    // North holds no heart: nothing is played.
    g_movie_suit_cursor = 2;
    g_movie_rank_cursor = 0;
    out = movie_entry_play_card(plain);
    EXPECT_FALSE(out.played);
    EXPECT_EQ(3, g_movie_trick_pos);
    // Without a rank the lowest card of the suit.
    g_movie_suit_cursor = 1;
    movie_entry_play_card(plain);
    EXPECT_EQ(-3, owner("S4"));

    // Trick 13 in the editor asks for the board to be scored.
    SetUp();
    g_movie_contract_tricks = 7;
    g_movie_edit_stage = 2;
    g_movie_trick = 12;
    g_movie_trick_pos = 5;
    g_movie_turn_seat = 1;
    give(1, "HA");
    give(2, "H2");
    give(3, "H3");
    give(4, "H4");
    MovieEntryContext editor;
    editor.editor = 1;
    play(1, "HA", editor);
    play(2, "H2", editor);
    play(3, "H3", editor);
    EXPECT_TRUE(play(4, "H4", editor).score);
    EXPECT_FALSE(movie_entry_play_card(editor).played) << "no 14th trick";
}

// Catches: a seat not told to follow the suit led; a void not moving the
// cursor to the next suit with a card (upward or downward); the deal entry
// stage moving the cursor at all.
TEST_F(MovieEntryTest, NextSuitWithCard)
{
    give(2, "HA D5");
    g_movie_edit_stage = 2;
    EXPECT_EQ(2, movie_next_suit_with_card(2, 1, 1)) << "spades void: up to hearts";
    EXPECT_EQ(3, movie_next_suit_with_card(2, 4, 0)) << "clubs void: down to diamonds";
    EXPECT_EQ(3, movie_next_suit_with_card(2, 3, 1));
    g_movie_trick = 1;
    g_movie_trick_pos = 2;
    g_movie_play_suit[1][1] = 3;
    g_movie_play_rank[1][1] = 14;
    EXPECT_EQ(3, movie_next_suit_with_card(2, 1, 1)) << "the suit led is followed";
    g_movie_play_suit[1][1] = 4;
    EXPECT_EQ(2, movie_next_suit_with_card(2, 2, 1)) << "void in the suit led: any suit";
    g_movie_edit_stage = 0;
    EXPECT_EQ(1, movie_next_suit_with_card(2, 1, 1)) << "entering cards: the suit stays";
}

} // namespace
