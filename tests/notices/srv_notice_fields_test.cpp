// The field readers of the server-state, club and picture messages: what
// each field takes, where it stops, and that nothing past the message's
// length or a field's size is read or written.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/srv_notice_fields.h"

namespace {

using Bytes = std::vector<char>;

// head bytes, then tail (without its NUL unless nul is set), then guard bytes
// past the length that a reader must never take.
struct Message {
    Bytes bytes;
    int length;
    Message(std::initializer_list<int> head, const std::string &tail, bool nul = true)
    {
        for (int b : head)
            bytes.push_back((char)b);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        if (nul)
            bytes.push_back(0);
        length = (int)bytes.size();
        bytes.insert(bytes.end(), {'#', '#', '#', '#', 0}); // past the length
    }
    char *data() { return bytes.data(); }
};

void set_lines(char lines[SRV_INFO_LINES][SRV_INFO_LINE_SIZE], const char *a, const char *b,
               const char *c)
{
    strcpy(lines[0], a);
    strcpy(lines[1], b);
    strcpy(lines[2], c);
}

TEST(NoticeFields, InfoLines)
{
    // Catches: a wrong separator, TABs kept, a long line overflowing or not
    // split at 99 with the 100th character lost, the end of the message not
    // ending the copy (old lines overwritten), bytes past the length read.
    const std::string long_line = std::string(99, 'A') + "B" + std::string(20, 'C');
    const struct {
        std::string text;
        bool nul;
        int written;
        const char *expected[3];
    } cases[] = {
        {"one\x08two\x08three", true, 3, {"one", "two", "three"}},
        {"only", true, 1, {"only", "old1", "old2"}},
        {"a\tb\x08" "c", true, 2, {"a b", "c", "old2"}},
        {long_line, true, 2, {nullptr, "CCCCCCCCCCCCCCCCCCCC", "old2"}},
        {"a\x08", true, 2, {"a", "", "old2"}},
        {"x\x08y\x08z\x08more", true, 3, {"x", "y", "z"}},
        {"unended", false, 1, {"unended", "old1", "old2"}},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30));
        Message m({15, 'v', 13}, c.text, c.nul);
        char lines[SRV_INFO_LINES][SRV_INFO_LINE_SIZE];
        set_lines(lines, "old0", "old1", "old2");
        EXPECT_EQ(srv_read_info_lines(m.data(), m.length, 3, lines), c.written);
        EXPECT_EQ(std::string(lines[0]), c.expected[0] ? c.expected[0] : std::string(99, 'A'));
        EXPECT_STREQ(lines[1], c.expected[1]);
        EXPECT_STREQ(lines[2], c.expected[2]);
    }
}

TEST(NoticeFields, WebCardEntry)
{
    // Catches: the slot digit taken unchecked (writing a third slot), an
    // entry without TAB taken, long names or texts overflowing their fields.
    const struct {
        int digit;
        std::string text;
        bool ok;
        int slot;
        std::string name, body;
    } cases[] = {
        {'1', "Acol\tWeak two", true, 0, "Acol", "Weak two"},
        {'2', "SAYC\t", true, 1, "SAYC", ""},
        {'2', std::string(25, 'n') + "\t" + std::string(300, 't'), true, 1, std::string(19, 'n'),
         std::string(254, 't')},
        {'3', "Acol\tx", false, 0, "", ""},
        {'0', "Acol\tx", false, 0, "", ""},
        {'1', "no tab here", false, 0, "", ""},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        Message m({15, 'v', 22, 1, c.digit, 'x'}, c.text);
        int slot = -7;
        char name[SRV_WEB_CARD_NAME_SIZE] = "keep", body[SRV_WEB_CARD_TEXT_SIZE] = "keep";
        EXPECT_EQ(srv_read_web_card(m.data(), m.length, &slot, name, body), c.ok);
        if (c.ok) {
            EXPECT_EQ(slot, c.slot);
            EXPECT_EQ(name, c.name);
            EXPECT_EQ(body, c.body);
        } else {
            EXPECT_EQ(slot, -7);
            EXPECT_STREQ(name, "keep");
        }
    }
}

TEST(NoticeFields, ClubEntry)
{
    // Catches: list or number taken from the wrong byte, a title not cut to
    // 49, the name not ending at CR/LF, messages that do not fit the lists
    // (number byte 0 or above 100, no '|', a name of 11 characters) taken.
    const struct {
        int code, number_byte;
        std::string text;
        bool ok;
        int list, number;
        std::string title, name;
    } cases[] = {
        {'3', 1, "Friday club|Fridays", true, 0, 0, "Friday club", "Fridays"},
        {'4', 100, "T|Owl\r\nrest", true, 1, 99, "T", "Owl"},
        {'3', 5, std::string(60, 'x') + "|Name", true, 0, 4, std::string(49, 'x'), "Name"},
        {'3', 5, "|TenLetters", true, 0, 4, "", "TenLetters"},
        {'3', 5, "Title|ElevenChars", false, 0, 0, "", ""},
        {'3', 0, "Title|Name", false, 0, 0, "", ""},
        {'4', 101, "Title|Name", false, 0, 0, "", ""},
        {'3', 5, "Title without bar", false, 0, 0, "", ""},
        {'3', 5, "Title|", false, 0, 0, "", ""},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        Message m({24, c.code, c.number_byte}, c.text);
        SrvClubEntry e = {};
        EXPECT_EQ(srv_read_club_entry(m.data(), m.length, &e), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(e.list, c.list);
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.title, c.title);
        EXPECT_EQ(e.name, c.name);
    }
}

TEST(NoticeFields, ClubDetailsAndRemoval)
{
    // Catches: text 2 running past its TAB, a missing text 2 not empty, a
    // message without TAB taken; the removal's list and number read from
    // the wrong byte or the 100-or-more rule missing, out-of-list bytes taken.
    const struct {
        std::string text;
        bool ok;
        const char *name, *text1, *text2;
    } details[] = {
        {"Owls\tWe play\tMondays", true, "Owls", "We play", "Mondays"},
        {"Owls\tWe play\tMondays\tignored", true, "Owls", "We play", "Mondays"},
        {"Owls\tOnly one", true, "Owls", "Only one", ""},
        {"Owls\t\tSecond", true, "Owls", "", "Second"},
        {"Owls without tab", false, "", "", ""},
    };
    for (auto &c : details) {
        SCOPED_TRACE(c.text);
        Message m({24, 'A'}, c.text);
        SrvClubDetails d = {};
        ASSERT_EQ(srv_read_club_details(m.data(), m.length, &d), c.ok);
        if (!c.ok)
            continue;
        EXPECT_STREQ(d.name, c.name);
        EXPECT_STREQ(d.text1, c.text1);
        EXPECT_STREQ(d.text2, c.text2);
    }

    const struct {
        int list_byte, number_byte;
        bool ok;
        int list, number, code;
    } removals[] = {
        {1, 5, true, 0, 4, 4},
        {2, 5, true, 1, 4, 104},
        {1, 105, true, 1, 4, 104},
        {1, 100, true, 0, 99, 99},
        {3, 5, false, 0, 0, 0},
        {1, 0, false, 0, 0, 0},
        {0, 5, false, 0, 0, 0},
        {2, 201, false, 0, 0, 0},
    };
    for (auto &r : removals) {
        SCOPED_TRACE(r.list_byte * 1000 + r.number_byte);
        Message m({24, '8', r.list_byte, r.number_byte}, "");
        int list = -1, number = -1, code = -1;
        ASSERT_EQ(srv_read_club_removal(m.data(), m.length, &list, &number, &code), r.ok);
        if (!r.ok)
            continue;
        EXPECT_EQ(list, r.list);
        EXPECT_EQ(number, r.number);
        EXPECT_EQ(code, r.code);
    }
    Message short_one({24, '8', 1}, "", false);
    int list, number, code;
    EXPECT_FALSE(srv_read_club_removal(short_one.data(), short_one.length, &list, &number, &code));

    // A member name is cut to 31 characters.
    Message member({24, '5', 'x', 'x'}, std::string(40, 'm'));
    char name[SRV_CLUB_MEMBER_SIZE];
    srv_read_club_member(member.data(), member.length, name);
    EXPECT_EQ(std::string(name), std::string(31, 'm'));
}

TEST(NoticeFields, PictureFields)
{
    // Catches: fields after an empty one read anyway (the fourth empty must
    // leave the fifth empty), slot numbers from an empty or non-numeric
    // field taken as 0, long fields overflowing, a cut name not flagged.
    const struct {
        std::string text;
        int id, slot;
        std::string name, file, body;
        bool cut;
    } cases[] = {
        {"12\t3\tlogo.bmp\thttp://x\tWelcome", 12, 3, "logo.bmp", "http://x", "Welcome", false},
        {"12\t3\tlogo.bmp\t\tWelcome", 12, 3, "logo.bmp", "", "", false},
        {"12\t3\t\tfile\ttext", 12, 3, "", "", "", false},
        {"12\t\t3\tname", 12, -1, "", "", "", false},
        {"12\tx\tname", 12, -1, "name", "", "", false},
        {"7\t29\t" + std::string(25, 'p') + "\t" + std::string(1100, 'f') + "\t" +
             std::string(250, 't'),
         7, 29, std::string(19, 'p'), std::string(1023, 'f'), std::string(199, 't'), true},
        {"5\t-1\tname", 5, -1, "name", "", "", false},
        {"", 0, -1, "", "", "", false},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30));
        Message m({15, 'y', 8}, c.text);
        SrvPictureFields f;
        srv_read_picture_fields(m.data(), m.length, &f);
        EXPECT_EQ(f.id, c.id);
        EXPECT_EQ(f.slot, c.slot);
        EXPECT_EQ(f.name, c.name);
        EXPECT_EQ(f.file, c.file);
        EXPECT_EQ(f.text, c.body);
        EXPECT_EQ(f.name_cut, c.cut);
    }
}

TEST(NoticeFields, TableTags)
{
    // Catches: fields not cut at 9 and 4 characters, the character beyond a
    // full field not skipped, fields past the message's end overwritten.
    const struct {
        std::string text;
        int fields, number;
        const char *tag1, *tag2;
    } cases[] = {
        {"123456789\tABCD\tWXYZ", 3, 123456789, "ABCD", "WXYZ"},
        {"1234567890ABCDEFGH", 3, 123456789, "ABCD", "FGH"},
        {"42", 1, 42, "old1", "old2"},
        {"42\tAB", 2, 42, "AB", "old2"},
        {"\tAB\tCD", 3, 0, "AB", "CD"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text);
        Message m({15, 'y', 9, 1, 7}, c.text);
        int number = -5;
        char tag1[SRV_TABLE_TAG_SIZE] = "old1", tag2[SRV_TABLE_TAG_SIZE] = "old2";
        EXPECT_EQ(srv_read_table_tags(m.data(), m.length, &number, tag1, tag2), c.fields);
        EXPECT_EQ(number, c.number);
        EXPECT_STREQ(tag1, c.tag1);
        EXPECT_STREQ(tag2, c.tag2);
    }
}

} // namespace
