// What the opponents' bidding dialog reads above the bidding aids: its
// hook table, filled in here.
#include "bidding/setup_opps_world.h"
#include "core/app_utils.h"
#include "lobby/records/lobby_table_predicates.h"
#include "settings/cfg_language.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"

// The host question, the seat names, the help site and the dialog font.
extern const SetupOppsWorld g_setup_opps_world = {
    [] { return lobby_is_table_host(0); },
    [](int seat) -> const char * { return seat >= 1 && seat <= 4 ? g_app_seat_names[seat] : ""; },
    []() -> const char * { return g_cfg_help_site; },
    [](HWND dialog) { app_set_dialog_font(dialog, g_cfg_dialog_font); },
};
