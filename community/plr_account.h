// The player-menu entries the server adds, the service-currency account
// dialog and the payment messages.
#pragma once

#include <windows.h>

#include <string>

#include "community/plr_payment_rules.h"

// The window that owns the currency dialog when set (the open member
// profile dialog), else the main window.
extern HWND g_plr_currency_owner;

// The server's entries of the player menu: plr_parse_menu_items,
// plr_free_menu_items.
#include "community/plr_player_menu_rules.h"
// Shows the service-currency account dialog for the whole message; when it
// is open already, refills it from the message and returns.
void plr_show_vrxdollars_dialog(HWND owner, const char *message);
INT_PTR CALLBACK plr_vrxdollars_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// WM_PAINT of the money dialogs: the "DOLLAR" picture at (x, y).
void plr_paint_dollar(HWND dialog, int x, int y);

// The pending card payment the server offered (sub-code 4).
struct PaymentOffer {
    char transaction[PLR_PAYMENT_TRANSACTION_SIZE];
    std::string field2; // kept, not used
    char flags[PLR_PAYMENT_FLAGS_SIZE]; // 'N' first: no verification number; 'N' second: no e-mail
    char text[PLR_PAYMENT_TEXT_SIZE];
};
extern PaymentOffer g_plr_payment_offer;
// The pending table join set aside while a paid join's payment runs.
struct JoinState {
    int permission_host, permission_seat, join_host, pending_view, wait_kind, pending_seat;
};
extern JoinState g_plr_saved_join;
extern int g_plr_payment_dialog_kind;  // the wait that was up when the payment dialog opened
extern char g_plr_payment_result;       // result letter of sub-code 7
extern char g_plr_payment_result_text[PLR_PAYMENT_RESULT_SIZE];
// Join requests in a row to tables with an entry fee are counted by the
// join code in g_net_tagged_join_count (core/srv_state.h): a table's tag
// number is its fee.

// A payment message of the server (the whole message, NUL-ended).
void plr_handle_payment_message(const char *message);
// Opens "CREDITCARD" modally for the offer.
void plr_show_payment_dialog();
INT_PTR CALLBACK plr_payment_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
void plr_payment_command(HWND dialog, int id);
// "Authorize payment": the fields checked, the payment sent, the wait
// opened; a failing field is named in a box and nothing is sent.
void plr_submit_payment(HWND dialog);
// "Cancel transaction": the server told, the dialog ended.
void plr_cancel_payment(HWND dialog);
