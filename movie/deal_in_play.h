// The deal in play: who holds each card (and which are played), the marks
// drawn on cards and suits, the trick, the seat on turn, dummy, the tricks
// won. The deal-record interpreter sets it up, the offline play engine
// (trainer/prob_play.h) and the table step it, the painters read it.
// Window-free.
#pragma once

#include "core/bridge_index.h"

extern int g_prob_deal_list_open;     // a problem deal list is open
// Owner seat of each card [suit 1..4][rank 2..14]: 0 undealt, negated once
// played (the deal state's CardOwnerTable). The marks: a card or a seat's
// suit marked 1 is drawn highlighted.
extern int g_prob_card_owners[5][15];
extern int g_prob_card_marks[5][15];    // [suit 1..4][rank 2..14]
extern int g_prob_suit_marks[5][5];     // [seat 1..4][suit 1..4]

// Code outside the play engine goes through these (the painter reads them per card,
// so they are inline). A suit or seat outside 1..4 or a rank outside 2..14
// reads 0 (undealt, unmarked) and is never written: rank 15 or 1 of one suit
// would be a card of the next or previous suit.
inline bool prob_valid_card(int suit, int rank)
{
    return bridge_card_ok(suit, rank);
}
inline int prob_card_owner(int suit, int rank)
{
    return prob_valid_card(suit, rank) ? g_prob_card_owners[suit][rank] : 0;
}
// The cards of suit that seat still holds (played ones are owned negated).
inline int prob_held_in_suit(int seat, int suit)
{
    int n = 0;
    for (int rank = 2; rank <= 14; rank++)
        if (prob_card_owner(suit, rank) == seat)
            n++;
    return n;
}
inline void prob_set_card_owner(int suit, int rank, int owner)
{
    if (prob_valid_card(suit, rank))
        g_prob_card_owners[suit][rank] = owner;
}
inline int prob_card_mark(int suit, int rank)
{
    return prob_valid_card(suit, rank) ? g_prob_card_marks[suit][rank] : 0;
}
inline void prob_set_card_mark(int suit, int rank, int mark)
{
    if (prob_valid_card(suit, rank))
        g_prob_card_marks[suit][rank] = mark;
}
inline int prob_suit_mark(int seat, int suit)
{
    return bridge_seat_suit_ok(seat, suit) ? g_prob_suit_marks[seat][suit] : 0;
}
inline void prob_set_suit_mark(int seat, int suit, int mark)
{
    if (bridge_seat_suit_ok(seat, suit))
        g_prob_suit_marks[seat][suit] = mark;
}
// Every card undealt; every card and suit mark off.
void prob_clear_card_owners();
void prob_clear_marks();
extern int g_prob_dummy_seat;          // -1 unknown
extern int g_prob_seat_on_turn;        // 1..4, 0 after the last trick
extern int g_prob_current_player;
extern int g_prob_trick_number;        // 1..13, 14 when all are played
extern int g_prob_trick_position;      // 1..4, 5 while a completed trick is closed
extern int g_prob_ew_tricks;           // tricks taken by East-West
extern int g_prob_trick_winners[13];   // seat that won each trick 1..13 (index 0..12), 0 open
extern int g_prob_suit_led[15];        // [trick 1..13] suit of the trick's first card
extern int g_prob_trick_leaders[15];   // [trick 1..13] seat that led it
// [seat 1..4][suit 1..4]: card number 1..52 at which the seat first failed
// to follow the suit, 0 while it has not.
extern int g_prob_void_marks[5][5];
extern int g_prob_last_entry_suit[5];  // [seat 1..4] suit of the seat's last card
extern int g_prob_contract_made;       // declarer's side has its tricks
extern int g_prob_line_failed;         // the defence beat the contract (or a claim failed)
extern int g_prob_pending_clip;
// The call being entered (bidding box, keyboard, a lesson's question): read
// by the window-free auction step. Level -1 none, 0 with strain 1 pass, 2
// double, 3 redouble, else 1..7 with strain 0 NT, 1 S, 2 H, 3 D, 4 C.
extern int g_lesson_call_level;
extern int g_lesson_call_strain;        // 100 + suit * 20 + rank of the last card
