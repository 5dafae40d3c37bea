// Settings as start-up and shutdown use them: the defaults. The profile's
// load and save are in settings/cfg_profile_io.h, the colours and their
// brushes in settings/cfg_colors.h.
#pragma once

#include <windows.h>

#include "settings/cfg_options_dialog.h"
#include "settings/cfg_profile_io.h"
#include "settings/cfg_settings.h"

extern HWND g_cfg_options_sheet;  // the options property sheet while open

void cfg_set_default_settings();
