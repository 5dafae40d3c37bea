// The play on the table: the strip of finished tricks (one back per trick,
// crosswise for the side shown left and right), the current trick in the
// trick square, and the narration beside each trick card.
#pragma once

#include <windows.h>

#include "paint/kit/paint_marks.h"

// The tricks stage of the table paint: the strip of finished tricks, then
// the current trick.
void paint_trick_strip(HDC dc, HWND window);
// Mode 0 draws the current trick; mode 1 the reviewed trick in its panel.
void paint_trick(HDC dc, int mode, HWND window);
