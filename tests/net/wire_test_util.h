// Helpers shared by the connection tests: building frames, compressed
// single messages and packs the way the server sends them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <zlib.h>

#include "core/net_wire.h"

using Bytes = std::vector<uint8_t>;

// The bytes as lower-case hex, the way the server's scripts write them.
inline std::string hex_of(const Bytes &b)
{
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (uint8_t c : b) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

// A message in its frame as the server writes it: L = size + 2 (the header
// included), then L / 250 + 1 and L % 250 + 1. Built here, not with the
// client's own header writer, so a fault there shows in every comparison.
inline Bytes frame_of(const Bytes &message)
{
    size_t length = message.size() + 2;
    Bytes f = {(uint8_t)(length / 250 + 1), (uint8_t)(length % 250 + 1)};
    f.insert(f.end(), message.begin(), message.end());
    return f;
}

inline Bytes message_of_size(int size, uint8_t type = 3, int seed = 0)
{
    Bytes m((size_t)size);
    for (int i = 0; i < size; i++)
        m[(size_t)i] = (uint8_t)(32 + (i * 7 + seed) % 90);
    if (size > 0)
        m[0] = type;
    return m;
}

inline Bytes deflate_bytes(const Bytes &raw)
{
    uLongf len = compressBound((uLong)raw.size());
    Bytes out(len);
    compress(out.data(), &len, raw.data(), (uLong)raw.size());
    out.resize(len);
    return out;
}

// A 15,code message ('r' or 'z') around the compressed bytes.
inline Bytes compressed_message(char code, const Bytes &raw)
{
    Bytes m = {15, (uint8_t)code};
    Bytes z = deflate_bytes(raw);
    m.insert(m.end(), z.begin(), z.end());
    return m;
}

inline Bytes pack_of(const std::vector<Bytes> &messages)
{
    Bytes raw;
    for (const Bytes &m : messages) {
        Bytes f = frame_of(m);
        raw.insert(raw.end(), f.begin(), f.end());
    }
    return raw;
}

// A client or server message: the head bytes, the text and the final NUL.
inline Bytes with(std::initializer_list<unsigned char> head, const std::string &tail)
{
    Bytes m(head);
    m.insert(m.end(), tail.begin(), tail.end());
    m.push_back(0);
    return m;
}

// A message of head bytes, the text and its NUL.
inline Bytes bytes_of(std::initializer_list<int> head, const char *text = "")
{
    Bytes b;
    for (int v : head)
        b.push_back((uint8_t)v);
    for (const char *p = text; *p; p++)
        b.push_back((uint8_t)*p);
    b.push_back(0);
    return b;
}

// The adapter's keep-alive frames (25, n, NUL) come whenever the link idles.
inline Bytes without_keepalives(const Bytes &stream)
{
    Bytes out;
    size_t i = 0;
    while (i + 2 <= stream.size()) {
        size_t length = (size_t)(stream[i] - 1) * 250 + (size_t)(stream[i + 1] - 1);
        if (length < 2 || i + length > stream.size())
            break;
        if (!(length == 5 && stream[i + 2] == 25))
            out.insert(out.end(), stream.begin() + (long)i, stream.begin() + (long)(i + length));
        i += length;
    }
    out.insert(out.end(), stream.begin() + (long)i, stream.end());
    return out;
}
