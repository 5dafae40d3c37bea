// The lobby's blinking notices on the window: the scrolling broadcast
// ticker, the content page's notice strips and the tick of the main
// window's timer 33 that moves them on.
#pragma once

#include <windows.h>

#include "lobby/lobby_blink.h"

// One frame of the broadcast ticker into g_lobby_broadcast_button_rect; a
// null dc paints onto the main window's own.
void lobby_paint_user_legend(HDC dc);
// One frame of the content page's notice into the rectangle (a null dc: the
// main window's own); the flags say which notices the strip carries.
// Returns half the notice's text width + 5 (where the offset wraps), 0 when
// nothing was painted.
int lobby_paint_page_legend(HDC dc, int left, int top, int right, int bottom, int broadcast, int view4);
// The content page painter's notice on one row: records the strip's
// rectangle for the timer (broadcast or view-4 notice) and paints it.
void lobby_paint_page_notice(HDC dc, const LobbyPageTabs &tabs, int row_view, bool home_layout,
                             const LobbyRect &row);
// The tab views the shown content page leads to.
LobbyPageTabs lobby_current_page_tabs();
// One tick of timer 33.
void lobby_on_blink_timer();
