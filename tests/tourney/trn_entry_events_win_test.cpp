// A tournament's entry and progress events on the real main window under
// Wine, through the server-message dispatcher: the entry answers and what
// they leave for the tournament page, the end-of-board wait, the event's
// end and its way back to the lobby; and the call and card messages as the
// scripted server receives them from the real sender.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "community/chat_services.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_queue.h"
#include "core/net_wait.h"
#include "core/res_state.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_link_table.h"
#include "paint/paint_frame.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/table/table_fixture.h"
#include "tourney/match_send.h"
#include "tourney/res_board_records.h"
#include "tourney/win/trn_messages_win.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "trainer/prob_play.h"

namespace {

const int OWN = 7;

class TrnEntryEvents : public ::testing::Test {
protected:
    HWND w = nullptr;

    void SetUp() override
    {
        ASSERT_EQ(1, load_english_catalogue());
        ASSERT_EQ(1, create_low_main_window(true));
        w = g_tbl_main_window;
        trn_install_record_effects();
        g_net_online = 1;
        g_lobby_view = LOBBY_VIEW_HOME;
        g_net_own_player = OWN;
        g_net_own_seat = -1;
        g_srv_player_table[OWN] = nullptr;
        g_trn_pending_request = 0;
        g_lobby_join_stage = 0;
        g_fake.boxes.clear();
        srv_reset_collectors();
        net_queue_clear();
    }
    void TearDown() override
    {
        if (g_net_wait_window)
            DestroyWindow(g_net_wait_window);
        g_net_wait_window = nullptr;
        g_net_wait_kind = 0;
        trn_free_tourney_records();
        res_clear_board_record_list();
        net_queue_clear();
        srv_reset_collectors();
        destroy_test_main_window();
        g_net_online = 0;
        g_lobby_view = LOBBY_VIEW_NONE;
        g_trn_pending_request = 0;
    }
    static void feed(int sub_code, const std::string &rest)
    {
        std::string m = "\x0fu";
        m += (char)sub_code;
        m += rest;
        std::vector<unsigned char> bytes(m.begin(), m.end());
        bytes.push_back(0);
        net_queue_message((int)bytes.size(), bytes.data());
        srv_dispatch_message();
    }
    // A record: id, kind (1 pairs, 2 team match), run state and flags.
    static TourneyRecord *record(int id, int kind, int run_state = 0, const char *flags = "0")
    {
        std::string fields = std::to_string(id) + "\tDirector\tt1\tt2\tEvening\tDesc\t20\t" +
                             std::to_string(kind) + "\t0\t" + std::to_string(run_state);
        for (int f = 9; f <= 37; f++)
            fields += std::string("\t") + (f == 37 ? flags : "");
        feed(1, fields);
        return trn_find_tourney(id);
    }
    // The waiting window up for a reply kind, the main window disabled.
    void wait_for(int kind)
    {
        net_wait_for_reply(kind);
        ASSERT_NE(nullptr, g_net_wait_window);
        ASSERT_FALSE(IsWindowEnabled(w));
    }
};

// Catches answers taken while no entry was asked for, the server's text
// not shown (or shown past 511 characters), the "AE080" text missing for an
// unknown event, and a refusal that leaves the waiting window up or the
// request pending.
TEST_F(TrnEntryEvents, RefusalShowsTheServersTextOnlyForAPendingEntry)
{
    record(31, 1);
    feed(7, "31\tFull.");
    feed(8, "31");
    EXPECT_TRUE(g_fake.boxes.empty()) << "nothing was asked";
    EXPECT_EQ(LOBBY_VIEW_HOME, g_lobby_view);
    EXPECT_EQ(nullptr, g_srv_current_tourney);

    g_trn_pending_request = -6; // the player menu's visit: no refusal
    feed(7, "31\tFull.");
    EXPECT_TRUE(g_fake.boxes.empty());
    EXPECT_EQ(-6, g_trn_pending_request);

    g_trn_pending_request = 6;
    g_lobby_join_stage = 4;
    wait_for(117);
    feed(7, "31\t" + std::string(700, 'z'));
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ(std::string(511, 'z'), g_fake.boxes[0].text);
    EXPECT_EQ("Message", g_fake.boxes[0].caption);
    EXPECT_TRUE(g_fake.boxes[0].type & MB_ICONWARNING);
    EXPECT_EQ(nullptr, g_net_wait_window);
    EXPECT_TRUE(IsWindowEnabled(w));
    EXPECT_EQ(0, g_trn_pending_request);
    EXPECT_EQ(0, g_lobby_join_stage);

    g_trn_pending_request = 6;
    feed(7, "99\tFull.");
    ASSERT_EQ(2u, g_fake.boxes.size());
    char unknown[300] = "";
    lang_text("AE080", unknown, sizeof unknown);
    EXPECT_STRNE("", unknown);
    EXPECT_EQ(unknown, g_fake.boxes[1].text);
}

// Catches an entry that does not open the event's page: the view, the
// current record, the list kind of a team match, the tournament room, the
// 64 prepared board records, the saved list row, the free-seat sort, the
// marked row; and an unknown event that still changes the page.
TEST_F(TrnEntryEvents, EntryOpensTheEventsPage)
{
    TourneyRecord *t = record(32, 2);
    ASSERT_NE(nullptr, t);
    g_trn_pending_request = 6;
    g_lobby_list_top_row = 7;
    g_lobby_sort_by_free_seats = 1;
    g_lobby_marked_row = 3;
    g_lobby_join_stage = 4;
    g_lobby_table_tab = LOBBY_TAB_TOURNEYS;
    strcpy(g_lobby_tourney_texts[1], "stale");
    wait_for(117);
    feed(8, "32");
    EXPECT_EQ(nullptr, g_net_wait_window);
    EXPECT_TRUE(IsWindowEnabled(w));
    EXPECT_EQ(0, g_trn_pending_request);
    EXPECT_EQ(7, g_tbl_saved_list_top);
    EXPECT_EQ(0, g_lobby_list_top_row);
    EXPECT_EQ(LOBBY_VIEW_TOURNEY_PAGE, g_lobby_view);
    EXPECT_EQ(t, g_srv_current_tourney);
    EXPECT_EQ(LOBBY_TOURNEY_LIST_TEAM_MATCHES, g_lobby_tourney_list_mode);
    EXPECT_EQ(LOBBY_ROOM_TOURNEY, g_lobby_current_room);
    EXPECT_EQ(0, g_lobby_sort_by_free_seats);
    EXPECT_EQ(-1, g_lobby_marked_row);
    EXPECT_EQ(LOBBY_TAB_CLOSED, g_lobby_table_tab);
    EXPECT_STREQ("", g_lobby_tourney_texts[1]);
    EXPECT_EQ(1, g_deal_first_board);
    int records = 0;
    for (BoardRecord *r = g_res_board_records; r; r = r->next)
        records++;
    EXPECT_EQ(RES_EVENT_BOARDS, records);
    EXPECT_TRUE(g_fake.boxes.empty());

    // The player menu's visit of an event that is gone: the request ends,
    // the page stays.
    g_trn_pending_request = -6;
    g_lobby_join_stage = 4;
    feed(8, "77");
    EXPECT_EQ(0, g_trn_pending_request);
    EXPECT_EQ(0, g_lobby_join_stage);
    EXPECT_EQ(t, g_srv_current_tourney);
    EXPECT_TRUE(g_fake.boxes.empty()) << "only a pending entry shows AE080";
}

// Catches a 120 that ends a wait for another reply, or that leaves the
// end-of-board wait (1001) up; and 123 not marking the play done.
TEST_F(TrnEntryEvents, PlayDoneEndsOnlyTheEndOfBoardWait)
{
    TourneyRecord *t = record(33, 1);
    g_srv_current_tourney = t;
    wait_for(5);
    feed(120, "");
    EXPECT_EQ(1, t->play_done);
    EXPECT_NE(nullptr, g_net_wait_window) << "a wait for a seat goes on";
    EXPECT_EQ(5, g_net_wait_kind);
    EXPECT_FALSE(IsWindowEnabled(w));
    DestroyWindow(g_net_wait_window);
    EnableWindow(w, TRUE);

    t->play_done = 0;
    g_srv_wait_from_chat = 1; // with no chat dialog open the main window gets the focus
    wait_for(1001);
    feed(120, "");
    EXPECT_EQ(1, t->play_done);
    EXPECT_EQ(nullptr, g_net_wait_window);
    EXPECT_EQ(0, g_net_wait_kind);
    EXPECT_TRUE(IsWindowEnabled(w));
    EXPECT_EQ(w, GetFocus());
    EXPECT_EQ(0, g_srv_wait_from_chat);

    t->play_done = 0;
    feed(123, "");
    EXPECT_EQ(1, t->play_done);
}

// Catches running values and round results that miss the current record,
// board record or last key on the way through the dispatcher.
TEST_F(TrnEntryEvents, RunningValuesAndRoundResultsReachTheCurrentEvent)
{
    TourneyRecord *t = record(34, 1);
    g_trn_pending_request = 6;
    feed(8, "34");
    ASSERT_EQ(t, g_srv_current_tourney);
    t->play_done = 1;
    feed(121, "9\t3\t2\t1\t\t\tY");
    EXPECT_EQ(9, t->table_number);
    EXPECT_EQ(1, t->play_done) << "a phase change from 0 keeps it";
    feed(121, "9\t3\t3\t1\t\t\tY");
    EXPECT_EQ(0, t->play_done) << "a phase change from 2 clears it";
    ASSERT_NE(nullptr, g_res_board_records);
    g_res_board_records->key = 4001;
    feed(125, "2\t3\t4001=3NS=\tbroken");
    EXPECT_EQ(2, t->round);
    EXPECT_STREQ("3NS=", g_res_board_records->rows[0].names[0]);
    EXPECT_EQ(4001, g_trn_last_result_key);
}

// Catches an event end at the lobby's home that does not bring the home
// page back with the display flag saved, that leaves the current record's
// play marked done, or that does not wait for the server's seat (kind 5).
TEST_F(TrnEntryEvents, EventOverAtHomeWaitsForTheNextSeat)
{
    TourneyRecord *t = record(35, 2);
    g_srv_current_tourney = t;
    t->play_done = 1;
    g_lin_display_flag = 0;
    g_paint_link_count = 3;
    g_lobby_list_top_row = 5;
    g_lobby_relayout = 0;
    g_srv_board_finished = 1;
    g_lobby_tourney_list_mode = LOBBY_TOURNEY_LIST_TOURNEYS;
    strcpy(g_lobby_tourney_list_filter, "filter");
    feed(119, "");
    EXPECT_EQ(LOBBY_VIEW_HOME, g_lobby_view);
    EXPECT_EQ(4, g_lobby_join_stage);
    EXPECT_STREQ("", g_lobby_tourney_list_filter);
    EXPECT_EQ(0, g_lin_display_flag_saved);
    EXPECT_EQ(1, g_lin_display_flag);
    EXPECT_EQ(-1, g_paint_link_count);
    EXPECT_EQ(0, g_lobby_list_top_row);
    EXPECT_EQ(1, g_lobby_relayout);
    EXPECT_EQ(0, g_srv_board_finished);
    EXPECT_EQ(0, t->play_done);
    EXPECT_EQ(t, g_srv_current_tourney) << "the event stays current";
    EXPECT_EQ(LOBBY_TOURNEY_LIST_TEAM_MATCHES, g_lobby_tourney_list_mode);
    EXPECT_EQ(LOBBY_VIEW_TABLE, g_net_pending_view);
    EXPECT_EQ(1, g_net_pending_seat);
    EXPECT_EQ(5, g_net_wait_kind);
    EXPECT_NE(nullptr, g_net_wait_window);
}

// The leave commands at an event's end, as the real main window takes them.
int g_leave_commands;
WNDPROC g_main_procedure;
LRESULT CALLBACK counting_procedure(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    if (message == WM_COMMAND && LOWORD(wp) == CMD_LEAVE_TABLE)
        g_leave_commands++;
    return CallWindowProcA(g_main_procedure, window, message, wp, lp);
}

// Catches the event's end hanging the program: a registered player at a
// table view refuses every leave command, so a loop without a bound never
// returns. Also catches a hand left face up without a current event.
TEST_F(TrnEntryEvents, EventOverStopsLeavingWhenTheTableNeverLetsGo)
{
    TourneyRecord *t = record(36, 1);
    t->my_state = 2;
    g_srv_current_tourney = t;
    g_lobby_view = LOBBY_VIEW_TABLE;
    g_net_own_seat = 1;
    g_leave_commands = 0;
    g_main_procedure =
        (WNDPROC)SetWindowLongPtrA(w, GWLP_WNDPROC, (LONG_PTR)counting_procedure);
    feed(119, "");
    SetWindowLongPtrA(w, GWLP_WNDPROC, (LONG_PTR)g_main_procedure);
    EXPECT_EQ(4, g_leave_commands);
    EXPECT_EQ(LOBBY_VIEW_TABLE, g_lobby_view);
    EXPECT_EQ(5, g_net_wait_kind) << "the wait for a seat still opens";

    // Without a current event the hands go face down.
    if (g_net_wait_window)
        DestroyWindow(g_net_wait_window);
    g_srv_current_tourney = nullptr;
    g_lobby_view = LOBBY_VIEW_HOME;
    tbl_set_all_hands_visible(-1);
    feed(119, "");
    for (int seat = 1; seat <= 4; seat++)
        EXPECT_EQ(1, tbl_hand_visible(seat)) << seat;
}

// ---- The call and card messages as the scripted server receives them ----


void robot_in_seat(int seat, bool on)
{
    const int robot = 900 + seat;
    snprintf(g_srv_player_names[robot], SRV_NAME_SIZE, "~~R%d", seat);
    g_srv_table_seats[seat] = on ? robot : 0;
}

// Catches a wrong byte in any message (the level and strain sent without
// their +1, the alert's +10 missing), an explanation not sent after the
// four bytes or sent twice, the card's tag missing from the movie text, its
// text position or speech, or added after the send, a robot's dummy card sent for dummy's seat rather
// than declarer's, and a robot message sent while no seat is on turn or
// for a seat no robot holds.
TEST_F(TrnEntryEvents, CallsAndCardsLeaveByteExact)
{
    const std::vector<Bytes> expected = {
        bytes_of({7, 1, 1, 2}),              // pass
        bytes_of({7, 1, 12, 1}, "15-17"),    // alerted 1NT with its explanation
        bytes_of({7, 1, 2, 3}),              // 1H: the explanation went with 1NT
        bytes_of({7, 2, 3, 13}),             // the queen of hearts
        bytes_of({15, 'z', 12, 3, 1, 7, 2, 2, 3}), // the robot declarer plays dummy's spade 2
    };
    Bytes all = pack_of(expected);
    CreateDirectoryA("trn_entry_send", nullptr);
    ASSERT_TRUE(SetCurrentDirectoryA("trn_entry_send"));
    std::ofstream("vrxver.ini") << "[NETWORK]\r\nServerHostName1=127.0.0.1\r\n";
    ASSERT_EQ(1, net_start_adapter(GetModuleHandleA(nullptr)));
    const int port = free_loopback_port();
    WireServer server("send");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\nexpect " +
                             hex_of(expected.back()) + " 20000\nclose\n"));
    g_net_connection = net_open_connection(w, TBL_MSG_RECEIVE, "", port);
    ASSERT_GT(g_net_connection, 0);
    g_lobby_view = LOBBY_VIEW_TABLE;
    g_net_own_seat = 1;

    g_net_call_explanation[0] = 0;
    g_tbl_call_alert = 0;
    match_send_call_or_card(1, 0, 1, 0);
    g_tbl_call_alert = 1;
    strcpy(g_net_call_explanation, "15-17");
    match_send_call_or_card(1, 1, 0, 0);
    EXPECT_STREQ("", g_net_call_explanation) << "cleared after sending";
    g_tbl_call_alert = 0;
    match_send_call_or_card(1, 1, 2, 0);

    strcpy(g_lin_movie_text, "pc|s2|");
    g_prob_trick_number = 1;
    g_prob_trick_position = 2;
    match_send_call_or_card(2, 2, 12, 0);
    EXPECT_STREQ("pc|s2|pc|hQ|", g_lin_movie_text);
    EXPECT_EQ(12, g_app_text_length);
    EXPECT_EQ(11, g_lin_card_pos[1][2]) << "the tag's last character";
    EXPECT_STREQ("pc|hQ|", g_chat_spoken_tag) << "the tag goes to speech";

    // Robots: nothing while no seat is on turn, nothing for a human's seat.
    g_res_declarer = 1;
    g_prob_dummy_seat = 3;
    g_prob_seat_on_turn = 0;
    robot_in_seat(1, true);
    match_send_call_or_card(2, 1, 2, 1);
    g_prob_seat_on_turn = 4;
    g_app_robot_stop = 0;
    match_send_call_or_card(2, 1, 2, 1);
    EXPECT_EQ(1, g_app_robot_stop) << "the engine stops when it has no robot to play for";
    g_prob_seat_on_turn = 3;
    match_send_call_or_card(2, 1, 2, 1);
    robot_in_seat(1, false);

    EXPECT_EQ("ok", server.result(20000));
    EXPECT_EQ(hex_of(all), hex_of(without_keepalives(server.recorded())));
    net_close_connection(g_net_connection);
    g_net_connection = 0;
    SetCurrentDirectoryA("..");
}

} // namespace
