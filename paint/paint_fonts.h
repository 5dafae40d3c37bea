// Fonts of the table and lobby painters and the main window's painter.
#pragma once

#include <windows.h>

void paint_create_fonts();      // main font set of the table and lobby views
void paint_init_table_fonts();  // the two fonts of the table window
void paint_delete_fonts();      // deletes every font made above
// WM_PAINT of the main window.
void paint_table_window(HWND window, HDC dc, const RECT *client);
