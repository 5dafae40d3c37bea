// The claim dialog "CLAIM" (tbl_claim_dialog.cpp): run modally by the claim
// command over the main window. Its state globals and the claim text
// builder are declared in tbl_services.h, where their other readers look.
#pragma once

#include <windows.h>

enum {
    TBL_CLAIM_MORE = 1186,
    TBL_CLAIM_LESS = 1187,
    TBL_CLAIM_REMARK = 1188,
    TBL_CLAIM_EXPLAIN = 1410,
    TBL_CLAIM_HELP = 1071,
    // The dialog's result when "Claim" found no connection and no deal in
    // progress (and no robot claim): nothing was sent, nothing is recorded.
    TBL_CLAIM_NOTHING_SENT = 3,
};

// Runs the dialog; a result other than OK (1) sets g_tbl_claim_tricks to -1
// unless a server event closed the dialog. Returns the dialog's result
// (-1 when it could not be created).
int tbl_show_claim_dialog();
INT_PTR CALLBACK tbl_claim_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// Caption and control texts from the catalogue; nothing for a null dialog.
void tbl_claim_dialog_set_texts(HWND dialog);
// The dialog's WM_COMMAND actions (id: the low word of wParam).
void tbl_claim_dialog_command(HWND dialog, int id);
void tbl_claim_dialog_paint(HWND dialog);
