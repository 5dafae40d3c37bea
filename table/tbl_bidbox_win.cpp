// The bidding box on the table window: the press arms a cell, moves track
// it, the release forms the call and, once whole, commits it: the call is
// entered by the auction step and, while a server deal runs, sent as
// MSG_CALL with its explanation. The cell rules are in tbl_bidbox.cpp.
#include "table/tbl_bidbox.h"

#include <windows.h>

#include <cstring>

#include "core/app_state.h"
#include "core/net_link.h"
#include "lobby/lobby_state.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_state.h"
#include "trainer/trainer_services.h"

int tbl_bidding_box_hover(HWND window, int x, int y)
{
    int old_pressed = g_tbl_bidbox_pressed, old_armed = g_tbl_bidbox_hover;
    int absorbed = tbl_bidbox_track(x, y, g_tbl_bidbox_from_move, g_tbl_button_held);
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
    int level = g_tbl_bidbox_click_level, strain = g_tbl_bidbox_click_strain;
    tbl_play_next_event();
    g_tbl_bidbox_click_level = g_tbl_bidbox_click_strain = -1;
    if (g_tbl_explanation_edit) {
        GetWindowTextA(g_tbl_explanation_edit, g_net_call_explanation, sizeof g_net_call_explanation);
        tbl_clean_explanation(g_net_call_explanation);
        DestroyWindow(g_tbl_explanation_edit);
        g_tbl_explanation_edit = nullptr;
    }
    if (g_srv_deal_running) {
        char message[64];
        int n = tbl_format_call_message(message, sizeof message, level, strain, g_tbl_call_alert,
                                        g_net_call_explanation);
        if (n > 0)
            net_send(g_net_connection, message, n, 0);
        g_net_call_explanation[0] = 0;
    }
    g_tbl_call_alert = 0;
    if (window)
        InvalidateRect(window, nullptr, FALSE);
    (void)x;
    (void)y;
}

int tbl_bidbox_on_press(HWND window, int x, int y)
{
    if (!g_tbl_bidbox_open)
        return 0;
    g_tbl_bidbox_from_move = 0;
    tbl_bidding_box_hover(window, x, y);
    return g_tbl_bidbox_hover != 0;
}

int tbl_bidbox_on_release(HWND window, int x, int y)
{
    if (!g_tbl_bidbox_open || !g_tbl_bidbox_hover)
        return 0;
    tbl_bidding_box_click(x, y);
    if (tbl_bidbox_call_formed())
        tbl_commit_call(window, x, y);
    InvalidateRect(window, nullptr, FALSE);
    return 1;
}
