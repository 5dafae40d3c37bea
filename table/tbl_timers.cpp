// The main window's WM_TIMER handling and the end of the end-of-trick pause.
// What a tick decides (counts, holds, which second does what) is in the
// window-free tbl_timer_rules; this file feeds it the globals and carries
// the answers out: repaints, the held network notification, the connection
// check, the bidding-editor poll, the trick completion.
#include "table/tbl_timers.h"

#include <cstring>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lobby_state.h"
#include "core/net_session.h"
#include "core/net_table_messages.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_blink_win.h"
#include "lobby/lobby_hit.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "movie/lin_deal_state.h"
#include "movie/win/lin_host_win.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_link_table.h"
#include "paint/kit/paint_marks.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_profile_hover.h"
#include "table/tbl_services.h"
#include "table/tbl_timer_rules.h"
#include "tourney/trn_services.h"
#include "tourney/win/res_board_end_win.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

int g_tbl_panel_phase = 1;
char g_tbl_pause_notice[TBL_PAUSE_NOTICE_SIZE];
int g_tbl_half_tick = 1;
int g_tbl_second_ticks = 1;
int g_tbl_blink_phase = 1;
int g_tbl_pause_end_countdown;
int g_tbl_idle_check;
int g_tbl_peek_step;
int g_tbl_peek_trick = -1;
int g_tbl_key_in_hand;

static bool online_at_table()
{
    return g_net_online == 1 && g_lobby_view == -4;
}

// What the end of the pause starts: a new practice board, the end of the
// board, or the settling of an open claim.
static void settle_pause_end()
{
    bool practice_host = g_net_redeal_state == 4 && g_net_table_kind == 100 && lobby_is_table_host(0);
    if (practice_host && g_tbl_deal_from_server != 1) {
        g_net_redeal_state = 0;
        setup_deal_constrained();
    } else if (practice_host) {
        net_send_table_command(1);
    } else if (g_net_claim_state == 5) {
        g_net_claim_state = 0;
        g_lobby_problem_layout = 0;
        res_finish_board();
    } else if (g_net_online == 1 && g_srv_deal_state == 4333
               && !lobby_is_money_room(g_lobby_current_room)
               && !(g_net_table_kind == 4 && (g_net_redeal_state == 2 || g_net_redeal_state == 4))
               && (g_prob_trick_number == 14 || g_net_claim_state == 4
                   || (g_deal_phase == 3 && g_deal_contract_tricks < 7))) {
        res_finish_board();
    } else if (g_net_claim_state >= 3 && g_net_claim_state != 6) {
        g_net_claim_state = -1;
    }
    if (g_net_undo_state >= 3)
        g_net_undo_state = -1;
    if (g_net_redeal_state >= 3)
        g_net_redeal_state = -1;
}

static void end_pause(bool by_key)
{
    if (!tbl_pause_may_end(g_app_pause_timer_on, g_lin_card_mode, by_key))
        return;
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, TBL_TIMER_PAUSE);
    g_tbl_pause_notice[0] = 0;
    settle_pause_end();
    g_tbl_hand_end_state = 0;
    g_lin_end_text[0] = 0;
    g_rules_rubber_text[0] = 0;
    // Negative while the trick is completed: the completion sees a pause
    // being ended and does not start another.
    g_app_pause_timer_on = -g_app_pause_timer_on;
    if (g_prob_trick_position == 5 && g_tbl_stepping_back == 0) {
        int suit = g_tbl_card_suit, rank = g_tbl_card_rank;
        prob_complete_card_play();
        if (g_tbl_card_rank != 15) {
            g_tbl_card_suit = suit;
            g_tbl_card_rank = rank;
        }
    }
    if (g_app_pause_timer_on < 0)
        g_app_pause_timer_on = 0;
    if (g_tbl_stepping_back == 0)
        tbl_request_table_repaint(g_tbl_card_under_pointer == 1 || g_tbl_replay_mode == 1 ? 0 : 1);
    if (g_lin_free_play == 1 && g_prob_trick_number < 14 && g_prob_seat_on_turn >= 1
        && g_prob_seat_on_turn <= 4 && tbl_hand_visible(g_prob_seat_on_turn) == -1)
        prob_after_trick_stub();
    g_tbl_pause_end_countdown = 0;
}

void tbl_end_trick_pause()
{
    end_pause(g_tbl_key_in_hand != 0);
}

static void on_pause_tick()
{
    TblPauseTickState s;
    s.count = g_app_pause_timer_on;
    s.panel_phase = g_tbl_panel_phase;
    s.animate_messages = g_cfg_animate_messages;
    s.hand_end_state = g_tbl_hand_end_state;
    s.card_mode = g_lin_card_mode;
    s.confirm = g_cfg_confirm_trick_end;
    s.online_at_table = online_at_table();
    s.trick_number = g_prob_trick_number;
    s.trick_position = g_prob_trick_position;
    TblPauseTickAction a = tbl_pause_tick(s);
    g_tbl_panel_phase = s.panel_phase;
    if (a == TBL_PAUSE_TICK_REPAINT) {
        g_app_pause_timer_on = s.count;
        tbl_request_repaint(1);
        return;
    }
    if (a == TBL_PAUSE_TICK_END) {
        g_app_pause_timer_on = TBL_PAUSE_DECISION_TICK;
        tbl_end_trick_pause();
    }
    g_app_pause_timer_on = s.count;
    tbl_request_repaint(0);
}

static void on_housekeeping_tick(HWND window)
{
    TblHousekeepingState s;
    s.net_busy = g_srv_dispatch_hold;
    s.net_deferred = g_srv_dispatch_deferred;
    s.half_tick = g_tbl_half_tick;
    s.pause_end_countdown = g_tbl_pause_end_countdown;
    s.blink_phase = g_tbl_blink_phase;
    s.second_ticks = g_tbl_second_ticks;
    TblHousekeepingInput in;
    in.at_table = g_lobby_view == -4;
    in.btt_display_on = g_trn_btt_display_on;
    in.in_tourney = g_srv_current_tourney != 0;
    for (int slot = 0; slot < CONV_EDITOR_SLOTS; ++slot)
        in.editor_started[slot] = g_conv_editor_links[slot].process != nullptr;
    in.now = app_clock_seconds();
    in.last_paint = g_tbl_last_paint_time;
    TblHousekeepingActions a = tbl_housekeeping_tick(s, in);
    g_srv_dispatch_hold = s.net_busy;
    g_srv_dispatch_deferred = s.net_deferred;
    g_tbl_half_tick = s.half_tick;
    g_tbl_blink_phase = s.blink_phase;
    g_tbl_second_ticks = s.second_ticks;
    // The held frames are dispatched inside this tick: sent, not posted.
    if (a.release_frames)
        SendMessageA(window, TBL_MSG_RECEIVE, 0, 0);
    // A burst whose last frame never came (the link went down) still gets
    // its table list's bar.
    lobby_flush_list_refresh();
    if (!a.second)
        return;
    g_tbl_pause_end_countdown = s.pause_end_countdown;
    if (a.end_pause)
        tbl_end_trick_pause();
    if (a.btt_tick)
        trn_btt_display_tick();
    if (a.check_connection) {
        g_tbl_idle_check = 1;
        net_check_connection();
    }
    for (int slot = 0; slot < CONV_EDITOR_SLOTS; ++slot)
        if (a.poll_editor[slot])
            conv_post_editor_command(slot, 11, "N");
    if (a.repaint)
        tbl_request_repaint(0);
    if (a.update_now && g_tbl_main_window)
        UpdateWindow(g_tbl_main_window);
}

// Timer 2: the movie's pause is over. At a table, and while the lobby's
// news movie plays on the home page, the tick only ends itself.
static void on_movie_pause_tick(HWND window)
{
    KillTimer(window, MOVIE_PAUSE_TIMER);
    g_lin_pause_ms = 0;
    bool home_online = g_net_online == 1 && g_lobby_view == 0;
    if ((home_online && g_lobby_news_play_state == 1) || g_lobby_view == -4)
        return;
    tbl_end_trick_pause();
    movie_continue_and_update();
    if (home_online) {
        // A link pressed or hovered, or a hint shown, is forgotten: the page
        // the movie goes on to has other links.
        if (g_paint_link_pressed >= 0 || g_paint_link_hover >= 0 || g_tbl_hover_state >= 0) {
            g_paint_link_pressed = g_paint_link_hover = g_tbl_hover_state = -1;
            g_paint_link_count = -1;
            app_empty_hook();
        }
        if (g_lin_resume_pos == 0)
            lin_run_movie(-1, lin_loaded_source());
        tbl_request_repaint(0);
    }
    if (g_lobby_news_window)
        InvalidateRect(g_lobby_news_window, nullptr, FALSE);
    tbl_request_repaint(0);
}

static void on_peek_tick(HWND window)
{
    ++g_tbl_peek_step;
    tbl_request_table_repaint(1);
    if (g_tbl_peek_step >= 4)
        KillTimer(window, TBL_TIMER_PEEK);
}

static void on_plugin_tick(HWND window)
{
    if (g_robot_plugin_state == 3)
        robot_fetch_plugin_card_classes();
    else
        KillTimer(window, TBL_TIMER_PLUGIN);
}

void tbl_on_timer(HWND window, UINT_PTR timer)
{
    switch (timer) {
    case TBL_TIMER_PEEK: on_peek_tick(window); return;
    case MOVIE_PAUSE_TIMER: on_movie_pause_tick(window); return;
    case TBL_TIMER_PLUGIN: on_plugin_tick(window); return;
    case TBL_TIMER_PAUSE: on_pause_tick(); return;
    case LOBBY_REPEAT_TIMER: lobby_on_repeat_timer(); return;
    case LOBBY_HOVER_TIMER:
        lobby_on_hover_timer();
        tbl_end_hover_delays();
        tbl_on_profile_hover_timer();
        return;
    case LOBBY_BLINK_TIMER: lobby_on_blink_timer(); return;
    case TBL_TIMER_CONNECTION:
        tbl_serve_resort_request(0);
        on_housekeeping_tick(window); // started at login, killed when the session ends
        return;
    default: return;
    }
}
