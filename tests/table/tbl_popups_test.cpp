// The pop-ups "VRXTooltip" and "VRXProfile" over the real main window: made
// on first use in the lobby's page layout, placed over the box a painter
// drew, above the other children, showing the off-screen image's pixels;
// the hover box drawn at the end of a paint; and the small child windows
// "Sub Window", "Quest Innr" and "Annotation".
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "app/app_main.h"
#include "core/app_globals.h"
#include "core/gdi_object.h"
#include "core/lobby_state.h"
#include "lobby/lobby_services.h"
#include "movie/lin_deal_state.h"
#include "movie/win/lin_host_win.h"
#include "paint/paint_frame.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_popups.h"
#include "table/tbl_services.h"
#include "table/tbl_small_windows.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/trn_services.h"

namespace {

RECT placed_in_main(HWND w)
{
    RECT r = {0, 0, 0, 0};
    GetWindowRect(w, &r);
    MapWindowPoints(HWND_DESKTOP, g_tbl_main_window, (POINT *)&r, 2);
    return r;
}

// Index of a child in the main window's z-order (0 top), -1 when absent.
int z_index(HWND child)
{
    int n = 0;
    for (HWND w = GetWindow(g_tbl_main_window, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT), n++)
        if (w == child)
            return n;
    return -1;
}

void pump()
{
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

class Popups : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        g_cfg_window_left = 0;
        g_cfg_window_top = 40;
        ASSERT_EQ(1, tbl_create_main_window());
        ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
        g_cfg_classic_view = 0;
        g_lobby_view = 10; // a lobby page: the page layout is active
        ASSERT_EQ(1, lobby_page_layout_active());
    }
    void TearDown() override
    {
        g_tbl_paint_frozen = 0;
        g_lobby_web_page_window = nullptr;
        g_lobby_view = -1;
        g_cfg_classic_view = 0;
        tbl_set_hover_box(0, 0, 0, 0, "", "", "", "");
        destroy_test_main_window();
        EXPECT_EQ(nullptr, g_tbl_tooltip_window) << "the window's destroy clears the handle";
        EXPECT_EQ(nullptr, g_tbl_profile_window);
    }
};

// Catches: no pop-up made; one of the wrong class, parent or style; the
// tool-tip not 2 wider and 1 higher than its box; the profile pop-up not
// one pixel higher up; a pop-up left hidden.
TEST_F(Popups, MadeOnFirstUseAndPlacedOverTheBox)
{
    tbl_show_tooltip_window(30, 40, 100, 20);
    ASSERT_NE(nullptr, g_tbl_tooltip_window);
    char cls[32] = "";
    GetClassNameA(g_tbl_tooltip_window, cls, sizeof cls);
    EXPECT_STREQ("VRXTooltip", cls);
    EXPECT_EQ(g_tbl_main_window, GetParent(g_tbl_tooltip_window));
    const LONG style = GetWindowLongA(g_tbl_tooltip_window, GWL_STYLE);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_TRUE(style & WS_CLIPSIBLINGS);
    EXPECT_TRUE(style & WS_CLIPCHILDREN);
    EXPECT_TRUE(IsWindowVisible(g_tbl_tooltip_window));
    const RECT t = placed_in_main(g_tbl_tooltip_window);
    EXPECT_EQ(30, t.left);
    EXPECT_EQ(40, t.top);
    EXPECT_EQ(102, t.right - t.left);
    EXPECT_EQ(21, t.bottom - t.top);

    tbl_show_profile_window(50, 60, 200, 100);
    ASSERT_NE(nullptr, g_tbl_profile_window);
    GetClassNameA(g_tbl_profile_window, cls, sizeof cls);
    EXPECT_STREQ("VRXProfile", cls);
    const RECT p = placed_in_main(g_tbl_profile_window);
    EXPECT_EQ(50, p.left);
    EXPECT_EQ(59, p.top);
    EXPECT_EQ(202, p.right - p.left);
    EXPECT_EQ(101, p.bottom - p.top);
}

// Catches: a pop-up moved again for an unchanged placement, or not shown
// again; a made-anew pop-up left where creation put it.
TEST_F(Popups, UnchangedPlacementShowsWithoutMoving)
{
    tbl_show_tooltip_window(30, 40, 100, 20);
    ASSERT_NE(nullptr, g_tbl_tooltip_window);
    // Someone moved and hid it since.
    SetWindowPos(g_tbl_tooltip_window, nullptr, 300, 5, 10, 10, SWP_NOZORDER);
    ShowWindow(g_tbl_tooltip_window, SW_HIDE);
    tbl_show_tooltip_window(30, 40, 100, 20);
    EXPECT_TRUE(IsWindowVisible(g_tbl_tooltip_window));
    EXPECT_EQ(300, placed_in_main(g_tbl_tooltip_window).left);

    // A new creation forgets the last placement: the next show moves it.
    tbl_create_tooltip_window();
    ASSERT_NE(nullptr, g_tbl_tooltip_window);
    EXPECT_FALSE(IsWindowVisible(g_tbl_tooltip_window)) << "the tool-tip is made hidden";
    EXPECT_EQ(-1, g_tbl_tooltip_placed.x);
    tbl_show_tooltip_window(30, 40, 100, 20);
    EXPECT_EQ(30, placed_in_main(g_tbl_tooltip_window).left);
    tbl_create_profile_window();
    EXPECT_TRUE(IsWindowVisible(g_tbl_profile_window)) << "the profile pop-up is made visible";
}

// Catches: a pop-up that stays below a child window over the box, or shows
// anything but the off-screen image's pixels under it (offset, or the
// child's own).
TEST_F(Popups, ShowsTheOffscreenPixelsAboveOtherChildren)
{
    RECT client;
    GetClientRect(g_tbl_main_window, &client);
    HDC screen = GetDC(g_tbl_main_window);
    gdi_delete(g_tbl_offscreen_bitmap);
    g_tbl_offscreen_bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    {
        HDC memory = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(memory, g_tbl_offscreen_bitmap);
        HBRUSH grey = CreateSolidBrush(RGB(90, 90, 90)), plum = CreateSolidBrush(RGB(150, 30, 140)),
               gold = CreateSolidBrush(RGB(240, 190, 20));
        RECT all = {0, 0, client.right, client.bottom}, left = {40, 50, 100, 80},
             right = {100, 50, 160, 80};
        FillRect(memory, &all, grey);
        FillRect(memory, &left, plum);
        FillRect(memory, &right, gold);
        SelectObject(memory, old);
        DeleteDC(memory);
        DeleteObject(grey);
        DeleteObject(plum);
        DeleteObject(gold);
    }
    ReleaseDC(g_tbl_main_window, screen);
    g_tbl_paint_frozen = 1; // the table paint copies this picture, draws nothing new

    // Shown once, then a child (as a list pane would be) is made over the
    // box: it lies above the pop-up until the pop-up is placed again.
    tbl_show_tooltip_window(0, 0, 10, 10);
    HWND pane = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_WHITERECT, 20, 30, 200,
                                100, g_tbl_main_window, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, pane);
    tbl_show_tooltip_window(40, 50, 118, 29); // 120 x 30 with the pop-up's extra
    ASSERT_NE(nullptr, g_tbl_tooltip_window);
    EXPECT_LT(z_index(g_tbl_tooltip_window), z_index(pane)) << "above the pane";
    RedrawWindow(g_tbl_main_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    pump();

    HDC dc = GetDC(g_tbl_main_window);
    const TestPixels p = TestPixels::of_dc(dc, client);
    ReleaseDC(g_tbl_main_window, dc);
    EXPECT_EQ(RGB(150, 30, 140), p.at(45, 55));
    EXPECT_EQ(RGB(150, 30, 140), p.at(98, 78));
    EXPECT_EQ(RGB(240, 190, 20), p.at(102, 55));
    EXPECT_EQ(RGB(240, 190, 20), p.at(157, 78));
    // Outside the pop-up the pane still covers the table.
    EXPECT_NE(RGB(90, 90, 90), p.at(25, 35));
    EXPECT_NE(RGB(90, 90, 90), p.at(200, 110));
    DestroyWindow(pane);
}

// Catches: a pop-up shown over a web page outside the classic view (it
// must go), or one refused in the classic view; a pop-up made outside the
// page layout.
TEST_F(Popups, WebPageAndLayoutDecideWhetherOneExists)
{
    HWND page = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, g_tbl_main_window, nullptr,
                                nullptr, nullptr);
    tbl_show_tooltip_window(30, 40, 100, 20);
    tbl_show_profile_window(30, 40, 100, 20);
    HWND old_tip = g_tbl_tooltip_window;
    ASSERT_NE(nullptr, old_tip);
    g_lobby_web_page_window = page;
    tbl_show_tooltip_window(30, 40, 100, 20);
    tbl_show_profile_window(30, 40, 100, 20);
    EXPECT_EQ(nullptr, g_tbl_tooltip_window);
    EXPECT_EQ(nullptr, g_tbl_profile_window);
    EXPECT_FALSE(IsWindow(old_tip));

    g_cfg_classic_view = 1; // the classic view keeps its pop-ups over a web page
    g_lobby_view = 10;
    tbl_show_tooltip_window(30, 40, 100, 20);
    EXPECT_EQ(nullptr, g_tbl_tooltip_window) << "no page layout in the classic view";
    g_cfg_classic_view = 0;
    g_lobby_web_page_window = nullptr;

    g_lobby_view = -4; // at a table: no page layout
    ASSERT_EQ(0, lobby_page_layout_active());
    tbl_show_tooltip_window(30, 40, 100, 20);
    EXPECT_EQ(nullptr, g_tbl_tooltip_window);
    EXPECT_EQ(30, g_tbl_tooltip_placed.x) << "the placement is still remembered";
    DestroyWindow(page);
}

// Catches: a mouse move over a pop-up that the table does not see, or sees
// at the pop-up's own or the screen's coordinates (near the table's bottom
// right either lies outside the table).
TEST_F(Popups, HoveringOverAPopupIsHoveringOverTheTable)
{
    ScreenLock screen_lock; // the real pointer is the display's
    RECT client;
    GetClientRect(g_tbl_main_window, &client);
    const int x = client.right - 30, y = client.bottom - g_tbl_toolbar_height - 30;
    tbl_show_tooltip_window(x, y, 20, 20);
    ASSERT_NE(nullptr, g_tbl_tooltip_window);
    POINT at = {x + 10, y + 10};
    ClientToScreen(g_tbl_main_window, &at);
    ASSERT_TRUE(SetCursorPos(at.x, at.y));
    g_tbl_pointer_outside = 1;
    SendMessageA(g_tbl_tooltip_window, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(0, g_tbl_pointer_outside) << "the table saw the pointer on it";
    ReleaseCapture();
}

// The hover box drawn into a picture of its own.
class HoverBoxPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        ASSERT_EQ(1, tbl_create_main_window());
        ASSERT_NE(nullptr, g_tbl_font_text);
        saved_brush = g_cfg_brush_tooltip;
        saved_fg = g_cfg_fg_tooltip;
        saved_language = g_cfg_ui_language;
        brush = CreateSolidBrush(RGB(250, 240, 120));
        g_cfg_brush_tooltip = brush;
        g_cfg_fg_tooltip = RGB(200, 0, 0);
        HDC screen = GetDC(nullptr);
        memory = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, 300, 200);
        ReleaseDC(nullptr, screen);
        old = SelectObject(memory, bitmap);
    }
    void TearDown() override
    {
        g_cfg_brush_tooltip = saved_brush;
        g_cfg_fg_tooltip = saved_fg;
        g_cfg_ui_language = saved_language;
        tbl_set_hover_box(0, 0, 0, 0, "", "", "", "");
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        DeleteObject(brush);
        destroy_test_main_window();
    }
    TestPixels draw()
    {
        RECT all = {0, 0, 300, 200};
        FillRect(memory, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
        tbl_paint_hover_box(memory);
        SelectObject(memory, old);
        TestPixels p = TestPixels::of_bitmap(bitmap);
        SelectObject(memory, bitmap);
        return p;
    }
    // The first row of [from, to) that holds a pixel of the text colour, -1 none.
    static int first_text_row(const TestPixels &p, int from, int to)
    {
        for (int y = from; y < to; y++)
            for (int x = 0; x < p.width(); x++)
                if (p.at(x, y) == RGB(200, 0, 0))
                    return y;
        return -1;
    }
    HBRUSH saved_brush = nullptr, brush = nullptr;
    COLORREF saved_fg = 0;
    int saved_language = 0;
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
};

// Catches: empty lines that take room (line 3 drawn 32 below line 1), a
// box not in the tool-tip colours, text outside the box.
TEST_F(HoverBoxPaint, NonEmptyLinesSixteenApart)
{
    tbl_set_hover_box(10, 20, 210, 120, "", "HH", "", "HH");
    const TestPixels p = draw();
    EXPECT_EQ(RGB(250, 240, 120), p.at(150, 100)) << "tool-tip brush inside";
    EXPECT_EQ(RGB(255, 255, 255), p.at(150, 130)) << "nothing below the box";
    const int first = first_text_row(p, 0, 200);
    ASSERT_GE(first, 21) << "the first line starts at top + 1";
    int gap = first;
    while (gap < 200 && first_text_row(p, gap, gap + 1) != -1)
        gap++;
    const int second = first_text_row(p, gap, 200);
    ASSERT_NE(-1, second);
    EXPECT_EQ(16, second - first);
    EXPECT_EQ(-1, first_text_row(p, second + 16, 200)) << "two lines only";
    // Left-aligned at left + 5: no text left of it.
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 15; x++)
            ASSERT_NE(RGB(200, 0, 0), p.at(x, y)) << x << "," << y;
}

// Catches: a box drawn with four empty lines; the Japanese interface's
// text not 2 pixels lower; a line longer than 199 characters kept whole or
// a line number outside 0-3 written.
TEST_F(HoverBoxPaint, EmptyBoxJapaneseOffsetAndBounds)
{
    tbl_set_hover_box(10, 20, 210, 120, "", "", "", "");
    EXPECT_EQ(RGB(255, 255, 255), draw().at(150, 100));

    tbl_set_hover_box(10, 20, 210, 120, "Lg", nullptr, nullptr, nullptr);
    const int english = first_text_row(draw(), 0, 200);
    g_cfg_ui_language = 12;
    const int japanese = first_text_row(draw(), 0, 200);
    ASSERT_NE(-1, english);
    EXPECT_EQ(english + 2, japanese);

    const std::string long_line(300, 'x');
    tbl_set_hover_box_line(2, long_line.c_str());
    EXPECT_EQ(199u, strnlen(g_tbl_hover_box.lines[2], sizeof g_tbl_hover_box.lines[2]));
    const HoverBox before = g_tbl_hover_box;
    tbl_set_hover_box_line(4, "no");
    tbl_set_hover_box_line(-1, "no");
    EXPECT_EQ(0, memcmp(&before, &g_tbl_hover_box, sizeof before));
}

// Catches: a hover box kept from one table paint to the next (drawn for
// ever once set).
TEST_F(HoverBoxPaint, EachPaintStartsWithoutOne)
{
    ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
    tbl_set_hover_box(10, 20, 210, 120, "left over", "", "", "");
    InvalidateRect(g_tbl_main_window, nullptr, FALSE);
    UpdateWindow(g_tbl_main_window);
    EXPECT_EQ(0, g_tbl_hover_box.lines[0][0]);
}

// A top-level window that counts the system commands its children's
// default processing would send it.
int g_system_commands;
LRESULT CALLBACK counting_frame(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_SYSCOMMAND) {
        g_system_commands++;
        return 0;
    }
    return DefWindowProcA(w, m, wp, lp);
}

// Catches: keys of a web page passed on to default processing (Alt+F4 in
// the page would close the program), other messages not passed on.
TEST(SmallWindows, WebPageHostSwallowsKeysTheBrowserLeaves)
{
    ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
    ASSERT_EQ(1, tbl_create_main_window()); // its end unregisters the classes
    WNDCLASSA wc = {};
    wc.lpfnWndProc = counting_frame;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "CorvaneTestFrame";
    RegisterClassA(&wc);
    HWND frame = CreateWindowExA(0, "CorvaneTestFrame", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200,
                                 nullptr, nullptr, nullptr, nullptr);
    HWND host = CreateWindowExA(0, "Sub Window", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, frame,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, host);
    g_system_commands = 0;
    const LPARAM alt = 1 | (1 << 29);
    EXPECT_EQ(0, SendMessageA(host, WM_SYSKEYDOWN, VK_F4, alt));
    EXPECT_EQ(0, SendMessageA(host, WM_SYSCHAR, ' ', alt));
    EXPECT_EQ(0, SendMessageA(host, WM_KEYDOWN, VK_RETURN, 1));
    EXPECT_EQ(0, g_system_commands);
    // Not a key: default processing (the text is set).
    EXPECT_TRUE(SendMessageA(host, WM_SETTEXT, 0, (LPARAM) "page"));
    char text[8] = "";
    GetWindowTextA(host, text, sizeof text);
    EXPECT_STREQ("page", text);
    DestroyWindow(frame);
    destroy_test_main_window();
}

// Catches: a pane that drops the keys (the movie box's keys must reach the
// table's key handler) or a continue button that does not continue the
// movie or leaves the focus in the pane; an annotation window that can be
// made.
TEST(SmallWindows, QuestionPanePassesKeysAndCommands)
{
    ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
    ASSERT_EQ(1, tbl_create_main_window());
    ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
    HWND pane = CreateWindowExA(0, "Quest Innr", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                                g_tbl_main_window, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, pane);

    // The broadcast display's space key pauses it: the table's key handler ran.
    g_trn_btt_display_on = 1;
    g_trn_btt_paused = 1;
    EXPECT_EQ(0, SendMessageA(pane, WM_KEYDOWN, VK_SPACE, 1));
    EXPECT_EQ(-1, g_trn_btt_paused);
    g_trn_btt_display_on = 0;

    SetFocus(pane);
    g_lin_title_given = 1;
    SendMessageA(pane, WM_COMMAND, MAKEWPARAM(CMD_CONTINUE_MOVIE, BN_CLICKED), 0);
    EXPECT_EQ(0, g_lin_title_given) << "the movie went on";
    EXPECT_EQ(g_tbl_main_window, GetFocus()) << "the focus went to the answer control";

    EXPECT_EQ(nullptr, CreateWindowExA(0, "Annotation", "", WS_CHILD, 0, 0, 10, 10, g_tbl_main_window,
                                       nullptr, nullptr, nullptr));
    destroy_test_main_window();
}

} // namespace
