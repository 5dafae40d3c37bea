// The offline client's one-page OPTIONS dialog: the table's display
// switches, sound and voice, the table font, the deck, the felt, the
// interface language and the diagram colours, with OK, Apply, Cancel and
// Help. Online the main window's options command opens the options sheet
// instead (settings/cfg_options_sheet.h).
#pragma once

#include <windows.h>

extern HWND g_cfg_options_dialog; // the OPTIONS dialog while open

// The dialog procedure of "OPTIONS", run modally by the main window's
// options command while offline.
INT_PTR CALLBACK cfg_options_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
