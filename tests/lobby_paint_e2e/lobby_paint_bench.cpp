// Benchmark (scripts/bench lobbypaint [PAINTS]): the lobby page of the main
// room, online, with 5,000 tables and 5,000 players announced through the
// real dispatcher, painted by the window's own paint entry (drawn off-screen,
// then copied to the shown window), against the floor of any paint: copying
// an already drawn frame of the same size to the window. Run once per
// layout, `narrow` or `wide` (the program's defaults for a screen under or
// from 1024 pixels wide); milliseconds per repaint and the ratio. Target: a
// repaint under 16 ms.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/net_wire.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_filters.h"
#include "lobby/records/lobby_tables.h"
#include "paint/paint_frame.h"
#include "settings/cfg_catalogue.h"
#include "settings/cfg_colors.h"
#include "table/tbl_main.h"

namespace {

using Bytes = std::vector<uint8_t>;

const int kUser = 7, kFirstPlayer = 300, kTables = 5000, kPlayers = 5000;

void put_player(Bytes &m, int n)
{
    uint8_t b[2];
    net_player_bytes_encode(n, b);
    m.push_back(b[0]);
    m.push_back(b[1]);
}

// A player of the server's table message, in its one-based reading.
void put_table_player(Bytes &m, int n)
{
    uint8_t b[2];
    net_player_bytes_encode_one(n, b);
    m.push_back(b[0]);
    m.push_back(b[1]);
}

void dispatch(const Bytes &m)
{
    net_queue_message((int)m.size(), m.data());
    srv_dispatch_message();
}

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv)
{
    int paints = argc > 1 ? atoi(argv[1]) : 200;
    if (paints < 1)
        paints = 1;
    const bool wide = argc > 2 && strcmp(argv[2], "wide") == 0;
    // The defaults the program takes on a first start on such a screen.
    if (wide)
        cfg_apply_defaults(1280, 1024, 1);
    else
        cfg_apply_defaults(800, 600, 1);
    if (app_register_classes(GetModuleHandleA(nullptr)) != 1 || tbl_create_main_window() != 1) {
        fprintf(stderr, "no main window\n");
        return 1;
    }
    HWND window = g_tbl_main_window;
    g_net_online = 1;
    g_lobby_view = -1;
    Bytes welcome = {1};
    put_player(welcome, kUser);
    dispatch(welcome);
    // The user and 5,000 players; each of the first 5,000 hosts a table of
    // the main room (no room), of the ordinary kinds.
    for (int n = kFirstPlayer; n < kFirstPlayer + kPlayers; n++) {
        Bytes m = {3};
        put_player(m, n);
        std::string name = "p" + std::to_string(n * 7919 % 100000);
        m.insert(m.end(), name.begin(), name.end());
        m.push_back(0);
        dispatch(m);
    }
    static const uint8_t types[] = {1, 2, 3, 7, 8, 9};
    for (int t = 0; t < kTables; t++) {
        Bytes m = {9, 1};
        put_table_player(m, kFirstPlayer + t);
        m.push_back(types[t % sizeof types]);
        m.push_back(1); // no room: the main room's list
        m.push_back(1);
        dispatch(m);
    }
    g_srv_initial_load = 0;
    g_lobby_view = 1;
    lobby_count_shown_tables();
    lobby_count_shown_users();

    ShowWindow(window, SW_SHOWNOACTIVATE);
    HDC screen = GetDC(window);
    paint_table_to_dc(window, screen); // makes the bitmap and the fonts
    if (!g_tbl_offscreen_bitmap) {
        fprintf(stderr, "no off-screen bitmap\n");
        return 1;
    }
    BITMAP info = {};
    GetObjectA(g_tbl_offscreen_bitmap, sizeof info, &info);

    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < paints; i++) {
        paint_table_to_dc(window, screen);
        GdiFlush();
    }
    double paint_s = seconds_since(start);

    HDC draw = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(draw, g_tbl_offscreen_bitmap);
    // A fast paint that drew no list does not count: the header bar and the
    // rows' free seats must be in the bitmap.
    int heading = 0, free_seats = 0;
    for (int y = 0; y < info.bmHeight; y += 2)
        for (int x = 0; x < info.bmWidth; x += 2) {
            COLORREF c = GetPixel(draw, x, y);
            heading += c == g_cfg_bg_list_heading;
            free_seats += c == g_cfg_bg_me;
        }
    if (heading < 50 || free_seats < 50) {
        fprintf(stderr, "the lobby list was not painted (%d heading, %d free-seat pixels)\n",
                heading, free_seats);
        return 1;
    }
    // The floor: the finished frame copied to the window, as the paint's
    // own last step does.
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < paints; i++) {
        BitBlt(screen, 0, 0, info.bmWidth, info.bmHeight, draw, 0, 0, SRCCOPY);
        GdiFlush();
    }
    double blit_s = seconds_since(start);
    SelectObject(draw, old);
    DeleteDC(draw);
    ReleaseDC(window, screen);

    const double paint_ms = paint_s * 1000.0 / paints, blit_ms = blit_s * 1000.0 / paints;
    printf("%s layout: lobby view %d, %d tables shown of %d, %d players, frame %ldx%ld, %d paints\n",
           wide ? "wide" : "narrow", g_lobby_view, g_lobby_shown_table_count, kTables,
           g_srv_sorted_player_count, info.bmWidth, info.bmHeight, paints);
    printf("  lobby repaint:         %.3f ms\n", paint_ms);
    printf("  floor, frame blit:     %.3f ms\n", blit_ms);
    printf("  ratio repaint / blit:  %.1f\n", blit_ms > 0 ? paint_ms / blit_ms : 0.0);
    printf("  target: under 16 ms per repaint: %s\n", paint_ms < 16.0 ? "met" : "NOT met");
    return 0;
}
