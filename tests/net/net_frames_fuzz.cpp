// Fuzz target: arbitrary bytes arrive as a stream in chunks of varying size,
// are cut into frames, pass through a receive chain and are unwrapped. The
// checks are the receive path's promises: every cut frame is whole and at
// least 3 bytes, every message lies inside its frame or inflate buffer. The
// input is also packed and compressed, to reach the pack walk.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/net_chain.h"
#include "core/net_queue.h"
#include "core/net_wire.h"

#include <zlib.h>

static int sink(void *, const uint8_t *m, int len)
{
    if (len < 0 || len > NET_BUFFER_SIZE)
        abort();
    return net_queue_message(len, m) ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static uint8_t sockbuf[NET_BUFFER_SIZE];
    static uint8_t frame[NET_BUFFER_SIZE];
    FrameChunk *chain = net_chunk_take(NET_CHUNK_RECEIVE);
    if (!chain)
        return 0;
    int count = 0;
    size_t pos = 0;
    // The first byte picks the read size, as a socket would split the stream.
    size_t step = size ? (size_t)data[0] % 61 + 1 : 1;
    bool broken = false;
    while (pos < size && !broken) {
        size_t n = size - pos < step ? size - pos : step;
        if ((size_t)count + n > (size_t)NET_BUFFER_SIZE)
            n = (size_t)NET_BUFFER_SIZE - (size_t)count;
        memcpy(sockbuf + count, data + pos, n);
        count += (int)n;
        pos += n;
        int taken = net_cut_frames(sockbuf, count, &broken);
        if (taken < 0 || taken > count)
            abort();
        if (taken > 0) {
            net_chain_append(chain, sockbuf, taken);
            memmove(sockbuf, sockbuf + taken, (size_t)(count - taken));
            count -= taken;
        }
        bool more = true;
        while (more) {
            int len = net_chain_take_frame(&chain, frame, &more);
            if (len == 0)
                break;
            if (len < 3)
                abort(); // only whole frames enter the chain
            net_unwrap_frame(frame, len, sink, nullptr);
        }
        if (count == NET_BUFFER_SIZE)
            break;
    }
    // The whole input as one frame body too, so the inflater sees raw bytes.
    if (size + 2 <= (size_t)NET_BUFFER_SIZE) {
        frame[0] = frame[1] = 1;
        memcpy(frame + 2, data, size);
        net_unwrap_frame(frame, (int)size + 2, sink, nullptr);
    }
    // And compressed, as the body of a pack: random bytes seldom make a zlib
    // stream, so this is how the pack walk sees arbitrary inner headers.
    static uint8_t packed[NET_BUFFER_SIZE];
    uLongf packed_len = sizeof packed - 4;
    if (size <= 16384 && compress(packed + 4, &packed_len, data, (uLong)size) == Z_OK) {
        int len = (int)packed_len + 4;
        net_frame_header(len, packed);
        packed[2] = 15;
        packed[3] = 'z';
        net_unwrap_frame(packed, len, sink, nullptr);
    }
    net_queue_clear();
    net_chain_release(chain);
    return 0;
}
