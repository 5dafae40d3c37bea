// The pop-ups placed over boxes the painters draw (the tool-tip and the
// profile card) so that they can overlap the table window's children, and
// the hover box drawn at the end of each table paint.
#pragma once

#include <windows.h>

struct TblPopupPlace {
    int x, y, width, height; // table-window client coordinates; x -1 none
};
extern TblPopupPlace g_tbl_tooltip_placed, g_tbl_profile_placed;

// Places the pop-up over the box whose top-left corner is (x, y).
void tbl_show_tooltip_window(int x, int y, int width, int height);
void tbl_show_profile_window(int x, int y, int width, int height);
// The end of a table paint: the card held back, then the hover box.
void tbl_paint_hover_box(HDC dc);

// Pointer state of the auction grid and the text links that the overlay
// pass reads: the auction cells under the mouse and last clicked (row x 20
// + screen column, -1 none), the text link under the mouse (-1 none) and
// the kibitzer box's hit rectangle (top 0, bottom -1 while none is drawn).
extern int g_tbl_auction_hover_cell, g_tbl_auction_click_cell, g_tbl_hovered_link;
extern RECT g_tbl_kibitz_box_rect;
// The explanation of the bidding box's hovered call; 1 when one was drawn.
int tbl_paint_call_explanation(HDC dc);
// The hint of the hovered text link.
void tbl_paint_link_hint(HDC dc);
