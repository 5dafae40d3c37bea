// The profile card of a player (paint_profile_card.h).
#include "paint/paint_profile_card.h"

#include <cstring>

#include "core/srv_state.h"

// CORVANE_LEAST_FORM: the profile card is not built; only the player's name is drawn
void paint_player_profile(HDC dc, int player)
{
    const char *name = srv_player_name(player);
    TextOutA(dc, 10, 10, name, (int)strnlen(name, SRV_NAME_SIZE));
}
