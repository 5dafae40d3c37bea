// Deal text from the server after the user opened a file of his own: each
// path that runs server text (the money deal, the table's deal record, the
// table's record run again at a seat change, the table set up at a join and
// stepped on) is fed a deal holding the items that act outside the deal:
// the quit item, the language, a linked file and a picture opened at the
// step's end. The real dispatcher and main window run them, over an idle
// link to the scripted server, with the program's own movie host; only the
// items the host would open (windows, the shell) are recorded instead.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_host.h"
#include "movie/win/lin_host_win.h"
#include "movie/lin_interp.h"
#include "settings/cfg_settings.h"
#include "tests/srv/srv_online_session.h"

namespace {

const int kMe = 7, kBob = 21;

// A deal South can hold, then items that act outside the deal: the quit
// item and a picture opened at the step's end, or a linked file (which
// ends the run, so it goes alone).
const char k_deal[] =
    "pn|alice,bob,carol,dave|md|3SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|";
const char *const k_outside[] = {"ep||db|diagram.bmp|", "lf|next.lin|"};
// The language item counts only as the text's first item.
std::string server_text(const char *items)
{
    return std::string("sl|Deutsch|") + k_deal + items;
}
// What the linked file would show, had it been opened.
const char k_linked_marker[] = "nt|the linked file|";

const char k_quit_question[] = "Do you really want to leave Corvane?";

std::string player_bytes(int player)
{
    uint8_t b[2];
    net_player_bytes_encode(player, b);
    return std::string((const char *)b, 2);
}

// The same player in the server's table messages (type 9): one-based.
std::string table_player_bytes(int player)
{
    uint8_t b[2];
    net_player_bytes_encode_one(player, b);
    return std::string((const char *)b, 2);
}

// The items the host would open in a window or with the shell, by kind and
// name; the main picture ("bm", allowed from the server) is left out.
std::vector<std::string> g_opened;
LinHost g_host;

void record_item(void *, int kind, int, const char *name)
{
    if (kind != LIN_OPEN_PICTURE)
        g_opened.push_back(std::to_string(kind) + ":" + name);
}
void record_picture(void *, int, const char *path, const char *)
{
    g_opened.push_back(std::string("picture:") + path);
}

class ServerText : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("text", "text.go", server_, port_);
        if (HasFatalFailure())
            return;
        lobby_install_table_effects();
        // The program's host, with the opening of items recorded.
        g_host = *g_lin_host;
        g_host.open_item = record_item;
        g_host.load_picture = record_picture;
        lin_set_host(&g_host);
        g_opened.clear();
        g_fake.box_answer = IDNO;     // a quit question, if asked, keeps the window

        // The linked file where an online link looks for it, and the user's
        // own file, opened as he opens one: its text has local trust.
        CreateDirectoryA("temp", nullptr);
        std::ofstream("temp\\next.lin") << std::string(k_deal) + k_linked_marker;
        std::ofstream("local.lin") << std::string(k_deal) + "nt|my own deal|";
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s\\local.lin", folder_.c_str());
        movie_open_file();
        ASSERT_EQ(LIN_SOURCE_LOCAL, lin_loaded_source()) << "the user's file did not open";
        language_ = g_cfg_ui_language;

        g_net_online = 1;
        g_net_own_player = kMe;
        strcpy(g_srv_player_names[kMe], "alice");
        strcpy(g_srv_player_names[kBob], "bob");
        g_fake.boxes.clear();
    }
    void TearDown() override
    {
        lin_set_host(nullptr);
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_srv_player_names[kMe][0] = g_srv_player_names[kBob][0] = 0;
        g_net_own_seat = -1;
        g_net_table_kind = -1;
        g_srv_deal_state = 0;
        g_srv_deal_running = 0;
        g_lin_movie_text[0] = 0;
        g_app_text_length = 0;
        std::ofstream("text.go") << "stop\n";
        server_.result(3000);
        close_stage();
    }
    // Sets the record the table holds (as its messages built it).
    static void hold_record(const std::string &record)
    {
        util_copy_text(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, record.c_str());
        g_app_text_length = (int)strnlen(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE);
    }
    // Nothing outside the deal happened: no quit question (and the window
    // is still there), the language is the same, the linked file was
    // not opened, no item was opened; the text now loaded has network trust.
    void expect_nothing_outside_the_deal()
    {
        pump_pending();                       // a posted quit would ask now
        for (const FakeBox &box : g_fake.boxes)
            EXPECT_EQ(std::string::npos, box.text.find(k_quit_question)) << "the quit item asked";
        EXPECT_TRUE(IsWindow(w)) << "the main window closed";
        EXPECT_EQ(language_, g_cfg_ui_language) << "the language item chose a language";
        EXPECT_EQ(nullptr, strstr(g_lin_movie_text, k_linked_marker)) << "the linked file opened";
        EXPECT_STREQ("", g_lin_link_name) << "the link kept for opening";
        EXPECT_EQ(std::vector<std::string>{}, g_opened) << "an item of the server text opened";
        EXPECT_EQ(LIN_SOURCE_NETWORK, lin_loaded_source());
    }

    WireServer server_{"text"};
    int port_ = 0;
    int language_ = 0;
};

// Fault: the money deal (server message 15 'v' 17 2) run with the trust of
// the file the user opened last: its quit item asks "Do you really want to
// leave Corvane?", its linked file opens, its picture opens.
TEST_F(ServerText, MoneyDealActsOnlyInsideTheDeal)
{
    g_lobby_view = -4;
    g_lobby_current_room = 90;
    g_net_table_kind = 1;
    for (const char *items : k_outside) {
        SCOPED_TRACE(items);
        dispatch(std::string("\x0f" "v\x11\x02" "a\x01" "b\x01" "xx", 10) + server_text(items));
        EXPECT_EQ(13, tbl_count_cards_held(1)) << "the deal itself was not run";
        expect_nothing_outside_the_deal();
    }
}

// Fault: the table's deal record (server message "||") run with local trust.
TEST_F(ServerText, DealRecordActsOnlyInsideTheDeal)
{
    g_lobby_view = -4;
    g_lobby_current_room = -1;
    g_net_own_seat = 1;
    g_net_table_kind = 1;
    g_srv_deal_state = 4333;
    g_srv_deal_running = 1;
    for (const char *items : k_outside) {
        SCOPED_TRACE(items);
        dispatch("||" + server_text(items));
        EXPECT_EQ(13, tbl_count_cards_held(1)) << "the deal itself was not run";
        expect_nothing_outside_the_deal();
    }
}

// Fault: the table's record, built from the server's messages, run again
// at the user's sit-down with the trust of the file he opened before.
TEST_F(ServerText, SeatChangeReplaysTheRecordInsideTheDeal)
{
    g_lobby_view = -4;
    g_lobby_current_room = 0;
    g_net_table_kind = 7;
    TableRecord *table = lobby_add_table(7, kBob, 0, 0, 0);
    ASSERT_NE(nullptr, table);
    g_srv_player_table[kBob] = g_srv_player_table[kMe] = table;
    lobby_count_shown_tables();
    for (const char *items : k_outside) {
        SCOPED_TRACE(items);
        hold_record(server_text(items));
        const int runs = g_lin_run_count;
        dispatch(std::string(1, 5) + player_bytes(kMe) + (char)3 + player_bytes(kBob));
        EXPECT_LT(runs, g_lin_run_count) << "the record was not run again";
        expect_nothing_outside_the_deal();
    }
}

// Fault: the table set up at the join run with local trust, so that the
// table's record from the server, stepped on as the table steps (with the
// source of the text loaded), still acts outside the deal.
TEST_F(ServerText, JoinedTableStepsInsideTheDeal)
{
    g_lobby_view = 1;
    g_lobby_current_room = 12;
    g_net_table_kind = -1;
    const std::string host = table_player_bytes(kBob);
    dispatch(std::string("\x09\x01", 2) + host + "\x07" + (char)(12 + 2) + "\x02");
    g_net_wait_kind = 3;
    dispatch(std::string("\x09\x03", 2) + host + table_player_bytes(kMe));
    ASSERT_EQ(-4, g_lobby_view) << "the join did not reach the table";
    EXPECT_EQ(LIN_SOURCE_NETWORK, lin_loaded_source());
    for (const char *items : k_outside) {
        SCOPED_TRACE(items);
        hold_record(server_text(items));
        movie_continue();
        expect_nothing_outside_the_deal();
    }
}

// Fault: a long record ("|~" and its pieces until 11 0) fills the movie
// text while the loaded source is still the user's file: a step the user
// takes before the last piece runs the server's pieces with local trust.
TEST_F(ServerText, ALongRecordStepsInsideTheDealBeforeItsLastPiece)
{
    g_lobby_view = -4;
    g_lobby_current_room = -1;
    g_net_table_kind = 1;
    dispatch("|~" + server_text(k_outside[0]));
    ASSERT_NE(nullptr, strstr(g_lin_movie_text, k_outside[0])) << "the first piece was not collected";
    EXPECT_EQ(LIN_SOURCE_NETWORK, lin_loaded_source()) << "the pieces kept the trust of the user's file";
    movie_continue();
    expect_nothing_outside_the_deal();
    dispatch(std::string("\x0b\x00", 2)); // the record's end
}

// Fault: a deal file in "temp" (where files from the server are kept) that
// a link of the table's text names, opened when the user clicks the link,
// ran with local trust, as if the user had chosen it: its quit item asked,
// its picture opened.
TEST_F(ServerText, AFileLinkedFromTheTableRunsWithNetworkTrust)
{
    g_lobby_view = -4;
    g_lobby_current_room = -1;
    g_net_table_kind = 1;
    std::ofstream("temp\\linked.lin") << std::string(k_deal) + k_outside[0];
    util_copy_text(g_tbl_link_target, sizeof g_tbl_link_target, "linked.lin");
    ASSERT_EQ(1, lin_open_linked_file(1)) << "the linked file did not open";
    EXPECT_EQ(13, tbl_count_cards_held(1)) << "the linked deal was not run";
    expect_nothing_outside_the_deal();
}

} // namespace
