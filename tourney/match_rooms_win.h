// The two rooms of a loaded team match at the table: a board shown in one
// room, and beside the team lines the other room's result box and auction.
#pragma once

#include <windows.h>

// The other room's result box as last drawn (left, top + 1, right, bottom);
// top -1, bottom -2 when none is shown.
extern RECT g_paint_other_room_rect;
// 1 while the pointer rests on that box (the auction grid is then shown
// beside it), -1 otherwise.
extern int g_tbl_other_room_hover;

// Paints the other room's result of the current board in one rounded box at
// (x, y); nothing when none is known.
void match_paint_other_room_result(HDC dc, int x, int y);
// Paints the other room's auction grid beside that box, when the auction
// has at least one round.
void match_paint_other_room_auction(HDC dc);
