// Hand-built play trees for the engine's tests: deals where West holds the
// hearts, so every node's West cards are the thirteen hearts.
#pragma once

#include "trainer/prob_tree.h"

// A node for seat's card (suit, rank) below parent (null: the root, the
// opening lead), in the next free slot.
inline PlayNode *prob_test_node(PlayNode *parent, int seat, int suit, int rank, int kind = 0)
{
    PlayNode *n = new PlayNode;
    n->suit = suit;
    n->rank = rank;
    n->player = seat;
    n->kind = kind;
    n->parent = parent;
    n->depth = parent ? parent->depth + 1 : 1;
    for (int i = 0; i < 13; i++)
        n->west_cards[i] = 2 * 20 + 2 + i; // the hearts
    if (parent) {
        n->slot = ++parent->last_child;
        parent->children[n->slot] = n;
    }
    return n;
}
