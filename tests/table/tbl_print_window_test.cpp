// Printing under Wine onto a page of memory: the print command of the real
// "New Deal Window" and a window without a toolbar go through the printer
// calls of g_tbl_printer, here a white page of known size; the test reads
// where the window's picture, its title and the copyright line landed.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/tbl_commands.h"
#include "movie/deal_files.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_print.h"
#include "table/tbl_print_rules.h"
#include "tests/app/app_platform_fake.h"
#include "tests/table/table_fixture.h"
#include "tourney/trn_services.h"

namespace {

// The page: a white top-down 32-bit picture behind a memory DC, and what
// the printer was asked to do.
struct Page {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    uint32_t *bits = nullptr;
    int width = 0, height = 0;
    bool cancel = false;
    int start_doc = 1, start_page = 1, end_page = 1, end_doc = 1;
    std::vector<std::string> calls;
    std::string document_name;

    void make(int w, int h)
    {
        width = w;
        height = h;
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, (void **)&bits, nullptr, 0);
        old = SelectObject(dc, bitmap);
        memset(bits, 0xFF, (size_t)w * h * 4);
    }
    void free()
    {
        if (dc) {
            SelectObject(dc, old);
            DeleteDC(dc);
        }
        if (bitmap)
            DeleteObject(bitmap);
        *this = Page();
    }
    // 0xRRGGBB of a page pixel.
    uint32_t at(int x, int y) const { return bits[(size_t)y * width + x] & 0xFFFFFF; }
    bool blank() const
    {
        for (size_t i = 0; i < (size_t)width * height; i++)
            if ((bits[i] & 0xFFFFFF) != 0xFFFFFF)
                return false;
        return true;
    }
    // The rightmost column with ink (not white) in rows top..bottom-1, or -1.
    int ink_right(int top, int bottom) const
    {
        for (int x = width - 1; x >= 0; x--)
            for (int y = top > 0 ? top : 0; y < bottom && y < height; y++)
                if (at(x, y) != 0xFFFFFF)
                    return x;
        return -1;
    }
    bool has_black(int left, int top, int right, int bottom) const
    {
        for (int y = top; y < bottom; y++)
            for (int x = left; x < right; x++)
                if (at(x, y) == 0)
                    return true;
        return false;
    }
};

Page g_page;

HDC fake_choose()
{
    g_page.calls.push_back("dialog");
    return g_page.cancel ? nullptr : g_page.dc;
}
void fake_size(HDC, int *w, int *h)
{
    *w = g_page.width;
    *h = g_page.height;
}
int fake_start_doc(HDC, const DOCINFOA *document)
{
    g_page.calls.push_back("start doc");
    g_page.document_name = document && document->lpszDocName ? document->lpszDocName : "";
    return g_page.start_doc;
}
int fake_start_page(HDC)
{
    g_page.calls.push_back("start page");
    return g_page.start_page;
}
int fake_end_page(HDC)
{
    g_page.calls.push_back("end page");
    return g_page.end_page;
}
int fake_end_doc(HDC)
{
    g_page.calls.push_back("end doc");
    return g_page.end_doc;
}
int fake_abort_doc(HDC)
{
    g_page.calls.push_back("abort doc");
    return 1;
}
void fake_delete(HDC)
{
    g_page.calls.push_back("delete");
}

const TblPrinterCalls k_fake_printer = {fake_choose,   fake_size,    fake_start_doc, fake_start_page,
                                        fake_end_page, fake_end_doc, fake_abort_doc, fake_delete};

std::string joined(const std::vector<std::string> &calls)
{
    std::string s;
    for (const std::string &c : calls)
        s += c + ";";
    return s;
}

uint32_t rgb_of(COLORREF c)
{
    return (uint32_t)GetRValue(c) << 16 | (uint32_t)GetGValue(c) << 8 | GetBValue(c);
}

// A window with no toolbar, like the convention-card window: red above,
// blue below, and its lowest 30 rows green.
LRESULT CALLBACK blocks_proc(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        RECT c;
        GetClientRect(window, &c);
        auto fill = [&](int top, int bottom, COLORREF colour) {
            RECT r = {0, top, c.right, bottom};
            HBRUSH b = CreateSolidBrush(colour);
            FillRect(dc, &r, b);
            DeleteObject(b);
        };
        fill(0, c.bottom / 2, RGB(255, 0, 0));
        fill(c.bottom / 2, c.bottom - 30, RGB(0, 0, 255));
        fill(c.bottom - 30, c.bottom, RGB(0, 255, 0));
        EndPaint(window, &ps);
        return 0;
    }
    return DefWindowProcA(window, message, w, l);
}

HWND make_blocks_window(int client_width, int client_height)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = blocks_proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "CorvanePrintBlocks";
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassA(&wc);
    RECT r = {0, 0, client_width, client_height};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    HWND window = CreateWindowA("CorvanePrintBlocks", "Convention card", WS_OVERLAPPEDWINDOW, 10, 10,
                                r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    return window;
}

class TblPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_printer = g_tbl_printer;
        g_tbl_printer = k_fake_printer;
        g_fake.boxes.clear();
        g_fake.box_answer = IDOK;
        g_net_online = 0;
        g_match_score_sheet_shown = 0;
        saved_language = g_cfg_ui_language;
    }
    void TearDown() override
    {
        g_tbl_printer = saved_printer;
        g_page.free();
        g_cfg_ui_language = saved_language;
        g_match_score_sheet_shown = 0;
        if (blocks)
            DestroyWindow(blocks);
        destroy_test_main_window();
    }
    // The real main window on screen with its table painted.
    void show_main_window()
    {
        ASSERT_EQ(1, load_english_catalogue());
        // The classes stay registered for the process.
        static const int registered = app_register_classes(GetModuleHandleA(nullptr));
        ASSERT_EQ(1, registered);
        // Wholly on the screen: the picture is read from it.
        g_cfg_window_left = 0;
        g_cfg_window_top = 0;
        ASSERT_EQ(1, tbl_create_main_window());
        ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
        open_sample_deal_face_up();
        if (GetWindowTextLengthA(g_tbl_main_window) == 0)
            SetWindowTextA(g_tbl_main_window, "Corvane - first deal");
        RedrawWindow(g_tbl_main_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    void print_command()
    {
        SendMessageA(g_tbl_main_window, WM_COMMAND, MAKEWPARAM(CMD_PRINT, 0), 0);
    }
    TblPrinterCalls saved_printer;
    int saved_language = 0;
    HWND blocks = nullptr;
};

// Faults: the picture placed or sized off the page layout, flipped upside
// down (the bitmap is bottom-up), taken with the toolbar, shrunk instead of
// stretched; the title or footer not written; the document unnamed; a page
// or document left open.
TEST_F(TblPrint, ThePrintCommandStretchesTheTablePictureOntoThePage)
{
    show_main_window();
    RECT client;
    GetClientRect(g_tbl_main_window, &client);
    ASSERT_GT(g_tbl_toolbar_height, 0) << "the viewer's toolbar is built";
    const int iw = client.right, ih = client.bottom - g_tbl_toolbar_height;
    // A page on which the picture is twice its size: every window pixel a
    // block of 2 x 2 page pixels.
    g_page.make(iw * 10 / 4, iw * 10 / 4 * 4 / 3);
    print_command();
    EXPECT_EQ("dialog;start doc;start page;end page;end doc;delete;", joined(g_page.calls));
    EXPECT_EQ("Velmora Inc.", g_page.document_name);
    EXPECT_TRUE(g_fake.boxes.empty());

    TblPrintLayout l;
    ASSERT_TRUE(tbl_print_page_layout(g_page.width, g_page.height, iw, ih, 0, &l));
    ASSERT_EQ(2 * iw, l.width);
    ASSERT_EQ(2 * ih, l.height);
    // The window's own pixels, sampled on a grid, land in their blocks.
    HDC window_dc = GetDC(g_tbl_main_window);
    int mismatches = 0;
    std::vector<uint32_t> seen;
    for (int sy = 0; sy < ih; sy += ih / 23)
        for (int sx = 0; sx < iw; sx += iw / 17) {
            const uint32_t want = rgb_of(GetPixel(window_dc, sx, sy));
            if (g_page.at(l.x + 2 * sx + 1, l.y + 2 * sy + 1) != want && ++mismatches < 5)
                ADD_FAILURE() << "window pixel " << sx << "," << sy;
            if (std::find(seen.begin(), seen.end(), want) == seen.end())
                seen.push_back(want);
        }
    // The lowest row above the toolbar is the picture's last row.
    const uint32_t last_row = rgb_of(GetPixel(window_dc, iw / 2, ih - 1));
    ReleaseDC(g_tbl_main_window, window_dc);
    EXPECT_EQ(0, mismatches);
    EXPECT_GE(seen.size(), 3u) << "the table shows more than one colour";
    EXPECT_EQ(last_row, g_page.at(l.x + iw, l.y + l.height - 1));
    EXPECT_EQ(0xFFFFFFu, g_page.at(l.x + iw, l.y + l.height + 1)) << "the toolbar is not printed";
    // Nothing beside or below the picture but the two text lines.
    EXPECT_EQ(0xFFFFFFu, g_page.at(l.x - 1, l.y + l.height / 2));
    EXPECT_EQ(0xFFFFFFu, g_page.at(l.x + l.width, l.y + l.height / 2));

    // The title (the window's text, in black) above the picture.
    char title[101];
    ASSERT_GT(GetWindowTextA(g_tbl_main_window, title, sizeof title), 0);
    SIZE extent;
    GetTextExtentPoint32A(g_page.dc, title, lstrlenA(title), &extent);
    const int title_top = l.y - extent.cy * 13 / 10;
    EXPECT_TRUE(g_page.has_black(l.x, title_top, l.x + extent.cx, title_top + extent.cy));
    EXPECT_EQ(0xFFFFFFu, g_page.at(l.x, title_top - 2)) << "nothing above the title line";
}

// Faults: the Dutch line for another language or the English one for
// Dutch; the footer written over the picture instead of below it.
TEST_F(TblPrint, TheFooterUnderThePictureFollowsTheLanguage)
{
    blocks = make_blocks_window(200, 150);
    for (int language : {3, 2}) {
        SCOPED_TRACE(language);
        g_cfg_ui_language = language;
        g_page.make(1000, 1400);
        ASSERT_EQ(1, tbl_print_window(blocks));
        const char *footer = tbl_print_footer(language);
        SIZE extent;
        GetTextExtentPoint32A(g_page.dc, footer, lstrlenA(footer), &extent);
        TblPrintLayout l;
        ASSERT_TRUE(tbl_print_page_layout(1000, 1400, 200, 150, extent.cy, &l));
        const int right = g_page.ink_right(l.y + l.height + 1, g_page.height);
        EXPECT_LE(right, l.x + extent.cx);
        EXPECT_GE(right, l.x + extent.cx - 12) << "the line of this language ends there";
        EXPECT_TRUE(g_page.has_black(l.x, l.footer_y, l.x + extent.cx, l.footer_y + extent.cy));
        g_page.free();
    }
}

// Faults: a window without a toolbar losing the toolbar's rows (the green
// bottom stripe cut off); a tall window stretched past the page's bottom.
TEST_F(TblPrint, AWindowWithoutToolbarKeepsItsRowsAndATallOneFitsThePage)
{
    show_main_window(); // g_tbl_toolbar_height is the main window's
    ASSERT_GT(g_tbl_toolbar_height, 0);
    blocks = make_blocks_window(120, 300);
    g_page.make(480, 640);
    ASSERT_EQ(1, tbl_print_window(blocks));
    // 80 % of 640 high: 512 x (512 x 120 / 300 = 204) at (48, 64).
    EXPECT_EQ(0xFF0000u, g_page.at(48 + 102, 64 + 10)) << "red top";
    EXPECT_EQ(0x0000FFu, g_page.at(48 + 102, 64 + 300)) << "blue middle";
    EXPECT_EQ(0x00FF00u, g_page.at(48 + 102, 64 + 512 - 3)) << "the lowest rows kept";
    EXPECT_EQ(0xFFFFFFu, g_page.at(48 + 102, 64 + 512 + 1)) << "nothing below the picture";
    EXPECT_EQ(0x0000FFu, g_page.at(48 + 204 - 2, 64 + 300));
    EXPECT_EQ(0xFFFFFFu, g_page.at(48 + 204 + 1, 64 + 300)) << "not wider than its shape";
}

// Faults: a refused document or page reported as printed; the page drawn
// without a document; a started document left open; the user not told;
// a cancelled dialog or a closed window giving a message or a print.
TEST_F(TblPrint, ARefusedDocumentOrPageIsReportedAndNothingIsPrinted)
{
    blocks = make_blocks_window(200, 150);
    struct Case {
        const char *what;
        bool cancel;
        int start_doc, start_page, end_page;
        int result;
        const char *calls;
        size_t boxes;
    } cases[] = {
        {"doc refused", false, 0, 1, 1, 0, "dialog;start doc;delete;", 1},
        {"doc error", false, SP_ERROR, 1, 1, 0, "dialog;start doc;delete;", 1},
        {"page refused", false, 1, 0, 1, 0, "dialog;start doc;start page;abort doc;delete;", 1},
        {"page not ended", false, 1, 1, 0, 0, "dialog;start doc;start page;end page;abort doc;delete;", 1},
        {"dialog cancelled", true, 1, 1, 1, 0, "dialog;", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_page.make(480, 640);
        g_page.cancel = c.cancel;
        g_page.start_doc = c.start_doc;
        g_page.start_page = c.start_page;
        g_page.end_page = c.end_page;
        g_fake.boxes.clear();
        EXPECT_EQ(c.result, tbl_print_window(blocks));
        EXPECT_EQ(c.calls, joined(g_page.calls));
        ASSERT_EQ(c.boxes, g_fake.boxes.size());
        if (c.boxes) {
            EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find("printer"));
            EXPECT_EQ((UINT)MB_OK, g_fake.boxes[0].type & MB_TYPEMASK);
        }
        if (c.start_page != 1 || c.start_doc != 1) {
            EXPECT_TRUE(g_page.blank()) << "nothing drawn outside a page";
        }
        g_page.free();
    }
    DestroyWindow(blocks);
    g_page.make(480, 640);
    EXPECT_EQ(0, tbl_print_window(blocks)) << "a closed window";
    EXPECT_TRUE(g_page.calls.empty()) << "no dialog for it";
    blocks = nullptr;
}

// Faults: the export question skipped, or asked online or without the
// score sheet; Yes still printing; No not printing.
TEST_F(TblPrint, WithTheScoreSheetShownOfflineTheUserMayExportInstead)
{
    show_main_window(); // with the sample deal, which the export reopens
    struct Case {
        const char *what;
        int online, sheet, answer;
        size_t questions;
        bool printed;
    } cases[] = {
        {"sheet offline, Yes", 0, 1, IDYES, 1, false},
        {"sheet offline, No", 0, 1, IDNO, 1, true},
        {"sheet online", 1, 1, IDYES, 0, true},
        {"no sheet", 0, 0, IDYES, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_page.make(480, 640);
        g_net_online = c.online;
        g_match_score_sheet_shown = c.sheet;
        g_fake.box_answer = c.answer;
        g_fake.boxes.clear();
        print_command();
        g_net_online = 0;
        ASSERT_EQ(c.questions, g_fake.boxes.size());
        if (c.questions) {
            EXPECT_EQ("Message", g_fake.boxes[0].caption);
            EXPECT_EQ((UINT)MB_YESNO, g_fake.boxes[0].type & MB_TYPEMASK);
        }
        EXPECT_EQ(c.printed, !g_page.calls.empty());
        g_page.free();
    }
    g_deal_match_building[0] = 0;
}

} // namespace
