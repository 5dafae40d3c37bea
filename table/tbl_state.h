// Table-window state that window-free code reads and writes: the shown and
// hidden hands, the cards held, the entry card, the recorded calls and their
// explanations, the replay and stepping flags, and the next-recorded-event
// step that enters a call into the auction grid.
#pragma once

extern int g_tbl_auction_first_row, g_tbl_play_first_row;
extern int g_tbl_shown_seat;          // seat whose hand alone is shown, 0 none
// Seat s (1 South, 2 West, 3 North, 4 East) is g_tbl_hand_visible[s - 1]:
// -1 the hand is shown face up, 1 it is hidden.
extern int g_tbl_hand_visible[4];
extern int g_tbl_card_suit, g_tbl_card_rank;   // entry card (rank 15 none)
extern int g_tbl_auction_counter;
extern int g_tbl_hand_end_state;      // 99 during start-up, -1 suppressed
extern char g_tbl_caption_text[200];
extern int g_tbl_skip_pauses;         // the program steps the movie itself
extern int g_tbl_replaying;           // a match or deal is being replayed
extern int g_tbl_own_action;          // the own seat acted in this step
extern int g_tbl_replay_mode;         // 0 normal, 1 stepping back, 2 fast replay without painting
extern char g_tbl_link_target[100];   // deal-link name to seek, upper case
extern int g_tbl_closed_room;         // 0 open room, 1 closed room shown
extern int g_tbl_suit_length[5][5];   // cards held per seat 1..4 and suit 1..4
// Recorded calls of the deal, how many of them are entered, the alert of the
// call being entered, the last bid, and the explanations per round 0-20 and
// seat 1-4 (each NUL-terminated within 200 bytes).
extern int g_tbl_auction_record[100];
extern int g_tbl_calls_done, g_tbl_calls_total;
extern int g_tbl_call_alert;
extern int g_tbl_last_bid_level, g_tbl_last_bid_strain;
extern char g_tbl_call_explanations[21][5][200];
extern int g_tbl_movie_sd_flag;
// The online table's deal set: its text and each board's offset in it
// (board index = board - first board, 0-63; -1 no text for the board).
extern const char *g_tbl_deal_set_text;
extern int g_tbl_deal_set_length;
extern int g_tbl_set_board_offsets[64];

extern int g_tbl_auction_rows_shown;   // rounds the auction grid shows
extern int g_tbl_followed_seat;        // seat followed through a match set, 0 none
extern int g_tbl_user_entry_pending;   // the user's call (g_lesson_call_*) waits to be entered
extern int g_tbl_board_end_steps;      // steps taken past the end of a match-set board
extern int g_tbl_goto_end_countdown;   // automatic run: 1 running, 2 board changed, 0 off
extern int g_deal_pairs_scoring;       // the match set is scored as pairs

// Executes the next recorded call (g_tbl_auction_record at g_tbl_calls_done):
// writes it into the auction grid at the cursor, keeps the auction state,
// ends the auction with the contract, declarer and opening leader. Never
// writes outside the grid: a cursor outside it enters nothing.
void tbl_play_next_event();
