// The auction at the real "New Deal Window" under Wine, driven by the real
// mouse (SendInput) at places read from the program's own layout: the
// explanation balloon of a hovered call and of the latest call, offline from
// a deal file's alerts; the players' names over the auction at a table; the
// bidding box inside the visible table at every layout and screen, and its
// clicks; the review of a quitted trick from the strip.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "movie/deal_files.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_card_cells.h"
#include "paint/kit/paint_cards.h"
#include "paint/paint_frame.h"
#include "paint/paint_tricks.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_play.h"
#include "table/tbl_popups.h"
#include "table/tbl_services.h"
#include "table/tbl_timers.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/prob_play.h"

namespace {

// Pumps the window's messages until done() holds; false after timeout_ms.
template <class Done>
bool pump_until(Done done, DWORD timeout_ms = 3000)
{
    const DWORD start = GetTickCount();
    for (;;) {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        if (done())
            return true;
        if (GetTickCount() - start > timeout_ms)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT); // the poll step
    }
}

// The real pointer to the client point (x, y) of the window.
void mouse_to(HWND w, int x, int y)
{
    POINT p = {x, y};
    ClientToScreen(w, &p);
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = (LONG)((p.x * 65535LL + sw / 2) / (sw - 1));
    in.mi.dy = (LONG)((p.y * 65535LL + sh / 2) / (sh - 1));
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
}

void mouse_button(DWORD flag)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flag;
    SendInput(1, &in, sizeof in);
}

POINT centre(const TblRect &r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool painted(HWND w)
{
    return !GetUpdateRect(w, nullptr, FALSE);
}

// A click of the real left button at the client point.
void click_at(HWND w, POINT p)
{
    mouse_to(w, p.x, p.y);
    pump_until([&] {
        POINT c;
        GetCursorPos(&c);
        ScreenToClient(w, &c);
        return c.x == p.x && c.y == p.y;
    });
    mouse_button(MOUSEEVENTF_LEFTDOWN);
    pump_until([&] { return g_tbl_button_down == 1; }, 1000);
    mouse_button(MOUSEEVENTF_LEFTUP);
    pump_until([&] { return g_tbl_button_down == 0 && painted(w); }, 1000);
}

// The cell of a call as the grid lays it out: display row 1 is the first
// row under the header, columns 1 West .. 4 South.
TblRect grid_cell(int row, int column)
{
    const TblRect &g = g_tbl_auction_grid;
    const int rh = g_tbl_auction_row_height, cw = g_tbl_auction_col_width;
    const int left = g.left + (column - 1) * cw, top = g.top + row * rh;
    return TblRect{left, top, left + cw, top + rh};
}

// Pixels of the colour in the rectangle.
int count(const TestPixels &p, int left, int top, int right, int bottom, COLORREF colour)
{
    int n = 0;
    for (int y = top; y < bottom; y++)
        for (int x = left; x < right; x++)
            n += p.at(x, y) == colour;
    return n;
}

// The shown window: the program's defaults on a 1024 x 768 screen (the wide
// layout with big cards), at the top left of the display.
class AuctionWindow : public ::testing::Test {
protected:
    // The real pointer is the display's: one such test at a time.
    ScreenLock screen_lock;
    HWND w = nullptr;
    TempFolder folder;

    void SetUp() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        g_net_table_kind = -1;
        g_net_own_seat = -1;
        g_srv_deal_state = 0;
        g_tbl_button_down = g_tbl_left_button_held = 0;
        SetCursorPos(1270, 1015);
    }
    void TearDown() override
    {
        destroy_test_main_window();
        g_net_online = 0;
        g_lobby_view = -1;
        g_net_table_kind = -1;
        g_srv_deal_state = 0;
        g_tbl_bidbox_open = 0;
        g_tbl_maximized = 0;
        for (int seat = 1; seat <= 4; seat++)
            g_srv_table_seats[seat] = 0;
        g_fake.screen_width = 1024;
        g_fake.screen_height = 768;
        SetCursorPos(1270, 1015);
    }
    void make_window(int screen_width = 1024, int screen_height = 768)
    {
        g_fake.screen_width = screen_width;
        g_fake.screen_height = screen_height;
        cfg_set_default_settings();
        cfg_reset_colors(2);
        ASSERT_EQ(1, load_english_catalogue());
        // The classes stay registered from one window of a test to the next.
        static const int registered = app_register_classes(GetModuleHandleA(nullptr));
        ASSERT_EQ(1, registered);
        cfg_create_start_brushes();
        g_cfg_window_left = 0;
        g_cfg_window_top = 0;
        ASSERT_EQ(1, tbl_create_main_window());
        w = g_tbl_main_window;
        ShowWindow(w, SW_SHOWNORMAL);
        SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(w);
    }
    void open(const std::string &movie)
    {
        write_file(folder / "deal.lin", movie);
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", (folder / "deal.lin").c_str());
        movie_open_file();
    }
    TestPixels shot()
    {
        InvalidateRect(w, nullptr, FALSE);
        UpdateWindow(w);
        return TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    }
    // An online table, the user South; a deal is being bid.
    void sit_south()
    {
        g_net_online = 1;
        g_lobby_view = -4;
        g_net_table_kind = 1;
        g_net_own_seat = 1;
        g_srv_deal_state = 1;
    }
    // The recorded calls (level x 10 + strain) entered by the auction step.
    void bid(std::initializer_list<int> calls)
    {
        lin_reset_deal_state(1);   // South deals
        // South the spades, West the hearts, North the diamonds, East the clubs.
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++)
                g_prob_card_owners[suit][rank] = suit;
        tbl_arrange_hand_cards(1, 4, 1, 4);
        g_tbl_calls_done = 0;
        g_tbl_calls_total = 0;
        for (int c : calls)
            g_tbl_auction_record[g_tbl_calls_total++] = c;
        for (size_t i = 0; i < calls.size(); i++)
            tbl_play_next_event();
    }
};

const char k_hands[] =
    "pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,"
    "S93HT62D8642CJ973|sv|o|";

} // namespace

// The last trick of a movie run to its end waits on the table for the
// user; a key that does nothing else ends the pause and gathers it.
static void end_trick_pause()
{
    if (g_prob_trick_position == 5 && g_tbl_main_window)
        SendMessageA(g_tbl_main_window, WM_KEYDOWN, VK_SHIFT, 1);
}

// Faults: the explanation of a call never drawn (nothing wrote the cell under
// the mouse that the painter reads, and no balloon was painted), and only
// shown at an online table. A deal file's alerted calls, offline, with the
// real pointer: at rest off the grid, the latest call (North's 1H, "transfer")
// has the TEAM2 background and its one-line balloon under its cell,
// right-aligned with it; resting on South's 1C shows its two-line balloon
// ("strong" / "16+" and a red heart sign) under that cell instead.
TEST_F(AuctionWindow, HoveredAndLatestCallsShowTheirExplanationOffline)
{
    make_window();
    open(std::string(k_hands) + "mb|1C!|an|strong~16+ !H|mb|p|mb|1H!|an|transfer|");
    const COLORREF team2 = g_cfg_bg_team2;
    TestPixels p = shot();
    ASSERT_GT(g_tbl_auction_row_height, 0);
    const int t = 20;   // the chat font's height
    // South deals: 1C in row 1 column 4, West's pass and North's 1H in row 2.
    const TblRect one_club = grid_cell(1, 4), one_heart = grid_cell(2, 2);
    auto balloon_column = [&](const TestPixels &px, const TblRect &cell, int lines) {
        // The balloon's right edge less 2: its fill from top + 2 down to the
        // last line.
        const int x = cell.right - 2, top = cell.bottom - 2;
        return count(px, x, top + 4, x + 1, top + lines * (t + 5) - 4, team2);
    };
    EXPECT_EQ(count(p, one_heart.left + 2, one_heart.top + 2, one_heart.left + 6, one_heart.top + 6, team2), 16)
        << "the latest call's background";
    EXPECT_EQ(balloon_column(p, one_heart, 1), t + 5 - 8) << "the latest call's balloon";

    const POINT at = centre(one_club);
    mouse_to(w, at.x, at.y);
    ASSERT_TRUE(pump_until([&] { return g_tbl_auction_hover_cell == 1 * 20 + 4 && painted(w); }))
        << "the hovered cell: " << g_tbl_auction_hover_cell;
    p = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    EXPECT_EQ(balloon_column(p, one_club, 2), 2 * (t + 5) - 8) << "two lines under 1C";
    EXPECT_GT(count(p, one_club.right - 80, one_club.bottom + 15, one_club.right, one_club.bottom + 2 * t + 10,
                    RGB(255, 0, 0)),
              5)
        << "the heart sign in red";
    EXPECT_EQ(balloon_column(p, one_heart, 1), 0) << "one balloon at a time";
    save_offscreen_png("auction_explained_call.png");
    mouse_to(w, 1270, 1015);
}

// Faults: no balloon at a table, one split at its tildes there, a click that
// does not reveal a robot's explanation, and a balloon under a call that
// opens the grid. The user South at a table with robots East and West:
// resting on the user's alerted 1C (round 1) shows its explanation in one
// line of 18 pixels, the tilde written out, over the top of its cell.
TEST_F(AuctionWindow, AtARobotTableTheHoveredCallShowsItsBalloon)
{
    make_window();
    sit_south();
    for (int seat : {2, 4}) {
        snprintf(g_srv_player_names[810 + seat], SRV_NAME_SIZE, "~~R%d", seat);
        g_srv_table_seats[seat] = 810 + seat;
    }
    bid({14, 1});   // South 1C, West passes
    tbl_set_call_explanation(1, 4, "strong~16+");
    shot();
    ASSERT_GT(g_tbl_auction_row_height, 0);
    const TblRect cell = grid_cell(1, 4);
    const POINT at = centre(cell);
    mouse_to(w, at.x, at.y);
    ASSERT_TRUE(pump_until([&] { return g_tbl_auction_hover_cell == 1 * 20 + 4 && painted(w); }))
        << "the hovered cell: " << g_tbl_auction_hover_cell;
    TestPixels p = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    const COLORREF team2 = g_cfg_bg_team2;
    const int x = cell.right - 2, top = cell.top - 18;
    EXPECT_EQ(count(p, x, top + 4, x + 1, top + 18 - 4, team2), 18 - 8) << "one line over the cell";
    EXPECT_EQ(count(p, x, top + 18 + 2, x + 1, top + 2 * 18 - 4, team2), 0) << "no second line";
    save_offscreen_png("auction_explained_call_at_table.png");

    // West's pass opens the second row with nothing above it. Its
    // explanation is hidden from the user until a click reveals it: then
    // its balloon stands over the cell, and the cell, hovered and clicked,
    // has the TEAM2 background.
    tbl_set_call_explanation(2, 1, "no values");
    const TblRect pass = grid_cell(2, 1);
    const POINT on_pass = centre(pass);
    mouse_to(w, on_pass.x, on_pass.y);
    ASSERT_TRUE(pump_until([&] { return g_tbl_auction_hover_cell == 2 * 20 + 1 && painted(w); }));
    const int px = pass.right - 2, ptop = pass.top - 18;
    p = shot();
    EXPECT_EQ(count(p, px, ptop + 4, px + 1, ptop + 18 - 4, team2), 0) << "hidden before the click";
    click_at(w, on_pass);
    p = shot();
    EXPECT_EQ(1, g_tbl_call_explanation_shown[2][1]);
    EXPECT_EQ(2 * 20 + 1, g_tbl_auction_click_cell);
    EXPECT_EQ(count(p, px, ptop + 4, px + 1, ptop + 18 - 4, team2), 18 - 8) << "shown over the cell";
    EXPECT_EQ(count(p, pass.left + 2, pass.top + 2, pass.left + 6, pass.top + 6, team2), 16)
        << "the hovered and clicked cell's background";
    mouse_to(w, 1270, 1015);
}

// Faults: the header naming the seats where the players' names belong, and a
// name too wide for its cell cut mid-letter into the next one or shortened to
// "TOV..." while a smaller font would hold it whole. At a table the header
// cells read the names of the players seated there (a robot as "TOVO" and its
// seat's initial); a name is drawn whole, centred, in the header font or the
// first smaller one it fits in, and only a name too wide for every one of
// them ends in an ellipsis (in the narrowest).
TEST_F(AuctionWindow, TheHeaderNamesThePlayersAtTheTable)
{
    make_window();
    sit_south();
    const char *names[5] = {"", "Ada", "~~R7", "WWWWWWWWWW", "Dev"};
    const char *shown[5] = {"", "Ada", "TOVO W", "WWWWWWWWWW", "Dev"};
    for (int seat = 1; seat <= 4; seat++) {
        snprintf(g_srv_player_names[800 + seat], SRV_NAME_SIZE, "%s", names[seat]);
        g_srv_table_seats[seat] = 800 + seat;
    }
    g_net_own_player = 801;
    bid({10});   // South 1NT
    TestPixels p = shot();
    ASSERT_GT(g_tbl_auction_col_width, 0);
    const TblRect &g = g_tbl_auction_grid;
    const int cw = g_tbl_auction_col_width, rh = g_tbl_auction_row_height;
    const HFONT fonts[] = {g_tbl_font_chat, g_tbl_font_chat_small, g_tbl_font_list_small, g_tbl_font_list_5,
                           g_tbl_font_text};
    for (int c = 1; c <= 4; c++) {
        const int seat = c == 4 ? 1 : c + 1;   // West, North, East, South
        SCOPED_TRACE(shown[seat]);
        RECT cell = {g.left + (c - 1) * cw, g.top, c == 4 ? g.right - 1 : g.left + c * cw, g.top + rh};
        RECT inner = cell;
        InflateRect(&inner, -2, 0);
        const COLORREF fill = p.at(cell.left + 1, cell.top + 1);
        // The cell drawn with the expected name in a given font and alignment.
        auto drawn = [&](HFONT font, UINT align) {
            HDC screen = GetDC(nullptr);
            HDC dc = CreateCompatibleDC(screen);
            HBITMAP bitmap = CreateCompatibleBitmap(screen, cell.right, cell.bottom);
            ReleaseDC(nullptr, screen);
            HGDIOBJ old = SelectObject(dc, bitmap);
            HBRUSH brush = CreateSolidBrush(fill);
            FillRect(dc, &cell, brush);
            DeleteObject(brush);
            SetBkMode(dc, TRANSPARENT);
            unsigned long vul_fill = 0, ink = 0;
            cfg_vulnerability_colours(false, &vul_fill, &ink);
            SetTextColor(dc, (COLORREF)ink);
            HGDIOBJ old_font = SelectObject(dc, font);
            RECT r = inner;
            DrawTextA(dc, shown[seat], -1, &r, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            SelectObject(dc, old_font);
            TestPixels want = TestPixels::of_dc(dc, cell);
            SelectObject(dc, old);
            DeleteObject(bitmap);
            DeleteDC(dc);
            int differ = 0;
            for (int y = cell.top; y < cell.bottom; y++)
                for (int x = cell.left; x < cell.right; x++)
                    differ += p.at(x, y) != want.at(x - cell.left, y - cell.top);
            return differ == 0;
        };
        bool whole = false;
        for (HFONT f : fonts)
            whole = whole || drawn(f, DT_CENTER);
        if (seat != 3) {
            EXPECT_TRUE(whole) << "the name drawn whole and centred in one of the header's fonts";
            continue;
        }
        // Ten wide letters fit none of the fonts in a 1024-wide window's
        // column: the narrowest font, from the left, ending in an ellipsis.
        EXPECT_FALSE(whole);
        HFONT narrowest = fonts[0];
        int narrowest_width = 1 << 30;
        HDC dc = GetDC(nullptr);
        for (HFONT f : fonts) {
            HGDIOBJ old = SelectObject(dc, f);
            SIZE size = {};
            GetTextExtentPoint32A(dc, shown[seat], (int)strlen(shown[seat]), &size);
            SelectObject(dc, old);
            if (size.cx < narrowest_width) {
                narrowest = f;
                narrowest_width = size.cx;
            }
        }
        ReleaseDC(nullptr, dc);
        EXPECT_TRUE(drawn(narrowest, DT_LEFT | DT_END_ELLIPSIS));
    }
    save_offscreen_png("auction_header_names.png");
}

// Faults: the bidding box laid out below the visible table (in the chat pane
// of the wide online layout, or past the window's right edge), and cells not
// where the rules put them. For each layout and screen: the box's cells lie
// inside the table as drawn (the board's height in the wide and maximised
// layouts, the board area in the narrow one); the levels from the lowest one
// offered stand in one row, each overlapping its left neighbour by a pixel;
// Pass and Double share the row above; the Alert button, offered only at an
// online table, stands above Pass.
TEST_F(AuctionWindow, TheBiddingBoxLiesInsideTheVisibleTable)
{
    struct Screen {
        int width, height;
    } screens[] = {{1024, 768}, {1280, 1024}, {1920, 1080}};
    enum { NARROW, WIDE, MAXIMISED };
    for (const Screen &screen : screens)
        for (int layout : {NARROW, WIDE, MAXIMISED})
            for (int online : {0, 1}) {
                SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " layout " +
                             std::to_string(layout) + (online ? " online" : " offline"));
                make_window(screen.width, screen.height);
                if (layout == NARROW && g_cfg_wide_client)
                    SendMessageA(w, WM_COMMAND, CMD_WIDE_LAYOUT, 0);
                if (layout != NARROW && !g_cfg_wide_client)
                    SendMessageA(w, WM_COMMAND, CMD_WIDE_LAYOUT, 0);
                if (layout == MAXIMISED)
                    ShowWindow(w, SW_MAXIMIZE);
                if (online)
                    sit_south();
                else
                    g_srv_deal_state = 1;
                bid({1, 11});   // South passes, West bids 1S: North may double
                g_prob_seat_on_turn = 3;
                tbl_open_bidding_box();
                shot();
                RECT client;
                GetClientRect(w, &client);
                const bool reduced = g_tbl_maximized || g_cfg_wide_client;
                const int bottom = reduced ? tbl_board_height() + 1
                                           : (paint_split_layout() ? g_tbl_board_bottom + 1
                                                                   : client.bottom - g_tbl_toolbar_height);
                TblBidboxCell cells[TBL_BIDBOX_MAX_CELLS];
                const int n = tbl_bidbox_shown_cells(cells, TBL_BIDBOX_MAX_CELLS);
                ASSERT_GT(n, 0);
                bool alert = false;
                for (int i = 0; i < n; i++) {
                    const TblRect &r = cells[i].rect;
                    SCOPED_TRACE("cell " + std::to_string(cells[i].code));
                    EXPECT_GE(r.left, 0);
                    EXPECT_GE(r.top, 0);
                    EXPECT_LE(r.right, client.right);
                    EXPECT_LE(r.bottom, bottom);
                    alert = alert || cells[i].code == 3;
                }
                EXPECT_EQ(online == 1, alert) << "the Alert button only at an online table";
                const TblRect *lv = g_tbl_bidbox_level_rects;
                for (int level = 2; level <= 7; level++)
                    EXPECT_EQ(lv[level - 1].right - 1, lv[level].left) << "level " << level;
                EXPECT_EQ(g_tbl_bidbox_pass_rect.left, lv[1].left);
                EXPECT_EQ(g_tbl_bidbox_pass_rect.bottom - 1, lv[1].top) << "Pass above the levels";
                EXPECT_EQ(g_tbl_bidbox_pass_rect.right - 1, g_tbl_bidbox_double_rect.left);
                if (online) {
                    EXPECT_EQ(g_tbl_bidbox_alert_rect.bottom - 1, g_tbl_bidbox_pass_rect.top);
                }
                if (online && screen.width == 1280)
                    save_offscreen_png(("bidding_box_layout" + std::to_string(layout) + ".png").c_str());
                destroy_test_main_window();
                g_tbl_bidbox_open = 0;
                g_tbl_maximized = 0;
                g_net_online = 0;
                g_lobby_view = -1;
            }
}

// Faults: a click in the box forming another call than the one under the
// pointer, or none (cells hit-tested where they are not drawn). In the wide
// online layout the real mouse clicks 7 then NT, then the double after the
// opponents' 1S, then 1 and NT: the auction holds 7NT, the double and 1NT.
TEST_F(AuctionWindow, ClicksInTheWideOnlineBoxMakeThoseCalls)
{
    make_window();
    ASSERT_EQ(1, g_cfg_wide_client);
    sit_south();
    struct Case {
        const char *name;
        std::initializer_list<int> before;
        int round, column;           // where the user's call lands
        int clicks[2];               // cell codes clicked in order (0 none)
        int level, kind;             // the call entered
    } cases[] = {
        {"7NT", {}, 1, 4, {17, 20}, 7, 0},
        {"double", {1, 11, 1, 1}, 2, 4, {2, 0}, 0, 2},
        {"1NT", {}, 1, 4, {11, 20}, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bid(c.before);
        g_prob_seat_on_turn = 1;
        g_deal_set_deal_pending = 0;
        tbl_open_bidding_box();
        shot();
        if (c.level == 7)
            save_offscreen_png("bidding_box_wide_online.png");
        for (int code : c.clicks) {
            if (!code)
                continue;
            const TblRect &r = code == 2 ? g_tbl_bidbox_double_rect
                               : code >= 20 ? g_tbl_bidbox_strain_rects[code - 20]
                                            : g_tbl_bidbox_level_rects[code - 10];
            ASSERT_LT(r.left, r.right) << "cell " << code << " not laid out";
            ASSERT_LT(r.top, r.bottom) << "cell " << code << " not laid out";
            click_at(w, centre(r));
            shot();
        }
        const AuctionCell entered = deal_auction_cell(c.round, c.column);
        EXPECT_EQ(c.level, entered.level);
        EXPECT_EQ(c.kind, entered.kind);
        g_tbl_bidbox_open = 0;
    }
    mouse_to(w, 1270, 1015);
}

// Faults: resting on a card back of the quitted-tricks strip showing nothing
// (the review never built), or another trick. Our sample deal with six tricks
// played: resting on the second back shows the review panel (light grey) at
// the lower right of the board with the second trick's cards (South's spade
// ace, which won it, from the highlighted deck); leaving the strip ends it.
TEST_F(AuctionWindow, RestingOnTheStripReviewsThatTrick)
{
    make_window();
    g_cfg_animate_cards = -1;
    open(std::string(k_hands) +
         "mb|1S|mb|P|mb|3S|mb|P|mb|4S|mb|P|mb|P|mb|P|"
         "pc|HK|pc|H4|pc|H2|pc|HA|pc|SA|pc|S8|pc|S2|pc|S3|pc|SK|pc|ST|pc|S5|pc|S9|");
    shot();
    end_trick_pause();
    ASSERT_EQ(4, g_prob_trick_number);
    const RECT &second = g_tbl_trick_strip_rects[1];
    ASSERT_LT(second.left, second.right);
    mouse_to(w, second.left + 3, (second.top + second.bottom) / 2);
    ASSERT_TRUE(pump_until([&] { return g_tbl_peek_trick == 1 && painted(w); }))
        << "the reviewed trick: " << g_tbl_peek_trick;
    TestPixels p = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    RECT client;
    GetClientRect(w, &client);
    // The panel's light grey right of the middle, above the strip.
    EXPECT_GT(count(p, client.right / 2, 0, client.right, second.top, RGB(192, 192, 192)), 2000)
        << "no review panel";
    save_offscreen_png("trick_review.png");
    mouse_to(w, 1270, 1015);
    EXPECT_TRUE(pump_until([&] { return g_tbl_peek_trick == -1 && painted(w); }));
    p = shot();
    EXPECT_LT(count(p, client.right / 2, 0, client.right, second.top, RGB(192, 192, 192)), 2000);
}

// Fault: with animated cards the reviewed trick not revealed card by card
// (all at once, or never complete). Resting on the first back shows one
// card, and timer 1 brings the others until all four are on view.
TEST_F(AuctionWindow, WithAnimatedCardsTheReviewRevealsOneCardAtATime)
{
    make_window();
    g_cfg_animate_cards = 1;
    open(std::string(k_hands) +
         "mb|1S|mb|P|mb|3S|mb|P|mb|4S|mb|P|mb|P|mb|P|"
         "pc|HK|pc|H4|pc|H2|pc|HA|pc|SA|pc|S8|pc|S2|pc|S3|");
    shot();
    const RECT &first = g_tbl_trick_strip_rects[0];
    ASSERT_LT(first.left, first.right);
    mouse_to(w, first.left + 3, (first.top + first.bottom) / 2);
    ASSERT_TRUE(pump_until([&] { return g_tbl_peek_trick == 0; }));
    EXPECT_LT(g_tbl_peek_step, 4) << "all four at once";
    EXPECT_TRUE(pump_until([&] { return g_tbl_peek_step == 4; }, 5000)) << "stopped at " << g_tbl_peek_step;
    mouse_to(w, 1270, 1015);
    EXPECT_TRUE(pump_until([&] { return g_tbl_peek_trick == -1; }));
}

namespace {

// The top left of a card's face as the card painter draws it (from the
// highlighted deck when lit), inset past the rounded corner: the rank and
// suit index a player reads the card by.
TestPixels card_index(int suit, int rank, bool lit)
{
    const int cw = g_deal_card_width, ch = g_deal_card_height;
    const int deck = g_cfg_deck == 0 ? 0 : 1;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, cw, ch);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBITMAP mask = nullptr;
    HBITMAP picture = paint_deck_picture(lit ? PAINT_DECK_YELLOW : PAINT_DECK_PLAIN, deck, &mask);
    paint_card(dc, picture, mask, 0, 0, cw, ch,
               paint_card_x(suit, rank), paint_card_y(suit, rank), 1);
    RECT index = {3, 3, 3 + cw / 5, ch / 3};
    TestPixels p = TestPixels::of_dc(dc, index);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return p;
}

// Every place in the rectangle of shot where the index shows whole.
std::vector<POINT> find_index(const TestPixels &shot, const TestPixels &index, const RECT &in)
{
    std::vector<POINT> found;
    for (int y = in.top; y + index.height() <= in.bottom; y++)
        for (int x = in.left; x + index.width() <= in.right; x++) {
            bool same = true;
            for (int v = 0; v < index.height() && same; v++)
                for (int u = 0; u < index.width() && same; u++)
                    same = shot.at(x + u, y + v) == index.at(u, v);
            if (same)
                found.push_back({x, y});
        }
    return found;
}

} // namespace

// Faults: the reviewed trick's four cards piled on one another in the panel
// (one card readable, the others' indexes covered, a card hanging out of the
// panel), and its caption ("North-South 1 East-West 0") running past the
// panel's right edge, or the cards' narration balloons hanging out of it.
// At each screen with the program's own layout (big cards in the wide table
// from 1024 up), maximised, and with the cards' narration on: resting on the first back of the
// strip, every pixel the review changes lies within its light grey frame,
// each card of the trick shows its corner index (the winner, South's heart
// ace, from the highlighted deck), and the cards lie in their seats' places:
// North above West and East above South, West left of North and South left
// of East.
TEST_F(AuctionWindow, TheReviewedTrickShowsItsFourCardsInTheirPlacesInsideThePanel)
{
    struct Screen {
        int width, height, annotate, maximised;
    };
    for (Screen screen : {Screen{1280, 1024, 0, 0}, Screen{1024, 768, 0, 0}, Screen{800, 600, 0, 0},
                          Screen{1280, 1024, 0, 1}, Screen{1280, 1024, 1, 0}, Screen{800, 600, 1, 0}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height) +
                     (screen.annotate ? ", cards annotated" : "") + (screen.maximised ? ", maximised" : ""));
        make_window(screen.width, screen.height);
        if (screen.maximised)
            ShowWindow(w, SW_MAXIMIZE);
        g_cfg_animate_cards = -1;
        g_cfg_annotate_cards = screen.annotate ? 1 : -1;
        // West leads the heart king, North, East and South (the ace) follow.
        open(std::string(k_hands) +
             "mb|1S|mb|P|mb|3S|mb|P|mb|4S|mb|P|mb|P|mb|P|"
             "pc|HK|pc|H4|pc|H2|pc|HA|pc|SA|pc|S8|pc|S2|pc|S3|");
        shot();
        end_trick_pause();
        const TestPixels before = shot();
        ASSERT_EQ(3, g_prob_trick_number);
        const RECT first = g_tbl_trick_strip_rects[0];
        ASSERT_LT(first.left, first.right);
        mouse_to(w, first.left + 3, (first.top + first.bottom) / 2);
        ASSERT_TRUE(
            pump_until([&] { return g_tbl_peek_trick == 0 && g_tbl_peek_step == 4 && painted(w); }, 10000));
        const TestPixels after = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        save_offscreen_png(
            ("trick_review_" + std::to_string(screen.width) + (screen.annotate ? "_told" : "") +
             (screen.maximised ? "_max" : "") + ".png")
                .c_str());

        // The frame: where the review turned the board light grey.
        const COLORREF grey = RGB(192, 192, 192);
        RECT frame = {after.width(), after.height(), -1, -1};
        for (int y = 0; y < after.height(); y++)
            for (int x = 0; x < after.width(); x++)
                if (after.at(x, y) == grey && before.at(x, y) != grey) {
                    frame.left = std::min<LONG>(frame.left, x);
                    frame.top = std::min<LONG>(frame.top, y);
                    frame.right = std::max<LONG>(frame.right, x + 1);
                    frame.bottom = std::max<LONG>(frame.bottom, y + 1);
                }
        ASSERT_LT(frame.left, frame.right) << "no review panel";
        int outside = 0;
        for (int y = 0; y < after.height(); y++)
            for (int x = 0; x < after.width(); x++)
                if (after.at(x, y) != before.at(x, y) &&
                    (x < frame.left - 1 || x > frame.right || y < frame.top - 1 || y > frame.bottom))
                    outside++;
        EXPECT_EQ(0, outside) << "pixels of the review outside its frame " << frame.left << "," << frame.top
                              << " - " << frame.right << "," << frame.bottom;

        struct Played {
            int seat, suit, rank;
        };
        const Played trick[4] = {{2, 2, 13}, {3, 2, 4}, {4, 2, 2}, {1, 2, 14}};
        POINT at[5] = {};
        for (const Played &c : trick) {
            const std::vector<POINT> found = find_index(after, card_index(c.suit, c.rank, c.seat == 1), frame);
            EXPECT_EQ(1u, found.size()) << "the card of seat " << c.seat << " shows " << found.size() << " times";
            if (!found.empty())
                at[c.seat] = found[0];
        }
        if (!HasFailure()) {
            const POINT south = at[1], west = at[2], north = at[3], east = at[4];
            EXPECT_LT(north.y, west.y);
            EXPECT_LT(north.y, east.y);
            EXPECT_LT(west.y, south.y);
            EXPECT_LT(east.y, south.y);
            EXPECT_LT(west.x, north.x);
            EXPECT_LT(west.x, south.x);
            EXPECT_LT(north.x, east.x);
            EXPECT_LT(south.x, east.x);
        }
        mouse_to(w, 1270, 1015);
        ASSERT_TRUE(pump_until([&] { return g_tbl_peek_trick == -1 && painted(w); }, 10000))
            << "the review stays after the pointer left the strip";
        destroy_test_main_window();
        g_tbl_maximized = 0;
    }
}
