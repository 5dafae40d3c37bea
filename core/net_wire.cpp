// Field encodings, frame headers, frame cutting and unwrapping of the
// server's compressed single messages and packs.
#include "core/net_wire.h"

#include <zlib.h>

void net_player_bytes_encode(int n, uint8_t out[2])
{
    out[0] = (uint8_t)(n / 253 + 1);
    out[1] = (uint8_t)(n % 253 + 1);
}

int net_player_bytes_decode(uint8_t b1, uint8_t b2)
{
    return (b1 - 1) * 253 + (b2 - 1);
}

int net_player_bytes_decode_one(uint8_t b1, uint8_t b2)
{
    return (b1 - 1) * 253 + b2;
}

void net_player_bytes_encode_one(int n, uint8_t out[2])
{
    net_player_bytes_encode(n - 1, out);
}

void net_number100_encode(int n, uint8_t out[2])
{
    out[0] = (uint8_t)(n / 100 + 1);
    out[1] = (uint8_t)(n % 100 + 1);
}

int net_number100_decode(uint8_t hi, uint8_t lo)
{
    return (hi - 1) * 100 + (lo - 1);
}

void net_frame_header(int frame_length, uint8_t out[2])
{
    out[0] = (uint8_t)(frame_length / 250 + 1);
    out[1] = (uint8_t)(frame_length % 250 + 1);
}

int net_cut_frames(const uint8_t *bytes, int count, bool *broken)
{
    *broken = false;
    int pos = 0;
    while (pos < count - 2) {
        int len = net_frame_length(bytes + pos);
        if (len < 3) {
            // Such a header would never advance the scan.
            *broken = true;
            break;
        }
        if (len > count - pos)
            break;
        pos += len;
    }
    return pos;
}

// Inflates into out (capacity NET_BUFFER_SIZE); -1 for a corrupt stream or
// one that would inflate to more than the capacity.
static int inflate_bounded(const uint8_t *src, int src_len, uint8_t *out)
{
    uLongf out_len = NET_BUFFER_SIZE;
    if (src_len <= 0)
        return -1;
    if (uncompress(out, &out_len, src, (uLong)src_len) != Z_OK)
        return -1;
    return (int)out_len;
}

NetUnwrapResult net_unwrap_frame(const uint8_t *frame, int frame_length, NetMessageSink sink, void *context)
{
    NetUnwrapResult r = {NET_UNWRAP_EMPTY, frame_length, 0};
    if (frame_length <= 2)
        return r;
    const uint8_t *msg = frame + 2;
    int msg_len = frame_length - 2;
    if (msg_len < 2 || msg[0] != 15 || (msg[1] != 'r' && msg[1] != 'z')) {
        r.kind = NET_UNWRAP_PLAIN;
        if (sink(context, msg, msg_len) == 0)
            r.messages = 1;
        return r;
    }

    // The sink copies each message before this returns, so one buffer
    // serves every call, nested ones included.
    static uint8_t inflated[NET_BUFFER_SIZE + 1];
    int m = inflate_bounded(frame + 4, frame_length - 4, inflated);
    if (m < 0) {
        r.kind = NET_UNWRAP_BAD_STREAM;
        r.size = 0;
        return r;
    }
    inflated[m] = 0;
    r.size = m;
    if (msg[1] == 'r') {
        r.kind = NET_UNWRAP_SINGLE;
        if (sink(context, inflated, m) == 0)
            r.messages = 1;
        return r;
    }

    r.kind = NET_UNWRAP_PACK;
    int pos = 0;
    while (pos < m) {
        if (m - pos < 2) {
            r.kind = NET_UNWRAP_BAD_PACK;
            break;
        }
        int len = net_frame_length(inflated + pos);
        if (len < 3 || len > m - pos) {
            r.kind = NET_UNWRAP_BAD_PACK;
            break;
        }
        if (sink(context, inflated + pos + 2, len - 2) == 0)
            r.messages++;
        pos += len;
    }
    return r;
}
