// The match writer against the match readers and the interpreter: a match
// read in recording mode, written, and read back is the same match (team,
// pairs and board-a-match), the header and result fields as the readers
// take them, the boards of a match in progress, a range of more than 64
// boards, names that hold the separators, and writes that fail.
#include "movie_fixture.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/srv_state.h"
#include "core/util_safety.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/match_scores.h"
#include "movie/rules_deal.h"

namespace {

std::string s_room_texts[2][DEAL_MATCH_BOARDS];
std::string s_folder;
int s_loads;

// The table's loader as the writer meets it: the stored board of the room
// and board shown becomes the deal on the table (cards, play line, calls,
// claim), with the board's dealer and vulnerability.
void load_stored_board()
{
    s_loads++;
    const int room = g_tbl_closed_room ? 1 : 0, index = g_deal_board - g_deal_first_board;
    if (index < 0 || index >= DEAL_MATCH_BOARDS)
        return;
    const MatchBoardStore &s = g_deal_match_store[room][index];
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            g_prob_card_owners[suit][rank] = s.dealt[suit][rank - 2];
    g_deal_played_count = s.card_count;
    for (int i = 1; i <= 52; i++)
        g_deal_stored_cards[i] = s.cards[i];
    g_tbl_calls_total = s.call_count;
    for (int i = 0; i < DEAL_MAX_CALLS; i++)
        g_tbl_auction_record[i] = s.calls[i];
    memset(g_tbl_call_explanations, 0, sizeof g_tbl_call_explanations);
    g_deal_claim_tricks = s.claim;
    rules_set_dealer_vulnerability();
    g_deal_auction_start_seat = tbl_seat_grid_column(g_deal_dealer);
}

} // namespace

extern const MatchWriterWorld g_match_writer_world = {
    load_stored_board,
    [](int room, int board) -> const char * { return s_room_texts[room][board].c_str(); },
    [] { return s_folder.c_str(); },
};

namespace {

// Board 1 (North deals, nobody vulnerable): each seat holds one suit, so
// every card of the play is legal whoever leads.
const char k_board1_open[] =
    "qx|o1|md|3SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,CAKQJT98765432|sv|0|"
    "mb|1N|mb|P|mb|P|mb|P|pg||pc|CA|pc|SA|pc|HA|pc|DA|pg||pc|CK|pc|SK|mc|7|pg||";
const char k_board1_closed[] =
    "qx|c1|md|3SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,CAKQJT98765432|sv|0|"
    "mb|P|mb|1C|mb|X|mb|R|mb|P|mb|P|mb|P|pg||pc|SA|pc|HA|pc|DA|pc|CA|pg||pg||";
// Board 2 (East deals, North-South vulnerable), a mixed deal.
const char k_board2_open[] =
    "qx|o2|md|4SAKQ2HAKQ2DAK2CAK,SJT9HJT9DQJT9CQJT,S876H876D876C9876,S543H543D543C5432|sv|n|"
    "mb|P|mb|1S|mb|P|mb|4S|mb|P|mb|P|mb|P|pg||mc|11|pg||";

class MatchWriter : public MovieTest {
protected:
    void SetUp() override
    {
        MovieTest::SetUp();
        clear_match();
        s_loads = 0;
        s_folder.clear();
        for (auto &room : s_room_texts)
            for (auto &text : room)
                text.clear();
    }
    void TearDown() override
    {
        g_net_broadcast_operator = 0;
        clear_match();
        g_tbl_current_file[0] = 0;
        g_tbl_deal_set_text = nullptr;
        g_tbl_deal_set_length = 0;
        MovieTest::TearDown();
    }
    static void clear_match()
    {
        g_lin_special_event = 0;
        g_deal_bam_scoring = 0;
        g_deal_pairs_scoring = 0;
        g_rules_board_remap_on = 0;
        g_lin_recording = 0;
        g_deal_match_building[0] = 0;
        g_lin_write_vugraph = g_deal_pbn_importing = g_deal_log_all_boards = 0;
        g_lin_match_asked_last_board = 0;
        lin_reset_match_defaults();
    }
    // Reads a match file as the opener does for a match: run whole in
    // recording mode, so that every board lands in the store.
    void read_match(const std::string &text)
    {
        clear_match();
        g_lin_recording = 1;
        open(text);
        g_lin_recording = 0;
    }

    // Everything of the match that the file carries.
    struct Snapshot {
        std::string event, segment, team1, team2;
        int pairs, bam, first, last, carry1, carry2;
        std::string names[2][5];
        int results[5][2][DEAL_MATCH_BOARDS];
        std::string players[2][DEAL_MATCH_BOARDS][5], scores[2][DEAL_MATCH_BOARDS];
        int match_results[DEAL_MATCH_BOARDS];
        int total1, total2;
    };
    static Snapshot snapshot()
    {
        Snapshot s{};
        s.event = g_lin_event_name;
        s.segment = g_lin_segment_name;
        s.team1 = g_lin_team1_name;
        s.team2 = g_lin_team2_name;
        s.pairs = g_deal_pairs_scoring;
        s.bam = g_deal_bam_scoring;
        s.first = g_deal_first_board;
        s.last = g_deal_last_board;
        s.carry1 = g_lin_team1_carry;
        s.carry2 = g_lin_team2_carry;
        for (int room = 0; room < 2; room++) {
            for (int seat = 1; seat <= 4; seat++)
                s.names[room][seat] = lin_player_name(room, seat);
            for (int i = 0; i < DEAL_MATCH_BOARDS; i++) {
                s.results[0][room][i] = g_deal_result_tricks_needed[room][i];
                s.results[1][room][i] = g_deal_result_strain[room][i];
                s.results[2][room][i] = g_deal_result_declarer[room][i];
                s.results[3][room][i] = g_deal_result_doubled[room][i];
                s.results[4][room][i] = g_deal_result_tricks[room][i];
                s.scores[room][i] = g_deal_board_scores[room][i];
                for (int seat = 1; seat <= 4; seat++)
                    s.players[room][i][seat] = g_deal_board_players[room][i][seat];
            }
        }
        for (int i = 0; i < DEAL_MATCH_BOARDS; i++)
            s.match_results[i] = g_match_board_results[i];
        s.total1 = g_match_team1_total;
        s.total2 = g_match_team2_total;
        return s;
    }
    static void expect_same(const Snapshot &a, const Snapshot &b)
    {
        EXPECT_EQ(a.event, b.event);
        EXPECT_EQ(a.segment, b.segment);
        EXPECT_EQ(a.team1, b.team1);
        EXPECT_EQ(a.team2, b.team2);
        EXPECT_EQ(a.pairs, b.pairs);
        EXPECT_EQ(a.bam, b.bam);
        EXPECT_EQ(a.first, b.first);
        EXPECT_EQ(a.last, b.last);
        EXPECT_EQ(a.carry1, b.carry1);
        EXPECT_EQ(a.carry2, b.carry2);
        for (int room = 0; room < 2; room++) {
            for (int seat = 1; seat <= 4; seat++)
                EXPECT_EQ(a.names[room][seat], b.names[room][seat]) << room << "/" << seat;
            for (int i = 0; i < DEAL_MATCH_BOARDS; i++) {
                for (int f = 0; f < 5; f++)
                    EXPECT_EQ(a.results[f][room][i], b.results[f][room][i])
                        << "result field " << f << " room " << room << " board index " << i;
                EXPECT_EQ(a.scores[room][i], b.scores[room][i]);
                for (int seat = 1; seat <= 4; seat++)
                    EXPECT_EQ(a.players[room][i][seat], b.players[room][i][seat]);
            }
        }
        for (int i = 0; i < DEAL_MATCH_BOARDS; i++)
            EXPECT_EQ(a.match_results[i], b.match_results[i]) << "board index " << i;
        EXPECT_EQ(a.total1, b.total1);
        EXPECT_EQ(a.total2, b.total2);
    }
    static void expect_same_board(const MatchBoardStore &a, const MatchBoardStore &b, const char *what)
    {
        EXPECT_EQ(0, memcmp(a.dealt, b.dealt, sizeof a.dealt)) << what << ": the deal";
        EXPECT_EQ(a.card_count, b.card_count) << what;
        EXPECT_EQ(0, memcmp(a.cards, b.cards, sizeof a.cards)) << what << ": the play";
        EXPECT_EQ(a.call_count, b.call_count) << what;
        EXPECT_EQ(0, memcmp(a.calls, b.calls, sizeof a.calls)) << what << ": the calls";
        EXPECT_EQ(a.claim, b.claim) << what << ": the claim";
    }
    // The file's header: everything before its first page break.
    static std::string header_of(const std::string &text)
    {
        const size_t at = text.find("pg||");
        return at == std::string::npos ? text : text.substr(0, at);
    }
    // Reads a match, writes it, reads the file back and writes it again:
    // the match and the two files must be the same. Returns the file.
    std::string round_trip(const std::string &source, int boards_in_full[][2], int count)
    {
        read_match(source);
        const Snapshot before = snapshot();
        MatchBoardStore stored[DEAL_MATCH_BOARDS][2];
        for (int i = 0; i < DEAL_MATCH_BOARDS; i++)
            for (int room = 0; room < 2; room++)
                stored[i][room] = g_deal_match_store[room][i];
        const std::string written = lin_match_file_text();
        read_match(written);
        expect_same(before, snapshot());
        for (int n = 0; n < count; n++) {
            const int index = boards_in_full[n][0], room = boards_in_full[n][1];
            const std::string what = "board index " + std::to_string(index) + " room " + std::to_string(room);
            expect_same_board(stored[index][room], g_deal_match_store[room][index], what.c_str());
        }
        EXPECT_EQ(written, lin_match_file_text()) << "a written match reads back as the same file";
        return written;
    }
};

// Catches: a field or a result lost or changed between writing and reading
// (a result letter, doubling or trick count written wrongly, the carry-over
// or team names shifted), a board's deal, calls, play or claim not written,
// and the last board of a match in progress lost: its closed room has no
// result yet, the result list then ends with the comma before that room,
// and the open room's result, deal and the match totals must come back.
TEST_F(MatchWriter, TeamMatchInProgressReadsBackTheSame)
{
    const std::string source = std::string("vg|Final,Seg 1,I,1,2,Red,0,Blue,3|") +
                               "rs|1NN-6,1CSxx+6,4SS=,|pn|Ann,Bob,Cid,Dan,Eve,Fay,Gus,Hal|pg||" +
                               k_board1_open + k_board1_closed + k_board2_open;
    int full[][2] = {{0, 0}, {0, 1}, {1, 0}};
    const std::string written = round_trip(source, full, 3);
    EXPECT_EQ(0, header_of(written).find("vg|Final,Seg 1,I,1,2,Red,0,Blue,3|\r\nrs|1NN-6,1CSxx+6,4SS=,|\r\n"))
        << written;
    EXPECT_NE(std::string::npos, header_of(written).find("pn|Ann,Bob,Cid,Dan,Eve,Fay,Gus,Hal|"));
    read_match(written);
    EXPECT_EQ(10, g_deal_result_tricks[0][1]) << "the last board's open room kept its result";
    EXPECT_EQ(-1, g_deal_result_tricks[1][1]) << "and its closed room has none";
    EXPECT_EQ(11, g_deal_match_store[0][1].claim);
    EXPECT_EQ(7, g_deal_match_store[0][1].call_count);
    // Board 1, nobody vulnerable: 1NT by North six down is -300 for the
    // first team's North-South; 1C redoubled by South with six over is
    // 80 + 6 x 200 + 50 + 100 = 1430 for the second team's North-South: a
    // difference of 1730, 17 IMPs (1500-1740) to the second team, which began
    // with 3.
    EXPECT_EQ(-17, g_match_board_results[0]);
    EXPECT_EQ(0, g_match_team1_total);
    EXPECT_EQ(20, g_match_team2_total) << "the match is totalled though its last closed room is empty";
}

// Catches: the closed room's own file of a "!" match (read with special
// event 2) wiping the open room read before it: its header resets the
// match, and the open room's results, names and boards must stay; and the
// merged match not written with both rooms.
TEST_F(MatchWriter, ClosedRoomFileMergesIntoTheOpenRoom)
{
    read_match(std::string("vg|!Cup,R1,I,1,1,Red,0,Blue,0|rs|3NN=,|pn|Ann,Bob,Cid,Dan,,,,|pg||") + k_board1_open);
    ASSERT_EQ(1, g_lin_special_event) << "a leading '!' asks for the closed room's file";
    g_lin_special_event = 2;
    g_lin_recording = 1;
    open(std::string("vg|!Cup,R1,I,1,1,Red,0,Blue,0|rs|2CE=,3NN-1|pn|Xa,Xb,Xc,Xd,Eve,Fay,Gus,Hal|pg||") +
         "qx|o1|md|3SA,HA,DA,|pg||" + k_board1_closed);
    g_lin_recording = 0;
    EXPECT_EQ(9, g_deal_result_tricks[0][0]) << "the open room's result stays";
    EXPECT_EQ(8, g_deal_result_tricks[1][0]);
    EXPECT_STREQ("Ann", lin_player_name(0, 1));
    EXPECT_STREQ("Eve", lin_player_name(1, 1));
    EXPECT_EQ(7, g_deal_match_store[0][0].claim) << "the open room's board stays";
    EXPECT_EQ(4, g_deal_match_store[0][0].call_count);
    EXPECT_EQ(7, g_deal_match_store[1][0].call_count);
    const std::string text = lin_match_file_text();
    EXPECT_NE(std::string::npos, text.find("rs|3NN=,3NN-1|\r\npn|Ann,Bob,Cid,Dan,Eve,Fay,Gus,Hal|")) << text;
    EXPECT_NE(std::string::npos, text.find("qx|o1|\r\nmd|3SAKQJT98765432HDC,"));
    EXPECT_NE(std::string::npos, text.find("mb|P|mb|1C|mb|D|mb|R|"));
}

// Catches: the scoring letter, the pw lines (one for pairs, a second with
// '~' for board-a-match), the mp texts, the repeated names left empty but
// read back as the previous board's, a pn line written in a pairs header,
// and closed-room boards written for pairs.
TEST_F(MatchWriter, PairsAndBoardAMatchReadBackTheSame)
{
    const std::string pairs = std::string("vg|Club night,Session 1,P,1,2,,0,,0|rs|3NN=,,4SS=,|") +
                              "pw|Ann,Bob,Cid,Dan,,,Cy,|mp|60%,40%,52%,48%|pg||" + k_board1_open +
                              k_board2_open;
    int pairs_full[][2] = {{0, 0}, {1, 0}};
    const std::string written = round_trip(pairs, pairs_full, 2);
    const std::string header = header_of(written);
    EXPECT_NE(std::string::npos, header.find("vg|Club night,Session 1,P,1,2,"));
    EXPECT_NE(std::string::npos, header.find("pw|Ann,Bob,Cid,Dan,,,Cy,|\r\n"));
    EXPECT_EQ(std::string::npos, header.find("pw|~"));
    EXPECT_NE(std::string::npos, header.find("mp|60%,40%,52%,48%|\r\n"));
    EXPECT_EQ(std::string::npos, header.find("pn|")) << header;
    EXPECT_EQ(std::string::npos, written.find("qx|c")) << "a pairs event has one room";
    read_match(written);
    EXPECT_STREQ("Bob", g_deal_board_players[0][1][2]) << "an empty name repeats the board before";
    EXPECT_STREQ("Cy", g_deal_board_players[0][1][3]);

    const std::string bam = std::string("vg|Teams,R1,B,1,2,North,1,South,2|rs|3NN=,3NN-1,4SS=,4SS=|") +
                            "pw|Ann,Bob,Cid,Dan,,,,|pw|~Eve,Fay,Gus,Hal,,,,|pg||" + k_board1_open +
                            k_board1_closed + k_board2_open;
    int bam_full[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    const std::string bam_written = round_trip(bam, bam_full, 4);
    EXPECT_NE(std::string::npos, header_of(bam_written).find(",B,1,2,North,1,South,2|"));
    EXPECT_NE(std::string::npos, header_of(bam_written).find("pw|~Eve,Fay,Gus,Hal,,,,|"));
    EXPECT_EQ(1, g_deal_bam_scoring);
}

// Catches: fields written in another order or form than the readers take
// (the header of the readers' own example, the result 4HWxx+1, passed out
// and down results), a board neither room played written with a deal, and
// the board writer's tags (dealer, hands from the owners with played cards
// still in their hand, vulnerability, calls with explanations, a page break
// after every fourth card and the last, the claim).
TEST_F(MatchWriter, FieldsAndBoardsAsTheReadersTakeThem)
{
    util_copy_text(g_lin_event_name, sizeof g_lin_event_name, "Final");
    util_copy_text(g_lin_segment_name, sizeof g_lin_segment_name, "Seg 1");
    util_copy_text(g_lin_team1_name, sizeof g_lin_team1_name, "Red");
    util_copy_text(g_lin_team2_name, sizeof g_lin_team2_name, "Blue");
    g_deal_first_board = 1;
    g_deal_last_board = 16;
    g_lin_team2_carry = 3;
    auto set = [](int room, int index, int needed, int strain, int declarer, int doubled, int tricks) {
        g_deal_result_tricks_needed[room][index] = needed;
        g_deal_result_strain[room][index] = strain;
        g_deal_result_declarer[room][index] = declarer;
        g_deal_result_doubled[room][index] = doubled;
        g_deal_result_tricks[room][index] = tricks;
    };
    set(0, 0, 10, 2, 2, 4, 11); // 4H by West redoubled, one over
    set(1, 0, 0, 0, 0, 0, 0);   // passed out
    set(0, 1, 9, 0, 3, 2, 7);   // 3NT by North doubled, two down
    const std::string text = lin_match_file_text();
    EXPECT_EQ(0, text.find("vg|Final,Seg 1,I,1,16,Red,0,Blue,3|\r\nrs|4HWxx+1,P,3NNx-2,"));
    EXPECT_NE(std::string::npos, text.find("qx|o3|\r\nmd||pg||\r\nqx|c3|\r\nmd||pg||\r\n"))
        << "a board without results is an empty deal and a page break";
    EXPECT_NE(std::string::npos, text.find(",|\r\npn|"));

    // The header the writer made, as the readers read it.
    read_match(text.substr(0, text.find("\r\n")));
    EXPECT_EQ(0, g_deal_bam_scoring);
    EXPECT_EQ(0, g_deal_pairs_scoring);
    EXPECT_EQ(16, g_deal_last_board);
    EXPECT_EQ(3, g_lin_team2_carry);

    // One board on the table.
    clear_match();
    open(std::string(k_board1_open + 6));
    g_deal_played_count = 5;
    const int line[] = {0, 4 * 20 + 14, 1 * 20 + 14, 2 * 20 + 14, 3 * 20 + 14, 4 * 20 + 13};
    for (int i = 1; i <= 5; i++)
        g_deal_stored_cards[i] = line[i];
    g_deal_claim_tricks = 7;
    tbl_set_call_explanation(1, 2, "12-14"); // the dealer's (North's) call: column 2
    g_deal_match_building[0] = 1;
    const std::string board = lin_board_text();
    EXPECT_EQ("md|3SAKQJT98765432HDC,SHAKQJT98765432DC,SHDAKQJT98765432C,SHDCAKQJT98765432|sv|0|\r\n"
              "mb|1N|an|12-14|mb|P|mb|P|mb|P|pg||\r\n"
              "pc|CA|pc|SA|pc|HA|pc|DA|pg||\r\npc|CK|pg||\r\nmc|7|pg||\r\n",
              board);
}

// Catches: a name holding the tag or field separator ending its field or
// the tag, so that the rest of the name is read as tags of its own (a
// name "x|md|..." dealing a board) or shifts every later field.
TEST_F(MatchWriter, SeparatorsInNamesStayInTheirField)
{
    util_copy_text(g_lin_team1_name, sizeof g_lin_team1_name, "Red|mc|13");
    util_copy_text(g_lin_event_name, sizeof g_lin_event_name, "Cup, final");
    lin_set_player_name(0, 1, "Ann,Bob");
    g_deal_first_board = 1;
    g_deal_last_board = 1;
    const std::string text = lin_match_file_text();
    read_match(text);
    EXPECT_STREQ("Red mc 13", g_lin_team1_name);
    EXPECT_STREQ("Cup  final", g_lin_event_name);
    EXPECT_STREQ("Team 2", g_lin_team2_name) << "the fields after the names keep their places";
    EXPECT_STREQ("Ann Bob", lin_player_name(0, 1));
    EXPECT_STREQ("West", lin_player_name(0, 2));
}

class MatchWriterFiles : public MatchWriter {
protected:
    std::string dir;
    void SetUp() override
    {
        MatchWriter::SetUp();
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / (std::string("corvane_match_") + info->name());
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        ASSERT_TRUE(std::filesystem::create_directories(folder, error)) << folder.string();
        dir = folder.string();
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(dir, error);
        MatchWriter::TearDown();
    }
    static std::string read_file(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write_file(const std::string &path, const std::string &text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    void document(const std::string &path)
    {
        util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, path.c_str());
    }
};

// Catches: a header of more than 64 boards indexing past the match tables
// or writing boards the tables do not hold, the cut not told (the report
// and the log must say which boards the file holds), the match file
// written over the document it came from (the boards past 64 would be
// lost), and a board marker past the range landing in another board.
TEST_F(MatchWriterFiles, BoardNinetyNineIsCutToSixtyFourAndTheSourceKept)
{
    const std::string source = std::string("vg|Big,S,I,1,99,A,0,B,0|rs|3NN=,3NN=|pg||") + k_board1_open +
                               "qx|o99|md|3SA,HA,DA,|pg||";
    const std::string path = dir + "/big.lin";
    write_file(path, source);
    read_match(source);
    EXPECT_EQ(64, g_deal_last_board);
    EXPECT_EQ(99, g_lin_match_asked_last_board);
    document(path);
    lin_write_match_file();
    const LinMatchWriteReport &report = lin_last_match_write();
    EXPECT_EQ(LIN_MATCH_WRITTEN, report.result);
    EXPECT_EQ(path + "x", report.path);
    EXPECT_EQ(99, report.boards_asked);
    EXPECT_EQ(source, read_file(path)) << "the document itself is never written";
    const std::string written = read_file(path + "x");
    EXPECT_NE(std::string::npos, written.find("qx|c64|"));
    EXPECT_EQ(std::string::npos, written.find("qx|o65|"));
    EXPECT_EQ(std::string::npos, written.find("qx|o99|"));
    read_match(written);
    EXPECT_EQ(9, g_deal_result_tricks[0][0]);
    EXPECT_EQ(0, g_deal_match_store[0][63].dealt[1][14 - 2]) << "board 99 landed on no board";
    EXPECT_EQ(3, g_deal_match_store[0][0].dealt[3][14 - 2]);
}

// Catches: a failed write reported as written (a folder the match cannot
// be made in, a disk that fills up: the file's writes and close are
// checked), a half-written file left behind, and the names the writer
// picks ("%sx" of the document, "vugraph.lin" and "match.lin" in the
// program folder, relative documents from the program folder).
TEST_F(MatchWriterFiles, FailedWritesAreReportedAndLeaveNoFile)
{
    g_deal_first_board = 1;
    g_deal_last_board = 2;
    document(dir + "/no such folder/m.lin");
    lin_write_match_file();
    EXPECT_EQ(LIN_MATCH_NOT_CREATED, lin_last_match_write().result);
#ifndef _WIN32
    // A folder nobody may write in (not even its owner), and a full disk.
    document("/proc/corvane_match.lin");
    lin_write_match_file();
    EXPECT_EQ(LIN_MATCH_NOT_CREATED, lin_last_match_write().result);

    const std::string full = dir + "/full.lin";
    ASSERT_EQ(0, symlink("/dev/full", (full + "x").c_str()));
    document(full);
    lin_write_match_file();
    EXPECT_EQ(LIN_MATCH_WRITE_FAILED, lin_last_match_write().result);
    struct stat st;
    EXPECT_NE(0, lstat((full + "x").c_str(), &st)) << "nothing of a failed write is left";
#endif

    g_tbl_current_file[0] = 0;
    lin_write_match_file();
    EXPECT_EQ(LIN_MATCH_NO_FILE, lin_last_match_write().result);

    s_folder = dir;
    document("matches\\m.lin");
    EXPECT_EQ(dir + "\\matches\\m.linx", lin_match_file_name());
    g_deal_pbn_importing = 1;
    EXPECT_EQ(dir + "\\match.lin", lin_match_file_name());
    g_lin_write_vugraph = 1;
    EXPECT_EQ(dir + "\\vugraph.lin", lin_match_file_name()) << "vugraph.lin wins";
    g_lin_write_vugraph = 0;
    s_loads = 0;
    // The importers write the header alone, with the real board numbers.
    g_deal_pairs_scoring = 1;
    g_deal_board_numbers[0] = 7;
    g_deal_board_numbers[1] = 8;
    const std::string header = lin_match_file_text();
    EXPECT_NE(std::string::npos, header.find("bn|7,8|\r\n"));
    EXPECT_EQ(std::string::npos, header.find("qx|"));
    EXPECT_EQ(0, s_loads);
}

// Catches: the broadcast board section built from the wrong text (the
// table's movie for the board shown, the room's stored text for the
// others), the deal not taken from the table's deal set, or the page
// breaks not before the first card and after every fourth.
TEST_F(MatchWriter, BroadcastBoardSections)
{
    static const char set[] = "3SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,|4SA,HA,DA,|";
    g_tbl_deal_set_text = set;
    g_tbl_deal_set_length = (int)sizeof set - 1;
    g_tbl_set_board_offsets[0][0] = 0;
    g_tbl_set_board_offsets[1][0] = 0;
    g_tbl_set_board_offsets[0][1] = (int)(strchr(set, '|') - set) + 1;
    g_deal_first_board = 1;
    g_deal_board = 1;
    g_tbl_closed_room = 0;
    static const char movie[] = "md|^1|mb|1N|mb|P|mb|P|mb|P|pc|CA|pc|SA|pc|HA|pc|DA|pc|CK|";
    lin_set_movie_text(movie, (int)sizeof movie - 1);
    EXPECT_EQ("md|3SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,|mb|1N|mb|P|mb|P|mb|P|pg||pc|CA|pc|SA|"
              "pc|HA|pc|DA|pg||pc|CK|pg||\r\n",
              deal_board_pages_text(0, 0));
    s_room_texts[1][0] = "mb|P|mb|P|mb|P|mb|P|";
    EXPECT_EQ("md|3SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,|mb|P|mb|P|mb|P|mb|P|pg||\r\n",
              deal_board_pages_text(1, 0));
    EXPECT_EQ("md|4SA,HA,DA,|pg||\r\n", deal_board_pages_text(0, 1));
    g_tbl_set_board_offsets[0][2] = -1;
    EXPECT_EQ("md||pg||\r\n", deal_board_pages_text(0, 2));

    // The operator's match writes its boards from these sections and
    // loads nothing on the table.
    g_net_broadcast_operator = 1;
    g_deal_last_board = 1;
    const std::string text = lin_match_file_text();
    EXPECT_NE(std::string::npos, text.find("qx|o1|\r\nmd|3SAKQJT98765432,"));
    EXPECT_NE(std::string::npos, text.find("qx|c1|\r\nmd|3SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,|mb|P|"));
    EXPECT_EQ(0, s_loads);
}

} // namespace
