// The constrained dealer at the user's partnership-bidding table: what it
// needs from the table above the set-up (the deal in play, the board's
// dealer and vulnerability, the movie that deals it, the bidding box), a
// hook table filled in by the wiring (app/setup_deal_hooks.cpp); the
// constraints dialog's help page too.
#pragma once

#include <windows.h>

#include "bidding/setup_constraints_rules.h"

struct SetupDealWorld {
    // The shuffle sound.
    void (*play_shuffle_sound)();
    // The owners of the deal in play ([suit][rank], the seat or 0).
    void (*read_owners)(int owners[5][15]);
    // The table's owners and suit lengths emptied (no deal was found).
    void (*clear_deal)();
    // The new board from its hands (South and North exchanged in the text
    // when switched): the deal message to the server, the table dealt, the
    // bidding box of the player on turn.
    void (*start_board)(const SetupDealResult &deal, const int deal_seats[5], int switched);
    // A page of the service's help site ("/page.html") in the browser,
    // for the constraints dialog's Help.
    void (*open_help_page)(HWND owner, const char *page);
};
extern const SetupDealWorld g_setup_deal_world;
