// The tournament and team-match set-up dialog (trn_setup_dialog_win.cpp);
// trn_show_tournament_dialog and trn_show_teammatch_dialog open it
// (trn_lobby_actions.h).
#pragma once

#include <windows.h>

// 1 while the "TOURNAMENT" template is in use, 0 for "TEAMMATCH".
extern int g_trn_dialog_is_tournament;

// Fills the open dialog from the current event (editing it, or when the
// event changed while it is edited).
void trn_fill_setup_dialog();
INT_PTR CALLBACK trn_setup_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
