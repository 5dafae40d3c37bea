// The painter's suit order per hand. See paint_suit_order.h.
#include "paint/kit/paint_suit_order.h"

#include <cstring>

int g_paint_suit_order[5][5];

void paint_clear_suit_orders()
{
    memset(g_paint_suit_order, 0, sizeof g_paint_suit_order);
}
int g_paint_suit_order_set;
int g_paint_suit_colour_start[5], g_paint_suit_count[5];

// Zero orders read as not laid out, and a zero colour start means black counts as the previous
// colour. g_paint_suit_order_set is left as it is.
void paint_reset_suit_orders()
{
    paint_clear_suit_orders();
    memset(g_paint_suit_colour_start, 0, sizeof g_paint_suit_colour_start);
    memset(g_paint_suit_count, 0, sizeof g_paint_suit_count);
}
