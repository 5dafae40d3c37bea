// The hover and press of a seat on the program's own "New Deal Window",
// online in the room's table list: real mouse messages go to the window's
// procedure, and the seat's colour is read from the window's off-screen
// bitmap after the window repaints itself.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/srv_state.h"
#include "core/net_wait.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_hit.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/table/table_fixture.h"

namespace {

const int kMe = 7, kBob = 300, kDave = 302;

class LobbyHitMainWindow : public ::testing::Test {
protected:
    HWND window = nullptr;
    void SetUp() override
    {
        ASSERT_EQ(1, create_low_main_window(true));
        window = g_tbl_main_window;
        g_net_online = 1;
        g_net_own_player = kMe;
        strcpy(g_srv_player_names[kMe], "alice");
        strcpy(g_srv_player_names[kBob], "bob");
        strcpy(g_srv_player_names[kDave], "dave");
        g_srv_player_status[kBob] = g_srv_player_status[kDave] = 1;
        g_net_pending_view = -1;
        g_srv_initial_load = 0;
        g_cfg_classic_view = 0;
        g_cfg_table_view = 0;
        g_cfg_bridge_club_profile_delay = 30000; // no pop-up while the test runs
        lobby_reset_records();
        g_lobby_list_top_row = 0;
        g_lobby_current_room = -1;
        TableRecord *t = lobby_add_table(1, kBob, -1, 0, 0);
        ASSERT_NE(nullptr, t);
        g_srv_player_table[kBob] = t;
        g_srv_player_table[kDave] = t;
        t->seat[3] = kBob;                    // North; Dave East; South and West free
        t->seat[4] = kDave;
        lobby_count_free_seats(t);
        g_lobby_view = LOBBY_VIEW_ROOM_TABLES;
        lobby_count_shown_tables();
    }
    void TearDown() override
    {
        KillTimer(window, LOBBY_HOVER_TIMER);
        g_srv_player_table[kBob] = g_srv_player_table[kDave] = nullptr;
        lobby_free_table_list();
        lobby_reset_records();
        g_lobby_view = 0;
        g_net_online = 0;
        g_net_own_player = 0;
        g_cfg_bridge_club_profile_delay = 0;
        destroy_test_main_window();
    }
    void repaint() { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }
    // Sends what the window procedure gets from a real pointer, then lets
    // the window paint what it invalidated.
    void mouse(UINT message, WPARAM keys, int x, int y)
    {
        SendMessageA(window, message, keys, MAKELPARAM(x, y));
        UpdateWindow(window);
        GdiFlush();
    }
    COLORREF pixel(int x, int y) { return test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y); }
};

// Catches: the window's mouse move not handed to the lobby's hover while
// online (or the seat under the pointer not found on the painted row); the
// hovered seat not repainted in MOUSE_OVER; the entering sound of a
// navigation button missing or played again while the pointer rests on it,
// or played for a row's seat (rows enter silently); a press through the
// window's button-down not shown in MOUSE_DOWN or without its sound; a
// release away from the seat keeping the press (or acting on it).
TEST_F(LobbyHitMainWindow, RealMouseMessagesLightAndPressTheSeat)
{
    repaint();
    ASSERT_EQ(1, g_lobby_row_count) << "the list painter recorded the table's row";
    const int west = 4; // the row's seat columns 1-4: North, South, East, West
    const int x = g_lobby_column_lefts[west] + 5, y = g_lobby_row_rects[0].top + 5;
    ASSERT_EQ(g_cfg_bg_me, pixel(x, y)) << "West is free";
    const COLORREF north = pixel(g_lobby_column_lefts[1] + 5, y);

    // A navigation button (its rectangle set here: the strip painter does
    // not record one yet, and each paint clears them): entering it sounds
    // once, resting on it does not.
    const LobbyRect nav = {600, 5, 700, 25};
    const int sounds = g_chat_sounds_played[SOUND_MOUSEOVER];
    g_lobby_nav_rects[0] = nav;
    mouse(WM_MOUSEMOVE, 0, 610, 10);
    EXPECT_EQ(0, g_lobby_nav_hover);
    EXPECT_EQ(sounds + 1, g_chat_sounds_played[SOUND_MOUSEOVER]) << "one sound on entering";
    g_lobby_nav_rects[0] = nav;
    mouse(WM_MOUSEMOVE, 0, 615, 12);
    EXPECT_EQ(sounds + 1, g_chat_sounds_played[SOUND_MOUSEOVER]) << "resting: no sound";

    // Onto the free seat: the button loses the hover, the seat lights up,
    // and entering a row's seat is silent.
    mouse(WM_MOUSEMOVE, 0, x, y);
    EXPECT_EQ(-1, g_lobby_nav_hover);
    EXPECT_EQ(0, g_lobby_row_hover);
    EXPECT_EQ(west, g_lobby_hover_seat);
    EXPECT_EQ(g_cfg_bg_mouse_over, pixel(x, y));
    EXPECT_EQ(north, pixel(g_lobby_column_lefts[1] + 5, y)) << "North keeps its colour";
    EXPECT_EQ(sounds + 1, g_chat_sounds_played[SOUND_MOUSEOVER]) << "a seat does not sound";

    const int buttons = g_chat_sounds_played[SOUND_BUTTON];
    mouse(WM_LBUTTONDOWN, MK_LBUTTON, x, y);
    EXPECT_EQ(0, g_lobby_row_pressed);
    EXPECT_EQ(west, g_lobby_row_seat_pressed);
    EXPECT_EQ(g_cfg_bg_mouse_down, pixel(x, y));
    EXPECT_EQ(buttons + 1, g_chat_sounds_played[SOUND_BUTTON]) << "the press sounds";

    // Released on the row's host column, off the pressed seat: nothing.
    mouse(WM_LBUTTONUP, 0, g_lobby_column_lefts[0] + 5, y);
    EXPECT_EQ(-1, g_lobby_row_pressed);
    EXPECT_EQ(0, g_net_wait_kind) << "no join started";
}

} // namespace
