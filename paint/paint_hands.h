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
// Suit shown in each slot 1-4 of each seat's hand, left to right (0 empty);
// kept between paints so that the order stays fixed during the play.
#include "paint/paint_suit_order.h"
extern int g_paint_suit_colour_start[5], g_paint_suit_count[5];
// The dummy's columns: left edge and bottom of each suit's column, the first
// column's left and the lowest bottom.
extern int g_paint_dummy_column_x[5], g_paint_dummy_column_bottom[5];
extern int g_paint_dummy_left, g_paint_dummy_bottom;
// The number of suits the dummy's columns are laid out for.
extern int g_paint_dummy_suit_count;

// The hands stage of the table paint: draws the four hands into dc.
void paint_hands(HDC dc, int width, int height);
// Forgets the suit orders (a new deal).
void paint_reset_suit_orders();
