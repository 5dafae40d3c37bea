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

// While the analysis plug-in's classes are shown, each face-up card with a
// class carries a mark: a bar along the foot of its visible strip in a row,
// a square at the top right of a dummy column's card, a line under the
// rank letter in the text style.
const COLORREF PAINT_CLASS_GOOD = RGB(0, 176, 80), PAINT_CLASS_BAD = RGB(224, 32, 96);

// The hands stage of the table paint: draws the four hands into dc.
void paint_hands(HDC dc, int width, int height);
