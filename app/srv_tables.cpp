// The lobby-table message (type 9) in the dispatcher: the message is read
// (core/srv_table_message.h), the lobby's model follows it window-free
// (lobby/lobby_table_events.h), and here its steps reach the program: the
// session log, repaints and the lobby rebuild, the notices in deferred
// boxes, sounds, the robot that takes a left seat, the waits that end and
// the user's own table's set-up and clean-up.
#include "app/srv_tables.h"

#include <cstdio>
#include <cstring>

#include "community/chat_services.h"
#include "community/plr_lists.h"
#include "community/plr_table_services.h"
#include "community/plr_tovo_win.h"
#include "app/net_table_setup.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "core/srv_table_message.h"
#include "bidding/robot_services.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_table_events.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "movie/deal_files.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "table/tbl_lobby_news.h"
#include "lobby/lobby_menus.h"

namespace {

bool user_hosts(const TableRecord *table)
{
    return table && g_net_own_player > 0 && table->host == g_net_own_player;
}

void notice(const char *key, int kind)
{
    char text[SRV_BOX_TEXT_SIZE] = "";
    lang_text(key, text, sizeof text);
    srv_defer_message_box(g_tbl_main_window, text, "Message", kind);
}

void log_line(const char *line)
{
    if (g_tbl_session_log_state != 0)
        net_log_line(line);
}

void message_begins()
{
    if (g_srv_initial_load != 2)
        return;
    g_srv_initial_load = 3;
    if (g_net_wait_window) {
        InvalidateRect(g_net_wait_window, nullptr, TRUE);
        UpdateWindow(g_net_wait_window);
    }
    tbl_request_repaint(1);
}

void shown_tables_changed()
{
    g_lobby_skip_text_relayout = 1;
    lobby_update_scrollbars();
    g_lobby_skip_text_relayout = 0;
}

int own_join(TableRecord *table)
{
    return net_set_up_own_join(table);
}

void people_changed(const TableRecord *table)
{
    const bool tables_tab =
        g_lobby_table_effects.tables_tab_shown && g_lobby_table_effects.tables_tab_shown();
    if ((table->room == LOBBY_ROOM_BROADCAST && g_lobby_view == 3) ||
        (g_lobby_view == -4 && g_net_broadcast_operator == 1 && tables_tab))
        tbl_request_repaint(0);
}

// The join and leave sounds are kept quiet in money rooms, at flagged
// tournaments, for invisible staff and for a broadcast's operator.
bool table_sound_wanted(int user)
{
    return !lobby_is_money_room(g_lobby_current_room) && !lobby_current_tourney_flagged() &&
           !(g_srv_player_status[user] == 2 && g_srv_player_invisible[user] == 1) &&
           g_net_broadcast_operator != 1;
}

void joined_own_table(const TableRecord *table, int user)
{
    lobby_collect_kibitzers();
    if (table_sound_wanted(user))
        chat_play_sound(SOUND_ENTERROOM);
    if (g_setup_deal_set_active == 1 && g_net_broadcast_operator != 1 &&
        (lobby_am_host_of_teaching_table() || (g_net_table_kind == 100 && lobby_is_table_host(0))))
        net_send_movie_to_player(user);
    if (g_net_table_kind != 100 && g_net_table_kind != 4 && user_hosts(table))
        net_send_table_score(user);
}

// A wait for the permission answer of a host whose table went away.
void table_gone(int host)
{
    if (g_net_wait_kind != 21 || g_net_permission_host != host)
        return;
    net_release_wait(21);
    g_net_permission_host = -1;
    g_net_reconnect_state = 0;
    g_net_permission_seat = -1;
    g_net_join_host = -1;
    g_net_pending_view = -1;
    g_net_pending_seat = 0;
    tbl_request_repaint(1);
    g_lobby_join_stage = 0;
    notice("AE117", 48);
}

void own_teaching_table_closed()
{
    tbl_recreate_toolbar();
    tbl_update_card_style_button();
    tbl_update_claim_button();
    tbl_update_table_buttons();
    tbl_update_redeal_button();
    net_release_wait(9);
}

int user_passes_filter(int player)
{
    return lobby_user_passes_filter(player);
}


// Another user left the user's table; the host of a teaching or tagged
// table leaving is told once.
void left_own_table(const TableRecord *table, int user, int was_host)
{
    lobby_collect_kibitzers();
    if (table_sound_wanted(user))
        chat_play_sound(SOUND_EXITROOM);
    if (!(g_net_table_kind == 4 || table->tag_number) || !was_host || g_lobby_host_left_notice)
        return;
    g_lobby_options_popup_open = 0;
    if (g_lobby_viewlist_dialog && IsWindow(g_lobby_viewlist_dialog))
        SendMessageA(g_lobby_viewlist_dialog, WM_COMMAND, IDCANCEL, 0);
    if (g_net_broadcast_operator == 1) {
        notice("AE118", 0);
    } else if (g_net_table_kind == 4) {
        notice("AE119", 0);
    } else {
        g_lobby_join_stage = 0;
        notice("AE117", 48);
    }
    g_lobby_host_left_notice = 1;
}

void became_host(const TableRecord *table, int old_host)
{
    char format[SRV_BOX_TEXT_SIZE] = "", text[200] = "";
    lang_text("AE120", format, sizeof format);
    lang_format2(format, text, sizeof text, srv_player_name(old_host),
                 srv_player_name(g_net_own_player));
    if (g_net_table_kind == 100) {
        tbl_update_back_button();
        tbl_update_redeal_button();
    }
    tbl_end_trick_pause();
    if (g_net_wait_kind == 1001 && (g_net_table_kind == 7 || g_net_table_kind == 8))
        net_send_board_result();
    if (g_net_table_kind != 4 && g_lobby_view != 8 && !table->tag_number)
        srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
}

// A seat of the user's table is free again: at the user's own table a
// robot may take it.
void own_seat_left(const TableRecord *table, int seat, int user)
{
    if (seat < 1 || seat > 4)
        return;
    g_srv_table_seats[seat] = 0;
    const bool robot = plr_is_robot(user) != 0;
    if (robot && user_hosts(table)) {
        // The local robot engine starts again without the seat.
        g_app_robot_stop = 1;
        g_robot_feed_skip = 0;
        g_robot_reset_request = 1;
        plr_trigger_robot_turn();
    }
    if (user_hosts(table) && g_srv_robots_enabled && g_plr_robot_replaces_leavers &&
        plr_can_take_seat(seat) && !robot && g_setup_table_type != 5 && g_setup_table_type != 6 &&
        g_setup_table_type < 98) {
        const char message[] = {15, 'z', 12, 1, (char)seat, 0};
        net_send(g_net_connection, message, (int)sizeof message, 0);
    }
    // The leaver's line in the seat's bubble ends with his queued ones.
    chat_empty_bubble_slot(seat + 2);
    if (g_setup_options_dialog && IsWindow(g_setup_options_dialog))
        setup_fill_table_options(g_setup_options_dialog, user_hosts(table));
    plr_update_tovo_dialog_seats();
    tbl_update_table_buttons();
    if (lobby_is_money_room(g_lobby_current_room)) {
        tbl_update_claim_button();
        if (g_tbl_claim_dialog && IsWindow(g_tbl_claim_dialog)) {
            SendMessageA(g_tbl_claim_dialog, WM_COMMAND, IDCANCEL, 0);
            g_net_claim_dialog_ended = 1;
        }
    }
}

// Timer 33 runs the broadcast ticker; it stops with the lecture unless
// broadcast tables are listed.
void stop_lecture_ticker()
{
    if (g_tbl_main_window && g_lobby_broadcast_table_count == 0)
        KillTimer(g_tbl_main_window, 33);
}

bool user_is_lecturer()
{
    return g_srv_lecture_host[0] &&
           _strnicmp(srv_player_name(g_net_own_player), g_srv_lecture_host, SRV_NAME_SIZE) == 0;
}

void own_lecture_left()
{
    net_release_wait(20);
    g_lobby_in_audience = 0;
    if (g_cfg_classic_view)
        g_lobby_view = 15;
    else if (g_lobby_home_reopen)
        lobby_open_home_root();
    else if (!lobby_restore_saved_page())
        g_lobby_view = 1;
    g_tbl_lobby_scroll_row = 0;
    g_lobby_first_user_shown = g_net_own_player;
    // The lecture's movie window goes with the lecture.
    app_destroy_window(g_movie_window);
    if (!user_is_lecturer()) {
        if (g_srv_lecture_audience > 0)
            g_srv_lecture_audience--;
    } else {
        g_lobby_lecturer_present = 0;
        g_lobby_lecture_live = 0;
        stop_lecture_ticker();
    }
    tbl_request_repaint(1);
    lobby_update_caption();
    tbl_recreate_toolbar();
    tbl_grey_viewer_buttons();
    tbl_update_redeal_button();
    tbl_update_card_style_button();
    cfg_show_lobby_news_text();
}

void lecture_member_left(int user)
{
    if (user > 0 && user < SRV_PLAYER_COUNT && g_srv_lecture_host[0] &&
        _strnicmp(srv_player_name(user), g_srv_lecture_host, SRV_NAME_SIZE) == 0) {
        g_lobby_lecturer_present = 0;
        g_lobby_lecture_live = 0;
        g_lobby_in_audience = 0;
        stop_lecture_ticker();
    } else if (g_srv_lecture_audience > 0) {
        g_srv_lecture_audience--;
    }
}

// The leaver's lines in the table's bubble end.
void leaver_lines(int user)
{
    chat_end_lines_of(2, user);
}

void leaver_permission(int user)
{
    if (g_net_wait_kind != 21 || g_net_permission_host != user)
        return;
    net_release_wait(21);
    g_net_permission_host = -1;
    g_net_permission_seat = -1;
    notice("AE121", 0);
}

const LobbyTableEventHooks k_hooks = {
    log_line,
    message_begins,
    shown_tables_changed,
    plr_remove_permission_request,
    net_set_up_own_table,
    own_join,
    people_changed,
    joined_own_table,
    table_gone,
    net_clean_up_own_leave,
    net_end_teaching_table,
    own_teaching_table_closed,
    [] { lobby_update_caption(); },
    user_passes_filter,
    lobby_note_user_filter_change,
    left_own_table,
    became_host,
    own_seat_left,
    leaver_lines,
    own_lecture_left,
    lecture_member_left,
    leaver_permission,
};

} // namespace

SrvStep srv_lobby_table(SrvFrame &f)
{
    SrvTableMessage m;
    if (!srv_read_table_message(f.message.data(), f.length, &m)) {
        log_line("ERROR! Table message unreadable");
        return SRV_TO_END;
    }
    if (lobby_apply_table_message(m, k_hooks))
        f.list_changed = 1;
    return SRV_TO_END;
}
