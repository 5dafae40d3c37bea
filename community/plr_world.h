// What the chat and the players' dialogs ask of the painters above them:
// a player's profile card. The wiring fills it in (app/app_hooks.cpp).
#pragma once

#include <windows.h>

struct PlrWorld {
    void (*paint_player_profile)(HDC dc, int player);
};
extern const PlrWorld g_plr_world;
