// The wire shape shared by client and server: field encodings inside
// messages, the two-byte frame header, cutting complete frames out of a byte
// stream and unwrapping the server's compressed forms (15,'r' and 15,'z').
// Window-free, so the native build tests and fuzzes it.
#pragma once

#include <cstdint>

// Largest frame the header can state in a valid stream, and so the largest
// message (frame minus its header) a client may send.
constexpr int NET_MAX_FRAME = 63749;
constexpr int NET_MAX_MESSAGE = NET_MAX_FRAME - 2;
// Capacity of every buffer on the receive path (socket buffer, frame buffer,
// inflate buffer) and of one chunk of a receive or send chain.
constexpr int NET_BUFFER_SIZE = 64000;

// Field encodings; no encoded byte is ever 0.
inline uint8_t net_small_encode(int value) { return (uint8_t)(value + 1); }
inline int net_small_decode(uint8_t b) { return b - 1; }
void net_player_bytes_encode(int n, uint8_t out[2]);       // n / 253 + 1, n % 253 + 1
int net_player_bytes_decode(uint8_t b1, uint8_t b2);       // 0-based reading
int net_player_bytes_decode_one(uint8_t b1, uint8_t b2);   // 1-based reading
void net_player_bytes_encode_one(int n, uint8_t out[2]);   // the bytes of n - 1
void net_number100_encode(int n, uint8_t out[2]);          // n / 100 + 1, n % 100 + 1
int net_number100_decode(uint8_t hi, uint8_t lo);

// Frame header of a frame of L bytes (header included).
void net_frame_header(int frame_length, uint8_t out[2]);
// L stated by a header; below 3 means the header cannot start a frame.
inline int net_frame_length(const uint8_t *header)
{
    return (header[0] - 1) * 250 + (header[1] - 1);
}

// Scans count bytes for complete frames from the start. Returns the number
// of bytes taken by the complete frames (a trailing partial frame stays).
// *broken is set when a header states a length below 3: the frames before it
// are still counted, the stream after it cannot be framed any more.
int net_cut_frames(const uint8_t *bytes, int count, bool *broken);

// Where the messages of an unwrapped frame go; returns 0 when it took the
// message, non-zero when it dropped it (out of memory).
typedef int (*NetMessageSink)(void *context, const uint8_t *message, int length);

enum NetUnwrapKind {
    NET_UNWRAP_EMPTY,        // frame of 2 bytes or less: no message byte
    NET_UNWRAP_PLAIN,        // one message, passed on unchanged
    NET_UNWRAP_SINGLE,       // 15,'r': one inflated message
    NET_UNWRAP_PACK,         // 15,'z': the framed messages of a pack
    NET_UNWRAP_BAD_STREAM,   // compressed data corrupt or over the limit: dropped
    NET_UNWRAP_BAD_PACK,     // a pack frame below 3 or past the pack's end: rest dropped
};

struct NetUnwrapResult {
    NetUnwrapKind kind;
    int size;       // inflated size for 'r' and 'z', frame length for plain
    int messages;   // messages handed to the sink
};

// Unwraps one frame (header included, frame_length bytes) and hands each
// message to the sink in stream order. Inflates into a buffer of
// NET_BUFFER_SIZE bytes; never reads past frame_length.
NetUnwrapResult net_unwrap_frame(const uint8_t *frame, int frame_length, NetMessageSink sink, void *context);
