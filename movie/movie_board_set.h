// The movie window's board set (the board-set editor): up to 64 boards in
// two rooms, each with its result row and its own deal text, the set's
// header, and the notes on calls and cards of the board being edited.
// Window-free; the window (movie/win) shows and edits it.
//
// Seats 1 South, 2 West, 3 North, 4 East; rooms 0 open, 1 closed; a board
// index is board - g_movie_first_board.
#pragma once

#include "movie/movie_board.h"
#include "tourney/records/res_row.h"

enum {
    MOVIE_SET_BOARDS = 64,
    MOVIE_MP_TEXT_SIZE = 10,
    MOVIE_EVENT_SIZE = 50,
    MOVIE_SEGMENT_SIZE = 20,
    MOVIE_TEAM_NAME_SIZE = 20,
    MOVIE_NOTE_ROWS = 15, // call notes for auction rows 1-14, card notes for tricks 1-13
};

extern int g_movie_first_board, g_movie_last_board; // first 9999 while a set file is read
extern int g_movie_current_board, g_movie_set_room;  // chosen in the board list
extern int g_movie_loaded_board, g_movie_loaded_room; // whose text the window holds
extern int g_movie_list_top;                          // board index of the list's first row
extern ResultRow g_movie_set_rows[2][MOVIE_SET_BOARDS];
extern char g_movie_set_mp_texts[2][MOVIE_SET_BOARDS][MOVIE_MP_TEXT_SIZE];
extern char g_movie_set_event[MOVIE_EVENT_SIZE], g_movie_set_segment[MOVIE_SEGMENT_SIZE];
extern char g_movie_set_scoring; // 'P' pairs, 'I' IMPs, 'B' board-a-match
extern char g_movie_team1_name[MOVIE_TEAM_NAME_SIZE], g_movie_team2_name[MOVIE_TEAM_NAME_SIZE];
extern int g_movie_team1_carry, g_movie_team2_carry;
extern char g_movie_call_notes[MOVIE_NOTE_ROWS][5][MOVIE_NOTE_SIZE]; // [auction row 1-14][column 1-4]
extern char g_movie_card_notes[MOVIE_NOTE_ROWS][5][MOVIE_NOTE_SIZE]; // [trick 1-13][position 1-4]
extern int g_movie_annotating;                                       // 1 while annotation mode is on
extern int g_movie_history_page; // page of the own-boards history list, 0 first

enum {
    MOVIE_MAX_BOARD_NUMBER = 9999, // the first board while a set file is read
};

// What clearing the set asks of the lobby and the window above: whether
// the user's table forbids it (he hosts a teaching table and does not
// operate a broadcast, or hosts a partnership-bidding table and sits at
// it), whether he hosts a partnership-bidding table (the set room is then
// the closed one), and the window emptying its notes, event and segment
// edits. The wiring fills it in (app/movie_set_hooks.cpp).
struct MovieSetWorld {
    int (*clear_refused)();
    int (*hosts_bidding_table)();
    void (*set_cleared)();
};
extern const MovieSetWorld g_movie_set_world;

// Clears the result rows of both rooms for board indexes first..end-1;
// with 0 and 64 also the notes and the set's header. Does nothing while
// the user's table forbids it (MovieSetWorld).
void movie_clear_results(int first, int end);
// The same without asking: bidding_host 1 makes the closed room the set
// room after a whole clear.
void movie_clear_set(int first, int end, int bidding_host);

// The dealer of a board number: remainder modulo 4 0 West, 1 North,
// 2 East, 3 South.
int movie_dealer_of_board(int board);
// The vulnerability of a board number into g_movie_vul_ns and
// g_movie_vul_ew, and its dealer into g_movie_turn_seat.
void movie_set_board_vulnerability(int board);
// A one-board set: the dealer from the first call of auction row 1 (or the
// auction cursor's column in row 1), then movie_board_from_dealer.
void movie_rotate_dealer();
// First, last, current and loaded board become the board 1-16 whose
// dealer and vulnerability are the window's.
void movie_board_from_dealer();
// Scores the finished board into the row of (set room, current board):
// contract, declarer, doubling, tricks and the duplicate score from
// North-South's side; with both rooms scored, the IMP or board-a-match
// results of the board.
void movie_score_board();
// The IMP or board-a-match results of a board index from both rooms' scores
// (nothing unless both rooms hold a result).
void movie_compare_rooms(int index);
// The duplicate score of a row's result from North-South's side for a board
// number (its vulnerability); 0 for a passed-out board or none.
int movie_row_score(const ResultRow &row, int board);

// A row's board text: freed, or replaced by a 10,000-byte copy. A text of
// 10,000 bytes or more is refused (returns 0, the row keeps its text).
void movie_free_row_text(ResultRow &row);
int movie_set_row_text(ResultRow &row, const char *text);
// Every one of the 52 cards of the window's deal has an owner.
int movie_deal_complete();
// Stores g_movie_board_text into the row of (room, board); in an IMP or
// board-a-match set a complete deal is also copied into the other room's
// row of the board when that has no text. 0 when the board lies outside
// the set or the text is refused as too long.
int movie_store_board_text(int room, int board);

// Number of boards of the set.
inline int movie_set_board_count() { return g_movie_last_board - g_movie_first_board + 1; }
// "Add" and "Delete" may be used: fewer than 64 boards, more than one.
int movie_can_add_board();
int movie_can_delete_board();
// Removes a board of both rooms: its texts freed, the later boards moved
// down, the set one shorter. 0 when it is not possible (the only board,
// a board outside the set).
int movie_delete_board(int board);

// "Prev." and "Next" as the replay position, the note cell, the call
// notes and annotation allow.
int movie_prev_enabled();
int movie_next_enabled();

// What reading a board-set file did.
struct MovieSetReadResult {
    int boards_stored = 0;   // board texts stored
    int boards_dropped = 0;  // board texts past the 64 boards of a set, not stored
    int results_dropped = 0; // "rs"/"mp" fields past 64 boards
    int texts_cut = 0;       // board texts cut at 9,999 characters
};
// Reads a board-set file's text (its first NUL ends it) into the set,
// after clearing it: "vg", "bn", "rs", "mp" and "pn" fill the header,
// results and names; the text between "qx" tags becomes the board text of
// the board the "qx" names.
void movie_read_set_text(const char *text, size_t length, MovieSetReadResult *result);
