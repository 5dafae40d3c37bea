// The main window's handle and its repaint requests (main_window.h).
#include "core/main_window.h"

HWND g_tbl_main_window;
int g_tbl_toolbar_height;
int g_tbl_window_width = 800, g_tbl_window_height = 525, g_tbl_right_pane_x = 551,
    g_tbl_board_bottom = 406;

void tbl_request_repaint(int update_now)
{
    if (g_tbl_repaint_hooks.window)
        g_tbl_repaint_hooks.window(update_now);
}

void tbl_request_table_repaint(int update_now)
{
    if (g_tbl_repaint_hooks.table_part)
        g_tbl_repaint_hooks.table_part(update_now);
}
