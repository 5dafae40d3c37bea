// The main window's paint frame: one off-screen bitmap that outlives the
// paints, the view dispatch, the table background and the single copy to the
// screen. Painters of the table parts draw into the frame's drawing DC.
#pragma once

#include <windows.h>

#include <ctime>

#include "paint/kit/paint_marks.h"

// WM_PAINT of the main window.
void paint_table_window(HWND window);
// The same frame drawn onto a given screen DC (WM_PRINTCLIENT).
void paint_table_to_dc(HWND window, HDC screen);

// The split layout: the table above a text panel, whose top is then the
// table's bottom (g_tbl_board_bottom + 1).
bool paint_split_layout();
// The big table: BIG_DEAL on, or the wide client offline.
bool paint_big_table();
