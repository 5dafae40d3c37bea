// The lobby-table messages through the real main window and a real
// connection to the scripted server: the server logs the user in, then
// sends table messages; the window's receive notification dispatches them
// through the real handler chain. The test reads the boxes the dispatcher
// showed, the tables, and what the server received.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "app/app_tables.h"
#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_login.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_online_session.h"
#include "tests/srv/srv_user_messages.h"
#include "tests/table/table_fixture.h"

namespace {

// The table messages as hex for the script.
std::string create(int host, int type, int room_byte)
{
    char tail[8];
    snprintf(tail, sizeof tail, "%02x%02x", type, room_byte);
    return "0901" + table_number(host) + tail;
}
std::string join(int host, int user)
{
    return "0903" + table_number(host) + table_number(user);
}
std::string leave(int host, int user, int new_host = 0)
{
    return "0904" + table_number(host) + table_number(user) + (new_host ? table_number(new_host) : "");
}

// The login of alice (7) with zed (20) and bob (21) on line.
std::string login_script(int port)
{
    return "listen " + std::to_string(port) + "\naccept\nsend 01" + number(7) + " " +
           user(3, 20, "zed") + " " + user(3, 21, "bob") + " 1f01\n";
}

class TableMessages : public OnlineSessionTest {
public:
    void SetUp() override
    {
        open_stage("tables", "tables.checked", "pw 1");
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.c_str());
        open_session_log();
        start_adapter();
    }
    void TearDown() override
    {
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        g_srv_robots_enabled = 0;
        g_plr_robot_replaces_leavers = 0;
        close_stage();
    }
};

std::string expected_ae120()
{
    char format[1001] = "", text[200] = "";
    lang_text("AE120", format, sizeof format);
    lang_format2(format, text, sizeof text, "zed", "alice");
    return text;
}

// The user is named the new host of zed's table of the type; what he sees.
void hand_over_to_user(TableMessages *t, int type, const char *server_name,
                       void (*check)())
{
    int port = free_loopback_port();
    WireServer server(server_name);
    ASSERT_TRUE(server.start(login_script(port) + "send " + create(20, type, 7) + " " +
                             join(20, 7) + " " + join(20, 21) + " " + leave(20, 20, 7) + "\n" +
                             "send 0f70024100\n" + t->hold_then_close()));
    t->connect(port);
    ASSERT_TRUE(TableMessages::until_ping_answered(server));
    ASSERT_TRUE(pump_until([] { return g_srv_player_table[7] && g_srv_player_table[7]->host == 7; },
                           5000));
    EXPECT_EQ(g_srv_player_table[20], nullptr);
    EXPECT_EQ(g_srv_player_table[21], g_srv_player_table[7]);
    EXPECT_EQ(g_srv_player_table[7]->people, 2);
    EXPECT_NE(t->session_log().find("Table host change old=zed (20) new=alice (7)"),
              std::string::npos);
    check(); // while the link holds: its end resets the view and shows its own box
    EXPECT_EQ("ok", t->release(server));
}

TEST_F(TableMessages, UserHandedTheTableIsTold)
{
    // Catches: the notice not shown when the leaving host names the user,
    // shown with the names swapped or missing, or without the caption
    // "Message"; the record not handed to the user; no host-change line.
    hand_over_to_user(this, 7, "tables_ae120", [] {
        ASSERT_EQ(g_fake.boxes.size(), 1u);
        EXPECT_EQ(g_fake.boxes[0].text, expected_ae120());
        EXPECT_NE(g_fake.boxes[0].text.find("zed"), std::string::npos);
        EXPECT_LT(g_fake.boxes[0].text.find("zed"), g_fake.boxes[0].text.find("alice"));
        EXPECT_EQ(g_fake.boxes[0].caption, "Message");
    });
}

TEST_F(TableMessages, UserHandedAChatRoomIsNotTold)
{
    // Catches: the host notice shown in a chat room (lobby view 8).
    hand_over_to_user(this, 98, "tables_ae120_chat", [] {
        EXPECT_EQ(g_lobby_view, 8);
        EXPECT_TRUE(g_fake.boxes.empty());
    });
}

TEST_F(TableMessages, JoiningTakesTheSeatUsersOfTheTable)
{
    // Catches: the user's own join leaving the table's seats empty, so the
    // table showed nobody in the seats already taken.
    int port = free_loopback_port();
    WireServer server("tables_join_seats");
    ASSERT_TRUE(server.start(login_script(port) + "send " + create(20, 7, 7) + " " + join(20, 21) +
                             " 05" + number(21) + "02" + number(20) + " " + join(20, 7) + "\n" +
                             "send 0f70024100\n" + hold_then_close()));
    connect(port);
    ASSERT_TRUE(pump_until([] { return g_srv_player_table[7] != nullptr; }, 10000));
    EXPECT_EQ(21, g_srv_table_seats[2]) << "bob in West";
    EXPECT_EQ(0, g_srv_table_seats[1]);
    EXPECT_EQ(0, g_srv_table_seats[3]);
    EXPECT_EQ("ok", release(server));
}

TEST_F(TableMessages, HostPutsARobotIntoALeftSeat)
{
    // Catches: no robot asked for when a player leaves the user's table
    // with robots on and "replace players who leave" checked, the robot
    // action's bytes wrong (it must be 15, 'z', 12, 1, seat), the seat
    // kept taken.
    int port = free_loopback_port();
    WireServer server("tables_robot");
    ASSERT_TRUE(server.start(login_script(port) + "send " + create(7, 7, 7) + " " + join(7, 7) +
                             " " + join(7, 21) + "\nwait_file seated 30000\nsend " + leave(7, 21) +
                             "\nexpect 0f7a0c010200 10000\n" + "send 0f70024100\n" + hold_then_close()));
    connect(port);
    ASSERT_TRUE(pump_until([] { return g_srv_player_table[21] != nullptr; }, 10000));
    // bob sits down in seat 2 (West), as the seat message would do it.
    TableRecord *table = g_srv_player_table[7];
    ASSERT_NE(table, nullptr);
    table->seat[2] = 21;
    g_srv_table_seats[2] = 21;
    g_srv_robots_enabled = 1;
    g_plr_robot_replaces_leavers = 1;
    g_setup_table_type = 7;
    std::ofstream("seated") << "1";
    ASSERT_TRUE(until_ping_answered(server));
    EXPECT_EQ(g_srv_player_table[21], nullptr);
    EXPECT_EQ(table->seat[2], 0);
    EXPECT_EQ(g_srv_table_seats[2], 0);
    EXPECT_EQ("ok", release(server)) << "the robot action {15, 'z', 12, 1, 2} was sent";
    DeleteFileA("seated");
}

} // namespace
