// What the convention card window reads and does above the bidding aids:
// the teaching table and money room, the tournament the user waits for,
// printing, help and the dialog font.
#include <string>

#include "bidding/conv_card.h"
#include "bidding/conv_card_world.h"
#include "bidding/conv_editor_link.h"
#include "bidding/conv_explain_box.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_help.h"
#include "settings/cfg_language_win.h"
#include "table/tbl_print.h"
#include "tourney/records/trn_records.h"

namespace {

int in_money_room() { return lobby_is_money_room(g_lobby_current_room); }

// Registered in a pairs or team event that has not started yet.
int tourney_waiting()
{
    const TourneyRecord *t = g_srv_current_tourney;
    return t && t->my_state == 2 && t->run_state == 0 && t->kind != 0;
}

// The work card registered with that event: 15, 'u', 103 and the card's text.
void register_with_tourney()
{
    std::string message = {15, 'u', 103};
    message += conv_write_card_text(g_conv_card_work);
    net_send(g_net_connection, message.c_str(), (int)message.size() + 1, 0);
}

HFONT dialog_font() { return g_cfg_dialog_font; }

} // namespace

extern const ConvCardWorld g_conv_card_world = {
    lobby_am_host_of_teaching_table,
    in_money_room,
    tourney_waiting,
    register_with_tourney,
    tbl_print_window,
    cfg_open_help_page,
    dialog_font,
    conv_start_editor,
    conv_show_editor_meaning,
    conv_drop_side_card,
    conv_show_options,
};
