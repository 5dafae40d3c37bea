// The problem side of the card play engine: the user's cards follow the
// play tree, the program answers for West and East, a take-back walks the
// tree back, and the play reset. See prob_play.h; the card steps are
// movie/card_play.cpp.
#include "trainer/prob_play.h"

#include <cstdlib>
#include <cstring>

#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "trainer/prob_defence.h"
#include "trainer/prob_tree.h"
#include "trainer/trainer_services.h"

// The stored line's next card and the call entered by the user (bidding
// box, keyboard, lesson): read by the window-free auction step.
int g_prob_play_count;

namespace {
bool child_ok(const PlayNode *node, int index)
{
    return node && index >= 0 && index <= node->last_child && index < PROB_MAX_CHILDREN
           && node->children[index];
}

// The node of the card about to be played or just played along the tree:
// the cursor, or its selected child.
PlayNode *designated_node()
{
    PlayNode *cursor = g_prob_tree_cursor;
    if (child_ok(cursor, g_prob_tree_step))
        return cursor->children[g_prob_tree_step];
    // The cursor stands on the card just played (the program's own, when
    // it plays twice in a row): the script's next card is its first child.
    const int number = prob_card_number(g_prob_trick_number, g_prob_trick_position);
    if (cursor && cursor->depth < number && child_ok(cursor, 0))
        return cursor->children[0];
    return cursor;
}

// Takes a node out of its parent's children (later ones move up a slot)
// and frees it with its subtree.
void unlink_and_free(PlayNode *node)
{
    PlayNode *parent = node->parent;
    if (parent) {
        int at = -1;
        for (int i = 0; i <= parent->last_child && i < PROB_MAX_CHILDREN; i++)
            if (parent->children[i] == node)
                at = i;
        if (at >= 0) {
            for (int i = at; i < parent->last_child && i + 1 < PROB_MAX_CHILDREN; i++) {
                parent->children[i] = parent->children[i + 1];
                if (parent->children[i])
                    parent->children[i]->slot = i;
            }
            if (parent->last_child >= 0 && parent->last_child < PROB_MAX_CHILDREN)
                parent->children[parent->last_child] = nullptr;
            parent->last_child--;
        }
    }
    if (g_prob_tree_cursor == node)
        g_prob_tree_cursor = parent;
    prob_free_play_tree(node);
}

// A node the play added beyond the script: deeper than the branch depth,
// below a node of the program's own play (the script's nodes hang below
// nodes of kind 0).
bool added_in_play(const PlayNode *node)
{
    return node && node->parent && node->depth > g_prob_branch_depth && node->parent->kind > 0;
}

// The user's card in a problem deal moves the tree's cursor to the child it
// matches; a leaf where the script hands over starts the program's own
// defence.
void follow_tree(int seat, int suit, int rank)
{
    if (!g_prob_tree_cursor)
        return;
    const int state = g_prob_defence_state;
    if (state == 1 || state == 2)
        prob_add_play_node(g_prob_tree_cursor);
    PlayNode *cursor = g_prob_tree_cursor;
    g_prob_tree_step = 0;
    g_prob_search_full = 0;
    int index = -1;
    if (state == 0) {
        index = prob_find_matching_child(cursor, seat, rank, suit, 0);
        if (!child_ok(cursor, index)) {
            index = -1;
            for (int i = 0; i <= cursor->last_child && i < PROB_MAX_CHILDREN; i++)
                if (cursor->children[i] && (index < 0 || cursor->children[i]->rank < cursor->children[index]->rank))
                    index = i;
        }
    } else if (child_ok(cursor, 0)) {
        index = 0;
    }
    if (!child_ok(cursor, index))
        return;
    PlayNode *child = cursor->children[index];
    g_prob_tree_cursor = child;
    if (child->last_child >= 0)
        return;
    if (state == 0 && child->kind == 1) {
        g_prob_defence_state = 1;
        g_prob_branch_depth = child->depth;
    }
    if (child->kind > 0) {
        g_prob_tree_step = -1;
        if (state != 0) {
            child->rank = rank;
            child->suit = suit;
            child->player = seat;
        }
    }
}

// The card when the defence chose none: the node's scripted card when the
// seat may play it, else the seat's lowest card of the suit led, else its
// lowest card in suit order. The cursor then moves as the defence moves it.
void fallback_defence_card(PlayNode *node, int seat, int *suit, int *rank)
{
    *suit = *rank = 0;
    if (node && g_prob_defence_state == 0 && prob_legal_card(seat, node->suit, node->rank)) {
        prob_apply_node_west_hand(node);
        *suit = node->suit;
        *rank = node->rank;
    }
    const int led = g_prob_trick_position > 1 ? g_prob_suit_led[g_prob_trick_number] : 0;
    for (int pass = 0; pass < 2 && !*suit; pass++)
        for (int s = 1; s <= 4 && !*suit; s++) {
            if (pass == 0 && s != led)
                continue;
            for (int r = 2; r <= 14; r++)
                if (prob_card_owner(s, r) == seat) {
                    *suit = s;
                    *rank = r;
                    break;
                }
        }
    if (g_prob_tree_step == -1 && child_ok(g_prob_tree_cursor, 0))
        g_prob_tree_step = 0;
    PlayNode *cursor = g_prob_tree_cursor;
    if (child_ok(cursor, g_prob_tree_step) && cursor != g_prob_play_tree) {
        g_prob_tree_cursor = cursor->children[g_prob_tree_step];
        g_prob_tree_step = -1;
    }
}

// The take-back's node: the last card's node along the tree (null when the
// tree does not reach it), walked back with the cards.
PlayNode *g_prob_undo_node;

void undo_begin(int last_number)
{
    PlayNode *node = g_prob_tree_cursor;
    PlayNode *selected = designated_node();
    if (selected && selected != node && selected->depth == last_number)
        node = selected;
    if (node && node->depth != last_number)
        node = nullptr;                 // the tree does not reach this card
    g_prob_undo_node = node;
}

// The program's card before the user's: the node goes back to its parent,
// freed when the play added it.
void undo_step_back()
{
    PlayNode *child = g_prob_undo_node;
    if (!child)
        return;
    g_prob_undo_node = child->parent;
    if (added_in_play(child))
        unlink_and_free(child);
}

void undo_card_back(int suit, int rank)
{
    // A plan-list entry used for this card is free again.
    const int code = suit * 20 + rank;
    for (auto &list : g_prob_plan_lists)
        for (int i = 1; i <= 13; i++) {
            if (list[i] > 100 && list[i] - 100 == code)
                list[i] -= 100;
            else if (list[i] < -100 && list[i] + 100 == -code)
                list[i] += 100;
        }
}

// The user's card is back in hand: the defence's state follows the node,
// and the cursor stands on its parent.
void undo_end(int trick, int pos)
{
    PlayNode *node = g_prob_undo_node;
    g_prob_undo_node = nullptr;
    if (!node)
        return;
    const int number = prob_card_number(trick, pos);
    prob_apply_node_west_hand(node);
    PlayNode *parent = node->parent;
    if (number <= g_prob_saved_branch_depth)
        g_prob_saved_branch_depth = 99;
    if (number <= g_prob_branch_depth) {
        g_prob_defence_state = 0;   // back on the script
        g_prob_branch_depth = 99;
    } else {
        g_prob_defence_state = node->kind;
    }
    if (added_in_play(node))
        unlink_and_free(node);
    g_prob_tree_step = -1;
    g_prob_tree_cursor = parent;
    if (!parent) {                  // back before the opening lead
        g_prob_tree_cursor = g_prob_play_tree;
    }
}

void defence_took_trick()
{
    if (g_prob_defence_state == 2)
        g_prob_defence_state = 1;
}

const ProbProblemSide k_problem_side = {follow_tree, defence_took_trick, undo_begin,
                                        undo_step_back, undo_card_back, undo_end};

} // namespace

void prob_reset_play()
{
    // Every deal's play starts here: a problem deal's cards follow its tree.
    prob_set_problem_side(&k_problem_side);
    g_prob_ew_tricks = g_res_ns_tricks = 0;
    g_prob_trick_number = 1;
    g_prob_trick_position = 1;
    g_prob_contract_made = g_prob_line_failed = 0;
    g_tbl_card_suit = g_tbl_card_rank = 0;
    g_prob_current_player = 0;
    memset(g_prob_trick_winners, 0, sizeof g_prob_trick_winners);
    memset(g_prob_suit_led, 0, sizeof g_prob_suit_led);
    memset(g_prob_trick_leaders, 0, sizeof g_prob_trick_leaders);
    memset(g_prob_void_marks, 0, sizeof g_prob_void_marks);
    prob_clear_marks();
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            g_prob_card_owners[suit][rank] = std::abs(g_prob_card_owners[suit][rank]);
    // With every card back in its hand, what a seat holds is what it was dealt.
    tbl_arrange_hand_cards(1, 4, 1, 4);
    for (int seat = 1; seat <= 4; seat++) {
        g_prob_last_entry_suit[seat] = 1;
        for (int suit = 1; suit <= 4; suit++)
            lobby_set_suit_count(seat, suit, tbl_suit_length(seat, suit));
    }
    // The defence starts on the script, at the opening lead.
    prob_reset_defence();
    // Outside hand-record play West leads.
    g_prob_current_player = g_prob_deal_list_open ? 0 : 2;
    if (prob_problem_mode())
        g_prob_seat_on_turn = g_prob_current_player;
}

void prob_computer_play()
{
    const int trick = g_prob_trick_number, pos = g_prob_trick_position;
    const int seat = g_prob_seat_on_turn;
    if (!prob_problem_mode() || prob_deal_decided() || trick < 1 || trick > 13 || pos < 1 || pos > 4 || !prob_program_seat(seat))
        return;
    g_prob_current_player = seat;
    PlayNode *node = designated_node();
    // The slot is emptied first: a defence that chooses nothing leaves it so.
    PlayedCard card = deal_played_card(trick, pos);
    card.seat = seat;
    card.suit = card.rank = 0;
    deal_set_played_card(trick, pos, card);
    prob_choose_defence_card(node);
    card = deal_played_card(trick, pos);
    int suit = card.suit, rank = card.rank;
    // The program never plays a card it does not hold or revokes.
    if (!prob_legal_card(seat, suit, rank))
        fallback_defence_card(node, seat, &suit, &rank);
    if (!prob_valid_card(suit, rank))
        return;
    card.seat = seat;
    card.suit = suit;
    card.rank = rank;
    deal_set_played_card(trick, pos, card);
    g_tbl_card_suit = suit;
    g_tbl_card_rank = rank;
    g_prob_last_entry_suit[seat] = suit;
    prob_complete_card_play();
}

int prob_deal_verdict(int text_pane)
{
    if (g_prob_line_failed)
        return DEAL_VERDICT_INCORRECT;
    if (!text_pane && g_prob_contract_made)
        return DEAL_VERDICT_CORRECT;
    return DEAL_VERDICT_INCOMPLETE;
}
