// The lobby's blinking ticker on the real "New Deal Window" under Wine: real
// WM_TIMER messages of timer 33 move the ticker on and paint its strip
// straight onto the window, yellow on black while a broadcast host the user
// can see is announced, black on white otherwise, never over a visible
// pop-up and never by invalidating the window. Pixels are read back from
// the window itself.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/lobby_blink_win.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_settings.h"
#include "core/tbl_popup_overlap.h"
#include "tests/table/table_fixture.h"

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kYellowish = RGB(224, 224, 32);
const COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
const LobbyRect kStrip = {60, 40, 360, 70};

struct Counts {
    int magenta = 0, yellowish = 0, black = 0, white = 0, other = 0;
};

class LobbyBlinkWindow : public ::testing::Test {
protected:
    TableRecord table = {};
    HWND w = nullptr;
    // One shown main window for all the tests: the ticks only draw on it.
    static void SetUpTestSuite()
    {
        load_english_catalogue();
        create_low_main_window(true);
    }
    static void TearDownTestSuite() { destroy_test_main_window(); }
    void SetUp() override
    {
        ASSERT_NE(nullptr, g_tbl_main_window);
        w = g_tbl_main_window;
        g_cfg_classic_view = 1;
        g_lobby_view = 0;
        g_lobby_broadcast_table_count = 2;
        g_lobby_broadcast_button_rect = kStrip;
        table.host = 321;
        g_lobby_channel_tables[5] = &table;
        strcpy(g_lobby_channel_titles[5], "Final, set 2");
        g_srv_player_invisible[321] = 0;
        g_lobby_ticker_offset = 0;
        UpdateWindow(w);
    }
    void TearDown() override
    {
        if (g_tbl_tooltip_window)
            DestroyWindow(g_tbl_tooltip_window);
        g_tbl_tooltip_window = nullptr;
        g_lobby_channel_tables[5] = nullptr;
        g_lobby_channel_titles[5][0] = 0;
        g_lobby_broadcast_table_count = 0;
        g_lobby_broadcast_button_rect = {0, 0, 0, -1};
        g_cfg_classic_view = 0;
        g_lobby_view = 0;
        g_srv_player_invisible[321] = 0;
    }
    // Paints the whole client area magenta on the window and marks it
    // valid, so what a tick paints shows and any invalidation is seen.
    void clear_window()
    {
        UpdateWindow(w);
        HDC dc = GetDC(w);
        RECT all;
        GetClientRect(w, &all);
        HBRUSH b = CreateSolidBrush(kMagenta);
        FillRect(dc, &all, b);
        DeleteObject(b);
        ReleaseDC(w, dc);
        ValidateRect(w, nullptr);
    }
    // One real timer-33 tick through the window procedure.
    void tick() { SendMessageA(w, WM_TIMER, LOBBY_BLINK_TIMER, 0); }
    Counts count(const RECT &r)
    {
        Counts c;
        HDC dc = GetDC(w);
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++) {
                COLORREF p = GetPixel(dc, x, y);
                (p == kMagenta ? c.magenta : p == kYellowish ? c.yellowish : p == kBlack ? c.black
                 : p == kWhite ? c.white : c.other)++;
            }
        ReleaseDC(w, dc);
        return c;
    }
    RECT strip() const { return {kStrip.left, kStrip.top, kStrip.right, kStrip.bottom}; }
    bool invalidated() { return GetUpdateRect(w, nullptr, FALSE) != FALSE; }
};

// Catches: a tick that does not advance the offset, repaints through an
// invalidation instead of drawing the strip, paints outside its strip,
// or draws a visible host's notice in other colours than yellow on black.
TEST_F(LobbyBlinkWindow, TicksAdvanceAndPaintOnlyTheStripYellowOnBlack)
{
    clear_window();
    tick();
    tick();
    EXPECT_EQ(2, g_lobby_ticker_offset);
    EXPECT_FALSE(invalidated());
    Counts in = count(strip());
    // The strip's rows from its top to 2 above its bottom are the picture.
    EXPECT_GT(in.black, 1000);
    EXPECT_GT(in.yellowish, 20);
    EXPECT_EQ(0, in.white);
    // Around the strip nothing was touched.
    RECT around = {kStrip.left - 20, kStrip.top - 20, kStrip.right + 20, kStrip.top};
    EXPECT_EQ((kStrip.right - kStrip.left + 40) * 20, count(around).magenta);
    RECT right = {kStrip.right, kStrip.top, kStrip.right + 20, kStrip.bottom + 10};
    EXPECT_EQ(20 * 40, count(right).magenta);
}

// Catches: a notice drawn "new" although its only broadcast host logged in
// invisibly (it must be black text on white then).
TEST_F(LobbyBlinkWindow, HiddenHostGivesBlackOnWhite)
{
    g_srv_player_invisible[321] = 1;
    clear_window();
    tick();
    Counts in = count(strip());
    EXPECT_GT(in.white, 1000);
    EXPECT_GT(in.black, 20);
    EXPECT_EQ(0, in.yellowish);
}

// Catches: a tick that paints over a visible pop-up lying on the strip, or
// moves the offset meanwhile; and a hidden pop-up that still blocks it.
TEST_F(LobbyBlinkWindow, NoTickPaintsUnderAVisiblePopup)
{
    g_tbl_tooltip_window = CreateWindowExA(0, "VRXTooltip", "", WS_CHILD | WS_CLIPSIBLINGS, kStrip.right - 40,
                                          kStrip.bottom - 10, 100, 40, w, nullptr, GetModuleHandleA(nullptr),
                                          nullptr);
    ASSERT_NE(nullptr, g_tbl_tooltip_window);
    RECT r = strip();
    EXPECT_EQ(0, tbl_rect_under_tooltip_popup(r)); // hidden: covers nothing
    ShowWindow(g_tbl_tooltip_window, SW_SHOWNA);
    EXPECT_EQ(1, tbl_rect_under_tooltip_popup(r));
    EXPECT_EQ(0, tbl_rect_under_profile_popup(r));
    RECT elsewhere = {0, 200, 50, 230};
    EXPECT_EQ(0, tbl_rect_under_tooltip_popup(elsewhere));
    // The same ticks in the classic home view and in the broadcast view.
    for (int view : {0, 3}) {
        SCOPED_TRACE(view);
        g_lobby_view = view;
        g_lobby_ticker_offset = 7;
        clear_window();
        tick();
        EXPECT_EQ(7, g_lobby_ticker_offset);
        RECT uncovered = {kStrip.left, kStrip.top, kStrip.right - 40, kStrip.bottom};
        Counts c = count(uncovered);
        EXPECT_EQ(0, c.black + c.white + c.yellowish);
    }
    ShowWindow(g_tbl_tooltip_window, SW_HIDE);
    clear_window();
    tick();
    EXPECT_EQ(8, g_lobby_ticker_offset);
    EXPECT_GT(count(strip()).black, 20);
}

// Catches: an offset that runs on past the strip's text (the ticker would
// scroll into nothing) instead of returning to 0.
TEST_F(LobbyBlinkWindow, OffsetWrapsPastHalfTheText)
{
    g_lobby_ticker_offset = 100000;
    tick();
    EXPECT_EQ(0, g_lobby_ticker_offset);
    tick();
    EXPECT_EQ(1, g_lobby_ticker_offset);
}

// Catches: the broadcast view's ticker not drawn in its green face with
// black text, or drawn over the 3 pixels its box keeps free on each side.
TEST_F(LobbyBlinkWindow, BroadcastViewTickerIsGreenWithBlackText)
{
    g_lobby_view = 3;
    clear_window();
    tick();
    RECT inner = {kStrip.left + 3, kStrip.top, kStrip.right - 3, kStrip.bottom};
    Counts c = count(inner);
    EXPECT_GT(c.other, 1000); // the green face
    EXPECT_GT(c.black, 20);
    EXPECT_EQ(0, c.yellowish);
    RECT edge = {kStrip.left, kStrip.top, kStrip.left + 3, kStrip.bottom};
    EXPECT_EQ(3 * 30, count(edge).magenta);
}

// Catches: the content page's notice strip not recorded where the timer
// repaints it (the right half of the row), or drawn in other colours than
// pale yellow on black for a visible host and black on white for a hidden
// one; and a tick of the page look that moves the ticker while its strip
// lies under a visible pop-up.
TEST_F(LobbyBlinkWindow, PageNoticeRecordsItsStripAndTicksSkipPopups)
{
    const COLORREF pale_yellow = RGB(250, 251, 126);
    g_cfg_classic_view = 0;
    g_lobby_broadcast_legend_rect = {0, 0, 0, -1};
    LobbyPageTabs tabs;
    tabs.v15 = true;
    const LobbyRect row = {20, 150, 420, 180};
    for (int hidden : {0, 1}) {
        SCOPED_TRACE(hidden);
        g_srv_player_invisible[321] = hidden;
        clear_window();
        lobby_paint_page_notice(nullptr, tabs, 15, true, row);
        const LobbyRect &r = g_lobby_broadcast_legend_rect;
        EXPECT_EQ(220, r.left);
        EXPECT_EQ(420, r.right);
        EXPECT_EQ(150, r.top);
        EXPECT_EQ(180, r.bottom);
        HDC dc = GetDC(w);
        int pale = 0, black = 0, white = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++) {
                COLORREF p = GetPixel(dc, x, y);
                pale += p == pale_yellow;
                black += p == kBlack;
                white += p == kWhite;
            }
        EXPECT_EQ(kMagenta, GetPixel(dc, r.left - 1, r.top + 5)); // the row's left half untouched
        ReleaseDC(w, dc);
        if (hidden) {
            EXPECT_GT(white, 1000);
            EXPECT_GT(black, 20);
            EXPECT_EQ(0, pale);
        } else {
            EXPECT_GT(black, 1000);
            EXPECT_GT(pale, 20);
            EXPECT_EQ(0, white);
        }
    }
    g_lobby_ticker_offset = 3;
    tick();
    EXPECT_EQ(4, g_lobby_ticker_offset);
    g_tbl_tooltip_window = CreateWindowExA(0, "VRXTooltip", "", WS_CHILD | WS_VISIBLE, 400, 170, 50, 50, w,
                                          nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, g_tbl_tooltip_window);
    tick();
    EXPECT_EQ(4, g_lobby_ticker_offset);
    g_lobby_broadcast_legend_rect = {0, 0, 0, -1};
}

} // namespace
