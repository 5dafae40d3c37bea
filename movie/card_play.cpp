// The card play engine and the undo of cards and calls. See card_play.h.
#include "movie/card_play.h"

#include <cstdio>

#include "bidding/analysis_plugin_link.h"
#include "core/dbg_log.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"

namespace {
ProbPlayHost g_prob_host;          // all slots null: nothing is asked
ProbProblemSide g_prob_side;       // all slots null: no play tree is followed
int g_prob_taking_back_all;        // the program is not asked to play meanwhile
void (*g_prob_robot_card)(int suit, int rank); // null: the robot engine is not told

void host_card_slide(int which)
{
    if (g_prob_host.card_slide)
        g_prob_host.card_slide(which);
}

void host_trick_slide(int kind)
{
    if (g_prob_host.trick_slide)
        g_prob_host.trick_slide(kind);
}

bool holds_suit(int seat, int suit)
{
    for (int rank = 2; rank <= 14; rank++)
        if (prob_card_owner(suit, rank) == seat)
            return true;
    return false;
}

// The trick's fourth card is in: the winner takes it (the trick counts and
// the made and beaten flags follow) and is on turn; the caption names it.
// The cards stay on the table until gather_trick.
void score_trick()
{
    const int trick = g_prob_trick_number;
    const int winner = deal_played_card(trick, 4).win_seat;
    if (trick >= 1 && trick <= 13)
        g_prob_trick_winners[trick - 1] = winner;
    if (winner == 1 || winner == 3) {
        g_res_ns_tricks++;
    } else {
        g_prob_ew_tricks++;
        if (g_prob_side.defence_took_trick)
            g_prob_side.defence_took_trick();
    }
    const int needed = g_deal_contract_tricks;
    if (needed >= 7 && needed <= 13) {
        g_prob_contract_made = g_res_ns_tricks >= needed ? 1 : 0;
        g_prob_line_failed = 13 - g_prob_ew_tricks < needed ? 1 : 0;
    }
    g_prob_current_player = winner;
    g_prob_seat_on_turn = trick < 13 ? winner : 0;
    if (g_prob_host.trick_complete)
        g_prob_host.trick_complete();
}

// The scored trick (position 5) is gathered: the winner leads the next one.
void gather_trick()
{
    const int trick = g_prob_trick_number;
    const int winner = trick >= 1 && trick <= 13 ? g_prob_trick_winners[trick - 1] : 0;
    g_prob_current_player = winner;
    g_prob_seat_on_turn = trick < 13 ? winner : 0;
    g_prob_trick_number = trick + 1;
    g_prob_trick_position = 1;
    if (trick < 13) {
        g_prob_trick_leaders[trick + 1] = winner;
        PlayedCard next = deal_played_card(trick + 1, 1);
        next.seat = winner;
        next.ns_tricks = g_res_ns_tricks;
        deal_set_played_card(trick + 1, 1, next);
    } else {
        g_prob_current_player = 0;
    }
    host_trick_slide(1);
    if (trick == 13 && g_prob_host.hand_end)
        g_prob_host.hand_end();
}

// Who plays next: in a problem deal the verdict once it is decided, else the
// program for its seats; else the keyboard entry suit of the user's seat.
void hand_over()
{
    if (!prob_problem_mode())
        return;
    if (prob_deal_decided()) {
        if (g_prob_host.deal_decided)
            g_prob_host.deal_decided();
        return;
    }
    if (g_prob_trick_number > 13)
        return;
    if (prob_program_seat(g_prob_current_player)) {
        if (g_prob_host.computer_turn)
            g_prob_host.computer_turn();
        return;
    }
    prob_choose_entry_suit();
    if (g_prob_host.user_turn)
        g_prob_host.user_turn();
}

bool beats(int suit, int rank, int win_suit, int win_rank, int trump)
{
    if (suit == win_suit)
        return rank > win_rank;
    return trump >= 1 && trump <= 4 && suit == trump;
}

} // namespace

void prob_set_host(const ProbPlayHost *host)
{
    g_prob_host = host ? *host : ProbPlayHost{};
}

void prob_set_robot_card_listener(void (*listener)(int suit, int rank))
{
    g_prob_robot_card = listener;
}

void prob_set_problem_side(const ProbProblemSide *side)
{
    g_prob_side = side ? *side : ProbProblemSide{};
}

bool prob_program_seat(int seat)
{
    return bridge_seat_ok(seat) && seat != 3 && tbl_hand_visible(seat) == 1;
}

bool prob_deal_decided()
{
    return g_prob_contract_made != 0 || g_prob_line_failed != 0;
}

bool prob_legal_card(int seat, int suit, int rank)
{
    if (!prob_valid_card(suit, rank) || prob_card_owner(suit, rank) != seat)
        return false;
    const int trick = g_prob_trick_number, pos = g_prob_trick_position;
    if (pos <= 1 || trick < 1 || trick > 13)
        return true;
    const int led = g_prob_suit_led[trick];
    return suit == led || !bridge_suit_ok(led) || !holds_suit(seat, led);
}

void prob_gather_waiting_trick()
{
    if (g_prob_trick_position != 5)
        return;
    // The gathering chooses the next entry card: the one being played is kept.
    const int entry_suit = g_tbl_card_suit, entry_rank = g_tbl_card_rank;
    if (g_prob_host.end_pause)
        g_prob_host.end_pause();
    if (g_prob_trick_position == 5)
        prob_complete_card_play();
    g_tbl_card_suit = entry_suit;
    g_tbl_card_rank = entry_rank;
}

void prob_play_card()
{
    // A card played while the last trick still lies on the table ends the
    // pause first: the trick is gathered and the card opens the next one.
    prob_gather_waiting_trick();
    const int trick = g_prob_trick_number, pos = g_prob_trick_position;
    const int suit = g_tbl_card_suit, rank = g_tbl_card_rank;
    if (trick < 1 || trick > 13 || pos < 1 || pos > 4 || !prob_valid_card(suit, rank))
        return;
    const int seat = g_prob_card_owners[suit][rank];
    if (!bridge_seat_ok(seat))
        return;
    g_prob_contract_made = g_prob_line_failed = 0;
    g_prob_current_player = seat;
    g_prob_last_entry_suit[seat] = suit;
    PlayedCard card = deal_played_card(trick, pos);
    card.seat = seat;
    card.suit = suit;
    card.rank = rank;
    deal_set_played_card(trick, pos, card);
    if (prob_problem_mode() && g_prob_side.follow_card)
        g_prob_side.follow_card(seat, suit, rank);
    prob_complete_card_play();
    // The card was taken: the robot engine's input hears of it, so that an
    // advice run rates the next hand's cards.
    if (g_prob_robot_card && g_prob_card_owners[suit][rank] == -seat)
        g_prob_robot_card(suit, rank);
}

// CORVANE_LEAST_FORM: the stored play line is neither compared with the cards played nor cut and rewritten from a card that leaves it
void prob_complete_card_play()
{
    const int trick = g_prob_trick_number, pos = g_prob_trick_position;
    if (trick < 1 || trick > 13 || pos < 1 || pos > 5)
        return;
    if (pos == 5) {                     // the end of the pause gathers the trick
        gather_trick();
        hand_over();
        return;
    }
    PlayedCard card = deal_played_card(trick, pos);
    const int seat = card.seat, suit = card.suit, rank = card.rank;
    if (!bridge_seat_ok(seat) || !prob_valid_card(suit, rank) || g_prob_card_owners[suit][rank] != seat)
        return;
    if (pos < 4) {
        PlayedCard next = deal_played_card(trick, pos + 1);
        next.win_seat = next.win_rank = next.win_suit = 0;
        deal_set_played_card(trick, pos + 1, next);
    }
    // The winner so far.
    const PlayedCard prev = pos > 1 ? deal_played_card(trick, pos - 1) : PlayedCard{};
    if (pos == 1 || beats(suit, rank, prev.win_suit, prev.win_rank, g_res_contract_strain)) {
        card.win_seat = seat;
        card.win_suit = suit;
        card.win_rank = rank;
    } else {
        card.win_seat = prev.win_seat;
        card.win_suit = prev.win_suit;
        card.win_rank = prev.win_rank;
    }
    if (pos == 1) {
        g_prob_suit_led[trick] = suit;
        g_prob_trick_leaders[trick] = seat;
    } else {
        const int led = g_prob_suit_led[trick];
        if (suit != led && bridge_suit_ok(led) && g_prob_void_marks[seat][led] == 0)
            g_prob_void_marks[seat][led] = prob_card_number(trick, pos);
    }
    card.ns_tricks = g_res_ns_tricks;
    deal_set_played_card(trick, pos, card);
    g_prob_card_owners[suit][rank] = -seat;
    robot_tell_plugin_card(1, suit, rank, trick, pos);
    if (prob_problem_mode()) {
        // The log names each card of a problem's play, e.g. "Problem card
        // 5: N S9": the card number, the seat and the card.
        char number[8], text[8];
        snprintf(number, sizeof number, "%d", prob_card_number(trick, pos));
        snprintf(text, sizeof text, "%c %c%c", "?SWNE"[seat], "?SHDC"[suit], "??23456789TJQKA"[rank]);
        DBG_WRITE(0, "PLAY", "Problem card %s: %s", number, text);
    }
    if (tbl_suit_length(seat, suit) > 0)
        tbl_set_suit_length(seat, suit, tbl_suit_length(seat, suit) - 1);
    g_prob_pending_clip = 100 + suit * 20 + rank;
    g_deal_phase = 3;
    if (trick == 1 && pos == 1) {
        // Dummy is declarer's partner once the lead is made (an undo back
        // to the lead may have left it unknown).
        if (!bridge_seat_ok(g_prob_dummy_seat) && bridge_seat_ok(g_res_declarer))
            g_prob_dummy_seat = g_res_declarer > 2 ? g_res_declarer - 2 : g_res_declarer + 2;
        // The opening lead turns dummy's hand face up for everybody at the
        // table, whether or not the card slides.
        if (bridge_seat_ok(g_prob_dummy_seat))
            tbl_set_hand_visible(g_prob_dummy_seat, -1);
    }
    g_prob_trick_position = pos + 1;
    if (pos < 4) {
        g_prob_current_player = g_prob_seat_on_turn = tbl_next_seat(seat);
        PlayedCard next = deal_played_card(trick, pos + 1);
        next.seat = g_prob_current_player;
        deal_set_played_card(trick, pos + 1, next);
        host_card_slide(1);
    } else {
        // The fourth card slides into the trick (position 5) and the winner
        // takes it. While the table pauses the four cards stay in sight and
        // nobody plays: the end of the pause gathers the trick (above).
        host_card_slide(1);
        score_trick();
        if (g_prob_host.trick_pause && g_prob_host.trick_pause())
            return;
        gather_trick();
    }
    hand_over();
}

void prob_choose_entry_suit()
{
    const int player = g_prob_current_player, trick = g_prob_trick_number, pos = g_prob_trick_position;
    g_tbl_card_rank = 15;
    if (player < 1 || player > 4) {
        g_tbl_card_suit = 0;
        return;
    }
    int led = 0;
    if (trick >= 1 && trick <= 13 && pos >= 2 && pos <= 4)
        led = deal_played_card(trick, 1).suit;
    if (led >= 1 && led <= 4 && tbl_suit_length(player, led) > 0) {
        g_tbl_card_suit = led;
        return;
    }
    int suit = g_prob_last_entry_suit[player];
    if (suit < 1 || suit > 4)
        suit = 1;
    for (int tries = 0; tries < 4; tries++, suit = suit % 4 + 1)
        if (tbl_suit_length(player, suit) > 0) {
            g_tbl_card_suit = suit;
            return;
        }
    g_tbl_card_suit = 0;
}

int prob_lowest_entry_card(int seat, int suit)
{
    if (g_tbl_auction_entry_on != 1 && (g_trainer_document_mode == 2 || g_trainer_document_mode == 4))
        return 15;
    if (seat < 1 || seat > 4)
        return 0;
    for (int rank = 2; rank <= 14; rank++)
        if (prob_card_owner(suit, rank) == seat)
            return rank;
    return 0;
}

static void play_end_of_suit(bool highest)
{
    const int player = g_prob_current_player;
    if (!bridge_seat_ok(player))
        return;
    if (!bridge_suit_ok(g_tbl_card_suit) || !holds_suit(player, g_tbl_card_suit))
        prob_choose_entry_suit();
    const int suit = g_tbl_card_suit;
    if (!bridge_suit_ok(suit))
        return;
    int count = 0;
    for (int rank = 2; rank <= 14; rank++)
        count += prob_card_owner(suit, rank) == player;
    const bool chosen = prob_valid_card(suit, g_tbl_card_rank) && prob_card_owner(suit, g_tbl_card_rank) == player;
    if (count > 1 || !chosen) {
        for (int i = 0; i < 13; i++) {
            const int rank = highest ? 14 - i : 2 + i;
            if (prob_card_owner(suit, rank) == player) {
                g_tbl_card_rank = rank;
                break;
            }
        }
    }
    if (prob_card_owner(suit, g_tbl_card_rank) == player)
        prob_play_card();
}

void prob_play_highest_in_suit()
{
    play_end_of_suit(true);
}

void prob_play_lowest_in_suit()
{
    play_end_of_suit(false);
}

void prob_undo_card()
{
    int trick = g_prob_trick_number, pos = g_prob_trick_position;
    // A complete trick still on the table (its pause ended by the step back)
    // is scored but not gathered: its fourth card comes back without the
    // trick's slide back.
    bool on_table = pos > 4;
    if (on_table) {
        trick++;
        pos = 1;
    }
    if (trick < 1 || (trick == 1 && pos <= 1) || trick > 14)
        return;
    const bool problem = prob_problem_mode();
    if (problem && g_prob_side.undo_begin)
        g_prob_side.undo_begin(prob_card_number(pos == 1 ? trick - 1 : trick, pos == 1 ? 4 : pos - 1));
    if (trick <= 13) {
        PlayedCard open = deal_played_card(trick, pos);
        open.win_seat = open.win_rank = open.win_suit = 0;
        deal_set_played_card(trick, pos, open);
    }
    int seat = 0;
    for (int round = 0; round < 52; round++) {
        int t = trick, p = pos - 1;
        if (p < 1) {
            t--;
            p = 4;
        }
        if (t < 1)
            break;
        const PlayedCard card = deal_played_card(t, p);
        const int suit = card.suit, rank = card.rank;
        if (!prob_valid_card(suit, rank) || !bridge_seat_ok(card.seat)
            || g_prob_card_owners[suit][rank] != -card.seat)
            break;
        if (round > 0 && problem && g_prob_side.undo_step_back)
            g_prob_side.undo_step_back();
        seat = card.seat;
        if (p == 4) {                   // a completed trick comes back
            g_prob_trick_number = t + 1;
            if (!on_table)
                host_trick_slide(2);
            on_table = false;
            if (card.win_seat == 1 || card.win_seat == 3) {
                if (g_res_ns_tricks > 0)
                    g_res_ns_tricks--;
            } else if (g_prob_ew_tricks > 0) {
                g_prob_ew_tricks--;
            }
            g_prob_trick_winners[t - 1] = 0;
            if (t < 13)
                g_prob_trick_leaders[t + 1] = 0;
        }
        if (p == 1) {                   // the trick's lead
            g_prob_suit_led[t] = 0;
            if (t == 1)
                g_prob_trick_leaders[1] = 0;
        }
        g_prob_card_owners[suit][rank] = seat;
        robot_tell_plugin_card(0, suit, rank, t, p);
        tbl_set_suit_length(seat, suit, tbl_suit_length(seat, suit) + 1);
        const int number = prob_card_number(t, p);
        if (problem && prob_program_seat(seat) && g_prob_side.undo_card_back)
            g_prob_side.undo_card_back(suit, rank);
        for (int s = 1; s <= 4; s++)
            if (g_prob_void_marks[seat][s] == number)
                g_prob_void_marks[seat][s] = 0;
        trick = t;
        pos = p;
        g_prob_trick_number = t;
        g_prob_trick_position = p;
        g_prob_seat_on_turn = g_prob_current_player = seat;
        host_card_slide(0);
        if (!(problem && prob_program_seat(seat)))
            break;                      // the user's card: the user is on turn again
    }
    if (!seat)
        return;
    g_prob_contract_made = g_prob_line_failed = 0;
    if (problem && g_prob_side.undo_end)
        g_prob_side.undo_end(trick, pos);
    // Back at the opening lead: dummy's hand is turned down again where only
    // declarer's side is shown.
    if (trick == 1 && pos == 1 && bridge_seat_ok(g_prob_dummy_seat) && tbl_hand_visible(g_prob_dummy_seat) == -1) {
        int up = 0;
        for (int s = 1; s <= 4; s++)
            up += tbl_hand_visible(s) == -1;
        if (up == 2) {
            tbl_set_hand_visible(g_prob_dummy_seat, 1);
            g_prob_dummy_seat = -1;
        }
    }
    // In a problem the program answers again when its seat is on turn.
    if (problem && prob_program_seat(g_prob_seat_on_turn) && g_prob_host.computer_turn && !g_prob_taking_back_all)
        g_prob_host.computer_turn();
}

void prob_take_back_all()
{
    g_prob_taking_back_all = 1;
    for (int guard = 0; guard < 52 && (g_prob_trick_number > 1 || g_prob_trick_position > 1); guard++) {
        const int trick = g_prob_trick_number, pos = g_prob_trick_position;
        prob_undo_card();
        if (trick == g_prob_trick_number && pos == g_prob_trick_position)
            break;
    }
    g_prob_taking_back_all = 0;
}

void prob_undo_call()
{
    int round = g_deal_auction_round, col = g_deal_auction_seat;
    if (round < 0) {                    // the auction had ended: back to its last cell
        round = 1;
        for (int r = DEAL_AUCTION_ROUNDS - 1; r >= 1; r--) {
            bool any = false;
            for (int c = 1; c <= 4; c++)
                any = any || deal_auction_cell(r, c).kind || deal_auction_cell(r, c).level;
            if (any) {
                round = r;
                break;
            }
        }
        col = 4;
        while (col > 1 && !deal_auction_cell(round, col).kind && !deal_auction_cell(round, col).level)
            col--;
        col++;
        if (col > 4) {
            col = 1;
            round++;
        }
    }
    // The cursor is on the next empty cell, or, when the auction was passed
    // out, on the last pass: step back to the newest call.
    const AuctionCell at = round >= 1 && round < DEAL_AUCTION_ROUNDS ? deal_auction_cell(round, col) : AuctionCell{};
    if (at.level || at.kind)
        col++;
    col--;
    if (col < 1) {
        col = 4;
        round--;
    }
    if (round < 1 || round >= DEAL_AUCTION_ROUNDS)
        return;
    if (round == 1 && col < g_deal_auction_start_seat)
        return;
    deal_set_auction_cell(round, col, AuctionCell{0, 0});
    deal_set_alert(round, col, 0);
    g_deal_auction_round = round;
    g_deal_auction_seat = col;
    if (g_tbl_calls_done > 0)
        g_tbl_calls_done--;
    g_prob_seat_on_turn = tbl_grid_column_seat(col);
    // Recompute the auction state from the calls that remain.
    g_deal_phase = -1;
    g_res_contract_doubling = 0;
    g_tbl_last_bid_level = g_tbl_last_bid_strain = 0;
    g_deal_last_bidder = 0;
    g_deal_contract_tricks = 0;
    int r = 1, c = g_deal_auction_start_seat;
    while (r < round || (r == round && c < col)) {
        const AuctionCell cell = deal_auction_cell(r, c);
        if (cell.level == 0 && cell.kind == 1) {
            g_deal_phase++;
        } else if (cell.level == 0 && (cell.kind == 2 || cell.kind == 3)) {
            g_deal_phase = 0;
            g_res_contract_doubling = cell.kind == 2 ? 2 : 4;
        } else if (cell.level >= 1) {
            g_deal_phase = 0;
            g_res_contract_doubling = 0;
            g_tbl_last_bid_level = cell.level;
            g_tbl_last_bid_strain = cell.kind;
            g_deal_last_bidder = tbl_grid_column_seat(c);
        }
        if (++c > 4) {
            c = 1;
            r++;
        }
    }    // The next call is asked for afresh.
    g_tbl_bidbox_open = 0;
}

