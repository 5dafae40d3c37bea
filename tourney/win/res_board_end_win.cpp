// The end of a board at an online table: at a practice table replaying a
// loaded team match, the comparison with the open room and then with the
// closed room in the text pane, 400 ms apart on the end-of-trick pause's
// timer; then the per-board result state is reset, the server is told the
// client is ready for the next board and the board goes into the
// played-board history. The texts and decisions are res_board_end_rules.
#include "tourney/win/res_board_end_win.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "tourney/match_room_rules.h"
#include "tourney/match_send.h"
#include "tourney/res_board_end_rules.h"
#include "tourney/res_field_rules.h"
#include "tourney/trn_services.h"
#include "tourney/trn_world.h"

namespace {

void set_pane_colour(int slot, int red, int green, int blue)
{
    if (slot < 0 || slot >= LIN_COLOUR_SLOTS)
        return;
    g_lin_colour_red[slot] = red;
    g_lin_colour_green[slot] = green;
    g_lin_colour_blue[slot] = blue;
}

void remake_panel_brush(COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    if (!brush)
        return; // the old brush stays rather than none
    if (g_res_panel_brush)
        DeleteObject(g_res_panel_brush);
    g_res_panel_brush = brush;
}

void show_banner(bool shown)
{
    if (g_lobby_banner_window)
        ShowWindow(g_lobby_banner_window, shown ? SW_SHOW : SW_HIDE);
}

// Shows the comparison with a room and sets the pause's timer to bring the
// next step.
void show_room_comparison(int room)
{
    g_app_bubble_prompt = 1;
    g_lobby_problem_layout = 1;
    res_build_board_announcement(room, g_deal_board);
    g_tbl_balloon_kind = 5;
    g_app_pause_timer_on = g_srv_finishing_pauses ? -1 : 1;
    g_lobby_view = room == 0 ? -40 : -41;
    show_banner(false);
    if (g_tbl_main_window)
        SetTimer(g_tbl_main_window, TBL_TIMER_PAUSE, 400, nullptr);
    lobby_layout_text_scrollbar();
    tbl_request_repaint(1);
}

// Back to the table with the per-board result state reset.
void return_to_table()
{
    g_lobby_view = -4;
    show_banner(true);
    lobby_layout_text_scrollbar();
    g_tbl_window_hooks.update_movie_button();
    g_res_result_row_count = 0;
    g_res_result_key = 0;
    if (g_res_selected_row != -1) {
        app_empty_hook();
        g_res_selected_row = -1;
    }
    g_res_own_row = -2;
}

void end_seat_bubble(int &seat)
{
    if (seat >= 1 && seat <= 4)
        g_trn_world.chat_advance_bubble(seat + 2);
    seat = -1;
}

} // namespace

void res_build_board_announcement(int room, int board)
{
    remake_panel_brush(RGB(64, 255, 255));
    static const int colours[6][3] = {{196, 196, 196}, {0, 176, 0},   {255, 255, 64},
                                      {255, 64, 255},  {64, 255, 255}, {0, 0, 0}};
    for (int i = 0; i < 6; i++)
        set_pane_colour(i + 1, colours[i][0], colours[i][1], colours[i][2]);

    room = room == 1 ? 1 : 0;
    const int index = board - g_deal_first_board;
    const bool inside = index >= 0 && index < MATCH_BOARDS && index < DEAL_MATCH_BOARDS;

    BoardAnnouncementInput in;
    in.table_kind = g_net_table_kind;
    in.deal_source = g_setup_deal_source;
    in.room = room;
    in.match_text = g_tbl_send_buffer;
    in.match_size = sizeof g_tbl_send_buffer;
    in.board_pos = inside ? g_match_room_board_pos[room][index] : -1;
    in.movie_text = g_lin_movie_text;
    in.movie_size = APP_MOVIE_TEXT_SIZE;
    if (inside) {
        in.room_result_known = 1;
        in.room_result.tricks_needed = g_deal_result_tricks_needed[room][index];
        in.room_result.strain = g_deal_result_strain[room][index];
        in.room_result.declarer = g_deal_result_declarer[room][index];
        in.room_result.doubled = g_deal_result_doubled[room][index];
        in.room_result.tricks = g_deal_result_tricks[room][index];
    }
    in.contract_tricks = g_deal_contract_tricks;
    in.strain = g_res_contract_strain;
    in.doubling = g_res_contract_doubling;
    in.declarer = g_res_declarer;
    // The play ended early: the claimed tricks count.
    if (g_prob_trick_number < 14 && g_deal_claim_tricks >= 0)
        in.declarer_tricks = g_deal_claim_tricks;
    else
        in.declarer_tricks = g_res_declarer == 2 || g_res_declarer == 4 ? g_prob_ew_tricks : g_res_ns_tricks;
    in.vul_ns = g_deal_vul_ns;
    in.vul_ew = g_deal_vul_ew;
    in.own_seat = g_net_own_seat;
    in.team1 = g_lin_team1_name;
    in.team2 = g_lin_team2_name;
    for (int s = 1; s <= 4; s++)
        in.seat_names[s] = g_app_seat_names[s];
    char passed_out[100] = "", next_board[200] = "", closed_room[200] = "";
    lang_text("AF029", passed_out, (int)sizeof passed_out);
    lang_text("AF058", next_board, (int)sizeof next_board);
    lang_text("AF059", closed_room, (int)sizeof closed_room);
    in.passed_out_text = passed_out;
    in.next_board_text = next_board;
    in.closed_room_text = closed_room;

    const BoardAnnouncementResult r =
        res_board_announcement_text(in, g_res_team_imp_totals[room], g_app_text_buffer_b, APP_TEXT_BUFFER_SIZE);
    g_lin_text_length = (int)strnlen(g_app_text_buffer_b, APP_TEXT_BUFFER_SIZE);
    if (r.compared) {
        char line[200];
        snprintf(line, sizeof line, "Board %i against the %s room:%s You: %i IMPs  %s: %i IMPs", board,
                 room == 0 ? "open" : "closed", r.verdict, r.user_total, r.other_team, r.other_total);
        DBG_WRITE(0, "TRN", "%s", line);
    }
}

void res_finish_board()
{
    // 1. A robot run stops.
    if (g_robot_engine_running) {
        g_app_robot_stop = 1;
        g_robot_skip_count = 0;
        g_robot_engine_busy = 0;
    }
    // 2. The pane's colours and white brush of the table.
    set_pane_colour(1, 0, 176, 0);
    set_pane_colour(3, 128, 128, 204);
    set_pane_colour(4, 204, 64, 64);
    remake_panel_brush(RGB(255, 255, 255));
    // 3. An open claim dialog is closed.
    if (g_tbl_claim_dialog)
        EndDialog(g_tbl_claim_dialog, 2);

    BoardFinishFacts f;
    f.lobby_view = g_lobby_view;
    f.table_kind = g_net_table_kind;
    f.match_loaded = g_srv_match_text_loaded;
    f.broadcast_operator = g_net_broadcast_operator;
    f.deal_source = g_setup_deal_source;
    const int step = res_finish_step(f);
    // 4, 5. The rooms' comparisons, one per pause.
    if (step == RES_FINISH_OPEN_ROOM || step == RES_FINISH_CLOSED_ROOM) {
        show_room_comparison(step == RES_FINISH_OPEN_ROOM ? 0 : 1);
        return;
    }
    // 6. Back to the table.
    if (step == RES_FINISH_FINAL)
        return_to_table();

    // 7. Ready for the next board. The board ends without it when the user
    // leaves the table during the pause (g_tbl_leaving_view).
    BoardReadyFacts r;
    r.leaving_table = g_tbl_leaving_view;
    r.broadcast_operator = g_net_broadcast_operator;
    r.table_kind = g_net_table_kind;
    r.money_room = lobby_is_money_room(g_lobby_current_room);
    r.tourney_flagged = lobby_current_tourney_flagged();
    r.tourney_play_done = trn_tourney_play_done();
    const int ready = res_ready_action(r);
    if (ready == RES_READY_SEND) {
        static const char message[3] = {8, (char)255, 0};
        net_send(g_net_connection, message, 3, 0);
        net_wait_for_reply(1001);
    }
    if (ready != RES_READY_NONE)
        g_res_waiting_next_board = 1;

    // 8. Balloons, the finished mark and the played-board history.
    end_seat_bubble(g_net_claim_bubble);
    end_seat_bubble(g_net_undo_bubble);
    end_seat_bubble(g_net_redeal_bubble);
    g_srv_board_finished = 1;
    const bool play_done = trn_tourney_play_done() != 0;
    const bool teaching_guest = g_net_table_kind == 4 && !lobby_is_table_host(0) && !g_net_broadcast_operator &&
                                !g_srv_match_text_loaded;
    // The board's claim, undo and redeal are over: a claim state left set
    // refuses every card of the next board. A flagged tournament and a
    // teaching table's guest keep the claim until the next deal comes.
    const bool keep_claim = lobby_current_tourney_flagged() ||
                            (g_net_table_kind == 4 && !lobby_is_table_host(0) && g_net_redeal_state != 4 &&
                             !g_setup_deal_set_active);
    g_net_undo_state = g_net_redeal_state = -1;
    if (!keep_claim)
        g_net_claim_state = -1;
    if (!play_done && !teaching_guest)
        g_tbl_balloon_kind = -1;
    deal_record_played_board();
}
