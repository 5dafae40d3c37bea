// Typed keys at the real "New Deal Window" under Wine: key-down and
// character messages posted to the window select a card of a problem,
// bid in the movie quiz's auction and give cards to a hand while a deal is
// entered.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "core/app_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/tbl_key_entry_rules.h"
#include "table/tbl_main.h"
#include "table/tbl_state.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

namespace {

class TblKeyWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        set_narrow_screen_defaults();
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        ASSERT_EQ(1, tbl_create_main_window());
        g_net_online = 0;
        g_lin_free_play = 0;
        g_cfg_ui_language = 3;
        util_copy_text(g_app_rank_letters, sizeof g_app_rank_letters, " 123456789TJQKA");
        prob_clear_card_owners();
        g_prob_trick_number = g_prob_trick_position = 1;
        g_prob_current_player = g_prob_seat_on_turn = 1;
        g_tbl_card_suit = 1;
        g_tbl_card_rank = 15;
        g_tbl_entry_suit_typed = 0;
        g_tbl_auction_entry_on = 0;
        g_tbl_deal_entry = 0;
        g_srv_deal_state = 0;
    }
    void TearDown() override
    {
        g_tbl_deal_entry = 0;
        g_srv_deal_state = 0;
        destroy_test_main_window();
    }
    // Keys as the keyboard gives them: the key-down, then its character.
    void type(const char *keys)
    {
        for (const char *p = keys; *p; p++) {
            PostMessageA(g_tbl_main_window, WM_KEYDOWN, (WPARAM)(VkKeyScanA(*p) & 0xFF), 1);
            PostMessageA(g_tbl_main_window, WM_CHAR, (WPARAM)(unsigned char)*p, 1);
        }
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
};

// Catches: the window's characters not reaching the card letters of a
// problem (document mode 1): a suit letter not moving the selection.
TEST_F(TblKeyWindow, ProblemKeysSelectACard)
{
    g_trainer_document_mode = 1;
    prob_set_card_owner(1, 14, 1);
    prob_set_card_owner(2, 9, 1);
    prob_set_card_owner(2, 4, 1);
    type("h");
    EXPECT_EQ(2, g_tbl_card_suit);
    EXPECT_EQ(4, g_tbl_card_rank);
    type("9");
    EXPECT_EQ(9, g_tbl_card_rank);
}

// Catches: call keys of the movie quiz's auction not entered at the window:
// the level waiting for its strain, the bid in the grid after the strain.
TEST_F(TblKeyWindow, QuizAuctionKeysBid)
{
    g_trainer_document_mode = 2;
    g_srv_deal_state = 2;
    g_tbl_calls_done = g_tbl_calls_total = 0;
    g_lesson_call_level = g_lesson_call_strain = -1;
    lin_reset_deal_state(1);
    const int round = g_deal_auction_round, col = g_deal_auction_seat;
    ASSERT_GT(round, 0);
    type("2");
    EXPECT_EQ(0, g_tbl_calls_done);
    EXPECT_EQ(2, g_deal_auction_grid[round][col].level);
    EXPECT_EQ(-1, g_deal_auction_grid[round][col].kind);
    type("h");
    EXPECT_EQ(1, g_tbl_calls_done);
    EXPECT_EQ(22, g_tbl_auction_record[0]);
    EXPECT_EQ(2, g_deal_auction_grid[round][col].kind);
    EXPECT_EQ(2, g_tbl_last_bid_level);
}

// Catches: rank letters typed during deal entry not giving the card to the
// hand at the window.
TEST_F(TblKeyWindow, DealEntryKeysGiveCards)
{
    g_trainer_document_mode = 2;
    g_tbl_deal_entry = 1;
    g_deal_phase = 3;
    g_tbl_card_suit = 2;   // hearts, as the cursor keys choose it
    type("q");
    EXPECT_EQ(1, prob_card_owner(2, 12));
    EXPECT_EQ(15, g_tbl_card_rank);
    type("t");
    EXPECT_EQ(1, prob_card_owner(2, 10));
    EXPECT_EQ(2, g_tbl_suit_length[1][2]);
}

} // namespace
