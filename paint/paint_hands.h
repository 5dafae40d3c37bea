// The four hands on the table: card rows, dummy columns, backs and text rows.
// The painter records where every card and name band was drawn; the table's
// mouse code finds the card under the pointer from these rectangles.
#pragma once

#include <windows.h>

#include "paint/kit/paint_marks.h"
#include "paint/kit/paint_suit_order.h"

// The dummy's columns: left edge and bottom of each suit's column, the first
// column's left and the lowest bottom.
extern int g_paint_dummy_column_x[5], g_paint_dummy_column_bottom[5];
extern int g_paint_dummy_left, g_paint_dummy_bottom;

// The hands stage of the table paint: draws the four hands into dc.
void paint_hands(HDC dc, int width, int height);
