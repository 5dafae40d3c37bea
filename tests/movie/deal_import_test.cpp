// The DUP, DGE, Zone (.LOG) and OKBridge (.REC) readers on files written
// here from the formats' own layouts: each gives the movie it should, byte
// for byte, and every damaged file (empty, binary, oversized, a hand of 14
// cards, a line of 100,000 characters) is refused with its place named.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/rules_board.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_in_play.h"
#include "movie/dup_import.h"
#include "movie/game_log_import.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/rules_deal.h"

namespace {

// The table's loader as the match writer meets it: the stored board becomes
// the deal on the table with its dealer and vulnerability.
void load_stored_board()
{
    const int room = g_tbl_closed_room ? 1 : 0, index = g_deal_board - g_deal_first_board;
    if (index < 0 || index >= DEAL_MATCH_BOARDS)
        return;
    const MatchBoardStore &s = g_deal_match_store[room][index];
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            g_prob_card_owners[suit][rank] = s.dealt[suit][rank - 2];
    g_deal_played_count = s.card_count;
    g_tbl_calls_total = s.call_count;
    g_deal_claim_tricks = s.claim;
    rules_set_dealer_vulnerability();
}

} // namespace

extern const MatchWriterWorld g_match_writer_world = {
    load_stored_board,
    [](int, int) { return ""; },
    [] { return ""; },
};

namespace {

// Board 1's hands, South, West, North, East, as a deal record lists them.
const char k_south[] = "SAK74HA5DKQJ3C862";
const char k_west[] = "SQT8HKJ973D95CQT4";
const char k_north[] = "SJ652HQ84DAT7CAK5";
const char k_east[] = "S93HT62D8642CJ973";

// The four suits of a hand written as "SAK74HA5DKQJ3C862".
std::vector<std::string> suits(const char *hand)
{
    std::vector<std::string> out(4);
    int suit = 0;
    for (const char *p = hand; *p; p++) {
        if (const char *letter = strchr("SHDC", *p))
            suit = (int)(letter - "SHDC");
        else
            out[suit] += *p;
    }
    return out;
}

const unsigned char *raw(const std::string &s) { return (const unsigned char *)s.data(); }

// A line with texts at columns.
std::string at(std::initializer_list<std::pair<size_t, std::string>> parts)
{
    std::string line;
    for (const auto &p : parts) {
        if (line.size() < p.first)
            line.resize(p.first, ' ');
        line.replace(p.first, p.second.size(), p.second);
    }
    return line + "\r\n";
}

class DealImport : public testing::Test {
protected:
    void SetUp() override
    {
        g_rules_board_remap_on = 0;
        g_deal_bam_scoring = 0;
        g_lin_write_vugraph = g_deal_pbn_importing = g_deal_log_all_boards = 0;
        lin_reset_match_defaults();
    }
    void TearDown() override { lin_reset_match_defaults(); }
};

// ---- DUP -------------------------------------------------------------------

// One DUP line: the label, then North's, East's, South's and West's suits,
// each after a TAB.
std::string dup_line(const std::string &label, const char *n, const char *e, const char *s, const char *w)
{
    std::string line = label;
    for (const char *hand : {n, e, s, w})
        for (const std::string &suit : suits(hand))
            line += "\t" + suit;
    return line + "\r\n";
}

// Catches: hands taken in the wrong order (the file lists North, East,
// South, West; the record South, West, North, East); V, D and R not read as
// the jack, queen and king; the dealer or vulnerability not following the
// board number; the header not the match writer's (teams: names, results,
// both rooms of every board).
TEST_F(DealImport, DupBoardsBecomeATeamMatchOfBothRooms)
{
    std::string file = dup_line("Board 1", k_north, k_east, k_south, k_west);
    // Board 2: the deal turned a seat, in the letters V, D and R.
    file += "Board 2\tDT8\tRV973\t95\tDT4\tV652\tD84\tAT7\tAR5\t93\tT62\t8642\tV973\tAR74\tA5\tRDV3\t862\r\n";
    const DealFileRead read = dup_read_deals(raw(file), file.size());
    ASSERT_EQ("", read.fault);
    ASSERT_EQ(2u, read.deals.size());
    util_copy_text(g_lin_event_name, sizeof g_lin_event_name, "Spring Cup");
    util_copy_text(g_lin_segment_name, sizeof g_lin_segment_name, "Round 1");
    util_copy_text(g_lin_team1_name, sizeof g_lin_team1_name, "Lions");
    util_copy_text(g_lin_team2_name, sizeof g_lin_team2_name, "Tigers");
    g_lin_team2_carry = 3;
    const std::string names = "pn|South,West,North,East,South,West,North,East|";
    const std::string board1 = names + "md|3" + k_south + "," + k_west + "," + k_north + "," + k_east + "|sv|0|\r\npg||\r\n";
    const std::string board2 = names + "md|4" + k_east + "," + k_south + "," + k_west + "," + k_north + "|sv|n|\r\npg||\r\n";
    EXPECT_EQ("vg|Spring Cup,Round 1,I,1,2,Lions,0,Tigers,3|\r\nrs|,,,|\r\n" + names + "pg||\r\n"
              "qx|o1|\r\n" + board1 + "qx|c1|\r\n" + board1 + "qx|o2|\r\n" + board2 + "qx|c2|\r\n" + board2,
              deal_import_match_text(read.deals, 1));
}

// Catches: the first board asked for not numbering the boards (board 9
// is dealt by North with East-West vulnerable); a pairs match writing both
// rooms or a pn line in place of pw and mp.
TEST_F(DealImport, DupPairsFromBoardNine)
{
    const std::string file = "\r\n" + dup_line("9", k_north, k_east, k_south, k_west) + "no deal here\r\n";
    const DealFileRead read = dup_read_deals(raw(file), file.size());
    ASSERT_EQ("", read.fault);
    ASSERT_EQ(1u, read.deals.size());
    g_deal_pairs_scoring = 1;
    EXPECT_EQ(std::string("vg|Untitled match,Untitled segment,P,9,9,Team 1,0,Team 2,0|\r\nrs|,|\r\npw|,,,|\r\n"
                          "mp|,|\r\npg||\r\nqx|o9|\r\npn|South,West,North,East,South,West,North,East|md|3") +
                  k_south + "," + k_west + "," + k_north + "," + k_east + "|sv|e|\r\npg||\r\n",
              deal_import_match_text(read.deals, 9));
}

// Catches: a 65th deal stored past the match's 64 boards (or dropped
// without being counted).
TEST_F(DealImport, DupKeepsSixtyFourBoards)
{
    std::string file;
    for (int i = 0; i < 66; i++)
        file += dup_line(std::to_string(i + 1), k_north, k_east, k_south, k_west);
    const DealFileRead read = dup_read_deals(raw(file), file.size());
    EXPECT_EQ("", read.fault);
    EXPECT_EQ(64u, read.deals.size());
    EXPECT_EQ(2, read.left_over);
}

// ---- DGE -------------------------------------------------------------------

// One DGE board: a control byte before each of the sixteen suits, North,
// East, South, West.
std::string dge_board(const char *n, const char *e, const char *s, const char *w)
{
    std::string out;
    for (const char *hand : {n, e, s, w})
        for (const std::string &suit : suits(hand))
            out += "\x01" + suit;
    return out;
}

// Catches: the deals before the file's first board not passed over (17.dge
// starts at its 17th deal); the board numbers not following the name; the
// last deal lost because no control byte follows it; bytes 10 and 13 read
// as cards or suit steps.
TEST_F(DealImport, DgeNamedSeventeenStartsAtItsSeventeenthDeal)
{
    EXPECT_EQ(17, dge_first_board("C:\\deals\\17.dge"));
    EXPECT_EQ(0, dge_first_board("C:\\17\\deals.dge"));
    std::string file;
    for (int i = 0; i < 16; i++)
        file += dge_board(k_east, k_south, k_west, k_north) + "\r\n";
    file += dge_board(k_north, k_east, k_south, k_west) + "\r\n";
    file += dge_board(k_west, k_north, k_east, k_south);   // the 18th, nothing after it
    const DealFileRead read = dge_read_deals(raw(file), file.size(), 17);
    ASSERT_EQ("", read.fault);
    ASSERT_EQ(2u, read.deals.size());
    g_deal_pairs_scoring = 1;
    const std::string text = deal_import_match_text(read.deals, 17);
    EXPECT_EQ(0u, text.find("vg|Untitled match,Untitled segment,P,17,18,")) << text;
    EXPECT_NE(std::string::npos, text.find(std::string("qx|o17|\r\npn|South,West,North,East,South,West,North,East|md|3") +
                                           k_south + "," + k_west + "," + k_north + "," + k_east + "|sv|0|"))
        << text;
    EXPECT_NE(std::string::npos, text.find(std::string("qx|o18|\r\npn|South,West,North,East,South,West,North,East|md|4") +
                                           k_east + "," + k_south + "," + k_west + "," + k_north + "|sv|n|"))
        << text;
}

// Catches: a file with fewer deals than its name's board giving an empty
// match in silence.
TEST_F(DealImport, DgeWithTooFewDealsIsTold)
{
    const std::string file = dge_board(k_north, k_east, k_south, k_west);
    EXPECT_EQ("the file holds 1 deals, none from board 17 on", dge_read_deals(raw(file), file.size(), 17).fault);
}

// ---- Zone log --------------------------------------------------------------

// One Zone board: number, hands at their columns, names, auction rows, and
// what follows the auction.
std::string zone_board(int number, const std::string &names, const std::vector<std::string> &auction,
                       const std::string &after)
{
    std::string out = at({{0, "Board " + std::to_string(number)}});
    const auto n = suits(k_north), w = suits(k_west), e = suits(k_east), s = suits(k_south);
    const char *letters[4] = {"S", "H", "D", "C"};
    for (int i = 0; i < 4; i++)
        out += at({{15, letters[i]}, {17, n[i].empty() ? "-" : n[i]}});
    out += "\r\n";
    for (int i = 0; i < 4; i++)
        out += at({{0, letters[i]}, {2, w[i].empty() ? "-" : w[i]}, {30, letters[i]}, {32, e[i].empty() ? "-" : e[i]}});
    out += "\r\n";
    for (int i = 0; i < 4; i++)
        out += at({{15, letters[i]}, {17, s[i].empty() ? "-" : s[i]}});
    out += "\r\n\r\n\r\n" + names + "\r\n" + at({{3, "West"}, {13, "North"}, {23, "East"}, {33, "South"}});
    for (const std::string &row : auction)
        out += row;
    return out + after;
}

std::string zone_row(const char *w, const char *n, const char *e, const char *s)
{
    return at({{3, w}, {13, n}, {23, e}, {33, s}});
}

// Catches: hands read from the wrong columns or seats; the auction's empty
// cells before the dealer taken as calls, or the auction not ended by the
// empty cell after the calls; the trick lines' cards out of play order; no
// claim after the play stops; a passed-out board given play; a names line
// with two names wiping the other two.
TEST_F(DealImport, ZoneLogBecomesAMovieOfItsBoards)
{
    std::string file = zone_board(1, "wanda nick ed sam",
                                  {zone_row("", "1N", "P", "3N"), zone_row("P", "P", "P", "")},
                                  "\r\n"
                                  "Trick  Lead\r\n" +
                                      at({{0, "1"}, {13, "H2"}, {17, "H5"}, {21, "HK"}, {25, "H4"}}) +
                                      at({{0, "2"}, {13, "SQ"}, {17, "S2"}, {21, "S3"}, {25, "SA"}}) +
                                      "Claimed\r\n9\r\n\r\n\r\n");
    file += zone_board(2, "walt nora", {zone_row("", "", "P", "P"), zone_row("P", "P", "", "")}, "\r\n\r\n\r\n");
    const GameLogRead read = zone_log_read(raw(file), file.size());
    ASSERT_EQ("", read.fault);
    EXPECT_EQ(2, read.boards);
    const std::string hands = std::string(k_south) + "," + k_west + "," + k_north;
    EXPECT_EQ("mn|Zone bridge session|\r\n"
              "qx|o1|nt||rh||ah|Board 1|md|3" + hands + "|sv|0|\r\n"
              "pn|sam,wanda,nick,ed|pg||\r\n"
              "sa|2|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||\r\n"
              "pc|H2|pc|H5|pc|HK|pc|H4|pg||\r\npc|SQ|pc|S2|pc|S3|pc|SA|pg||\r\nmc|9|pg||\r\n"
              "qx|o2|nt||rh||ah|Board 2|md|4" + hands + "|sv|n|\r\n"
              "pn|sam,walt,nora,ed|pg||\r\n"
              "sa|2|mb|p|mb|p|mb|p|mb|p|pg||\r\n",
              read.text);
    EXPECT_STREQ("walt", lin_player_name(0, 2));
}

// ---- OKBridge log ----------------------------------------------------------

// One OKBridge board: the scoring line, the hands at columns 14 (North and
// South), 2 (West) and 26 (East), the rotation line, names and auction,
// the result line, the score line and the trick lines.
std::string rec_board(const std::string &scoring, int number, char rotation, const std::string &names,
                      const std::vector<std::string> &auction, const std::string &result, const std::string &score,
                      const std::vector<std::string> &tricks)
{
    const auto n = suits(k_north), w = suits(k_west), e = suits(k_east), s = suits(k_south);
    std::string out = scoring + "\r\n";
    out += at({{0, "Board " + std::to_string(number)}, {14, n[0]}});
    out += at({{14, n[1]}});
    out += at({{14, n[2]}});
    out += at({{2, w[0]}, {14, n[3]}, {26, e[0]}});
    out += at({{2, w[1]}, {26, e[1]}});
    out += at({{2, w[2]}, {26, e[2]}});
    out += at({{2, w[3]}, {14, s[0]}, {26, e[3]}});
    out += at({{14, s[1]}});
    out += at({{14, s[2]}});
    out += at({{14, s[3]}});
    out += "\r\n" + std::string(1, rotation) + " sat South\r\n" + names +
           at({{0, "West"}, {9, "North"}, {18, "East"}, {27, "South"}});
    for (const std::string &row : auction)
        out += row;
    out += "\r\n" + result + score + "\r\n\r\n";
    for (const std::string &trick : tricks)
        out += trick;
    return out + "\r\n";
}

std::string rec_row(const char *w, const char *n, const char *e, const char *s)
{
    return at({{0, w}, {9, n}, {18, e}, {27, s}});
}

// Catches: the declarer not the first of the side to bid the final strain
// (North bid spades first); the "M" result not read as tricks over six; a
// trick's lone ranks not taking the suit of the card before them; the
// match header not written in front of the boards (results, players,
// scores and the real board numbers); the opponents' IMP score not the
// negative of the side's.
TEST_F(DealImport, OkbridgeLogBecomesAPairsMatch)
{
    std::string file = "OKBridge session of sue\r\n";
    file += rec_board("IMPs  table 3", 5, 'W', at({{0, "wes"}, {9, "nora"}, {18, "ed"}, {27, "sue"}}),
                      {rec_row("", "1S", "P", "4S"), rec_row("P", "P", "P", "")},
                      at({{0, "Outcome"}, {28, "M"}, {33, "4"}}), at({{0, "Score"}, {7, "NS"}, {27, "5"}}),
                      {at({{11, "S3"}, {16, "A"}, {20, "8"}, {24, "2"}}), at({{11, "HA"}, {15, "H3"}, {19, "H4"}, {23, "H2"}})});
    const GameLogRead read = rec_log_read(raw(file), file.size());
    ASSERT_EQ("", read.fault);
    EXPECT_EQ(1, read.boards);
    EXPECT_EQ(std::string("vg|OKBridge session,IMPs,P,1,1,Team 1,0,Team 2,0|\r\nrs|4SN=,|\r\n"
                          "pw|sue,wes,nora,ed|\r\nmp|5,-5.00|\r\nbn|5|\r\npg||\r\n"
                          "mn|OKBridge session|\r\n"
                          "qx|o1|rh||ah|Board 5|md|3") +
                  k_south + "," + k_west + "," + k_north + "|sv|n|\r\n"
                  "pn|sue,wes,nora,ed|\r\n"
                  "sa|2|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||\r\n"
                  "pc|S3|pc|SA|pc|S8|pc|S2|pg||\r\npc|HA|pc|H3|pc|H4|pc|H2|pg||\r\nmc|10|"
                  "em|Score NS IMPs 5|pg||\r\n",
              read.text);
}

// Catches: a log scored in matchpoints still writing "IMPs" or giving the
// opponents a score; the rotation letter N not turning the deal, the names
// and the auction a seat; a result line without "M" not read as down
// tricks (4S with 1 at column 33 takes 9).
TEST_F(DealImport, OkbridgeMatchpointsLogTurnedBySeat)
{
    std::string file = "log\r\n";
    file += rec_board("Matchpoints", 2, 'N', at({{0, "nick"}, {9, "eve"}, {18, "sam"}, {27, "will"}}),
                      {rec_row("", "1S", "P", "4S"), rec_row("P", "P", "P", "")},
                      at({{0, "Outcome"}, {33, "1"}}), at({{0, "Score"}, {7, "EW"}, {27, "48%"}}), {});
    const GameLogRead read = rec_log_read(raw(file), file.size());
    ASSERT_EQ("", read.fault);
    EXPECT_EQ(std::string("vg|OKBridge session,Matchpoints,P,1,1,Team 1,0,Team 2,0|\r\nrs|4SE-1,|\r\n"
                          "pw|sam,will,nick,eve|\r\nmp|,48%|\r\nbn|2|\r\npg||\r\n"
                          "mn|OKBridge session|\r\n"
                          "qx|o1|rh||ah|Board 2|") +
                  "md|4" + std::string(k_east) + "," + k_south + "," + k_west + "|sv|n|\r\n"
                  "pn|sam,will,nick,eve|\r\n"
                  "sa|2|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||\r\nmc|9|em|Score EW MPs 48%|pg||\r\n",
              read.text);
}

// ---- Damaged files ---------------------------------------------------------

struct Reader {
    const char *name;
    std::string (*fault)(const std::string &bytes);
};

const Reader k_readers[] = {
    {"DUP", [](const std::string &b) { return dup_read_deals(raw(b), b.size()).fault; }},
    {"DGE", [](const std::string &b) { return dge_read_deals(raw(b), b.size(), 1).fault; }},
    {"LOG", [](const std::string &b) { return zone_log_read(raw(b), b.size()).fault; }},
    {"REC", [](const std::string &b) { return rec_log_read(raw(b), b.size()).fault; }},
};

std::string binary_bytes()
{
    std::string out;
    unsigned state = 12345;
    for (int i = 0; i < 70000; i++) {
        state = state * 1103515245u + 12345u;
        out += (char)(state >> 16);
    }
    return out;
}

std::string big_file()
{
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "corvane_import_50mb.txt";
    std::string line = std::string(62, 'x') + "\r\n", block;
    while (block.size() < (1u << 20))
        block += line;
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 50; i++)
            out.write(block.data(), (std::streamsize)block.size());
    }
    std::string bytes(std::filesystem::file_size(path), '\0');
    {
        std::ifstream in(path, std::ios::binary);
        in.read(&bytes[0], (std::streamsize)bytes.size());
    }
    std::filesystem::remove(path);
    return bytes;
}

// A deal with one card moved so that North holds 14, in each format.
std::string fourteen(const char *format)
{
    // North gets East's two of hearts.
    const char *north = "SJ652HQ842DAT7CAK5", *east = "S93HT6D8642CJ973";
    if (!strcmp(format, "DUP"))
        return dup_line("1", north, east, k_south, k_west);
    if (!strcmp(format, "DGE"))
        return dge_board(north, east, k_south, k_west);
    std::string board = !strcmp(format, "LOG") ? zone_board(1, "a b c d", {zone_row("", "P", "P", "P"), zone_row("P", "", "", "")}, "\r\n\r\n\r\n")
                                               : "head\r\n" + rec_board("IMPs", 1, 'W', "a b c d\r\n", {rec_row("", "P", "P", "P"), rec_row("P", "", "", "")}, "", at({{7, "NS"}, {27, "0"}}), {});
    // The board's hearts of North: Q84 becomes Q842 and East's T62 becomes T6.
    const size_t q84 = board.find("Q84");
    board.replace(q84, 3, "Q842");
    const size_t t62 = board.find("T62");
    board.replace(t62, 3, "T6 ");
    return board;
}

// Catches: a damaged file of any kind crashing, hanging or read as deals
// instead of being refused with a message; an oversized file read whole; a
// hand of 14 cards accepted or refused without its place; a line of
// 100,000 characters copied into a fixed buffer.
TEST_F(DealImport, DamagedFilesAreRefusedWithTheirPlace)
{
    const std::string binary = binary_bytes(), big = big_file();
    const std::string long_line = std::string(100000, 'A') + "\r\n";
    for (const Reader &reader : k_readers) {
        SCOPED_TRACE(reader.name);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_NE("", reader.fault("")) << "an empty file";
        EXPECT_NE("", reader.fault(binary)) << "a binary file";
        EXPECT_NE(std::string::npos, reader.fault(big).find("larger than 4 MB"));
        const std::string fourteen_fault = reader.fault(fourteen(reader.name));
        EXPECT_NE(std::string::npos, fourteen_fault.find("North holds 14 cards")) << fourteen_fault;
        EXPECT_TRUE(fourteen_fault.rfind("line ", 0) == 0 || fourteen_fault.rfind("byte ", 0) == 0) << fourteen_fault;
        const std::string long_fault = reader.fault(long_line);
        EXPECT_NE("", long_fault);
        if (strcmp(reader.name, "DGE") != 0) {
            EXPECT_EQ("line 1: the line is longer than 1000 characters", long_fault);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    }
}

// Catches: a card twice, a deal cut short or a fifth hand in a DUP line
// accepted; a DGE board cut short by the end of the file dropped in
// silence; a log's unreadable call skipped (shifting every later call to
// the wrong seat); a NUL in a log read as text.
TEST_F(DealImport, FaultsNamedByLine)
{
    struct Case {
        const char *format;
        std::string bytes;
        const char *fault;
    } cases[] = {
        {"DUP", "x\r\n" + dup_line("2", k_north, k_east, k_south, "SQT8HKJ973D95CQ4"), "line 2: West holds 12 cards"},
        {"DUP", dup_line("1", k_north, k_east, k_south, "SQT8HKJ973D95CQTA"), "line 1: the ace of clubs is dealt twice"},
        {"DUP", dup_line("1", k_north, k_east, k_south, k_west).insert(dup_line("1", k_north, k_east, k_south, k_west).size() - 2, "\t\t\t\t\t2"),
         "line 1: more than four hands"},
        {"DGE", dge_board(k_north, k_east, k_south, k_west) + dge_board(k_north, k_east, "", ""),
         "byte 68 (board 2): the file ends inside the board (26 cards)"},
        {"LOG", zone_board(1, "a b c d", {zone_row("", "1X", "", "")}, ""), "line 21: '1X' is not a call"},
        {"LOG", std::string("Board 1\r\nab\0c\r\n", 14), "line 2: the line holds a NUL byte: this is not a text log"},
        {"REC", "head\r\n" + rec_board("IMPs", 1, 'W', "a\r\n", {rec_row("", "Q", "", "")}, "", "", {}), "line 17: 'Q' is not a call"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        for (const Reader &reader : k_readers)
            if (!strcmp(reader.name, c.format)) {
                EXPECT_EQ(c.fault, reader.fault(c.bytes));
            }
    }
}

} // namespace
