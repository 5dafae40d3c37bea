// Checks of a contents page as the user sees it, shared by the book and the
// training-product journeys.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/journeys/user_journey.h"
#include "tests/support/screenshot.h"

namespace contents_steps {

// The pane between a contents page that ends above the toolbar (a wide or
// maximised window) and the toolbar is painted in one colour, not black (never
// painted) and not holding rows of what the screen showed there before (the
// table's lower pane, the toolbar of the smaller window before it grew). The
// page's bottom is found down its right edge, from the page's colour at the
// top right; the toolbar's top from its window.
inline testing::AssertionResult pane_under_page_painted(HWND main, const TestPixels &p)
{
    int bar_top = p.height();
    if (HWND bar = FindWindowExA(main, nullptr, "ToolbarWindow32", nullptr)) {
        RECT r = {};
        GetWindowRect(bar, &r);
        POINT at = {r.left, r.top};
        ScreenToClient(main, &at);
        if (at.y > 0 && at.y < bar_top)
            bar_top = at.y;
    }
    const int x = p.width() - 10;
    const COLORREF page = p.at(x, 30);
    int y = 30;
    while (y < bar_top && p.at(x, y) == page)
        y++;
    const RECT strip = {2, y + 2, p.width() - 2, bar_top - 2};
    if (strip.bottom - strip.top < 3)
        return testing::AssertionSuccess(); // the page reaches the toolbar
    const COLORREF pane = p.at(p.width() / 2, strip.top);
    if (pane == RGB(0, 0, 0))
        return testing::AssertionFailure() << "the pane under the page (rows " << strip.top << "-" << strip.bottom
                                           << ") is black: never painted";
    const int area = (strip.right - strip.left) * (strip.bottom - strip.top);
    const int other = area - count_colour(p, strip, pane);
    if (other)
        return testing::AssertionFailure() << other << " pixels of the pane under the page (rows " << strip.top << "-"
                                           << strip.bottom << ") are not its colour: something stale is left there";
    return testing::AssertionSuccess();
}

} // namespace contents_steps
