// The user's own table on the real "New Deal Window" under Wine, painted off
// screen: an empty seat's name block worded by the lobby (the prompt to sit
// with the open seat's mark, or the name the seat is kept for in the
// reservation colours), and the information box of a table drawn beside its
// host's profile card. The texts are read back as ink and compared with the
// expected text drawn in the same font.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_tables.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_marks.h"
#include "paint/paint_name_blocks.h"
#include "paint/paint_profile_card.h"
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
                       "AF069\tKept for {1}\n"
                       "AC210\tAsk first\n"
                       "AC199\tNo watchers\n"
                       "AC326\tStake {1}\n";

const int k_me = 7, k_zed = 21;
// The marks' colours (tools/make_art.py): the open seat, the lock, the
// no-kibitzers sign and the coin.
const COLORREF k_open = RGB(240, 240, 240), k_lock = RGB(90, 90, 90), k_no = RGB(120, 120, 120),
               k_coin = RGB(40, 160, 40);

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

class TableInfoBox : public OwnTable {
protected:
    void SetUp() override
    {
        OwnTable::SetUp();
        paint_create_fonts();
        ASSERT_NE(nullptr, g_tbl_font_text);
        // The card of the table's host, asked for from its row of the
        // lobby's table list.
        g_lobby_view = 1;
        g_lobby_row_hover = 0;
        snprintf(g_cfg_table_type_names[1], sizeof g_cfg_table_type_names[1], "Main Bridge");
        table.type = 1;
        table.kibitzing = 0;
        table.permission = 10;
        table.stake = 1205;
        snprintf(table.description, sizeof table.description, "Slow play please");
    }
    TestPixels pixels;
    LobbyRect card{}; // what the card reports: itself with the box when attached
    void draw()
    {
        RECT client;
        GetClientRect(window, &client);
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom + 400);
        HGDIOBJ old = SelectObject(dc, bitmap);
        RECT all = {0, 0, client.right, client.bottom + 400};
        FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
        g_paint_card_deferred = 1;
        paint_player_profile(dc, k_me);
        card = g_paint_card_rect;
        pixels = TestPixels::of_dc(dc, all);
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
    }
    COLORREF at(int x, int y) const { return pixels.at(x, y); }
    Ink ink(int left, int top, int right, int bottom) const
    {
        return ink_of([&](int x, int y) { return at(x, y); }, left, top, right, bottom);
    }
    int count(COLORREF colour, int left, int top, int right, int bottom) const
    {
        return count_of([&](int x, int y) { return at(x, y); }, colour, left, top, right, bottom);
    }
};

// Catches: no box beside the card of a table's host, the box not 300 pixels
// left of the card or the card's report (and so its pop-up) not taking the
// box in, the title bar not in the AUCTION colour, a wrong title, the
// permission line without its full stop or lock, the no-kibitzers line
// without its sign, the stake not written as dollars and cents beside the
// coin, the description missing.
TEST_F(TableInfoBox, BoxBesideTheCardTellsTheTable)
{
    draw();
    ASSERT_LT(card.left, card.right);
    ASSERT_EQ(600, card.right - card.left);
    const int left = card.left, right = card.left + 301, top = card.top, bottom = card.bottom;
    EXPECT_EQ(g_cfg_bg_auction, at(left + 4, top + 11));
    EXPECT_EQ(g_cfg_bg_profile, at(left + 3, bottom - 10));
    // The title between the bar's borders.
    EXPECT_EQ(text_ink(g_tbl_font_text, "Main Bridge", g_cfg_bg_auction), ink(left + 5, top + 2, right - 5, top + 20));

    // Two option lines of 16 pixels from 25 below the title's top.
    const int lines = top + 2 + 25;
    EXPECT_EQ(text_ink(g_tbl_font_text, "Ask first."), ink(left + 5, lines, right - 5, lines + 16));
    EXPECT_GT(count(k_lock, left + 5, lines, right - 5, lines + 16), 20);
    EXPECT_EQ(text_ink(g_tbl_font_text, "No watchers"), ink(left + 5, lines + 16, right - 5, lines + 32));
    EXPECT_GT(count(k_no, left + 5, lines + 16, right - 5, lines + 32), 20);

    // Below them the white strip of the stake, 25 high, then the description.
    int strip = lines + 32;
    while (strip < bottom && at(left + 7, strip) != RGB(255, 255, 255))
        strip++;
    int strip_end = strip;
    while (strip_end < bottom && at(left + 7, strip_end) == RGB(255, 255, 255))
        strip_end++;
    ASSERT_EQ(25, strip_end - strip);
    EXPECT_EQ(text_ink(g_tbl_font_text, "Stake $12.05"), ink(left + 5, strip, right - 5, strip_end));
    EXPECT_GT(count(k_coin, left + 5, strip, right - 5, strip_end), 50);
    // (The box's border below it is left out.)
    EXPECT_EQ(text_ink(g_tbl_font_text, "Slow play please", g_cfg_bg_profile), ink(left + 5, strip_end, right - 5, bottom - 3));
}

// Catches: a description that fills its whole field without an end (the
// server's text) read past the field, or written past the box's bottom or
// into the card beside it.
TEST_F(TableInfoBox, LongDescriptionStaysInsideTheBox)
{
    for (size_t i = 0; i < sizeof table.description; i++)
        table.description[i] = i % 4 == 3 ? ' ' : 'W';
    draw();
    ASSERT_EQ(600, card.right - card.left);
    // The text fills the box down to 5 above its bottom and keeps 5 from its
    // sides; nothing lies between it and the border, or below the box.
    const int left = card.left, right = card.left + 301, bottom = card.bottom;
    EXPECT_GT(count(RGB(0, 0, 0), left + 5, bottom - 60, right - 5, bottom - 5), 100);
    EXPECT_EQ(0, count(RGB(0, 0, 0), left + 5, bottom - 5, right - 5, bottom - 3));
    EXPECT_EQ(0, count(RGB(0, 0, 0), right - 5, bottom - 60, right - 3, bottom - 5));
    EXPECT_EQ(0, count(RGB(0, 0, 0), left, bottom + 2, right, bottom + 40));
}

// Catches: a box drawn for a table with nothing to tell, or for a card not
// asked for from a table row (it would hide the lobby beside the card).
TEST_F(TableInfoBox, NoBoxForAPlainTableOrACardFromElsewhere)
{
    TableRecord plain{};
    plain.host = k_me;
    plain.type = 1;
    plain.room = -1;
    plain.kibitzing = 2;
    const struct {
        const char *name;
        TableRecord *table;
        int row;
    } cases[] = {{"plain table", &plain, 0}, {"no table row", &table, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g_srv_player_table[k_me] = c.table;
        g_lobby_row_hover = c.row;
        draw();
        ASSERT_LT(card.left, card.right);
        EXPECT_EQ(300, card.right - card.left);
        EXPECT_EQ(0, count(g_cfg_bg_auction, card.left - 300, card.top, card.left, card.bottom));
    }
}

} // namespace
