// Lobby state that window-free code reads: what the main area shows and
// whether a single problem is being played. Window-free.
#pragma once

extern int g_lobby_view;            // -4 at a table, 0 home, other lobby pages
extern int g_lobby_problem_active;  // a single problem is being played
