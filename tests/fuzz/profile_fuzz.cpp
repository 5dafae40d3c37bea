// Fuzz driver of the profile texts. The first input byte chooses the reader,
// the rest is the message in a block of exactly its length:
//   0 a player's profile (MSG_PLAYER_PROFILE's fields);
//   1 a broadcast seat's profile (15 '.');
//   2 a leaver's chat lines restyled (the next byte the name's length, the
//     name, then the chat text, NUL-terminated, its length the block's).
// Every field must come back terminated within its width, the numbers in
// their ranges, and the chat text keep its length.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/srv_players.h"
#include "tests/fuzz/fuzz_messages.h"

namespace {

void check(bool ok)
{
    if (!ok)
        abort();
}

#define TERMINATED(field) check(fuzz_msg::terminated(field, sizeof field))

void profile(const uint8_t *data, size_t size)
{
    fuzz_msg::Exact m(data, size);
    SrvProfileFields out;
    srv_parse_profile(m.text(), m.size, out);
    TERMINATED(out.text30);
    TERMINATED(out.text40);
    TERMINATED(out.country);
    TERMINATED(out.info);
    check(out.status >= 0 && out.status <= 9 && out.status2 >= 0 && out.status2 <= 9);
    check(out.level >= 0 && out.level <= 8);
    check(srv_profile_country_name(out.country) != nullptr);
}

void seat_profile(const uint8_t *data, size_t size)
{
    fuzz_msg::Exact m(data, size);
    SrvSeatProfile out;
    const int kept = srv_parse_seat_profile(m.bytes(), m.size, out);
    check(kept == 0 || kept == 1);
    if (kept)
        check(out.room >= 0 && out.room <= 1 && out.seat >= 1 && out.seat <= 4);
    TERMINATED(out.text30);
    TERMINATED(out.text40);
    TERMINATED(out.country);
    TERMINATED(out.info);
}

void leaver_lines(const uint8_t *data, size_t size)
{
    if (size < 1)
        return;
    const size_t name_length = data[0] % 16 < size - 1 ? data[0] % 16 : size - 1;
    const std::string name((const char *)data + 1, name_length);
    fuzz_msg::Terminated text(data + 1 + name_length, size - 1 - name_length);
    const size_t before = strlen(text.text());
    const int changed = srv_restyle_leaver_lines(text.text(), text.chars.size(), name.c_str());
    check(changed >= 0 && strlen(text.text()) == before);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    switch (data[0] % 3) {
    case 0: profile(data + 1, size - 1); break;
    case 1: seat_profile(data + 1, size - 1); break;
    default: leaver_lines(data + 1, size - 1); break;
    }
    return 0;
}
