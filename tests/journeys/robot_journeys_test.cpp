// A practice table with three robots, as a user sets it up and plays it in
// the real program against the scripted server: the table started from the
// main room's list, the robot dialog's seats checked, and at the table the
// robot program beside Corvane.exe bids and plays for West, North and East.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/online_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_play.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

using namespace table_e2e;
using namespace lobby_steps;

enum { ROBOTS = 1383, TOVO_NORTH = 1510, TOVO_EAST = 1512, TOVO_WEST = 1513 };
enum { kRobotWest = 400, kRobotNorth = 401, kRobotEast = 402 };

int robot_calls(const WireServer &server)
{
    int n = 0;
    for (const std::string &m : messages(server))
        n += m.size() >= 7 && m[0] == 15 && m[1] == 'z' && m[2] == 12 && m[3] == 3 && m[5] == 7 && m[6] == 1;
    return n;
}

} // namespace

// The user starts a total-points table from the main room, checks West,
// North and East in the robot dialog and OKs; the server seats him South
// and the three robots, and deals board 1: North deals, nobody vulnerable,
// North holds 17 balanced points, the user a weak hand. North's robot
// opens 1NT (sent as North's action with its explanation), East's robot
// passes (as East's), the server sends each call back, the auction shows
// 1NT Pass and the bidding box opens for the user, who passes with a click.
// Catches: a robot program not shipped or not started (no call comes);
// calls sent for the wrong seat or not as the robot's; the bidding box not
// offered when the robots' calls reach the user; the user's pass not sent.
// The screenshots show the robot dialog and the auction with the box.
TEST(RobotJourney, PracticeTableWithThreeRobotsBidsRoundToTheUser)
{
    UserJourney user("robot_table");
    ASSERT_TRUE(user.installed());
    // South, West, North, East.
    const char *hands[4] = {"S8764HJ32D543C432", "ST95HT54DA86CAT97", "SAK3HKQ98DQ72CK65", "SQJ2HA76DKJT9CQJ8"};
    const std::string deal = std::string("pn|alice,~~R1,~~R2,~~R3|st||md|3") + hands[0] + "," + hands[1] + "," +
                             hands[2] + "," + hands[3] + "|rh||ah|Board 1|sv|o|";
    const std::string create = bytes({9, 1, 1, 1, 0});
    std::string script = "listen 0\n" + login_to_play_page();
    script += "expect " + hex_of_text(create) + " 300000\nexpect " + hex_of_text(bytes({15, 'z', 12, 1, 4, 0})) +
              " 30000\n";
    script += "send 0901" + table_number(kMe) + "0101 0903" + table_number(kMe) + table_number(kMe) + " " +
              sit(kMe, 1, kMe) + " 10" + table_number(kMe) + "01010101" + t(",,,") + "00 " +
              ::user(3, kRobotWest, "~~R1") + " " + ::user(3, kRobotNorth, "~~R2") + " " +
              ::user(3, kRobotEast, "~~R3") + " 0903" + table_number(kMe) + table_number(kRobotWest) + " 0903" +
              table_number(kMe) + table_number(kRobotNorth) + " 0903" + table_number(kMe) +
              table_number(kRobotEast) + " " + sit(kRobotWest, 2, kMe) + " " + sit(kRobotNorth, 3, kMe) + " " +
              sit(kRobotEast, 4, kMe) + " " + probe('T') + "\n" + expect_answer('T');
    // The deal, and the server's new-deal signal that starts it.
    script += "send " + t("||" + deal) + " 0631 " + probe('D') + "\n" + expect_answer('D');
    // The table's server takes each robot's call from the host as that
    // seat's and sends every call back to the table as the deal text.
    script += "expect_start 0f7a0c030307010201 60000\nsend " + t("|mb|1N|") + "\n";
    script += "expect_start 0f7a0c030407010102 30000\nsend " + t("|mb|p|") + "\n";
    script += "expect " + std::string(kCallPass) + " 60000\nsend " + t("|mb|p|") + "\n";
    script += "sleep 1000\nclose\n";
    WireServer server("robot_table");
    ASSERT_TRUE(server.start(script, 290));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(go_to_list(user, server, 1, "Main Room"));

    HWND dialog = start_a_table(user, "New Table options - You will be host");
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(lobby_steps::press(user, dialog, ROBOTS));
    HWND robots = owned_dialog(user, dialog, 20000);
    ASSERT_NE(nullptr, robots) << "no robot dialog; windows: " << user.windows();
    for (int id : {TOVO_WEST, TOVO_NORTH, TOVO_EAST})
        ASSERT_TRUE(set_box(user, robots, id, true));
    user.save("robot_seats");
    ASSERT_TRUE(lobby_steps::press(user, robots, IDOK, true));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(dialog) != 0; }, 10000));
    ASSERT_TRUE(lobby_steps::press(user, dialog, IDOK, true));
    if (!pump_until([&] { return echoed(server, 'D'); }, 120000)) {
        user.save("not_dealt");
        FAIL() << "the table and the deal were not handled; the client sent: " << describe(messages(server))
               << "; the server: " << server.result(1000);
    }

    // North's 1NT and East's pass come from the robots; then the user's turn.
    BiddingBoxCells box;
    if (!UserJourney::wait_until([&] { return !(box = shown_bidding_box(user)).pass.empty(); }, 60000)) {
        user.save("no_bidding_box");
        FAIL() << "the bidding box never opened for the user; robot calls sent: " << robot_calls(server)
               << "; the client sent: " << describe(messages(server));
    }
    EXPECT_EQ(2, robot_calls(server)) << "North's and East's calls before the user's turn";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("auction"));
    box = shown_bidding_box(user);
    ASSERT_FALSE(box.pass.empty());
    ASSERT_TRUE(online_steps::press(user, box.pass[0]));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, kCallPass); }, 20000)) << "the user's pass not sent";

    EXPECT_EQ("ok", server.result(60000));
}
