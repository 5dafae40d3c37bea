// The table list painted under Wine into a memory bitmap the size of the
// main window's client area: the header bar's colour and text, and the
// colour of each seat cell read back by pixels inside the recorded cells.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/srv_state.h"
#include "lobby/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_state.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"

namespace {

enum { ME = 1 };

void name(int player, const char *text)
{
    strncpy(g_srv_player_names[player], text, SRV_NAME_SIZE - 1);
}

class LobbyListPaint : public ::testing::Test {
protected:
    HWND window = nullptr;
    HDC screen = nullptr, dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    std::vector<TableRecord> tables;

    void SetUp() override
    {
        window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 800, 551, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, window);
        g_tbl_main_window = window;
        cfg_create_start_brushes();
        screen = GetDC(window);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, 800, 551);
        old = SelectObject(dc, bitmap);
        RECT all{0, 0, 800, 551};
        FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
        g_net_own_player = ME;
        for (int p = 1; p < 20; p++) {
            name(p, ("P" + std::to_string(p)).c_str());
            g_srv_player_status[p] = 1;
        }
        name(ME, "Me");
        g_srv_initial_load = 0;
        g_lobby_view = 1;
        g_lobby_current_room = -1;
        g_lobby_list_top_row = 0;
        g_cfg_table_view = 0;
        g_cfg_classic_view = 0;
        lobby_reset_records();
        tables.resize(2);
        for (int i = 0; i < 2; i++) {
            TableRecord &t = tables[i];
            t = TableRecord{};
            t.host = 2 + i;
            t.type = 1;
            t.room = -1;
            t.people = 1;
            t.kibitzing = 1;
            t.channel = -1;
        }
        tables[0].seat[3] = 2;                      // North: a neutral player
        strcpy(tables[0].reserved[1], "mE");        // South: reserved for me
        strcpy(tables[0].reserved[4], "Other");     // East: reserved for another
        tables[1].seat[3] = 3;                      // West of row 0 and all of row 1 empty
        strcpy(tables[1].reserved[1], "Other");
        g_lobby_table_order = {&tables[0], &tables[1]};
    }
    void TearDown() override
    {
        g_lobby_table_order.clear();
        lobby_reset_records();
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(window, screen);
        g_tbl_main_window = nullptr;
        DestroyWindow(window);
        g_net_own_player = 0;
    }
    // The pixel a few pixels inside column `column` of painted row `row`.
    COLORREF cell(int row, int column)
    {
        const LobbyRect &r = g_lobby_row_rects[row];
        return GetPixel(dc, g_lobby_column_lefts[column] + 3, r.top + 3);
    }
    void paint()
    {
        lobby_paint_list(dc, 551, 0);
        GdiFlush();
    }
};

// Catches a seat painted in the wrong colour item, the hovered row losing to
// a reservation, and pressed-and-hovered not winning over hovered.
TEST_F(LobbyListPaint, SeatColoursByPixels)
{
    paint();
    ASSERT_EQ(g_lobby_row_count, 2);
    EXPECT_EQ(g_lobby_row_tables[0], &tables[0]);
    EXPECT_EQ(cell(0, 1), g_cfg_bg_neutral);      // North: a player
    EXPECT_EQ(cell(0, 2), g_cfg_bg_reserved_yes); // South: reserved for me, other case
    EXPECT_EQ(cell(0, 3), g_cfg_bg_reserved_no);  // East: reserved for another
    EXPECT_EQ(cell(0, 4), g_cfg_bg_me);           // West: empty
    EXPECT_EQ(cell(1, 2), g_cfg_bg_reserved_no);

    g_lobby_row_hover = 0;
    paint();
    EXPECT_EQ(cell(0, 2), g_cfg_bg_mouse_over);
    EXPECT_EQ(cell(0, 3), g_cfg_bg_mouse_over);
    EXPECT_EQ(cell(1, 2), g_cfg_bg_reserved_no); // the row not hovered keeps its colours

    g_lobby_row_pressed = 0;
    paint();
    EXPECT_EQ(cell(0, 2), g_cfg_bg_mouse_down);
    EXPECT_EQ(cell(0, 4), g_cfg_bg_mouse_down);
}

// Catches a header bar not drawn (or drawn in another item) and its text
// missing: the first column holds text-coloured pixels.
TEST_F(LobbyListPaint, HeaderBarAndText)
{
    paint();
    int top = g_lobby_row_rects[0].top - 10;
    int left = g_lobby_column_lefts[0], right = g_lobby_column_lefts[1];
    EXPECT_EQ(GetPixel(dc, left + 1, top), g_cfg_bg_list_heading);
    int ink = 0;
    for (int y = top - 10; y < top + 8; y++)
        for (int x = left + 1; x < right - 1; x++)
            ink += GetPixel(dc, x, y) == g_cfg_fg_list_heading;
    EXPECT_GT(ink, 5);
}

// A seat box's pixel: 2 pixels in from its left, half-way down, where
// neither the round corner nor the name reaches. Boxes by the seat-box
// rule: unit w (a quarter less 10 of a cell narrower than 480), 23 high.
struct SeatBox {
    int left, top, right, bottom;
};
SeatBox seat_box(const LobbyRect &cell, int position)
{
    int w = 120;
    if (cell.right - cell.left < 4 * w)
        w = (cell.right - cell.left - 10) / 4;
    const int h = 23, L = cell.left, T = cell.top;
    int x = 0, y = 0;
    switch (position) {
    case 1: x = L + w + 6; y = T + 6; break;         // North, top middle
    case 2: x = L + w + 6; y = T + 2 * h - 6; break; // South, bottom middle
    case 3: x = L + 2 * w + 5; y = T + h; break;     // East, right
    default: x = L + 6; y = T + h; break;            // West, left
    }
    return {x, y, x + w - 4, y + h + 1};
}

class LobbyCellPaint : public LobbyListPaint {
protected:
    void SetUp() override
    {
        LobbyListPaint::SetUp();
        g_cfg_table_view = 1;
        g_cfg_small_table_font = 0;
        g_cfg_small_lobby_font = 0;
    }
    void TearDown() override
    {
        g_cfg_table_view = 0;
        g_lobby_hover_seat = -1;
        LobbyListPaint::TearDown();
    }
    COLORREF box(int cell, int position)
    {
        SeatBox b = seat_box(g_lobby_row_rects[cell], position);
        return GetPixel(dc, b.left + 2, (b.top + b.bottom) / 2);
    }
};

// Catches a seat box in the wrong colour item (a reservation of mine or of
// another, an empty seat), the hovered seat not lit while the others keep
// theirs, cells recorded where the seat hit test does not find the boxes,
// and the table square not drawn behind the boxes.
TEST_F(LobbyCellPaint, SeatBoxColoursByPixels)
{
    paint();
    ASSERT_EQ(g_lobby_row_count, 2);
    EXPECT_EQ(g_lobby_row_tables[0], &tables[0]);
    const LobbyRect &cell = g_lobby_row_rects[0];
    EXPECT_EQ(cell.bottom - cell.top, 3 * 25 - 3);
    EXPECT_EQ(box(0, 1), g_cfg_bg_neutral);      // North: a player
    EXPECT_EQ(box(0, 2), g_cfg_bg_reserved_yes); // South: reserved for me, other case
    EXPECT_EQ(box(0, 3), g_cfg_bg_reserved_no);  // East: reserved for another
    EXPECT_EQ(box(0, 4), g_cfg_bg_me);           // West: empty
    EXPECT_EQ(box(1, 2), g_cfg_bg_reserved_no);
    EXPECT_EQ(GetPixel(dc, cell.left + 10, cell.top + 10), g_cfg_bg_deal); // the table square
    for (int position = 1; position <= 4; position++) {
        SeatBox b = seat_box(cell, position);
        EXPECT_EQ(lobby_hit_seat(0, position, b.left + 3, b.top + 3), 1) << position;
        EXPECT_EQ(lobby_hit_seat(0, position, b.right, b.bottom), 0) << position;
    }

    g_lobby_row_hover = 0;
    g_lobby_hover_seat = 2;
    paint();
    EXPECT_EQ(box(0, 2), g_cfg_bg_mouse_over); // hovered wins over my reservation
    EXPECT_EQ(box(0, 3), g_cfg_bg_reserved_no);
    EXPECT_EQ(box(0, 4), g_cfg_bg_me);
    EXPECT_EQ(box(1, 2), g_cfg_bg_reserved_no); // the other cell keeps its colours
}

// Catches seat boxes that keep their full width in a cell narrower than four
// units: East's box starts at 2w + 5 of the shrunk unit.
TEST_F(LobbyCellPaint, NarrowCellShrinksTheBoxes)
{
    SetWindowPos(window, nullptr, 0, 0, 400, 551, SWP_NOMOVE | SWP_NOZORDER);
    paint();
    ASSERT_GE(g_lobby_row_count, 1);
    const LobbyRect &cell = g_lobby_row_rects[0];
    ASSERT_LT(cell.right - cell.left, 480);
    SeatBox east = seat_box(cell, 3);
    EXPECT_LT(east.right, cell.left + 3 * 120);
    EXPECT_EQ(box(0, 3), g_cfg_bg_reserved_no);
    EXPECT_EQ(GetPixel(dc, east.right - 2, (east.top + east.bottom) / 2), g_cfg_bg_reserved_no);
    EXPECT_NE(GetPixel(dc, east.right + 2, (east.top + east.bottom) / 2), g_cfg_bg_reserved_no);
}

} // namespace
