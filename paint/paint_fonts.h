// Fonts of the table and lobby painters and the main window's painter.
#pragma once

#include <windows.h>

void paint_create_fonts();      // main font set of the table and lobby views
void paint_init_table_fonts();  // the two fonts of the table window
void paint_delete_fonts();      // deletes every font made above
// Draws part of a picture through its mask (transparent where the mask is white).
void paint_card(HDC dc, HBITMAP bitmap, HBITMAP mask, int x, int y, int cx, int cy, int src_x,
                int src_y, int big);
// The two server-supplied table pictures "temp\\98_98.bmp" and "temp\\99_99.bmp".
void paint_load_custom_pictures();
void paint_free_custom_pictures();
void paint_load_card_decks();
void paint_announce_trick_end();

extern LOGFONTA g_paint_logfont;      // shared scratch font description
extern int g_paint_claim_tricks;
extern int g_paint_last_card_mark;    // 0 = no card mark
#include "paint/paint_suit_order.h"
enum { PAINT_TEXT_LINES = 10000 };
extern int g_paint_text_line_starts[PAINT_TEXT_LINES];

extern int g_paint_line_height;     // text line height (22 at window creation)
// Monochrome mask of a picture (key pixels white); the picture's key pixels become black.
HBITMAP paint_make_mask(HBITMAP picture, COLORREF key);
HBITMAP paint_make_mask_screen(HBITMAP picture, COLORREF key);
