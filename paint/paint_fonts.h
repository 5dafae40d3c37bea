// Fonts of the table and lobby painters and the main window's painter.
#pragma once

#include <windows.h>

void paint_create_fonts();      // main font set of the table and lobby views
void paint_init_table_fonts();  // the two fonts of the table window
void paint_delete_fonts();      // deletes every font made above
void paint_announce_trick_end();

extern LOGFONTA g_paint_logfont;      // shared scratch font description
extern int g_paint_claim_tricks;
extern int g_paint_last_card_mark;    // 0 = no card mark
enum { PAINT_TEXT_LINES = 10000 };
extern int g_paint_text_line_starts[PAINT_TEXT_LINES];

extern int g_paint_line_height;     // text line height (22 at window creation)
