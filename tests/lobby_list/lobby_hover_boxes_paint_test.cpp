// The hover boxes painted under Wine into a memory bitmap: a broadcast
// channel's box beside a table and a running team match's two tables in a
// tournament's details box, read back by pixels inside the seat tags.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_tourney_details_win.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tourney/records/trn_records.h"

namespace {

class HoverBoxesPaint : public ::testing::Test {
protected:
    HWND window = nullptr;
    HDC screen = nullptr, dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    TableRecord open{}, closed{};

    void SetUp() override
    {
        window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 800, 551, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, window);
        g_tbl_main_window = window;
        cfg_create_start_brushes();
        screen = GetDC(window);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, 800, 551);
        old = SelectObject(dc, bitmap);
        RECT all{0, 0, 800, 551};
        FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
        for (int p = 1; p <= 8; p++)
            std::snprintf(g_srv_player_names[p], SRV_NAME_SIZE, "P%d", p);
        g_cfg_classic_view = 0;
    }
    void TearDown() override
    {
        for (int p = 1; p <= 8; p++)
            g_srv_player_names[p][0] = 0;
        g_lobby_channel_tables[3] = nullptr;
        g_lobby_view = 0;
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(window, screen);
        g_tbl_main_window = nullptr;
        DestroyWindow(window);
    }
    COLORREF at(int x, int y)
    {
        GdiFlush();
        return GetPixel(dc, x, y);
    }
};

// Catches: the box drawn elsewhere than (5, 5) beside a table, the room's
// colours swapped (open room shown: West and East in TEAM2, South and
// North in NAMES), a box without its PROFILE face.
TEST_F(HoverBoxesPaint, BroadcastBoxBesideATable)
{
    g_lobby_view = -4;
    g_lobby_channel_state[3] = 'O';
    std::snprintf(g_lobby_channel_titles[3], LOBBY_CHANNEL_TITLE_SIZE, "Autumn Cup");
    open.people = 5;
    g_lobby_channel_tables[3] = &open;
    lobby_paint_broadcast_box(dc, 3);
    // The box (5, 5, 405, 155); its seat area from 27 to 157.
    EXPECT_EQ(g_cfg_bg_profile, at(200, 100)) << "the box's face";
    EXPECT_EQ(g_cfg_bg_team2, at(5 + 12, 27 + 65)) << "West";
    EXPECT_EQ(g_cfg_bg_team2, at(405 - 12, 27 + 65)) << "East";
    EXPECT_EQ(g_cfg_bg_names, at(205, 157 - 38)) << "South";
    EXPECT_EQ(g_cfg_bg_names, at(205, 27 + 12)) << "North";
    EXPECT_EQ(RGB(255, 255, 255), at(420, 100)) << "nothing right of the box";
    lobby_paint_broadcast_box(dc, -1); // no channel: nothing, no crash
    lobby_paint_broadcast_box(dc, 32);
}

// Catches: the closed room's table not in the lower half, a room's seat
// colours swapped (open room: West and East TEAM2; closed room: South and
// North TEAM2), an empty seat given a tag, a missing table drawing one.
TEST_F(HoverBoxesPaint, TeamMatchTables)
{
    TourneyRecord t;
    std::memset(&t, 0, sizeof t);
    t.kind = 2;
    t.run_state = 1;
    for (int s = 1; s <= 4; s++) {
        open.seat[s] = s;
        closed.seat[s] = 4 + s;
    }
    closed.seat[3] = 0; // North of the closed room is empty
    t.team_tables[0] = &open;
    t.team_tables[1] = &closed;
    // Each half 100 high: West's tag 22 high, vertically centred.
    lobby_paint_team_tables(dc, &t, 0, 0, 400, 200);
    EXPECT_EQ(g_cfg_bg_team2, at(13, 50)) << "open room, West";
    EXPECT_EQ(g_cfg_bg_names, at(13, 150)) << "closed room, West";
    EXPECT_EQ(g_cfg_bg_names, at(200, 100 - 32 + 11)) << "open room, South";
    EXPECT_EQ(g_cfg_bg_team2, at(200, 200 - 32 + 11)) << "closed room, South";
    EXPECT_EQ(RGB(255, 255, 255), at(200, 100 + 10 + 11)) << "closed room, North is empty";

    const COLORREF before = at(13, 150);
    t.team_tables[1] = nullptr;
    RECT lower{0, 101, 400, 200};
    FillRect(dc, &lower, (HBRUSH)GetStockObject(WHITE_BRUSH));
    lobby_paint_team_tables(dc, &t, 0, 0, 400, 200);
    EXPECT_NE(before, at(13, 150)) << "no closed-room table: its half stays empty";
    lobby_paint_team_tables(dc, nullptr, 0, 0, 400, 200);
}

} // namespace
