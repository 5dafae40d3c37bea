// Settings as start-up and shutdown use them: defaults and the profile's
// load and save. The colours and their brushes are in settings/cfg_colors.h.
#pragma once

#include <windows.h>

#include "settings/cfg_settings.h"

extern int g_cfg_window_left, g_cfg_window_top;
extern int g_cfg_client_maximized; // the main window was maximized
extern int g_cfg_animate_speed;
extern HWND g_cfg_options_sheet;  // the options property sheet while open
extern HWND g_cfg_options_dialog; // the OPTIONS dialog while open

void cfg_set_default_settings();
void cfg_reload_settings();
// Loads the settings of the login name's profile.
void cfg_load_settings();
void cfg_save_settings();
// The options property sheet (lobby and profile flags 0 from the table).
void cfg_show_options(int lobby_flag, int profile_flag);
// The dialog procedure of the offline "OPTIONS" dialog.
INT_PTR CALLBACK cfg_options_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// The colour chooser for one table-diagram colour (1051-1054, 1056-1059).
void cfg_choose_diagram_color(HWND owner, int id);
