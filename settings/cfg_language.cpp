// The interface language number. See cfg_language.h.
#include "settings/cfg_language.h"

int g_cfg_ui_language = 3;
