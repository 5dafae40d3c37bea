// The order in which the painter shows the suits of each hand: per seat
// 1-4, the suit drawn in each row 1-4. Window-free, so the keyboard entry
// and the card rectangles of the window-free table code can read it.
#pragma once

extern int g_paint_suit_order[5][5];  // per seat the suit shown in each row
