// The real "New Deal Window" under Wine: its class, style and size in both
// layouts, the routing table with its return values, the busy deferral of
// 1152, big-deal parking on WM_SIZE, close offline and online, the GDI
// objects freed on destroy, the guarded editor link, the repaint requests'
// update regions and the table fonts.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/app_main.h"
#include "bidding/robot_services.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_session.h"
#include "core/srv_dispatch.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_format.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_suit_sign.h"
#include "paint/paint_frame.h"
#include "paint/paint_hands.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

namespace {

class TblWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        set_narrow_screen_defaults(); // the colours start-up sets before the classes
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
    }
    void TearDown() override
    {
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
    }
    HWND create()
    {
        EXPECT_EQ(1, tbl_create_main_window());
        return g_tbl_main_window;
    }
};

int window_width(HWND w)
{
    RECT r;
    GetWindowRect(w, &r);
    return r.right - r.left;
}

int window_height(HWND w)
{
    RECT r;
    GetWindowRect(w, &r);
    return r.bottom - r.top;
}

} // namespace

TEST_F(TblWindow, ClassStyleAndSizeByLayoutAndScreen)
{
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "New Deal Window", &wc));
    EXPECT_EQ((UINT)CS_DBLCLKS, wc.style);
    EXPECT_EQ(nullptr, wc.hbrBackground);
    EXPECT_EQ(0, wc.cbClsExtra);
    EXPECT_EQ(0, wc.cbWndExtra);

    const int caption = GetSystemMetrics(SM_CYCAPTION);
    const int frame = 2 * GetSystemMetrics(SM_CYDLGFRAME) + 2 * GetSystemMetrics(SM_CYBORDER);
    struct Case {
        const char *what;
        int wide, screen_height, cy_maximized;
        const char *file;
        int width, height; // table height without caption and toolbar
        bool maximize_box;
    } cases[] = {
        {"narrow, 768 screen", 0, 768, 1000, "", 800, 525, true},
        {"narrow, 600 screen", 0, 600, 1000, "", 800, 525, false},
        {"narrow, file on the command line", 0, 1024, 1000, "a.lin", 800, 525, false},
        {"wide, 1024 screen", 1, 1024, 1000, "", 1024, 693, true},
        {"wide, 768 screen: no maximise box", 1, 768, 1000, "", 1024, 693, false},
        {"wide, lowered to fit", 1, 1024, 700, "", 1024, 700 - (caption + 26 + frame), true},
        {"wide, never below 525", 1, 1024, 560, "", 1024, 525, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_cfg_wide_client = c.wide;
        g_fake.screen_height = c.screen_height;
        g_fake.cy_maximized = c.cy_maximized;
        lstrcpyA(g_app_command_file, c.file);
        g_tbl_toolbar_height = 26;
        HWND w = create();
        ASSERT_NE(nullptr, w);
        LONG_PTR style = GetWindowLongPtrA(w, GWL_STYLE);
        LONG_PTR base = WS_POPUP | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        EXPECT_EQ(base, style & base);
        EXPECT_EQ(c.maximize_box, (style & WS_MAXIMIZEBOX) != 0);
        EXPECT_FALSE(IsWindowVisible(w)) << "created hidden";
        EXPECT_EQ(26, g_tbl_toolbar_height) << "measured from the toolbar";
        EXPECT_EQ(c.width, g_tbl_window_width);
        EXPECT_EQ(c.height, g_tbl_window_height);
        EXPECT_EQ(c.width, window_width(w));
        EXPECT_EQ(c.height + caption + 26, window_height(w));
        RECT client;
        GetClientRect(w, &client);
        int pane = client.right - (client.right - 4 * 71 - 3 * 3) / 2 + 4;
        EXPECT_EQ(c.wide ? 1024 - 300 : (pane < 548 ? 548 : pane), g_tbl_right_pane_x);
        EXPECT_EQ(22, g_paint_line_height);
        DestroyWindow(w);
        g_app_shutdown_done = 0;
    }
}

// Fault: maximising makes the window taller than the screen where the
// system's maximised height counts the frame of a sizable window (a 1024
// screen reporting 1062). The window never grows past the work area: the
// full screen's client height and a caption.
TEST_F(TblWindow, MaximisedWindowFitsTheWorkArea)
{
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    const int frame = 2 * GetSystemMetrics(SM_CYDLGFRAME) + 2 * GetSystemMetrics(SM_CYBORDER);
    struct Case {
        int cy_maximized, cy_fullscreen, height;
    } cases[] = {
        {1062, 1024 - caption, 1024},    // the work area is lower
        {700, 1024 - caption, 700 - frame}, // the maximised height is lower
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cy_maximized);
        g_fake.screen_height = 1024;
        g_fake.cy_maximized = c.cy_maximized;
        g_fake.cy_fullscreen = c.cy_fullscreen;
        g_app_command_file[0] = 0;
        HWND w = create();
        ASSERT_NE(nullptr, w);
        ShowWindow(w, SW_SHOWMAXIMIZED);
        EXPECT_EQ(c.height, window_height(w));
        EXPECT_EQ(800, window_width(w));
        RECT r;
        GetWindowRect(w, &r);
        EXPECT_EQ(0, r.top);
        DestroyWindow(w);
        g_app_shutdown_done = 0;
    }
    g_fake.cy_maximized = g_fake.cy_fullscreen = 0;
}

TEST_F(TblWindow, NegativePositionIsRaisedToZero)
{
    g_cfg_window_left = -40;
    g_cfg_window_top = -7;
    HWND w = create();
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(0, r.left);
    EXPECT_EQ(0, r.top);
    EXPECT_EQ(0, g_cfg_window_left);
    EXPECT_EQ(0, g_cfg_window_top);
}

TEST_F(TblWindow, EveryRoutedMessageReturnsItsValue)
{
    HWND w = create();
    struct Case {
        const char *what;
        UINT message;
        WPARAM wp;
        LPARAM lp;
        LRESULT result;
    } cases[] = {
        {"WM_KEYDOWN", WM_KEYDOWN, 'A', 1, 0},
        {"WM_CHAR", WM_CHAR, 'a', 1, 0},
        {"WM_MOUSEMOVE", WM_MOUSEMOVE, 0, MAKELPARAM(10, 10), 0},
        {"WM_LBUTTONDOWN", WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10), 0},
        {"WM_LBUTTONUP", WM_LBUTTONUP, 0, MAKELPARAM(10, 10), 0},
        {"WM_LBUTTONDBLCLK", WM_LBUTTONDBLCLK, 0, MAKELPARAM(10, 10), 0},
        {"WM_LBUTTONUP", WM_LBUTTONUP, 0, MAKELPARAM(10, 10), 0},
        {"WM_RBUTTONDOWN", WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10), 0},
        {"WM_RBUTTONUP", WM_RBUTTONUP, 0, MAKELPARAM(10, 10), 0},
        {"WM_ERASEBKGND", WM_ERASEBKGND, 0, 0, 1},
        {"WM_COMMAND", WM_COMMAND, 5, 0, 0},
        {"WM_TIMER", WM_TIMER, 77, 0, 0},
        {"WM_HSCROLL", WM_HSCROLL, SB_LINEDOWN, 0, 0},
        {"WM_VSCROLL", WM_VSCROLL, SB_LINEDOWN, 0, 0},
        {"WM_DISPLAYCHANGE", WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 1024), 1},
        {"1027 restart", 1027, 0, 0, 1},
        {"1028 program plays", 1028, 0, 0, 1},
        {"1152 frames waiting", 1152, 0, 0, 1},
        {"1153 widget", 1153, 7, 0, 1},
        {"1163 editor link", 1163, 5, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, SendMessageA(w, c.message, c.wp, c.lp));
    }
}

TEST_F(TblWindow, MessagesReachTheirHandlers)
{
    HWND w = create();
    // A right press while the left button is held does nothing and returns 1.
    SendMessageA(w, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(1, g_tbl_button_down);
    g_tbl_right_button_down = 0;
    EXPECT_EQ(1, SendMessageA(w, WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5)));
    SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(0, g_tbl_button_down);

    // WM_KEYUP ends the inline chat's -1 state.
    g_tbl_inline_chat_state = -1;
    SendMessageA(w, WM_KEYUP, 'A', 0);
    EXPECT_EQ(0, g_tbl_inline_chat_state);

    // Any command ends a running movie pause (timer 2) unless online at home.
    SetTimer(w, 2, 100000, nullptr);
    SendMessageA(w, WM_COMMAND, 5, 0);
    EXPECT_FALSE(KillTimer(w, 2)) << "timer 2 killed by the command relay";

    // Activation clears the painted flags of the child controls.
    g_tbl_list_bar_painted = g_tbl_text_bar_painted = g_tbl_edit_painted = 1;
    SendMessageA(w, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(0, g_tbl_list_bar_painted + g_tbl_text_bar_painted + g_tbl_edit_painted);

    // 1027: South face up, the others hidden; an empty first round.
    tbl_set_hand_visible(1, 1);
    tbl_set_hand_visible(3, -1);
    g_deal_contract_tricks = 10;
    SendMessageA(w, 1027, 0, 0);
    EXPECT_EQ(-1, tbl_hand_visible(1));
    EXPECT_EQ(1, tbl_hand_visible(3));
    EXPECT_EQ(1, g_tbl_auction_empty);
    EXPECT_EQ(4, g_tbl_last_bid_level);

    // The maximised size keeps the width and the left edge.
    MINMAXINFO info = {};
    SendMessageA(w, WM_GETMINMAXINFO, 0, (LPARAM)&info);
    EXPECT_EQ(g_tbl_window_width, info.ptMaxSize.x);
    EXPECT_EQ(0, info.ptMaxPosition.y);
}

TEST_F(TblWindow, DisplayChangeMovesOfflineAndDropsTheMaximizeBoxOnline)
{
    HWND w = create();
    const int outer = g_tbl_window_height + GetSystemMetrics(SM_CYCAPTION) + g_tbl_toolbar_height;
    // Offline: back to the stored position at the layout's size.
    SetWindowPos(w, nullptr, 30, 40, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(1, SendMessageA(w, WM_DISPLAYCHANGE, 32, 0));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(30, r.left);
    EXPECT_EQ(40, r.top);
    EXPECT_EQ(g_tbl_window_width, r.right - r.left);
    EXPECT_EQ(outer, r.bottom - r.top);

    // Online on a 600-pixel screen: no maximise box, the window resized.
    g_net_online = 1;
    g_fake.screen_height = 600;
    SetWindowPos(w, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(1, SendMessageA(w, WM_DISPLAYCHANGE, 32, 0));
    EXPECT_EQ(0, GetWindowLongPtrA(w, GWL_STYLE) & WS_MAXIMIZEBOX);
    GetWindowRect(w, &r);
    EXPECT_EQ(outer, r.bottom - r.top);
    // Maximised on a screen of at most 600 usable pixels: restored, big deal off.
    g_fake.screen_height = 1024;
    g_fake.cy_fullscreen = 560;
    g_tbl_maximized = 1;
    g_cfg_big_deal = 1;
    g_cfg_big_cards_active = 1;
    SendMessageA(w, WM_DISPLAYCHANGE, 32, 0);
    EXPECT_EQ(0, g_tbl_maximized);
    EXPECT_EQ(-1, g_cfg_big_deal);
    EXPECT_EQ(0, g_cfg_big_cards_active);
    EXPECT_NE(0, GetWindowLongPtrA(w, GWL_STYLE) & WS_MAXIMIZEBOX);
    g_net_online = 0;
}

TEST_F(TblWindow, BusyDefersTheNotificationUntilTimer36ReleasesIt)
{
    HWND w = create();
    struct Case {
        int busy, ticks_to_release;
    } cases[] = {{3, 1}, {2, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.busy);
        g_srv_dispatch_hold = c.busy;
        g_srv_dispatch_deferred = 0;
        EXPECT_EQ(1, SendMessageA(w, TBL_MSG_RECEIVE, 0, 0));
        EXPECT_EQ(1, g_srv_dispatch_deferred) << "held, not lost";
        for (int tick = 1; tick <= c.ticks_to_release; tick++) {
            EXPECT_EQ(1, g_srv_dispatch_deferred);
            SendMessageA(w, WM_TIMER, TBL_TIMER_CONNECTION, 0);
        }
        EXPECT_EQ(0, g_srv_dispatch_hold);
        EXPECT_EQ(0, g_srv_dispatch_deferred) << "sent again and dispatched";
    }
    // Not busy: handled at once; no change in the table order, no re-sort.
    g_tbl_resort_time = 123;
    g_fake.clock_ms = 1000000;
    SendMessageA(w, TBL_MSG_RECEIVE, 0, 0);
    EXPECT_EQ(0, g_srv_dispatch_deferred);
    EXPECT_EQ(123u, g_tbl_resort_time);
}

TEST_F(TblWindow, SizeParksTheBigDealInTheNarrowLayout)
{
    HWND w = create();
    struct Step {
        const char *what;
        int wide;
        WPARAM type;
        int big_deal_before, saved_before, big_cards;
        int big_deal, saved, maximized, cards_active;
    } steps[] = {
        {"narrow restore parks", 0, SIZE_RESTORED, 1, -2, 0, -1, 1, 0, 0},
        {"narrow maximise gives it back", 0, SIZE_MAXIMIZED, -1, 1, 0, 1, 1, 1, 0},
        {"narrow maximise, nothing parked", 0, SIZE_MAXIMIZED, -1, -2, 0, -1, -2, 1, 0},
        {"wide restore takes a parked value", 1, SIZE_RESTORED, -1, 1, 1, 1, 1, 0, 1},
        {"wide restore, nothing parked", 1, SIZE_RESTORED, 1, -2, 1, 1, -2, 0, 1},
        {"wide restore without big deal", 1, SIZE_RESTORED, -1, -2, 1, -1, -2, 0, 0},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        g_cfg_wide_client = s.wide;
        g_cfg_big_deal = s.big_deal_before;
        g_tbl_saved_big_deal = s.saved_before;
        g_cfg_big_cards = s.big_cards;
        g_cfg_big_cards_active = 0;
        g_tbl_offscreen_bitmap = CreateBitmap(4, 4, 1, 1, nullptr);
        HBITMAP back = g_tbl_offscreen_bitmap;
        SendMessageA(w, WM_SIZE, s.type, MAKELPARAM(800, 551));
        EXPECT_EQ(s.big_deal, g_cfg_big_deal);
        EXPECT_EQ(s.saved, g_tbl_saved_big_deal);
        EXPECT_EQ(s.maximized, g_tbl_maximized);
        EXPECT_EQ(s.cards_active, g_cfg_big_cards_active);
        EXPECT_EQ(s.cards_active ? 87 : 71, g_deal_card_width);
        EXPECT_EQ(nullptr, g_tbl_offscreen_bitmap);
        EXPECT_EQ(0u, GetObjectType(back)) << "back image deleted";
        EXPECT_EQ(1, g_tbl_full_repaint);
    }
    // The toolbar follows the bottom edge.
    RECT client, bar;
    GetClientRect(w, &client);
    GetWindowRect(g_tbl_toolbar_window, &bar);
    MapWindowPoints(nullptr, w, (POINT *)&bar, 2);
    EXPECT_EQ(client.bottom - g_tbl_toolbar_height, bar.top);
}

TEST_F(TblWindow, CloseOfflineAsksNothing)
{
    HWND w = create();
    g_lobby_news_was_open = 1;
    EXPECT_EQ(0, SendMessageA(w, WM_CLOSE, 0, 0) == 0);
    EXPECT_TRUE(g_fake.boxes.empty());
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(nullptr, g_tbl_main_window);
    EXPECT_EQ(0, g_lobby_news_was_open);
    EXPECT_EQ(1, g_app_shutdown_done);
}

TEST_F(TblWindow, CloseOnlineAsksAndNoKeepsTheWindow)
{
    HWND w = create();
    g_net_online = 1;
    g_fake.box_answer = IDNO;
    EXPECT_EQ(0, SendMessageA(w, WM_CLOSE, 0, 0));
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Message", g_fake.boxes[0].caption);
    EXPECT_EQ((UINT)(MB_YESNO | MB_ICONQUESTION), g_fake.boxes[0].type);
    EXPECT_TRUE(IsWindow(w));
    EXPECT_EQ(0, g_app_shutdown_done);

    g_fake.box_answer = IDYES;
    g_lobby_news_window = w; // any window: the news window is open
    EXPECT_EQ(1, SendMessageA(w, WM_CLOSE, 0, 0));
    g_lobby_news_window = nullptr;
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(1, g_lobby_news_was_open);
    EXPECT_EQ(1, g_app_shutdown_done);
}

TEST_F(TblWindow, DestroyFreesEveryObjectOfTheWindow)
{
    HWND w = create();
    std::vector<HGDIOBJ> objects = {
        g_tbl_font_call, g_tbl_font_card_rank, g_tbl_font_card_rank_flip, g_tbl_font_large,
        g_tbl_font_title, g_tbl_font_chat, g_tbl_font_chat_small, g_tbl_font_list,
        g_tbl_font_list_small, g_tbl_font_list_5, g_tbl_font_text, g_paint_font_chat_small,
        g_paint_font_chat_small_underline, g_tbl_font_vertical, g_tbl_font_suit_text,
        g_tbl_font_suit_text_plus, g_tbl_font_suit_call, g_tbl_font_suit_big,
        g_tbl_font_card_suit, g_tbl_font_card_suit_flip, g_tbl_font_suit_huge,
        g_tbl_font_suit_giant, g_tbl_red_brush, g_tbl_blue_brush, g_tbl_green_brush,
        g_tbl_light_grey_brush, g_cfg_pen_border_wide, g_tbl_bmp_friend, g_tbl_bmp_friend_trans,
        g_tbl_bmp_enemy, g_tbl_bmp_enemy_trans, g_tbl_bmp_trainer, g_tbl_bmp_trainer_trans,
        g_tbl_bmp_star, g_tbl_bmp_star_trans, g_cfg_brush_team2,
    };
    for (size_t i = 0; i < objects.size(); i++)
        EXPECT_NE(0u, GetObjectType(objects[i])) << "object " << i << " made with the window";
    BITMAP bm;
    ASSERT_TRUE(GetObjectA(g_tbl_bmp_star, sizeof bm, &bm));
    EXPECT_EQ(25, bm.bmWidth);
    EXPECT_EQ(22, bm.bmHeight);
    ASSERT_TRUE(GetObjectA(g_tbl_bmp_trainer, sizeof bm, &bm));
    EXPECT_EQ(25, bm.bmHeight);

    g_tbl_user_id_edit = CreateWindowExA(0, "EDIT", "ABCDEFG", WS_CHILD, 10, 314, 70, 33, w,
                                         nullptr, nullptr, nullptr);
    DestroyWindow(w);
    for (size_t i = 0; i < objects.size(); i++)
        EXPECT_EQ(0u, GetObjectType(objects[i])) << "object " << i << " still alive";
    EXPECT_EQ(nullptr, g_tbl_font_call);
    EXPECT_EQ(nullptr, g_tbl_bmp_star);
    EXPECT_EQ(nullptr, g_cfg_pen_border_wide);
    EXPECT_STREQ("ABC", g_tbl_trainer_user_id);
    EXPECT_EQ(nullptr, g_tbl_user_id_edit);
    EXPECT_EQ(nullptr, g_tbl_main_window);
}

// Fault: a failed creation leaving the fonts, brushes and pen made for the
// window alive: no destroy comes, and the exit leaves the window's objects
// to the window.
TEST_F(TblWindow, FailedCreationFreesWhatWasMadeForTheWindow)
{
    ASSERT_TRUE(UnregisterClassA("New Deal Window", GetModuleHandleA(nullptr)));
    EXPECT_EQ(0, tbl_create_main_window());
    EXPECT_EQ(nullptr, g_tbl_main_window);
    const HGDIOBJ left[] = {g_tbl_font_call, g_tbl_font_suit_giant, g_paint_font_chat_small,
                            g_tbl_red_brush, g_tbl_light_grey_brush, g_cfg_pen_border_wide,
                            g_cfg_brush_team2};
    for (size_t i = 0; i < sizeof left / sizeof left[0]; i++)
        EXPECT_EQ(nullptr, left[i]) << "object " << i;
}

TEST_F(TblWindow, EditorLinkOnlyFromTheStartedEditorAndItsSlots)
{
    HWND w = create();
    HWND editor = CreateWindowExA(0, "STATIC", "editor", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    // The editor of slot 0 was started as another process: our own window
    // announcing itself is foreign.
    g_conv_editor_links[0].process_id = GetCurrentProcessId() + 4;
    SendMessageA(w, 1163, 1000, (LPARAM)editor);
    EXPECT_EQ(nullptr, g_conv_editor_links[0].editor_window);
    EXPECT_EQ(nullptr, g_conv_editor_links[0].view);
    // No editor started at all for slot 1.
    SendMessageA(w, 1163, 1001, (LPARAM)editor);
    EXPECT_EQ(nullptr, g_conv_editor_links[1].editor_window);
    // Slot 3 does not exist; nothing of the three slots changes.
    g_conv_editor_links[2].process_id = GetCurrentProcessId();
    SendMessageA(w, 1163, 1003, (LPARAM)editor);
    for (const CardEditorLink &link : g_conv_editor_links) {
        EXPECT_EQ(nullptr, link.editor_window);
        EXPECT_EQ(0, link.commands_queued);
    }
    // The editor the client started for slot 0 announces itself.
    g_conv_editor_links[0].process_id = GetCurrentProcessId();
    g_conv_editor_links[0].process = GetCurrentProcess();
    SendMessageA(w, 1163, 1000, (LPARAM)editor);
    EXPECT_EQ(editor, g_conv_editor_links[0].editor_window);
    ASSERT_NE(nullptr, g_conv_editor_links[0].view);
    // Away from a table: 5 N, the card folders, then the title, in order.
    const char *block = g_conv_editor_links[0].view;
    EXPECT_EQ(5, block[0]);
    EXPECT_EQ('N', block[1]);
    EXPECT_EQ(1, block[2]);
    EXPECT_EQ(10, block[3]);
    const std::string folders = block + 4;
    EXPECT_NE(std::string::npos, folders.find("\\convcards\\default convcards\t")) << folders;
    EXPECT_NE(std::string::npos, folders.find("\x01\x08NS Convention Card")) << folders;
    EXPECT_EQ(3, g_conv_editor_links[0].commands_queued) << "5 N, the folders, then 8 NS Convention Card";
    g_conv_editor_links[0].process = nullptr;
    DestroyWindow(editor);
    conv_close_editor_memory();
}

// --- repaint requests ----------------------------------------------------------

namespace {

struct Rects {
    std::vector<RECT> invalid, valid;
};

// The window's update region equals the union of the invalid rectangles less
// the valid ones (every rectangle clipped to the client area).
void expect_update_region(HWND w, const Rects &rects)
{
    RECT client;
    GetClientRect(w, &client);
    HRGN expected = CreateRectRgn(0, 0, 0, 0);
    for (const RECT &r : rects.invalid) {
        HRGN part = CreateRectRgnIndirect(&r);
        CombineRgn(expected, expected, part, RGN_OR);
        DeleteObject(part);
    }
    for (const RECT &r : rects.valid) {
        HRGN part = CreateRectRgnIndirect(&r);
        CombineRgn(expected, expected, part, RGN_DIFF);
        DeleteObject(part);
    }
    HRGN clip = CreateRectRgnIndirect(&client);
    CombineRgn(expected, expected, clip, RGN_AND);
    HRGN actual = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(w, actual, FALSE);
    EXPECT_TRUE(EqualRgn(expected, actual));
    if (!EqualRgn(expected, actual)) {
        RECT a, e;
        GetRgnBox(actual, &a);
        GetRgnBox(expected, &e);
        ADD_FAILURE() << "actual box " << a.left << "," << a.top << "," << a.right << ","
                      << a.bottom << " expected box " << e.left << "," << e.top << ","
                      << e.right << "," << e.bottom;
    }
    DeleteObject(clip);
    DeleteObject(expected);
    DeleteObject(actual);
}

RECT client_rect_of(HWND parent, HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, (POINT *)&r, 2);
    return r;
}

} // namespace

class TblRepaint : public TblWindow {
protected:
    void SetUp() override
    {
        TblWindow::SetUp();
        g_tbl_toolbar_height = 26;
        w_ = create();
        ShowWindow(w_, SW_SHOWNA);
        UpdateWindow(w_);
        RECT c;
        GetClientRect(w_, &c);
        width_ = c.right;
        height_ = c.bottom;
    }
    HWND child(const char *cls, DWORD style, int x, int y, int cx, int cy)
    {
        return CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, w_, nullptr,
                               nullptr, nullptr);
    }
    void validate_all() { ValidateRect(w_, nullptr); }
    HWND w_ = nullptr;
    int width_ = 0, height_ = 0;
};

TEST_F(TblRepaint, AtTheTableWithTheExplanationEditAndTheTextBar)
{
    g_lobby_view = -4;
    g_cfg_big_deal = -1;
    g_tbl_board_bottom = 406;
    const int pane = lobby_lower_pane_top();
    const int vs = GetSystemMetrics(SM_CYVSCROLL);
    g_lobby_text_scrollbar = child("SCROLLBAR", SBS_VERT, width_ - 81 - vs, pane, vs, 80);
    g_tbl_explanation_edit = child("EDIT", 0, 100, 300, 200, 24);
    const int bottom = height_ - g_tbl_toolbar_height;

    // First request: the edit is painted by itself, its flag set.
    g_tbl_edit_painted = 0;
    validate_all();
    tbl_request_repaint(0);
    EXPECT_EQ(1, g_tbl_edit_painted);
    Rects first;
    first.invalid = {{0, 0, width_, 406},
                     {0, 406, width_ - 81, pane},
                     {0, pane, width_ - 81 - vs, bottom},
                     {width_ - 81, 406, width_, bottom}};
    expect_update_region(w_, first);

    // Later requests leave the edit's rectangle valid.
    validate_all();
    tbl_request_repaint(0);
    Rects later = first;
    later.valid = {client_rect_of(w_, g_tbl_explanation_edit)};
    expect_update_region(w_, later);

    // Suspended: nothing at all, even with update_now.
    validate_all();
    g_tbl_repaint_suspended = 1;
    tbl_request_repaint(1);
    expect_update_region(w_, Rects{});
    g_tbl_repaint_suspended = 0;

    // A fast replay invalidates but does not paint at once.
    g_tbl_replay_mode = 2;
    tbl_request_repaint(1);
    expect_update_region(w_, later);
    g_tbl_replay_mode = 0;
    tbl_request_repaint(1);
    expect_update_region(w_, Rects{});
}

TEST_F(TblRepaint, LobbyWithTheBannerAndBothScrollBars)
{
    g_lobby_view = 0;
    g_lobby_banner_window = child("STATIC", 0, width_ - 469, 0, 469, 61);
    const int g = lobby_user_grid_left(), t = lobby_user_grid_top(), b = lobby_user_grid_bottom();
    const int p = lobby_lower_pane_top(), e = lobby_list_right_edge(0);
    const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
    g_tbl_list_scrollbar = child("SCROLLBAR", SBS_HORZ, g, b + 1, width_ - g, cy);
    g_lobby_list_scrollbar = child("SCROLLBAR", SBS_VERT, e, 81, cx, 200);
    validate_all();
    tbl_request_repaint(0);
    const int bottom = height_ - g_tbl_toolbar_height - 1;
    Rects want;
    want.invalid = {{0, 0, width_ - 469, 61},  {0, 61, width_, t},      {0, t, g - cx - 1, bottom},
                    {g - 1, t, width_, b + 1}, {0, t, width_, t},       {0, p, e, bottom},
                    {0, b, g, p},              {g, b + cy + 1, width_, p + 1}};
    expect_update_region(w_, want);
}

TEST_F(TblRepaint, ClassicViewWithTheTextBarOnly)
{
    g_lobby_view = 3;
    g_cfg_classic_view = 1;
    const int p = lobby_lower_pane_top(), e = lobby_list_right_edge(0);
    g_lobby_text_scrollbar = child("SCROLLBAR", SBS_VERT, width_ - 20, p + 1, 16, 60);
    validate_all();
    tbl_request_repaint(0);
    const int bottom = height_ - g_tbl_toolbar_height;
    Rects want;
    want.invalid = {{0, 0, width_, p + 1}, {0, p + 1, e, bottom}};
    expect_update_region(w_, want);
}

TEST_F(TblRepaint, OtherViewsLeavePaintedBarsValidAndOfflineTableRequest)
{
    g_lobby_view = 5;
    g_lobby_list_scrollbar = child("SCROLLBAR", SBS_VERT, width_ - 20, 81, 16, 120);
    g_tbl_list_bar_painted = 0;
    validate_all();
    tbl_request_repaint(0);
    EXPECT_EQ(1, g_tbl_list_bar_painted) << "first request: the bar repaints with the window";
    const int bottom = height_ - g_tbl_toolbar_height;
    Rects whole;
    whole.invalid = {{0, 0, width_, bottom}};
    expect_update_region(w_, whole);
    validate_all();
    tbl_request_repaint(0);
    Rects later = whole;
    later.valid = {client_rect_of(w_, g_lobby_list_scrollbar)};
    expect_update_region(w_, later);

    // Offline table request: whole table area, nothing while a card is held.
    validate_all();
    g_tbl_play_hold = 1;
    tbl_request_table_repaint(1);
    expect_update_region(w_, Rects{});
    g_tbl_play_hold = 0;
    DestroyWindow(g_lobby_list_scrollbar);
    g_lobby_list_scrollbar = nullptr;
    g_movie_preloading = 1;
    tbl_request_table_repaint(1);
    Rects table;
    table.invalid = {{0, 0, width_, height_ - g_tbl_toolbar_height + 1}};
    expect_update_region(w_, table) ;
    g_movie_preloading = 0;
}

// --- table fonts -----------------------------------------------------------------

TEST(TblFonts, HeightsByLanguageAndOneLiveSet)
{
    struct Want {
        HFONT *font;
        int weight, height, greek, italian, escapement;
        const char *face; // null: the language face
    } want[] = {
        {&g_tbl_font_call, 700, -26, -23, -23, 0, nullptr},
        {&g_tbl_font_card_rank, 700, -25, -25, -25, 0, nullptr},
        {&g_tbl_font_card_rank_flip, 700, -25, -25, -25, 1800, nullptr},
        {&g_tbl_font_large, 700, -36, -36, -36, 0, nullptr},
        {&g_tbl_font_title, 700, -50, -50, -50, 0, nullptr},
        {&g_tbl_font_chat, 700, -20, -16, -20, 0, nullptr},
        {&g_tbl_font_chat_small, 700, -18, -16, -18, 0, nullptr},
        {&g_tbl_font_list, 700, -18, -14, -18, 0, nullptr},
        {&g_tbl_font_list_small, 700, -19, -15, -19, 0, nullptr},
        {&g_tbl_font_list_5, 700, -16, -12, -16, 0, nullptr},
        {&g_tbl_font_text, 600, -14, -12, -14, 0, nullptr},
        {&g_paint_font_chat_small, 600, -14, -12, -14, 0, "Verdana"},
        {&g_paint_font_chat_small_underline, 600, -14, -12, -14, 0, "Verdana"},
        {&g_tbl_font_vertical, 800, -14, -12, -14, 2700, nullptr},
        {&g_tbl_font_suit_text, 400, -16, -16, -16, 0, "Symbol"},
        {&g_tbl_font_suit_text_plus, 400, -18, -18, -18, 0, "Symbol"},
        {&g_tbl_font_suit_call, 400, -24, -24, -24, 0, "Symbol"},
        {&g_tbl_font_suit_big, 400, -31, -31, -31, 0, "Symbol"},
        {&g_tbl_font_card_suit, 400, -29, -29, -29, 0, "Symbol"},
        {&g_tbl_font_card_suit_flip, 400, -29, -29, -29, 1800, "Symbol"},
        {&g_tbl_font_suit_huge, 400, -46, -46, -46, 0, "Symbol"},
        {&g_tbl_font_suit_giant, 400, -69, -69, -69, 0, "Symbol"},
    };
    lstrcpyA(g_cfg_font_face, "Verdana");
    for (int language : {3, 10, 6}) {
        SCOPED_TRACE(language);
        g_cfg_ui_language = language;
        std::vector<HFONT> before;
        for (const Want &w : want)
            before.push_back(*w.font);
        tbl_create_table_fonts();
        for (size_t i = 0; i < sizeof want / sizeof want[0]; i++) {
            SCOPED_TRACE(i);
            if (before[i]) {
                EXPECT_EQ(0u, GetObjectType(before[i])) << "old handle deleted";
            }
            LOGFONTA lf;
            ASSERT_TRUE(GetObjectA(*want[i].font, sizeof lf, &lf));
            int height = language == 10 ? want[i].greek : language == 6 ? want[i].italian
                                                                        : want[i].height;
            EXPECT_EQ(height, lf.lfHeight);
            EXPECT_EQ(want[i].weight, lf.lfWeight);
            EXPECT_EQ(want[i].escapement, lf.lfEscapement);
            const char *face = want[i].face ? want[i].face : "Arial";
            if (g_paint_suits_unicode && strcmp(face, "Symbol") == 0)
                face = "Arial"; // that "Symbol" has no suits: the text face has
            EXPECT_STREQ(face, lf.lfFaceName);
            EXPECT_EQ(i == 12, lf.lfUnderline != 0);
            EXPECT_EQ((BYTE)(CLIP_LH_ANGLES | CLIP_TT_ALWAYS), lf.lfClipPrecision);
            EXPECT_EQ((BYTE)OUT_TT_ONLY_PRECIS, lf.lfOutPrecision);
        }
    }
    // Fault: a stray letter where a suit belongs. Whichever face the suit
    // fonts took, it holds all four suit signs the painters write.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, g_tbl_font_suit_call);
    if (g_paint_suits_unicode) {
        const wchar_t suits[4] = {0x2660, 0x2665, 0x2666, 0x2663};
        WORD glyphs[4] = {};
        ASSERT_EQ(4u, GetGlyphIndicesW(dc, suits, 4, glyphs, GGI_MARK_NONEXISTING_GLYPHS));
        for (WORD g : glyphs)
            EXPECT_NE(0xFFFF, g);
    } else {
        EXPECT_TRUE(paint_font_has_symbol_suits(dc));
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    tbl_delete_table_fonts();
    EXPECT_EQ(nullptr, g_tbl_font_suit_giant);
}

// --- both layouts on screen ------------------------------------------------------

namespace {

// The layout's geometry drawn over a copy of the captured window, for a person
// to look at: the four hands as card fans, the trick square with its four
// cards and the auction grid box. Saved as a PNG in bin\screenshots, and as a
// .bmp when CORVANE_SHOT_DIR names a folder.
void save_geometry_picture(HDC screen, RECT client_on_screen, const char *name)
{
    int width = client_on_screen.right - client_on_screen.left;
    int height = client_on_screen.bottom - client_on_screen.top;
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP copy = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old_bitmap = SelectObject(dc, copy);
    BitBlt(dc, 0, 0, width, height, screen, client_on_screen.left, client_on_screen.top, SRCCOPY);
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HPEN yellow = CreatePen(PS_SOLID, 2, RGB(255, 255, 0));
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HGDIOBJ old_pen = SelectObject(dc, white);
    for (int slot = 1; slot <= 4; slot++) {
        int x = tbl_hand_pos(slot, 0, 0), y = tbl_hand_pos(slot, 1, 0);
        int step = (tbl_hand_pos(slot, 2, 0) - g_deal_card_width) / 12;
        for (int card = 0; card < 13; card++)
            Rectangle(dc, x + card * step, y, x + card * step + g_deal_card_width, y + g_deal_card_height);
    }
    SelectObject(dc, yellow);
    Rectangle(dc, g_tbl_trick_rect.left, g_tbl_trick_rect.top, g_tbl_trick_rect.right, g_tbl_trick_rect.bottom);
    tbl_layout_auction_grid();
    Rectangle(dc, g_tbl_auction_grid.left, g_tbl_auction_grid.top, g_tbl_auction_grid.right,
              g_tbl_auction_grid.bottom);
    for (int slot = 1; slot <= 4; slot++) {
        int x = tbl_trick_card_pos(slot, 0), y = tbl_trick_card_pos(slot, 1);
        Rectangle(dc, x, y, x + 71, y + 96);
    }
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(white);
    DeleteObject(yellow);
    RECT all = {0, 0, width, height};
    test_save_dc_png(dc, all, screenshot_folder() + "\\" + name + ".png");
    char folder[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("CORVANE_SHOT_DIR", folder, sizeof folder);
    if (n && n < sizeof folder)
        test_save_dc_png(dc, all, std::string(folder) + "\\" + name + ".png");
    SelectObject(dc, old_bitmap);
    DeleteObject(copy);
    DeleteDC(dc);
}

// What is wrong with the table on the screen ("" nothing): the felt must
// show between the hands, and every card of the four hands its
// own face (rank and suit from the deck's cell) where it was painted.
std::string table_faults(const TestPixels &shot, const TestPixels &felt, const TestPixels &deck)
{
    std::string faults;
    char line[120];
    int board = tbl_board_height();
    // Felt between the board box and West's hand, above East's hand, and
    // between the auction grid and South's hand.
    for (POINT p : {POINT{60, board * 27 / 100}, POINT{shot.width() - 60, board * 27 / 100},
                    POINT{shot.width() / 2, tbl_hand_pos(tbl_seat_to_slot(1), 1, 0) - 20}}) {
        int x = p.x, y = p.y;
        COLORREF want = felt.at(x % felt.width(), y % felt.height()), got = shot.at(x, y);
        if (got != want) {
            snprintf(line, sizeof line, "board %d,%d: %06lx, not the felt's %06lx; ", x, y, (unsigned long)got,
                     (unsigned long)want);
            faults += line;
        }
    }
    int wrong_cards = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            RECT r = card_in_sight(g_paint_card_rects[suit][rank]);
            int wrong = test_face_mismatches(shot, r.left, r.top, deck, test_deck_cell(suit, rank),
                                             r.right - r.left, r.bottom - r.top);
            if (wrong && wrong_cards++ < 4) {
                if (wrong < 0)
                    snprintf(line, sizeof line, "card %d/%d not painted; ", suit, rank);
                else
                    snprintf(line, sizeof line, "card %d/%d at %ld,%ld: %d pixels not its face; ", suit, rank,
                             (long)r.left, (long)r.top, wrong);
                faults += line;
            }
        }
    if (wrong_cards) {
        snprintf(line, sizeof line, "%d of 52 cards wrong", wrong_cards);
        faults += line;
    }
    return faults;
}

} // namespace

// Faults: the table's paint left out or its hands skipped, every card face
// painted as the same card, a layout that moves the cards away from where
// the painter says it drew them. The window on the screen, narrow and wide,
// with the sample deal open and the four hands face up, read back as the
// program painted it.
TEST_F(TblWindow, BothLayoutsOnScreen)
{
    ScreenLock screen_lock;
    HMODULE self = GetModuleHandleA(nullptr);
    HBITMAP felt = LoadBitmapA(self, "FELT");
    ASSERT_NE(nullptr, felt);
    TestPixels felt_pixels = TestPixels::of_bitmap(felt);
    TestPixels deck = test_load_deck(self, g_cfg_deck == 0 ? "WDECK" : "DECK2");
    ASSERT_EQ(956, deck.width());
    struct Case {
        int wide;
        const char *name;
    } cases[] = {{0, "table_narrow"}, {1, "table_wide"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_cfg_wide_client = c.wide;
        g_fake.screen_height = 1024;
        g_cfg_window_left = 10;
        g_cfg_window_top = 10;
        // The program makes the felt brush at start-up and deletes it when
        // its last window goes.
        if (!g_app_felt_brush)
            g_app_felt_brush = CreatePatternBrush(felt);
        cfg_create_start_brushes(); // the last case's window took them with it
        g_cfg_felt_table = 1;
        HWND w = create();
        ASSERT_NE(nullptr, w);
        open_sample_deal_face_up();
        ShowWindow(w, SW_SHOWNORMAL);
        EXPECT_EQ(c.wide ? 1024 : 800, window_width(w));
        // Tests in other processes show windows on the same display: this one
        // is raised above them, painted and read again until it shows the
        // table (every 100 ms, 5 seconds at most).
        SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        RECT client;
        GetClientRect(w, &client);
        POINT origin = {0, 0};
        ClientToScreen(w, &origin);
        RECT on_screen = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
        std::string faults = "not read";
        for (int attempt = 0; attempt < 50 && !faults.empty(); attempt++) {
            RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            pump_messages(100);
            HDC screen = GetDC(nullptr);
            faults = table_faults(TestPixels::of_dc(screen, on_screen), felt_pixels, deck);
            ReleaseDC(nullptr, screen);
        }
        EXPECT_EQ("", faults);
        HDC screen = GetDC(nullptr);
        save_geometry_picture(screen, on_screen, c.name);
        ReleaseDC(nullptr, screen);
        DestroyWindow(w);
        g_app_shutdown_done = 0;
    }
    DeleteObject(felt);
}

// The bidding box takes real presses and releases: level 2, then level 3,
// then spades enters 3 spades; a press dragged off its cell enters nothing.
TEST_F(TblWindow, BiddingBoxClicksEnterTheCall)
{
    HWND w = create();
    ASSERT_NE(nullptr, w);
    g_srv_deal_running = 0;   // offline: nothing goes to the server
    g_srv_deal_state = 2;     // the practice quiz on a movie deal
    lin_reset_deal_state(1);
    g_tbl_calls_total = 0;
    tbl_reset_bidding_box();
    tbl_layout_bidding_box(300, 200, 30, 20);
    auto press = [&](const TblRect &down, const TblRect &up) {
        SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((down.left + down.right) / 2, (down.top + down.bottom) / 2));
        SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((up.left + up.right) / 2, (up.top + up.bottom) / 2));
        SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM((up.left + up.right) / 2, (up.top + up.bottom) / 2));
    };
    press(g_tbl_bidbox_level_rects[2], g_tbl_bidbox_alert_rect);   // dragged off
    EXPECT_EQ(-1, g_lesson_call_level);
    press(g_tbl_bidbox_level_rects[2], g_tbl_bidbox_level_rects[2]);
    press(g_tbl_bidbox_level_rects[3], g_tbl_bidbox_level_rects[3]);
    EXPECT_EQ(0, g_tbl_calls_done);
    EXPECT_EQ(1, g_tbl_bidbox_open);
    press(g_tbl_bidbox_strain_rects[1], g_tbl_bidbox_strain_rects[1]);
    EXPECT_EQ(1, g_tbl_calls_done);
    EXPECT_EQ(0, g_tbl_bidbox_open);
    EXPECT_EQ(3, g_deal_auction_grid[1][4].level);
    EXPECT_EQ(1, g_deal_auction_grid[1][4].kind);
    EXPECT_EQ(2, g_prob_seat_on_turn);
    EXPECT_EQ(0, g_tbl_button_down);
    // The commit refreshes the hover at the release point, over the window:
    // the capture stays until the pointer leaves.
    EXPECT_EQ(w, GetCapture());
    SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));
    EXPECT_EQ(nullptr, GetCapture());
    g_srv_deal_state = 0;
}

// A whole call formed by clicks is entered only into a loaded deal (deal
// state positive), and nothing is formed while the lesson holds its
// answer. Catches: a commit with no deal, or past the answer lock.
TEST_F(TblWindow, ACallIsEnteredOnlyIntoALoadedDealAndNotPastTheLessonLock)
{
    HWND w = create();
    ASSERT_NE(nullptr, w);
    g_srv_deal_running = 0;
    const struct {
        const char *what;
        int deal_state, locked, entered;
    } cases[] = {
        {"practice deal", 2, 0, 1},
        {"no deal loaded", 0, 0, 0},
        {"lesson answered", 2, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        lin_reset_deal_state(1);
        g_tbl_calls_total = g_tbl_calls_done = 0;
        g_srv_deal_state = c.deal_state;
        g_lesson_answer_locked[0] = c.locked;
        tbl_reset_bidding_box();
        tbl_layout_bidding_box(300, 200, 30, 20);
        const TblRect &pass = g_tbl_bidbox_pass_rect;
        LPARAM on_pass = MAKELPARAM((pass.left + pass.right) / 2, (pass.top + pass.bottom) / 2);
        SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, on_pass);
        SendMessageA(w, WM_LBUTTONUP, 0, on_pass);
        EXPECT_EQ(c.entered, g_tbl_calls_done);
    }
    g_srv_deal_state = 0;
    g_lesson_answer_locked[0] = 0;
    g_tbl_bidbox_open = 0;
    SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));
}

// Hover: a move over a cell lights it and takes the capture; leaving the
// window clears it and lets the capture go, unless the button is held.
TEST_F(TblWindow, LeavingClearsHoverAndReleasesCapture)
{
    // The pointer and the capture are the desktop's: a test that moves the
    // real pointer meanwhile would move it over this window.
    ScreenLock screen_lock;
    SetCursorPos(1270, 1015);   // the real pointer rests off the window
    HWND w = create();
    ASSERT_NE(nullptr, w);
    lin_reset_deal_state(1);
    tbl_reset_bidding_box();
    tbl_layout_bidding_box(300, 200, 30, 20);
    const TblRect &pass = g_tbl_bidbox_pass_rect;
    LPARAM on_pass = MAKELPARAM((pass.left + pass.right) / 2, (pass.top + pass.bottom) / 2);
    LPARAM outside = MAKELPARAM(-5, -5);
    SendMessageA(w, WM_MOUSEMOVE, 0, on_pass);
    EXPECT_EQ(1, g_tbl_bidbox_pressed);
    EXPECT_EQ(w, GetCapture());
    SendMessageA(w, WM_MOUSEMOVE, 0, outside);
    EXPECT_EQ(0, g_tbl_bidbox_pressed);
    EXPECT_EQ(1, g_tbl_pointer_outside);
    EXPECT_EQ(nullptr, GetCapture());

    SendMessageA(w, WM_MOUSEMOVE, 0, on_pass);
    EXPECT_EQ(0, g_tbl_pointer_outside);
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, on_pass);
    SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, outside);
    EXPECT_EQ(w, GetCapture());            // held: the press keeps it
    EXPECT_EQ(1, g_tbl_bidbox_hover);      // still armed for the release
    SendMessageA(w, WM_LBUTTONUP, 0, outside);
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(0, g_tbl_calls_done);        // released off the cell: no call
    g_tbl_bidbox_open = 0;
}

// One of the program's own windows over the table (the modeless CHAT
// dialog stands over the lower pane). Catches: the table taking the
// capture while the pointer is over that window, so that every click meant
// for the dialog (its Chat button, its recipient list) goes to the table
// instead; the capture not taken again once the window has gone.
TEST_F(TblWindow, AWindowOverTheTableKeepsItsClicks)
{
    ScreenLock screen_lock;
    SetCursorPos(1270, 1015);
    HWND w = create();
    ASSERT_NE(nullptr, w);
    ShowWindow(w, SW_SHOWNORMAL);
    UpdateWindow(w);
    lin_reset_deal_state(1);
    tbl_reset_bidding_box();
    tbl_layout_bidding_box(300, 200, 30, 20);
    const TblRect &pass = g_tbl_bidbox_pass_rect;
    POINT at = {(pass.left + pass.right) / 2, (pass.top + pass.bottom) / 2};
    POINT screen = at;
    ClientToScreen(w, &screen);
    HWND box = CreateWindowExA(0, "BUTTON", "Chat", WS_POPUP | WS_VISIBLE | WS_BORDER, screen.x - 60,
                               screen.y - 20, 120, 40, w, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, box);
    SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    // The display shows the new window on top once it has handled the
    // request: wait for that (every 100 ms, 5 seconds at most).
    for (int attempt = 0; attempt < 50 && WindowFromPoint(screen) != box; attempt++)
        pump_messages(100);
    ASSERT_EQ(box, WindowFromPoint(screen)) << "the box does not stand over the cell";
    SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    EXPECT_NE(w, GetCapture()) << "the table took the clicks meant for the box over it";
    EXPECT_NE(1, g_tbl_bidbox_pressed) << "a cell under the box lit";
    DestroyWindow(box);
    SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(w, GetCapture());
    EXPECT_EQ(1, g_tbl_bidbox_pressed);
    SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));
    g_tbl_bidbox_open = 0;
}

// The explanation edit: only online at a table during a running deal, not
// at a kind 5 table; 40 characters at most; '|' is sent as a blank and the
// edit goes with the commit.
TEST_F(TblWindow, ExplanationEditOnlyOnlineAndLimited)
{
    HWND w = create();
    ASSERT_NE(nullptr, w);
    lin_reset_deal_state(1);
    for (int suit = 1; suit <= 4; suit++)
        g_tbl_suit_length[1][suit] = suit == 1 ? 13 : 0;   // South, on turn, holds 13 cards
    tbl_layout_bidding_box(300, 200, 30, 20);
    g_net_online = 0;
    tbl_open_bidding_box();
    EXPECT_EQ(nullptr, g_tbl_explanation_edit);   // offline
    g_net_online = 1;
    g_lobby_view = -4;
    g_srv_deal_state = 4333;
    g_net_table_kind = 5;
    tbl_open_bidding_box();
    EXPECT_EQ(nullptr, g_tbl_explanation_edit);   // kind 5
    g_net_table_kind = 1;
    tbl_open_bidding_box();
    ASSERT_NE(nullptr, g_tbl_explanation_edit);
    EXPECT_EQ(40, (int)SendMessageA(g_tbl_explanation_edit, EM_GETLIMITTEXT, 0, 0));
    SetWindowTextA(g_tbl_explanation_edit, "weak|5+");
    g_srv_deal_state = 2;     // keep the call off the wire in this test
    const TblRect &pass = g_tbl_bidbox_pass_rect;
    LPARAM on_pass = MAKELPARAM((pass.left + pass.right) / 2, (pass.top + pass.bottom) / 2);
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, on_pass);
    SendMessageA(w, WM_LBUTTONUP, 0, on_pass);
    EXPECT_EQ(1, g_tbl_calls_done);
    EXPECT_EQ(nullptr, g_tbl_explanation_edit);
    EXPECT_STREQ("weak 5+", g_net_call_explanation);
    g_net_call_explanation[0] = 0;
    g_srv_deal_state = 0;
    g_net_online = 0;
    g_lobby_view = 0;
    g_net_table_kind = -1;
}

namespace {

// Opens a movie file through the program's opener, as the Open command does.
void open_movie_file(const TempFolder &folder, const std::string &movie)
{
    const std::string path = folder / "movie.lin";
    write_file(path, movie);
    snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", path.c_str());
    movie_open_file();
}

} // namespace

// Faults: the window's movie host without the language step (sl does
// nothing in the program), a language chosen by a tag other than the file's
// first, or by text that came from the server. What lasts of the movie's
// language is its rank letters (German: Z for the ten, B, D, K, A).
TEST_F(TblWindow, MovieFirstTagChoosesTheLanguage)
{
    HWND w = create();
    ASSERT_NE(nullptr, w);
    TempFolder folder;
    const std::string english = " 123456789TJQKA", german = " 123456789ZBDKA";
    auto english_again = [] {
        g_cfg_ui_language = 3;
        cfg_set_language_seat_names();
    };
    struct Case {
        const char *movie;
        const std::string &ranks;
    } cases[] = {
        {"sl|deutsch|md|1SAKQ2HAKQ2DAK2CAK,SJT9HJT9DQJT9CQJT,S876H876D876C9876,|", german},
        {"md|1SAKQ2HAKQ2DAK2CAK,SJT9HJT9DQJT9CQJT,S876H876D876C9876,|sl|Deutsch|", english},
        {"sl|Klingon|", english},
    };
    for (const Case &c : cases) {
        english_again();
        open_movie_file(folder, c.movie);
        EXPECT_EQ(c.ranks, g_app_rank_letters) << c.movie;
    }
    // The same tag in text from the server changes nothing.
    english_again();
    util_copy_text(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, "sl|Deutsch|");
    g_app_text_length = (int)strlen(g_lin_movie_text);
    g_lin_language_allowed = 1;
    lin_run_movie(1, LIN_SOURCE_NETWORK);
    EXPECT_EQ(english, g_app_rank_letters);
    g_lin_language_allowed = 0;
    english_again();
}

// Fault: a claim that leaves the analysis plug-in's poll, timer 3 of the
// main window, running.
TEST_F(TblWindow, MovieClaimStopsTheAnalysisPoll)
{
    HWND w = create();
    ASSERT_NE(nullptr, w);
    TempFolder folder;
    ASSERT_NE(0u, SetTimer(w, 3, 60000, nullptr));   // the plug-in's retry poll
    open_movie_file(folder, "md|1SAKQ2HAKQ2DAK2CAK,SJT9HJT9DQJT9CQJT,S876H876D876C9876,|"
                            "mb|1NPPP|pc|SJ|mc|9|");
    EXPECT_EQ(9, g_deal_claim_tricks);
    EXPECT_FALSE(KillTimer(w, 3)) << "timer 3 still runs after the claim";
}

// Fault: free play from a movie that never plays the forced card. West
// leads a diamond, North follows; East's only diamond then plays itself,
// South's three do not.
TEST_F(TblWindow, MovieFreePlayPlaysTheForcedCard)
{
    HWND w = create();
    ASSERT_NE(nullptr, w);
    TempFolder folder;
    g_cfg_autoplay_singletons = 1;
    g_tbl_autoplayed_suit = g_tbl_autoplayed_rank = 0;
    open_movie_file(folder, "md|1SAKQJHAKQJDAKQCAK,ST98HT98DJT98CQJT,S765H765D76543C98,"
                            "S432H432D2C765432|mb|1NPPP|pc|DJ|pc|D3|pf|Y|");
    g_cfg_autoplay_singletons = 0;
    EXPECT_EQ(1, g_lin_free_play);
    EXPECT_EQ(-4, g_prob_card_owners[3][2]) << "East's diamond two not played";
    EXPECT_EQ(3, g_tbl_autoplayed_suit);
    EXPECT_EQ(2, g_tbl_autoplayed_rank);
    EXPECT_EQ(4, g_prob_trick_position);
    EXPECT_EQ(1, g_prob_seat_on_turn);
    EXPECT_EQ(1, g_prob_card_owners[3][12]) << "South's diamonds are not forced";
}

// The movie's window side in the real window: the aq button's place and
// caption, its hot key, timer 2 for pa, and the button going when the movie
// goes on. Faults caught: no host installed with the window (no button, no
// timer), the button placed off its strip above the toolbar or without its id, the hot
// key not continuing, timer 2 not set for pa or not continuing the movie.
TEST_F(TblWindow, MovieContinueButtonHotKeyAndPauseTimer)
{
    HWND w = create();
    ASSERT_NE(nullptr, w);
    g_lobby_view = -1;
    static const char text[] = "nt|a|aq|Next|nt|b|pa|3|nt|c|";
    lin_load_movie(text, sizeof text - 1, LIN_SOURCE_LOCAL);
    lin_reset_movie();
    lin_run_movie(-1, LIN_SOURCE_LOCAL);

    HWND button = FindWindowExA(w, nullptr, "Button", "&Next");
    ASSERT_NE(nullptr, button);
    // The main window is hidden here: the button's own style says it is shown.
    EXPECT_TRUE(GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(1087, GetDlgCtrlID(button));
    RECT client, r;
    GetClientRect(w, &client);
    GetWindowRect(button, &r);
    MapWindowPoints(nullptr, w, (POINT *)&r, 2);
    const int width = client.right, height = client.bottom - g_tbl_toolbar_height;
    EXPECT_EQ(width * 2 / 5, r.left);
    EXPECT_EQ(width / 5, r.right - r.left);
    EXPECT_EQ(33, r.bottom - r.top);                       // 1.5 lines of 22
    EXPECT_EQ(height - 5 - 33, r.top);                      // hq 26: the bottom strip
    EXPECT_EQ(FALSE, KillTimer(w, 2)) << "no pause timer at an aq stop";

    // Another letter does nothing; n continues to the pa stop.
    SendMessageA(button, WM_CHAR, 'x', 0);
    EXPECT_EQ(LIN_AQ, g_lin_outcome);
    SendMessageA(button, WM_CHAR, 'n', 0);
    EXPECT_EQ(LIN_PA, g_lin_outcome);
    EXPECT_EQ(3000, g_lin_pause_ms);
    EXPECT_EQ(nullptr, g_movie_continue_button);
    EXPECT_FALSE(GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE);

    // Timer 2 is running; its tick runs the movie to its end.
    EXPECT_EQ(TRUE, KillTimer(w, 2)) << "pa set no timer 2";
    SendMessageA(w, WM_TIMER, 2, 0);
    EXPECT_EQ(std::string("c"), std::string(g_app_text_buffer_b, (size_t)g_lin_text_length));
    EXPECT_EQ(0, g_lin_resume_pos);
}
