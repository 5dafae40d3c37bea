/*
 * Draws a text once with GDI on a bitmap off the screen and cuts its dark pixels to a tight box.
 * The comparison takes two such boxes, turns down sizes too far apart, then weighs the differing
 * pixels against the wanted ink. The darkness threshold is shared with callers that collect ink
 * themselves.
 */
#include "tests/journeys/journey_ink.h"

#include <algorithm>
#include <cstdlib>

bool journey_dark(COLORREF c)
{
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 300;
}

bool journey_ink_matches(const JourneyInk &want, const JourneyInk &drawn, int width_slack)
{
    if (std::abs(want.w - drawn.w) > width_slack || std::abs(want.h - drawn.h) > 1)
        return false;
    int wrong = 0, inked = 0;
    // Only the overlap is compared; a row or column that the slack lets through is not counted as
    // wrong.
    for (int y = 0; y < std::min(want.h, drawn.h); y++)
        for (int x = 0; x < std::min(want.w, drawn.w); x++) {
            wrong += want.at(x, y) != drawn.at(x, y);
            inked += want.at(x, y);
        }
    // With 200 wanted ink pixels, 20 wrong ones pass and 21 fail.
    return wrong * 10 <= inked;
}

JourneyInk journey_rendered_ink(const std::string &text, int height, int weight, COLORREF background)
{
    JourneyInk ink;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    const int w = 900, h = 60;
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    HFONT font = CreateFontA(-height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_TT_ONLY_PRECIS,
                             CLIP_LH_ANGLES | CLIP_TT_ALWAYS, PROOF_QUALITY, DEFAULT_PITCH, "Arial");
    HGDIOBJ old_font = SelectObject(dc, font);
    RECT all = {0, 0, w, h};
    HBRUSH fill = CreateSolidBrush(background);
    FillRect(dc, &all, fill);
    DeleteObject(fill);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, 5, 5, text.c_str(), (int)text.size());
    // The bounds start inside out, so the first dark pixel sets all four, and right stays -1 when
    // there is none.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (journey_dark(GetPixel(dc, x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right >= 0) {
        ink.w = right - left + 1, ink.h = bottom - top + 1;
        ink.on.resize((size_t)ink.w * ink.h);
        for (int y = 0; y < ink.h; y++)
            for (int x = 0; x < ink.w; x++)
                ink.on[(size_t)y * ink.w + x] = journey_dark(GetPixel(dc, left + x, top + y));
    }
    // GDI objects must be out of the DC before they are deleted, so the old ones go back first.
    SelectObject(dc, old_font);
    DeleteObject(font);
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return ink;
}
