// The server's player-menu entries.
#include "community/plr_account.h"

HWND g_plr_currency_owner;

// CORVANE_LEAST_FORM: the server's player-menu entries are not built; there is nothing to free
void plr_free_menu_items() {}
// CORVANE_LEAST_FORM: the server's player-menu entries are not built; the entries are dropped
void plr_parse_menu_items(const char *) {}
