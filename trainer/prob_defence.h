// The program's defence in a problem deal: the scripted tree, a small
// play search, the scripted rules, the beat-the-trick heuristic and the
// defenders' plan lists. Window-free: the hands are re-counted through
// tbl_arrange_hand_cards, whose window part runs through the table's hooks.
#pragma once

struct PlayNode;

extern int g_prob_defence_state;   // 0 scripted tree, 1 search, 2 rules and heuristic
extern int g_prob_branch_depth;    // card number where the script ended, 99 none
// The copy of the branch depth that undo clears; set when the program's own
// card reaches a node with plan lists. 99 none.
extern int g_prob_saved_branch_depth;
extern int g_prob_follow_suit;     // suit the next card must follow, 0 when leading
extern int g_prob_node_depth;
extern int g_prob_search_full;     // 1: the search counts tricks to the end
// The search runs on the window's thread: it examines at most this many
// positions (0: no bound). Past the bound it answers as if the defence could
// not beat the contract, and the rules and heuristic choose the card.
extern long g_prob_search_node_budget;
extern long g_prob_search_nodes;   // positions the last search examined
extern int g_prob_search_cut;      // 1 when the last search hit the bound
// [seat 1..4][suit 1..4]: count, the ranks held from high to low, then 255.
// While the search examines a line, a card in play in it is raised by 14.
extern int g_prob_suit_lists[5][5][16];
// [0 West, 1 East][1..13] card codes (suit * 20 + rank) the defender plays
// when it cannot follow; 0 empty. A negative code marks a card whose owner
// may move between the defenders. Once used, 100 is added to a positive
// entry and subtracted from a negative one.
extern int g_prob_plan_lists[2][14];

// Chooses the card for the seat on turn and leaves it at the current trick
// and position of the play record and as the selected card (g_tbl_card_suit,
// g_tbl_card_rank); moves the tree cursor to the node of that card.
void prob_choose_defence_card(PlayNode *node);
// Searches from the card at (trick, position), the card before the one to
// choose: the tricks needed (g_deal_contract_tricks) when declarer's side
// makes them whatever the defence does, 0 or -1 when the defence beats the
// contract. The card the search settled on for the next position is left
// there in the play record; every later entry of the record, the suit lengths
// and the suit lists are as before. Build the suit lists first.
int prob_search_tricks(int trick, int position);
void prob_build_suit_lists();
// suit * 30 + rank of a card of the node's player (the seat on turn without
// a node) that wins the trick for the defence, or 0.
int prob_beat_trick_card(PlayNode *node);
// Adds a child for the coming card to the node and selects it
// (g_prob_tree_step); 0 when the card is known, 1 when not.
int prob_add_play_node(PlayNode *node);
// Index of the node's child that stands for the card or a card equal to it
// (no other seat holds a rank between them), -1 none. With skip 1 the child
// selected by g_prob_tree_step is passed over.
int prob_find_matching_child(PlayNode *node, int player, int rank, int suit, int skip);
void prob_note_node(PlayNode *node);
inline int prob_trick_of_card(int n) { return (n - 1) / 4 + 1; }
inline int prob_position_of_card(int n) { return n % 4 == 0 ? 4 : n % 4; }

// The defence's part of a problem's restart: state 0, no branch depth, plan
// lists empty, the cursor on the root with no child selected. The play
// reset (prob_reset_play) calls it.
void prob_reset_defence();

// Helpers shared with the scripted rules. The current card is the one at
// g_prob_trick_number / g_prob_trick_position.
//
// The card number at which the seat first failed to follow the suit, read
// from the play record before the current card; 0 when it has not.
int prob_shown_out_at(int seat, int suit);
// The seat's lowest or highest unplayed card of the suit, 0 when none.
int prob_lowest_held(int seat, int suit);
int prob_highest_held(int seat, int suit);
// The suit led to the current trick, 0 while it is being led.
int prob_suit_led_now();
// 1 when the seat may play the card now: it holds it and follows suit when
// it can.
int prob_card_playable(int seat, int suit, int rank);
// Writes the card at the current trick and position (winner so far carried
// or taken) and selects it for the play engine.
void prob_write_current_card(int seat, int suit, int rank);
// The node's West cards become West's current 13 (played or not).
void prob_copy_west_cards(PlayNode *node);
// The first plan-list entry for the seat (a defender) that is unused, not of
// the suit to avoid and held by the seat, marked used and returned as
// suit * 20 + rank; 0 none. Entry by entry: the seat's own entry k, and with
// partner_too 1, where that one is empty, used or of the avoided suit, the
// partner's entry k.
int prob_take_plan_card(int seat, int avoid_suit, int partner_too);
