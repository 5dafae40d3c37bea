// Suit signs in the "Symbol" face or, where that face lacks them, as the
// Unicode card suits (see paint_suit_sign.h).
#include "paint/kit/paint_suit_sign.h"

#include "core/bridge_index.h"
#include "settings/cfg_language.h"

int g_paint_suits_unicode;

namespace {

// Spades, hearts, diamonds, clubs.
const wchar_t k_unicode_suits[5] = {L' ', 0x2660, 0x2665, 0x2666, 0x2663};

} // namespace

bool paint_font_has_symbol_suits(HDC dc)
{
    // A "Symbol" face maps its characters at U+F020..U+F0FF; the four suits
    // lie at U+F0A7..U+F0AA.
    const wchar_t codes[4] = {0xF0A7, 0xF0A8, 0xF0A9, 0xF0AA};
    WORD glyphs[4] = {};
    if (GetGlyphIndicesW(dc, codes, 4, glyphs, GGI_MARK_NONEXISTING_GLYPHS) != 4)
        return false;
    for (WORD g : glyphs)
        if (g == 0xFFFF)
            return false;
    return true;
}

SIZE paint_suit_sign_size(HDC dc, int suit)
{
    SIZE size = {0, 0};
    if (!bridge_suit_ok(suit))
        return size;
    if (g_paint_suits_unicode)
        GetTextExtentPoint32W(dc, &k_unicode_suits[suit], 1, &size);
    else
        GetTextExtentPoint32A(dc, &g_app_suit_signs[suit], 1, &size);
    return size;
}

void paint_draw_suit_sign(HDC dc, int suit, RECT r, UINT format)
{
    if (!bridge_suit_ok(suit))
        return;
    if (g_paint_suits_unicode)
        DrawTextW(dc, &k_unicode_suits[suit], 1, &r, format);
    else
        DrawTextA(dc, &g_app_suit_signs[suit], 1, &r, format);
}

void paint_text_out_suit_sign(HDC dc, int x, int y, int suit)
{
    if (!bridge_suit_ok(suit))
        return;
    if (g_paint_suits_unicode)
        TextOutW(dc, x, y, &k_unicode_suits[suit], 1);
    else
        TextOutA(dc, x, y, &g_app_suit_signs[suit], 1);
}
