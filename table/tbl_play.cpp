// Card play rules without windows: playable suits, the card a press or probe
// chooses, the forced card, the card message and tag, and the auction grid's
// cell under a point. See tbl_play.h.
#include "table/tbl_play.h"

#include <cstring>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_bidbox.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

// Decides which card the seat on turn may play and which one a point or the autoplay picks, from
// global deal state plus the TblTurnFacts the caller fills in. The suit led is the common base: it
// narrows both the mouse search and the search for a forced card. A press or probe goes through
// tbl_search_card_at, which filters hits with tbl_card_allowed and leaves its choice in
// g_tbl_card_suit and g_tbl_card_rank. Whether to autoplay and what to play are answered
// separately, and neither answer consults tbl_card_allowed. The message, tag and grid helpers work
// from their arguments alone.
static int led_suit()
{
    int trick = g_prob_trick_number;
    if (trick < 1 || trick > 13)
        return 0;
    int suit = deal_played_card(trick, 1).suit;
    return suit >= 1 && suit <= 4 ? suit : 0;
}

// The result is an inclusive range for a loop. With suit 2 led and three cards of it in the hand,
// both ends become 2; a void leaves 1 to 4. It relies on g_tbl_suit_length being current.
void tbl_playable_suits(int *from, int *to)
{
    *from = 1;
    *to = 4;
    int pos = g_prob_trick_position, turn = g_prob_seat_on_turn, led = led_suit();
    if (pos >= 2 && pos <= 4 && tbl_valid_seat(turn) && led && g_tbl_suit_length[turn][led] > 0)
        *from = *to = led;   // the seat must follow suit
}

static bool online_deal()
{
    return g_srv_deal_running != 0;
}

// Does not test following suit: the caller must already have limited the suit with
// tbl_playable_suits.
int tbl_card_allowed(const TblTurnFacts &f, int suit, int rank)
{
    if (suit < 1 || suit > 4 || rank < 2 || rank > 14)
        return 0;
    const int turn = g_prob_seat_on_turn;
    if (!tbl_valid_seat(turn) || prob_card_owner(suit, rank) != turn || f.rotation_mode < 0 ||
        tbl_hand_visible(turn) != -1)
        return 0;
    // This has to come before the teaching host's general permission below, which would otherwise
    // let the host play dummy for another player's declarer.
    if (f.teaching_host && turn == g_prob_dummy_seat && f.declarer_held_by_other)
        return 0;
    if (f.play_done)
        return 0;
    if (g_net_undo_state == 1 || g_net_undo_state == 2)
        return 0;
    if (g_net_claim_state == 1 || g_net_claim_state == 2 || g_net_claim_state == 4 ||
        g_net_claim_state == 6)
        return 0;
    if (g_net_redeal_state == 1 || g_net_redeal_state == 2)
        return 0;
    if (f.teaching_host && f.host_seated_on_turn)
        return 1;
    if (online_deal()) {
        const int own = g_net_own_seat;
        if (tbl_valid_seat(own) && own == g_prob_dummy_seat)
            return 0;   // dummy's player never plays
        // The declarer plays two hands: with own and declarer 1 and dummy 3, turns 1 and 3 pass.
        // The seat check keeps an unset own seat from matching an equally unset declarer.
        return own == turn ||
               (own == g_res_declarer && turn == g_prob_dummy_seat && tbl_valid_seat(own));
    }
    return 1;
}

TblCardSearch tbl_search_card_at(const TblTurnFacts &f, const TblRect (*rects)[15], int x, int y)
{
    TblCardSearch s = {};
    s.old_suit = g_tbl_card_suit;
    s.old_rank = g_tbl_card_rank;
    if (g_lobby_view == -4 && g_deal_claim_tricks != -1)
        return s;   // a claim's result is recorded: no card is examined
    int from, to;
    tbl_playable_suits(&from, &to);
    for (int suit = from; suit <= to; suit++) {
        // Ranks run downwards and the first allowed hit ends the suit, so where cards overlap the
        // higher one wins.
        for (int rank = 14; rank >= 2; rank--) {
            if (prob_card_owner(suit, rank) <= 0)
                continue;
            const TblRect &r = rects[suit][rank];
            if (tbl_rect_contains(r, x, y)) {
                if (!tbl_card_allowed(f, suit, rank))
                    continue;
                // A later suit's allowed hit replaces an earlier one.
                g_tbl_card_suit = suit;
                g_tbl_card_rank = rank;
                s.hit = 1;
                s.hit_rect = r;
                break;
            }
            // This compares with the live selection, which an earlier suit's hit may have changed.
            // If suit 3 was selected and suit 2 is hit, the old card no longer matches and lowered
            // stays 0; old_suit and old_rank still name it.
            if (suit == g_tbl_card_suit && rank == g_tbl_card_rank) {
                g_tbl_card_rank = 15;
                s.lowered = 1;
            }
        }
    }
    return s;
}

// The output arguments are written only when 1 is returned.
int tbl_forced_card(int *suit, int *rank)
{
    const int seat = g_prob_seat_on_turn, trick = g_prob_trick_number, pos = g_prob_trick_position;
    if (!tbl_valid_seat(seat))
        return 0;
    int from, to;
    if (trick == 13 && pos >= 1 && pos <= 4) {
        from = 1;
        to = 4;
    } else if (trick >= 1 && trick <= 12 && pos >= 2 && pos <= 4) {
        // Counted from the cards themselves: the painter's suit lengths are
        // not brought up to date while a server record is replayed.
        int led = led_suit();
        int held = 0;
        // With no suit led the loop does not run, held stays 0 and the test below returns 0, just
        // as for a void.
        for (int r = 2; led && r <= 14; r++)
            if (prob_card_owner(led, r) == seat)
                held++;
        if (held != 1)
            return 0;
        from = to = led;
    } else {
        return 0;
    }
    for (int s = from; s <= to; s++)
        for (int r = 14; r >= 2; r--)
            if (prob_card_owner(s, r) == seat) {
                *suit = s;
                *rank = r;
                return 1;
            }
    return 0;
}

int tbl_autoplay_wanted(const TblTurnFacts &f)
{
    const int turn = g_prob_seat_on_turn, dummy = g_prob_dummy_seat, own = g_net_own_seat;
    if (!tbl_valid_seat(turn))
        return 0;
    if (turn != dummy && f.robot[turn])
        return 0;
    // Dummy's turn is judged by the declarer's robot flag, since the declarer plays those cards;
    // the test above therefore leaves dummy out.
    if (turn == dummy && tbl_valid_seat(g_res_declarer) && f.robot[g_res_declarer])
        return 0;
    bool at_table = g_net_online == 1 && g_lobby_view == -4;
    bool own_turn = at_table && own != dummy && g_tbl_replay_mode != 2 &&
                    (own == turn || (turn == dummy && own == g_res_declarer));
    if (g_prob_trick_number == 1 && turn == dummy)
        return 0;
    if (g_cfg_autoplay_singletons != 1)
        return 0;
    // On a turn that is not the user's own, autoplay needs free play or a trainer problem that is
    // neither made nor failed.
    if (!own_turn) {
        bool problem = g_trainer_document_mode == 1 && !g_prob_contract_made && !g_prob_line_failed &&
                       !g_tbl_text_pane_on && tbl_hand_visible(turn) != 1;
        if (!g_lin_free_play && !problem)
            return 0;
    }
    return 1;
}

int tbl_format_card_message(char *out, int size, int suit, int rank, const char *explanation)
{
    if (!out || size < 5 || suit < 1 || suit > 4 || rank < 2 || rank > 14)
        return 0;
    out[0] = 7;
    out[1] = 2;
    out[2] = (char)(suit + 1);
    out[3] = (char)(rank + 1);
    // Four header bytes and the NUL are reserved, so a size of 10 leaves 5 characters of
    // explanation and longer text is cut. Suit 4, rank 14 and "ok" give 7, 2, 5, 15, 'o', 'k', 0
    // and a return of 7.
    size_t n = explanation ? strnlen(explanation, (size_t)size - 5) : 0;
    memcpy(out + 4, explanation ? explanation : "", n);
    out[4 + n] = 0;
    tbl_clean_explanation(out + 4);
    return (int)n + 5;
}

int tbl_append_card_tag(char *text, size_t size, int suit, int rank)
{
    static const char suits[] = " shdc";
    static const char ranks[] = "  23456789TJQKA";
    if (!text || suit < 1 || suit > 4 || rank < 2 || rank > 14)
        return 0;
    size_t used = strnlen(text, size);
    const char tag[] = {'p', 'c', '|', suits[suit], ranks[rank], '|'};
    // The tag takes 6 bytes and its NUL one more: text of length 3 fits in a size of 10 but not 9.
    // Text with no NUL within size gives used equal to size and is refused.
    if (used >= size || sizeof tag >= size - used)
        return 0;
    memcpy(text + used, tag, sizeof tag);
    text[used + sizeof tag] = 0;
    return 1;
}

TblGridHit tbl_auction_grid_hit(const TblRect &grid, int row_height, int col_width, int first_row,
                                int left_seat, int start_seat, int x, int y)
{
    TblGridHit h = {};
    if (row_height <= 0 || col_width <= 0 || x < grid.left || y < grid.top)
        return h;   // unusable, and no division of a negative offset
    h.r = (y - grid.top) / row_height + first_row - 1;
    h.c = (x - grid.left) / col_width + 1;
    // k is how many columns the display is shifted against the positions. With left_seat 4,
    // start_seat 3 and r 1, column 2 gives k 2, p 0 and start 5: the round goes up to 2 for the
    // start, back to 1 for the wrap, and p becomes 4, bidder 1.
    int k = left_seat == 3 ? 3 : left_seat == 4 ? 2 : left_seat == 1 ? 1 : 0;
    int p = h.c - k, start = start_seat + k, round = h.r + (start > 4 ? 1 : 0);
    if (p < 1) {
        round--;
        p += 4;
    }
    h.round = round;
    h.position = p;
    h.bidder = p + 1 == 5 ? 1 : p + 1;
    bool in_rows = x < grid.right && y > grid.top + row_height && y <= grid.bottom;
    // The entry indexes tables of rounds 0-20 and positions 0-4.
    h.usable = in_rows && round >= 0 && round <= 20 && p >= 1 && p <= 4;
    return h;
}

int tbl_suit_led()
{
    return led_suit();
}
