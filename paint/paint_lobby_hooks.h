// What the table painters ask of the lobby: installed when the main window
// is made (paint_install_lobby_hooks). A hook not installed is skipped: the name
// block keeps the seat's name, the profile card draws without the table box.
#pragma once

#include <windows.h>

#include <cstddef>

struct PaintLobbyHooks {
    // The text of an empty seat's name block at the user's table (cut to
    // size - 1) with its brush and text colour selected into dc; text and
    // colours stay as they are where the lobby has nothing to say. 0 when
    // the block should show the seat's status icon, else 1. prompt 1 words
    // a reserved seat as a prompt.
    int (*format_seat_name)(int seat, char *out, size_t size, HDC dc, int prompt) = nullptr;
    // Whether the player's table has an information box to show beside the
    // player's profile card.
    int (*table_box_shown)(int player) = nullptr;
    // Paints that box, the card's size, left of the card (left, top, right,
    // bottom) by the box's width.
    void (*paint_table_box)(HDC dc, int player, int left, int top, int right, int bottom) = nullptr;
};
extern PaintLobbyHooks g_paint_lobby_hooks;
// Fills g_paint_lobby_hooks with the lobby's answers.
void paint_install_lobby_hooks();
