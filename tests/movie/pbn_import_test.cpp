// The PBN converter on files of our own, written from the format: the deal
// record it makes for them (golden texts), and its answers to files that are
// not PBN or hold impossible deals.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>

#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/pbn_import.h"

// No table: the match writer's header needs nothing from it.
extern const MatchWriterWorld g_match_writer_world = {
    [] {},
    [](int, int) { return ""; },
    [] { return ""; },
};

namespace {

// Converts text after the match reset every import starts with.
PbnImport convert(const std::string &text)
{
    lin_reset_match_defaults();
    PbnImport out;
    pbn_import_text(text.data(), text.size(), out);
    return out;
}

// North AKT QJ9 8765 432, East QJ9 AKT 432 8765, South 8765 432 AKT QJ9,
// West 432 8765 QJ9 AKT: each seat's ten written as "10" in one hand and T
// in another; the deal begins with North.
const char k_deal[] = "N:AK10.QJ9.8765.432 QJ9.AKT.432.8765 8765.432.AK10.QJ9 432.8765.QJ9.AKT";
// The same deal in the record's order South, West, North (East the rest).
const char k_md[] = "md|3S8765H432DAKTCQJ9,S432H8765DQJ9CAKT,SAKTHQJ9D8765C432|";

std::string one_board(const char *eol)
{
    std::string t;
    auto line = [&](const std::string &s) { t += s + eol; };
    line("% written by hand");
    line("[Event \"Club Night\"]");
    line("[Site \"Home\"]");
    line("[Date \"2026.12.01\"]");
    line("[Board \"1\"]");
    line("[West \"Wendy\"]");
    line("[North \"Nora\"]");
    line("[East \"Ed\"]");
    line("[South \"Sam\"]");
    line("[Dealer \"N\"]");
    line("[Vulnerable \"NS\"]");
    line(std::string("[Deal \"") + k_deal + "\"]");
    line("[Declarer \"E\"]");
    line("[Contract \"3NT\"]");
    line("[Result \"9\"]");
    line("{A quiet board.}");
    line("[Auction \"N\"]");
    line("Pass 1NT Pass 3NT {to play}");
    line("Pass Pass Pass");
    line("[Play \"S\"]");
    line("DA D9 D5 D2");
    line("DK DJ D6 D3 {\\S and \\H}");
    return t;
}

} // namespace

// Catches: "10" not read as the ten; the deal's first seat not rotating the
// hands (North's cards given to South); the title, names, board marker,
// board-level commentary, a call's and a card's commentary (with \S as @S)
// missing or out of place; the winner of a trick not leading the next; the
// claim not written after a play cut short.
TEST(PbnImport, OneBoardGivesTheRecordTheFormatPrescribes)
{
    const PbnImport out = convert(one_board("\r\n"));
    ASSERT_EQ("", out.error);
    EXPECT_EQ(1, out.boards);
    EXPECT_EQ(0, out.header);
    const std::string expected = std::string("mn|Club Night - 2026.12.01|pn|Sam,Wendy,Nora,Ed|qx|o1,BOARD 1|rh||ah|Board 1|") +
                                 "nt||bt||ht|h|at|A quiet board.|pg||nt||st||" + k_md + "sv|n|\r\n" +
                                 "sa|0|mb|p|mb|1N|mb|p|mb|3N|nt|to play|pg||nt||mb|p|mb|p|mb|p|pg||\r\n" +
                                 "pc|DA|pc|D9|pc|D5|pc|D2|pg||\r\n" +
                                 "pc|DK|pc|DJ|pc|D6|pc|D3|nt|@S and @H|pg||nt||pg||\r\n" + "mc|9|pg||\r\n";
    EXPECT_EQ(expected, out.lin);
}

// Catches: a second numbered board not bringing the match header (pairs, as
// no closed room was named) with its results, players, scores and board
// numbers; a passed-out board writing play; the score tag's end text lost;
// a board without an auction repeating the last board's.
TEST(PbnImport, TwoNumberedBoardsGetAPairsHeader)
{
    std::string t = one_board("\n");
    t += "[ScoreMP \"NS 60 EW 40\"]\n";
    t += "[Event \"Club Night\"]\n[Board \"2\"]\n[Dealer \"E\"]\n[Vulnerable \"EW\"]\n";
    // East first: East, South, West, North.
    t += "[Deal \"E:AK10.QJ9.8765.432 QJ9.AKT.432.8765 8765.432.AKT.QJ9 432.8765.QJ9.AKT\"]\n";
    t += "[Contract \"Pass\"]\n[ScoreMP \"NS 50 EW 50\"]\n[Auction \"E\"]\nPass Pass Pass Pass\n";
    const PbnImport out = convert(t);
    ASSERT_EQ("", out.error);
    EXPECT_EQ(2, out.boards);
    EXPECT_EQ(1, out.header);
    const std::string header = "vg|Club Night,2026.12.01,P,1,2,Team 1,0,Team 2,0|\r\n"
                               "rs|3NE=,,P,|\r\n"
                               "pw|Sam,Wendy,Nora,Ed,,,,|\r\n"
                               "mp|60,40,50,50|\r\n"
                               "bn|1,2|\r\n"
                               "pg||\r\n";
    ASSERT_EQ(0u, out.lin.find(header)) << out.lin;
    const std::string board2 = "pn|Sam,Wendy,Nora,Ed|qx|o2,BOARD 2|rh||ah|Board 2|"
                               "md|4SQJ9HAKTD432C8765,S8765H432DAKTCQJ9,S432H8765DQJ9CAKT|sv|e|\r\n"
                               "em|NS 50 EW 50|\nsa|0|mb|p|mb|p|mb|p|mb|p|pg||\r\n";
    EXPECT_NE(std::string::npos, out.lin.find("em|NS 60 EW 40|\nsa|0|mb|p|mb|1N|")) << out.lin;
    EXPECT_EQ(out.lin.size() - board2.size(), out.lin.find(board2)) << out.lin;
}

// Catches: no page break after the 22nd line of commentary (the count
// starts at 5, so the 17th line of the file's first comment), or one that
// cuts the text in place of going on with it; the closing brace kept.
TEST(PbnImport, LongCommentBreaksPageAfterItsSeventeenthLine)
{
    std::string t = std::string("[Event \"E\"]\r\n[Deal \"") + k_deal + "\"]\r\n{";
    std::string block;
    for (int i = 1; i <= 20; i++) {
        const std::string text = "c" + std::to_string(i);
        t += text + (i == 20 ? "}\r\n" : "\r\n");
        block += text + (i == 20 ? "" : "\r\n");
        if (i == 17)
            block += "|pg||nt|\r\n";
    }
    const PbnImport out = convert(t);
    ASSERT_EQ("", out.error);
    EXPECT_NE(std::string::npos, out.lin.find("bt||ht|h|at|" + block + "|pg||nt||st||md|")) << out.lin;
}

// Catches: a comment still open at the end of the file losing the last
// board (or its text), or leaving the record with an open tag.
TEST(PbnImport, CommentOpenAtTheEndStillWritesTheLastBoard)
{
    const std::string t = std::string("[Event \"E\"]\n[Deal \"") + k_deal + "\"]\n{open to the end\nand on";
    const PbnImport out = convert(t);
    ASSERT_EQ("", out.error);
    EXPECT_EQ(1, out.boards);
    EXPECT_EQ(std::string("mn|E|pn|South,West,North,East|nt||bt||ht|h|at|open to the end\r\nand on|pg||nt||st||") +
                  "md|1S8765H432DAKTCQJ9,S432H8765DQJ9CAKT,SAKTHQJ9D8765C432|sv|0|\r\nsa|0|pg||\r\n",
              out.lin);
}

// The record is sized once from the file's length; commentary of bare line
// ends (each written as CR LF) makes it twice as long as the file. Catches:
// a record that outgrows that room cut, corrupted or lost.
TEST(PbnImport, ARecordLongerThanTheFileIsWrittenWhole)
{
    const int lines = 300000;
    const std::string t = std::string("[Event \"E\"]\n[Deal \"") + k_deal + "\"]\n{" + std::string(lines, '\n') + "}\n";
    std::string block;
    for (int i = 0; i < lines; i++)
        block += "\r\n";
    const PbnImport out = convert(t);
    ASSERT_EQ("", out.error);
    EXPECT_EQ(1, out.boards);
    EXPECT_EQ("mn|E|pn|South,West,North,East|nt||bt||ht|h|at|" + block + "|pg||nt||st||" +
                  "md|1S8765H432DAKTCQJ9,S432H8765DQJ9CAKT,SAKTHQJ9D8765C432|sv|0|\r\nsa|0|pg||\r\n",
              out.lin);
}

// Catches: a bar in a name or a comment ending its field and being read as
// tags of its own; a name longer than its field copied whole.
TEST(PbnImport, BarsAndLongNamesStayInsideTheirFields)
{
    const std::string t = std::string("[Event \"a|b\"]\n[South \"") + std::string(80, 'x') + "\"]\n[Deal \"" + k_deal +
                          "\"]\n{x|lf|evil.lin|}\n";
    const PbnImport out = convert(t);
    ASSERT_EQ("", out.error);
    EXPECT_EQ(0u, out.lin.find("mn|a b|pn|" + std::string(49, 'x') + ",")) << out.lin;
    EXPECT_NE(std::string::npos, out.lin.find("at|x/lf/evil.lin/|pg||")) << out.lin;
}

// Catches: a file that is not PBN, too large, or holds an impossible deal
// converted into a movie (or crashing, or hanging) in place of a message
// naming the fault and its line.
TEST(PbnImport, BadFilesAnswerWithTheLineAndTheFault)
{
    struct Case {
        const char *what;
        std::string text, error;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"binary", std::string("\x7f" "ELF\x01\x00\x02", 7), "line 1: the byte 0x01 is not text: this is not a PBN file"},
        {"14 cards", "[Event \"E\"]\n[Deal \"N:AK102.QJ9.8765.432 QJ9.AKT.432.8765 8765.432.AK10.QJ9 43.8765.QJ9.AKT\"]\n",
         "line 2: North's hand holds 14 cards"},
        {"14 cards in one hand",
         "[Event \"E\"]\n\n[Deal \"N:AK10.QJ9.8765.432 QJ9.AKT.432.8765 8765.432.AK10.QJ9 432.8765.QJ9.AKT2\"]\n",
         "line 3: the card C2 is dealt twice"},
        {"a hand of 14", "[Deal \"N:AKQJT98765432.A.. ...\"]\n", "line 1: North's hand holds 14 cards"},
        {"no deal", "[Event \"E\"]\n[Board \"1\"]\n", "the file holds no deal (no [Deal] tag)"},
        {"bad first seat", "[Deal \"X:AK.. ...\"]\n", "line 1: the deal does not begin with a seat (N:, E:, S: or W:)"},
        {"long lines", std::string("[Event \"E\"]\n") + std::string(100000, 'a') + "\n" + std::string(100000, 'b') + "\n",
         "line 2: the line is longer than 4,096 characters, which no PBN file holds"},
        // A control byte well inside a line, past the bytes a scan may take
        // eight at a time, and one in the last bytes of a file without a
        // final line end.
        {"NUL inside a line", std::string("[Event \"E\"]\n[Site \"a long name of a club") + '\0' + "here\"]\n",
         "line 2: the byte 0x00 is not text: this is not a PBN file"},
        {"byte at the end", "[Event \"E\"]\n[Site \"x\"]\x02", "line 2: the byte 0x02 is not text: this is not a PBN file"},
    };
    for (const Case &c : cases) {
        const PbnImport out = convert(c.text);
        EXPECT_EQ(c.error, out.error) << c.what;
        EXPECT_EQ("", out.lin) << c.what;
    }
}

// Catches: a DOS end-of-file mark not ending the file (the bytes after it,
// which are no text, refused), or the deal before it lost.
TEST(PbnImport, EndOfFileMarkEndsTheFile)
{
    const std::string deal = "[Board \"1\"]\r\n[Dealer \"N\"]\r\n"
                             "[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n";
    const PbnImport out = convert(deal + "\x1a\x01\x02 garbage \x03\n");
    EXPECT_EQ("", out.error);
    EXPECT_EQ(1, out.boards);
    EXPECT_EQ(convert(deal).lin, out.lin);
}

// Catches: a 50 MB file read through (memory and time without bound) in
// place of being refused at once.
TEST(PbnImport, FiftyMegabytesAreRefusedAtOnce)
{
    std::string big(50u * 1024 * 1024, ' ');
    const auto start = std::chrono::steady_clock::now();
    const PbnImport out = convert(big);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ("the file is larger than 16 MB, more than a deal file holds", out.error);
    EXPECT_LT(seconds, 5.0);
}

// Catches: the output written over a movie of the same name; no free name
// found beside it.
TEST(PbnImport, OutputNameBesideTheInput)
{
    EXPECT_EQ("C:\\deals\\club.lin", pbn_output_path("C:\\deals\\club.PBN"));
    static int calls;
    calls = 0;
    auto taken_twice = [](const std::string &path) { return ++calls <= 1 && !path.empty(); };
    EXPECT_EQ("C:\\deals\\club_3.lin", pbn_free_output_path("C:\\deals\\club.lin", taken_twice));
    EXPECT_EQ("", pbn_free_output_path("C:\\deals\\club.lin", [](const std::string &) { return true; }));
}

// Catches: a play line's cards given to the wrong seats or played in the
// wrong order once the lead moves (the winner of each trick leads the next,
// the line's columns stay South, West, North, East from the [Play] tag), and
// the plain four-card line read otherwise than the same line with more
// blanks between its cards.
TEST(PbnImport, PlayLinesFollowTheLeadWhateverTheirSpacing)
{
    auto board = [](const char *a, const char *b, const char *c, const char *d) {
        return std::string("[Board \"1\"]\r\n[Deal \"") + k_deal +
               "\"]\r\n[Declarer \"E\"]\r\n[Contract \"3NT\"]\r\n[Play \"S\"]\r\n" + a + "\r\n" + b + "\r\n" + c +
               "\r\n" + d + "\r\n";
    };
    // South leads the nine of clubs, West wins with the ace and leads again,
    // wins again, then leads the ten that South's queen wins; South leads a
    // spade to North's ace.
    const PbnImport plain = convert(board("C9 CA C2 C5", "CJ CK C3 C6", "CQ CT C4 C7", "S5 S2 SA SQ"));
    ASSERT_EQ("", plain.error);
    const std::string tricks = "pc|C9|pc|CA|pc|C2|pc|C5|pg||\r\n"
                               "pc|CK|pc|C3|pc|C6|pc|CJ|pg||\r\n"
                               "pc|CT|pc|C4|pc|C7|pc|CQ|pg||\r\n"
                               "pc|S5|pc|S2|pc|SA|pc|SQ|pg||\r\n";
    EXPECT_NE(std::string::npos, plain.lin.find(tricks)) << plain.lin;
    const PbnImport spaced =
        convert(board("C9  CA C2 C5 ", "CJ\tCK C3 C6", "cq ct c4 c7", "S5 S2 SA SQ\t"));
    ASSERT_EQ("", spaced.error);
    EXPECT_EQ(plain.lin, spaced.lin);
}

// Catches: a ruff not winning the trick, a lower ruff beating a higher one,
// a discard winning, or a card of the trump suit winning at no trump (the
// wrong seat leading the next trick, so its cards written out of order).
TEST(PbnImport, TrumpsWinTheTrickAndNotAtNoTrump)
{
    auto board = [](const char *contract, const std::string &tricks) {
        return std::string("[Board \"1\"]\r\n[Deal \"") + k_deal + "\"]\r\n[Contract \"" + contract +
               "\"]\r\n[Play \"S\"]\r\n" + tricks;
    };
    // Columns South, West, North, East. South leads the diamond ace, North
    // ruffs and East over-ruffs; East's heart lead is won by West's king
    // (North discards a club); West's club lead is ruffed by East low and
    // over-ruffed by South; South's low spade is won by East's seven.
    const std::string lines = "DA D9 S5 SQ\r\nH3 HK C2 H2\r\nS9 C5 CA S2\r\nS3 S4 S6 S7\r\nHQ HJ HT H9\r\n";
    const PbnImport spades = convert(board("4S", lines));
    ASSERT_EQ("", spades.error);
    EXPECT_NE(std::string::npos, spades.lin.find("pg||\r\npc|DA|pc|D9|pc|S5|pc|SQ|pg||\r\n"
                                                 "pc|H2|pc|H3|pc|HK|pc|C2|pg||\r\n"
                                                 "pc|C5|pc|CA|pc|S2|pc|S9|pg||\r\n"
                                                 "pc|S3|pc|S4|pc|S6|pc|S7|pg||\r\n"
                                                 "pc|H9|pc|HQ|pc|HJ|pc|HT|pg||\r\n"))
        << spades.lin;
    // At no trump the diamond ace holds the first trick and South leads on.
    const PbnImport no_trump = convert(board("3NT", "DA D9 S5 SQ\r\nH3 HK C2 H2\r\n"));
    ASSERT_EQ("", no_trump.error);
    EXPECT_NE(std::string::npos, no_trump.lin.find("pc|DA|pc|D9|pc|S5|pc|SQ|pg||\r\npc|H3|pc|HK|pc|C2|pc|H2|pg||\r\n"))
        << no_trump.lin;
}

// Catches: a deal of one hand written as three hands (East's cards then
// taken as the rest), or the hands' ranks out of order or lost.
TEST(PbnImport, ADealOfSomeHandsWritesAllFour)
{
    const PbnImport out = convert("[Deal \"W:- A2.KJ3.T9.Q87654 - -\"]\r\n");
    ASSERT_EQ("", out.error);
    EXPECT_NE(std::string::npos, out.lin.find("md|1SHDC,SHDC,SA2HKJ3DT9CQ87654,SHDC|")) << out.lin;
}

// Catches: tag names read in capitals only (a file written with small or
// mixed letters losing its tags), or a name that only looks like one
// (a byte differing from a letter by more than its case) taken for it.
TEST(PbnImport, TagNamesAreReadInEitherCase)
{
    const PbnImport plain = convert(one_board("\r\n"));
    ASSERT_EQ("", plain.error);
    std::string lower = one_board("\r\n"), mixed = lower;
    for (size_t at = lower.find('['); at != std::string::npos; at = lower.find('[', at + 1))
        for (size_t k = at + 1; k < lower.size() && lower[k] != ' '; k++) {
            lower[k] = (char)tolower((unsigned char)lower[k]);
            mixed[k] = k % 2 ? (char)toupper((unsigned char)mixed[k]) : (char)tolower((unsigned char)mixed[k]);
        }
    EXPECT_EQ(plain.lin, convert(lower).lin);
    EXPECT_EQ(plain.lin, convert(mixed).lin);
    // "Dea\xcc" is no DEAL: its last byte is an 'L' with its top bit set.
    const std::string text = std::string("[Deal \"") + k_deal + "\"]\r\n[Dea\xcc \"W:- A2.. - -\"]\r\n";
    const PbnImport look_alike = convert(text);
    ASSERT_EQ("", look_alike.error);
    EXPECT_NE(std::string::npos, look_alike.lin.find(std::string(k_md).substr(4))) << look_alike.lin;
}

// Catches: a line that looks like a whole trick read as one while a comment
// is open (its cards taken from the commentary) or while the trick before
// is still short of columns (its cards put in the wrong columns).
TEST(PbnImport, TrickLikeLinesKeepTheirPlaceInTheText)
{
    auto board = [](const std::string &play) {
        return std::string("[Board \"1\"]\r\n[Deal \"") + k_deal +
               "\"]\r\n[Declarer \"E\"]\r\n[Contract \"3NT\"]\r\n[Play \"S\"]\r\n" + play;
    };
    // Split across lines: the same two tricks as when each has its line.
    const PbnImport plain = convert(board("DA D9 D5 D2\r\nDK DJ D6 D3\r\n"));
    ASSERT_EQ("", plain.error);
    EXPECT_EQ(plain.lin, convert(board("DA D9 D5\r\nD2 DK DJ D6\r\nD3\r\n")).lin);
    // Inside a comment: commentary of the first trick's last card.
    const PbnImport commented = convert(board("DA D9 D5 D2 {first\r\nDK DJ D6 D3\r\nthen} \r\n"));
    ASSERT_EQ("", commented.error);
    EXPECT_NE(std::string::npos, commented.lin.find("pc|D2|nt|first\r\nDK DJ D6 D3\r\nthen|pg||nt||pg||\r\n"))
        << commented.lin;
    EXPECT_EQ(std::string::npos, commented.lin.find("pc|DK|")) << commented.lin;
}

// Catches: a player's name that changes from one board to the next, or a
// room's names, not reaching the match tables (the record then naming the
// last board's players, or the closed room's names lost).
TEST(PbnImport, EachRoomKeepsTheNamesOfItsLastBoard)
{
    auto board = [](int number, const char *room, const char *north) {
        return std::string("[Event \"E\"]\r\n[Board \"") + std::to_string(number) + "\"]\r\n[Room \"" + room +
               "\"]\r\n[South \"s\"]\r\n[West \"w\"]\r\n[North \"" + north + "\"]\r\n[East \"e\"]\r\n[Deal \"" +
               k_deal + "\"]\r\n";
    };
    // North changes at the second open-room board and stays for the closed
    // room's.
    const PbnImport out = convert(board(1, "Open", "Nora") + board(1, "Closed", "Nils") + board(2, "Open", "Nina") +
                                  board(2, "Closed", "Nina"));
    ASSERT_EQ("", out.error);
    const size_t first = out.lin.find("pn|s,w,Nora,e|qx|o1"), second = out.lin.find("pn|s,w,Nora,e|qx|c1"),
                 third = out.lin.find("pn|s,w,Nina,e|qx|o2");
    EXPECT_NE(std::string::npos, first) << out.lin;
    EXPECT_NE(std::string::npos, second) << out.lin;
    EXPECT_NE(std::string::npos, third) << out.lin;
    EXPECT_STREQ("Nina", lin_player_name(0, 3));
    EXPECT_STREQ("Nina", lin_player_name(1, 3));
    EXPECT_STREQ("w", lin_player_name(1, 2));
}
