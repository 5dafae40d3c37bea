// The state of the rubber score text that rules_board.h declares, defined here below every
// folder that reads it; app/ does the work.
#include "core/rules_board.h"

char g_rules_rubber_text[RULES_RUBBER_TEXT_SIZE];
