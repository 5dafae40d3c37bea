// What the player menu calls of the friends, enemies and notes code: the
// relationship chosen in the menu, and the relationship dialog the menu
// opens. That code is being written beside the menu; until it is joined in,
// the declarations are weak, so that the menu links without it and skips
// the calls (a null function). Once it is in, drop the weak marks.
#pragma once

#include <windows.h>

// Applies relationship 1247 friend, 1248 neutral or 1249 enemy to a player
// number, or -1 for the name in g_tbl_hover_name.
void plr_set_relationship(int player, int relation) __attribute__((weak));
// The "RELATIONSHIP" dialog's procedure; it ends with 1247, 1248, 1249,
// IDOK or IDCANCEL.
INT_PTR CALLBACK plr_relationship_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
    __attribute__((weak));
