// What each hand shows and holds: the reset of the auction grid and the card
// tables for a new deal, the view of one hand alone, the recount of the
// cards held, a problem page's display, the keyboard entry suit and the
// played-cards switch. Window-free; repaints go through the movie host.
#include "core/tbl_state.h"

#include "core/res_state.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_host.h"
#include "paint/kit/paint_suit_order.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_layout.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

// Holds the table's per-seat state and keeps the derived suit lengths in step with the card
// owners. The owners are the source: tbl_arrange_hand_cards recounts g_tbl_suit_length from them,
// and the suit stepping and card count read only those lengths, so owners changed elsewhere need a
// recount first. A problem page overwrites owners, marks and hand visibility;
// tbl_keep_play_display must run before that if tbl_restore_play_display is to bring the play
// back. Seats and suits run from 1 to 4 and ranks from 2 to 14, so index 0 stays free to mean
// none.
int g_tbl_auction_entry_on;
int g_deal_hand_result_replay;
int g_tbl_text_pane_on;

void tbl_reset_auction_and_cards()
{
    res_play_state_stub();
    for (int round = 1; round <= 10; round++)
        for (int col = 1; col <= 4; col++) {
            deal_set_auction_cell(round, col, AuctionCell{0, 0});
            deal_set_alert(round, col, 0);
            g_tbl_call_explanations[round][col][0] = 0;
        }
    g_lin_auction_style = 0;
    g_lesson_answer_by_pointing[0] = 1;
    for (int suit = 1; suit <= 4; suit++) {
        for (int seat = 1; seat <= 4; seat++) {
            // Lengths are cleared together with the owners below, so the two agree without a
            // recount.
            g_tbl_suit_length[seat][suit] = 0;
            prob_set_suit_mark(seat, suit, 0);
        }
        for (int rank = 2; rank <= 14; rank++) {
            prob_set_card_owner(suit, rank, 0);
            prob_set_card_mark(suit, rank, 0);
        }
    }
    g_deal_auction_round = 1;
    g_deal_auction_seat = 1;
    g_deal_auction_start_seat = 1;
    g_deal_hand_result_replay = 0;
    g_prob_trick_number = 1;
    g_prob_trick_position = 1;
    g_tbl_auction_entry_on = 0;
    g_res_ns_tricks = 0;
    g_prob_ew_tricks = 0;
}

// Choosing the followed seat again ends the single view. With none followed and no dummy, seat 3
// sets hands 1, 2 and 4 to 1 and hand 3 to -1; seat 3 again sets them all to -1. Choosing seat 2
// instead swaps hands 2 and 3.
void tbl_toggle_hand_view(int seat)
{
    const int followed = g_tbl_followed_seat;
    for (int i = 1; i <= 4; i++) {
        // The dummy keeps its visibility whichever hand is followed.
        if (i == g_prob_dummy_seat)
            continue;
        if (tbl_hand_visible(i) != 1 && i != seat && seat != followed)
            tbl_set_hand_visible(i, 1);
        else if (tbl_hand_visible(i) == 1 && (seat == followed || i == seat))
            tbl_set_hand_visible(i, -1);
    }
    g_tbl_followed_seat = seat == followed ? 0 : seat;
    if (g_cfg_pictures_of_cards == 1 && tbl_valid_seat(g_prob_dummy_seat))
        tbl_hands_shown_hook(1);
    tbl_status_hint_hook(g_tbl_followed_seat);
    lin_host_repaint(0);
}

void tbl_arrange_hand_cards(int seat_from, int seat_to, int suit_from, int suit_to)
{
    // Out-of-range bounds are clipped to 1-4, and a reversed range does nothing.
    if (seat_from < 1)
        seat_from = 1;
    if (seat_to > 4)
        seat_to = 4;
    if (suit_from < 1)
        suit_from = 1;
    if (suit_to > 4)
        suit_to = 4;
    for (int seat = seat_from; seat <= seat_to; seat++)
        for (int suit = suit_from; suit <= suit_to; suit++) {
            int n = 0;
            // A played card has a negated owner and is not counted: owners 2, 2 and -2 in a suit
            // give seat 2 a length of 2.
            for (int rank = 2; rank <= 14; rank++)
                if (prob_card_owner(suit, rank) == seat)
                    n++;
            g_tbl_suit_length[seat][suit] = n;
            if (g_cfg_pictures_of_cards != 1 && tbl_hand_visible(seat) == -1)
                tbl_card_slot_hook(seat, suit, 0);
        }
}

void tbl_apply_page_display()
{
    // A step that is negative, past the last one, beyond the array or empty leaves the display as
    // it was.
    int line = g_prob_current_text_step;
    if (line < 0 || line > g_prob_last_text_step || line >= PROB_MAX_TEXT_STEPS || !g_prob_text_steps[line])
        return;
    const TextStep &page = *g_prob_text_steps[line];
    for (int seat = 1; seat <= 4; seat++) {
        int kind = page.seat_kinds[seat];
        tbl_set_hand_visible(seat, kind == 1 ? 1 : kind == 4 ? -99 : kind == 2 ? -2 : -1);
    }
    for (int seat = 1; seat <= 4; seat++)
        for (int suit = 1; suit <= 4; suit++)
            prob_set_suit_mark(seat, suit, page.suit_marks[seat - 1][suit - 1]);
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            // Page arrays start at 0, so rank 2 is column 0 and rank 14 column 12.
            prob_set_card_mark(suit, rank, page.card_marks[suit - 1][rank - 2]);
            // A page from a file may name any byte: only seats 1-4 (or their
            // negation for a played card) are taken, the rest is undealt.
            int owner = page.card_owners[suit - 1][rank - 2];
            prob_set_card_owner(suit, rank, tbl_valid_seat(owner < 0 ? -owner : owner) ? owner : 0);
        }
    tbl_arrange_hand_cards(1, 4, 1, 4);
}

// Mode 4 needs only a step count of at least 1; mode 1 also waits until the contract is made or
// the line has failed.
int tbl_text_steps_on()
{
    if (g_prob_has_text || g_prob_last_text_step < 1)
        return 0;
    if (g_trainer_document_mode == 4)
        return 1;
    return g_trainer_document_mode == 1 && (g_prob_contract_made != 0 || g_prob_line_failed != 0);
}

int tbl_text_step_base()
{
    return g_trainer_document_mode == 1 ? 1 : 0;
}

namespace {

// There is one slot, so keeping twice loses the first display. The arrays are one larger than
// needed to be indexed by seat, suit and rank directly.
struct PlayDisplay {
    bool kept = false;
    int owners[5][15];
    int card_marks[5][15];
    int suit_marks[5][5];
    int hand_visible[5];
} s_play_display;

} // namespace

void tbl_keep_play_display()
{
    PlayDisplay &d = s_play_display;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            d.owners[suit][rank] = prob_card_owner(suit, rank);
            d.card_marks[suit][rank] = prob_card_mark(suit, rank);
        }
    for (int seat = 1; seat <= 4; seat++) {
        d.hand_visible[seat] = tbl_hand_visible(seat);
        for (int suit = 1; suit <= 4; suit++)
            d.suit_marks[seat][suit] = prob_suit_mark(seat, suit);
    }
    d.kept = true;
}

int tbl_restore_play_display()
{
    PlayDisplay &d = s_play_display;
    if (!d.kept)
        return 0;
    // A kept display is restored once; a second call returns 0 and changes nothing.
    d.kept = false;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            prob_set_card_owner(suit, rank, d.owners[suit][rank]);
            prob_set_card_mark(suit, rank, d.card_marks[suit][rank]);
        }
    for (int seat = 1; seat <= 4; seat++) {
        tbl_set_hand_visible(seat, d.hand_visible[seat]);
        for (int suit = 1; suit <= 4; suit++)
            prob_set_suit_mark(seat, suit, d.suit_marks[seat][suit]);
    }
    // Lengths are not kept, so they are recounted from the restored owners.
    tbl_arrange_hand_cards(1, 4, 1, 4);
    return 1;
}

void tbl_cycle_entry_suit(int direction)
{
    const int player = g_prob_current_player;
    if (!tbl_valid_seat(player))
        return;
    // Row 0 stands for no entry suit: stepping forward then starts at row 1, backward at row 4.
    int pos = 0;
    for (int row = 1; row <= 4; row++)
        if (paint_suit_in_row(player, row) == g_tbl_card_suit && g_tbl_card_suit >= 1)
            pos = row;
    // Forward stepping passes through row 0, so a player whose only suit is in row 1 goes 2, 3, 4,
    // 0, 1 and needs all five steps. The limit also ends the search for an empty hand.
    for (int steps = 0; steps < 5; steps++) {
        if (direction == 1)
            pos = pos == 4 ? 0 : pos + 1;
        else
            pos = pos <= 1 ? 4 : pos - 1;
        int suit = paint_suit_in_row(player, pos);
        if (suit >= 1 && suit <= 4 && g_tbl_suit_length[player][suit] > 0)
            break;
    }
    int suit = paint_suit_in_row(player, pos);
    g_tbl_card_suit = suit >= 1 && suit <= 4 ? suit : 0;
    // The rank is set to an end of the range whether or not the player holds that card.
    g_tbl_card_rank = direction == 1 ? 14 : 2;
}

int tbl_count_cards_held(int seat)
{
    if (!tbl_valid_seat(seat))
        return 0;
    // Reads the lengths of the last recount, not the owners.
    const int *row = g_tbl_suit_length[seat];
    return row[1] + row[2] + row[3] + row[4];
}

int tbl_next_seat(int seat)
{
    return seat == 4 ? 1 : seat + 1;
}

void tbl_toggle_played_cards()
{
    // Any value other than 1 counts as off and becomes 1.
    g_cfg_show_played_cards = g_cfg_show_played_cards == 1 ? -1 : 1;
    lin_host_repaint(1);
}

void tbl_set_idle_marker()
{
    g_lesson_answer_by_pointing[0] = 1;
}

void tbl_hands_shown_hook(int) {}
void tbl_status_hint_hook(int) {}
void tbl_display_mode_hook() {}
void tbl_card_slot_hook(int, int, int) {}
