// What the options sheet's table pages change in the subsystems above the
// settings: their hook table, filled in here.
#include "bidding/robot_services.h"
#include "lobby/records/lobby_table_predicates.h"
#include "movie/deal_chat_log.h"
#include "movie/deal_open.h"
#include "settings/cfg_table_pages_world.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "tourney/trn_services.h"

// The ATATABLE page's greyed boxes and the kibitzer's view; the CHAT page's
// buttons and its log.
extern const CfgTablePagesWorld g_cfg_table_pages_world = {
    [] { return g_tbl_saved_pictures_of_cards != -99 ? 1 : 0; },
    [] { return g_trainer_document_mode; },
    [] { return g_tbl_kibitz_seat; },
    lobby_am_host_of_teaching_table,
    [] { return g_robot_advice_mode; },
    trn_dummy_sees_declarer,
    tbl_delete_chat_log,
    tbl_clear_chat_input,
    deal_write_chat_log_header,
};
