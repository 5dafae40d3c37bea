// The director's tool ("TOURNEYMAN") and the call for the director
// ("DIRECTORCALL"); trn_show_tourneyman (trn_services.h) and
// trn_show_directorcall (trn_lobby_actions.h) open them.
#pragma once

#include <windows.h>

INT_PTR CALLBACK trn_tourneyman_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK trn_directorcall_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
