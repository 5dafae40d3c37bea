// What the table options dialogs read and change above the set-up: their
// hook table, filled in here, and the steps of "Reset score".
#include <cstdlib>
#include <string>

#include "bidding/setup_world.h"
#include "community/chat_services.h"
#include "community/plr_entry_fee.h"
#include "community/plr_predicates.h"
#include "community/plr_tovo_win.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "core/net_table_senders.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_bridge_club.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/records/plr_robot_names.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_language.h"
#include "settings/cfg_language_win.h"
#include "tourney/res_field_rules.h"
#include "tourney/trn_services.h"

namespace {

const char *host_name()
{
    const TableRecord *table = lobby_own_table();
    return table ? srv_player_name(table->host) : "";
}

const char *table_description()
{
    const TableRecord *table = lobby_own_table();
    return table ? table->description : "";
}

const char *seat_name(int seat)
{
    return seat >= 1 && seat <= 4 ? g_app_seat_names[seat] : "";
}

int in_own_chat_room(int player)
{
    if (player <= 0 || player >= SRV_PLAYER_COUNT)
        return 0;
    const TableRecord *table = g_srv_player_table[player];
    return table && table->type == LOBBY_TYPE_CHAT_ROOM && table->host == g_net_own_player;
}

void send(const std::string &message)
{
    if (!message.empty())
        net_send(g_net_connection, message.c_str(), (int)message.size() + 1, 0);
}

// "Reset score": a broadcast operator empties the boards of the match in
// both rooms (the open room only when the match is scored as pairs) and
// starts from the carried-over scores; any other table starts from 0 with
// a new hand log. Then the rubber score, the others at the table told the
// new score, and the table repainted.
void reset_score(int dialog_open)
{
    if (g_net_broadcast_operator == 1) {
        int boards = dialog_open ? RES_ROOM_BOARDS : g_deal_last_board - g_deal_first_board + 1;
        if (boards < 0)
            boards = 0;
        if (boards > RES_ROOM_BOARDS)
            boards = RES_ROOM_BOARDS;
        const int rooms = g_deal_pairs_scoring == 1 ? 1 : 2;
        for (int room = 0; room < rooms; room++)
            for (int board = 0; board < boards; board++) {
                ResultRow &row = g_res_room_results[room][board];
                free(row.movie_text);
                res_clear_row(row);
                send(net_msg_board_result_cleared(room, board));
                send(net_msg_broadcast_lin_cleared(room, board));
            }
        g_rules_ns_total = g_lin_team1_carry;
        g_rules_ew_total = g_lin_team2_carry;
    } else {
        g_rules_ns_total = g_rules_ew_total = 0;
        g_res_boards_scored = 0;
        deal_flush_board_log(1);
        deal_next_hand_log_name();
        res_clear_board_records();
    }
    rules_reset_rubber_score();
    const TableRecord *table = lobby_own_table();
    if (table)
        for (int player = 1; player < SRV_PLAYER_COUNT; player++)
            if (player != g_net_own_player && g_srv_player_table[player] == table)
                net_send_table_score(player);
    tbl_request_repaint(0);
}

} // namespace

extern const SetupWorld g_setup_world = {
    [] { return lobby_own_table() ? 1 : 0; },
    [] { return lobby_is_table_host(0); },
    host_name,
    table_description,
    [] { return g_lobby_current_room; },
    [] { return lobby_table_in_club_room(lobby_own_table()); },
    [](HWND) { lobby_open_bridgeclub(1); },
    plr_seat_is_robot,
    plr_show_robot_name,
    seat_name,
    in_own_chat_room,
    [](int seat) { return seat >= 1 && seat <= 4 ? g_plr_robot_seats[seat] : 0; },
    [](int seat, int on) {
        if (seat >= 1 && seat <= 4)
            g_plr_robot_seats[seat] = on ? 1 : 0;
    },
    [] {
        for (int seat = 1; seat <= 4; seat++)
            g_plr_robot_seats[seat] = 0;
        g_plr_robot_replaces_leavers = 0;
    },
    plr_show_tovo_dialog,
    plr_show_entry_fee_dialog,
    [] { return g_plr_entry_fee; },
    [] { return (const char *)g_plr_entry_fee_event; },
    [] { return (const char *)g_plr_entry_fee_org; },
    [] { app_destroy_window(g_trn_tourney_dialog_hwnd); },
    reset_score,
    [] { return g_cfg_dialog_font; },
};
