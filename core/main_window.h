// The program's main window ("New Deal Window"): its handle, which every
// subsystem reads to post to it, to own its dialogs and to ask for repaints.
// The table makes the window and sets the handle (tbl_create_main_window).
#pragma once

#include <windows.h>

extern HWND g_tbl_main_window; // null while none
