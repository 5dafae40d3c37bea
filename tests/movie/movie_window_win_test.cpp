// The "Bridge Movie" window under Wine, opened by the main window's movie
// command at a tournament table: the list panel at its left shows the
// event's boards with their results (the heart contract's red sign, the
// shown board's line in the MOUSE_DOWN colour), the board shown is the
// current one, and a click on another board's line shows that board's
// deal, names and number. Escape closes it and marks it closed at the table.
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/win/movie_window_win.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_colors.h"
#include "tests/table/table_fixture.h"
#include "tourney/res_board_records.h"
#include "tourney/res_panel_rules.h"
#include "tourney/records/trn_records.h"

namespace {

// Board 1: East made 4H; board 2: North made 3NT with an overtrick.
const char kBoard1[] = "pn|alice,erin,bob,dave|st||md|3SAKQJH432D432C432,ST987H765D765C765,S6543HT98DT98CT98,|"
                       "sv|o|mb|p|mb|1H|mb|1S|mb|4H|mb|p|mb|p|mb|p|pc|SA|pc|S7|pc|S3|pc|S2|";
const char kBoard2[] = "pn|alice,erin,bob,dave|st||md|3SA2H2D2C2,SK3H3D3C3,SQ4H4D4C4,|sv|n|mb|1N|mb|p|mb|3N|"
                       "mb|p|mb|p|mb|p|";

BoardRecord *make_record(int board, const char *deal, int level, int strain, int declarer, int tricks, int score)
{
    BoardRecord *r = (BoardRecord *)calloc(1, sizeof(BoardRecord));
    r->board_number = board;
    r->key = board;
    util_copy_text(r->deal_text, sizeof r->deal_text, deal);
    for (ResultRow &row : r->rows)
        res_clear_row(row);
    ResultRow &row = r->rows[0];
    row.level = level;
    row.strain = strain;
    row.declarer = declarer;
    row.tricks = tricks;
    row.score = score;
    const char *names[5] = {"", "alice", "erin", "bob", "dave"};
    for (int seat = 1; seat <= 4; seat++)
        util_copy_text(row.names[seat], RES_NAME_SIZE, names[seat]);
    r->row_count = 1;
    r->own_row = 0;
    return r;
}

class MovieWindow : public ::testing::Test {
protected:
    TourneyRecord tourney = {};
    BoardRecord *records[20] = {};

    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        paint_create_fonts();
        g_net_online = 1;
        g_lobby_view = -4;
        g_net_table_kind = 7;
        g_net_own_seat = 1;
        tourney.id = 4711;
        tourney.kind = 1;
        tourney.scoring = 1;
        tourney.my_state = 2;
        tourney.boards = 2;
        g_srv_current_tourney = &tourney;
        records[0] = make_record(1, kBoard1, 4, 2, 4, 10, -420);
        records[1] = make_record(2, kBoard2, 3, 0, 3, 10, 430);
        records[0]->next = records[1];
        records[1]->previous = records[0];
        g_res_board_records = records[0];
        g_res_current_board_record = records[0];
        g_movie_list_first_record = records[0];
        g_movie_window_x = 10;   // a saved place on the screen
        g_movie_window_y = 10;
        g_movie_window_minimized = 0;
        g_movie_closed_at_table = 0;
    }
    void TearDown() override
    {
        if (g_movie_window)
            DestroyWindow(g_movie_window);
        g_res_board_records = g_res_current_board_record = nullptr;
        g_movie_selected_record = g_movie_shown_record = g_movie_list_first_record = nullptr;
        for (BoardRecord *r : records)
            free(r);
        g_srv_current_tourney = nullptr;
        destroy_test_main_window();
        g_net_online = 0;
        g_lobby_view = -1;
        g_net_table_kind = -1;
        g_net_own_seat = -1;
    }

    // The window's client area as it is on the screen.
    TestPixels shot()
    {
        RedrawWindow(g_movie_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        pump_messages(100);
        RECT client;
        GetClientRect(g_movie_window, &client);
        HDC dc = GetDC(g_movie_window);
        TestPixels pixels = TestPixels::of_dc(dc, client);
        ReleaseDC(g_movie_window, dc);
        return pixels;
    }

    int count(const TestPixels &p, const ResPanelRect &r, COLORREF colour)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                n += p.at(x, y) == colour;
        return n;
    }

    void click(POINT at)
    {
        const LPARAM lp = MAKELPARAM(at.x, at.y);
        SendMessageA(g_movie_window, WM_MOUSEMOVE, 0, lp);
        SendMessageA(g_movie_window, WM_LBUTTONDOWN, MK_LBUTTON, lp);
        SendMessageA(g_movie_window, WM_LBUTTONUP, 0, lp);
    }
};

ResPanelRect contract_cell(int line)
{
    ResPanelRect r = g_res_panel_row_rects[line];
    // Column 1 (the contract) runs from 3/28 to 9/28 of the panel's width.
    const int width = r.right - r.left;
    return {r.left + width * 3 / 28 + 2, r.top + 2, r.left + width * 9 / 28 - 2, r.bottom - 2};
}

// Catches: the movie command not opening the window; the list panel not
// drawn in it or not showing the event's boards; the heart contract's sign
// not red (or a notrump contract given one); the current board's line not
// marked; the shown deal not the current board's; a click on a board's
// line not choosing that board, its deal, names and number; hovering a
// line not showing its board until the mouse leaves; Escape not
// closing the window or not marking it closed at the table.
TEST_F(MovieWindow, ListPanelShowsTheBoardsAndAClickShowsThatBoard)
{
    SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_MOVIE_WINDOW, 0);
    ASSERT_TRUE(g_movie_window) << "the movie command opened no window";
    char caption[64] = "";
    GetWindowTextA(g_movie_window, caption, sizeof caption);
    EXPECT_STREQ("Bridge Movie", caption);
    RECT client;
    GetClientRect(g_movie_window, &client);
    EXPECT_GE(client.right, 700) << "no room for the list panel beside the deal";
    EXPECT_EQ(records[0], g_movie_shown_record);

    TestPixels before = shot();
    ASSERT_GT(g_res_panel_row_rects[0].bottom, g_res_panel_row_rects[0].top) << "board 1's line not drawn";
    ASSERT_GT(g_res_panel_row_rects[1].bottom, g_res_panel_row_rects[1].top) << "board 2's line not drawn";
    EXPECT_LT(g_res_panel_row_rects[0].right, 352) << "the panel stands at the left";
    const COLORREF red = RGB(255, 0, 0);
    EXPECT_GT(count(before, contract_cell(0), red), 3) << "4H: the heart sign is red";
    EXPECT_EQ(0, count(before, contract_cell(1), red)) << "3NT has no red sign";
    const ResPanelRect line0 = g_res_panel_row_rects[0], line1 = g_res_panel_row_rects[1];
    EXPECT_EQ(g_cfg_bg_mouse_down, before.at(line0.left + 3, line0.top + 3)) << "the shown board's line";
    EXPECT_NE(g_cfg_bg_mouse_down, before.at(line1.left + 3, line1.top + 3));
    EXPECT_EQ(4, abs(g_movie_owners[2][14])) << "board 1: East holds the heart ace";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(g_movie_window, 1064))) << "board 1 has recorded play: Next";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(g_movie_window, 1061))) << "Clear in a tournament";

    // Hovering board 2's line shows it until the mouse leaves the lines.
    SendMessageA(g_movie_window, WM_MOUSEMOVE, 0, MAKELPARAM((line1.left + line1.right) / 2, line1.top + 3));
    EXPECT_EQ(records[1], g_movie_shown_record);
    EXPECT_EQ(3, g_movie_declarer) << "board 2: North declares 3NT";
    SendMessageA(g_movie_window, WM_MOUSEMOVE, 0, MAKELPARAM(600, 5));
    EXPECT_EQ(records[0], g_movie_shown_record);
    EXPECT_EQ(4, g_movie_declarer);

    click({(line1.left + line1.right) / 2, (line1.top + line1.bottom) / 2});
    EXPECT_EQ(records[1], g_movie_selected_record);
    EXPECT_EQ(records[1], g_movie_shown_record);
    EXPECT_EQ(2, movie_shown_board_number());
    EXPECT_EQ(1, abs(g_movie_owners[1][14])) << "board 2: South holds the spade ace";
    EXPECT_EQ(3, g_movie_declarer) << "board 2: North declares 3NT";
    EXPECT_EQ(1, g_movie_vul_ns);
    EXPECT_STREQ("bob", g_movie_seat_names[3]);
    // Away from the rows the chosen board stays.
    SendMessageA(g_movie_window, WM_MOUSEMOVE, 0, MAKELPARAM(600, 5));
    EXPECT_EQ(records[1], g_movie_shown_record);
    TestPixels after = shot();
    EXPECT_EQ(g_cfg_bg_mouse_down, after.at(line1.left + 3, line1.top + 3)) << "the chosen board's line";
    EXPECT_NE(g_cfg_bg_mouse_down, after.at(line0.left + 3, line0.top + 3));
    test_capture_png({0, 0, 10 + client.right + 20, 10 + client.bottom + 60},
                     screenshot_folder() + "\\movie_window_list.png");

    SendMessageA(g_movie_window, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(nullptr, g_movie_window);
    EXPECT_EQ(1, g_movie_closed_at_table);
}


// Catches: Next not playing the recorded cards of the board (the first at
// once, the rest of the trick by the timer) or not counting the trick for
// its winner; Prev. not taking the trick back.
TEST_F(MovieWindow, NextAndPrevReplayTheRecordedTrick)
{
    SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_MOVIE_WINDOW, 0);
    ASSERT_TRUE(g_movie_window);
    HWND next = GetDlgItem(g_movie_window, 1064), prev = GetDlgItem(g_movie_window, 1030);
    ASSERT_TRUE(next && prev);
    ASSERT_TRUE(IsWindowEnabled(next));
    EXPECT_FALSE(IsWindowEnabled(prev));
    SendMessageA(g_movie_window, WM_COMMAND, MAKEWPARAM(1064, BN_CLICKED), (LPARAM)next);
    EXPECT_EQ(1, g_movie_trick);
    EXPECT_LT(g_movie_owners[1][14], 0) << "South's spade ace is led";
    pump_messages(2500);
    EXPECT_EQ(5, g_movie_trick_pos) << "the timer plays the rest of the trick";
    EXPECT_EQ(1, g_movie_ns_tricks) << "the spade ace wins";
    EXPECT_FALSE(IsWindowEnabled(next)) << "no more recorded cards";
    EXPECT_TRUE(IsWindowEnabled(prev));
    SendMessageA(g_movie_window, WM_COMMAND, MAKEWPARAM(1030, BN_CLICKED), (LPARAM)prev);
    EXPECT_EQ(0, g_movie_trick);
    EXPECT_EQ(0, g_movie_ns_tricks);
    EXPECT_EQ(1, g_movie_owners[1][14]);
    EXPECT_TRUE(IsWindowEnabled(next));
}

// Catches: the list's down arrow missing while boards of the event lie
// below the sixteen lines, or a click on it not moving the list by one
// board; the up arrow then not taking it back.
TEST_F(MovieWindow, ArrowsPageThroughTheBoards)
{
    tourney.boards = 20;
    for (int i = 2; i < 20; i++) {
        records[i] = make_record(i + 1, kBoard1, 1, 1, 1, 7, 80);
        records[i]->previous = records[i - 1];
        records[i - 1]->next = records[i];
    }
    SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_MOVIE_WINDOW, 0);
    ASSERT_TRUE(g_movie_window);
    shot();
    const ResPanelRect down = g_res_panel_down_arrow;
    ASSERT_GT(down.bottom, down.top) << "boards 17-20 lie below the list";
    EXPECT_LE(g_res_panel_up_arrow.bottom, g_res_panel_up_arrow.top) << "nothing above board 1";
    click({(down.left + down.right) / 2, (down.top + down.bottom) / 2});
    EXPECT_EQ(records[1], g_movie_list_first_record);
    shot();
    const ResPanelRect up = g_res_panel_up_arrow;
    ASSERT_GT(up.bottom, up.top);
    click({(up.left + up.right) / 2, (up.top + up.bottom) / 2});
    EXPECT_EQ(records[0], g_movie_list_first_record);
}

// Columns 5 and 6 of a line: the field's results, or a record's texts.
ResPanelRect result_cells(int line)
{
    ResPanelRect r = g_res_panel_row_rects[line];
    const int width = r.right - r.left;
    return {r.left + width * 20 / 28 + 2, r.top + 2, r.right - 2, r.bottom - 2};
}

// Catches: a pairs event's boards showing "0%" in the result column (the
// field's result of a row the event never scores) instead of the record's
// own texts, which are empty until the event has scored the board.
TEST_F(MovieWindow, PairsEventShowsTheRecordsTexts)
{
    util_copy_text(records[0]->imps_first, RES_IMPS_TEXT_SIZE, "7");
    SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_MOVIE_WINDOW, 0);
    ASSERT_TRUE(g_movie_window);
    TestPixels p = shot();
    ASSERT_GT(g_res_panel_row_rects[1].bottom, g_res_panel_row_rects[1].top);
    const COLORREF black = RGB(0, 0, 0);
    EXPECT_GT(count(p, result_cells(0), black), 3) << "board 1's text 7 not shown";
    EXPECT_EQ(0, count(p, result_cells(1), black)) << "board 2 has no text of the event, yet shows one";
}

// The right end of the black pixels in the rows above the list panel (the
// panel's 350 pixels at the left), -1 when none.
int black_right(const TestPixels &p, int top, int bottom)
{
    for (int x = RES_PANEL_MOVIE_WIDTH - 1; x >= 0; x--)
        for (int y = top; y < bottom; y++)
            if (p.at(x, y) == RGB(0, 0, 0))
                return x;
    return -1;
}

int small_text_width(const char *text)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, g_paint_font_small);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
}

// Catches: a finished event's standing of the user (his score, his place
// among the pairs) never shown above the list, or its place line left
// unfilled.
TEST_F(MovieWindow, FinishedEventShowsTheStanding)
{
    util_copy_text(tourney.standing_score, sizeof tourney.standing_score, "57.3%");
    util_copy_text(tourney.standing_rank, sizeof tourney.standing_rank, "3");
    util_copy_text(tourney.standing_pairs, sizeof tourney.standing_pairs, "12");
    tourney.run_state = 4;
    SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_MOVIE_WINDOW, 0);
    ASSERT_TRUE(g_movie_window);
    TestPixels p = shot();
    // The two lines end 6 pixels above the list's header; they start 12
    // pixels in.
    const int panel_top = g_res_panel_row_rects[0].top - RES_PANEL_LINE_HEIGHT;
    const int top = panel_top - 2 * RES_PANEL_LINE_HEIGHT - 6;
    const int score_end = 12 + small_text_width("Your score: 57.3%");
    const int place_end = 12 + small_text_width("Place 3 of 12");
    EXPECT_NEAR(score_end, black_right(p, top, top + RES_PANEL_LINE_HEIGHT), 4) << "no score line";
    EXPECT_NEAR(place_end, black_right(p, top + RES_PANEL_LINE_HEIGHT, top + 2 * RES_PANEL_LINE_HEIGHT), 4)
        << "no place line";
}

} // namespace
