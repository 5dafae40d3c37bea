// The connect and login against the scripted server: the LOGIN dialog filled
// by real messages, the login message in its layout (window handle and
// machine facts masked), the client facts in order, the upgrade check and
// the notes request; the installation number; the port rule; the failure box.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "community/chat_services.h"
#include "community/plr_login.h"
#include "core/app_main.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_socket.h"
#include "core/srv_dispatch.h"
#include "lobby/lobby_state.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

std::vector<WPARAM> g_main_commands;

LRESULT CALLBACK main_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_COMMAND)
        g_main_commands.push_back(wp);
    return DefWindowProcA(w, m, wp, lp);
}

// Fills the real LOGIN dialog as a user would, then presses a button.
struct DialogScript {
    const char *name = "  alice ";
    const char *password = " pw 1";
    int button = IDOK;
    std::vector<std::string> warnings;
    INT_PTR result = -1;
};
DialogScript *g_script;

INT_PTR run_login_dialog(const char *name)
{
    EXPECT_STREQ("LOGIN", name);
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "LOGIN", nullptr,
                                     plr_login_dlgproc, 0);
    EXPECT_TRUE(dialog);
    if (!dialog)
        return IDCANCEL;
    SetDlgItemTextA(dialog, PLR_LOGIN_NAME, g_script->name);
    SetDlgItemTextA(dialog, PLR_LOGIN_PASSWORD, g_script->password);
    SendMessageA(dialog, WM_COMMAND, g_script->button, 0);
    for (auto &b : g_fake.boxes)
        g_script->warnings.push_back(b.text);
    // EndDialog on this modeless copy only marks it; the script's result
    // is what the modal loop would have returned.
    DestroyWindow(dialog);
    return g_script->result;
}

class Login : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
    }
    void SetUp() override
    {
        char cwd[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, cwd);
        base_ = cwd;
        std::string dir = std::string("login_") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
        CreateDirectoryA(dir.c_str(), nullptr);
        ASSERT_TRUE(SetCurrentDirectoryA(dir.c_str()));
        WNDCLASSA wc = {};
        wc.lpfnWndProc = main_proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "LoginTestMain";
        RegisterClassA(&wc);
        g_tbl_main_window = CreateWindowA(wc.lpszClassName, "main", WS_OVERLAPPEDWINDOW, 0, 0,
                                          600, 400, nullptr, nullptr, wc.hInstance, nullptr);
        g_fake.boxes.clear();
        g_fake.box_answer = IDNO;
        g_main_commands.clear();
        g_net_reconnect_state = 0;
        g_net_online = 0;
        g_net_fallback_port = 80;
        g_app_wine_mode = 1;
        strcpy(g_cfg_language, "09");
        port_ = free_loopback_port();
    }
    void TearDown() override
    {
        g_fake.dialog_answer = nullptr;
        net_end_session();
        pump_pending();
        if (g_net_wait_window)
            DestroyWindow(g_net_wait_window);
        DestroyWindow(g_tbl_main_window);
        g_tbl_main_window = nullptr;
        net_queue_clear();
        SetCurrentDirectoryA(base_.c_str());
    }
    void write_ini(const std::string &port_line, const std::string &host = "127.0.0.1")
    {
        std::ofstream("vrxver.ini") << "[NETWORK]\r\nServerHostName1=" << host << "\r\n" << port_line;
    }
    std::string base_;
    int port_ = 0;
};

std::string hex(const std::string &m)
{
    std::string s;
    char x[3];
    for (unsigned char c : m) {
        snprintf(x, sizeof x, "%02x", c);
        s += x;
    }
    return s;
}

std::vector<std::string> split_frames(const Bytes &b)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i + 2 <= b.size()) {
        size_t length = (size_t)(b[i] - 1) * 250 + (size_t)(b[i + 1] - 1);
        if (length < 2 || i + length > b.size())
            break;
        out.emplace_back((const char *)b.data() + i + 2, length - 2);
        i += length;
    }
    return out;
}

TEST_F(Login, DialogThenLoginBurstInItsLayout)
{
    write_ini("ServerPort1=" + std::to_string(port_) + "\r\n");
    const std::string notes = std::string("\x0f" "t\x04" "12347\t\tPN", 12) + '\0';
    WireServer server("srv");
    ASSERT_TRUE(server.start("listen " + std::to_string(port_) + "\naccept\nexpect " + hex(notes) +
                             "\nclose\n"));
    DialogScript script;
    script.result = IDOK;
    g_script = &script;
    g_fake.dialog_answer = run_login_dialog;
    g_plr_login_invisible = 0;
    net_connect_and_login();
    EXPECT_TRUE(script.warnings.empty());
    EXPECT_STREQ("alice", g_cfg_login_name);
    EXPECT_EQ(1, g_net_online);
    EXPECT_EQ(31, g_net_wait_kind);
    ASSERT_TRUE(g_net_wait_window);
    EXPECT_EQ(port_, g_net_port);
    EXPECT_EQ("ok", server.result());
    std::vector<std::string> frames = split_frames(server.recorded());
    ASSERT_EQ(11u, frames.size());

    // Login: the window's eight hex digits and the machine identifier masked.
    std::string login = frames[0];
    size_t tab1 = login.find('\t'), tab2 = login.find('\t', tab1 + 1);
    ASSERT_NE(std::string::npos, tab2);
    std::string machine = login.substr(tab1 + 1, tab2 - tab1 - 1);
    EXPECT_EQ(std::string(g_net_machine_id), machine);
    std::string masked = login.substr(0, tab1 + 1) + "<id>" + login.substr(tab2);
    size_t window_at = masked.find("111", masked.find("1y111111") + 10) + 3;
    masked.replace(window_at, 8, "<window>");
    EXPECT_EQ(std::string("\x03" "alice\t<id>\t1L1y11111109111<window>1000") + "1121111\x01" +
                  " pw 1" + '\0',
              masked);
    // The machine identifier: drives ^ version ^ memory ^ installation number.
    int carets = 0;
    for (char c : machine)
        carets += c == '^';
    EXPECT_EQ(3, carets);

    const int order[] = {7, 2, 3, 4, 9, 5, 8, 6};
    for (int i = 0; i < 8; i++) {
        ASSERT_GE(frames[1 + i].size(), 4u);
        EXPECT_EQ(std::string("\x0f\x2a") + (char)order[i], frames[1 + i].substr(0, 3)) << i;
    }
    EXPECT_EQ(std::string("\x0f\x2a\x02" "127.0.0.1") + '\0', frames[2]);
    EXPECT_EQ(std::string("\x0f\x2a\x04") + machine + '\0', frames[4]);
    EXPECT_EQ(std::string("\x0f\x2a\x09" "1") + '\0', frames[5]);
    EXPECT_EQ(std::string("\x0f\x2a\x05" "1024x768") + '\0', frames[6]);
    EXPECT_EQ(std::string("\x0f" "o\x01", 4), frames[9]);
    EXPECT_EQ(notes, frames[10]);

    // The session end wipes the password.
    net_end_session();
    EXPECT_EQ(0, g_cfg_login_password[0]);
}

TEST_F(Login, InstallationNumberIsMadeOnceAndReused)
{
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Velmora\\NetMovola");
    char first[NET_MACHINE_ID_SIZE], second[NET_MACHINE_ID_SIZE];
    net_machine_id(first);
    net_machine_id(second);
    std::string a = strrchr(first, '^') + 1, b = strrchr(second, '^') + 1;
    EXPECT_NE("0", a);
    EXPECT_EQ(a, b);
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Velmora\\NetMovola", 0,
                                           KEY_QUERY_VALUE, &key));
    char stored[256] = "";
    DWORD size = sizeof stored;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(key, "pcidx", nullptr, nullptr, (BYTE *)stored, &size));
    RegCloseKey(key);
    EXPECT_EQ(a, stored);
}

// The port rule (a port below 1 or none means 9999) and the failure box,
// with connects that fail whatever else runs on this machine: for the
// default port a host name that no resolver accepts, for a configured port
// loopback ports this test holds closed (the fallback port too). Catches a
// wrong default, a port of 0 or below passed on, and a failed connect that
// leaves the session half open or shows no box.
TEST_F(Login, PortRuleAndConnectFailureBox)
{
    std::string unresolvable;
    for (int i = 0; i < 150; i++)
        unresolvable += "a.";
    unresolvable += "zz";
    RefusedPort refused, refused_fallback;
    ASSERT_GT(refused.port(), 0);
    ASSERT_GT(refused_fallback.port(), 0);
    g_net_fallback_port = refused_fallback.port();
    struct {
        std::string line, host;
        int port;
    } cases[] = {
        {"ServerPort1=0\r\n", unresolvable, 9999},
        {"ServerPort1=-4\r\n", unresolvable, 9999},
        {"", unresolvable, 9999},
        {"ServerPort1=" + std::to_string(refused.port()) + "\r\n", "127.0.0.1", refused.port()},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.line + " " + c.host.substr(0, 12));
        write_ini(c.line, c.host);
        g_fake.boxes.clear();
        g_net_reconnect_state = -1; // no dialog: a reconnect
        net_connect_and_login();
        EXPECT_EQ(c.port, g_net_port);
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_EQ("Cannot Connect", g_fake.boxes[0].caption);
        EXPECT_EQ(0u, g_fake.boxes[0].text.find("Corvane could not connect to the server.\n\n"));
        EXPECT_EQ((UINT)(MB_YESNO | MB_ICONQUESTION), g_fake.boxes[0].type);
        EXPECT_EQ(0, g_net_online);
        EXPECT_FALSE(g_net_wait_window);
        EXPECT_TRUE(IsWindowEnabled(g_tbl_main_window));
        EXPECT_EQ(0, g_net_reconnect_state);
    }
}

TEST_F(Login, DialogRules)
{
    struct Case {
        const char *name, *password;
        int button;
        INT_PTR answer;
        const char *stored_name;
        const char *warning;
        int exit_requested, start_choice, log_state;
    } cases[] = {
        {"   ", "pw", IDOK, IDCANCEL, "", "Please enter your user name.", 1, 113, 0},
        {"bob", "", IDOK, IDCANCEL, "bob", "Please enter your password.", 1, 113, 0},
        {" bob|", "   ", IDOK, IDOK, "bob", nullptr, 0, 113, -1},
        {"bob", "x", PLR_LOGIN_OPEN, IDCANCEL, "", nullptr, 0, 107, 0},
    };
    for (auto &c : cases) {
        DialogScript script;
        script.name = c.name;
        script.password = c.password;
        script.button = c.button;
        script.result = c.answer;
        g_script = &script;
        g_fake.dialog_answer = run_login_dialog;
        g_fake.boxes.clear();
        g_main_commands.clear();
        g_cfg_login_name[0] = 0;
        g_tbl_session_log_state = 0;
        int confirmed = net_login_dialog();
        EXPECT_EQ(c.answer == IDOK ? 1 : 0, confirmed) << c.name;
        EXPECT_STREQ(c.stored_name, g_cfg_login_name) << c.name;
        if (c.warning) {
            ASSERT_EQ(1u, script.warnings.size()) << c.name;
            EXPECT_EQ(c.warning, script.warnings[0]);
        } else {
            EXPECT_TRUE(script.warnings.empty()) << c.name;
        }
        EXPECT_EQ(c.exit_requested, g_net_exit_requested) << c.name;
        EXPECT_EQ(c.start_choice, g_tbl_start_choice) << c.name;
        EXPECT_EQ(c.log_state, g_tbl_session_log_state) << c.name;
        if (c.log_state == -1) {
            EXPECT_EQ(std::vector<WPARAM>{PLR_CMD_SESSION_LOG}, g_main_commands);
            EXPECT_STREQ("   ", g_cfg_login_password) << "blanks are a password";
        }
    }
    // Typing stops at ten characters.
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "LOGIN", nullptr,
                                     plr_login_dlgproc, 0);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(10, (int)SendDlgItemMessageA(dialog, PLR_LOGIN_NAME, EM_GETLIMITTEXT, 0, 0));
    EXPECT_EQ(10, (int)SendDlgItemMessageA(dialog, PLR_LOGIN_PASSWORD, EM_GETLIMITTEXT, 0, 0));
    char caption[64];
    GetWindowTextA(dialog, caption, sizeof caption);
    EXPECT_STREQ("Log in to Corvane", caption);
    DestroyWindow(dialog);
}

} // namespace
