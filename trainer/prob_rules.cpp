// Scripted defender rules.
#include "trainer/prob_rules.h"

int g_prob_rules[PROB_MAX_RULES][PROB_RULE_VALUES];
int g_prob_last_rule = -1;

// CORVANE_LEAST_FORM: the scripted rules are not built; no rule applies
int prob_apply_rule(int, PlayNode *)
{
    return 0;
}
