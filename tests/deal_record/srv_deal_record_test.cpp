// The table's deal record from the server through the real main window and
// a real connection to the scripted server: the user "alice" logs in, sits
// South at a running deal (the test puts her there, as the seat and deal
// messages would), then the server streams the record: "||" replaces it,
// '|' appends to it. The test reads the record, the deal the interpreter
// rebuilt from it and what the table did with it.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_tables.h"
#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_tables.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_mouse.h"
#include "tests/srv/srv_online_session.h"
#include "tests/srv/srv_user_messages.h"
#include "tourney/trn_services.h"
#include "trainer/prob_play.h"

namespace {

// North deals; South (the user) holds the first hand.
const char k_deal[] =
    "pn|alice,bob,carol,dave|md|3SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|";

std::string replace(const std::string &record)
{
    return "7c7c" + hex_text(record);
}
std::string append(const std::string &text)
{
    return "7c" + hex_text(text);
}

std::string login_script(int port)
{
    return "listen " + std::to_string(port) + "\naccept\nsend 01" + number(7) + " " +
           user(3, 20, "bob") + " 1f01\n";
}

class DealRecord : public OnlineSessionTest {
public:
    void SetUp() override
    {
        open_stage("record", "record.checked", "pw 1");
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.c_str());
        start_adapter();
        memset(g_chat_sounds_played, 0, sizeof g_chat_sounds_played);
        g_chat_spoken_tag[0] = 0;
        g_lin_movie_text[0] = 0;
        g_app_text_length = 0;
    }
    void TearDown() override
    {
        g_net_own_seat = -1;
        g_net_table_kind = -1;
        g_srv_deal_state = 0;
        g_srv_deal_running = 0;
        g_srv_board_finished = 0;
        g_tbl_bidbox_open = 0;
        g_lin_movie_text[0] = 0;
        g_app_text_length = 0;
        g_lin_text_source = LIN_SOURCE_NETWORK;
        close_stage();
        DeleteFileA("seated");
    }
    // Logs in, sits the user South at a running deal of an ordinary table,
    // then lets the server send the messages (one line of the script).
    void play(const char *name, const std::string &messages, void (*before)() = nullptr)
    {
        int port = free_loopback_port();
        server_ = std::make_unique<WireServer>(name);
        ASSERT_TRUE(server_->start(login_script(port) + "wait_file seated 30000\nsend " + messages +
                                   "\nsend 0f70024100\n" + hold_then_close()));
        connect(port);
        ASSERT_TRUE(pump_until([] { return g_net_online == 1 && g_net_wait_kind == 0; }, 10000));
        g_lobby_view = -4;
        g_lobby_current_room = -1;
        g_net_own_seat = 1;
        g_net_table_kind = 1;
        g_srv_deal_state = 4333;
        g_srv_deal_running = 1;
        if (before)
            before();
        std::ofstream("seated") << "1";
        ASSERT_TRUE(until_ping_answered(*server_));
    }
    std::string finish() { return release(*server_); }

private:
    std::unique_ptr<WireServer> server_;
};

TEST_F(DealRecord, TwoAppendsShowTheStateAfterTheLast)
{
    // Catches: an append run from where the last run stopped instead of
    // from the record's start (calls entered twice or lost), the record not
    // extended, the bidding box not opened when the auction comes round to
    // the user, the my-turn sound not played; the server's "|~" (no record
    // to send) appended to the record as if it were deal text.
    play("record_appends", replace(k_deal) + " " + append("mb|1C|") + " 7c7e " + append("mb|p|"));
    EXPECT_EQ(std::string(k_deal) + "mb|1C|mb|p|", g_lin_movie_text);
    EXPECT_EQ((int)strlen(g_lin_movie_text), g_app_text_length);
    EXPECT_EQ(2, g_tbl_calls_total);
    EXPECT_EQ(1, deal_auction_cell(1, 2).level) << "North's 1C";
    EXPECT_EQ(4, deal_auction_cell(1, 2).kind);
    EXPECT_EQ(1, deal_auction_cell(1, 3).kind) << "East's pass";
    EXPECT_EQ(1, g_prob_seat_on_turn) << "South calls next";
    EXPECT_EQ(13, tbl_count_cards_held(1));
    EXPECT_EQ(1, g_tbl_bidbox_open);
    EXPECT_GE(g_chat_sounds_played[SOUND_MYTURN], 1);
    EXPECT_EQ("ok", finish());
}

TEST_F(DealRecord, BiddingBoxStaysShutWhenAnotherSeatIsOnTurn)
{
    // Catches: the bidding box opened (or the my-turn sound played) for a
    // seat other than the user's.
    play("record_not_my_turn", replace(k_deal) + " " + append("mb|1C|"));
    EXPECT_EQ(4, g_prob_seat_on_turn) << "East calls next";
    EXPECT_EQ(0, g_tbl_bidbox_open);
    EXPECT_EQ(0, g_chat_sounds_played[SOUND_MYTURN]);
    EXPECT_EQ("ok", finish());
}

TEST_F(DealRecord, ReplaceAtTheAuctionStartAnnouncesTheFirstCallAgain)
{
    // Catches: a replacing record that stands right after the first call
    // not announcing it again, a pass announced as anything but "mb|P|",
    // the explanation-request marks kept.
    play("record_first_call", replace(std::string(k_deal) + "mb|p|"),
         [] { g_tbl_explanation_request_marks[1][2] = 1; });
    EXPECT_STREQ("mb|P|", g_chat_spoken_tag);
    EXPECT_EQ(0, g_tbl_explanation_request_marks[1][2]);
    EXPECT_EQ(1, g_tbl_calls_total);
    EXPECT_EQ("ok", finish());
}

TEST_F(DealRecord, TextAppendedAfterAFinishedBoardIsDropped)
{
    // Catches: text appended while the board is finished still extending
    // the record; the next replacing record not taken, not ending the
    // finished state, or not shuffling for the new board.
    play("record_finished", append("mb|1C|") + " " + replace(k_deal),
         [] {
             g_srv_board_finished = 1;
             strcpy(g_lin_movie_text, "md||");
         });
    EXPECT_EQ(std::string(k_deal), g_lin_movie_text);
    EXPECT_EQ(0, g_tbl_calls_total);
    EXPECT_EQ(0, g_srv_board_finished);
    EXPECT_EQ(1, g_chat_sounds_played[SOUND_SHUFFLE]);
    EXPECT_EQ("ok", finish());
}

TEST_F(DealRecord, TheRecordNeverGrowsPastItsBuffer)
{
    // Catches: an append written past the 500,000-byte movie text, or cut
    // into a half tag; the session not going on after the refusal.
    // 499,994 bytes: a pass (5) fills the buffer to its last byte before
    // the NUL, a bid (6) does not fit.
    static std::string full;
    full = std::string(k_deal) + "nt|";
    full += std::string(499994 - full.size(), 'x');
    play("record_bound", append("mb|1C|") + " " + append("mb|p|"), [] {
        strcpy(g_lin_movie_text, full.c_str());
        g_app_text_length = (int)full.size();
    });
    EXPECT_EQ(full + "mb|p|", g_lin_movie_text) << "the pass fits, the bid did not";
    EXPECT_EQ(LIN_MOVIE_TEXT_SIZE - 1, g_app_text_length);
    EXPECT_EQ("ok", finish());
}

TEST_F(DealRecord, ServerRecordRunsNoFileLinkOrQuitTags)
{
    // Catches: the server's record run as if the user had opened it (the
    // source left at the local file opened before): its quit tag closing
    // the main window, its link tag taken as the file to open next.
    play("record_network", replace(std::string(k_deal) + "lf|next.lin|ep||"),
         [] { g_lin_text_source = LIN_SOURCE_LOCAL; });
    pump_pending();
    EXPECT_TRUE(IsWindow(w)) << "the quit tag closed the main window";
    EXPECT_EQ(LIN_SOURCE_NETWORK, g_lin_text_source);
    EXPECT_STREQ("", g_lin_link_name);
    EXPECT_EQ(13, tbl_count_cards_held(3)) << "the deal itself was run";
    EXPECT_EQ("ok", finish());
}

} // namespace

namespace {

// A two-board team match as the server sends it to a table: the header,
// both rooms' results (board 1: 4S by North made in the open room, one down
// in the closed room), and each room's boards.
const char k_match[] =
    "vg|Final,Set 1,I,1,2,Lions,0,Tigers,0|rs|4SN=,4SN-1,,|pn|a,b,c,d,e,f,g,h|pg||"
    "qx|o1|md|3SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|pg||"
    "qx|c1|md|3SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|pg||";

int g_case_kind, g_case_operator;

// The match sent as a long record to a table of that kind, with totals of
// an earlier match standing.
class MatchRecord : public DealRecord {
protected:
    void load(const char *name, int kind, int broadcast_operator)
    {
        g_case_kind = kind;
        g_case_operator = broadcast_operator;
        play(name, "7c7e" + hex_text(k_match) + "00 0b00", [] {
            g_net_table_kind = g_case_kind;
            g_net_broadcast_operator = g_case_operator;
            g_srv_match_text_loaded = 0;
            g_res_team_imp_totals[0][0] = g_res_team_imp_totals[1][1] = 7;
        });
    }
    void TearDown() override
    {
        g_net_broadcast_operator = 0;
        g_srv_match_text_loaded = 0;
        g_rules_board_remap_on = 0;
        memset(g_res_team_imp_totals, 0, sizeof g_res_team_imp_totals);
        DealRecord::TearDown();
    }
};

// Catches: a team match at a practice table of prepared deals not loaded
// for comparison (the flag left 0, the room totals of an earlier match
// kept, the results not read, the rooms' boards not indexed, so "md|*1|"
// would deal nothing).
TEST_F(MatchRecord, AtAPracticeTableItIsLoadedForComparison)
{
    load("match_practice", 5, 0);
    EXPECT_EQ(1, g_srv_match_text_loaded);
    EXPECT_EQ(0, g_res_team_imp_totals[0][0]);
    EXPECT_EQ(0, g_res_team_imp_totals[1][1]);
    EXPECT_EQ(10, g_deal_result_tricks[0][0]);
    EXPECT_EQ(9, g_deal_result_tricks[1][0]);
    // Each room's board 1 is dealt from the text after its own "md|".
    const std::string text(k_match);
    EXPECT_EQ((int)text.find("md|3SAK") + 3, g_tbl_set_board_offsets[0][0]);
    EXPECT_EQ((int)text.find("md|3SAK", text.find("qx|c1|")) + 3, g_tbl_set_board_offsets[1][0]);
    EXPECT_EQ(-1, g_tbl_set_board_offsets[0][1]) << "board 2 has no page";
    EXPECT_EQ("ok", finish());
}

// Catches: the flag set (and the room totals cleared) at a table that does
// not replay the match: an ordinary table, or the broadcast operator's,
// whose match is his own broadcast.
TEST_F(MatchRecord, AtAnOrdinaryTableItIsNot)
{
    load("match_ordinary", 1, 0);
    EXPECT_EQ(0, g_srv_match_text_loaded);
    EXPECT_EQ(7, g_res_team_imp_totals[0][0]);
    EXPECT_EQ("ok", finish());
}

TEST_F(MatchRecord, ForTheBroadcastOperatorItIsNot)
{
    load("match_operator", 5, 1);
    EXPECT_EQ(0, g_srv_match_text_loaded);
    EXPECT_EQ("ok", finish());
}

} // namespace
