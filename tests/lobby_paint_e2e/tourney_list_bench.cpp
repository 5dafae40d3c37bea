// Benchmark (scripts/bench tourneylist [PAINTS]): the lobby's tournament
// list (view 12) with 3,000 tournaments announced through the real
// dispatcher, every group expanded, painted by the window's own paint
// entry (off-screen, then copied to the window), against the floor of a
// plain fill of the same frame copied to the window. Run per layout,
// `narrow` or `wide`; milliseconds per repaint and the ratio. Target: a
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
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_records.h"
#include "paint/paint_frame.h"
#include "settings/cfg_catalogue.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tourney/records/trn_records.h"

namespace {

using Bytes = std::vector<uint8_t>;

const int kUser = 7, kTourneys = 3000;

void dispatch(const Bytes &m)
{
    net_queue_message((int)m.size(), m.data());
    srv_dispatch_message();
}

// A tournament's record message (15 'u' 1): id, then the 38 fields; a mix
// of running, finished and waiting events of every kind but team matches.
Bytes record(int id)
{
    const int state = id % 7 == 0 ? 1 : id % 11 == 0 ? 4 : 0;
    const int minutes = (id * 37) % 3000;
    std::vector<std::string> f = {"dir" + std::to_string(id % 97), "", "",
                                  "Evening event number " + std::to_string(id),
                                  "A friendly game", std::to_string(minutes),
                                  std::to_string(id % 2), std::to_string(id % 8),
                                  std::to_string(state), "Y", "Y", "Y", "", "", "", "8", "",
                                  "40", "0", "24", "", "3", "", "", "1", "0", "N", "", "", "", "",
                                  id % 5 == 0 ? "Members only" : "", "Open",
                                  id % 3 == 0 ? "150" : "0", "Y", "Y", "N", id % 6 == 0 ? "1" : ""};
    std::string m = "\x0fu\x01" + std::to_string(id);
    for (const std::string &s : f)
        m += "\t" + s;
    return Bytes(m.begin(), m.end());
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
    uint8_t b[2];
    net_player_bytes_encode(kUser, b);
    welcome.push_back(b[0]);
    welcome.push_back(b[1]);
    dispatch(welcome);
    for (int id = 1; id <= kTourneys; id++)
        dispatch(record(id));
    g_srv_initial_load = 0;
    g_lobby_view = 12;
    g_lobby_tourney_list_mode = 1;
    for (int g = 0; g < 4; g++)
        g_cfg_tourney_type_showing[g] = 1;
    int records = 0;
    for (TourneyRecord *t = g_trn_first; t; t = t->next)
        records++;

    ShowWindow(window, SW_SHOWNOACTIVATE);
    HDC screen = GetDC(window);
    paint_table_to_dc(window, screen);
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
    const double paint_s = seconds_since(start);

    HDC draw = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(draw, g_tbl_offscreen_bitmap);
    // A fast paint that drew no list does not count: group headers and
    // tournament rows must be in the bitmap.
    int heading = 0, rows = 0;
    for (int y = 0; y < info.bmHeight; y += 2)
        for (int x = 0; x < info.bmWidth; x += 2) {
            const COLORREF c = GetPixel(draw, x, y);
            heading += c == g_cfg_bg_tourney_list_heading;
            rows += c == g_cfg_bg_tourney_list_playing || c == g_cfg_bg_tourney_list_later ||
                    c == g_cfg_bg_tourney_list_soon || c == g_cfg_bg_tourney_list_complete;
        }
    if (records != kTourneys || heading < 50 || rows < 50) {
        fprintf(stderr, "the tournament list was not painted (%d records, %d heading, %d row pixels)\n",
                records, heading, rows);
        return 1;
    }
    // The floor: a plain fill of the frame, copied to the window.
    HBRUSH fill = CreateSolidBrush(RGB(200, 200, 200));
    const RECT all{0, 0, info.bmWidth, info.bmHeight};
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < paints; i++) {
        FillRect(draw, &all, fill);
        BitBlt(screen, 0, 0, info.bmWidth, info.bmHeight, draw, 0, 0, SRCCOPY);
        GdiFlush();
    }
    const double fill_s = seconds_since(start);
    DeleteObject(fill);
    SelectObject(draw, old);
    DeleteDC(draw);
    ReleaseDC(window, screen);

    const double paint_ms = paint_s * 1000.0 / paints, fill_ms = fill_s * 1000.0 / paints;
    printf("%s layout: view %d, %d tournaments (%d running, %d waiting), %d rows painted, frame %ldx%ld, %d paints\n",
           wide ? "wide" : "narrow", g_lobby_view, records, g_trn_tourneys_running,
           g_trn_tourneys_waiting, g_lobby_row_count, info.bmWidth, info.bmHeight, paints);
    printf("  tournament list repaint: %.3f ms\n", paint_ms);
    printf("  floor, plain fill + blit: %.3f ms\n", fill_ms);
    printf("  ratio repaint / fill:    %.1f\n", fill_ms > 0 ? paint_ms / fill_ms : 0.0);
    printf("  target: under 16 ms per repaint: %s\n", paint_ms < 16.0 ? "met" : "NOT met");
    return 0;
}
