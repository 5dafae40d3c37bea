// The main window's timers on the real "New Deal Window" under Wine: real
// WM_TIMER messages of timer 5 carry the end-of-trick pause to its end or
// hold it, keys end it, and timer 36 sends the held receive notification
// inside its own tick.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_link_table.h"
#include "paint/paint_frame.h"
#include "settings/cfg_settings.h"
#include "table/tbl_services.h"
#include "table/tbl_timers.h"
#include "tests/table/table_fixture.h"

namespace {

class TblTimers : public ::testing::Test {
protected:
    void SetUp() override
    {
        set_narrow_screen_defaults();
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        ASSERT_EQ(1, tbl_create_main_window());
        w = g_tbl_main_window;
        g_cfg_confirm_trick_end = -1;
        g_lin_card_mode = 0;
        g_tbl_hand_end_state = 0;
        g_net_claim_state = g_net_undo_state = g_net_redeal_state = 0;
    }
    void TearDown() override
    {
        g_lin_card_mode = 0;
        g_app_pause_timer_on = 0;
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
    }
    // Starts the pause as the table code does, then lets the same timer tick
    // every 10 ms instead of 400 so the test does not wait for seconds.
    void start_pause()
    {
        tbl_start_pause();
        ASSERT_EQ(1, g_app_pause_timer_on);
        SetTimer(w, TBL_TIMER_PAUSE, 10, nullptr);
    }
    // Dispatches real timer messages until timer 5 has ticked max_ticks
    // times or the pause has ended; returns the ticks of timer 5 seen.
    int pump_pause_ticks(int max_ticks)
    {
        int ticks = 0;
        const DWORD start = GetTickCount();
        MSG m;
        while (ticks < max_ticks && g_app_pause_timer_on > 0 && GetTickCount() - start < 10000) {
            if (PeekMessageA(&m, w, WM_TIMER, WM_TIMER, PM_REMOVE)) {
                if (m.wParam == TBL_TIMER_PAUSE)
                    ticks++;
                DispatchMessageA(&m);
            } else {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_TIMER);
            }
        }
        return ticks;
    }
    // 1 while timer 5 still exists (KillTimer of a missing timer fails).
    bool pause_timer_alive() { return KillTimer(w, TBL_TIMER_PAUSE) != 0; }
    HWND w = nullptr;
};

// Catches: a pause that ends at any other tick than the one making the
// count 10, a timer 5 left running after the end, and an end that leaves
// the notice, the open claim or undo question unsettled.
TEST_F(TblTimers, RealTicksEndThePauseAtTheTenthCount)
{
    strcpy(g_tbl_pause_notice, "Board over");
    g_net_claim_state = 3;
    g_net_undo_state = 4;
    start_pause();
    EXPECT_EQ(9, pump_pause_ticks(50));
    EXPECT_EQ(0, g_app_pause_timer_on);
    EXPECT_FALSE(pause_timer_alive());
    EXPECT_STREQ("", g_tbl_pause_notice);
    EXPECT_EQ(-1, g_net_claim_state);
    EXPECT_EQ(-1, g_net_undo_state);
}

// Catches: a confirmed pause that ends by itself offline, or that a key
// does not end (WM_KEYDOWN and WM_CHAR each), and, with the movie's card
// mode -1, a pause no key can end, so that every typed character is
// swallowed for ever; also a card mode -1 pause that ends without a key.
TEST_F(TblTimers, KeysEndAHeldPause)
{
    struct Case {
        const char *what;
        int confirm, card_mode;
        UINT message;
        WPARAM key;
    } cases[] = {
        {"confirm on, key down", 1, 0, WM_KEYDOWN, VK_SPACE},
        {"confirm on, character", 1, 0, WM_CHAR, 'x'},
        {"card mode -1, key down", -1, -1, WM_KEYDOWN, 'A'},
        {"card mode -1, character", -1, -1, WM_CHAR, 'a'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_cfg_confirm_trick_end = c.confirm;
        g_lin_card_mode = c.card_mode;
        start_pause();
        EXPECT_EQ(20, pump_pause_ticks(20));
        EXPECT_GE(g_app_pause_timer_on, 2) << "held: the count cycles 2..10";
        if (c.card_mode == -1) {
            tbl_end_trick_pause(); // not from a key: the held pause goes on
            EXPECT_GT(g_app_pause_timer_on, 0);
        }
        SendMessageA(w, c.message, c.key, 1);
        EXPECT_EQ(0, g_app_pause_timer_on);
        EXPECT_FALSE(pause_timer_alive());
        g_lin_card_mode = 0;
    }
}

// Catches: the held receive notification posted instead of sent: the held
// frame must be handled before the timer message returns (posted, it would
// still wait in the queue), and nothing may be left in the message queue.
TEST_F(TblTimers, BusyHoldSendsTheNotificationInsideTheTick)
{
    net_queue_clear();
    const unsigned char frame[] = {31, 'x'};
    ASSERT_NE(nullptr, net_queue_message(2, frame));
    g_srv_dispatch_hold = 3;
    g_srv_dispatch_deferred = 0;
    SendMessageA(w, TBL_MSG_RECEIVE, 0, 0);
    ASSERT_EQ(1, g_srv_dispatch_deferred);
    ASSERT_TRUE(net_queue_not_empty()) << "held, not handled";
    SendMessageA(w, WM_TIMER, TBL_TIMER_CONNECTION, 0);
    EXPECT_EQ(0, g_srv_dispatch_hold);
    EXPECT_EQ(0, g_srv_dispatch_deferred);
    EXPECT_FALSE(net_queue_not_empty()) << "handled inside the tick";
    MSG m;
    EXPECT_FALSE(PeekMessageA(&m, w, TBL_MSG_RECEIVE, TBL_MSG_RECEIVE, PM_NOREMOVE));
    net_queue_clear();
}

} // namespace

namespace {

// Catches: a movie pause tick at a table that does more than end itself
// (it must not end the table's end-of-trick pause), and one elsewhere that
// leaves the end-of-trick pause running or its own timer alive.
TEST_F(TblTimers, MoviePauseTickAtATableOnlyEndsItself)
{
    struct Case {
        int view, pause_left;
    } cases[] = {{-4, 1}, {-1, 0}};
    const int view = g_lobby_view;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        g_lobby_view = c.view;
        start_pause();
        SetTimer(w, 2, 60000, nullptr);
        SendMessageA(w, WM_TIMER, 2, 0);
        EXPECT_EQ(FALSE, KillTimer(w, 2));
        EXPECT_EQ(c.pause_left, g_app_pause_timer_on);
        KillTimer(w, TBL_TIMER_PAUSE);
        g_app_pause_timer_on = 0;
    }
    g_lobby_view = view;
}

// Catches: the movie's pause ending online on the home page while a link
// stays pressed or hovered or its hint stays up (the next page has other
// links), and the same reset done offline, where the links are the movie's.
TEST_F(TblTimers, MoviePauseOnlineAtHomeForgetsTheLinks)
{
    struct Case {
        int online, view, expected;
    } cases[] = {{1, 0, -1}, {0, 0, 3}};
    const int view = g_lobby_view, online = g_net_online;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.online);
        g_net_online = c.online;
        g_lobby_view = c.view;
        g_lobby_news_play_state = 0;
        g_paint_link_hover = g_paint_link_pressed = 3;
        g_tbl_hover_state = 3;
        g_paint_link_count = 3;
        SetTimer(w, 2, 60000, nullptr);
        SendMessageA(w, WM_TIMER, 2, 0);
        EXPECT_EQ(c.expected, g_paint_link_hover);
        EXPECT_EQ(c.expected, g_paint_link_pressed);
        EXPECT_EQ(c.expected, g_tbl_hover_state);
        EXPECT_EQ(c.expected, g_paint_link_count);
    }
    g_net_online = online;
    g_lobby_view = view;
    g_paint_link_hover = g_paint_link_pressed = g_tbl_hover_state = g_paint_link_count = -1;
}

} // namespace
