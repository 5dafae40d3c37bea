// The four lobby tabs beside an online table (lobby, people, tables,
// tournaments): the column at the right of the board, or two rows of two
// beside the right-hand panel, each with its caption, the people and tables
// tabs with a count, and the tool-tip of the tab under the mouse. The tabs'
// rectangles are stored in g_lobby_tab_items[k + 2] for the mouse code.
#pragma once

#include <windows.h>

// The last step of the table overlays; draws nothing outside view -4 or
// when the small big-deal layout leaves no room for the tabs.
void paint_lobby_tabs(HDC dc);
