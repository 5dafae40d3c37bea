// The kibitzer box, the information panel and the lobby tabs in the real
// "New Deal Window" under Wine: what the table's own paint draws into its
// off-screen picture (colours read back pixel by pixel, texts through the
// hover box that writes them), and the real mouse messages on the count,
// the names, the paging buttons and the tabs.
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/app_globals.h"
#include "movie/deal_in_play.h"
#include "table/tbl_timers.h"
#include "lobby/lobby_hit.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "tourney/records/trn_records.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_board_box.h"
#include "paint/paint_frame.h"
#include "paint/paint_kibitzer_box.h"
#include "paint/paint_kibitzer_rules.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_popups.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"

namespace {

std::string catalogue(const char *key)
{
    char text[1001] = "";
    lang_text(key, text, sizeof text);
    return text;
}

// Pixels of exactly the colour c inside r.
int pixels_of(const TestPixels &shot, const LobbyRect &r, COLORREF c)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            n += shot.at(x, y) == c;
    return n;
}

LPARAM at(int x, int y) { return MAKELPARAM(x, y); }

class KibitzerBoxWindow : public ::testing::Test {
protected:
    // The real pointer is the display's: no other test may move it meanwhile.
    ScreenLock screen_lock_;
    HWND window = nullptr;
    TestPixels shot;
    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        window = g_tbl_main_window;
        paint_create_fonts();
        g_net_online = 1;
        g_lobby_view = LOBBY_VIEW_TABLE;
        g_net_table_kind = 1;
        g_lobby_current_room = -1;
        g_net_own_player = 7;
        g_net_own_seat = 1;
        g_cfg_kibitzer_profile_delay = 0; // the hint at once
        g_cfg_button_profile_delay = 0;
        snprintf(g_srv_player_names[7], SRV_NAME_SIZE, "alice");
        g_chat_recipient = 0;
        lobby_reset_hover();
        g_lobby_kib_first_column = 0;
        g_lobby_menu_entry = -1;
        g_lobby_menu_state = 0;
    }
    void TearDown() override
    {
        if (g_chat_dialog)
            DestroyWindow(g_chat_dialog);
        g_lobby_input_is_chat = 0;
        for (int p = 20; p < 20 + 300; p++) {
            g_srv_player_names[p][0] = 0;
            g_srv_player_friend[p] = g_srv_player_brb[p] = 0;
        }
        g_lobby_kibitzer_count = 0;
        g_lobby_invisible_count = 0;
        lobby_reset_hover();
        destroy_test_main_window();
        SetCursorPos(1270, 1015);
        g_net_online = 0;
        g_lobby_view = -1;
        g_net_own_seat = -1;
        g_lobby_table_tab = 0;
    }
    // count watchers, players 20, 21, ... named "watcher20", ...
    void watchers(int count)
    {
        for (int i = 0; i < count; i++) {
            const int p = 20 + i;
            snprintf(g_srv_player_names[p], SRV_NAME_SIZE, "watcher%d", p);
            g_lobby_kibitzers[i] = p;
        }
        g_lobby_kibitzer_count = count;
    }
    void paint()
    {
        paint_offscreen(window);
        shot = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    }
    // The window is never shown, so the table takes every move for one off
    // it; once it has cleared the hovers for that, moves pass to the lobby.
    // The real pointer goes there too: the window asks for it when a
    // pop-up hides.
    void move(int x, int y)
    {
        POINT screen = {x, y};
        ClientToScreen(window, &screen);
        SetCursorPos(screen.x, screen.y);
        g_tbl_pointer_outside = 1;
        SendMessageA(window, WM_MOUSEMOVE, 0, at(x, y));
    }
    void click(int x, int y)
    {
        move(x, y);
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at(x, y));
        SendMessageA(window, WM_LBUTTONUP, 0, at(x, y));
        move(x, y); // the pointer rests where it clicked
    }
    static LobbyRect centre_of(const LobbyRect &r, int &x, int &y)
    {
        x = (r.left + r.right) / 2;
        y = (r.top + r.bottom) / 2;
        return r;
    }
};

// Three watchers, the second a friend and the third away: the count below
// the board box is drawn in the board box's colour; pointing at it opens the
// box (3 names and the heading in one column), the friend's name drawn in
// magenta, the first in dark blue, the away one in the away colour; moving
// off closes it.
// Catches: a box that never opens from the count, opens without it, stays
// open after the pointer left, or draws names in the wrong colours.
TEST_F(KibitzerBoxWindow, CountOpensTheBoxWithColouredNames)
{
    watchers(3);
    g_srv_player_friend[21] = 1;
    g_srv_player_brb[22] = 1;
    paint();
    EXPECT_EQ(-1, g_tbl_kibitz_box_rect.bottom) << "closed while the pointer is elsewhere";
    const LobbyRect strip = g_lobby_kib_strip_rect;
    ASSERT_GT(strip.bottom, g_paint_board_box.bottom) << "the count lies below the board box";
    const int count_y = strip.bottom - 9;
    EXPECT_EQ(g_cfg_bg_auction, shot.at(KIBITZ_BOX_LEFT + 3, count_y)) << "the count in the board box's colour";

    move(KIBITZ_BOX_LEFT + 5, count_y);
    EXPECT_EQ(1, g_lobby_kib_in_grid);
    paint();
    const RECT box = g_tbl_kibitz_box_rect;
    EXPECT_EQ(5, box.left);
    EXPECT_EQ(5, box.top);
    EXPECT_EQ(105, box.right);
    EXPECT_EQ(5 + 4 * 16 + 3, box.bottom);
    EXPECT_EQ(g_cfg_bg_kibitzer_list, shot.at(100, 30)) << "the box's own colour, beside the names";
    const LobbyRect line1 = {8, 21, 104, 37}, line2 = {8, 37, 104, 53}, line3 = {8, 53, 104, 69};
    EXPECT_GT(pixels_of(shot, line1, RGB(0, 0, 160)), 10);
    EXPECT_GT(pixels_of(shot, line2, RGB(255, 0, 255)), 10);
    EXPECT_EQ(0, pixels_of(shot, line2, RGB(0, 0, 160)));
    EXPECT_GT(pixels_of(shot, line3, g_cfg_fg_brb), 10);

    move(600, 300);
    EXPECT_EQ(0, g_lobby_kib_in_grid);
    paint();
    EXPECT_EQ(-1, g_tbl_kibitz_box_rect.bottom);
}

// A hovered name gets the hint "Click to talk with this player. Right-click
// for more." (the own name "That is you. ..."), and a click on it opens the
// private-chat prompt to that watcher.
// Catches: no hint or the wrong text, the hint for the own name, the click
// not reaching the watcher under the pointer (a press and release before
// the next paint included), a chat opened for another player.
TEST_F(KibitzerBoxWindow, HoveredNameHintAndClickOpensChat)
{
    watchers(2);
    g_lobby_kibitzers[1] = 7; // the user watches too
    g_lobby_kib_in_grid = 1;
    paint();
    move(30, 29); // line 1, code 100: watcher20
    EXPECT_EQ(100, g_lobby_kib_cell_hover);
    paint();
    EXPECT_EQ(catalogue("AG001") + " " + catalogue("AG034"), g_tbl_hover_box.lines[0]);
    EXPECT_GE(g_tbl_hover_box.top, 1);
    EXPECT_GT(pixels_of(shot, LobbyRect{8, 21, 104, 37}, g_cfg_bg_mouse_over), 20) << "the hovered look";

    move(30, 45); // line 2: the user
    paint();
    EXPECT_EQ(catalogue("AG000") + " " + catalogue("AG034"), g_tbl_hover_box.lines[0]);

    click(30, 29);
    EXPECT_EQ(20, g_chat_recipient);
    EXPECT_EQ(-1, g_lobby_kib_cell_pressed);
}

// 200 watchers do not fit into 7 columns of the 406-pixel board: the
// next-page button is drawn and its click shows the next column first;
// the previous-page button then appears and pages back.
// Catches: no paging button, a click that does not page, paging beyond the
// last column, the previous-page button missing after paging.
TEST_F(KibitzerBoxWindow, PagingButtons)
{
    watchers(200);
    g_lobby_kib_in_grid = 1;
    paint();
    const LobbyRect next = g_lobby_kib_arrow_rects[1];
    ASSERT_GT(next.bottom, next.top) << "the next-page button";
    EXPECT_EQ(-2, g_lobby_kib_arrow_rects[0].bottom);
    EXPECT_EQ(RGB(255, 255, 255), shot.at(next.left + 1, (next.top + next.bottom) / 2)) << "its white rim";
    int x, y;
    centre_of(next, x, y);
    click(x, y);
    EXPECT_EQ(1, g_lobby_kib_first_column);
    paint();
    EXPECT_EQ(1, g_lobby_kib_first_column);
    const LobbyRect prev = g_lobby_kib_arrow_rects[0];
    ASSERT_GT(prev.bottom, prev.top) << "the previous-page button";
    // The first shown column is column 1: watcher20 + 23 at the top left.
    EXPECT_GT(pixels_of(shot, LobbyRect{8, 5, 104, 21}, RGB(0, 0, 160)), 10);
    click(x, y); // the last page: columns 2-8 of 9
    paint();
    EXPECT_EQ(2, g_lobby_kib_first_column);
    EXPECT_EQ(-2, g_lobby_kib_arrow_rects[1].bottom) << "no next page after the last";
    centre_of(g_lobby_kib_arrow_rects[0], x, y);
    click(x, y);
    EXPECT_EQ(1, g_lobby_kib_first_column);
}

// Names of 200 bytes and 65,535 watchers: the box stays in its 7 columns
// and each name in its 96-pixel entry.
// Catches: a name drawn past its entry into the next column, a box wider
// than 7 columns and the paging strip, a crash on the full list.
TEST_F(KibitzerBoxWindow, LongNamesAndAFullListStayBounded)
{
    watchers(300);
    for (int p = 20; p < 320; p++)
        memset(g_srv_player_names[p], 'W', SRV_NAME_SIZE - 1);
    for (int i = 300; i < LOBBY_KIBITZER_MAX; i++)
        g_lobby_kibitzers[i] = 20 + i % 300;
    g_lobby_kibitzer_count = LOBBY_KIBITZER_MAX;
    g_lobby_kib_in_grid = 1;
    g_lobby_kib_first_column = 1000000;
    paint();
    EXPECT_LE(g_tbl_kibitz_box_rect.right, 5 + 700 + 50);
    EXPECT_GE(g_lobby_kib_first_column, 0);
    EXPECT_LE(g_lobby_kib_first_column, LOBBY_KIBITZER_MAX / 24 + 1);
    // The gap between two entries (x 104-107) holds no name's colour.
    EXPECT_EQ(0, pixels_of(shot, LobbyRect{105, 5, 107, 300}, RGB(0, 0, 160)));
}

// The tabs beside the table: resting on a tab shows its tool-tip text in
// the hover box and the tool-tip pop-up over it; a click on the tables tab
// opens the tables list beside the table.
// Catches: the tip text of another tab or none, the pop-up not placed over
// the tip box, a tab click that does not switch the list.
TEST_F(KibitzerBoxWindow, TabTipAndClick)
{
    paint();
    const LobbyRect people_tab = g_lobby_tab_items[3], tables_tab = g_lobby_tab_items[4];
    ASSERT_GT(people_tab.bottom, people_tab.top) << "the tabs are drawn";
    int x, y;
    centre_of(people_tab, x, y);
    move(x, y);
    EXPECT_EQ(3, g_lobby_tab_hover);
    paint();
    EXPECT_EQ(catalogue("C2020"), g_tbl_hover_box.lines[0]);
    EXPECT_LT(g_tbl_hover_box.right, people_tab.left);
    EXPECT_EQ(g_tbl_hover_box.left, g_tbl_tooltip_placed.x);
    EXPECT_EQ(g_tbl_hover_box.top, g_tbl_tooltip_placed.y);

    centre_of(tables_tab, x, y);
    click(x, y);
    EXPECT_EQ(LOBBY_TAB_TABLES, g_lobby_table_tab);
    move(x, y + 1);
    paint();
    EXPECT_EQ(catalogue("C2041"), g_tbl_hover_box.lines[0]);
}

// A registered player seated at a table of the current tournament sees the
// "Call Director" button under the score panel: yellow text on black, its
// rectangle the lobby's button 6; a click opens DIRECTORCALL. Not registered,
// no button and no rectangle to click.
// Catches: the button never drawn (the director call unreachable), drawn in
// the wrong colours, drawn for a player not registered, or a click on it
// that opens nothing.
TEST_F(KibitzerBoxWindow, DirectorCallButtonUnderTheScorePanel)
{
    static TourneyRecord event;
    event = TourneyRecord{};
    event.id = 31;
    event.kind = 1;
    event.my_state = 1; // on the desk only
    TableRecord table{};
    table.host = 7;
    table.room = LOBBY_ROOM_TOURNEY;
    table.seat[1] = 7;
    g_srv_player_table[7] = &table;
    g_srv_current_tourney = &event;
    paint();
    EXPECT_LT(g_lobby_tab_items[6].bottom, g_lobby_tab_items[6].top) << "a button for a player not registered";

    event.my_state = 2;
    paint();
    const LobbyRect b = g_lobby_tab_items[6];
    ASSERT_GT(b.bottom, b.top) << "no Call Director button";
    EXPECT_EQ(5, b.left);
    const LobbyRect inside = {b.left + 4, b.top + 4, b.right - 4, b.bottom - 4};
    EXPECT_GT(pixels_of(shot, inside, RGB(0, 0, 0)), 20) << "the button's black face";
    EXPECT_GT(pixels_of(shot, inside, RGB(255, 255, 64)), 10) << "its yellow text";

    static std::string opened;
    opened.clear();
    g_fake.dialog_answer = [](const char *name) -> INT_PTR {
        opened = name ? name : "";
        return IDCANCEL;
    };
    int x, y;
    centre_of(b, x, y);
    click(x, y);
    EXPECT_EQ("DIRECTORCALL", opened);
    g_fake.dialog_answer = nullptr;
    g_srv_current_tourney = nullptr;
    g_srv_player_table[7] = nullptr;
}

} // namespace

namespace {

// The grey band of the information panel as the paint drew it: the box of
// the stock grey's pixels (top 0, bottom -1 when none).
RECT grey_band(const TestPixels &shot)
{
    RECT r = {shot.width(), shot.height(), -1, -1};
    for (int y = 0; y < shot.height(); y++)
        for (int x = 0; x < shot.width(); x++)
            if (shot.at(x, y) == RGB(128, 128, 128)) {
                r.left = x < r.left ? x : r.left;
                r.top = y < r.top ? y : r.top;
                r.right = x + 1 > r.right ? x + 1 : r.right;
                r.bottom = y + 1 > r.bottom ? y + 1 : r.bottom;
            }
    if (r.right < 0)
        return RECT{0, 0, 0, -1};
    return r;
}

// The white pixels along the middle of the top band, left to right.
std::string top_band_pattern(const TestPixels &shot, const RECT &band)
{
    std::string s;
    for (int x = band.left; x < band.right; x++)
        s += shot.at(x, band.top + 4) == RGB(255, 255, 255) ? 'w' : '.';
    return s;
}

class InfoPanelWindow : public KibitzerBoxWindow {
protected:
    void SetUp() override
    {
        KibitzerBoxWindow::SetUp();
        // The end of trick 3 at an online table, its caption on the panel.
        g_app_pause_timer_on = 1;
        g_prob_trick_position = 5;
        g_prob_trick_number = 3;
        g_tbl_hand_end_state = 0;
        snprintf(g_tbl_caption_text, sizeof g_tbl_caption_text, "Trick 3 won by North");
        g_tbl_panel_phase = 1;
    }
    void TearDown() override
    {
        g_app_pause_timer_on = 0;
        g_prob_trick_position = 1;
        g_prob_trick_number = 0;
        g_tbl_caption_text[0] = 0;
        g_tbl_panel_phase = 1;
        KibitzerBoxWindow::TearDown();
    }
};

// During the end-of-trick pause the panel stands at the lower left of the
// board: the grey band with white squares on every second 10-pixel cell,
// the inside in the board box's colour and the caption in black; without
// the pause nothing is drawn.
// Catches: a panel missing during the pause or left after it, a band
// without squares or fully white, the inside in another colour, no text.
TEST_F(InfoPanelWindow, DrawnDuringThePause)
{
    paint();
    const RECT band = grey_band(shot);
    ASSERT_GT(band.bottom, band.top) << "no panel during the pause";
    RECT client = {};
    GetClientRect(window, &client);
    EXPECT_LT(band.right, client.right / 2) << "at the lower left of the board";
    EXPECT_GT(band.top, client.bottom / 3);
    const std::string pattern = top_band_pattern(shot, band);
    const size_t whites = std::count(pattern.begin(), pattern.end(), 'w');
    EXPECT_GT(whites, pattern.size() / 4) << pattern;
    EXPECT_LT(whites, pattern.size() * 3 / 4) << pattern;
    EXPECT_EQ(g_cfg_bg_auction, shot.at(band.left + 12, band.top + 12));
    const LobbyRect inside = {band.left + 11, band.top + 11, band.right - 11, band.bottom - 11};
    EXPECT_GT(pixels_of(shot, inside, RGB(0, 0, 0)), 20) << "the caption";

    g_app_pause_timer_on = 0;
    paint();
    EXPECT_EQ(-1, grey_band(shot).bottom) << "nothing without the pause";
}

// Each tick of the pause (timer 5) moves the squares one 10-pixel step
// while ANIMATE_MESSAGES is on, and leaves them standing while it is off;
// a click on the table ends the pause and the panel goes.
// Catches: squares that never move, that move with the option off, and a
// panel that stays after the click that ends the pause.
TEST_F(InfoPanelWindow, SquaresMoveOnTheTimerAndAClickEndsThePause)
{
    g_cfg_animate_messages = 1;
    paint();
    const RECT band = grey_band(shot);
    ASSERT_GT(band.bottom, band.top);
    const std::string before = top_band_pattern(shot, band);
    SendMessageA(window, WM_TIMER, 5, 0);
    EXPECT_EQ(-1, g_tbl_panel_phase);
    paint();
    const std::string moved = top_band_pattern(shot, grey_band(shot));
    EXPECT_NE(before, moved) << "the squares did not move";

    g_cfg_animate_messages = -1;
    SendMessageA(window, WM_TIMER, 5, 0);
    EXPECT_EQ(-1, g_tbl_panel_phase) << "standing still with the option off";
    paint();
    EXPECT_EQ(moved, top_band_pattern(shot, grey_band(shot)));

    click(400, 200);
    EXPECT_EQ(0, g_app_pause_timer_on) << "the click ends the pause";
    paint();
    EXPECT_EQ(-1, grey_band(shot).bottom);
    g_cfg_animate_messages = 1;
}

} // namespace
