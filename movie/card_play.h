// The card play engine through which every card of the client passes:
// the entry card played for the seat that holds it, the trick completed and
// gathered, the keyboard entry suit, and the undo of cards and calls. A
// trick is complete after its fourth card; the winner leads. The deal in
// play it steps is movie/deal_in_play.h. Window-free.
//
// A problem deal (document mode 1) is followed along its play tree by the
// trainer, which installs its side of the steps (ProbProblemSide) with its
// play reset; the program's own cards are the trainer's (trainer/prob_play.h).
#pragma once

#include "core/bridge_index.h"
#include "movie/deal_in_play.h"
#include "movie/deal_open.h"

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
    // A problem deal: the program is on turn (the table posts itself the
    // message that lets it play once the user's card is painted).
    void (*computer_turn)();
    // A problem deal is decided: show the verdict.
    void (*deal_decided)();
    // The trick g_prob_trick_number is complete and scored (position 5):
    // true when the table pauses with its four cards in sight; the end of the
    // pause then calls prob_complete_card_play, which gathers it. False (or
    // null) gathers it at once.
    bool (*trick_pause)();
    // A card is about to be played while a complete trick waits for the end
    // of its pause: end the pause now.
    void (*end_pause)();
    // Before trick 14 the user is on turn to enter a card (the entry suit is
    // chosen): the table offers the back controls once play has begun.
    void (*user_turn)();
};
// Null installs the do-nothing host.
void prob_set_host(const ProbPlayHost *host);

// Told of every card prob_play_card plays (suit 1..4, rank 2..14) once its
// bookkeeping is done: the table hands it to the local robot engine's input
// unless the card belongs to an online deal, whose cards the server reports.
// Null: nobody is told.
void prob_set_robot_card_listener(void (*listener)(int suit, int rank));

// What the steps ask of a problem deal's play tree. Every slot may be null.
struct ProbProblemSide {
    // The user's card (seat, suit, rank) moves the tree's cursor.
    void (*follow_card)(int seat, int suit, int rank);
    // East-West took a trick (the defence's state may change).
    void (*defence_took_trick)();
    // A take-back begins; last_number is the card number of the last card
    // played (prob_card_number).
    void (*undo_begin)(int last_number);
    // The take-back reaches one card further back (the program's card
    // before the user's).
    void (*undo_step_back)();
    // A card of the program's seat is back in its hand.
    void (*undo_card_back)(int suit, int rank);
    // The take-back ended with the card at trick and pos back in its hand.
    void (*undo_end)(int trick, int pos);
};
// Null installs none: a problem deal then plays as a plain deal.
void prob_set_problem_side(const ProbProblemSide *side);

inline bool prob_problem_mode() { return g_trainer_document_mode == 1; }
inline int prob_card_number(int trick, int pos) { return (trick - 1) * 4 + pos; }

// A seat the program plays in a problem deal: hidden, and never North
// (dummy is the user's even when its hand is turned down).
bool prob_program_seat(int seat);
// The contract is made or beaten.
bool prob_deal_decided();
// A card the seat may play now: its own, and of the suit led when it holds
// that suit.
bool prob_legal_card(int seat, int suit, int rank);

// A complete trick still on the table (position 5) is gathered: its pause
// is ended through the host, or, when it cannot end (or there is none), the
// trick is gathered here. The entry card is kept. Nothing at other positions.
void prob_gather_waiting_trick();

// Plays g_tbl_card_suit / g_tbl_card_rank for the seat that holds it; a
// trick still waiting on the table is gathered first. Then the
// card is recorded at the current trick and position and, in a problem
// deal, followed along the play tree; then prob_complete_card_play. A card
// nobody holds, or one played out of turn, is refused.
void prob_play_card();

// The trick bookkeeping of the card at the current trick and position: the
// winner so far (trump = contract strain 1-4, none for 0), the suit led and
// leader, the void marks, the owner negated and the held count lowered; after
// the fourth card the winner takes the trick (recorded in
// g_prob_trick_winners), the made and beaten flags are set, and the host may
// pause with the trick in sight (position 5, nobody plays meanwhile; the end
// of the pause calls this again to gather it). Gathered, the winner leads
// (nobody after the last trick). Then the next player: in a problem
// deal the verdict once it is decided, else the program on a hidden seat
// other than North, else the keyboard entry suit. The host hears of the
// card's slide (position 5 after a fourth card), of the completed trick and
// of its gathering.
void prob_complete_card_play();

// Plays g_tbl_card_suit / g_tbl_card_rank for the seat that holds it; a
// trick still waiting on the table is gathered first. Then the
// card is recorded at the current trick and position and, in a problem
// deal, followed along the play tree; then prob_complete_card_play. A card
// nobody holds, or one played out of turn, is refused.
void prob_play_card();

// The trick bookkeeping of the card at the current trick and position: the
// winner so far (trump = contract strain 1-4, none for 0), the suit led and
// leader, the void marks, the owner negated and the held count lowered; after
// the fourth card the winner takes the trick (recorded in
// g_prob_trick_winners), the made and beaten flags are set, and the host may
// pause with the trick in sight (position 5, nobody plays meanwhile; the end
// of the pause calls this again to gather it). Gathered, the winner leads
// (nobody after the last trick). Then the next player: in a problem
// deal the verdict once it is decided, else the program on a hidden seat
// other than North, else the keyboard entry suit. The host hears of the
// card's slide (position 5 after a fourth card), of the completed trick and
// of its gathering.
void prob_complete_card_play();

// The keyboard entry suit for the current player: the suit led when the
// player can follow; else (or when leading) the first suit the player holds,
// tried cyclically from the suit of the player's last card; 0 when the hand
// is empty, and 0 in a movie outside free play and auction entry. The entry
// rank becomes 15 (none).
void prob_choose_entry_suit();

// The seat's lowest card of the suit as the keyboard entry rank: 15 (the
// free slot) while a deal is edited freely (auction entry off in document
// mode 2 or 4), 0 when the seat holds none of the suit.
int prob_lowest_entry_card(int seat, int suit);

// The current player's highest or lowest card of the entry suit (the entry
// suit chosen first when the player holds none of it), played.
void prob_play_highest_in_suit();
void prob_play_lowest_in_suit();

// Takes back the card before the current play position (a completed trick
// reopens: its side loses it and its winner is cleared); nothing when no
// card has been played. In a problem deal the program's cards after the
// user's last card go too, the tree's cursor moves back, nodes the play
// added below the script are freed and the defence state is recomputed.
// The host hears of a reopened trick's slide back before the state
// changes, and of the card's slide back after it.
void prob_undo_card();

// Takes back every card played (in a problem deal the tree's cursor goes
// back to its root and the nodes the play added are freed); the program is
// not asked to play meanwhile.
void prob_take_back_all();

// Takes back the last call of the auction and recomputes the auction state
// (phase, doubling, last bid and its bidder); the cursor never goes before
// the dealer's cell of round 1.
void prob_undo_call();
