// The text panel on the real "New Deal Window" under Wine: a deal file's
// commentary is painted under the board in the table's own paint, with its
// suit signs red or black, its hand diagram and auction grid, and its links
// recorded where they were drawn; a real click on a painted web link opens
// the checked address through the shell seam.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_frame.h"
#include "paint/kit/paint_link_table.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/trainer_services.h"

namespace {

const COLORREF k_red = RGB(255, 0, 0), k_black = RGB(0, 0, 0), k_blue = RGB(0, 0, 255);

class TextPanel : public ::testing::Test {
protected:
    // The real pointer is the display's: no other test may move it meanwhile.
    ScreenLock screen_lock_;
    HWND window = nullptr;
    TempFolder folder;
    void SetUp() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        g_fake.shell_files.clear();
        SetCursorPos(1270, 1015);
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        window = g_tbl_main_window;
        paint_create_fonts(); // the text fonts start-up makes
    }
    void TearDown() override
    {
        destroy_test_main_window();
        g_app_bubble_prompt = 0;
        g_paint_link_count = g_paint_table_link_count = -1;
        g_paint_link_hover = g_paint_link_pressed = -1;
        g_tbl_hover_state = -1;
    }
    // Opens a deal file of ours as the opener does.
    void open(const std::string &record)
    {
        const std::string path = folder / "lesson.lin";
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fwrite(record.data(), 1, record.size(), f);
        fclose(f);
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", path.c_str());
        movie_open_file();
    }
    COLORREF pixel(int x, int y) { return test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y); }
    // Pixels of a colour inside the panel under the board (its frame left out).
    int count_below_board(COLORREF colour)
    {
        BITMAP info = {};
        GetObjectA(g_tbl_offscreen_bitmap, sizeof info, &info);
        int n = 0;
        for (int y = g_tbl_board_bottom + 3; y < info.bmHeight - 3; y++)
            for (int x = 3; x < info.bmWidth - 3; x++)
                n += pixel(x, y) == colour;
        return n;
    }
    int count_in(const RECT &r, COLORREF colour)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                n += pixel(x, y) == colour;
        return n;
    }
};

// The commentary of the page is drawn under the board: black words, a red
// heart sign and a black spade sign; without the bubble (the text not yet
// due) the panel shows no text at all. Faults caught: the panel never
// painted, suit signs drawn in the text colour, text drawn while no
// commentary is due.
TEST_F(TextPanel, CommentaryUnderTheBoardWithRedAndBlackSuitSigns)
{
    open("pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,|"
         "nt|Lead the @H and then the @S suit.|pg||");
    ASSERT_EQ(1, g_app_bubble_prompt) << "the commentary's page did not ask for the panel";
    paint_offscreen(window);
    ASSERT_TRUE(paint_split_layout());
    EXPECT_GT(count_below_board(k_black), 60) << "no words under the board";
    EXPECT_GT(count_below_board(k_red), 10) << "the heart sign is not red";
    save_offscreen_png("text_panel.png");

    // The same without the heart: no red at all under the board.
    open("pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,|"
         "nt|Lead the @S suit.|pg||");
    paint_offscreen(window);
    EXPECT_EQ(0, count_below_board(k_red)) << "a spade sign drawn red";

    g_app_bubble_prompt = 0;
    paint_offscreen(window);
    EXPECT_EQ(0, count_below_board(k_black)) << "words drawn while no commentary is due";
}

// A hand diagram and an auction grid in the text: the diagram's heart and
// diamond rows bring red signs, the grid's 1D its red diamond; a commentary
// of the same words without them has none. Fault caught: the embedded
// diagram or grid not drawn by the real paint.
TEST_F(TextPanel, HandDiagramAndAuctionGridAreDrawn)
{
    open("pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,|"
         "nt|You hold|ih|SAK74HA5DKQJ3C862|pg||");
    paint_offscreen(window);
    const int diagram_red = count_below_board(k_red);
    EXPECT_GT(diagram_red, 20) << "the diagram's heart and diamond signs are missing";
    open("pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,|"
         "nt|The auction|ia|---1DP1SP|pg||");
    paint_offscreen(window);
    EXPECT_GT(count_below_board(k_red), 5) << "the grid's 1D has no red diamond";
    open("pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,|"
         "nt|The auction|pg||");
    paint_offscreen(window);
    EXPECT_EQ(0, count_below_board(k_red));
}

// A web link painted in the commentary is recorded where it was drawn (in
// the panel, with its text range), turns blue under the pointer, and a real
// press and release on it opens exactly the checked address. Faults caught:
// links not published by the paint, a rectangle that misses the drawn words,
// the address opened unchecked or not at all.
TEST_F(TextPanel, RealClickOnAPaintedLinkOpensIt)
{
    ShowWindow(window, SW_SHOWNORMAL);
    open("pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,|"
         "nt|More at ^*Hwww.example.org/raises^*N today.|pg||");
    paint_offscreen(window);
    ASSERT_EQ(0, g_paint_link_count);
    EXPECT_EQ('H', g_paint_link_kind[0]);
    const RECT r = g_paint_link_rect[0];
    EXPECT_GE(r.top, g_tbl_board_bottom);
    ASSERT_GT(r.right, r.left);
    const std::string shown(g_app_text_buffer_b + g_paint_link_text_start[0],
                            g_paint_link_text_end[0] - g_paint_link_text_start[0] + 1);
    EXPECT_EQ("www.example.org/raises", shown);
    EXPECT_GT(count_in(r, k_black), 20) << "the link's words are not inside its rectangle";

    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    EXPECT_EQ(0, g_paint_link_hover);
    paint_offscreen(window);
    EXPECT_GT(count_in(r, k_blue), 20) << "the hovered link is not blue";

    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_EQ("http://www.example.org/raises", g_fake.shell_files[0]);
}

} // namespace

namespace {

// Our lesson sample's second page (reached with the forward command): the
// link after the two-column grid is recorded beside the grid and the
// pointer over it shows its hint. Fault caught: links after an embedded
// grid recorded at the wrong place or not at all.
TEST_F(TextPanel, LinkAfterAGridOnTheNextPageIsLive)
{
    ShowWindow(window, SW_SHOWNORMAL);
    snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s",
             CORVANE_SOURCE_DIR "/samples/corvane_lesson.lin");
    movie_open_file();
    SendMessageA(window, WM_COMMAND, 1064, 0);
    paint_offscreen(window);
    ASSERT_EQ(0, g_paint_link_count);
    const RECT r = g_paint_link_rect[0];
    EXPECT_GT(r.left, 200) << "the link is not beside the grid";
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    EXPECT_EQ(0, g_paint_link_hover);
    EXPECT_EQ(9999, g_tbl_hover_state) << "a web link's hint";
}

} // namespace
