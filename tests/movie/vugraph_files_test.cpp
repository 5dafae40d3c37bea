// The broadcast operator's window-free texts: the status file's bytes, the
// hand server's request and reply, the deal written into the movie and the
// header of a running broadcast replaced.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "movie/vugraph_files.h"

namespace {

const std::string kNames = "<South>Ayla Brenn<West>Corin Dale<North>Edda Fenn<East>Garo Hale";
// South, West, North, East from South on; every card once.
const std::string kDeal = "<Deal>S:AKQJ.T98.765.432 T98.AKQ.432.J765 765.432.AKQJ.T98 432.J765.T98.AKQ<";
const std::string kDealText =
    "SAKQJHT98D765C432,ST98HAKQD432CJ765,S765H432DAKQJCT98,S432HJ765DT98CAKQ";

VugraphReply parse(const std::string &s)
{
    return vugraph_parse_reply(s.data(), s.size());
}

// Catches: a part of the status file out of its order, a missing '|', the
// segment written without its +1, the closed-room letter wrong, the final
// byte 1 missing, a name longer than 19 characters or holding a '|' that
// would add a field.
TEST(VugraphStatus, BytesAreThePartsInOrder)
{
    VugraphStatus s;
    s.segment = 4;
    s.room = 'C';
    s.closed_shown = 1;
    s.board = 17;
    const char *names[2][4] = {{"Ayla", "Corin", "Edda", "Garo"},
                               {"Hale", "In|es", "Jory", "Kellerman Longname Extra"}};
    for (int r = 0; r < 2; r++)
        for (int k = 0; k < 4; k++)
            s.names[r][k] = names[r][k];
    const char movie[] = "vg|Cup,Final,I,1,32,A,0,B,0|";
    s.movie_text = movie;
    s.movie_max = sizeof movie;
    const std::string expected = std::string("\x05" "CC17") +
                                 "|Ayla|Corin|Edda|Garo|Hale|In es|Jory|Kellerman Longname " +
                                 "|vg|Cup,Final,I,1,32,A,0,B,0|" + "\x01";
    EXPECT_EQ(expected, vugraph_status_bytes(s));

    s.closed_shown = 0;
    s.room = 'O';
    s.movie_text = nullptr;
    for (auto &room : s.names)
        for (auto &name : room)
            name = nullptr;
    EXPECT_EQ(std::string("\x05" "OO17||||||||") + "|" + "\x01", vugraph_status_bytes(s));
}

// Catches: a segment whose byte would read back as "none" (0) or that the
// lobby refuses (over 253) written anyway.
TEST(VugraphStatus, SegmentOutsideItsByteWritesNothing)
{
    VugraphStatus s;
    s.segment = -1;
    EXPECT_EQ("", vugraph_status_bytes(s));
    s.segment = 253;
    EXPECT_EQ("", vugraph_status_bytes(s));
    s.segment = 252;
    EXPECT_EQ('\xfd', vugraph_status_bytes(s)[0]);
}

// Catches: a written file not read back as written; a short or damaged
// file taken as a saved slot (a wrong segment would be asked for).
TEST(VugraphStatus, ReadBackTakesOnlyAWholeValidHead)
{
    VugraphStatus s;
    s.segment = 6;
    s.room = 'C';
    s.board = 3;
    const std::string bytes = vugraph_status_bytes(s);
    int segment = 0;
    char room = 0;
    ASSERT_EQ(1, vugraph_status_read(bytes.data(), bytes.size(), &segment, &room));
    EXPECT_EQ(7, segment);
    EXPECT_EQ('C', room);

    const struct {
        const char *bytes;
        size_t length;
    } bad[] = {{"", 0}, {"\x05", 1}, {"\x00" "B", 2}, {"\xfe" "B", 2}, {"\x05" "X", 2}, {"\x05" "b", 2}};
    for (const auto &c : bad) {
        SCOPED_TRACE(std::string(c.bytes, c.length));
        segment = 99;
        room = 'Z';
        EXPECT_EQ(0, vugraph_status_read(c.bytes, c.length, &segment, &room));
        EXPECT_EQ(99, segment);
        EXPECT_EQ('Z', room);
    }
}

// Catches: a password or page character that adds or ends a parameter
// (&, #, ?, blank) sent as it stands; a host that is not a host accepted.
TEST(VugraphRequest, AddressIsBuiltAndEncoded)
{
    EXPECT_EQ("http://127.0.0.1:8080/cgi/hand.php?type=5&room=closed&password=abc&board=7",
              vugraph_hand_request("127.0.0.1:8080", "cgi/hand.php", 1, "abc", 7));
    EXPECT_EQ("http://hands.example/get?type=5&room=open&password=a%26board%3D1%20%23&board=12",
              vugraph_hand_request("hands.example", "/get", 0, "a&board=1 #", 12));
    EXPECT_EQ("http://h/p%3Fx?type=5&room=open&password=&board=1",
              vugraph_hand_request("h", "p?x", 0, "", 1));
    EXPECT_EQ("", vugraph_hand_request("", "p", 0, "x", 1));
    EXPECT_EQ("", vugraph_hand_request("h", "", 0, "x", 1));
    EXPECT_EQ("", vugraph_hand_request("evil/host", "p", 0, "x", 1));
    EXPECT_EQ("", vugraph_hand_request("h", "p", 0, "x", 0));
    EXPECT_EQ("", vugraph_hand_request("h", "p", 0, "0123456789abcdef", 1)); // 16 characters
}

// Catches: a whole reply not read into names and deal, or the deal text's
// dealer digit wrong (board 1 North, 16 West, 17 North, 3 South, 2 East).
TEST(VugraphReply, GoodReplyGivesNamesAndDeal)
{
    const VugraphReply r = parse(kNames + kDeal);
    ASSERT_EQ(VUGRAPH_REPLY_OK, r.kind);
    EXPECT_STREQ("Ayla Brenn", r.names[0]);
    EXPECT_STREQ("Corin Dale", r.names[1]);
    EXPECT_STREQ("Edda Fenn", r.names[2]);
    EXPECT_STREQ("Garo Hale", r.names[3]);
    const struct {
        int board;
        char dealer;
    } boards[] = {{1, '3'}, {2, '4'}, {3, '1'}, {4, '2'}, {16, '2'}, {17, '3'}};
    for (const auto &b : boards) {
        SCOPED_TRACE(b.board);
        EXPECT_EQ(std::string(1, b.dealer) + kDealText, vugraph_deal_text(r.hand, b.board));
    }
}

// Catches: the first seat not honoured (hands given from South always),
// "10" not read as a ten, lower case ranks or the first letter refused, a
// reply with no names losing its deal.
TEST(VugraphReply, FirstSeatTensAndCase)
{
    // From North on: North, East, South, West.
    const std::string deal =
        "<Deal>n 765.432.akqj.1098 432.J765.1098.AKQ AKQJ.T98.765.432 T98.AKQ.432.J765";
    const VugraphReply r = parse(deal);
    ASSERT_EQ(VUGRAPH_REPLY_OK, r.kind);
    EXPECT_STREQ("", r.names[0]);
    EXPECT_EQ("1" + kDealText, vugraph_deal_text(r.hand, 3));
}

// Catches: any reply fault taken as a deal (the movie would get a wrong
// board), an over-long reply read in part, a wrong password not told from
// another error.
TEST(VugraphReply, FaultsAreRefused)
{
    EXPECT_EQ(VUGRAPH_REPLY_WRONG_PASSWORD, parse("<Error>Incorrect Password<").kind);
    const VugraphReply other = parse("<Error>Board not found\r\n<");
    EXPECT_EQ(VUGRAPH_REPLY_SERVER_ERROR, other.kind);
    EXPECT_STREQ("Board not found  ", other.error);

    const std::string twelve =
        "<Deal>S:AKQJ.T98.765.432 T98.AKQ.432.J76 765.432.AKQJ.T98 432.J765.T98.AKQ5";
    const std::string twice = // the club five in two hands, West short
        "<Deal>S:AKQJ.T98.765.432 T98.AKQ.432.J765 765.432.AKQJ.T98 432.J765.T98.AK5";
    const std::string long_suit = "<Deal>S:AKQJAKQJAKQJAKQJAKQJ.T98.765.432";
    const struct {
        const char *what;
        std::string reply;
    } cases[] = {
        {"no deal", kNames},
        {"empty", ""},
        {"a hand of 12", kNames + twelve},
        {"a card twice", twice},
        {"a suit over 19 characters", long_suit},
        {"cut in the second hand", kDeal.substr(0, 40)},
        {"only the deal tag", "<Deal>"},
        {"over 10,000 bytes", kNames + kDeal + std::string(VUGRAPH_REPLY_MAX, ' ')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VUGRAPH_REPLY_BAD_DATA, parse(c.reply).kind);
    }
    // The bound itself is not a fault.
    std::string full = kNames + kDeal;
    full.resize(VUGRAPH_REPLY_MAX, ' ');
    EXPECT_EQ(VUGRAPH_REPLY_OK, parse(full).kind);
}

// Catches: a name from the reply longer than a seat name holds, or holding
// the separators of a deal record ('|', ',') or control bytes.
TEST(VugraphReply, NamesAreBoundedAndCleaned)
{
    const VugraphReply r =
        parse("<South>A|very,long\tname of twenty-five<West>   <North>N<Deal>" + kDeal.substr(6));
    EXPECT_STREQ("A very long name of", r.names[0]);
    EXPECT_STREQ("", r.names[1]);
    EXPECT_STREQ("N", r.names[2]);
    EXPECT_STREQ("", r.names[3]);
}

// Catches: the second replacement made at a place the first one moved (the
// closed room's board before the open room's), a deal argument not ended at
// its '|', a result too long for the buffer written in part.
TEST(VugraphMovie, DealReplacedInBothRooms)
{
    const std::string deal = "3SAKQJHT98D765C432,ST98HAKQD432CJ765,S765H432DAKQJCT98,S432HJ765DT98CAKQ";
    char text[200] = "qx|c1|md|0|sv|o|qx|o1|md|3S2,,,|sv|o|";
    const int closed = (int)(strstr(text, "md|0") - text) + 3;
    const int open = (int)(strstr(text, "md|3S2") - text) + 3;
    ASSERT_EQ(1, vugraph_replace_deals(text, sizeof text, open, closed, deal));
    EXPECT_EQ("qx|c1|md|" + deal + "|sv|o|qx|o1|md|" + deal + "|sv|o|", std::string(text));

    char small[60] = "qx|o1|md|0|sv|o|";
    EXPECT_EQ(0, vugraph_replace_deals(small, sizeof small, 9, 9, deal));
    EXPECT_STREQ("qx|o1|md|0|sv|o|", small);
    char open_end[40] = "qx|o1|md|0";
    EXPECT_EQ(0, vugraph_replace_deals(open_end, sizeof open_end, 9, 9, "3S"));
    EXPECT_EQ(0, vugraph_replace_deals(open_end, sizeof open_end, 9, 99, "3S"));
    EXPECT_STREQ("qx|o1|md|0", open_end);
}

// Catches: a typed ',' or '|' reaching the header (it would shift every
// field after it); the header not found in another case; the text after
// the old header lost; the result not cut to its bound.
TEST(VugraphHeader, ReplacedAndCleaned)
{
    char event[] = "Cup, final|A\x01";
    vugraph_clean_field(event);
    EXPECT_STREQ("Cup  final A ", event);

    const std::string text = "pf|x|VG|Old,S,I,1,16,A,0,B,0|pn|a,b,c,d|qx|o1|";
    std::string out;
    ASSERT_EQ(1, vugraph_replace_header(text.data(), text.size(), "vg|New|", 1000, out));
    EXPECT_EQ("pf|x|vg|New|pn|a,b,c,d|qx|o1|", out);
    ASSERT_EQ(1, vugraph_replace_header(text.data(), text.size(), "vg|New|", 12, out));
    EXPECT_EQ("pf|x|vg|New|", out);
    EXPECT_EQ(0, vugraph_replace_header("pn|a|", 5, "vg|x|", 100, out));
    const std::string late = std::string(VUGRAPH_HEADER_SEARCH, 'x') + "vg|a|";
    EXPECT_EQ(0, vugraph_replace_header(late.data(), late.size(), "vg|x|", 30000, out));
}

} // namespace
