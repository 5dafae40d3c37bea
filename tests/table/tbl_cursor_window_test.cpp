// The card cursor's keys at the real "New Deal Window" under Wine: real
// key-down messages move the cursor through a problem's hand and Enter plays
// the card; the broadcast operator's Enter and Backspace play for the seat
// on turn and the key's character is dropped.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_tables.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/tbl_key_entry_rules.h"
#include "table/tbl_main.h"
#include "tests/app/app_test_util.h"
#include "tests/table/hand_setup.h"
#include "tests/table/table_fixture.h"
#include "trainer/lesson_state.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

namespace {

enum { S = 1, H = 2, D = 3, C = 4 };
enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };

void give(int seat, int suit, const char *cards)
{
    give_cards(seat, suit, cards);
}

class TblCursorWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        set_narrow_screen_defaults();
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        ASSERT_EQ(1, tbl_create_main_window());
        saved_view_ = g_lobby_view;
        saved_player_ = g_net_own_player;
        saved_kind_ = g_net_table_kind;
        g_lobby_view = -1;   // no lobby page: its paging keys stay out of the way
        g_net_online = 0;
        g_lin_free_play = 0;
        g_tbl_text_pane_on = 0;
        g_tbl_view_mode = 0;
        g_prob_contract_made = g_prob_line_failed = 0;
        g_cfg_pictures_of_cards = 0;
        g_prob_dummy_seat = -1;
        prob_clear_card_owners();
        for (int seat = 1; seat <= 4; seat++)
            tbl_set_hand_visible(seat, -1);
        deal_set_played_card(1, 1, PlayedCard{});
        g_deal_phase = 3;
        g_deal_contract_tricks = 10;
        g_deal_claim_tricks = -1;
        g_prob_trick_number = g_prob_trick_position = 1;
        g_prob_current_player = g_prob_seat_on_turn = SOUTH;
        g_tbl_card_suit = S;
        g_tbl_card_rank = 15;
        g_tbl_entry_suit_typed = 0;
        g_tbl_auction_entry_on = 0;
        g_tbl_deal_entry = 0;
        g_srv_deal_state = 0;
        g_app_accel_taken = 0;
        // South: S A K 5, H Q 7 3; West: S 2, H K J; North: D A; East: C A.
        give(SOUTH, S, "AK5");
        give(SOUTH, H, "Q73");
        give(WEST, S, "2");
        give(WEST, H, "KJ");
        give(NORTH, D, "A");
        give(EAST, C, "A");
    }
    void TearDown() override
    {
        g_net_online = 0;
        g_net_broadcast_operator = 0;
        g_trainer_document_mode = 0;
        g_app_accel_taken = 0;
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        g_lobby_view = saved_view_;
        g_net_own_player = saved_player_;
        g_net_table_kind = saved_kind_;
        destroy_test_main_window();
    }
    int saved_view_ = 0, saved_player_ = 0, saved_kind_ = 0;
    // A key as the keyboard gives it: the key-down, translated into its
    // character when it has one.
    void press(int vk, bool translate = true)
    {
        PostMessageA(g_tbl_main_window, WM_KEYDOWN, (WPARAM)vk, 1);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (translate)
                TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    void post_char(int ch)
    {
        PostMessageA(g_tbl_main_window, WM_CHAR, (WPARAM)ch, 1);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
};

// Catches: the cursor keys not reaching a problem's hand at the window (the
// movie keys taking them), a move to the wrong card, and Enter not playing
// the card under the cursor for the seat on turn.
TEST_F(TblCursorWindow, ProblemCursorMovesAndEnterPlays)
{
    g_trainer_document_mode = 1;
    struct Step {
        int vk;
        int suit, rank;   // the cursor after the key
    };
    // Hands written as text: Left and Right walk the suit from the ace
    // down, Up and Down step the suits the hand holds.
    const Step steps[] = {
        {VK_HOME, S, 14}, {VK_RIGHT, S, 13}, {VK_RIGHT, S, 5}, {VK_RIGHT, S, 14},
        {VK_DOWN, H, 3},  {VK_LEFT, H, 7},   {VK_UP, S, 5},    {VK_DOWN, H, 3},
        {VK_END, H, 3},   {VK_HOME, H, 12},  {VK_RIGHT, H, 7},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.vk);
        press(s.vk);
        EXPECT_EQ(s.suit, g_tbl_card_suit);
        EXPECT_EQ(s.rank, g_tbl_card_rank);
    }
    press(VK_RETURN);
    EXPECT_EQ(-SOUTH, prob_card_owner(H, 7));
    EXPECT_EQ(2, g_prob_trick_position);
    EXPECT_EQ(WEST, g_prob_seat_on_turn);
    EXPECT_EQ(2, tbl_suit_length(SOUTH, H));
    // Catches: Backspace not playing the highest card of the suit for the
    // next seat (West follows hearts with the king).
    g_prob_current_player = WEST;
    g_tbl_card_suit = H;
    g_tbl_card_rank = 11;
    press(VK_BACK);
    EXPECT_EQ(-WEST, prob_card_owner(H, 13));
    EXPECT_EQ(WEST, prob_card_owner(H, 11));
    EXPECT_EQ(3, g_prob_trick_position);
}

// Catches: a decided problem's keys taken by the cursor (Enter plays on).
TEST_F(TblCursorWindow, SolvedProblemPlaysNoMore)
{
    g_trainer_document_mode = 1;
    g_prob_contract_made = 1;
    g_tbl_card_rank = 14;
    press(VK_RETURN);
    press(VK_RIGHT);
    EXPECT_EQ(SOUTH, prob_card_owner(S, 14));
    EXPECT_EQ(14, g_tbl_card_rank);
    EXPECT_EQ(1, g_prob_trick_position);
}

// Catches: a rank typed while a deal is entered during auction entry given
// to the hand but not played (the simulated Enter of the cursor keys).
TEST_F(TblCursorWindow, DealEntryWithAuctionEntryPlaysTheTypedCard)
{
    g_trainer_document_mode = 2;
    g_tbl_deal_entry = 1;
    g_tbl_auction_entry_on = 1;
    g_cfg_ui_language = 3;
    util_copy_text(g_app_rank_letters, sizeof g_app_rank_letters, " 123456789TJQKA");
    g_tbl_card_suit = D;
    g_tbl_card_rank = 15;
    PostMessageA(g_tbl_main_window, WM_CHAR, (WPARAM)'k', 1);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    EXPECT_EQ(-SOUTH, prob_card_owner(D, 13));
    EXPECT_EQ(2, g_prob_trick_position);
    EXPECT_EQ(WEST, g_prob_seat_on_turn);
}

// The broadcast operator hosting a teaching table: West has led the two of
// spades, South is on turn with S A K 5.
class TblQuickPlayWindow : public TblCursorWindow {
protected:
    enum { ME = 7 };
    void SetUp() override
    {
        TblCursorWindow::SetUp();
        g_trainer_document_mode = 2;
        g_net_online = 1;
        g_lobby_view = -4;
        g_net_broadcast_operator = 1;
        g_srv_deal_running = 0;
        g_net_own_player = ME;
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        TableRecord *t = lobby_add_table(LOBBY_TYPE_TEACHING, ME, 0, 0, 0);
        ASSERT_NE(nullptr, t);
        g_srv_player_table[ME] = t;
        g_net_table_kind = LOBBY_TYPE_TEACHING;
        PlayedCard lead{};
        lead.seat = WEST;
        lead.suit = S;
        lead.rank = 2;
        lead.win_seat = WEST;
        lead.win_suit = S;
        lead.win_rank = 2;
        deal_set_played_card(1, 1, lead);
        prob_set_card_owner(S, 2, -WEST);
        g_prob_trick_position = 2;
        g_prob_current_player = g_prob_seat_on_turn = SOUTH;
        g_tbl_card_suit = H;
        g_tbl_card_rank = 12;
    }
};

// Catches: Enter not playing the lowest card of the suit led, the entry
// card left elsewhere, and the key's character not dropped (it would reach
// the typed-key entry as a character).
TEST_F(TblQuickPlayWindow, EnterPlaysTheLowestAndDropsItsCharacter)
{
    press(VK_RETURN, false);
    EXPECT_EQ(-SOUTH, prob_card_owner(S, 5));
    EXPECT_EQ(SOUTH, prob_card_owner(S, 14));
    EXPECT_EQ(3, g_prob_trick_position);
    EXPECT_EQ(S, g_tbl_card_suit);
    EXPECT_EQ(1, g_app_accel_taken);
    post_char('\r');
    EXPECT_EQ(0, g_app_accel_taken);
}

// Catches: Backspace not playing the highest card of the suit led.
TEST_F(TblQuickPlayWindow, BackspacePlaysTheHighest)
{
    press(VK_BACK);
    EXPECT_EQ(-SOUTH, prob_card_owner(S, 14));
    EXPECT_EQ(SOUTH, prob_card_owner(S, 5));
    EXPECT_EQ(0, g_app_accel_taken);   // its character was dropped
}

// Catches: quick play for an operator who does not host the table, and the
// character of a key that played nothing dropped.
TEST_F(TblQuickPlayWindow, NotTheHostPlaysNothing)
{
    g_srv_player_table[ME] = nullptr;
    press(VK_RETURN, false);
    EXPECT_EQ(SOUTH, prob_card_owner(S, 5));
    EXPECT_EQ(2, g_prob_trick_position);
    EXPECT_EQ(0, g_app_accel_taken);
}

} // namespace
