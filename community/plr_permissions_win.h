// The host's dialog of pending permission requests ("PERMREQS"): opened by
// the dispatcher with the first request, modal over the main window; later
// requests join the open dialog. Answers go back to the server as the
// request's own message with its second byte 2 (accepted) or 3 (refused).
#pragma once

#include <windows.h>

enum {
    PLR_PERM_LIST = 1295,
    PLR_PERM_ACCEPT = 1296,
    PLR_PERM_REJECT = 3,
    PLR_PERM_REJECT_ALL = 6,
    PLR_PERM_CARD_WIDTH = 310,   // the profile card at the right of the dialog
    PLR_PERM_MIN_HEIGHT = 230,
};

extern HWND g_plr_perm_dialog;   // the open "PERMREQS", null when closed
extern int g_plr_perm_selected;  // the requester whose card is shown, -1 none

// MSG_PERMISSION_ASKED for the user's table: replaces the requester's
// earlier request and adds this one; opens the dialog when it is closed
// (returning only when it closes).
void plr_add_permission_request(int requester, int seat, const unsigned char *message,
                                int length);
// plr_remove_permission_request is declared in plr_lists.h.
INT_PTR CALLBACK plr_permreqs_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
