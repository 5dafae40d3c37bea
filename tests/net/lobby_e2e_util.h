// What the end-to-end tests of the real Corvane.exe in the lobby share: the
// classic layout switched on in the user's profile, the navigation
// buttons found by their face colour with their caption checked against
// its measured width, and the picture of the lobby once painting settled.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "table/rules/tbl_layout.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_session.h"
#include "tests/support/screenshot.h"

namespace table_e2e {

inline void set_classic_view(const OnlineProgram &exe, int on)
{
    const std::string profiles = exe.folder() / "profiles";
    CreateDirectoryA(profiles.c_str(), nullptr);
    WritePrivateProfileStringA("INTERFACE", "CLASSIC_VIEW", on ? "1" : "0",
                               (profiles + "\\VRX_alice.ini").c_str());
}

// The width of a text in bold Arial of the given pixel height: the strip's
// font (the table's chat font) is TBL_TEXT_SIZE_2 high, the lists' font
// TBL_TEXT_SIZE_4.
inline int text_width(const char *text, int height, int weight = 700)
{
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontA(-height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_TT_ONLY_PRECIS,
                             CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

inline int caption_width(const char *text) { return text_width(text, TBL_TEXT_SIZE_2); }

// A button face: the bounding box of the face colour below y from, taken
// from the first pixel of it found (scanning rows from the bottom strip).
inline RECT face_box(const TestPixels &p, COLORREF face, int from)
{
    RECT r = {0, 0, -1, -1};
    for (int y = from; y < p.height() && r.right < 0; y++)
        for (int x = 0; x < p.width(); x++)
            if (p.at(x, y) == face) {
                // Widen along the row and down the column from the first hit.
                int left = x, right = x;
                while (left > 0 && p.at(left - 1, y + 6) == face)
                    left--;
                while (right + 1 < p.width() && p.at(right + 1, y + 6) == face)
                    right++;
                int bottom = y;
                while (bottom + 1 < p.height() && p.at(x, bottom + 1) == face)
                    bottom++;
                r = {left, y, right + 1, bottom + 1};
                break;
            }
    return r;
}

// The horizontal span of pixels of colour c inside r; width 0 when none.
inline RECT colour_span(const TestPixels &p, const RECT &r, COLORREF c)
{
    RECT span = {r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            if (p.at(x, y) == c) {
                span.left = std::min<LONG>(span.left, x);
                span.right = std::max<LONG>(span.right, x + 1);
                span.top = std::min<LONG>(span.top, y);
                span.bottom = std::max<LONG>(span.bottom, y + 1);
            }
    if (span.right < span.left)
        span = {0, 0, 0, 0};
    return span;
}

inline POINT centre(const RECT &r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }


// The lobby as the user sees it once painting has settled, the mouse away
// from the buttons: no repaint pending and the picture unchanged over a
// tenth of a second (however long a loaded machine takes to get there).
inline TestPixels settled(const TableWindow &w)
{
    w.hover({5, 5});
    TestPixels last = w.shot();
    const DWORD start = GetTickCount();
    for (;;) {
        pump_until([] { return false; }, 100);
        TestPixels now = w.shot();
        const bool same = !GetUpdateRect(w.handle(), nullptr, FALSE) && same_picture(now, last);
        if (same || GetTickCount() - start > 20000)
            return now;
        last = now;
    }
}

// Checks a button: its face (found by colour in the strip, under y 400)
// holds caption pixels in the text colour, as wide as the caption measured
// in the strip's font, centred in the face. rows: the face rows the
// caption's letters fill (the sub-caption lies under them).
inline RECT check_button(const TestPixels &p, COLORREF face, COLORREF text, const char *caption, int first_row,
                  int last_row)
{
    RECT box = face_box(p, face, 400);
    EXPECT_GT(box.right - box.left, 20) << caption << ": no face in its colour";
    if (box.right - box.left <= 20)
        return box;
    RECT rows = {box.left + 2, box.top + first_row, box.right - 2, box.top + last_row};
    RECT span = colour_span(p, rows, text);
    const int expected = caption_width(caption);
    EXPECT_NEAR(expected, span.right - span.left, 6) << caption << ": caption width in the text colour";
    EXPECT_NEAR((box.left + box.right) / 2, (span.left + span.right) / 2, 4) << caption << ": not centred";
    return box;
}

inline const COLORREF kPlayFace = RGB(64, 64, 128), kPlayText = RGB(224, 224, 32);    // PLAY_BRIDGE area
inline const COLORREF kTipFace = RGB(255, 255, 64);                                  // TOOLTIP
inline const COLORREF kExploreFace = RGB(102, 204, 204), kExploreText = RGB(0, 0, 0); // EXPLORE_BRIDGE area

} // namespace table_e2e
