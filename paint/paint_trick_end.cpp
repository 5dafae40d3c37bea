// The end-of-hand notice: when the last trick is complete, a claim ends the
// play or a record reaches its end, the notice line is composed from the
// catalogue (paint_trick_end_rules), the local robot engine is stopped, and
// with the table window present the table pauses (timer 5) and repaints.
#include "paint/paint_trick_end.h"

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_trick_end_rules.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"

namespace {

TrickEndInput notice_input()
{
    TrickEndResultInput result;
    result.deal_list_open = g_prob_deal_list_open;
    result.auction_entry_on = g_tbl_auction_entry_on;
    result.match_building = g_deal_match_building[0];
    result.board_index = g_deal_board - g_deal_first_board;
    result.closed_room = g_tbl_closed_room;
    result.claim_tricks = g_deal_claim_tricks;

    TrickEndInput in;
    in.contract_tricks = g_deal_contract_tricks;
    in.trick_number = g_prob_trick_number;
    in.trick_position = g_prob_trick_position;
    in.declarer = g_res_declarer;
    in.ns_tricks = g_res_ns_tricks;
    in.ew_tricks = g_prob_ew_tricks;
    in.result_tricks = paint_trick_end_result_tricks(result);
    in.money_room = g_net_online == 1 && lobby_is_money_room(g_lobby_current_room);
    in.deal_score_set = g_tbl_deal_score_set;
    in.deal_score = g_tbl_deal_score;
    in.own_seat = g_net_own_seat;
    return in;
}

} // namespace

INT_PTR CALLBACK paint_trickend_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    // A dialog that never ends would hold the program: OK and Cancel end it.
    if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return 0;
}

void paint_announce_trick_end()
{
    g_tbl_hand_end_state = -1;
    const TrickEndNotice notice = paint_trick_end_notice(notice_input());
    char text[PAINT_NOTICE_SIZE] = "";
    lang_text(notice.key, text, sizeof text);
    char line[PAINT_NOTICE_SIZE];
    paint_trick_end_line(text, notice, line, sizeof line);

    if (!g_robot_claim_pending && !g_robot_advice_mode)
        g_app_robot_stop = 1;
    // A fast replay of an online table passes over the hand's end: the claim
    // is closed and the played cards keep their colours.
    if (g_net_online == 1 && (g_lobby_view == -4 || g_lobby_view == 1 || g_lobby_view == 3) &&
        g_tbl_replay_mode == 2) {
        g_net_claim_state = 6;
        g_tbl_played_cards_shown = 1;
    }

    if (g_tbl_main_window) {
        tbl_start_pause();
        util_copy_text(g_tbl_notice_text, sizeof g_tbl_notice_text, line);
        tbl_request_table_repaint(0);
        return;
    }
    // No table window: the notice goes to the caption. The resources hold no
    // "TrickEnd" template, so the request returns at once without a dialog.
    util_copy_text(g_tbl_caption_text, sizeof g_tbl_caption_text, line);
    DialogBoxParamA(g_app_instance, "TrickEnd", g_app_frame_window, paint_trickend_dlgproc, 0);
    g_tbl_hand_end_state = 0;
}
