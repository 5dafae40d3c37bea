// Runs the real options sheet in the test's own process and drives it as
// its pages are driven from outside: the sheet is modal, so the test's steps
// run from a timer inside the sheet's message loop, and end by pressing OK
// or Cancel (or leave the sheet open for the driver to cancel).
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/cfg_options_sheet.h"

// Opens the sheet with the flags and runs drive(sheet) once the sheet shows;
// drive presses the sheet's buttons itself. When drive leaves the sheet
// open it is cancelled. The sheet's result.
INT_PTR run_options_sheet(int lobby_flag, int profile_flag, const std::function<void(HWND sheet)> &drive);

// The page window at index (every page is made when the sheet opens).
HWND options_page(HWND sheet, int index);
// The page shown now.
int options_current_page(HWND sheet);
// Shows the page at index, as a click on its tab does.
void options_show_page(HWND sheet, int index);
// Clicks a page's control (BM_CLICK: a check box flips and notifies).
void options_click(HWND page, int id);
// Types text into an edit (its EN_CHANGE reaches the page).
void options_type(HWND page, int id, const char *text);
// Selects item of a list box or combo and tells the page, as a click does;
// for a multiple-selection list, sets item's selection to on.
void options_select(HWND page, int id, int item, bool on = true);
// The sheet's Apply (applies, stays open), OK (applies, closes) and Cancel.
void options_apply(HWND sheet);
void options_ok(HWND sheet);
void options_cancel(HWND sheet);
// Whether the sheet's Apply button is enabled (some page marked changed).
bool options_apply_enabled(HWND sheet);
// The sheet is still open after the last press.
bool options_sheet_open(HWND sheet);
// Message boxes and the shell go through the platform stand-in
// (g_fake.boxes, g_fake.box_answer, g_fake.shell_files).
