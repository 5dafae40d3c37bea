// Server user messages as hex for the scripted server, and the client's
// answers cut from its recorded stream: shared by the in-process and the
// real-exe tests of the login result.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tests/net/wire_test_util.h"

// The player field of the wire: n / 253 + 1, n % 253 + 1.
inline std::string number(int n)
{
    char hex[8];
    snprintf(hex, sizeof hex, "%02x%02x", n / 253 + 1, n % 253 + 1);
    return hex;
}

// The player field of the server's table messages (types 9 and 16) in their
// one-based reading: the bytes of n - 1, so that 1, 1 stands for player 1.
inline std::string table_number(int n)
{
    return number(n - 1);
}

inline std::string hex_text(const std::string &text)
{
    return hex_of(Bytes(text.begin(), text.end()));
}

// The client's messages cut from the recorded stream.
inline std::vector<std::string> client_frames(const Bytes &b)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i + 2 <= b.size()) {
        size_t length = (size_t)(b[i] - 1) * 250 + (size_t)(b[i + 1] - 1);
        if (length < 3 || i + length > b.size())
            break;
        out.emplace_back((const char *)b.data() + i + 2, length - 2);
        i += length;
    }
    return out;
}

// The message the client sent right after the request for all profiles
// (the link-ready message; the adapter's own keep-alive {25, n} may come
// anywhere, so the place tells them apart).
inline std::string after_profile_request(const Bytes &recorded)
{
    std::vector<std::string> frames = client_frames(recorded);
    for (size_t i = 0; i + 1 < frames.size(); i++)
        if (frames[i] == std::string("\x0f" "z\x08", 4))
            return frames[i + 1];
    return "";
}

// A user message: type, number, name and its NUL.
inline std::string user(int type, int n, const std::string &name)
{
    char t[4];
    snprintf(t, sizeof t, "%02x", type);
    return std::string(t) + number(n) + hex_text(name) + "00";
}

// A profile message: number, profile text and its NUL.
inline std::string profile(int n, const std::string &text)
{
    return "1c" + number(n) + hex_text(text) + "00";
}
