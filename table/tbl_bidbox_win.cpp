// The bidding box on the table window: the press arms a cell, moves track
// it, the release forms the call and, once whole, commits it: the call is
// entered by the auction step and, while a server deal runs, sent as
// MSG_CALL with its explanation. The cell rules are in tbl_bidbox.cpp.
#include "table/tbl_bidbox.h"

#include <windows.h>

#include <cstring>

#include "core/app_state.h"
#include "community/plr_table_services.h"
#include "bidding/robot_services.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "lobby/lobby_services.h"
#include "movie/lin_deal_state.h"
#include "table/tbl_mouse.h"
#include "tourney/match_send.h"
#include "lobby/lobby_state.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_state.h"
#include "trainer/trainer_services.h"

int tbl_bidding_box_hover(HWND window, int x, int y)
{
    int old_pressed = g_tbl_bidbox_pressed, old_armed = g_tbl_bidbox_hover;
    int absorbed = tbl_bidbox_track(x, y, g_tbl_bidbox_from_move, g_tbl_button_down);
    if (window && (old_pressed != g_tbl_bidbox_pressed || old_armed != g_tbl_bidbox_hover))
        InvalidateRect(window, nullptr, FALSE);
    return absorbed;
}

// The explanation edit goes right of the Alert cell and ends 10 pixels
// short of seven cells from the Alert cell's left edge.
static RECT edit_place()
{
    const TblRect &a = g_tbl_bidbox_alert_rect;
    int width = 7 * g_tbl_bidbox_cell_width - 20 - (a.right - a.left);
    return RECT{a.right + 10, a.top + 5, a.right + 10 + width, a.bottom - 5};
}

static bool explanation_edit_wanted()
{
    if (g_net_online != 1 || g_lobby_view != -4 || g_net_table_kind == 5)
        return false;
    if (g_tbl_explanation_edit || !g_srv_deal_running)
        return false;
    return g_net_table_kind != 100 || g_prob_seat_on_turn % 2 == 1;
}

void tbl_open_bidding_box()
{
    if (g_deal_auction_round > 20)
        return;
    tbl_reset_bidding_box();
    HWND main = g_tbl_main_window;
    if (!main || !explanation_edit_wanted())
        return;
    RECT r = edit_place();
    g_tbl_explanation_edit = CreateWindowExA(
        0, "edit", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | ES_AUTOHSCROLL, r.left,
        r.top, r.right - r.left, r.bottom - r.top, main, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!g_tbl_explanation_edit)
        return;   // the box works without an edit
    SendMessageA(g_tbl_explanation_edit, EM_LIMITTEXT, 40, 0);
    if (g_tbl_font_text)
        SendMessageA(g_tbl_explanation_edit, WM_SETFONT, (WPARAM)g_tbl_font_text, 0);
}

void tbl_place_explanation_edit()
{
    if (!g_tbl_explanation_edit)
        return;
    RECT r = edit_place();
    MoveWindow(g_tbl_explanation_edit, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void tbl_commit_call(HWND window, int x, int y)
{
    g_tbl_user_entry_pending = 1;
    if ((g_net_own_seat >= 1 && g_prob_seat_on_turn == g_net_own_seat) ||
        (lobby_am_host_of_teaching_table() && g_net_own_seat == g_prob_seat_on_turn))
        g_tbl_user_acted = 1;
    int level = g_tbl_bidbox_click_level, strain = g_tbl_bidbox_click_strain;
    // An insufficient bid is reported, bounded into its 5,000-byte buffer
    // whatever the length of the movie text, and entered all the same.
    if (g_net_online == 1 && g_lobby_view == -4 && level > 0) {
        int rank = tbl_bid_rank(level, strain);
        int last = tbl_bid_rank(g_tbl_last_bid_level, g_tbl_last_bid_strain);
        if (rank < last) {
            static char report[TBL_REPORT_SIZE];
            tbl_format_insufficient_bid(report, sizeof report, rank, last, g_tbl_last_bid_level,
                                        g_lin_movie_text);
            plr_send_report_text(report);
        }
    }
    const int seat_on_turn = g_prob_seat_on_turn;
    // The typed explanation is taken before the call is entered, so the
    // call keeps in the grid the text that goes to the server with it.
    if (g_tbl_explanation_edit) {
        GetWindowTextA(g_tbl_explanation_edit, g_net_call_explanation, sizeof g_net_call_explanation);
        tbl_clean_explanation(g_net_call_explanation);
        DestroyWindow(g_tbl_explanation_edit);
        g_tbl_explanation_edit = nullptr;
    }
    tbl_play_next_event();
    g_tbl_bidbox_click_level = g_tbl_bidbox_click_strain = -1;
    if (g_srv_deal_running)
        match_send_call_or_card(1, level, strain, 0);
    g_tbl_call_alert = 0;
    const bool at_table = g_net_online == 1 && g_lobby_view == -4;
    if (at_table && g_deal_phase == 3 && g_srv_deal_running && g_deal_contract_tricks < 7 &&
        g_net_table_kind != 100) {
        // Passed out: the end-of-board pause may run out when the next deal
        // comes, and the server hears that the hand is done.
        g_tbl_passed_out = 1;
        if (g_net_table_kind == 7 || g_net_table_kind == 8)
            net_send_board_result();
        if (g_net_table_kind != 4)
            net_send_table_command(2);
    }
    robot_append_call(level, strain, seat_on_turn);
    if (at_table && g_deal_phase == 3)
        g_prob_seat_on_turn = 0;
    g_robot_skip_count = 1;
    if (window)
        InvalidateRect(window, nullptr, FALSE);
    tbl_on_mouse_move(window, x, y, 0);
}
