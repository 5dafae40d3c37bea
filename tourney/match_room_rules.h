// A team match's boards compared between the two rooms (IMPs or
// board-a-match), the match totals from the carry-overs and the end text of
// the current board. Window-free.
#pragma once

#include "movie/match_scores.h"

// Reads the calls of the "mb" tags of a text into the other room's auction
// grid, starting in the dealer's column of the board. room 0 or 1 reads only
// that room's page of the board ("qx|o<board>" or "qx|c<board>"), -1 the
// whole text.
void match_read_room_auction(const char *text, int room, int board);
// The auction of a board in a room from the loaded movie text.
void match_load_room_auction(int room, int board);
// The other room's auction of the current board: the broadcast operator's
// room table, else the first board record the own room has not finished.
void match_load_other_room_auction();
