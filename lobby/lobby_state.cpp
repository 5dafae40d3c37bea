// Lobby state read by window-free code. See lobby_state.h.
#include "lobby/lobby_state.h"

int g_lobby_view = -1;
int g_lobby_problem_active;

namespace {
int g_lobby_suit_counts[5][5]; // by seat and suit; index 0 unused
}

int lobby_suit_count(int seat, int suit)
{
    return seat >= 1 && seat <= 4 && suit >= 1 && suit <= 4 ? g_lobby_suit_counts[seat][suit] : 0;
}

void lobby_set_suit_count(int seat, int suit, int n)
{
    if (seat >= 1 && seat <= 4 && suit >= 1 && suit <= 4)
        g_lobby_suit_counts[seat][suit] = n;
}
