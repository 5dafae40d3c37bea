// An in-process online session for the dispatcher's tests: the real main
// window (with the platform stand-in) in a folder of the test's own, the
// user "alice" about to log in, a real connection to the scripted server
// and the login's wait; the scripts end with a ping and hold the link until
// the test has looked (a closed link would end the session and clear the
// tables under test).
#pragma once

#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "app/app_tables.h"
#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_queue.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "settings/cfg_login.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"
#include "tests/table/table_fixture.h"

// Hands one server message (its NUL added) to the dispatcher as the socket
// would, and dispatches everything queued.
inline void dispatch(const std::string &message)
{
    net_queue_message((int)message.size() + 1, (const unsigned char *)message.c_str());
    while (net_queue_not_empty())
        srv_dispatch_message();
}

class OnlineSessionTest : public ::testing::Test {
public:
    HWND w = nullptr;
    std::string base_, folder_;

    // Opens the session's stage: a folder "<prefix>_<test name>" made
    // current, the catalogue, the main window, "alice" with password, the
    // session state a connect leaves and the go-file of the hold removed.
    void open_stage(const char *prefix, const char *go_file, const char *password)
    {
        go_file_ = go_file;
        char cwd[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, cwd);
        base_ = cwd;
        std::string dir = std::string(prefix) + "_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
        CreateDirectoryA(dir.c_str(), nullptr);
        ASSERT_TRUE(SetCurrentDirectoryA(dir.c_str()));
        folder_ = base_ + "\\" + dir;
        DeleteFileA(go_file);
        ASSERT_EQ(1, load_english_catalogue());
        ASSERT_EQ(1, create_low_main_window(true));
        w = g_tbl_main_window;
        g_fake.boxes.clear();
        g_fake.box_answer = IDOK;
        g_cfg_remember_login = 0;
        strcpy(g_cfg_login_name, "alice");
        strcpy(g_cfg_login_password, password);
        net_reset_session_state();
        g_lobby_view = -1;
        g_cache_db = nullptr;
        memset(g_srv_player_names[0], 0, SRV_NAME_SIZE);
    }
    // Starts the adapter (after the fixture's own settings).
    void start_adapter() { ASSERT_EQ(1, net_start_adapter(GetModuleHandleA(nullptr))); }
    // Writes the session log to "session.txt" of the stage.
    void open_session_log()
    {
        g_tbl_session_log_file = fopen("session.txt", "wb");
        g_tbl_session_log_state = 1;
    }
    std::string session_log()
    {
        fflush(g_tbl_session_log_file);
        std::ifstream in("session.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Closes the session log, the connection, the wait and the window; back
    // to the first folder.
    void close_stage()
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
        destroy_test_main_window();
        g_lobby_view = -1;
        SetCurrentDirectoryA(base_.c_str());
    }
    // Opens the stage, starts the adapter and links the client to a
    // scripted server that only holds the connection (the test sends the
    // server's messages itself through the dispatcher); port receives its
    // port.
    void open_idle_link(const char *prefix, const char *go_file, WireServer &server, int &port)
    {
        open_stage(prefix, go_file, "pw");
        start_adapter();
        port = free_loopback_port();
        ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\nsleep 60000\nclose\n"));
        g_net_connection = net_open_connection(w, TBL_MSG_RECEIVE, "", port);
        ASSERT_GT(g_net_connection, 0);
        ASSERT_TRUE(pump_until([] { return g_net_slots[g_net_connection].up == 1; }, 5000));
    }
    // Connects to the scripted server and waits for the login's result.
    void connect(int port)
    {
        g_net_connection = net_open_connection(w, TBL_MSG_RECEIVE, "", port);
        ASSERT_GT(g_net_connection, 0);
        g_net_online = 1;
        net_wait_for_reply(31);
    }
    // The script's end: the ping's answer expected, then the link held
    // until the test writes the go-file.
    std::string hold_then_close(int expect_ms = 10000, int hold_ms = 30000) const
    {
        return "expect 0f70034100 " + std::to_string(expect_ms) + "\nwait_file " + go_file_ +
               " " + std::to_string(hold_ms) + "\nclose\n";
    }
    // Pumps until the client has answered the closing ping (every message
    // before it has been handled), while the link is still up.
    static bool until_ping_answered(const WireServer &server, DWORD ms = 10000)
    {
        const std::string echo("\x0f\x70\x03\x41", 4);
        return pump_until(
            [&] {
                std::vector<uint8_t> sent = server.recorded();
                return std::string(sent.begin(), sent.end()).find(echo) != std::string::npos;
            },
            ms);
    }
    // Lets the server close the link and waits for the script's end.
    std::string release(WireServer &server) const
    {
        std::ofstream(go_file_) << "1";
        std::string result = server.result(20000);
        DeleteFileA(go_file_.c_str());
        return result;
    }
    // The client's messages (the adapter's keep-alives left out) since the
    // previous call: a marker sent last and seen by the server proves that
    // every earlier message has reached it. markers counts the calls.
    static std::vector<std::string> sent_since_marker(const WireServer &server, int &markers)
    {
        static const char marker[4] = {25, 99, 98, 0};
        const std::string mark(marker, 4);
        net_send(g_net_connection, marker, 4, 0);
        markers++;
        std::vector<std::string> out;
        EXPECT_TRUE(pump_until(
            [&] {
                out.clear();
                int seen = 0;
                for (const std::string &f : client_frames(server.recorded())) {
                    if (f == mark) {
                        if (++seen == markers)
                            return true;
                        out.clear();
                    } else if (f[0] != 25) {
                        out.push_back(f);
                    }
                }
                return false;
            },
            5000));
        return out;
    }

private:
    std::string go_file_;
};
