// What the opponents' bidding dialog reads of the subsystems above the
// bidding aids (the lobby's table records, the settings' language): the
// dialog calls these, the wiring fills every entry in
// (app/setup_opps_hooks.cpp).
#pragma once

#include <windows.h>

struct SetupOppsWorld {
    // 1 online when the user hosts the table he is at.
    int (*hosts_table)();
    // The seat's name (1 South .. 4 East) in the user's language.
    const char *(*seat_name)(int seat);
    // The service's help site, the base of every help page's address.
    const char *(*help_site)();
    // The language's dialog font set on the dialog's controls (where the
    // language asks for it).
    void (*set_dialog_font)(HWND dialog);
};
extern const SetupOppsWorld g_setup_opps_world;
