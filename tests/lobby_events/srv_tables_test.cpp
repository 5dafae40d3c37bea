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

#include "community/chat_services.h"
#include "core/app/app_main.h"
#include "core/app/app_tables.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/lang_table.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "bidding/robot_services.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_tables.h"
#include "settings/cfg_login.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"
#include "tests/table/table_fixture.h"

namespace {

// The table messages as hex for the script.
std::string create(int host, int type, int room_byte)
{
    char tail[8];
    snprintf(tail, sizeof tail, "%02x%02x", type, room_byte);
    return "0901" + number(host) + tail;
}
std::string join(int host, int user)
{
    return "0903" + number(host) + number(user);
}
std::string leave(int host, int user, int new_host = 0)
{
    return "0904" + number(host) + number(user) + (new_host ? number(new_host) : "");
}

// The login of alice (7) with zed (20) and bob (21) on line.
std::string login_script(int port)
{
    return "listen " + std::to_string(port) + "\naccept\nsend 01" + number(7) + " " +
           user(3, 20, "zed") + " " + user(3, 21, "bob") + " 1f01\n";
}

// The script ends with a ping and holds the link until the test has looked.
const char kHoldThenClose[] =
    "send 0f70024100\nexpect 0f70034100 10000\nwait_file tables.checked 30000\nclose\n";

class TableMessages : public ::testing::Test {
public:
    HWND w = nullptr;
    std::string base_;

    void SetUp() override
    {
        char cwd[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, cwd);
        base_ = cwd;
        std::string dir = std::string("tables_") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
        CreateDirectoryA(dir.c_str(), nullptr);
        ASSERT_TRUE(SetCurrentDirectoryA(dir.c_str()));
        snprintf(g_app_folder, sizeof g_app_folder, "%s\\%s", base_.c_str(), dir.c_str());
        DeleteFileA("tables.checked");
        ASSERT_EQ(1, load_english_catalogue());
        ASSERT_EQ(1, create_low_main_window(true));
        w = g_tbl_main_window;
        g_fake.boxes.clear();
        g_fake.box_answer = IDOK;
        g_cfg_remember_login = 0;
        strcpy(g_cfg_login_name, "alice");
        strcpy(g_cfg_login_password, "pw 1");
        net_reset_session_state();
        g_lobby_view = -1;
        g_cache_db = nullptr;
        g_tbl_session_log_file = fopen("session.txt", "wb");
        g_tbl_session_log_state = 1;
        ASSERT_EQ(1, net_start_adapter(GetModuleHandleA(nullptr)));
    }
    void TearDown() override
    {
        if (g_tbl_session_log_file)
            fclose(g_tbl_session_log_file);
        g_tbl_session_log_file = nullptr;
        g_tbl_session_log_state = 0;
        if (g_net_connection > 0)
            net_close_connection(g_net_connection);
        g_net_connection = 0;
        g_net_online = 0;
        if (g_net_wait_window)
            DestroyWindow(g_net_wait_window);
        g_net_wait_window = nullptr;
        g_net_wait_kind = 0;
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        g_srv_robots_enabled = 0;
        g_plr_robot_replaces_leavers = 0;
        destroy_test_main_window();
        g_lobby_view = -1;
        SetCurrentDirectoryA(base_.c_str());
    }
    void connect(int port)
    {
        g_net_connection = net_open_connection(w, TBL_MSG_RECEIVE, "", port);
        ASSERT_GT(g_net_connection, 0);
        g_net_online = 1;
        net_wait_for_reply(31);
    }
    // Pumps until the client answered the closing ping: every message
    // before it has been dispatched.
    static bool until_ping_answered(const WireServer &server)
    {
        const std::string echo("\x0f\x70\x03\x41", 4);
        return pump_until(
            [&] {
                std::vector<uint8_t> sent = server.recorded();
                return std::string(sent.begin(), sent.end()).find(echo) != std::string::npos;
            },
            10000);
    }
    static std::string release(WireServer &server)
    {
        std::ofstream("tables.checked") << "1";
        std::string result = server.result(20000);
        DeleteFileA("tables.checked");
        return result;
    }
    std::string session_log()
    {
        fflush(g_tbl_session_log_file);
        std::ifstream in("session.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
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
                             kHoldThenClose));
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
    EXPECT_EQ("ok", TableMessages::release(server));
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
                             "\nexpect 0f7a0c010200 10000\n" + kHoldThenClose));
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
