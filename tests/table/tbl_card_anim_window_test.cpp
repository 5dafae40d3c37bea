// Card slides on the real "New Deal Window" under Wine with our sample deal
// (North declares four spades, South is dummy, East leads the club jack):
// where a played card and a swept trick land, that a sweep leaves the
// table's picture as it was outside the back it put down, that a waiting
// key press cuts a slide short and stays queued for the window, that dummy
// is shown after the opening lead with slides off, and the trick caption
// written as a trick is completed.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_cards.h"
#include "paint/paint_frame.h"
#include "settings/cfg_settings.h"
#include "table/tbl_card_anim.h"
#include "table/tbl_card_anim_rules.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "table/tbl_trick_caption.h"
#include "tests/table/table_fixture.h"
#include "trainer/prob_play.h"

namespace {

enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4, SPADES = 1, HEARTS = 2, DIAMONDS = 3, CLUBS = 4 };

class CardSlides : public ::testing::Test {
protected:
    HWND window = nullptr;
    void SetUp() override
    {
        set_narrow_screen_defaults();
        ASSERT_EQ(1, create_low_main_window(true));
        window = g_tbl_main_window;
        open_sample_deal_face_up();
        memset(g_deal_play_record, 0, sizeof g_deal_play_record);
        memset(g_prob_trick_winners, 0, sizeof g_prob_trick_winners);
        g_deal_phase = 3;
        g_res_declarer = NORTH;
        g_prob_dummy_seat = SOUTH;
        g_res_contract_strain = SPADES;
        g_deal_contract_tricks = 10;
        g_prob_trick_number = 1;
        g_prob_trick_position = 1;
        g_prob_seat_on_turn = g_prob_current_player = EAST;
        g_cfg_pictures_of_cards = 1;
        g_cfg_animate_cards = 1;
        g_cfg_animate_speed = 0;
        UpdateWindow(window);
        drain_messages();
    }
    void TearDown() override
    {
        g_prob_trick_number = 1;
        g_prob_trick_position = 1;
        memset(g_prob_trick_winners, 0, sizeof g_prob_trick_winners);
        memset(g_deal_play_record, 0, sizeof g_deal_play_record);
        g_cfg_animate_cards = 1;
        g_cfg_pictures_of_cards = 1;
        g_tbl_play_hold = 0;
        g_app_pause_timer_on = 0;
        destroy_test_main_window();
    }
    // Dispatches what is waiting (paints included), so that nothing but
    // what a test posts lies in the queue.
    static void drain_messages()
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    static void play(int suit, int rank)
    {
        g_tbl_card_suit = suit;
        g_tbl_card_rank = rank;
        prob_play_card();
    }
    // Trick 1 as the sample deal plays it: East leads the club jack and wins.
    void play_first_trick()
    {
        play(CLUBS, 11);
        play(CLUBS, 2);
        play(CLUBS, 4);
        play(CLUBS, 5);
    }
    static std::vector<COLORREF> pixels(const TestPixels &p)
    {
        std::vector<COLORREF> out;
        for (int y = 0; y < p.height(); y++)
            for (int x = 0; x < p.width(); x++)
                out.push_back(p.at(x, y));
        return out;
    }
};

// Catches: a played card that ends its slide anywhere but its seat's place
// in the trick, a card in flight or a busy flag left set after the slide
// (the painters would keep the card hidden), a kind not reset to -1.
TEST_F(CardSlides, PlayedCardEndsAtItsTrickPlace)
{
    play(CLUBS, 11);
    const int slot = tbl_seat_to_slot(EAST);
    EXPECT_EQ(g_tbl_anim_x, tbl_trick_card_pos(slot, 0));
    EXPECT_EQ(g_tbl_anim_y, tbl_trick_card_pos(slot, 1));
    EXPECT_EQ(g_tbl_anim_suit, 0);
    EXPECT_EQ(g_tbl_anim_rank, 0);
    EXPECT_EQ(g_tbl_anim_busy, 0);
    EXPECT_EQ(g_tbl_anim_kind, -1);
    EXPECT_EQ(g_tbl_anim_card_play, 0);
}

// Catches: a save-under that does not restore the table behind the card
// (a trail of backs across the board), a sweep that lands off the slot the
// strip painter gives the trick, and a back drawn sideways for a trick won
// by the side shown at the top and bottom.
TEST_F(CardSlides, SweepLeavesTheTableAsItWasOutsideTheBackItPutDown)
{
    g_cfg_animate_cards = -1;       // the trick's cards go in without slides
    play_first_trick();
    tbl_end_trick_pause();          // the complete trick waits for the pause's end
    ASSERT_EQ(g_prob_trick_number, 2);
    ASSERT_EQ(g_prob_trick_winners[0], EAST);
    g_cfg_animate_cards = 1;
    drain_messages();
    ASSERT_EQ(tbl_seat_to_slot(EAST), 4);   // East is shown at the right: a sideways back
    tbl_animate_trick_gather(1);
    const TestPixels after = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    const int x = g_tbl_anim_x, y = g_tbl_anim_y;
    const int w = g_deal_card_height, h = g_deal_card_width;   // sideways
    EXPECT_EQ(x, tbl_trick_row_x(g_tbl_strip_left, 1, g_cfg_wide_client));
    // The table as the sweep's frames started on it: the strip without the
    // swept trick.
    g_tbl_anim_kind = 4;
    paint_offscreen(window);
    g_tbl_anim_kind = -1;
    const TestPixels before = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    ASSERT_EQ(before.width(), after.width());
    int outside = 0, inside = 0;
    for (int py = 0; py < after.height(); py++)
        for (int px = 0; px < after.width(); px++) {
            const bool in_back = px >= x && px < x + w && py >= y && py < y + h;
            if (after.at(px, py) != before.at(px, py))
                (in_back ? inside : outside)++;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 0);
    // The strip painter draws the first trick's back where the sweep left
    // it (its foot is drawn over by what the paint puts below the board,
    // so the upper part of the back is compared).
    paint_offscreen(window);
    const TestPixels strip = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    int wrong = 0;
    for (int py = y; py < y + h - 20; py++)
        for (int px = x; px < x + w; px++)
            if (strip.at(px, py) != after.at(px, py))
                wrong++;
    EXPECT_EQ(wrong, 0);
}

// Catches: a slide that swallows the key press that cut it short (the key
// would never reach the window), one that ignores a waiting key and runs to
// its end, and a frame loop that spins on after the key.
TEST_F(CardSlides, WaitingKeyStopsTheSlideAndStaysQueued)
{
    ASSERT_TRUE(PostMessageA(window, WM_KEYDOWN, 'Q', 0x00100001));
    play(CLUBS, 11);
    const int slot = tbl_seat_to_slot(EAST);
    const bool at_target = g_tbl_anim_x == tbl_trick_card_pos(slot, 0) &&
                           g_tbl_anim_y == tbl_trick_card_pos(slot, 1);
    EXPECT_FALSE(at_target) << "the slide ran to its end";
    EXPECT_EQ(g_tbl_anim_busy, 0);
    EXPECT_EQ(g_tbl_anim_suit, 0);
    MSG msg = {};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, window);
    EXPECT_EQ(msg.wParam, (WPARAM)'Q');
    // A left click cuts it short the same way.
    ASSERT_TRUE(PostMessageA(window, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5)));
    play(CLUBS, 2);
    EXPECT_NE(g_tbl_anim_x, tbl_trick_card_pos(tbl_seat_to_slot(SOUTH), 0));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, window);
}

// Catches: dummy left hidden after the opening lead when slides are off or
// refused (the lead's slide is refused, the rest of the lead still runs),
// the play hold not released, a refused slide that keeps the card hidden.
TEST_F(CardSlides, DummyIsShownAfterTheOpeningLeadWithoutSlides)
{
    struct Case {
        const char *what;
        int animate, pictures;
    } cases[] = {
        {"slides off", -1, 1},
        {"text cards", 1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open_sample_deal_face_up();
        memset(g_deal_play_record, 0, sizeof g_deal_play_record);
        g_deal_phase = 3;
        g_prob_dummy_seat = SOUTH;
        g_prob_trick_number = 1;
        g_prob_trick_position = 1;
        g_prob_seat_on_turn = EAST;
        tbl_set_hand_visible(SOUTH, 1);
        g_cfg_animate_cards = c.animate;
        g_cfg_pictures_of_cards = c.pictures;
        g_tbl_play_hold = c.pictures == 1 ? 1 : 0;
        play(CLUBS, 11);
        EXPECT_EQ(tbl_hand_visible(SOUTH), -1);
        EXPECT_EQ(g_tbl_play_hold, 0);
        EXPECT_EQ(g_prob_seat_on_turn, SOUTH);
        EXPECT_EQ(g_tbl_anim_suit, 0);
        EXPECT_EQ(g_tbl_anim_busy, 0);
    }
}

// Catches: the caption not composed when the fourth card completes a trick,
// or composed after the trick number advanced (it would name trick 2 and
// its empty winner).
TEST_F(CardSlides, CompletedTrickWritesItsCaption)
{
    ASSERT_EQ(1, load_english_catalogue());
    g_cfg_animate_cards = -1;
    g_tbl_trick_caption[0] = 0;
    play_first_trick();
    EXPECT_STREQ(g_tbl_trick_caption, "Trick 1 won by East");
}

} // namespace
