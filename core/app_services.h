// Services of the program that any subsystem may call: the orderly exit, the
// work folder's cleanup, the main window's mode and chapter buttons, the
// NetBIOS address and opening a link from outside. The program-wide data is
// in app_globals.h.
#pragma once

#include <windows.h>

// The orderly exit: runs once, releases what start-up made, posts WM_QUIT.
// window: the frame whose timers stop, or null.
void app_shutdown(HWND window);
// Deletes the files in "temp" (not its folders).
void app_empty_temp_folder();
void app_cancel_main_mode();
void app_read_netbios_address();
void app_update_chapter_buttons();

// Opens a link from outside with the shell, after util_check_url; a refused
// link is logged and not opened. True when it was handed to the shell.
bool app_shell_open_url(HWND owner, const char *text);
