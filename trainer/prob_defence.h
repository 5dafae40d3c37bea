// The program's defence in a problem deal: the scripted tree, a small
// play search, the scripted rules, the beat-the-trick heuristic and the
// defenders' plan lists. Window-free.
#pragma once

struct PlayNode;

extern int g_prob_defence_state;   // 0 scripted tree, 1 search, 2 rules and heuristic
extern int g_prob_branch_depth;    // card number where the script ended, 99 none
extern int g_prob_follow_suit;     // suit the next card must follow, 0 when leading
extern int g_prob_node_depth;
extern int g_prob_search_full;     // 1: the search counts tricks to the end
extern int g_prob_suit_lists[5][5][16]; // [seat][suit]: count, ranks high to low, 255
extern int g_prob_plan_lists[2][14];    // [West, East][1..13] card codes, 0 empty

// Chooses the card for the seat on turn and leaves it at the current trick
// and position of the play record.
void prob_choose_defence_card(PlayNode *node);
// Searches from the card at (trick, position): the tricks needed when
// declarer's side makes the contract, 0 or -1 when the defence beats it.
int prob_search_tricks(int trick, int position);
void prob_build_suit_lists();
int prob_beat_trick_card(PlayNode *node);
int prob_add_play_node(PlayNode *node);
int prob_find_matching_child(PlayNode *node, int player, int rank, int suit, int skip);
void prob_note_node(PlayNode *node);
inline int prob_trick_of_card(int n) { return (n - 1) / 4 + 1; }
inline int prob_position_of_card(int n) { return n % 4 == 0 ? 4 : n % 4; }
