// Fonts of the table painters and the main window's painter. The fonts have
// one owner, this file: three makers size them from the window and the FONT
// setting (paint_font_rows.cpp), each font made anew through the one shared
// description g_paint_logfont; paint_delete_fonts deletes them at shutdown.
#include "paint/kit/paint_fonts.h"

#include <cstdio>
#include <cstring>

#include "core/app_globals.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "settings/cfg_settings.h"
#include "core/main_window.h"

HFONT g_paint_font_japanese, g_paint_font_text, g_paint_font_small, g_paint_font_small_underline,
    g_paint_font_small_italic, g_paint_font_small_bold, g_paint_font_heading,
    g_paint_font_heading_small, g_paint_font_italic_bold, g_paint_font_italic_heavy,
    g_paint_font_bold, g_paint_font_large, g_paint_font_suits, g_paint_font_table,
    g_paint_font_table_underline, g_paint_font_table_narrow, g_paint_font_table_suits;
int g_paint_table_text_height;

// The slot of each row's font, in PaintFontSlot order.
static HFONT *const k_paint_font_slots[PAINT_FONT_SLOT_COUNT] = {
    &g_paint_font_japanese,     &g_paint_font_text,         &g_paint_font_small,
    &g_paint_font_small_underline, &g_paint_font_small_italic, &g_paint_font_small_bold,
    &g_paint_font_heading,      &g_paint_font_heading_small, &g_paint_font_italic_bold,
    &g_paint_font_italic_heavy, &g_paint_font_bold,         &g_paint_font_large,
    &g_paint_font_suits,        &g_paint_font_table,        &g_paint_font_table_underline,
    &g_paint_font_table_narrow, &g_paint_font_table_suits,
};

HFONT *paint_font_slot(int slot)
{
    return slot >= 0 && slot < PAINT_FONT_SLOT_COUNT ? k_paint_font_slots[slot] : nullptr;
}

void paint_fill_logfont(const PaintFontRow &row)
{
    LOGFONTA &lf = g_paint_logfont;
    memset(&lf, 0, sizeof lf);
    lf.lfHeight = row.height;
    lf.lfWidth = row.width;
    lf.lfEscapement = row.escapement;
    lf.lfOrientation = row.orientation;
    lf.lfWeight = row.weight;
    lf.lfItalic = (BYTE)row.italic;
    lf.lfUnderline = (BYTE)row.underline;
    lf.lfCharSet = (BYTE)row.charset;
    lf.lfOutPrecision = (BYTE)row.out_precision;
    lf.lfClipPrecision = (BYTE)row.clip_precision;
    lf.lfQuality = (BYTE)row.quality;
    lstrcpynA(lf.lfFaceName, row.face, LF_FACESIZE);
}

void paint_make_font(HFONT *slot, const PaintFontRow &row)
{
    gdi_delete(*slot);
    paint_fill_logfont(row);
    // A failure leaves the slot empty: GDI then draws with the DC's font.
    *slot = CreateFontIndirectA(&g_paint_logfont);
}

namespace {

// What the makers read of the settings, the catalogue and the windows.
struct FontInputs {
    PaintFontInputs in = {};
    char language_face[LANG_FACE_SIZE] = "";
};

void read_inputs(FontInputs &f)
{
    PaintFontInputs &in = f.in;
    in.font_setting = g_cfg_font;
    in.ui_language = g_cfg_ui_language;
    // lang_charset writes the Japanese or Chinese catalogue's face here.
    char *saved = g_lang_face_name;
    g_lang_face_name = f.language_face;
    in.charset = lang_charset();
    g_lang_face_name = saved;
    in.language_face = f.language_face;
    in.chosen_face = g_cfg_font_face[0] ? g_cfg_font_face : "Arial";
    in.japanese_face = g_lang_japanese_face;
    in.toolbar_height = g_tbl_toolbar_height;
    RECT client = {};
    if (g_tbl_main_window) {
        GetClientRect(g_tbl_main_window, &client);
    } else {
        // Before the main window exists the table is sized for the window
        // it is about to get, not for an empty rectangle.
        client.right = g_tbl_window_width;
        client.bottom = g_tbl_window_height + g_tbl_toolbar_height;
    }
    in.client_width = client.right;
    in.client_height = client.bottom;
    if (g_app_frame_window) {
        RECT outer;
        GetWindowRect(g_app_frame_window, &outer);
        in.frame_height = outer.bottom - outer.top;
    }
    in.make_japanese = g_paint_font_japanese == nullptr;
}

void make_rows(const PaintFontRow *rows, int count)
{
    for (int i = 0; i < count; i++)
        paint_make_font(k_paint_font_slots[rows[i].slot], rows[i]);
}

} // namespace

void paint_create_fonts()
{
    g_paint_line_height = (int)(480.0 * 11 / 240);
    FontInputs f;
    read_inputs(f);
    PaintFontRow rows[PAINT_MAIN_FONT_ROWS];
    make_rows(rows, paint_main_font_rows(f.in, rows));
}

void paint_init_table_fonts()
{
    FontInputs f;
    read_inputs(f);
    PaintFontRow rows[PAINT_TABLE_FONT_ROWS];
    make_rows(rows, paint_init_table_font_rows(f.in, rows, &g_paint_table_text_height));
}

void paint_update_table_fonts()
{
    FontInputs f;
    read_inputs(f);
    PaintFontRow rows[PAINT_TABLE_FONT_ROWS];
    make_rows(rows, paint_update_table_font_rows(f.in, rows, &g_paint_table_text_height));
}

void paint_delete_fonts()
{
    for (HFONT *slot : k_paint_font_slots)
        gdi_delete(*slot);
}

int g_paint_claim_tricks;
int g_paint_last_card_mark;
int g_paint_text_line_starts[PAINT_TEXT_LINES];

int g_paint_line_height = 22;

