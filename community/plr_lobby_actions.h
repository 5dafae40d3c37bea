// What the lobby's clicks ask of the chat side: ending a chat bubble and
// the broadcast player profile of a seat.
#pragma once

// Ends the bubble shown in slot 0-6 (the next queued line of the slot, if
// any, takes its place).
void chat_advance_bubble(int slot);
#include <windows.h>

// The broadcast seat profile dialog "VGPROFILE" for seat 1-4 (1 South) of
// the room shown; on OK the profile file is written and the user asked
// whether to send all seats' names and profiles. Returns the result.
int plr_show_vgprofile_dialog(int seat);
INT_PTR CALLBACK plr_vgprofile_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
extern HWND g_plr_vgprofile_dialog; // the dialog while open
