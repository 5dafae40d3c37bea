// Fonts of the table painters and the main window's painter. The fonts have
// one owner, this file: made at start-up, deleted by paint_delete_fonts.
#include "paint/paint_fonts.h"

#include <cstdio>

#include "core/app_main.h"

// Makes the main font and the two table fonts and keeps their handles in statics. A slot is filled
// only while it is null, so calling a create function again neither leaks nor replaces a font.
// Deleting sets the slots back to null, after which the create functions can make them anew.
static HFONT s_paint_main_font;
static HFONT s_paint_table_fonts[2];

static HFONT paint_make_font(int height, int weight)
{
    // The minus sign makes Windows match the height against the characters rather than the whole
    // cell with its internal leading.
    return CreateFontA(-height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                       CLIP_STROKE_PRECIS, PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
}

void paint_create_fonts()
{
    if (!s_paint_main_font)
        s_paint_main_font = paint_make_font(16, FW_NORMAL);
}

void paint_init_table_fonts()
{
    if (!s_paint_table_fonts[0])
        s_paint_table_fonts[0] = paint_make_font(14, FW_NORMAL);
    if (!s_paint_table_fonts[1])
        s_paint_table_fonts[1] = paint_make_font(14, FW_BOLD);
}

void paint_delete_fonts()
{
    if (s_paint_main_font)
        DeleteObject(s_paint_main_font);
    s_paint_main_font = nullptr;
    for (HFONT &f : s_paint_table_fonts) {
        if (f)
            DeleteObject(f);
        f = nullptr;
    }
}

LOGFONTA g_paint_logfont;
int g_paint_claim_tricks;
int g_paint_last_card_mark;
int g_paint_text_line_starts[PAINT_TEXT_LINES];

void paint_announce_trick_end() {}

int g_paint_line_height = 22;

