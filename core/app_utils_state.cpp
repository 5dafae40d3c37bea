// The state of the variation walk that app_utils.h declares, defined here below every
// folder that reads it; app/ does the work.
#include "core/app_utils.h"

AppVariationNode *g_app_variation_cursor;
int g_app_variation_walking;
