// The waiting window: status texts by state, the cancel rules, offline
// requests, and the release by the dispatcher only for the awaited kind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <mmsystem.h>

#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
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
        {1001, 0, 0, 0, "Waiting for the board's results..."},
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
        EXPECT_STREQ("Cancel", caption); // A0002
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

HWND plain_window(const char *title)
{
    return CreateWindowA("STATIC", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                         nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// A seat request (kind 5) closes the money-bridge web widgets first, even
// before the offline check; other widgets and other kinds leave them.
// Catches a wait that closes no widget, or every widget.
TEST_F(Wait, SeatRequestClosesTheMoneyBridgeWebWidgets)
{
    HWND web7 = plain_window("money"), web6 = plain_window("page");
    WidgetRecord page = {web6, nullptr, nullptr, 6};
    WidgetRecord money = {web7, nullptr, &page, 7};
    g_lobby_widgets_first = &money;
    net_wait_for_reply(9);
    EXPECT_TRUE(IsWindow(web7));
    net_release_wait(9);
    g_net_online = 0;
    net_wait_for_reply(5);
    EXPECT_FALSE(IsWindow(web7));
    EXPECT_FALSE(money.dialog);
    EXPECT_TRUE(IsWindow(web6));
    EXPECT_EQ(web6, page.dialog);
    g_lobby_widgets_first = nullptr;
    DestroyWindow(web6);
}

// The WAITING sound loops while the window is up and stops when it goes;
// another sound during the wait starts the loop again. Nothing plays with
// the WAITING switch off, and no stop is sent with sounds off. Catches a
// wait that never plays, never stops, or plays once instead of looping.
TEST_F(Wait, WaitingSoundLoopsAndStops)
{
    const DWORD play = SND_FILENAME | SND_ASYNC | SND_NODEFAULT;
    util_copy_text(g_app_folder, sizeof g_app_folder, "C:\\Corvane");
    const FakePlatform::Sound loop = {"C:\\Corvane\\netsounds\\WAITING.wav", play | SND_LOOP},
                              button = {"C:\\Corvane\\netsounds\\BUTTON.wav", play},
                              stop = {"", 0};
    const struct {
        int master, waiting_switch;
        std::vector<FakePlatform::Sound> want;
    } cases[] = {
        {1, 1, {loop, button, loop, stop}},
        {1, 0, {button, stop}},
        {0, 1, {}},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.master * 10 + c.waiting_switch);
        g_cfg_sound = c.master;
        g_cfg_sound_effect[SOUND_WAITING] = c.waiting_switch;
        g_fake.sounds.clear();
        net_wait_for_reply(9);
        chat_play_sound(SOUND_BUTTON);
        net_release_wait(9);
        EXPECT_FALSE(g_net_wait_window);
        ASSERT_EQ(c.want.size(), g_fake.sounds.size());
        for (size_t i = 0; i < c.want.size(); i++) {
            EXPECT_EQ(c.want[i].file, g_fake.sounds[i].file) << i;
            EXPECT_EQ(c.want[i].flags, g_fake.sounds[i].flags) << i;
        }
    }
    g_cfg_sound = 1;
    g_cfg_sound_effect[SOUND_WAITING] = 0;
}

// Owners and focus: the open payment dialog stands in for the main window
// and keeps the focus off the main window; a movie request (64) is owned
// by the movie window, which gets the focus back. Both come back enabled.
// Catches the main window as owner in both cases, windows left disabled,
// and the focus going to the main window.
TEST_F(Wait, PaymentDialogAndMovieWindowOwnTheirWaits)
{
    ShowWindow(g_tbl_main_window, SW_SHOW);
    g_plr_payment_dialog = plain_window("payment");
    net_wait_for_reply(121);
    ASSERT_TRUE(g_net_wait_window);
    EXPECT_EQ(g_plr_payment_dialog, GetWindow(g_net_wait_window, GW_OWNER));
    EXPECT_FALSE(IsWindowEnabled(g_plr_payment_dialog));
    EXPECT_TRUE(IsWindowEnabled(g_tbl_main_window));
    SetFocus(g_plr_payment_dialog);
    net_release_wait(121);
    EXPECT_TRUE(IsWindowEnabled(g_plr_payment_dialog));
    EXPECT_NE(g_tbl_main_window, GetFocus());
    DestroyWindow(g_plr_payment_dialog);
    g_plr_payment_dialog = nullptr;

    g_movie_window = plain_window("movie");
    net_wait_for_reply(64);
    ASSERT_TRUE(g_net_wait_window);
    EXPECT_EQ(g_movie_window, GetWindow(g_net_wait_window, GW_OWNER));
    EXPECT_FALSE(IsWindowEnabled(g_movie_window));
    EXPECT_FALSE(IsWindowEnabled(g_tbl_main_window));
    SetFocus(g_tbl_main_window);
    net_release_wait(64);
    EXPECT_TRUE(IsWindowEnabled(g_movie_window));
    EXPECT_EQ(g_movie_window, GetFocus());
    DestroyWindow(g_movie_window);
    g_movie_window = nullptr;
}

} // namespace
