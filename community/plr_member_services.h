// The own member profile's services that the profile dialog and the options
// sheet's PROFILE page share: the pending profile as last entered, the own
// "Looking for a game" flag to the server, and the country flag beside the
// country list.
#pragma once

#include <windows.h>

#include "settings/cfg_profile_messages.h"

// The own profile as last entered (the registration reads it).
extern MemberProfileEntry g_plr_profile_entry;

// Sends the own looking-for-a-game flag (15, 'z', 17, '0' or '1', NUL), then
// asks for a repaint.
void plr_send_looking_for_game();
// WM_PAINT of a profile window: begins and ends the paint; the flag of the
// country chosen in the list 1230 is drawn in the 70 by 40 pixel box 10
// pixels right of the list, centred on it.
void plr_paint_country_flag(HWND dialog);
// The flag box of plr_paint_country_flag in the window's client coordinates,
// 42 pixels high (what a new choice invalidates); empty without a list.
RECT plr_country_flag_box(HWND dialog);
