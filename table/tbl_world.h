// What the table window asks of the painters above it: the frame's paint on
// WM_PAINT and WM_PRINTCLIENT, the end-of-hand notice, the profile card of
// the hover pass. The wiring fills it in (app/app_hooks.cpp).
#pragma once

#include <windows.h>

#include "table/tbl_world.h"

struct TblWorld {
    void (*paint_window)(HWND window);                // WM_PAINT: the whole frame
    void (*paint_to_dc)(HWND window, HDC screen);     // WM_PRINTCLIENT
    void (*announce_trick_end)();                     // composes the end-of-hand notice
    void (*paint_player_profile)(HDC dc, int player); // a player's profile card
    void (*profile_card_end_paint)(HDC dc);           // the card held back, drawn last
    void (*install_lobby_hooks)();                    // the painters' questions to the lobby
};
extern const TblWorld g_tbl_world;
