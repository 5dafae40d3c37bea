// What the user messages need of the user's own lists: friends, enemies,
// private notes, pending permission requests, the free seats of the user's
// table and the friend notice bubble.
#pragma once

#include "community/plr_predicates.h"

// 1 when the name is on the friends (enemies) list, compared without case
// over 11 characters.
int plr_name_is_friend(const char *name);
int plr_name_is_enemy(const char *name);
// The user's private note on the player, null when none.
char *plr_find_player_note(int player);
// Removes the player's pending permission request.
void plr_remove_permission_request(int player);
// Shows or queues a line as a speech bubble (slot 0 lobby, 1-2 table, 3-6
// seats): kind 0 chat, 1 friend notice, 2 raw.
void chat_show_bubble(int slot, const char *text, int sender, int is_private, int kind,
                      int recipient);
// The player's queued and shown lobby bubbles end at the next bubble step.
void chat_age_bubbles_of(int player);
