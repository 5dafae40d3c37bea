// The board box and the seat name blocks on the real "New Deal Window" under
// Wine, painted off screen with our sample deal: the compass edges in the
// vulnerability colours of the sides sitting there (turning with the table),
// the dealer's marker, the name blocks in their bands with the compass
// letter box and the turn colour, and a long name kept inside its block.
#include <cstring>

#include <gtest/gtest.h>

#include <windows.h>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_marks.h"
#include "paint/paint_board_box.h"
#include "paint/paint_frame.h"
#include "paint/paint_hands.h"
#include "paint/paint_name_blocks.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/prob_play.h"

namespace {

// The VUL and NOT_VUL backgrounds of the built-in colour scheme.
const COLORREF k_vul = RGB(255, 64, 64), k_white = RGB(255, 255, 255), k_black = RGB(0, 0, 0);

class TableNames : public ::testing::Test {
protected:
    HWND window = nullptr;
    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window());
        window = g_tbl_main_window;
        g_tbl_followed_seat = 0;
        g_tbl_shown_seat = 0;
        open_sample_deal_face_up();
        g_lin_vul_hidden = 0;
    }
    void TearDown() override
    {
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_table_kind = 0;
        g_net_own_seat = 0;
        g_srv_deal_state = 0;
        g_lin_vul_hidden = 0;
        g_lin_names_on = 0;
        g_prob_seat_on_turn = 0;
        lin_set_player_name(0, 1, "");
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_srv_player_names[0][0] = 0;
        g_srv_player_names[7][0] = 0;
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
    }
    void paint() { paint_offscreen(window); }
    COLORREF pixel(int x, int y) { return test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y); }
    int h() { return g_deal_card_height - 71; }
    // A point inside the compass edge of screen position slot, away from
    // its middle square.
    COLORREF edge(int slot)
    {
        const RECT &b = g_paint_board_box;
        int k = h();
        switch (slot) {
        case 3: return pixel(b.left + k + 2, b.top + k / 2);
        case 1: return pixel(b.left + k + 2, b.bottom - k / 2);
        case 2: return pixel(b.left + k / 2, b.top + k + 2);
        default: return pixel(b.right - k / 2, b.top + k + 2);
        }
    }
    // The middle square's left part of the edge of slot (the dealer marker
    // is black there, away from the letter).
    COLORREF marker(int slot)
    {
        const RECT &b = g_paint_board_box;
        int k = h(), mx = b.left + (b.right - b.left - k) / 2, my = b.top + (b.bottom - b.top - k) / 2;
        switch (slot) {
        case 3: return pixel(mx + 5, b.top + k / 2);
        case 1: return pixel(mx + 5, b.bottom - k / 2);
        case 2: return pixel(b.left + k / 2, my + 5);
        default: return pixel(b.right - k / 2, my + 5);
        }
    }
    // Pixels of the colour in the rectangle.
    int pixels_of(COLORREF colour, int left, int top, int right, int bottom)
    {
        int n = 0;
        for (int y = top; y < bottom; y++)
            for (int x = left; x < right; x++)
                n += pixel(x, y) == colour;
        return n;
    }
    // Dark pixels (text) in the rectangle.
    int dark_pixels(int left, int top, int right, int bottom)
    {
        int n = 0;
        for (int y = top; y < bottom; y++)
            for (int x = left; x < right; x++) {
                COLORREF c = pixel(x, y);
                n += GetRValue(c) < 64 && GetGValue(c) < 64 && GetBValue(c) < 64;
            }
        return n;
    }
};

// Catches: the edges not coloured by vulnerability, North-South's colour on
// the wrong pair of edges, the dealer marker on another seat's edge.
TEST_F(TableNames, BoardBoxCompassFollowsVulnerabilityAndDealer)
{
    g_deal_vul_ns = 1;
    g_deal_vul_ew = 0;
    g_deal_dealer = 4; // East
    paint();
    ASSERT_EQ(1, tbl_seat_to_slot(1)); // South at the bottom
    EXPECT_EQ(k_vul, edge(3));
    EXPECT_EQ(k_vul, edge(1));
    EXPECT_EQ(k_white, edge(2));
    EXPECT_EQ(k_white, edge(4));
    EXPECT_EQ(k_black, marker(4));
    EXPECT_EQ(k_white, marker(2));
    EXPECT_EQ(k_vul, marker(3));
    // The box is stored where the next passes and the mouse read it.
    EXPECT_EQ(1, g_paint_board_box.left);
    EXPECT_EQ(1, g_paint_board_box.top);
}

// Catches: the compass fixed to the screen instead of the seats: with East
// at the bottom the top and bottom edges show East-West's colour, and the
// dealer's marker moves with its seat.
TEST_F(TableNames, BoardBoxTurnsWithTheTable)
{
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 1;
    g_net_own_seat = 4;
    g_srv_deal_state = 1;
    g_deal_vul_ns = 0;
    g_deal_vul_ew = 1;
    g_deal_dealer = 3; // North
    paint();
    ASSERT_EQ(1, tbl_seat_to_slot(4)); // East at the bottom
    EXPECT_EQ(k_vul, edge(3));
    EXPECT_EQ(k_vul, edge(1));
    EXPECT_EQ(k_white, edge(2));
    EXPECT_EQ(k_white, edge(4));
    int north = tbl_seat_to_slot(3);
    EXPECT_EQ(k_black, marker(north));
    EXPECT_NE(k_black, marker(north == 2 ? 4 : 2));
}

// Catches: a frame or compass drawn with the vulnerability hidden and no
// line, and the box rectangle then left unstored.
TEST_F(TableNames, HiddenVulnerabilityWithoutLinesDrawsNothing)
{
    g_lin_vul_hidden = 1;
    g_lin_header_count = 0;
    g_paint_board_box = {};
    paint();
    EXPECT_EQ(1, g_paint_board_box.left);
    EXPECT_EQ(3 * h() + 1, g_paint_board_box.bottom);
    EXPECT_EQ(g_cfg_bg_deal, edge(3));
    EXPECT_EQ(g_cfg_bg_deal, edge(2));
    EXPECT_EQ(g_cfg_bg_deal, pixel(g_paint_board_box.left + h(), g_paint_board_box.top + h() + 3));
}

// Catches: a name block missing after a hand, drawn outside the hand's band,
// the turn colour on the wrong seat, the compass letter box not drawn (or
// without its letter), the dummy's letter box in the players' colour, no
// name written, the name on turn written black on the dark turn colour.
TEST_F(TableNames, NameBlocksInTheirBandsWithTurnColour)
{
    g_prob_seat_on_turn = 2; // West
    paint();
    ASSERT_NE(g_cfg_bg_names, g_cfg_bg_whose_turn);
    ASSERT_NE(g_cfg_bg_players, g_cfg_bg_dummy);
    for (int seat = 1; seat <= 4; seat++) {
        SCOPED_TRACE(seat);
        int slot = tbl_seat_to_slot(seat);
        const RECT &r = g_paint_name_rects_drawn[slot];
        ASSERT_LT(r.left, r.right);
        EXPECT_EQ(r.left, g_paint_name_rects[slot].left);
        EXPECT_EQ(r.right, g_paint_name_rects[slot].right);
        EXPECT_EQ(r.bottom, g_paint_name_rects[slot].bottom);
        EXPECT_EQ(0, memcmp(&r, &g_paint_name_rects_by_seat[seat], sizeof r));
        int mid = (r.top + r.bottom) / 2;
        EXPECT_EQ(seat == 2 ? g_cfg_bg_whose_turn : g_cfg_bg_names, pixel(r.right - 8, mid));
        COLORREF letter_box = seat == g_prob_dummy_seat ? g_cfg_bg_dummy : g_cfg_bg_players;
        int box_top = r.top + (r.bottom - r.top - 23) / 2;
        EXPECT_EQ(letter_box, pixel(r.left + 7, box_top + 2));
        EXPECT_GT(dark_pixels(r.left + 6, box_top + 1, r.left + 29, box_top + 22), 3); // the letter
        // The name: the seat on turn in the WHOSE_TURN text colour (yellow
        // on dark blue), the others in the NAMES one (black).
        if (seat == 2) {
            EXPECT_GT(pixels_of(RGB(224, 224, 32), r.left + 33, r.top + 2, r.right - 8, r.bottom - 2), 10);
            EXPECT_EQ(0, dark_pixels(r.left + 33, r.top + 2, r.right - 8, r.bottom - 2));
        } else {
            EXPECT_GT(dark_pixels(r.left + 33, r.top + 2, r.right - 8, r.bottom - 2), 10);
        }
    }
}

// Catches: a movie's player name not shown, and a name wider than the block
// written past its right edge.
TEST_F(TableNames, LongMovieNameStaysInsideItsBlock)
{
    const RECT &r = g_paint_name_rects_drawn[1];
    g_prob_seat_on_turn = 0; // no block in the turn colour: every name is black
    g_lin_names_on = 0; // the seat name alone
    paint();
    int plain = dark_pixels(r.left + 33, r.top + 2, r.right - 4, r.bottom - 2);
    g_lin_names_on = 1;
    lin_set_player_name(0, 1, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    paint();
    EXPECT_GT(dark_pixels(r.left + 33, r.top + 2, r.right - 4, r.bottom - 2), 3 * plain);
    int mid = (r.top + r.bottom) / 2;
    EXPECT_EQ(0, dark_pixels(r.right, mid - 6, r.right + 30, mid + 6));
}

// Catches: an empty seat at an online table named after player number 0,
// the slot that holds the user's own login name, so every free seat showed
// the user sitting in it.
TEST_F(TableNames, EmptySeatAtATableNamesNobody)
{
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 0;
    g_prob_seat_on_turn = 0;
    strcpy(g_srv_player_names[7], "WWWWWWWWWW");
    const RECT &south = g_paint_name_rects_drawn[tbl_seat_to_slot(1)];
    auto name_ink = [&] {
        paint();
        return dark_pixels(south.left + 33, south.top + 2, south.right - 8, south.bottom - 2);
    };
    g_srv_table_seats[1] = 7; // a player in South: his name is drawn
    const int seated = name_ink();
    g_srv_table_seats[1] = 0;
    g_srv_player_names[0][0] = 0;
    const int empty = name_ink();
    strcpy(g_srv_player_names[0], "WWWWWWWWWW"); // the login name's slot
    EXPECT_EQ(empty, name_ink());
    EXPECT_GT(seated, empty + 50);
}

} // namespace
