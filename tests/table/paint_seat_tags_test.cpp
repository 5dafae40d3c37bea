// The user's own table on the real "New Deal Window" under Wine, painted off
// screen: an empty seat's name block worded by the lobby (the prompt to sit
// with the open seat's mark, or the name the seat is kept for in the
// reservation colours). The texts are read back as ink and compared with
// the expected text drawn in the same font.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/srv_state.h"
#include "lobby/lobby_records.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_tables.h"
#include "paint/paint_name_blocks.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/prob_play.h"

namespace {

// Catalogue texts of these tests, distinct from the shipped ones.
const char k_texts[] = "AF004\tTake {1} now\n"
                       "AF069\tKept for {1}\n";

const int k_me = 7, k_zed = 21;
// The open seat's mark's colour (tools/make_art.py).
const COLORREF k_open = RGB(240, 240, 240);

bool dark(COLORREF c)
{
    return c != CLR_INVALID && GetRValue(c) < 64 && GetGValue(c) < 64 && GetBValue(c) < 64;
}

// The dark pixels of an area, cut to their bounding box, one string a row.
using Ink = std::vector<std::string>;
template <class Pixel> Ink ink_of(Pixel pixel, int left, int top, int right, int bottom)
{
    int x0 = right, x1 = left - 1, y0 = bottom, y1 = top - 1;
    for (int y = top; y < bottom; y++)
        for (int x = left; x < right; x++)
            if (dark(pixel(x, y))) {
                x0 = x < x0 ? x : x0;
                x1 = x > x1 ? x : x1;
                y0 = y < y0 ? y : y0;
                y1 = y > y1 ? y : y1;
            }
    Ink ink;
    for (int y = y0; y <= y1; y++) {
        std::string row;
        for (int x = x0; x <= x1; x++)
            row += dark(pixel(x, y)) ? '#' : '.';
        ink.push_back(row);
    }
    return ink;
}

// The ink of text written black in font on a background (the edges of the
// letters are blended into it).
Ink text_ink(HFONT font, const std::string &text, COLORREF background = RGB(255, 255, 255))
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 800, 60);
    HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    RECT all = {0, 0, 800, 60};
    HBRUSH fill = CreateSolidBrush(background);
    FillRect(dc, &all, fill);
    DeleteObject(fill);
    HGDIOBJ old_font = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, 4, 4, text.c_str(), (int)text.size());
    Ink ink = ink_of([&](int x, int y) { return GetPixel(dc, x, y); }, 0, 0, 800, 60);
    SelectObject(dc, old_font);
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return ink;
}

template <class Pixel> int count_of(Pixel pixel, COLORREF colour, int left, int top, int right, int bottom)
{
    int n = 0;
    for (int y = top; y < bottom; y++)
        for (int x = left; x < right; x++)
            n += pixel(x, y) == colour;
    return n;
}

class OwnTable : public ::testing::Test {
protected:
    HWND window = nullptr;
    TableRecord table{};
    char type_name[30] = "";
    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window());
        window = g_tbl_main_window;
        g_tbl_followed_seat = 0;
        g_tbl_shown_seat = 0;
        open_sample_deal_face_up();
        g_prob_seat_on_turn = 0;
        ASSERT_EQ(0, lang_load_table_text("09", &g_lang_current_table, k_texts));
        g_net_online = 1;
        g_net_own_player = k_me;
        snprintf(g_srv_player_names[k_me], SRV_NAME_SIZE, "marit");
        snprintf(g_srv_player_names[k_zed], SRV_NAME_SIZE, "zed");
        table.host = k_me;
        table.type = 1;
        table.room = -1;
        table.channel = -1;
        table.kibitzing = 2;
        g_srv_player_table[k_me] = &table;
        memcpy(type_name, g_cfg_table_type_names[1], sizeof type_name);
    }
    void TearDown() override
    {
        memcpy(g_cfg_table_type_names[1], type_name, sizeof type_name);
        g_srv_player_table[k_me] = nullptr;
        g_srv_player_names[k_me][0] = g_srv_player_names[k_zed][0] = 0;
        g_net_own_player = 0;
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_table_kind = 0;
        g_lobby_row_hover = -1;
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        lang_free_table(&g_lang_current_table);
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
    }
};

class SeatTags : public OwnTable {
protected:
    void SetUp() override
    {
        OwnTable::SetUp();
        g_lobby_view = -4;
        g_net_table_kind = 1;
    }
    // South's block as painted: its rectangle, and its text's ink in the
    // block's font.
    RECT south;
    TestPixels painted;
    void paint()
    {
        paint_offscreen(window);
        painted = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        south = g_paint_name_rects_drawn[tbl_seat_to_slot(1)];
    }
    COLORREF at(int x, int y) const { return painted.at(x, y); }
    // The text right of the compass letter box, inside the block's border
    // and clear of its rounded corners.
    Ink name_ink() const
    {
        return ink_of([&](int x, int y) { return at(x, y); }, south.left + 31, south.top + 1,
                      south.right - 6, south.bottom - 1);
    }
    Ink expected(const char *text, COLORREF background) const
    {
        return text_ink(g_cfg_pictures_of_cards == 1 ? g_tbl_font_list : g_tbl_font_call, text,
                        background);
    }
    int open_marks() const
    {
        return count_of([&](int x, int y) { return at(x, y); }, k_open, south.left, south.top,
                        south.right, south.bottom);
    }
};

// Catches: an empty seat of the user's table showing the bare seat name
// instead of the lobby's prompt to sit (the seat wording not wired to the
// name block), the open seat's mark missing beside the prompt, or still
// drawn once a player sits there.
TEST_F(SeatTags, EmptySeatShowsThePromptToSitWithTheOpenSeatMark)
{
    paint();
    ASSERT_LT(south.left, south.right);
    const std::string prompt = std::string("Take ") + g_app_seat_names[1] + " now";
    EXPECT_EQ(expected(prompt.c_str(), g_cfg_bg_names), name_ink());
    EXPECT_GT(open_marks(), 100);
    EXPECT_EQ(g_cfg_bg_names, at(south.right - 8, (south.top + south.bottom) / 2));

    g_srv_table_seats[1] = k_zed;
    table.seat[1] = k_zed;
    paint();
    EXPECT_EQ(expected("zed", g_cfg_bg_names), name_ink());
    EXPECT_LT(open_marks(), 10);
}

// Catches: a seat kept for somebody shown as a prompt to sit or by its seat
// name, the reservation's colours not given to the block, the user's own
// reservation (named in other letter case) not told from another's, and
// the open seat's mark drawn on a reserved seat.
TEST_F(SeatTags, ReservedSeatShowsTheNameInTheReservationColours)
{
    snprintf(table.reserved[1], sizeof table.reserved[1], "zed");
    paint();
    const int mid = (south.top + south.bottom) / 2;
    EXPECT_EQ(expected("Kept for zed", g_cfg_bg_reserved_no), name_ink());
    EXPECT_EQ(g_cfg_bg_reserved_no, at(south.right - 8, mid));
    EXPECT_LT(open_marks(), 10);

    snprintf(table.reserved[1], sizeof table.reserved[1], "MARIT");
    paint();
    EXPECT_EQ(expected("Kept for MARIT", g_cfg_bg_reserved_yes), name_ink());
    EXPECT_EQ(g_cfg_bg_reserved_yes, at(south.right - 8, mid));
}

} // namespace
