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

// Registers "Contents window", "Question box", "Linear box"; non-zero on success.
int lesson_register_window_classes();
void prob_init_stub();
void prob_free_play_tree(ProbPlayNode *node);
void book_close(int save);
