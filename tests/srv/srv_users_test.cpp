// The login's welcome and result and the user messages, through the real
// main window and a real connection to the scripted server: the server
// sends what a login brings, the window's receive notification dispatches
// it, and the test reads the player tables, what the server received, the
// session log and the folders on disk.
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
#include "community/plr_login.h"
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
#include "settings/cfg_countries.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_online_session.h"
#include "tests/srv/srv_user_messages.h"
#include "tests/table/table_fixture.h"

namespace {

std::string catalogue(const char *key)
{
    char text[1001] = "";
    lang_text(key, text, sizeof text);
    return text;
}

std::vector<WPARAM> g_commands;
WNDPROC g_real_proc;

// The real window's procedure, except that the back command (1146) is
// recorded instead of starting the next login.
LRESULT CALLBACK recording_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_COMMAND && LOWORD(wp) == 1146) {
        g_commands.push_back(wp);
        return 0;
    }
    return CallWindowProcA(g_real_proc, w, m, wp, lp);
}

class Users : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_stage("users", "users.checked", "pw 1");
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.c_str());
        g_real_proc = (WNDPROC)SetWindowLongPtrA(w, GWLP_WNDPROC, (LONG_PTR)recording_proc);
        g_commands.clear();
        // A small country list.
        g_cfg_country_count = 3;
        strcpy(g_cfg_country_names[0], "France");
        strcpy(g_cfg_country_names[1], "Serbia & Montenegro");
        strcpy(g_cfg_country_names[2], "Serbia & Montenegro");
        open_session_log();
        start_adapter();
    }
    void TearDown() override { close_stage(); }
    std::string sorted_names()
    {
        std::string s;
        for (int i = 0; i < g_srv_sorted_player_count; i++)
            s += std::string(i ? " " : "") + srv_player_name(g_srv_sorted_players[i]);
        return s;
    }
};

// The whole login: welcome, joins during the initial load (a duplicate, a
// hidden invisible user), a staff profile, the accepted result, then a
// join and its profile in the session and a leave.
// Catches: the user not at entry 0, staff not moved ahead, a duplicate
// listed twice, hidden users counted, the profile request or link-ready
// message missing or malformed, the wait not released, the password not
// kept, the user folders not made, a profile not awaited after the load,
// counts not taken back at the leave, the session-log lines.
TEST_F(Users, AcceptedLoginFillsTheTablesAndAnswersTheServer)
{
    int port = free_loopback_port();
    WireServer server("users_ok");
    const std::string load = "send 01" + number(7) + " " + user(3, 20, "zed") + " " +
                             user(3, 21, "Bob") + " " + user(3, 22, "amy") + " " +
                             user(30, 23, "~hid") + " " + user(3, 24, "bob") + " " +
                             profile(21, "Bob L\x01" "b@x\x01" "Yugoslavia\x01" "hi\x01" "209") +
                             " 1f01\n";
    const std::string session = "send " + user(3, 25, "kim") + " " +
                                profile(25, "Kim\x01" "k@x\x01" "France\x01" "\x01" "115") + " 04" +
                                number(22) + "\n";
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\n" + load +
                             "expect 0f7a0800 10000\nexpect 190100 10000\n" + session +
                             "send 0f70024100\n" + hold_then_close()));
    connect(port);
    ASSERT_TRUE(until_ping_answered(server));
    EXPECT_EQ(std::string("\x19\x01", 3), after_profile_request(server.recorded()));
    EXPECT_TRUE(pump_until([] { return g_srv_sorted_player_count == 5; }, 5000));

    EXPECT_EQ(7, g_net_own_player);
    EXPECT_STREQ("alice", g_srv_player_names[7]);
    EXPECT_EQ("alice Bob kim zed ~hid", sorted_names());
    EXPECT_EQ(4, g_srv_user_count) << "alice, Bob, kim, zed";
    EXPECT_EQ(1, g_srv_invisible_count);
    EXPECT_EQ(0, g_srv_invisible_shown_count);
    EXPECT_EQ(7, g_srv_lowest_player);
    EXPECT_EQ(25, g_srv_max_player);
    // The people filter's default switches show friends and staff: the
    // user himself and Bob (staff) pass, kim and zed (neutrals) do not.
    EXPECT_EQ(2, g_lobby_shown_user_count);
    EXPECT_EQ(0, g_srv_initial_load);
    EXPECT_EQ(0, g_lobby_view);
    // The home view's caption: the service, its version (5.2 and the robot
    // engine's number, none here) and no download in progress.
    char caption[300] = "";
    GetWindowTextA(g_tbl_main_window, caption, sizeof caption);
    EXPECT_STREQ("Corvane - Version 5.2. ", caption);
    EXPECT_EQ(0, g_net_wait_kind) << "the login's wait ends";
    EXPECT_EQ(nullptr, g_net_wait_window);
    EXPECT_STREQ("pw 1", g_net_account_password);
    // The staff profile: fields, the renamed country, level 9 read as 8.
    EXPECT_STREQ("Bob L", g_srv_player_text30[21]);
    EXPECT_STREQ("b@x", g_srv_player_text40[21]);
    EXPECT_STREQ("hi", g_srv_player_info[21]);
    EXPECT_EQ(2, g_srv_player_status[21]);
    EXPECT_EQ(1, g_srv_player_country[21]);
    EXPECT_EQ(8, g_srv_player_level[21]);
    // kim joined in the session: his profile was awaited and came.
    EXPECT_EQ(0, g_srv_profile_state[25]);
    EXPECT_EQ(0, g_srv_profiles_awaited);
    EXPECT_EQ(0, g_srv_player_country[25]);
    EXPECT_EQ(5, g_srv_player_level[25]);
    // amy left: her name slot is empty, her profile fields stay (the
    // recount at the end of the load marked her unknown level -2).
    EXPECT_STREQ("", g_srv_player_names[22]);
    EXPECT_EQ(-2, g_srv_player_level[22]);
    // The user's folders.
    for (const char *path : {"hands\\alice", "zt_results\\alice", "convcards\\alice convcards"})
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path)) << path;
    EXPECT_TRUE(g_commands.empty()) << "no back command after an accepted login";
    EXPECT_TRUE(g_fake.boxes.empty()) << "an accepted login shows no box: "
                                      << (g_fake.boxes.empty() ? "" : g_fake.boxes[0].text);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("internet.lin"))
        << "the lobby movie leaves no file behind";

    std::string log = session_log();
    for (const char *line : {"Welcome to Velmora alice! You are player 7.",
                             "zed (20) has logged in (3).", "~hid (23) has logged in (30).",
                             "Prelogin complete", "amy(22) has logged off."})
        EXPECT_NE(std::string::npos, log.find(line)) << line;
    EXPECT_LT(log.find("Welcome"), log.find("Prelogin complete"));
    EXPECT_EQ("ok", release(server));
}

// A second welcome once the session view exists changes nothing; a user
// message with a number outside the table is dropped; a leave of an
// unknown number is logged as an error.
// Catches: a late welcome taking a new number, numbers not range-checked
// (a write past the tables), the "ERROR! " prefix.
TEST_F(Users, LateWelcomeAndBadNumbersChangeNothing)
{
    int port = free_loopback_port();
    WireServer server("users_bad");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) +
                             "\naccept\nsend 01" + number(7) + " 1f01 01" + number(9) + " 030005" +
                             hex_text("neg") + "00 030101" + hex_text("zero") + "00 04" +
                             number(40) + " 0f70024100\n" + hold_then_close()));
    connect(port);
    ASSERT_TRUE(until_ping_answered(server));
    EXPECT_TRUE(pump_until([] { return g_net_own_player == 7 && g_srv_initial_load == 0; }, 5000));
    EXPECT_EQ(7, g_net_own_player) << "the second welcome is ignored";
    EXPECT_STREQ("", g_srv_player_names[9]);
    EXPECT_STREQ("alice", g_srv_player_names[0]) << "number 0 is never a player";
    EXPECT_EQ(1, g_srv_sorted_player_count);
    EXPECT_NE(std::string::npos, session_log().find("ERROR! (40) has logged off."));
    EXPECT_EQ("ok", release(server));
}

// With the server's data version received every user message carries a
// stamp byte: the name and the profile begin after it, except for a hidden
// invisible arrival after the load ('~' at the stamp's place), which has
// none from then on.
// Catches: the stamp read as the name's first letter, the profile parsed
// from the stamp, the '~' arrival's name cut, its later profile skipping a
// byte it does not have.
TEST_F(Users, StampedUserMessages)
{
    g_srv_version_received = 1;
    int port = free_loopback_port();
    WireServer server("users_stamp");
    ASSERT_TRUE(server.start(
        "listen " + std::to_string(port) + "\naccept\nsend 01" + number(7) + " 03" + number(30) +
        "41" + hex_text("kim") + "00 1c" + number(30) + "41" +
        hex_text("Kim\x01" "k@x\x01" "France\x01" "\x01" "104") + "00 1f01 1e" + number(31) +
        hex_text("~hid") + "00 1c" + number(31) + hex_text("H\x01" "h@x\x01" "France\x01" "\x01" "006") +
        "00 0f70024100\n" + hold_then_close()));
    connect(port);
    ASSERT_TRUE(until_ping_answered(server));
    EXPECT_TRUE(pump_until([] { return g_srv_player_level[31] == 6; }, 5000));
    EXPECT_STREQ("kim", g_srv_player_names[30]);
    EXPECT_STREQ("Kim", g_srv_player_text30[30]);
    EXPECT_EQ(4, g_srv_player_level[30]);
    EXPECT_STREQ("~hid", g_srv_player_names[31]);
    EXPECT_EQ(-2, g_srv_profile_state[31]);
    EXPECT_STREQ("H", g_srv_player_text30[31]);
    EXPECT_EQ(0, g_srv_player_country[31]);
    EXPECT_EQ(0, g_srv_profiles_awaited) << "a hidden user's profile is never awaited";
    EXPECT_EQ("ok", release(server));
}

// Each refusal code: the session ends, its box shows (code 6 the server's
// own text, after the main window is hidden), the code is kept, the
// password is wiped and the back command goes to the main window.
// Catches: a wrong text per code, the session left online, a refused
// password kept, no back command.
TEST_F(Users, RefusalsShowTheirBoxAndEndTheSession)
{
    const std::string five =
        catalogue("AE109") + "\n\n" + catalogue("AE110") + "\n\n" + catalogue("AE111");
    const struct {
        int code;
        std::string extra, text;
    } cases[] = {
        {2, "", catalogue("AE108")},
        {4, "", catalogue("AE158")},
        {5, "", five},
        {6, hex_text("Closed for repairs"), "Closed for repairs"},
        {6, "", ""},
        {9, "", catalogue("AE112")},
    };
    ASSERT_FALSE(catalogue("AE108").empty());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        g_fake.boxes.clear();
        g_commands.clear();
        strcpy(g_cfg_login_password, "pw 1");
        strcpy(g_net_account_password, "old");
        ShowWindow(w, SW_SHOWNORMAL);
        int port = free_loopback_port();
        WireServer server("users_refused");
        char code[3];
        snprintf(code, sizeof code, "%02x", c.code);
        ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\nsend 1f" + code +
                                 c.extra + "00\nwait_close 10000\n"));
        connect(port);
        EXPECT_TRUE(pump_until([] { return !g_fake.boxes.empty(); }, 10000));
        EXPECT_EQ("ok", server.result(20000)) << "the client closes the connection";
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_EQ(c.text, g_fake.boxes[0].text);
        EXPECT_EQ("Message", g_fake.boxes[0].caption);
        EXPECT_EQ((UINT)MB_ICONWARNING, g_fake.boxes[0].type & MB_ICONMASK);
        EXPECT_EQ(0, g_net_online);
        EXPECT_EQ(0, g_net_connection);
        EXPECT_EQ(c.code, g_net_login_result);
        EXPECT_EQ(c.code, g_net_login_refusal);
        EXPECT_STREQ("", g_net_account_password);
        EXPECT_STREQ("", g_cfg_login_password);
        EXPECT_EQ(0, g_net_wait_kind);
        EXPECT_EQ(c.code != 6, IsWindowVisible(w) != FALSE) << "code 6 hides the main window";
        EXPECT_TRUE(pump_until([] { return !g_commands.empty(); }, 5000)) << "back command";
    }
}

} // namespace
