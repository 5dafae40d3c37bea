// The claim dialog through its real window under Wine, opened by the claim
// command and driven by real button messages from timer steps inside its
// modal loop, and the table commands; every message is read from what the
// scripted server received over the real connection.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/app_tables.h"
#include "bidding/robot_services.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_wait.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "lobby/lobby_menus.h"
#include "lobby/records/lobby_tables.h"
#include "movie/lin_deal_state.h"
#include "table/tbl_claim_dialog.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_services.h"
#include "tests/app/prompt_answerer.h"
#include "tests/srv/srv_online_session.h"
#include "tests/srv/srv_user_messages.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

namespace {

const int kOwn = 7;

std::vector<std::function<void(HWND)>> g_steps;
size_t g_next_step;
int g_ticks;
INT_PTR g_dialog_result;

void CALLBACK step_timer(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = g_tbl_claim_dialog;
    if (!dialog)
        return;
    if (g_next_step < g_steps.size()) {
        g_steps[g_next_step++](dialog);
    } else if (++g_ticks > 100) {
        ADD_FAILURE() << "the dialog did not end";
        EndDialog(dialog, IDABORT);
    }
}

INT_PTR run_real_dialog(const char *name)
{
    EXPECT_STREQ("CLAIM", name);
    UINT_PTR timer = SetTimer(nullptr, 0, 20, step_timer);
    g_dialog_result =
        DialogBoxParamA(GetModuleHandleA(nullptr), name, g_tbl_main_window, tbl_claim_dlgproc, 0);
    KillTimer(nullptr, timer);
    return g_dialog_result;
}

void click(HWND dialog, int control)
{
    SendMessageA(GetDlgItem(dialog, control), BM_CLICK, 0, 0);
}

bool enabled(HWND dialog, int control)
{
    return IsWindowEnabled(GetDlgItem(dialog, control)) != 0;
}

std::string text_of(const char *key)
{
    char out[LANG_SCRATCH_SIZE] = "";
    lang_text(key, out, sizeof out);
    return out;
}

std::string claim_line(int mode)
{
    char out[TBL_CLAIM_TEXT_SIZE] = "";
    tbl_format_claim_text(mode, out);
    return out;
}

// Answers the real text prompt for the offline claim, the operator's next
// board and the explanation of an own call.
PromptAnswerer *g_prompt;

class ClaimWindow : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("claim", "claim.go", server_, port_);
        if (HasFatalFailure())
            return;
        g_net_online = 1;
        g_net_own_player = kOwn;
        g_lobby_view = -4;
        g_net_table_kind = 1;
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_srv_table_seats[1] = kOwn;
        g_net_own_seat = 1;
        g_srv_deal_running = 1;
        g_srv_deal_state = 4333;
        g_trainer_document_mode = 0;
        // 4 spades by South; North-South have 5 tricks, East-West 3; trick
        // 9 has begun: 5 tricks left.
        g_deal_phase = 3;
        g_deal_contract_tricks = 10;
        g_res_declarer = 1;
        g_prob_dummy_seat = 3;
        g_res_ns_tricks = 5;
        g_prob_ew_tricks = 3;
        g_prob_trick_number = 9;
        g_prob_trick_position = 1;
        g_deal_claim_tricks = -1;
        g_tbl_claim_closed_remotely = 0;
        g_deal_match_building[0] = 0;
        g_fake.dialog_answer = run_real_dialog;
        g_fake.dialogs.clear();
        g_fake.boxes.clear();
        g_steps.clear();
        g_next_step = 0;
        g_ticks = 0;
        g_dialog_result = 0;
        g_prompt = new PromptAnswerer;
    }
    void TearDown() override
    {
        delete g_prompt;
        g_prompt = nullptr;
        g_fake.dialog_answer = nullptr;
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_net_own_seat = -1;
        g_srv_deal_running = 0;
        g_srv_deal_state = 0;
        g_net_broadcast_operator = 0;
        g_net_table_kind = -1;
        std::ofstream("claim.stop") << "stop\n";
        server_.result(3000);
        close_stage();
    }
    // What the client sent since the last call, up to the marker this call
    // sends last (every earlier message has then reached the server).
    std::vector<std::string> sent() { return sent_since_marker(server_, markers_); }
    // The awaited reply kind, then the wait ended as the reply would end it.
    int awaited()
    {
        const int kind = g_net_wait_kind;
        net_release_wait(kind);
        return kind;
    }
    WireServer server_{"claim"};
    int port_ = 0;
    int markers_ = 0;
};

std::string bytes(std::initializer_list<int> values, const std::string &middle = "",
                  std::initializer_list<int> tail = {})
{
    std::string s;
    for (int v : values)
        s += (char)v;
    s += middle;
    for (int v : tail)
        s += (char)v;
    return s + std::string(1, '\0');
}

// Five tricks left: the dialog proposes all 5 with "More" disabled; "Less"
// down to 0 disables "Less"; the lines follow the count; "Claim" sends
// 8, n+1, the remark with its TAB as a blank, 9, total+1, NUL and waits
// for kind 8; the claim is recorded.
// Catches: the first proposal not all the tricks left, the buttons not
// following the count or the count leaving 0..left, a TAB sent as a field
// separator, a wrong total or count byte, no wait for the server's answer,
// and the claim not recorded.
TEST_F(ClaimWindow, MoreLessAndTheClaimSent)
{
    g_steps = {
        [](HWND d) {
            EXPECT_EQ(5, g_tbl_claim_tricks);
            EXPECT_FALSE(enabled(d, TBL_CLAIM_MORE));
            EXPECT_TRUE(enabled(d, TBL_CLAIM_LESS));
            EXPECT_EQ(1, g_net_claimer_seat);
            char caption[100] = "";
            GetWindowTextA(d, caption, sizeof caption);
            EXPECT_EQ(text_of("AF071"), caption);
            for (int i = 0; i < 6; i++) // one more than needed: stays at 0
                click(d, TBL_CLAIM_LESS);
            EXPECT_EQ(0, g_tbl_claim_tricks);
            EXPECT_FALSE(enabled(d, TBL_CLAIM_LESS));
            EXPECT_TRUE(enabled(d, TBL_CLAIM_MORE));
            click(d, TBL_CLAIM_MORE);
            click(d, TBL_CLAIM_MORE);
            EXPECT_EQ(2, g_tbl_claim_tricks);
            char line[LANG_SCRATCH_SIZE] = "", form[LANG_SCRATCH_SIZE] = "";
            lang_text("AF018", form, sizeof form);
            lang_format2(form, line, sizeof line, "2", "5");
            EXPECT_EQ(line, claim_line(0));
            SetDlgItemTextA(d, TBL_CLAIM_REMARK, "well\tplayed");
        },
        [](HWND d) { click(d, IDOK); },
    };
    tbl_claim_command();
    EXPECT_EQ(IDOK, g_dialog_result);
    // South claims 2 of 5: 5 + 2 = 7 tricks, down 3.
    EXPECT_EQ(std::vector<std::string>{bytes({8, 3}, "well played", {9, 8})}, sent());
    EXPECT_EQ(8, awaited());
    EXPECT_EQ(2, g_deal_claim_tricks);
    EXPECT_EQ(7, g_tbl_claim_total_tricks);
    EXPECT_EQ(nullptr, g_tbl_claim_dialog);
}

// A defender's claim of k gives the declarer's side base + left - k; a
// 40-character remark goes out whole.
// Catches: the defenders' tricks counted for the declarer, and the last
// character of a full remark cut off.
TEST_F(ClaimWindow, DefendersClaimWithAFullRemark)
{
    g_srv_table_seats[1] = 11;
    g_srv_table_seats[2] = kOwn;
    g_net_own_seat = 2;
    const std::string forty = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    g_steps = {
        [&](HWND d) {
            click(d, TBL_CLAIM_LESS);
            click(d, TBL_CLAIM_LESS);
            SetDlgItemTextA(d, TBL_CLAIM_REMARK, forty.c_str());
        },
        [](HWND d) { click(d, IDOK); },
    };
    tbl_claim_command();
    // West claims 3 of 5: North-South 5 + 2 = 7.
    EXPECT_EQ(std::vector<std::string>{bytes({8, 4}, forty, {9, 8})}, sent());
    EXPECT_EQ(8, awaited());
    EXPECT_EQ(2, g_net_claimer_seat);
    EXPECT_EQ(3, g_deal_claim_tricks);
}

// With one trick left the proposal reads AF016 for 1 and AF017 for 0.
// Catches: the last trick described as "1 of 1" or the texts swapped.
TEST_F(ClaimWindow, LastTrickTexts)
{
    g_prob_trick_number = 13;
    g_prob_trick_position = 3;
    std::string first, second;
    g_steps = {
        [&](HWND d) {
            first = claim_line(0);
            click(d, TBL_CLAIM_LESS);
            second = claim_line(0);
            click(d, IDCANCEL);
        },
    };
    tbl_claim_command();
    EXPECT_EQ(text_of("AF016"), first);
    EXPECT_EQ(text_of("AF017"), second);
}

// Cancel sends nothing and records nothing; without a deal in progress
// "Claim" sends nothing, ends with its own result and nothing is recorded.
// Catches: a cancelled claim recorded, and a claim scored as made although
// it never reached the server.
TEST_F(ClaimWindow, CancelAndNoDealRecordNothing)
{
    g_steps = {[](HWND d) { click(d, IDCANCEL); }};
    tbl_claim_command();
    EXPECT_EQ(IDCANCEL, g_dialog_result);
    EXPECT_EQ(-1, g_tbl_claim_tricks);
    EXPECT_EQ(-1, g_deal_claim_tricks);

    g_srv_deal_state = 0;
    g_steps = {[](HWND d) { click(d, IDOK); }};
    g_next_step = 0;
    tbl_claim_command();
    EXPECT_EQ(TBL_CLAIM_NOTHING_SENT, g_dialog_result);
    EXPECT_EQ(-1, g_tbl_claim_tricks);
    EXPECT_EQ(-1, g_deal_claim_tricks);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(0, g_net_wait_kind);
}

// Offline the number of tricks is asked in the text box; an empty,
// cancelled or meaningless answer records nothing.
// Catches: a cancelled prompt scored as 0 tricks, text such as "abc" or
// "99" taken as a trick count, and a message sent while offline.
TEST_F(ClaimWindow, OfflineClaimAsksTheTricks)
{
    g_net_online = 0;
    const struct {
        const char *answer;
        int recorded;
    } cases[] = {{nullptr, -1}, {"", -1}, {"abc", -1}, {"99", -1}, {"9", 9}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "(cancelled)");
        g_deal_claim_tricks = -1;
        g_prompt->always = c.answer;
        tbl_claim_command();
        EXPECT_EQ(c.recorded, g_deal_claim_tricks);
    }
    EXPECT_EQ(5u, g_prompt->shown.size());
    EXPECT_EQ(std::vector<std::string>(5, "Input"), g_fake.dialogs) << "no claim dialog offline";
    g_net_online = 1;
    EXPECT_TRUE(sent().empty());
}

// Catches: the next board asked away from a table (AE019 is shown instead),
// a redeal request while no deal runs or a next-board request during one,
// and the undo request not waiting for its answer.
TEST_F(ClaimWindow, RedealNextBoardAndUndo)
{
    g_lobby_view = 1;
    tbl_redeal_command();
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ(text_of("AE019"), g_fake.boxes[0].text);
    EXPECT_TRUE(sent().empty());

    g_lobby_view = -4;
    tbl_redeal_command();
    EXPECT_EQ(std::vector<std::string>{bytes({17})}, sent());
    EXPECT_EQ(17, awaited());

    g_srv_deal_running = 0;
    tbl_redeal_command();
    EXPECT_EQ(std::vector<std::string>{bytes({15, 1})}, sent());
    EXPECT_EQ(17, awaited());

    tbl_undo_command();
    EXPECT_EQ(std::vector<std::string>{bytes({13})}, sent());
    EXPECT_EQ(13, awaited());
}

// The broadcast operator names the next board: right after the room was
// chosen the current board is proposed; a wrong letter, a room he does not
// broadcast and a board out of range are refused with their boxes.
// Catches: the first board skipped, refused answers sent anyway, the
// bounds missing from AE018, and the board sent as its number rather than
// its place in the set.
TEST_F(ClaimWindow, OperatorNextBoard)
{
    TableRecord table{};
    table.host = kOwn;
    g_srv_player_table[kOwn] = &table;
    g_net_broadcast_operator = 1;
    g_net_own_seat = -1;
    g_lobby_vugraph_room = 'O';
    g_lobby_vugraph_starting = 1;
    g_deal_first_board = 11;
    g_deal_last_board = 20;
    g_deal_board = 11;
    g_prompt->always = "o11";
    tbl_redeal_command();
    EXPECT_STREQ("o11", g_lobby_input_text);
    EXPECT_EQ(0, g_lobby_vugraph_starting);
    EXPECT_EQ(std::vector<std::string>{bytes({15, 1, 'O', 1})}, sent());
    EXPECT_EQ(17, awaited());

    const char *refused[] = {"b12", "c12", "o21"};
    for (const char *answer : refused) {
        g_prompt->always = answer;
        tbl_redeal_command();
    }
    ASSERT_EQ(3u, g_fake.boxes.size());
    EXPECT_EQ(text_of("AE016"), g_fake.boxes[0].text);
    EXPECT_EQ(text_of("AE017"), g_fake.boxes[1].text);
    char range[LANG_SCRATCH_SIZE] = "";
    lang_format2(text_of("AE018").c_str(), range, sizeof range, "11", "20");
    EXPECT_EQ(range, g_fake.boxes[2].text);
    EXPECT_TRUE(sent().empty());
    g_srv_player_table[kOwn] = nullptr;
}

// Catches: the explanation prompt opened when the user has made no call
// yet, and (once he has) not opened for his own call.
TEST_F(ClaimWindow, ExplainOwnCall)
{
    g_deal_phase = 1;
    g_deal_auction_start_seat = 4; // South deals (position 4)
    g_deal_auction_round = 1;
    g_deal_auction_seat = 4;       // South to call: no call yet
    tbl_explain_own_call();
    EXPECT_EQ(0u, g_prompt->shown.size());
    g_deal_auction_round = 2;
    g_deal_auction_seat = 2;       // South and West have called
    g_prompt->always = "";
    tbl_explain_own_call();
    EXPECT_EQ(1u, g_prompt->shown.size());
    EXPECT_EQ(text_of("AE501"), g_match_prompt_label);
}

// Catches: a failed engine run at a table not reported with AM005, and a
// pending robot claim reported as a failure instead of being finished.
TEST_F(ClaimWindow, RobotDoneReportsAFailureOnlyWithoutAClaim)
{
    tbl_robot_notification(w, CMD_ROBOT_DONE);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ(text_of("AM005"), g_fake.boxes[0].text);
    EXPECT_EQ("Error", g_fake.boxes[0].caption);
    g_robot_claim_pending = 1;
    tbl_robot_notification(w, CMD_ROBOT_DONE);
    EXPECT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ(0, g_robot_claim_pending);
}

} // namespace
