// The bidding box on the table window: the press arms a cell, moves track
// it, the release forms the call and, once whole, commits it: the call is
// entered by the auction step and, while a server deal runs, sent as
// MSG_CALL with its explanation. The cell rules are in tbl_bidbox.cpp.
#include "table/tbl_bidbox.h"

#include <windows.h>

#include <cstring>

#include "core/app_state.h"
#include "core/net_link.h"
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

void tbl_commit_call(HWND window, int x, int y)
{
    g_tbl_user_entry_pending = 1;
    int level = g_tbl_bidbox_click_level, strain = g_tbl_bidbox_click_strain;
    tbl_play_next_event();
    g_tbl_bidbox_click_level = g_tbl_bidbox_click_strain = -1;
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
