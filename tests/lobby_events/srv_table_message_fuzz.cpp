// Fuzz target: the lobby-table message reader fed any bytes. Besides the
// sanitizers (nothing past the length is read), every player it returns is
// a real player number.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/srv_table_message.h"

namespace {

bool real(int player)
{
    return player >= 1 && player <= 65534;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<unsigned char> m(data, data + size); // exact size: ASan sees an overread
    SrvTableMessage r;
    if (!srv_read_table_message(m.data(), (int)m.size(), &r))
        return 0;
    if (!real(r.host) || r.sub_code < 1 || r.sub_code > 4 || r.tourney_id < 0)
        abort();
    if ((r.sub_code == 3 || r.sub_code == 4) && !real(r.user))
        abort();
    if (r.new_host != -1 && !real(r.new_host))
        abort();
    return 0;
}
