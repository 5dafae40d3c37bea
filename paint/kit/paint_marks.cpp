// What the last paint left for the window (paint_marks.h).
#include "paint/kit/paint_marks.h"

HBITMAP g_tbl_offscreen_bitmap;
int g_tbl_paint_frozen;
int g_tbl_paintnot;
int g_tbl_layout_log_on;
time_t g_tbl_last_paint_time;

RECT g_paint_card_rects[5][15];
RECT g_paint_name_rects[5];
RECT g_paint_name_rects_drawn[5];
int g_paint_dummy_suit_count = 4;

RECT g_tbl_trick_count_rect;
RECT g_tbl_trick_strip_rects[13];
