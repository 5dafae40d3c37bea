// Lobby state read by window-free code. See lobby_state.h.
#include "lobby/lobby_state.h"

int g_lobby_view;
int g_lobby_problem_active;
