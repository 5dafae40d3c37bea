// Fuzz driver: arbitrary bytes as a hand server reply, as the head of a
// broadcast status file and as a broadcast movie whose header and first
// board's deal are replaced. A reply read as a deal must be a whole deal of
// 52 different cards, 13 to a seat; every name must fit its seat.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "movie/vugraph_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Copied to a buffer of exactly their length, so a read past it is seen.
    const std::vector<char> bytes(data, data + size);
    const VugraphReply reply = vugraph_parse_reply(bytes.data(), bytes.size());
    for (const auto &name : reply.names)
        if (strnlen(name, sizeof name) >= sizeof name || strchr(name, '|'))
            __builtin_trap();
    if (strnlen(reply.error, sizeof reply.error) >= sizeof reply.error)
        __builtin_trap();
    if (reply.kind == VUGRAPH_REPLY_OK) {
        int held[4] = {};
        for (const auto &suit : reply.hand.owner)
            for (signed char owner : suit) {
                if (owner < 0 || owner > 3)
                    __builtin_trap();
                held[owner]++;
            }
        for (int count : held)
            if (count != 13)
                __builtin_trap();
        if (vugraph_deal_text(reply.hand, (int)size).size() != 1 + 4 * 4 + 52 + 3)
            __builtin_trap();
    }

    int segment = 0;
    char room = 0;
    if (vugraph_status_read(bytes.data(), bytes.size(), &segment, &room) &&
        (segment < 1 || segment > 253 || !strchr("OCB", room)))
        __builtin_trap();

    std::string out;
    if (vugraph_replace_header(bytes.data(), bytes.size(), "vg|a|", VUGRAPH_MOVIE_MAX, out) &&
        out.size() > VUGRAPH_MOVIE_MAX)
        __builtin_trap();
    std::vector<char> text(bytes);
    text.push_back('\0');
    const std::string before(text.data());
    const int pos = size ? data[0] % (int)size : 0;
    if (!vugraph_replace_deals(text.data(), text.size(), pos, pos / 2, "3S,,,") &&
        before != text.data())
        __builtin_trap();
    return 0;
}
