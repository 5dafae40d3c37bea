// Settings at start-up: the defaults of the profile (cfg_profile_io.cpp);
// the colours get theirs from cfg_reset_colors, which start-up runs next.
#include "settings/cfg_startup.h"

HWND g_cfg_options_sheet;

void cfg_set_default_settings()
{
    cfg_set_profile_defaults();
}
