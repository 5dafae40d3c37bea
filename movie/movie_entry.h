// The movie window's deal entry and replay, window-free: the auction's
// analysis, the card-by-card replay and taking cards back. The window's
// keys, mouse and timers (movie/win) call these.
//
// Seats 1 South, 2 West, 3 North, 4 East; suits 1-4 S H D C; ranks 2-14.
#pragma once

// Analyses g_movie_auction: contract, declarer, dummy; a complete auction
// with a contract moves to the play stage with the opening leader to play.
void movie_analyse_auction();
// Every played card back to its owner; replay at its start.
void movie_rewind_play();
// Plays the next recorded card; 0 when there is none. After the fourth
// card of a trick the trick is won and counted.
int movie_play_recorded_card();
// Takes the last played card back; 0 when none was played.
int movie_take_back_card();
// 1 when a recorded card follows the replay position.
int movie_has_next_card();
// 1 when the replay has gone past the first card of trick 1.
int movie_has_previous_card();

// What one entry step asks of the window around it. The window-free steps
// below change the deal and the cursors; the window stops its replay timer,
// sets its buttons, shows notes and repaints as these flags say.
struct MovieEntryOutcome {
    int changed = 0;        // something shown changed: repaint
    int played = 0;         // a card was played (movie_entry_play_card)
    int play_card = 0;      // the key or character asks for the cursors' card to be played
    int stop_timer = 0;     // stop the replay timer
    int next_enabled = -1;  // "Next": 1 enable, 0 disable, -1 leave
    int score = 0;          // the board is finished (13 tricks, or passed out)
    int rotate_dealer = 0;  // the auction changed: a one-board set derives its dealer
    int show_call_note = 0; // the auction cursor moved: show the note of its cell
    int close = 0;          // Escape: close the window
};

// The side of the editor the entry steps read.
struct MovieEntryContext {
    int editor = 0;         // the board-set editor
    int annotating = 0;     // its annotation mode is on
};

// Keys of the deal entry (their values are the platform's virtual keys).
enum {
    MOVIE_KEY_BACK = 0x08,
    MOVIE_KEY_TAB = 0x09,
    MOVIE_KEY_ENTER = 0x0D,
    MOVIE_KEY_ESCAPE = 0x1B,
    MOVIE_KEY_SPACE = 0x20,
    MOVIE_KEY_LEFT = 0x25,
    MOVIE_KEY_UP = 0x26,
    MOVIE_KEY_RIGHT = 0x27,
    MOVIE_KEY_DOWN = 0x28,
    MOVIE_KEY_DELETE = 0x2E,
};

// The seat that wins trick 1-13 of the recorded play, led by its recorded
// leader: the highest trump (strain 1-4; 0 and 5 notrump), else the highest
// card of the suit led. 0 when the trick is not complete.
int movie_trick_winner(int trick, int strain);
// The suit the seat's cursor takes from suit (see the window's rules):
// unchanged while cards go to hands; the suit led while a trick runs and
// the seat holds it; else the first suit from suit upward (1 -> 2 -> 3 ->
// 4 -> 1) or downward in which the seat holds an unplayed card.
int movie_next_suit_with_card(int seat, int suit, int upward);
// Plays the cursors' card for the seat to play; the outcome tells the
// window what else to do (timer, "Next", scoring).
MovieEntryOutcome movie_entry_play_card(const MovieEntryContext &context);
// The recorded play and the card notes from (trick, position) to the end of
// trick 13 are cleared; no claim.
void movie_entry_truncate_play(int trick, int position);
// The cursors' card at the replay position: 1 when a card is recorded there
// (the suit and rank cursors then hold it).
int movie_replay_cursor();
// A key and a typed character of the deal entry.
MovieEntryOutcome movie_entry_key(int key, const MovieEntryContext &context);
MovieEntryOutcome movie_entry_char(int character, const MovieEntryContext &context);
// Cards a seat holds (played ones too).
int movie_seat_card_count(int seat);
// A level 1-7 typed and waiting for its strain; 0 none.
extern int g_movie_pending_level;
