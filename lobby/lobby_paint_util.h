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
// A marker picture of the table window ("TRANSLOCK", "TRANSNO" ...) through
// its mask at (x, y): width x height from row src_y of the picture; a width
// or height of 0 takes the picture's own. 0 when the marker is not loaded.
int lobby_draw_marker(HDC dc, const char *name, int x, int y, int width = 0, int height = 0,
                      int src_y = 0);
