// MSG_SEAT_CHANGE (type 5): a player sits down in or stands up from a seat
// of a table. The lobby's table records follow it for every table; at the
// user's own table the table's seats, and for the user himself the wait for
// his seat, the table view, his seat, the acknowledgement and his hand.
#include "core/app/srv_chain.h"

#include "movie/lin_deal_state.h"

#include "core/app_state.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/srv_state.h"
#include "community/plr_tovo_win.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_money.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_table_events.h"
#include "lobby/lobby_views.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_state.h"
#include "table/tbl_toolbar.h"

namespace {

TableRecord *table_of(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT ? g_srv_player_table[player] : nullptr;
}

// A teaching table's host may hold several seats.
bool keeps_other_seats(const TableRecord *t, int player)
{
    return t->type == LOBBY_TYPE_TEACHING && t->host == player;
}

void sit_in_record(TableRecord *t, int player, int seat)
{
    if (!keeps_other_seats(t, player))
        for (int s = 1; s <= 4; s++)
            if (t->seat[s] == player)
                t->seat[s] = 0;
    t->seat[seat] = player;
    lobby_count_free_seats(t);
}

void own_sit_down(int seat)
{
    const int waited = g_net_wait_kind;
    if (waited == 5 || waited == -5)
        net_release_wait(waited);
    if (waited == 5) {
        g_lobby_view = -4;
        g_cfg_show_played_cards = -1;
        tbl_recreate_toolbar();
        if (g_net_table_kind != 5)
            lobby_update_caption();
    }
    const char ack[] = {6, 0};
    net_send(g_net_connection, ack, (int)sizeof ack, 0);
    const int teaching_host = lobby_am_host_of_teaching_table();
    if (seat != g_tbl_kibitz_seat && !teaching_host)
        tbl_toggle_hand_view(seat);
    if (!teaching_host) {
        g_net_own_seat = seat;
        g_cfg_show_played_cards = -1;
    }
    g_net_pending_seat = 0;
}

void own_stand_up(int seat)
{
    if (g_net_own_seat == seat)
        g_net_own_seat = -1;
}

} // namespace

// CORVANE_LEAST_FORM: the seat bubbles, robots, sounds, the replay of the deal record, the dummy's view, the bidding box, the buttons and the people counts are not handled
SrvStep srv_seat_change(SrvFrame &f)
{
    const int player = net_player_bytes_decode((uint8_t)f.byte(1), (uint8_t)f.byte(2));
    const int code = f.byte(3);
    if (code < 1 || code > 8)
        return SRV_NEXT;
    const int me = g_net_own_player;
    TableRecord *mine = table_of(me);
    const bool sit = code <= 4;
    const int seat = sit ? code : code - 4;
    TableRecord *table = sit ? table_of(net_player_bytes_decode((uint8_t)f.byte(4),
                                                                (uint8_t)f.byte(5)))
                             : table_of(player);
    const int shown_before = g_lobby_shown_table_count;
    // The table leaves the shown count while it changes and is counted again
    // after, so a seat change costs no walk over every table.
    if (lobby_table_is_shown(table))
        g_lobby_shown_table_count--;

    // The user's own table.
    if (table && mine && table == mine) {
        if (sit) {
            if (!keeps_other_seats(table, player))
                for (int s = 1; s <= 4; s++)
                    if (g_srv_table_seats[s] == player) {
                        g_srv_table_seats[s] = 0;
                        g_srv_seat_link_state[s] = 0;
                    }
            g_srv_table_seats[seat] = player;
            g_srv_seat_link_state[seat] = 0;
            if (player == me)
                own_sit_down(seat);
        } else {
            if (g_srv_table_seats[seat] == player) {
                g_srv_table_seats[seat] = 0;
                g_srv_seat_link_state[seat] = 0;
                if (player == me)
                    own_stand_up(seat);
            }
            g_net_pending_seat = 0;
            const int waited = g_net_wait_kind;
            if (waited == 5 || waited == -5)
                net_release_wait(waited);
            if (waited == 5) {
                g_lobby_view = -4;
                lobby_update_caption();
            }
        }
        tbl_update_table_buttons();
        plr_update_tovo_dialog_seats();
    }

    // Every table's record.
    if (table) {
        if (sit)
            sit_in_record(table, player, seat);
        else if (table->seat[seat] == player) {
            table->seat[seat] = 0;
            lobby_count_free_seats(table);
        }
        if (lobby_is_money_room(table->room))
            lobby_count_money_tables();
        if (g_lobby_sort_by_free_seats) {
            lobby_resort_table(table);
            f.list_changed = 1;
        }
    }
    if (lobby_table_is_shown(table))
        g_lobby_shown_table_count++;
    if (g_lobby_shown_table_count != shown_before) {
        g_lobby_skip_text_relayout = 1;
        lobby_update_scrollbars();
        g_lobby_skip_text_relayout = 0;
    }
    if (g_lobby_view > 0 || table == mine)
        tbl_request_repaint(0);
    return SRV_NEXT;
}

// MSG_NEW_DEAL (type 6): the acknowledgement, the running deal and, when
// the user is to call first, the bidding box.
// CORVANE_LEAST_FORM: the sounds, buttons, hand view and the host's practice deal are not built
SrvStep srv_new_deal(SrvFrame &f)
{
    if (g_net_own_seat >= 1 && g_net_own_seat <= 4)
        net_send(g_net_connection, f.message.data(), f.length, 0);   // sent back unchanged
    g_srv_deal_state = 4333;
    g_srv_deal_running = 1;
    g_tbl_auction_entry_on = 1;
    g_net_call_explanation[0] = 0;
    const bool own_turn = g_net_own_seat >= 1 && g_prob_seat_on_turn == g_net_own_seat;
    if (g_deal_phase < 3 && own_turn)
        tbl_open_bidding_box();
    return SRV_NEXT;
}

// CORVANE_LEAST_FORM: the result rows, markers, rubber and teaching quiz are not handled
void srv_start_table_deal() {}
