// The user-name grid painted into a memory bitmap under Wine: each entry is
// filled with its colour item's brush, the name is written in the item's
// text colour (the "Be right back" colour when set), and the records tell
// the mouse code which player is where.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_user_grid.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"

namespace {

enum { ME = 1, FRIEND = 2, ENEMY = 3, AWAY = 4, W = 1024, H = 700 };

void name(int player, const char *text)
{
    strncpy(g_srv_player_names[player], text, SRV_NAME_SIZE - 1);
}

// Pixels of colour c inside r (the frame left out).
int count_colour(const DWORD *bits, const LobbyRect &r, COLORREF c)
{
    const DWORD want = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    int n = 0;
    for (int y = r.top + 1; y < r.bottom - 1; y++)
        for (int x = r.left + 1; x < r.right - 1; x++)
            if (x >= 0 && x < W && y >= 0 && y < H && (bits[y * W + x] & 0xFFFFFF) == want)
                n++;
    return n;
}

// Faults: an entry filled with the wrong item's brush, the name not drawn
// or drawn in the wrong colour, "Be right back" ignored, the records not
// naming the painted player.
TEST(LobbyGridPaint, EntriesInTheirColoursWithTheirNames)
{
    cfg_create_start_brushes();
    g_net_own_player = ME;
    for (int p = 1; p <= 4; p++) {
        g_srv_player_status[p] = 1;
        g_srv_player_level[p] = 3;
        g_srv_player_friend[p] = g_srv_player_enemy[p] = g_srv_player_brb[p] = 0;
        g_srv_player_invisible[p] = g_srv_player_seeking[p] = 0;
        g_srv_player_table[p] = nullptr;
        g_srv_sorted_players[p - 1] = p;
    }
    name(ME, "Me");
    name(FRIEND, "Friendly");
    name(ENEMY, "Enemy");
    name(AWAY, "Awayman");
    g_srv_player_friend[FRIEND] = 1;
    g_srv_player_enemy[ENEMY] = 1;
    g_srv_player_brb[AWAY] = 1;
    g_srv_sorted_player_count = 4;
    g_cfg_lobby_show_friends = g_cfg_lobby_show_enemies = g_cfg_lobby_show_neutrals = 1;
    g_lobby_view = 0;
    g_lobby_first_user_shown = ME;
    lobby_reset_records();

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = W;
    info.bmiHeader.biHeight = -H;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, bitmap);
    HGDIOBJ old = SelectObject(dc, bitmap);
    memset(bits, 0x80, W * H * 4); // a grey no item uses

    lobby_paint_user_grid(dc);
    GdiFlush();
    const DWORD *px = static_cast<const DWORD *>(bits);

    struct Want {
        int player;
        COLORREF fill, text;
    } wants[] = {
        {ME, g_cfg_bg_me, g_cfg_fg_me},
        {FRIEND, g_cfg_bg_friend, g_cfg_fg_friend},
        {ENEMY, g_cfg_bg_enemy, g_cfg_fg_enemy},
        {AWAY, g_cfg_bg_neutral, g_cfg_fg_brb},
    };
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(g_srv_player_names[wants[i].player]);
        ASSERT_EQ(g_lobby_user_entries[i], wants[i].player);
        const LobbyRect &r = g_lobby_user_rects[i];
        ASSERT_GT(r.right - r.left, 10);
        const int area = (r.right - r.left - 2) * (r.bottom - r.top - 2);
        EXPECT_GT(count_colour(px, r, wants[i].fill), area / 2) << "the box's fill";
        EXPECT_GT(count_colour(px, r, wants[i].text), 5) << "the name's text colour";
    }
    EXPECT_EQ(g_lobby_user_entries[4], 0);
    EXPECT_EQ(g_lobby_more_users, 0);

    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    g_srv_sorted_player_count = 0;
    g_net_own_player = 0;
}

} // namespace
