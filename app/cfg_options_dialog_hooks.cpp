// What the offline OPTIONS dialog asks of the deal files and the table: its
// hook table, filled in here.
#include "movie/lin_deal_state.h"
#include "settings/cfg_options_dialog_world.h"
#include "table/tbl_services.h"

extern const CfgOptionsDialogWorld g_cfg_options_dialog_world = {
    [] { return g_deal_match_building[0] == 1 ? 1 : 0; },
    tbl_place_explanation_edit,
};
