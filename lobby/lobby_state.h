// Lobby state that window-free code reads: what the main area shows and
// whether a single problem is being played. Window-free.
#pragma once

extern int g_lobby_view;            // -4 at a table, -1 none, 0 home, other lobby pages
extern int g_lobby_problem_active;  // 1 while a problem or lesson deal is in play
extern int g_lobby_suit_counts[5][5]; // cards dealt per seat 1..4 and suit 1..4
