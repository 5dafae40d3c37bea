// The overlap tests of the two pop-up windows. The pop-ups are children of
// the main window placed over the box they show, so their window rectangle,
// taken in the main window's client coordinates, is where they cover it.
#include "core/tbl_popup_overlap.h"

#include "core/main_window.h"

HWND g_tbl_tooltip_window, g_tbl_profile_window;

static int under_popup(HWND popup, RECT r)
{
    if (!popup || !g_tbl_main_window || !IsWindow(popup) || !IsWindowVisible(popup))
        return 0;
    RECT placed;
    if (!GetWindowRect(popup, &placed))
        return 0;
    MapWindowPoints(HWND_DESKTOP, g_tbl_main_window, (POINT *)&placed, 2);
    RECT both;
    return IntersectRect(&both, &placed, &r) ? 1 : 0;
}

int tbl_rect_under_profile_popup(RECT r)
{
    return under_popup(g_tbl_profile_window, r);
}

int tbl_rect_under_tooltip_popup(RECT r)
{
    return under_popup(g_tbl_tooltip_window, r);
}
