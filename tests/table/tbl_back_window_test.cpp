// The back command (1146) and leave table (40122) through the real main
// window under Wine: WM_COMMAND sent to it, online with a real connection to
// the scripted server (every message read from what the server received),
// and offline in the start step with the LOGIN and file dialogs answered.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_login.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_session.h"
#include "core/net_socket.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "settings/cfg_settings.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/srv/srv_online_session.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

namespace {

const int kOwn = 7;

// A question as the user reads it ("AE014" names the program).
std::string text_of(const char *key)
{
    char out[LANG_SCRATCH_SIZE] = "", name[100] = "", formatted[LANG_SCRATCH_SIZE] = "";
    lang_text(key, out, sizeof out);
    if (strcmp(key, "AE014") != 0)
        return out;
    lang_text("A0000", name, sizeof name);
    lang_format1(out, formatted, sizeof formatted, name);
    return formatted;
}

std::string msg(std::initializer_list<int> head, const std::string &tail = "")
{
    std::string s;
    for (int v : head)
        s += (char)v;
    return s + tail + std::string(1, '\0');
}

const std::string kLeave = msg({9, 4});

// The command the window posted to itself, taken from the queue (0 none).
WPARAM posted_command(HWND w)
{
    MSG m;
    if (PeekMessageA(&m, w, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        return m.wParam;
    return 0;
}

class BackOnline : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("back", "back.go", server_, port_);
        if (HasFatalFailure())
            return;
        g_net_online = 1;
        g_net_own_player = kOwn;
        g_net_own_seat = -1;
        g_net_table_kind = 1;
        g_net_broadcast_operator = 0;
        g_srv_deal_running = 0;
        g_lobby_current_room = -1;
        g_lobby_club_list_mode = 0;
        g_cfg_classic_view = 1;
        g_trainer_document_mode = 0;
        g_prob_has_text = 0;
        g_app_robot_stop = 0;
        g_fake.boxes.clear();
        g_fake.dialogs.clear();
        g_fake.file_dialogs.clear();
        g_fake.box_answer = IDYES;
    }
    void TearDown() override
    {
        g_fake.dialog_answer = nullptr;
        g_srv_player_table[kOwn] = nullptr;
        g_srv_current_tourney = nullptr;
        g_net_own_seat = -1;
        g_srv_deal_running = 0;
        g_net_broadcast_operator = 0;
        g_net_table_kind = -1;
        g_tbl_leave_without_asking = 0;
        g_lobby_current_room = -1;
        g_lobby_club_list_mode = 0;
        g_cfg_classic_view = 0;
        std::ofstream("back.stop") << "stop\n";
        server_.result(3000);
        close_stage();
    }
    std::vector<std::string> sent() { return sent_since_marker(server_, markers_); }
    // The awaited reply kind, then the wait ended as the reply would end it.
    int awaited()
    {
        const int kind = g_net_wait_kind;
        if (kind)
            net_release_wait(kind);
        return kind;
    }
    WireServer server_{"back"};
    int port_ = 0;
    int markers_ = 0;
};

struct Case {
    const char *name;
    int command;
    int view;
    std::function<void()> setup;
    int answer;                    // the answer to a question
    const char *asked;             // the question's key, null none
    int view_after;
    std::vector<std::string> sent; // what reached the server
    int wait;                      // the reply awaited, 0 none
    std::function<void()> check;   // further effects, null none
};

// Every case of the back command online: the view entered, the question
// (answered as given), the messages and the wait.
// Catches: a case reaching the wrong view; a leave message sent where only
// the view should change (Back at a table or in view 7, the teaching
// table's entry) or missing where the server must hear it; a wrong wait
// kind (20 from the lecture hall); a question not asked, asked where it
// must not be, or its No changing anything; the money table or the
// registered tournament player let go; the club message missing or
// naming the wrong list; a training or collection state left behind.
TEST_F(BackOnline, EveryViewOnline)
{
    static TableRecord own_table;
    static TourneyRecord tourney;
    auto seated = [] {
        g_net_own_seat = 1;
    };
    auto hosting = [] {
        own_table = TableRecord{};
        own_table.host = kOwn;
        g_srv_player_table[kOwn] = &own_table;
    };
    snprintf(g_srv_room_names[0][5], SRV_CLUB_NAME_SIZE, "%s", "Oak");
    snprintf(g_srv_room_names[1][3], SRV_CLUB_NAME_SIZE, "%s", "vrx~Robots");
    snprintf(g_srv_room_names[1][4], SRV_CLUB_NAME_SIZE, "%s", "Elm club");
    const Case cases[] = {
        {"teaching entry back to its table", CMD_BACK, -2, [] { g_net_table_kind = 4; }, 0, nullptr,
         -4, {}, 0, [] { EXPECT_EQ(-1, g_cfg_show_played_cards); EXPECT_EQ(0, g_app_bubble_prompt); }},
        {"back at a table sends nothing", CMD_BACK, -4, seated, 0, nullptr, -4, {}, 0, nullptr},
        {"back in bidding tables sends nothing", CMD_BACK, 7, nullptr, 0, nullptr, 7, {}, 0, nullptr},
        {"leave seated, yes", CMD_LEAVE_TABLE, -4, seated, IDYES, "AE012", -4, {kLeave}, 9,
         [] { EXPECT_EQ(1, g_app_robot_stop); }},
        {"leave seated, no", CMD_LEAVE_TABLE, -4, seated, IDNO, "AE012", -4, {}, 0,
         [] { EXPECT_EQ(0, g_app_robot_stop); }},
        {"leave as host, no", CMD_LEAVE_TABLE, -4, hosting, IDNO, "AE012", -4, {}, 0, nullptr},
        {"leave watching asks nothing", CMD_LEAVE_TABLE, -4, nullptr, IDNO, nullptr, -4, {kLeave}, 9,
         nullptr},
        {"leave sent by the server asks nothing", CMD_LEAVE_TABLE, -4,
         [] { g_net_own_seat = 1; g_tbl_leave_without_asking = 1; }, IDNO, nullptr, -4, {kLeave}, 9,
         nullptr},
        {"broadcast operator host, no", CMD_LEAVE_TABLE, -4,
         [=] { hosting(); g_net_broadcast_operator = 1; }, IDNO, "AE013", -4, {}, 0, nullptr},
        {"broadcast operator host, yes", CMD_LEAVE_TABLE, -4,
         [=] { hosting(); g_net_broadcast_operator = 1; }, IDYES, "AE013", -4, {kLeave}, 9, nullptr},
        {"money table during a deal stays", CMD_LEAVE_TABLE, -4,
         [] { g_net_own_seat = 2; g_srv_deal_running = 1; g_lobby_current_room = 89; }, IDYES, nullptr,
         -4, {}, 0, nullptr},
        {"registered tournament player stays", CMD_LEAVE_TABLE, -4,
         [] { tourney = TourneyRecord{}; tourney.id = 5; tourney.my_state = 2;
              g_srv_current_tourney = &tourney; g_net_own_seat = 3; }, IDYES, nullptr, -4, {}, 0, nullptr},
        {"lecture hall leave waits 20", CMD_LEAVE_TABLE, 4, nullptr, 0, nullptr, 4, {kLeave}, 20,
         nullptr},
        {"end-of-board result leaves", CMD_BACK, -40, [] { g_app_pause_timer_on = 1; }, 0, nullptr, -40,
         {kLeave}, 9, [] { EXPECT_EQ(0, g_app_pause_timer_on); }},
        {"chat room leaves to the list", CMD_BACK, 8, nullptr, 0, nullptr, 8, {kLeave}, 9,
         [] { EXPECT_EQ(6, g_net_pending_view); }},
        {"tournament sub-page m to the list", CMD_BACK, -12, [] { g_tbl_tourney_view_letter = 'm'; }, 0,
         nullptr, 12, {}, 0, [] { EXPECT_EQ(0, g_tbl_tourney_view_letter); }},
        {"tournament sub-page e to its page", CMD_BACK, -12, [] { g_tbl_tourney_view_letter = 'e'; }, 0,
         nullptr, 11, {}, 0, nullptr},
        {"shop entry to the shop", CMD_BACK, -2, [] { g_lobby_selected_entry = 1002; }, 0, nullptr, 13,
         {}, 0, [] { EXPECT_EQ(-1, g_lobby_selected_entry); }},
        {"article to the articles", CMD_BACK, -2, [] { g_lobby_selected_entry = 4; }, 0, nullptr, 2, {},
         0, nullptr},
        {"room news to the room", CMD_BACK, -2, [] { g_lobby_club_news_open = 1; }, 0, nullptr, 1, {}, 0,
         [] { EXPECT_EQ(0, g_lobby_club_news_open); }},
        {"archive entry to broadcasts", CMD_BACK, -3, [] { g_match_score_sheet_shown = 1; }, 0, nullptr,
         3, {}, 0, [] { EXPECT_EQ(0, g_match_score_sheet_shown); }},
        {"double-dummy entry to its list", CMD_BACK, -9, nullptr, 0, nullptr, 9, {}, 0, nullptr},
        {"club list to play", CMD_BACK, 10, [] { g_lobby_current_room = 5; }, 0, nullptr, 14, {}, 0,
         [] { EXPECT_EQ(-1, g_lobby_current_room); }},
        {"money rooms to play with money settings", CMD_BACK, 17,
         [] { int o[MONEY_SAVED_OPTIONS] = {200, 1, 1, 0, 0, 1};
              memcpy(g_lobby_money_saved_options, o, sizeof o); }, 0, nullptr, 14, {}, 0,
         [] { EXPECT_EQ(8, g_setup_table_type) << "a type outside 1-97 becomes 8";
              EXPECT_EQ(0, g_tbl_opt_invisible); EXPECT_EQ(1, g_setup_allow_kibitzers); }},
        {"training mode to explore", CMD_BACK, -5, [] { g_tbl_chapter = 3; g_lobby_kestrum_mode = 1; }, 0,
         nullptr, 15, {}, 0,
         [] { EXPECT_EQ(0, g_tbl_chapter); EXPECT_EQ(0, g_lobby_kestrum_mode); EXPECT_EQ(1, g_app_bubble_prompt); }},
        {"training problem back to contents", CMD_BACK, -5,
         [] { g_trainer_document_mode = 1; std::ofstream("demo.lin") << "md|1SA,HA,DA,CA|pg||"; }, 0,
         nullptr, -5, {}, 0,
         [] { EXPECT_EQ(2, g_tbl_view_mode); EXPECT_EQ(1, g_lobby_problem_layout);
              EXPECT_STREQ("demo.lin", g_tbl_current_file); }},
        {"double-dummy list to explore", CMD_BACK, 9, [] { g_lobby_deal_count = 4; }, 0, nullptr, 15, {},
         0, [] { EXPECT_EQ(0, g_lobby_deal_count); EXPECT_EQ(2, g_trainer_document_mode); }},
        {"bidding tables left by ctrl+b", CMD_LEAVE_TABLE, 7, nullptr, 0, nullptr, 15, {}, 0, nullptr},
        {"course collection to explore", CMD_BACK, -10, nullptr, 0, nullptr, 15, {}, 0, nullptr},
        {"tournament list to play", CMD_BACK, 12, nullptr, 0, nullptr, 14, {}, 0, nullptr},
        {"main room to play, no message", CMD_BACK, 1, [] { g_lobby_club_list_mode = 0; }, 0, nullptr, 14,
         {}, 0, nullptr},
        {"club room to the club list", CMD_BACK, 1,
         [] { g_lobby_club_list_mode = 3; g_lobby_current_room = 104; }, 0, nullptr, 10,
         {msg({24, 'C'}, "Elm club")}, 0, [] { EXPECT_EQ(-1, g_lobby_current_room); }},
        {"room of the first list", CMD_BACK, 1,
         [] { g_lobby_club_list_mode = 2; g_lobby_current_room = 5; }, 0, nullptr, 10,
         {msg({24, 'C'}, "Oak")}, 0, nullptr},
        {"service club to play", CMD_BACK, 1,
         [] { g_lobby_club_list_mode = 3; g_lobby_current_room = 103; }, 0, nullptr, 14,
         {msg({24, 'C'}, "vrx~Robots")}, 0, [] { EXPECT_EQ(0, g_lobby_club_list_mode); }},
        {"money room to the money rooms", CMD_BACK, 1, [] { g_lobby_current_room = 89; }, 0, nullptr, 17,
         {}, 0, nullptr},
        {"chat rooms to explore", CMD_BACK, 6, nullptr, 0, nullptr, 15, {}, 0, nullptr},
        {"articles to explore", CMD_BACK, 2, nullptr, 0, nullptr, 15, {}, 0, nullptr},
        {"broadcasts to explore", CMD_BACK, 3, nullptr, 0, nullptr, 15, {}, 0, nullptr},
        {"shop list to explore", CMD_BACK, 16, nullptr, 0, nullptr, 15, {}, 0, nullptr},
        {"shop to home", CMD_BACK, 13, nullptr, 0, nullptr, 0, {}, 0, nullptr},
        {"play page to home", CMD_BACK, 14, nullptr, 0, nullptr, 0, {}, 0, nullptr},
        {"explore page to home", CMD_BACK, 15, nullptr, 0, nullptr, 0, {}, 0, nullptr},
        {"home, no keeps the session", CMD_BACK, 0, nullptr, IDNO, "AE014", 0, {}, 0,
         [] { EXPECT_EQ(1, g_net_online); EXPECT_TRUE(g_fake.dialogs.empty()); }},
        {"an unnamed view online is ignored", CMD_BACK, -6, nullptr, IDYES, nullptr, -6, {}, 0,
         [] { EXPECT_EQ(1, g_net_online); EXPECT_TRUE(g_fake.dialogs.empty()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_net_own_seat = -1;
        g_srv_deal_running = 0;
        g_net_broadcast_operator = 0;
        g_net_table_kind = 1;
        g_tbl_leave_without_asking = 0;
        g_srv_player_table[kOwn] = nullptr;
        g_srv_current_tourney = nullptr;
        g_lobby_current_room = -1;
        g_lobby_club_list_mode = 0;
        g_lobby_club_news_open = 0;
        g_lobby_selected_entry = -1;
        g_trainer_document_mode = 0;
        g_app_robot_stop = 0;
        g_app_pause_timer_on = 0;
        g_net_pending_view = -1;
        g_fake.boxes.clear();
        g_lobby_view = c.view;
        if (c.setup)
            c.setup();
        g_fake.box_answer = c.answer;
        SendMessageA(w, WM_COMMAND, c.command, 0);
        g_tbl_leave_without_asking = 0;
        if (c.asked) {
            ASSERT_EQ(1u, g_fake.boxes.size());
            EXPECT_EQ(text_of(c.asked), g_fake.boxes[0].text);
            EXPECT_EQ("Message", g_fake.boxes[0].caption);
            EXPECT_EQ((UINT)(MB_YESNO | MB_ICONQUESTION), g_fake.boxes[0].type);
        } else {
            EXPECT_TRUE(g_fake.boxes.empty());
        }
        EXPECT_EQ(c.view_after, g_lobby_view);
        EXPECT_EQ(c.wait, awaited());
        EXPECT_EQ(c.sent, sent());
        EXPECT_EQ(0u, posted_command(w)) << "nothing posted";
        if (c.check)
            c.check();
    }
}

// Leaving my tournament: the tournament is left and the tournament list
// comes back; a remembered row that would show rows past the list's end
// gives the top of the list.
// Catches: the tournament kept as current, the list opened at a row past
// its end, the remembered row not used up.
TEST_F(BackOnline, LeavingMyTournamentReturnsToTheList)
{
    static TourneyRecord tourney;
    tourney = TourneyRecord{};
    tourney.id = 9;
    g_srv_current_tourney = &tourney;
    g_lobby_view = LOBBY_VIEW_TOURNEY_PAGE;
    g_tbl_saved_list_top = lobby_count_tourney_rows() + 5;
    SendMessageA(w, WM_COMMAND, CMD_BACK, 0);
    EXPECT_EQ(LOBBY_VIEW_TOURNEY_LIST, g_lobby_view);
    EXPECT_EQ(0, g_lobby_list_top_row);
    EXPECT_EQ(nullptr, g_srv_current_tourney);
    EXPECT_EQ(0, g_tbl_saved_list_top);
    EXPECT_EQ(-1, g_lobby_current_room);
}

// Home (40184) with the page layout: nothing in the classic view, offline,
// at a table; from a chat room the leave command without a question; from
// a club room the club message; from my tournament the tournament left.
// Catches: home acting in the classic view or offline, a question asked
// in a chat room, the club or the tournament not left.
TEST_F(BackOnline, HomeCommand)
{
    snprintf(g_srv_room_names[0][5], SRV_CLUB_NAME_SIZE, "%s", "Oak");
    struct {
        const char *name;
        int view, classic, online;
        std::function<void()> setup;
        int view_after;
        std::vector<std::string> sent;
        int wait;
        int reopen; // the lobby's return flag afterwards
    } cases[] = {
        {"classic view", 8, 1, 1, nullptr, 8, {}, 0, 0},
        {"offline", 8, 0, 0, nullptr, 8, {}, 0, 0},
        {"at a table", -4, 0, 1, [] { g_net_own_seat = 1; }, -4, {}, 0, 0},
        {"chat room", 8, 0, 1, [] { g_net_own_seat = 1; }, 8, {kLeave}, 9, 1},
        {"club room", 1, 0, 1, [] { g_lobby_current_room = 5; }, 1, {msg({24, 'C'}, "Oak")}, 0, 0},
        {"money room", 1, 0, 1, [] { g_lobby_current_room = 90; }, 1, {}, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g_fake.boxes.clear();
        g_fake.box_answer = IDNO;
        g_net_own_seat = -1;
        g_lobby_current_room = -1;
        g_lobby_home_reopen = 0;
        g_lobby_view = c.view;
        g_cfg_classic_view = c.classic;
        g_net_online = c.online;
        if (c.setup)
            c.setup();
        SendMessageA(w, WM_COMMAND, CMD_LOBBY_HOME, 0);
        g_net_online = 1;
        EXPECT_TRUE(g_fake.boxes.empty());
        EXPECT_EQ(c.view_after, g_lobby_view);
        EXPECT_EQ(c.wait, awaited());
        EXPECT_EQ(c.sent, sent());
        EXPECT_EQ(c.reopen, g_lobby_home_reopen);
        if (!c.sent.empty()) {
            EXPECT_EQ(-1, g_lobby_current_room);
        }
    }
}

// The state reset before a remembered page is restored: the main room's
// tables give the play page without a message; a club room sends the club
// message and leaves the view to the caller; the money rooms make the
// money-bridge settings the next table's; the tournament list shows
// tournaments again.
// Catches: a message sent for the main room, the view changed for a club,
// the money settings not applied or an impossible type kept.
TEST_F(BackOnline, RoomStateReset)
{
    snprintf(g_srv_room_names[1][7], SRV_CLUB_NAME_SIZE, "%s", "Birch");
    g_lobby_view = LOBBY_VIEW_ROOM_TABLES;
    g_lobby_club_list_mode = 0;
    g_lobby_list_top_row = 3;
    tbl_reset_room_state();
    EXPECT_EQ(LOBBY_VIEW_PLAY_HUB, g_lobby_view);
    EXPECT_EQ(0, g_lobby_list_top_row);
    EXPECT_TRUE(sent().empty());

    g_lobby_view = LOBBY_VIEW_ROOM_TABLES;
    g_lobby_club_list_mode = 3;
    g_lobby_current_room = 107;
    tbl_reset_room_state();
    EXPECT_EQ(LOBBY_VIEW_ROOM_TABLES, g_lobby_view);
    EXPECT_EQ(-1, g_lobby_current_room);
    EXPECT_EQ(std::vector<std::string>{msg({24, 'C'}, "Birch")}, sent());

    int money[MONEY_SAVED_OPTIONS] = {12, 0, 1, 1, 0, 1};
    memcpy(g_lobby_money_saved_options, money, sizeof money);
    g_lobby_view = LOBBY_VIEW_MONEY_ROOMS;
    g_lobby_current_room = 89;
    tbl_reset_room_state();
    EXPECT_EQ(12, g_setup_table_type);
    EXPECT_EQ(12, g_net_table_kind);
    EXPECT_EQ(12, g_lobby_saved_table_type);
    EXPECT_EQ(1, g_tbl_opt_invisible);
    EXPECT_EQ(1, g_setup_kibitzer_chat);
    EXPECT_EQ(-1, g_lobby_current_room);

    g_lobby_view = LOBBY_VIEW_TOURNEY_LIST;
    g_lobby_tourney_list_mode = LOBBY_TOURNEY_LIST_TEAM_MATCHES;
    tbl_reset_room_state();
    EXPECT_EQ(LOBBY_TOURNEY_LIST_TOURNEYS, g_lobby_tourney_list_mode);
    EXPECT_TRUE(sent().empty());
}

// Back at the home page, answered Yes: the session ends, the window keeps
// its place in the settings, and the start step shows the LOGIN dialog
// again; "Open" there posts the back command for the file dialog.
// Catches: a log-off that leaves the session running, the window's place
// not kept, no LOGIN dialog after the log-off.
TEST_F(BackOnline, HomeYesLogsOffAndShowsLoginAgain)
{
    MoveWindow(w, 40, 30, 800, 600, FALSE);
    g_lobby_view = LOBBY_VIEW_HOME;
    g_fake.box_answer = IDYES;
    g_fake.dialog_answer = [](const char *name) -> INT_PTR {
        EXPECT_STREQ("LOGIN", name);
        g_tbl_start_choice = 'k';
        return IDCANCEL;
    };
    SendMessageA(w, WM_COMMAND, CMD_BACK, 0);
    ASSERT_EQ(1u, g_fake.boxes.size());
    char name[100] = "";
    lang_text("A0000", name, sizeof name);
    EXPECT_NE(std::string::npos, g_fake.boxes[0].text.find(name)) << "AE014 names the program";
    EXPECT_EQ(0, g_net_online);
    EXPECT_EQ(0, g_net_connection) << "the link is closed";
    EXPECT_EQ(40, g_cfg_window_left);
    EXPECT_EQ(30, g_cfg_window_top);
    ASSERT_EQ(1u, g_fake.dialogs.size());
    EXPECT_EQ("LOGIN", g_fake.dialogs[0]);
    EXPECT_EQ((WPARAM)CMD_BACK, posted_command(w));
}

// The start step offline: the LOGIN dialog's outcomes and the offline
// file dialog.
class BackStart : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_stage("backstart", "backstart.go", "pw");
        if (HasFatalFailure())
            return;
        start_adapter();
        g_real_proc = (WNDPROC)SetWindowLongPtrA(w, GWLP_WNDPROC, (LONG_PTR)closing_proc);
        g_closes = 0;
        g_net_online = 0;
        g_lobby_view = LOBBY_VIEW_NONE;
        g_tbl_start_choice = 'q';
        g_net_login_refusal = 0;
        g_fake.dialogs.clear();
        g_fake.file_dialogs.clear();
        g_fake.file_answer.clear();
        g_fake.boxes.clear();
        g_fake.box_answer = IDNO;
    }
    void TearDown() override
    {
        g_fake.dialog_answer = nullptr;
        net_end_session();
        pump_pending();
        close_stage();
    }
    void write_ini(int port)
    {
        std::ofstream("vrxver.ini") << "[NETWORK]\r\nServerHostName1=127.0.0.1\r\nServerPort1=" << port
                                    << "\r\n";
    }
    // WM_CLOSE counted instead of closing the window under test.
    static LRESULT CALLBACK closing_proc(HWND wnd, UINT m, WPARAM wp, LPARAM lp)
    {
        if (m == WM_CLOSE) {
            g_closes++;
            return 0;
        }
        return CallWindowProcA(g_real_proc, wnd, m, wp, lp);
    }
    static WNDPROC g_real_proc;
    static int g_closes;
};
WNDPROC BackStart::g_real_proc;
int BackStart::g_closes;

INT_PTR login_cancelled(const char *)
{
    return IDCANCEL;
}
INT_PTR login_open(const char *)
{
    g_tbl_start_choice = 'k';
    return IDCANCEL;
}
INT_PTR login_ok(const char *)
{
    return IDOK;
}

// Cancel closes the program; "Open" posts back, which shows the file
// dialog; cancelled there, back is posted again with the choice 'q' (the
// LOGIN dialog next); a login that fails posts back (the LOGIN dialog
// again); one that succeeds posts nothing.
// Catches: a cancelled LOGIN leaving the program running hidden, the
// offline choice not reaching the file dialog, a cancelled file dialog
// ending in nothing, a failed login leaving no way back to the dialog, a
// successful one showing the dialog again.
TEST_F(BackStart, LoginOutcomes)
{
    g_fake.dialog_answer = login_cancelled;
    SendMessageA(w, WM_COMMAND, CMD_BACK, 0);
    EXPECT_EQ(1, g_closes);
    EXPECT_EQ(0u, posted_command(w));

    g_fake.dialog_answer = login_open;
    SendMessageA(w, WM_COMMAND, CMD_BACK, 0);
    ASSERT_EQ((WPARAM)CMD_BACK, posted_command(w));
    EXPECT_EQ('k', g_tbl_start_choice);
    EXPECT_TRUE(g_fake.file_dialogs.empty());
    SendMessageA(w, WM_COMMAND, CMD_BACK, 0);
    EXPECT_EQ(1u, g_fake.file_dialogs.size());
    EXPECT_EQ(2u, g_fake.dialogs.size()) << "no LOGIN dialog with the offline choice";
    EXPECT_EQ('q', g_tbl_start_choice);
    EXPECT_EQ((WPARAM)CMD_BACK, posted_command(w));
    EXPECT_EQ(0, GetWindowLongPtrA(w, GWL_STYLE) & WS_MAXIMIZEBOX) << "offline: no maximize box";

    RefusedPort refused;
    write_ini(refused.port());
    g_fake.dialog_answer = login_ok;
    g_net_fallback_port = refused.port();
    SendMessageA(w, WM_COMMAND, CMD_BACK, 0);
    EXPECT_EQ(3u, g_fake.dialogs.size());
    EXPECT_NE(1, g_net_online);
    EXPECT_EQ((WPARAM)CMD_BACK, posted_command(w)) << "a failed login shows LOGIN again";
    EXPECT_EQ(1, g_closes);
}

TEST_F(BackStart, SuccessfulLoginPostsNothing)
{
    const int port = free_loopback_port();
    write_ini(port);
    WireServer server("backstart");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\nsleep 3000\nclose\n"));
    g_fake.dialog_answer = login_ok;
    SendMessageA(w, WM_COMMAND, CMD_BACK, 0);
    EXPECT_EQ(1, g_net_online);
    EXPECT_EQ(1u, g_fake.dialogs.size());
    EXPECT_EQ(0u, posted_command(w));
    EXPECT_EQ(31, g_net_wait_kind) << "the login's answer is awaited";
    net_release_wait(31);
    net_end_session();
    server.result(10000);
}

} // namespace
