// The RELATIONSHIP dialog: what the own user holds about one other user
// (friend, neutral or enemy, a private note), gagging for staff at a
// broadcast table and following a tournament player.
#pragma once

#include <windows.h>

extern HWND g_plr_relationship_dialog; // the open dialog, 0 when closed

// Runs the dialog modally over owner for a player number (-1: the hover
// name), placed at the menu's click point (client coordinates of the main
// window). Answers 1247, 1249 or 1248 for OK with that radio button marked,
// IDOK for OK with none marked, IDCANCEL for Cancel; the note and the
// followed player are stored at OK.
int plr_run_relationship_dialog(HWND owner, int player, int x, int y);
// The dialog's procedure; WM_INITDIALOG's lparam is the player number, or
// 0 for the player menu's player (g_plr_menu_player at g_plr_menu_click).
INT_PTR CALLBACK plr_relationship_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
