// Money bridge through the real main window and a real connection to the
// scripted server: the server's money messages come through the socket and
// the real dispatcher, the requests the lobby makes go out through the
// adapter, and MBOPTIONS runs as the real dialog, clicked by a timer.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/app/app_tables.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/net_wait.h"
#include "lobby/lobby_money.h"
#include "lobby/lobby_money_win.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "settings/cfg_settings.h"
#include "tests/app/app_platform_fake.h"
#include "tests/srv/srv_online_session.h"
#include "tests/srv/srv_user_messages.h"

namespace {

// A money message {15, 'v', 16, sub} with its text, as hex.
std::string money(int sub, const std::string &text)
{
    char head[16];
    snprintf(head, sizeof head, "0f7616%02x", sub);
    return head + hex_text(text) + "00";
}

std::string request(const std::string &bytes) { return hex_text(bytes) + "00"; }

std::string g_dialog_caption;

// Clicks MBOPTIONS once it is up: Fast clock, Slow robots, chat off, OK.
void CALLBACK click_options(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND d = g_lobby_money_options_dialog;
    if (!d)
        return;
    KillTimer(nullptr, timer);
    char caption[100] = "";
    GetWindowTextA(d, caption, sizeof caption);
    g_dialog_caption = caption;
    SendDlgItemMessageA(d, 1371, BM_CLICK, 0, 0);
    SendDlgItemMessageA(d, 1366, BM_CLICK, 0, 0);
    SendDlgItemMessageA(d, 1531, BM_CLICK, 0, 0);
    SendDlgItemMessageA(d, IDOK, BM_CLICK, 0, 0);
}

// Runs the real template and dialog procedure where the program would.
INT_PTR run_options(const char *template_name)
{
    if (strcmp(template_name, "MBOPTIONS") != 0)
        return IDCANCEL;
    SetTimer(nullptr, 0, 30, click_options);
    return DialogBoxParamA(GetModuleHandleA(nullptr), "MBOPTIONS", g_tbl_main_window,
                           lobby_mboptions_dlgproc, 0);
}

class MoneySession : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_stage("money", "money.checked", "pw");
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.c_str());
        start_adapter();
        lobby_free_money_rooms();
        g_lobby_money_request_no = 0;
        g_lobby_money_access = 0;
        g_fake.dialog_answer = run_options;
    }
    void TearDown() override
    {
        g_fake.dialog_answer = nullptr;
        close_stage();
        lobby_free_money_rooms();
    }
};

// The room list and the server's flag arrive; the user opens the room list
// (the open request, its wait, the answer 'Y' opens view 17), joins a room
// (view 1 in that room), starts a table through MBOPTIONS (the settings
// stored and the letters sent in the order chat, clock, robots; the
// refusal ends the wait), and the status, notice, access and table texts
// land in their fields.
// Catches: a money message not reaching the handler; requests with the
// wrong bytes or request numbers; waits of the wrong kind or not ended by
// their answers; the join answer entering a room while the room list was
// asked for; MBOPTIONS not storing the choices or sending before OK; the
// notice missing from the chat text.
TEST_F(MoneySession, RoomsJoinStartAndNotices)
{
    int port = free_loopback_port();
    WireServer server("money_session");
    const std::string rooms = money(1, "89\x01Main room\x01Play\x01" "E=5.00\x01\x02"
                                       "220\x01High\x01Big\x01" "E=50.00\x01\x02");
    const std::string start =
        request(std::string("\x0fz\x0f\x02" "2\x01" "89\x01tp\x01n\x01" "f\x01s\x01" "5.00"));
    const std::string script =
        "listen " + std::to_string(port) + "\naccept\nsend 01" + number(7) + " 1f01\n" +
        "expect 0f7a0800 10000\nexpect 190100 10000\n" + "send " + rooms + " " + money(2, "Y") +
        "\n" + "expect " + request(std::string("\x0fz\x0f\x05" "0")) + " 10000\n" +
        "send " + money(3, "\x01Y") + "\n" +
        "expect " + request(std::string("\x0fz\x0f\x01" "1\x01" "89")) + " 10000\n" +
        "send " + money(3, "\x01Y") + "\n" + "expect " + start + " 10000\n" +
        "send " + money(4, "\x01N no tables now") + "\n" +
        "send " + money(6, "PX3\x01" "Balance 12.50") + " " + money(8, "Closing at noon") + " " +
        money(10, "AX1\x01" "Stake 5.00") + " " + money(9, "") + "\n" +
        "send 0f70024100\n" + hold_then_close();
    ASSERT_TRUE(server.start(script));
    connect(port);
    ASSERT_TRUE(pump_until([] { return g_lobby_money_room_count == 2 && g_lobby_money_bridge_enabled == 1; }, 10000));
    EXPECT_STREQ("50.00", lobby_find_money_room(220)->value);

    lobby_open_money_rooms();
    EXPECT_EQ(MONEY_WAIT_OPEN, g_net_wait_kind);
    ASSERT_TRUE(pump_until([] { return g_lobby_view == LOBBY_VIEW_MONEY_ROOMS; }, 10000));
    EXPECT_EQ(0, g_net_wait_kind);

    lobby_join_money_room(lobby_find_money_room(89));
    EXPECT_EQ(MONEY_WAIT_JOIN, g_net_wait_kind);
    ASSERT_TRUE(pump_until([] { return g_lobby_view == 1 && g_lobby_current_room == 89; }, 10000));
    EXPECT_EQ(lobby_find_money_room(89), g_lobby_money_current_room);
    EXPECT_EQ(nullptr, g_lobby_money_pending_room);
    EXPECT_EQ(0, g_net_wait_kind);

    g_cfg_clock_speed = 0, g_cfg_robot_speed = 2, g_cfg_allow_chat = 1;
    lobby_start_money_table();
    EXPECT_EQ("Money Bridge Table Options", g_dialog_caption);
    EXPECT_EQ(2, g_cfg_clock_speed);
    EXPECT_EQ(0, g_cfg_robot_speed);
    EXPECT_EQ(0, g_cfg_allow_chat);
    EXPECT_EQ(nullptr, g_lobby_money_options_dialog);
    EXPECT_EQ(MONEY_WAIT_START, g_net_wait_kind);
    ASSERT_TRUE(pump_until([] { return g_lobby_money_access == 1; }, 10000));
    EXPECT_EQ(0, g_net_wait_kind) << "the refusal ends the start's wait";
    EXPECT_EQ(3, g_lobby_money_request_no);

    EXPECT_STREQ("Balance 12.50", g_lobby_money_status_text[1]);
    EXPECT_STREQ("", g_lobby_money_status_text[0]);
    EXPECT_STREQ("Stake 5.00", g_lobby_money_table_text);
    ASSERT_TRUE(g_app_chat_text);
    const std::string chat = g_app_chat_text;
    EXPECT_NE(std::string::npos,
              chat.find("`^\x07^*BMoney Bridge:^*N`^\x0f Closing at noon \x0d"));
    EXPECT_EQ("ok", release(server));
}

} // namespace
