// Table-window state that window-free code reads and writes: the shown and
// hidden hands, the cards held, the entry card, the recorded calls and their
// explanations, the replay and stepping flags, and the next-recorded-event
// step that enters a call into the auction grid.
#pragma once

#include "core/bridge_index.h"

extern int g_tbl_auction_first_row, g_tbl_play_first_row;
extern int g_tbl_shown_seat;          // seat whose hand alone is shown, 0 none
// What each hand shows, by seat 1 South, 2 West, 3 North, 4 East: -1 the
// hand is face up, 1 hidden; problem pages also set -2 and -99, which count
// as neither. The only way to the per-seat values: a seat outside 1..4 reads
// as hidden and is never written.
int tbl_hand_visible(int seat);
void tbl_set_hand_visible(int seat, int value);
void tbl_set_all_hands_visible(int value);
extern int g_tbl_card_suit, g_tbl_card_rank;   // entry card (rank 15 none)
extern int g_tbl_auction_counter;
// 1 while the deal editor records the cards played.
extern int g_tbl_recording_play;
extern int g_tbl_hand_end_state;      // 99 during start-up, -1 suppressed
// Kind of the centre balloon: 5 while a room comparison is shown, -1 none.
extern int g_tbl_balloon_kind;
extern char g_tbl_caption_text[200];
// The notice line of the table's information panel (49 characters and the
// end): how the hand ended, or the server's word on a claim, an undo or a
// redeal ("{1}'s claim accepted", "Undo requested", ...).
extern char g_tbl_notice_text[50];
// A money room's score of the deal, from the declaring side, and 1 once it
// is known (the end-of-hand notice writes it after a claim). Nothing sets
// them yet: the money room's deal results are not read.
extern int g_tbl_deal_score, g_tbl_deal_score_set;
extern int g_tbl_skip_pauses;         // the program steps the movie itself
// 1 while a lesson question waits for its answer on the table.
extern int g_tbl_question_shown;
extern int g_tbl_replaying;           // a match or deal is being replayed
extern int g_tbl_own_action;          // the own seat acted in this step
extern int g_tbl_replay_mode;         // 0 normal, 1 stepping back, 2 fast replay without painting
// The replay mode a forward step command found, kept for the card and event
// steps it runs (the command itself steps in mode 0).
extern int g_tbl_saved_replay_mode;
extern int g_tbl_stepping_back;       // 1 while a step back or a chapter change ends a pause
extern int g_tbl_rewind_stop;         // the movie asks a rewind to stop
extern char g_tbl_link_target[100];   // deal-link name to seek, upper case
extern int g_tbl_closed_room;         // 0 open room, 1 closed room shown
extern int g_tbl_hover_player;        // the hovered chat name's player, -1 none
extern int g_tbl_suit_length[5][5];   // cards held per seat 1..4 and suit 1..4
// The cards a seat holds in a suit (seat 1 South .. 4 East, suit 1 spades ..
// 4 clubs): code outside table/ goes through these. A seat or suit outside
// 1..4 reads 0 and is never written (index 0 is unused, and a suit of 5
// would land in the next seat's row).
inline int tbl_suit_length(int seat, int suit)
{
    return bridge_seat_suit_ok(seat, suit) ? g_tbl_suit_length[seat][suit] : 0;
}
inline void tbl_set_suit_length(int seat, int suit, int n)
{
    if (bridge_seat_suit_ok(seat, suit))
        g_tbl_suit_length[seat][suit] = n;
}
// Recorded calls of the deal, how many of them are entered, the alert of the
// call being entered, the last bid, and the explanations per round 0-20 and
// grid column 1-4 (each NUL-terminated within 200 bytes).
extern int g_tbl_auction_record[100];
extern int g_tbl_calls_done, g_tbl_calls_total;
extern int g_tbl_bidbox_open; // the bidding box is open: it asks the user for a call
extern int g_tbl_call_alert;
extern int g_tbl_last_bid_level, g_tbl_last_bid_strain;
extern char g_tbl_call_explanations[21][5][200];
// The explanation of a call by round 0-20 and auction grid column 1-4
// (tbl_grid_column_seat gives the column's seat): code outside table/ goes
// through these. Outside those ranges it reads "" and nothing is written; a
// text is cut to 199 characters.
const char *tbl_call_explanation(int round, int col);
void tbl_set_call_explanation(int round, int col, const char *text);
extern int g_tbl_movie_sd_flag;
// The online table's deal set: its text and, per room (0 open, 1 closed)
// and board index (board - first board, 0-63), the offset of the board's
// deal in it (the character after its "md|"; -1 no text for the board).
extern const char *g_tbl_deal_set_text;
extern int g_tbl_deal_set_length;
extern int g_tbl_set_board_offsets[2][64];

extern int g_tbl_auction_rows_shown;   // rounds the auction grid shows
extern int g_tbl_followed_seat;        // seat followed through a match set, 0 none
extern int g_tbl_user_entry_pending;   // the user's call (g_lesson_call_*) waits to be entered
extern int g_tbl_board_end_steps;      // steps taken past the end of a match-set board
extern int g_tbl_goto_end_countdown;   // automatic run: 1 running, 2 board changed, 0 off
extern int g_deal_pairs_scoring;       // the match set is scored as pairs
extern int g_tbl_auction_entry_on;     // 1 while the user enters the auction
extern int g_deal_hand_result_replay;  // a hand's result is being replayed
extern int g_tbl_text_pane_on;         // the movie text pane layout is chosen

// Hand display state: the reset for a new deal, the view of one hand alone,
// the recount of the cards held, a problem page's display, the keyboard
// entry suit, the played-cards switch and two seat helpers.
void tbl_reset_auction_and_cards();
// Shows seat's hand alone (hiding the other non-dummy hands), or every hand
// again when seat is already followed.
void tbl_toggle_hand_view(int seat);
// Recounts g_tbl_suit_length for the inclusive seat and suit ranges.
void tbl_arrange_hand_cards(int seat_from, int seat_to, int suit_from, int suit_to);
// Copies the display part of the current problem page into the tables.
void tbl_apply_page_display();
// 1 while the user moves through the steps of a problem's explanation with
// the step commands: a text document (document mode 4), or a problem played
// against the program once its verdict is given. Never while the problem's
// own companion text runs (g_prob_has_text) or with fewer than two steps.
int tbl_text_steps_on();
// The first step the step commands go back to: 1 in a played problem (step
// 0, its opening words, is the table of the play itself), else 0.
int tbl_text_step_base();
// The table of the play (owners, marks, hand flags) kept while a played
// problem's explanation shows its own diagrams, and put back before the
// problem is played again. Restoring without a kept table does nothing;
// returns 1 when it restored.
void tbl_keep_play_display();
int tbl_restore_play_display();
// Steps the entry suit of g_prob_current_player through the rows of its
// hand: 1 forward, anything else backward.
void tbl_cycle_entry_suit(int direction);
extern int g_tbl_entry_suit_typed;   // 1 once the user typed the entry suit
int tbl_count_cards_held(int seat);    // 0 for a seat outside 1-4
int tbl_next_seat(int seat);           // clockwise: 4 gives 1
void tbl_toggle_played_cards();
void tbl_set_idle_marker();
// Empty notification hooks.
void tbl_hands_shown_hook(int flag);
void tbl_status_hint_hook(int value);
void tbl_display_mode_hook();
void tbl_card_slot_hook(int slot, int suit, int flag);

// Executes the next recorded call (g_tbl_auction_record at g_tbl_calls_done):
// writes it into the auction grid at the cursor, keeps the auction state,
// ends the auction with the contract, declarer and opening leader. Never
// writes outside the grid: a cursor outside it enters nothing.
void tbl_play_next_event();

// Auction grid calls (display row x 20 + screen column, -1 none): the cell
// under the mouse, the cell pressed and the cell last clicked; the painters
// read the hovered and clicked ones.
extern int g_tbl_auction_hover_cell, g_tbl_pressed_call, g_tbl_auction_click_cell;

// The document open in the viewer (the deal file, book or lesson that the
// file opener opened last), "" none; and the trainer's level (chapter) in it.
extern char g_tbl_current_file[500];
extern int g_tbl_chapter;
// The trainer's user id (three letters or digits, "" none): it names the
// user's play-line and result files.
extern char g_tbl_trainer_user_id[4];
