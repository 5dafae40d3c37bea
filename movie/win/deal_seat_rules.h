// The local checks of a seat request at the user's own table, window-free:
// whether the seat may be asked for at all, and whether the host's
// permission is needed or the seat is taken.
#pragma once

struct TableRecord;

struct DealSeatRequestState {
    const TableRecord *table = nullptr; // the user's table, null none
    int seat = 0;                       // 1 South .. 4 East
    int own_seat = -1;                  // g_net_own_seat
    const char *own_name = "";
    int hosts_teaching_table = 0;       // lobby_am_host_of_teaching_table
    int is_host = 0;                    // lobby_is_table_host(0)
    int seat_player = 0;                // g_srv_table_seats[seat]
};

enum DealSeatRequestKind {
    DEAL_SEAT_NOTHING,     // no table, or no such seat
    DEAL_SEAT_REFUSED,     // refused with the key (no message, no wait)
    DEAL_SEAT_ASK_HOST,    // MSG_PERMISSION_REQUEST, reply kind 21
    DEAL_SEAT_TAKE,        // MSG_TAKE_SEAT, reply kind -5
};

struct DealSeatRequest {
    DealSeatRequestKind kind = DEAL_SEAT_NOTHING;
    const char *key = "";  // "AE047", "AE048" or "AE049" when refused
};

DealSeatRequest deal_seat_request(const DealSeatRequestState &s);
