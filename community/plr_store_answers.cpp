// The store's answers for the user's lists (plr_store_answers.h).
#include "community/plr_store_answers.h"

// CORVANE_LEAST_FORM: the store's friends and enemies list is not read yet; the lists stay as the local files gave them
void plr_parse_friend_enemy_list(const char *) {}

// CORVANE_LEAST_FORM: the store's private notes are not read yet; the notes stay as they are
void plr_parse_player_notes(const char *) {}
