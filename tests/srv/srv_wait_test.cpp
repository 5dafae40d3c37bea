// The waiting window: status texts by state, the cancel rules, offline
// requests, and the release by the dispatcher only for the awaited kind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/net_queue.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "lobby/lobby_state.h"
#include "table/tbl_main.h"
#include "tourney/trn_services.h"

namespace {

std::vector<WPARAM> g_commands;

LRESULT CALLBACK main_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_COMMAND)
        g_commands.push_back(wp);
    return DefWindowProcA(w, m, wp, lp);
}

class Wait : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
    }
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = main_proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "WaitTestMain";
        RegisterClassA(&wc);
        g_tbl_main_window = CreateWindowA(wc.lpszClassName, "main", WS_OVERLAPPEDWINDOW, 0, 0,
                                          600, 400, nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_TRUE(g_tbl_main_window);
        g_commands.clear();
        g_net_online = 1;
        g_lobby_view = 1;
        g_net_wait_kind = 0;
        g_net_reconnect_state = 0;
        g_srv_initial_load = 0;
        g_net_wait_override[0] = 0;
    }
    void TearDown() override
    {
        if (g_net_wait_window)
            DestroyWindow(g_net_wait_window);
        DestroyWindow(g_tbl_main_window);
        g_tbl_main_window = nullptr;
        g_net_online = 0;
        g_net_wait_kind = 0;
        net_queue_clear();
    }
    static std::string status()
    {
        char text[500];
        net_wait_status_text(text, sizeof text);
        return text;
    }
    static int feed(std::vector<unsigned char> m)
    {
        net_queue_message((int)m.size(), m.data());
        return srv_dispatch_message();
    }
};

TEST_F(Wait, StatusTextFollowsTheState)
{
    const struct {
        int kind, reconnect, load, pending;
        const char *text;
    } cases[] = {
        {31, 0, 0, 0, "Connecting to the server..."},
        {31, 0, 1, 0, "Logging in..."},
        {31, 0, 3, 0, "Loading the lobby..."},
        {31, 1, 0, 0, "Connection lost, reconnecting..."},
        {5, -1, 0, 0, "Connection lost, reconnecting..."},
        {5, 2, 0, 0, "Reconnecting, please wait..."},
        {32, 0, 0, 0, "Updating Convention Cards..."},
        {2000, 0, 0, 0, "Waiting for the claim answer..."},
        {122153, 0, 0, 0, "Waiting for the host's permission..."},
        {1001, 0, 0, 0, "Cancelling..."},
        {14, 0, 0, 0, "Loading..."},
        {117, 0, 0, 5, "Loading..."},
        {117, 0, 0, 111, "Waiting for the server..."},
        {5, 0, 0, 0, "Waiting for the server..."},
    };
    for (auto &c : cases) {
        g_net_wait_kind = c.kind;
        g_net_reconnect_state = c.reconnect;
        g_srv_initial_load = c.load;
        g_trn_pending_request = c.pending;
        EXPECT_EQ(c.text, status()) << c.kind << "/" << c.reconnect << "/" << c.load;
    }
    g_trn_pending_request = 0;
    strcpy(g_net_wait_override, "Paying 5 dollars");
    EXPECT_EQ("Paying 5 dollars", status());
    g_net_wait_override[0] = 0;
}

TEST_F(Wait, OfflineOnlyTheLoginWaits)
{
    g_net_online = 0;
    net_wait_for_reply(9);
    EXPECT_EQ(0, g_net_wait_kind);
    EXPECT_FALSE(g_net_wait_window);
    EXPECT_TRUE(IsWindowEnabled(g_tbl_main_window));
    net_wait_for_reply(31);
    EXPECT_EQ(31, g_net_wait_kind);
    ASSERT_TRUE(g_net_wait_window);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(g_net_wait_window, 1))) << "no cancel while offline";
    EXPECT_FALSE(IsWindowEnabled(g_tbl_main_window));
}

TEST_F(Wait, WindowClosesOnlyWhenTheAwaitedKindArrives)
{
    net_wait_for_reply(22);
    ASSERT_TRUE(g_net_wait_window);
    EXPECT_EQ(GetWindow(g_net_wait_window, GW_OWNER), g_tbl_main_window);
    char caption[64];
    GetDlgItemTextA(g_net_wait_window, 1, caption, sizeof caption);
    EXPECT_STREQ("Cancel", caption);
    feed({22, 1, 'a', 0});       // opens a block
    feed({11, 0});               // the reply of another wait
    feed({'|', '|', 'x', 0});    // swallowed by the block
    EXPECT_TRUE(g_net_wait_window);
    EXPECT_EQ(22, g_net_wait_kind);
    feed({22, 0});
    EXPECT_FALSE(g_net_wait_window);
    EXPECT_EQ(0, g_net_wait_kind);
    EXPECT_TRUE(IsWindowEnabled(g_tbl_main_window));
}

TEST_F(Wait, CancelOfASeatRequestKeepsTheLobby)
{
    for (int kind : {21, 122153}) {
        g_commands.clear();
        g_lobby_view = 1;
        g_net_permission_host = 4;
        net_wait_for_reply(kind);
        ASSERT_TRUE(g_net_wait_window);
        char caption[64];
        GetDlgItemTextA(g_net_wait_window, 1, caption, sizeof caption);
        EXPECT_STREQ("Log off", caption);
        SendMessageA(g_net_wait_window, WM_COMMAND, 1, 0);
        EXPECT_FALSE(g_net_wait_window);
        EXPECT_EQ(1, g_lobby_view);
        EXPECT_EQ(-1, g_net_permission_host);
        EXPECT_TRUE(g_commands.empty());
        EXPECT_TRUE(IsWindowEnabled(g_tbl_main_window));
    }
}

TEST_F(Wait, CancelOfOtherRequestsGoesBackToTheLobby)
{
    g_net_rejoin_host = 7;
    net_wait_for_reply(9);
    ASSERT_TRUE(g_net_wait_window);
    SendMessageA(g_net_wait_window, WM_COMMAND, 2, 0); // the hidden default button: nothing
    ASSERT_TRUE(g_net_wait_window);
    SendMessageA(g_net_wait_window, WM_COMMAND, 1, 0);
    EXPECT_FALSE(g_net_wait_window);
    EXPECT_EQ(-1, g_lobby_view);
    EXPECT_EQ(0, g_net_rejoin_host);
    EXPECT_EQ(std::vector<WPARAM>{NET_CMD_BACK_TO_LOBBY}, g_commands);
}

} // namespace
