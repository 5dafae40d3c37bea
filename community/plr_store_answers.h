// What the server's per-user store answers for the user's lists: the
// friends and enemies list ("12346") and the private notes ("12347").
#pragma once

enum { SRV_STORE_ANSWER_SIZE = 20000 }; // an answer's text with its NUL

// The friends and enemies list of the store category "FE" (the text after
// the request mark).
void plr_parse_friend_enemy_list(const char *text);
// The private notes of the store category "PN".
void plr_parse_player_notes(const char *text);
