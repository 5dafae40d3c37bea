// The offline play engine's play state (card owners, trick, seat on turn)
// and its card and call steps as the deal-record tags use them: play the
// entry card for the seat on turn and complete the trick, take back the last
// card or call. Window-free.
#pragma once

#include "core/bridge_index.h"

extern int g_prob_deal_list_open;     // a problem deal list is open
// Owner seat of each card [suit 1..4][rank 2..14]: 0 undealt, negated once
// played (the deal state's CardOwnerTable). The marks: a card or a seat's
// suit marked 1 is drawn highlighted.
extern int g_prob_card_owners[5][15];
extern int g_prob_card_marks[5][15];    // [suit 1..4][rank 2..14]
extern int g_prob_suit_marks[5][5];     // [seat 1..4][suit 1..4]

// Code outside trainer/ goes through these (the painter reads them per card,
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
extern int g_prob_trick_position;      // 1..4, 5 after the fourth card
extern int g_prob_ew_tricks;           // tricks taken by East-West
extern int g_prob_trick_winners[13];   // seat that won each trick 1..13 (index 0..12), 0 open

// What the card steps ask of the window side: the slides of cards and
// tricks and the trick caption. Every slot may be null (nothing happens), so
// the steps run natively; the table window installs its own.
struct ProbPlayHost {
    // A card was played (which 1: it lies at g_prob_trick_position - 1 of
    // the trick) or taken back (which 0: at g_prob_trick_position).
    void (*card_slide)(int which);
    // A completed trick (g_prob_trick_number - 1) was gathered (kind 1) or is
    // about to be taken back (kind 2).
    void (*trick_slide)(int kind);
    // The trick g_prob_trick_number is complete and its winner recorded;
    // called before the trick number advances.
    void (*trick_complete)();
    // The thirteenth trick is gathered (g_prob_trick_number is 14).
    void (*hand_end)();
};
// Null installs the do-nothing host.
void prob_set_host(const ProbPlayHost *host);

// Plays g_tbl_card_suit / g_tbl_card_rank for the seat on turn (the caller
// has written the play record entry). Completes the trick after its fourth
// card: the winner (trump = contract strain 1-4, none for 0) takes it and is
// recorded in g_prob_trick_winners, the trick number grows (14 after the
// last) and the winner is on turn. The host hears of the card's slide (with
// the position at 5 after a fourth card), of the completed trick, then of
// the trick's gathering.
void prob_play_card();

// The keyboard entry suit for the current player: the suit led when the
// player can follow; else (or when leading) the first suit the player holds,
// tried cyclically from the suit of the player's last card; 0 when the hand
// is empty. The entry rank becomes 15 (none).
void prob_choose_entry_suit();

// The seat's lowest card of the suit as the keyboard entry rank: 15 (the
// free slot) while a deal is edited freely (auction entry off in document
// mode 2 or 4), 0 when the seat holds none of the suit.
int prob_lowest_entry_card(int seat, int suit);

// Takes back the card before the current play position (a completed trick
// reopens: its side loses it and its winner is cleared); nothing when no
// card has been played. The host hears of a reopened trick's slide back
// before the state changes, and of the card's slide back after it.
void prob_undo_card();

// Takes back the last call of the auction and recomputes the auction state.
void prob_undo_call();
