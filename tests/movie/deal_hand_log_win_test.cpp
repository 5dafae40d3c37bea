// The hand log on real files under Wine, in a fresh program folder: the
// boards of a table appended as they end, the header put in front when the
// user leaves, the 65th board starting the next log, a header that cannot
// be written keeping the log as it was, a log the user deleted left
// deleted, and the chat log's lines.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <time.h>

#include <string>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_chat_log.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/deal_log_world.h"
#include "movie/lin_deal_state.h"
#include "movie/movie_board.h"
#include "movie/movie_lobby_actions.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"
#include "tourney/res_board_records.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"

namespace {

bool exists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

int count_of(const std::string &text, const std::string &what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

// The board every test plays: East's 4H made after the lead of the spade
// ace and a whole first trick.
const char kRecord[] = "pn|alice,erin,bob,dave|md|3SAKQ7H52D864C9763,S864HKQ98DKQ5CA84,SJ932H74DJT93CQJT,|"
                       "mb|p|mb|1H|mb|1S|mb|4H|mb|p|mb|p|mb|p|pc|SA|pc|S4|pc|S2|pc|S5|pc|SK|";

class HandLog : public ::testing::Test {
protected:
    TempFolder folder;
    char old_app_folder[APP_FOLDER_SIZE] = {};
    std::string debug_path;

    void SetUp() override
    {
        strcpy(old_app_folder, g_app_folder);
        strcpy(g_app_folder, folder.path().c_str());
        g_fake.boxes.clear();
        debug_path = folder / "debug.log";
        g_dbg_settings.log_file = fopen(debug_path.c_str(), "w");
        g_net_online = 1;
        g_lobby_view = -4;
        g_net_broadcast_operator = 0;
        g_srv_current_tourney = nullptr;
        g_lobby_current_room = 0;
        g_net_table_kind = 1;
        g_net_own_player = 7;
        const char *names[] = {"alice", "erin", "bob", "dave"};
        for (int seat = 1; seat <= 4; seat++) {
            g_srv_table_seats[seat] = seat == 1 ? 7 : 300 + seat;
            strcpy(g_srv_player_names[g_srv_table_seats[seat]], names[seat - 1]);
        }
        g_net_own_seat = 1;
        g_cfg_log_playing = 1;
        g_cfg_log_kibitzing = 0;
        g_movie_closed_at_table = 1; // the movie window stays shut
        g_lin_header_count = 0;      // the board number from the caption
        g_deal_board_log_count = -1;
        g_deal_hand_log_path[0] = 0;
        strcpy(g_lin_movie_text, kRecord);
        g_app_text_length = (int)strlen(kRecord);
        // 4H by East, ten tricks.
        g_deal_contract_tricks = 10;
        g_res_contract_strain = 2;
        g_res_declarer = 4;
        g_res_contract_doubling = 0;
        g_deal_claim_tricks = -1;
        g_prob_trick_number = 14;
        g_prob_ew_tricks = 10;
        g_res_ns_tricks = 3;
    }
    void TearDown() override
    {
        if (g_dbg_settings.log_file)
            fclose(g_dbg_settings.log_file);
        g_dbg_settings.log_file = nullptr;
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_own_seat = -1;
        g_deal_hand_log_path[0] = 0;
        g_deal_board_log_count = -1;
        strcpy(g_app_folder, old_app_folder);
    }
    std::string debug_log()
    {
        fflush(g_dbg_settings.log_file);
        return read_file(debug_path);
    }
    // The user's folder and the name of its n-th log of the (fake) day.
    std::string user_folder() const { return folder / "hands\\alice"; }
    std::string log_name(int n) const
    {
        const time_t now = g_fake.clock_seconds;
        const struct tm *t = localtime(&now);
        char name[64];
        snprintf(name, sizeof name, "%02d-%02d-%02d-%d.lin", t->tm_mon + 1, t->tm_mday, t->tm_year % 100, n);
        return user_folder() + "\\" + name;
    }
    void play_board(int number)
    {
        snprintf(g_tbl_caption_text, sizeof g_tbl_caption_text, "Board %d", number);
        deal_record_played_board();
    }
};

} // namespace

// Two boards and the leave: one file in hands\alice named by the date and
// n = 1, the header first, then each board as its section. Catches: the
// log not made in a fresh folder (no hands folder yet); a board missing or
// written twice; the header not in front, or naming the wrong count; the
// temporary file left behind; the board's record not kept for the movie
// window.
TEST_F(HandLog, BoardsAppendedAndTheHeaderPutInFrontAtTheLeave)
{
    deal_next_hand_log_name();
    EXPECT_EQ(log_name(1), g_deal_hand_log_path);
    play_board(3);
    EXPECT_EQ(0, strncmp(g_movie_board_text, "qx|o1|pn|alice,erin,bob,dave|pn|", 32)) << g_movie_board_text;
    g_deal_contract_tricks = 0; // the second board passed out
    strcpy(g_lin_movie_text, "md|3S2,,,|mb|p|mb|p|mb|p|mb|p|");
    play_board(4);
    const std::string before = read_file(log_name(1));
    EXPECT_EQ(2, count_of(before, "qx|o"));
    deal_flush_board_log(1);
    const std::string log = read_file(log_name(1));
    const std::string header_end = "rs|4HE=,,P,|\r\npw|alice,erin,bob,dave,,,,|\r\nbn|3,4|\r\npg||\r\n";
    EXPECT_EQ(0u, log.find("vg|Velmora Online,"));
    EXPECT_NE(std::string::npos, log.find(",P,1,2,,,,|\r\n" + header_end + before)) << log;
    EXPECT_EQ(log.size(), log.find(before) + before.size()) << "the boards follow the header unchanged";
    EXPECT_NE(std::string::npos, log.find("|pg||pc|SA|pc|S4|pc|S2|pc|S5|pg||pc|SK|pg||\r\n"));
    EXPECT_FALSE(exists(user_folder() + "\\temp"));
    EXPECT_STREQ("", g_deal_hand_log_path);
    EXPECT_EQ(-1, g_deal_board_log_count);
    EXPECT_TRUE(g_fake.boxes.empty());
}

// The 65th board since the log began. Catches: the 65th board overwriting
// slot 0 of the first log (a board lost); the first log not given its
// header of 64 boards; the 65th board not starting log n + 1; the second
// log's header counting the first log's boards.
TEST_F(HandLog, TheSixtyFifthBoardStartsTheNextLog)
{
    deal_next_hand_log_name();
    for (int board = 1; board <= 65; board++)
        play_board(board);
    const std::string first = read_file(log_name(1));
    EXPECT_NE(std::string::npos, first.find(",P,1,64,,,,|\r\n")) << first.substr(0, 200);
    EXPECT_EQ(64, count_of(first, "qx|o"));
    EXPECT_NE(std::string::npos, first.find("qx|o64|"));
    std::string numbers = "bn|";
    for (int board = 1; board <= 64; board++)
        numbers += std::to_string(board) + (board < 64 ? "," : "|\r\n");
    EXPECT_NE(std::string::npos, first.find(numbers));
    EXPECT_EQ(64, count_of(first, "4HE="));
    EXPECT_EQ(log_name(2), g_deal_hand_log_path);
    EXPECT_EQ(1, count_of(read_file(log_name(2)), "qx|o1|"));
    deal_flush_board_log(1);
    const std::string second = read_file(log_name(2));
    EXPECT_NE(std::string::npos, second.find(",P,1,1,,,,|\r\nrs|4HE=,|\r\n")) << second.substr(0, 200);
    EXPECT_NE(std::string::npos, second.find("bn|65|\r\n"));
    EXPECT_EQ(1, count_of(second, "qx|o"));
}

// A folder where nothing new can be written: the header's temporary file
// cannot be made (a folder stands where it would go). Catches: the log
// deleted or cut when the header fails; the failure reported as success
// (nothing in the debug log); a message box during play; the next boards
// going into the log that has no header (they start log n + 1).
TEST_F(HandLog, AHeaderThatCannotBeWrittenKeepsTheLogAsItWas)
{
    deal_next_hand_log_name();
    play_board(1);
    play_board(2);
    const std::string boards = read_file(log_name(1));
    ASSERT_EQ(2, count_of(boards, "qx|o"));
    ASSERT_TRUE(CreateDirectoryA((user_folder() + "\\temp").c_str(), nullptr));
    deal_flush_board_log(1);
    EXPECT_EQ(boards, read_file(log_name(1)));
    EXPECT_EQ(1, g_deal_log_header_failed);
    EXPECT_NE(std::string::npos, debug_log().find("could not be written")) << debug_log();
    EXPECT_TRUE(g_fake.boxes.empty());
    deal_next_hand_log_name();
    EXPECT_EQ(log_name(2), g_deal_hand_log_path);
}

// A hands folder the log cannot be made in (a file stands where the user's
// folder would be). Catches: the board lost for the movie window when its
// file cannot be written; a crash or a box; the failure not logged; a
// header written somewhere at the leave.
TEST_F(HandLog, ALogThatCannotBeMadeStillKeepsTheBoard)
{
    CreateDirectoryA((folder / "hands").c_str(), nullptr);
    FILE *blocker = fopen(user_folder().c_str(), "wb");
    ASSERT_NE(nullptr, blocker);
    fclose(blocker);
    deal_next_hand_log_name();
    play_board(9);
    EXPECT_EQ(0, strncmp(g_movie_board_text, "qx|o1|", 6));
    EXPECT_EQ(0, g_deal_board_log_count);
    EXPECT_EQ(9, g_deal_logged_boards[0].board_number);
    EXPECT_NE(std::string::npos, debug_log().find("cannot be opened")) << debug_log();
    deal_flush_board_log(1);
    EXPECT_TRUE(g_fake.boxes.empty());
    EXPECT_EQ("", read_file(user_folder())) << "the blocking file was written to";
}

// The user deleted the log between the board and the leave. Catches: a
// header file made for a log that is gone; a box or an error line; the
// state not reset (the next table would write a header for old boards).
TEST_F(HandLog, ADeletedLogGetsNoHeaderAndNoError)
{
    deal_next_hand_log_name();
    play_board(1);
    ASSERT_TRUE(DeleteFileA(log_name(1).c_str()));
    deal_flush_board_log(1);
    EXPECT_FALSE(exists(log_name(1)));
    EXPECT_FALSE(exists(user_folder() + "\\temp"));
    EXPECT_TRUE(g_fake.boxes.empty());
    EXPECT_EQ(std::string::npos, debug_log().find("LOG")) << debug_log();
    EXPECT_EQ(-1, g_deal_board_log_count);
    EXPECT_STREQ("", g_deal_hand_log_path);
}

// Watching with LOG_KIBITZING off (the default) and playing with
// LOG_PLAYING off write nothing, while the board still reaches the movie
// window. Catches: a kibitzer's boards logged against his setting.
TEST_F(HandLog, TheSettingsDecideWhetherABoardIsLogged)
{
    g_srv_table_seats[1] = 0; // the user watches
    deal_next_hand_log_name();
    play_board(1);
    EXPECT_FALSE(exists(log_name(1)));
    EXPECT_EQ(0, strncmp(g_movie_board_text, "qx|o1|pn|,erin,bob,dave|", 24)) << g_movie_board_text;
    g_cfg_log_kibitzing = 1;
    play_board(2);
    EXPECT_TRUE(exists(log_name(1)));
}

// The chat log beside the program: "<user>_chat.txt", each line filtered.
// Catches: the log written elsewhere; markup kept; a line without its CR
// LF; a user name with a separator making a file outside the folder.
TEST_F(HandLog, ChatLinesAppendedToTheUsersChatLog)
{
    deal_append_chat_log("bob: ^*Bnice^*N play   ");
    deal_append_chat_log("erin: thx`x");
    EXPECT_EQ("bob: nice play\r\nerin: thx\r\n", read_file(folder / "alice_chat.txt"));
    strcpy(g_srv_player_names[7], "..\\evil");
    deal_append_chat_log("x");
    EXPECT_FALSE(exists(folder / "evil_chat.txt"));
    EXPECT_FALSE(exists(folder / "..\\evil_chat.txt"));
    strcpy(g_srv_player_names[7], "alice");
}

// The tournament's log: a file of its own, "Tournament <id> <date>.lin" in
// the user's folder, built from the board records up to the user's board.
// Catches: the log written elsewhere or under another name; records after
// the user's board written; the tournament's log taken for the hand log (a
// later leave would put a hand-log header in front of it, or delete it).
TEST_F(HandLog, TheTournamentsLogIsAFileOfItsOwn)
{
    TourneyRecord tourney = {};
    tourney.id = 4711;
    tourney.kind = 1;
    tourney.scoring = 0;
    tourney.my_state = 2;
    strcpy(tourney.name, "Evening Pairs");
    static BoardRecord records[3] = {};
    for (int i = 0; i < 3; i++) {
        records[i] = BoardRecord();
        records[i].key = i + 1;
        records[i].own_row = 0;
        records[i].row_count = 1;
        records[i].next = i < 2 ? &records[i + 1] : nullptr;
        records[i].previous = i > 0 ? &records[i - 1] : nullptr;
        for (int r = 0; r < RES_MAX_ROWS; r++)
            res_clear_row(records[i].rows[r]);
        ResultRow &row = records[i].rows[0];
        row.strain = 2;
        row.level = 4;
        strcpy(row.names[0], "4HE=");
        strcpy(row.names[1], "alice");
        strcpy(row.names[2], "erin");
        strcpy(row.names[3], "bob");
        strcpy(row.names[4], "dave");
        row.ns_result = 25;
        snprintf(records[i].deal_text, sizeof records[i].deal_text, "md|3S2,,,|mb|p|pc|SA|");
    }
    BoardRecord *saved_first = g_res_board_records, *saved_current = g_res_current_board_record;
    g_res_board_records = &records[0];
    g_res_current_board_record = &records[1];
    g_srv_current_tourney = &tourney;
    deal_next_hand_log_name();
    const std::string hand_log = g_deal_hand_log_path;
    deal_write_tourney_log(&tourney);
    g_res_board_records = saved_first;
    g_res_current_board_record = saved_current;

    const time_t now = g_fake.clock_seconds;
    const struct tm *t = localtime(&now);
    char date[16];
    snprintf(date, sizeof date, "%02d-%02d-%02d", t->tm_mon + 1, t->tm_mday, t->tm_year % 100);
    const std::string log = read_file(user_folder() + "\\Tournament 4711 " + date + ".lin");
    EXPECT_EQ("vg|Evening Pairs,Velmora Online,P,1,2,,,,|\r\n"
              "rs|4HE=,,4HE=,|\r\n"
              "pw|alice,erin,bob,dave,alice,erin,bob,dave|\r\n"
              "mp|25%,,25%,|\r\n"
              "bn|1,2|\r\n"
              "pg||\r\n"
              "qx|o1|pn|alice,erin,bob,dave|md|3S2,,,|mb|p|pg||pc|SA|pg||\r\n"
              "qx|o2|pn|alice,erin,bob,dave|md|3S2,,,|mb|p|pg||pc|SA|pg||\r\n",
              log);
    EXPECT_EQ(hand_log, g_deal_hand_log_path) << "the tournament's log became the hand log";
    g_srv_current_tourney = nullptr;
}
