// Reading the table-options message; see srv_table_options_message.h.
#include "core/srv_table_options_message.h"

#include <cstdint>
#include <cstring>

#include "core/net_wire.h"
#include "core/srv_state.h"

namespace {

// A cursor over the message that never passes its end or its NUL.
struct Reader {
    const unsigned char *m;
    int end;
    int at;
    bool done() const { return at >= end; }
    int peek() const { return done() ? -1 : m[at]; }
};

// A field up to one of the stop bytes or the end; at most keep characters
// are kept, the rest of the field is passed over. The stop byte is eaten.
void read_field(Reader &r, char *out, int keep, unsigned char stop)
{
    int n = 0;
    while (!r.done() && r.m[r.at] != stop) {
        if (n < keep)
            out[n++] = (char)r.m[r.at];
        r.at++;
    }
    out[n] = 0;
    if (!r.done())
        r.at++;
}

} // namespace

bool srv_read_table_options(const unsigned char *m, int length, SrvTableOptions *out)
{
    if (!m || length < 6 || m[0] != 16)
        return false;
    // A NUL ends the message whatever length the frame had.
    const void *nul = memchr(m, 0, (size_t)length);
    const int end = nul ? (int)((const unsigned char *)nul - m) : length;
    if (end < 6)
        return false;
    SrvTableOptions r;
    r.host = net_player_bytes_decode_one((uint8_t)m[1], (uint8_t)m[2]);
    if (r.host <= 0 || r.host >= SRV_PLAYER_COUNT)
        return false;
    r.type = m[3] - 1;
    r.invisible = m[4] - 1;
    Reader rd{m, end, 5};
    if (r.type == 98) {
        r.permission = m[5] - 1;
        rd.at = 6;
        read_field(rd, r.text_1, SRV_OPTIONS_TITLE_CHARS, 31);
        read_field(rd, r.text_3, SRV_OPTIONS_SUBTITLE_CHARS, 0);
        *out = r;
        return true;
    }
    if (end < 7)
        return false;
    r.kibitzing = m[5] - 1;
    r.permission = m[6] - 1;
    rd.at = 7;
    static const int all_seats[] = {1, 2, 3, 4};
    static const int bidding_seats[] = {1, 3};
    const int *seats = all_seats;
    int seat_count = 4;
    if (r.type == 100) {
        if (end < 12)
            return false;
        const int mode = m[7] - 1;
        if (mode <= 20) {
            r.bidding[0] = mode >= 11 ? mode - 10 : mode;
            r.bidding[1] = mode >= 11 ? 1 : 0;
        } else {
            r.deal_mode_known = false;
        }
        for (int i = 0; i < 4; i++)
            r.bidding[2 + i] = m[8 + i] - 1;
        rd.at = 12;
        seats = bidding_seats;
        seat_count = 2;
    }
    for (int i = 0; i < seat_count; i++) {
        read_field(rd, r.names[seats[i]], SRV_OPTIONS_NAME_CHARS, ',');
        r.names_present[seats[i]] = true;
    }
    if (r.type == 100) {
        read_field(rd, r.text_1, SRV_OPTIONS_SUBTITLE_CHARS, '|');
        read_field(rd, r.text_3, SRV_OPTIONS_SUBTITLE_CHARS, '|');
    }
    *out = r;
    return true;
}
