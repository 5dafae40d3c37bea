// Settings at start-up: the defaults of the profile (cfg_profile_io.cpp);
// the colours get theirs from cfg_reset_colors, which start-up runs next.
#include "settings/cfg_startup.h"

HWND g_cfg_options_sheet;
HWND g_cfg_options_dialog;

void cfg_set_default_settings()
{
    cfg_set_profile_defaults();
}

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
