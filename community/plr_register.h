// The member profile dialogs "NEWUSER" (a registration from the LOGIN
// dialog) and "MODUSER" (the own profile during a session).
#pragma once

#include <windows.h>

extern int g_plr_profile_modify;  // 0 while NEWUSER runs, 1 while MODUSER runs
// 1 after a completed NEWUSER: the next login is the registration login.
extern int g_plr_register_login;

INT_PTR CALLBACK plr_member_profile_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
