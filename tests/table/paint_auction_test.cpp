// The auction painters on the real "New Deal Window" under Wine, painted off
// screen: the auction grid's calls in the cells the layout gives (hearts and
// diamonds red, an alerted call on its grey background, the "?" after the
// last call), and the bidding box drawn exactly where its clicks land.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/paint_auction_layout.h"
#include "paint/paint_frame.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/trainer_services.h"

namespace {

class AuctionPaint : public ::testing::Test {
protected:
    HWND window = nullptr;
    void SetUp() override
    {
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        g_cfg_felt_table = 0;
        ASSERT_EQ(1, tbl_create_main_window());
        window = g_tbl_main_window;   // never shown: painted into a memory DC
        g_srv_deal_running = 0;
        g_lin_question_mark = 0;
        lin_reset_deal_state(1);      // South deals
        g_tbl_calls_total = g_tbl_calls_done = 0;
    }
    void TearDown() override
    {
        g_srv_deal_state = 0;
        g_tbl_bidbox_open = 0;
        g_lin_question_mark = 0;
        g_lin_ha_switch = -1;
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
    }
    void paint() { paint_offscreen(window); }
    // Pixels of the cell (a 1-pixel margin left out) that pass the test.
    template <class F> int count(const TblRect &r, F is)
    {
        int n = 0;
        for (int y = r.top + 1; y < r.bottom - 1; y++)
            for (int x = r.left + 1; x < r.right - 1; x++)
                n += is(test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y)) ? 1 : 0;
        return n;
    }
    static bool red(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 80 && GetBValue(c) < 80; }
    static bool dark(COLORREF c) { return GetRValue(c) < 80 && GetGValue(c) < 80 && GetBValue(c) < 80; }
    static bool grey(COLORREF c) { return c == RGB(192, 192, 192); }
    // The call cells as the painter lays them out from the paint's grid.
    int grid_cells(PaintAuctionCell *cells, int max)
    {
        PaintAuctionFacts f;
        f.grid = g_tbl_auction_grid;
        f.row_height = g_tbl_auction_row_height;
        f.col_width = g_tbl_auction_col_width;
        f.first_row = g_tbl_auction_first_row;
        f.rows_shown = g_tbl_auction_rows_shown;
        f.left_seat = tbl_slot_to_seat(2);
        f.start_column = g_deal_auction_start_seat;
        f.ask = g_lin_question_mark;
        return paint_auction_cells(f, cells, max);
    }
};

// Faults caught: calls not drawn, drawn in other cells than the layout's,
// a heart or diamond sign not red, a spade or pass drawn red, the alerted
// call without its background, the "?" missing after the last call.
TEST_F(AuctionPaint, GridDrawsEachCallInItsCellWithRedSuitsAndTheAlert)
{
    // South 1H (alerted), West pass, North 1S, East 2D.
    const int calls[] = {12, 1, 11, 23};
    g_tbl_calls_total = 4;
    for (int i = 0; i < 4; i++)
        g_tbl_auction_record[i] = calls[i];
    for (int i = 0; i < 4; i++)
        tbl_play_next_event();
    ASSERT_EQ(4, g_tbl_calls_done);
    deal_set_alert(1, 4, 1);
    g_tbl_auction_empty = 0;
    g_lin_question_mark = 1;   // the movie asks South for the next call
    ASSERT_EQ(1, load_english_catalogue()); // the word of the pass
    paint();
    PaintAuctionCell cells[100];
    const int n = grid_cells(cells, 100);
    ASSERT_EQ(5, n);
    struct Want {
        int level, kind;
        bool red, alerted;
    } want[] = {{1, 2, true, true}, {0, 1, false, false}, {1, 1, false, false}, {2, 3, true, false},
                {0, 6, false, false}};
    for (int i = 0; i < n; i++) {
        SCOPED_TRACE(i);
        const TblRect &r = cells[i].rect;
        EXPECT_EQ(want[i].level, cells[i].level);
        EXPECT_EQ(want[i].kind, cells[i].kind);
        EXPECT_GT(count(r, dark), 3) << "the call's text is drawn in its cell";
        // The suit sign stands a quarter of the cell higher than the level.
        const TblRect sign = {r.left, r.top - (r.bottom - r.top) / 4 - 2, r.right, r.bottom};
        if (want[i].red)
            EXPECT_GT(count(sign, red), 3) << "hearts and diamonds are red";
        else
            EXPECT_EQ(0, count(sign, red)) << "nothing red in a black call";
        if (want[i].alerted)
            EXPECT_GT(count(r, grey), (r.right - r.left) * 4) << "the alerted call's background";
        else
            EXPECT_EQ(0, count(r, grey));
    }
    // The "?" stands in South's column, a round below South's 1H.
    EXPECT_EQ(cells[0].rect.left, cells[4].rect.left);
    EXPECT_EQ(cells[0].rect.top + g_tbl_auction_row_height, cells[4].rect.top);
    // Nothing is drawn in the cell after the "?".
    TblRect after = {cells[4].rect.left - 3 * g_tbl_auction_col_width, cells[4].rect.top + g_tbl_auction_row_height,
                     cells[4].rect.left - 2 * g_tbl_auction_col_width, cells[4].rect.bottom + g_tbl_auction_row_height};
    if (after.bottom <= g_tbl_auction_grid.bottom) {
        EXPECT_EQ(0, count(after, dark));
    }
}

// Faults caught: the bidding box drawn away from where its clicks are
// hit-tested, a cell drawn in the wrong colour, or a click on a drawn cell
// giving another call than the cell shows.
TEST_F(AuctionPaint, ClickingTheCentreOfEachPaintedCellGivesThatCall)
{
    struct Want {
        int level, strain;   // level 0: strain 1 pass
    } calls[] = {{0, 1}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {7, 0}};
    for (const Want &c : calls) {
        SCOPED_TRACE(c.level * 10 + c.strain);
        lin_reset_deal_state(1);
        g_tbl_calls_total = g_tbl_calls_done = 0;
        g_srv_deal_state = 2;   // a practice deal: the box is drawn
        tbl_open_bidding_box();
        ASSERT_EQ(1, g_tbl_bidbox_open);
        auto click_cell = [&](int code) {
            paint();
            TblBidboxCell cells[TBL_BIDBOX_MAX_CELLS];
            int n = tbl_bidbox_shown_cells(cells, TBL_BIDBOX_MAX_CELLS);
            for (int i = 0; i < n; i++) {
                if (cells[i].code != code)
                    continue;
                const TblRect &r = cells[i].rect;
                // The cell is painted in its own colour near its left edge.
                COLORREF own = code == 1 ? RGB(64, 255, 64) : g_cfg_bg_team2;
                EXPECT_EQ(own, test_bitmap_pixel(g_tbl_offscreen_bitmap, r.left + 4, (r.top + r.bottom) / 2))
                    << "cell " << code;
                LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
                SendMessageA(window, WM_LBUTTONUP, 0, at);
                return true;
            }
            return false;
        };
        if (c.level == 0) {
            ASSERT_TRUE(click_cell(1));
        } else {
            ASSERT_TRUE(click_cell(10 + c.level));
            EXPECT_EQ(c.level, g_lesson_call_level);
            ASSERT_TRUE(click_cell(20 + c.strain));
        }
        ASSERT_EQ(1, g_tbl_calls_done);
        EXPECT_EQ(c.level, g_deal_auction_grid[1][4].level);
        EXPECT_EQ(c.strain, g_deal_auction_grid[1][4].kind);
        SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));
    }
}

// Catches: the deal record's "ha" switch not hiding the auction: the box,
// its header or any call still drawn where the grid stands, or its scroll
// buttons left standing; and the grid not coming back when the switch is
// cleared.
TEST_F(AuctionPaint, HideSwitchLeavesTheGridOut)
{
    // Fourteen rounds: every bid from 1C up to 7S, each followed by a pass,
    // more than the grid shows, so that it also has a button to scroll by.
    g_tbl_calls_total = 0;
    for (int level = 1; level <= 7; level++)
        for (int strain = 4; strain >= 1; strain--) {
            g_tbl_auction_record[g_tbl_calls_total++] = level * 10 + strain;
            g_tbl_auction_record[g_tbl_calls_total++] = 1;
        }
    for (int i = 0; i < g_tbl_calls_total; i++)
        tbl_play_next_event();
    g_tbl_auction_empty = 0;
    ASSERT_EQ(1, load_english_catalogue());
    // The table without any grid: the same paint with the auction taken as
    // empty (its picture stands in the window's upper right corner, left
    // out of the comparison).
    g_tbl_auction_empty = 1;
    paint();
    const TestPixels bare = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    RECT client;
    GetClientRect(window, &client);
    const RECT picture = {client.right - 246, 0, client.right, 103};
    g_tbl_auction_empty = 0;
    struct Case {
        int ha;
        bool shown;
    } cases[] = {{-1, true}, {1, false}, {-1, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ha);
        g_lin_ha_switch = c.ha;
        g_tbl_auction_first_row = 2; // scrolled: the up button is due
        paint();
        ASSERT_GT(g_tbl_auction_rows, g_tbl_auction_rows_shown) << "the auction fits the grid";
        const TblRect grid = {g_tbl_auction_grid.left, g_tbl_auction_grid.top, g_tbl_auction_grid.right,
                              g_tbl_auction_grid.bottom};
        ASSERT_GT(grid.right - grid.left, 20);
        const COLORREF auction = g_cfg_bg_auction;
        const int area = (grid.right - grid.left - 2) * (grid.bottom - grid.top - 2);
        const int filled = count(grid, [&](COLORREF p) { return p == auction; });
        const int ink = count(grid, dark);
        // Pixels of the grid's place that differ from the bare table.
        const TestPixels now = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        int changed = 0;
        for (int y = grid.top; y < grid.bottom; y++)
            for (int x = grid.left; x < grid.right; x++) {
                const POINT at = {x, y};
                if (!PtInRect(&picture, at))
                    changed += now.at(x, y) != bare.at(x, y);
            }
        if (c.shown) {
            EXPECT_GT(filled, area / 3) << "the grid's body in the auction colour";
            EXPECT_GT(ink, 50) << "the calls and the header";
            EXPECT_EQ(1, g_tbl_scroll_button_enabled[0]) << "the up button";
        } else {
            EXPECT_EQ(0, filled) << "auction colour where the hidden grid stood";
            EXPECT_EQ(0, changed) << "calls, header or frame where the hidden grid stood";
            EXPECT_EQ(0, g_tbl_scroll_button_enabled[0]) << "a scroll button of a hidden grid";
            EXPECT_EQ(0, g_tbl_scroll_button_enabled[1]);
        }
    }
}

} // namespace
