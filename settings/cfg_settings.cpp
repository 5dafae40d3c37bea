// Profile settings that the language code needs, with their initial values.
#include "settings/cfg_settings.h"

char g_cfg_language[3];
int g_cfg_font = -1;
int g_cfg_ui_language = 3;
int g_cfg_fatal_error;
