// Typed keys at the real "New Deal Window" under Wine: key-down and
// character messages posted to the window select a card of a problem,
// bid in the movie quiz's auction and give cards to a hand while a deal is
// entered.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <vector>

#include "core/app_state.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/tbl_key_entry_rules.h"
#include "table/tbl_main.h"
#include "table/tbl_toolbar.h"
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

// The main window's commands as they arrive, recorded.
WNDPROC g_main_proc;
std::vector<int> g_commands;
LRESULT CALLBACK recording_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_COMMAND)
        g_commands.push_back(LOWORD(wp));
    return CallWindowProcA(g_main_proc, w, m, wp, lp);
}

// One key pressed and released on the real keyboard input.
void press(WORD key)
{
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = key;
    in[0].ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
    in[1].ki.dwFlags = KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

// Catches: Right and Left over a problem's waiting text in the online
// training set asking for the viewer's step buttons (1064, 1030), which
// that set does not have, so the keys do nothing; Home not asking for the
// problem's text.
TEST_F(TblKeyWindow, TrainingSetKeysStepThroughTheProblemsText)
{
    ScreenLock screen_lock; // the keys go to the window with the focus
    g_net_online = 1;
    g_lobby_view = -5;
    g_tbl_card_suit = 0; // no card under the cursor: the keys are not the cursor's
    tbl_recreate_toolbar();
    g_prob_has_text = 1;
    g_app_bubble_prompt = 1;
    g_lin_resume_pos = 5;
    g_lin_step_count = 3;
    tbl_update_contents_buttons();
    ASSERT_TRUE(SendMessageA(g_tbl_toolbar_window, TB_ISBUTTONENABLED, CMD_STEP_FORWARD_KEY, 0));
    ASSERT_TRUE(SendMessageA(g_tbl_toolbar_window, TB_ISBUTTONENABLED, CMD_STEP_BACK_KEY, 0));
    ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
    SetForegroundWindow(g_tbl_main_window);
    SetFocus(g_tbl_main_window);
    g_commands.clear();
    g_main_proc = (WNDPROC)SetWindowLongPtrA(g_tbl_main_window, GWLP_WNDPROC, (LONG_PTR)recording_proc);
    const struct {
        WORD key;
        int command;
    } cases[] = {{VK_RIGHT, CMD_STEP_FORWARD_KEY}, {VK_LEFT, CMD_STEP_BACK_KEY}, {VK_HOME, CMD_SHOW_PROBLEM_TEXT}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        g_commands.clear();
        // The step itself may change the buttons: give them back each time.
        g_app_bubble_prompt = 1;
        g_prob_has_text = 1;
        tbl_update_contents_buttons();
        // A window of another test program on the display may take the
        // focus: the key is then pressed again once the window has it back,
        // as a user clicks the window and presses again.
        for (int attempt = 0; attempt < 3 && g_commands.empty(); attempt++) {
            if (GetForegroundWindow() != g_tbl_main_window || GetFocus() != g_tbl_main_window) {
                SetForegroundWindow(g_tbl_main_window);
                SetFocus(g_tbl_main_window);
            }
            press(c.key);
            for (DWORD start = GetTickCount(); g_commands.empty() && GetTickCount() - start < 3000;) {
                MSG msg;
                while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    TranslateMessage(&msg);
                    DispatchMessageA(&msg);
                }
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT); // the poll step
            }
        }
        ASSERT_FALSE(g_commands.empty()) << "the key posted no command";
        EXPECT_EQ(c.command, g_commands[0]);
    }
    SetWindowLongPtrA(g_tbl_main_window, GWLP_WNDPROC, (LONG_PTR)g_main_proc);
    g_prob_has_text = 0;
    g_app_bubble_prompt = 0;
    g_net_online = 0;
    g_lobby_view = -1;
}

} // namespace
