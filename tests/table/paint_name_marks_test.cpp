// The marks beside the names on the real "New Deal Window" under Wine,
// painted off screen with our sample deal: the robot's mark on the name
// block of the seat it is working for, the broadcast operator's country
// flags on the blocks, the flag on a player's profile card, and the score
// panel's stake lines at a money table and a tournament's progress lines.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_marks.h"
#include "paint/paint_board_box.h"
#include "paint/paint_frame.h"
#include "paint/paint_name_blocks.h"
#include "paint/paint_profile_card.h"
#include "paint/paint_score.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_timers.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "trainer/prob_play.h"

namespace {

const COLORREF k_flag_top = RGB(200, 16, 16), k_flag_bottom = RGB(16, 16, 200);
const COLORREF k_team_flag = RGB(16, 180, 16);
const COLORREF k_auction = RGB(200, 220, 255);

// A flag picture of two bands, top and bottom, as the country list loads
// one: a bitmap of the screen's kind.
HBITMAP two_band_flag(int width, int height, COLORREF top, COLORREF bottom)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH a = CreateSolidBrush(top), b = CreateSolidBrush(bottom);
    RECT upper = {0, 0, width, height / 2}, lower = {0, height / 2, width, height};
    FillRect(dc, &upper, a);
    FillRect(dc, &lower, b);
    DeleteObject(a);
    DeleteObject(b);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

class NameMarks : public ::testing::Test {
protected:
    HWND window = nullptr;
    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window());
        window = g_tbl_main_window;
        g_tbl_followed_seat = 0;
        g_tbl_shown_seat = 0;
        open_sample_deal_face_up();
        g_prob_seat_on_turn = 0;
        // The country list: A, B (with a flag), C (without), Norway (a team's).
        const char *names[] = {"Aland", "Bravia", "Cestia", "Norway", "Norway"};
        for (int i = 0; i < 5; i++)
            snprintf(g_cfg_country_names[i], CFG_COUNTRY_NAME_SIZE, "%s", names[i]);
        g_cfg_country_count = 5;
        g_deal_flag_pictures[1] = {two_band_flag(30, 20, k_flag_top, k_flag_bottom), 30, 20};
        g_deal_flag_pictures[3] = {two_band_flag(30, 20, k_team_flag, k_team_flag), 30, 20};
    }
    void TearDown() override
    {
        for (int i = 0; i < 5; i++)
            deal_free_picture_slot(DEAL_FLAG_SLOT_FIRST + i);
        g_cfg_country_count = 0;
        g_robot_engine_seat = 0;
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_table_kind = 0;
        g_net_own_seat = 0;
        g_net_own_player = 0;
        g_net_broadcast_operator = 0;
        g_setup_opps_bidding = 0;
        g_lobby_current_room = -1;
        g_lobby_money_current_room = nullptr;
        g_lobby_money_status_text[0][0] = g_lobby_money_status_text[1][0] = 0;
        g_lobby_money_table_text[0] = 0;
        g_srv_current_tourney = nullptr;
        g_srv_deal_running = 0;
        g_lin_team1_name[0] = g_lin_team2_name[0] = 0;
        memset(g_srv_broadcast_country, 0, sizeof g_srv_broadcast_country);
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_paint_card_deferred = 1;
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
    }
    void paint() { paint_offscreen(window); }
    COLORREF pixel(int x, int y) { return test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y); }
    int count(COLORREF colour, RECT r)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                n += pixel(x, y) == colour;
        return n;
    }
};

// The robot picture's pixels in its 25 x 23 place (the picture may be
// smaller), and how many of them are found at (x, y) of the painting.
int robot_pixels_at(HBITMAP robot, int x, int y, int *total)
{
    BITMAP info = {};
    GetObjectA(robot, sizeof info, &info);
    const int width = info.bmWidth < 25 ? info.bmWidth : 25, height = info.bmHeight < 23 ? info.bmHeight : 23;
    *total = width * height;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, robot);
    int same = 0;
    for (int dy = 0; dy < height; dy++)
        for (int dx = 0; dx < width; dx++)
            same += GetPixel(dc, dx, dy) == test_bitmap_pixel(g_tbl_offscreen_bitmap, x + dx, y + dy);
    SelectObject(dc, old);
    DeleteDC(dc);
    return same;
}

// Catches: the robot's mark missing from the block of the seat the engine
// works for, drawn on another seat's block or while no seat is worked for,
// drawn at a practice table for West while the opponents bid by hand (only
// robot bidding or South and North on turn show it), or a picture other
// than the robot's (its pixels compared one by one).
TEST_F(NameMarks, RobotMarkOnTheSeatTheEngineWorksFor)
{
    HBITMAP robot = g_app_bmp_smalltovo;
    HBITMAP loaded = nullptr;
    if (!robot)
        robot = g_app_bmp_smalltovo = loaded = LoadBitmapA(GetModuleHandleA(nullptr), "SMALLTOVO");
    ASSERT_NE(nullptr, robot);
    ASSERT_EQ(1, g_cfg_pictures_of_cards);
    ASSERT_EQ(0, g_cfg_big_cards_active);
    auto mark_on = [&](int seat) {
        const RECT &b = g_paint_name_rects_drawn[tbl_seat_to_slot(seat)];
        int total = 0;
        const int same = robot_pixels_at(robot, b.right - 25, b.top + (b.bottom - b.top - 23) / 2, &total);
        return total >= 100 && same >= total * 95 / 100;
    };
    struct Case {
        const char *what;
        int practice, opps_bidding, on_turn, engine_seat;
        bool marked[5];
    } cases[] = {
        {"no seat", 0, 0, 2, 0, {false, false, false, false, false}},
        {"West", 0, 0, 2, 2, {false, false, true, false, false}},
        {"North", 0, 0, 3, 3, {false, false, false, true, false}},
        {"practice, West by hand", 1, 0, 2, 2, {false, false, false, false, false}},
        {"practice, robot bidding", 1, 3, 2, 2, {false, false, true, false, false}},
        {"practice, North on turn", 1, 0, 3, 3, {false, false, false, true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_net_online = c.practice;
        g_lobby_view = c.practice ? -4 : 0;
        g_net_table_kind = c.practice ? 100 : 0;
        g_setup_opps_bidding = c.opps_bidding;
        g_prob_seat_on_turn = c.on_turn;
        g_robot_engine_seat = c.engine_seat;
        paint();
        for (int seat = 1; seat <= 4; seat++)
            EXPECT_EQ(c.marked[seat], mark_on(seat)) << "seat " << seat;
    }
    if (loaded) {
        g_app_bmp_smalltovo = nullptr;
        DeleteObject(loaded);
    }
}

// Catches: the broadcast operator's blocks without the seat's country flag
// in the big-deal layout without card pictures, the flag upside down or
// away from the block's right - 61 and top, without its black frame; a
// country without a picture or out of the list drawing anything (or
// reading past the list); in a team match the seat's country taken instead
// of the pair's team's.
TEST_F(NameMarks, OperatorSeesTheSeatsCountryFlags)
{
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 4;
    g_net_broadcast_operator = 1;
    g_cfg_pictures_of_cards = 0;
    g_cfg_big_deal = 1;
    g_srv_broadcast_country[0][1] = 1; // South: Bravia, with a flag
    g_srv_broadcast_country[0][2] = 2; // West: Cestia, without
    g_srv_broadcast_country[0][3] = 1;
    g_srv_broadcast_country[0][4] = 900; // out of the list
    paint();
    for (int seat = 1; seat <= 4; seat++) {
        SCOPED_TRACE(seat);
        const RECT &b = g_paint_name_rects_drawn[tbl_seat_to_slot(seat)];
        ASSERT_LT(b.left, b.right);
        const int x = b.right - 61;
        const bool flag = seat == 1 || seat == 3;
        EXPECT_EQ(flag, pixel(x + 30, b.top + 8) == k_flag_top);
        EXPECT_EQ(flag, pixel(x + 30, b.top + 32) == k_flag_bottom);
        EXPECT_EQ(flag, pixel(x + 2, b.top + 2) == k_flag_top);
        EXPECT_EQ(flag, pixel(x + 57, b.top + 37) == k_flag_bottom);
        if (flag) {
            EXPECT_EQ(RGB(0, 0, 0), pixel(x - 1, b.top + 20)); // the frame
            EXPECT_NE(k_flag_top, pixel(x - 3, b.top + 8));
        }
    }
    // A team match: North-South's flag is the first team's country.
    snprintf(g_lin_team1_name, sizeof g_lin_team1_name, "Norway");
    snprintf(g_lin_team2_name, sizeof g_lin_team2_name, "Nowhere");
    paint();
    for (int seat = 1; seat <= 4; seat++) {
        SCOPED_TRACE(seat);
        const RECT &b = g_paint_name_rects_drawn[tbl_seat_to_slot(seat)];
        EXPECT_EQ(seat == 1 || seat == 3, pixel(b.right - 31, b.top + 20) == k_team_flag);
    }
}

// Catches: the profile card of a player from a country without his flag,
// the flag not centred on the card or upside down, and a country without a
// picture drawing anything in its place.
TEST_F(NameMarks, ProfileCardShowsTheCountrysFlag)
{
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 1;
    const int player = 7;
    snprintf(g_srv_player_names[player], SRV_NAME_SIZE, "bravian");
    g_srv_player_level[player] = 4;
    g_srv_player_status[player] = 1;
    paint_create_fonts();
    RECT client;
    GetClientRect(window, &client);
    auto card_with = [&](int country, std::vector<POINT> *top, std::vector<POINT> *bottom) {
        g_srv_player_country[player] = country;
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
        HGDIOBJ old = SelectObject(dc, bitmap);
        g_paint_card_deferred = 1;
        paint_player_profile(dc, player);
        const LobbyRect card = g_paint_card_rect;
        for (int y = card.top; y < card.bottom; y++)
            for (int x = card.left; x < card.right; x++) {
                const COLORREF c = GetPixel(dc, x, y);
                if (c == k_flag_top)
                    top->push_back({x, y});
                if (c == k_flag_bottom)
                    bottom->push_back({x, y});
            }
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
        return card;
    };
    std::vector<POINT> top, bottom;
    const LobbyRect card = card_with(1, &top, &bottom);
    ASSERT_GT(card.bottom, card.top);
    // 85 x 50, framed: about half of its inside in each band.
    EXPECT_GT((int)top.size(), 83 * 22);
    EXPECT_GT((int)bottom.size(), 83 * 22);
    EXPECT_LE((int)top.size() + (int)bottom.size(), 85 * 50);
    if (!top.empty() && !bottom.empty()) {
        long sum = 0;
        for (const POINT &p : top)
            sum += p.x;
        const int middle = (card.left + card.right) / 2;
        EXPECT_NEAR(middle, sum / (long)top.size(), 3);
        EXPECT_LT(top.back().y, bottom.front().y); // the top band above
    }
    std::vector<POINT> none_top, none_bottom;
    card_with(2, &none_top, &none_bottom);
    EXPECT_TRUE(none_top.empty());
    EXPECT_TRUE(none_bottom.empty());
    g_srv_player_country[player] = -1;
}

class ScoreLinesPanel : public NameMarks {
protected:
    HBRUSH old_brush = nullptr;
    COLORREF old_colour = 0;
    void SetUp() override
    {
        NameMarks::SetUp();
        old_brush = g_cfg_brush_auction;
        old_colour = g_cfg_bg_auction;
        g_cfg_bg_auction = k_auction;
        g_cfg_brush_auction = CreateSolidBrush(k_auction);
        g_net_online = 1;
        g_lobby_view = -4;
        g_net_table_kind = 1;
        g_net_own_player = 5;
        g_net_own_seat = 1;
        g_srv_deal_running = 1;
        paint_create_fonts();
    }
    void TearDown() override
    {
        DeleteObject(g_cfg_brush_auction);
        g_cfg_brush_auction = old_brush;
        g_cfg_bg_auction = old_colour;
        g_srv_player_table[5] = nullptr;
        NameMarks::TearDown();
    }
    // The rightmost pixel of the panel's fill in its rows, -1 none.
    int panel_fill_right()
    {
        const int y0 = paint_board_box_bottom() + 3;
        int right = -1;
        for (int y = y0 + 5; y < y0 + 20; y++)
            for (int x = 6; x < 600; x++)
                if (pixel(x, y) == k_auction && x > right)
                    right = x;
        return right;
    }
    // The panel's right edge for these lines: 5 + the widest + 10.
    int right_for(const char *line1, const char *line2)
    {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, g_tbl_font_text);
        SIZE a = {}, b = {};
        GetTextExtentPoint32A(dc, line1, (int)strlen(line1), &a);
        GetTextExtentPoint32A(dc, line2, (int)strlen(line2), &b);
        SelectObject(dc, old);
        DeleteDC(dc);
        return 5 + (a.cx > b.cx ? a.cx : b.cx) + 10;
    }
    std::string text(const char *key, const char *fallback)
    {
        char out[100];
        snprintf(out, sizeof out, "%s", fallback);
        lang_text(key, out, sizeof out);
        return out;
    }
};

// Catches: a seated user at a money table shown the rubber totals instead
// of his account's stake and the table's stake; the N room's second stake
// text not taken (the panel is as wide as that text's line).
TEST_F(ScoreLinesPanel, MoneyTableShowsTheStakeLines)
{
    MoneyRoom room = {};
    room.code = 90;
    room.kind = 'N';
    g_lobby_current_room = 90;
    g_lobby_money_rooms_first = g_lobby_money_rooms_last = &room;
    snprintf(g_lobby_money_status_text[0], MONEY_STATUS_SIZE, "1.00");
    snprintf(g_lobby_money_status_text[1], MONEY_STATUS_SIZE, "Balance 12345.50");
    snprintf(g_lobby_money_table_text, MONEY_STATUS_SIZE, "5 a point");
    paint();
    g_lobby_money_rooms_first = g_lobby_money_rooms_last = nullptr;
    const std::string line1 = text("AP020", "Account") + ": Balance 12345.50";
    const std::string line2 = text("AP026", "Stake") + ": 5 a point";
    EXPECT_NEAR(right_for(line1.c_str(), line2.c_str()) - 2, panel_fill_right(), 1);
}

// Catches: a tournament player's panel without the round and table lines
// (the rubber totals instead), or the table line missing (the panel as
// wide as the wider of the two lines).
TEST_F(ScoreLinesPanel, TournamentShowsItsProgress)
{
    TourneyRecord tourney = {};
    tourney.id = 7;
    tourney.round = 3;
    tourney.phase = 5;
    tourney.table_number = 1234567;
    TableRecord table = {};
    table.room = LOBBY_ROOM_TOURNEY;
    table.seat[1] = 5;
    g_srv_player_table[5] = &table;
    g_srv_current_tourney = &tourney;
    g_tbl_blink_phase = 1;
    paint();
    char line1[100], line2[100];
    lang_format2(text("AC315", "Round {2}, board {1}").c_str(), line1, sizeof line1, "5", "3");
    lang_format1(text("AC317", "Table {1}").c_str(), line2, sizeof line2, "1234567");
    EXPECT_NEAR(right_for(line1, line2) - 2, panel_fill_right(), 1);
}

} // namespace
