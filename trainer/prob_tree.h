// A problem deal's play tree: one node per card the script knows, children
// by slot, with West's cards at each node and, where the script hands over
// to the program, the defenders' plan lists. Window-free.
#pragma once

constexpr int PROB_MAX_CHILDREN = 6;

struct PlayNode {
    int rank = 0;        // 2..14, 0 while not known
    int suit = 0;        // 1..4, 0 while not known
    int last_child = -1; // index of the last child, -1 for a leaf
    int player = 0;      // seat 1..4 that plays the card
    int slot = 0;        // index among the parent's children
    int depth = 0;       // card number 1..52 (1 = the opening lead)
    int kind = 0;        // 0 scripted, 1 the program searches from here, 2 as 1 with plan lists
    int west_cards[13] = {};      // card codes (suit * 20 + rank) West holds here
    int plan_lists[2][14] = {};   // West's and East's plan lists (kind 2)
    PlayNode *parent = nullptr;
    PlayNode *children[PROB_MAX_CHILDREN] = {};
};

extern PlayNode *g_prob_play_tree;   // the root (the opening lead), null when none
extern PlayNode *g_prob_tree_cursor; // the node of the last card played along the tree
extern int g_prob_tree_step;         // the cursor's selected child, -1 none
extern int g_prob_tree_keep_mode;    // a restart keeps the scripted nodes (see prob_free_play_tree)

// Frees the subtree (null does nothing). In keep mode only the nodes added
// during play below the branch depth go.
void prob_free_play_tree(PlayNode *node);
// Makes West's cards those of the node; the other unseen defender cards go to East.
void prob_apply_node_west_hand(PlayNode *node);
