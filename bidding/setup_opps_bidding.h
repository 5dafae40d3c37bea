// The opponents' bidding at a partnership-bidding table: how East and West
// call (pass throughout, the host, a programmed choice, the robot), the
// dealer side and the programmed choices, set in the "OPPSBIDDING" dialog.
#pragma once

#include <windows.h>

// Opens the modal "OPPSBIDDING" dialog owned by the table options dialog.
void setup_open_opps_bidding(HWND owner);
