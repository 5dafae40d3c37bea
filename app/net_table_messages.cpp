// Joining a table, the call explanations, the table commands and the
// lobby-chat option. See net_table_messages.h.
#include "core/net_table_messages.h"

#include <string>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/net_table_senders.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_services.h"

static void send_message(const std::string &message)
{
    net_send(g_net_connection, message.data(), (int)message.size() + 1, 0);
}

// A round 1..20 and seat 1..4 of the auction grid where a call can stand:
// not before the auction's first seat in round 1.
static bool call_place_ok(int round, int seat)
{
    if (round < 1 || round > 20 || seat < 1 || seat > 4)
        return false;
    return !(round == 1 && seat < g_deal_auction_start_seat);
}

void net_send_table_command(int code)
{
    // Next board, the play is over, the redeal is done.
    if (code != 1 && code != 2 && code != 43)
        return;
    send_message(net_msg_table_command(code));
}

// The user sends the board's result for the broadcast: always a passed-out
// board; a played one only as the table's host or, at a tournament table,
// from the South seat, so each board is reported once.
static bool board_result_sender(bool played)
{
    if (!played)
        return true;
    if (lobby_is_table_host(0))
        return true;
    const TableRecord *table =
        g_net_own_player > 0 && g_net_own_player < SRV_PLAYER_COUNT ? g_srv_player_table[g_net_own_player] : nullptr;
    return table && table->tourney_id != 0 && g_net_own_seat == 1;
}

void net_send_board_result()
{
    if (g_net_broadcast_operator != 1 || g_net_board_result_sent)
        return;
    const bool played = g_deal_contract_tricks >= 7;
    if (!board_result_sender(played))
        return;
    const long long index = (long long)g_deal_board - g_deal_first_board + 1;
    const int board_index = index >= 1 && index <= 255 ? (int)index : 0;
    const std::string result = net_board_result_text(g_deal_contract_tricks, g_res_contract_strain,
                                                     g_res_declarer, g_res_contract_doubling, g_res_ns_tricks);
    const std::string message = net_msg_board_result(g_tbl_closed_room, board_index, result);
    if (message.empty())
        return;
    send_message(message);
    g_net_board_result_sent = 1;
    if (!lobby_is_table_host(0))
        return;
    const char *names[8];
    for (int i = 0; i < 8; i++)
        names[i] = lin_player_name(i / 4, i % 4 + 1);
    send_message(net_msg_broadcast_lin(g_tbl_closed_room, board_index, names, g_lin_movie_text));
}

void net_request_call_explanation(int round, int seat)
{
    if (round < 1 || round > 20 || seat < 1 || seat > 4)
        return;
    send_message(net_msg_explanation_request(round, seat));
}

void net_send_call_explanation(int round, int seat)
{
    if (!call_place_ok(round, seat))
        return;
    int n = g_tbl_call_index[round][seat];
    // The call's number in the auction, counted from its first seat, when
    // the table has not numbered it (a record replayed by the interpreter
    // fills the grid only).
    const AuctionCell cell = deal_auction_cell(round, seat);
    if (n == 0 && (cell.level != 0 || cell.kind != 0))
        n = (round - 1) * 4 + seat - g_deal_auction_start_seat + 1;
    if (n <= 0)
        return;
    send_message(net_msg_call_explanation(n, round, seat, tbl_call_explanation(round, seat)));
}

void net_send_ignore_lobby_chat()
{
    send_message(net_msg_ignore_lobby_chat(g_cfg_ignore_lobby_chat != 0));
}

void net_join_table(int host, int seat)
{
    g_net_join_host = host;
    send_message(net_msg_join_table(host));

    const TableRecord *table =
        host > 0 && host < SRV_PLAYER_COUNT ? g_srv_player_table[host] : nullptr;
    if (table && table->tag_number)
        g_net_tagged_join_count++;
    else
        g_net_tagged_join_count = 0;

    if (g_lobby_view == 6) {
        g_net_pending_view = 8;
        net_wait_for_reply(3);
        return;
    }
    g_net_pending_view = -4;
    if (seat > 0 && seat <= 4) {
        g_net_pending_seat = seat;
        // The first join of a tagged table takes its seat on the next join.
        if (g_net_tagged_join_count != 1)
            send_message(net_msg_take_seat(seat));
        net_wait_for_reply(5);
    } else {
        net_wait_for_reply(3);
    }
    if (table && (table->type == 7 || table->type == 8))
        send_message(net_msg_team_table_join());
}
