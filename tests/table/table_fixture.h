// Shared by the table window and hand painter tests.
#pragma once

#include <cstdio>
#include <cstring>

#include "app/app_main.h"
#include "core/app_globals.h"
#include "core/lang_table.h"
#include "core/tbl_state.h"
#include "movie/win/deal_opener.h"
#include "paint/paint_frame.h"
#include "paint/paint_hands.h"
#include "paint/paint_name_blocks.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"

// Opens our sample deal with all four hands face up and the suit orders
// made anew, as a viewer shows it.
inline void open_sample_deal_face_up()
{
    snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s",
             CORVANE_SOURCE_DIR "/samples/corvane_first_deal.lin");
    movie_open_file();
    tbl_set_all_hands_visible(-1);
    paint_reset_suit_orders();
}

// cfg_set_default_settings and the built-in colours (what start-up sets
// before the classes) as on a screen 800 pixels wide: the narrow layout with
// normal cards that these tests look at. On a screen 1024 or more wide the
// defaults are the wide layout with big cards.
inline void set_narrow_screen_defaults()
{
    const int width = g_fake.screen_width;
    g_fake.screen_width = 800;
    cfg_set_default_settings();
    cfg_reset_colors(2);
    g_fake.screen_width = width;
}

// Registers the classes and creates the main window low on the screen (the
// screenshot tests that run beside these look at the upper middle of the
// display); 1 when it exists. Shown when show is set.
inline int create_low_main_window(bool show)
{
    if (app_register_classes(GetModuleHandleA(nullptr)) != 1)
        return 0;
    g_cfg_window_left = 0;
    g_cfg_window_top = 620;
    if (tbl_create_main_window() != 1)
        return 0;
    if (show)
        ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
    return 1;
}

// Destroys the main window when a test left one (its destroy runs the
// program's orderly exit, which is then allowed to run again).
inline void destroy_test_main_window()
{
    if (g_tbl_main_window)
        DestroyWindow(g_tbl_main_window);
    g_app_shutdown_done = 0;
}

// The part of a hand's card that the name blocks leave in sight: a block
// drawn over the lower edge of a hand (its top one row up into the cards)
// cuts the card there.
inline RECT card_in_sight(RECT r)
{
    for (int slot = 1; slot <= 4; slot++) {
        const RECT &b = g_paint_name_rects_drawn[slot];
        if (b.right > r.left && b.left < r.right && b.top > r.top && b.top < r.bottom)
            r.bottom = b.top;
    }
    return r;
}

// Loads the English catalogue from the program folder, as start-up does
// (the catalogues are read by paths relative to that folder); 1 when loaded.
inline int load_english_catalogue()
{
    char folder[MAX_PATH];
    GetModuleFileNameA(nullptr, folder, sizeof folder);
    *strrchr(folder, '\\') = 0;
    char previous[MAX_PATH];
    GetCurrentDirectoryA(sizeof previous, previous);
    SetCurrentDirectoryA(folder);
    int loaded = cfg_load_languages_from(folder, "09");
    SetCurrentDirectoryA(previous);
    return loaded;
}

// The main window of the painter tests, never shown (they look at its
// off-screen picture): the narrow layout's defaults and built-in colours,
// the English catalogue when asked for, the classes registered, the
// start-up brushes made and the felt off; adjust, when given, changes
// settings just before the window is made. 1 when the window exists.
inline int create_painter_window(void (*adjust)() = nullptr, bool catalogue = false)
{
    set_narrow_screen_defaults();
    if (catalogue && load_english_catalogue() != 1)
        return 0;
    if (app_register_classes(GetModuleHandleA(nullptr)) != 1)
        return 0;
    cfg_create_start_brushes();
    g_cfg_felt_table = 0;
    if (adjust)
        adjust();
    return tbl_create_main_window();
}

// Registers the classes, loads the English table afresh from the source
// tree's catalogue and makes the main window; 1 when it exists.
inline int create_window_with_source_catalogue()
{
    if (app_register_classes(GetModuleHandleA(nullptr)) != 1)
        return 0;
    lang_free_table(&g_lang_english_table);
    if (lang_load_table("09", &g_lang_english_table, CORVANE_SOURCE_DIR "/languages/", "c") != 0)
        return 0;
    return tbl_create_main_window();
}

// One whole paint of the table into the frame's off-screen picture.
inline void paint_offscreen(HWND window)
{
    HDC dc = CreateCompatibleDC(nullptr);
    paint_table_to_dc(window, dc);
    DeleteDC(dc);
}

// The off-screen picture of the last paint as a PNG in bin\screenshots.
inline bool save_offscreen_png(const char *name)
{
    BITMAP info = {};
    GetObjectA(g_tbl_offscreen_bitmap, sizeof info, &info);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, g_tbl_offscreen_bitmap);
    RECT all = {0, 0, info.bmWidth, info.bmHeight};
    bool saved = test_save_dc_png(dc, all, screenshot_folder() + "\\" + name);
    SelectObject(dc, old);
    DeleteDC(dc);
    return saved;
}
