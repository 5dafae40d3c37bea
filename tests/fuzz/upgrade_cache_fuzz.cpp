// Fuzz driver of the upgrade offer's fields and the record cache's stored
// values. The first input byte chooses the reader, the rest is the value in
// a block of exactly its length:
//   0 a download offer's text split at its commas;
//   1 the version text sent at login from a stored version value;
//   2 a letter's stored count;
//   3 the version text shown and sent, from a version and the robot
//     engine's version (parted at the first NUL; each NUL-terminated).
// The offer's fields must give back the text they were cut from, the
// version texts keep their widths.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/cache_plan.h"
#include "core/upg_version.h"
#include "tests/fuzz/fuzz_messages.h"

namespace {

void check(bool ok)
{
    if (!ok)
        abort();
}

void offer(const uint8_t *data, size_t size)
{
    fuzz_msg::Exact m(data, size);
    std::string fields[UPG_OFFER_FIELDS];
    const int count = upg_split_offer(m.text(), m.size, fields);
    check(count >= 0 && count <= UPG_OFFER_FIELDS);
    std::string joined;
    for (int i = 0; i < count; i++)
        joined += (i ? "," : "") + fields[i];
    check(joined == std::string(m.text(), strnlen(m.text(), m.size)));
    for (int i = 0; i + 1 < count; i++)
        check(fields[i].find(',') == std::string::npos);
}

void version_value(const uint8_t *data, size_t size)
{
    fuzz_msg::Exact m(data, size);
    char out[5];
    memset(out, 'z', sizeof out);
    cache_version_text(m.text(), (int)m.size, out);
    check(out[3] == 0 && out[4] == 'z' && strlen(out) == 3);
}

void count_value(const uint8_t *data, size_t size)
{
    fuzz_msg::Exact m(data, size);
    const int count = cache_count_value(m.text(), (int)m.size);
    check(count >= -999999999 && count <= 999999999);
}

void version_text(const uint8_t *data, size_t size)
{
    const uint8_t *nul = (const uint8_t *)memchr(data, 0, size);
    const size_t first = nul ? (size_t)(nul - data) : size;
    fuzz_msg::Terminated version(data, first);
    const size_t rest = nul ? size - first - 1 : 0;
    fuzz_msg::Terminated robot(nul ? nul + 1 : data + size, rest);
    const std::string text = upg_compose_version_text(version.text(), robot.text());
    check(text.size() < UPG_VERSION_SIZE + UPG_ROBOT_VERSION_SIZE);
    if (first >= UPG_VERSION_SIZE) {
        check(text.empty());
        return;
    }
    // The version up to its second '.' and the '.' itself, then the robot's.
    const std::string v(version.text(), first);
    const size_t dot = v.find('.');
    const size_t second = dot == std::string::npos ? dot : v.find('.', dot + 1);
    const std::string kept = second == std::string::npos ? v : v.substr(0, second + 1);
    check(text.compare(0, kept.size(), kept) == 0);
    check(text.size() == kept.size() + strnlen(robot.text(), UPG_ROBOT_VERSION_SIZE - 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    switch (data[0] % 4) {
    case 0: offer(data + 1, size - 1); break;
    case 1: version_value(data + 1, size - 1); break;
    case 2: count_value(data + 1, size - 1); break;
    default: version_text(data + 1, size - 1); break;
    }
    return 0;
}
