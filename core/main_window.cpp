// The main window's handle (main_window.h).
#include "core/main_window.h"

HWND g_tbl_main_window;
