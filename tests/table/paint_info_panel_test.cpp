// The information panel on the real "New Deal Window" under Wine: a hand's
// end draws the grey band with its white squares, the inner rectangle and
// the notice in black while the pause runs, and nothing once it ended; real
// ticks of timer 5 move the squares one step only while messages animate;
// a caption wider than the panel is written from its left, cut, not wrapped.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "app/app_main.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_frame.h"
#include "paint/paint_info_panel_rules.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_layout.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_timers.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/prob_play.h"

namespace {

const char k_claimed[] = "pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,"
                         "S93HT62D8642CJ973|mb|1S|mb|P|mb|3S|mb|P|mb|4S|mb|P|mb|P|mb|P|"
                         "pc|HK|pc|H4|pc|H2|pc|HA|mc|10|";
const COLORREF k_white = RGB(255, 255, 255), k_grey = RGB(128, 128, 128), k_black = RGB(0, 0, 0);

class InfoPanelWindow : public ::testing::Test {
protected:
    HWND window = nullptr;
    TempFolder folder;
    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window([] { g_cfg_animate_messages = -1; }, true));
        window = g_tbl_main_window; // never shown: painted into a memory DC
        g_tbl_notice_text[0] = 0;
        g_rules_rubber_text[0] = 0;
        g_tbl_panel_phase = 1;
    }
    void TearDown() override
    {
        if (g_tbl_main_window)
            KillTimer(g_tbl_main_window, TBL_TIMER_PAUSE);
        g_app_pause_timer_on = 0;
        g_cfg_animate_messages = -1;
        g_tbl_panel_phase = 1;
        g_tbl_caption_text[0] = 0;
        destroy_test_main_window();
    }
    // The claimed record: its notice composed, the pause running; the trick
    // after the claim not begun and no question open, so that the notice is
    // the panel's one line.
    void open_claimed_hand()
    {
        const std::string path = folder / "claim.lin";
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fwrite(k_claimed, 1, strlen(k_claimed), f);
        fclose(f);
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", path.c_str());
        movie_open_file();
        ASSERT_STREQ("Hand ended: 10 tricks", g_tbl_notice_text);
        ASSERT_GT(g_app_pause_timer_on, 0);
        g_prob_trick_position = 1;
        g_lin_end_text[0] = 0;
        g_tbl_auction_empty = 0;
        g_net_claim_state = g_net_undo_state = g_net_redeal_state = -1;
    }
    // Where a panel of n lines stands: the narrow layout is split, so the
    // board ends at its split line; centred left of a full bottom hand.
    InfoPanelBox box(int n)
    {
        EXPECT_TRUE(paint_split_layout());
        RECT rc;
        GetClientRect(window, &rc);
        return paint_info_panel_box(n, rc.right, g_tbl_board_bottom + 1, tbl_hand_pos(1, 3, 13), 22);
    }
    COLORREF pixel(int x, int y) { return test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y); }
    int count(int left, int top, int right, int bottom, COLORREF colour)
    {
        int n = 0;
        for (int y = top; y < bottom; y++)
            for (int x = left; x < right; x++)
                n += pixel(x, y) == colour;
        return n;
    }
    // The squares of a phase are white and the cells between them grey.
    void expect_squares(const InfoPanelBox &b, int phase)
    {
        InfoPanelRect on[PAINT_PANEL_MAX_SQUARES], off[PAINT_PANEL_MAX_SQUARES];
        const int n_on = paint_info_panel_squares(b, phase, on, PAINT_PANEL_MAX_SQUARES);
        const int n_off = paint_info_panel_squares(b, -phase, off, PAINT_PANEL_MAX_SQUARES);
        ASSERT_GT(n_on, 8);
        for (int k = 0; k < n_on; k++)
            EXPECT_EQ(k_white, pixel((on[k].left + on[k].right) / 2, (on[k].top + on[k].bottom) / 2))
                << "phase " << phase << " square " << k;
        for (int k = 0; k < n_off; k++)
            EXPECT_EQ(k_grey, pixel((off[k].left + off[k].right) / 2, (off[k].top + off[k].bottom) / 2))
                << "phase " << phase << " gap " << k;
    }
    // One real tick of timer 5, made short so the test does not wait.
    void one_pause_tick()
    {
        SetTimer(window, TBL_TIMER_PAUSE, 10, nullptr);
        const DWORD start = GetTickCount();
        MSG m;
        bool ticked = false;
        while (!ticked && GetTickCount() - start < 5000) {
            if (PeekMessageA(&m, window, WM_TIMER, WM_TIMER, PM_REMOVE)) {
                ticked = m.wParam == TBL_TIMER_PAUSE;
                DispatchMessageA(&m);
            } else {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_TIMER);
            }
        }
        KillTimer(window, TBL_TIMER_PAUSE);
        ASSERT_TRUE(ticked);
    }
    // The rows of line 1 of n.
    int line_top(const InfoPanelBox &b, int n) { return b.top + (b.bottom - b.top - n * TBL_TEXT_SIZE_2) / 2 - 2; }
    int text_width(const char *text, HFONT font = nullptr)
    {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, font ? font : g_tbl_font_chat);
        SIZE size = {};
        GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
        SelectObject(dc, old);
        DeleteDC(dc);
        return size.cx;
    }
};

// Catches: a panel never drawn (the table paint not calling it), drawn in
// the wrong place (not at the board's bottom, not left of the bottom hand),
// without its grey band, white squares or the inner rectangle in the
// auction colour, without the notice in black; a panel still drawn after
// the pause ended.
TEST_F(InfoPanelWindow, HandEndShowsThePanelUntilThePauseEnds)
{
    open_claimed_hand();
    paint_offscreen(window);
    const InfoPanelBox b = box(1);
    ASSERT_GT(b.right - b.left, 100);
    expect_squares(b, 1);
    EXPECT_EQ(g_cfg_bg_auction, pixel(b.left + 12, b.top + 12)) << "inner rectangle";
    EXPECT_EQ(g_cfg_bg_auction, pixel(b.right - 13, b.bottom - 13));
    const int y = line_top(b, 1);
    const int ink = count(b.left + 12, y, b.right - 12, y + TBL_TEXT_SIZE_2 + 2, k_black);
    EXPECT_GT(ink, 40) << "the notice in black";

    tbl_end_trick_pause();
    EXPECT_EQ(0, g_app_pause_timer_on);
    paint_offscreen(window);
    EXPECT_EQ(0, count(b.left, b.top, b.right, b.top + 10, k_grey)) << "band left after the pause";
    EXPECT_NE(g_cfg_bg_auction, pixel(b.left + 12, b.top + 12));
    EXPECT_EQ(0, count(b.left + 12, y, b.right - 12, y + TBL_TEXT_SIZE_2 + 2, k_black)) << "notice left";
}

// Catches: squares that stand still at the ticks of the pause with
// ANIMATE_MESSAGES on, or move with it off; a phase not reset to 1 while
// the deal has no call yet.
TEST_F(InfoPanelWindow, SquaresMoveOneStepAtEachTickOnlyWhenMessagesAnimate)
{
    open_claimed_hand();
    const InfoPanelBox b = box(1);
    g_cfg_animate_messages = 1;
    one_pause_tick();
    EXPECT_EQ(-1, g_tbl_panel_phase);
    ASSERT_GT(g_app_pause_timer_on, 0) << "the tick ended the pause";
    paint_offscreen(window);
    expect_squares(b, -1);

    g_cfg_animate_messages = -1;
    one_pause_tick();
    EXPECT_EQ(-1, g_tbl_panel_phase);
    paint_offscreen(window);
    expect_squares(b, -1);

    g_tbl_auction_empty = 1;
    paint_offscreen(window);
    EXPECT_EQ(1, g_tbl_panel_phase) << "no call yet: the phase is stored as 1";
    expect_squares(b, 1);
}

// Catches: a caption wider than the panel less 24 centred (its ends then
// spill over the band), not cut at 12 pixels inside the panel, or wrapped
// onto a second line; a short caption not centred.
TEST_F(InfoPanelWindow, WideCaptionIsWrittenFromTheLeftAndCut)
{
    open_claimed_hand();
    g_tbl_hand_end_state = 0;
    g_prob_trick_number = 3;
    g_prob_trick_position = 5; // a complete trick: the caption is the one line
    const InfoPanelBox b = box(1);
    const int pw = b.right - b.left;
    std::string wide;
    // Too wide even for the smallest face the panel tries.
    while (text_width(wide.c_str(), g_tbl_font_text) <= pw + 30 && wide.size() < 44)
        wide += "WWW ";
    ASSERT_GT(text_width(wide.c_str(), g_tbl_font_text), pw);
    snprintf(g_tbl_caption_text, sizeof g_tbl_caption_text, "%s", wide.c_str());
    paint_offscreen(window);
    const int y = line_top(b, 1), y2 = y + TBL_TEXT_SIZE_2 + 2;
    EXPECT_EQ(0, count(b.left + 1, y, b.left + 10, y2, k_black)) << "text over the left band";
    EXPECT_EQ(0, count(b.right - 10, y, b.right - 1, y2, k_black)) << "text over the right band";
    EXPECT_EQ(0, count(b.left + 11, y, b.left + 12, y2, k_black)) << "text left of the narrowed line";
    EXPECT_GT(count(b.left + 12, y, b.left + 32, y2, k_black), 10) << "not written from the left";
    EXPECT_EQ(0, count(b.left + 12, y2, b.right - 12, b.bottom - 11, k_black)) << "wrapped";

    snprintf(g_tbl_caption_text, sizeof g_tbl_caption_text, "%s", "Trick 3");
    ASSERT_LT(text_width(g_tbl_caption_text), pw - 100);
    paint_offscreen(window);
    EXPECT_EQ(0, count(b.left + 12, y, b.left + 40, y2, k_black)) << "short caption not centred";
    EXPECT_GT(count(b.left + pw / 2 - 20, y, b.left + pw / 2 + 20, y2, k_black), 10);
}

// Catches: a caption that fits the panel only in the smaller face cut off
// in the large one (the end-of-hand notice read "All tricks played: 9 tr"
// in the 800-pixel table). Its ink ends where the smaller face's centred
// text ends, not at the panel's edge.
TEST_F(InfoPanelWindow, ACaptionTooWideForTheChatFontIsWrittenWholeInTheSmallerFace)
{
    open_claimed_hand();
    g_tbl_hand_end_state = 0;
    g_prob_trick_number = 3;
    g_prob_trick_position = 5;
    const InfoPanelBox b = box(1);
    const int limit = b.right - b.left - 24;
    ASSERT_NE(nullptr, g_tbl_font_chat_small);
    std::string text = "Trick";
    while (text_width(text.c_str()) <= limit && text.size() < 40)
        text += " ii";
    const int small = text_width(text.c_str(), g_tbl_font_chat_small);
    ASSERT_GT(text_width(text.c_str()), limit);
    ASSERT_LE(small, limit - 20) << "the smaller face is not smaller enough for this check";
    snprintf(g_tbl_caption_text, sizeof g_tbl_caption_text, "%s", text.c_str());
    paint_offscreen(window);
    const int y = line_top(b, 1), y2 = y + TBL_TEXT_SIZE_2 + 2;
    const int centre = (b.left + b.right) / 2, end = centre + small / 2;
    EXPECT_GT(count(end - 12, y, end + 2, y2, k_black), 0) << "the text does not reach its centred end";
    EXPECT_EQ(0, count(end + 4, y, b.right - 12, y2, k_black)) << "written in the large face";
    EXPECT_EQ(0, count(b.left + 12, y, centre - small / 2 - 3, y2, k_black)) << "not centred";
}

} // namespace
