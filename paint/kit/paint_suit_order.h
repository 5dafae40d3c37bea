// The order in which the painter shows the suits of each hand: per seat
// 1-4, the suit drawn in each row 1-4. Window-free, so the keyboard entry
// and the card rectangles of the window-free table code can read it.
#pragma once

#include "core/bridge_index.h"

extern int g_paint_suit_order[5][5];  // per seat the suit shown in each row

// Code outside paint/ goes through these: the suit (1-4) drawn in a row of a
// seat's hand, 0 when the row is not laid out yet. A seat or row outside 1..4
// reads 0 and is never written (row 5 would be the next seat's row 0).
inline int paint_suit_in_row(int seat, int row)
{
    return bridge_seat_ok(seat) && row >= 1 && row <= 4 ? g_paint_suit_order[seat][row] : 0;
}
inline void paint_set_suit_in_row(int seat, int row, int suit)
{
    if (bridge_seat_ok(seat) && row >= 1 && row <= 4)
        g_paint_suit_order[seat][row] = suit;
}
// Every hand's rows to be laid out anew.
void paint_clear_suit_orders();
// The hands painter's colour runs: per seat the row where the colours
// start and the suits laid out.
extern int g_paint_suit_colour_start[5], g_paint_suit_count[5];
// Forgets the suit orders and the colour runs (a new deal).
void paint_reset_suit_orders();
// 1 once the suit orders were reset for the session (by the first replacing
// deal record); the table set-up clears it.
extern int g_paint_suit_order_set;
