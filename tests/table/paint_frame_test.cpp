// The paint frame on the real "New Deal Window" under Wine: the way out each
// view takes (read from the layout log), the off-screen bitmap kept across
// paints and made again after a size change, no copy while the screen is
// left alone, the felt and DEAL brush pixels, and the fatal box shown once.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <string>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "lobby/lobby_services.h"
#include "paint/paint_frame.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "tourney/trn_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"

namespace {

class PaintFrame : public ::testing::Test {
protected:
    TempFolder folder;
    char old_dir[MAX_PATH] = {};
    HWND window = nullptr;
    void SetUp() override
    {
        GetCurrentDirectoryA(sizeof old_dir, old_dir);
        ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        if (!g_app_felt_brush) {
            HBITMAP felt = LoadBitmapA(GetModuleHandleA(nullptr), "FELT");
            ASSERT_NE(nullptr, felt);
            g_app_felt_brush = CreatePatternBrush(felt);
        }
        ASSERT_EQ(1, tbl_create_main_window());
        window = g_tbl_main_window;
        ShowWindow(window, SW_SHOWNORMAL);
        g_tbl_layout_log_on = 1;
    }
    void TearDown() override
    {
        g_tbl_layout_log_on = g_tbl_paintnot = g_tbl_paint_frozen = 0;
        g_cfg_fatal_error = 0;
        g_tbl_view_mode = 0;
        g_net_online = 0;
        g_lobby_view = 0;
        g_match_score_sheet_shown = 0;
        g_lobby_problem_layout = 0;
        g_app_bubble_prompt = 0;
        g_cfg_felt_table = 1;
        g_cfg_wide_client = 0;
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
        SetCurrentDirectoryA(old_dir);
    }
    // Paints now and returns the way out the layout log took ("" none).
    int paint()
    {
        remove("debug.txt");
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        FILE *f = fopen("debug.txt", "r");
        if (!f)
            return -1;
        int code = -1;
        if (fscanf(f, "layout %d", &code) != 1)
            code = -1;
        fclose(f);
        return code;
    }
    COLORREF pixel(int x, int y) { return test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y); }
};

TEST_F(PaintFrame, EachViewTakesItsWayOut)
{
    EXPECT_EQ(8, paint()); // offline with nothing else: the table, copied
    g_tbl_view_mode = 1;   // a book's contents, offline
    EXPECT_EQ(2, paint());
    g_tbl_view_mode = 0;
    g_match_score_sheet_shown = 1;
    EXPECT_EQ(3, paint());
    g_match_score_sheet_shown = 0;
    g_net_online = 1; // online on a lobby page
    g_lobby_view = 1;
    EXPECT_EQ(4, paint());
    g_lobby_view = -4; // at a table, big deal off: the lobby beside it, then the table
    int big = g_cfg_big_deal;
    g_cfg_big_deal = -1;
    EXPECT_EQ(8, paint());
    g_cfg_big_deal = big;
    g_net_online = 0;
    g_lobby_view = 0;
    g_lobby_problem_layout = 1; // the problem layout alone
    EXPECT_EQ(6, paint());
    g_app_bubble_prompt = 1; // beside the table's text bubble: the lobby's way out
    EXPECT_EQ(5, paint());
    g_lobby_problem_layout = 0; // the bubble alone: the table follows
    EXPECT_EQ(8, paint());
    g_app_bubble_prompt = 0;
    g_tbl_paintnot = 1; // drawn, not copied
    EXPECT_EQ(7, paint());
    g_tbl_paintnot = 0;
    g_tbl_paint_frozen = 1; // the last picture only: no log line
    EXPECT_EQ(-1, paint());
}

TEST_F(PaintFrame, BitmapLivesAcrossPaintsUntilResized)
{
    paint();
    HBITMAP first = g_tbl_offscreen_bitmap;
    ASSERT_NE(nullptr, first);
    DIBSECTION dib = {};
    ASSERT_EQ((int)sizeof dib, GetObjectA(first, sizeof dib, &dib));
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, dib.dsBm.bmWidth);
    EXPECT_EQ(client.bottom - g_tbl_toolbar_height, dib.dsBm.bmHeight);
    paint();
    EXPECT_EQ(first, g_tbl_offscreen_bitmap);
    SendMessageA(window, WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_EQ(first, g_tbl_offscreen_bitmap);
    // A real size change: the next paint makes a bitmap of the new size.
    RECT outer;
    GetWindowRect(window, &outer);
    MoveWindow(window, outer.left, outer.top, outer.right - outer.left - 120, outer.bottom - outer.top - 60, TRUE);
    paint();
    ASSERT_NE(nullptr, g_tbl_offscreen_bitmap);
    GetClientRect(window, &client);
    ASSERT_EQ((int)sizeof dib, GetObjectA(g_tbl_offscreen_bitmap, sizeof dib, &dib));
    EXPECT_EQ(client.right, dib.dsBm.bmWidth);
    EXPECT_EQ(client.bottom - g_tbl_toolbar_height, dib.dsBm.bmHeight);
}

TEST_F(PaintFrame, NoCopyWhileTheScreenIsLeftAlone)
{
    paint();
    RECT client;
    GetClientRect(window, &client);
    HDC screen = GetDC(window);
    HDC target = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(window, screen);
    HGDIOBJ old = SelectObject(target, bmp);
    HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(target, &client, magenta);
    g_tbl_paintnot = 1;
    SendMessageA(window, WM_PRINTCLIENT, (WPARAM)target, PRF_CLIENT);
    EXPECT_EQ(RGB(255, 0, 255), GetPixel(target, 20, 20));
    g_tbl_paintnot = 0;
    SendMessageA(window, WM_PRINTCLIENT, (WPARAM)target, PRF_CLIENT);
    EXPECT_NE(RGB(255, 0, 255), GetPixel(target, 20, 20));
    SelectObject(target, old);
    DeleteObject(bmp);
    DeleteObject(magenta);
    DeleteDC(target);
}

TEST_F(PaintFrame, FeltAndDealBrushPixels)
{
    paint();
    HBITMAP felt = LoadBitmapA(GetModuleHandleA(nullptr), "FELT");
    BITMAP info;
    GetObjectA(felt, sizeof info, &info);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, felt);
    for (POINT p : {POINT{5, 140}, POINT{160, 300}, POINT{200, 150}}) {
        SCOPED_TRACE(p.x);
        EXPECT_EQ(GetPixel(dc, p.x % info.bmWidth, p.y % info.bmHeight), pixel(p.x, p.y));
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(felt);
    EXPECT_EQ(RGB(0, 0, 0), pixel(0, 0)); // the black frame

    g_cfg_felt_table = 0;
    int pictures = g_cfg_pictures_of_cards;
    g_cfg_pictures_of_cards = 1;
    paint();
    LOGBRUSH brush;
    GetObjectA(g_cfg_brush_deal, sizeof brush, &brush);
    EXPECT_EQ(brush.lbColor, pixel(200, 150)); // the table, clear of the board box
    g_cfg_pictures_of_cards = pictures;
}

// Fault: in the wide layout offline the area under the board kept whatever
// the off-screen bitmap held before (black on a fresh bitmap): it is blank.
TEST_F(PaintFrame, WideLayoutBlanksTheAreaUnderTheBoard)
{
    g_cfg_wide_client = 1;
    SetWindowPos(window, nullptr, 0, 0, 1030, 780, SWP_NOMOVE | SWP_NOZORDER);
    paint();
    BITMAP info = {};
    GetObjectA(g_tbl_offscreen_bitmap, sizeof info, &info);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, g_tbl_offscreen_bitmap);
    RECT all = {0, 0, info.bmWidth, info.bmHeight};
    HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &all, magenta);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(magenta);
    paint();
    int y = tbl_board_height() + 5;
    ASSERT_LT(y, info.bmHeight - g_tbl_toolbar_height);
    EXPECT_EQ(RGB(255, 255, 255), pixel(20, y));
    EXPECT_EQ(RGB(255, 255, 255), pixel(info.bmWidth / 2, info.bmHeight - g_tbl_toolbar_height - 2));
}

TEST_F(PaintFrame, BitmapFailureShowsTheBoxOnce)
{
    g_fake.boxes.clear();
    int toolbar = g_tbl_toolbar_height;
    g_tbl_offscreen_bitmap = nullptr;
    g_tbl_toolbar_height = 5000; // no room left: the bitmap cannot be made
    paint();
    paint();
    g_tbl_toolbar_height = toolbar;
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Error", g_fake.boxes[0].caption);
    char text[300] = "";
    lang_text("AE053", text, sizeof text);
    EXPECT_EQ(text, g_fake.boxes[0].text);
    EXPECT_EQ(1, g_cfg_fatal_error);
    MSG msg;
    bool closing = false;
    while (PeekMessageA(&msg, window, WM_CLOSE, WM_CLOSE, PM_REMOVE))
        closing = true;
    EXPECT_TRUE(closing);
}

} // namespace
