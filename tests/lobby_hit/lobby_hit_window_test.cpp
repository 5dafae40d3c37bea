// The lobby's mouse handlers under Wine over a painted table list: a move
// onto a seat of a row hovers it and the repainted seat shows the hover
// colour, a press shows the pressed colour, and timer 77 runs out into the
// pop-up of the hovered player's seat.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/srv_state.h"
#include "lobby/lobby_hit.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"

namespace {

class LobbyHitWindow : public ::testing::Test {
protected:
    HWND window = nullptr;
    HDC screen = nullptr, dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    std::vector<TableRecord> tables;

    void SetUp() override
    {
        window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 800, 551, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, window);
        g_tbl_main_window = window;
        cfg_create_start_brushes();
        screen = GetDC(window);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, 800, 551);
        old = SelectObject(dc, bitmap);
        g_net_own_player = 1;
        for (int p = 1; p < 20; p++) {
            strncpy(g_srv_player_names[p], ("P" + std::to_string(p)).c_str(), SRV_NAME_SIZE - 1);
            g_srv_player_status[p] = 1;
        }
        g_net_online = 1;
        g_net_pending_view = -1;
        g_srv_initial_load = 0;
        g_lobby_view = LOBBY_VIEW_ROOM_TABLES;
        g_lobby_current_room = -1;
        g_lobby_list_top_row = 0;
        g_cfg_table_view = 0;
        g_cfg_classic_view = 0;
        lobby_reset_records();
        tables.resize(1);
        TableRecord &t = tables[0];
        t = TableRecord{};
        t.host = 2;
        t.type = 1;
        t.room = -1;
        t.people = 2;
        t.kibitzing = 1;
        t.channel = -1;
        t.seat[3] = 2;                    // North: the host; the other seats are free
        g_lobby_table_order = {&tables[0]};
    }
    void TearDown() override
    {
        KillTimer(window, LOBBY_HOVER_TIMER);
        g_lobby_table_order.clear();
        lobby_reset_records();
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(window, screen);
        g_tbl_main_window = nullptr;
        DestroyWindow(window);
        g_net_own_player = 0;
        g_net_online = 0;
    }
    void paint()
    {
        lobby_paint_list(dc, 551, 0);
        GdiFlush();
    }
    COLORREF cell(int row, int column)
    {
        return GetPixel(dc, g_lobby_column_lefts[column] + 3, g_lobby_row_rects[row].top + 3);
    }
};

// Catches a move that does not find the seat under the pointer (or keeps
// the hover on the table), a press that is not recorded, and hover colours
// the painter never sees.
TEST_F(LobbyHitWindow, MoveAndPressLightTheSeat)
{
    g_cfg_bridge_club_profile_delay = 30;
    paint();
    ASSERT_EQ(g_lobby_row_count, 1);
    const int west = 4; // the fourth seat column: West, free
    ASSERT_EQ(cell(0, west), g_cfg_bg_me);
    const int x = g_lobby_column_lefts[west] + 5, y = g_lobby_row_rects[0].top + 5;
    EXPECT_EQ(lobby_on_mouse_move(x, y), 1);
    EXPECT_EQ(g_lobby_row_hover, 0);
    EXPECT_EQ(g_lobby_hover_seat, west);
    paint();
    EXPECT_EQ(cell(0, west), g_cfg_bg_mouse_over);
    EXPECT_EQ(cell(0, 1), g_cfg_bg_neutral);     // North keeps its colour

    // Resting on the seat: nothing changes.
    EXPECT_EQ(lobby_on_mouse_move(x + 1, y), 0);

    lobby_on_button_down(x, y);
    EXPECT_EQ(g_lobby_row_pressed, 0);
    EXPECT_EQ(g_lobby_row_seat_pressed, west);
    paint();
    EXPECT_EQ(cell(0, west), g_cfg_bg_mouse_down);
}

// Catches timer 77 not started with the row's delay setting, or its tick
// not showing the pop-up of the item the hover recorded.
TEST_F(LobbyHitWindow, HoverTimerShowsThePopupAfterTheDelay)
{
    g_cfg_bridge_club_profile_delay = 30;
    g_lobby_popup_item = 0;
    g_lobby_hover_tip_item = 0;
    paint();
    ASSERT_EQ(g_lobby_row_count, 1);
    const int x = g_lobby_column_lefts[1] + 5, y = g_lobby_row_rects[0].top + 5; // North: P2
    lobby_on_mouse_move(x, y);
    EXPECT_EQ(g_lobby_hover_tip_item, 2);       // waiting for the host's pop-up
    EXPECT_EQ(g_lobby_popup_item, 0);
    const DWORD start = GetTickCount();
    MSG m;
    while (g_lobby_popup_item == 0 && GetTickCount() - start < 3000) {
        if (PeekMessageA(&m, window, WM_TIMER, WM_TIMER, PM_REMOVE)) {
            if (m.wParam == LOBBY_HOVER_TIMER)
                tbl_on_timer(window, m.wParam);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_TIMER);
        }
    }
    EXPECT_EQ(g_lobby_popup_item, 2);
    EXPECT_EQ(g_lobby_popup_group, LOBBY_HIT_ROWS);
    EXPECT_EQ(g_lobby_hover_tip_item, -2);      // shown: resting starts nothing
}

} // namespace
