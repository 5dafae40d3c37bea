// The play engine's card and call steps used by the deal-record tags. See
// prob_play.h. A trick is complete after its fourth card; the winner leads.
#include "trainer/prob_play.h"

#include <cstdlib>
#include <cstring>

#include "lobby/lobby_state.h"
#include "movie/lin_deal_state.h"
#include "table/tbl_state.h"
#include "tourney/res_state.h"
#include "table/tbl_bidbox.h"
#include "trainer/trainer_services.h"

// The stored line's next card and the call entered by the user (bidding
// box, keyboard, lesson): read by the window-free auction step.
int g_prob_play_count;
int g_lesson_call_level = -1;
int g_lesson_call_strain = -1;
int g_prob_deal_list_open;
int g_prob_card_owners[5][15];
int g_prob_card_marks[5][15];
int g_prob_suit_marks[5][5];
int g_prob_dummy_seat = -1;
int g_prob_seat_on_turn;
int g_prob_current_player;
int g_prob_trick_number = 1, g_prob_trick_position = 1;
int g_prob_ew_tricks;
int g_prob_trick_winners[13];

namespace {
int g_prob_last_entry_suit[5];  // per seat 1..4 the suit of its last card, 0 none
ProbPlayHost g_prob_host;       // all slots null: nothing is asked
}

void prob_set_host(const ProbPlayHost *host)
{
    g_prob_host = host ? *host : ProbPlayHost{};
}

static void host_card_slide(int which)
{
    if (g_prob_host.card_slide)
        g_prob_host.card_slide(which);
}

static void host_trick_slide(int kind)
{
    if (g_prob_host.trick_slide)
        g_prob_host.trick_slide(kind);
}

void prob_clear_card_owners()
{
    memset(g_prob_card_owners, 0, sizeof g_prob_card_owners);
}

void prob_clear_marks()
{
    memset(g_prob_suit_marks, 0, sizeof g_prob_suit_marks);
    memset(g_prob_card_marks, 0, sizeof g_prob_card_marks);
}

// The play reset: the trick, the seat to play and every card back in its
// hand with the held counts recounted.
// CORVANE_LEAST_FORM: the play tree's cursor, the defence state and the plan lists are not reset; the play engine is not built
void prob_reset_play()
{
    g_prob_trick_number = 1;
    g_prob_trick_position = 1;
    g_prob_ew_tricks = 0;
    memset(g_prob_trick_winners, 0, sizeof g_prob_trick_winners);
    prob_clear_marks();
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            g_prob_card_owners[suit][rank] = std::abs(g_prob_card_owners[suit][rank]);
    // With every card back in its hand, what a seat holds is what it was dealt.
    tbl_arrange_hand_cards(1, 4, 1, 4);
    for (int seat = 1; seat <= 4; seat++) {
        g_prob_last_entry_suit[seat] = 1;
        for (int suit = 1; suit <= 4; suit++)
            lobby_set_suit_count(seat, suit, tbl_suit_length(seat, suit));
    }
    // Outside hand-record play West leads.
    g_prob_current_player = g_prob_deal_list_open ? 0 : 2;
}

static bool beats(int suit, int rank, int win_suit, int win_rank, int trump)
{
    if (suit == win_suit)
        return rank > win_rank;
    return trump >= 1 && trump <= 4 && suit == trump;
}

void prob_play_card()
{
    int trick = g_prob_trick_number, pos = g_prob_trick_position;
    int suit = g_tbl_card_suit, rank = g_tbl_card_rank;
    if (trick < 1 || trick > 13 || pos < 1 || pos > 4 || suit < 1 || suit > 4 || rank < 2 || rank > 14)
        return;
    int seat = g_prob_card_owners[suit][rank];
    if (seat < 1 || seat > 4)
        return;
    g_prob_card_owners[suit][rank] = -seat;
    g_prob_last_entry_suit[seat] = suit;
    if (tbl_suit_length(seat, suit) > 0)
        tbl_set_suit_length(seat, suit, tbl_suit_length(seat, suit) - 1);
    PlayedCard card = {};
    card.seat = seat;
    card.suit = suit;
    card.rank = rank;
    if (pos == 1) {
        card.win_seat = seat;
        card.win_suit = suit;
        card.win_rank = rank;
    } else {
        const PlayedCard prev = deal_played_card(trick, pos - 1);
        card.win_seat = prev.win_seat;
        card.win_suit = prev.win_suit;
        card.win_rank = prev.win_rank;
        if (beats(suit, rank, prev.win_suit, prev.win_rank, g_res_contract_strain)) {
            card.win_seat = seat;
            card.win_suit = suit;
            card.win_rank = rank;
        }
    }
    card.ns_tricks = g_res_ns_tricks;
    g_deal_phase = 3;
    if (pos < 4) {
        g_prob_trick_position = pos + 1;
        g_prob_seat_on_turn = tbl_next_seat(seat);
        deal_set_played_card(trick, pos, card);
        g_prob_current_player = g_prob_seat_on_turn;
        // The opening lead turns dummy's hand face up for everybody at the
        // table, whether or not the card slides.
        if (trick == 1 && pos == 1 && g_prob_dummy_seat >= 1 && g_prob_dummy_seat <= 4)
            tbl_set_hand_visible(g_prob_dummy_seat, -1);
        host_card_slide(1);
        return;
    }
    // The fourth card: it slides into the trick (position 5), then the
    // winner takes the trick and leads the next one.
    const int winner = card.win_seat;
    if (winner == 1 || winner == 3)
        g_res_ns_tricks++;
    else
        g_prob_ew_tricks++;
    card.ns_tricks = g_res_ns_tricks;
    deal_set_played_card(trick, pos, card);
    g_prob_trick_position = 5;
    host_card_slide(1);
    g_prob_trick_winners[trick - 1] = winner;
    if (g_prob_host.trick_complete)
        g_prob_host.trick_complete();
    g_prob_trick_number = trick + 1;
    g_prob_trick_position = 1;
    g_prob_seat_on_turn = trick < 13 ? winner : 0;
    g_prob_current_player = g_prob_seat_on_turn;
    host_trick_slide(1);
    if (trick == 13 && g_prob_host.hand_end)
        g_prob_host.hand_end();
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

void prob_undo_card()
{
    int trick = g_prob_trick_number, pos = g_prob_trick_position - 1;
    if (pos < 1) {
        trick--;
        pos = 4;
    }
    if (trick < 1 || trick > 13)
        return;
    const PlayedCard card = deal_played_card(trick, pos);
    int suit = card.suit, rank = card.rank, seat = card.seat;
    if (suit < 1 || suit > 4 || rank < 2 || rank > 14 || seat < 1 || seat > 4
        || g_prob_card_owners[suit][rank] != -seat)
        return;
    if (pos == 4) {                     // a completed trick comes back
        host_trick_slide(2);
        if (card.win_seat == 1 || card.win_seat == 3) {
            if (g_res_ns_tricks > 0)
                g_res_ns_tricks--;
        } else if (g_prob_ew_tricks > 0) {
            g_prob_ew_tricks--;
        }
        g_prob_trick_winners[trick - 1] = 0;
    }
    g_prob_card_owners[suit][rank] = seat;
    tbl_set_suit_length(seat, suit, tbl_suit_length(seat, suit) + 1);
    g_prob_trick_number = trick;
    g_prob_trick_position = pos;
    g_prob_seat_on_turn = g_prob_current_player = seat;
    host_card_slide(0);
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
    // Step the cursor back one cell.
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
    }
}
