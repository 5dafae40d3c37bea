// The host's links with the local robot program at its table, through the
// real main window and a real connection to the scripted server: what the
// client sends for the robot's verdict on a claim and what becomes of the
// claim; which calls coming back from the server are fed to the robot.
// Seats: 1 South declares (the user, who hosts), 3 North is dummy, 2 West
// and 4 East are robots.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bidding/robot_services.h"
#include "community/plr_predicates.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "table/tbl_services.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_bidbox_win.h"
#include "tests/srv/srv_online_session.h"

namespace {

const int kMe = 7;
const int kSeatPlayer[5] = {0, 21, 22, 23, 24};

class RobotTable : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("claim", "claim.go", server_, port_);
        if (HasFatalFailure())
            return;
        g_net_online = 1;
        g_net_own_player = kMe;
        g_lobby_view = -4;
        g_res_declarer = 1;
        g_prob_dummy_seat = 3;
        g_prob_trick_number = 5;
        g_prob_trick_position = 1;
        g_deal_phase = 3;
        g_srv_deal_running = 1;
        g_net_claim_state = -1;
        g_net_claimer_seat = 1;
        g_app_pause_timer_on = 0;
        g_robot_engine_running = 1;
        // The claim dialog's claim: nine tricks of the nine left, twelve in
        // all for the declarer's side, the remark cleared for the robots.
        g_deal_claim_tricks = g_tbl_claim_tricks = 9;
        g_tbl_claim_total_tricks = 12;
        g_tbl_claim_remark[0] = 0;
    }
    void TearDown() override
    {
        g_robot_engine_running = 0;
        KillTimer(g_tbl_main_window, 5);
        g_app_pause_timer_on = 0;
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_net_own_seat = -1;
        g_srv_deal_running = 0;
        g_net_claim_state = -1;
        std::ofstream("claim.go") << "stop\n";
        server_.result(3000);
        close_stage();
    }
    // The user hosts his table from seat own; robots elsewhere.
    void host_from(int own)
    {
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        TableRecord *t = lobby_add_table(1, kMe, 0, 0, 0);
        ASSERT_NE(t, nullptr);
        g_srv_player_table[kMe] = t;
        for (int s = 1; s <= 4; s++) {
            g_srv_table_seats[s] = s == own ? kMe : kSeatPlayer[s];
            t->seat[s] = g_srv_table_seats[s];
            g_srv_player_table[g_srv_table_seats[s]] = t;
        }
        g_net_own_seat = own;
        g_net_table_kind = 1;
    }
    // The claim dialog's wait for the robot's verdict.
    void wait_for_verdict()
    {
        net_wait_for_reply(2000);
        ASSERT_EQ(2000, g_net_wait_kind);
    }
    std::vector<std::string> sent() { return sent_since_marker(server_, markers_); }
    WireServer server_{"claim"};
    int port_ = 0;
    int markers_ = 0;
};

// The robot accepts the declarer's claim: its wait ends and the claim goes
// to the server as the claim dialog sends it (8, tricks + 1, TAB, the
// side's total + 1, NUL), and the client waits for the server's verdict.
// Catches: an accepted claim never sent (the board hangs), the robot's
// wait box left up, the claim's counts off by one.
TEST_F(RobotTable, AcceptedClaimGoesToTheServer)
{
    host_from(1);
    wait_for_verdict();
    plr_finish_robot_claim(1);
    EXPECT_EQ((std::vector<std::string>{std::string("\x08\x0a\x09\x0d\x00", 5)}), sent());
    EXPECT_EQ(8, g_net_wait_kind);
    EXPECT_EQ(1, g_net_claimer_seat);
}

// A refused claim, and an accepted one whose robot has ended since (the
// table's robots no longer play, so the server must not hear a claim they
// cannot stand behind): nothing is sent, the wait ends, the claim is
// dropped (state 3, no claimer, no tricks) and the short pause that puts
// the claim state back runs. Catches: a refused claim sent anyway, a claim
// left pending with no one to answer it, the pause not started.
TEST_F(RobotTable, RefusedClaimIsDropped)
{
    for (int accepted_but_gone : {0, 1}) {
        SCOPED_TRACE(accepted_but_gone ? "accepted after the robot ended" : "refused");
        host_from(1);
        g_net_claimer_seat = 1;
        g_net_claim_state = -1;
        g_deal_claim_tricks = 9;
        g_app_pause_timer_on = 0;
        g_robot_engine_running = accepted_but_gone ? 0 : 1;
        wait_for_verdict();
        plr_finish_robot_claim(accepted_but_gone);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(0, g_net_wait_kind);
        EXPECT_EQ(nullptr, g_net_wait_window);
        EXPECT_EQ(3, g_net_claim_state);
        EXPECT_EQ(0, g_net_claimer_seat);
        EXPECT_EQ(-1, g_deal_claim_tricks);
        EXPECT_EQ(1, g_app_pause_timer_on);
        KillTimer(g_tbl_main_window, 5);
    }
}

// The host sits at dummy and the human declarer opposite claimed against
// the robots: the host's client answers the open claim for them, 254
// accepted or 253 refused; a claim not open for an answer gets none.
// Catches: the verdict sent as a claim of the host's, or lost.
TEST_F(RobotTable, AtDummyTheVerdictAnswersTheDeclarersClaim)
{
    const struct {
        int verdict, state;
        std::vector<std::string> expected;
    } cases[] = {
        {1, 1, {std::string("\x08\xfe\x00", 3)}},
        {0, 1, {std::string("\x08\xfd\x00", 3)}},
        {1, 2, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.verdict * 10 + c.state);
        host_from(3);
        g_net_claimer_seat = 1;
        g_net_claim_state = c.state;
        plr_finish_robot_claim(c.verdict);
        EXPECT_EQ(c.expected, sent());
        EXPECT_EQ(2, g_net_claim_state);
    }
}

// Nothing is sent for a verdict that comes when no claim is pending, or to
// a client that does not host the table. Catches: a late verdict (the
// claim already withdrawn) claiming anew.
TEST_F(RobotTable, NoPendingClaimSendsNothing)
{
    host_from(1);
    g_net_claimer_seat = 0;
    plr_finish_robot_claim(1);
    EXPECT_TRUE(sent().empty());
    host_from(1);
    g_net_claimer_seat = 1;
    g_srv_player_table[kMe]->host = kSeatPlayer[2];
    plr_finish_robot_claim(1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(-1, g_net_claim_state);
}

// The user calls while the echo of the robot's last call is still on its
// way (the robot's 1NT entered at the table, the server's "mb|1N|" not yet
// in): both echoes are then skipped, and the next call from the server is
// fed to the robot. Catches a bidding box that sets the count of calls to
// skip to one, so that the robot's own 1NT is fed back to it as a further
// call and its auction runs a seat ahead of the table's.
TEST_F(RobotTable, EchoesOfTheRobotsAndTheUsersCallsAreBothSkipped)
{
    host_from(1);
    g_robot_engine_running = 0; // nothing is appended; only the count moves
    g_robot_feed_skip = 1;      // the robot's 1NT sent, its echo to come
    g_srv_deal_state = 0;       // nothing goes to the server
    g_tbl_bidbox_click_level = 0;
    g_tbl_bidbox_click_strain = 1; // pass
    tbl_commit_call(g_tbl_main_window, 0, 0);
    EXPECT_EQ(2, g_robot_feed_skip);
    plr_pass_action_to_robot_engine("mb|1N|");
    plr_pass_action_to_robot_engine("mb|p|");
    EXPECT_EQ(0, g_robot_feed_skip) << "the robot's and the user's calls both dropped";
    g_robot_feed_skip = 0;
}

} // namespace
