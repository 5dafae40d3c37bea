// The play on the table: the strip of finished tricks (one back per trick,
// crosswise for the side shown left and right), the current trick in the
// trick square, and the narration beside each trick card.
#pragma once

#include <windows.h>

// Hover rectangle of each finished trick's back [trick - 1], written by the
// strip pass; the mouse code tests those of completed tricks only.
extern RECT g_tbl_trick_strip_rects[13];

// The tricks stage of the table paint: the strip of finished tricks, then
// the current trick.
void paint_trick_strip(HDC dc, HWND window);
// Mode 0 draws the current trick; mode 1 the reviewed trick in its panel.
void paint_trick(HDC dc, int mode, HWND window);
