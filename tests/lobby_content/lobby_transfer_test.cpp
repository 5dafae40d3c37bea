// The content transfers' messages and files: what the service sends read
// within its length, a file collected within its announced total, and the
// names received files get under temp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/lobby_transfer.h"

namespace {

std::string chunk_message(const std::string &fields, const std::string &bytes)
{
    return std::string("\x0f" "x\x02", 3) + fields + bytes;
}

const unsigned char *u(const std::string &s)
{
    return (const unsigned char *)s.data();
}

} // namespace

// Catches: the request not the one the page or item is asked under, or the
// kind and path in the wrong order; the NUL not sent.
TEST(LobbyTransfer, TheFetchMessage)
{
    const std::string m = lobby_fetch_file_message("list", 104, "/articles/index.list");
    EXPECT_EQ(std::string("\x0f" "x\x01" "list\t104\t/articles/index.list") + '\0', m);
}

// A list file in three chunks, its bytes holding NUL and TAB. Catches: a
// chunk's length taken from a terminator (a NUL or TAB in the bytes cut
// it); the fields misread; the last-chunk mark missed in lower case; the
// collected file not the bytes sent, in order.
TEST(LobbyTransfer, ThreeChunksWithNulAndTabMakeTheFile)
{
    const std::string file = std::string("lin\t0\t\ta.lin\nbmp\t0\t\tp.bmp\n") + std::string("\0\x01\t\n", 4);
    const std::string parts[] = {file.substr(0, 10), file.substr(10, 12), file.substr(22)};
    LobbyTransferBuffer buffer;
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        const std::string last = i == 2 ? "y" : "0";
        const std::string m = chunk_message("105\tN\t\tdir/index.list\t" + last + "\t" +
                                                std::to_string(parts[i].size()) + "\t" +
                                                std::to_string(file.size()) + "\t",
                                            parts[i]);
        LobbyChunk c;
        ASSERT_TRUE(lobby_read_chunk(u(m), m.size(), &c));
        EXPECT_EQ(105, c.request);
        EXPECT_EQ('N', c.keep);
        EXPECT_EQ(0, c.save);
        EXPECT_EQ("dir/index.list", c.file_name);
        EXPECT_EQ(i == 2, c.last);
        EXPECT_EQ((long long)file.size(), c.total);
        ASSERT_EQ(parts[i].size(), c.byte_count);
        if (!buffer.started()) {
            ASSERT_TRUE(buffer.start(c.total));
        }
        ASSERT_TRUE(buffer.add(c.bytes, c.byte_count));
    }
    EXPECT_EQ(file, std::string(buffer.data(), buffer.size()));
    EXPECT_EQ('\0', buffer.data()[buffer.size()]);
}

// Bad transfers. Catches: a total of -1 or past the cap accepted (a huge
// allocation); a chunk past the announced total appended; bytes read past
// the message when the announced length is longer than what came; a chunk
// with a field missing or a length that is no number taken.
TEST(LobbyTransfer, BadTotalsAndChunksAreRefused)
{
    LobbyTransferBuffer buffer;
    for (long long total : {-1LL, 2147483648LL, (long long)LOBBY_TRANSFER_MOST + 1}) {
        SCOPED_TRACE(total);
        EXPECT_FALSE(buffer.start(total));
        EXPECT_FALSE(buffer.started());
        EXPECT_FALSE(buffer.add(u("x"), 1)) << "no file started";
    }
    ASSERT_TRUE(buffer.start(5));
    EXPECT_TRUE(buffer.add(u("abc"), 3));
    EXPECT_FALSE(buffer.add(u("def"), 3)) << "past the total";
    EXPECT_EQ("abc", std::string(buffer.data(), buffer.size()));
    EXPECT_TRUE(buffer.add(u("de"), 2));
    EXPECT_EQ(5u, buffer.size());

    // The length says 100, the message holds 3 bytes: only those are read.
    const std::string short_chunk = chunk_message("7\t\t\tf.bmp\t1\t100\t100\t", "abc");
    LobbyChunk c;
    ASSERT_TRUE(lobby_read_chunk(u(short_chunk), short_chunk.size(), &c));
    EXPECT_EQ(3u, c.byte_count);
    EXPECT_EQ(100, c.length);

    const std::string bad[] = {
        chunk_message("7\t\t\tf.bmp\t1\t3\t", "abc"),       // six fields
        chunk_message("seven\t\t\tf.bmp\t1\t3\t3\t", "abc"), // no request number
        chunk_message("7\t\t\tf.bmp\t1\tx\t3\t", "abc"),     // no chunk length
        chunk_message("7\t\t\tf.bmp\t1\t3\t99999999999999999999\t", "abc"),
        "\x0f" "x\x01" "7\t\t",
        "\x0f" "x",
    };
    for (const std::string &m : bad) {
        SCOPED_TRACE(m);
        EXPECT_FALSE(lobby_read_chunk(u(m), m.size(), &c));
    }
}

// Catches: the request or the text taken from the wrong field; a refusal
// with fewer than two TABs reading past the message.
TEST(LobbyTransfer, Refusals)
{
    const struct {
        std::string message;
        int request;
        std::string text;
    } cases[] = {
        {std::string("\x0f" "x\x01" "104\tE\tNo such file") + '\0', 104, "No such file"},
        {"\x0f" "x\x01" "104\tE", 104, ""},
        {"\x0f" "x\x01" "-3", -3, ""},
        {"\x0f" "x\x01" "\t\tNot now", 0, "Not now"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text);
        int request = -1;
        std::string text = "old";
        ASSERT_TRUE(lobby_read_refusal(u(c.message), c.message.size(), &request, &text));
        EXPECT_EQ(c.request, request);
        EXPECT_EQ(c.text, text);
    }
    int request = 0;
    std::string text;
    const std::string chunk = chunk_message("7\t\t\tf\t1\t0\t0\t", "");
    EXPECT_FALSE(lobby_read_refusal(u(chunk), chunk.size(), &request, &text));
}

// Names from the service as temp file names. Catches: a path leading out
// of temp, a device name, a name Windows cannot hold or that it would
// change (a trailing dot or blank) accepted; a plain name refused or given
// the wrong request number.
TEST(LobbyTransfer, TempNamesArePlainNamesOnly)
{
    const struct {
        long long request;
        std::string name, want;
    } cases[] = {
        {5, "pictures/deal.bmp", "5_deal.bmp"},
        {-3, "a\\b:c.wav", "-3_c.wav"},
        {105, "index.list", "105_index.list"},
        {5, "..\\..\\evil.exe", "5_evil.exe"}, // the name part alone: stays in temp
        {5, "..", ""},
        {5, "dir/..", ""},
        {5, ".", ""},
        {5, "", ""},
        {5, "dir/", ""},
        {5, "CON", ""},
        {5, "con.txt", ""},
        {5, "LPT1", ""},
        {5, "com9.wav", ""},
        {5, "Nul ", ""},
        {5, "name.", ""},
        {5, "name ", ""},
        {5, "a\x01" "b", ""},
        {5, "a?b", ""},
        {5, "a|b", ""},
        {5, std::string(4096, 'x'), ""},
        {5, "console.txt", "5_console.txt"},
        {5, "COM10", "5_COM10"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.name.substr(0, 40));
        EXPECT_EQ(c.want, lobby_temp_file_name(c.request, c.name));
    }
}
