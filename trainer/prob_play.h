// The offline play engine's card and call steps as the deal-record tags use
// them: play the entry card for the seat on turn and complete the trick,
// take back the last card or call. Window-free.
#pragma once

extern int g_prob_deal_list_open;     // a problem deal list is open

// Plays g_tbl_card_suit / g_tbl_card_rank for the seat on turn (the caller
// has written the play record entry). Completes the trick after its fourth
// card: the winner (trump = contract strain 1-4, none for 0) takes it, the
// trick number grows (14 after the last) and the winner is on turn.
void prob_play_card();

// Takes back the card before the current play position; nothing when no
// card has been played.
void prob_undo_card();

// Takes back the last call of the auction and recomputes the auction state.
void prob_undo_call();
