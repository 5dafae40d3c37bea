// The problem play tree's ownership and the West hand a node carries.
#include "trainer/prob_tree.h"

#include "core/tbl_state.h"
#include "movie/deal_in_play.h"
#include "trainer/prob_defence.h"
#include "trainer/trainer_services.h"

PlayNode *g_prob_play_tree;
PlayNode *g_prob_tree_cursor;
int g_prob_tree_step = -1;
int g_prob_tree_keep_mode;

namespace {

void free_all(PlayNode *node)
{
    for (int i = 0; i <= node->last_child && i < PROB_MAX_CHILDREN; i++)
        if (node->children[i])
            free_all(node->children[i]);
    delete node;
}

// Returns true when the node was freed.
bool free_node(PlayNode *node)
{
    g_prob_follow_suit = node->suit;
    g_prob_node_depth = node->depth;
    int first_kind = 0;
    for (int i = 0; i <= node->last_child && i < PROB_MAX_CHILDREN; i++) {
        PlayNode *child = node->children[i];
        if (!child)
            continue;
        if (i == 0)
            first_kind = child->kind;
        if (free_node(child))
            node->children[i] = nullptr;
    }
    if (!g_prob_tree_keep_mode) {
        delete node;
        return true;
    }
    if (node->depth == g_prob_branch_depth) {
        // Where the script hands over: the branch the program searched goes.
        if (node->last_child >= 0 && first_kind > 0) {
            for (int i = 0; i <= node->last_child && i < PROB_MAX_CHILDREN; i++)
                if (node->children[i]) {
                    free_all(node->children[i]);
                    node->children[i] = nullptr;
                }
            node->last_child = -1;
        }
        return false;
    }
    if (node->depth > g_prob_branch_depth && node->parent && node->parent->kind > 0) {
        free_all(node);   // added during play
        return true;
    }
    // A kept node announces only the children it still has.
    while (node->last_child >= 0 &&
           (node->last_child >= PROB_MAX_CHILDREN || !node->children[node->last_child]))
        node->last_child--;
    return false;
}

} // namespace

void prob_free_play_tree(PlayNode *node)
{
    if (!node)
        return;
    free_node(node);
    // The cursor may have stood on a node that went.
    g_prob_tree_cursor = nullptr;
}

void prob_apply_node_west_hand(PlayNode *node)
{
    if (!node)
        return;
    bool all_west = true;
    for (int card : node->west_cards) {
        const int owner = prob_card_owner(card / 20, card % 20);
        if (owner != 2 && owner != -2)
            all_west = false;
    }
    if (all_west)
        return;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            const int owner = prob_card_owner(suit, rank);
            if (owner == 2 || owner == 0)
                prob_set_card_owner(suit, rank, 4);
        }
    // Only a defender's card (or one nobody holds) moves: a node naming a
    // card of South or North, as a damaged file may, never takes it from
    // the user's hands.
    for (int card : node->west_cards) {
        const int suit = card / 20, rank = card % 20;
        if (!prob_valid_card(suit, rank))
            continue;
        const int owner = prob_card_owner(suit, rank);
        if (owner == 0 || owner == 2 || owner == 4)
            prob_set_card_owner(suit, rank, 2);
    }
    if (g_trainer_document_mode == 1)
        tbl_arrange_hand_cards(1, 4, 1, 4);
}
