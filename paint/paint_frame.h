// The main window's paint frame: one off-screen bitmap that outlives the
// paints, the view dispatch, the table background and the single copy to the
// screen. Painters of the table parts draw into the frame's drawing DC.
#pragma once

#include <windows.h>

#include <ctime>

extern HBITMAP g_tbl_offscreen_bitmap; // made by the paint; deleted on WM_SIZE and WM_DESTROY
extern int g_tbl_paint_frozen;         // 1: copy the last picture, draw nothing new
extern int g_tbl_paintnot;             // 1: draw into the bitmap, leave the screen alone
extern int g_tbl_layout_log_on;        // 1: each way out writes tbl_log_layout
extern int g_paint_link_count;         // links the text painters placed, -1 none
extern int g_paint_link_hover;         // link under the pointer, -1 none
extern int g_paint_link_pressed;       // link the button went down on, -1 none
extern time_t g_tbl_last_paint_time;   // seconds, when the last paint began

// WM_PAINT of the main window.
void paint_table_window(HWND window);
// The same frame drawn onto a given screen DC (WM_PRINTCLIENT).
void paint_table_to_dc(HWND window, HDC screen);

// The split layout: the table above a text panel, whose top is then the
// table's bottom (g_tbl_board_bottom + 1).
bool paint_split_layout();
// The big table: BIG_DEAL on, or the wide client offline.
bool paint_big_table();
