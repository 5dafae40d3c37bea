// Scripted defender rules of a problem deal: conditions on the position,
// West's cards and the card to play. Window-free.
#pragma once

struct PlayNode;

constexpr int PROB_RULE_VALUES = 50;
constexpr int PROB_MAX_RULES = 100;
extern int g_prob_rules[PROB_MAX_RULES][PROB_RULE_VALUES];
extern int g_prob_last_rule; // -1 none

// 1 when the rule applied (its card, if it names one, is at the current
// trick and position), else 0.
int prob_apply_rule(int rule, PlayNode *node);
