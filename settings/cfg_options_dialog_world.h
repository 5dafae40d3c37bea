// What the offline OPTIONS dialog asks of the subsystems above the settings
// beyond what the options sheet's pages already reach (settings/cfg_world.h,
// cfg_table_pages_world.h, cfg_profile_pages_world.h): the dialog calls
// these, the wiring fills every entry in (app/cfg_options_dialog_hooks.cpp).
#pragma once

struct CfgOptionsDialogWorld {
    // 1 while a match set is being built (the deal files' match builder):
    // "Big deal" may then be switched offline.
    int (*match_building)();
    // The bidding box's explanation edit placed again after a new language
    // changed the table's texts and fonts.
    void (*place_explanation_edit)();
};
extern const CfgOptionsDialogWorld g_cfg_options_dialog_world;
