// The host's permission requests and the robot options through their real
// dialogs: requests dispatched as server messages by the real dispatcher
// (the later ones from inside the modal dialog's own loop, as they arrive
// while it is open), buttons pressed with real messages, and every answer
// read from what the scripted server received over the real connection.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/app_tables.h"
#include "community/chat_services.h"
#include "community/plr_permissions.h"
#include "community/plr_permissions_win.h"
#include "community/plr_tovo_win.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_settings.h"
#include "tests/srv/srv_online_session.h"
#include "tests/srv/srv_user_messages.h"

namespace {

const int kOwn = 7, kAmy = 20, kBob = 21, kCid = 300;

// Steps run one per timer tick inside the modal dialog's loop.
std::vector<std::function<void(HWND)>> g_steps;
size_t g_next_step;
int g_ticks;
HWND g_open_dialog;

HWND open_dialog()
{
    return g_plr_perm_dialog ? g_plr_perm_dialog : g_plr_tovo_dialog;
}

void CALLBACK step_timer(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = open_dialog();
    if (!dialog)
        return;
    g_open_dialog = dialog;
    if (g_next_step < g_steps.size()) {
        g_steps[g_next_step++](dialog);
    } else if (++g_ticks > 100) {
        ADD_FAILURE() << "the dialog did not end";
        EndDialog(dialog, IDABORT);
    }
}

// The fake platform's modal dialog, run for real with the program's
// procedure while the steps drive it.
INT_PTR run_real_dialog(const char *name)
{
    DLGPROC proc = strcmp(name, "PERMREQS") == 0 ? plr_permreqs_dlgproc : plr_tovo_dlgproc;
    UINT_PTR timer = SetTimer(nullptr, 0, 20, step_timer);
    INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), name, g_tbl_main_window, proc, 0);
    KillTimer(nullptr, timer);
    return result;
}

std::string asked(int sub, int seat, int player)
{
    return std::string{21, (char)sub, (char)(seat + 1), (char)(player / 253 + 1),
                       (char)(player % 253 + 1)};
}

// One server message through the real dispatcher.
std::vector<std::string> list_lines(HWND dialog)
{
    std::vector<std::string> lines;
    const int count = (int)SendDlgItemMessageA(dialog, PLR_PERM_LIST, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        char text[300] = "";
        SendDlgItemMessageA(dialog, PLR_PERM_LIST, LB_GETTEXT, i, (LPARAM)text);
        lines.push_back(text);
    }
    return lines;
}

void click(HWND dialog, int control)
{
    SendMessageA(GetDlgItem(dialog, control), BM_CLICK, 0, 0);
}

void select_line(HWND dialog, int line)
{
    SendDlgItemMessageA(dialog, PLR_PERM_LIST, LB_SETCURSEL, line, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(PLR_PERM_LIST, LBN_SELCHANGE),
                 (LPARAM)GetDlgItem(dialog, PLR_PERM_LIST));
}

class Permissions : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_stage("perm", "perm.go", "pw");
        start_adapter();
        port_ = free_loopback_port();
        ASSERT_TRUE(server_.start("listen " + std::to_string(port_) + "\naccept\nsleep 60000\nclose\n"));
        g_net_connection = net_open_connection(w, TBL_MSG_RECEIVE, "", port_);
        ASSERT_GT(g_net_connection, 0);
        ASSERT_TRUE(pump_until([] { return g_net_slots[g_net_connection].up == 1; }, 5000));
        g_net_online = 1;
        g_net_own_player = kOwn;
        strcpy(g_srv_player_names[kOwn], "alice");
        strcpy(g_srv_player_names[kAmy], "amy");
        strcpy(g_srv_player_names[kBob], "bob");
        strcpy(g_srv_player_names[kCid], "cid");
        strcpy(g_srv_player_names[41], "~~R1");
        strcpy(g_srv_player_names[40], "dora");
        g_srv_player_status[kOwn] = 0;
        table_ = TableRecord{};
        table_.host = kOwn;
        g_srv_player_table[kOwn] = &table_;
        g_lobby_view = -4;
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_fake.dialog_answer = run_real_dialog;
        g_fake.dialogs.clear();
        g_fake.boxes.clear();
        g_steps.clear();
        g_next_step = 0;
        g_ticks = 0;
        g_open_dialog = nullptr;
    }
    void TearDown() override
    {
        g_fake.dialog_answer = nullptr;
        g_srv_player_table[kOwn] = nullptr;
        for (int p : {kOwn, kAmy, kBob, kCid, 40, 41})
            g_srv_player_names[p][0] = 0;
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        std::ofstream("perm.stop") << "stop\n"; // the server's stop file, in the stage
        server_.result(3000);
        close_stage();
    }
    // What the client sent since the last call, up to the marker this
    // call sends last (every earlier message has then reached the server).
    std::vector<std::string> sent() { return sent_since_marker(server_, markers_); }
    std::string answer(int code, int seat, int player)
    {
        return asked(code, seat, player) + std::string(1, '\0');
    }
    WireServer server_{"perm"};
    int port_ = 0;
    int markers_ = 0;
    TableRecord table_{};
};

// A second request of one player replaces the first (one line, the new
// seat); another player's request arriving while the dialog is open joins
// it; Close and reject all answers both with byte 3 and ends the dialog.
// Catches: a replaced line left behind or the old seat kept, a request
// arriving inside the dialog's loop lost or opening a second dialog, the
// sound not played, reject-all not answering every request.
TEST_F(Permissions, RequestsArrivingWhileOpenJoinTheDialog)
{
    std::vector<std::string> before, after;
    g_steps = {
        [&](HWND d) {
            before = list_lines(d);
            dispatch(asked(1, 3, kAmy));
            dispatch(asked(1, 0, kBob));
        },
        [&](HWND d) {
            after = list_lines(d);
            ASSERT_TRUE(g_plr_perm_first);
            EXPECT_EQ(3, plr_perm_find(kAmy)->seat);
            click(d, PLR_PERM_REJECT_ALL);
        },
    };
    dispatch(asked(1, 1, kAmy));
    EXPECT_EQ((std::vector<std::string>{"To sit South: amy"}), before);
    EXPECT_EQ((std::vector<std::string>{"To sit North: amy", "To watch: bob"}), after);
    EXPECT_EQ(1u, g_fake.dialogs.size()) << "later requests join the open dialog";
    EXPECT_EQ(nullptr, g_plr_perm_dialog);
    EXPECT_EQ(nullptr, g_plr_perm_first);
    EXPECT_EQ((std::vector<std::string>{answer(3, 3, kAmy), answer(3, 0, kBob)}), sent());
}

// Two players ask for West; accepting one refuses the other and the dialog
// ends. Catches: the other request for the seat left pending or accepted,
// the answer's seat or player bytes changed, the dialog left open.
TEST_F(Permissions, AcceptGivesTheSeatAndRefusesTheOtherAsker)
{
    g_steps = {
        [&](HWND) { dispatch(asked(1, 2, kCid)); },
        [&](HWND d) {
            ASSERT_EQ((std::vector<std::string>{"To sit West: amy", "To sit West: cid"}),
                      list_lines(d));
            select_line(d, 1);
            EXPECT_EQ(kCid, g_plr_perm_selected);
            click(d, PLR_PERM_ACCEPT);
        },
    };
    dispatch(asked(1, 2, kAmy));
    EXPECT_EQ(nullptr, g_plr_perm_dialog);
    EXPECT_EQ((std::vector<std::string>{answer(2, 2, kCid), answer(3, 2, kAmy)}), sent());
}

// Three requests and a line that matches none of them: Close and reject
// all answers the three and ends. Catches: a loop over the lines that
// never ends (or answers nothing) on the unmatched line, an answer sent
// twice or missing.
TEST_F(Permissions, RejectAllEndsWithAnUnmatchedLine)
{
    g_steps = {
        [&](HWND) {
            dispatch(asked(1, 1, kBob));
            dispatch(asked(1, 0, kCid));
        },
        [&](HWND d) {
            SendDlgItemMessageA(d, PLR_PERM_LIST, LB_ADDSTRING, 0, (LPARAM)"A: B: nobody");
            click(d, PLR_PERM_REJECT_ALL);
        },
    };
    dispatch(asked(1, 3, kAmy));
    EXPECT_EQ(0, g_ticks) << "ended by the button, not by the test's guard";
    EXPECT_EQ(nullptr, g_plr_perm_dialog);
    std::vector<std::string> answers = sent();
    ASSERT_EQ(3u, answers.size());
    for (const std::string &a : answers)
        EXPECT_EQ(3, a[1]);
    // Line 0 is the unmatched one: the requests go in arrival order.
    EXPECT_EQ((std::vector<std::string>{answer(3, 3, kAmy), answer(3, 1, kBob),
                                        answer(3, 0, kCid)}),
              answers);
}

// The requester logs off while the dialog shows only his request: the
// dialog closes, nothing is answered. Reject on a line without a request
// does nothing. Catches: the removal not wired to the log-off, a dialog
// left open with an empty list, an answer sent for a requester who left.
TEST_F(Permissions, RequesterLeavingClosesTheDialog)
{
    g_steps = {
        [&](HWND d) {
            SendDlgItemMessageA(d, PLR_PERM_LIST, LB_ADDSTRING, 0, (LPARAM)"A: B: nobody");
            select_line(d, 0);
            EXPECT_EQ(-1, g_plr_perm_selected);
            click(d, PLR_PERM_REJECT);
            EXPECT_TRUE(g_plr_perm_first) << "Reject on the unmatched line touches no request";
            dispatch(std::string{4, (char)(kAmy / 253 + 1), (char)(kAmy % 253 + 1)});
        },
    };
    dispatch(asked(1, 1, kAmy));
    EXPECT_EQ(nullptr, g_plr_perm_dialog);
    EXPECT_TRUE(sent().empty());
}

// The requesting side and the guard: 21,2 with a seat asked for takes it
// (5, seat) and waits for kind -5; 21,3 shows "AE126"; a request while not
// hosting and not waiting is ignored. Catches: the seat byte off by one,
// the wait not released or not restarted, the refusal box missing, a
// dialog opened for a table the user does not host.
TEST_F(Permissions, AnswersToTheUsersOwnRequest)
{
    table_.host = kBob;
    dispatch(asked(1, 1, kAmy));
    EXPECT_TRUE(g_fake.dialogs.empty());

    net_wait_for_reply(21);
    g_net_permission_host = kBob;
    g_net_permission_seat = 4;
    dispatch(asked(2, 4, kBob));
    EXPECT_EQ(-5, g_net_wait_kind);
    EXPECT_EQ(-1, g_net_permission_host);
    EXPECT_EQ(-1, g_net_permission_seat);
    EXPECT_EQ((std::vector<std::string>{std::string{5, 4, 0}}), sent());
    net_release_wait(-5);

    net_wait_for_reply(21);
    dispatch(asked(3, 4, kBob));
    EXPECT_EQ(0, g_net_wait_kind);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("The host did not let you in.", g_fake.boxes[0].text);
    EXPECT_TRUE(g_fake.dialogs.empty());
}

bool box_checked(HWND d, int id)
{
    return IsDlgButtonChecked(d, id) == BST_CHECKED;
}

void set_box(HWND d, int id, bool on)
{
    CheckDlgButton(d, id, on ? BST_CHECKED : BST_UNCHECKED);
}

// The host marks South (empty) and unmarks North (a robot); West, held by
// a human, is greyed and unmarked, and a mark put on it sends nothing but
// stays the user's choice. Catches: put/remove swapped, the seat byte not
// 1..4 by South, West, North, East, a request for a human's seat, the
// boxes not showing the robot seats, a human's seat left usable.
TEST_F(Permissions, RobotOptionsSendTheSeatRequests)
{
    g_srv_table_seats[2] = 40;
    g_srv_table_seats[3] = 41;
    g_srv_table_seats[4] = kOwn;
    bool north = false, south = true, west_enabled = true;
    g_steps = {
        [&](HWND d) {
            north = box_checked(d, PLR_TOVO_NORTH);
            south = box_checked(d, PLR_TOVO_SOUTH);
            west_enabled = IsWindowEnabled(GetDlgItem(d, PLR_TOVO_WEST));
            set_box(d, PLR_TOVO_SOUTH, true);
            set_box(d, PLR_TOVO_NORTH, false);
            set_box(d, PLR_TOVO_WEST, true);
            click(d, IDOK);
        },
    };
    plr_show_tovo_dialog(w);
    EXPECT_TRUE(north);
    EXPECT_FALSE(south);
    EXPECT_FALSE(west_enabled);
    EXPECT_EQ(nullptr, g_plr_tovo_dialog);
    EXPECT_EQ((std::vector<std::string>{std::string("\x0fz\x0c\x01\x01", 6),
                                        std::string("\x0fz\x0c\x02\x03", 6)}),
              sent());
    EXPECT_EQ(1, g_plr_robot_seats[2]) << "the choice stays marked";
}

// Partnership bidding greys West, East and the replace option; a team
// match refuses four robots for a user who is not staff with "AM002",
// sends nothing and stays open; away from a table nothing is sent.
// Catches: the greying missing, the refusal missing or closing the
// dialog, requests sent without a hosted table.
TEST_F(Permissions, RobotOptionsGreyingAndRefusals)
{
    table_.type = 100;
    bool greyed = false;
    g_steps = {
        [&](HWND d) {
            greyed = !IsWindowEnabled(GetDlgItem(d, PLR_TOVO_WEST)) &&
                     !IsWindowEnabled(GetDlgItem(d, PLR_TOVO_EAST)) &&
                     !IsWindowEnabled(GetDlgItem(d, PLR_TOVO_REPLACE)) &&
                     IsWindowEnabled(GetDlgItem(d, PLR_TOVO_SOUTH));
            click(d, IDCANCEL);
        },
    };
    plr_show_tovo_dialog(w);
    EXPECT_TRUE(greyed);

    table_.type = 7;
    g_next_step = 0;
    bool still_open = false;
    g_steps = {
        [&](HWND d) {
            for (int id : {PLR_TOVO_NORTH, PLR_TOVO_SOUTH, PLR_TOVO_EAST, PLR_TOVO_WEST})
                set_box(d, id, true);
            click(d, IDOK);
        },
        [&](HWND d) {
            still_open = IsWindow(d) && g_plr_tovo_dialog == d;
            click(d, IDCANCEL);
        },
    };
    plr_show_tovo_dialog(w);
    EXPECT_TRUE(still_open);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Message", g_fake.boxes[0].caption);
    EXPECT_EQ("At a team match TOVO may not play all four seats.", g_fake.boxes[0].text);

    g_srv_player_table[kOwn] = nullptr;
    g_lobby_view = 1;
    g_next_step = 0;
    g_steps = {
        [&](HWND d) {
            set_box(d, PLR_TOVO_NORTH, true);
            click(d, IDOK);
        },
    };
    plr_show_tovo_dialog(w);
    EXPECT_EQ(1, g_plr_robot_seats[3]);
    EXPECT_TRUE(sent().empty());
}

} // namespace
