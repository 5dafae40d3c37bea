// The program's defence in a problem deal.
#include "trainer/prob_defence.h"

#include "trainer/prob_tree.h"

int g_prob_defence_state;
int g_prob_branch_depth = 99;
int g_prob_follow_suit;
int g_prob_node_depth;
int g_prob_search_full;
int g_prob_suit_lists[5][5][16];
int g_prob_plan_lists[2][14];

// CORVANE_LEAST_FORM: the program's defence is not built; no card is chosen
void prob_choose_defence_card(PlayNode *) {}
// CORVANE_LEAST_FORM: the play search is not built; the defence never beats the contract
int prob_search_tricks(int, int)
{
    return 0;
}
// CORVANE_LEAST_FORM: the play search is not built; the suit lists stay empty
void prob_build_suit_lists() {}
// CORVANE_LEAST_FORM: the defence heuristic is not built; no card beats the trick
int prob_beat_trick_card(PlayNode *)
{
    return 0;
}
// CORVANE_LEAST_FORM: the tree does not grow during play yet
int prob_add_play_node(PlayNode *)
{
    return 0;
}
// CORVANE_LEAST_FORM: the tree is not followed yet; no child matches
int prob_find_matching_child(PlayNode *, int, int, int, int)
{
    return -1;
}
// CORVANE_LEAST_FORM: the tree is not followed yet
void prob_note_node(PlayNode *) {}
