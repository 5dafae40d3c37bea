// The contents pages in the real "New Deal Window" under Wine: a book's
// contents (view mode 1) and the trainer's (view mode 2) painted by the
// table's own paint into its off-screen picture, read back pixel by pixel;
// and the mouse code's presses and releases on the entries, the page arrows
// and the level buttons at the places the painter published.
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/tbl_contents.h"
#include "core/tbl_state.h"
#include "movie/book_header.h"
#include "movie/lin_deal_state.h"
#include "movie/win/lin_host_win.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_frame.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_contents_mouse.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"

namespace {

const COLORREF k_light_grey = RGB(191, 191, 191), k_black = RGB(0, 0, 0);

class ContentsPage : public ::testing::Test {
protected:
    HWND window = nullptr;
    TestPixels shot;
    void SetUp() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        window = g_tbl_main_window;
        paint_create_fonts();
        g_tbl_contents_layout = ContentsLayout{};
        g_tbl_contents_page = 0;
        g_tbl_chapter = 0;
    }
    void TearDown() override
    {
        g_tbl_view_mode = 0;
        g_lobby_deal_count = 0;
        g_lobby_deal_index = 0;
        g_lin_book_font_set = 0;
        if (g_lin_book_font) {
            DeleteObject(g_lin_book_font);
            g_lin_book_font = nullptr;
        }
        memset(g_book_chapter_titles, 0, sizeof g_book_chapter_titles);
        destroy_test_main_window();
    }
    // A book of count chapters "Chapter 1" ... shown as its contents.
    void open_book(int count, int open_entry)
    {
        memset(g_book_chapter_titles, 0, sizeof g_book_chapter_titles);
        for (int i = 0; i < count; i++)
            snprintf(g_book_chapter_titles[i], BOOK_CHAPTER_TITLE_SIZE, "Chapter %d", i + 1);
        g_lobby_deal_count = count;
        g_lobby_deal_index = open_entry;
        g_tbl_view_mode = 1;
        g_tbl_contents_layout.relayout = 1;
    }
    void paint()
    {
        paint_offscreen(window);
        shot = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    }
    // The row of entry item on the page shown (its column's text area).
    RECT row_of(int item) const
    {
        const ContentsLayout &l = g_tbl_contents_layout;
        for (int c = 0; c <= l.last_column; c++) {
            const int row = item - l.column_first_item[c];
            if (row >= 0 && row < l.column_items[c]) {
                const int top = l.row_top + row * l.row_pitch;
                return {l.column_left[c] + 1, top, l.column_right[c] - 1, top + l.row_height};
            }
        }
        return {0, 0, 0, 0};
    }
    int count(COLORREF c, RECT r) const
    {
        int n = 0;
        for (int y = r.top < 0 ? 0 : r.top; y < r.bottom && y < shot.height(); y++)
            for (int x = r.left < 0 ? 0 : r.left; x < r.right && x < shot.width(); x++)
                n += shot.at(x, y) == c;
        return n;
    }
    POINT inside(int item) const
    {
        RECT r = row_of(item);
        return {r.left + 8, (r.top + r.bottom) / 2};
    }
    void click(POINT p)
    {
        tbl_on_mouse_move(window, p.x, p.y, 0);
        tbl_on_button_down(window, 0, p.x, p.y, MK_LBUTTON);
        tbl_on_left_button_up(window, p.x, p.y, 0);
    }
};

// The open entry's title is light grey (191, 191, 191); the others black.
// Catches: the open chapter not marked, or every title drawn grey.
TEST_F(ContentsPage, OpenEntryTitleIsLightGrey)
{
    open_book(20, 3);
    paint();
    EXPECT_GT(count(k_light_grey, row_of(3)), 5);
    EXPECT_EQ(0, count(k_light_grey, row_of(4)));
    EXPECT_GT(count(k_black, row_of(4)), 5);
    // The entries' column boxes are white.
    RECT box = row_of(0);
    EXPECT_EQ(RGB(255, 255, 255), shot.at(box.right - 3, box.top + 1));
}

// A press on an entry with the pointer over it shows the pressed look: the
// auction brush behind the title (the open entry's title light grey on it).
// Catches: a pressed entry drawn like the others, or the press lost.
TEST_F(ContentsPage, PressedEntryUsesTheAuctionBrush)
{
    open_book(20, 5);
    paint();
    EXPECT_EQ(0, count(g_cfg_bg_auction, row_of(5)));
    const POINT p = inside(5);
    tbl_on_mouse_move(window, p.x, p.y, 0);
    tbl_on_button_down(window, 0, p.x, p.y, MK_LBUTTON);
    EXPECT_EQ(5, g_tbl_contents_layout.pressed_item);
    paint();
    EXPECT_GT(count(g_cfg_bg_auction, row_of(5)), 20);
    EXPECT_GT(count(k_light_grey, row_of(5)), 5);
    EXPECT_EQ(0, count(g_cfg_bg_auction, row_of(6)));
    // Released off the entry: nothing opens, the look goes.
    tbl_on_left_button_up(window, 5, 5, 0);
    EXPECT_EQ(5, g_lobby_deal_index);
    EXPECT_EQ(-1, g_tbl_contents_layout.pressed_item);
    paint();
    EXPECT_EQ(0, count(g_cfg_bg_auction, row_of(5)));
}

// A bk header's font: the page is black, the list at the header's place.
// Catches: the lobby-area colour kept under a book font, or the header's
// list position ignored.
TEST_F(ContentsPage, BookFontGivesABlackPageAtTheHeadersPlace)
{
    open_book(8, 0);
    g_lin_book_font = CreateFontA(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    g_lin_book_font_set = 1;
    memset(g_lin_book_layout, 0, sizeof g_lin_book_layout);
    g_lin_book_layout[0] = 60;  // list left
    g_lin_book_layout[1] = 120; // list top
    g_lin_book_layout[2] = 20;  // row height
    g_lin_book_layout[3] = 4;   // row gap
    paint();
    EXPECT_EQ(k_black, shot.at(5, 5));
    EXPECT_EQ(k_black, shot.at(shot.width() - 40, 60));
    EXPECT_EQ(120, g_tbl_contents_layout.row_top);
    EXPECT_EQ(24, g_tbl_contents_layout.row_pitch);
    EXPECT_GT(count(k_light_grey, row_of(0)), 5);
}

// A click on an entry opens that chapter (it becomes the open entry).
// Catches: a click opening the entry of another row or column, or an entry
// without a title being opened.
TEST_F(ContentsPage, ClickOnAnEntryOpensThatChapter)
{
    open_book(30, 0);
    snprintf(g_book_chapter_titles[20], BOOK_CHAPTER_TITLE_SIZE, "%s", "");
    paint();
    click(inside(17));
    EXPECT_EQ(17, g_lobby_deal_index);
    click(inside(20));
    EXPECT_EQ(17, g_lobby_deal_index);
    EXPECT_EQ(-1, g_tbl_contents_layout.pressed_item);
}

// The arrows turn the page: next on the first page, previous back; the
// painted page then starts where the page table says.
// Catches: an arrow that does not turn the page, one turning past the last
// page, or a previous arrow offered on the first page.
TEST_F(ContentsPage, ArrowsTurnThePages)
{
    open_book(60, 0); // 24 a page: pages 0-2
    paint();
    const ContentsLayout &l = g_tbl_contents_layout;
    ASSERT_EQ(2, l.last_page);
    EXPECT_EQ(-1, contents_hit_arrow(l, l.arrow_rect[1].left - 40, 30));
    ASSERT_GT(l.arrow_rect[1].right, l.arrow_rect[1].left);
    // The places a journey reads: no previous arrow, the next at its centre,
    // the second column's first entry 12.
    EXPECT_EQ(0, (INT_PTR)GetPropA(window, "contents.arrow0"));
    const LPARAM next = (LPARAM)GetPropA(window, "contents.arrow1");
    EXPECT_EQ((l.arrow_rect[1].left + l.arrow_rect[1].right) / 2, LOWORD(next));
    EXPECT_EQ((l.arrow_rect[1].top + l.arrow_rect[1].bottom) / 2, HIWORD(next));
    EXPECT_EQ(12, HIWORD((LPARAM)GetPropA(window, "contents.column1")));
    EXPECT_LE(l.arrow_rect[0].right, l.arrow_rect[0].left);
    auto middle = [](const ContentsRect &r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
    for (int expected : {1, 2}) {
        // Clicked where the window's property says, as a journey does.
        const LPARAM at = (LPARAM)GetPropA(window, "contents.arrow1");
        click(POINT{LOWORD(at), HIWORD(at)});
        EXPECT_EQ(expected, g_tbl_contents_page);
        paint();
        EXPECT_EQ(expected * 24, l.current_page_first);
    }
    // On the last page there is no next arrow; previous goes back.
    EXPECT_LE(l.arrow_rect[1].right, l.arrow_rect[1].left);
    click(middle(l.arrow_rect[0]));
    EXPECT_EQ(1, g_tbl_contents_page);
    paint();
    EXPECT_EQ(24, l.current_page_first);
}

// The trainer's page: a click on a level button makes it the chosen level
// and asks for its list from the first page; the chosen level's rim is lit.
// Catches: a level button that does not choose its level, or the list kept
// on the old level's page.
TEST_F(ContentsPage, LevelButtonChoosesTheLevel)
{
    g_tbl_view_mode = 2;
    g_tbl_contents_page = 2;
    paint();
    const ContentsRect r = g_tbl_contents_layout.level_button_rect[3];
    ASSERT_GT(r.right, r.left);
    click(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    EXPECT_EQ(3, g_tbl_chapter);
    EXPECT_EQ(0, g_tbl_contents_page);
    EXPECT_EQ(0, g_tbl_contents_layout.pressed_level);
    paint();
    // The lit rim of the chosen level (2 pixels outside the button).
    EXPECT_EQ(g_cfg_bg_mouse_over, shot.at((r.left + r.right) / 2, r.top - 1));
}

// The trainer's page with a book's font still set from a book read before:
// its columns are measured in the table's font, so their titles are drawn in
// that font too, ending 5 pixels inside the column's box.
// Catches: a title drawn in another font than it was measured with, running
// into (and cut at) the box's right edge.
TEST_F(ContentsPage, TrainerTitlesStayInsideTheirColumnUnderABooksFont)
{
    memset(g_book_chapter_titles, 0, sizeof g_book_chapter_titles);
    const char *titles[] = {"M-1", "C-1  Incorrect", "C-2", "C-12"};
    for (int i = 0; i < 4; i++)
        snprintf(g_book_chapter_titles[i], BOOK_CHAPTER_TITLE_SIZE, "%s", titles[i]);
    g_lobby_deal_count = 4;
    g_lobby_deal_index = 1;
    g_tbl_chapter = 3;
    g_tbl_view_mode = 2;
    g_tbl_contents_layout.relayout = 1;
    g_lin_book_font = CreateFontA(-30, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    g_lin_book_font_set = 1;
    paint();
    const RECT row = row_of(1);
    ASSERT_GT(row.right, row.left);
    EXPECT_GT(count(k_light_grey, row), 5) << "the open entry's title is not drawn";
    RECT edge = row;
    edge.left = row.right - 4;
    EXPECT_EQ(0, count(k_light_grey, edge)) << "the title runs into the column's right edge";
}

// Entering the trainer's page finds the page that lists the current deal,
// the first page when none does, and gives the window the page's title.
// Catches: the page left where the last list was, a deal off every page
// showing an empty page, or the title left as the last movie's.
TEST_F(ContentsPage, EnteringTheTrainerPageShowsThePageOfTheCurrentDeal)
{
    open_book(60, 0);
    paint(); // the page table: 0-23, 24-47, 48-59
    struct Case {
        int deal, page;
    } cases[] = {{30, 1}, {59, 2}, {5, 0}, {400, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.deal);
        g_lobby_deal_index = c.deal;
        g_tbl_contents_page = 1;
        g_tbl_view_mode = 2;
        tbl_show_trainer_contents();
        EXPECT_EQ(2, g_tbl_view_mode);
        EXPECT_EQ(c.page, g_tbl_contents_page);
    }
    char title[100] = "";
    GetWindowTextA(window, title, sizeof title);
    EXPECT_STREQ("Kestrum 2000 - Table of Contents", title);
    EXPECT_EQ(1, g_lobby_problem_layout);
    g_lobby_problem_layout = 0;
    g_app_bubble_prompt = 0;
}

// Choosing a deal takes the first three letters typed in the id edit, ends
// the edit and leaves the contents page for the deal.
// Catches: the id not taken from the edit (or more than three letters), the
// edit left on the table, or the page still shown after the choice.
TEST_F(ContentsPage, ChoosingADealKeepsTheFirstThreeLettersOfTheUserId)
{
    g_tbl_view_mode = 2;
    g_tbl_chapter = 2;
    g_tbl_user_id_edit = CreateWindowExA(0, "EDIT", "QWERTY", WS_CHILD, 10, 10, 80, 20, window, nullptr,
                                         GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, g_tbl_user_id_edit);
    tbl_select_trainer_deal(7);
    EXPECT_STREQ("QWE", g_tbl_trainer_user_id);
    EXPECT_EQ(nullptr, g_tbl_user_id_edit);
    EXPECT_EQ(0, g_tbl_view_mode);
    EXPECT_EQ(7, g_lobby_deal_index);
    EXPECT_EQ(2, g_tbl_contents_mark_level);
    EXPECT_EQ(7, g_tbl_contents_mark_deal);
}

} // namespace
