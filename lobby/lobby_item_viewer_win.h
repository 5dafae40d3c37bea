// A received picture or text shown inside the program: one window beside
// the main window, captioned with the file's name, closed with Escape or
// its close box. A second item replaces what the window shows.
#pragma once

#include <windows.h>

#include <string>

// The bitmap file at path; false (nothing shown) when it is no bitmap.
bool lobby_show_item_picture(HWND owner, const char *path, const char *title);
// The text, shown read-only as it stands (bytes below 32 other than TAB,
// CR and LF shown as blanks).
bool lobby_show_item_text(HWND owner, const std::string &text, const char *title);
// The viewer window, null when none is open.
HWND lobby_item_viewer();
void lobby_close_item_viewer();
