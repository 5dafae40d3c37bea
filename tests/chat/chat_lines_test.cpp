// Cleaning, cutting and the message bytes of outgoing chat lines.
#include "community/chat_lines.h"

#include <gtest/gtest.h>

namespace {

std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s += static_cast<char>(b);
    return s;
}

// Catches: a forbidden byte kept (it would break the server's markup), a
// high byte blanked (accented letters lost), a kept-text language cleaned,
// or a kept-text line with a leading control byte sent.
TEST(ChatCleanLine, LanguagesAndBytes)
{
    struct Case {
        const char *in;
        int ui;
        const char *code;
        bool send;
        const char *out;
    } cases[] = {
        {"a^b`c|d{e}f\x01g\x1fh", 3, "01", true, "a b c d e f g h"},
        {"caf\xe9 ~!", 3, "01", true, "caf\xe9 ~!"},
        {"a^b\x05", 12, "01", true, "a^b\x05"},
        {"a^b", 3, "04", true, "a^b"},
        {"a^b", 3, "ff", true, "a^b"},
        {"a^b", 3, "FF", true, "a^b"},
        {"a^b", 3, "04x", true, "a b"},
        {"\x05hi", 12, "01", false, nullptr},
        {"\x05hi", 3, "01", true, " hi"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        std::string s = c.in;
        EXPECT_EQ(chat_clean_line(s, c.ui, c.code), c.send);
        if (c.out) {
            EXPECT_EQ(s, c.out);
        }
    }
}

// Catches: a short line cut, a line of exactly 180 cut, or a chat room's
// long line cut (rooms take the whole line).
TEST(ChatSplitLine, ShortAndRoomLinesStayWhole)
{
    EXPECT_TRUE(chat_split_line("", 3, false).empty());
    const std::string l180(180, 'x');
    EXPECT_EQ(chat_split_line(l180, 3, false), std::vector<std::string>{l180});
    const std::string l400(400, 'x');
    EXPECT_EQ(chat_split_line(l400, 3, true), std::vector<std::string>{l400});
}

// Catches: a cut that is not at the last blank from 180 down, a blank lost
// between pieces, pieces without the "...", or text lost or repeated.
TEST(ChatSplitLine, CutsAtLastBlankAndLosesNothing)
{
    std::string line = std::string(170, 'a') + " " + std::string(20, 'b') + " " +
                       std::string(100, 'c');
    auto pieces = chat_split_line(line, 3, false);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], std::string(170, 'a') + " ...");
    EXPECT_EQ(pieces[1], std::string(20, 'b') + " " + std::string(100, 'c'));

    // No blank between 161 and 180: the piece is 161 characters.
    const std::string solid(400, 'z');
    pieces = chat_split_line(solid, 3, false);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], std::string(161, 'z') + "...");
    EXPECT_EQ(pieces[1], std::string(161, 'z') + "...");
    EXPECT_EQ(pieces[2], std::string(78, 'z'));
}

// Catches: a smiley split over two pieces, both where the walk stops on it
// and at the fallback cut of 160 where ':' is the last byte.
TEST(ChatSplitLine, NeverSplitsASmiley)
{
    for (int colon : {170, 160, 175}) {
        SCOPED_TRACE(colon);
        std::string line(300, 'x');
        line[colon] = ':';
        line[colon + 1] = colon == 175 ? '(' : ')';
        auto pieces = chat_split_line(line, 3, false);
        ASSERT_GE(pieces.size(), 2u);
        const std::string &first = pieces[0];
        EXPECT_EQ(first.substr(first.size() - 5), std::string(":") + line[colon + 1] + "...");
        EXPECT_EQ(first.size() - 3 + pieces[1].size(), line.size());
    }
}

// Catches: a Shift-JIS character cut between lead and trail byte, a suit
// sign '!S' parted, or a cut before 160.
TEST(ChatSplitLine, ShiftJisKeepsCharactersWhole)
{
    // 159 ASCII then two-byte characters: 159 is a lead byte, 160 its trail
    // byte, which is the first cut position.
    std::string line(159, 'a');
    while (line.size() < 260)
        line += "\x82\xa0";
    auto pieces = chat_split_line(line, 12, false);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], line.substr(0, 161) + "...");
    EXPECT_EQ(pieces[1], line.substr(161));

    // Even start: 160 is a lead byte, 161 its trail byte.
    line.assign(160, 'a');
    while (line.size() < 260)
        line += "\x82\xa0";
    pieces = chat_split_line(line, 12, false);
    EXPECT_EQ(pieces[0], line.substr(0, 162) + "...");

    // "!S" from 160: '!' is soft, the cut is on 'S'.
    line = std::string(160, ' ') + "!S" + std::string(100, 'x');
    pieces = chat_split_line(line, 12, false);
    EXPECT_EQ(pieces[0], line.substr(0, 162) + "...");

    // Blanks only up to 180 and a lead byte at 180: the cut stays before it.
    line = std::string(180, ' ') + "\x82\xa0" + std::string(50, 'x');
    pieces = chat_split_line(line, 12, false);
    EXPECT_EQ(pieces[0], line.substr(0, 180) + "...");
    EXPECT_EQ(pieces[1], line.substr(180));
}

// Catches: a wrong prefix byte, a player number in the wrong two-byte form
// (p/253+1, p%253+1), a missing NUL, or a message made for a recipient
// with nowhere to go.
TEST(ChatBuildMessage, EachRecipientForm)
{
    ChatSendTarget to;
    to.own_player = 300; // 300/253+1 = 2, 300%253+1 = 48
    struct Case {
        int recipient;
        int tourney;
        bool room;
        std::string want;
    } cases[] = {
        {-1, -1, false, std::string("hi") + '\0'},
        {-2, -1, false, bytes({31, 2, 48, 31}) + "hi" + '\0'},
        {-3, -1, false, bytes({2, 2, 48}) + "hi" + '\0'},
        {-4, 77, true, bytes({15, 'u', 12}) + "77\thi" + '\0'},
        {-4, -1, true, bytes({15, 'q', 1, 2, 48}) + "Garden" + bytes({1}) + "hi" + '\0'},
        {-4, -1, false, ""},
        {-5, -1, false, bytes({15, 'q', 2, 2, 48}) + "hi" + '\0'},
        {252, -1, false, bytes({12, 1, 253}) + "hi" + '\0'},
        {253, -1, false, bytes({12, 2, 1}) + "hi" + '\0'},
        {-6, -1, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.recipient);
        to.tourney_id = c.tourney;
        to.in_room = c.room;
        to.room_name = "Garden";
        EXPECT_EQ(chat_build_message(c.recipient, "hi", to), c.want);
    }
}

// Catches: a movie text cut at a fixed buffer size (it can be 10,000 bytes)
// or a mail with unbounded names.
TEST(ChatBuildMessage, LongTextsAndMail)
{
    ChatSendTarget to;
    const std::string movie = "\x7f" + std::string(10000, 'm');
    const std::string msg = chat_build_message(1000, movie, to);
    EXPECT_EQ(msg.size(), 3 + movie.size() + 1);
    EXPECT_EQ(msg.substr(3, movie.size()), movie);

    EXPECT_EQ(chat_build_mail("anna bo", "see you"),
              bytes({15, 'Z'}) + "anna bo" + bytes({1}) + "see you" + '\0');
    EXPECT_EQ(chat_build_mail("0123456789ABC", "x"),
              bytes({15, 'Z'}) + "0123456789" + bytes({1}) + "x" + '\0');
}

} // namespace
