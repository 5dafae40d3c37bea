// The bidding box's window side (tbl_bidbox_win.cpp), as the table's mouse
// handlers call it.
#pragma once

#include <windows.h>

// Hover at a press or a move, and the commit of a formed call at the
// release (x, y).
int tbl_bidding_box_hover(HWND window, int x, int y);
void tbl_commit_call(HWND window, int x, int y);
