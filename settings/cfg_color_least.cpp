// The colour keys of the profile until the colour scheme is built.
#include "settings/cfg_profile.h"

int g_cfg_colors_changed;

// CORVANE_LEAST_FORM: the colour scheme is not built; the profile's colour keys are not read
void cfg_load_colors() {}
// CORVANE_LEAST_FORM: the colour scheme is not built; no colour key is written
void cfg_save_colors() {}
