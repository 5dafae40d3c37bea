// The table's information panel: while the end-of-trick pause runs, a grey
// framed panel at the lower left of the board with white squares travelling
// round its band and one to several lines (the trick caption, the hand's
// end, the claim, a refused undo or redeal, the rubber line and whether the
// board counts for the rating). Which lines and where: paint_info_panel_rules.
#pragma once

#include <windows.h>

// Draws the panel into the frame's drawing DC when it shows; width and
// height are the paint rectangle's.
void paint_info_panel(HDC dc, int width, int height);
