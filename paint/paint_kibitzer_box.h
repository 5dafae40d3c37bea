// The box of the users who watch my table without a seat, in the table's
// upper-left corner, and the count of them below the board box that opens
// it when the pointer rests on it. Records for the mouse code: the box
// (g_tbl_kibitz_box_rect, g_lobby_kib_grid_rect), the count's strip
// (g_lobby_kib_strip_rect), the paging buttons (g_lobby_kib_arrow_rects),
// the player of the entry shown pressed (g_lobby_kib_cell_player) and where
// its chat prompt opens.
#pragma once

#include <windows.h>

// The player of the entry drawn in the pressed look at the last paint, 0 none.
extern int g_tbl_kibitz_pressed_player;

void paint_kibitzer_box(HDC dc);
