// Lobby state read by window-free code. See lobby_state.h.
#include "core/lobby_state.h"

#include "core/bridge_index.h"

// Holds lobby values as plain shared variables, apart from the suit counts, which are reached
// through two functions that check seat and suit first.
TourneyRecord *g_lobby_row_tourneys[LOBBY_ROW_SLOTS];
int g_lobby_enter_room;
int g_lobby_view = -1;
int g_lobby_problem_active;
int g_lobby_problem_layout;
int g_lobby_people_filter_seventh = 1;
int g_lobby_marked_row = -1;
char g_lobby_tourney_texts[3][LOBBY_TOURNEY_TEXT_SIZE];
int g_lobby_relayout;
int g_lobby_deal_index, g_lobby_deal_count;
char g_lobby_problem_set_letter;
int g_lobby_money_bridge_enabled;
unsigned long g_lobby_content_bg, g_lobby_content_fg;

namespace {
int g_lobby_suit_counts[5][5]; // by seat and suit; index 0 unused
}

// A refused pair gives 0, the same as a stored count of 0.
int lobby_suit_count(int seat, int suit)
{
    return bridge_seat_suit_ok(seat, suit) ? g_lobby_suit_counts[seat][suit] : 0;
}

// A refused pair is ignored without notice; n itself is stored unchecked.
void lobby_set_suit_count(int seat, int suit, int n)
{
    if (bridge_seat_suit_ok(seat, suit))
        g_lobby_suit_counts[seat][suit] = n;
}
int g_lobby_movie_send_mode, g_lobby_movie_send_mode2;
int g_lobby_broadcast_blink;
