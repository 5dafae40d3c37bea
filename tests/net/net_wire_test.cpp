// Field encodings, frame headers, frame cutting, unwrapping of compressed
// messages and packs, the chunk chains and the receive queue.
#include <gtest/gtest.h>

#include "core/net_chain.h"
#include "core/net_queue.h"
#include "core/net_table_senders.h"
#include "core/net_wire.h"
#include "core/srv_table_message.h"
#include "wire_test_util.h"

TEST(NetWire, PlayerNumberBytes)
{
    struct { int n; uint8_t b1, b2; } cases[] = {
        {0, 1, 1}, {252, 1, 253}, {253, 2, 1}, {64008, 253, 253}, {1000, 4, 242},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.n);
        uint8_t b[2];
        net_player_bytes_encode(c.n, b);
        EXPECT_EQ(b[0], c.b1);
        EXPECT_EQ(b[1], c.b2);
        EXPECT_EQ(net_player_bytes_decode(b[0], b[1]), c.n);
        net_player_bytes_encode_one(c.n + 1, b);
        EXPECT_EQ(net_player_bytes_decode_one(b[0], b[1]), c.n + 1);
    }
    EXPECT_EQ(net_player_bytes_decode_one(1, 1), 1);
    for (int n = 0; n <= 64008; n++) {
        uint8_t b[2];
        net_player_bytes_encode(n, b);
        ASSERT_TRUE(b[0] != 0 && b[1] != 0) << n;
        ASSERT_EQ(net_player_bytes_decode(b[0], b[1]), n);
    }
}

// Each message kind's player fields in the reading its layout names, byte
// for byte: the server's table message (type 9) writes its players one-based
// (the bytes of n - 1: 1, 1 is player 1; 1, 253 is 253; 2, 1 is 254), the
// client's join of a table writes its host plain (n / 253 + 1, n % 253 + 1).
// Faults: the table message read plain, so that every table is filed one
// player low, the host's name is missing from its row and the user's own
// join is credited to another player; the join sent one-based, so that the
// server seats the user at another player's table.
TEST(NetWire, EachKindWritesItsPlayersInItsOwnReading)
{
    const struct {
        const char *what;
        std::vector<unsigned char> message;
        int sub, host, user, new_host;
    } server[] = {
        {"create of player 1's table", {9, 1, 1, 1, 2, 3}, 1, 1, 0, -1},
        {"close of player 253's table", {9, 2, 1, 253}, 2, 253, 0, -1},
        {"player 254 joins player 7's table", {9, 3, 1, 7, 2, 1}, 3, 7, 254, -1},
        {"host 300 leaves, 1000 hosts", {9, 4, 2, 47, 2, 47, 4, 241}, 4, 300, 300, 1000},
    };
    for (const auto &c : server) {
        SCOPED_TRACE(c.what);
        SrvTableMessage r;
        ASSERT_TRUE(srv_read_table_message(c.message.data(), (int)c.message.size(), &r));
        EXPECT_EQ(c.sub, r.sub_code);
        EXPECT_EQ(c.host, r.host);
        EXPECT_EQ(c.user, r.user);
        EXPECT_EQ(c.new_host, r.new_host);
    }
    const struct {
        int host;
        std::string bytes;
    } joins[] = {
        {1, std::string("\x09\x03\x01\x02", 4)},
        {253, std::string("\x09\x03\x02\x01", 4)},
        {1000, std::string("\x09\x03\x04\xf2", 4)},
    };
    for (const auto &j : joins)
        EXPECT_EQ(j.bytes, net_msg_join_table(j.host).substr(0, 4)) << j.host;
}

TEST(NetWire, Number100Bytes)
{
    uint8_t b[2];
    net_number100_encode(0, b);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1], 1);
    net_number100_encode(1234, b);
    EXPECT_EQ(b[0], 13);
    EXPECT_EQ(b[1], 35);
    for (int n = 0; n <= 9999; n++) {
        net_number100_encode(n, b);
        ASSERT_EQ(net_number100_decode(b[0], b[1]), n);
    }
    EXPECT_EQ(net_small_encode(0), 1);
    EXPECT_EQ(net_small_decode(255), 254);
}

// Header bytes written out by hand for the edges of each header form: the
// low byte's wrap at 250, the high byte's steps, the largest frame. Catches
// swapped header bytes, a 256 or 255 base, a missing + 1 on either byte, and
// a reader that does not undo exactly what the writer did.
struct FrameHeaderCase {
    int length;
    uint8_t b0, b1;
};
static const FrameHeaderCase kFrameHeaders[] = {
    {0, 1, 1},        {1, 1, 2},        {2, 1, 3},     {3, 1, 4},       {5, 1, 6},
    {249, 1, 250},    {250, 2, 1},      {251, 2, 2},   {499, 2, 250},   {500, 3, 1},
    {1000, 5, 1},     {63499, 254, 250}, {63500, 255, 1}, {63749, 255, 250},
};

TEST(NetWire, FrameHeader)
{
    for (const FrameHeaderCase &c : kFrameHeaders) {
        SCOPED_TRACE(c.length);
        uint8_t h[2] = {0, 0};
        net_frame_header(c.length, h);
        EXPECT_EQ(h[0], c.b0);
        EXPECT_EQ(h[1], c.b1);
        const uint8_t given[2] = {c.b0, c.b1};
        EXPECT_EQ(net_frame_length(given), c.length);
    }
}

// The send chain frames a message of L - 2 bytes behind the same header: a
// framing path that writes its own header (or the message length in place
// of the frame length) fails here.
TEST(NetWire, SendChainFramesMessages)
{
    for (const FrameHeaderCase &c : kFrameHeaders) {
        if (c.length < 3)
            continue; // no message is empty
        SCOPED_TRACE(c.length);
        FrameChunk *chain = net_chunk_take(NET_CHUNK_SEND);
        ASSERT_TRUE(chain);
        Bytes m = message_of_size(c.length - 2, 6, c.length);
        ASSERT_EQ(net_chain_write_frame(chain, m.data(), (int)m.size()), 0);
        ASSERT_EQ(chain->fill, c.length);
        EXPECT_EQ(chain->data[0], c.b0);
        EXPECT_EQ(chain->data[1], c.b1);
        EXPECT_TRUE(Bytes(chain->data + 2, chain->data + c.length) == m);
        net_chain_release(chain);
    }
    // The keep-alive {25, 7, 0} as it goes on the wire.
    FrameChunk *chain = net_chunk_take(NET_CHUNK_SEND);
    const uint8_t keepalive[] = {25, 7, 0};
    ASSERT_EQ(net_chain_write_frame(chain, keepalive, 3), 0);
    ASSERT_EQ(chain->fill, 5);
    EXPECT_EQ(Bytes(chain->data, chain->data + 5), (Bytes{1, 6, 25, 7, 0}));
    // Nothing to frame, or more than the header can state: refused.
    EXPECT_EQ(net_chain_write_frame(chain, keepalive, 0), -1);
    Bytes big(NET_MAX_MESSAGE + 1, 'x');
    EXPECT_EQ(net_chain_write_frame(chain, big.data(), (int)big.size()), -1);
    EXPECT_EQ(chain->fill, 5);
    net_chain_release(chain);
}

TEST(NetWire, CutFrames)
{
    Bytes a = frame_of(message_of_size(7)), b = frame_of(message_of_size(300));
    Bytes stream = a;
    stream.insert(stream.end(), b.begin(), b.end());
    bool broken;
    struct { int count; int taken; } cases[] = {
        {0, 0}, {2, 0}, {8, 0}, {9, 9}, {10, 9}, {11, 9}, {(int)stream.size() - 1, 9}, {(int)stream.size(), (int)stream.size()},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(net_cut_frames(stream.data(), c.count, &broken), c.taken);
        EXPECT_FALSE(broken);
    }
    // Headers that state 2, 0 or a negative length stop the scan.
    for (Bytes bad : {Bytes{1, 3, 9}, Bytes{1, 1, 9, 9}, Bytes{0, 0, 5, 5}}) {
        Bytes s = a;
        s.insert(s.end(), bad.begin(), bad.end());
        EXPECT_EQ(net_cut_frames(s.data(), (int)s.size(), &broken), 9);
        EXPECT_TRUE(broken);
    }
}

struct Collected {
    std::vector<Bytes> messages;
    static int sink(void *ctx, const uint8_t *m, int len)
    {
        static_cast<Collected *>(ctx)->messages.emplace_back(m, m + len);
        return 0;
    }
};

static NetUnwrapResult unwrap(const Bytes &frame, Collected &out)
{
    return net_unwrap_frame(frame.data(), (int)frame.size(), Collected::sink, &out);
}

TEST(NetWire, UnwrapPlainSingleAndPack)
{
    Collected out;
    NetUnwrapResult r = unwrap(frame_of(message_of_size(7)), out);
    EXPECT_EQ(r.kind, NET_UNWRAP_PLAIN);
    EXPECT_EQ(r.size, 9);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], message_of_size(7));

    out.messages.clear();
    Bytes five_hundred = message_of_size(500, 9);
    r = unwrap(frame_of(compressed_message('r', five_hundred)), out);
    EXPECT_EQ(r.kind, NET_UNWRAP_SINGLE);
    EXPECT_EQ(r.size, 500);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], five_hundred);

    out.messages.clear();
    std::vector<Bytes> three = {message_of_size(8, 1), message_of_size(18, 2), message_of_size(28, 3)};
    r = unwrap(frame_of(compressed_message('z', pack_of(three))), out);
    EXPECT_EQ(r.kind, NET_UNWRAP_PACK);
    EXPECT_EQ(r.size, 60);
    EXPECT_EQ(r.messages, 3);
    EXPECT_EQ(out.messages, three);

    // 15,'q' is an ordinary message, and so is a lone 15.
    out.messages.clear();
    Bytes q = {15, 'q', 5, 6};
    unwrap(frame_of(q), out);
    unwrap(frame_of({15}), out);
    ASSERT_EQ(out.messages.size(), 2u);
    EXPECT_EQ(out.messages[0], q);
    EXPECT_EQ(out.messages[1], Bytes{15});

    // A frame with no message byte queues nothing.
    out.messages.clear();
    EXPECT_EQ(unwrap(Bytes{1, 3}, out).kind, NET_UNWRAP_EMPTY);
    EXPECT_TRUE(out.messages.empty());
}

TEST(NetWire, UnwrapDropsBadCompressedFrames)
{
    Collected out;
    // Corrupt stream, empty stream, and one that inflates past 64,000 bytes.
    Bytes corrupt = compressed_message('r', message_of_size(500));
    corrupt[6] ^= 0x55;
    corrupt.resize(corrupt.size() - 3);
    EXPECT_EQ(unwrap(frame_of(corrupt), out).kind, NET_UNWRAP_BAD_STREAM);
    EXPECT_EQ(unwrap(frame_of({15, 'z'}), out).kind, NET_UNWRAP_BAD_STREAM);
    Bytes huge(NET_BUFFER_SIZE + 1, 'a');
    EXPECT_EQ(unwrap(frame_of(compressed_message('r', huge)), out).kind, NET_UNWRAP_BAD_STREAM);
    EXPECT_TRUE(out.messages.empty());
    // Exactly 64,000 inflated bytes still pass.
    Bytes full(NET_BUFFER_SIZE, 'a');
    EXPECT_EQ(unwrap(frame_of(compressed_message('r', full)), out).kind, NET_UNWRAP_SINGLE);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].size(), full.size());

    // Packs: the messages before a bad inner frame are kept, the rest dropped.
    Bytes good = pack_of({message_of_size(5)});
    struct { const char *what; Bytes tail; } cases[] = {
        {"length below 3", {1, 3, 7, 7, 7}},
        {"zero header", {0, 0, 7}},
        {"runs past the end", {1, 40, 7, 7}},
        {"lone byte", {1}},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        out.messages.clear();
        Bytes raw = good;
        raw.insert(raw.end(), c.tail.begin(), c.tail.end());
        raw.insert(raw.end(), good.begin(), good.end());
        NetUnwrapResult r = unwrap(frame_of(compressed_message('z', raw)), out);
        EXPECT_EQ(r.kind, NET_UNWRAP_BAD_PACK);
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_EQ(out.messages[0], message_of_size(5));
    }
}

TEST(NetChain, ReceiveChainKeepsFramesWholeAndRecyclesChunks)
{
    FrameChunk *chain = net_chunk_take(NET_CHUNK_RECEIVE);
    // Runs of 40,000 bytes: the second does not fit behind the first and
    // goes whole into a new chunk.
    Bytes run;
    for (int i = 0; i < 10; i++) {
        Bytes f = frame_of(message_of_size(3998, 3, i));
        run.insert(run.end(), f.begin(), f.end());
    }
    ASSERT_EQ(run.size(), 40000u);
    ASSERT_EQ(net_chain_append(chain, run.data(), (int)run.size()), 0);
    ASSERT_EQ(net_chain_append(chain, run.data(), (int)run.size()), 0);
    ASSERT_NE(chain->next, nullptr);
    EXPECT_EQ(chain->fill, 40000);
    EXPECT_EQ(chain->next->fill, 40000);

    int free_before = net_chunk_free_count(NET_CHUNK_RECEIVE);
    static uint8_t buf[NET_BUFFER_SIZE];
    bool more = true;
    for (int i = 0; i < 20; i++) {
        SCOPED_TRACE(i);
        ASSERT_EQ(net_chain_take_frame(&chain, buf, &more), 4000);
        EXPECT_EQ(Bytes(buf + 2, buf + 4000), message_of_size(3998, 3, i % 10));
        EXPECT_EQ(more, i < 19);
    }
    EXPECT_EQ(net_chain_take_frame(&chain, buf, &more), 0);
    EXPECT_EQ(net_chunk_free_count(NET_CHUNK_RECEIVE), free_before + 1);
    EXPECT_EQ(chain->fill, 0);

    // The released chunk is reused before anything is allocated.
    long allocs = net_chunk_allocations();
    ASSERT_EQ(net_chain_append(chain, run.data(), (int)run.size()), 0);
    ASSERT_EQ(net_chain_append(chain, run.data(), (int)run.size()), 0);
    EXPECT_EQ(net_chunk_allocations(), allocs);
    net_chain_release(chain);
}

TEST(NetChain, SendChainFillsInOrderAcrossChunks)
{
    FrameChunk *chain = net_chunk_take(NET_CHUNK_SEND);
    Bytes expected;
    for (int i = 0; i < 30; i++) {
        Bytes m = message_of_size(3000 + i, 7, i);
        ASSERT_EQ(net_chain_write_frame(chain, m.data(), (int)m.size()), 0);
        Bytes f = frame_of(m);
        expected.insert(expected.end(), f.begin(), f.end());
    }
    static uint8_t buf[NET_BUFFER_SIZE];
    Bytes sent;
    bool more = true;
    int count = 10; // bytes already waiting in the socket's buffer
    while (more) {
        count = net_chain_fill_send(&chain, buf, count, NET_BUFFER_SIZE, &more);
        ASSERT_GT(count, 0);
        sent.insert(sent.end(), buf + (sent.empty() ? 10 : 0), buf + count);
        count = 0;
    }
    EXPECT_EQ(sent, expected);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->fill, 0);
    EXPECT_EQ(chain->next, nullptr);
    net_chain_release(chain);
}

TEST(NetQueue, FifoWithOwnNulTerminatedCopies)
{
    net_queue_clear();
    EXPECT_FALSE(net_queue_not_empty());
    unsigned char text[] = {'a', 'b', 'c'};
    for (int i = 0; i < 3; i++) {
        text[0] = (unsigned char)('a' + i);
        ASSERT_NE(net_queue_message(3, text), nullptr);
    }
    text[0] = 'z';
    for (int i = 0; i < 2; i++) {
        ReceivedMessage *e = net_queue_pop();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->length, 3);
        EXPECT_EQ(e->data[0], 'a' + i);
        for (int k = 3; k < 13; k++)
            EXPECT_EQ(e->data[k], 0);
        net_queue_free_entry(e);
    }
    // Appending after pops keeps the order.
    ASSERT_NE(net_queue_message(3, text), nullptr);
    ReceivedMessage *e = net_queue_pop();
    EXPECT_EQ(e->data[0], 'c');
    net_queue_free_entry(e);
    e = net_queue_pop();
    EXPECT_EQ(e->data[0], 'z');
    net_queue_free_entry(e);
    EXPECT_EQ(net_queue_pop(), nullptr);
    ASSERT_NE(net_queue_message(0, nullptr), nullptr);
    net_queue_clear();
    EXPECT_FALSE(net_queue_not_empty());
}
