// The seat request's local checks. See deal_seat_rules.h.
#include "movie/win/deal_seat_rules.h"

#include "core/srv_players.h"
#include "lobby/records/lobby_tables.h"

namespace {

bool is_own_name(const char *reserved, const char *own)
{
    return reserved[0] && own && own[0] && srv_compare_names(reserved, own) == 0;
}

} // namespace

DealSeatRequest deal_seat_request(const DealSeatRequestState &s)
{
    DealSeatRequest r;
    const TableRecord *t = s.table;
    if (!t || s.seat < 1 || s.seat > 4)
        return r;
    // Set ahead for the early returns below, which add only their key; a request that passes
    // overwrites both.
    r.kind = DEAL_SEAT_REFUSED;
    // Seats 2 and 4 are West and East, so a bidding table offers only South and North.
    if (t->type == LOBBY_TYPE_BIDDING && (s.seat == 2 || s.seat == 4)) {
        r.key = "AE047";
        return r;
    }
    const char *reserved = lobby_table_reserved(t, s.seat);
    const bool mine = is_own_name(reserved, s.own_name);
    if (reserved[0] && !mine && s.seat != s.own_seat) {
        r.key = "AE048";
        return r;
    }
    // A user with another seat reserved is held to it: with North reserved for him, asking for
    // South gives AE049.
    if (!s.hosts_teaching_table && s.seat != s.own_seat)
        for (int other = 1; other <= 4; other++)
            if (other != s.seat && is_own_name(lobby_table_reserved(t, other), s.own_name)) {
                r.key = "AE049";
                return r;
            }
    r.key = "";
    // The host is asked only for an empty seat not reserved for the user: permission 10 asks, 9
    // takes.
    r.kind = t->permission >= 10 && !s.is_host && s.seat_player == 0 && !mine ? DEAL_SEAT_ASK_HOST
                                                                               : DEAL_SEAT_TAKE;
    return r;
}
