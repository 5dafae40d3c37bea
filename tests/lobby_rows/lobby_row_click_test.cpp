// The list rows' click decisions and request bytes, from the rules of the
// lobby's rows: which seat a position means, who joins and who asks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lobby/lobby_row_click.h"
#include "lobby/records/lobby_tables.h"

namespace {

std::string bytes(const char *p, int n)
{
    return std::string(p, p + n);
}

// Catches: positions mapped in compass order instead of North, South, East,
// West (seat numbers 3, 1, 4, 2); position 0 or a stray one taken as a seat.
TEST(LobbyRowClick, PositionsAreNorthSouthEastWest)
{
    const int expected[][2] = {{0, 0}, {1, 3}, {2, 1}, {3, 4}, {4, 2}, {-1, 0}, {5, 0}};
    for (auto &c : expected)
        EXPECT_EQ(c[1], lobby_row_position_seat(c[0])) << "position " << c[0];
}

// Catches: the base-100 entry field re-derived wrongly (entry 1234 gives 13
// and 35), a 0 byte for entries at a multiple of 100, a wrong kind byte or
// missing trailing 1, an entry past the field's range still sent.
TEST(LobbyRowClick, EntryRequestsSplitBase100)
{
    char out[8];
    ASSERT_EQ(5, lobby_entry_request(10, 1234, out, sizeof out));
    EXPECT_EQ(std::string("\x0a\x0d\x23\x01", 4) + '\0', bytes(out, 5));
    ASSERT_EQ(5, lobby_entry_request(23, 0, out, sizeof out));
    EXPECT_EQ(std::string("\x17\x01\x01\x01", 4) + '\0', bytes(out, 5));
    ASSERT_EQ(5, lobby_entry_request(11, 1200, out, sizeof out));
    EXPECT_EQ(std::string("\x0b\x0d\x01\x01", 4) + '\0', bytes(out, 5)) << "no byte is 0";
    EXPECT_EQ(0, lobby_entry_request(10, 25400, out, sizeof out));
    EXPECT_EQ(0, lobby_entry_request(10, -1, out, sizeof out));
    EXPECT_EQ(0, lobby_entry_request(10, 5, out, 4)) << "buffer too small";
}

// Catches: the host's number split in base 100 or 256 instead of 253
// (host 300 gives 2 and 48), the seat sent without its + 1.
TEST(LobbyRowClick, PermissionRequestSplitsHostBase253)
{
    char out[8];
    ASSERT_EQ(6, lobby_permission_request(3, 300, out, sizeof out));
    EXPECT_EQ(std::string("\x15\x01\x04\x02\x30", 5) + '\0', bytes(out, 6));
    ASSERT_EQ(6, lobby_permission_request(0, 252, out, sizeof out));
    EXPECT_EQ(std::string("\x15\x01\x01\x01\xfd", 5) + '\0', bytes(out, 6));
    EXPECT_EQ(0, lobby_permission_request(5, 300, out, sizeof out));
    EXPECT_EQ(0, lobby_permission_request(1, 0, out, sizeof out));
}

struct Fixture {
    TableRecord table{};
    LobbyTableRowState s;
    Fixture(int permission)
    {
        table.host = 40;
        table.type = 1;
        table.permission = permission;
        s.table = &table;
        s.own_player = 7;
        s.own_name = "alice";
    }
};

struct RowCase {
    const char *what;
    int permission, position, view, invited_by_reserve, staff_invisible;
    LobbyTableRowAction action;
    int seat;
};

// Catches: the join-or-ask rule of a table row wrong in any of its terms:
// players' permission (10, 11) only asked for a seat click, watchers'
// permission (1, 11) only for a click outside every seat box, the table's
// own box joins as a watcher, an invited user and invisible staff pass,
// view 6 asks for a row click without a seat at a players' permission table.
TEST(LobbyRowClick, JoinOrAskPermission)
{
    const RowCase cases[] = {
        {"open table, seat South", 0, 2, 1, 0, 0, LOBBY_ROW_JOIN, 1},
        {"open table, outside seats", 0, -1, 1, 0, 0, LOBBY_ROW_JOIN, 0},
        {"watchers ask, outside seats", 1, -1, 1, 0, 0, LOBBY_ROW_ASK_PERMISSION, 0},
        {"watchers ask, table box", 1, 0, 1, 0, 0, LOBBY_ROW_JOIN, 0},
        {"watchers ask, seat North", 1, 1, 1, 0, 0, LOBBY_ROW_JOIN, 3},
        {"watchers ask, invisible staff", 1, -1, 1, 0, 1, LOBBY_ROW_JOIN, 0},
        {"players ask, seat West", 10, 4, 1, 0, 0, LOBBY_ROW_ASK_PERMISSION, 2},
        {"players ask, table box", 10, 0, 1, 0, 0, LOBBY_ROW_ASK_PERMISSION, 0},
        {"players ask, outside seats", 10, -1, 1, 0, 0, LOBBY_ROW_JOIN, 0},
        {"players ask, outside seats, view 6", 10, -1, 6, 0, 0, LOBBY_ROW_ASK_PERMISSION, 0},
        {"players ask, reserved for me", 10, 3, 1, 1, 0, LOBBY_ROW_JOIN, 4},
        {"both ask, outside seats", 11, -1, 1, 0, 0, LOBBY_ROW_ASK_PERMISSION, 0},
        {"both ask, seat East", 11, 3, 1, 0, 0, LOBBY_ROW_ASK_PERMISSION, 4},
        {"both ask, invited", 11, -1, 1, 1, 0, LOBBY_ROW_JOIN, 0},
        {"both ask, staff seat", 11, 2, 1, 0, 1, LOBBY_ROW_ASK_PERMISSION, 1},
    };
    for (const RowCase &c : cases) {
        Fixture f(c.permission);
        f.s.view = c.view;
        f.s.position = c.position;
        f.s.staff_invisible = c.staff_invisible;
        if (c.invited_by_reserve)
            strcpy(f.table.reserved[2], "ALICE"); // case ignored
        LobbyTableRowDecision d = lobby_table_row_decision(f.s);
        EXPECT_EQ(c.action, d.action) << c.what;
        EXPECT_EQ(c.seat, d.seat) << c.what;
    }
}

// Catches: invitations read from the wrong place: the host, a reserved seat
// name (11 characters, case ignored) outside view 6, the comma list of view 6
// (where the reserved names do not count).
TEST(LobbyRowClick, Invited)
{
    Fixture f(11);
    EXPECT_EQ(0, lobby_row_user_invited(f.s));
    f.table.host = 7;
    EXPECT_EQ(1, lobby_row_user_invited(f.s)) << "the host";
    f.table.host = 40;
    strcpy(f.table.reserved[4], "Alice");
    EXPECT_EQ(1, lobby_row_user_invited(f.s)) << "reserved";
    f.s.view = 6;
    EXPECT_EQ(0, lobby_row_user_invited(f.s)) << "view 6 reads the list only";
    strcpy(f.table.text_3, "bob,alice,carol");
    EXPECT_EQ(1, lobby_row_user_invited(f.s)) << "in the list";
    strcpy(f.table.text_3, "alicex,bob");
    EXPECT_EQ(0, lobby_row_user_invited(f.s)) << "a longer name is another";
}

// Catches: a click on a taken seat joining (it addresses the player), the
// user's own seat opening the chat prompt instead of his profile, at a table
// an empty seat doing anything, position 0 at a table not addressing the host.
TEST(LobbyRowClick, TakenSeatsAddressThePlayer)
{
    Fixture f(0);
    f.table.seat[3] = 55; // North
    f.s.position = 1;
    LobbyTableRowDecision d = lobby_table_row_decision(f.s);
    EXPECT_EQ(LOBBY_ROW_CHAT_PLAYER, d.action);
    EXPECT_EQ(55, d.player);
    f.table.seat[3] = 7;
    EXPECT_EQ(LOBBY_ROW_OWN_PROFILE, lobby_table_row_decision(f.s).action);
    f.s.at_table = 1;
    f.s.position = 2; // South, empty
    EXPECT_EQ(LOBBY_ROW_NOTHING, lobby_table_row_decision(f.s).action);
    f.s.position = 0;
    d = lobby_table_row_decision(f.s);
    EXPECT_EQ(LOBBY_ROW_CHAT_PLAYER, d.action);
    EXPECT_EQ(40, d.player);
    f.s.table = nullptr;
    EXPECT_EQ(LOBBY_ROW_NOTHING, lobby_table_row_decision(f.s).action);
}

// Catches: a money table with all four seats taken or reserved still asked
// to join by a user without access; two humans at the table not stopping
// the join; the access path not joining as a watcher.
TEST(LobbyRowClick, MoneyTables)
{
    Fixture f(0);
    f.s.money_room = 1;
    f.s.position = 2;
    f.table.seat[1] = 55;
    f.s.money_humans = 1;
    EXPECT_EQ(LOBBY_ROW_MONEY_JOIN, lobby_table_row_decision(f.s).action);
    f.table.seat[2] = 56;
    f.table.seat[3] = 57;
    strcpy(f.table.reserved[4], "zed");
    EXPECT_EQ(LOBBY_ROW_NOTHING, lobby_table_row_decision(f.s).action) << "no free seat";
    f.table.reserved[4][0] = 0;
    f.s.money_humans = 2;
    EXPECT_EQ(LOBBY_ROW_NOTHING, lobby_table_row_decision(f.s).action) << "two humans";
    f.s.money_access = 1;
    LobbyTableRowDecision d = lobby_table_row_decision(f.s);
    EXPECT_EQ(LOBBY_ROW_JOIN, d.action);
    EXPECT_EQ(0, d.seat);
}

// Catches: the hub rows mapped to the wrong views or off by one around the
// club rows (n = 3 clubs).
TEST(LobbyRowClick, HubRows)
{
    const int explore[] = {-5, 2, 3, 4, 6, 7, -10, 9, -11, 16};
    for (int row = 0; row < 10; row++)
        EXPECT_EQ(explore[row], lobby_explore_row_view(row)) << row;
    EXPECT_EQ(-1, lobby_explore_row_view(10));

    const struct {
        int position;
        LobbyPlayRowKind kind;
        int index;
    } play[] = {{0, LOBBY_PLAY_MAIN_ROOM, 0},    {1, LOBBY_PLAY_CLUB, 1},
                {3, LOBBY_PLAY_CLUB, 3},         {4, LOBBY_PLAY_ROOM_LIST, 2},
                {5, LOBBY_PLAY_ROOM_LIST, 3},    {6, LOBBY_PLAY_TOURNEY_LIST, 1},
                {7, LOBBY_PLAY_TOURNEY_LIST, 2}, {8, LOBBY_PLAY_MONEY_ROOMS, 0},
                {9, LOBBY_PLAY_NONE, 0}};
    for (auto &c : play) {
        LobbyPlayRow r = lobby_play_row(c.position, 3);
        EXPECT_EQ(c.kind, r.kind) << c.position;
        EXPECT_EQ(c.index, r.index) << c.position;
    }
}

} // namespace
