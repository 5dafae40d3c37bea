// Match tags of a deal record. Each reader takes its item and changes
// nothing, so records with match headers still play their boards.
#include "movie/lin_match.h"

// CORVANE_LEAST_FORM: the match-file reading is not built; the match header is skipped
void lin_read_match_header() {}
// CORVANE_LEAST_FORM: the match-file reading is not built; the player names are skipped
void lin_read_player_names() {}
// CORVANE_LEAST_FORM: the match-file reading is not built; the scores are skipped
void lin_read_scores() {}
// CORVANE_LEAST_FORM: the match-file reading is not built; the board scores are skipped
void lin_read_board_scores() {}
// CORVANE_LEAST_FORM: the match-file reading is not built; the board numbers are skipped
void lin_read_board_numbers() {}
// CORVANE_LEAST_FORM: the match-file reading is not built; the board players are skipped
void lin_read_board_players() {}
