// The server's player-menu entries, the currency account and payments.
#include "community/plr_account.h"

HWND g_plr_currency_owner;

// CORVANE_LEAST_FORM: the server's player-menu entries are not built; there is nothing to free
void plr_free_menu_items() {}
// CORVANE_LEAST_FORM: the server's player-menu entries are not built; the entries are dropped
void plr_parse_menu_items(const char *) {}
// CORVANE_LEAST_FORM: the currency account dialog is not built; nothing is shown
void plr_show_vrxdollars_dialog(HWND, const char *) {}
// CORVANE_LEAST_FORM: payments are not built; the message is dropped
void plr_handle_payment_message(const char *) {}
