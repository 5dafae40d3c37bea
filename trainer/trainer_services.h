// Offline trainer: the lesson window classes, the problem play tree and the
// book, as start-up and shutdown use them.
#pragma once

struct ProbPlayNode;

extern int g_trainer_status_shown[4];
extern int g_trainer_list_index; // position in the deal list of the current level
extern int g_trainer_list_last;  // its last position
extern int g_prob_deal_list_open;
extern int g_prob_play_count;
extern ProbPlayNode *g_prob_play_tree;
extern int g_lesson_call_level;  // -1 none, 0 with kind 1 pass, 2 double, 3 redouble, or 1..7
extern int g_lesson_call_strain; // 0 NT, 1 S, 2 H, 3 D, 4 C
extern char g_lesson_item_path[260];   // the current picture or item path
extern int g_prob_card_owners[5][15];  // owner seat per [suit 1..4][rank 2..14], negated once played
extern int g_prob_dummy_seat;          // -1 unknown
extern int g_prob_line_failed;
extern int g_prob_seat_on_turn;        // 1..4, 0 after the last trick
extern int g_prob_trick_number;        // 1..13, 14 when all are played
extern int g_prob_trick_position;      // 1..4, 5 after the fourth card
extern int g_prob_tricks_remaining;
extern int g_trainer_document_mode;

// Registers "Contents window", "Question box", "Linear box"; non-zero on success.
int lesson_register_window_classes();
void prob_init_stub();
void prob_free_play_tree(ProbPlayNode *node);
void book_close(int save);
