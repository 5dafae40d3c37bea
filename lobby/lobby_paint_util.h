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

// The hover delay of the lobby or of the table window runs: no hint is
// drawn until it ends.
bool lobby_hint_delayed();
// The hint text's width in the table's text font.
int lobby_hint_text_width(HDC dc, const char *text);
// A one-line hint in a TOOLTIP rounded box (corner 8) from top to bottom,
// as wide as the text in the table's text font plus padding, from x left or
// (left below 0) ending at right_end, never left of 0; its text centred.
// Reported to the table window as its tooltip and hover box.
void lobby_draw_hint_box(HDC dc, const char *text, int left, int right_end, int top, int bottom, int padding);
