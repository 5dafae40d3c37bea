// Money bridge through the real main window and a real connection to the
// scripted server: the server's money messages come through the socket and
// the real dispatcher, the requests the lobby makes go out through the
// adapter, and MBOPTIONS runs as the real dialog, clicked by a timer.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app_tables.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_money_win.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_frame.h"
#include "paint/paint_score.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/srv/srv_online_session.h"
#include "tests/srv/srv_user_messages.h"

namespace {

// A money message {15, 'v', 16, sub} with its text, as hex.
std::string money(int sub, const std::string &text)
{
    char head[16];
    snprintf(head, sizeof head, "0f7610%02x", sub);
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
        open_session_log();
        start_adapter();
        lobby_free_money_rooms();
        g_lobby_money_request_no = 0;
        g_lobby_money_access = 0;
        g_fake.dialog_answer = run_options;
        // The program's chat text, as its start allocates it.
        g_app_chat_text = (char *)calloc(APP_TEXT_BUFFER_SIZE, 1);
    }
    void TearDown() override
    {
        g_fake.dialog_answer = nullptr;
        close_stage();
        free(g_app_chat_text);
        g_app_chat_text = nullptr;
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
                                       "220\x01High\x01" "Big\x01" "E=50.00\x01\x02");
    const std::string start =
        request(std::string("\x0fz\x0f\x02" "2\x01" "89\x01tp\x01n\x01" "f\x01s\x01" "5.00"));
    const std::string script =
        "listen " + std::to_string(port) + "\naccept\nsend 01" + number(7) + " 1f01\n" +
        "send " + rooms + " " + money(2, "Y") +
        "\nsend 0f70024100\n" + "expect " + request(std::string("\x0fz\x0f\x05" "0")) + " 10000\n" +
        "send " + money(3, "\x01Y") + "\n" +
        "expect " + request(std::string("\x0fz\x0f\x01" "1\x01" "89")) + " 10000\n" +
        "send " + money(3, "\x01Y") + "\n" + "expect " + start + " 10000\n" +
        "send " + money(4, "\x01N no tables now") + "\n" +
        "send " + money(6, "PX3\x01" "Balance 12.50") + " " + money(8, "Closing at noon") + " " +
        money(10, "AX1\x01" "Stake 5.00") + " " + money(9, "") + "\n" +
        "send 0f70024100\n" + hold_then_close();
    ASSERT_TRUE(server.start(script));
    connect(port);
    ASSERT_TRUE(until_ping_answered(server));
    EXPECT_EQ(2, g_lobby_money_room_count);
    EXPECT_EQ(1, g_lobby_money_bridge_enabled);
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

// The rightmost pixel of colour in the score panel's rows of the window's
// painting; -1 none.
int panel_right(COLORREF colour)
{
    paint_offscreen(g_tbl_main_window);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, g_tbl_offscreen_bitmap);
    const int y0 = paint_board_box_bottom() + 3;
    int right = -1;
    for (int y = y0 + 5; y < y0 + 20; y++)
        for (int x = 6; x < 600; x++)
            if (GetPixel(dc, x, y) == colour && x > right)
                right = x;
    SelectObject(dc, old);
    DeleteDC(dc);
    return right;
}

int text_width(const std::string &text)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, g_tbl_font_text);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
}

// The user joins a money room (E, so the first stake text is his) and the
// server seats him South at Bob's table there; the server's stake texts
// come through the dispatcher, and the table's score panel shows them.
// Catches: a seated money player's panel without the stake lines (the
// rubber totals instead: a narrower panel), the P text shown in an E room,
// the table's second money text not shown.
TEST_F(MoneySession, SeatedAtAMoneyTableThePanelShowsTheStakes)
{
    int port = free_loopback_port();
    WireServer server("money_panel");
    const int bob = 300;
    const std::string rooms = money(1, "89\x01Main room\x01Play\x01" "E=5.00\x01\x02");
    const std::string script =
        "listen " + std::to_string(port) + "\naccept\nsend 01" + number(7) + " " + user(3, bob, "bob") +
        " 0901" + table_number(bob) + "015a 1f01\n" + "send " + rooms + " " + money(2, "Y") + " " + money(9, "") +
        "\nsend 0f70024100\n" + "expect " + request(std::string("\x0fz\x0f\x05" "0")) + " 10000\n" +
        "send " + money(3, "\x01Y") + "\n" +
        "expect " + request(std::string("\x0fz\x0f\x01" "1\x01" "89")) + " 10000\n" +
        "send " + money(3, "\x01Y") + "\n" + "expect 0903" + number(bob) + "00 10000\nexpect 050100 10000\n" +
        "send " + money(6, "EX1\x01" "Balance 1234567.50") + " " + money(6, "PX2\x01" "1.00") + " " +
        money(10, "AX1\x01" "5 a point") + " 0903" + table_number(bob) + table_number(7) + " 05" + number(7) + "01" +
        number(bob) + " 0f70024100\n" + hold_then_close();
    ASSERT_TRUE(server.start(script));
    connect(port);
    ASSERT_TRUE(until_ping_answered(server));
    lobby_open_money_rooms();
    ASSERT_TRUE(pump_until([] { return g_lobby_view == LOBBY_VIEW_MONEY_ROOMS; }, 10000));
    lobby_join_money_room(lobby_find_money_room(89));
    ASSERT_TRUE(pump_until([] { return g_lobby_view == 1 && g_lobby_current_room == 89; }, 10000));
    net_join_table(bob, 1); // the user's click on South at Bob's table
    ASSERT_TRUE(pump_until([] { return g_lobby_view == -4 && g_net_own_seat == 1; }, 10000))
        << "not seated: view " << g_lobby_view << ", seat " << g_net_own_seat;
    ASSERT_EQ(89, g_lobby_current_room);
    paint_create_fonts();
    const COLORREF auction = RGB(200, 220, 255);
    const COLORREF old_colour = g_cfg_bg_auction;
    HBRUSH old_brush = g_cfg_brush_auction;
    g_cfg_bg_auction = auction;
    g_cfg_brush_auction = CreateSolidBrush(auction);
    char account[100] = "Account", stake[100] = "Stake";
    lang_text("AP020", account, sizeof account);
    lang_text("AP026", stake, sizeof stake);
    const int line1 = text_width(std::string(account) + ": Balance 1234567.50");
    const int line2 = text_width(std::string(stake) + ": 5 a point");
    EXPECT_NEAR(5 + (line1 > line2 ? line1 : line2) + 10 - 2, panel_right(auction), 1);
    DeleteObject(g_cfg_brush_auction);
    g_cfg_brush_auction = old_brush;
    g_cfg_bg_auction = old_colour;
    EXPECT_EQ("ok", release(server));
}

} // namespace
