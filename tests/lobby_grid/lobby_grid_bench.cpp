// Benchmark (scripts/bench grid [PAINTS]): the lobby's user-name grid with
// 5,000 users online, painted into an off-screen bitmap of the main
// window's size, on the first page, on the last page (the walk goes
// through the whole list) and with the hover box of a hovered name shown,
// against the floor of any paint: one plain fill of the same bitmap.
// Milliseconds per repaint and the ratio. Target: a repaint under 16 ms.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_hit.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_user_grid.h"
#include "lobby/records/lobby_records.h"
#include "settings/cfg_catalogue.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"

namespace {

const int kUser = 7, kFirst = 300, kPlayers = 5000;

double ms_per(std::chrono::steady_clock::time_point start, int n)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
               .count() /
           n;
}

} // namespace

int main(int argc, char **argv)
{
    int paints = argc > 1 ? atoi(argv[1]) : 500;
    if (paints < 1)
        paints = 1;
    cfg_apply_defaults(1280, 1024, 1);
    if (app_register_classes(GetModuleHandleA(nullptr)) != 1 || tbl_create_main_window() != 1) {
        fprintf(stderr, "no main window\n");
        return 1;
    }
    ShowWindow(g_tbl_main_window, SW_SHOWNOACTIVATE);
    g_net_online = 1;
    g_net_own_player = kUser;
    g_srv_sorted_player_count = 0;
    snprintf(g_srv_player_names[kUser], SRV_NAME_SIZE, "me");
    g_srv_sorted_players[g_srv_sorted_player_count++] = kUser;
    for (int p = kFirst; p < kFirst + kPlayers; p++) {
        snprintf(g_srv_player_names[p], SRV_NAME_SIZE, "p%05d", p);
        g_srv_player_status[p] = p % 97 == 0 ? 2 : 1;
        g_srv_player_status2[p] = p % 15;
        g_srv_player_friend[p] = p % 31 == 0;
        g_srv_sorted_players[g_srv_sorted_player_count++] = p;
    }
    g_srv_initial_load = 0;
    g_cfg_lobby_show_neutrals = 1; // everybody shows, as after the user's people filter
    g_lobby_view = 0;
    g_lobby_first_user_shown = kUser;
    lobby_count_shown_users();

    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    HDC screen = GetDC(g_tbl_main_window);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));

    lobby_paint_user_grid(dc); // fonts and pictures warm
    if (g_lobby_cell_index < 20) {
        fprintf(stderr, "the grid painted %d entries\n", g_lobby_cell_index + 1);
        return 1;
    }
    const int entries = g_lobby_cell_index + 1;

    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < paints; i++) {
        FillRect(dc, &client, grey);
        GdiFlush();
    }
    const double fill = ms_per(start, paints);

    struct Case {
        const char *what;
        int first, hover;
    } cases[] = {{"first page", kUser, -1},
                 {"last page", kFirst + kPlayers - entries, -1},
                 {"hover box", kUser, 5}};
    printf("%d users, %d entries a page, %dx%d pixels; one plain fill %.3f ms\n", kPlayers, entries,
           (int)client.right, (int)client.bottom, fill);
    for (const Case &c : cases) {
        g_lobby_first_user_shown = c.first;
        g_lobby_user_hover = c.hover;
        g_lobby_hover_user = c.hover >= 0 ? g_lobby_user_entries[c.hover] : 0;
        g_lobby_hover_tip_group = LOBBY_HIT_USERS;
        g_lobby_hover_tip_item = c.hover >= 0 ? -(c.hover + 1) : 0;
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < paints; i++) {
            lobby_paint_user_grid(dc);
            GdiFlush();
        }
        const double grid = ms_per(start, paints);
        printf("  %-10s %.3f ms per repaint (%d entries), %.1f x the fill (target under 16 ms)\n",
               c.what, grid, g_lobby_cell_index + 1, fill > 0 ? grid / fill : 0.0);
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteObject(grey);
    DeleteDC(dc);
    ReleaseDC(g_tbl_main_window, screen);
    return 0;
}
