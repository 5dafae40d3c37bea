// The program's main window ("New Deal Window"): its handle, which every
// subsystem reads to post to it, to own its dialogs and to ask for repaints.
// The table makes the window and sets the handle (tbl_create_main_window).
#pragma once

#include <windows.h>

extern HWND g_tbl_main_window; // null while none
// Its layout as the table last laid it out: the toolbar's height (of its
// window rectangle), the window's size, the right pane's left edge and the
// board's bottom.
extern int g_tbl_toolbar_height;
extern int g_tbl_window_width, g_tbl_window_height, g_tbl_right_pane_x, g_tbl_board_bottom;

// Asks the main window for a repaint: of the whole window as its parts lie
// (tbl_request_repaint), or of the table's part (tbl_request_table_repaint,
// the whole window while online); update_now 1 paints at once. The table
// answers, knowing the window's layout; the wiring hands its answers in
// (app/app_hooks.cpp).
void tbl_request_repaint(int update_now);
void tbl_request_table_repaint(int update_now);
struct TblRepaintHooks {
    void (*window)(int update_now);
    void (*table_part)(int update_now);
};
extern const TblRepaintHooks g_tbl_repaint_hooks;
