// The play on the real "New Deal Window" under Wine, painted off screen with
// our sample deal: the cards of the trick in progress at their seats' trick
// positions (which card, from which deck), the strip of finished tricks
// (backs upright for the side shown at the bottom and top, crosswise for the
// side shown left and right) and the narration balloons beside trick cards.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/res_state.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_cards.h"
#include "paint/paint_frame.h"
#include "paint/paint_tricks.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/prob_play.h"

namespace {

enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4, SPADES = 1, HEARTS = 2, DIAMONDS = 3, CLUBS = 4 };

struct Card {
    int seat, suit, rank;
};

class TableTricks : public ::testing::Test {
protected:
    HWND window = nullptr;
    Card trick3[3] = {};
    void SetUp() override
    {
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        g_cfg_felt_table = 0;
        ASSERT_EQ(1, tbl_create_main_window());
        window = g_tbl_main_window; // never shown: painted into a memory DC
        open_sample_deal_face_up();
        g_cfg_pictures_of_cards = 1;
        g_cfg_annotate_cards = -1;
        g_res_contract_strain = SPADES;
        memset(g_deal_play_record, 0, sizeof g_deal_play_record);
        memset(g_prob_trick_winners, 0, sizeof g_prob_trick_winners);
        // Trick 1 went to South, trick 2 to East; in trick 3 West led a
        // heart, North followed, East discarded a club.
        g_prob_trick_winners[0] = SOUTH;
        g_prob_trick_winners[1] = EAST;
        trick3[0] = {WEST, HEARTS, highest(WEST, HEARTS)};
        trick3[1] = {NORTH, HEARTS, highest(NORTH, HEARTS)};
        trick3[2] = {EAST, CLUBS, highest(EAST, CLUBS)};
        int winner = 0, best = 0;
        for (int j = 0; j < 3; j++) {
            const Card &c = trick3[j];
            ASSERT_GE(c.rank, 2) << "the sample deal gives seat " << c.seat << " a card of suit " << c.suit;
            if (c.suit == HEARTS && c.rank > best) {
                best = c.rank;
                winner = c.seat;
            }
            PlayedCard played = {};
            played.seat = c.seat;
            played.suit = c.suit;
            played.rank = c.rank;
            played.win_seat = winner;
            deal_set_played_card(3, j + 1, played);
            prob_set_card_owner(c.suit, c.rank, -c.seat);
        }
        // A card taken back stays in the record past the play position.
        PlayedCard taken_back = {};
        taken_back.seat = SOUTH;
        taken_back.suit = SPADES;
        taken_back.rank = highest(SOUTH, SPADES);
        deal_set_played_card(3, 4, taken_back);
        g_prob_trick_number = 3;
        g_prob_trick_position = 4;
    }
    void TearDown() override
    {
        g_cfg_annotate_cards = -1;
        g_cfg_pictures_of_cards = 1;
        g_lin_tc_show = 0;
        g_lin_winner_highlight = 0;
        g_prob_trick_number = 1;
        g_prob_trick_position = 1;
        memset(g_prob_trick_winners, 0, sizeof g_prob_trick_winners);
        memset(g_deal_play_record, 0, sizeof g_deal_play_record);
        destroy_test_main_window();
    }
    static int highest(int seat, int suit)
    {
        for (int rank = 14; rank >= 2; rank--)
            if (prob_card_owner(suit, rank) == seat)
                return rank;
        return 0;
    }
    void paint() { paint_offscreen(window); }
    static TestPixels deck(const char *name) { return test_load_deck(GetModuleHandleA(nullptr), name); }
    static POINT trick_pos(int seat)
    {
        int slot = tbl_seat_to_slot(seat);
        return POINT{tbl_trick_card_pos(slot, 0), tbl_trick_card_pos(slot, 1)};
    }
    // Wrong pixels of the card's face where the trick shows it, against the
    // cell of the card in the given deck picture.
    int trick_mismatches(const Card &c, const TestPixels &cards)
    {
        TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        POINT at = trick_pos(c.seat);
        return test_face_mismatches(table, at.x, at.y, cards, test_deck_cell(c.suit, c.rank),
                                    g_deal_card_width, g_deal_card_height);
    }
    COLORREF pixel(int x, int y) { return test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y); }
    COLORREF table_colour()
    {
        LOGBRUSH brush = {};
        GetObjectA(g_cfg_brush_deal, sizeof brush, &brush);
        return brush.lbColor;
    }
};

// The width of the card at seat's trick position that later cards leave
// in view (they lie to its right in this layout).
int visible_width(const Card *cards, int count, int j)
{
    int x = 0, width = 71;
    for (int k = 0; k < count; k++) {
        POINT p = {tbl_trick_card_pos(tbl_seat_to_slot(cards[k].seat), 0), 0};
        if (k == j)
            x = p.x;
    }
    for (int k = j + 1; k < count; k++) {
        int later = tbl_trick_card_pos(tbl_seat_to_slot(cards[k].seat), 0);
        if (later > x && later - x < width)
            width = later - x;
    }
    return width;
}

// Catches: a trick card drawn at another seat's position, the wrong card
// (suit or rank from the wrong field of the record), a card from the
// highlighted deck without annotation, one card too many (South's card was
// taken back), the current trick not drawn at all.
TEST_F(TableTricks, CurrentTrickShowsEachCardAtItsSeat)
{
    paint();
    TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap), plain = deck("DECK2");
    ASSERT_EQ(1, g_cfg_deck);
    for (int j = 0; j < 3; j++) {
        SCOPED_TRACE(j);
        const Card &c = trick3[j];
        POINT at = trick_pos(c.seat);
        EXPECT_EQ(0, test_face_mismatches(table, at.x, at.y, plain, test_deck_cell(c.suit, c.rank),
                                          visible_width(trick3, 3, j), g_deal_card_height));
    }
    // South's place below the others' cards stays bare.
    POINT south = trick_pos(SOUTH);
    EXPECT_EQ(table_colour(), pixel(south.x + 40, south.y + g_deal_card_height - 4));
}

// Catches: the highlight missing on the card winning so far, the overtaken
// lead still highlighted, the narration balloon not drawn or drawn on the
// wrong side of a card at the right position.
TEST_F(TableTricks, AnnotationLightsTheWinnerAndTellsEachCard)
{
    g_cfg_annotate_cards = 1;
    paint();
    TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap), plain = deck("DECK2");
    const int lead = 0, second = 1, winner = trick3[1].rank > trick3[0].rank ? second : lead;
    const int overtaken = winner == second ? lead : -1;
    POINT at = trick_pos(trick3[winner].seat);
    EXPECT_GT(test_face_mismatches(table, at.x, at.y, plain, test_deck_cell(trick3[winner].suit, trick3[winner].rank),
                                   visible_width(trick3, 3, winner), g_deal_card_height),
              20);
    if (overtaken >= 0) {
        POINT o = trick_pos(trick3[overtaken].seat);
        EXPECT_EQ(0, test_face_mismatches(table, o.x, o.y, plain,
                                          test_deck_cell(trick3[overtaken].suit, trick3[overtaken].rank),
                                          visible_width(trick3, 3, overtaken), g_deal_card_height));
    }
    // East's discard sits at the right position: its balloon (light grey)
    // stands right of the card, level with its top.
    POINT east = trick_pos(EAST);
    ASSERT_EQ(4, tbl_seat_to_slot(EAST));
    EXPECT_EQ(RGB(192, 192, 192), pixel(east.x + g_deal_card_width + 5 + 1, east.y + 17));
    EXPECT_EQ(table_colour(), pixel(east.x + g_deal_card_width + 2, east.y + 17));
}

// Which card of trick 3 wins so far: a heart was led and followed, East
// discarded.
struct Lead {
    int winner;
};
Lead trick3_winner(const Card *trick)
{
    return {trick[1].rank > trick[0].rank ? 1 : 0};
}

// Catches: the deal record's show switch (tc S) ignored while the
// annotation option is off: no narration balloon beside the cards and the
// winning card not lit; with card pictures off, the trick pass skipped
// altogether so that no narration shows.
TEST_F(TableTricks, ShowSwitchAnnotatesWithTheOptionOff)
{
    ASSERT_EQ(-1, g_cfg_annotate_cards);
    const POINT east = trick_pos(EAST);
    const POINT balloon = {east.x + g_deal_card_width + 5 + 1, east.y + 17};
    paint();
    ASSERT_EQ(table_colour(), pixel(balloon.x, balloon.y)) << "a balloon without the switch";
    g_lin_tc_show = 1;
    paint();
    EXPECT_EQ(RGB(192, 192, 192), pixel(balloon.x, balloon.y)) << "no narration beside East's card";
    TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap), plain = deck("DECK2");
    const Lead lead = trick3_winner(trick3);
    const Card &w = trick3[lead.winner];
    POINT at = trick_pos(w.seat);
    EXPECT_GT(test_face_mismatches(table, at.x, at.y, plain, test_deck_cell(w.suit, w.rank),
                                   visible_width(trick3, 3, lead.winner), g_deal_card_height),
              20)
        << "the winning card drawn from the plain deck";

    // Text hands: the narration alone, light grey balloons on the table.
    g_cfg_pictures_of_cards = -1;
    auto balloon_pixels = [&] {
        TestPixels p = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        int n = 0;
        for (int y = 0; y < p.height(); y++)
            for (int x = 0; x < p.width(); x++)
                n += p.at(x, y) == RGB(192, 192, 192);
        return n;
    };
    g_lin_tc_show = 0;
    paint();
    const int without = balloon_pixels();
    g_lin_tc_show = 1;
    paint();
    EXPECT_GT(balloon_pixels(), without + 1000) << "no narration with text hands";
}

// Catches: the winner-highlight switch (yw) not drawing the card winning
// so far from the highlighted deck, lighting the card it overtook, or
// bringing the narration along; and, without the switch, any card lit.
TEST_F(TableTricks, WinnerSwitchLightsOnlyTheWinningCard)
{
    const Lead lead = trick3_winner(trick3);
    const POINT east = trick_pos(EAST);
    for (int on = 0; on <= 1; on++) {
        SCOPED_TRACE(on);
        g_lin_winner_highlight = on;
        paint();
        TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap), plain = deck("DECK2");
        const Card &w = trick3[lead.winner];
        const POINT at = trick_pos(w.seat);
        const int wrong = test_face_mismatches(table, at.x, at.y, plain, test_deck_cell(w.suit, w.rank),
                                               visible_width(trick3, 3, lead.winner), g_deal_card_height);
        if (on)
            EXPECT_GT(wrong, 20) << "the winner is not lit";
        else
            EXPECT_EQ(0, wrong) << "a card lit without the switch";
        for (int j = 0; j < 3; j++) {
            if (j == lead.winner)
                continue;
            const POINT o = trick_pos(trick3[j].seat);
            EXPECT_EQ(0, test_face_mismatches(table, o.x, o.y, plain, test_deck_cell(trick3[j].suit, trick3[j].rank),
                                              visible_width(trick3, 3, j), g_deal_card_height))
                << "card " << j << " is not winning and stays plain";
        }
        EXPECT_EQ(table_colour(), pixel(east.x + g_deal_card_width + 5 + 1, east.y + 17)) << "a balloon";
    }
}

// Catches: a back standing for a trick won by the side shown left and right
// (or lying for the bottom and top), the winners read one trick off, the
// strip's step or its height above the board's bottom wrong, a back for the
// trick still in progress.
TEST_F(TableTricks, StripShowsBacksCrosswiseForTheSideThatWon)
{
    paint();
    TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap), wdeck = deck("WDECK");
    const int cw = g_deal_card_width, ch = g_deal_card_height, bottom = g_tbl_board_bottom; // the strip stands 5 pixels above it
    ASSERT_EQ(1, tbl_seat_to_slot(SOUTH));
    const RECT &up = g_tbl_trick_strip_rects[0], &lying = g_tbl_trick_strip_rects[1];
    EXPECT_EQ(g_tbl_strip_left, up.left);
    EXPECT_EQ(bottom - 5 - ch, up.top);
    EXPECT_EQ(g_tbl_strip_left + 12, up.right); // tiles up to the next back
    EXPECT_EQ(g_tbl_strip_left + 12, lying.left);
    EXPECT_EQ(bottom - 5 - cw, lying.top);
    EXPECT_EQ(lying.left + ch, lying.right);
    // Trick 1 (South's): the upright back in view left of trick 2's back.
    EXPECT_EQ(0, test_face_mismatches(table, up.left, up.top, wdeck, test_deck_cell(0, 2), 12, ch));
    // Trick 2 (East's): the whole lying back.
    EXPECT_EQ(0, test_face_mismatches(table, lying.left, lying.top, wdeck, test_deck_cell(0, 3), ch, cw));
    // No third back: the place right of the upright back and above the
    // lying one is bare.
    EXPECT_EQ(table_colour(), pixel(up.left + cw + 8, up.top + 10));
    // The table with the strip and the annotated trick, for a person to look at.
    g_cfg_annotate_cards = 1;
    paint();
    BITMAP info = {};
    GetObjectA(g_tbl_offscreen_bitmap, sizeof info, &info);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, g_tbl_offscreen_bitmap);
    RECT all = {0, 0, info.bmWidth, info.bmHeight};
    EXPECT_TRUE(test_save_dc_png(dc, all, screenshot_folder() + "\\table_tricks.png"));
    SelectObject(dc, old);
    DeleteDC(dc);
}

} // namespace
