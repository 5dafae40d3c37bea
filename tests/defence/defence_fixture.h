// Endgame positions for the defence tests, window-free: the hands still
// held, the earlier tricks (by default cards of nobody, so that no seat
// shows out in them; their winners give North-South's trick count), the
// contract and the seat to lead. Every seat has 13 cards in all: the cards
// not in the endgame go to the seats as played cards, in suit and rank order.
#pragma once

#include <cstring>
#include <string>

#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "trainer/prob_defence.h"
#include "trainer/prob_play.h"
#include "trainer/prob_rules.h"
#include "trainer/prob_tree.h"

namespace defence_test {

// Card code suit * 20 + rank from "SA", "H2", "DT", "C9".
inline int card(const char *text)
{
    static const char suits[] = "SHDC";
    static const char ranks[] = "23456789TJQKA";
    const char *s = strchr(suits, text[0]);
    const char *r = strchr(ranks, text[1]);
    if (!s || !r || !text[0] || !text[1])
        return 0;
    return (int)(s - suits + 1) * 20 + (int)(r - ranks) + 2;
}

// A hand "AK.Q..2": spades, hearts, diamonds, clubs.
inline void give_hand(int seat, const char *hand)
{
    static const char ranks[] = "23456789TJQKA";
    int suit = 1;
    for (const char *p = hand; *p; p++) {
        if (*p == '.') {
            suit++;
            continue;
        }
        const char *r = strchr(ranks, *p);
        if (r && suit <= 4)
            g_prob_card_owners[suit][(int)(r - ranks) + 2] = seat;
    }
}

inline void clear_all()
{
    memset(g_prob_card_owners, 0, sizeof g_prob_card_owners);
    memset(g_deal_play_record, 0, sizeof g_deal_play_record);
    memset(g_tbl_suit_length, 0, sizeof g_tbl_suit_length);
    memset(g_prob_rules, 0, sizeof g_prob_rules);
    g_prob_last_rule = -1;
    prob_free_play_tree(g_prob_play_tree);
    g_prob_play_tree = nullptr;
    prob_reset_defence();
    g_res_ns_tricks = 0;
    g_prob_ew_tricks = 0;
    g_res_declarer = 1;
    g_prob_dummy_seat = 3;
    g_tbl_card_suit = 0;
    g_tbl_card_rank = 15;
}

struct TrickCards {
    int seat[4];     // in play order
    const char *card[4];
};

// Writes a trick of the record as the engine would (winner so far at each
// position) and marks its cards played by their seats.
inline void write_trick(int trick, const TrickCards &t, int trump)
{
    PlayedCard prev{};
    for (int i = 0; i < 4; i++) {
        const int code = card(t.card[i]);
        PlayedCard c{};
        c.seat = t.seat[i];
        c.suit = code / 20;
        c.rank = code % 20;
        c.win_seat = c.seat;
        c.win_suit = c.suit;
        c.win_rank = c.rank;
        if (i > 0) {
            const bool wins = c.suit == prev.win_suit ? c.rank > prev.win_rank : trump != 0 && c.suit == trump;
            if (!wins) {
                c.win_seat = prev.win_seat;
                c.win_suit = prev.win_suit;
                c.win_rank = prev.win_rank;
            }
        }
        deal_set_played_card(trick, i + 1, c);
        g_prob_card_owners[c.suit][c.rank] = -c.seat;
        prev = c;
    }
}

// Plays a card of the current trick as the engine would and moves on (the
// trick is not completed: the tests stop inside it).
inline void play(int seat, const char *text)
{
    const int code = card(text);
    g_prob_seat_on_turn = seat;
    g_prob_current_player = seat;
    prob_write_current_card(seat, code / 20, code % 20);
    g_prob_card_owners[code / 20][code % 20] = -seat;
    tbl_arrange_hand_cards(1, 4, 1, 4);
    g_prob_trick_position++;
    g_prob_seat_on_turn = g_prob_current_player = seat % 4 + 1;
}

struct Position {
    const char *hands[5];   // [1..4] the cards held, "S.H.D.C"
    int strain;             // 0 notrump, 1..4 trumps
    int trick;              // the trick about to be led, 2..13
    int leader;             // who leads it
    int ns_before;          // North-South's tricks in the earlier tricks
    int needed;             // tricks needed for the contract (level + 6)
    // Optional real tricks among the earlier ones (trick number 0 ends).
    int real_trick[3];
    TrickCards real[3];
};

// Sets up the position: afterwards trick `trick` is to be led, position 1.
inline void set_up(const Position &p)
{
    clear_all();
    for (int seat = 1; seat <= 4; seat++)
        give_hand(seat, p.hands[seat]);
    g_res_contract_strain = p.strain;
    g_deal_contract_tricks = p.needed;
    for (int i = 0; i < 3 && p.real_trick[i]; i++)
        write_trick(p.real_trick[i], p.real[i], p.strain);
    // Played cards to make 13 a seat.
    int count[5] = {};
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            const int owner = g_prob_card_owners[suit][rank];
            if (owner != 0)
                count[owner < 0 ? -owner : owner]++;
        }
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            if (g_prob_card_owners[suit][rank] != 0)
                continue;
            for (int seat = 1; seat <= 4; seat++)
                if (count[seat] < 13) {
                    g_prob_card_owners[suit][rank] = -seat;
                    count[seat]++;
                    break;
                }
        }
    // Winners of the earlier tricks not written: the last one's winner
    // leads now; North-South win the first ones up to their count.
    int ns_left = p.ns_before;
    for (int t = 1; t < p.trick; t++)
        if (deal_played_card(t, 4).seat && deal_played_card(t, 4).win_seat % 2 == 1)
            ns_left--;
    if (!deal_played_card(p.trick - 1, 4).seat) {
        PlayedCard c{};
        c.win_seat = p.leader;
        deal_set_played_card(p.trick - 1, 4, c);
        if (p.leader % 2 == 1)
            ns_left--;
    }
    for (int t = 1; t < p.trick - 1; t++) {
        if (deal_played_card(t, 4).seat)
            continue;
        PlayedCard c{};
        c.win_seat = ns_left > 0 ? 1 : 2;
        if (ns_left > 0)
            ns_left--;
        deal_set_played_card(t, 4, c);
    }
    g_res_ns_tricks = p.ns_before;
    g_prob_ew_tricks = p.trick - 1 - p.ns_before;
    g_prob_trick_number = p.trick;
    g_prob_trick_position = 1;
    g_prob_seat_on_turn = g_prob_current_player = p.leader;
    tbl_arrange_hand_cards(1, 4, 1, 4);
}

// North-South's tricks in the record before the trick.
inline int ns_tricks_recorded(int trick)
{
    int n = 0;
    for (int t = 1; t < trick; t++)
        if (deal_played_card(t, 4).win_seat % 2 == 1)
            n++;
    return n;
}

} // namespace defence_test
