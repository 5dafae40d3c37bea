// The score panel at the table's result page under Wine: online at a kind-8
// table in result page -40, the page's result box (box colour 2) brings the
// score panel beside it in the table's own paint, with the field's results
// of the board: the contract with its red heart sign, the own line's result
// in the WHOSE_TURN colours and the column titles.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_frame.h"
#include "settings/cfg_colors.h"
#include "table/tbl_main.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "tourney/res_field_rules.h"
#include "tourney/res_panel_rules.h"

namespace {

const COLORREF k_red = RGB(255, 0, 0);

class ScorePanel : public ::testing::Test {
protected:
    HWND window = nullptr;
    void SetUp() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        window = g_tbl_main_window;
        paint_create_fonts();
        g_res_result_row_count = 0;
        g_res_own_row = -2;
        g_res_selected_row = g_res_hover_row = -1;
    }
    void TearDown() override
    {
        destroy_test_main_window();
        g_net_online = 0;
        g_lobby_view = -1;
        g_net_table_kind = -1;
        g_net_own_seat = -1;
        g_app_bubble_prompt = 0;
        g_res_result_row_count = 0;
        g_res_own_row = -2;
        if (g_app_text_buffer_b)
            g_app_text_buffer_b[0] = 0;
    }
    COLORREF pixel(int x, int y) { return test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y); }
    int count_in(const RECT &r, COLORREF colour)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                n += pixel(x, y) == colour;
        return n;
    }
    static void result(const char *line)
    {
        const std::string message = std::string("\x0f(") + line;
        res_parse_result_line(message.c_str(), 0);
    }
    // The layout the paint used, rebuilt from the recorded line 0: its x is
    // the panel's left, its y the one whose header ends at line 0's top.
    ResPanelLayout painted_layout()
    {
        ResPanelLayout out{};
        const ResPanelRect line0 = g_res_panel_row_rects[0];
        RECT client;
        GetClientRect(window, &client);
        for (int y = line0.top - 45; y <= line0.top; y++) {
            ResPanelInput in;
            res_panel_input_from_state(in, line0.left, y);
            in.client_right = client.right;
            in.client_bottom = client.bottom;
            HDC dc = GetDC(window);
            HGDIOBJ old = SelectObject(dc, g_paint_font_small);
            SIZE s = {};
            GetTextExtentPoint32A(dc, "-20.00", 6, &s);
            SelectObject(dc, old);
            ReleaseDC(window, dc);
            in.score_text_width = s.cx;
            res_panel_build_layout(in, out);
            if (out.lines[0].top == line0.top)
                return out;
        }
        ADD_FAILURE() << "no layout puts line 0 where it was recorded";
        return out;
    }
    static RECT cell(const ResPanelLayout &l, int line, int column)
    {
        const ResPanelLine &ln = line < 0 ? l.header : l.lines[line];
        return RECT{l.column_left[column] + 1, ln.top + 1, l.column_left[column + 1] - 1, ln.bottom - 1};
    }
};

// The real paint of result page -40 at a kind-8 table draws the panel with
// both results of the board. Faults caught: the score-panel step never
// emitted or never run (no rectangles recorded), the heart sign not red or
// drawn for a spade contract, the own line's result not in the WHOSE_TURN
// colours (or another line's in them), the header titles missing.
TEST_F(ScorePanel, ResultPageOfAnImpTableShowsTheBoardsResults)
{
    g_net_online = 1;
    g_net_table_kind = 8;
    g_net_own_seat = 3; // North
    result("4HN+1,ann,bob,cid,dan,");
    result("3SN+1,eve,fay,gus,hal,");
    g_res_own_row = 0;
    res_score_board_across_field(); // 450 against 170: 7 IMPs to the first row
    ASSERT_EQ(g_res_own_row, 0);
    g_lobby_view = -40;
    g_app_bubble_prompt = 1;
    ASSERT_NE(g_app_text_buffer_b, nullptr);
    snprintf(g_app_text_buffer_b, APP_TEXT_BUFFER_SIZE, "^\x12{ Board 1 }\r");
    for (ResPanelRect &r : g_res_panel_row_rects)
        r = {0, -1, 0, -2};
    paint_offscreen(window);
    save_offscreen_png("score_panel.png");

    ASSERT_GT(g_res_panel_row_rects[0].bottom, g_res_panel_row_rects[0].top) << "the panel was not painted";
    ASSERT_GT(g_res_panel_row_rects[1].bottom, g_res_panel_row_rects[1].top);
    EXPECT_EQ(g_res_panel_row_rects[2].top, -1);
    const ResPanelLayout l = painted_layout();

    // The contract cells: a red heart sign for 4H, none for 3S.
    EXPECT_GT(count_in(cell(l, 0, 1), k_red), 5) << "no red heart sign in the 4H line";
    EXPECT_EQ(count_in(cell(l, 1, 1), k_red), 0) << "the spade contract drawn with red";
    EXPECT_GT(count_in(cell(l, 0, 1), g_cfg_fg_list_item), 10) << "the contract's level and result";

    // The own line's North-South result (+7.0) on the WHOSE_TURN colours.
    const RECT own = cell(l, 0, 5);
    const int area = (own.right - own.left) * (own.bottom - own.top);
    EXPECT_GT(count_in(own, g_cfg_bg_whose_turn), area / 2);
    EXPECT_GT(count_in(own, g_cfg_fg_whose_turn), 5) << "the own result's text";
    EXPECT_EQ(count_in(cell(l, 1, 5), g_cfg_bg_whose_turn), 0) << "another line marked as the own";
    EXPECT_GT(count_in(cell(l, 1, 5), g_cfg_bg_list_item), area / 2);

    // The header: its colours and the titles' text in their cells.
    const RECT ns = cell(l, -1, 3), contract = cell(l, -1, 1);
    EXPECT_GT(count_in(ns, g_cfg_bg_list_heading), 10);
    EXPECT_GT(count_in(ns, g_cfg_fg_list_heading), 10) << "no title over column 3";
    EXPECT_GT(count_in(contract, g_cfg_fg_list_heading), 10) << "no title over column 1";
    EXPECT_STREQ(l.header.cells[3].text, "North-South");
    EXPECT_STREQ(l.header.cells[1].text, "Contract");
    EXPECT_STREQ(l.lines[0].cells[5].text, "7.0");

    // Another page (-4, the table) has no score panel.
    for (ResPanelRect &r : g_res_panel_row_rects)
        r = {0, -1, 0, -2};
    g_lobby_view = -4;
    paint_offscreen(window);
    EXPECT_EQ(g_res_panel_row_rects[0].top, -1) << "the panel painted outside the result page";
}

} // namespace
