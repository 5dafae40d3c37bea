// Reading the lobby-table message; see srv_table_message.h.
#include "core/srv_table_message.h"

#include <climits>
#include <cstdint>

#include "core/net_wire.h"
#include "core/srv_state.h"

namespace {

bool valid_player(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT;
}

int player_at(const unsigned char *m, int index)
{
    return net_player_bytes_decode_one((uint8_t)m[index], (uint8_t)m[index + 1]);
}

// The decimal id from index start: its digits up to the length, the first
// other byte or ten characters. An id too large for the field reads as no
// tournament rather than a wrapped number.
int tourney_id_at(const unsigned char *m, int length, int start)
{
    long long id = 0;
    for (int i = start; i < length && i < start + SRV_TABLE_TOURNEY_DIGITS; i++) {
        if (m[i] < '0' || m[i] > '9')
            break;
        id = id * 10 + (m[i] - '0');
    }
    return id > INT_MAX ? 0 : (int)id;
}

} // namespace

bool srv_read_table_message(const unsigned char *m, int length, SrvTableMessage *out)
{
    SrvTableMessage r;
    if (!m || length < 4 || m[0] != 9)
        return false;
    r.sub_code = m[1];
    r.host = player_at(m, 2);
    if (r.sub_code < SRV_TABLE_CREATE || r.sub_code > SRV_TABLE_LEAVE || !valid_player(r.host))
        return false;
    if (r.sub_code == SRV_TABLE_CREATE) {
        if (length < 6)
            return false;
        r.type = m[4];
        r.room = m[5] - 2;
        r.channel = length > 6 ? m[6] - 1 : 0;
        r.tourney_id = tourney_id_at(m, length, 7); // a NUL at byte 7 reads as 0
    } else if (r.sub_code != SRV_TABLE_CLOSE) {
        if (length < 6)
            return false;
        r.user = player_at(m, 4);
        if (!valid_player(r.user))
            return false;
        if (r.sub_code == SRV_TABLE_LEAVE && length >= 8 && valid_player(player_at(m, 6)))
            r.new_host = player_at(m, 6);
    }
    *out = r;
    return true;
}
