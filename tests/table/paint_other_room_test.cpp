// A team match opened on the real "New Deal Window" under Wine and painted
// off screen: the other room's result box under the team lines (its text in
// the team's colours, the heart sign red), the other room's auction grid
// beside it while the pointer rests on the box, and the room and board
// commands that show a board of the match in one room.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/rules_board.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "movie/deal_files.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "paint/paint_frame.h"
#include "paint/paint_score.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "tourney/match_rooms_win.h"
#include "tourney/trn_services.h"

namespace {

const char k_hands[] = "SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973";

// Boards 1 and 2, IMPs; the Lions sit North-South in the open room. Board 1
// (North deals, nobody vulnerable): East makes 5H doubled in the open room
// and goes one down in 4H in the closed room. Board 2: 3NT by North made
// in both rooms.
std::string match_movie()
{
    const std::string h = k_hands;
    return "vg|Test Final,Set 1,I,1,2,Lions,0,Tigers,0|rs|5HEx=,4HE-1,3NN=,3NN=|"
           "pn|ann,bea,cal,dot,eve,fay,gus,hal|pg||"
           "qx|o1|md|3" + h + "|sv|o|mb|p|mb|1H|mb|1S|mb|4H|mb|4S|mb|5H|mb|d|mb|p|mb|p|mb|p|pg||"
           "qx|c1|md|3" + h + "|sv|o|mb|p|mb|1H|mb|p|mb|4H|mb|p|mb|p|mb|p|pg||"
           "qx|o2|md|4" + h + "|sv|n|mb|p|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||"
           "qx|c2|md|4" + h + "|sv|n|mb|p|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||";
}

class OtherRoom : public ::testing::Test {
protected:
    HWND window = nullptr;
    TempFolder folder;
    const COLORREF k_names = RGB(128, 128, 250), k_team2 = RGB(100, 200, 200), k_auction = RGB(230, 230, 70);
    COLORREF saved[3] = {};
    HBRUSH saved_brush[3] = {};
    void SetUp() override
    {
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        COLORREF *bg[3] = {&g_cfg_bg_names, &g_cfg_bg_team2, &g_cfg_bg_auction};
        HBRUSH *brush[3] = {&g_cfg_brush_names, &g_cfg_brush_team2, &g_cfg_brush_auction};
        const COLORREF colours[3] = {k_names, k_team2, k_auction};
        for (int i = 0; i < 3; i++) {
            saved[i] = *bg[i];
            saved_brush[i] = *brush[i];
            *bg[i] = colours[i];
            *brush[i] = CreateSolidBrush(colours[i]);
        }
        g_cfg_felt_table = 0;
        g_tbl_other_room_hover = -1;
        ASSERT_EQ(1, tbl_create_main_window());
        window = g_tbl_main_window; // never shown: painted into a memory DC
        const std::string path = folder / "match.lin";
        const std::string movie = match_movie();
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fwrite(movie.data(), 1, movie.size(), f);
        fclose(f);
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", path.c_str());
        movie_open_file();
    }
    void TearDown() override
    {
        destroy_test_main_window();
        COLORREF *bg[3] = {&g_cfg_bg_names, &g_cfg_bg_team2, &g_cfg_bg_auction};
        HBRUSH *brush[3] = {&g_cfg_brush_names, &g_cfg_brush_team2, &g_cfg_brush_auction};
        for (int i = 0; i < 3; i++) {
            DeleteObject(*brush[i]);
            *brush[i] = saved_brush[i];
            *bg[i] = saved[i];
        }
        g_tbl_other_room_hover = -1;
    }
    TestPixels painted()
    {
        paint_offscreen(window);
        return TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    }
    static int count(const TestPixels &p, const RECT &r, COLORREF colour)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                n += p.at(x, y) == colour;
        return n;
    }
    // The grid's cell (round, column) beside the result box.
    static RECT cell(int round, int column)
    {
        const RECT &box = g_paint_other_room_rect;
        const int left = box.right + 10 + (column - 1) * 90, top = box.top + (round - 1) * 28;
        return RECT{left + 2, top + 2, left + 88, top + 26};
    }
};

// Catches: no box under the team lines of a loaded match, the box filled
// with the wrong team's colours (East declared in the closed room, where
// the first team sits East-West), the heart sign not red, nothing written
// in it, or the box drawn over the team lines.
TEST_F(OtherRoom, ClosedRoomResultBesideTheOpenRoom)
{
    ASSERT_EQ(1, g_rules_board_remap_on);
    ASSERT_EQ(1, g_deal_board);
    ASSERT_EQ(0, g_tbl_closed_room);
    TestPixels p = painted();
    const RECT box = g_paint_other_room_rect;
    ASSERT_GT(box.bottom, box.top) << "no other room box";
    ASSERT_GT(box.right, box.left + 60);
    EXPECT_LT(g_tbl_score_panel_rect.top, box.top) << "the box is not under the team lines";
    EXPECT_GT(count(p, box, k_names), 100) << "not in the first team's colours";
    EXPECT_EQ(0, count(p, box, k_team2));
    EXPECT_GT(count(p, box, RGB(255, 0, 0)), 5) << "the heart sign is not red";
    EXPECT_GT(count(p, box, RGB(0, 0, 0)), 60) << "no text";
    EXPECT_TRUE(save_offscreen_png("other_room_box.png"));
}

// Catches: the grid drawn without the hover, not drawn while the pointer
// rests on the box, calls put in the wrong column (North deals board 1:
// North's pass, East's 1H, South's pass, then West's 4H) or left out.
TEST_F(OtherRoom, HoverShowsTheOtherRoomsAuction)
{
    TestPixels before = painted();
    const RECT box = g_paint_other_room_rect;
    ASSERT_GT(box.bottom, box.top);
    EXPECT_EQ(0, count(before, cell(1, 3), RGB(255, 0, 0))) << "grid drawn without the hover";
    tbl_on_mouse_move(window, (box.left + box.right) / 2, (box.top + box.bottom) / 2, 0);
    EXPECT_EQ(1, g_tbl_other_room_hover);
    TestPixels p = painted();
    EXPECT_GT(count(p, cell(1, 3), RGB(255, 0, 0)), 5) << "East's 1H not in round 1";
    EXPECT_GT(count(p, cell(2, 1), RGB(255, 0, 0)), 5) << "West's 4H not in round 2";
    EXPECT_EQ(0, count(p, cell(1, 2), RGB(255, 0, 0))) << "North passed";
    EXPECT_GT(count(p, cell(2, 4), k_auction), 200) << "the grid's area not filled";
    EXPECT_TRUE(save_offscreen_png("other_room_auction.png"));
    tbl_on_mouse_move(window, box.right + 400, box.bottom + 300, 0);
    EXPECT_EQ(-1, g_tbl_other_room_hover);
}

// Catches: the room command not showing the closed room of the same board,
// the other room's auction not reloaded for the open room, the box keeping
// the closed room's result or colours, the next-board command not moving
// to board 2's open room, and a previous-board command at the first board
// leaving the table on a board the match does not hold.
TEST_F(OtherRoom, RoomAndBoardCommandsShowTheBoardInOneRoom)
{
    SendMessageA(window, WM_COMMAND, CMD_SWITCH_ROOM, 0);
    EXPECT_EQ(1, g_tbl_closed_room);
    EXPECT_EQ(1, g_deal_board);
    EXPECT_EQ(3, g_deal_other_auction_rounds) << "the open room's auction has three rounds";
    EXPECT_EQ(5, g_deal_other_auction_grid[2][3].level);
    TestPixels p = painted();
    const RECT box = g_paint_other_room_rect;
    ASSERT_GT(box.bottom, box.top);
    EXPECT_GT(count(p, box, k_team2), 100) << "East declared in the open room: the second team";
    EXPECT_EQ(0, count(p, box, k_names));

    SendMessageA(window, WM_COMMAND, CMD_PREVIOUS_MATCH_BOARD, 0);
    EXPECT_EQ(1, g_deal_board);
    EXPECT_EQ(1, g_tbl_closed_room);

    SendMessageA(window, WM_COMMAND, CMD_NEXT_MATCH_BOARD, 0);
    EXPECT_EQ(2, g_deal_board);
    EXPECT_EQ(1, g_tbl_closed_room);
    EXPECT_EQ(3, g_deal_other_auction_rounds);
    EXPECT_EQ(3, g_deal_other_auction_grid[2][2].level) << "North's 3NT in the open room";
    EXPECT_EQ(0, g_match_score_sheet_shown);
}

} // namespace
