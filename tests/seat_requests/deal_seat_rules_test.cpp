// The local checks of a seat request at the user's own table (window-free):
// which seats are refused with which key, and when the host is asked.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lobby/records/lobby_tables.h"
#include "movie/win/deal_seat_rules.h"

namespace {

TableRecord table(int type, int permission)
{
    TableRecord t;
    memset(&t, 0, sizeof t);
    t.type = type;
    t.permission = permission;
    t.host = 300;
    return t;
}

DealSeatRequest ask(const TableRecord *t, int seat, int own_seat = -1, int teaching_host = 0, int is_host = 0,
                    int seat_player = 0)
{
    DealSeatRequestState s;
    s.table = t;
    s.seat = seat;
    s.own_seat = own_seat;
    s.own_name = "alice";
    s.hosts_teaching_table = teaching_host;
    s.is_host = is_host;
    s.seat_player = seat_player;
    return deal_seat_request(s);
}

} // namespace

// Catches: a click with no table of the user's (or on no seat) doing
// anything at all.
TEST(DealSeatRules, NoTableOrNoSeatDoesNothing)
{
    const TableRecord t = table(0, 0);
    EXPECT_EQ(DEAL_SEAT_NOTHING, ask(nullptr, 1).kind);
    EXPECT_EQ(DEAL_SEAT_NOTHING, ask(&t, 0).kind);
    EXPECT_EQ(DEAL_SEAT_NOTHING, ask(&t, 5).kind);
}

// Catches: a partnership-bidding table letting West or East be taken, or
// refusing South or North.
TEST(DealSeatRules, BiddingTableRefusesWestAndEast)
{
    const TableRecord t = table(LOBBY_TYPE_BIDDING, 0);
    const DealSeatRequestKind expected[5] = {DEAL_SEAT_NOTHING, DEAL_SEAT_TAKE, DEAL_SEAT_REFUSED, DEAL_SEAT_TAKE,
                                             DEAL_SEAT_REFUSED};
    for (int seat = 1; seat <= 4; seat++) {
        const DealSeatRequest r = ask(&t, seat);
        EXPECT_EQ(expected[seat], r.kind) << "seat " << seat;
        EXPECT_EQ(std::string(seat % 2 == 0 ? "AE047" : ""), r.key) << "seat " << seat;
    }
}

// Catches: a seat reserved for someone else taken (every seat), the user's
// own seat refused for its reservation, or the name compared with case.
TEST(DealSeatRules, SeatReservedForAnotherIsRefused)
{
    for (int seat = 1; seat <= 4; seat++) {
        TableRecord t = table(0, 0);
        strcpy(t.reserved[seat], "bob");
        EXPECT_STREQ("AE048", ask(&t, seat).key) << "seat " << seat;
        EXPECT_EQ(DEAL_SEAT_TAKE, ask(&t, seat, seat).kind) << "own seat " << seat;
        strcpy(t.reserved[seat], "ALICE");
        EXPECT_EQ(DEAL_SEAT_TAKE, ask(&t, seat).kind) << "reserved for me, seat " << seat;
    }
}

// Catches: the user taking a seat while another seat is held for him
// (every pair of seats), or the teaching table's host and the user's own
// seat not being let through.
TEST(DealSeatRules, SeatElsewhereReservedForMeIsRefused)
{
    for (int mine = 1; mine <= 4; mine++)
        for (int seat = 1; seat <= 4; seat++) {
            if (seat == mine)
                continue;
            TableRecord t = table(0, 0);
            strcpy(t.reserved[mine], "Alice");
            const DealSeatRequest r = ask(&t, seat);
            EXPECT_EQ(DEAL_SEAT_REFUSED, r.kind) << mine << " " << seat;
            EXPECT_STREQ("AE049", r.key) << mine << " " << seat;
            EXPECT_EQ(DEAL_SEAT_TAKE, ask(&t, seat, -1, 1).kind) << "teaching host " << mine << " " << seat;
            EXPECT_EQ(DEAL_SEAT_TAKE, ask(&t, seat, seat).kind) << "own seat " << mine << " " << seat;
        }
}

// Catches: the host asked when he need not be (a free table, the user the
// host, the seat taken, the seat reserved for the user) or not asked at a
// table whose players need permission.
TEST(DealSeatRules, HostAskedOnlyWhenPlayersNeedPermission)
{
    struct Case { int permission, is_host, seat_player; const char *reserved; DealSeatRequestKind kind; };
    const Case cases[] = {
        {10, 0, 0, "", DEAL_SEAT_ASK_HOST},  {11, 0, 0, "", DEAL_SEAT_ASK_HOST},
        {9, 0, 0, "", DEAL_SEAT_TAKE},       {1, 0, 0, "", DEAL_SEAT_TAKE},
        {10, 1, 0, "", DEAL_SEAT_TAKE},      {10, 0, 55, "", DEAL_SEAT_TAKE},
        {10, 0, 0, "aLiCe", DEAL_SEAT_TAKE},
    };
    for (const Case &c : cases)
        for (int seat = 1; seat <= 4; seat++) {
            TableRecord t = table(0, c.permission);
            strcpy(t.reserved[seat], c.reserved);
            EXPECT_EQ(c.kind, ask(&t, seat, -1, 0, c.is_host, c.seat_player).kind)
                << "permission " << c.permission << " host " << c.is_host << " seat " << seat;
        }
}
