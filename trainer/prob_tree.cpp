// The problem play tree's ownership and the West hand a node carries.
#include "trainer/prob_tree.h"

PlayNode *g_prob_play_tree;
PlayNode *g_prob_tree_cursor;
int g_prob_tree_step = -1;
int g_prob_tree_keep_mode;

// CORVANE_LEAST_FORM: problem files are not read yet; the whole subtree is freed, keep mode is not honoured
void prob_free_play_tree(PlayNode *node)
{
    if (!node)
        return;
    for (int i = 0; i <= node->last_child && i < PROB_MAX_CHILDREN; i++)
        prob_free_play_tree(node->children[i]);
    delete node;
}

// CORVANE_LEAST_FORM: problem files are not read yet; West's hand stays as dealt
void prob_apply_node_west_hand(PlayNode *) {}
