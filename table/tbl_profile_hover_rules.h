// The chat name under the pointer whose profile card waits for the hover
// delay, without windows: the player who has that exact name.
#pragma once

#include <cstddef>

enum { TBL_HOVER_NAME_SIZE = 11 }; // a player name, 10 characters and NUL

// The lowest player number from lowest to highest whose name (entries of
// name_size bytes, not necessarily ended by NUL) equals name exactly (case
// counts); 0 when none, for an empty name or a range outside 1..count-1.
int tbl_find_player_named(const char (*names)[TBL_HOVER_NAME_SIZE], int count, int lowest,
                          int highest, const char *name);
