// The painter's suit order per hand. See paint_suit_order.h.
#include "paint/paint_suit_order.h"

#include <cstring>

int g_paint_suit_order[5][5];

void paint_clear_suit_orders()
{
    memset(g_paint_suit_order, 0, sizeof g_paint_suit_order);
}

int g_paint_suit_order_set;
