// The tag executor: what each deal-record item does to the deal state. Deal,
// auction and play tags in full; text, display and question tags as far as
// the deal state holds them. Tags that act outside the deal (documents,
// videos, items, linked files, language, program end) do nothing for text
// from the network, and every name they take passes the file-name check.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/book_header.h"
#include "movie/card_play.h"
#include "movie/deal_open.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_format.h"
#include "movie/lin_host.h"
#include "movie/lin_interp.h"
#include "movie/lin_match.h"
#include "movie/match_scores.h"
#include "movie/rules_deal.h"
#include "paint/kit/paint_suit_order.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"

// Appends at index g_lin_text_length of g_app_text_buffer_b and leaves that length on the new
// terminating zero, so the next append goes on from there. A text that does not fit is cut without
// notice. The text tags below and insert_code share this buffer and this length, so whoever
// changes one must keep the other in step.
void lin_append_commentary(const char *text)
{
    char *com = g_app_text_buffer_b;
    int len = g_lin_text_length;
    // A negative length counts as an empty commentary; without this the first write would land
    // before the buffer.
    if (len < 0)
        len = 0;
    // Both limits stop one short of their size so that the terminating zero still has a place.
    while (*text && len < LIN_ARG_SIZE - 1 && len < APP_TEXT_BUFFER_SIZE - 1)
        com[len++] = *text++;
    com[len] = 0;
    g_lin_text_length = len;
}

// Own-action flag: the own seat (or the host of a teaching table) acted.
static void note_own_action()
{
    // The seat on turn must still be the one acting, so enter_call and tag_cards call this before
    // they let the call or card take effect. Table kind 6 is left out, and an own seat below 1
    // means there is no seat to compare.
    if (g_net_table_kind != 6 && g_net_own_seat >= 1 && g_prob_seat_on_turn == g_net_own_seat)
        g_tbl_own_action = 1;
}

// ---- md --------------------------------------------------------------------

static void give_card(int seat, int suit, int rank)
{
    // An owner is 1-4 for the seat holding the card, 0 for a card nobody has yet and negative for
    // a card already played. deal_possible relies on the same coding.
    int owner = prob_card_owner(suit, rank);
    if (owner < 0 || owner == seat)
        return;                                   // played, or already there
    // The old holder's two counts go down before the new holder's go up, so a moved card is
    // counted once. A card with owner 0 has no counts to take from.
    if (owner >= 1 && owner <= 4) {
        lobby_set_suit_count(owner, suit, lobby_suit_count(owner, suit) - 1);
        tbl_set_suit_length(owner, suit, tbl_suit_length(owner, suit) - 1);
    }
    prob_set_card_owner(suit, rank, seat);
    lobby_set_suit_count(seat, suit, lobby_suit_count(seat, suit) + 1);
    tbl_set_suit_length(seat, suit, tbl_suit_length(seat, suit) + 1);
    // The match store keeps the deal beside the live table. Its ranks start at 0, so a two goes to
    // column 0 and an ace (14) to column 12.
    if (MatchBoardStore *store = lin_current_store())
        store->dealt[suit][rank - 2] = seat;
}

// Adds up the suit counts that give_card keeps; tag_deal uses the sum to tell the full hands from
// the one still to be filled.
static int cards_dealt(int seat)
{
    int n = 0;
    for (int suit = 1; suit <= 4; suit++)
        n += lobby_suit_count(seat, suit);
    return n;
}

// Calls visit(seat, suit, rank) for each card of md's hand list (seats 1-4
// separated by commas, a suit letter before its ranks) until visit returns
// false; false when it stopped early.
template <typename Visit>
static bool walk_deal_hands(const char *p, Visit visit)
{
    // Suit 1 is assumed at the start of a hand, so ranks that come before any suit letter go to
    // suit 1. The comma sets this again for the next seat.
    int seat = 1, suit = 1;
    // Text after the fourth comma is not read, because the seat has then passed 4.
    for (; *p && seat <= 4; p++) {
        if (*p == ',') {
            seat++;
            suit = 1;
            continue;
        }
        // The suit letter stays in force for the ranks after it until another suit letter or a
        // comma. A character that is neither suit, rank nor comma is skipped.
        int s = lin_suit_of(*p);
        if (s) {
            suit = s;
            continue;
        }
        int rank = lin_rank_of(*p);
        if (rank && !visit(seat, suit, rank))
            return false;
    }
    return true;
}

// Whether the hands of an md argument (after its dealer digit) make a
// possible deal: no card named twice and no seat left with more than 13
// cards. A dealer digit 0 adds the hands to the deal in progress: a card
// already held moves to its new seat, a played card stays where it is, and
// a seat's played cards count towards its 13.
static bool deal_possible(const char *p, bool keep_deal)
{
    // Works on a copy of the owners, so a refused deal leaves the table untouched. Suits 1-4 and
    // ranks 2-14 index it directly; row 0 and columns 0 and 1 stay unused.
    int owners[5][15];
    memset(owners, 0, sizeof owners);
    if (keep_deal)
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++)
                owners[suit][rank] = prob_card_owner(suit, rank);
    // Kept apart from owners because a card may already have a holder and still be named once,
    // which moves it. Only a second naming within the same argument is refused.
    bool named[5][15] = {};
    bool once = walk_deal_hands(p, [&](int seat, int suit, int rank) {
        if (named[suit][rank])
            return false;
        named[suit][rank] = true;
        // A negative owner is a played card and keeps its seat, just as give_card will leave it
        // alone.
        if (owners[suit][rank] >= 0)
            owners[suit][rank] = seat;
        return true;
    });
    if (!once)
        return false;
    int held[5] = {};
    for (int su = 1; su <= 4; su++)
        for (int r = 2; r <= 14; r++) {
            // The absolute value counts a played card for the seat that played it. A seat with 2
            // cards played and 11 in hand that is named one new card comes to 14, and the deal is
            // refused. Owner 0 is no seat and is not counted.
            int o = std::abs(owners[su][r]);
            if (bridge_seat_ok(o) && ++held[o] > 13)
                return false;
        }
    return true;
}

// Works in three stages: a board request is first replaced by that board's text from the set, the
// hands are then checked as a whole, and only after that are they dealt. The argument is the
// shared tag buffer and is overwritten when a board is taken from the set.
static void tag_deal(char *arg)
{
    int board_taken = 0;
    // In view -4 an argument starting with '*' or '^' is a request for a board of the loaded set,
    // '^' for room 1 and '*' for room 0. Other arguments carry the hands themselves.
    if (g_lobby_view == -4 && (arg[0] == '*' || arg[0] == '^')) {
        char digits[10];
        util_copy_text(digits, sizeof digits, arg + 1);
        int n = lin_number(digits);
        // The number counts from 1 within the set: with a first board of 17, number 3 gives board
        // 19 and, below, index 2.
        int board = n - 1 + g_deal_first_board;
        // Past the last board no cards are dealt here. The running totals are cleared, table kind
        // 4 also has its deal state reset, and kind 5 becomes kind 1. g_srv_set_ended stays set
        // until a later md clears it.
        if (board > g_deal_last_board) {
            if (g_lin_host->defer_message_box)
                g_lin_host->defer_message_box(g_lin_host->ctx,
                    "End of set of deals. Subsequent deals will be randomly dealt.", "Message");
            g_rules_ns_total = g_rules_ew_total = 0;
            if (g_net_table_kind == 4)
                lin_reset_deal_state(g_deal_dealer);
            g_srv_set_ended = 1;
            if (g_net_table_kind == 5)
                g_net_table_kind = 1;
            return;
        }
        g_srv_set_ended = 0;
        // The board indexes the set's offset table: refuse anything outside it.
        int index = board - g_deal_first_board;
        // The offset table is read for 64 boards per room. A refusal here leaves the deal on the
        // table as it is.
        if (n < 1 || index < 0 || index >= 64)
            return;
        const int room = arg[0] == '^' ? 1 : 0;
        g_tbl_closed_room = room;
        // Both rooms play the same cards: a board whose page the set has
        // for the other room only is dealt from there.
        int offset = g_tbl_set_board_offsets[room][index];
        // A negative offset means the room has no page of this board.
        if (offset < 0)
            offset = g_tbl_set_board_offsets[1 - room][index];
        // Emptied first so that the request itself is not read as hands when the set has no text
        // for the board.
        arg[0] = 0;
        if (g_tbl_deal_set_text && offset >= 0 && offset < g_tbl_deal_set_length) {
            int len = 0;
            // The board's text runs to the next '|', a zero byte or the end of the set, and is cut
            // to what the tag buffer holds with its terminator.
            while (offset + len < g_tbl_deal_set_length && len < LIN_ARG_SIZE - 1
                   && g_tbl_deal_set_text[offset + len] != '|' && g_tbl_deal_set_text[offset + len] != 0)
                len++;
            memcpy(arg, g_tbl_deal_set_text + offset, (size_t)len);
            arg[len] = 0;
            // Remembered only when text was found; the board number and header are changed further
            // down on the strength of it.
            if (len > 0)
                board_taken = board;
        }
    } else {
        g_srv_set_ended = 0;
    }
    // An impossible deal (a card twice, a hand of more than 13) is refused
    // whole: the deal on the table stays as it was.
    if (!deal_possible(arg[0] >= '0' && arg[0] <= '4' ? arg + 1 : arg, arg[0] == '0')) {
        DBG_WRITE(-1, "MOVIE", "md refused, not a possible deal: %s", arg);
        return;
    }
    // A one-time request: it is cleared here, and the view goes back to the own seat if there is
    // one.
    if (g_srv_show_own_hand) {
        g_srv_show_own_hand = 0;
        if (g_net_own_seat >= 1 && g_net_own_seat <= 4)
            g_lin_view_seat = g_net_own_seat;
    }
    g_tbl_own_action = 0;
    lin_apply_pending_view_seat();
    const char *p = arg;
    // A digit 1-4 names the dealer and clears the table for a new deal. Digit 0 skips the reset,
    // so the hands are added to the deal in progress. Without a digit the table is cleared with
    // dealer 1.
    if (*p >= '0' && *p <= '4') {
        if (*p != '0')
            lin_reset_deal_state(*p - '0');
        p++;
    } else {
        lin_reset_deal_state(1);
    }
    // Offline the painter lays out every hand's suit rows anew.
    if (g_net_online != 1)
        paint_clear_suit_orders();
    // The visitor returns true for each card so that the walk runs to the end; repeated cards were
    // already refused by deal_possible.
    walk_deal_hands(p, [](int seat, int suit, int rank) {
        give_card(seat, suit, rank);
        return true;
    });
    // The fourth hand may be left out of the record. With three hands of 13 the 39 named cards
    // leave 13 over, and these go to the one seat that is not full. With any other number of full
    // hands nothing is filled in and the unnamed cards stay without an owner.
    int full = 0, short_seat = 0;
    for (int s = 1; s <= 4; s++) {
        if (cards_dealt(s) == 13)
            full++;
        else
            short_seat = s;
    }
    if (full == 3)
        for (int su = 1; su <= 4; su++)
            for (int r = 2; r <= 14; r++)
                if (prob_card_owner(su, r) == 0)
                    give_card(short_seat, su, r);
    // A board taken from the set brings its own number: board 19 replaces the header lines by the
    // single line "Board 19" and makes the vulnerability visible again after an empty sv.
    if (board_taken) {
        g_deal_board = board_taken;
        rules_set_dealer_vulnerability();
        g_lin_header_count = 0;
        if (g_lin_header_count < 3) {
            snprintf(g_lin_header_lines[g_lin_header_count], sizeof g_lin_header_lines[0], "Board %i",
                     board_taken);
            g_lin_header_count++;
        }
        g_lin_vul_hidden = 0;
    }
    // The bt tag sets this flag and st clears it; while it is set the deal is laid out without a
    // repaint from here.
    if (!g_lobby_problem_layout)
        lin_host_repaint(0);
}

// ---- mb, ob ----------------------------------------------------------------

static void enter_other_call(int level, int kind)
{
    // The other room's auction has its own cursor, kept apart from the live auction. A cursor
    // outside the grid drops the call.
    int r = g_lin_other_round, s = g_lin_other_seat;
    if (r < 1 || r >= DEAL_OTHER_ROUNDS || s < 1 || s > 4)
        return;
    g_deal_other_auction_grid[r][s] = AuctionCell{level, kind};
    g_deal_other_auction_rounds = r;
    // After seat 4 the cursor goes to seat 1 of the next round: a call at round 2, seat 4 is
    // followed by round 3, seat 1.
    if (++s > 4) {
        s = 1;
        r++;
    }
    g_lin_other_round = r;
    g_lin_other_seat = s;
    // The place after the newest call is emptied so that nothing from an earlier auction follows
    // it. The test is needed because the step above may have moved past the last round.
    if (r < DEAL_OTHER_ROUNDS)
        g_deal_other_auction_grid[r][s] = AuctionCell{0, 0};
}

static void enter_call(int level, int kind, int alerted)
{
    // A call answers the question mark. The step counters change even when the record is full and
    // the call itself is dropped.
    g_lin_question_mark = 0;
    g_lin_step_calls++;
    g_lin_step_cards = 0;
    if (g_tbl_calls_done < 0 || g_tbl_calls_done >= DEAL_MAX_CALLS)
        return;                                   // the record is full
    // One number holds the whole call: level 3 with strain 2 gives 32, while a pass is 1, a double
    // 2 and a redouble 3.
    g_tbl_auction_record[g_tbl_calls_done] = level * 10 + kind;
    // The record now ends with this call, so calls that stood after it from an earlier run no
    // longer count.
    g_tbl_calls_total = g_tbl_calls_done + 1;
    if (MatchBoardStore *store = lin_current_store())
        if (store->call_count >= 0 && store->call_count < DEAL_MAX_CALLS)
            store->calls[store->call_count++] = level * 10 + kind;
    // Must come before tbl_play_next_event, while the seat on turn is still the caller.
    note_own_action();
    g_tbl_call_alert = alerted;
    tbl_play_next_event();
    // A style chosen with sa holds for one call; after it the general auction style is back in
    // force.
    g_lin_next_auction_style = g_lin_auction_style;
}

static void tag_calls(const char *arg, bool other_room)
{
    // Once the auction is over an argument starting with '*' is no call but a number of tricks,
    // which replaces g_deal_contract_tricks.
    if (g_deal_phase == 3 && arg[0] == '*') {
        g_deal_contract_tricks = lin_number(arg + 1);
        return;
    }
    for (const char *p = arg; *p; p++) {
        char c = lin_upper(*p);
        int level = -1, kind = 0;
        if (c == 'D' || c == 'X') {
            level = 0;
            kind = 2;
        } else if (c == 'P') {
            level = 0;
            kind = 1;
        } else if (c == 'R') {
            level = 0;
            kind = 3;
        } else if (c >= '1' && c <= '7') {
            // A bid takes two characters. If the second is no strain the digit is dropped and that
            // character is read again by itself.
            int strain = lin_strain_of(p[1]);
            if (strain < 0)
                continue;
            level = c - '0';
            kind = strain;
            p++;
        } else if (c == '?') {
            // Shows a question mark without entering a call; the next call or an undo takes it
            // away.
            g_lin_question_mark = 1;
            lin_host_repaint(0);
            continue;
        } else {
            continue;
        }
        int alerted = 0;
        // The '!' stands after its call, so in "P!D" the pass is alerted and the double is not.
        // For a bid p has already moved to the strain, so p[1] is the right place there too. The
        // other room's grid has no alert, and the mark is just read past.
        if (p[1] == '!') {
            alerted = 1;
            p++;
        }
        if (other_room)
            enter_other_call(level, kind);
        else
            enter_call(level, kind, alerted);
    }
}

// ---- an, ub ----------------------------------------------------------------

static void tag_explanation(const char *arg)
{
    // The auction round and seat point at the next call, while the explanation belongs to the
    // place before it. With round 2, seat 3 it goes to round 2, seat 2; with round 3, seat 1 it
    // goes to round 2, seat 4. Rounds from 10 on are not explained.
    int seat = g_deal_auction_seat, round = g_deal_auction_round;
    if (seat < 1 || seat > 4 || round < 1 || round >= 10)
        return;
    int slot_round = round, slot = seat - 1;
    if (seat == 1) {
        slot_round = round - 1;
        slot = 4;
    }
    tbl_set_call_explanation(slot_round, slot, arg);
    lin_host_repaint(0);
}

static void tag_undo_calls(const char *arg)
{
    // A number below 1 takes back one call.
    int count = lin_number(arg);
    if (count < 1)
        count = 1;
    g_lin_question_mark = 0;
    // Round 1 at the starting seat is an empty auction, and the loop ends there. A negative round
    // counts as calls still to take back.
    while (count-- > 0
           && (g_deal_auction_round > 1 || g_deal_auction_round < 0
               || g_deal_auction_seat != g_deal_auction_start_seat)) {
        // The place before the undo is kept so that an undo which moves nothing ends the loop.
        int round = g_deal_auction_round, seat = g_deal_auction_seat;
        prob_undo_call();
        if (round == g_deal_auction_round && seat == g_deal_auction_seat)
            break;                                // nothing more to take back
    }
}

// ---- pc, up, mc --------------------------------------------------------------

static int lowest_held(int seat, int suit)
{
    // Returns 0 when the seat holds no card of the suit, which tag_cards takes as nothing to play.
    for (int r = 2; r <= 14; r++)
        if (prob_card_owner(suit, r) == seat)
            return r;
    return 0;
}

// In a loaded team match a board whose play ends (its last card or a
// claim) is scored, and the totals shown run to this board: a board shown in
// one room is totalled only up to the board before it until its play ends.
static void score_loaded_match_board()
{
    // The upper limit of the totals is set just for the scoring call and put back to -1
    // afterwards. The board is passed as an index from the first board: board 19 of a match
    // starting at 17 is index 2.
    if (g_rules_board_remap_on == 1 && g_deal_pairs_scoring != 1) {
        g_match_total_up_to = g_deal_board;
        match_score_board(g_deal_board - g_deal_first_board);
        g_match_total_up_to = -1;
    }
}

// Plays a run of cards, each a suit letter and a rank with an optional '!' before it. The player
// is not named in the text but is whoever is on turn, so the cards must come in playing order.
static void tag_cards(const char *arg)
{
    // Cards are played once the auction is over; a card before that would
    // leave its hand with no trick to go to.
    if (g_deal_phase != 3) {
        DBG_WRITE(-1, "MOVIE", "pc refused before the auction is over: %s", arg);
        return;
    }
    lin_apply_pending_view_seat();
    const bool online = g_lobby_view == -4;
    const char *p = arg;
    while (*p) {
        // The last trick is still on the table: the next card gathers it.
        prob_gather_waiting_trick();
        // Read again for each card because playing one changes the turn. After a claim the seat on
        // turn is 0 and the rest of the argument is dropped.
        int player = g_prob_seat_on_turn;
        if (player < 1 || player > 4)
            break;
        int marked = 0;
        if (*p == '!') {
            marked = 1;
            p++;
        }
        // An unknown character is skipped. The end is tested before stepping because a lone '!'
        // may have been the last character.
        int suit = lin_suit_of(*p);
        if (!suit) {
            if (*p)
                p++;
            continue;
        }
        p++;
        int rank = lin_rank_of(*p);
        // At an online table a hand may be unknown here. A card without an owner is first given to
        // the player on turn, with its counts, so that it can be played from that hand like any
        // other.
        if (online && rank && prob_card_owner(suit, rank) == 0) {
            prob_set_card_owner(suit, rank, player);
            lobby_set_suit_count(player, suit, lobby_suit_count(player, suit) + 1);
            tbl_set_suit_length(player, suit, tbl_suit_length(player, suit) + 1);
        }
        // The rank character is used up only when the player really holds the card.
        if (rank && prob_card_owner(suit, rank) == player) {
            p++;
        } else if (!online) {
            // Offline a suit letter without a playable rank means the lowest card held. In "SH5"
            // the H is no rank, so the lowest spade is played and the H is then read again as the
            // suit of the five. If the suit is empty the rank is 0 and nothing is played.
            rank = lowest_held(player, suit);     // the rank character is read again
        } else {
            // Online no card is put in place of one the player does not hold: the rank character
            // is read past and the play goes on with the next card.
            if (*p)
                p++;
            rank = 0;
        }
        if (!rank)
            continue;
        // Kept from before the play, since prob_play_card moves them on. They also index the play
        // record, so a place outside 13 tricks of 4 cards ends the run.
        int trick = g_prob_trick_number, pos = g_prob_trick_position;
        if (trick < 1 || trick > 13 || pos < 1 || pos > 4)
            break;
        PlayedCard &card = g_deal_play_record[trick][pos];
        card.seat = player;
        card.rank = rank;
        card.suit = suit;
        // The store's cards start at index 1, as the count is raised before the write, and it
        // takes at most 52. The code is suit times 20 plus rank: suit 2, rank 14 gives 54.
        if (MatchBoardStore *store = lin_current_store())
            if (store->card_count >= 0 && store->card_count < 52)
                store->cards[++store->card_count] = suit * 20 + rank;
        // A marked card is played in replay mode 2, and the mode is put back right after it so
        // that the following cards are not affected.
        int saved_mode = g_tbl_replay_mode;
        g_lin_card_step_marks[suit][rank] = marked ? 2 : 0;
        if (marked)
            g_tbl_replay_mode = 2;
        note_own_action();
        // prob_play_card takes no arguments; the card and the player are handed over in these
        // globals, which must be set before the call.
        g_tbl_card_suit = suit;
        g_tbl_card_rank = rank;
        g_prob_current_player = player;
        prob_play_card();
        g_tbl_replay_mode = saved_mode;
        lin_host_repaint(0);
        g_lin_step_cards++;
        // The last card of the deal has gone through once the position has moved on from 4. If it
        // has not moved, the board is not scored.
        if (trick == 13 && pos == 4 && g_prob_trick_position != pos)
            score_loaded_match_board();
    }
}

static bool any_card_played()
{
    // Trick 1, position 1 is the place of the opening lead, before which there is nothing to take
    // back.
    return g_prob_trick_number > 1 || g_prob_trick_position > 1;
}

// Takes back one card or the number given. An argument that is not empty also marks the cards
// taken back with 2 and runs the undo in replay mode 2; an empty one clears the marks and counts
// the undos instead.
static void tag_undo_cards(const char *arg)
{
    g_lin_step_calls = g_lin_step_cards = 0;
    int count = lin_number(arg);
    if (count < 1)
        count = 1;
    int saved_mode = g_tbl_replay_mode;
    while (count-- > 0 && any_card_played()) {
        // The current place is where the next card would go, so the last card lies one before it:
        // from trick 5, position 1 that is trick 4, position 4.
        int trick = g_prob_trick_number, pos = g_prob_trick_position - 1;
        if (pos < 1) {
            trick--;
            pos = 4;
        }
        if (trick < 1 || trick > 13)
            break;
        const PlayedCard &card = g_deal_play_record[trick][pos];
        // The mark is set before the undo, while the play record still has the card at this place.
        // An entry that is no real card is not marked, but the undo is still tried.
        if (card.suit >= 1 && card.suit <= 4 && card.rank >= 2 && card.rank <= 14) {
            if (arg[0]) {
                g_lin_card_step_marks[card.suit][card.rank] = 2;
                g_tbl_replay_mode = 2;
            } else {
                g_lin_card_step_marks[card.suit][card.rank] = 0;
                g_lin_unmarked_undos++;
            }
        }
        // An undo that leaves trick and position as they were ends the loop, whatever count was
        // asked for.
        int before_t = g_prob_trick_number, before_p = g_prob_trick_position;
        prob_undo_card();
        if (before_t == g_prob_trick_number && before_p == g_prob_trick_position)
            break;
    }
    // Put back after the loop, because any card in it may have set mode 2.
    g_tbl_replay_mode = saved_mode;
}

static void tag_claim(const char *arg)
{
    int tricks = lin_number(arg);
    g_deal_claim_tricks = tricks;
    lin_host_kill_timer(3);   // the analysis plug-in's poll
    if (MatchBoardStore *store = lin_current_store())
        store->claim = tricks;
    // With no seat on turn a later pc plays nothing. The claim is already in the store when the
    // board is scored below.
    g_prob_seat_on_turn = 0;
    lin_host_announce_trick_end();
    score_loaded_match_board();
}

// ---- board, seats, marks -------------------------------------------------------

static void tag_marks_of_seats(const char *arg, int value, bool colours)
{
    // Reads a seat letter, then suits with one character between them that may name another seat.
    // "NSEH" marks the spades of N and the hearts of E; in "NS,H" the comma changes no seat and
    // both suits belong to N. For cc a digit before the seat gives the colour, 0 if it is missing,
    // and replaces the value passed in.
    const char *p = arg;
    if (colours) {
        value = 0;
        if (*p >= '0' && *p <= '9')
            value = *p++ - '0';
    }
    int seat = lin_seat_of(*p);
    if (!seat)
        return;
    for (p++; *p; p++) {
        int suit = lin_suit_of(*p);
        if (suit) {
            if (colours)
                g_lin_card_colours[seat][suit] = value;
            else
                prob_set_suit_mark(seat, suit, value);
            lin_host_repaint(0);
        }
        // Stops on the last suit; stepping twice from there would run past the end of the text.
        if (!p[1])
            break;
        p++;
        int next = lin_seat_of(*p);
        if (next)
            seat = next;
    }
}

static void tag_card_marks(const char *arg, int value)
{
    // No suit is assumed here, so ranks before the first suit letter mark nothing. A suit letter
    // holds for the ranks after it. The tag hc passes the value 1 and lc the value 0.
    int suit = 0;
    for (const char *p = arg; *p; p++) {
        int s = lin_suit_of(*p);
        if (s) {
            suit = s;
            continue;
        }
        int rank = lin_rank_of(*p);
        if (suit && rank)
            prob_set_card_mark(suit, rank, value);
    }
    if (g_tbl_replay_mode != 1)
        lin_host_repaint(0);
}

static void tag_board_marker(const char *arg)
{
    // Markers are counted as they are run, and the index is one less than the count. A marker
    // beyond LIN_MAX_BOARDS is still counted, but its first page is not kept.
    g_lin_marker_count++;
    g_lin_marker_step = g_lin_step_count;
    g_lin_board_index = g_lin_marker_count - 1;
    if (g_lin_board_index < LIN_MAX_BOARDS)
        g_lin_board_first_page[g_lin_board_index] = g_lin_step_count;
    char name[100];
    // The name ends at the first comma and is cut to 99 characters.
    const char *comma = strchr(arg, ',');
    size_t n = comma ? (size_t)(comma - arg) : strlen(arg);
    if (n > sizeof name - 1)
        n = sizeof name - 1;
    memcpy(name, arg, n);
    name[n] = 0;
    // When board numbers are remapped the name gives room and board: "o7" is board 7 with
    // g_tbl_closed_room 0. Any first letter other than O selects 1.
    if (g_rules_board_remap_on && name[0]) {
        g_tbl_closed_room = lin_upper(name[0]) == 'O' ? 0 : 1;
        g_deal_board = lin_number(name + 1);
    }
    // The link target is compared in capitals, so this has to come before the strcmp below.
    for (char *q = name; *q; q++)
        *q = lin_upper(*q);
    // A search ends in one of two ways: by name, where an empty target accepts the first marker
    // reached, or by number, where g_lin_link_board is an index from 0. A link board of 2 is found
    // at the third marker. The search by name is passed over while pauses are skipped.
    if (!g_tbl_skip_pauses && (!g_tbl_link_target[0] || strcmp(g_tbl_link_target, name) == 0)) {
        g_lin_link_found = 1;
        g_lin_seek_state = 0;
    } else if (g_lin_marker_count == g_lin_link_board + 1) {
        g_tbl_replaying = 0;
        g_lin_link_board = -1;
        g_lin_seek_state = 0;
    }
}

// An empty argument hides the vulnerability, which differs from showing that neither side is
// vulnerable: any letter other than N, E or B does the latter.
static void tag_vulnerability(const char *arg)
{
    g_deal_vul_ns = g_deal_vul_ew = 0;
    g_lin_vul_hidden = arg[0] ? 0 : 1;
    char c = lin_upper(arg[0]);
    if (c == 'N' || c == 'B')
        g_deal_vul_ns = 1;
    if (c == 'E' || c == 'B')
        g_deal_vul_ew = 1;
    lin_host_repaint(0);
}

static void tag_free_play(const char *arg)
{
    // The start of free play notes the trick and position, which is where the end of it returns
    // to. Any argument that does not start with Y ends it.
    if (lin_upper(arg[0]) == 'Y') {
        g_lin_free_play = 1;
        g_lin_free_trick = g_prob_trick_number;
        g_lin_free_position = g_prob_trick_position;
        prob_choose_entry_suit();
        lin_host_autoplay_forced_card();
    } else if (g_lin_free_play) {
        g_lin_free_play = 0;
        // The cards played freely are taken back only in replay mode 2. The loop ends at the noted
        // place, when an undo moves nothing, or after 60 rounds, more than the 52 cards of a deal.
        if (g_tbl_replay_mode == 2)
            for (int guard = 0; guard < 60; guard++) {
                if (g_prob_trick_number < g_lin_free_trick
                    || (g_prob_trick_number == g_lin_free_trick && g_prob_trick_position <= g_lin_free_position))
                    break;
                int t = g_prob_trick_number, p = g_prob_trick_position;
                prob_undo_card();
                if (t == g_prob_trick_number && p == g_prob_trick_position)
                    break;
            }
        g_tbl_card_suit = 0;
    }
}

// ---- outside the deal ----------------------------------------------------------

// Whether the name ends in ".bmp" (any case).
static bool names_bitmap(const char *name)
{
    // The name needs at least one character before the ending, so ".bmp" alone does not count.
    const size_t n = strlen(name);
    if (n <= 4)
        return false;
    const char *end = name + n - 4;
    for (int i = 0; i < 4; i++)
        if (tolower((unsigned char)end[i]) != ".bmp"[i])
            return false;
    return true;
}

// A name from the record that the host may open: local text only, a plain
// file name (it stays inside the folder the host joins it to).
static bool outside_name_ok(const char *name, size_t max_len)
{
    return g_lin_text_source == LIN_SOURCE_LOCAL && util_is_plain_file_name(name, max_len);
}

static void open_item(int kind, int slot, const char *name)
{
    // The host may leave a hook empty; the tag then has no effect.
    if (g_lin_host->open_item)
        g_lin_host->open_item(g_lin_host->ctx, kind, slot, name);
}

// A team-match file: board numbers remapped and the match not scored as pairs.
static bool team_match_file()
{
    return g_rules_board_remap_on && !g_deal_pairs_scoring;
}

// What follows a text tag: the bubble prompt or a repaint, and the spoken
// commentary of a problem in the lobby.
static void after_text_tag(int on_last_page, int text_flag, const char *arg)
{
    // On the last page a text with flag 1 raises the bubble prompt, except in view -4, instead of
    // repainting at once. On earlier pages it repaints. Other flag values do neither.
    if (on_last_page) {
        if (text_flag == 1 && g_lobby_view != -4)
            g_app_bubble_prompt = 1;
    } else if (text_flag == 1) {
        lin_host_repaint(0);
    }
    if (g_lobby_view == -5 && g_tbl_replay_mode != 1 && g_cfg_voice_effect[13] && g_lin_host->speak)
        g_lin_host->speak(g_lin_host->ctx, arg, 1);
}

static void tag_text(int tag, const char *arg, int on_last_page, int text_flag)
{
    char buf[8];
    switch (tag) {
    case LIN_NT:
    case LIN_IT:
        // In a team match the closed room's commentary (it) takes the place
        // of the open room's (nt) once it has been seen.
        if (team_match_file()) {
            // In a team match g_tbl_closed_room decides which text is kept. While it is 0, an it
            // replaces the commentary and later nt tags are dropped. While it is set, an it is
            // just noted as seen and nt goes on filling the text. A dropped tag also gets no
            // prompt, repaint or speech, since the return passes over after_text_tag.
            if (tag == LIN_NT && g_lin_it_seen == 1 && !g_tbl_closed_room)
                return;
            if (tag == LIN_IT) {
                g_lin_it_seen = 1;
                if (g_tbl_closed_room)
                    return;
            }
        }
        // The old text is dropped and both start marks go back to 0, so the whole commentary
        // counts as new. The other tags of this switch add to what is there.
        g_lin_text_length = 0;
        g_app_text_buffer_b[0] = 0;
        g_lin_new_text_start = g_lin_step_text_start = 0;
        lin_append_commentary(arg);
        break;
    case LIN_BO:
    case LIN_BC:
    case LIN_TW:
        if (tag == LIN_BO)
            snprintf(buf, sizeof buf, " {");
        else if (tag == LIN_BC)
            snprintf(buf, sizeof buf, "}");
        else
            snprintf(buf, sizeof buf, " ^%c", lin_upper(arg[0]));
        // The new text is taken to start where the step's text starts, not at the characters just
        // added.
        g_lin_new_text_start = g_lin_step_text_start;
        lin_append_commentary(buf);
        break;
    case LIN_AT:
        g_lin_new_text_start = g_lin_step_text_start;
        lin_append_commentary(arg);
        break;
    default:                                      // ih, ia: prepared argument
        // Leaves the start marks as they are, unlike the tags above.
        lin_append_commentary(arg);
        break;
    }
    after_text_tag(on_last_page, text_flag, arg);
}

// ---- inline codes ----------------------------------------------------------------

enum { LIN_CODE_ROOM = 99995 };   // codes go in while the commentary is shorter

// Appends the three-byte code 0x60, code, value. A value byte 0 would end
// the commentary there: callers never pass one.
static void insert_code(char code, int value)
{
    // The code goes in whole or not at all. A code cut in half would make the following text
    // characters be read as its missing bytes.
    int len = g_lin_text_length < 0 ? 0 : g_lin_text_length;
    if (len >= LIN_CODE_ROOM || value <= 0 || value > 255)
        return;
    char *com = g_app_text_buffer_b;
    com[len] = 0x60;
    com[len + 1] = code;
    com[len + 2] = (char)value;
    com[len + 3] = 0;
    g_lin_text_length = len + 3;
}

static void tag_inline_code(int tag, const char *arg)
{
    // Taken as unsigned so that bytes above 127 stay positive in the range tests and are left out
    // by them.
    const int c = (unsigned char)arg[0];
    switch (tag) {
    case LIN_CP:                                  // colour: '+'..'9' give 1..15
        if (!c)
            insert_code(0x5E, 15);
        else if (c >= '+' && c <= '9')
            insert_code(0x5E, c - 42);
        break;
    case LIN_CS:                                  // size: '!'..':' give 1..26
        if (!c)
            insert_code(0x5E, 26);
        else if (c - 32 >= 1 && c - 32 <= 26)
            insert_code(0x5E, c - 32);
        break;
    case LIN_FP:                                  // font slot digit 1..9
        if (!c)
            insert_code(0x5E, 5);
        else if (c >= '1' && c <= '9')
            insert_code(0x5E, c - '0');
        break;
    case LIN_HT:
        if (c)
            insert_code(0x7E, (unsigned char)lin_upper((char)c));
        break;
    case LIN_VA:
        if (c)
            insert_code(0x23, (unsigned char)lin_upper((char)c));
        break;
    default:
        break;
    }
}

// ---- fonts and colours ---------------------------------------------------------

static int digit_of(char c)
{
    // The terminating zero also gives -1, so callers may look at the second character once the
    // first has proved to be a digit.
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

static void make_slot_font(int slot)
{
    // Without a face name no font is made, so ff has to have run for this slot before fm, unless a
    // face is already set.
    if (!g_lin_font_faces[slot][0])
        return;
    const bool home_online = g_net_online == 1 && g_lobby_view == 0;
    const int pixels = lin_font_pixel_height(g_lin_font_heights[slot], home_online);
    g_lin_font_pixels[slot] = pixels;
    // The weight is kept as one digit and handed over in hundreds: 7 becomes 700.
    if (g_lin_host->make_font)
        g_lin_host->make_font(g_lin_host->ctx, slot, pixels, g_lin_font_weights[slot] * 100,
                              g_lin_font_italics[slot], g_lin_font_underlines[slot], g_lin_font_faces[slot]);
}

static void tag_font(int tag, const char *arg)
{
    // The first character is the slot and the second the value. The tags fh, fb, fi, fu and ff
    // just store their setting; the font changes when fm builds it from the stored values. A value
    // that is no digit leaves the old setting.
    const int slot = digit_of(arg[0]);
    if (slot < 0 || slot >= LIN_FONT_SLOTS)
        return;
    const int value = digit_of(arg[1]);
    switch (tag) {
    case LIN_FD: g_lin_font_slot = slot; break;
    case LIN_FH: if (value >= 0) g_lin_font_heights[slot] = value; break;
    case LIN_FB: if (value >= 0) g_lin_font_weights[slot] = value; break;
    case LIN_FI: if (value >= 0) g_lin_font_italics[slot] = value; break;
    case LIN_FU: if (value >= 0) g_lin_font_underlines[slot] = value; break;
    case LIN_FF: util_copy_text(g_lin_font_faces[slot], LIN_FACE_SIZE, arg + 1); break;
    case LIN_FM: make_slot_font(slot); break;
    default: break;
    }
}

static void tag_colour(int tag, const char *arg)
{
    // Without a slot bg gives a white panel and cd takes the text colour back to -1, no slot. For
    // the other colour tags an empty argument does nothing.
    if (tag == LIN_BG && !arg[0]) {
        if (g_lin_host->set_panel_brush)
            g_lin_host->set_panel_brush(g_lin_host->ctx, 255, 255, 255);
        return;
    }
    if (tag == LIN_CD && !arg[0]) {
        g_lin_text_colour = -1;
        return;
    }
    const int slot = digit_of(arg[0]);
    if (slot < 0 || slot >= LIN_COLOUR_SLOTS)
        return;
    // Room for four digits after the slot: in "3300" slot 3 is given 300, which is limited to 255
    // below.
    char digits[5];
    util_copy_text(digits, sizeof digits, arg + 1);
    // A component is one byte of the colour: more would spill into the next.
    int value = lin_number(digits);
    value = value < 0 ? 0 : value > 255 ? 255 : value;
    switch (tag) {
    case LIN_CD: g_lin_text_colour = slot; break;
    case LIN_CR: g_lin_colour_red[slot] = value; break;
    case LIN_CG: g_lin_colour_green[slot] = value; break;
    case LIN_CB: g_lin_colour_blue[slot] = value; break;
    case LIN_BG:
        // The brush is made from the components stored at this moment, so cr, cg and cb for the
        // slot must come before bg; changing them later does not alter the brush.
        if (g_lin_host->set_panel_brush)
            g_lin_host->set_panel_brush(g_lin_host->ctx, g_lin_colour_red[slot], g_lin_colour_green[slot],
                                        g_lin_colour_blue[slot]);
        break;
    default: break;
    }
}

static void tag_card_display(const char *arg)
{
    // The letters steer three separate settings: H, C and R the card mode, S and N the show
    // switch, and W, T and D the second mode. Changing one leaves the other two. R also ends a
    // running trick pause.
    switch (lin_upper(arg[0])) {
    case 'H': g_lin_card_mode = -1; break;
    case 'C': g_lin_card_mode = 1; break;
    case 'R':
        g_lin_card_mode = 0;
        if (g_lin_host->end_trick_pause)
            g_lin_host->end_trick_pause(g_lin_host->ctx);
        break;
    case 'S': g_lin_tc_show = 1; break;
    case 'N': g_lin_tc_show = 0; break;
    case 'W': g_lin_tc_second_mode = 1; break;
    case 'T': g_lin_tc_second_mode = 2; break;
    case 'D': g_lin_tc_second_mode = 0; break;
    default: break;
    }
}

// ---- title, remarks ------------------------------------------------------------

static void tag_title(int on_last_page, const char *arg)
{
    // The title is taken over on the last page or while pauses are skipped, and in replay mode 1
    // just when the target step is 1. Otherwise a page that is merely passed through would change
    // the caption.
    const bool program_steps = g_tbl_skip_pauses != 0;
    const bool no_step_back = g_tbl_replay_mode != 1 || g_lin_target_step == 1;
    if (!(no_step_back && (on_last_page || program_steps)))
        return;
    // The caption is left alone while online, but the title is stored below in either case. With a
    // problem active the book title is put in front.
    if (g_net_online != 1 && g_lin_host->set_caption) {
        char caption[200];
        if (g_lobby_problem_active && g_cfg_ui_language == 12)
            snprintf(caption, sizeof caption, "%s\x81\x40\x81\x7C\x81\x40%s", g_book_title, arg);
        else if (g_lobby_problem_active)
            snprintf(caption, sizeof caption, "%s - %s", g_book_title, arg);
        else
            snprintf(caption, sizeof caption, "%s", arg);
        g_lin_host->set_caption(g_lin_host->ctx, caption);
    }
    g_lin_title_given = 1;
    util_copy_text(g_lin_movie_title, sizeof g_lin_movie_title, arg);
}

// ac, ai: '^' and the end close a remark; at most 10 remarks of 49
// characters are kept, and the count is the last index kept (-1 none).
static void tag_remarks(const char *arg, char (*remarks)[LIN_REMARK_SIZE], int *last)
{
    int kept = 0;
    size_t len = 0;
    char remark[LIN_REMARK_SIZE];
    for (const char *p = arg;; p++) {
        // The end of the text closes a remark just as '^' does. "a^b" keeps two remarks and sets
        // *last to 1, while an empty argument keeps one empty remark and sets it to 0.
        if (*p == '^' || *p == 0) {
            remark[len] = 0;
            if (kept < LIN_REMARKS)
                memcpy(remarks[kept++], remark, len + 1);
            len = 0;
            if (!*p)
                break;
        } else if (len < LIN_REMARK_SIZE - 1) {
            remark[len++] = *p;
        }
    }
    *last = kept - 1;
}

// ---- book header, panel parameters -----------------------------------------------

// Copies the field at p (ended by ',' or the text's end) into out, cut to
// out_size - 1 characters. Returns where the next field starts; *at_end
// tells whether the field ended with the text.
static const char *read_field(const char *p, char *out, size_t out_size, bool *at_end)
{
    // Characters beyond the size of out are read past up to the comma, so a field that is too long
    // does not shift the ones after it.
    size_t n = 0;
    while (*p && *p != ',') {
        if (n + 1 < out_size)
            out[n++] = *p;
        p++;
    }
    out[n] = 0;
    *at_end = *p == 0;
    // At the end of the text p stays on the terminating zero. Reading on from there gives empty
    // fields, which is what the loops with a fixed number of fields depend on.
    return *p ? p + 1 : p;
}

static void make_named_font(int slot, int height, int weight, const char *face)
{
    if (g_lin_host->make_font)
        g_lin_host->make_font(g_lin_host->ctx, slot, height, weight, 0, 0, face);
}

static void tag_book(const char *arg)
{
    const bool book_views = g_lobby_view == -10 || g_lobby_view == -11 || g_lobby_view == 5;
    // In these online views the host is asked to keep the book text, and with a problem active the
    // tag stops there, leaving the current book's title, code and chapters as they are.
    if (g_net_online == 1 && book_views) {
        if (g_lin_host->keep_book_text)
            g_lin_host->keep_book_text(g_lin_host->ctx);
        if (g_lobby_problem_active)
            return;
    }
    g_trainer_document_mode = 5;
    g_cfg_big_deal = -1;
    // Cleared first, since the code field names a second picture only if it has a slash.
    g_lin_book_second_picture[0] = 0;
    const char *p = arg;
    bool at_end = false;
    char field[100];
    // A leading comma announces the layout fields before the title. Field 8 is the font face and
    // the others are numbers, of which 6 is the weight and 7 the height of the book font. Without
    // the comma the earlier layout stays in force.
    if (*p == ',') {
        p++;
        for (int i = 0; i < LIN_BOOK_FIELDS; i++) {
            p = read_field(p, field, sizeof field, &at_end);
            if (i == 8)
                util_copy_text(g_lin_book_font_face, sizeof g_lin_book_font_face, field);
            else
                g_lin_book_layout[i] = lin_number(field);
        }
        make_named_font(LIN_FONT_BOOK, g_lin_book_layout[7], g_lin_book_layout[6], g_lin_book_font_face);
        g_lin_book_font_set = 1;
    }
    // Wiped before reading so that a chapter whose file name is refused has an empty file entry
    // and not that of the book before.
    memset(g_book_chapter_titles, 0, sizeof g_book_chapter_titles);
    memset(g_book_chapter_files, 0, sizeof g_book_chapter_files);
    p = read_field(p, g_book_title, sizeof g_book_title, &at_end);
    p = read_field(p, field, sizeof field, &at_end);
    // The code names the book's folder and its pictures: a plain name only.
    char code[BOOK_CODE_SIZE] = "";
    // "abc/def" gives the code abc and the second picture def. The field is cut at the slash, so
    // the code copied below does not contain the picture's name.
    if (char *slash = strchr(field, '/')) {
        *slash = 0;
        char second[sizeof g_lin_book_second_picture];
        util_copy_text(second, sizeof second, slash + 1);
        if (util_is_plain_file_name(second, sizeof second - 1))
            util_copy_text(g_lin_book_second_picture, sizeof g_lin_book_second_picture, second);
    }
    util_copy_text(code, sizeof code, field);
    // A refused code is left empty, and the chapter pictures are then not loaded.
    if (!util_is_plain_file_name(code, sizeof code - 1))
        code[0] = 0;
    util_copy_text(g_book_code, sizeof g_book_code, code);
    int count = 0;
    // Titles and files come in pairs. One entry of the table is held back so that an empty title
    // can follow the last chapter and mark the end of the list.
    while (!at_end && *p && count < BOOK_CHAPTERS - 1) {
        p = read_field(p, g_book_chapter_titles[count], BOOK_CHAPTER_TITLE_SIZE, &at_end);
        // The title has already been written to the table but is not counted; the clearing after
        // the loop removes it.
        if (at_end)
            break;                                // a title without its file
        p = read_field(p, field, sizeof field, &at_end);
        char file[BOOK_CHAPTER_FILE_SIZE];
        util_copy_text(file, sizeof file, field);
        // A chapter with a refused file name keeps its title and its place in the list, so the
        // later chapters do not move up.
        if (util_is_plain_file_name(file, sizeof file - 1))
            util_copy_text(g_book_chapter_files[count], BOOK_CHAPTER_FILE_SIZE, file);
        count++;
    }
    if (count < BOOK_CHAPTERS)
        g_book_chapter_titles[count][0] = 0;      // a title cut off by the end
    static const char *const k_prefixes[4] = {"tc", "ch", "sp", "tp"};
    // The four pictures differ in their prefix alone. For the code abc the first is
    // HANDS\abc\tcabc.bmp, with tcabc.bmp passed along as its member name.
    if (g_lin_text_source == LIN_SOURCE_LOCAL && code[0] && g_lin_host->load_picture)
        for (int i = 0; i < 4; i++) {
            char name[40], path[80], member[40];
            snprintf(name, sizeof name, "%s.bmp", code);
            snprintf(path, sizeof path, "HANDS\\%s\\%s%s", code, k_prefixes[i], name);
            snprintf(member, sizeof member, "%s%s", k_prefixes[i], name);
            g_lin_host->load_picture(g_lin_host->ctx, LIN_BOOK_PICTURE_FIRST + i, path, member);
        }
    // Called last, when title, code and chapters are complete. The final argument is 0 for view 5
    // while online and 1 otherwise.
    if (g_lin_host->book_header_read)
        g_lin_host->book_header_read(g_lin_host->ctx, count,
                                     !(g_net_online == 1 && g_lobby_view == 5) ? 1 : 0);
}

static void tag_panel(const char *arg)
{
    // Both panel fonts are set back before the fields are read, because the second one is made
    // again only if the text names a face for it.
    make_named_font(LIN_FONT_PANEL_FIRST, 0, 0, "");
    make_named_font(LIN_FONT_PANEL_SECOND, 0, 0, "");
    const char *p = arg;
    bool at_end = false;
    char field[100];
    // Thirteen fields in a fixed order: 0-2 fill panel numbers 0-2, 3-5 and 6-8 are weight, height
    // and face of the two fonts, and 9-12 fill panel numbers 3-6. Missing fields are read as empty
    // text.
    for (int i = 0; i < 13; i++) {
        p = read_field(p, field, sizeof field, &at_end);
        const int number = lin_number(field);
        if (i < 3)
            g_lin_panel_numbers[i] = number;
        else if (i >= 9)
            g_lin_panel_numbers[i - 6] = number;
        else {
            // Field 7 gives font 1 and part 1, the height of the second font.
            const int font = (i - 3) / 3, part = (i - 3) % 3;
            if (part == 0)
                g_lin_panel_font_weights[font] = number;
            else if (part == 1)
                g_lin_panel_font_heights[font] = number;
            else
                util_copy_text(g_lin_panel_font_faces[font], LIN_FACE_SIZE, field);
            // The face is the last of a font's three fields, so the weight and height are known by
            // now.
            if (part == 2 && (font == 0 || field[0]))
                make_named_font(LIN_FONT_PANEL_FIRST + font, g_lin_panel_font_heights[font],
                                g_lin_panel_font_weights[font], g_lin_panel_font_faces[font]);
        }
    }
}

// Runs one tag on the argument in g_lin_tag_arg, which the caller must have filled. The
// on_last_page value holds back effects that belong to the page being shown, such as opening
// items, while the tags of earlier pages are run to build up the state. Unknown tags are passed
// over.
void lin_execute_tag(int on_last_page, int text_flag, int tag)
{
    char *arg = g_lin_tag_arg;
    const bool local = g_lin_text_source == LIN_SOURCE_LOCAL;
    // The opener's leave to choose the language holds for the first tag only.
    const bool may_select_language = g_lin_language_allowed != 0;
    g_lin_language_allowed = 0;
    switch (tag) {
    case LIN_MD: tag_deal(arg); break;
    case LIN_MB: tag_calls(arg, false); break;
    case LIN_OB: tag_calls(arg, true); break;
    case LIN_AN: tag_explanation(arg); break;
    case LIN_UB: tag_undo_calls(arg); break;
    case LIN_PC: tag_cards(arg); break;
    case LIN_UP: tag_undo_cards(arg); break;
    case LIN_MC: tag_claim(arg); break;
    case LIN_SV: tag_vulnerability(arg); break;
    case LIN_SK: {
        // Both seats are cleared first, so an empty sk hides nobody and prefers no view.
        g_lin_view_seat = g_lin_hidden_seat = 0;
        const char *p = arg;
        // The first character chooses the seat viewed, '*' standing for the own seat, and the
        // second the seat hidden. A first character that is neither just holds the place, so a
        // seat can be hidden without choosing a view.
        if (*p == '*') {
            if (g_net_own_seat >= 1 && g_net_own_seat <= 4)
                g_lin_view_seat = g_net_own_seat;
            p++;
        } else if (int seat = lin_seat_of(*p)) {
            g_lin_view_seat = seat;
            p++;
        } else if (*p) {
            p++;
        }
        if (*p)
            g_lin_hidden_seat = lin_seat_of(*p);
        break;
    }
    case LIN_WT:
        // Without a seat letter this becomes 0, and pc then plays nothing until a seat is on turn
        // again.
        g_prob_seat_on_turn = lin_seat_of(arg[0]);
        lin_host_repaint(0);
        break;
    case LIN_SB:
        if (int seat = lin_seat_of(arg[0])) {
            char text[100];
            util_copy_text(text, sizeof text, arg + 1);
            // The bubble texts are indexed from 0 and the bubble states from 1, hence seat - 1
            // here and seat in the next line.
            util_copy_text(g_lin_seat_bubbles[seat - 1], LIN_BUBBLE_SIZE, text);
            g_lin_seat_bubble_state[seat][0] = g_lin_seat_bubble_state[seat][1] = 0;
            lin_host_repaint(0);
        }
        break;
    case LIN_DO: {
        int seat = lin_seat_of(arg[0]);
        if (seat != g_lin_marked_seat) {
            g_lin_marked_seat = seat;
            lin_host_repaint(0);
        }
        break;
    }
    case LIN_SD:
        if (on_last_page) {
            // The flag stays 1 when the argument names no seat; with a seat it is 0 and that seat
            // becomes the dealer shown.
            g_tbl_movie_sd_flag = 1;
            if (int seat = lin_seat_of(arg[0])) {
                g_tbl_movie_sd_flag = 0;
                g_lin_shown_dealer = seat;
            }
            lin_host_repaint(0);
        }
        break;
    case LIN_QX: tag_board_marker(arg); break;
    case LIN_AH:
        // Three header lines fit and later ones are dropped until rh, or a board taken from the
        // set, starts the count again.
        if (g_lin_header_count >= 0 && g_lin_header_count < 3) {
            util_copy_text(g_lin_header_lines[g_lin_header_count], sizeof g_lin_header_lines[0], arg);
            g_lin_header_count++;
            lin_host_repaint(0);
        }
        break;
    case LIN_RH:
        g_lin_header_count = 0;
        lin_host_repaint(0);
        break;
    case LIN_EM: util_copy_text(g_lin_end_text, sizeof g_lin_end_text, arg); break;
    case LIN_PF: tag_free_play(arg); break;
    case LIN_HC: tag_card_marks(arg, 1); break;
    case LIN_LC: tag_card_marks(arg, 0); break;
    case LIN_HS: tag_marks_of_seats(arg, 1, false); break;
    case LIN_LS: tag_marks_of_seats(arg, 0, false); break;
    case LIN_CC: tag_marks_of_seats(arg, 0, true); break;

    case LIN_NT: case LIN_AT: case LIN_IT: case LIN_IH: case LIN_IA:
    case LIN_BO: case LIN_BC: case LIN_TW:
        tag_text(tag, arg, on_last_page, text_flag);
        break;
    case LIN_CP: case LIN_CS: case LIN_FP: case LIN_HT: case LIN_VA:
        tag_inline_code(tag, arg);
        break;
    case LIN_FD: case LIN_FH: case LIN_FB: case LIN_FI: case LIN_FU: case LIN_FF: case LIN_FM:
        tag_font(tag, arg);
        break;
    case LIN_CD: case LIN_CR: case LIN_CG: case LIN_CB: case LIN_BG:
        tag_colour(tag, arg);
        break;
    case LIN_TC: tag_card_display(arg); break;
    case LIN_CM:
        if (g_lin_host->force_card_pictures)
            g_lin_host->force_card_pictures(g_lin_host->ctx, (unsigned char)arg[0]);
        break;
    case LIN_CQ: {
        const int n = digit_of(arg[0]);
        // Only the digits 1-4 choose a colour; anything else, also an empty argument, goes back to
        // 0.
        g_lin_cq_colour = n >= 1 && n <= 4 ? n : 0;
        break;
    }
    case LIN_BK: tag_book(arg); break;
    case LIN_P1: tag_panel(arg); break;
    case LIN_AC: tag_remarks(arg, g_lin_right_remarks, &g_lin_remark_counts[0]); break;
    case LIN_AI: tag_remarks(arg, g_lin_wrong_remarks, &g_lin_remark_counts[1]); break;
    case LIN_MN: tag_title(on_last_page, arg); break;
    case LIN_BT: g_lobby_problem_layout = 1; break;
    case LIN_ST:
        g_lobby_problem_layout = 0;
        g_lin_title_given = 0;
        break;
    case LIN_HF: case LIN_HB: case LIN_WB: case LIN_HQ: {
        // The letters A to Z give 0 to 25, so C is 2. Anything else counts as A.
        int v = lin_upper(arg[0]) - 'A';
        if (v < 0 || v > 25)
            v = 0;
        if (tag == LIN_HF) g_lin_layout_hf = v;
        else if (tag == LIN_HB) g_lin_layout_hb = v;
        else if (tag == LIN_WB) g_lin_layout_wb = v;
        else g_lin_layout_hq = v;
        break;
    }
    case LIN_HA: {
        int v = arg[0] ? 1 : -1;
        if (v != g_lin_ha_switch) {
            g_lin_ha_switch = v;
            if (!g_lobby_problem_layout)
                lin_host_repaint(0);
        }
        break;
    }
    case LIN_SC: g_lin_show_played = lin_upper(arg[0]) == 'Y'; break;
    // Works the other way round from the switches near it: the empty tag turns the highlight on
    // and any argument turns it off.
    case LIN_YW: g_lin_winner_highlight = arg[0] ? 0 : 1; break;
    case LIN_TU: g_lin_tu_switch = arg[0] ? 1 : -1; break;
    case LIN_FA: g_lin_fa_switch = arg[0] ? 1 : 0; break;
    case LIN_SR: g_lin_sr_switch = arg[0] ? 1 : 0; break;
    case LIN_TB: g_lin_tb_switch = lin_upper(arg[0]) == 'Y'; break;
    case LIN_NL: g_lin_nl_switch = lin_upper(arg[0]) == 'Y'; break;
    case LIN_3D: g_lin_frame_style = lin_number(arg); break;
    case LIN_SA: {
        const int style = digit_of(arg[0]);      // the first character's digit
        // Holds for the next call, after which enter_call goes back to the general style. Without
        // a digit nothing changes.
        if (style >= 0)
            g_lin_next_auction_style = style;
        break;
    }
    case LIN_AS: util_copy_text(g_lin_expected_answer, sizeof g_lin_expected_answer, arg); break;
    case LIN_AQ: case LIN_PA:
        util_copy_text(g_lin_question_arg, sizeof g_lin_question_arg, arg);
        break;
    case LIN_LB:
        util_copy_text(g_lin_question_arg, sizeof g_lin_question_arg, arg);
        // A '*' or '>' in front makes the argument a question, and it stays stored. Anything else
        // is an item to open, so the stored copy is emptied whether or not the item is opened.
        if (arg[0] != '*' && arg[0] != '>') {
            g_lin_question_arg[0] = 0;            // an item, not a question
            if (on_last_page && g_tbl_replay_mode == 0 && outside_name_ok(arg, 255))
                open_item(LIN_OPEN_LB_ITEM, 0, arg);
        }
        break;

    // Outside the deal: local text only, checked names only.
    case LIN_LF: case LIN_LM:
        // Cleared before the checks, so a refused link leaves no name and not the one of an
        // earlier tag.
        g_lin_link_name[0] = 0;
        if (local) {
            char name[30];
            util_copy_text(name, sizeof name, arg);     // cut to 29 characters
            if (util_is_plain_file_name(name, 29))
                util_copy_text(g_lin_link_name, sizeof g_lin_link_name, name);
        }
        break;
    case LIN_BM:
        g_lin_picture_tag_ran = 1;
        // The tag counts as run even if its name is refused, and the picture name is then empty.
        // The name is just stored here, whatever the source of the text.
        g_lin_picture_name[0] = 0;
        if (util_is_plain_file_name(arg, sizeof g_lin_picture_name - 1))
            util_copy_text(g_lin_picture_name, sizeof g_lin_picture_name, arg);
        break;
    case LIN_BS:
        // Text from the network names only a bitmap: any other file of the
        // folder would be read as a picture on its word.
        if (arg[0] >= '0' && arg[0] <= '9' && util_is_plain_file_name(arg + 1, 255) &&
            (local || names_bitmap(arg + 1)))
            open_item(LIN_OPEN_SLOT_PICTURE, arg[0] - '0', arg + 1);
        break;
    case LIN_DB:
        // Kept when there is no target step or when the step count has come within one of it: with
        // a target of 5, from step 4 on.
        if (on_last_page && (g_lin_target_step == -1 || g_lin_step_count >= g_lin_target_step - 1)
            && outside_name_ok(arg, sizeof g_lin_step_item - 1))
            util_copy_text(g_lin_step_item, sizeof g_lin_step_item, arg);
        break;
    case LIN_SE:
        if (on_last_page && g_tbl_replay_mode == 0 && !g_lin_variation_mode && outside_name_ok(arg, 255))
            open_item(LIN_OPEN_VIDEO, 0, arg);
        break;
    case LIN_PV:
        // Unlike se, a document may also be opened in replay mode 1. Neither is opened within a
        // variation.
        if (on_last_page && (g_tbl_replay_mode == 0 || g_tbl_replay_mode == 1) && !g_lin_variation_mode
            && outside_name_ok(arg, 255))
            open_item(LIN_OPEN_DOCUMENT, 0, arg);
        break;
    case LIN_EP:
        if (local && g_lin_host->quit)
            g_lin_host->quit(g_lin_host->ctx);
        break;
    case LIN_SL:
        if (local && may_select_language && g_lin_host->select_language)
            g_lin_host->select_language(g_lin_host->ctx, arg);
        break;
    case LIN_VG: lin_read_match_header(); break;
    case LIN_PN: lin_read_player_names(); break;
    case LIN_RS: lin_read_scores(); break;
    case LIN_MP: lin_read_board_scores(); break;
    case LIN_BN: lin_read_board_numbers(); break;
    case LIN_PW: lin_read_board_players(); break;
    default:
        break;                                    // recognised, no action here
    }
}
