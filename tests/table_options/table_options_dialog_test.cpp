// The table options dialogs for real under Wine: setup_host_table runs the
// template of the lobby's view with the program's procedure, the steps
// press its controls with real messages from inside its own loop, and
// every request is read from what the scripted server received over the
// real connection.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bidding/robot_services.h"
#include "bidding/setup_host.h"
#include "community/chat_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_settings.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_language_win.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/srv/srv_online_session.h"

namespace {

const int kOwn = 7, kAmy = 20, kBob = 21, kRobot = 41;

std::vector<std::function<void(HWND)>> g_steps;
size_t g_next_step;
int g_ticks;

void CALLBACK step_timer(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = g_setup_options_dialog;
    if (!dialog)
        return;
    if (g_next_step < g_steps.size()) {
        g_steps[g_next_step++](dialog);
    } else if (++g_ticks > 100) {
        ADD_FAILURE() << "the dialog did not end";
        EndDialog(dialog, IDABORT);
    }
}

std::string g_template;

// The fake platform's modal dialog, run for real while the steps drive it.
INT_PTR run_real_dialog(const char *name)
{
    if (strcmp(name, "TABLEOPTIONS") != 0 && strcmp(name, "PBOPTIONS") != 0 &&
        strcmp(name, "CHATOPTIONS") != 0)
        return IDCANCEL; // a dialog opened from the options: recorded only
    g_template = name;
    UINT_PTR timer = SetTimer(nullptr, 0, 20, step_timer);
    INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), name, g_tbl_main_window,
                                     setup_options_dlgproc, 0);
    KillTimer(nullptr, timer);
    return result;
}

std::string b(std::vector<int> list)
{
    std::string s;
    for (int v : list)
        s.push_back((char)(unsigned char)v);
    return s;
}

// A message as the server receives it: its bytes and the final NUL.
std::string wire(const std::string &message)
{
    return message + std::string(1, '\0');
}

void click(HWND dialog, int control)
{
    SendMessageA(GetDlgItem(dialog, control), BM_CLICK, 0, 0);
}

void set_text(HWND dialog, int control, const char *text)
{
    SetDlgItemTextA(dialog, control, text);
}

std::string text_of(HWND window)
{
    char text[600] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string text_of(HWND dialog, int control)
{
    return text_of(GetDlgItem(dialog, control));
}

std::string catalogue_text(const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    lang_text(key, text, sizeof text);
    return text;
}

bool enabled(HWND dialog, int control)
{
    return IsWindowEnabled(GetDlgItem(dialog, control)) != FALSE;
}

bool is_checked(HWND dialog, int control)
{
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

void choose(HWND dialog, int list, int index)
{
    SendDlgItemMessageA(dialog, list, CB_SETCURSEL, index, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), (LPARAM)GetDlgItem(dialog, list));
}

// Every child control that can take input (buttons, edits, lists) but
// the three that close or help.
std::vector<int> input_controls(HWND dialog)
{
    std::vector<int> ids;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[32] = "";
        GetClassNameA(c, cls, sizeof cls);
        const LONG style = GetWindowLongA(c, GWL_STYLE);
        const int id = GetDlgCtrlID(c);
        const bool group = _stricmp(cls, "Button") == 0 && (style & 0x0F) == BS_GROUPBOX;
        const bool read_only = _stricmp(cls, "Edit") == 0 && (style & ES_READONLY);
        if (id == IDOK || id == IDCANCEL || id == SETUP_ID_HELP || group || read_only ||
            _stricmp(cls, "Static") == 0)
            continue;
        ids.push_back(id);
    }
    return ids;
}

class TableOptionsDialog : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("topt", "topt.go", server_, port_);
        g_net_online = 1;
        g_net_own_player = kOwn;
        strcpy(g_srv_player_names[kOwn], "alice");
        strcpy(g_srv_player_names[kAmy], "amy");
        strcpy(g_srv_player_names[kBob], "bob");
        strcpy(g_srv_player_names[kRobot], "~~R1");
        g_srv_player_status[kOwn] = 0;
        table_ = TableRecord{};
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_lobby_current_room = 3;
        g_srv_robots_enabled = 0;
        g_setup_entry_fee_on = 0;
        g_setup_table_type = 1;
        g_setup_deal_source = -1;
        g_setup_allow_kibitzers = g_setup_kibitzer_chat = 0;
        g_setup_perm_players = g_setup_perm_kibitzers = g_tbl_opt_invisible = 0;
        g_setup_description[0] = 0;
        g_setup_constraint_reads = 0;
        srv_clear_title_lists();
        g_fake.dialog_answer = run_real_dialog;
        g_fake.boxes.clear();
        g_fake.shell_files.clear();
        g_fake.dialogs.clear();
        memset(g_plr_robot_seats, 0, sizeof g_plr_robot_seats);
        g_steps.clear();
        g_next_step = 0;
        g_ticks = 0;
        g_template.clear();
    }
    void TearDown() override
    {
        g_fake.dialog_answer = nullptr;
        for (int p : {kOwn, kAmy, kBob, kRobot}) {
            g_srv_player_table[p] = nullptr;
            g_srv_player_names[p][0] = 0;
        }
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_net_broadcast_operator = 0;
        g_srv_robots_enabled = 0;
        memset(g_plr_robot_seats, 0, sizeof g_plr_robot_seats);
        g_deal_pairs_scoring = 0;
        g_srv_deal_running = 0;
        g_net_table_kind = -1;
        g_lobby_current_room = -1;
        srv_clear_title_lists();
        std::ofstream("topt.go") << "1";
        server_.result(3000);
        close_stage();
    }
    // The user at his own table (or a guest at amy's), seated South.
    void sit_at_table(int host, int kind)
    {
        table_.host = host;
        table_.type = kind;
        g_srv_player_table[kOwn] = &table_;
        g_srv_player_table[host] = &table_;
        g_lobby_view = -4;
        g_net_table_kind = kind;
        g_srv_table_seats[1] = kOwn;
        g_net_own_seat = 1;
    }
    std::vector<std::string> sent() { return sent_since_marker(server_, markers_); }
    WireServer server_{"topt"};
    int port_ = 0;
    int markers_ = 0;
    TableRecord table_{};
};

// A new table of the room: the caption tells the user he will host it;
// kibitzers without chat and the players' permission give the bytes 2 and
// 11; a reserved name typed with blanks goes without them; the create
// request names the room; Help opens the page of starting a table.
// Catches: the wrong template for the view, the options sent before the
// create request, a fourth robot at a new duplicate table, the last
// table's robots kept, the robot dialog not opened by 1383, the kibitzer and permission bytes mixed up, blanks kept
// in a reserved name, a duplicate radio stored as the wrong type, the view
// to reach not set, Help not reaching the help site (or blocking).
TEST_F(TableOptionsDialog, NewRoomTableSendsCreateOptionsAndDescription)
{
    g_lobby_view = 1;
    g_srv_robots_enabled = 1;
    g_plr_robot_seats[1] = g_plr_robot_seats[2] = 1; // the last table's choice
    int robot_seats_at_open = -1;
    std::string caption;
    g_steps = {
        [&](HWND d) {
            caption = text_of(d);
            EXPECT_FALSE(enabled(d, SETUP_ID_KIBITZER_CHAT)) << "follows 1099";
            click(d, SETUP_ID_KIBITZERS);
            EXPECT_TRUE(enabled(d, SETUP_ID_KIBITZER_CHAT));
            EXPECT_TRUE(enabled(d, SETUP_ID_PERM_KIBITZERS));
            click(d, SETUP_ID_PERM_PLAYERS);
            click(d, SETUP_ID_DUPLICATE_IMP);
            EXPECT_FALSE(enabled(d, SETUP_ID_CHICAGO));
            EXPECT_FALSE(enabled(d, SETUP_ID_RESET_SCORE)) << "no score at a new table";
            set_text(d, SETUP_ID_WEST_NAME, "  bob  ");
            set_text(d, SETUP_ID_DESCRIPTION, "slow play");
            click(d, SETUP_ID_HELP);
            // The robot dialog (the server allows robots) asks for all four.
            robot_seats_at_open = g_plr_robot_seats[1] + g_plr_robot_seats[2];
            click(d, SETUP_ID_ROBOTS);
            for (int seat = 1; seat <= 4; seat++)
                g_plr_robot_seats[seat] = 1;
        },
        [&](HWND d) { click(d, IDOK); },
    };
    EXPECT_EQ(1, setup_host_table());
    EXPECT_EQ("TABLEOPTIONS", g_template);
    EXPECT_EQ("New Table options - You will be host", caption);
    EXPECT_EQ(nullptr, g_setup_options_dialog);
    EXPECT_STREQ("bob", g_setup_reserved_names[2]);
    EXPECT_EQ(8, g_setup_table_type);
    EXPECT_EQ(-4, g_net_pending_view);
    // At most three robots at a duplicate table: East's is not asked for.
    const std::vector<std::string> want = {
        wire(b({9, 1, 1, 5})),
        wire(b({16, 9, 1, 2, 11}) + ",bob,,"),
        wire(b({15, 45, 1, 7}) + "slow play"),
        wire(b({15, 122, 12, 1, 1})),
        wire(b({15, 122, 12, 1, 2})),
        wire(b({15, 122, 12, 1, 3})),
    };
    EXPECT_EQ(want, sent());
    EXPECT_EQ(0, robot_seats_at_open) << "a new table starts without robots";
    EXPECT_EQ(0, g_plr_robot_seats[4]);
    EXPECT_NE(g_fake.dialogs.end(), std::find(g_fake.dialogs.begin(), g_fake.dialogs.end(), "TOVO"));
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_NE(std::string::npos, g_fake.shell_files[0].find("/help/"));
    EXPECT_NE(std::string::npos, g_fake.shell_files[0].find("clubstarttable.html"));
}

// The room's start-a-table button pressed on the real main window: the
// dialog of the room's tables opens, and a seat reserved under the user's
// own name is taken as soon as the table is asked for.
// Catches: the button not reaching the options dialog, the take-seat
// request missing (or sent before the create request, or for another
// seat), the table kind not reset for the new table.
TEST_F(TableOptionsDialog, StartTableButtonTakesTheUsersReservedSeat)
{
    g_cfg_classic_view = 1;
    g_lobby_view = 1;
    g_net_table_kind = 3;
    for (LobbyRect &r : g_lobby_nav_rects)
        r = LobbyRect{0, -1, 0, -2};
    g_lobby_nav_rects[1] = LobbyRect{120, 20, 210, 40};
    g_steps = {[&](HWND d) {
        set_text(d, SETUP_ID_NORTH_NAME, "Alice ");
        click(d, IDOK);
    }};
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(160, 30));
    if (g_lobby_nav_pressed != 1)
        g_lobby_nav_pressed = 1; // as the strip's painter records the press
    SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(160, 30));
    EXPECT_EQ("TABLEOPTIONS", g_template);
    EXPECT_EQ(-1, g_net_table_kind);
    const std::vector<std::string> got = sent();
    ASSERT_EQ(4u, got.size());
    EXPECT_EQ(wire(b({9, 1, 1, 5})), got[0]);
    EXPECT_EQ(wire(b({16, 2, 1, 1, 1}) + ",,Alice,"), got[1]);
    EXPECT_EQ(wire(b({5, 3})), got[3]);
    EXPECT_EQ(5, g_net_wait_kind);
    g_cfg_classic_view = 0;
}

// Prepared lesson deals: the lists come from the server's lines, each list
// usable only with its radio, the match entry shows its teams; the third
// lesson set sends type byte 6 and the fetch of entry 1002.
// Catches: a list left usable without its radio, an empty match list not
// greying its radio, the match record's fields not joined, lesson deals not
// stored as type 5 with 1000 + the set, the fetch bytes wrong or missing.
TEST_F(TableOptionsDialog, LessonDealsOfTheThirdSet)
{
    g_lobby_view = 1;
    for (int i = 0; i < 3; i++)
        srv_set_lesson_set_line(i, i == 2 ? "Slam bidding" : "Other set");
    std::string third;
    bool vugraph_enabled = true, lesson_list_before = true, lesson_list_after = false;
    g_steps = {
        [&](HWND d) {
            vugraph_enabled = enabled(d, SETUP_ID_VUGRAPH);
            lesson_list_before = enabled(d, SETUP_ID_LESSON_LIST);
            click(d, SETUP_ID_LESSON);
            lesson_list_after = enabled(d, SETUP_ID_LESSON_LIST);
            choose(d, SETUP_ID_LESSON_LIST, 2);
            char text[100] = "";
            SendDlgItemMessageA(d, SETUP_ID_LESSON_LIST, CB_GETLBTEXT, 2, (LPARAM)text);
            third = text;
            click(d, IDOK);
        },
    };
    EXPECT_EQ(1, setup_host_table());
    EXPECT_FALSE(vugraph_enabled) << "no match lines: no vugraph deals";
    EXPECT_FALSE(lesson_list_before);
    EXPECT_TRUE(lesson_list_after);
    EXPECT_EQ("Slam bidding", third);
    EXPECT_EQ(5, g_setup_table_type);
    EXPECT_EQ(1002, g_setup_deal_source);
    const std::vector<std::string> got = sent();
    ASSERT_EQ(4u, got.size());
    EXPECT_EQ(wire(b({16, 6, 1, 1, 1}) + ",,,"), got[1]);
    EXPECT_EQ(wire(b({11, 11, 3, 1})), got[3]);
}

// The match list's entries: name, " - " second field, " vs. " third.
// Catches: the fields not joined, a '|' shown, a missing team giving " vs. ".
TEST_F(TableOptionsDialog, MatchEntriesNameTheirTeams)
{
    g_lobby_view = 1;
    srv_set_match_list_line(0, "Final|Segment 2|Lions|Tigers");
    srv_set_match_list_line(1, "Trials||");
    std::vector<std::string> entries;
    g_steps = {
        [&](HWND d) {
            for (int i = 0; i < 2; i++) {
                char text[200] = "";
                SendDlgItemMessageA(d, SETUP_ID_MATCH_LIST, CB_GETLBTEXT, i, (LPARAM)text);
                entries.push_back(text);
            }
            click(d, IDCANCEL);
        },
    };
    EXPECT_EQ(0, setup_host_table());
    EXPECT_EQ((std::vector<std::string>{"Final - Segment 2 vs. Lions", "Trials"}), entries);
    EXPECT_TRUE(sent().empty()) << "Cancel sends nothing";
}

// A guest at amy's table sees her options read-only, and OK stores and
// sends nothing.
// Catches: a control a guest can change, the caption not naming the host,
// a guest's OK storing the (changed) controls or sending options.
TEST_F(TableOptionsDialog, GuestSeesTheOptionsReadOnly)
{
    sit_at_table(kAmy, 1);
    g_setup_allow_kibitzers = 1;
    g_setup_reserved_names[3][0] = 0;
    std::string caption;
    std::vector<int> usable;
    g_steps = {
        [&](HWND d) {
            caption = text_of(d);
            for (int id : input_controls(d))
                if (enabled(d, id))
                    usable.push_back(id);
            // Even a box changed behind the greying is not stored.
            CheckDlgButton(d, SETUP_ID_KIBITZERS, BST_UNCHECKED);
            set_text(d, SETUP_ID_NORTH_NAME, "zed");
            click(d, IDOK);
        },
    };
    EXPECT_EQ(0, setup_host_table());
    EXPECT_EQ("Table options - amy is the host", caption);
    EXPECT_EQ(std::vector<int>{}, usable);
    EXPECT_EQ(1, g_setup_allow_kibitzers);
    EXPECT_STREQ("", g_setup_reserved_names[3]);
    EXPECT_TRUE(sent().empty());
}

// The host at his table: the seat buttons name the players (a robot in its
// shown form, an empty seat by its name), only another human's button is
// usable, and pressing it sends 27 with his number and greys it; the type
// of an open table cannot change; Reset score only while a deal runs.
// Catches: the user's own or a robot's button usable, the player bytes in
// the wrong reading, the button left usable after the removal, the type
// radios usable at an open table, Reset score offered with no deal, the
// robot button not asking the server for a robot when it allows none.
TEST_F(TableOptionsDialog, HostRemovesAnotherPlayer)
{
    sit_at_table(kOwn, 1);
    g_srv_table_seats[2] = kBob;
    g_srv_table_seats[3] = kRobot;
    g_srv_deal_running = 1;
    std::string names[5];
    bool usable[5] = {}, after = true, radio = true, reset = false;
    g_steps = {
        [&](HWND d) {
            const int buttons[5] = {0, SETUP_ID_SOUTH_REMOVE, SETUP_ID_WEST_REMOVE,
                                    SETUP_ID_NORTH_REMOVE, SETUP_ID_EAST_REMOVE};
            for (int seat = 1; seat <= 4; seat++) {
                names[seat] = text_of(d, buttons[seat]);
                usable[seat] = enabled(d, buttons[seat]);
            }
            radio = enabled(d, SETUP_ID_RUBBER);
            reset = enabled(d, SETUP_ID_RESET_SCORE);
            click(d, SETUP_ID_WEST_REMOVE);
            after = enabled(d, SETUP_ID_WEST_REMOVE);
            click(d, SETUP_ID_ROBOTS); // the server allows no robots: ask for one
            click(d, IDCANCEL);
        },
    };
    setup_host_table();
    EXPECT_EQ("alice", names[1]);
    EXPECT_EQ("bob", names[2]);
    EXPECT_EQ("TOVO N", names[3]);
    EXPECT_EQ("East", names[4]);
    EXPECT_FALSE(usable[1]);
    EXPECT_TRUE(usable[2]);
    EXPECT_FALSE(usable[3]);
    EXPECT_FALSE(usable[4]);
    EXPECT_FALSE(after);
    EXPECT_FALSE(radio);
    EXPECT_TRUE(reset);
    EXPECT_EQ((std::vector<std::string>{wire(b({27, 1, kBob + 1})), wire(b({15, 'z', 12, 4}))}),
              sent());
}

// Partnership bidding: the constraint controls follow "Constrained" and
// "User defined", the dealer boxes exclude each other, the minimum points
// are limited, and the options carry the bidding bytes.
// Catches: a constraint list usable with random deals or with "User
// defined", Define usable without it, both dealers kept, 55 stored as 55,
// West's and East's names sent at a bidding table, the wrong kind byte.
TEST_F(TableOptionsDialog, PartnershipBiddingRules)
{
    g_lobby_view = 7;
    {
        std::ofstream list("constraints.txt");
        list << "Balanced 15-17,(4-4,3-3,3-3,3-3,15-17)\nWeak two,(6-6,0-3,0-4,0-4,6-10)\n";
    }
    g_setup_constraint_reads = 3;
    g_setup_deal_mode = 1;
    g_setup_dealer = 0;
    bool random_list = true, constrained_list = false, user_list = true, define_before = true,
         define_after = false, south_dealer_after = true;
    int selected = -2;
    g_steps = {
        [&](HWND d) {
            random_list = enabled(d, SETUP_ID_NORTH_LIST);
            click(d, SETUP_ID_CONSTRAINED);
            constrained_list = enabled(d, SETUP_ID_NORTH_LIST);
            selected = (int)SendDlgItemMessageA(d, SETUP_ID_NORTH_LIST, CB_GETCURSEL, 0, 0);
            define_before = enabled(d, SETUP_ID_SOUTH_DEFINE);
            click(d, SETUP_ID_SOUTH_USER);
            user_list = enabled(d, SETUP_ID_SOUTH_LIST);
            define_after = enabled(d, SETUP_ID_SOUTH_DEFINE);
            choose(d, SETUP_ID_NORTH_LIST, 1);
            click(d, SETUP_ID_SOUTH_DEALER);
            click(d, SETUP_ID_NORTH_DEALER);
            south_dealer_after = is_checked(d, SETUP_ID_SOUTH_DEALER);
            set_text(d, SETUP_ID_MIN_POINTS, "55");
            set_text(d, SETUP_ID_SOUTH_NAME, " ann ");
            click(d, IDOK);
        },
    };
    EXPECT_EQ(1, setup_host_table());
    EXPECT_EQ("PBOPTIONS", g_template);
    EXPECT_FALSE(random_list);
    EXPECT_TRUE(constrained_list);
    EXPECT_EQ(0, selected) << "a list without a choice takes its first entry";
    EXPECT_FALSE(define_before);
    EXPECT_FALSE(user_list);
    EXPECT_TRUE(define_after);
    EXPECT_FALSE(south_dealer_after);
    EXPECT_EQ(40, g_setup_min_combined_hcp);
    EXPECT_EQ(3, g_setup_dealer);
    EXPECT_EQ(4, g_setup_south_constraints) << "the user-defined marker: 3 reads + 1";
    EXPECT_EQ(1, g_setup_north_constraints);
    EXPECT_EQ(100, g_net_table_kind);
    const std::vector<std::string> want = {
        wire(b({9, 1, 100})),
        wire(b({16, 101, 1, 1, 1, 3, 2, 5, 41, 4}) + "ann,,|"),
    };
    EXPECT_EQ(want, sent());
    DeleteFileA("constraints.txt");
}

// Inside his chat room the host removes a player by name: an empty name
// and a name not in the room are refused with their boxes, a player in
// the room is removed and the name emptied.
// Catches: a removal sent for a player outside the room (or for an empty
// name), the boxes' texts or caption wrong, the name left in the edit, the
// dialog's caption not telling the host that the room is his.
TEST_F(TableOptionsDialog, ChatRoomRemovesByName)
{
    sit_at_table(kOwn, 98);
    g_lobby_view = 8;
    g_srv_player_table[kBob] = &table_;
    std::string left, caption;
    g_steps = {
        [&](HWND d) {
            caption = text_of(d);
            click(d, SETUP_ID_NORTH_REMOVE);
            set_text(d, SETUP_ID_CHAT_NAME, "amy");
            click(d, SETUP_ID_NORTH_REMOVE);
            set_text(d, SETUP_ID_CHAT_NAME, "BOB");
            click(d, SETUP_ID_NORTH_REMOVE);
            left = text_of(d, SETUP_ID_CHAT_NAME);
            click(d, IDCANCEL);
        },
    };
    setup_host_table();
    EXPECT_EQ("CHATOPTIONS", g_template);
    EXPECT_EQ(catalogue_text("AG105") + " - " + catalogue_text("AG106"), caption);
    ASSERT_EQ(2u, g_fake.boxes.size());
    EXPECT_EQ(catalogue_text("AE090"), g_fake.boxes[0].text);
    EXPECT_EQ(catalogue_text("AE091"), g_fake.boxes[1].text);
    EXPECT_EQ("Message", g_fake.boxes[1].caption);
    EXPECT_EQ("", left);
    EXPECT_EQ((std::vector<std::string>{wire(b({27, 1, kBob + 1}))}), sent());
}

// Reset score at a normal table clears the totals and tells the others
// the new score; the server's reset of a broadcast table (no window)
// empties the boards of the match, the open room only when scored as
// pairs, and starts from the carried-over scores.
// Catches: the totals kept, no score sent to the other player, the
// broadcast boards not emptied (or the closed room emptied at pairs), a
// board past the match's last sent, the carry-overs ignored.
TEST_F(TableOptionsDialog, ResetScore)
{
    sit_at_table(kOwn, 1);
    g_srv_table_seats[2] = kBob;
    g_srv_player_table[kBob] = &table_;
    g_srv_deal_running = 1;
    g_rules_ns_total = 500;
    g_rules_ew_total = 300;
    g_steps = {[&](HWND d) {
        click(d, SETUP_ID_RESET_SCORE);
        click(d, IDCANCEL);
    }};
    setup_host_table();
    EXPECT_EQ(0, g_rules_ns_total);
    EXPECT_EQ(0, g_rules_ew_total);
    std::vector<std::string> got = sent();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(b({15, 8, 1, kBob + 1}), got[0].substr(0, 4));

    g_net_broadcast_operator = 1;
    g_deal_pairs_scoring = 1;
    g_deal_first_board = 5;
    g_deal_last_board = 6;
    g_lin_team1_carry = 12;
    g_lin_team2_carry = 7;
    setup_table_options_command(nullptr, SETUP_ID_RESET_SCORE);
    EXPECT_EQ(12, g_rules_ns_total);
    EXPECT_EQ(7, g_rules_ew_total);
    const std::vector<std::string> want = {wire(b({15, 40, 1, 1})), wire(b({15, 44, 1, 1})),
                                           wire(b({15, 40, 1, 2})), wire(b({15, 44, 1, 2}))};
    EXPECT_EQ(want, sent());
}

// What of each text control's words would not show: its text wider than
// the room the control gives it (a box or radio's text beside its mark),
// and controls other than group boxes lying over each other.
std::vector<std::string> layout_faults(HWND dialog)
{
    std::vector<std::string> faults;
    struct Item {
        int id;
        RECT r;
    };
    std::vector<Item> items;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[32] = "";
        GetClassNameA(c, cls, sizeof cls);
        const LONG style = GetWindowLongA(c, GWL_STYLE);
        const int kind = style & 0x0F;
        const int id = GetDlgCtrlID(c);
        RECT r;
        GetWindowRect(c, &r);
        MapWindowPoints(nullptr, dialog, (POINT *)&r, 2);
        const bool button = _stricmp(cls, "Button") == 0;
        const bool group = button && kind == BS_GROUPBOX;
        if (!group)
            items.push_back({id, r});
        const std::string text = text_of(c);
        if (text.empty() || (button && (style & BS_BITMAP)) || _stricmp(cls, "Edit") == 0 ||
            _stricmp(cls, "ComboBox") == 0)
            continue;
        HDC dc = GetDC(c);
        HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(c, WM_GETFONT, 0, 0));
        SIZE size{};
        GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
        SelectObject(dc, old);
        ReleaseDC(c, dc);
        const bool mark = button && kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON && !group;
        const int room = (r.right - r.left) - (mark ? 18 : button && !group ? 6 : group ? 12 : 0);
        if (size.cx > room)
            faults.push_back(std::to_string(id) + " \"" + text + "\" needs " + std::to_string(size.cx) +
                             " of " + std::to_string(room));
        if (size.cy > (r.bottom - r.top) + (group ? 0 : 2) && !group)
            faults.push_back(std::to_string(id) + " too low for its text");
    }
    for (size_t i = 0; i < items.size(); i++)
        for (size_t j = i + 1; j < items.size(); j++) {
            RECT overlap;
            if (IntersectRect(&overlap, &items[i].r, &items[j].r))
                faults.push_back(std::to_string(items[i].id) + " overlaps " + std::to_string(items[j].id));
        }
    return faults;
}

// The three dialogs at the language's dialog font and at the small one
// (catalogue "11"): every text fits its control and no two controls
// overlap; the pictures are left for a person to look at.
// Catches: a text clipped at either font, a control laid over another, a
// template without a control the code fills.
TEST_F(TableOptionsDialog, NothingClippedAtEitherFont)
{
    HFONT normal = g_cfg_dialog_font;
    HFONT small = CreateFontA(12, 0, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                              CLIP_STROKE_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Arial");
    HFONT large = CreateFontA(14, 0, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                              CLIP_STROKE_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Arial");
    if (!normal)
        normal = large;
    const struct {
        int view;
        const char *name;
    } dialogs[] = {{1, "table"}, {7, "bidding"}, {6, "chat"}};
    const struct {
        HFONT font;
        const char *suffix;
    } fonts[] = {{normal, ""}, {small, "_font12"}};
    const std::string folder = screenshot_folder();
    // The controls each template must have.
    const std::vector<int> common = {IDOK, IDCANCEL, SETUP_ID_HELP, SETUP_ID_ENTRY_FEE,
                                     SETUP_ID_INVISIBLE, SETUP_ID_PERM_PLAYERS};
    const std::vector<int> table_ids = {
        1091, 1092, 1093, 1094, 1095, 1108, 1107, 1096, 1238, 1239, 1240, 4, 6, 3, 5, 7, 1246, 1383,
        1099, 1101, 1104, 1085, 1083, 1089, 1087, 1086, 1082, 1090, 1088, 1100, 1098, 1409, 1097, 1102, 1084};
    const std::vector<int> bidding_ids = {1112, 1114, 1244, 1118, 8,    1120, 1089, 1119, 1210, 1211,
                                          1121, 1085, 1098, 1208, 1209, 3,    4,    1383, 1099, 1101,
                                          1104, 1100, 1097, 1102, 1117, 1110, 1111, 1106, 1107, 1108,
                                          1109, 1113};
    const std::vector<int> chat_ids = {1124, 1067, 1068, 3, 1126, 1123};
    for (const auto &font : fonts)
        for (const auto &d : dialogs) {
            SCOPED_TRACE(std::string(d.name) + font.suffix);
            g_cfg_dialog_font = font.font;
            g_lobby_view = d.view;
            g_next_step = 0;
            std::vector<std::string> faults;
            auto settle = [](HWND dialog) {
                RedrawWindow(dialog, nullptr, nullptr,
                             RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            };
            std::vector<int> missing;
            g_steps = {[&](HWND dialog) {
                const std::vector<int> &own = d.view == 1 ? table_ids : d.view == 7 ? bidding_ids : chat_ids;
                for (const std::vector<int> *ids : {&common, &own})
                    for (int id : *ids)
                        if (!GetDlgItem(dialog, id))
                            missing.push_back(id);
                SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
                SetForegroundWindow(dialog);
                settle(dialog);
            }, settle, settle, settle, [&](HWND dialog) {
                faults = layout_faults(dialog);
                RECT r;
                GetWindowRect(dialog, &r);
                test_capture_png(r, folder + "\\table_options_" + d.name + font.suffix + ".png");
                click(dialog, IDCANCEL);
            }};
            setup_host_table();
            EXPECT_EQ(std::vector<std::string>{}, faults);
            EXPECT_EQ(std::vector<int>{}, missing);
        }
    g_cfg_dialog_font = normal == large ? nullptr : normal;
    DeleteObject(small);
    DeleteObject(large);
}

} // namespace
