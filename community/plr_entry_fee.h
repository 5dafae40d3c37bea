// The entry fee a host asks of the players who join his table: the
// "ENTRYFEE" dialog, opened from the table options, and the fee it keeps
// for the next table the user creates (cents, and the organization and
// event codes of the fee).
#pragma once

#include <windows.h>

enum { PLR_ENTRY_FEE_CODE_SIZE = 9 }; // 4 characters can be typed; 8 and NUL kept
extern int g_plr_entry_fee;
extern char g_plr_entry_fee_event[PLR_ENTRY_FEE_CODE_SIZE];
extern char g_plr_entry_fee_org[PLR_ENTRY_FEE_CODE_SIZE];

extern HWND g_plr_entryfee_dialog;   // the dialog while open

// Runs the modal "ENTRYFEE" dialog over owner.
void plr_show_entry_fee_dialog(HWND owner);
INT_PTR CALLBACK plr_entryfee_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
