// Drawing helpers shared by the lobby painters.
#pragma once

#include <windows.h>

#include "lobby/lobby_list_model.h"

// Selects the colour item's brush into dc and sets its text colour. An item
// without a brush of its own (BRB) keeps the brush selected; NONE does
// nothing. Returns the brush selected, null when none was.
HBRUSH lobby_select_colour(HDC dc, LobbyColour colour);
// The item's brush and text colour without touching a device context.
HBRUSH lobby_colour_brush(LobbyColour colour);
COLORREF lobby_colour_text(LobbyColour colour);
