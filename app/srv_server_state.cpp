// The server's short messages about the client's state outside the table:
// MSG_SERVER_STATE (15 'v' and a sub-code), MSG_LINK_STATUS (25),
// MSG_NOTICE (27), MSG_FILE_DOWNLOAD (15 'x') and the seats' link
// indicators (15 'p' 1). Each handler sees the whole message; texts run
// from a fixed byte to the message's end and are cut to the field that
// takes them.
#include "app/srv_notices.h"

#include <cstdlib>
#include <cstring>

#include "bidding/robot_services.h"
#include "community/plr_account.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/srv_notice_fields.h"
#include "core/srv_players.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_users.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "tourney/trn_services.h"

namespace {

// The message's text from byte start, NUL-ended at the message's end (the
// frame has room for the NUL); "" when the message is shorter.
const char *text_from(SrvFrame &f, int start)
{
    f.message[(size_t)f.length] = 0;
    return start < f.length ? f.text() + start : "";
}

// 1: the second status digit of the first listed player of that name.
void player_status2(SrvFrame &f)
{
    if (f.length < 4)
        return;
    const char *name = text_from(f, 4);
    int value = (signed char)f.byte(3);
    int count = g_srv_sorted_player_count;
    if (count > SRV_PLAYER_COUNT)
        count = SRV_PLAYER_COUNT;
    for (int i = 0; i < count; i++) {
        int player = g_srv_sorted_players[i];
        if (player < 1 || player >= SRV_PLAYER_COUNT)
            continue;
        if (srv_compare_names(srv_player_name(player), name) == 0 &&
            strlen(name) < SRV_NAME_SIZE) {
            g_srv_player_status2[player] = value == 15 ? 0 : value;
            return;
        }
    }
}

// 3: the news address, only with an embedded browser; an address longer
// than the field is refused (a cut address would lead elsewhere), and so is
// anything but a web link: the address goes to the browser and into the
// profile, where a line break would plant sections of its own.
void news_address(SrvFrame &f)
{
    const char *address = text_from(f, 3);
    if (!g_app_browser_ready || strlen(address) >= sizeof g_srv_news_url)
        return;
    char checked[SRV_NEWS_URL_SIZE + 8];
    if (address[0] && !util_check_url(address, checked, sizeof checked)) {
        DBG_WRITE(-1, "GEN", "%s", "News address from the server refused");
        return;
    }
    util_copy_text(g_srv_news_url, sizeof g_srv_news_url, address);
}

// 4: the server's data version; a current cache is replayed.
void data_version(SrvFrame &f)
{
    cache_take_data_version(text_from(f, 3));
}

// 6: the server refused a request: the pending request is forgotten and
// the reason shown.
void request_refused(SrvFrame &f)
{
    if (g_net_wait_window || g_net_wait_kind)
        net_release_wait(g_net_wait_kind);
    g_lobby_join_flag = 0;
    g_net_permission_host = -1;
    g_net_reconnect_state = 0;
    g_net_permission_seat = -1;
    g_net_join_host = -1;
    g_net_pending_view = -1;
    g_net_tagged_join_count = 0;
    g_net_pending_seat = 0;
    tbl_request_repaint(1);
    char text[SRV_BOX_TEXT_SIZE] = "";
    lang_text("AE159", text, sizeof text);
    size_t used = strlen(text);
    if (used + 1 < sizeof text) {
        text[used] = ' ';
        util_copy_text(text + used + 1, sizeof text - used - 1, text_from(f, 3));
    }
    srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
}

// Sends the leave command while cond holds, at most a few times: each
// command takes the user one step back; a view that does not change ends
// the repeats.
template <typename Cond>
void leave_while(Cond cond)
{
    for (int tries = 0; tries < 4 && cond(g_lobby_view); tries++) {
        int before = g_lobby_view;
        // The server moves the user: the table is left without a question.
        g_tbl_leave_without_asking = 1;
        if (g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_COMMAND, NET_CMD_BACK_TO_LOBBY, 0);
        g_tbl_leave_without_asking = 0;
        if (g_lobby_view == before)
            break;
    }
}

// 12: the server moves the user to a table, seat '1'..'4' or '0' to watch.
void move_to_table(SrvFrame &f)
{
    int seat = f.byte(3) - '0';
    if (seat < 0 || seat > 4)
        return;
    lobby_close_web_widgets();
    g_lobby_join_stage = 4;
    if (!g_cfg_classic_view) {
        leave_while([](int view) { return view < 0 && view != -4; });
        tbl_go_lobby_home();
    } else {
        leave_while([](int view) {
            return view != 11 && view != 1 && view != 14 && view != 12 && view != 0;
        });
    }
    g_lobby_home_flag = 1;
    g_net_pending_view = -4;
    g_net_pending_seat = seat;
    net_wait_for_reply(seat ? 5 : 3);
}

// 14: the server switches the robots on (2) or off (3).
void robots_switch(SrvFrame &f)
{
    // The same switch turns on the robot menu's service and lets the host's
    // client play the robot seats of its table.
    if (f.byte(3) == 2) {
        g_srv_robots_enabled = 1;
        g_srv_robot_assist = 1;
        g_robot_local_play = 1;
    } else if (f.byte(3) == 3) {
        g_srv_robots_enabled = 0;
        g_srv_robot_assist = 0;
        g_robot_local_play = 0;
        if (!g_robot_advice_mode)
            g_app_robot_stop = 1;
        tbl_update_robot_button();
    }
}

// 19: a player looks for a game, or no longer does.
void player_seeking(SrvFrame &f)
{
    if (f.length < 5)
        return;
    int player = net_player_bytes_decode((uint8_t)f.byte(3), (uint8_t)f.byte(4));
    if (player < 1 || player >= SRV_PLAYER_COUNT)
        return;
    int passed = lobby_user_passes_filter(player);
    g_srv_player_seeking[player] = atoi(text_from(f, 5)) & 1;
    lobby_note_user_filter_change(player, passed);
}

// 22 1: a server convention card for the card menu; another slot digit or
// an entry without its TAB is ignored, a long name or text is cut.
void web_card_entry(SrvFrame &f)
{
    int slot = 0;
    char name[SRV_WEB_CARD_NAME_SIZE], text[SRV_WEB_CARD_TEXT_SIZE];
    if (!srv_read_web_card(text_from(f, 0), f.length, &slot, name, text))
        return;
    util_copy_text(g_conv_side_web_card_id[slot], sizeof g_conv_side_web_card_id[slot], name);
    util_copy_text(g_conv_side_web_card_name[slot], sizeof g_conv_side_web_card_name[slot], text);
}

} // namespace

SrvStep srv_server_state(SrvFrame &f)
{
    if (!srv_is15(f, 'v'))
        return SRV_NEXT;
    const int sub = f.byte(2), sub2 = f.byte(3);
    switch (sub) {
    case 1: player_status2(f); break;
    case 2: trn_btt_handle_data(text_from(f, 3)); break;
    case 3: news_address(f); break;
    case 4: data_version(f); break;
    case 5:
        net_tourney_round_change(text_from(f, 3));
        return SRV_RETURN_1;
    case 6: request_refused(f); break;
    case 8: plr_free_menu_items(); break;
    case 9: plr_parse_menu_items(text_from(f, 4)); break;
    case 10: g_lobby_play_page_option = sub2 == '1' ? 1 : 0; break;
    case 11: lobby_close_web_widgets(); break;
    case 12: move_to_table(f); break;
    case 13: srv_read_info_lines(text_from(f, 0), f.length, 3, g_lobby_info_lines); break;
    case 14: robots_switch(f); break;
    case 15: conv_handle_card_message(text_from(f, 3)); break;
    case 16: lobby_handle_money_message(text_from(f, 3)); break;
    case 17:
        if (sub2 == 1)
            lobby_money_show_cards(text_from(f, 4));
        else if (sub2 == 2)
            lobby_load_money_deal(text_from(f, 4));
        break;
    case 18:
        // The money texts: a longer text is cut to the field.
        if (sub2 == 1)
            util_copy_text(g_lobby_money_text_a, sizeof g_lobby_money_text_a, text_from(f, 4));
        else if (sub2 == 2)
            util_copy_text(g_lobby_money_text_b, sizeof g_lobby_money_text_b, text_from(f, 4));
        else if (sub2 == 3)
            lobby_parse_money_list(text_from(f, 4));
        break;
    case 19: player_seeking(f); break;
    case 20: lobby_handle_banner_message(text_from(f, 3)); break;
    case 22:
        if (sub2 == 3)
            g_conv_web_cards_offered = 1;
        else if (sub2 == 1)
            web_card_entry(f);
        break;
    case 23:
        if (sub2 == 1)
            conv_handle_web_card_event(text_from(f, 4));
        break;
    default: break;
    }
    return SRV_NEXT;
}

SrvStep srv_link_status(SrvFrame &f)
{
    if (f.byte(1) == ' ') {
        net_release_wait(25);
        return SRV_NEXT;
    }
    net_reconnect(f.byte(1));
    return SRV_RETURN_0;
}

SrvStep srv_notice(SrvFrame &)
{
    const char *key = g_lobby_view == 6 ? "AE105" : g_lobby_view == 1 ? "AE106" : nullptr;
    if (!key)
        return SRV_NEXT;
    char text[SRV_BOX_TEXT_SIZE] = "";
    lang_text(key, text, sizeof text);
    srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
    return SRV_NEXT;
}

SrvStep srv_file_download(SrvFrame &f)
{
    lobby_handle_list_message(text_from(f, 0), f.length);
    return SRV_NEXT;
}

// Four digits from byte 3, one per seat; a byte that is not a digit leaves
// its seat as it was.
SrvStep srv_seat_link_states(SrvFrame &f)
{
    for (int seat = 1; seat <= 4; seat++) {
        int digit = f.byte(2 + seat);
        if (digit >= '0' && digit <= '9')
            g_srv_seat_link_state[seat] = digit - '0';
    }
    return SRV_NEXT;
}
