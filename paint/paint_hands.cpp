// The four hands on the table: card rows, dummy columns, backs and text rows.
#include "paint/paint_hands.h"

RECT g_paint_card_rects[5][15];
RECT g_paint_name_rects[5];
