// The profile card of a player, drawn into any device context.
#pragma once

#include <windows.h>

// Draws the card of the player (index into the player-name table) with its
// top left corner at the DC's origin.
void paint_player_profile(HDC dc, int player);
