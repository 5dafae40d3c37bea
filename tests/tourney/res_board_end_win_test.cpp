// The end of a board on the real "New Deal Window" under Wine, with a real
// connection to the scripted server: at a practice table replaying a loaded
// team match the end-of-trick pause brings the open room's comparison
// (view -40), its timer the closed room's (view -41) and then the table back
// (view -4) with the ready message {8, 255, 0} on the wire. Leaving the
// table during the pause sends no ready message; a flagged tournament waits
// for the next board without one.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_wait.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/paint_frame.h"
#include "paint/paint_text_panel.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_timers.h"
#include "tests/srv/srv_online_session.h"
#include "tests/support/screenshot.h"
#include "tourney/match_room_rules.h"
#include "tourney/res_field_rules.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "trainer/prob_play.h"

namespace {

const int kMe = 7;
const std::string k_ready("\x08\xff\x00", 3);

const char k_match[] = "vg|Cup,,I,1,1,Lions,0,Tigers,0|"
                       "qx|o1|md|3SAKQ2HK3DQ4CA5432,S5HAQJ82DK3CKQJ76,SJ876HT97DAJ98C98,|"
                       "mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|qx|c1|"
                       "md|3SAKQ2HK3DQ4CA5432,S5HAQJ82DK3CKQJ76,SJ876HT97DAJ98C98,|"
                       "mb|p|mb|1H|mb|p|mb|4H|mb|p|mb|p|mb|p|";

struct Word {
    std::string text;
    int x, y, width;
};
void on_word(void *ctx, const char *bytes, size_t length, int x, int y, int width, bool drawn)
{
    if (drawn)
        static_cast<std::vector<Word> *>(ctx)->push_back(Word{std::string(bytes, length), x, y, width});
}

class BoardEnd : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("end", "end.go", server_, port_);
        if (HasFatalFailure())
            return;
        g_net_online = 1;
        g_net_own_player = kMe;
        g_lobby_current_room = 0;
        g_lobby_view = -4;
        g_net_table_kind = 5;
        g_net_own_seat = 1;
        g_net_broadcast_operator = 0;
        g_srv_current_tourney = nullptr;
        g_net_claim_state = g_net_undo_state = g_net_redeal_state = -1;
        g_net_claim_bubble = g_net_undo_bubble = g_net_redeal_bubble = -1;
        g_cfg_confirm_trick_end = -1;
        g_lin_card_mode = 0;
        g_tbl_hand_end_state = 0;
        // South made 4S, all thirteen tricks played, nobody vulnerable.
        g_srv_deal_state = 4333;
        g_deal_phase = 3;
        g_prob_trick_number = 14;
        g_prob_trick_position = 1;
        g_deal_contract_tricks = 10;
        g_res_contract_strain = 1;
        g_res_contract_doubling = 0;
        g_res_declarer = 1;
        g_res_ns_tricks = 10;
        g_prob_ew_tricks = 3;
        g_deal_claim_tricks = -1;
        g_deal_vul_ns = g_deal_vul_ew = 0;
        g_deal_board = g_deal_first_board = g_deal_last_board = 1;
        // The loaded match: the open room's North made 3S+1, the closed
        // room's East 4H.
        strcpy(g_tbl_send_buffer, k_match);
        match_find_room_boards(g_tbl_send_buffer, (int)sizeof g_tbl_send_buffer, 0, 0);
        match_find_room_boards(g_tbl_send_buffer, (int)sizeof g_tbl_send_buffer, 1, 0);
        const int result[2][4] = {{9, 1, 3, 10}, {10, 2, 4, 10}};
        for (int r = 0; r < 2; r++) {
            g_deal_result_tricks_needed[r][0] = result[r][0];
            g_deal_result_strain[r][0] = result[r][1];
            g_deal_result_declarer[r][0] = result[r][2];
            g_deal_result_tricks[r][0] = result[r][3];
            g_deal_result_doubled[r][0] = 0;
        }
        strcpy(g_lin_team1_name, "Lions");
        strcpy(g_lin_team2_name, "Tigers");
        memset(g_res_team_imp_totals, 0, sizeof g_res_team_imp_totals);
        g_srv_match_text_loaded = 1;
        g_setup_deal_source = 3;
        g_res_waiting_next_board = 0;
        g_srv_board_finished = 0;
        g_res_result_row_count = 3;
        g_res_own_row = 1;
        g_net_wait_kind = 0;
        g_app_text_buffer_b[0] = 0;
    }
    void TearDown() override
    {
        g_paint_word_trace = nullptr;
        g_srv_current_tourney = nullptr;
        g_srv_match_text_loaded = 0;
        g_srv_deal_state = 0;
        g_net_own_seat = -1;
        g_app_pause_timer_on = 0;
        g_tbl_send_buffer[0] = 0;
        g_app_text_buffer_b[0] = 0;
        std::ofstream("end.go") << "stop\n";
        server_.result(3000);
        close_stage();
    }
    // The end-of-trick pause as the table starts it, its timer ticking every
    // 10 ms so the test does not wait for seconds.
    void start_pause()
    {
        tbl_start_pause();
        SetTimer(w, TBL_TIMER_PAUSE, 10, nullptr);
    }
    // Real messages until the lobby view is the one wanted.
    bool pump_until_view(int view) { return pump_until([view] { return g_lobby_view == view; }, 15000); }
    std::vector<std::string> sent() { return sent_since_marker(server_, markers_); }
    // The words of the real paint of the text pane, and how many dark
    // pixels of the painted picture lie under a word.
    std::vector<Word> paint_words()
    {
        std::vector<Word> words;
        FlowWordTrace trace;
        trace.ctx = &words;
        trace.word = on_word;
        g_paint_word_trace = &trace;
        paint_offscreen(w);
        g_paint_word_trace = nullptr;
        return words;
    }
    int dark_pixels(const Word &word)
    {
        int n = 0;
        for (int y = word.y - 2; y < word.y + 18; y++)
            for (int x = word.x; x < word.x + word.width; x++) {
                const COLORREF c = test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y);
                n += GetRValue(c) + GetGValue(c) + GetBValue(c) < 300;
            }
        return n;
    }
    // The drawn word (exact bytes) with its dark pixels; -1 when not drawn.
    int drawn_word(const std::vector<Word> &words, const char *text)
    {
        for (const Word &word : words) {
            std::string bare = word.text; // a word carries the blank after it
            while (!bare.empty() && bare.back() == ' ')
                bare.pop_back();
            if (bare == text)
                return dark_pixels(word);
        }
        return -1;
    }
    WireServer server_{"end"};
    int port_ = 0;
    int markers_ = 0;
};

// The three steps of a practice table. Catches: the comparison not drawn
// by the real paint (verdict and room words missing from the picture), the
// closed room never reached by the pause's timer, the totals of the wrong
// room or side credited, the ready message missing, sent twice or with
// other bytes, the wait for reply 1001 not begun, the result rows of the
// board left after the table returns.
TEST_F(BoardEnd, PracticeTableComparesBothRoomsThenReady)
{
    start_pause();
    ASSERT_TRUE(pump_until_view(-40));
    EXPECT_NE(nullptr, strstr(g_app_text_buffer_b, " You win 6 IMPs. "));
    EXPECT_EQ(6, g_res_team_imp_totals[0][0]);
    EXPECT_EQ(5, g_tbl_balloon_kind);
    EXPECT_TRUE(sent().empty()) << "ready sent before the rooms were shown";
    KillTimer(w, TBL_TIMER_PAUSE); // hold the step for the picture
    std::vector<Word> words = paint_words();
    EXPECT_GT(drawn_word(words, "win"), 0) << "the verdict is not drawn";
    EXPECT_GT(drawn_word(words, "Open"), 0) << "the room's line is not drawn";
    EXPECT_GT(drawn_word(words, "Tigers:"), 0) << "the team's total is not drawn";
    EXPECT_TRUE(save_offscreen_png("board_end_open_room.png"));

    SetTimer(w, TBL_TIMER_PAUSE, 10, nullptr);
    ASSERT_TRUE(pump_until_view(-41));
    EXPECT_NE(nullptr, strstr(g_app_text_buffer_b, " You win 13 IMPs. "));
    EXPECT_EQ(13, g_res_team_imp_totals[1][0]);
    EXPECT_EQ(6, g_res_team_imp_totals[0][0]);
    KillTimer(w, TBL_TIMER_PAUSE);
    words = paint_words();
    EXPECT_GT(drawn_word(words, "Closed"), 0);
    EXPECT_GT(drawn_word(words, "Lions:"), 0);
    EXPECT_TRUE(save_offscreen_png("board_end_closed_room.png"));

    SetTimer(w, TBL_TIMER_PAUSE, 10, nullptr);
    ASSERT_TRUE(pump_until_view(-4));
    EXPECT_EQ(std::vector<std::string>{k_ready}, sent());
    EXPECT_EQ(1001, g_net_wait_kind);
    EXPECT_EQ(1, g_res_waiting_next_board);
    EXPECT_EQ(0, g_res_result_row_count);
    EXPECT_EQ(-2, g_res_own_row);
    EXPECT_EQ(1, g_srv_board_finished);
    EXPECT_EQ(-1, g_tbl_balloon_kind);
}

// Leaving the table (the real leave command, answered Yes) while the pause
// runs finishes the board without the ready message. Catches: a ready
// message sent for a table being left (the server would deal on), the
// client left waiting for a next board.
TEST_F(BoardEnd, LeavingDuringThePauseSendsNoReady)
{
    g_srv_match_text_loaded = 0;
    g_fake.box_answer = IDYES;
    start_pause();
    SendMessageA(w, WM_COMMAND, NET_CMD_BACK_TO_LOBBY, 0);
    EXPECT_EQ(1, g_srv_board_finished) << "the board was not finished";
    for (const std::string &frame : sent())
        EXPECT_NE(k_ready, frame);
    EXPECT_EQ(0, g_res_waiting_next_board);
}

// In a flagged tournament the client waits for the next board without
// telling the server. Catches: the ready message sent there, the wait mark
// not set.
TEST_F(BoardEnd, FlaggedTournamentWaitsWithoutMessage)
{
    TourneyRecord tourney = {};
    strcpy(tourney.flags, "2");
    g_srv_current_tourney = &tourney;
    g_srv_match_text_loaded = 0;
    start_pause();
    ASSERT_TRUE(pump_until([] { return g_srv_board_finished == 1; }, 15000));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(1, g_res_waiting_next_board);
    EXPECT_EQ(0, g_net_wait_kind);
}

} // namespace

namespace {

// The money-bridge deal loader (server message 15 'v' 17 2) runs the deal
// and finishes the board; a money room sends no ready message. Catches:
// the loaded money deal never finishing its board, a ready message sent
// from a money room.
TEST_F(BoardEnd, MoneyDealFinishesTheBoardWithoutReady)
{
    g_srv_match_text_loaded = 0;
    g_net_table_kind = 1;
    g_lobby_current_room = 90;
    dispatch(std::string("\x0f" "v\x11\x02" "a\x01" "b\x01" "xx", 10) +
             "md|3SAKQ2HK3DQ4CA5432,S5HAQJ82DK3CKQJ76,SJ876HT97DAJ98C98,|mb|1S|mb|p|mb|p|mb|p|");
    EXPECT_EQ(1, g_srv_board_finished);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(0, g_res_waiting_next_board);
}

} // namespace
