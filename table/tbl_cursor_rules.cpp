// The card cursor's keys without windows. See tbl_cursor_rules.h.
#include "table/tbl_cursor_rules.h"

#include "core/app_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_settings.h"
#include "table/tbl_key_entry_rules.h"
#include "table/tbl_play.h"
#include "trainer/lesson_state.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

namespace {

bool valid_seat(int seat)
{
    return seat >= 1 && seat <= 4;
}

bool valid_suit(int suit)
{
    return suit >= 1 && suit <= 4;
}

bool holds(int seat, int suit, int rank)
{
    return valid_seat(seat) && prob_card_owner(suit, rank) == seat;
}

bool holds_suit(int seat, int suit)
{
    for (int rank = 2; rank <= 14; rank++)
        if (holds(seat, suit, rank))
            return true;
    return false;
}

int lowest_held(int seat, int suit)
{
    for (int rank = 2; rank <= 14; rank++)
        if (holds(seat, suit, rank))
            return rank;
    return 0;
}

int highest_held(int seat, int suit)
{
    for (int rank = 14; rank >= 2; rank--)
        if (holds(seat, suit, rank))
            return rank;
    return 0;
}

bool pictures()
{
    return g_cfg_pictures_of_cards == 1;
}

bool problem_decided()
{
    return g_trainer_document_mode == 1 && (g_prob_contract_made != 0 || g_prob_line_failed != 0);
}

bool play_phase()
{
    return g_deal_phase == 3;
}

// Rank up (dir 1, towards the ace) or down (dir -1). Passing the end of the
// suit steps to the neighbouring suit of the hand with pictures, rests on
// the free slot in free editing, else wraps within the suit. A hand whose
// suit counts disagree with its cards cannot loop: the walk is bounded and
// leaves the selection as it was when it finds nothing.
void move_rank(int dir, bool may_leave_suit)
{
    const int player = g_prob_current_player;
    if (!holds_suit(player, g_tbl_card_suit))
        return;
    const int old_suit = g_tbl_card_suit, old_rank = g_tbl_card_rank;
    const int old_typed = g_tbl_entry_suit_typed;
    const bool free_edit = tbl_cursor_free_editing() != 0;
    int rank = g_tbl_card_rank;
    for (int steps = 0; steps < 80; steps++) {
        rank += dir;
        if (dir > 0 && rank > 14) {
            if (may_leave_suit) {
                g_tbl_card_rank = rank;
                tbl_cycle_entry_suit(0);   // previous suit of the hand, rank 2
                g_tbl_entry_suit_typed = 0;
                rank = g_tbl_card_rank;
            } else if (free_edit && rank == 15) {
                g_tbl_card_rank = 15;
                return;
            } else {
                rank = 2;
            }
        } else if (dir < 0 && rank < 2) {
            if (may_leave_suit) {
                tbl_cycle_entry_suit(1);   // next suit of the hand, rank 14
                g_tbl_entry_suit_typed = 0;
            }
            if (free_edit) {
                g_tbl_card_rank = 15;
                return;
            }
            rank = 14;
        }
        if (!valid_suit(g_tbl_card_suit))
            break;
        if (holds(player, g_tbl_card_suit, rank)) {
            g_tbl_card_rank = rank;
            return;
        }
    }
    g_tbl_card_suit = old_suit;
    g_tbl_card_rank = old_rank;
    g_tbl_entry_suit_typed = old_typed;
}

// The previous (dir -1) or next (dir 1) suit: through the rows of the hand
// for dummy's hand with pictures, else in suit order. Free editing takes one
// step; otherwise the walk goes on to a suit the player holds or one with
// undealt cards, five steps at most.
void move_suit(int dir, bool through_rows)
{
    const int player = g_prob_current_player;
    const int old_suit = g_tbl_card_suit;
    const bool free_edit = tbl_cursor_free_editing() != 0;
    for (int steps = 1; steps <= 5; steps++) {
        if (through_rows) {
            tbl_cycle_entry_suit(dir > 0 ? 1 : 0);
        } else {
            int suit = g_tbl_card_suit + dir;
            g_tbl_card_suit = suit < 1 ? 4 : suit > 4 ? 1 : suit;
        }
        if (free_edit || !valid_suit(g_tbl_card_suit))
            break;
        if (holds_suit(player, g_tbl_card_suit) || tbl_hand_has_unknown_card(g_tbl_card_suit))
            break;
    }
    g_tbl_entry_suit_typed = 0;
    if (g_tbl_card_suit != old_suit)
        g_tbl_card_rank = prob_lowest_entry_card(player, g_tbl_card_suit);
}

// Free editing: takes the card out of the player's hand (undealt again).
void take_out(int player, int suit, int rank)
{
    prob_set_card_owner(suit, rank, 0);
    g_lesson_answer_by_pointing[0] = 0;
    tbl_arrange_hand_cards(player, player, suit, suit);
}

// Cards the seat holds, or holds and has played.
int count_cards(int seat, bool with_played)
{
    int n = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            const int owner = prob_card_owner(suit, rank);
            if (owner == seat || (with_played && owner == -seat))
                n++;
        }
    return n;
}
int held_cards(int seat) { return count_cards(seat, false); }
int cards_of_seat(int seat) { return count_cards(seat, true); }

// Enter while a deal is entered card by card: the first undealt card of the
// suit to look in (or of the suits after it) goes to the seat on turn and
// becomes the entry card.
void deal_undealt_card()
{
    const int turn = g_prob_seat_on_turn;
    const int led = tbl_suit_led();
    const int start = led != 0 && g_tbl_deal_entry != 1 ? led : g_tbl_card_suit;
    if (!valid_seat(turn) || !valid_suit(start))
        return;
    int suit = start;
    for (int n = 0; n < 4; n++, suit = suit % 4 + 1) {
        for (int rank = 2; rank <= 14; rank++) {
            if (prob_card_owner(suit, rank) != 0)
                continue;
            prob_set_card_owner(suit, rank, turn);
            g_tbl_card_suit = suit;
            g_tbl_card_rank = rank;
            tbl_arrange_hand_cards(turn, turn, suit, suit);
            return;
        }
    }
}

bool play_applies()
{
    if (g_trainer_document_mode == 1 || g_lin_free_play == 1)
        return true;
    return g_trainer_document_mode == 2 && g_tbl_auction_entry_on == 1 && play_phase();
}

} // namespace

int tbl_cursor_free_editing()
{
    return g_tbl_auction_entry_on != 1 &&
                   (g_trainer_document_mode == 2 || g_trainer_document_mode == 4)
               ? 1
               : 0;
}

int tbl_cursor_must_follow()
{
    if (g_trainer_document_mode == 4 || (g_trainer_document_mode == 2 && g_tbl_auction_entry_on != 1))
        return 0;
    if (g_prob_trick_position == 1)
        return 0;
    const int led = tbl_suit_led();
    return led != 0 && holds_suit(g_prob_current_player, led) ? 1 : 0;
}

int tbl_cursor_keys_apply(const TblCursorWindow &w)
{
    if (!w.window_exists || g_tbl_card_suit <= 0 || g_tbl_card_rank <= 0 || g_tbl_text_pane_on != 0)
        return 0;
    if (g_trainer_document_mode == 2) {
        if (g_tbl_deal_entry != 1 && g_srv_deal_state != 2 && g_lin_free_play != 1)
            return 0;
        if (g_tbl_auction_entry_on == 1 && !play_phase())
            return 0;
    }
    if (g_trainer_document_mode == 1) {
        if (problem_decided())
            return 0;
        if (tbl_hand_visible(g_prob_seat_on_turn) == 1)
            return 0;
    }
    return 1;
}

TblCursorResult tbl_cursor_key(int key, const TblCursorWindow &w)
{
    TblCursorResult out;
    const int old_player = g_prob_current_player, old_suit = g_tbl_card_suit,
              old_rank = g_tbl_card_rank;
    out.old_player = old_player;
    const bool free_edit = tbl_cursor_free_editing() != 0;
    const bool follow = tbl_cursor_must_follow() != 0;
    // With pictures the arrows of dummy's hand (drawn across, not down)
    // swap their roles.
    const bool dummy_rows = pictures() && g_prob_current_player == g_prob_dummy_seat;
    const bool may_leave_suit = pictures() && !dummy_rows && !follow;
    bool forced_change = false;

    // 1, 2: rank up and down.
    if (key == (dummy_rows ? TBL_CURSOR_UP : TBL_CURSOR_LEFT))
        move_rank(1, may_leave_suit);
    if (key == (dummy_rows ? TBL_CURSOR_DOWN : TBL_CURSOR_RIGHT))
        move_rank(-1, may_leave_suit);
    // 3: previous suit.
    if (!follow && ((dummy_rows && key == TBL_CURSOR_LEFT) || (!pictures() && key == TBL_CURSOR_UP)))
        move_suit(-1, dummy_rows);
    // 4: Tab passes the free editing to the next seat.
    if (key == TBL_CURSOR_TAB && free_edit) {
        g_prob_current_player = g_prob_current_player % 4 + 1;
        g_tbl_entry_suit_typed = 0;
        g_tbl_card_rank = 15;
    }
    // 5: Enter in free editing goes to the next suit, after clubs to the next
    // seat's spades; it then counts as Tab.
    if (key == TBL_CURSOR_ENTER && free_edit && g_lin_free_play != 1 && !w.question_box_open) {
        if (g_tbl_card_suit >= 4 || g_tbl_card_suit < 1) {
            g_tbl_card_suit = 1;
            g_prob_current_player = valid_seat(g_prob_current_player) ? g_prob_current_player % 4 + 1 : 1;
        } else {
            g_tbl_card_suit++;
        }
        g_tbl_entry_suit_typed = 0;
        g_tbl_card_rank = 15;
        key = TBL_CURSOR_TAB;
    }
    // 6: next suit.
    if (!follow && ((dummy_rows && key == TBL_CURSOR_RIGHT) || (!pictures() && key == TBL_CURSOR_DOWN)))
        move_suit(1, dummy_rows);
    // 7: Backspace takes out the card left of the cursor (free editing), or
    // plays the highest card of the entry suit.
    if (key == TBL_CURSOR_BACK) {
        const int player = g_prob_current_player, suit = g_tbl_card_suit;
        if (free_edit && g_lin_free_play != 1) {
            const int from = g_tbl_card_rank == 15 ? 2 : g_tbl_card_rank + 1;
            if (g_tbl_card_rank == 15)
                forced_change = true;
            for (int rank = from; rank <= 14; rank++) {
                if (holds(player, suit, rank)) {
                    take_out(player, suit, rank);
                    forced_change = true;
                    break;
                }
            }
        } else if (w.table_shown) {
            if (g_trainer_document_mode == 2 && (g_tbl_auction_entry_on == 1 || g_lin_free_play == 1) &&
                play_phase())
                g_tbl_user_entry_pending = 1;
            // Only a card the seat on turn holds and may play: a revoke
            // would leave the deal in a state no rule allows.
            int from = 1, to = 4;
            tbl_playable_suits(&from, &to);
            const int high = highest_held(g_prob_seat_on_turn, suit);
            if (!problem_decided() && high && suit >= from && suit <= to &&
                g_prob_trick_number >= 1 && g_prob_trick_number <= 13 &&
                g_prob_trick_position >= 1 && g_prob_trick_position <= 4) {
                g_tbl_card_rank = high;
                out.play = 1;
            }
        }
    }
    // 8: Delete takes the selected card out; the cursor goes to the next
    // lower card.
    if (key == TBL_CURSOR_DELETE && free_edit && g_lin_free_play != 1 && g_tbl_card_rank >= 2 &&
        g_tbl_card_rank <= 14) {
        const int player = g_prob_current_player, suit = g_tbl_card_suit, rank = g_tbl_card_rank;
        if (holds(player, suit, rank)) {
            take_out(player, suit, rank);
            forced_change = true;
            int next = 0;
            for (int r = rank - 1; r >= 2 && !next; r--)
                if (holds(player, suit, r))
                    next = r;
            if (next)
                g_tbl_card_rank = next;
            else if (!pictures())
                g_tbl_card_rank = 15;
        }
    }
    // 9: Enter, End and Home pick (and Enter plays) a card.
    if ((key == TBL_CURSOR_ENTER || key == TBL_CURSOR_END || key == TBL_CURSOR_HOME) && w.table_shown &&
        !problem_decided() && g_prob_trick_number < 14 && g_prob_trick_position < 5 && play_applies()) {
        const int player = g_prob_current_player;
        if (key == TBL_CURSOR_ENTER && g_trainer_document_mode == 2 && g_tbl_auction_entry_on == 1 &&
            play_phase())
            g_tbl_user_entry_pending = 1;
        if (key == TBL_CURSOR_ENTER) {
            const bool selected = g_tbl_card_rank >= 2 && g_tbl_card_rank <= 14;
            // While a deal is entered a card comes from the undealt ones
            // only for an empty suit and no selection. Elsewhere only a seat
            // on turn whose hand is not known (it holds nothing, and has not
            // played thirteen) plays the first undealt card: a known hand
            // never takes a card it was not dealt.
            const int turn = g_prob_seat_on_turn;
            if (g_tbl_deal_entry == 1 ? !holds_suit(player, g_tbl_card_suit) && !selected
                                      : held_cards(turn) == 0 && cards_of_seat(turn) < 13)
                deal_undealt_card();
        }
        if (!valid_suit(g_tbl_card_suit) || (g_tbl_deal_entry != 1 && !holds_suit(player, g_tbl_card_suit)))
            prob_choose_entry_suit();
        if (key == TBL_CURSOR_END || (g_tbl_card_rank == 15 && key != TBL_CURSOR_HOME)) {
            if (const int low = lowest_held(player, g_tbl_card_suit))
                g_tbl_card_rank = low;
        }
        if (key == TBL_CURSOR_HOME || (g_tbl_card_rank == 15 && key != TBL_CURSOR_END)) {
            if (const int high = highest_held(player, g_tbl_card_suit))
                g_tbl_card_rank = high;
        }
        if (key == TBL_CURSOR_ENTER)
            out.play = 1;
    }
    // 10: the free slot stands for "no card" while editing.
    if (free_edit && g_tbl_card_rank == 0)
        g_tbl_card_rank = 15;
    if (key != TBL_CURSOR_ENTER)
        out.changed = forced_change || g_prob_current_player != old_player ||
                              g_tbl_card_suit != old_suit || g_tbl_card_rank != old_rank
                          ? 1
                          : 0;
    return out;
}

int tbl_quick_play_card(int key, int hosts_teaching_table, int *suit, int *rank)
{
    if (key != TBL_CURSOR_ENTER && key != TBL_CURSOR_BACK)
        return 0;
    if (!hosts_teaching_table || g_net_broadcast_operator == 0 || !play_phase() ||
        g_deal_contract_tricks <= 6 || g_deal_claim_tricks != -1 || g_prob_trick_position <= 1 ||
        g_prob_trick_position > 4 || g_prob_trick_number < 1 || g_prob_trick_number > 13)
        return 0;
    const int turn = g_prob_seat_on_turn, led = tbl_suit_led();
    if (!valid_seat(turn) || !valid_suit(led))
        return 0;
    const int card = key == TBL_CURSOR_ENTER ? lowest_held(turn, led) : highest_held(turn, led);
    if (!card)
        return 0;
    *suit = led;
    *rank = card;
    return 1;
}
