// The strip of navigation buttons of a lobby page: the view's buttons as
// rounded boxes with their captions, one or two rows from the strip top,
// and their hit rectangles in g_lobby_nav_rects for the mouse code.
#pragma once

#include <windows.h>

#include "lobby/records/lobby_records.h"

// Paints the navigation buttons of the current view into dc: rows of
// buttons from strip_top, inside client (the main window's client area,
// less the toolbar). Returns the rows the strip finally took (it can drop
// to 0 or 1 from rows), which the list pane under it goes by.
int lobby_paint_nav_strip(HDC dc, int strip_top, int rows, const LobbyRect &client);
