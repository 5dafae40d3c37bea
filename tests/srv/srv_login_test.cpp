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

#include "bidding/robot_services.h"
#include "bidding/setup_opps_bidding.h"
#include "community/chat_services.h"
#include "community/plr_login.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_socket.h"
#include "core/paint_dc.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_services.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tourney/trn_services.h"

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
    // The version text: 5.2 cut after its second '.', no robot engine here.
    EXPECT_EQ(std::string("\x0f\x2a\x07" "5.2.") + '\0', frames[1]);
    EXPECT_EQ(std::string("\x0f\x2a\x02" "127.0.0.1") + '\0', frames[2]);
    EXPECT_EQ(std::string("\x0f\x2a\x04") + machine + '\0', frames[4]);
    EXPECT_EQ(std::string("\x0f\x2a\x09" "1") + '\0', frames[5]);
    EXPECT_EQ(std::string("\x0f\x2a\x05" "1024x768") + '\0', frames[6]);
    EXPECT_EQ(std::string("\x0f" "o\x01", 4), frames[9]);
    EXPECT_EQ(notes, frames[10]);

    // The session end keeps the password: a reconnect sends it again.
    net_end_session();
    EXPECT_STREQ(" pw 1", g_cfg_login_password);
}

// The installation number: without the key it is "0" and nothing is
// created (catches a key made by the login); with the key, the first login
// stores a number and the next ones reuse it (catches a number made anew).
TEST_F(Login, InstallationNumberIsMadeOnceAndReused)
{
    const char *path = "SOFTWARE\\Velmora\\NetMovola";
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, path);
    char first[NET_MACHINE_ID_SIZE], second[NET_MACHINE_ID_SIZE];
    net_machine_id(first);
    EXPECT_STREQ("0", strrchr(first, '^') + 1);
    HKEY key;
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE, &key))
        << "the login made the key";

    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0,
                                             KEY_ALL_ACCESS, nullptr, &key, nullptr));
    RegCloseKey(key);
    net_machine_id(first);
    net_machine_id(second);
    std::string a = strrchr(first, '^') + 1, b = strrchr(second, '^') + 1;
    EXPECT_NE("0", a);
    EXPECT_EQ(a, b);
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE, &key));
    char stored[256] = "";
    DWORD size = sizeof stored;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(key, "pcidx", nullptr, nullptr, (BYTE *)stored, &size));
    RegCloseKey(key);
    EXPECT_EQ(a, stored);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, path);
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

// The per-session values the login resets, with their start values.
struct SessionValue {
    const char *name;
    int *value;
    int start;
};
#define SESSION(name, start) {#name, &name, start}
const SessionValue kSessionValues[] = {
    SESSION(g_app_robot_stop, 0), SESSION(g_cache_count_a, 0), SESSION(g_cache_count_c, 0),
    SESSION(g_cache_count_d, 0), SESSION(g_cache_count_f, 0), SESSION(g_cache_current, 0),
    SESSION(g_chat_clear_pending, 0), SESSION(g_chat_last_private_player, 0),
    SESSION(g_chat_lobby_bubble, 0), SESSION(g_chat_recipient, 0),
    SESSION(g_conv_side_has_card[0], 0), SESSION(g_conv_side_has_card[1], 0),
    SESSION(g_conv_web_cards_offered, 0), SESSION(g_deal_bam_scoring, 0),
    SESSION(g_lin_skip_new_deal, 0), SESSION(g_lobby_back_to_club_list, 0),
    SESSION(g_lobby_broadcast_table_count, 0), SESSION(g_lobby_club_count[0], 0),
    SESSION(g_lobby_club_count[1], 0), SESSION(g_lobby_club_sync_pending, 0),
    SESSION(g_lobby_first_user_shown, 0), SESSION(g_lobby_hover_tip_item, 0),
    SESSION(g_lobby_hover_tip_pending, 0), SESSION(g_lobby_in_audience, 0),
    SESSION(g_lobby_item_record_pending, 0), SESSION(g_lobby_join_flag, 0),
    SESSION(g_lobby_join_stage, 0), SESSION(g_lobby_kestrum_mode, 0),
    SESSION(g_lobby_lecturer_present, 0), SESSION(g_lobby_money_bridge_enabled, 0),
    SESSION(g_lobby_options_popup_open, 0), SESSION(g_lobby_own_club_member, 0),
    SESSION(g_lobby_problem_active, 0), SESSION(g_lobby_service_club_count, 0),
    SESSION(g_lobby_shown_user_count, 0), SESSION(g_lobby_sort_by_free_seats, 0),
    SESSION(g_lobby_text_top_line, 0),
    SESSION(g_net_broadcast_operator, 0), SESSION(g_net_claim_dialog_ended, 0),
    SESSION(g_net_own_player, 0), SESSION(g_net_pending_seat, 0),
    SESSION(g_net_rejoin_host, 0), SESSION(g_net_rejoin_room, 0), SESSION(g_net_rejoin_seat, 0),
    SESSION(g_net_rejoin_table_type, 0), SESSION(g_net_tagged_join_count, 0),
    SESSION(g_plr_enemy_count, 0), SESSION(g_plr_friend_count, 0),
    SESSION(g_robot_bid_lookup, 0), SESSION(g_robot_feed_skip, 0),
    SESSION(g_rules_board_remap_on, 0), SESSION(g_setup_entry_fee_on, 0),
    SESSION(g_setup_opps_bidding, 0), SESSION(g_setup_opps_dealer, 0),
    SESSION(g_srv_claim_accepted, 0),
    SESSION(g_srv_deal_running, 0), SESSION(g_srv_dispatch_deferred, 0),
    SESSION(g_srv_dispatch_hold, 0), SESSION(g_srv_initial_load, 0),
    SESSION(g_srv_max_player, 0), SESSION(g_srv_message_source, 0),
    SESSION(g_srv_version_received, 0), SESSION(g_srv_profiles_awaited, 0),
    SESSION(g_srv_record_pieces, 0), SESSION(g_srv_robots_enabled, 0),
    SESSION(g_srv_teaching_view_pending, 0), SESSION(g_tbl_button_down, 0),
    SESSION(g_tbl_card_pressed, 0), SESSION(g_tbl_followed_player, 0),
    SESSION(g_tbl_hover_chat_name_pending, 0), SESSION(g_tbl_hover_player_pending, 0),
    SESSION(g_tbl_hover_table_pending, 0), SESSION(g_tbl_inline_chat_state, 0),
    SESSION(g_tbl_kibitz_seat, 0),
    SESSION(g_tbl_saved_list_top, 0), SESSION(g_tbl_text_pane_on, 0),
    SESSION(g_tbl_tourney_view_letter, 0), SESSION(g_tbl_view_mode, 0),
    SESSION(g_trn_btt_available, 0), SESSION(g_trn_btt_display_on, 0),
    SESSION(g_trn_desk_plus_allowed, 0), SESSION(g_trn_host_rights, 0),
    SESSION(g_trn_pending_request, 0), SESSION(g_trn_team_matches_running, 0),
    SESSION(g_trn_team_matches_waiting, 0), SESSION(g_trn_tourneys_running, 0),
    SESSION(g_trn_tourneys_waiting, 0),
    SESSION(g_chat_table_bubble_sender, -1), SESSION(g_deal_claim_tricks, -1),
    SESSION(g_lobby_current_room, -1), SESSION(g_lobby_news_play_state, -1),
    SESSION(g_lobby_own_club, -1), SESSION(g_lobby_selected_entry, -1),
    SESSION(g_net_join_host, -1), SESSION(g_net_own_seat, -1), SESSION(g_net_pending_view, -1),
    SESSION(g_net_permission_host, -1), SESSION(g_net_permission_seat, -1),
    SESSION(g_srv_broadcast_segment, -1),
    SESSION(g_srv_sorted_player_count, 1), SESSION(g_srv_user_count, 1),
    SESSION(g_lobby_play_page_option, 1), SESSION(g_lobby_saved_page, 1),
    SESSION(g_srv_lowest_player, 65535),
};
#undef SESSION

// What a session leaves behind: every per-session value off its start.
void dirty_session()
{
    for (auto &v : kSessionValues)
        *v.value = 77;
    for (int *table : {g_srv_sorted_players, g_srv_player_friend, g_srv_player_enemy,
                       g_srv_player_status, g_srv_player_invisible, g_srv_player_brb,
                       g_srv_player_seeking, g_srv_player_in_lecture})
        table[1] = table[65534] = 1;
    g_srv_table_seats[1] = g_srv_table_seats[4] = 9;
    g_srv_seat_link_state[2] = 3;
    g_srv_recent_partners[9] = 12;
    for (char *text : {g_conv_side_web_card_name[1], g_lobby_tourney_list_filter,
                       g_lobby_tourney_list_title, g_srv_news_url, g_srv_operator_extra_text,
                       g_net_rejoin_host_name, g_tbl_lobby_page_title})
        strcpy(text, "old");
    g_srv_current_tourney = (TourneyRecord *)&g_srv_user_count;
    g_trn_first = g_trn_last = (TourneyRecord *)&g_srv_user_count;
    for (auto &row : g_setup_programmed_bidding)
        for (int &line : row)
            line = 7;
}

void expect_clean_session()
{
    for (auto &v : kSessionValues)
        EXPECT_EQ(v.start, *v.value) << v.name;
    for (int *table : {g_srv_sorted_players, g_srv_player_friend, g_srv_player_enemy,
                       g_srv_player_status, g_srv_player_invisible, g_srv_player_brb,
                       g_srv_player_seeking, g_srv_player_in_lecture})
        EXPECT_EQ(0, table[1] + table[65534]);
    EXPECT_EQ(0, g_srv_table_seats[1] + g_srv_table_seats[4] + g_srv_seat_link_state[2]);
    EXPECT_EQ(0, g_srv_recent_partners[9]);
    for (const char *text : {g_conv_side_web_card_name[1], g_lobby_tourney_list_filter,
                             g_lobby_tourney_list_title, g_srv_news_url,
                             g_srv_operator_extra_text, g_net_rejoin_host_name,
                             g_tbl_lobby_page_title})
        EXPECT_STREQ("", text);
    EXPECT_FALSE(g_srv_current_tourney);
    EXPECT_FALSE(g_trn_first);
    EXPECT_FALSE(g_trn_last);
    // Opponents' bidding: the positions (row 1) and "Pass" of every row on.
    for (int row = 0; row < 5; row++)
        for (int line = 0; line < 30; line++)
            EXPECT_EQ(row == 1 || line == 0 ? 1 : 0, g_setup_programmed_bidding[row][line])
                << row << "/" << line;
}

// A second login after a session: nothing of the first session carries
// over (each value the session changed is back at its start), the main
// window is the login's popup (a maximize box only while the screen is
// taller than the layout) at the saved place, and the big deal is off for
// the narrow layout. Catches values missing from the reset, a reset to the
// wrong start value, a window left in its old style or place.
TEST_F(Login, SecondLoginStartsFromACleanSession)
{
    write_ini("ServerPort1=" + std::to_string(port_) + "\r\n");
    const std::string notes = hex(std::string("\x0f" "t\x04" "12347\t\tPN", 12) + '\0');
    WireServer server("srv");
    ASSERT_TRUE(server.start("listen " + std::to_string(port_) + "\naccept\nexpect " + notes +
                             "\nclose\naccept\nexpect " + notes + "\nclose\n"));
    DialogScript script;
    script.result = IDOK;
    g_script = &script;
    g_fake.dialog_answer = run_login_dialog;
    const struct {
        int wide, max_box, big_deal, big_cards;
    } logins[] = {{1, 0, 1, 1}, {0, WS_MAXIMIZEBOX, -1, 0}};
    for (auto &l : logins) {
        SCOPED_TRACE(l.wide);
        dirty_session();
        g_cfg_wide_client = l.wide;
        g_cfg_big_deal = g_cfg_big_cards_active = 1;
        g_cfg_window_left = 37 + l.wide;
        g_cfg_window_top = 21;
        net_connect_and_login();
        EXPECT_EQ(1, g_net_online);
        expect_clean_session();
        LONG style = GetWindowLongA(g_tbl_main_window, GWL_STYLE);
        EXPECT_EQ(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS | l.max_box,
                  style & ~(WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE));
        RECT r;
        GetWindowRect(g_tbl_main_window, &r);
        EXPECT_EQ(37 + l.wide, r.left);
        EXPECT_EQ(21, r.top);
        EXPECT_EQ(l.big_deal, g_cfg_big_deal);
        EXPECT_EQ(l.big_cards, g_cfg_big_cards_active);
        // The session ends as the connection is lost.
        net_end_session();
        net_release_wait(31);
    }
    EXPECT_EQ("ok", server.result());
    g_cfg_wide_client = 0;
}

// Cancelling the LOGIN dialog: the session state is reset (before the
// dialog), and nothing else happens: no settings, no window move, no wait,
// no connect, the lobby view as it was. Catches a cancel that moves on to
// the settings or the connect, or changes the view.
TEST_F(Login, CancelledDialogChangesNothingElse)
{
    for (int button : {(int)IDCANCEL, (int)PLR_LOGIN_OPEN}) {
        SCOPED_TRACE(button);
        DialogScript script;
        script.button = button;
        script.result = IDCANCEL;
        g_script = &script;
        g_fake.dialog_answer = run_login_dialog;
        dirty_session();
        SetWindowPos(g_tbl_main_window, nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        g_cfg_window_left = 37;
        g_cfg_big_deal = g_cfg_big_cards_active = 1;
        g_lobby_view = -1;
        net_connect_and_login();
        expect_clean_session();
        EXPECT_EQ(button == IDCANCEL ? 1 : 0, g_net_exit_requested);
        RECT r;
        GetWindowRect(g_tbl_main_window, &r);
        EXPECT_EQ(5, r.left);
        EXPECT_EQ(1, g_cfg_big_deal);
        EXPECT_EQ(-1, g_lobby_view);
        EXPECT_EQ(0, g_net_online);
        EXPECT_EQ(0, g_net_wait_kind);
        EXPECT_FALSE(g_net_wait_window);
        EXPECT_TRUE(g_fake.boxes.empty());
    }
}

// Fault: the logo blitted from a memory DC that does not hold it (nothing or
// black drawn), or placed off its centred box at the top. The logo's colour
// fills the 428 by 164 box centred at y 5; outside the box the dialog's own
// background shows.
TEST_F(Login, LogoIsDrawnCentredAtTheTop)
{
    const COLORREF colour = RGB(200, 40, 90);
    HDC screen = GetDC(nullptr);
    HBITMAP logo = CreateCompatibleBitmap(screen, 428, 164);
    ReleaseDC(nullptr, screen);
    ASSERT_TRUE(logo);
    {
        PaintMemoryDc picture(nullptr, logo);
        RECT all = {0, 0, 428, 164};
        HBRUSH fill = CreateSolidBrush(colour);
        FillRect(picture.get(), &all, fill);
        DeleteObject(fill);
    }
    HBITMAP saved = g_app_bmp_loginlogo;
    g_app_bmp_loginlogo = logo;
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "LOGIN", nullptr,
                                     plr_login_dlgproc, 0);
    ASSERT_TRUE(dialog);
    SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT client;
    GetClientRect(dialog, &client);
    const int left = (client.right - 428) / 2;
    HDC dc = GetDC(dialog);
    // Inside the box, clear of the version text (right-aligned at x 348, y 72)
    // and of the group box below.
    const POINT inside[] = {{left + 2, 7}, {left + 425, 7}, {left + 2, 140}, {left + 200, 30},
                            {left + 425, 140}};
    for (POINT p : inside)
        EXPECT_EQ(colour, GetPixel(dc, p.x, p.y)) << p.x << "," << p.y;
    std::vector<POINT> outside = {{left + 200, 2}};
    if (left >= 3)
        outside.push_back({left - 3, 60});
    if (left + 431 < client.right)
        outside.push_back({left + 431, 60});
    for (POINT p : outside)
        EXPECT_NE(colour, GetPixel(dc, p.x, p.y)) << p.x << "," << p.y;
    ReleaseDC(dialog, dc);
    DestroyWindow(dialog);
    g_app_bmp_loginlogo = saved;
    DeleteObject(logo);
}

} // namespace
