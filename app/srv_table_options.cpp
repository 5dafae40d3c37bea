// MSG_LOBBY_TABLE_OPTIONS (type 16): a host changed his table's options.
// Every client keeps the lobby's record of the table; at the user's own
// table the options become the table's kind, the option boxes, the reserved
// names and the bidding settings, and a kibitzer leaves when kibitzers are
// no longer allowed. During the login load a seat reserved under the user's
// name is noted for the offer to take it again.
#include "app/net_table_setup.h"
#include "app/srv_chain.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_tovo_win.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/srv_table_options_message.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_table_events.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "movie/deal_files.h"
#include "movie/lin_interp.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"

namespace {

const int k_timer_broadcast = 33;

bool same_name(const char *a, const char *b)
{
    return a[0] && _stricmp(a, b) == 0;
}

// The host number as the message gives it, for the log line even when the
// message is refused (-1 when it is too short to hold one).
int host_of(const SrvFrame &f)
{
    if (f.length < 3 || f.message.size() < 3)
        return -1;
    return net_player_bytes_decode_one((uint8_t)f.message[1], (uint8_t)f.message[2]);
}

void log_options(const SrvFrame &f, int host, bool found)
{
    if (g_tbl_session_log_state == 0)
        return;
    const bool bad = host < 0 || host > 10000 || !found;
    const char *name = host >= 1 && host <= 9999 ? g_srv_player_names[host] : "";
    char line[1200];
    snprintf(line, sizeof line, "%sTable option host=%s (%i) buf=%.*s", bad ? "ERROR! " : "", name, host,
             f.length < 1000 ? f.length : 1000, (const char *)f.message.data());
    net_log_line(line);
}

void store_options(TableRecord *table, const SrvTableOptions &o)
{
    table->type = o.type;
    table->invisible = o.invisible;
    table->permission = o.permission;
    if (o.type == 98) {
        util_copy_text(table->text_1, sizeof table->text_1, o.text_1);
        util_copy_text(table->text_3, sizeof table->text_3, o.text_3);
        return;
    }
    table->kibitzing = o.kibitzing;
    if (o.type == 100) {
        // A deal-mode byte that holds no deal mode leaves the table's mode
        // and its extra flag as they were.
        for (int i = o.deal_mode_known ? 0 : 2; i < SRV_OPTIONS_BIDDING; i++)
            table->bidding_options[i] = o.bidding[i];
        util_copy_text(table->text_1, sizeof table->text_1, o.text_1);
        util_copy_text(table->text_3, sizeof table->text_3, o.text_3);
    }
    for (int seat = 1; seat <= 4; seat++)
        if (o.names_present[seat])
            util_copy_text(table->reserved[seat], sizeof table->reserved[seat], o.names[seat]);
}

// A seat kept under the user's name, seen while the login loads: the end of
// the login offers to take it again. Only the names this message brought
// count (a bidding table's message names seats 1 and 3 alone).
void note_reserved_seat(const TableRecord *table, const SrvTableOptions &o)
{
    if (!g_srv_initial_load || lobby_is_money_room(table->room) || table->tourney_id != 0)
        return;
    const int me = g_net_own_player;
    if (me <= 0 || me >= SRV_PLAYER_COUNT)
        return;
    for (int seat = 1; seat <= 4; seat++) {
        if (!o.names_present[seat] || !same_name(table->reserved[seat], g_srv_player_names[me]))
            continue;
        g_net_rejoin_host = table->host;
        g_net_rejoin_seat = seat;
        g_net_rejoin_room = table->room;
        g_net_rejoin_table_type = table->type;
        util_copy_text(g_net_rejoin_host_name, sizeof g_net_rejoin_host_name,
                       g_srv_player_names[table->host]);
        return;
    }
}

void become_broadcast_operator()
{
    g_net_broadcast_operator = 1;
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, k_timer_broadcast);
    g_lin_board_index = 0;
    g_rules_ns_total = g_rules_ew_total = 0;
    movie_clear_results(0, 64);
    memset(g_srv_broadcast_text30, 0, sizeof g_srv_broadcast_text30);
    tbl_recreate_toolbar();
    // A new broadcast, not the other room of one already running: the
    // prepared movie goes to the server.
    if (g_lobby_partner_channel == -1)
        net_send_movie_and_wait(1);
}

// The options of the user's own table become the table's.
void take_own_options(const TableRecord *table, int old_kibitzing)
{
    const int view_before = g_lobby_view;
    g_net_table_kind = table->type;
    if (table->type == 6)
        g_cfg_big_deal = -1;
    if (g_net_table_kind == 1 && g_setup_deal_set_active == 1) {
        g_setup_deal_set_active = 0;
        g_rules_ns_total = g_rules_ew_total = 0;
        rules_reset_rubber_score();
        char text[SRV_BOX_TEXT_SIZE] = "";
        lang_text("AE128", text, sizeof text);
        srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
    }
    g_tbl_opt_invisible = table->invisible;
    g_setup_perm_players = table->permission > 9 ? 1 : 0;
    g_setup_perm_kibitzers = table->permission == 1 || table->permission == 11;
    if (g_net_table_kind != 98) {
        for (int seat = 1; seat <= 4; seat++)
            util_copy_text(g_setup_reserved_names[seat], sizeof g_setup_reserved_names[0],
                           lobby_table_reserved(table, seat));
        g_setup_allow_kibitzers = table->kibitzing >= 1;
        g_setup_kibitzer_chat = table->kibitzing == 2;
    }
    if (g_net_table_kind == 100) {
        g_lobby_view = -4;
        g_cfg_show_played_cards = -1;
        if (net_take_bidding_options(table))
            chat_fill_recipient_list();
    } else if (g_net_table_kind == 98) {
        util_copy_text(g_setup_chat_subject, sizeof g_setup_chat_subject, table->text_1);
        util_copy_text(g_setup_chat_invited, sizeof g_setup_chat_invited, table->text_3);
    } else {
        g_setup_table_type = g_net_table_kind;
        g_lobby_view = -4;
        if (g_net_wait_kind == 5 || g_net_wait_kind == -5)
            g_cfg_show_played_cards = -1;
        chat_fill_recipient_list();
    }
    if (g_setup_options_dialog)
        setup_fill_table_options(g_setup_options_dialog, table->host == g_net_own_player);
    plr_update_tovo_dialog_seats();
    if (!g_srv_current_tourney)
        lobby_update_caption();
    tbl_update_back_button();
    tbl_update_redeal_button();
    tbl_update_claim_button();
    tbl_update_table_buttons();
    tbl_update_card_style_button();
    // The user's own options request is answered.
    if (g_net_wait_kind == 16) {
        net_release_wait(16);
        if (view_before == 3)
            become_broadcast_operator();
    }
    // Kibitzers are no longer welcome: a user without a seat who does not
    // host the table leaves it.
    if (g_net_table_kind != 98 && !g_setup_allow_kibitzers && g_net_own_seat < 1 &&
        table->host != g_net_own_player && old_kibitzing >= 1) {
        static const char leave[] = {9, 4, 0};
        net_send(g_net_connection, leave, 3, 0);
        net_wait_for_reply(9);
        char text[SRV_BOX_TEXT_SIZE] = "";
        lang_text("AE129", text, sizeof text);
        srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
    }
}

} // namespace

SrvStep srv_table_options(SrvFrame &f)
{
    SrvTableOptions o;
    const bool read = srv_read_table_options(f.message.data(), f.length, &o);
    TableRecord *table = read ? g_srv_player_table[o.host] : nullptr;
    if (table && table->host != o.host)
        table = nullptr; // the host sits at another's table: not his table's options
    log_options(f, read ? o.host : host_of(f), table != nullptr);
    if (!table)
        return SRV_NEXT;

    const int shown_before = g_lobby_shown_table_count;
    const bool counted_before = lobby_table_is_shown(table) != 0;
    if (counted_before)
        g_lobby_shown_table_count--;
    const int old_kibitzing = table->kibitzing;
    store_options(table, o);
    note_reserved_seat(table, o);

    const int me = g_net_own_player;
    const TableRecord *mine = me > 0 && me < SRV_PLAYER_COUNT ? g_srv_player_table[me] : nullptr;
    if (mine && mine->host == table->host)
        take_own_options(table, old_kibitzing);

    if (lobby_table_is_shown(table)) {
        g_lobby_shown_table_count++;
        if (!counted_before && g_lobby_sort_by_free_seats)
            lobby_resort_table(table);
    }
    if (g_lobby_shown_table_count != shown_before) {
        g_lobby_skip_text_relayout = 1;
        lobby_update_scrollbars();
        g_lobby_skip_text_relayout = 0;
    }
    return SRV_NEXT;
}
