// The movie window's board set. See movie_board_set.h.
#include "movie/movie_board_set.h"

int g_movie_first_board = 1, g_movie_last_board = 1;
int g_movie_current_board = 1, g_movie_set_room;
int g_movie_loaded_board = 1, g_movie_loaded_room;
int g_movie_list_top;
ResultRow g_movie_set_rows[2][MOVIE_SET_BOARDS];
char g_movie_set_mp_texts[2][MOVIE_SET_BOARDS][MOVIE_MP_TEXT_SIZE];
char g_movie_set_event[MOVIE_EVENT_SIZE], g_movie_set_segment[MOVIE_SEGMENT_SIZE];
char g_movie_set_scoring = 'P';
char g_movie_team1_name[MOVIE_TEAM_NAME_SIZE], g_movie_team2_name[MOVIE_TEAM_NAME_SIZE];
int g_movie_team1_carry, g_movie_team2_carry;
char g_movie_call_notes[MOVIE_NOTE_ROWS][5][MOVIE_NOTE_SIZE];
char g_movie_card_notes[MOVIE_NOTE_ROWS][5][MOVIE_NOTE_SIZE];
int g_movie_annotating;

// CORVANE_LEAST_FORM: the board set is not built; no result row to clear
void movie_clear_results(int, int) {}
