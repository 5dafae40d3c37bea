// Settings: the least start-up needs until the profile code is built;
// nothing is read from or written to a profile yet.
#include "settings/cfg_startup.h"

int g_cfg_window_left, g_cfg_window_top;
int g_cfg_client_maximized;
int g_cfg_animate_speed;
HWND g_cfg_options_sheet;
HWND g_cfg_options_dialog;

// CORVANE_LEAST_FORM: the settings catalogue is not built; the settings keep their initial values
void cfg_set_default_settings() {}

// CORVANE_LEAST_FORM: the profile is not read yet; nothing to reload
void cfg_reload_settings() {}
// CORVANE_LEAST_FORM: the profile is not read yet; the settings keep their values
void cfg_load_settings() {}
// CORVANE_LEAST_FORM: the profile is not written yet; nothing is saved
void cfg_save_settings() {}

// CORVANE_LEAST_FORM: the options property sheet is not built
void cfg_show_options(int, int) {}

// CORVANE_LEAST_FORM: the offline OPTIONS dialog is not built; it closes at once
INT_PTR CALLBACK cfg_options_dlgproc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

// CORVANE_LEAST_FORM: the diagram colours are not chosen yet
void cfg_choose_diagram_color(HWND, int) {}
