// The board box in the table's upper left corner: the board's text lines in
// a frame whose four edges are a compass, each edge in the vulnerability
// colour of the side sitting there, the dealer's edge marked.
#pragma once

#include <windows.h>

// The box as last drawn (also stored when nothing of it is drawn).
extern RECT g_paint_board_box;

// The first pass of the table paint: the text lines, frame and compass.
void paint_board_box(HDC dc);
