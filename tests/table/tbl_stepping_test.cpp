// Stepping through a deal file at the real "New Deal Window": the commands
// of the toolbar's navigation buttons sent as WM_COMMAND, and the buttons
// themselves pressed, over a board with its auction and all thirteen tricks
// and over a file of two boards; go to end over an online-style record; the
// navigation buttons' states read back from the real toolbar.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "core/app/app_main.h"
#include "core/app_state.h"
#include "lobby/lobby_state.h"
#include "movie/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_state.h"
#include "table/tbl_stepping.h"
#include "trainer/prob_play.h"
#include "tests/table/table_fixture.h"
#include "trainer/trainer_services.h"

namespace {

// 4S by North after 1D p 1S p 2S p 4S p p p (South deals); East leads.
// Stops: 1 the deal, 2 the whole auction, 3 to 14 after tricks 1 to 12,
// and the end of the file after trick 13. North-South take 9 tricks.
const char *const k_board = CORVANE_SOURCE_DIR "/tests/fixtures/stepping.lin";
// Board 1: 3NT by South, no play. Board 2 (West deals): passed out.
const char *const k_two_boards = CORVANE_SOURCE_DIR "/tests/fixtures/two_boards.lin";

class TblStepping : public ::testing::Test {
protected:
    HWND w = nullptr;
    void SetUp() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        g_srv_deal_state = 0;
        g_lobby_problem_active = 0;
        g_deal_match_building[0] = 0;
        ASSERT_EQ(1, create_low_main_window(true));
        w = g_tbl_main_window;
    }
    void TearDown() override
    {
        destroy_test_main_window();
        g_srv_deal_state = 0;
        g_trainer_document_mode = 0;
        g_prob_has_text = 0;
        g_app_bubble_prompt = 0;
    }
    void open(const char *path)
    {
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", path);
        movie_open_file();
    }
    void command(int id) { SendMessageA(w, WM_COMMAND, id, 0); }
    std::string caption()
    {
        char text[300] = "";
        GetWindowTextA(w, text, sizeof text);
        return text;
    }
    // Cards each hand holds, South West North East.
    std::string held()
    {
        std::string out;
        for (int seat = 1; seat <= 4; seat++)
            out += std::to_string(tbl_count_cards_held(seat)) + (seat < 4 ? " " : "");
        return out;
    }
    int tricks_taken() { return g_res_ns_tricks + g_prob_ew_tricks; }
    LRESULT state(int id) { return SendMessageA(g_tbl_toolbar_window, TB_GETSTATE, id, 0); }
    bool enabled(int id) { return state(id) == TBSTATE_ENABLED; }
    // A real click on the toolbar's button: press and release at its centre.
    void click_button(int id)
    {
        RECT r = {};
        ASSERT_TRUE(SendMessageA(g_tbl_toolbar_window, TB_GETRECT, id, (LPARAM)&r)) << id;
        LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageA(g_tbl_toolbar_window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(g_tbl_toolbar_window, WM_LBUTTONUP, 0, at);
        pump();
    }
    void pump()
    {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }
    void key(int vk)
    {
        SendMessageA(w, WM_KEYDOWN, vk, 0);
        pump();
    }
};

// Faults caught: forward not reaching the next stop (auction shown call by
// call or not at all), a trick left half played, back not taking back
// exactly one stop, start leaving calls or cards on the table, end not
// reaching the last trick, a step past the end changing the deal.
TEST_F(TblStepping, ForwardBackStartAndEndWalkTheAuctionAndEveryTrick)
{
    open(k_board);
    EXPECT_EQ(0, g_tbl_calls_done);
    EXPECT_EQ("13 13 13 13", held());

    command(CMD_STEP_FORWARD);   // the whole auction in one step
    EXPECT_EQ(10, g_tbl_calls_done);
    EXPECT_EQ(3, g_deal_phase);
    EXPECT_EQ(10, g_deal_contract_tricks);   // four spades
    EXPECT_EQ(1, g_res_contract_strain);
    EXPECT_EQ(3, g_res_declarer);            // North bid spades first
    EXPECT_EQ("13 13 13 13", held());

    for (int trick = 1; trick <= 13; trick++) {
        command(CMD_STEP_FORWARD);
        std::string left = std::to_string(13 - trick);
        EXPECT_EQ(left + " " + left + " " + left + " " + left, held()) << "after trick " << trick;
        EXPECT_EQ(trick, tricks_taken()) << "after trick " << trick;
    }
    EXPECT_EQ(9, g_res_ns_tricks);   // one down
    EXPECT_EQ(4, g_prob_ew_tricks);
    command(CMD_STEP_FORWARD);       // nothing after the end
    EXPECT_EQ("0 0 0 0", held());
    EXPECT_EQ(13, tricks_taken());

    command(CMD_STEP_BACK);
    EXPECT_EQ("1 1 1 1", held());
    EXPECT_EQ(12, tricks_taken());
    command(CMD_STEP_BACK);
    command(CMD_STEP_BACK);
    EXPECT_EQ("3 3 3 3", held());
    EXPECT_EQ(10, g_tbl_calls_done) << "the auction stays while tricks are taken back";

    command(CMD_GO_TO_START);
    EXPECT_EQ("13 13 13 13", held());
    EXPECT_EQ(0, g_tbl_calls_done);
    EXPECT_EQ(1, g_lin_step_count);
    command(CMD_STEP_BACK);          // already at the first stop
    EXPECT_EQ(0, g_tbl_calls_done);
    EXPECT_EQ(1, g_lin_step_count);

    command(CMD_GO_TO_END);
    EXPECT_EQ("0 0 0 0", held());
    EXPECT_EQ(9, g_res_ns_tricks);

    // The movie's own key commands step the same way.
    command(CMD_STEP_BACK_MOVIE);
    EXPECT_EQ("1 1 1 1", held());
    command(CMD_GO_TO_START_MOVIE);
    EXPECT_EQ("13 13 13 13", held());
    command(CMD_STEP_FORWARD_MOVIE);
    EXPECT_EQ(10, g_tbl_calls_done);
}

// Faults caught: the caption not following the board, go to start leaving
// the board instead of going to its own start, go to start on a board's
// first stop not reaching the board before, restart not reaching the
// movie's start, back over a board's first stop not landing on the end of
// the board before.
TEST_F(TblStepping, BoardsOfAFileChangeWithTheCaption)
{
    open(k_two_boards);
    EXPECT_EQ("Movola - two_boards.lin - Board 1", caption());
    EXPECT_EQ(1, g_deal_dealer);
    command(CMD_STEP_FORWARD);
    EXPECT_EQ(9, g_deal_contract_tricks);    // 3NT
    command(CMD_STEP_FORWARD);
    EXPECT_EQ("Movola - two_boards.lin - Board 2", caption());
    EXPECT_EQ(2, g_deal_dealer);
    EXPECT_EQ(0, g_tbl_calls_done);
    command(CMD_STEP_FORWARD);               // four passes
    EXPECT_EQ(3, g_deal_phase);
    EXPECT_EQ(0, g_deal_contract_tricks);

    command(CMD_GO_TO_START);                // the start of board 2
    EXPECT_EQ("Movola - two_boards.lin - Board 2", caption());
    EXPECT_EQ(0, g_tbl_calls_done);
    EXPECT_EQ(2, g_deal_dealer);
    command(CMD_GO_TO_START);                // from there, board 1
    EXPECT_EQ("Movola - two_boards.lin - Board 1", caption());
    EXPECT_EQ(1, g_deal_dealer);
    EXPECT_EQ(0, g_tbl_calls_done);

    command(CMD_GO_TO_END);
    EXPECT_EQ("Movola - two_boards.lin - Board 2", caption());
    EXPECT_EQ(3, g_deal_phase);
    command(CMD_GO_TO_MOVIE_START);          // the whole movie's start
    EXPECT_EQ("Movola - two_boards.lin - Board 1", caption());
    EXPECT_EQ(1, g_lin_step_count);

    command(CMD_STEP_FORWARD);
    command(CMD_STEP_FORWARD);               // board 2's first stop
    command(CMD_STEP_BACK);                  // board 1 with its auction
    EXPECT_EQ("Movola - two_boards.lin - Board 1", caption());
    EXPECT_EQ(9, g_deal_contract_tricks);
}

// An online deal's record holds calls and stored cards; its events record
// calls but play no cards, so "while stored cards remain" alone would never
// end. Faults caught: go to end hanging on such a record, or stopping
// before the recorded calls are in.
TEST_F(TblStepping, GoToEndOverARecordWithStoredCardsEnds)
{
    lin_reset_deal_state(1);
    g_trainer_document_mode = 2;
    g_srv_deal_state = 4333;
    const int calls[] = {11, 1, 1, 1};       // 1S and three passes
    for (int i = 0; i < 4; i++)
        g_tbl_auction_record[i] = calls[i];
    g_tbl_calls_total = 4;
    g_tbl_calls_done = 0;
    g_deal_played_count = 5;
    g_prob_play_count = 1;

    command(CMD_GO_TO_END);
    EXPECT_EQ(4, g_tbl_calls_done);
    EXPECT_EQ(3, g_deal_phase);
    EXPECT_EQ(7, g_deal_contract_tricks);
    // The literal loop's condition still holds: cards remain that no step plays.
    EXPECT_LE(g_prob_play_count, g_deal_played_count);
}

// The navigation buttons of the viewer's real toolbar follow the position.
// Faults caught: start, back or restart enabled on the first stop with
// nothing replayed (or not enabled after a step); forward or end left
// enabled at the end; a hidden button shown by a state change; the waiting
// text of a problem not leaving start alone; a greyed button's key still
// stepping; a click on the button not stepping.
TEST_F(TblStepping, NavigationButtonsFollowThePositionAndGateTheirKeys)
{
    open(k_board);
    ASSERT_NE(nullptr, g_tbl_toolbar_window);
    EXPECT_FALSE(enabled(CMD_GO_TO_START));
    EXPECT_FALSE(enabled(CMD_STEP_BACK));
    EXPECT_FALSE(enabled(CMD_GO_TO_MOVIE_START));
    EXPECT_TRUE(enabled(CMD_STEP_FORWARD));
    EXPECT_TRUE(enabled(CMD_GO_TO_END));
    EXPECT_TRUE(SendMessageA(g_tbl_toolbar_window, TB_ISBUTTONHIDDEN, CMD_STOP_REPLAY, 0));

    key(VK_LEFT);                    // back is greyed: the key does nothing
    EXPECT_EQ(1, g_lin_step_count);
    click_button(CMD_STEP_FORWARD);  // the button itself steps
    EXPECT_EQ(10, g_tbl_calls_done);
    EXPECT_TRUE(enabled(CMD_GO_TO_START));
    EXPECT_TRUE(enabled(CMD_STEP_BACK));
    EXPECT_TRUE(enabled(CMD_GO_TO_MOVIE_START));
    key(VK_RIGHT);                   // forward is enabled: trick 1
    EXPECT_EQ(1, tricks_taken());
    click_button(CMD_STEP_BACK);
    EXPECT_EQ(0, tricks_taken());
    EXPECT_EQ(10, g_tbl_calls_done);

    click_button(CMD_GO_TO_END);
    EXPECT_EQ(13, tricks_taken());
    EXPECT_FALSE(enabled(CMD_STEP_FORWARD));
    EXPECT_FALSE(enabled(CMD_GO_TO_END));
    EXPECT_TRUE(SendMessageA(g_tbl_toolbar_window, TB_ISBUTTONHIDDEN, CMD_STOP_REPLAY, 0));
    key(VK_RIGHT);
    key(VK_END);
    EXPECT_EQ(13, tricks_taken());
    click_button(CMD_GO_TO_START);
    EXPECT_EQ(0, g_tbl_calls_done);

    // A problem's explanation text waits for the user: only start stays.
    g_prob_has_text = 1;
    g_app_bubble_prompt = 1;
    command(CMD_STOP_REPLAY);
    EXPECT_TRUE(enabled(CMD_GO_TO_START));
    EXPECT_FALSE(enabled(CMD_STEP_BACK));
    EXPECT_FALSE(enabled(CMD_STEP_FORWARD));
    EXPECT_FALSE(enabled(CMD_GO_TO_END));
}

} // namespace
