// The table's seventh pass: the engine logos, the trick-count box along the
// bottom of the board area, the information panel of the end-of-trick pause
// and the score panel below the board box.
#pragma once

#include <windows.h>

#include "paint/kit/paint_marks.h"

extern RECT g_tbl_score_panel_rect; // the score panel's hover rectangle; top -1, bottom -2 when none
extern int g_paint_score_panel_bottom; // the bottom of the score panel drawn last, 0 when none

// Draws the three displays into the frame's drawing DC; width and height
// are the paint rectangle's.
void paint_score_pass(HDC dc, int width, int height);

// The bottom reference of the table's lower strip (the trick-count box's
// bottom and the engine logos' bottom edge).
int paint_score_box_bottom(int height);

// The bottom of the board box in the table's upper left corner.
int paint_board_box_bottom();
