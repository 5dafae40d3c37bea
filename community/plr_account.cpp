// The server's player-menu entries.
#include "community/plr_account.h"

HWND g_plr_currency_owner;

// The server's player-menu entries live in plr_player_menu_rules.cpp.
