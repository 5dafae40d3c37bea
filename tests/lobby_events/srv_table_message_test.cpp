// The lobby-table message reader, byte by byte: which bytes give which
// field, which optional bytes are read only when present, and which
// messages are refused. The server writes the players of this message in
// the one-based reading of the player field: the bytes of n - 1, read back
// as (b1 - 1) * 253 + b2, so that 1, 1 stands for player 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/srv_table_message.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The two bytes of player n as the server sends them in this message.
Bytes player(int n)
{
    return {(unsigned char)((n - 1) / 253 + 1), (unsigned char)((n - 1) % 253 + 1)};
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes text(const std::string &s)
{
    return Bytes(s.begin(), s.end());
}

// Reads m with exactly its own length: a reader that looks past the length
// is caught by the sanitizers of the native build.
bool read(const Bytes &m, SrvTableMessage *out)
{
    Bytes exact(m);
    exact.shrink_to_fit();
    return srv_read_table_message(exact.data(), (int)exact.size(), out);
}

TEST(TableMessage, CreateFields)
{
    // Catches: the host read in the plain form ((b1-1)*253 + (b2-1), one
    // too low: the table filed under the wrong player), type or room taken from the wrong byte, the room read
    // as a signed byte (129..255 negative), the room not lowered by 2, the
    // channel read when the message ends before it (or not lowered by 1),
    // the tournament id read behind a NUL at byte 7, cut at other than ten
    // digits, or read past the message's end.
    const struct {
        const char *what;
        Bytes message;
        int host, type, room, channel, tourney;
    } cases[] = {
        {"exactly 6 bytes: no channel, no tournament",
         cat({{9, 1}, player(1234), {7, 12}}), 1234, 7, 10, 0, 0},
        {"bytes 1, 1 are player 1", cat({{9, 1}, {1, 1}, {1, 2}}), 1, 1, 0, 0, 0},
        {"bytes 1, 253 are player 253, the last of the first block", cat({{9, 1}, {1, 253}, {1, 2}}), 253, 1, 0, 0, 0},
        {"bytes 2, 1 are player 254, across the byte boundary", cat({{9, 1}, {2, 1}, {1, 2}}), 254, 1, 0, 0, 0},
        {"room byte 1: room -1", cat({{9, 1}, player(5), {3, 1}}), 5, 3, -1, 0, 0},
        {"room byte 0: room -2 (the table list lifts it)", cat({{9, 1}, player(5), {3, 0}}), 5, 3, -2, 0, 0},
        {"room byte 129: room 127, read unsigned", cat({{9, 1}, player(5), {3, 129}}), 5, 3, 127, 0, 0},
        {"room byte 255: room 253", cat({{9, 1}, player(5), {3, 255}}), 5, 3, 253, 0, 0},
        {"money room one low: byte 90 is room 88", cat({{9, 1}, player(5), {1, 90}}), 5, 1, 88, 0, 0},
        {"7 bytes: channel, no tournament", cat({{9, 1}, player(77), {5, 212, 4}}), 77, 5, 210, 3, 0},
        {"byte 7 NUL: no tournament", cat({{9, 1}, player(77), {5, 212, 4, 0}, text("55")}), 77, 5, 210, 3, 0},
        {"tournament id", cat({{9, 1}, player(9), {7, 2, 1}, text("4711"), {0}}), 9, 7, 0, 0, 4711},
        {"tournament id up to the end", cat({{9, 1}, player(9), {7, 2, 1}, text("4711")}), 9, 7, 0, 0, 4711},
        {"tournament id of ten digits, the eleventh ignored",
         cat({{9, 1}, player(9), {7, 2, 1}, text("12345678909")}), 9, 7, 0, 0, 1234567890},
        {"tournament id too large for the field: none",
         cat({{9, 1}, player(9), {7, 2, 1}, text("9999999999")}), 9, 7, 0, 0, 0},
        {"highest player two bytes hold", cat({{9, 1}, {255, 253}, {100, 2}}), 64515, 100, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SrvTableMessage r;
        ASSERT_TRUE(read(c.message, &r));
        EXPECT_EQ(r.sub_code, SRV_TABLE_CREATE);
        EXPECT_EQ(r.host, c.host);
        EXPECT_EQ(r.type, c.type);
        EXPECT_EQ(r.room, c.room);
        EXPECT_EQ(r.channel, c.channel);
        EXPECT_EQ(r.tourney_id, c.tourney);
    }
}

TEST(TableMessage, JoinLeaveCloseFields)
{
    // Catches: the joiner, leaver or new host read from the wrong bytes or
    // in the plain form, a new host made up when the message has no
    // bytes 6-7 (or an invalid one taken), a close reading bytes it has not.
    const struct {
        const char *what;
        Bytes message;
        int sub, host, user, new_host;
    } cases[] = {
        {"close", cat({{9, 2}, player(300)}), 2, 300, 0, -1},
        {"join", cat({{9, 3}, player(300), player(506)}), 3, 300, 506, -1},
        {"leave of a guest", cat({{9, 4}, player(300), player(1)}), 4, 300, 1, -1},
        {"leave of the host with the new host",
         cat({{9, 4}, player(300), player(300), player(253)}), 4, 300, 300, 253},
        {"leave with one byte of a new host", cat({{9, 4}, player(300), player(300), {2}}), 4, 300, 300, -1},
        {"leave naming player 0 as new host",
         cat({{9, 4}, player(300), player(300), Bytes{1, 0}}), 4, 300, 300, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SrvTableMessage r;
        ASSERT_TRUE(read(c.message, &r));
        EXPECT_EQ(r.sub_code, c.sub);
        EXPECT_EQ(r.host, c.host);
        EXPECT_EQ(r.user, c.user);
        EXPECT_EQ(r.new_host, c.new_host);
    }
}

TEST(TableMessage, Refused)
{
    // Catches: a message too short for its fields accepted (its missing
    // bytes read as zeros or past the end), an unknown sub-code or another
    // type taken, and player 0 or a negative number taken as a host or
    // user (an index outside the player tables).
    const struct {
        const char *what;
        Bytes message;
    } cases[] = {
        {"empty", {}},
        {"type and sub-code only", {9, 1}},
        {"host cut short", {9, 2, 1}},
        {"create without room", cat({{9, 1}, player(5), {3}})},
        {"join without joiner", cat({{9, 3}, player(5)})},
        {"join with half a joiner", cat({{9, 3}, player(5), {1}})},
        {"leave without leaver", cat({{9, 4}, player(5)})},
        {"sub-code 0", cat({{9, 0}, player(5), player(6)})},
        {"sub-code 5", cat({{9, 5}, player(5), player(6)})},
        {"another type", cat({{10, 3}, player(5), player(6)})},
        {"host bytes 1, 0: player 0", {9, 2, 1, 0}},
        {"host bytes NUL", {9, 2, 0, 0}},
        {"joiner 0", cat({{9, 3}, player(5), Bytes{1, 0}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SrvTableMessage r;
        r.host = 42;
        EXPECT_FALSE(read(c.message, &r));
        EXPECT_EQ(r.host, 42); // untouched
    }
}

} // namespace
