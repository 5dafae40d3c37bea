// The lobby's table list: free seats, creation, order, removal and the
// broadcast channels, with the window effects recorded.
#include <gtest/gtest.h>

#include <cstring>

#include "core/srv_state.h"
#include "lobby/lobby_tables.h"

namespace {

TableRecord make_table(int type, int seat1, int seat2, int seat3, int seat4)
{
    TableRecord t{};
    t.type = type;
    t.seat[1] = seat1;
    t.seat[2] = seat2;
    t.seat[3] = seat3;
    t.seat[4] = seat4;
    return t;
}

// Catches: a reserved seat counted as free, a seat 0 slot counted, types
// above 97 counted by their seats instead of 5.
TEST(LobbyTables, FreeSeatsCountEmptyUnreservedSeats)
{
    struct Case {
        const char *name;
        TableRecord table;
        const char *reserved_seat3;
        int free;
    } cases[] = {
        {"empty table", make_table(1, 0, 0, 0, 0), "", 4},
        {"two seated", make_table(3, 7, 0, 9, 0), "", 2},
        {"full", make_table(7, 1, 2, 3, 4), "", 0},
        {"reserved seat is not free", make_table(1, 0, 0, 0, 0), "Ann", 3},
        {"chat room", make_table(98, 0, 0, 0, 0), "", 5},
        {"bidding table", make_table(100, 5, 0, 0, 0), "", 5},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.table.seat[0] = 99; // seat 0 is not a seat
        strcpy(c.table.reserved[3], c.reserved_seat3);
        lobby_count_free_seats(&c.table);
        EXPECT_EQ(c.free, c.table.free_seats);
    }
    lobby_count_free_seats(nullptr); // ignored
}

} // namespace
