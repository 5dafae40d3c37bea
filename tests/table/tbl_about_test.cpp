// The About box and the book splash through the real dialog under Wine:
// command 1073 and tbl_show_about_dialog run the real template in its modal
// loop, and timer steps inside that loop read the window's size, its button
// and its pixels, then close it with real messages.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "core/app_globals.h"
#include "core/lang_table.h"
#include "core/net_session.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "core/upg_version.h"
#include "movie/book_header.h"
#include "movie/deal_pictures.h"
#include "paint/kit/paint_fonts.h"
#include "table/tbl_about.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/trainer_services.h"

namespace {

std::vector<std::function<void(HWND)>> g_steps;
size_t g_next_step;
int g_ticks;
HWND g_seen_owner;
std::string g_seen_template;

// The dialog the program is running: the one enabled top-level dialog of
// this thread.
HWND running_dialog()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM out) CALLBACK -> BOOL {
            char cls[32] = "";
            GetClassNameA(w, cls, sizeof cls);
            if (std::string(cls) == "#32770" && IsWindowVisible(w)) {
                *(HWND *)out = w;
                return FALSE;
            }
            return TRUE;
        },
        (LPARAM)&found);
    return found;
}

void CALLBACK step_timer(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = running_dialog();
    if (!dialog)
        return;
    if (g_next_step < g_steps.size()) {
        g_steps[g_next_step++](dialog);
    } else if (++g_ticks > 100) {
        ADD_FAILURE() << "the dialog did not end";
        EndDialog(dialog, IDABORT);
    }
}

INT_PTR run_real_dialog(const char *name)
{
    g_seen_template = name;
    g_seen_owner = g_fake.dialog_owner;
    UINT_PTR timer = SetTimer(nullptr, 0, 30, step_timer);
    INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), name, g_fake.dialog_owner,
                                     g_fake.dialog_proc, g_fake.dialog_param);
    KillTimer(nullptr, timer);
    return result;
}

RECT client_of(HWND w)
{
    RECT r = {0, 0, 0, 0};
    GetClientRect(w, &r);
    return r;
}

// The client area as it is on the screen, painted first.
TestPixels painted(HWND dialog)
{
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC dc = GetDC(dialog);
    TestPixels p = TestPixels::of_dc(dc, client_of(dialog));
    ReleaseDC(dialog, dc);
    return p;
}

bool any_of_colour(const TestPixels &p, RECT r, COLORREF c)
{
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            if (p.at(x, y) == c)
                return true;
    return false;
}

SIZE extent(HFONT font, const std::string &text)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE s = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &s);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return s;
}

std::string version_line()
{
    char format[LANG_SCRATCH_SIZE] = "", line[LANG_SCRATCH_SIZE] = "";
    lang_text("AA000", format, sizeof format);
    lang_format1(format, line, sizeof line, upg_version_text());
    return line;
}

HBITMAP load_picture(const char *name)
{
    return (HBITMAP)LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0,
                               LR_CREATEDIBSECTION);
}

class AboutBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, create_window_with_source_catalogue());
        paint_create_fonts();
        ASSERT_NE(nullptr, g_paint_font_heading);
        ASSERT_NE(nullptr, g_paint_font_small_bold);
        logo = load_picture("MOVOLA");
        service = load_picture("VELMORA");
        g_tbl_logo_bitmap = logo;
        g_tbl_service_bitmap = service;
        g_fake.dialog_answer = run_real_dialog;
        g_steps.clear();
        g_next_step = 0;
        g_ticks = 0;
        g_trainer_document_mode = 0;
        g_tbl_hand_end_state = 0;
        g_app_wine_mode = 0;
    }
    void TearDown() override
    {
        g_fake.dialog_answer = nullptr;
        g_trainer_document_mode = 0;
        g_tbl_hand_end_state = 0;
        g_app_wine_mode = 0;
        g_tbl_logo_bitmap = g_tbl_service_bitmap = nullptr;
        DeleteObject(logo);
        DeleteObject(service);
        deal_free_picture_slot(DEAL_BOOK_PICTURE_SLOT);
        destroy_test_main_window();
        lang_free_table(&g_lang_english_table);
    }
    HBITMAP logo = nullptr, service = nullptr;
};

// Catches: a box of the wrong size or not centred; a button missing, in the
// wrong place or size, without its font or its default style; a caption
// other than "About Halvend"; an owner where the About box has none.
TEST_F(AboutBox, SizeCaptionAndButton)
{
    g_steps.push_back([](HWND dialog) {
        RECT w;
        GetWindowRect(dialog, &w);
        const int width = 419 + 2 * GetSystemMetrics(SM_CXFRAME) + 310;
        EXPECT_EQ(width, w.right - w.left);
        EXPECT_EQ(420, w.bottom - w.top);
        EXPECT_EQ((g_fake.screen_width - width) / 2, w.left);
        EXPECT_EQ((g_fake.screen_height - 420) / 2, w.top);
        char caption[64] = "";
        GetWindowTextA(dialog, caption, sizeof caption);
        EXPECT_STREQ("About Halvend", caption);

        const RECT c = client_of(dialog);
        HWND ok = GetDlgItem(dialog, IDOK);
        ASSERT_NE(nullptr, ok);
        RECT b;
        GetWindowRect(ok, &b);
        MapWindowPoints(HWND_DESKTOP, dialog, (POINT *)&b, 2);
        EXPECT_EQ((int)(c.right * 0.25), b.left);
        EXPECT_EQ(c.bottom - 40, b.top);
        EXPECT_EQ((int)(c.right * 0.5), b.right - b.left);
        EXPECT_EQ(35, b.bottom - b.top);
        char text[16] = "";
        GetWindowTextA(ok, text, sizeof text);
        EXPECT_STREQ("&OK", text);
        EXPECT_TRUE(GetWindowLongA(ok, GWL_STYLE) & BS_DEFPUSHBUTTON);
        EXPECT_EQ((WPARAM)g_paint_font_heading, (WPARAM)SendMessageA(ok, WM_GETFONT, 0, 0));
        // Not opened after a file: no timer closes it.
        EXPECT_FALSE(KillTimer(dialog, TBL_ABOUT_TIMER));
        SendMessageA(ok, BM_CLICK, 0, 0);
    });
    SendMessageA(g_tbl_main_window, WM_COMMAND, MAKEWPARAM(CMD_ABOUT, 0), 0);
    EXPECT_EQ("ABOUT", g_seen_template);
    EXPECT_EQ(nullptr, g_seen_owner);
    EXPECT_EQ(1u, g_next_step) << "the step did not run";
    EXPECT_EQ(1, g_tbl_start_choice);
    EXPECT_EQ(0, g_tbl_splash_mode);
}

// Catches: the About box out of the user's reach (no key, button or menu
// bar sends its command): the window menu carries it and opens the box.
TEST_F(AboutBox, TheWindowMenuOpensIt)
{
    HMENU menu = GetSystemMenu(g_tbl_main_window, FALSE);
    ASSERT_NE(nullptr, menu);
    char text[64] = "";
    ASSERT_LT(0, GetMenuStringA(menu, TBL_SC_ABOUT, text, sizeof text, MF_BYCOMMAND));
    EXPECT_STREQ("&About Halvend...", text);
    g_steps.push_back([](HWND dialog) { SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0); });
    SendMessageA(g_tbl_main_window, WM_SYSCOMMAND, TBL_SC_ABOUT, 0);
    EXPECT_EQ("ABOUT", g_seen_template);
    EXPECT_EQ(1u, g_next_step) << "no About box ran";
}

// Catches: a ground other than cyan or without its black outline; the logo
// or the service picture missing or misplaced; a version line missing, in
// the wrong colour or place, without its shadow, or without the "L" of a
// Wine installation.
TEST_F(AboutBox, GroundPicturesAndVersionLine)
{
    g_app_wine_mode = 1;
    g_steps.push_back([this](HWND dialog) {
        const RECT c = client_of(dialog);
        const TestPixels p = painted(dialog);
        ASSERT_EQ(c.right, p.width());
        // The ground: cyan right of the pictures, a black outline at the edge.
        EXPECT_EQ(RGB(0, 255, 255), p.at(c.right - 20, 100));
        EXPECT_EQ(RGB(0, 255, 255), p.at(c.right - 20, c.bottom - 60));
        EXPECT_EQ(RGB(0, 0, 0), p.at(0, 100));
        EXPECT_EQ(RGB(0, 0, 0), p.at(c.right - 1, 100));

        // The logo at ((w - 419 - 300) / 2, 5), 1:1.
        const int lx = (c.right - 419 - 300) / 2;
        for (POINT at : {POINT{300, 10}, POINT{200, 160}, POINT{40, 58}, POINT{410, 100}})
            EXPECT_EQ(test_bitmap_pixel(logo, at.x, at.y), p.at(lx + at.x, 5 + at.y))
                << at.x << "," << at.y;
        EXPECT_NE(RGB(0, 255, 255), p.at(lx + 300, 15));
        // The service picture at ((w - 693) / 2 - 2, h - 210), left of the button.
        const int sx = (c.right - 693) / 2 - 2, sy = c.bottom - 210;
        for (POINT at : {POINT{5, 5}, POINT{196, 100}, POINT{20, 150}})
            EXPECT_EQ(test_bitmap_pixel(service, at.x, at.y), p.at(sx + at.x, sy + at.y))
                << at.x << "," << at.y;

        // The version line: yellow at (25, 140) over a black shadow one
        // pixel lower right; the "L" after it.
        const std::string line = version_line();
        ASSERT_NE(std::string::npos, line.find(upg_version_text()));
        const SIZE plain = extent(g_paint_font_small_bold, line);
        const SIZE with_l = extent(g_paint_font_small_bold, line + "L");
        const COLORREF yellow = RGB(224, 224, 64);
        EXPECT_TRUE(any_of_colour(p, RECT{25, 140, 25 + plain.cx, 140 + plain.cy}, yellow));
        EXPECT_TRUE(any_of_colour(p, RECT{26, 141, 26 + plain.cx + 1, 141 + plain.cy}, RGB(0, 0, 0)));
        EXPECT_TRUE(any_of_colour(p, RECT{25 + plain.cx, 140, 25 + with_l.cx, 140 + with_l.cy}, yellow))
            << "no L after the version";
        EXPECT_FALSE(any_of_colour(p, RECT{0, 0, c.right, 139}, yellow));
        EXPECT_FALSE(any_of_colour(p, RECT{25 + with_l.cx + 1, 130, c.right, 170}, yellow));

        // A key or a click does not close the About box.
        SendMessageA(dialog, WM_KEYDOWN, 'A', 0);
        SendMessageA(dialog, WM_LBUTTONDOWN, 0, MAKELPARAM(c.right - 20, 100));
    });
    g_steps.push_back([](HWND dialog) {
        EXPECT_TRUE(IsWindowVisible(dialog));
        // The close box closes it.
        SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    tbl_show_about_dialog(0);
    EXPECT_EQ(2u, g_next_step);
    EXPECT_EQ(1, g_tbl_start_choice) << "kind 0 counts as 1";
}

// Catches: an About box right after a file was opened that stays up; the
// silent-reconnect count kept across the box.
TEST_F(AboutBox, AfterAFileWasOpenedTimerClosesIt)
{
    g_tbl_hand_end_state = 99;
    g_net_reconnect_count = 3;
    g_steps.push_back([](HWND dialog) {
        EXPECT_EQ(0, g_net_reconnect_count);
        // The timer is there; its tick ends the box.
        EXPECT_TRUE(KillTimer(dialog, TBL_ABOUT_TIMER));
        SendMessageA(dialog, WM_TIMER, TBL_ABOUT_TIMER, 0);
    });
    tbl_show_about_dialog(1);
    EXPECT_EQ(1u, g_next_step);
}

// Catches: a book without a picture of its own that shows the About box
// instead of the splash; a splash with a caption, a border wider than thin,
// the wrong size or owner; the splash picture offset or with the service
// picture pasted over it; a key, a click or the timer that leaves it open; a
// splash picture kept after the dialog ended.
TEST_F(AboutBox, BookSplashClosesOnKeyClickOrTimer)
{
    HBITMAP splash = load_picture("SPLASH");
    ASSERT_NE(nullptr, splash);
    struct Case {
        const char *name;
        std::function<void(HWND)> close;
    };
    const Case cases[] = {
        {"key", [](HWND d) { PostMessageA(d, WM_KEYDOWN, VK_SPACE, 0); }},
        {"click", [](HWND d) { PostMessageA(d, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10)); }},
        {"timer", [](HWND d) { PostMessageA(d, WM_TIMER, TBL_ABOUT_TIMER, 0); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        g_trainer_document_mode = 5;
        g_steps.clear();
        g_next_step = 0;
        g_ticks = 0;
        g_steps.push_back([&](HWND dialog) {
            RECT w;
            GetWindowRect(dialog, &w);
            EXPECT_EQ(794, w.right - w.left);
            EXPECT_EQ(519, w.bottom - w.top);
            const LONG style = GetWindowLongA(dialog, GWL_STYLE);
            EXPECT_FALSE((style & WS_CAPTION) == WS_CAPTION);
            EXPECT_TRUE(style & WS_BORDER);
            EXPECT_EQ(g_tbl_main_window, GetWindow(dialog, GW_OWNER));
            EXPECT_EQ(nullptr, GetDlgItem(dialog, IDOK));
            EXPECT_EQ(1, g_tbl_splash_mode);
            ASSERT_NE(nullptr, g_tbl_splash_bitmap);
            const TestPixels p = painted(dialog);
            const RECT c = client_of(dialog);
            for (POINT at : {POINT{2, 2}, POINT{c.right - 3, 10}, POINT{397, 455}, POINT{50, c.bottom - 20},
                             POINT{480, 200}})
                EXPECT_EQ(test_bitmap_pixel(splash, at.x, at.y), p.at(at.x, at.y)) << at.x << "," << at.y;
            k.close(dialog);
        });
        tbl_show_about_dialog(0);
        EXPECT_EQ(1u, g_next_step);
        EXPECT_EQ("SPLASH", g_seen_template);
        EXPECT_EQ(g_tbl_main_window, g_seen_owner);
        EXPECT_EQ(nullptr, g_tbl_splash_bitmap);
    }
    DeleteObject(splash);
}

// Catches: a book's own header picture not shown at its own size, or the
// built-in splash picture shown in its place.
TEST_F(AboutBox, BookPictureShownAtItsOwnSize)
{
    g_trainer_document_mode = 5;
    HDC screen = GetDC(nullptr);
    g_book_picture.bitmap = CreateCompatibleBitmap(screen, 300, 180);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, g_book_picture.bitmap);
    RECT all = {0, 0, 300, 180}, corner = {0, 0, 40, 40};
    HBRUSH plum = CreateSolidBrush(RGB(120, 40, 110)), gold = CreateSolidBrush(RGB(230, 180, 20));
    FillRect(memory, &all, plum);
    FillRect(memory, &corner, gold);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(plum);
    DeleteObject(gold);
    ReleaseDC(nullptr, screen);
    g_book_picture.width = 300;
    g_book_picture.height = 180;

    g_steps.push_back([](HWND dialog) {
        RECT w;
        GetWindowRect(dialog, &w);
        EXPECT_EQ(300, w.right - w.left);
        EXPECT_EQ(180, w.bottom - w.top);
        EXPECT_EQ(nullptr, g_tbl_splash_bitmap);
        const TestPixels p = painted(dialog);
        EXPECT_EQ(RGB(230, 180, 20), p.at(5, 5));
        EXPECT_EQ(RGB(120, 40, 110), p.at(200, 100));
        EXPECT_EQ(RGB(120, 40, 110), p.at(p.width() - 2, p.height() - 2));
        PostMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    });
    tbl_show_about_dialog(0);
    EXPECT_EQ(1u, g_next_step);
    EXPECT_EQ("SPLASH", g_seen_template);
}

// An uncompressed 8-bit picture of one colour, as a book's header is stored.
std::string one_colour_bmp(int width, int height, COLORREF colour)
{
    const int row = (width + 3) / 4 * 4;
    const int table = 256 * 4, offset = 14 + 40 + table, pixels = row * height;
    std::string out(offset + pixels, '\0');
    auto put = [&](int at, unsigned value, int bytes) {
        for (int i = 0; i < bytes; i++)
            out[at + i] = (char)((value >> (8 * i)) & 0xff);
    };
    out[0] = 'B';
    out[1] = 'M';
    put(2, offset + pixels, 4);
    put(10, offset, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(34, pixels, 4);
    put(46, 256, 4);
    out[54] = (char)GetBValue(colour);
    out[55] = (char)GetGValue(colour);
    out[56] = (char)GetRValue(colour);
    return out; // every pixel index 0
}

// Without the built-in splash picture a book's About box loads the book's
// header picture itself, from "hands\<code>\<picture>" in the program
// folder, into the book's slot, and shows it at the top.
// Catches: the picture looked for anywhere else or not loaded at all, a
// name leading out of the book's folder followed, or a picture left in the
// slot from a refused name.
TEST_F(AboutBox, WithoutTheSplashPictureTheBookPictureIsLoadedFromItsFolder)
{
    TempFolder folder;
    CreateDirectoryA((folder / "hands").c_str(), nullptr);
    CreateDirectoryA((folder / "hands\\TESTBOOK").c_str(), nullptr);
    write_file(folder / "hands\\TESTBOOK\\HEADER.BMP", one_colour_bmp(40, 20, RGB(200, 30, 60)));
    write_file(folder / "outside.bmp", one_colour_bmp(40, 20, RGB(200, 30, 60)));
    char saved_folder[sizeof g_app_folder];
    memcpy(saved_folder, g_app_folder, sizeof saved_folder);
    snprintf(g_app_folder, sizeof g_app_folder, "%s", folder.path().c_str());
    const HINSTANCE saved_instance = g_app_instance;
    // A module without the program's pictures: "SPLASH" does not load.
    g_app_instance = GetModuleHandleA("kernel32.dll");
    snprintf(g_book_code, sizeof g_book_code, "TESTBOOK");
    struct Case {
        const char *picture;
        bool shown;
    } cases[] = {{"HEADER.BMP", true}, {"..\\..\\outside.bmp", false}, {"MISSING.BMP", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picture);
        deal_free_picture_slot(DEAL_BOOK_PICTURE_SLOT);
        snprintf(g_book_picture_name, sizeof g_book_picture_name, "%s", c.picture);
        g_trainer_document_mode = 5;
        g_steps.clear();
        g_next_step = 0;
        g_ticks = 0;
        g_steps.push_back([&](HWND dialog) {
            EXPECT_EQ(0, g_tbl_splash_mode);
            EXPECT_EQ(c.shown, g_book_picture.bitmap != nullptr);
            if (c.shown) {
                EXPECT_EQ(40, g_book_picture.width);
                EXPECT_EQ(20, g_book_picture.height);
                const TestPixels p = painted(dialog);
                const int x = (p.width() - 40 - 300) / 2;
                EXPECT_EQ(RGB(200, 30, 60), p.at(x + 20, 15));
            }
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        tbl_show_about_dialog(0);
        EXPECT_EQ(1u, g_next_step);
        EXPECT_EQ("ABOUT", g_seen_template);
    }
    g_app_instance = saved_instance;
    memcpy(g_app_folder, saved_folder, sizeof saved_folder);
    g_book_code[0] = g_book_picture_name[0] = 0;
}

} // namespace
