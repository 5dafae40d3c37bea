// The call-explanation messages of the table. See net_table_messages.h.
#include "core/net_table_messages.h"

#include <cstdio>
#include <cstring>

#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_tables.h"
#include "core/net_wire.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_settings.h"
#include "table/tbl_bidbox.h"

// Builds the client's short table messages and sends each over the shared connection with its
// ending NUL counted in the length. The two explanation senders check the auction entry here
// first, so round stays within 1 to 20 and position within 1 to 4, and both fit in one nonzero
// byte. A join also records the host, seat and view it expects, then starts a wait that the
// server's later answer releases.
static bool entry_ok(int round, int position)
{
    return round >= 1 && round <= 20 && position >= 1 && position <= 4;
}

void net_send_table_command(int code)
{
    // Zero would end the text right after the 15, and a value above 255 would lose its high bits
    // in the one-byte cast.
    if (code < 1 || code > 255)
        return;
    const char message[] = {15, (char)code, 0};
    net_send(g_net_connection, message, (int)sizeof message, 0);
}

// CORVANE_LEAST_FORM: team-match results are not sent yet
void net_send_board_result() {}

void net_request_call_explanation(int round, int position)
{
    if (!entry_ok(round, position))
        return;
    const char message[] = {15, 6, (char)round, (char)position,
                            (char)tbl_grid_column_seat(position), 0};
    net_send(g_net_connection, message, (int)sizeof message, 0);
}

void net_send_call_explanation(int round, int position)
{
    if (!entry_ok(round, position))
        return;
    // The entry's position is its grid column.
    const AuctionCell cell = deal_auction_cell(round, position);
    // A cell whose level and kind are both zero holds no call, so there is nothing to explain.
    if (cell.level == 0 && cell.kind == 0)
        return;
    static int number;
    // Runs from 1 to 60000 and then starts over: 0 gives 1, 59999 gives 60000, and 60000 gives 1
    // again.
    number = number % 60000 + 1;
    uint8_t serial[2];
    net_player_bytes_encode(number, serial);
    char message[16 + DEAL_EXPLAIN_SIZE];
    int n = snprintf(message, sizeof message, "%c%c%c%c%c%c%can|%.*s|", 15, 5, serial[0],
                     serial[1], round, position, tbl_grid_column_seat(position),
                     DEAL_EXPLAIN_SIZE - 1, tbl_call_explanation(round, position));
    // The fixed part takes 11 characters, so the longest explanation still leaves room for the
    // NUL; n + 1 sends that NUL too.
    if (n > 0 && n < (int)sizeof message)
        net_send(g_net_connection, message, n + 1, 0);
}

void net_send_ignore_lobby_chat()
{
    const char message[] = {15, 'q', 6, g_cfg_ignore_lobby_chat ? 'Y' : 'N', 0};
    net_send(g_net_connection, message, (int)sizeof message, 0);
}

void net_join_table(int host, int seat)
{
    g_net_join_host = host;
    uint8_t field[2];
    net_player_bytes_encode(host, field);
    const char join[] = {9, 3, (char)field[0], (char)field[1], 0};
    net_send(g_net_connection, join, (int)sizeof join, 0);

    // The range test comes before the lookup, so a host number outside the player array gives no
    // table and resets the count of tagged joins in a row.
    const TableRecord *table =
        host > 0 && host < SRV_PLAYER_COUNT ? g_srv_player_table[host] : nullptr;
    if (table && table->tag_number)
        g_net_tagged_join_count++;
    else
        g_net_tagged_join_count = 0;

    // From view 6 the join asks for view 8 and returns early, so no seat is requested.
    if (g_lobby_view == 6) {
        g_net_pending_view = 8;
        net_wait_for_reply(3);
        return;
    }
    g_net_pending_view = -4;
    // With a seat chosen, wait 5 lasts until the user's own seat change arrives; without one, wait
    // 3 ends when the join is set up.
    if (seat > 0 && seat <= 4) {
        g_net_pending_seat = seat;
        // The first join of a tagged table takes its seat on the next join.
        if (g_net_tagged_join_count != 1) {
            const char take[] = {5, (char)seat, 0};
            net_send(g_net_connection, take, (int)sizeof take, 0);
        }
        net_wait_for_reply(5);
    } else {
        net_wait_for_reply(3);
    }
    if (table && (table->type == 7 || table->type == 8)) {
        const char team[] = {15, 41, 0};
        net_send(g_net_connection, team, (int)sizeof team, 0);
    }
}
