// The deal history under Wine: the pages of the user's own boards fed
// through the real dispatcher into the open "Bridge Movie" window, saved in
// the program folder's hands folder, shown again from there and deleted.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/net_wait.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_board_set.h"
#include "movie/movie_lobby_actions.h"
#include "movie/movie_window_rules.h"
#include "movie/win/deal_history_parse.h"
#include "movie/win/movie_window_win.h"
#include "paint/kit/paint_fonts.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"
#include "tourney/res_board_records.h"
#include "tourney/res_field_rules.h"
#include "tourney/trn_services.h"

namespace {

const char kDeal[] = "st||md|3SAKQJH432D432C432,ST987H765D765C765,S6543HAT98DT98CT98,|sv|o|";

// A deal message of a history page: 15, '<', two player bytes, '*', the
// record key, the own row, the board number less one, a flag, the deal.
std::string deal(int key, int own_row, int board_less_one)
{
    return std::string("\x0f<\x01\x01*") + std::to_string(key) + "," + std::to_string(own_row) + "," +
           std::to_string(board_less_one) + ",0," + kDeal;
}
// A result line of a record: the result, then the players of seats 1-4.
std::string result(char code, int key, const char *line)
{
    return std::string("\x0f") + code + std::to_string(key) + ",x" + line;
}
const std::string kEnd = "\x0f@";

class DealHistory : public ::testing::Test {
protected:
    TempFolder folder;
    std::string hands = folder / "hands";

    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        paint_create_fonts();
        CreateDirectoryA(hands.c_str(), nullptr);
        util_copy_text(g_app_folder, sizeof g_app_folder, folder.path().c_str());
        g_net_online = 1;
        g_lobby_view = -1;
        g_net_table_kind = -1;
        g_net_own_seat = -1;
        g_srv_current_tourney = nullptr;
        g_net_own_player = 5;
        util_copy_text(g_srv_player_names[5], SRV_NAME_SIZE, "me");
        g_srv_message_source = 0;
        srv_reset_collectors();
        net_queue_clear();
        g_fake.boxes.clear();
        g_srv_deferred_box.kind = -1;
        g_srv_deferred_box.text[0] = 0;
        g_movie_window_x = 400;
        g_movie_window_y = 10;
        g_movie_window_minimized = 0;
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_MOVIE_WINDOW, 0);
        ASSERT_TRUE(g_movie_window);
    }
    void TearDown() override
    {
        if (g_movie_window)
            DestroyWindow(g_movie_window);
        deal_close_history_file();
        res_clear_board_records();
        net_queue_clear();
        destroy_test_main_window();
        g_net_wait_kind = 0;
        g_net_online = 0;
        g_movie_history_kind = g_movie_history_request = g_movie_history_page = 0;
        g_deal_history_count = 0;
        g_app_folder[0] = 0;
        g_srv_player_names[5][0] = 0;
        g_lobby_movie_send_mode = 0;
    }

    // What "My IMPs" (61) or "My MPs" (60) leaves before the server answers.
    void ask(int kind)
    {
        g_movie_history_request = kind;
        g_movie_history_kind = 0;
        g_movie_history_page = 0;
        g_deal_history_count = 0;
        g_deal_history_sum = 0;
        g_deal_history_summed = 0;
        res_clear_board_records();
        g_net_wait_kind = 64;
    }
    static void feed(const std::string &message)
    {
        net_queue_message((int)message.size() + 1, (const unsigned char *)message.c_str());
        while (net_queue_not_empty())
            srv_dispatch_message();
    }
    static void feed_all(const std::vector<std::string> &messages)
    {
        for (const std::string &m : messages)
            feed(m);
    }
    static std::vector<BoardRecord *> records()
    {
        std::vector<BoardRecord *> list;
        for (BoardRecord *r = g_res_board_records; r; r = r->next)
            list.push_back(r);
        return list;
    }
    static bool more_enabled() { return IsWindowEnabled(GetDlgItem(g_movie_window, MOVIE_ID_MORE)) != FALSE; }
    static RECT window_rect()
    {
        RECT r;
        GetWindowRect(g_movie_window, &r);
        return r;
    }
    // A control's place in the window's client co-ordinates.
    static RECT control_rect(int id)
    {
        RECT r = {};
        HWND control = GetDlgItem(g_movie_window, id);
        if (!control)
            return r;
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, g_movie_window, (POINT *)&r, 2);
        return r;
    }
    static int window_width()
    {
        RECT r;
        GetWindowRect(g_movie_window, &r);
        return r.right - r.left;
    }
    std::string page_file(const char *name) const { return hands + "\\" + name; }
    static bool exists(const std::string &path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
    static std::string bytes_of(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void touch(const std::string &path) { std::ofstream(path, std::ios::binary) << "x"; }
};

// Two boards of an IMP list: board 1 where the user sat South (4S made,
// the other table 4S+1: 30 points, -1 IMP) and board 4 where the user sat
// West (3NT by West made vulnerable, 600, against 3NT-1, 100 the other
// way: 700 points, +12 IMPs).
const std::vector<std::string> kImpPage = {
    deal(101, 0, 0),
    result('?', 101, "4SN=,me,b,c,d,"),
    result('?', 101, "4SN+1,p,q,r,s,"),
    deal(102, 0, 3),
    result('?', 102, "3NW=,a,ME,c,d,"),
    result('?', 102, "3NW-1,p,q,r,s,"),
    kEnd,
};

// Catches: the page not saved byte for byte (messages back to back without
// their NULs) under "hands\<user>_0"; the records not made or not given
// their results; the first record not shown with its seat names; the wait
// left open; the list panel not opened (the window 351 pixels wider); the
// list kind not taken from the request; the user's East-West board adding
// the North-South result (the average would be -1 and not 5.5 IMPs);
// "More" enabled for a page of two deals.
TEST_F(DealHistory, ServerPageSavedShownAndAveraged)
{
    // The narrow window of the composer (no board-set editor beside it).
    DestroyWindow(g_movie_window);
    g_lobby_movie_send_mode = 1;
    movie_open_window();
    ASSERT_TRUE(g_movie_window);
    const int width = window_width();
    ASSERT_LT(width, 400);
    const RECT before = window_rect(), send_before = control_rect(MOVIE_ID_SEND);
    ask(61);
    feed_all(kImpPage);

    std::string expected;
    for (const std::string &m : kImpPage)
        expected += m;
    EXPECT_EQ(bytes_of(page_file("me_0")), expected);
    const std::vector<BoardRecord *> list = records();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->board_number, 1);
    EXPECT_EQ(list[1]->board_number, 4);
    EXPECT_EQ(list[0]->row_count, 2);
    EXPECT_EQ(list[0], g_movie_shown_record);
    EXPECT_EQ(list[0], g_movie_selected_record);
    EXPECT_EQ(list[0], g_movie_list_first_record);
    EXPECT_STREQ(g_movie_board_text, list[0]->deal_text);
    EXPECT_STREQ(g_movie_seat_names[1], "me");
    EXPECT_STREQ(g_movie_seat_names[4], "d");
    EXPECT_EQ(g_net_wait_kind, 0);
    // The panel opened: the window grew to the left, its right edge stayed
    // and the buttons moved right by the panel's width.
    const RECT after = window_rect();
    EXPECT_EQ(after.left, before.left - MOVIE_CONTENT_OFFSET);
    EXPECT_GE(after.right - after.left, width + MOVIE_CONTENT_OFFSET - 2);
    EXPECT_EQ(control_rect(MOVIE_ID_SEND).left, send_before.left + MOVIE_CONTENT_OFFSET);
    EXPECT_EQ(g_movie_history_kind, 61);
    EXPECT_EQ(g_movie_history_request, 0);
    EXPECT_FLOAT_EQ(g_movie_history_average, 5.5f);
    EXPECT_FALSE(more_enabled());
    EXPECT_TRUE(g_fake.boxes.empty()) << "no message for a page with deals";
}

// Catches: the board number of a history deal not field 3 + 1, or its
// vulnerability not the duplicate rotation's (board 1 none, 4 both, 16
// East-West only).
TEST_F(DealHistory, BoardNumberAndVulnerabilityFromTheRotation)
{
    ask(60);
    feed_all({deal(1, 0, 0), deal(2, 0, 3), deal(3, 0, 15), kEnd});
    const std::vector<BoardRecord *> list = records();
    ASSERT_EQ(list.size(), 3u);
    struct Expect {
        int board, ns, ew;
    };
    const Expect want[] = {{1, 0, 0}, {4, 1, 1}, {16, 0, 1}};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(list[i]->board_number, want[i].board) << i;
        EXPECT_EQ(list[i]->vul_ns, want[i].ns) << "board " << want[i].board;
        EXPECT_EQ(list[i]->vul_ew, want[i].ew) << "board " << want[i].board;
    }
}

// Catches: the dispatcher parsing the 33rd deal or applying its results
// (the count must be raised by the store before the parser runs), or
// "More" not enabled exactly when the 33rd deal told of a further page.
TEST_F(DealHistory, ThirtyThreeDealsListThirtyTwoAndEnableMore)
{
    for (const int deals : {33, 32}) {
        ask(61);
        for (int key = 1; key <= deals; key++) {
            feed(deal(key, 0, key - 1));
            feed(result('?', key, "4SN=,me,b,c,d,"));
        }
        feed(kEnd);
        const std::vector<BoardRecord *> list = records();
        EXPECT_EQ(list.size(), 32u) << deals << " deals";
        int with_rows = 0;
        for (const BoardRecord *r : list)
            with_rows += r->row_count == 1;
        EXPECT_EQ(with_rows, 32) << deals;
        EXPECT_EQ(more_enabled(), deals == 33) << deals;
    }
}

// Catches: a page without deals not telling "No deals found." (deferred,
// caption "Message", icon 48), opening the list
// panel or leaving "More" on; with results but no own row, an IMP list's
// average other than 0 and a matchpoint list's other than 50%.
TEST_F(DealHistory, NoDealsAndNoOwnResults)
{
    const int width = window_width();
    EnableWindow(GetDlgItem(g_movie_window, MOVIE_ID_MORE), TRUE);
    ask(61);
    feed(kEnd);
    ASSERT_EQ(g_fake.boxes.size(), 1u) << "shown once the message is handled";
    EXPECT_EQ(g_fake.boxes[0].text, "No deals found.");
    EXPECT_EQ(g_fake.boxes[0].caption, "Message");
    EXPECT_EQ(g_fake.boxes[0].type & MB_ICONMASK, (UINT)MB_ICONEXCLAMATION);
    EXPECT_FALSE(more_enabled());
    EXPECT_EQ(window_width(), width);
    EXPECT_EQ(g_net_wait_kind, 0);

    for (const int kind : {61, 60}) {
        ask(kind);
        feed_all({deal(7, -1, 0), kEnd});
        ASSERT_EQ(records().size(), 1u);
        EXPECT_FLOAT_EQ(g_movie_history_average, kind == 61 ? 0.0f : 50.0f) << kind;
    }
}

// Catches: a saved page not rebuilt from its file (records, results, the
// first deal shown), the average or "More" changed by showing a saved page
// again, a page not saved reported as shown; a saved page that lost its
// end message showing a deal.
TEST_F(DealHistory, SavedPagesShownAgain)
{
    ask(61);
    feed_all(kImpPage);
    g_movie_history_page = 1;
    g_net_wait_kind = 64;
    feed_all({deal(201, 0, 6), result('?', 201, "1NN=,me,b,c,d,"), kEnd});
    ASSERT_TRUE(exists(page_file("me_1")));
    const float average = g_movie_history_average;

    g_movie_history_page = 0;
    res_clear_board_records();
    ASSERT_EQ(1, deal_load_history_page());
    std::vector<BoardRecord *> list = records();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->board_number, 4);
    EXPECT_EQ(list[1]->row_count, 2);
    EXPECT_EQ(g_movie_shown_record, list[0]);
    EXPECT_STREQ(g_movie_board_text, list[0]->deal_text);
    EXPECT_FLOAT_EQ(g_movie_history_average, average);
    EXPECT_EQ(g_deal_history_count, 2);

    g_movie_history_page = 2;
    res_clear_board_records();
    EXPECT_EQ(0, deal_load_history_page()) << "page 2 was never sent";

    // Page 1 cut before its end message: the record comes back, nothing is shown.
    const std::string cut = deal(301, 0, 8) + result('?', 301, "2HS=,me,b,c,d,") + deal(302, 0, 9);
    std::ofstream(page_file("me_1"), std::ios::binary) << cut;
    g_movie_history_page = 1;
    res_clear_board_records();
    g_movie_shown_record = nullptr;
    ASSERT_EQ(1, deal_load_history_page());
    list = records();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->board_number, 9);
    EXPECT_EQ(g_movie_shown_record, nullptr);
}

// Catches: the delete stopping at the first missing page (pages after a
// gap left on disk), deleting another user's pages, or a page being
// written at the end of the connection left open and so not deleted.
TEST_F(DealHistory, DeleteTakesEveryPageWhateverTheGaps)
{
    for (const char *name : {"me_0", "me_1", "me_5", "me_99", "other_0"})
        touch(page_file(name));
    ask(61);
    feed(deal(1, 0, 0)); // a page under way: me_0 open for writing
    deal_delete_hand_history();
    for (const char *name : {"me_0", "me_1", "me_5", "me_99"})
        EXPECT_FALSE(exists(page_file(name))) << name;
    EXPECT_TRUE(exists(page_file("other_0")));
}

// Catches: a page file that cannot be written (a folder stands in its
// place) or a user name that may not name a file ("..\x", "CON") stopping
// the page from being shown, or a file made outside the hands folder.
TEST_F(DealHistory, UnwritablePageStillShown)
{
    CreateDirectoryA(page_file("me_0").c_str(), nullptr);
    ask(61);
    feed_all(kImpPage);
    EXPECT_EQ(records().size(), 2u);
    EXPECT_FLOAT_EQ(g_movie_history_average, 5.5f);
    RemoveDirectoryA(page_file("me_0").c_str());
    EXPECT_EQ(0, deal_load_history_page()) << "nothing was saved";

    for (const char *name : {"..\\x", "CON"}) {
        util_copy_text(g_srv_player_names[5], SRV_NAME_SIZE, name);
        ask(61);
        feed_all(kImpPage);
        EXPECT_EQ(records().size(), 2u) << name;
        EXPECT_FALSE(exists(folder / "x_0")) << name;
        EXPECT_FALSE(exists(page_file("CON_0"))) << name;
    }
}

} // namespace

namespace {

// A table score (MSG_TABLE_SCORE): 15, 8, the player in two bytes, the text.
std::string table_score(const std::string &text)
{
    return std::string("\x0f\x08\x01\x02") + text;
}

} // namespace

// Catches: a table's running score read into the wrong totals by table
// kind: at a team table (kind 5) the four team IMP totals in order; at a
// rubber table (kind 3) the totals, the two above-the-line and the four
// below-the-line scores, and the vulnerability then not following a game
// made; at an IMP pairs table (kind 8) field 3 not the boards scored, and
// a new start (0) not clearing the board records.
TEST_F(DealHistory, RunningScoresByTableKind)
{
    g_lobby_view = -4;
    g_net_table_kind = 5;
    feed(table_score("3,4,5,6,7"));
    EXPECT_EQ(g_res_team_imp_totals[0][0], 3);
    EXPECT_EQ(g_res_team_imp_totals[0][1], 4);
    EXPECT_EQ(g_res_team_imp_totals[1][0], 5);
    EXPECT_EQ(g_res_team_imp_totals[1][1], 6);

    g_net_table_kind = 3;
    g_deal_vul_ns = g_deal_vul_ew = 0;
    feed(table_score("120,60,40,30,100,0,0,70"));
    EXPECT_EQ(g_rules_ns_total, 120);
    EXPECT_EQ(g_rules_ew_total, 60);
    EXPECT_EQ(g_rules_rubber_above[0], 40);
    EXPECT_EQ(g_rules_rubber_above[1], 30);
    EXPECT_EQ(g_rules_rubber_below[0][0], 100);
    EXPECT_EQ(g_rules_rubber_below[0][1], 0);
    EXPECT_EQ(g_rules_rubber_below[1][0], 0);
    EXPECT_EQ(g_rules_rubber_below[1][1], 70);
    EXPECT_EQ(g_deal_vul_ns, 1) << "North-South made a game";
    EXPECT_EQ(g_deal_vul_ew, 0);

    g_net_table_kind = 8;
    g_rules_ns_total = 500;
    feed(table_score("900,0,3"));
    EXPECT_EQ(g_rules_ns_total, 500) << "a pairs table's totals grow with its own boards";
    EXPECT_EQ(g_res_boards_scored, 3);
    EXPECT_EQ(g_srv_seat_flags[5], 1);
    ASSERT_NE(nullptr, res_create_board_record(9, 0, 0, 0, kDeal, -1));
    feed(table_score("0,0,0"));
    EXPECT_EQ(g_rules_ns_total, 0);
    EXPECT_EQ(g_res_boards_scored, 0);
    EXPECT_EQ(g_res_board_records, nullptr) << "a new start clears the board records";
    g_srv_seat_flags[5] = 0;
}
