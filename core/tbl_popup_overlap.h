// Whether a rectangle of the main window's client area lies under one of the
// two pop-up windows ("VRXProfile", "VRXTooltip"): painters that draw
// straight onto the window (the lobby's blinking notices) skip what a
// visible pop-up covers.
#pragma once

#include <windows.h>

// The two pop-ups, children of the main window (table/tbl_popups.cpp makes
// and shows them); null when none.
extern HWND g_tbl_tooltip_window, g_tbl_profile_window;

// 1 when r (main-window client coordinates) overlaps the pop-up while it
// exists and is visible, else 0.
int tbl_rect_under_profile_popup(RECT r);
int tbl_rect_under_tooltip_popup(RECT r);
