// The four hands on the table: card rows, dummy columns, backs and text rows.
// The painter records where every card and name band was drawn; the table's
// mouse code finds the card under the pointer from these rectangles.
#pragma once

#include <windows.h>

// Rectangle of each card [suit 1-4][rank 2-14] as last drawn. Cards not drawn
// keep their old rectangles: callers check ownership before trusting one.
extern RECT g_paint_card_rects[5][15];
// Band of each screen position 1-4 that holds the seat's name block.
extern RECT g_paint_name_rects[5];
