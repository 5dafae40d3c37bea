// Robot accounts and their shown names, and whether a player sits at a
// table: read by the lobby's filters and painters, the money tables and the
// players' questions (community/plr_predicates.h). Window-free.
#pragma once

// 1 for a robot account: the name begins "~~R" or "~~M" (any case); never
// for player numbers 0 and below.
int plr_is_robot(int player);
// A robot name in buffer (at least 7 bytes) for seat 1-4 becomes
// "TOVO %c" with the seat's English initial; anything else stays.
void plr_show_robot_name(char *buffer, int seat);
// 1 when the player (0: the user) is at no table or only watches.
int plr_is_not_seated(int player);
