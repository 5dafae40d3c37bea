// The table list painted under Wine into a memory bitmap the size of the
// main window's client area: the header bar's colour and text, and the
// colour of each seat cell read back by pixels inside the recorded cells.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "community/chat_services.h"
#include "community/plr_lists.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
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


// The server lists (views 3, 9, 10, 17), the lecture page and the lobby's
// chat bubble on the same memory bitmap.
class LobbyServerListPaint : public LobbyListPaint {
protected:
    HBRUSH green = nullptr, light_green = nullptr;
    TableRecord channel_tables[3]{};
    void SetUp() override
    {
        LobbyListPaint::SetUp();
        g_lobby_table_order.clear();
        green = CreateSolidBrush(RGB(64, 255, 64));
        light_green = CreateSolidBrush(RGB(153, 204, 102));
        g_tbl_green_brush = green;
        g_tbl_light_green_brush = light_green;
        g_lobby_row_hover = g_lobby_row_pressed = -1;
    }
    void TearDown() override
    {
        for (int c = 0; c <= LOBBY_CHANNELS; c++) {
            g_lobby_channel_tables[c] = nullptr;
            g_lobby_channel_shown[c] = 0;
            g_lobby_channel_titles[c][0] = 0;
        }
        g_srv_broadcast_line_count = g_lobby_line_list_count = 0;
        g_lobby_money_rooms_first = nullptr;
        chat_empty_bubble_slot(0);
        g_tbl_green_brush = g_tbl_light_green_brush = nullptr;
        DeleteObject(green);
        DeleteObject(light_green);
        LobbyListPaint::TearDown();
    }
    // Pixels of colour c in a rectangle.
    int count(COLORREF c, int left, int top, int right, int bottom)
    {
        int n = 0;
        for (int y = top; y < bottom; y++)
            for (int x = left; x < right; x++)
                n += GetPixel(dc, x, y) == c;
        return n;
    }
    void paint_view(int view)
    {
        g_lobby_view = view;
        paint();
    }
};

// Catches: double-dummy rows not painted in their display order or not
// recorded, rows painted in another colour item than LIST_ITEM, a hovered
// row not MOUSE_OVER, its hint not drawn above it in the TOOLTIP colour, a
// level column painted for a level character outside '1'..'5', and the
// list not starting at its top row.
TEST_F(LobbyServerListPaint, DoubleDummyRows)
{
    lobby_second_list_take("Deal A|North|11|9", 17);  // no level word
    lobby_second_list_take("Deal B|South|12|1", 17);  // "Intermediate"
    g_lobby_second_list_order[0] = 1;
    g_lobby_second_list_order[1] = 0;
    paint_view(9);
    ASSERT_EQ(2, g_lobby_row_count);
    const LobbyRect &r0 = g_lobby_row_rects[0], &r1 = g_lobby_row_rects[1];
    EXPECT_EQ(r0.bottom, r1.top) << "rows overlap by one pixel; the record ends one above";
    EXPECT_EQ(g_cfg_bg_list_item, GetPixel(dc, 3, r0.top + 3));
    // The level column (after 45 + 27 + 10 percent of the pane) holds text
    // only in row 0.
    const int right = r0.right, level_left = right * 82 / 100 + 3;
    EXPECT_GT(count(g_cfg_fg_list_item, level_left, r0.top + 1, right - 2, r0.bottom - 1), 5);
    EXPECT_EQ(0, count(g_cfg_fg_list_item, level_left, r1.top + 1, right - 2, r1.bottom - 1));

    g_lobby_row_hover = 1;
    paint_view(9);
    EXPECT_EQ(g_cfg_bg_mouse_over, GetPixel(dc, 3, g_lobby_row_rects[1].top + 3));
    EXPECT_EQ(g_cfg_bg_list_item, GetPixel(dc, 3, g_lobby_row_rects[0].top + 3));
    EXPECT_GT(count(g_cfg_bg_tooltip, 5, g_lobby_row_rects[1].top - 19, 60,
                    g_lobby_row_rects[1].top - 3), 20)
        << "the hint above the hovered row";

    g_lobby_row_hover = -1;
    g_lobby_list_top_row = 1;
    paint_view(9);
    EXPECT_EQ(1, g_lobby_row_count);
    g_lobby_list_top_row = 0;
}

// Catches: live channels not listed before the archive's lines, a channel
// row not on the green brush of the layout (light green outside the classic
// view), an untitled channel's first column not on white, an archive line
// not LIST_ITEM, and the channel's table not recorded for its row (the
// broadcast archive rows record none).
TEST_F(LobbyServerListPaint, BroadcastRows)
{
    for (int i : {0, 1}) {
        channel_tables[i] = TableRecord{};
        channel_tables[i].host = 5 + i;
        channel_tables[i].people = 3;
    }
    g_lobby_channel_tables[2] = &channel_tables[0];
    g_lobby_channel_shown[2] = 1;
    strcpy(g_lobby_channel_titles[2], "Final");
    g_lobby_channel_tables[7] = &channel_tables[1];
    g_lobby_channel_shown[7] = 1; // no title
    lobby_broadcast_list_take("Old match|Seg 1|A v B", 21);
    paint_view(3);
    ASSERT_EQ(3, g_lobby_row_count);
    const COLORREF light = RGB(153, 204, 102);
    const int c1 = g_lobby_row_rects[0].right * 60 / 100 + 2; // the second column
    EXPECT_EQ(light, GetPixel(dc, 3, g_lobby_row_rects[0].top + 3));
    EXPECT_EQ(light, GetPixel(dc, c1, g_lobby_row_rects[0].top + 3));
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 3, g_lobby_row_rects[1].top + 3));
    EXPECT_EQ(light, GetPixel(dc, c1, g_lobby_row_rects[1].top + 3));
    EXPECT_EQ(g_cfg_bg_list_item, GetPixel(dc, 3, g_lobby_row_rects[2].top + 3));
    EXPECT_EQ(&channel_tables[0], g_lobby_row_tables[0]);
    EXPECT_EQ(&channel_tables[1], g_lobby_row_tables[1]);
    EXPECT_EQ(5, g_lobby_row_hosts[0]);
    EXPECT_EQ(nullptr, g_lobby_row_tables[2]);

    g_cfg_classic_view = 1;
    paint_view(3);
    EXPECT_EQ(RGB(64, 255, 64), GetPixel(dc, 3, g_lobby_row_rects[0].top + 3));
    g_cfg_classic_view = 0;
}

// Catches: the clubs list showing the service's own clubs or untitled
// entries, and a row recording another club than the one it shows (the
// click enters the recorded club), also when the list is scrolled.
TEST_F(LobbyServerListPaint, ClubRowsRecordTheirClub)
{
    const int old_mode = g_lobby_club_list_mode;
    g_lobby_club_list_mode = LOBBY_CLUB_LIST_CLUBS;
    for (int k : {0, 2, 3, 6}) {
        snprintf(g_srv_room_names[1][k], SRV_CLUB_NAME_SIZE, "club%d", k);
        snprintf(g_lobby_club_titles[1][k], SRV_CLUB_TITLE_SIZE, "Club %d", k);
    }
    strcpy(g_srv_room_names[1][2], "VRX~own"); // the service's own club
    paint_view(10);
    ASSERT_EQ(3, g_lobby_row_count);
    EXPECT_EQ(0, g_lobby_row_rooms[0]);
    EXPECT_EQ(3, g_lobby_row_rooms[1]);
    EXPECT_EQ(6, g_lobby_row_rooms[2]);
    EXPECT_EQ(g_cfg_bg_list_item, GetPixel(dc, 3, g_lobby_row_rects[0].top + 3));
    g_lobby_list_top_row = 1;
    paint_view(10);
    ASSERT_EQ(2, g_lobby_row_count);
    EXPECT_EQ(3, g_lobby_row_rooms[0]);
    g_lobby_list_top_row = 0;
    for (int k : {0, 2, 3, 6})
        g_srv_room_names[1][k][0] = g_lobby_club_titles[1][k][0] = 0;
    g_lobby_club_list_mode = old_mode;
}

// Catches: the money rooms list not skipping the rooms above its top row,
// and a row recording another room than the one it shows.
TEST_F(LobbyServerListPaint, MoneyRoomRows)
{
    MoneyRoom rooms[3]{};
    for (int i = 0; i < 3; i++) {
        rooms[i].code = 220 + i;
        snprintf(rooms[i].name, sizeof rooms[i].name, "Room %d", i);
        rooms[i].next = i < 2 ? &rooms[i + 1] : nullptr;
    }
    g_lobby_money_rooms_first = &rooms[0];
    paint_view(17);
    ASSERT_EQ(3, g_lobby_row_count);
    EXPECT_EQ(&rooms[2], g_lobby_row_money_rooms[2]);
    EXPECT_EQ(g_cfg_bg_list_item, GetPixel(dc, g_lobby_row_rects[0].right * 54 / 100 + 2, g_lobby_row_rects[0].top + 3));
    g_lobby_list_top_row = 1;
    paint_view(17);
    ASSERT_EQ(2, g_lobby_row_count);
    EXPECT_EQ(&rooms[1], g_lobby_row_money_rooms[0]);
    g_lobby_list_top_row = 0;
}

// Catches: the lecture page not drawn, and "AG305" drawn while the
// lecturer is away or left out while he is there: the box is 50 pixels a
// line, four lines without him and five with him.
TEST_F(LobbyServerListPaint, LecturePageGrowsWhileTheLecturerIsThere)
{
    strcpy(g_srv_lecture_title, "Squeezes");
    auto box_height = [&] {
        RECT all{0, 0, 800, 551};
        FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
        paint_view(4);
        int rows = 0;
        for (int y = 0; y < 551; y++)
            rows += count(g_cfg_bg_auction, 0, y, 800, y + 1) > 10;
        return rows;
    };
    g_lobby_lecture_live = 0;
    const int without = box_height();
    g_lobby_lecture_live = 1;
    const int with = box_height();
    g_lobby_lecture_live = 0;
    g_srv_lecture_title[0] = 0;
    EXPECT_NEAR(200, without, 4);
    EXPECT_EQ(50, with - without);
    EXPECT_EQ(-1, g_lobby_bubble_anchor_x);
}

// Catches: the lobby's chat bubble not drawn over the server lists, and
// drawn at a table over the table list, which covers it there.
TEST_F(LobbyServerListPaint, LobbyChatBubble)
{
    chat_show_bubble(0, "hello all", 2, 0, 0, -1);
    ASSERT_STRNE("", chat_bubble_text(0));
    g_lobby_bubble_rects[0] = {0, -1, 0, -2};
    paint_view(9);
    const LobbyRect b = g_lobby_bubble_rects[0];
    EXPECT_GT(b.bottom, b.top) << "the bubble recorded";
    EXPECT_GT(b.right, b.left);

    g_lobby_bubble_rects[0] = {0, -1, 0, -2};
    g_lobby_table_tab = LOBBY_TAB_TABLES;
    paint_view(-4);
    g_lobby_table_tab = LOBBY_TAB_CLOSED;
    EXPECT_EQ(-1, g_lobby_bubble_rects[0].top) << "not over the table list";
}

} // namespace
