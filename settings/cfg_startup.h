// Settings as start-up and shutdown use them: defaults, the saved login, the
// country list. The colours and their brushes are in settings/cfg_colors.h.
#pragma once

#include <windows.h>

#include "settings/cfg_settings.h"

extern char g_cfg_login_name[11];
extern char g_cfg_login_password[11]; // wiped when the session ends
extern int g_cfg_window_left, g_cfg_window_top;
extern int g_cfg_client_maximized; // the main window was maximized
extern int g_cfg_animate_speed;
extern HWND g_cfg_options_sheet;  // the options property sheet while open
extern HWND g_cfg_options_dialog; // the OPTIONS dialog while open

void cfg_set_default_settings();
void cfg_load_login();
void cfg_load_countries();
void cfg_free_country_pictures();
void cfg_reload_settings();
// Loads the settings of the login name's profile.
void cfg_load_settings();
void cfg_save_settings();
extern int g_cfg_country_count; // countries in the country list
// The options property sheet (lobby and profile flags 0 from the table).
void cfg_show_options(int lobby_flag, int profile_flag);
// The dialog procedure of the offline "OPTIONS" dialog.
INT_PTR CALLBACK cfg_options_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// The colour chooser for one table-diagram colour (1051-1054, 1056-1059).
void cfg_choose_diagram_color(HWND owner, int id);
