// The trick-count box on the real "New Deal Window" under Wine, painted off
// screen from movies opened through the program's opener: where the box lies,
// its fill, the counts beside their separator, the trump sign's colour, and no
// box while the auction runs.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_main.h"
#include "core/app_state.h"
#include "movie/deal_files.h"
#include "movie/deal_opener.h"
#include "paint/paint_frame.h"
#include "paint/paint_score.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "tourney/res_state.h"
#include "trainer/prob_play.h"

namespace {

// Our sample deal: South deals and plays four spades; West leads the heart
// king to South's ace, South cashes two spades and loses a heart to West, who
// leads the club queen to the fifth trick.
const char k_mid_play[] =
    "pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,"
    "S93HT62D8642CJ973|mb|1S|mb|P|mb|3S|mb|P|mb|4S|mb|P|mb|P|mb|P|"
    "pc|HK|pc|H4|pc|H2|pc|HA|pc|SA|pc|S8|pc|S2|pc|S3|pc|SK|pc|ST|pc|S5|pc|S9|"
    "pc|H5|pc|HJ|pc|H8|pc|H6|pc|CQ|";

class ScoreBox : public ::testing::Test {
protected:
    HWND window = nullptr;
    TempFolder folder;
    HBRUSH old_brush = nullptr;
    COLORREF old_colour = 0;
    const COLORREF k_auction = RGB(200, 220, 255); // the AUCTION colour of these tests
    void SetUp() override
    {
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        old_brush = g_cfg_brush_auction;
        old_colour = g_cfg_bg_auction;
        g_cfg_bg_auction = k_auction;
        g_cfg_brush_auction = CreateSolidBrush(k_auction);
        g_cfg_felt_table = 0;
        ASSERT_EQ(1, tbl_create_main_window());
        window = g_tbl_main_window; // never shown: painted into a memory DC
    }
    void TearDown() override
    {
        destroy_test_main_window();
        DeleteObject(g_cfg_brush_auction);
        g_cfg_brush_auction = old_brush;
        g_cfg_bg_auction = old_colour;
    }
    void open(const std::string &movie)
    {
        const std::string path = folder / "score.lin";
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fwrite(movie.data(), 1, movie.size(), f);
        fclose(f);
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", path.c_str());
        movie_open_file();
    }
    void paint() { paint_offscreen(window); }
    // Pixels of the colour in the rectangle.
    static int count(const TestPixels &p, int left, int top, int right, int bottom, COLORREF colour)
    {
        int n = 0;
        for (int y = top; y < bottom; y++)
            for (int x = left; x < right; x++)
                n += p.at(x, y) == colour;
        return n;
    }
    // x of the first column strictly inside the box that is drawn in the
    // frame's colour from the top edge to the bottom edge: the separator.
    static int separator(const TestPixels &p, const RECT &box, COLORREF frame)
    {
        for (int x = box.left + 2; x < box.right - 2; x++) {
            bool full = true;
            for (int y = box.top + 1; y < box.bottom - 1 && full; y++)
                full = p.at(x, y) == frame;
            if (full)
                return x;
        }
        return -1;
    }
};

// Faults: the box not drawn after the auction, drawn anywhere but along the
// bottom of the board area (22 pixels high with standard cards, to the
// window's right edge), not filled with the auction colour, the counts or
// the separator left out, the counts drawn left of the separator, or the
// spade sign drawn red.
TEST_F(ScoreBox, MidPlayBoxHoldsContractAndCounts)
{
    open(k_mid_play);
    ASSERT_EQ(10, g_deal_contract_tricks);
    EXPECT_EQ(3, g_res_ns_tricks);
    EXPECT_EQ(1, g_prob_ew_tricks);
    paint();
    RECT client;
    GetClientRect(window, &client);
    const RECT box = g_tbl_trick_count_rect;
    EXPECT_EQ(g_tbl_board_bottom + 1, box.bottom);
    EXPECT_EQ(box.bottom - (g_deal_card_height - 74), box.top);
    EXPECT_EQ(client.right, box.right);

    TestPixels p = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    const COLORREF frame = p.at(box.left, (box.top + box.bottom) / 2);
    EXPECT_EQ(g_cfg_bg_auction, p.at(box.left + 2, box.top + 2)) << "box not filled in the auction colour";
    int x = separator(p, box, frame);
    ASSERT_GT(x, box.left + 2) << "no separator between contract and counts";
    const COLORREF black = RGB(0, 0, 0), red = RGB(255, 0, 0);
    EXPECT_GT(count(p, x + 1, box.top + 1, box.right - 1, box.bottom - 1, black), 20) << "no counts";
    EXPECT_GT(count(p, box.left + 1, box.top + 1, x, box.bottom - 1, black), 20) << "no contract line";
    EXPECT_EQ(0, count(p, box.left + 1, box.top - 10, box.right - 1, box.bottom - 1, red))
        << "a spade contract has no red sign";
}

// Faults: the heart sign of a heart contract not drawn red, or red spilling
// into the counts.
TEST_F(ScoreBox, HeartContractSignIsRed)
{
    open("md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|"
         "mb|1H|mb|P|mb|4H|mb|P|mb|P|mb|P|");
    ASSERT_EQ(10, g_deal_contract_tricks);
    ASSERT_EQ(2, g_res_contract_strain);
    paint();
    const RECT box = g_tbl_trick_count_rect;
    TestPixels p = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    int x = separator(p, box, p.at(box.left, (box.top + box.bottom) / 2));
    ASSERT_GT(x, box.left + 2);
    const COLORREF red = RGB(255, 0, 0);
    EXPECT_GT(count(p, box.left + 1, box.top - 10, x, box.bottom - 1, red), 5) << "heart sign not red";
    EXPECT_EQ(0, count(p, x + 1, box.top + 1, box.right - 1, box.bottom - 1, red));
}

// Fault: the box drawn while the auction still runs, before any contract
// (neither the auction's end nor a contract asked for).
TEST_F(ScoreBox, NoBoxDuringTheAuction)
{
    open("md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|mb|1H|mb|P|mb|4H|mb|P|mb|P|");
    paint();
    EXPECT_EQ(-1, g_tbl_trick_count_rect.top);
    TestPixels p = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_NE(g_cfg_bg_auction, p.at(client.right - 10, g_tbl_board_bottom - 5));
}

} // namespace
