// The lobby page on the real "New Deal Window" under Wine, online: the
// header band in the view's area colour, the title drawn in the view's text
// colour, the home view's navigation buttons and ticker box, the table's
// arrows in their colours and only with a list tab, and
// the program kept running when the lobby's off-screen bitmap cannot be
// made. Pixels are read from the window's off-screen bitmap after a real
// paint.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <vector>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_bridge_club.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "paint/paint_frame.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);

class LobbyPageWindow : public ::testing::Test {
protected:
    TempFolder folder;
    char old_dir[MAX_PATH] = {};
    HWND window = nullptr;
    COLORREF saved_bg[CFG_AREA_COUNT] = {}, saved_fg[CFG_AREA_COUNT] = {};
    void SetUp() override
    {
        GetCurrentDirectoryA(sizeof old_dir, old_dir);
        ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        ASSERT_EQ(1, tbl_create_main_window());
        window = g_tbl_main_window;
        ShowWindow(window, SW_SHOWNORMAL);
        for (int i = 0; i < CFG_AREA_COUNT; i++) {
            saved_bg[i] = g_cfg_area_bg[i];
            saved_fg[i] = g_cfg_area_fg[i];
        }
        g_net_online = 1;
        g_cfg_classic_view = 1;
        g_cfg_shaded_headings = 0;
    }
    void TearDown() override
    {
        for (int i = 0; i < CFG_AREA_COUNT; i++) {
            g_cfg_area_bg[i] = saved_bg[i];
            g_cfg_area_fg[i] = saved_fg[i];
        }
        g_cfg_fatal_error = 0;
        g_net_online = 0;
        g_lobby_view = 0;
        g_cfg_classic_view = 0;
        g_lobby_table_tab = 0;
        g_lobby_list_top_row = 0;
        g_lobby_more_rows = 0;
        g_lobby_tab_hover = g_lobby_tab_pressed = -1;
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
        SetCurrentDirectoryA(old_dir);
    }
    void paint() { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }
    COLORREF pixel(int x, int y) { return test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y); }
    // Fills the off-screen bitmap so that a pixel nobody paints stays magenta.
    void fill_bitmap(COLORREF colour)
    {
        ASSERT_NE(nullptr, g_tbl_offscreen_bitmap);
        BITMAP info = {};
        GetObjectA(g_tbl_offscreen_bitmap, sizeof info, &info);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, g_tbl_offscreen_bitmap);
        RECT all = {0, 0, info.bmWidth, info.bmHeight};
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &all, brush);
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(brush);
    }
    int count_colour(const RECT &r, COLORREF colour)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                n += pixel(x, y) == colour;
        return n;
    }
};

// The band takes the view's own area colour down to its bottom (81 in the
// classic layout), and the space under it stays SPACE (the training rooms
// have no list under the band): catches a band in another view's colour, a
// missing band and a band of the wrong height.
TEST_F(LobbyPageWindow, BandInTheViewsAreaColour)
{
    for (int i = 0; i < CFG_AREA_COUNT; i++)
        g_cfg_area_bg[i] = RGB(200, 200, i);
    const COLORREF area = RGB(10, 200, 30);
    g_cfg_area_bg[LOBBY_VIEW_TRAINING_ROOMS] = area;
    g_lobby_view = LOBBY_VIEW_TRAINING_ROOMS;
    paint();
    EXPECT_EQ(area, pixel(5, 40));
    EXPECT_EQ(area, pixel(5, 79));
    EXPECT_NE(area, pixel(5, 85));
    EXPECT_EQ(g_cfg_bg_space, pixel(5, 85));
}

// The title (the navigation label of the training rooms) is drawn in the
// view's text colour inside the band: catches a title not drawn, or drawn
// in the band's own colour or another view's.
TEST_F(LobbyPageWindow, TitleInTheViewsTextColour)
{
    const COLORREF text = RGB(250, 0, 250), other = RGB(0, 250, 250);
    for (int i = 0; i < CFG_AREA_COUNT; i++) {
        g_cfg_area_bg[i] = RGB(20, 20, 20);
        g_cfg_area_fg[i] = other;
    }
    g_cfg_area_fg[LOBBY_VIEW_TRAINING_ROOMS] = text;
    g_lobby_view = LOBBY_VIEW_TRAINING_ROOMS;
    paint();
    RECT band = {0, 0, 400, 81};
    EXPECT_GT(count_colour(band, text), 30);
    EXPECT_EQ(0, count_colour(band, other));
}

// At a table the page draws no band and, with the tables tab and rows both
// above and below, both arrows in the AUCTION colour; hovered and pressed
// turns the up arrow blue; the people tab draws no arrow at all.
TEST_F(LobbyPageWindow, TableArrowsOnlyWithAListTab)
{
    g_lobby_view = LOBBY_VIEW_TABLE;
    g_cfg_big_deal = -1;
    g_lobby_table_tab = LOBBY_TAB_TABLES;
    // Nine tables of the main room: at a table five rows show, so with the
    // top row at 2 there are rows both above and below.
    std::vector<TableRecord> tables(9);
    for (size_t i = 0; i < tables.size(); i++) {
        tables[i].host = 100 + (int)i;
        tables[i].type = 1;
        tables[i].room = -1;
        tables[i].people = 1;
        tables[i].kibitzing = 1;
        tables[i].channel = -1;
        g_lobby_table_order.push_back(&tables[i]);
    }
    struct ClearOrder {
        ~ClearOrder() { g_lobby_table_order.clear(); }
    } clear_order;
    g_lobby_current_room = -1;
    g_lobby_list_top_row = 2;
    g_lobby_tab_hover = g_lobby_tab_pressed = -1;
    paint();
    EXPECT_EQ(1, g_lobby_more_rows) << "rows lie below the five painted";
    fill_bitmap(kMagenta);
    paint();
    int up_top = g_lobby_tab_items[0].top, down_top = g_lobby_tab_items[1].top;
    int left = g_lobby_tab_items[0].left;
    ASSERT_LT(g_lobby_tab_items[0].top, g_lobby_tab_items[0].bottom);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right - 80, g_lobby_tab_items[0].right);
    EXPECT_EQ(g_cfg_bg_auction, pixel(left + 2, up_top + 2));
    EXPECT_EQ(g_cfg_bg_auction, pixel(left + 2, down_top + 2));
    // The triangles are black at their middles.
    EXPECT_EQ(RGB(0, 0, 0), pixel(left + 9, up_top + 11));

    g_lobby_tab_hover = g_lobby_tab_pressed = 0;
    paint();
    EXPECT_EQ(RGB(51, 153, 204), pixel(left + 2, up_top + 2));
    EXPECT_EQ(g_cfg_bg_auction, pixel(left + 2, down_top + 2));

    g_lobby_tab_hover = g_lobby_tab_pressed = -1;
    g_lobby_table_tab = LOBBY_TAB_PEOPLE;
    paint();
    EXPECT_NE(RGB(0, 0, 0), pixel(left + 9, up_top + 11)) << "no up arrow with the people tab";
    EXPECT_EQ(-1, g_lobby_tab_items[0].bottom);
    EXPECT_EQ(-1, g_lobby_tab_items[1].bottom);
}

// Without room for the off-screen bitmap in the lobby: the box is shown
// once, the window is not closed, and once there is room again the lobby
// is painted. Catches the table's fatal path (close, nothing painted ever
// after) taken in the lobby, and a box repeated on every paint.
TEST_F(LobbyPageWindow, BitmapFailureKeepsTheProgramRunning)
{
    const COLORREF area = RGB(10, 200, 30);
    g_cfg_area_bg[LOBBY_VIEW_BROADCASTS] = area;
    g_lobby_view = LOBBY_VIEW_BROADCASTS;
    g_fake.boxes.clear();
    int toolbar = g_tbl_toolbar_height;
    if (g_tbl_offscreen_bitmap) {
        DeleteObject(g_tbl_offscreen_bitmap);
        g_tbl_offscreen_bitmap = nullptr;
    }
    g_tbl_toolbar_height = 5000; // no room left: the bitmap cannot be made
    paint();
    paint();
    g_tbl_toolbar_height = toolbar;
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Error", g_fake.boxes[0].caption);
    EXPECT_EQ(0, g_cfg_fatal_error);
    MSG msg;
    bool closing = false;
    while (PeekMessageA(&msg, window, WM_CLOSE, WM_CLOSE, PM_REMOVE))
        closing = true;
    EXPECT_FALSE(closing);
    EXPECT_TRUE(IsWindow(window));

    paint();
    ASSERT_NE(nullptr, g_tbl_offscreen_bitmap);
    EXPECT_EQ(area, pixel(5, 40));
    EXPECT_EQ(1u, g_fake.boxes.size());
}

} // namespace

// The classic home strip: four buttons recorded for the mouse code, the
// others not shown; "Play Bridge!" in the PLAY_BRIDGE text colour inside its
// recorded rectangle and "Explore Bridge!" in EXPLORE_BRIDGE's; the "View"
// rectangle copied for the pop-up only while the pop-up is open.
// Catches: hit rectangles not recorded (or recorded for slots not drawn), a
// caption in another area's colour, the pop-up's anchor moved while closed.
TEST_F(LobbyPageWindow, HomeButtonsRecordedInTheirColours)
{
    const COLORREF play = RGB(250, 0, 250), explore = RGB(0, 250, 250);
    for (int i = 0; i < CFG_AREA_COUNT; i++)
        g_cfg_area_fg[i] = RGB(1, 2, 3);
    g_cfg_area_fg[14] = play;
    g_cfg_area_fg[15] = explore;
    g_lobby_view = LOBBY_VIEW_HOME;
    g_lobby_nav_hover = g_lobby_nav_pressed = -1;
    g_lobby_options_popup_open = 0;
    g_lobby_options_anchor = {1, 2, 3, 4};
    lang_free_table(&g_lang_current_table);
    ASSERT_EQ(0, lang_load_table_text("09", &g_lang_current_table, "AA007\tView\n"));
    paint();
    // The home buttons, and in the classic home view the user grid's news
    // button in slot 10.
    for (int s = 0; s < LOBBY_NAV_SLOTS; s++) {
        const bool drawn = s < 4 || (s == 10 && g_cfg_classic_view);
        EXPECT_EQ(drawn, g_lobby_nav_rects[s].top != -1) << "slot " << s;
    }
    const LobbyRect p = g_lobby_nav_rects[0], e = g_lobby_nav_rects[1];
    EXPECT_LT(p.left, e.left);
    EXPECT_GT(count_colour({p.left, p.top, p.right, p.bottom}, play), 30);
    EXPECT_EQ(0, count_colour({p.left, p.top, p.right, p.bottom}, explore));
    EXPECT_GT(count_colour({e.left, e.top, e.right, e.bottom}, explore), 30);
    EXPECT_EQ(1, g_lobby_options_anchor.left) << "the anchor moved while the pop-up is closed";
    g_lobby_options_popup_open = 1;
    paint();
    g_lobby_options_popup_open = 0;
    lang_free_table(&g_lang_current_table);
    EXPECT_EQ(g_lobby_nav_rects[3].left, g_lobby_options_anchor.left);
    EXPECT_EQ(g_lobby_nav_rects[3].bottom, g_lobby_options_anchor.bottom);
}

// The home ticker: with broadcast tables the second button's lower half
// becomes the ticker box (from its middle + 6 to its bottom + 2, as wide as
// the button). Catches: no ticker box recorded, a box outside the button.
TEST_F(LobbyPageWindow, HomeTickerInTheSecondButton)
{
    g_lobby_view = LOBBY_VIEW_HOME;
    g_lobby_broadcast_table_count = 1;
    g_lobby_broadcast_button_rect = {0, -1, 0, -2};
    paint();
    g_lobby_broadcast_table_count = 0;
    const LobbyRect hit = g_lobby_nav_rects[1];
    const LobbyRect t = g_lobby_broadcast_button_rect;
    ASSERT_NE(-1, hit.top);
    // The face runs from hit.top + 3 to hit.bottom - 3 (row top + 5 to row bottom).
    EXPECT_EQ(hit.left + 3, t.left);
    EXPECT_EQ(hit.right - 3, t.right);
    EXPECT_EQ((hit.top + 3 + hit.bottom - 3) / 2 + 6, t.top);
    EXPECT_EQ(hit.bottom - 3 + 2, t.bottom);
}

// Catches: a table in the user's own room or club not seen as lying in the
// bridge-club room (the table options' Help then shows the help site in place
// of the club), or every table seen so while the user owns none.
TEST(LobbyClubRoom, OnlyATableOfTheOwnedRoomLiesInTheClubRoom)
{
    const int saved = g_lobby_own_club;
    TableRecord table{};
    table.room = 105;
    struct Case {
        int own_club, room;
        int expected;
    } cases[] = {{105, 105, 1}, {105, 104, 0}, {-1, 105, 0}, {-1, -1, 0}, {7, 7, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.room);
        g_lobby_own_club = c.own_club;
        table.room = c.room;
        EXPECT_EQ(c.expected, lobby_table_in_club_room(&table));
    }
    g_lobby_own_club = 105;
    EXPECT_EQ(0, lobby_table_in_club_room(nullptr));
    g_lobby_own_club = saved;
}
