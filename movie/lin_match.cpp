// Match tags of a deal record. The match-file reading that fills the match
// from these arguments is not built yet: each reader takes its item and
// changes nothing, so records with match headers still play their boards.
#include "movie/lin_match.h"

void lin_read_match_header() {}
void lin_read_player_names() {}
void lin_read_scores() {}
void lin_read_board_scores() {}
void lin_read_board_numbers() {}
void lin_read_board_players() {}
