// The robot options dialog ("TOVO"): which seats of the user's table the
// robot plays, whether it replaces players who leave, and the local robot
// engine's play and advice speeds. Modal over the main window, run from the
// robot menu of the table's robot command.
#pragma once

#include <windows.h>

enum {
    PLR_TOVO_GROUP = 1509,
    PLR_TOVO_NORTH = 1510,
    PLR_TOVO_SOUTH = 1511,
    PLR_TOVO_EAST = 1512,
    PLR_TOVO_WEST = 1513,
    PLR_TOVO_REPLACE = 1514,
    PLR_TOVO_PLAY_SPEED = 1074,
    PLR_TOVO_ADVICE_SPEED = 1519,
    PLR_TOVO_APPLY = 3,
    PLR_TOVO_HELP = 1071,
    PLR_TOVO_SPEED_MAX = 250,
};

extern HWND g_plr_tovo_dialog;  // the open dialog, null when closed

// Runs the dialog modally over owner.
void plr_show_tovo_dialog(HWND owner);
// Greys the boxes of seats held by humans (clearing their choice) and, at
// partnership bidding, West, East and the replace option. The dispatcher
// calls it after every seat change at the user's table; nothing happens
// while the dialog is closed.
void plr_update_tovo_dialog_seats();
INT_PTR CALLBACK plr_tovo_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
