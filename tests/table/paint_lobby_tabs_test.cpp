// The lobby tabs beside an online table on the real "New Deal Window" under
// Wine, in the normal (not maximised) window: the four tabs drawn in the
// column at the right in the BUTTON colours with their captions, the hover
// colour of a tab under the mouse, and a real click on the people tab that
// opens the people list and takes the chat pane's scroll bar away.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "app/app_main.h"
#include "community/chat_services.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_frame.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"

namespace {

// Colours no other part of the table uses, so that their pixels can only
// come from the tabs.
const COLORREF k_button = RGB(10, 20, 130), k_button_text = RGB(250, 240, 5),
               k_over = RGB(140, 10, 150), k_down_text = RGB(5, 120, 60);

class LobbyTabs : public ::testing::Test {
protected:
    HWND window = nullptr;
    char *chat = nullptr;
    void SetUp() override
    {
        // The normal window: the tabs beside the chat pane.
        ASSERT_EQ(1, create_painter_window([] {
            g_cfg_big_deal = -1;
            g_cfg_wide_client = 0;
        }));
        window = g_tbl_main_window;
        open_sample_deal_face_up();
        paint_create_fonts();
        g_net_online = 1;
        g_lobby_view = -4;
        g_lobby_table_tab = LOBBY_TAB_CLOSED;
        g_net_table_kind = 1;
        g_net_own_seat = 1;
        g_net_own_player = 5;
        g_srv_table_seats[1] = 5;
        snprintf(g_srv_player_names[5], SRV_NAME_SIZE, "player1");
        g_cfg_bg_button = k_button;
        g_cfg_fg_button = k_button_text;
        g_cfg_bg_mouse_over = k_over;
        g_cfg_fg_mouse_down = k_down_text; // the default is black, as the outline
        cfg_rebuild_brushes();
        chat = (char *)calloc(APP_TEXT_BUFFER_SIZE, 1);
        g_app_chat_text = chat;
    }
    void TearDown() override
    {
        lobby_reset_records();
        g_lobby_table_tab = LOBBY_TAB_CLOSED;
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_table_kind = 0;
        g_net_own_seat = 0;
        g_net_own_player = 0;
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_srv_player_names[5][0] = 0;
        g_app_chat_text = nullptr;
        free(chat);
        paint_delete_fonts();
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
        g_lobby_text_scrollbar = nullptr;
        g_lobby_list_scrollbar = nullptr;
        set_narrow_screen_defaults(); // the colours and brushes back
    }
    void paint() { paint_offscreen(window); }
    int count(const LobbyRect &r, COLORREF c, int top, int bottom)
    {
        TestPixels px = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        int n = 0;
        for (int y = top; y < bottom; y++)
            for (int x = r.left; x < r.right; x++)
                n += px.at(x, y) == c;
        return n;
    }
    int count(const LobbyRect &r, COLORREF c) { return count(r, c, r.top, r.bottom); }
    // Width between the leftmost and rightmost pixel of colour c in rows
    // top..bottom of r; 0 when there is none.
    int ink_span(const LobbyRect &r, COLORREF c, int top, int bottom)
    {
        TestPixels px = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        int lo = r.right, hi = r.left - 1;
        for (int y = top; y < bottom; y++)
            for (int x = r.left; x < r.right; x++)
                if (px.at(x, y) == c) {
                    lo = x < lo ? x : lo;
                    hi = x > hi ? x : hi;
                }
        return hi >= lo ? hi - lo + 1 : 0;
    }
    static int area(const LobbyRect &r) { return (r.right - r.left) * (r.bottom - r.top); }
    static LPARAM centre(const LobbyRect &r)
    {
        return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
};

int measure(const char *text)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, g_tbl_font_text);
    SIZE s = {0, 0};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &s);
    SelectObject(dc, old);
    DeleteDC(dc);
    return s.cx;
}

// Catches: the column at the right of the lower pane left white (tabs not
// painted or not recorded for the mouse code), a tab not in the BUTTON
// colours, a caption missing or another text drawn in its place (its ink
// does not span the caption's measured width), the tabs not in one column
// of 81 pixels at the client's right.
TEST_F(LobbyTabs, FourTabsInTheColumnAtTheRight)
{
    paint();
    RECT client;
    GetClientRect(window, &client);
    const char *captions[4] = {"Lobby", "People", "Tables", "Tourneys"};
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE(captions[k]);
        const LobbyRect r = g_lobby_tab_items[k + 2];
        ASSERT_GT(r.bottom, r.top + 10);
        EXPECT_EQ(client.right - 81, r.left);
        EXPECT_EQ(client.right, r.right);
        EXPECT_GE(r.top, g_tbl_board_bottom);
        // The lobby tab is the chosen one while no list is open.
        const COLORREF fill = k == 0 ? g_cfg_bg_mouse_down : k_button;
        const COLORREF ink = k == 0 ? k_down_text : k_button_text;
        EXPECT_GT(count(r, fill), area(r) / 3);
        // The caption alone: the whole tab for 0 and 3, the upper half of 1
        // and 2 (their count is on the lower line).
        const int bottom = k == 1 || k == 2 ? (r.top + r.bottom) / 2 : r.bottom;
        const int w = measure(captions[k]);
        const int span = ink_span(r, ink, r.top, bottom);
        EXPECT_GE(span, w - 4);
        EXPECT_LE(span, w + 1);
    }
    // The count of people online under the people tab.
    const LobbyRect people = g_lobby_tab_items[3];
    EXPECT_GT(count(people, k_button_text, (people.top + people.bottom) / 2, people.bottom), 0);
}

// Catches: the pointer's hover index not changing the tab's look (no
// MOUSE_OVER fill), or the hover look spilling to the other tabs.
TEST_F(LobbyTabs, HoveredTabTakesTheMouseOverColour)
{
    paint();
    const LobbyRect tables = g_lobby_tab_items[4];
    ASSERT_GT(tables.bottom, tables.top);
    SendMessageA(window, WM_MOUSEMOVE, 0, centre(tables));
    EXPECT_EQ(4, g_lobby_tab_hover);
    paint();
    EXPECT_GT(count(tables, k_over), area(tables) / 3);
    EXPECT_EQ(0, count(tables, k_button));
    EXPECT_EQ(0, count(g_lobby_tab_items[3], k_over));
}

// Catches: a click on the painted people tab not reaching the mouse code
// (rectangle not stored where the hit test reads it), the people list not
// opened, the chat pane's scroll bar kept beside an open list (chat lines
// then stop showing as seat balloons).
TEST_F(LobbyTabs, ClickOnThePeopleTabOpensItAndTakesTheChatBarAway)
{
    lobby_layout_text_scrollbar();
    ASSERT_TRUE(g_lobby_text_scrollbar != nullptr);
    HWND bar = g_lobby_text_scrollbar;
    paint();
    const LobbyRect people = g_lobby_tab_items[3];
    ASSERT_GT(people.bottom, people.top);
    SendMessageA(window, WM_MOUSEMOVE, 0, centre(people));
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, centre(people));
    SendMessageA(window, WM_LBUTTONUP, 0, centre(people));
    EXPECT_EQ(LOBBY_TAB_PEOPLE, g_lobby_table_tab);
    EXPECT_TRUE(g_lobby_text_scrollbar == nullptr);
    EXPECT_FALSE(IsWindow(bar));
    // The people tab takes no selected look while its list is open.
    paint();
    EXPECT_GT(count(g_lobby_tab_items[3], k_button), area(g_lobby_tab_items[3]) / 3);
}

} // namespace
