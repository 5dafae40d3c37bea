// The painter's suit order per hand. See paint_suit_order.h.
#include "paint/paint_suit_order.h"

int g_paint_suit_order[5][5];
