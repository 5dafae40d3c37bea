// Benchmark (scripts/bench receive): the receive path on a stream of mixed
// frames (plain, 15,'r' and 15,'z') as it comes off the socket: cut into
// frames, kept in a receive chain, unwrapped and queued, and the queue
// emptied as the dispatcher would. Reported as a ratio to the floor of that
// work: the stream copied out of the socket's buffer once (memcpy in
// buffer-sized pieces) and bare zlib uncompress of the same compressed frames.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <zlib.h>

#include "core/net_chain.h"
#include "core/net_queue.h"
#include "core/net_wire.h"

using Bytes = std::vector<uint8_t>;

// The fixed seed gives the same stream on each run with the same frame count, so ratios can be
// compared between runs.
static unsigned s_seed = 12345;
static unsigned next_random()
{
    // The unsigned arithmetic wraps modulo 2^32, where the low bits repeat after short periods;
    // bits 16 to 30 are used instead, giving 0 to 32767.
    s_seed = s_seed * 1103515245u + 12345u;
    return (s_seed >> 16) & 0x7fff;
}

// Server-like text: table and player lines with repeats, so it compresses
// about as well as real traffic.
static Bytes message(int size)
{
    static const char words[] = "north\tsouth\teast\twest\t1S\t2H\tpass\tdbl\tplayer\ttable\t";
    Bytes m((size_t)size);
    // Never 15: a plain 15,'r' or 15,'z' would be read as compressed.
    m[0] = (uint8_t)(1 + next_random() % 31);
    // The draw gives 1 to 31, and 15 is moved to 16.
    if (m[0] == 15)
        m[0] = 16;
    // About one byte in eight is a random printable one (32 to 121) that breaks up the repeats.
    // The rest walk through words from an offset that depends on size, and the - 1 keeps its
    // closing NUL out of the text.
    for (int i = 1; i < size; i++)
        m[(size_t)i] = (next_random() % 8 == 0) ? (uint8_t)(32 + next_random() % 90)
                                                 : (uint8_t)words[(i + size) % (sizeof words - 1)];
    return m;
}

static void put_frame(Bytes &out, const Bytes &m)
{
    uint8_t h[2];
    // The header states the length of the whole frame, its own two bytes included: a message of 3
    // bytes is stated as 5.
    net_frame_header((int)m.size() + 2, h);
    out.insert(out.end(), h, h + 2);
    out.insert(out.end(), m.begin(), m.end());
}

static Bytes compressed(char code, const Bytes &raw, std::vector<Bytes> &streams)
{
    // compressBound gives the worst case, so compress cannot run out of room; it then sets len to
    // the real size, to which z is cut.
    uLongf len = compressBound((uLong)raw.size());
    Bytes z(len);
    compress(z.data(), &len, raw.data(), (uLong)raw.size());
    z.resize(len);
    // The bare stream, without 15 and the code, is kept for the floor measurement.
    streams.push_back(z);
    Bytes m(z.size() + 2);
    m[0] = 15;
    m[1] = (uint8_t)code;
    memcpy(m.data() + 2, z.data(), z.size());
    return m;
}

// Returns 0 once the message is queued and 1 when the queue gives back null. The context is
// unused, so main passes nullptr.
static int sink(void *, const uint8_t *m, int len)
{
    return net_queue_message(len, m) ? 0 : 1;
}

int main(int argc, char **argv)
{
    // atoi gives 0 for text that is no number, which the minimum below then raises to 100.
    int frames = argc > 1 ? atoi(argv[1]) : 20000;
    if (frames < 100)
        frames = 100;
    Bytes stream;
    std::vector<Bytes> streams;
    long messages = 0;
    for (int i = 0; i < frames; i++) {
        // Of ten values, six make a plain frame, two a single compressed message and two a pack. A
        // pack counts as its 10 to 49 inner messages, since each is queued on its own.
        int kind = (int)(next_random() % 10);
        if (kind < 6) {
            put_frame(stream, message(5 + (int)(next_random() % 200)));
            messages++;
        } else if (kind < 8) {
            put_frame(stream, compressed('r', message(500 + (int)(next_random() % 4500)), streams));
            messages++;
        } else {
            Bytes pack;
            int n = 10 + (int)(next_random() % 40);
            for (int k = 0; k < n; k++)
                put_frame(pack, message(5 + (int)(next_random() % 300)));
            put_frame(stream, compressed('z', pack, streams));
            messages += n;
        }
    }

    using clock = std::chrono::steady_clock;
    // frame has one byte more than the buffer, so that the NUL written behind a frame of full size
    // still fits.
    static uint8_t sockbuf[NET_BUFFER_SIZE], frame[NET_BUFFER_SIZE + 1], out[NET_BUFFER_SIZE];
    const int rounds = 5;
    double best_path = 1e9, best_floor = 1e9;
    long queued = 0;
    for (int round = 0; round < rounds; round++) {
        auto t0 = clock::now();
        FrameChunk *chain = net_chunk_take(NET_CHUNK_RECEIVE);
        size_t pos = 0;
        int count = 0;
        queued = 0;
        // The second condition keeps the loop going while an uncut tail is left in sockbuf after
        // the last read.
        while (pos < stream.size() || count > 0) {
            size_t n = stream.size() - pos;
            // Only the room behind the leftover bytes is filled: with 100 left over, at most
            // NET_BUFFER_SIZE - 100 are copied.
            if (n > (size_t)(NET_BUFFER_SIZE - count))
                n = (size_t)(NET_BUFFER_SIZE - count);
            memcpy(sockbuf + count, stream.data() + pos, n);
            pos += n;
            count += (int)n;
            bool broken = false;
            int taken = net_cut_frames(sockbuf, count, &broken);
            // With nothing cut and nothing read, another pass would change nothing and the loop
            // would never end.
            if (broken || (taken == 0 && n == 0)) {
                fprintf(stderr, "stream broken\n");
                return 1;
            }
            net_chain_append(chain, sockbuf, taken);
            // The append has to come first, because this move overwrites the frames just cut. The
            // two ranges may overlap, hence memmove.
            memmove(sockbuf, sockbuf + taken, (size_t)(count - taken));
            count -= taken;
            bool more = true;
            while (more) {
                // The chain goes in by address because the head can change as drained chunks are
                // released; the release after the loop needs the current one.
                int len = net_chain_take_frame(&chain, frame, &more);
                if (len <= 0)
                    break;
                frame[len] = 0;
                net_unwrap_frame(frame, len, sink, nullptr);
                // Emptied after each frame, so the queue holds at most one pack; a popped entry
                // belongs to the caller, who frees it.
                while (ReceivedMessage *e = net_queue_pop()) {
                    queued++;
                    net_queue_free_entry(e);
                }
            }
        }
        net_chain_release(chain);
        double path = std::chrono::duration<double>(clock::now() - t0).count();

        auto t1 = clock::now();
        for (size_t at = 0; at < stream.size(); at += NET_BUFFER_SIZE) {
            size_t n = stream.size() - at < (size_t)NET_BUFFER_SIZE ? stream.size() - at : (size_t)NET_BUFFER_SIZE;
            memcpy(sockbuf, stream.data() + at, n);
        }
        for (const Bytes &z : streams) {
            // uncompress overwrites len with the inflated size, so it is set again for each
            // stream. The largest pack, 49 frames of 306 bytes, inflates to 14,994 bytes.
            uLongf len = sizeof out;
            if (uncompress(out, &len, z.data(), (uLong)z.size()) != Z_OK) {
                fprintf(stderr, "a compressed frame does not inflate\n");
                return 1;
            }
        }
        double bare = std::chrono::duration<double>(clock::now() - t1).count();
        // The fastest round counts, as the one least disturbed by other work on the machine.
        if (path < best_path)
            best_path = path;
        if (bare < best_floor)
            best_floor = bare;
    }
    // A path that lost messages would have done less work and look faster, so no figures are
    // printed then. queued restarts each round, so this checks the last one.
    if (queued != messages) {
        fprintf(stderr, "queued %ld of %ld messages\n", queued, messages);
        return 1;
    }
    printf("stream: %d frames, %.1f MB, %zu compressed, %ld messages\n", frames, stream.size() / 1e6,
           streams.size(), messages);
    printf("receive path (cut + inflate + queue): %.2f ms, %.1f MB/s of stream\n", best_path * 1e3,
           stream.size() / 1e6 / best_path);
    printf("floor (memcpy of the stream + bare uncompress): %.2f ms\n", best_floor * 1e3);
    // The two best times may come from different rounds.
    printf("ratio receive path / floor: %.2f\n", best_path / best_floor);
    return 0;
}
