// Fonts of the table and lobby painters and the main window's painter.
#pragma once

#include <windows.h>

#include "paint/kit/paint_font_rows.h"
#include "settings/cfg_language_win.h"

// The three makers; each replaces the fonts of its slots (sizes in
// paint_font_rows.h).
void paint_create_fonts();        // the main set; line height 22; the Japanese UI font once
void paint_init_table_fonts();    // table text font and its underlined twin, at start-up
void paint_update_table_fonts();  // table text, narrow and suit fonts, on size and score-sheet changes
// Fills g_paint_logfont from a row (cleared first, then every field set).
void paint_fill_logfont(const PaintFontRow &row);
// Deletes the slot's font and makes the row's font in its place.
void paint_make_font(HFONT *slot, const PaintFontRow &row);
// The handle slot of a PaintFontSlot value; null outside the table.
HFONT *paint_font_slot(int slot);
extern HFONT g_paint_font_japanese, g_paint_font_text, g_paint_font_small,
    g_paint_font_small_underline, g_paint_font_small_italic, g_paint_font_small_bold,
    g_paint_font_heading, g_paint_font_heading_small, g_paint_font_italic_bold,
    g_paint_font_italic_heavy, g_paint_font_bold, g_paint_font_large, g_paint_font_suits,
    g_paint_font_table, g_paint_font_table_underline, g_paint_font_table_narrow,
    g_paint_font_table_suits;
extern int g_paint_table_text_height; // table text height of the last table-font maker
void paint_delete_fonts();      // deletes every font made above

extern int g_paint_claim_tricks;
extern int g_paint_last_card_mark;    // 0 = no card mark
#include "paint/kit/paint_suit_order.h"
enum { PAINT_TEXT_LINES = 10000 };
extern int g_paint_text_line_starts[PAINT_TEXT_LINES];

extern int g_paint_line_height;     // text line height (22 at window creation)
