// The profile card of a player, drawn into any device context: a rounded
// box about 300 pixels wide with the player's markers and name in a
// coloured title strip, the profile lines, the country and the free text,
// and the own private note below. The first card asked for during a table
// paint is held back and drawn at the paint's end, over everything else.
#pragma once

#include <windows.h>

#include "lobby/records/lobby_records.h"

extern int g_paint_card_deferred; // 0 from a table paint's start until a card was asked for
extern int g_paint_card_player;   // the player of the card held back
// The card drawn last, with the table box beside it when one is attached
// (top 0, bottom -1: none this paint).
extern LobbyRect g_paint_card_rect;

// player: 1 or more a player; 0 the broadcast player of the seat under the
// mouse; below 0 the message of the dialogs that show cards.
void paint_player_profile(HDC dc, int player);

// Called by the table paint at its start and by its hover-box pass at its
// end: the card held back is drawn then.
void paint_profile_card_start_paint();
void paint_profile_card_end_paint(HDC dc);
