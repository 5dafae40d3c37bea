// The lobby page painter's drawing pieces (the main window's paint calls
// lobby_paint_page, lobby_services.h): the lower list's scroll arrows at a
// table, each drawn only when its list can scroll that way.
#pragma once

#include <windows.h>

void lobby_paint_scroll_up_arrow(HDC dc);
void lobby_paint_scroll_down_arrow(HDC dc);
