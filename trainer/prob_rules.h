// Scripted defender rules of a problem deal: conditions on the position,
// West's cards and the card to play. Window-free.
//
// A rule is a row of 50 values: [0] the number of conditions minus 1; from
// [1] the conditions, each a seat code + 200 (1..4 a seat, 5 West or East,
// 6 South or North), a kind 1..10 and the kind's arguments; [36] the card
// to play (suit * 20 + rank, + 100 for East's: the seat to play is used
// either way; rank 0 the lowest of the suit, rank 15 the highest, 1 a low
// card of the suit led or a plan-list discard, 0 none); [37..49] West's
// cards, 200 ending the list, a rank of 0 standing for a card of that suit.
#pragma once

struct PlayNode;

constexpr int PROB_RULE_VALUES = 50;
constexpr int PROB_MAX_RULES = 100;
constexpr int PROB_RULE_CARD = 36;       // index of the card to play
constexpr int PROB_RULE_WEST_LIST = 37;  // first index of West's cards
extern int g_prob_rules[PROB_MAX_RULES][PROB_RULE_VALUES];
extern int g_prob_last_rule; // -1 none

// Tries rule i in the current position (for the node's player and card
// number when a node is given, else the seat on turn). 1 when the rule
// applied: West holds the rule's cards (East the other unseen ones), the
// rule's card, if it names one, is at the current trick and position, and
// the node's West cards are West's current cards. 0 otherwise, with the
// card owners as before (a rule whose card cannot be chosen keeps its new
// layout of the defenders' hands).
int prob_apply_rule(int rule, PlayNode *node);
// The card value of rule i with East's + 100 taken off; 0 for no rule.
int prob_rule_card_code(int rule);
