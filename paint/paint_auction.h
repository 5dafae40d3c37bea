// The auction on the table: one call in a cell, the bidding box, the
// auction grid with its calls, and the grid's scroll buttons. Each painter
// draws into the paint frame's drawing DC and publishes what it drew for the
// mouse code (the bidding box's cells, the scroll buttons' rectangles).
#pragma once

#include <windows.h>

#include "paint/kit/paint_call.h"

void paint_call(const CallPaint &call);
// The bidding box where its clicks are hit-tested, while it is open during a
// deal or for a lesson's bid question (width: the table's, table_bottom: the
// bottom of its visible part); nothing when the question panel already drew
// it in this paint.
void paint_bidding_box(HDC dc, int width, int table_bottom);
// The question panel's bidding box: laid out from (left, top) in cells of
// the box's cell size and drawn. Returns 1 when drawn (and then notes it in
// g_paint_bidbox_in_panel), 0 when the box is not shown.
int paint_bidding_box_at(HDC dc, int left, int top);
// 1 when the question panel drew the box in the paint under way (the table
// painter clears it as each paint starts).
extern int g_paint_bidbox_in_panel;
// The grid box with its seat header, then each call by paint_call.
void paint_auction_grid(HDC dc);
// which 0: the auction grid's up and down buttons (the only use).
void paint_scroll_arrows(HDC dc, int which);
