// Benchmark (scripts/bench paint [PAINTS]): one full paint of the table, our
// sample deal in the middle of the play, through the window's own paint entry
// (drawn off-screen, then copied to the shown window), against the floor of
// any paint: copying an already drawn frame of the same size to the window.
// Run once per layout, `narrow` or `wide` (the program's defaults for a
// screen under or from 1024 pixels wide); reported in milliseconds per paint
// and as a ratio. Target: a full table paint under 16 ms.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app_main.h"
#include "movie/win/deal_opener.h"
#include "paint/paint_frame.h"
#include "settings/cfg_catalogue.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"

namespace {

const char k_mid_play[] =
    "pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,"
    "S93HT62D8642CJ973|mb|1S|mb|P|mb|3S|mb|P|mb|4S|mb|P|mb|P|mb|P|"
    "pc|HK|pc|H4|pc|H2|pc|HA|pc|SA|pc|S8|pc|S2|pc|S3|pc|SK|pc|ST|pc|S5|pc|S9|"
    "pc|H5|pc|HJ|pc|H8|pc|H6|pc|CQ|";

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
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    std::string path = std::string(folder) + "corvane_paint_bench.lin";
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return 1;
    fwrite(k_mid_play, 1, sizeof k_mid_play - 1, f);
    fclose(f);
    snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", path.c_str());
    movie_open_file();
    tbl_set_all_hands_visible(-1);

    HWND window = g_tbl_main_window;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    HDC screen = GetDC(window);
    paint_table_to_dc(window, screen); // makes the bitmap and loads the decks
    if (!g_tbl_offscreen_bitmap) {
        fprintf(stderr, "no off-screen bitmap\n");
        return 1;
    }
    BITMAP info = {};
    GetObjectA(g_tbl_offscreen_bitmap, sizeof info, &info);
    RECT client = {};
    GetClientRect(window, &client);

    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < paints; i++) {
        paint_table_to_dc(window, screen);
        GdiFlush();
    }
    double paint_s = seconds_since(start);

    // A fast paint that drew no table does not count: the frame must hold
    // more than the felt (cards, names, the trick).
    HDC draw = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(draw, g_tbl_offscreen_bitmap);
    const COLORREF felt = GetPixel(draw, info.bmWidth / 2, 2);
    int other = 0, samples = 0;
    for (int y = 0; y < info.bmHeight; y += 3)
        for (int x = 0; x < info.bmWidth; x += 3, samples++)
            other += GetPixel(draw, x, y) != felt;
    if (other * 20 < samples) {
        fprintf(stderr, "the table was not painted (%d of %d pixels off the background)\n", other, samples);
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
    DestroyWindow(window);
    remove(path.c_str());

    double paint_ms = paint_s * 1000.0 / paints, blit_ms = blit_s * 1000.0 / paints;
    printf("%s layout: window client %ldx%ld, frame %ldx%ld, %d paints\n", wide ? "wide" : "narrow",
           client.right, client.bottom, info.bmWidth, info.bmHeight, paints);
    printf("  full table paint:      %.3f ms\n", paint_ms);
    printf("  floor, frame blit:     %.3f ms\n", blit_ms);
    printf("  ratio paint / blit:    %.1f\n", blit_ms > 0 ? paint_ms / blit_ms : 0.0);
    printf("  target: under 16 ms per paint: %s\n", paint_ms < 16.0 ? "met" : "NOT met");
    return 0;
}
