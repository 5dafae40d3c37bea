// The writer of match files: the loaded match (header, both rooms' results,
// names and every board) as a deal record.
#pragma once

#include <cstdio>

// Writes the loaded match to its file; nothing when the file cannot be made.
void lin_write_match_file();
// Writes the board shown into an open file.
void lin_write_board(FILE *file);
// One board section of a room (0 open, 1 closed) and board index for the
// match writer while a broadcast table is operated.
void deal_write_board_pages(int room, int board, FILE *file);
