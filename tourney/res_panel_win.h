// The score panel's painter: draws the layout of res_panel_rules.h with GDI
// and records its rectangles for the mouse code.
#pragma once

#include <windows.h>

// Paints the score panel: x 0 in the movie window (at the bottom of the
// window the DC belongs to), otherwise in the table window with its left
// edge at x and its top at y.
void res_paint_score_panel(HDC hdc, int x, int y);
