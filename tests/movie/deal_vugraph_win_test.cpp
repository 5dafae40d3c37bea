// The broadcast operator under Wine, in a fresh program folder: a board's
// deal and players fetched from the loopback hand server
// (tools/hand_server) into the operator's movie, every failure of the fetch
// told and leaving the movie as it was, the password asked again (masked)
// after a refusal, and the status file written and read back.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/movie_lobby_actions.h"
#include "movie/win/deal_vugraph_win.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/app/prompt_answerer.h"
#include "tests/net/wire_server.h"
#include "tests/table/table_fixture.h"

namespace {

bool exists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The stand-in hand server: a host program on a loopback port, told the
// right password and each board's reply; it ends when the object goes.
class HandServer {
public:
    HandServer(const TempFolder &folder, const std::vector<std::string> &boards)
        : ready_(folder / "hand.ready"), stop_(folder / "hand.stop"), log_(folder / "hand.log")
    {
        std::ostringstream cmd;
        cmd << CORVANE_PYTHON3 << " " << CORVANE_HAND_SERVER << " --ready " << host_path(ready_)
            << " --stop " << host_path(stop_) << " --log " << host_path(log_)
            << " --password secret --timeout 60";
        for (const std::string &b : boards)
            cmd << " --board " << b;
        std::string line = cmd.str();
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
            return;
        CloseHandle(pi.hThread);
        process_ = pi.hProcess;
        pump_until(
            [&] {
                std::ifstream f(ready_);
                std::string word;
                f >> word >> port_;
                return word == "ready" && port_ > 0;
            },
            30000);
    }
    ~HandServer()
    {
        write_file(stop_, "stop\n");
        if (process_) {
            WaitForSingleObject(process_, 5000);
            CloseHandle(process_);
        }
    }
    HandServer(const HandServer &) = delete;
    HandServer &operator=(const HandServer &) = delete;
    int port() const { return port_; }
    std::string log() const { return exists(log_) ? read_file(log_) : ""; }

private:
    std::string ready_, stop_, log_;
    HANDLE process_ = nullptr;
    int port_ = 0;
};

const char kDeal[] = "SAKQJHT98D765C432,ST98HAKQD432CJ765,S765H432DAKQJCT98,S432HJ765DT98CAKQ";
// The operator's movie of boards 1 and 2: board 1 without a deal in either
// room, board 2 entered already.
const std::string kMovie = "vg|Cup,Final,I,1,2,Ash,0,Birch,0|pn|South,West,North,East|"
                           "qx|o1|md|0|sv|o|"
                           "qx|c1|md|0|sv|o|"
                           "qx|o2|md|4SAKQJHT98D765C432,ST98HAKQD432CJ765,S765H432DAKQJCT98,|sv|n|"
                           "qx|c2|md|4SAKQJHT98D765C432,ST98HAKQD432CJ765,S765H432DAKQJCT98,|sv|n|";
const char *const kSeats[4] = {"South", "West", "North", "East"};

class Vugraph : public ::testing::Test {
protected:
    TempFolder folder;
    char old_app_folder[APP_FOLDER_SIZE] = {};
    TableRecord table = {};

    void SetUp() override
    {
        load_english_catalogue();
        strcpy(old_app_folder, g_app_folder);
        strcpy(g_app_folder, folder.path().c_str());
        g_fake.boxes.clear();
        g_fake.box_answer = IDYES;
        g_deal_first_board = 1;
        g_deal_last_board = 2;
        g_srv_broadcast_segment = 3;
        for (int room = 0; room < 2; room++)
            for (int seat = 1; seat <= 4; seat++)
                strcpy(g_srv_broadcast_seat_names[3][room][seat], kSeats[seat - 1]);
        set_movie(kMovie);
        strcpy(g_vugraph_password, "secret");
    }
    void TearDown() override
    {
        strcpy(g_app_folder, old_app_folder);
        g_vugraph_password[0] = 0;
        g_net_online = 0;
        g_net_broadcast_operator = 0;
        g_net_own_player = 0;
        g_srv_player_table[7] = nullptr;
        g_srv_broadcast_segment = -1;
        g_tbl_send_buffer[0] = 0;
    }
    void set_movie(const std::string &text)
    {
        g_tbl_send_buffer[0] = 18;
        g_tbl_send_buffer[1] = 2;
        strcpy(g_tbl_send_buffer + 2, text.c_str());
    }
    std::string movie() const { return g_tbl_send_buffer + 2; }
    void write_ini(int port, const char *page = "hand.php")
    {
        write_file(folder / "vrxver.ini", "[VUGRAPH]\r\nHandServerIP=127.0.0.1:" + std::to_string(port) +
                                              "\r\nRetrieveHandURL=" + page + "\r\n");
    }
    // Operating the broadcast at the own table, as host.
    void operate()
    {
        g_net_online = 1;
        g_net_broadcast_operator = 1;
        g_net_own_player = 7;
        table.host = 7;
        g_srv_player_table[7] = &table;
    }
};

// Catches: a fetched deal not written into both rooms' places of the board
// (or written with the wrong dealer), "vugraph.lin" not saved with it, the
// reply's names not taken for seats that still have their default names, a
// request that is not the one the server answers (room, board, password).
TEST_F(Vugraph, GoodReplyFillsTheBoardInBothRooms)
{
    HandServer server(folder, {});
    ASSERT_GT(server.port(), 0);
    write_ini(server.port());
    strcpy(g_srv_broadcast_seat_names[3][0][2], "Known West");

    EXPECT_EQ(1, deal_fetch_vugraph_hand(0, 1));
    EXPECT_TRUE(g_fake.boxes.empty()) << g_fake.boxes[0].text;
    std::string expected = kMovie;
    for (int k = 0; k < 2; k++)
        expected.replace(expected.find("md|0|"), 5, std::string("md|3") + kDeal + "|");
    EXPECT_EQ(expected, movie());
    EXPECT_EQ(expected, read_file(folder / "vugraph.lin"));
    EXPECT_STREQ("Ayla Brenn", g_srv_broadcast_seat_names[3][0][1]);
    EXPECT_STREQ("Known West", g_srv_broadcast_seat_names[3][0][2]);
    EXPECT_STREQ("Edda Fenn", g_srv_broadcast_seat_names[3][0][3]);
    EXPECT_STREQ("Garo Hale", g_srv_broadcast_seat_names[3][0][4]);
    EXPECT_STREQ("South", g_srv_broadcast_seat_names[3][1][1]); // the other room's
    EXPECT_EQ("open 1 password ok\n", server.log());
    EXPECT_FALSE(exists(folder / "vugraph.lin.new"));
}

// Catches: a board whose deal is entered already overwritten by the
// server's; the closed room's request not naming the closed room.
TEST_F(Vugraph, EnteredDealIsKept)
{
    HandServer server(folder, {});
    write_ini(server.port());
    EXPECT_EQ(1, deal_fetch_vugraph_hand(1, 2));
    EXPECT_EQ(kMovie, movie());
    EXPECT_FALSE(exists(folder / "vugraph.lin"));
    EXPECT_EQ("closed 2 password ok\n", server.log());
}

// Catches: a refused password not asked again in a masked box, the new
// password not used for the repeated request, the typed password left in
// the prompt's buffer; a cancelled box fetching anyway.
TEST_F(Vugraph, WrongPasswordIsAskedAgainMasked)
{
    HandServer server(folder, {});
    write_ini(server.port());
    strcpy(g_vugraph_password, "old");
    {
        PromptAnswerer prompt;
        prompt.answer("secret");
        EXPECT_EQ(1, deal_fetch_vugraph_hand(0, 1));
        ASSERT_EQ(1u, prompt.shown.size());
        EXPECT_EQ("INPUT_PWORD", prompt.shown[0].template_name);
        EXPECT_NE(0, prompt.shown[0].password_char);
        EXPECT_EQ("", prompt.shown[0].proposal); // the old password is not shown
        EXPECT_EQ(15, prompt.shown[0].limit);
    }
    EXPECT_STREQ("secret", g_vugraph_password);
    EXPECT_EQ(nullptr, strstr(g_deal_input_text, "secret"));
    EXPECT_EQ("open 1 password wrong\nopen 1 password ok\n", server.log());
    EXPECT_NE(std::string::npos, movie().find(kDeal));

    set_movie(kMovie);
    strcpy(g_vugraph_password, "old");
    PromptAnswerer prompt;
    prompt.answer(nullptr);
    EXPECT_EQ(0, deal_fetch_vugraph_hand(0, 1));
    EXPECT_EQ(kMovie, movie());
}

// Catches: any failed fetch taken as a deal, told with the wrong message or
// caption, or changing the movie or its file.
TEST_F(Vugraph, FailedFetchesAreToldAndChangeNothing)
{
    HandServer server(folder, {"1=notfound", "2=malformed", "3=short", "4=overlong", "5=close"});
    ASSERT_GT(server.port(), 0);
    g_deal_last_board = 5;
    const struct {
        int board;
        const char *text, *caption;
    } cases[] = {
        {1, "Board not found", "Server Error"},
        {2, "Bad data", "Error"},
        {3, "Bad data", "Error"},
        {4, "Bad data", "Error"},
        {5, "Could not connect to hand server", "Error"},
    };
    write_ini(server.port());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.board);
        g_fake.boxes.clear();
        EXPECT_EQ(0, deal_fetch_vugraph_hand(0, c.board));
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_EQ(c.text, g_fake.boxes[0].text);
        EXPECT_EQ(c.caption, g_fake.boxes[0].caption);
        EXPECT_EQ(kMovie, movie());
    }
    {
        RefusedPort refused;
        write_ini(refused.port());
        g_fake.boxes.clear();
        EXPECT_EQ(0, deal_fetch_vugraph_hand(0, 1));
        ASSERT_EQ(1u, g_fake.boxes.size());
        EXPECT_EQ("Could not connect to hand server", g_fake.boxes[0].text);
    }
    DeleteFileA((folder / "vrxver.ini").c_str());
    g_fake.boxes.clear();
    EXPECT_EQ(0, deal_fetch_vugraph_hand(0, 1));
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Parameters missing in vrxver.ini", g_fake.boxes[0].text);
    EXPECT_EQ(kMovie, movie());
    EXPECT_FALSE(exists(folder / "vugraph.lin"));
}

// Catches: the status file not in the program folder or not byte for byte
// as the operator's reconnection reads it; written for a user who does not
// operate; the password in it.
TEST_F(Vugraph, StatusFileWrittenOnlyWhileOperating)
{
    strcpy(g_lin_movie_text, "vg|Cup|");
    g_lobby_vugraph_room = 'C';
    g_tbl_closed_room = 1;
    g_deal_board = 12;
    deal_write_vugraph_status();
    EXPECT_FALSE(exists(folder / "vugraph_status.txt"));

    operate();
    deal_write_vugraph_status();
    EXPECT_EQ(std::string("\x04" "CC12|South|West|North|East|South|West|North|East|vg|Cup|\x01"),
              read_file(folder / "vugraph_status.txt"));
    EXPECT_EQ(std::string::npos, read_file(folder / "vugraph_status.txt").find("secret"));
    g_tbl_closed_room = 0;
}

// Catches: an accepted status file not restoring segment and room, a
// declined one not deleted, a damaged one offered as a slot.
TEST_F(Vugraph, StatusFileReadBackAfterTheQuestion)
{
    const std::string path = folder / "vugraph_status.txt";
    g_vugraph_saved_segment = 9;
    EXPECT_EQ(0, deal_read_vugraph_status());
    EXPECT_EQ(0, g_vugraph_saved_segment);
    EXPECT_TRUE(g_fake.boxes.empty());

    write_file(path, std::string("\x05" "OC3|a|b|c|d|e|f|g|h|vg|x|\x01"));
    g_lobby_vugraph_room = 'B';
    g_fake.box_answer = IDYES;
    EXPECT_EQ(1, deal_read_vugraph_status());
    EXPECT_EQ(5, g_vugraph_saved_segment);
    EXPECT_EQ('O', g_lobby_vugraph_room);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Message", g_fake.boxes[0].caption);
    EXPECT_TRUE(exists(path));

    g_fake.box_answer = IDNO;
    EXPECT_EQ(0, deal_read_vugraph_status());
    EXPECT_EQ(0, g_vugraph_saved_segment);
    EXPECT_FALSE(exists(path));

    write_file(path, "X");
    g_fake.box_answer = IDYES;
    EXPECT_EQ(0, deal_read_vugraph_status());
    EXPECT_FALSE(exists(path));
}

// Catches: the set-up's prompts out of order or the answer "b" not asking
// for the teams and writing a board-a-match; the password asked in a plain
// box or left in the prompt's buffer; the match not written to the program
// folder's "vugraph.lin"; a typed comma reaching the header.
TEST_F(Vugraph, SetUpWithoutFilesWritesTheMatch)
{
    g_vugraph_password[0] = 0;
    PromptAnswerer prompt;
    for (const char *a : {"Spring, Cup", "Final", "1", "4", "b", "Ash", "Birch", "3", "0", "pw&1"})
        prompt.answer(a);
    deal_setup_vugraph_match(1);
    ASSERT_EQ(10u, prompt.shown.size());
    for (size_t i = 0; i + 1 < prompt.shown.size(); i++)
        EXPECT_EQ(0, prompt.shown[i].password_char) << i;
    EXPECT_EQ("INPUT_PWORD", prompt.shown[9].template_name);
    EXPECT_NE(0, prompt.shown[9].password_char);
    EXPECT_EQ(15, prompt.shown[9].limit);
    EXPECT_EQ("1", prompt.shown[2].proposal);  // not operating yet: boards 1 to 64
    EXPECT_EQ("64", prompt.shown[3].proposal);
    EXPECT_STREQ("pw&1", g_vugraph_password);
    EXPECT_EQ(nullptr, strstr(g_deal_input_text, "pw&1"));
    const std::string match = read_file(folder / "vugraph.lin");
    EXPECT_EQ(0u, match.find("vg|Spring  Cup,Final,B,1,4,Ash,3,Birch,0|")) << match.substr(0, 80);
    EXPECT_EQ(std::string::npos, match.find("pw&1"));
    EXPECT_EQ(0, g_lin_write_vugraph);
}

// Catches: the header change of a running broadcast losing the movie after
// the header, letting a '|' typed in the event shift the fields, or
// sending nothing; a cancelled set of prompts still sending.
TEST_F(Vugraph, HeaderChangeKeepsTheBoards)
{
    strcpy(g_lin_event_name, "Cup");
    strcpy(g_lin_segment_name, "Final");
    strcpy(g_lin_team1_name, "Ash");
    strcpy(g_lin_team2_name, "Birch");
    g_lin_team1_carry = g_lin_team2_carry = 0;
    g_deal_pairs_scoring = 0;
    g_deal_bam_scoring = 0;
    {
        PromptAnswerer prompt;
        prompt.always = nullptr; // every box cancelled
        deal_start_vugraph_match();
        EXPECT_EQ(kMovie, movie());
        EXPECT_FALSE(exists(folder / "vugraph.lin"));
    }
    PromptAnswerer prompt;
    for (const char *a : {"Cup|Day 2", PromptAnswerer::kKeep, "i", PromptAnswerer::kKeep,
                          PromptAnswerer::kKeep, "5", PromptAnswerer::kKeep})
        prompt.answer(a);
    deal_start_vugraph_match();
    const std::string expected = "vg|Cup Day 2,Final,I,1,2,Ash,5,Birch,0|" +
                                 kMovie.substr(kMovie.find("|pn|") + 1);
    EXPECT_EQ(expected, movie());
    EXPECT_EQ(expected, read_file(folder / "vugraph.lin"));
}

} // namespace
