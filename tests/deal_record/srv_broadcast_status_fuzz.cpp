// Fuzz target: the broadcast operator's status file reader fed any bytes.
// Besides the sanitizers (nothing read past the length), a read file has a
// board of the match, names within their fields and a record that fits the
// movie text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/srv_deal_record_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<char> file(data, data + size); // exact size: ASan sees an overread
    int first = size > 0 ? data[0] % 70 : 1;
    SrvBroadcastStatus s = srv_read_broadcast_status(file.data(), file.size(), first);
    if (s.result == SRV_STATUS_OK || s.result == SRV_STATUS_NO_RECORD_END)
        if (s.board_index < 1 || s.board_index > 64)
            abort();
    for (auto &room : s.names)
        for (auto &name : room)
            if (strnlen(name, sizeof name) >= sizeof name)
                abort();
    if (s.record.size() > SRV_STATUS_RECORD_MAX || (s.result != SRV_STATUS_OK && !s.record.empty()))
        abort();
    return 0;
}
