// What the lobby news window asks of the table window and its painters: the
// movie's steps, a jump to a linked deal (the link's text positions in
// g_paint_link_pressed_start/end), the news movie's diagram and text drawn
// into a device context (its links recorded as the news window's), and the
// program's end. The wiring fills it in (app/lobby_news_hooks.cpp).
#pragma once

#include <windows.h>

struct LobbyNewsWorld {
    void (*go_to_start)();
    void (*step_back)();
    void (*step_forward)();
    void (*goto_linked_deal)();
    void (*paint_movie)(HDC dc);
};
extern const LobbyNewsWorld g_lobby_news_world;

// The news window's procedure ("LOBBYNEWS", or "IEWIDGET" for a news page).
INT_PTR CALLBACK lobby_news_dlgproc(HWND dialog, UINT message, WPARAM wp, LPARAM lp);
