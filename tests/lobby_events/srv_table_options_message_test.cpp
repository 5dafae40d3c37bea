// The table-options message reader, byte by byte, against the message's
// layout: the one-based host, every small value sent as value + 1, the
// bidding table's deal mode and its extra flag, the reserved names per
// table type, the chat room's title and subtitle, and the cuts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/srv_table_options_message.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes msg(std::initializer_list<int> head, const std::string &tail = "")
{
    Bytes out;
    for (int b : head)
        out.push_back((unsigned char)b);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// Read with exactly the message's own length: a reader that looks past it
// is caught by the sanitizers of the native build.
bool read(const Bytes &m, SrvTableOptions *out)
{
    Bytes exact(m);
    exact.shrink_to_fit();
    return srv_read_table_options(exact.data(), (int)exact.size(), out);
}

// Catches: the host read in the plain (zero-based) form, a value not
// lowered by one, names taken for the wrong seats or not cut at ten
// characters, a name list that runs into the next name.
TEST(TableOptionsMessage, OrdinaryTable)
{
    SrvTableOptions o;
    // Host bytes 2, 1: player 254. Type 7, not invisible, kibitzers allowed
    // with chat, players need permission.
    ASSERT_TRUE(read(msg({16, 2, 1, 8, 1, 3, 11}, "alice,,carolinelongname,dave"), &o));
    EXPECT_EQ(254, o.host);
    EXPECT_EQ(7, o.type);
    EXPECT_EQ(0, o.invisible);
    EXPECT_EQ(2, o.kibitzing);
    EXPECT_EQ(10, o.permission);
    EXPECT_STREQ("alice", o.names[1]);
    EXPECT_STREQ("", o.names[2]);
    EXPECT_STREQ("carolinelo", o.names[3]) << "a name keeps ten characters";
    EXPECT_STREQ("dave", o.names[4]) << "the cut name ran into the next";
    for (int seat = 1; seat <= 4; seat++)
        EXPECT_TRUE(o.names_present[seat]);
}

// Catches: the extra flag read the wrong way round (11 means deal mode 10
// without it, 12 means deal mode 1 with it), the four options shifted, the
// names of seats 2 and 4 written by a bidding table's message, the
// constraint texts not split at '|'.
TEST(TableOptionsMessage, BiddingTable)
{
    struct Case {
        int mode_byte, mode, extra;
    } cases[] = {{12, 1, 1}, {11, 10, 0}, {1, 0, 0}, {15, 4, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode_byte);
        SrvTableOptions o;
        ASSERT_TRUE(read(msg({16, 1, 5, 101, 2, 2, 1, c.mode_byte, 3, 4, 5, 6}, "ann,bo,1S 5+|2H"), &o));
        EXPECT_EQ(5, o.host);
        EXPECT_EQ(100, o.type);
        EXPECT_EQ(1, o.invisible);
        EXPECT_EQ(c.mode, o.bidding[0]);
        EXPECT_EQ(c.extra, o.bidding[1]);
        EXPECT_EQ(2, o.bidding[2]);
        EXPECT_EQ(3, o.bidding[3]);
        EXPECT_EQ(4, o.bidding[4]);
        EXPECT_EQ(5, o.bidding[5]);
        EXPECT_STREQ("ann", o.names[1]);
        EXPECT_STREQ("bo", o.names[3]);
        EXPECT_FALSE(o.names_present[2]);
        EXPECT_FALSE(o.names_present[4]);
        EXPECT_STREQ("1S 5+", o.text_1);
        EXPECT_STREQ("2H", o.text_3);
    }
}

// Catches: the title not ended at byte 31, the subtitle lost, over-long
// texts not cut (99 and 199 characters), a chat room read with the
// kibitzing byte.
TEST(TableOptionsMessage, ChatRoomTitles)
{
    SrvTableOptions o;
    ASSERT_TRUE(read(msg({16, 1, 9, 99, 1, 2}, std::string("Final\x1f") + "Open room"), &o));
    EXPECT_EQ(98, o.type);
    EXPECT_EQ(1, o.permission);
    EXPECT_STREQ("Final", o.text_1);
    EXPECT_STREQ("Open room", o.text_3);
    ASSERT_TRUE(read(msg({16, 1, 9, 99, 1, 1}, std::string(150, 't') + "\x1f" + std::string(300, 's')), &o));
    EXPECT_EQ(std::string(99, 't'), o.text_1);
    EXPECT_EQ(std::string(199, 's'), o.text_3);
    ASSERT_TRUE(read(msg({16, 1, 9, 99, 1, 1}, "no subtitle"), &o));
    EXPECT_STREQ("no subtitle", o.text_1);
    EXPECT_STREQ("", o.text_3);
}

// Catches: a message too short for its fixed fields read past its end, a
// host of 0 or another type accepted, a NUL inside the message not ending
// it (the names after it would be read from the padding).
TEST(TableOptionsMessage, RefusedAndCutMessages)
{
    SrvTableOptions o;
    EXPECT_FALSE(read(msg({16, 1, 5, 8, 1}), &o));
    EXPECT_FALSE(read(msg({16, 1, 5, 8, 1, 2}), &o)) << "an ordinary table needs its permission byte";
    EXPECT_FALSE(read(msg({16, 1, 5, 101, 1, 2, 1, 1, 1}), &o)) << "the bidding options missing";
    EXPECT_FALSE(read(msg({9, 1, 5, 8, 1, 2, 1}), &o));
    EXPECT_FALSE(read(msg({16, 0, 0, 8, 1, 2, 1}), &o));
    ASSERT_TRUE(read(msg({16, 1, 5, 8, 1, 2, 1, 'a', 'b', 0, ',', 'x'}), &o));
    EXPECT_STREQ("ab", o.names[1]);
    EXPECT_STREQ("", o.names[2]);
}

// Whatever the server sends, nothing is read past the message and every
// text stays within its field. Catches: a title of 500 bytes or a name of
// 40 characters written past their fields (or a cut name spilling into the
// next seat); a deal-mode byte of 255 taken for deal mode 244; a host
// number below 1 accepted (it indexes the player tables).
TEST(TableOptionsMessage, BadInputFromTheServer)
{
    SrvTableOptions o;
    ASSERT_TRUE(read(msg({16, 1, 9, 99, 1, 1}, std::string(500, 't') + "\x1f" + "sub"), &o));
    EXPECT_EQ(std::string(99, 't'), o.text_1);
    EXPECT_STREQ("sub", o.text_3);

    const std::string forty(40, 'n');
    ASSERT_TRUE(read(msg({16, 1, 5, 8, 1, 2, 1}, forty + "," + forty + ",cid," + forty), &o));
    for (int seat : {1, 2, 4})
        EXPECT_EQ(std::string(10, 'n'), o.names[seat]) << seat;
    EXPECT_STREQ("cid", o.names[3]) << "the long name ran into the next seat";

    // The deal-mode byte: 21 is deal mode 10 with the extra flag, the most
    // a host can send; above it the byte holds no deal mode, and the other
    // options are still read.
    const struct {
        int byte;
        bool known;
        int mode, extra;
    } modes[] = {{21, true, 10, 1}, {22, false, 0, 0}, {255, false, 0, 0}};
    for (const auto &c : modes) {
        SCOPED_TRACE(c.byte);
        ASSERT_TRUE(read(msg({16, 1, 5, 101, 1, 2, 1, c.byte, 3, 4, 5, 6}, forty + ",bo,|"), &o));
        EXPECT_EQ(c.known, o.deal_mode_known);
        EXPECT_EQ(c.mode, o.bidding[0]);
        EXPECT_EQ(c.extra, o.bidding[1]);
        EXPECT_EQ(5, o.bidding[5]);
        EXPECT_EQ(std::string(10, 'n'), o.names[1]);
        EXPECT_STREQ("bo", o.names[3]);
    }

    // Host bytes 0, 1 give a number below 1; 255, 255 the highest the two
    // bytes can say, still a player number.
    EXPECT_FALSE(read(msg({16, 0, 1, 8, 1, 2, 1}, "a,b,c,d"), &o));
    ASSERT_TRUE(read(msg({16, 255, 255, 8, 1, 2, 1}, "a,b,c,d"), &o));
    EXPECT_EQ(64517, o.host);
}

// Every message cut short at every length, each cut in a buffer of exactly
// that size (the sanitizers of the native build catch a read past it).
// Catches: a read past the length anywhere in the fixed fields, the names,
// the constraint texts or the title; a cut message taking texts it never
// held (each text read must be the start of the whole one).
TEST(TableOptionsMessage, CutAtEveryLength)
{
    const Bytes whole[] = {
        msg({16, 2, 1, 8, 1, 3, 11}, "alice,,caroline,dave"),
        msg({16, 1, 5, 101, 2, 2, 1, 12, 3, 4, 5, 6}, "ann,bo,(0-13,0-13,0-13,0-13,12-37)|(5-13,0-13,0-13,0-13,0-37)"),
        msg({16, 1, 9, 99, 1, 2}, std::string("Final\x1f") + "Open room"),
    };
    for (const Bytes &m : whole) {
        SrvTableOptions all;
        ASSERT_TRUE(read(m, &all));
        const int fixed = all.type == 98 ? 6 : all.type == 100 ? 12 : 7;
        for (size_t cut = 0; cut <= m.size(); cut++) {
            SCOPED_TRACE(cut);
            const Bytes part(m.begin(), m.begin() + (long)cut);
            SrvTableOptions o;
            const bool ok = srv_read_table_options(part.empty() ? nullptr : part.data(), (int)part.size(), &o);
            EXPECT_EQ((int)cut >= fixed, ok);
            if (!ok)
                continue;
            EXPECT_EQ(all.host, o.host);
            EXPECT_EQ(all.type, o.type);
            for (int seat = 1; seat <= 4; seat++)
                EXPECT_EQ(0u, std::string(all.names[seat]).find(o.names[seat])) << seat;
            EXPECT_EQ(0u, std::string(all.text_1).find(o.text_1));
            EXPECT_EQ(0u, std::string(all.text_3).find(o.text_3));
        }
    }
}

} // namespace
