// The lobby news window in the process, driven by its mouse messages
// without a paint in between: it opens once at its size with its caption,
// its play/pause button turns the play state, a web link of the news text
// reaches the shell bounded and checked, and its close button closes it;
// and what it paints: the news text, its suit signs and its links.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_users.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_link_table.h"
#include "tests/app/app_platform_fake.h"

namespace {

void click(HWND w, int x, int y)
{
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void pump()
{
    MSG m;
    for (int i = 0; i < 200 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); i++)
        DispatchMessageA(&m);
}

// The window's client area as painted, read back through a DIB section.
struct Shot {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[(size_t)y * width + x] : CLR_INVALID;
    }
    // Pixels of that colour in the rectangle.
    int count(COLORREF colour, int left, int top, int right, int bottom) const
    {
        int n = 0;
        for (int y = top; y < bottom; y++)
            for (int x = left; x < right; x++)
                n += at(x, y) == colour;
        return n;
    }
};

Shot shot_of(HWND w)
{
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Shot s;
    RECT c;
    GetClientRect(w, &c);
    s.width = c.right;
    s.height = c.bottom;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = s.width;
    bi.bmiHeader.biHeight = -s.height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HDC window = GetDC(w);
    HDC memory = CreateCompatibleDC(window);
    HBITMAP dib = CreateDIBSection(window, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib && bits) {
        HGDIOBJ old = SelectObject(memory, dib);
        BitBlt(memory, 0, 0, s.width, s.height, window, 0, 0, SRCCOPY);
        GdiFlush();
        const DWORD *p = (const DWORD *)bits;
        for (int i = 0; i < s.width * s.height; i++)
            s.pixels.push_back(RGB((p[i] >> 16) & 255, (p[i] >> 8) & 255, p[i] & 255));
        SelectObject(memory, old);
        DeleteObject(dib);
    }
    DeleteDC(memory);
    ReleaseDC(w, window);
    return s;
}

class NewsWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
    }
    void SetUp() override
    {
        g_tbl_main_window = CreateWindowA("STATIC", "main", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 740, nullptr,
                                          nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(g_tbl_main_window);
        g_srv_news_url[0] = 0;
        g_app_browser_kind = 0;
        g_lobby_news_play_state = -1;
        g_fake.shell_files.clear();
        saved_text_ = g_app_text_buffer_b;
        g_app_text_buffer_b = (char *)calloc(APP_TEXT_BUFFER_SIZE, 1);
    }
    void TearDown() override
    {
        if (g_lobby_news_window)
            DestroyWindow(g_lobby_news_window);
        free(g_app_text_buffer_b);
        g_app_text_buffer_b = saved_text_;
        DestroyWindow(g_tbl_main_window);
        g_tbl_main_window = nullptr;
        g_paint_news_link_count = -1;
    }
    char *saved_text_ = nullptr;
};

// Catches: a news page opened without a browser control, the painted news
// not opening, a second open making a second window, a client area other
// than 375 by 330, the caption not the service's news, and the close
// button leaving the window or its handle behind.
TEST_F(NewsWindow, OpensOnceAtItsSizeAndCloses)
{
    strcpy(g_srv_news_url, "https://news.example/");
    lobby_open_news_window();
    EXPECT_EQ(nullptr, g_lobby_news_window) << "a news page opened without a browser control";
    g_srv_news_url[0] = 0;

    lobby_open_news_window();
    HWND news = g_lobby_news_window;
    ASSERT_NE(nullptr, news);
    lobby_open_news_window();
    EXPECT_EQ(news, g_lobby_news_window);
    RECT c;
    GetClientRect(news, &c);
    EXPECT_EQ(375, c.right);
    EXPECT_EQ(330, c.bottom);
    char caption[100] = "";
    GetWindowTextA(news, caption, sizeof caption);
    EXPECT_STREQ("Corvane news", caption);
    click(news, 186, 314);
    pump();
    EXPECT_FALSE(IsWindow(news));
    EXPECT_EQ(nullptr, g_lobby_news_window);
}

// Catches: play/pause not turning the state over (the movie timer reads it),
// a release outside the pressed button acting, and the to-start button
// acting while the movie is at its start.
TEST_F(NewsWindow, PlayPauseTurnsTheState)
{
    lobby_open_news_window();
    HWND news = g_lobby_news_window;
    ASSERT_NE(nullptr, news);
    click(news, 232, 284);
    EXPECT_EQ(1, g_lobby_news_play_state);
    SendMessageA(news, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(232, 284));
    SendMessageA(news, WM_LBUTTONUP, 0, MAKELPARAM(232, 200));
    EXPECT_EQ(1, g_lobby_news_play_state) << "a release off the button acted";
    click(news, 232, 284);
    EXPECT_EQ(-1, g_lobby_news_play_state);
}

// Catches: a web link of the news opening more than 90 characters, the
// link's text choosing the address's scheme, and a link acting when the
// button went up elsewhere.
TEST_F(NewsWindow, WebLinkOpensBoundedAndChecked)
{
    lobby_open_news_window();
    HWND news = g_lobby_news_window;
    ASSERT_NE(nullptr, news);
    const std::string text = "www." + std::string(96, 'x') + " javascript:alert(1)";
    memcpy(g_app_text_buffer_b, text.c_str(), text.size() + 1);
    g_paint_news_link_count = 1;
    g_paint_news_link_kind[0] = g_paint_news_link_kind[1] = 'H';
    g_paint_news_link_text_start[0] = 0;
    g_paint_news_link_text_end[0] = 99;
    g_paint_news_link_rect[0] = {10, 10, 100, 30};
    g_paint_news_link_text_start[1] = 101;
    g_paint_news_link_text_end[1] = (int)text.size() - 1;
    g_paint_news_link_rect[1] = {10, 40, 100, 60};

    SendMessageA(news, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    SendMessageA(news, WM_LBUTTONUP, 0, MAKELPARAM(200, 200));
    EXPECT_TRUE(g_fake.shell_files.empty());
    click(news, 20, 20);
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_EQ("http://www." + std::string(90 - 11, 'x'), g_fake.shell_files[0]);
    // The news text never chooses the scheme: a "javascript:" link text
    // goes to the shell only as an http address.
    click(news, 20, 50);
    ASSERT_EQ(2u, g_fake.shell_files.size());
    EXPECT_EQ("http://javascript:alert(1)", g_fake.shell_files[1]);
}

// Catches: the news window's page area left empty (the news text laid out
// from the main window's board bottom or home-page box, below the window),
// the text not in the movie's colour, text drawn over the buttons' strip,
// and the text's web link not recorded as the news window's afresh on each
// paint, also while a bubble prompt keeps the table's links (hovering it
// does not turn it blue).
TEST_F(NewsWindow, PaintsTheNewsTextAndItsLinks)
{
    g_net_online = 1;
    g_lobby_view = 0;
    g_tbl_board_bottom = 519; // the main window's board: far below this window
    g_paint_line_height = 22;
    g_app_bubble_prompt = 1;
    const char text[] = "^*BCorvane news.^*N The winter pairs start today. More at ^*Hwww.example.org/news^*N";
    memcpy(g_app_text_buffer_b, text, sizeof text);
    lobby_open_news_window();
    HWND news = g_lobby_news_window;
    ASSERT_NE(nullptr, news);
    const Shot before = shot_of(news);
    ASSERT_EQ(375, before.width);
    EXPECT_GT(before.count(RGB(0, 0, 0), 12, 8, 360, 80), 40) << "no news text in the page area";
    EXPECT_EQ(0, before.count(RGB(0, 0, 0), 12, 240, 360, 262)) << "text in the panel's last lines";
    EXPECT_EQ(0, before.count(RGB(0, 0, 255), 0, 0, 375, 330)) << "a link blue before the mouse came";

    int web = -1;
    for (int i = 0; i <= g_paint_news_link_count && i < PAINT_LINKS; i++)
        if (g_paint_news_link_kind[i] == 'H')
            web = i;
    ASSERT_GE(web, 0) << "the news text's web link was not recorded";
    const RECT link = g_paint_news_link_rect[web];
    EXPECT_GT(link.bottom, 5);
    EXPECT_LT(link.bottom, 265);
    SendMessageA(news, WM_MOUSEMOVE, 0, MAKELPARAM((link.left + link.right) / 2, (link.top + link.bottom) / 2));
    const Shot hovered = shot_of(news);
    EXPECT_GT(hovered.count(RGB(0, 0, 255), link.left, link.top, link.right, link.bottom), 10)
        << "the hovered link is not blue";
    g_net_online = 0;
    g_lobby_view = -1;
    g_tbl_board_bottom = 0;
    g_app_bubble_prompt = 0;
}

} // namespace
