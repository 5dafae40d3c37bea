// The session end and the reconnect in-process: the decision between a
// silent reconnect and the warning box with the platform stand-in's clock,
// a real link cut by the scripted server after which the client logs in
// again with the stored name and password, and the session end's rules
// (run twice, "temp" emptied unless another client holds a connection, the
// password kept for the next login).
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "community/chat_sound_win.h"
#include "community/plr_login.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_socket.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_money_win.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

const UINT kNotify = 1152;

std::vector<WPARAM> g_main_commands;
int g_main_closes;

// The main window as far as the session needs it: each notification runs
// the receive step, commands and close requests are recorded.
LRESULT CALLBACK main_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == kNotify) {
        net_receive();
        return 0;
    }
    if (m == WM_COMMAND) {
        g_main_commands.push_back(wp);
        return 0;
    }
    if (m == WM_CLOSE) {
        g_main_closes++;
        return 0;
    }
    return DefWindowProcA(w, m, wp, lp);
}

// The real LOGIN dialog filled as a user types, then OK (or Cancel).
int g_dialogs_shown;
int g_dialog_button = IDOK;
INT_PTR run_login_dialog(const char *name)
{
    EXPECT_STREQ("LOGIN", name);
    g_dialogs_shown++;
    if (g_dialog_button != IDOK)
        return IDCANCEL;
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "LOGIN", nullptr,
                                     plr_login_dlgproc, 0);
    EXPECT_TRUE(dialog);
    if (!dialog)
        return IDCANCEL;
    SetDlgItemTextA(dialog, PLR_LOGIN_NAME, "alice");
    SetDlgItemTextA(dialog, PLR_LOGIN_PASSWORD, "pw 1");
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    DestroyWindow(dialog);
    return IDOK;
}

std::string hex(const std::string &m)
{
    return hex_of(Bytes(m.begin(), m.end()));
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

std::vector<std::string> login_frames(const Bytes &recorded)
{
    std::vector<std::string> logins;
    for (const std::string &f : split_frames(recorded))
        if (!f.empty() && f[0] == 3)
            logins.push_back(f);
    return logins;
}

std::string read_text(const char *path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The notes request ends the login burst.
const std::string kNotes = std::string("\x0f" "t\x04" "12347\t\tPN", 12) + '\0';

class Session : public ::testing::Test {
protected:
    // The cases run side by side in one Wine prefix: each one's links are
    // socket windows the others would count as another running client.
    ServerStubLock lock_;

    static void SetUpTestSuite()
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
    }
    void SetUp() override
    {
        char cwd[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, cwd);
        base_ = cwd;
        std::string dir = std::string("session_") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
        CreateDirectoryA(dir.c_str(), nullptr);
        ASSERT_TRUE(SetCurrentDirectoryA(dir.c_str()));
        CreateDirectoryA("temp", nullptr);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = main_proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "SessionTestMain";
        RegisterClassA(&wc);
        g_tbl_main_window = CreateWindowA(wc.lpszClassName, "main", WS_OVERLAPPEDWINDOW, 0, 0,
                                          600, 400, nullptr, nullptr, wc.hInstance, nullptr);
        g_fake.boxes.clear();
        g_fake.dialogs.clear();
        g_fake.box_answer = IDNO;
        g_fake.dialog_answer = run_login_dialog;
        g_dialog_button = IDOK;
        g_dialogs_shown = 0;
        g_main_commands.clear();
        g_main_closes = 0;
        g_net_online = 0;
        g_app_wine_mode = 1;
        strcpy(g_cfg_language, "09");
        ASSERT_GT(refused_.port(), 0);
        ASSERT_GT(refused_fallback_.port(), 0);
        g_net_fallback_port = refused_fallback_.port();
        // The session log on, into this test's folder.
        g_tbl_session_log_file = fopen("vrxlog.txt", "ab");
        g_tbl_session_log_state = 1;
        forget_losses();
    }
    void TearDown() override
    {
        g_fake.dialog_answer = nullptr;
        g_net_online = 0;
        net_end_session();
        pump_until([] { return false; }, 50);
        if (g_net_wait_window)
            DestroyWindow(g_net_wait_window);
        DestroyWindow(g_tbl_main_window);
        g_tbl_main_window = nullptr;
        net_queue_clear();
        if (g_tbl_session_log_file)
            fclose(g_tbl_session_log_file);
        g_tbl_session_log_file = nullptr;
        g_tbl_session_log_state = 0;
        SetCurrentDirectoryA(base_.c_str());
    }
    void write_ini(int port)
    {
        std::ofstream("vrxver.ini") << "[NETWORK]\r\nServerHostName1=127.0.0.1\r\nServerPort1="
                                    << port << "\r\n";
    }
    // A loss with another code always shows the box, and the box starts the
    // count of silent reconnects again: each test begins from there.
    void forget_losses()
    {
        write_ini(refused_.port());
        g_net_online = 1;
        g_dialog_button = IDCANCEL;
        net_reconnect(10060);
        g_dialog_button = IDOK;
        MSG m; // the close request the cancelled LOGIN dialog posted
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&m);
        g_net_online = 0;
        g_net_reconnect_state = 0;
        g_fake.boxes.clear();
        g_fake.dialogs.clear();
        g_dialogs_shown = 0;
        g_main_commands.clear();
        g_main_closes = 0;
    }
    // The "AE101" boxes shown so far.
    std::vector<FakeBox> loss_boxes() const
    {
        std::vector<FakeBox> found;
        for (const FakeBox &b : g_fake.boxes)
            if (b.text.find("lost its connection") != std::string::npos)
                found.push_back(b);
        return found;
    }
    std::string log_text()
    {
        fflush(g_tbl_session_log_file);
        return read_text("vrxlog.txt");
    }
    std::string base_;
    RefusedPort refused_, refused_fallback_;
};

// The decision between a silent reconnect and the box, loss after loss, with
// the clock of the platform stand-in. Silent: no box and no LOGIN dialog (the
// stored login is used again). Box: "AE101" with the code, then the LOGIN
// dialog. Faults caught: the 10-second window measured the wrong way or with
// >= (a loss exactly 10 s later is not silent), the seven-in-a-row limit off
// by one, the count not starting again after the box, a code other than
// WSAECONNRESET or 0 reconnecting silently.
TEST_F(Session, ReconnectDecisionTable)
{
    struct Loss {
        int error;
        time_t at;
        bool box;
    };
    struct Case {
        const char *name;
        std::vector<Loss> losses;
    } cases[] = {
        {"two losses within 10 s", {{10054, 1000, false}, {10054, 1005, true}, {10054, 1100, false}}},
        {"10 s is not more than 10 s", {{10054, 2000, false}, {10054, 2010, true}}},
        {"eight slow losses",
         {{10054, 3000, false}, {10054, 3011, false}, {10054, 3022, false}, {10054, 3033, false},
          {10054, 3044, false}, {10054, 3055, false}, {10054, 3066, false}, {10054, 3077, true},
          {10054, 3088, false}}},
        {"10060 at once", {{10060, 4000, true}}},
        {"a closed link (0) is silent", {{0, 5000, false}, {0, 5011, false}}},
    };
    write_ini(refused_.port());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        forget_losses();
        int n = 0;
        for (const Loss &loss : c.losses) {
            SCOPED_TRACE(n++);
            g_fake.boxes.clear();
            g_dialogs_shown = 0;
            g_dialog_button = IDCANCEL;
            g_fake.clock_seconds = loss.at;
            g_net_online = 1;
            net_reconnect(loss.error);
            std::vector<FakeBox> boxes = loss_boxes();
            if (loss.box) {
                ASSERT_EQ(1u, boxes.size());
                EXPECT_EQ("Message", boxes[0].caption);
                EXPECT_EQ((UINT)MB_ICONWARNING, boxes[0].type);
                EXPECT_EQ("Corvane lost its connection to the server (error " +
                              std::to_string(loss.error) + ").",
                          boxes[0].text);
                EXPECT_EQ(1, g_dialogs_shown) << "after the box the LOGIN dialog comes";
            } else {
                EXPECT_TRUE(boxes.empty());
                EXPECT_EQ(0, g_dialogs_shown) << "a silent reconnect uses the stored login";
            }
        }
    }
    std::string log = log_text();
    EXPECT_NE(std::string::npos, log.find(" Connection lost. Reconnecting. \r\n"));
    EXPECT_NE(std::string::npos,
              log.find(" Corvane lost its connection to the server (error 10060). \r\n"));
}

// Nothing happens offline: no box, no login, the settings and the window
// untouched. Catches a reconnect that starts a session nobody had (a failed
// login's late notification would otherwise reconnect).
TEST_F(Session, ReconnectOfflineDoesNothing)
{
    write_ini(refused_.port());
    g_net_online = 0;
    ShowWindow(g_tbl_main_window, SW_SHOW);
    net_reconnect(10060);
    EXPECT_TRUE(g_fake.boxes.empty());
    EXPECT_EQ(0, g_dialogs_shown);
    EXPECT_TRUE(IsWindowVisible(g_tbl_main_window));
}

// A real link cut by the server while seated, with "Be right back" on: the
// client reconnects at once and logs in again without the LOGIN dialog, and
// the server receives the second login byte for byte as the first (same
// name, same password). Catches a session end that wipes the stored
// password (the second login would carry an empty one), a reconnect that
// shows the dialog or the box, a lost seat mode or "Be right back" state.
TEST_F(Session, LinkCutLogsInAgainWithTheStoredPassword)
{
    const int port = free_loopback_port();
    write_ini(port);
    WireServer server("session_cut");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\nexpect " + hex(kNotes) +
                             "\nreset\naccept\nexpect " + hex(kNotes) + "\nwait_close 20000\n"));
    g_fake.clock_seconds = 9000;
    net_connect_and_login();
    ASSERT_EQ(1, g_net_online);
    EXPECT_EQ(1, g_dialogs_shown);
    // The user sits in seat 2 and is away.
    g_net_own_player = 7;
    g_srv_player_brb[7] = 1;
    g_net_own_seat = 2;
    EXPECT_TRUE(pump_until([&] { return login_frames(server.recorded()).size() >= 2; }, 15000))
        << "no second login";
    std::vector<std::string> logins = login_frames(server.recorded());
    ASSERT_EQ(2u, logins.size());
    EXPECT_NE(std::string::npos, logins[0].find(std::string("1121111\x01pw 1") + '\0'));
    EXPECT_EQ(logins[0], logins[1]) << "the second login differs from the first";
    EXPECT_EQ(1, g_dialogs_shown) << "the reconnect showed the LOGIN dialog";
    EXPECT_TRUE(loss_boxes().empty());
    EXPECT_EQ(1, g_net_reconnect_state) << "seated: the re-login rejoins";
    EXPECT_EQ(1, g_net_saved_brb);
    EXPECT_STREQ("pw 1", g_cfg_login_password);
    EXPECT_NE(std::string::npos, log_text().find(" Connection lost. Reconnecting. \r\n"));
    net_end_session();
    EXPECT_EQ("ok", server.result());
}

// The link lost while the sound and voice choices and the money table's
// options are open: each is ended with Cancel (nothing it holds is stored)
// and none stays on screen over the LOGIN dialog of the next session.
// Catches a dialog the session end or the reconnect leaves open: its OK
// would then act on a session that is gone.
TEST_F(Session, ALostLinkEndsTheSessionsDialogs)
{
    struct Open {
        const char *name;
        DLGPROC proc;
        HWND window;
    } open[] = {{"SOUND", chat_sound_dlgproc, nullptr},
                {"VOICE", chat_voice_dlgproc, nullptr},
                {"MBOPTIONS", lobby_mboptions_dlgproc, nullptr}};
    for (Open &o : open) {
        o.window = CreateDialogParamA(GetModuleHandleA(nullptr), o.name, g_tbl_main_window, o.proc, 0);
        ASSERT_TRUE(o.window) << o.name;
        ShowWindow(o.window, SW_SHOW);
    }
    g_net_online = 1;
    g_dialog_button = IDCANCEL;
    net_reconnect(10060);
    for (const Open &o : open) {
        EXPECT_FALSE(IsWindowVisible(o.window)) << o.name << " still open after the session";
        DestroyWindow(o.window);
    }
}

// Two cuts within 10 seconds: the first reconnects silently, the second
// shows "AE101" and then the LOGIN dialog; cancelling it closes the main
// window. Catches a reconnect that loops silently on a link that keeps
// breaking, and a cancelled dialog that leaves the program running offline.
TEST_F(Session, SecondCutWithinTenSecondsShowsTheBox)
{
    const int port = free_loopback_port();
    write_ini(port);
    WireServer server("session_cut_twice");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\nexpect " + hex(kNotes) +
                             "\nreset\naccept\nexpect " + hex(kNotes) + "\nreset\nsleep 500\n"));
    g_fake.clock_seconds = 20000;
    net_connect_and_login();
    ASSERT_EQ(1, g_net_online);
    g_fake.clock_seconds = 20004;
    // The user cancels the LOGIN dialog that follows the box.
    g_dialog_button = IDCANCEL;
    EXPECT_TRUE(pump_until([&] { return !loss_boxes().empty(); }, 15000)) << "no box";
    EXPECT_EQ("ok", server.result());
    EXPECT_EQ(2u, login_frames(server.recorded()).size());
    ASSERT_EQ(1u, loss_boxes().size());
    EXPECT_EQ(0u, loss_boxes()[0].text.find("Corvane lost its connection to the server (error "));
    EXPECT_EQ(2, g_dialogs_shown) << "the LOGIN dialog after the box";
    EXPECT_EQ(0, g_net_online);
    EXPECT_EQ(1, g_net_exit_requested);
    pump_until([] { return g_main_closes > 0; }, 2000);
    EXPECT_EQ(1, g_main_closes) << "cancelling the LOGIN dialog closes the program";
}

// The session end: "temp" emptied, the player tables and the session's
// state cleared, the link closed, the stored password kept; a second run
// changes nothing and does not fail; a socket window of another client keeps
// its files in "temp". Catches a session end that wipes the password, that
// runs twice into freed state, that treats the client's own link as another
// client (nothing would ever be emptied while online) or empties "temp"
// under another running client.
TEST_F(Session, EndSessionRulesAndSecondRun)
{
    const int port = free_loopback_port();
    write_ini(port);
    WireServer server("session_end");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\nexpect " + hex(kNotes) +
                             "\nwait_close\n"));
    net_connect_and_login();
    ASSERT_EQ(1, g_net_online);
    ASSERT_GT(g_net_connection, 0);
    std::ofstream("temp\\picture.bmp") << "x";
    strcpy(g_srv_player_names[300], "bob");
    g_srv_player_brb[300] = g_srv_player_friend[300] = g_srv_player_status[300] = 1;
    g_lobby_view = 2;

    net_end_session();
    EXPECT_EQ("ok", server.result()) << "the link was not closed";
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("temp\\picture.bmp"));
    EXPECT_EQ(0, g_net_online);
    EXPECT_EQ(0, g_net_connection);
    EXPECT_EQ(-1, g_lobby_view);
    EXPECT_STREQ("", g_srv_player_names[300]);
    EXPECT_EQ(0, g_srv_player_brb[300] + g_srv_player_friend[300] + g_srv_player_status[300]);
    EXPECT_STREQ("pw 1", g_cfg_login_password) << "the reconnect and the LOGIN dialog need it";
    EXPECT_STREQ("alice", g_cfg_login_name);

    net_end_session(); // a failed send ends the session once more
    EXPECT_EQ(0, g_net_online);
    EXPECT_STREQ("pw 1", g_cfg_login_password);

    // Another client holds a connection: its downloads stay. (A socket
    // window that is none of this client's links; the class is registered
    // by the connect above.)
    HWND other = CreateWindowA("VRX_Server_Stub", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(other);
    std::ofstream("temp\\download.bin") << "x";
    net_end_session();
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("temp\\download.bin"));
    DestroyWindow(other);
    std::string log = log_text();
    size_t first = log.find(" EndOnlineSession \r\n");
    EXPECT_NE(std::string::npos, first);
}

// The periodic check on a live link: a seat request (kinds 21 and 122153)
// that nobody answers gives up at the second check with "AE102"; another
// wait goes on. Catches a give-up after one check or never, a give-up of
// waits that are not seat requests, a permission request left pending, and
// a live link taken for a lost one.
TEST_F(Session, UnansweredSeatRequestGivesUpAtTheSecondCheck)
{
    const int port = free_loopback_port();
    write_ini(port);
    WireServer server("session_check");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\nexpect " + hex(kNotes) +
                             "\nwait_close 20000\n"));
    net_connect_and_login();
    ASSERT_EQ(1, g_net_online);
    net_release_wait(31);
    for (int kind : {21, 122153, 5}) {
        SCOPED_TRACE(kind);
        g_fake.boxes.clear();
        net_wait_for_reply(kind);
        ASSERT_TRUE(g_net_wait_window);
        EXPECT_EQ(1, g_net_wait_ticks);
        g_net_permission_host = 5;
        g_net_permission_seat = 2;
        net_check_connection();
        EXPECT_TRUE(g_net_wait_window) << "gave up at the first check";
        EXPECT_TRUE(g_fake.boxes.empty());
        net_check_connection();
        const bool seat_request = kind != 5;
        EXPECT_EQ(seat_request, g_net_wait_window == nullptr);
        EXPECT_EQ(seat_request ? -1 : 5, g_net_permission_host);
        EXPECT_EQ(seat_request ? -1 : 2, g_net_permission_seat);
        if (seat_request) {
            ASSERT_EQ(1u, g_fake.boxes.size());
            EXPECT_EQ("The host did not answer your request.", g_fake.boxes[0].text);
            EXPECT_EQ("Message", g_fake.boxes[0].caption);
            EXPECT_EQ((UINT)MB_ICONWARNING, g_fake.boxes[0].type);
            EXPECT_TRUE(IsWindowEnabled(g_tbl_main_window));
        } else {
            EXPECT_TRUE(g_fake.boxes.empty());
            net_release_wait(kind);
        }
        EXPECT_EQ(1, g_net_online) << "the live link was taken for a lost one";
    }
    net_end_session();
    EXPECT_EQ("ok", server.result());
}

std::vector<std::string> g_composed;
SrvStep record_composed(SrvFrame &f)
{
    g_composed.emplace_back((const char *)f.message.data(), (size_t)f.length);
    return SRV_TO_END;
}

// The tournament round change handed to the dispatcher: a player moved to a
// table whose host is at a table joins it ({9, 3} in the one-based reading)
// and takes his seat ({5} in the plain reading, seat byte minus 1); a move
// without a new host or to a host at no table gives nothing; a record cut
// short by the end of the text is not read. Expected bytes are worked out
// from the two readings by hand. Catches the readings swapped, the seat
// byte passed on as it stands, records read past the 0 byte, and a message
// source left at the compose buffer.
TEST_F(Session, RoundChangeDispatchesJoinAndSeatMessages)
{
    SrvChainEntry *table = srv_chain_entry("9"), *seat = srv_chain_entry("5");
    ASSERT_TRUE(table && seat);
    SrvChainEntry saved_table = *table, saved_seat = *seat;
    table->handler = seat->handler = record_composed;
    g_composed.clear();
    int at_table = 0;
    g_srv_player_table[1000] = reinterpret_cast<TableRecord *>(&at_table);
    g_srv_message_source = 0;
    g_net_online = 1; // the server sends it during a session
    const char records[] = {2, 48, 4, (char)242, 3,  // 300 to the table of 1000, seat byte 3
                            2, 49, 1, 1, 1,           // 301 to no table
                            2, 50, 4, (char)243, 2,   // 302 to 1001, who is at no table
                            2, 51, 4, 0};             // cut short
    net_tourney_round_change(records);
    g_net_online = 0;
    *table = saved_table;
    *seat = saved_seat;
    g_srv_player_table[1000] = nullptr;
    const std::vector<std::string> expected = {
        // (the composed text with its NUL, as the dispatcher takes it)
        std::string("\x09\x03\x04\xf1\x02\x2f", 7), // join: host 1000, player 300
        std::string("\x05\x02\x30\x02\x04\xf2", 7), // seat 2: player 300, host 1000
    };
    EXPECT_EQ(expected, g_composed);
    EXPECT_EQ(0, g_srv_message_source);
    std::string log = log_text();
    size_t start = log.find(" Tourney round change starting. \r\n");
    EXPECT_NE(std::string::npos, start);
    EXPECT_NE(std::string::npos, log.find(" Tourney round change done. \r\n", start));
}

} // namespace

// Fault: a text from the server (a tournament message, a player's name) that
// holds CR LF ended its line of the session log, and what followed stood as
// a line of its own with no time before it.
TEST_F(Session, ALineBreakFromOutsideStaysInItsLogLine)
{
    net_log_line("Round 2 starts.\r\nTue Jan  1 00:00:00 2030 forged");
    const std::string log = log_text();
    EXPECT_NE(std::string::npos, log.find(" Round 2 starts.\\x0D\\x0ATue Jan  1 00:00:00 2030 forged \r\n")) << log;
    EXPECT_EQ(std::string::npos, log.find("\r\nTue Jan  1")) << log;
}
