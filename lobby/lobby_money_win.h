// The money-bridge dialog on the window side: MBOPTIONS, the robot and
// clock speeds and the chat switch of a money table about to start.
#pragma once

#include <windows.h>

extern HWND g_lobby_money_options_dialog; // MBOPTIONS while it is open

INT_PTR CALLBACK lobby_mboptions_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
