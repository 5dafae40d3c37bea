// The player-menu entries the server adds, the service-currency account
// dialog and the payment messages.
#pragma once

#include <windows.h>

// The window that owns the currency dialog when set, else the main window.
extern HWND g_plr_currency_owner;

// Empties the server's entries of the player menu.
void plr_free_menu_items();
// Takes the server's player-menu entries from text.
void plr_parse_menu_items(const char *text);
// Shows the service-currency account dialog for the whole message.
void plr_show_vrxdollars_dialog(HWND owner, const char *message);
// A payment message of the server (the whole message).
void plr_handle_payment_message(const char *message);
