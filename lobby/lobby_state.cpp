// Lobby state read by window-free code. See lobby_state.h.
#include "lobby/lobby_state.h"

int g_lobby_view = -1;
int g_lobby_problem_active;
int g_lobby_suit_counts[5][5];
