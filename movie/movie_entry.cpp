// The movie window's deal entry and replay: the auction's analysis, the
// cards played one by one and taken back. See movie_entry.h.
#include "movie/movie_entry.h"

#include <cstdlib>

#include "core/res_state.h"
#include "core/rules_board.h"
#include "movie/movie_board.h"
#include "movie/movie_board_set.h"

namespace {

// Seats run clockwise from 1 to 4, so 4 wraps to 1. Seat 0 would also give 1, so a caller has to
// know that the seat is set.
int next_seat(int seat) { return seat % 4 + 1; }

// A notrump bid read without its strain letter is kept as strain 5.
int plain_strain(int strain) { return strain == 5 ? 0 : strain; }

// Derives the seat to play from the position alone, so the position must be up to date first.
// Before trick 1 it is the seat after the declarer, and after a full trick the winner. Within a
// trick it counts on from the leader: leader 3 at position 4 gives (3 + 4 - 2) % 4 + 1 = 2.
void turn_after_position()
{
    if (g_movie_trick == 0)
        g_movie_turn_seat = g_movie_declarer ? next_seat(g_movie_declarer) : g_movie_turn_seat;
    else if (g_movie_trick_pos == 5)
        g_movie_turn_seat = g_movie_trick_winner[g_movie_trick];
    else
        g_movie_turn_seat = (g_movie_trick_leader[g_movie_trick] + g_movie_trick_pos - 2) % 4 + 1;
}

} // namespace

// Reads the auction grid from its first filled cell to a gap, a question mark or the pass that
// ends it, and rebuilds the contract from nothing. An unfinished auction leaves the last bidder as
// declarer and no dummy. A finished one with a contract also finds the true declarer and prepares
// the play.
void movie_analyse_auction()
{
    // Starting at -1 makes an auction without a bid need four passes to reach 3, while every bid,
    // double or redouble sets the count to 0 and so needs three.
    g_movie_pass_count = -1;
    g_movie_contract_tricks = g_movie_contract_strain = 0;
    g_movie_dummy = g_movie_declarer = 0;
    g_movie_auction_rows = 0;
    int first_col = 0;
    bool stop = false;
    for (int row = 1; row < MOVIE_AUCTION_ROWS && !stop; row++) {
        for (int col = 1; col <= 4 && !stop; col++) {
            const AuctionCell &c = g_movie_auction[row][col];
            // Empty cells before the first call are the columns ahead of the dealer and are
            // skipped; after it an empty cell is the end of the auction.
            if (c.level == 0 && c.kind == 0) {
                if (first_col)
                    stop = true;
                continue;
            }
            // Cells are numbered through the rows from 1, so row 1 column 3 is 3 and row 2 column
            // 1 is 5. The declarer search below starts from this number.
            if (!first_col)
                first_col = col + (row - 1) * 4;
            g_movie_auction_rows = row;
            if (c.level == 0) {
                if (c.kind == 1) {
                    if (++g_movie_pass_count == 3)
                        stop = true;
                } else if (c.kind == 2 || c.kind == 3) {
                    g_movie_pass_count = 0;
                    // The doubling is kept as a factor: 0 undoubled, 2 doubled, 4 redoubled. A
                    // later bid sets it back to 0.
                    g_movie_contract_doubling = c.kind == 2 ? 2 : 4;
                } else {
                    stop = true;   // the question mark
                }
            } else {
                g_movie_contract_strain = plain_strain(c.kind);
                g_movie_contract_tricks = c.level + 6;
                g_movie_pass_count = 0;
                g_movie_contract_doubling = 0;
                g_movie_declarer = movie_column_seat(col);
            }
        }
    }
    // Four rows are visible from the top row. The view scrolls back while neither the last call
    // nor the cursor would drop out below: with both in row 5, a top of 4 goes back to 2, which
    // shows rows 2 to 5.
    while (g_movie_auction_top > 1 && g_movie_auction_rows < g_movie_auction_top + 3 &&
           g_movie_auction_row < g_movie_auction_top + 3)
        g_movie_auction_top--;
    // Three counted passes without a contract are a passed-out board, which has no declarer, dummy
    // or play.
    if (g_movie_pass_count != 3 || g_movie_contract_tricks == 0)
        return;
    // The declarer is the first of the contract's side to name its strain.
    const int last_bidder = g_movie_declarer;
    // If South opens 1S and North's 4S ends the bidding, North is the last bidder, but this scan
    // meets South's spade bid first and makes South declarer. Bids of the same strain by the
    // opponents are passed over.
    for (int index = first_col; index < MOVIE_AUCTION_ROWS * 4; index++) {
        const int row = (index - 1) / 4 + 1, col = (index - 1) % 4 + 1;
        if (row >= MOVIE_AUCTION_ROWS)
            break;
        const AuctionCell &c = g_movie_auction[row][col];
        const int seat = movie_column_seat(col);
        if (c.level > 0 && plain_strain(c.kind) == g_movie_contract_strain &&
            (seat == last_bidder || seat == res_partner_seat(last_bidder))) {
            g_movie_declarer = seat;
            break;
        }
    }
    g_movie_dummy = res_partner_seat(g_movie_declarer);
    g_movie_turn_seat = next_seat(g_movie_declarer);
    // Trick 0 at position 5 is the state before the opening lead, since position 5 means that the
    // next card is the first of the following trick. With the send mode on, stage, position and
    // trick counts stay as they are.
    if (!g_lobby_movie_send_mode2) {
        g_movie_edit_stage = 2;
        g_movie_trick = 0;
        g_movie_trick_pos = 5;
        g_movie_ns_tricks = g_movie_ew_tricks = 0;
    }
}

// Goes back to before the opening lead but keeps the recorded cards, so that
// movie_play_recorded_card can run through them again.
void movie_rewind_play()
{
    // A played card is held as the negative of its owner's seat, so dropping the sign returns it
    // to the hand.
    for (int s = 1; s <= 4; s++)
        for (int r = 2; r <= 14; r++)
            g_movie_owners[s][r] = abs(g_movie_owners[s][r]);
    g_movie_trick = 0;
    g_movie_trick_pos = 5;
    g_movie_ns_tricks = g_movie_ew_tricks = 0;
    if (g_movie_declarer)
        g_movie_turn_seat = next_seat(g_movie_declarer);
}

// Tells whether a card is recorded at the next play position. At trick 0 position 5 it looks at
// trick 1 position 1; after trick 13 it finds nothing.
int movie_has_next_card()
{
    const int trick = g_movie_trick_pos == 5 ? g_movie_trick + 1 : g_movie_trick;
    const int pos = g_movie_trick_pos == 5 ? 1 : g_movie_trick_pos;
    return trick >= 1 && trick <= 13 && pos >= 1 && pos <= 4 && g_movie_play_suit[trick][pos] &&
                   g_movie_play_rank[trick][pos]
               ? 1
               : 0;
}

// The first card played leaves trick 1 at position 2, which makes 12. The start, trick 0 at
// position 5, makes 5, and trick 1 at position 1 makes 11, so both count as nothing to take back.
int movie_has_previous_card() { return g_movie_trick * 10 + g_movie_trick_pos >= 12 ? 1 : 0; }

// Plays the next recorded card and moves the position on by one. When it returns 0 nothing has
// been changed, because the owner is checked before the first write.
int movie_play_recorded_card()
{
    if (!movie_has_next_card())
        return 0;
    const int trick = g_movie_trick_pos == 5 ? g_movie_trick + 1 : g_movie_trick;
    const int pos = g_movie_trick_pos == 5 ? 1 : g_movie_trick_pos;
    const int suit = g_movie_play_suit[trick][pos], rank = g_movie_play_rank[trick][pos];
    const int owner = abs(g_movie_owners[suit][rank]);
    if (owner < 1 || owner > 4 || g_movie_owners[suit][rank] < 0)
        return 0;   // a card nobody holds, or one already played, cannot be played
    g_movie_owners[suit][rank] = -owner;
    g_movie_trick = trick;
    if (pos == 1)
        g_movie_trick_leader[trick] = owner;
    // After the fourth card this is only provisional; the winner of the trick replaces it below.
    g_movie_turn_seat = next_seat(owner);
    g_movie_rank_cursor = 0;
    g_movie_trick_pos = pos + 1;
    if (pos < 4)
        return 1;
    // The trick is complete: the highest trump wins, else the highest card
    // of the suit led.
    const int trump = g_movie_contract_strain >= 1 && g_movie_contract_strain <= 4 ? g_movie_contract_strain : 0;
    int best = 1;
    // With spades (1) as trumps and HA, S2, HK, S9 played, the best position goes from 1 to 2,
    // stays there because a heart does not beat a trump, and ends at 4.
    for (int p = 2; p <= 4; p++) {
        const int s = g_movie_play_suit[trick][p], bs = g_movie_play_suit[trick][best];
        const bool beats = s == bs ? g_movie_play_rank[trick][p] > g_movie_play_rank[trick][best]
                                   : (trump && s == trump);
        if (beats)
            best = p;
    }
    // The sign has to be dropped because all four cards are already marked as played.
    const int winner = abs(g_movie_owners[g_movie_play_suit[trick][best]][g_movie_play_rank[trick][best]]);
    g_movie_trick_winner[trick] = winner;
    if (winner == 1 || winner == 3)
        g_movie_ns_tricks++;
    else
        g_movie_ew_tricks++;
    g_movie_turn_seat = winner;
    g_movie_trick_pos = 5;
    return 1;
}

// Undoes the last card played and leaves it in the record. Returns 0 when there is none, 2 when it
// was the first card of its trick, so that the position fell back to the trick before, and 1
// otherwise.
int movie_take_back_card()
{
    if (g_movie_trick < 1 || g_movie_trick > 13)
        return 0;
    const int trick = g_movie_trick;
    // A complete trick has been counted for a side, so the count is taken back before the trick is
    // opened again. A winner of 0 was counted for neither side.
    if (g_movie_trick_pos == 5) {
        const int winner = g_movie_trick_winner[trick];
        if (winner == 1 || winner == 3)
            g_movie_ns_tricks--;
        else if (winner)
            g_movie_ew_tricks--;
    }
    const int last = g_movie_trick_pos == 5 ? 4 : g_movie_trick_pos - 1;
    if (last < 1)
        return 0;
    const int suit = g_movie_play_suit[trick][last], rank = g_movie_play_rank[trick][last];
    if (suit >= 1 && suit <= 4 && rank >= 2 && rank <= 14)
        g_movie_owners[suit][rank] = abs(g_movie_owners[suit][rank]);
    int result = 1;
    if (last == 1) {
        // The first card's removal ends the trick altogether: from trick 3 the position becomes
        // trick 2 at position 5, and from trick 1 it becomes the start at trick 0.
        g_movie_trick = trick - 1;
        g_movie_trick_pos = 5;
        result = 2;
    } else {
        g_movie_trick_pos = last;
    }
    // The turn depends on the trick and position just set, so this has to come last.
    turn_after_position();
    return result;
}

// ---- Deal entry: the cursors' card, keys and typed characters ----

int g_movie_pending_level;

namespace {

// An empty play cell has suit and rank 0 and fails this test, which also keeps the indexes into
// the owners table in range.
bool valid_card(int suit, int rank) { return suit >= 1 && suit <= 4 && rank >= 2 && rank <= 14; }

// The comparison keeps the sign, so a card already played no longer counts as held.
bool holds(int seat, int suit, int rank) { return valid_card(suit, rank) && g_movie_owners[suit][rank] == seat; }

bool holds_suit(int seat, int suit)
{
    for (int rank = 2; rank <= 14; rank++)
        if (holds(seat, suit, rank))
            return true;
    return false;
}

// The next play position: position 5 stands for position 1 of the next trick.
void next_position(int *trick, int *pos)
{
    *trick = g_movie_trick_pos == 5 ? g_movie_trick + 1 : g_movie_trick;
    *pos = g_movie_trick_pos == 5 ? 1 : g_movie_trick_pos;
}

// Also true for a passed-out board; callers that need a contract test its tricks as well.
bool auction_complete() { return g_movie_pass_count == 3; }

// A cell outside the grid counts as empty, so callers may ask about the row above row 1.
bool cell_has_call(int row, int col)
{
    if (row < 1 || row >= MOVIE_AUCTION_ROWS || col < 1 || col > 4)
        return false;
    const AuctionCell &c = g_movie_auction[row][col];
    return c.level != 0 || c.kind != 0;
}

// The cell or the one before it (the last column of the row above) holds a call.
bool cell_or_before_has_call(int row, int col)
{
    return cell_has_call(row, col) || (col > 1 ? cell_has_call(row, col - 1) : cell_has_call(row - 1, 4));
}

// The rank cursor moves to the seat's next card of the suit above (up) or
// below the selected one; none past the end.
int next_rank(int seat, int suit, int rank, bool up)
{
    // Rank 0 means that no card is selected: going up then starts at 2 and going down at the ace.
    // With 5, 9 and K held and 9 selected, up gives 13 and down gives 5.
    if (up) {
        for (int r = rank + 1 < 2 ? 2 : rank + 1; r <= 14; r++)
            if (holds(seat, suit, r))
                return r;
        return 0;
    }
    for (int r = rank == 0 ? 14 : rank - 1; r >= 2; r--)
        if (holds(seat, suit, r))
            return r;
    return 0;
}

int rank_of_char(int character)
{
    // The place in the string plus 2 is the rank, so T is 10 and A is 14. Only capitals match;
    // movie_entry_char converts the letter beforehand.
    static const char ranks[] = "23456789TJQKA";
    for (int i = 0; ranks[i]; i++)
        if (ranks[i] == character)
            return i + 2;
    return 0;
}

void clear_call_note(int row, int col)
{
    if (row >= 1 && row < MOVIE_NOTE_ROWS && col >= 1 && col <= 4)
        g_movie_call_notes[row][col][0] = 0;
}

// A call goes into the cursor's cell; the cursor moves on.
void enter_call(int level, int kind, MovieEntryOutcome &out)
{
    const int row = g_movie_auction_row, col = g_movie_auction_col;
    if (row < 1 || row >= MOVIE_AUCTION_ROWS || col < 1 || col > 4)
        return;
    AuctionCell &cell = g_movie_auction[row][col];
    // The note is dropped only when a pass, double or redouble gives way to a different call.
    // Entering the same call again keeps it, and so does replacing a bid.
    if ((cell.level != level || cell.kind != kind) && cell.level == 0 && cell.kind >= 1 && cell.kind <= 3)
        clear_call_note(row, col);
    cell.level = level;
    cell.kind = kind;
    out.rotate_dealer = 1;
    // The recorded play belongs to the auction it followed, so any call entered, even an unchanged
    // one, discards all cards, their notes and the claim.
    movie_entry_truncate_play(1, 1);
    // In the last cell of the grid the cursor stays where it is.
    if (col < 4) {
        g_movie_auction_col = col + 1;
    } else if (row < MOVIE_AUCTION_ROWS - 1) {
        g_movie_auction_col = 1;
        g_movie_auction_row = row + 1;
    }
    // Keeps the cursor within the four visible rows: moving to row 6 with a top of 2 makes the top
    // 3.
    if (g_movie_auction_row > g_movie_auction_top + 3)
        g_movie_auction_top = g_movie_auction_row - 3;
    // Cells are compared as row times 10 plus column, so row 2 column 3 is 23. The note cell is
    // only moved forward here, and 0 stays 0.
    const int cursor_cell = g_movie_auction_row * 10 + g_movie_auction_col;
    if (g_movie_note_cell && g_movie_note_cell < cursor_cell)
        g_movie_note_cell = cursor_cell;
    out.show_call_note = 1;
    out.changed = 1;
    // The analysis reads the new call and scrolls by the cursor's row, so both must be in place
    // before it.
    movie_analyse_auction();
    if (level == 0 && kind == 1 && auction_complete() && g_movie_contract_tricks == 0)
        out.score = 1;   // passed out
}

// Four hands of 13: when three are full the fourth takes every card left.
void fill_fourth_hand()
{
    // The count includes played cards. With three hands of 13 full, the 13 cards left over are
    // exactly the fourth hand, counting those it already holds.
    int full = 0, short_seat = 0;
    for (int seat = 1; seat <= 4; seat++) {
        if (movie_seat_card_count(seat) == 13)
            full++;
        else if (!short_seat)
            short_seat = seat;
    }
    if (full != 3 || !short_seat)
        return;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            if (g_movie_owners[suit][rank] == 0)
                g_movie_owners[suit][rank] = short_seat;
}

// A card typed (or taken with 'X') goes to the seat to enter; a seat that
// holds 13 cards takes no more.
void take_card(int rank, MovieEntryOutcome &out)
{
    const int seat = g_movie_turn_seat, suit = g_movie_suit_cursor;
    if (seat < 1 || seat > 4 || suit < 1 || suit > 4)
        return;
    if (rank == 0) {   // 'X': the lowest card of the suit nobody holds
        for (int r = 2; r <= 14 && !rank; r++)
            if (g_movie_owners[suit][r] == 0)
                rank = r;
        if (!rank)
            return;
    } else if (rank == g_movie_rank_cursor) {
        return;
    }
    // A card held by another seat is not refused: it moves to this seat. Played cards stay where
    // they are.
    if (g_movie_owners[suit][rank] == seat || g_movie_owners[suit][rank] < 0 || movie_seat_card_count(seat) >= 13)
        return;
    g_movie_owners[suit][rank] = seat;
    fill_fourth_hand();
    out.changed = 1;
}

// Delete and Backspace while cards go to hands.
void remove_card(bool backspace)
{
    const int seat = g_movie_turn_seat, suit = g_movie_suit_cursor;
    if (seat < 1 || seat > 4 || suit < 1 || suit > 4)
        return;
    const int selected = g_movie_rank_cursor;
    int rank = 0;
    // Backspace takes the next higher card than the selected one, or the selected card if it is
    // the highest. With 5, 9 and K held and 9 selected, it removes the K while Delete removes the
    // 9. With none selected, both take the lowest card.
    if (backspace) {
        rank = next_rank(seat, suit, selected, true);
        if (!rank && holds(seat, suit, selected))
            rank = selected;
    } else {
        rank = holds(seat, suit, selected) ? selected : next_rank(seat, suit, 1, true);
    }
    if (!rank)
        return;
    g_movie_owners[suit][rank] = 0;
    if (backspace)
        g_movie_rank_cursor = selected ? next_rank(seat, suit, rank, true) : 0;
    else
        g_movie_rank_cursor = next_rank(seat, suit, rank, false);
}

void next_turn_seat()
{
    g_movie_turn_seat = g_movie_turn_seat % 4 + 1;
    g_movie_rank_cursor = 0;
}

void auction_key(int key, MovieEntryOutcome &out)
{
    // These are references, so each step below moves the real cursor.
    int &row = g_movie_auction_row, &col = g_movie_auction_col;
    const int top = g_movie_auction_top;
    switch (key) {
    case MOVIE_KEY_UP:
    case MOVIE_KEY_DOWN: {
        const int start = row;
        // The cursor wraps within the four visible rows and stops at a call or the cell just after
        // one, where the next call can go. Row 1 accepts any column, and returning to the start
        // ends the search.
        do {
            if (key == MOVIE_KEY_UP)
                row = row <= top ? top + 3 : row - 1;
            else
                row = row >= top + 3 ? top : row + 1;
        } while (!cell_or_before_has_call(row, col) && row != 1 && row != start);
        if (row >= MOVIE_AUCTION_ROWS)
            row = MOVIE_AUCTION_ROWS - 1;
        out.show_call_note = 1;
        return;
    }
    case MOVIE_KEY_LEFT:
    case MOVIE_KEY_RIGHT: {
        const int start = col;
        // In row 1 a single step is enough, so the cursor can reach any column there and the first
        // call can be placed under any dealer.
        do {
            if (key == MOVIE_KEY_LEFT)
                col = col == 1 ? 4 : col - 1;
            else
                col = col == 4 ? 1 : col + 1;
        } while (!cell_or_before_has_call(row, col) && row != 1 && col != start);
        out.show_call_note = 1;
        return;
    }
    case MOVIE_KEY_BACK:
    case MOVIE_KEY_SPACE:
    case MOVIE_KEY_DELETE: {
        if (!cell_has_call(row, col))
            return;
        // Later calls rest on the ones before them, so the rest of the auction goes along with the
        // cursor's cell.
        for (int r = row; r < MOVIE_AUCTION_ROWS; r++)
            for (int c = r == row ? col : 1; c <= 4; c++)
                g_movie_auction[r][c] = AuctionCell{0, 0};
        movie_entry_truncate_play(1, 1);
        out.rotate_dealer = 1;
        movie_analyse_auction();
        out.changed = 1;
        return;
    }
    default: return;
    }
}

void card_key(int key, MovieEntryOutcome &out)
{
    const int seat = g_movie_turn_seat;
    switch (key) {
    case MOVIE_KEY_UP:
        g_movie_suit_cursor = g_movie_suit_cursor <= 1 ? 4 : g_movie_suit_cursor - 1;
        g_movie_rank_cursor = 0;
        g_movie_suit_cursor = movie_next_suit_with_card(seat, g_movie_suit_cursor, 0);
        return;
    case MOVIE_KEY_ENTER:
        // During play Enter only asks the caller to play the card; nothing is moved here.
        if (g_movie_edit_stage == 2) {
            out.play_card = 1;
            return;
        }
        // From the last suit Enter goes on to the next seat, and the step shared with Down then
        // wraps to suit 1.
        if (g_movie_suit_cursor >= 4)
            next_turn_seat();
        [[fallthrough]]; // as Down
    case MOVIE_KEY_DOWN:
        g_movie_suit_cursor = g_movie_suit_cursor >= 4 ? 1 : g_movie_suit_cursor + 1;
        g_movie_rank_cursor = 0;
        // Reads the turn again instead of the seat saved above, because Enter may just have
        // changed it.
        g_movie_suit_cursor = movie_next_suit_with_card(g_movie_turn_seat, g_movie_suit_cursor, 1);
        return;
    case MOVIE_KEY_TAB:
        if (g_movie_edit_stage == 0 || g_movie_edit_stage == -1)
            next_turn_seat();
        return;
    case MOVIE_KEY_LEFT: g_movie_rank_cursor = next_rank(seat, g_movie_suit_cursor, g_movie_rank_cursor, true); return;
    case MOVIE_KEY_RIGHT: g_movie_rank_cursor = next_rank(seat, g_movie_suit_cursor, g_movie_rank_cursor, false); return;
    case MOVIE_KEY_DELETE:
    case MOVIE_KEY_BACK:
        // Once the auction is complete the hands can no longer be edited with these keys.
        if (!auction_complete()) {
            remove_card(key == MOVIE_KEY_BACK);
            out.changed = 1;
        }
        return;
    default: return;
    }
}

} // namespace

// Played cards are counted too, so a full hand stays at 13 throughout the play.
int movie_seat_card_count(int seat)
{
    int n = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            n += abs(g_movie_owners[suit][rank]) == seat;
    return n;
}

// Works from the recorded cards and the leader, without the owners. Returns 0 if one of the four
// cards or the leader is not set.
int movie_trick_winner(int trick, int strain)
{
    if (trick < 1 || trick > 13)
        return 0;
    const int trump = strain >= 1 && strain <= 4 ? strain : 0;
    int best = 1;
    for (int p = 1; p <= 4; p++)
        if (!valid_card(g_movie_play_suit[trick][p], g_movie_play_rank[trick][p]))
            return 0;
    for (int p = 2; p <= 4; p++) {
        const int s = g_movie_play_suit[trick][p], bs = g_movie_play_suit[trick][best];
        const bool beats = s == bs ? g_movie_play_rank[trick][p] > g_movie_play_rank[trick][best] : (trump && s == trump);
        if (beats)
            best = p;
    }
    const int leader = g_movie_trick_leader[trick];
    if (leader < 1 || leader > 4)
        return 0;
    // Turns a position into a seat: with leader 4 and the second card best, (4 + 2 - 2) % 4 + 1
    // gives seat 1.
    return (leader + best - 2) % 4 + 1;
}

// Chooses the suit the cursor may rest on. While cards are being played to a trick, a seat that
// holds the suit led is kept to it; otherwise the first suit with a card is taken, starting with
// the given one. If the seat has no cards, the suit comes back unchanged.
int movie_next_suit_with_card(int seat, int suit, int upward)
{
    if (g_movie_edit_stage == 0 || g_lobby_movie_send_mode || seat < 1 || seat > 4 || suit < 1 || suit > 4)
        return suit;
    if (g_movie_trick >= 1 && g_movie_trick <= 13 && g_movie_trick_pos >= 2 && g_movie_trick_pos <= 4) {
        const int led = g_movie_play_suit[g_movie_trick][1];
        if (led >= 1 && led <= 4 && holds_suit(seat, led))
            return led;
    }
    int s = suit;
    for (int i = 0; i < 4; i++) {
        if (holds_suit(seat, s))
            return s;
        // Both directions wrap: upward 4 goes to 1, and downward 1 gives (1 + 2) % 4 + 1 = 4.
        s = upward ? s % 4 + 1 : (s + 2) % 4 + 1;
    }
    return suit;
}

// Erases the recorded cards and their notes from the given position to the end, and the claim.
// From trick 3 position 2, the first card of trick 3 stays. The owners are not touched, so cards
// marked as played remain so.
void movie_entry_truncate_play(int trick, int position)
{
    if (trick < 1)
        trick = 1, position = 1;
    for (int t = trick; t <= 13; t++)
        for (int p = t == trick ? position : 1; p <= 4; p++) {
            if (p < 1)
                continue;
            g_movie_play_suit[t][p] = g_movie_play_rank[t][p] = 0;
            g_movie_card_notes[t][p][0] = 0;
        }
    g_movie_claim = -1;
}

// Puts the cursors on the next recorded card, the one that movie_entry_play_card would then play
// again. Returns 0 and leaves them alone when none is recorded.
int movie_replay_cursor()
{
    int trick = 0, pos = 0;
    next_position(&trick, &pos);
    if (trick < 1 || trick > 13 || !valid_card(g_movie_play_suit[trick][pos], g_movie_play_rank[trick][pos]))
        return 0;
    g_movie_suit_cursor = g_movie_play_suit[trick][pos];
    g_movie_rank_cursor = g_movie_play_rank[trick][pos];
    return 1;
}

// Plays the card under the cursors for the seat to play, both for new cards and for replay, and
// reports what the window has to do.
MovieEntryOutcome movie_entry_play_card(const MovieEntryContext &context)
{
    MovieEntryOutcome out;
    bool advanced = false;
    if (g_movie_trick_pos == 5) {
        if (g_movie_trick >= 13) {
            out.stop_timer = 1;
            out.next_enabled = 0;
            return out;
        }
        out.stop_timer = 1;
        g_movie_trick++;
        g_movie_trick_pos = 1;
        // Remembered so that the position can be put back if there turns out to be no card to
        // play.
        advanced = true;
    }
    const int seat = g_movie_turn_seat, suit = g_movie_suit_cursor;
    int rank = g_movie_rank_cursor;
    // Without a selected rank, the lowest card of the suit is played.
    if (rank == 0 && seat >= 1 && seat <= 4 && suit >= 1 && suit <= 4)
        for (int r = 2; r <= 14 && !rank; r++)
            if (holds(seat, suit, r))
                rank = r;
    if (g_movie_trick < 1 || g_movie_trick > 13 || g_movie_trick_pos < 1 || g_movie_trick_pos > 4 ||
        !holds(seat, suit, rank)) {
        // Nothing to play: the position stays where it was.
        if (advanced) {
            g_movie_trick--;
            g_movie_trick_pos = 5;
        }
        out.stop_timer = 1;
        out.next_enabled = 0;
        return out;
    }
    const int trick = g_movie_trick, pos = g_movie_trick_pos;
    // Playing the recorded card again keeps the rest of the record; a different card makes
    // everything from here on invalid.
    if (g_movie_play_suit[trick][pos] != suit || g_movie_play_rank[trick][pos] != rank)
        movie_entry_truncate_play(trick, pos);
    g_movie_play_suit[trick][pos] = suit;
    g_movie_play_rank[trick][pos] = rank;
    g_movie_owners[suit][rank] = -seat;
    if (pos == 1)
        g_movie_trick_leader[trick] = seat;
    g_movie_turn_seat = seat % 4 + 1;
    g_movie_rank_cursor = 0;
    g_movie_trick_pos = pos + 1;
    out.played = 1;
    out.changed = 1;
    if (pos == 4) {
        out.stop_timer = 1;
        // Needs the fourth card and the leader, which were stored above.
        const int winner = movie_trick_winner(trick, g_movie_contract_strain);
        g_movie_trick_winner[trick] = winner;
        if (winner == 1 || winner == 3)
            g_movie_ns_tricks++;
        else if (winner)
            g_movie_ew_tricks++;
        if (winner)
            g_movie_turn_seat = winner;
        g_movie_trick_pos = 5;
        if (trick == 13 && context.editor)
            out.score = 1;
    }
    g_movie_suit_cursor = movie_next_suit_with_card(g_movie_turn_seat, g_movie_suit_cursor, 1);
    // "Next" and the replay timer look at the position after this one.
    int next_trick = 0, next_pos = 0;
    next_position(&next_trick, &next_pos);
    const bool beyond = next_trick > 13;
    const bool recorded = !beyond && valid_card(g_movie_play_suit[next_trick][next_pos], g_movie_play_rank[next_trick][next_pos]);
    const bool note = !beyond && context.editor && g_movie_card_notes[next_trick][next_pos][0];
    // In the editor a note on the next card stops the timer but leaves "Next" enabled, as does
    // annotation mode when a card is recorded there. At the end of the record without a note, both
    // stop.
    if ((context.editor && (note || context.annotating)) || beyond || !recorded) {
        out.stop_timer = 1;
        out.next_enabled = context.editor && (note || (context.annotating && recorded)) ? 1 : 0;
    }
    return out;
}

MovieEntryOutcome movie_entry_key(int key, const MovieEntryContext &context)
{
    MovieEntryOutcome out;
    if (context.editor && context.annotating)
        return out;
    if (key == MOVIE_KEY_ESCAPE) {
        out.close = 1;
        return out;
    }
    // The cursors are compared before and after the key, so the key handlers need not report plain
    // cursor moves themselves.
    const int before[5] = {g_movie_turn_seat, g_movie_suit_cursor, g_movie_rank_cursor, g_movie_auction_row,
                           g_movie_auction_col};
    if (g_movie_edit_stage == 1)
        auction_key(key, out);
    else
        card_key(key, out);
    const int after[5] = {g_movie_turn_seat, g_movie_suit_cursor, g_movie_rank_cursor, g_movie_auction_row,
                          g_movie_auction_col};
    for (int i = 0; i < 5; i++)
        if (before[i] != after[i])
            out.changed = 1;
    // A key that left the auction cursor in its cell has no other call note to show.
    if (before[3] == after[3] && before[4] == after[4])
        out.show_call_note = 0;
    return out;
}

MovieEntryOutcome movie_entry_char(int character, const MovieEntryContext &context)
{
    MovieEntryOutcome out;
    if (context.editor && context.annotating)
        return out;
    const int c = character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
    if (g_movie_edit_stage == 1) {
        // The level waits for its strain letter, and a second digit replaces it.
        if (c >= '1' && c <= '7') {
            g_movie_pending_level = c - '0';
            return out;
        }
        // With a level waiting, D means diamonds; without one it falls through to the double
        // below.
        if (g_movie_pending_level) {
            static const char strains[] = "NSHDC";   // strain 0 notrump, 1-4 the suits
            for (int s = 0; s < 5; s++)
                if (c == strains[s]) {
                    const int level = g_movie_pending_level;
                    g_movie_pending_level = 0;
                    enter_call(level, s, out);
                    return out;
                }
        }
        const int kind = c == 'P' ? 1 : c == 'D' || c == 'X' ? 2 : c == 'R' ? 3 : c == '?' ? 4 : 0;
        if (kind) {
            g_movie_pending_level = 0;
            enter_call(0, kind, out);
        }
        return out;
    }
    // Typing 10 works because the 1 stands for the ten and the 0 matches no rank.
    const int rank_char = c == '1' ? 'T' : c;
    if (g_movie_edit_stage == 2) {
        const int rank = rank_of_char(rank_char);
        // Only an unplayed card of the cursor's suit in the hand to play is accepted, so a typed
        // rank never changes the suit.
        if (rank && holds(g_movie_turn_seat, g_movie_suit_cursor, rank)) {
            g_movie_rank_cursor = rank;
            out.play_card = 1;
        }
        return out;
    }
    if (rank_char == 'X')
        take_card(0, out);
    else if (const int rank = rank_of_char(rank_char))
        take_card(rank, out);
    return out;
}
