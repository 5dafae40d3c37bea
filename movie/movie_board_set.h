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

// Clears the result rows of both rooms for board indexes first..end-1;
// with 0 and 64 also the notes and the set's header.
void movie_clear_results(int first, int end);
