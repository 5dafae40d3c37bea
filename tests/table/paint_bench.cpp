// Benchmark (scripts/bench paint [PAINTS]): one full paint of the table into
// the main window's off-screen bitmap, our sample deal in the middle of the
// play, against one plain fill of the same bitmap; reported in milliseconds
// per paint and as a ratio. Target: a full table paint under 16 ms.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/app/app_main.h"
#include "movie/deal_opener.h"
#include "paint/paint_frame.h"
#include "settings/cfg_startup.h"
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
    HDC screen = CreateCompatibleDC(nullptr);
    paint_table_to_dc(window, screen); // makes the bitmap and loads the decks
    if (!g_tbl_offscreen_bitmap) {
        fprintf(stderr, "no off-screen bitmap\n");
        return 1;
    }
    BITMAP info = {};
    GetObjectA(g_tbl_offscreen_bitmap, sizeof info, &info);

    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < paints; i++)
        paint_table_to_dc(window, screen);
    double paint_s = seconds_since(start);

    HDC draw = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(draw, g_tbl_offscreen_bitmap);
    RECT all = {0, 0, info.bmWidth, info.bmHeight};
    HBRUSH brush = CreateSolidBrush(RGB(0, 128, 0));
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < paints; i++) {
        FillRect(draw, &all, brush);
        GdiFlush();
    }
    double fill_s = seconds_since(start);
    SelectObject(draw, old);
    DeleteObject(brush);
    DeleteDC(draw);
    DeleteDC(screen);
    DestroyWindow(window);
    remove(path.c_str());

    double paint_ms = paint_s * 1000.0 / paints, fill_ms = fill_s * 1000.0 / paints;
    printf("table %ldx%ld, %d paints\n", info.bmWidth, info.bmHeight, paints);
    printf("full table paint: %.3f ms\n", paint_ms);
    printf("plain fill:       %.3f ms\n", fill_ms);
    printf("ratio:            %.1f\n", fill_ms > 0 ? paint_ms / fill_ms : 0.0);
    printf("target: under 16 ms per paint: %s\n", paint_ms < 16.0 ? "met" : "NOT met");
    return 0;
}
