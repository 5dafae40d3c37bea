// The hand logs' and the chat log's texts: the header a hand log gets, a
// played board's section with its pages and deal references, the
// tournament's and the broadcast match's logs, the chat line filter and the
// names that may become part of a path. The expected texts are written from
// the deal-record format (tags, their order, CR LF line ends), not taken
// from the builders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "movie/deal_hand_log_text.h"

namespace {

DealLoggedBoard board(int number, int needed, int strain, int declarer, int doubling, int tricks,
                      const char *s, const char *w, const char *n, const char *e)
{
    DealLoggedBoard b;
    b.board_number = number;
    b.result.tricks_needed = needed;
    b.result.strain = strain;
    b.result.declarer = declarer;
    b.result.doubling = doubling;
    b.result.tricks = tricks;
    b.names[0] = s;
    b.names[1] = w;
    b.names[2] = n;
    b.names[3] = e;
    return b;
}

} // namespace

// Catches: a wrong strain or declarer letter (the strain and seat orders
// differ: "NSHDC" against " SWNE"), the doubling marks swapped, an overtrick
// written without its '+', an exact make not written "=", a passed-out
// board not "P", a result without recorded tricks given a trick mark.
TEST(DealHandLogText, ResultTextOfEachKindOfBoard)
{
    struct Case {
        DealBoardResult r;
        const char *want;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0}, "P"},
        {{1, 10, 2, 4, 2, 9}, "4HEx-1"},
        {{1, 9, 0, 1, 0, 10}, "3NS+1"},
        {{1, 7, 1, 2, 4, 7}, "1SWxx="},
        {{1, 13, 4, 3, 0, 13}, "7CN="},
        {{1, 8, 3, 4, 0, -1}, "2DE"},   // the tricks not recorded (partnership bidding)
        {{1, 12, 5, 1, 0, 12}, "6NS="}, // strain 5 is notrump too
        {{0, 10, 2, 4, 0, 10}, ""},     // no result
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.want, deal_result_text(c.r)) << c.want;
}

// The header of a hand log of four boards: passed out, doubled and down,
// made with an overtrick, redoubled and made; the same players at the
// second board, a new West at the third. Catches: the "rs" list without
// its empty closed-room field or with a comma after the last board's; a
// repeated name written again; names of a seat compared with the wrong
// board; a missing "bn" or "pg" line; LF-only line ends; an "mp" line at a
// table that has none.
TEST(DealHandLogText, HeaderOfPassedOutDoubledMadeAndDownBoards)
{
    const DealLoggedBoard boards[] = {
        board(1, 0, 0, 0, 0, 0, "alice", "erin", "bob", "dave"),
        board(2, 10, 2, 4, 2, 9, "alice", "erin", "bob", "dave"),
        board(3, 9, 0, 1, 0, 10, "alice", "fay", "bob", "dave"),
        board(4, 7, 1, 2, 4, 7, "alice", "fay", "bob", "gus"),
    };
    const std::string want = "vg|Velmora Online,Main Bridge Club,P,1,4,,,,|\r\n"
                             "rs|P,,4HEx-1,,3NS+1,,1SWxx=,|\r\n"
                             "pw|alice,erin,bob,dave,,,,,,fay,,,,,,gus|\r\n"
                             "bn|1,2,3,4|\r\n"
                             "pg||\r\n";
    EXPECT_EQ(want, deal_hand_log_header("Main Bridge Club", 1, boards, 4));
}

// Catches: the "mp" line missing at kinds 7 and 8, its fields not in
// North-South, East-West order per board, a comma after the last field; a
// negative percentage written; 0 IMPs not shown as "--".
TEST(DealHandLogText, ScoreLinesOfMatchpointAndImpPairsTables)
{
    DealLoggedBoard boards[] = {
        board(5, 10, 2, 4, 0, 10, "alice", "erin", "bob", "dave"),
        board(6, 0, 0, 0, 0, 0, "alice", "erin", "bob", "dave"),
    };
    boards[0].score_ns = deal_field_score_text(7, 62.5f);
    boards[0].score_ew = deal_field_score_text(7, 37.5f);
    boards[1].score_ns = deal_field_score_text(7, -1);
    boards[1].score_ew = deal_field_score_text(7, 50);
    EXPECT_EQ("vg|Velmora Online,Matchpoints,P,1,2,,,,|\r\n"
              "rs|4HE=,,P,|\r\n"
              "pw|alice,erin,bob,dave,,,,|\r\n"
              "mp|62%,37%,,50%|\r\n"
              "bn|5,6|\r\n"
              "pg||\r\n",
              deal_hand_log_header("Matchpoints", 7, boards, 2));

    boards[0].score_ns = deal_field_score_text(8, 3.5f);
    boards[0].score_ew = deal_field_score_text(8, -3.5f);
    boards[1].score_ns = deal_field_score_text(8, 0);
    boards[1].score_ew = deal_field_score_text(8, 0);
    const std::string header = deal_hand_log_header("IMP Pairs", 8, boards, 2);
    EXPECT_NE(std::string::npos, header.find("\r\nmp|3.5,,--,--|\r\nbn|5,6|\r\n")) << header;
    EXPECT_EQ(std::string::npos, deal_hand_log_header("x", 1, boards, 2).find("mp|"));
}

// Catches: the segment of a partnership-bidding table, a money room or a
// four-score table playing a hand-record set taken from the table kind.
TEST(DealHandLogText, SegmentOfTheTable)
{
    DealHeaderFacts f;
    f.kind_name = "Main Bridge Club";
    f.money_text = "Money bridge";
    EXPECT_EQ("Main Bridge Club", deal_hand_log_segment(f));
    f.table_kind = 100;
    EXPECT_EQ("Partnership Bidding", deal_hand_log_segment(f));
    f.table_kind = 1;
    f.money_room = 1;
    EXPECT_EQ("Money bridge", deal_hand_log_segment(f));
    f.money_room = 0;
    f.table_kind = 5;
    f.deal_source = 1000;
    EXPECT_EQ("", deal_hand_log_segment(f));
    f.deal_source = 999;
    EXPECT_EQ("Main Bridge Club", deal_hand_log_segment(f));
}

namespace {

const char kAuction[] = "pn|alice,erin,bob,dave|st||md|3SAKQ7H52D864C9763,S864HKQ98DKQ5CA84,SJ932H74DJT93CQJT,|"
                        "rh||ah|Board 1|sv|o|mb|p|mb|1H|mb|1S|mb|4H|mb|p|mb|p|mb|p|";

std::string section(const std::string &record, const DealSetText &set = DealSetText())
{
    const std::string names[4] = {"alice", "erin", "bob", "dave"};
    return deal_board_section(0, names, record.data(), record.size(), set);
}

} // namespace

// A board's section: its slot and names, the record with a page where the
// play began and after each complete trick, and a closing page. Catches: a
// page missing before the opening lead or after the fourth card, a page
// after an incomplete trick, a page before a lone card (play began needs
// two), a card item in upper case not counted, line ends inside the record
// taken for items.
TEST(DealHandLogText, BoardSectionPagesThePlayAtTheRecordedTricks)
{
    const std::string play = "pc|SA|pc|S4|\r\nPC|S2|pc|S5|pc|SK|mc|10|";
    EXPECT_EQ(std::string("qx|o1|pn|alice,erin,bob,dave|") + kAuction +
                  "pg||pc|SA|pc|S4|\r\nPC|S2|pc|S5|pg||pc|SK|mc|10|pg||",
              section(kAuction + play));
    // One card played: no page where the play began.
    EXPECT_EQ(std::string("qx|o1|pn|alice,erin,bob,dave|") + kAuction + "pc|SA|pg||",
              section(kAuction + std::string("pc|SA|")));
    // Passed out: no cards, no pages but the last.
    EXPECT_EQ("qx|o1|pn|alice,erin,bob,dave|md|1S2,,,|mb|p|mb|p|mb|p|mb|p|pg||",
              section("md|1S2,,,|mb|p|mb|p|mb|p|mb|p|"));
    // Several cards in one item: the page follows the item that completes a trick.
    EXPECT_EQ("qx|o1|pn|alice,erin,bob,dave|pg||pc|SAS4S2|pc|S5SK|pg||pg||", section("pc|SAS4S2|pc|S5SK|"));
}

// A deal-set table's record names its deal by reference ("md|*n" open
// room, "md|^n" closed room): the section carries the deal itself.
// Catches: the reference left in the log (unreadable later), the wrong
// board (n is counted from 1) or room taken, a reference to a board the
// set lacks replaced by garbage instead of kept, a deal copied past its '|'.
TEST(DealHandLogText, DealReferencesReplacedFromTheSetText)
{
    const std::string set_text = "\x12\x02qx|o1|md|1SAKQ,,,|sv|o|qx|o2|md|2S23,H4,,|sv|n|qx|c1|md|3DA,,,|";
    int offsets[2][64];
    for (int r = 0; r < 2; r++)
        for (int b = 0; b < 64; b++)
            offsets[r][b] = -1;
    offsets[0][0] = (int)set_text.find("md|1") + 3;
    offsets[0][1] = (int)set_text.find("md|2") + 3;
    offsets[1][0] = (int)set_text.find("md|3") + 3;
    DealSetText set;
    set.text = set_text.data();
    set.length = set_text.size();
    set.offsets = offsets;
    EXPECT_EQ("qx|o1|pn|alice,erin,bob,dave|md|2S23,H4,,|mb|p|pg||", section("md|*2|mb|p|", set));
    EXPECT_EQ("qx|o1|pn|alice,erin,bob,dave|md|3DA,,,|pg||", section("md|^1|", set));
    EXPECT_EQ("qx|o1|pn|alice,erin,bob,dave|md|*5|pg||", section("md|*5|", set));
    EXPECT_EQ("qx|o1|pn|alice,erin,bob,dave|md|*1234567890|pg||", section("md|*1234567890|", set));
}

// Catches: a name holding ',' or '|' breaking the "pn" item of the section.
TEST(DealHandLogText, NamesCannotBreakTheItems)
{
    const std::string names[4] = {"a,b", "c|d", "e", ""};
    EXPECT_EQ("qx|o3|pn|a b,c d,e,|pg||", deal_board_section(2, names, "", 0, DealSetText()));
}

// A team match's log of two boards, the second without a closed-room
// result yet. Catches: the "vg" line's scoring letter, last board or team
// names wrong; the tournament's name breaking the header with its comma;
// the rooms' results not paired per board; the eight names not from the
// first board; a closed room's board without its "qx|c" marker; the pages
// before the first card and after every fourth.
TEST(DealHandLogText, TourneyLogOfATeamMatch)
{
    std::vector<DealTourneyBoard> boards(2);
    boards[0].key = 1;
    boards[0].open_result = "4HE=";
    boards[0].closed_result = "P";
    boards[1].key = 2;
    boards[1].open_result = "3NS-2";
    const char *open[4] = {"ann", "ben", "cid", "dot"}, *closed[4] = {"eve", "fay", "gus", "hal"};
    for (int s = 0; s < 4; s++) {
        boards[0].open_names[s] = boards[1].open_names[s] = open[s];
        boards[0].closed_names[s] = boards[1].closed_names[s] = closed[s];
    }
    boards[0].open_text = "md|1S2,,,|mb|p|pc|SA|pc|S2|pc|S3|pc|S4|pc|H2|";
    boards[0].closed_text = "md|1S2,,,|mb|p|mb|p|mb|p|mb|p|";
    boards[1].open_text = "md|2S2,,,|";
    const std::string want = "vg|Final, day 1,Velmora Online,I,1,2,Reds,0,Blues,0|\r\n"
                             "rs|4HE=,P,3NS-2,,|\r\n"
                             "pn|ann,ben,cid,dot,eve,fay,gus,hal|\r\n"
                             "pg||\r\n"
                             "qx|o1|pn|ann,ben,cid,dot|md|1S2,,,|mb|p|pg||pc|SA|pc|S2|pc|S3|pc|S4|pg||pc|H2|pg||\r\n"
                             "qx|c1|pn|,,,,eve,fay,gus,hal|md|1S2,,,|mb|p|mb|p|mb|p|mb|p|pg||\r\n"
                             "qx|o2|pn|ann,ben,cid,dot|md|2S2,,,|pg||\r\n"
                             "qx|c2|pn|,,,,eve,fay,gus,hal|pg||\r\n";
    // The header's name field: its comma blanked.
    std::string got = deal_tourney_log("Final, day 1", 1, 0, "Reds", "Blues", boards);
    EXPECT_EQ(std::string::npos, got.find("Final,")) << got;
    std::string fixed = want;
    fixed.replace(3, 12, "Final  day 1");
    EXPECT_EQ(fixed, got);
}

// Catches: a pairs tournament's log without its "pw", "mp" and "bn" lines or
// with a team match's closed rooms.
TEST(DealHandLogText, TourneyLogOfAPairsEvent)
{
    std::vector<DealTourneyBoard> boards(2);
    boards[0].key = 7;
    boards[0].open_result = "2SN+1";
    boards[0].score_text = "64%";
    boards[1].key = 8;
    boards[1].open_result = "";
    boards[1].score_text = "50%";
    for (int s = 0; s < 4; s++)
        boards[0].open_names[s] = boards[1].open_names[s] = std::string(1, (char)('a' + s));
    EXPECT_EQ("vg|Daily,Velmora Online,P,1,8,,,,|\r\n"
              "rs|2SN+1,,,|\r\n"
              "pw|a,b,c,d,a,b,c,d|\r\n"
              "mp|64%,,50%,|\r\n"
              "bn|7,8|\r\n"
              "pg||\r\n"
              "qx|o7|pn|a,b,c,d|pg||\r\n"
              "qx|o8|pn|a,b,c,d|pg||\r\n",
              deal_tourney_log("Daily", 0, 0, "", "", boards));
}

// The broadcast operator's match log. Catches: the header's fields out of
// order; the closed room's comma written after the last board; a board
// without a result or text written; the deal not put after the board
// marker; the pairs form keeping the closed room.
TEST(DealHandLogText, MatchLogOfBothRooms)
{
    DealMatchFacts f;
    f.event = "Spring Cup";
    f.segment = "Final";
    f.first_board = 11;
    f.last_board = 12;
    f.team1 = "Reds";
    f.team2 = "Blues";
    f.carry1 = 3;
    f.carry2 = 0;
    for (int room = 0; room < 2; room++)
        for (int s = 0; s < 4; s++)
            f.seat_names[room][s] = std::string(1, (char)('a' + room * 4 + s));
    std::vector<DealMatchBoard> boards(2);
    boards[0].has_result[0] = boards[0].has_result[1] = 1;
    boards[0].result[0] = "4HE=";
    boards[0].passed_out[1] = 1;
    boards[0].text[0] = "mb|1H|pc|SA|pc|S2|";
    boards[0].text[1] = "mb|p|mb|p|mb|p|mb|p|";
    boards[0].deal = "md|1S2,,,";
    boards[1].has_result[0] = 1;
    boards[1].result[0] = "3NS-1";
    EXPECT_EQ("vg|Spring Cup,Final,I,11,12,Reds,3,Blues,0|\r\n"
              "rs|4HE=,P,3NS-1,|\r\n"
              "pn|a,b,c,d,e,f,g,h|pg||\r\n"
              "qx|o11|md|1S2,,,|mb|1H|pg||pc|SA|pc|S2|pg||\r\n"
              "qx|c11|md|1S2,,,|mb|p|mb|p|mb|p|mb|p|pg||\r\n",
              deal_match_log(f, boards));
    f.scoring = 'P';
    boards[0].names[0][0] = "s";
    const std::string pairs = deal_match_log(f, boards);
    EXPECT_NE(std::string::npos, pairs.find("\r\npw|s,,,,,,,|\r\npg||\r\n")) << pairs;
    EXPECT_EQ(std::string::npos, pairs.find("qx|c11")) << pairs;
    EXPECT_EQ("Spring Cup  x", deal_match_file_part("Spring Cup/\\x", 20));
    EXPECT_EQ("abcdefghijklmnopqrst", deal_match_file_part("abcdefghijklmnopqrstuvwxyz", 20));
}

// The chat line as the log keeps it. Catches: bold markup ("^*B" before
// and "^*N" after a word) left in the log; a grave accent's code pair or a
// '^' pair kept; control characters written; a lone CR left without its LF
// (or given a second CR LF at the end); trailing blanks kept; a line ending
// in CR LF given another; an empty line not written as a line end; the
// Japanese trail byte (0x5E or 0x60 after a lead byte) taken for markup.
TEST(DealHandLogText, ChatLineFilter)
{
    struct Case {
        std::string in;
        int japanese;
        std::string want;
    } cases[] = {
        {"alice: ^*Bhello^*N there", 0, "alice: hello there\r\n"},
        {"a`bc", 0, "ac\r\n"},
        {"line\r", 0, "line\r\n"},
        {"one\rtwo", 0, "one\r\ntwo\r\n"},
        {"done\r\n", 0, "done\r\n"},
        {"lf\n", 0, "lf\n"},
        {"hi   ", 0, "hi\r\n"},
        {"", 0, "\r\n"},
        {"x\ty\x01z\x7f", 0, "xyz\r\n"},
        {"caret ^x gone", 0, "caret  gone\r\n"},
        {"end^", 0, "end\r\n"},
        {"\x82\x60\x83\x5e!", 1, "\x82\x60\x83\x5e!\r\n"},
        {"\x82\x60x!", 0, "\x82!\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.want, deal_chat_log_line(c.in.data(), c.in.size(), c.japanese)) << c.in;
    // The length bounds the read: nothing past it is copied.
    EXPECT_EQ("abc\r\n", deal_chat_log_line("abcdef", 3, 0));
    EXPECT_EQ("\r\n", deal_chat_log_line(nullptr, 10, 0));
}

// Catches: a name that leaves the user's folder ("..", separators, a drive),
// a device name, a leading dot, a trailing dot or blank (Windows drops them,
// so two users would share a folder), an overlong or empty name accepted;
// a plain user name refused.
TEST(DealHandLogText, NamesThatMayBecomePartOfAPath)
{
    for (const char *good : {"alice", "Bob_2", "a.b-c d", "x"})
        EXPECT_TRUE(deal_path_name_ok(good)) << good;
    for (const char *bad : {"", "..", "a..b", "a\\b", "a/b", "c:x", "CON", "nul.txt", "com1", ".hidden", "name.",
                            " lead", "tail ", "tab\tname", "caf\xe9", "a*b"})
        EXPECT_FALSE(deal_path_name_ok(bad)) << bad;
    EXPECT_TRUE(deal_path_name_ok(std::string(40, 'a').c_str()));
    EXPECT_FALSE(deal_path_name_ok(std::string(41, 'a').c_str()));
    EXPECT_FALSE(deal_path_name_ok(nullptr));
}

// Catches: the date part not month, day, year of two digits each.
TEST(DealHandLogText, DateOfTheLogName)
{
    EXPECT_EQ("03-07-26", deal_log_date(2026, 3, 7));
    EXPECT_EQ("12-31-99", deal_log_date(1999, 12, 31));
    EXPECT_EQ("01-01-00", deal_log_date(2000, 1, 1));
}
