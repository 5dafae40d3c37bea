// The end-of-hand notice and the rubber score card on the real "New Deal
// Window" under Wine: a record's claim and a passed-out board compose the
// catalogue's notice and start the table's pause; without the table window
// the notice goes to the caption and no dialog holds the program; the card
// beside the board box at a rubber table, its fill, lines, columns by the
// user's side and the game underline.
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
#include "movie/deal_files.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_board_box.h"
#include "paint/paint_frame.h"
#include "paint/paint_trick_end.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/prob_play.h"

namespace {

const char k_deal[] = "md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|";

class TrickEndWindow : public ::testing::Test {
protected:
    HWND window = nullptr;
    TempFolder folder;
    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        window = g_tbl_main_window; // never shown: painted into a memory DC
        g_tbl_notice_text[0] = 0;
        g_app_robot_stop = 0;
    }
    void TearDown() override
    {
        if (g_tbl_main_window)
            KillTimer(g_tbl_main_window, 5);
        g_app_pause_timer_on = 0;
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_table_kind = 0;
        g_net_own_seat = 0;
        g_srv_deal_running = 0;
        g_srv_rubber_score_received = 0;
        rules_reset_rubber_score();
        g_rules_ns_total = g_rules_ew_total = 0;
        destroy_test_main_window();
    }
    void open(const std::string &movie)
    {
        const std::string path = folder / "end.lin";
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fwrite(movie.data(), 1, movie.size(), f);
        fclose(f);
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", path.c_str());
        movie_open_file();
    }
    COLORREF pixel(int x, int y) { return test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y); }
    // Pixels in the rectangle that are not white (text and lines on the card).
    int marked(int left, int top, int right, int bottom)
    {
        int n = 0;
        for (int y = top; y < bottom; y++)
            for (int x = left; x < right; x++)
                n += pixel(x, y) != RGB(255, 255, 255);
        return n;
    }
    void rubber_table(int own_seat)
    {
        g_net_online = 1;
        g_lobby_view = -4;
        g_net_table_kind = 3;
        g_srv_deal_running = 1;
        g_srv_rubber_score_received = 1;
        g_net_own_seat = own_seat;
    }
};

// Catches: a record's claim that announces nothing (the program's movie host
// without the notice); the claimed tricks not in the text; no pause started
// (timer 5 and its flag); the robot engine left running; the hand-end state
// not marked for the information panel.
TEST_F(TrickEndWindow, ClaimInARecordComposesTheNoticeAndPauses)
{
    open(std::string("pn|Ada,Bruno,Clara,Dev|") + k_deal +
         "mb|1S|mb|P|mb|3S|mb|P|mb|4S|mb|P|mb|P|mb|P|pc|HK|pc|H4|pc|H2|pc|HA|mc|10|");
    ASSERT_EQ(10, g_deal_contract_tricks);
    EXPECT_STREQ("Hand ended: 10 tricks", g_tbl_notice_text);
    EXPECT_EQ(1, g_app_pause_timer_on);
    EXPECT_EQ(1, g_app_robot_stop);
    EXPECT_EQ(-1, g_tbl_hand_end_state);
    // Timer 5 runs: killing it succeeds only when it was set.
    EXPECT_TRUE(KillTimer(window, 5));
}

// Catches: the last trick of a deal file announcing nothing (only claims
// did). The sample deal without its stops: 4S by North, nine tricks for
// North-South, all thirteen played.
TEST_F(TrickEndWindow, TheLastTrickOfARecordComposesTheNotice)
{
    FILE *f = fopen(CORVANE_SOURCE_DIR "/samples/corvane_first_deal.lin", "rb");
    ASSERT_NE(nullptr, f);
    std::string movie;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;)
        movie.append(buffer, n);
    fclose(f);
    for (size_t at; (at = movie.find("pg||")) != std::string::npos;)
        movie.erase(at, 4);
    open(movie);
    ASSERT_EQ(10, g_deal_contract_tricks);
    // The last trick stays on the table, its winner named, until the pause
    // ends; then it is gathered and the notice says how the hand ended.
    ASSERT_EQ(13, g_prob_trick_number);
    ASSERT_EQ(5, g_prob_trick_position);
    EXPECT_EQ(1, g_app_pause_timer_on);
    EXPECT_STREQ("", g_tbl_notice_text);
    EXPECT_EQ(0u, std::string(g_tbl_caption_text).rfind("Trick 13 won by ", 0)) << g_tbl_caption_text;
    tbl_end_trick_pause();
    ASSERT_EQ(14, g_prob_trick_number);
    EXPECT_EQ(9, g_res_ns_tricks);
    EXPECT_STREQ("All tricks played: 9 tricks", g_tbl_notice_text);
    EXPECT_EQ(1, g_app_pause_timer_on);
    EXPECT_EQ(-1, g_tbl_hand_end_state);
}

// Catches: a passed-out board counted as tricks taken.
TEST_F(TrickEndWindow, PassedOutBoardSaysSo)
{
    open(std::string(k_deal) + "mb|P|mb|P|mb|P|mb|P|");
    EXPECT_STREQ("Passed out", g_tbl_notice_text);
}

// Catches: the notice lost without the table window (not kept as the
// caption); a modal request that does not return; the hand-end state left
// at -1 after the dialog way.
TEST_F(TrickEndWindow, WithoutTheTableWindowTheCaptionKeepsTheNotice)
{
    destroy_test_main_window();
    ASSERT_EQ(nullptr, g_tbl_main_window);
    ASSERT_EQ(1, load_english_catalogue()); // the window's exit let the catalogue go
    g_deal_contract_tricks = 9;
    g_prob_trick_number = 14;
    g_prob_trick_position = 1;
    g_res_declarer = 2;
    g_res_ns_tricks = 4;
    g_prob_ew_tricks = 9;
    g_tbl_caption_text[0] = 0;
    paint_announce_trick_end();
    EXPECT_STREQ("All tricks played: 9 tricks", g_tbl_caption_text);
    EXPECT_STREQ("", g_tbl_notice_text);
    EXPECT_EQ(0, g_tbl_hand_end_state);
    EXPECT_EQ(0, g_app_pause_timer_on);
}

// Catches: no card at a rubber table, or one not 5 pixels right of the board
// box; no white fill or totals row in the auction colour; the line between
// the columns or the line under the points above the line left out.
TEST_F(TrickEndWindow, RubberCardBesideTheBoardBox)
{
    open(std::string(k_deal) + "mb|1S|");
    rubber_table(1);
    g_rules_rubber_above[0] = 50;
    g_rules_ns_total = 110;
    g_rules_ew_total = 0;
    paint_offscreen(window);
    const int left = g_paint_board_box.right + 5, top = 5, right = left + 100, bottom = 98;
    EXPECT_EQ(RGB(255, 255, 255), pixel(left + 3, top + 50)) << "card not white";
    EXPECT_EQ(g_cfg_bg_auction, pixel(left + 3, bottom - 9)) << "totals row not in the auction colour";
    EXPECT_NE(RGB(255, 255, 255), pixel(left + 50, top + 30)) << "no line between the columns";
    EXPECT_NE(RGB(255, 255, 255), pixel(left + 20, top + 38)) << "no line under the points above";
    EXPECT_NE(RGB(255, 255, 255), pixel(right - 10, top + 38));

    // Away from a rubber table the same spot shows no card.
    g_net_table_kind = 1;
    paint_offscreen(window);
    EXPECT_NE(RGB(255, 255, 255), pixel(left + 3, top + 50));
}

// Catches: the user's side not in the first column for a user seated East;
// zero points written; a game underlined at 99 or not at 100.
TEST_F(TrickEndWindow, RubberCardColumnsAndGameUnderline)
{
    open(std::string(k_deal) + "mb|1S|");
    rubber_table(4);
    g_rules_rubber_above[0] = 0;
    g_rules_rubber_above[1] = 300;
    g_rules_rubber_below[0][0] = 99;  // North-South: one short of a game
    g_rules_rubber_below[0][1] = 100; // East-West: a game
    paint_offscreen(window);
    const int left = g_paint_board_box.right + 5;
    const int above_top = 5 + 19, game_top = 5 + 38;
    // Points above the line: East-West's 300 under "We", nothing under "They".
    EXPECT_GT(marked(left + 8, above_top + 2, left + 46, above_top + 14), 10);
    EXPECT_EQ(0, marked(left + 54, above_top + 2, left + 96, above_top + 14));
    // Both game cells hold text; only "We"'s 100 has its line 17 below the row's top.
    EXPECT_GT(marked(left + 8, game_top + 1, left + 46, game_top + 15), 10);
    EXPECT_GT(marked(left + 58, game_top + 1, left + 96, game_top + 15), 10);
    EXPECT_GT(marked(left + 10, game_top + 17, left + 45, game_top + 18), 5) << "100 not underlined";
    EXPECT_EQ(0, marked(left + 60, game_top + 17, left + 95, game_top + 18)) << "99 underlined";
}

} // namespace
