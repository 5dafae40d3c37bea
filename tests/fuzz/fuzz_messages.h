// For fuzz drivers of the server-text readers: each message in a heap block
// of exactly its size, so that the address checker catches a read of one
// byte past it, and a fuzz input cut into a run of messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace fuzz_msg {

// The bytes of one message, nothing after them (an empty one is still a
// valid, unreadable block).
struct Exact {
    std::unique_ptr<char[]> block;
    size_t size = 0;

    Exact(const uint8_t *data, size_t n) : block(new char[n]), size(n)
    {
        if (n)
            memcpy(block.get(), data, n);
    }
    char *text() { return block.get(); }
    unsigned char *bytes() { return (unsigned char *)block.get(); }
};

// The bytes and one NUL after them, for readers of NUL-terminated text: the
// NUL is the block's last byte.
struct Terminated {
    std::vector<char> chars;

    Terminated(const uint8_t *data, size_t n) : chars(n + 1)
    {
        if (n)
            memcpy(chars.data(), data, n);
        chars[n] = '\0';
        chars.shrink_to_fit();
    }
    char *text() { return chars.data(); }
};

// The two bytes that part the messages of one input ("\xff\xfe" is no
// character of the server's texts).
constexpr uint8_t SEP0 = 0xff, SEP1 = 0xfe;

// The messages of an input, cut at each separator pair.
inline std::vector<std::pair<const uint8_t *, size_t>> split(const uint8_t *data, size_t size)
{
    std::vector<std::pair<const uint8_t *, size_t>> out;
    size_t start = 0;
    for (size_t i = 0; i + 1 < size; i++) {
        if (data[i] == SEP0 && data[i + 1] == SEP1) {
            out.emplace_back(data + start, i - start);
            start = i + 2;
            i++;
        }
    }
    out.emplace_back(data + start, size - start);
    return out;
}

// True when text holds a NUL within its size.
inline bool terminated(const char *text, size_t size)
{
    return memchr(text, 0, size) != nullptr;
}

} // namespace fuzz_msg
