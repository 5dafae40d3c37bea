// Tournaments and team matches: what the core's message loop and start-up use.
#pragma once

#include <windows.h>

extern HWND g_trn_tourneyman_hwnd;     // "TOURNEYMAN" dialog
extern HWND g_trn_tourney_dialog_hwnd; // TOURNAMENT / TEAMMATCH dialog
extern HBRUSH g_res_panel_brush;       // white panel brush of the result windows

LRESULT CALLBACK match_score_wndproc(HWND, UINT, WPARAM, LPARAM); // "New Score Window"
