// What the user grid draws, read back from a memory bitmap under Wine:
// each relationship's text colour, the level symbol by level, the legend's
// framed words under a short grid, the paging arrows in the classic layout,
// the hover box above the hovered entry, and the chat room's people.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "app/app_main.h"
#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_hit.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_user_grid.h"
#include "lobby/lobby_users.h"
#include "lobby/records/lobby_records.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"

namespace {

enum { ME = 1, FRIEND = 2, STAFF = 3, LEVEL2 = 4, LEVEL14 = 5, PLAIN = 6, W = 1024, H = 700 };

const COLORREF kFriendText = RGB(10, 200, 30), kStaffText = RGB(20, 40, 210),
               kInvisibleText = RGB(220, 20, 120), kLevel2 = RGB(250, 120, 0),
               kLevel14 = RGB(0, 140, 160);

struct Canvas {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    DWORD *px = nullptr;
    Canvas()
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = W;
        info.bmiHeader.biHeight = -H;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void *bits = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        old = SelectObject(dc, bitmap);
        px = static_cast<DWORD *>(bits);
        memset(px, 0x80, W * H * 4); // a grey no item uses
    }
    ~Canvas()
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    // Pixels of colour c inside r.
    int count(const LobbyRect &r, COLORREF c) const
    {
        GdiFlush();
        const DWORD want = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                if (x >= 0 && x < W && y >= 0 && y < H && (px[y * W + x] & 0xFFFFFF) == want)
                    n++;
        return n;
    }
};

// A solid bitmap standing in for a level picture, so that the test can
// tell which one was drawn.
HBITMAP solid(COLORREF c)
{
    HDC screen = GetDC(nullptr);
    HBITMAP b = CreateCompatibleBitmap(screen, 25, 22);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, b);
    HBRUSH brush = CreateSolidBrush(c);
    RECT r{0, 0, 25, 22};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return b;
}

class UserGridPaint : public ::testing::Test {
protected:
    HBITMAP saved_level[15] = {};
    void SetUp() override
    {
        cfg_create_start_brushes();
        g_cfg_fg_friend = kFriendText;
        g_cfg_fg_host = kStaffText;
        g_cfg_fg_invisible = kInvisibleText;
        g_net_own_player = ME;
        const char *names[] = {"", "Myself", "Pal", "Staffer", "Levtwo", "Levace", "Plain"};
        g_srv_sorted_player_count = 0;
        for (int p = 1; p <= PLAIN; p++) {
            snprintf(g_srv_player_names[p], SRV_NAME_SIZE, "%s", names[p]);
            g_srv_player_status[p] = 1;
            g_srv_player_status2[p] = 0;
            g_srv_player_level[p] = 3;
            g_srv_player_friend[p] = g_srv_player_enemy[p] = g_srv_player_brb[p] = 0;
            g_srv_player_invisible[p] = g_srv_player_seeking[p] = 0;
            g_srv_player_table[p] = nullptr;
            g_srv_sorted_players[g_srv_sorted_player_count++] = p;
        }
        g_srv_player_friend[FRIEND] = 1;
        g_srv_player_status[STAFF] = 2;
        g_srv_player_status2[LEVEL2] = 2;
        g_srv_player_status2[LEVEL14] = 14;
        g_cfg_lobby_show_friends = g_cfg_lobby_show_enemies = g_cfg_lobby_show_neutrals = 1;
        g_cfg_lobby_show_hosts = g_cfg_lobby_show_stars = g_cfg_lobby_show_seekers = 1;
        g_cfg_masterpoint_symbols = 1;
        g_cfg_right_symbols = 0;
        g_cfg_small_lobby_font = 0;
        g_lobby_view = 0;
        g_lobby_first_user_shown = ME;
        g_srv_initial_load = 0;
        lobby_reset_records();
        for (int i = 0; i < 15; i++)
            saved_level[i] = g_app_bmp_star[i];
        g_app_bmp_star[2] = solid(kLevel2);
        g_app_bmp_star[14] = solid(kLevel14);
    }
    void TearDown() override
    {
        DeleteObject(g_app_bmp_star[2]);
        DeleteObject(g_app_bmp_star[14]);
        for (int i = 0; i < 15; i++)
            g_app_bmp_star[i] = saved_level[i];
        g_plr_login_invisible = 0;
        g_cfg_classic_view = 0;
        g_srv_sorted_player_count = 0;
        g_net_own_player = 0;
        lobby_reset_records();
    }
    int entry_of(int player)
    {
        for (int i = 0; i <= g_lobby_cell_index; i++)
            if (g_lobby_user_entries[i] == player)
                return i;
        return -1;
    }
};

// Catches: a friend's, a staff member's or the invisible user's own name in
// the wrong text colour; the level pictures swapped, drawn for a player
// without a level, or the name drawn over the symbol; the last painted
// entry not recorded (the mouse could hover no name).
TEST_F(UserGridPaint, TextColoursAndLevelSymbols)
{
    g_plr_login_invisible = 1;
    Canvas c;
    lobby_paint_user_grid(c.dc);
    ASSERT_EQ(g_lobby_cell_index, PLAIN - 1) << "every painted entry is in the records";
    struct Want {
        int player;
        COLORREF text;
    } wants[] = {{ME, kInvisibleText}, {FRIEND, kFriendText}, {STAFF, kStaffText}};
    for (const Want &w : wants) {
        SCOPED_TRACE(g_srv_player_names[w.player]);
        const int e = entry_of(w.player);
        ASSERT_GE(e, 0);
        EXPECT_GT(c.count(g_lobby_user_rects[e], w.text), 5);
        for (const Want &other : wants) {
            if (other.player != w.player)
                EXPECT_EQ(c.count(g_lobby_user_rects[e], other.text), 0);
        }
    }
    const LobbyRect two = g_lobby_user_rects[entry_of(LEVEL2)];
    const LobbyRect ace = g_lobby_user_rects[entry_of(LEVEL14)];
    const LobbyRect plain = g_lobby_user_rects[entry_of(PLAIN)];
    EXPECT_GT(c.count(two, kLevel2), 300);
    EXPECT_EQ(c.count(two, kLevel14), 0);
    EXPECT_GT(c.count(ace, kLevel14), 300);
    EXPECT_EQ(c.count(plain, kLevel2) + c.count(plain, kLevel14), 0);
    // The symbol stands at the entry's left.
    const LobbyRect left_part{two.left, two.top, two.left + 27, two.bottom};
    EXPECT_GT(c.count(left_part, kLevel2), 300);

    g_cfg_masterpoint_symbols = 0;
    Canvas off;
    lobby_paint_user_grid(off.dc);
    EXPECT_EQ(off.count(g_lobby_user_rects[entry_of(LEVEL2)], kLevel2), 0);
}

// Catches: the legend missing under a short grid or its framed words in
// the wrong colour items (HOST for staff, FRIEND for friends); the legend
// drawn over the names.
TEST_F(UserGridPaint, LegendUnderAShortGrid)
{
    g_cfg_lobby_columns = 4;
    g_lobby_shown_user_count = PLAIN;
    Canvas c;
    lobby_paint_user_grid(c.dc);
    ASSERT_GE(g_lobby_cell_index, 0);
    int grid_bottom = 0;
    for (int i = 0; i <= g_lobby_cell_index; i++)
        if (g_lobby_user_rects[i].bottom > grid_bottom)
            grid_bottom = g_lobby_user_rects[i].bottom;
    const LobbyRect below{0, grid_bottom + 2, W, H};
    // The framed words: HOST's and FRIEND's brushes below the grid, where
    // no entry is.
    EXPECT_GT(c.count(below, g_cfg_bg_host), 50);
    EXPECT_GT(c.count(below, g_cfg_bg_friend), 50);
}

// Catches: the back arrow on the first page, the forward arrow missing
// while more users follow, the arrows' rectangles not recorded for the
// clicks, the triangle not drawn in the button's text colour.
TEST_F(UserGridPaint, PagingArrowsInTheClassicLayout)
{
    g_cfg_classic_view = 1;
    // Enough users that the grid is full and more follow.
    for (int p = PLAIN + 1; p < 600; p++) {
        snprintf(g_srv_player_names[p], SRV_NAME_SIZE, "U%d", p);
        g_srv_player_status[p] = 1;
        g_srv_player_status2[p] = g_srv_player_friend[p] = g_srv_player_invisible[p] = 0;
        g_srv_player_table[p] = nullptr;
        g_srv_sorted_players[g_srv_sorted_player_count++] = p;
    }
    Canvas c;
    lobby_paint_user_grid(c.dc);
    EXPECT_EQ(g_lobby_more_users, 1);
    EXPECT_EQ(g_lobby_user_prev_rect.top, -1) << "no back arrow on the first page";
    const LobbyRect next = g_lobby_user_next_rect;
    ASSERT_EQ(next.right - next.left, 50);
    const LobbyRect tip{next.right - 14, next.top + 22, next.right - 8, next.top + 28};
    EXPECT_GT(c.count(tip, g_cfg_fg_button), 3) << "a triangle pointing right";

    g_lobby_first_user_shown = 300;
    Canvas later;
    lobby_paint_user_grid(later.dc);
    const LobbyRect back = g_lobby_user_prev_rect;
    ASSERT_EQ(back.right - back.left, 50);
    const LobbyRect back_tip{back.left + 8, back.top + 22, back.left + 14, back.top + 28};
    EXPECT_GT(later.count(back_tip, g_cfg_fg_button), 3) << "a triangle pointing left";
    EXPECT_EQ(g_lobby_user_entries[0], 300);
}

// Catches: no hover box for the hovered name once the delay is over, the
// box drawn while the delay runs, the box covering the entry instead of
// standing above it.
TEST_F(UserGridPaint, HoverBoxAboveTheHoveredName)
{
    {
        Canvas first;
        lobby_paint_user_grid(first.dc); // the records the mouse reads
    }
    const int e = entry_of(FRIEND);
    ASSERT_GE(e, 0);
    const LobbyRect entry = g_lobby_user_rects[e];
    g_lobby_user_hover = e;
    g_lobby_hover_user = FRIEND;
    g_lobby_hover_tip_group = LOBBY_HIT_USERS;
    g_lobby_hover_tip_item = e + 1; // the delay runs
    Canvas waiting;
    lobby_paint_user_grid(waiting.dc);
    EXPECT_EQ(waiting.count({0, 0, W, H}, g_cfg_bg_tooltip), 0);

    g_lobby_hover_tip_item = -(e + 1); // the delay is over
    Canvas c;
    lobby_paint_user_grid(c.dc);
    EXPECT_EQ(c.count(entry, g_cfg_bg_tooltip), 0) << "the entry stays visible";
    const LobbyRect above{0, 0, W, entry.top};
    EXPECT_GT(c.count(above, g_cfg_bg_tooltip), 500);
    g_lobby_user_hover = -1;
    g_lobby_hover_user = 0;
    g_lobby_hover_tip_item = 0;
    g_lobby_hover_tip_group = -1;
}

// Catches: the chat room's people not painted, players of other tables
// listed, the records not kept for the mouse.
TEST_F(UserGridPaint, ChatRoomPeople)
{
    TableRecord room{};
    room.host = STAFF;
    room.type = 98;
    g_srv_player_table[ME] = g_srv_player_table[STAFF] = g_srv_player_table[FRIEND] = &room;
    g_lobby_view = 8;
    // The rows the list pane holds come from the main window's size.
    if (!g_tbl_main_window) {
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        ASSERT_EQ(1, tbl_create_main_window());
    }
    Canvas c;
    lobby_paint_chat_room_people(c.dc);
    ASSERT_EQ(g_lobby_cell_index, 2);
    EXPECT_EQ(g_lobby_user_entries[0], ME);
    EXPECT_EQ(g_lobby_user_entries[1], FRIEND);
    EXPECT_EQ(g_lobby_user_entries[2], STAFF);
    EXPECT_GT(c.count(g_lobby_user_rects[1], kFriendText), 5);
    EXPECT_GT(c.count(g_lobby_user_rects[1], g_cfg_bg_friend), 500);
    for (int p : {ME, STAFF, FRIEND})
        g_srv_player_table[p] = nullptr;
}

// Catches: a user who logged off still named by the grid's records or the
// mouse state, so that a click or the hover box before the next paint acts
// on the next user the server gives his number; the others' entries lost.
TEST_F(UserGridPaint, AUserWhoLeftIsForgotten)
{
    {
        Canvas c;
        lobby_paint_user_grid(c.dc);
    }
    const int e = entry_of(FRIEND);
    ASSERT_GE(e, 0);
    g_lobby_user_hover = g_lobby_user_pressed = e;
    g_lobby_hover_user = FRIEND;
    g_lobby_profile_user = FRIEND;
    lobby_forget_user(FRIEND);
    EXPECT_EQ(g_lobby_hover_user, 0);
    EXPECT_EQ(g_lobby_user_hover, -1);
    EXPECT_EQ(g_lobby_user_pressed, -1);
    EXPECT_EQ(g_lobby_profile_user, 0);
    EXPECT_EQ(entry_of(FRIEND), -1);
    EXPECT_EQ(g_lobby_user_rects[e].top, -1) << "his entry takes no clicks";
    EXPECT_GE(entry_of(STAFF), 0) << "the others stay";
    lobby_forget_user(0);
    lobby_forget_user(SRV_PLAYER_COUNT + 5); // out of range: nothing happens
    EXPECT_GE(entry_of(STAFF), 0);
}

} // namespace
