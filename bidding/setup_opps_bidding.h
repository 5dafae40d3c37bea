// The opponents' bidding at a partnership-bidding table: how East and West
// call (pass throughout, the host, a programmed choice, the robot), the
// dealer side and the programmed choices, set in the "OPPSBIDDING" dialog.
// The mode and the programmed choices are g_setup_opps_bidding and
// g_setup_programmed_bidding (bidding/robot_services.h).
#pragma once

#include <windows.h>

// The dialog's controls.
enum {
    SETUP_OPPS_CLEAR = 4,
    SETUP_OPPS_HELP = 1071,
    SETUP_OPPS_PASS = 1366,       // mode 0: pass throughout
    SETUP_OPPS_HOST = 1367,       // mode 1: controlled by the host
    SETUP_OPPS_PROGRAMMED = 1368, // mode 2
    SETUP_OPPS_ROBOT = 1382,      // mode 3: the robot engine
    SETUP_OPPS_OPENING = 1369,    // list row 0: the opener's opening calls
    SETUP_OPPS_POSITIONS = 1370,  // row 1: the positions allowed to open
    SETUP_OPPS_RESPONDER = 1371,  // row 2
    SETUP_OPPS_OVERCALLER = 1372, // row 3
    SETUP_OPPS_ADVANCER = 1373,   // row 4
    SETUP_OPPS_OPENER_GROUP = 1374,
    SETUP_OPPS_RESPONDER_GROUP = 1375,
    SETUP_OPPS_OVERCALLER_GROUP = 1376,
    SETUP_OPPS_ADVANCER_GROUP = 1377,
    SETUP_OPPS_DEALER_NS = 1378, // dealer 0: no preference
    SETUP_OPPS_DEALER_WEST = 1379,
    SETUP_OPPS_DEALER_EAST = 1380,
    SETUP_OPPS_DEALER_GROUP = 1381,
    SETUP_OPPS_MODE_GROUP = 1437,
};
// The items of the five lists (rows of g_setup_programmed_bidding).
enum { SETUP_OPPS_LISTS = 5, SETUP_OPPS_OPENING_ITEMS = 20 };
extern const int g_setup_opps_list_items[SETUP_OPPS_LISTS]; // 20, 4, 13, 9, 14

// The dealer wanted for new deals when neither South nor North must deal:
// 0 no preference, 2 West, 4 East. Cleared at login.
extern int g_setup_opps_dealer;
// The open dialog, null while none.
extern HWND g_setup_opps_dialog;

// Opens the modal "OPPSBIDDING" dialog owned by the table options dialog.
void setup_open_opps_bidding(HWND owner);
INT_PTR CALLBACK setup_opps_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// Sets the caption, the control texts and the list items in the user's
// language and restores every item's selection from
// g_setup_programmed_bidding.
void setup_opps_texts(HWND dialog);
// A command of the dialog: the control and its notification.
void setup_opps_command(HWND dialog, int control, int notification);
