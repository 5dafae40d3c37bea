// The "Online colors" dialog: the colour-item list, a preview of the
// selected item's colours, its background and foreground choosers, a
// colour file to load and the help page. Its commands are those of every
// window showing the colour-item list (settings/cfg_color_dialogs.h); the
// changes act at once and Close keeps them.
#pragma once

#include <windows.h>

// Builds the colour-item list anew and runs "ONLINECOLORS" modally, owned
// by the OPTIONS dialog (the main window when none is open); returns when
// it ends.
void cfg_show_onlinecolors();
// The dialog procedure of "ONLINECOLORS".
INT_PTR CALLBACK cfg_onlinecolors_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// The caption and the five buttons from the catalogue; nothing for null.
void cfg_onlinecolors_set_texts(HWND dialog);
// WM_PAINT: the preview box under the list, in the preview colours, with
// "Sample" and the item's name while an item is selected.
void cfg_onlinecolors_paint(HWND dialog);
