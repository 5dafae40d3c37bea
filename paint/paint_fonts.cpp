// Fonts of the table painters and the main window's painter. The fonts have
// one owner, this file: made at start-up, deleted by paint_delete_fonts.
#include "paint/paint_fonts.h"

#include <cstdio>

#include "core/app_main.h"

static HFONT s_paint_main_font;
static HFONT s_paint_table_fonts[2];

static HFONT paint_make_font(int height, int weight)
{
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

// The custom table pictures and their masks; this file owns them.
static HBITMAP s_paint_custom[2], s_paint_custom_mask[2];

void paint_card(HDC dc, HBITMAP bitmap, HBITMAP mask, int x, int y, int cx, int cy, int src_x,
                int src_y, int)
{
    if (!dc || !bitmap)
        return;
    HDC mem = CreateCompatibleDC(dc);
    if (!mem)
        return;
    HGDIOBJ old = nullptr;
    if (mask) {
        old = SelectObject(mem, mask);
        BitBlt(dc, x, y, cx, cy, mem, src_x, src_y, SRCAND);
        SelectObject(mem, bitmap);
        BitBlt(dc, x, y, cx, cy, mem, src_x, src_y, SRCPAINT);
    } else {
        old = SelectObject(mem, bitmap);
        BitBlt(dc, x, y, cx, cy, mem, src_x, src_y, SRCCOPY);
    }
    SelectObject(mem, old);
    DeleteDC(mem);
}

void paint_free_custom_pictures()
{
    for (int i = 0; i < 2; i++) {
        if (s_paint_custom[i])
            DeleteObject(s_paint_custom[i]);
        if (s_paint_custom_mask[i])
            DeleteObject(s_paint_custom_mask[i]);
        s_paint_custom[i] = s_paint_custom_mask[i] = nullptr;
    }
}

void paint_load_custom_pictures()
{
    // The masks are made by the table painter once it draws these pictures.
    paint_free_custom_pictures();
    static const char *const names[] = {"temp\\98_98.bmp", "temp\\99_99.bmp"};
    for (int i = 0; i < 2; i++) {
        char path[MAX_PATH + 20];
        snprintf(path, sizeof path, "%s\\%s", g_app_folder, names[i]);
        s_paint_custom[i] = (HBITMAP)LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    }
    if (!s_paint_custom[1])
        paint_free_custom_pictures();
}

void paint_load_card_decks() {}
void paint_announce_trick_end() {}

int g_paint_line_height = 22;

HBITMAP paint_make_mask(HBITMAP picture, COLORREF key)
{
    BITMAP info;
    if (!picture || !GetObjectA(picture, sizeof info, &info))
        return nullptr;
    HBITMAP mask = CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr);
    HDC src = CreateCompatibleDC(nullptr), dst = CreateCompatibleDC(nullptr);
    HGDIOBJ old_src = SelectObject(src, picture), old_dst = SelectObject(dst, mask);
    // Colour to mono: pixels of the background colour become white.
    SetBkColor(src, key);
    BitBlt(dst, 0, 0, info.bmWidth, info.bmHeight, src, 0, 0, SRCCOPY);
    // Black out the key pixels of the picture so SRCAND then SRCPAINT draws it.
    SetBkColor(src, RGB(0, 0, 0));
    SetTextColor(src, RGB(255, 255, 255));
    BitBlt(src, 0, 0, info.bmWidth, info.bmHeight, dst, 0, 0, 0x00220326); // DSna
    SelectObject(src, old_src);
    SelectObject(dst, old_dst);
    DeleteDC(src);
    DeleteDC(dst);
    return mask;
}

HBITMAP paint_make_mask_screen(HBITMAP picture, COLORREF key)
{
    return paint_make_mask(picture, key);
}
