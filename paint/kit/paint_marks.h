// Where the last paint put things, kept for the window's mouse, timers and
// picture capture: the off-screen frame, the rectangles of the cards, names
// and tricks drawn, and the frame's switches.
#pragma once

#include <windows.h>

#include <ctime>

extern HBITMAP g_tbl_offscreen_bitmap; // made by the paint; deleted on WM_SIZE and WM_DESTROY
extern int g_tbl_paint_frozen;         // 1: copy the last picture, draw nothing new
extern int g_tbl_paintnot;             // 1: draw into the bitmap, leave the screen alone
extern int g_tbl_layout_log_on;        // 1: each way out writes tbl_log_layout
extern time_t g_tbl_last_paint_time;   // seconds, when the last paint began

// Rectangle of each card [suit 1-4][rank 2-14] as last drawn. Cards not drawn
// keep their old rectangles: callers check ownership before trusting one.
extern RECT g_paint_card_rects[5][15];
// Band of each screen position 1-4 that holds the seat's name block.
extern RECT g_paint_name_rects[5];
// The name blocks' rectangles as last drawn, by screen position 1-4.
extern RECT g_paint_name_rects_drawn[5];
// The dummy's suit count after a card-picture switch. The dummy's columns
// are still laid out for four suits: the count is kept, not yet read.
extern int g_paint_dummy_suit_count;

extern RECT g_tbl_trick_count_rect; // the trick-count box's text rectangle
// Hover rectangle of each finished trick's back [trick - 1], written by the
// strip pass; the mouse code tests those of completed tricks only.
extern RECT g_tbl_trick_strip_rects[13];
