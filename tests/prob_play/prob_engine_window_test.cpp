// A problem deal played through the real table window: the user plays
// South and North by mouse messages at the cards the paint drew, the
// program answers for West and East through the message the table posts
// itself, the verdict ("Correct" or "Incorrect") is shown in the table's
// caption, and a step back takes back the program's cards with the user's.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/paint_hands.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/prob_play/prob_tree_builder.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/lesson_state.h"
#include "trainer/prob_defence.h"
#include "trainer/prob_play.h"
#include "trainer/prob_tree.h"
#include "trainer/trainer_services.h"

namespace {

enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };
enum { S = 1, H = 2, D = 3, C = 4 };

// Each seat holds one suit: South spades, West hearts, North diamonds, East
// clubs. West can only lead hearts and nobody else holds one.
int one_suit_each(int suit, int)
{
    return suit == S ? SOUTH : suit == H ? WEST : suit == D ? NORTH : EAST;
}

PlayNode *add_node(PlayNode *parent, int seat, int suit, int rank, int kind)
{
    return prob_test_node(parent, seat, suit, rank, kind);
}

// Pumps the thread's messages until done() holds, for at most 20 s.
template <class Done>
bool pump_until(Done done)
{
    for (DWORD start = GetTickCount(); !done();) {
        if (GetTickCount() - start > 20000)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }
    return true;
}

class ProblemWindow : public ::testing::Test {
protected:
    // The real pointer is the display's: no other test may move it meanwhile.
    ScreenLock screen_lock_;
    HWND w = nullptr;

    void SetUp() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        g_lin_free_play = 0;
        g_cfg_autoplay_singletons = 0;
        SetCursorPos(1270, 1015);
        ASSERT_EQ(1, create_low_main_window(true));
        w = g_tbl_main_window;
    }
    void TearDown() override
    {
        destroy_test_main_window();
        prob_free_play_tree(g_prob_play_tree);
        g_prob_play_tree = g_prob_tree_cursor = nullptr;
        g_trainer_document_mode = 0;
    }

    // A problem as the file opener leaves it: South declares, the script
    // opens with West's heart ace, North's diamond two, East's club two and
    // South's answer, where it hands over to the program.
    void start_problem(int tricks_needed, int strain)
    {
        lin_reset_deal_state(1);
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++)
                g_prob_card_owners[suit][rank] = one_suit_each(suit, rank);
        PlayNode *root = add_node(nullptr, WEST, H, 14, 0);
        PlayNode *north = add_node(root, NORTH, D, 2, 0);
        PlayNode *east = add_node(north, EAST, C, 2, 0);
        add_node(east, SOUTH, S, 2, 1);
        g_prob_play_tree = root;
        g_trainer_document_mode = 1;
        g_deal_phase = 3;
        g_deal_contract_tricks = tricks_needed;
        g_res_contract_strain = strain;
        g_tbl_last_bid_level = tricks_needed - 6;   // the contract as the table shows it
        g_tbl_last_bid_strain = strain;
        g_res_declarer = SOUTH;
        g_prob_dummy_seat = NORTH;
        tbl_set_hand_visible(SOUTH, -1);
        tbl_set_hand_visible(WEST, 1);
        tbl_set_hand_visible(NORTH, -1);
        tbl_set_hand_visible(EAST, 1);
        g_tbl_caption_text[0] = 0;
        prob_reset_play();
        // The opener's last step: the table lets the program lead.
        PostMessageA(w, TBL_MSG_COMPUTER_PLAY, 0, 0);
    }
    // The user acts: a card of South or North, or a complete trick waits on
    // the table for the user to go on (the trick end is confirmed).
    bool users_turn()
    {
        return g_prob_contract_made || g_prob_line_failed || trick_waits()
               || ((g_prob_seat_on_turn == SOUTH || g_prob_seat_on_turn == NORTH) && g_prob_trick_position <= 4);
    }
    static bool trick_waits() { return g_prob_trick_position == 5 && g_app_pause_timer_on > 0; }
    // A key that does nothing else ends the pause: the trick is gathered.
    void go_on()
    {
        SendMessageA(w, WM_KEYDOWN, VK_SHIFT, 1);
        ASSERT_FALSE(trick_waits());
    }
    void repaint()
    {
        InvalidateRect(w, nullptr, FALSE);
        UpdateWindow(w);
    }
    // One click on the seat's lowest card, at the rectangle the paint drew.
    void click_lowest(int seat)
    {
        repaint();
        const int suit = seat == SOUTH ? S : D;
        int rank = 2;
        while (rank <= 14 && g_prob_card_owners[suit][rank] != seat)
            rank++;
        ASSERT_LE(rank, 14);
        const RECT r = g_paint_card_rects[suit][rank];
        ASSERT_LT(r.left, r.right) << "no rectangle for " << suit << "/" << rank;
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, r.top + 5);
        SendMessageA(w, WM_MOUSEMOVE, 0, at);
        SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(w, WM_LBUTTONUP, 0, at);
        ASSERT_EQ(-seat, g_prob_card_owners[suit][rank]) << "the click played the card";
    }
    // The user plays on until the deal is decided.
    void play_to_the_verdict()
    {
        for (int guard = 0; guard < 60; guard++) {
            ASSERT_TRUE(pump_until([&] { return users_turn(); })) << "the program did not answer";
            if (trick_waits()) {
                go_on();
                continue;
            }
            if (g_prob_contract_made || g_prob_line_failed)
                break;
            click_lowest(g_prob_seat_on_turn);
        }
        pump_messages(500);   // nothing more is to happen
    }
    void save(const char *name)
    {
        repaint();
        EXPECT_TRUE(save_offscreen_png(name));
    }
};

// 4 spades: South ruffs every heart and draws trumps: the tenth trick makes
// it. Catches: the program never asked to play (the game stops at West's
// lead), a click not reaching the engine, the verdict word never shown.
TEST_F(ProblemWindow, MadeContractEndsCorrect)
{
    start_problem(10, S);
    play_to_the_verdict();
    EXPECT_EQ(1, g_prob_contract_made);
    EXPECT_EQ(0, g_prob_line_failed);
    EXPECT_EQ(10, g_res_ns_tricks);
    EXPECT_EQ(11, g_prob_trick_number) << "decided as the tenth trick is gathered";
    EXPECT_EQ(WEST, g_deal_play_record[1][1].seat);
    EXPECT_STREQ("Correct", g_tbl_caption_text);
    save("problem_correct.png");
}

// 3NT: West runs its hearts; the fifth trick beats the contract.
TEST_F(ProblemWindow, BeatenContractEndsIncorrect)
{
    start_problem(9, 0);
    play_to_the_verdict();
    EXPECT_EQ(1, g_prob_line_failed);
    EXPECT_EQ(0, g_prob_contract_made);
    EXPECT_EQ(5, g_prob_ew_tricks);
    EXPECT_EQ(6, g_prob_trick_number);
    EXPECT_STREQ("Incorrect", g_tbl_caption_text);
    save("problem_incorrect.png");
}

// A step back after the program's answers takes them back with the user's
// card; the user's next click is answered again.
TEST_F(ProblemWindow, StepBackTakesBackTheProgramsCardsToo)
{
    start_problem(10, S);
    ASSERT_TRUE(pump_until([&] { return users_turn(); }));
    click_lowest(NORTH);     // North's diamond; East answers
    ASSERT_TRUE(pump_until([&] { return users_turn(); }));
    click_lowest(SOUTH);     // the ruff; South leads
    // The trick waits on the table until the user goes on (on a loaded
    // machine the ruff's slide may still run when the next click comes).
    ASSERT_TRUE(pump_until([&] { return users_turn(); }));
    if (trick_waits())
        go_on();
    click_lowest(SOUTH);     // a trump: West discards, North is on turn
    ASSERT_TRUE(pump_until([&] { return users_turn(); }));
    ASSERT_EQ(NORTH, g_prob_seat_on_turn);
    ASSERT_EQ(2, g_prob_trick_number);
    ASSERT_EQ(3, g_prob_trick_position);
    const PlayedCard discard = g_deal_play_record[2][2];   // West's
    ASSERT_EQ(WEST, discard.seat);
    SendMessageA(w, WM_COMMAND, CMD_STEP_BACK, 0);
    pump_messages(300);
    EXPECT_EQ(SOUTH, g_prob_seat_on_turn) << "West's discard and South's lead are taken back";
    EXPECT_EQ(1, g_prob_trick_position);
    EXPECT_EQ(2, g_prob_trick_number);
    EXPECT_EQ(WEST, g_prob_card_owners[discard.suit][discard.rank]);
    EXPECT_EQ(SOUTH, g_prob_card_owners[S][3]);
    click_lowest(SOUTH);
    ASSERT_TRUE(pump_until([&] { return users_turn(); }));
    EXPECT_EQ(NORTH, g_prob_seat_on_turn) << "the program answered again";
    EXPECT_EQ(WEST, g_deal_play_record[2][2].seat);
    EXPECT_LT(g_prob_card_owners[g_deal_play_record[2][2].suit][g_deal_play_record[2][2].rank], 0);
}

// Go to start in a problem: every card back, the script kept, and the
// program leads again. Catches: the play tree thrown away by the restart
// (the program then plays without its script) or a restart that leaves the
// program silent.
TEST_F(ProblemWindow, GoToStartPlaysTheScriptedLeadAgain)
{
    start_problem(10, S);
    ASSERT_TRUE(pump_until([&] { return users_turn(); }));
    click_lowest(NORTH);
    ASSERT_TRUE(pump_until([&] { return users_turn(); }));
    click_lowest(SOUTH);
    PlayNode *root = g_prob_play_tree;
    SendMessageA(w, WM_COMMAND, CMD_GO_TO_START, 0);
    ASSERT_TRUE(pump_until([&] { return users_turn(); }));
    EXPECT_EQ(root, g_prob_play_tree) << "the script is kept";
    EXPECT_EQ(1, g_prob_trick_number);
    EXPECT_EQ(2, g_prob_trick_position);
    EXPECT_EQ(NORTH, g_prob_seat_on_turn);
    EXPECT_EQ(-WEST, g_prob_card_owners[H][14]) << "West's scripted lead";
    EXPECT_EQ(NORTH, g_prob_card_owners[D][2]);
    EXPECT_EQ(SOUTH, g_prob_card_owners[S][2]);
    EXPECT_EQ(-1, tbl_hand_visible(NORTH)) << "dummy is down again after the lead";
}

} // namespace
