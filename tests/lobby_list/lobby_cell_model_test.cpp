// Tables drawn as cells: the text area's unit, the frame and seat box
// colours under the mouse, the seat texts and the three text lines. The
// user is player 1, "Me"; one table whose North is a player, South reserved
// for the user (in other case), East reserved for another, West empty.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/srv_state.h"
#include "lobby/lobby_list_model.h"
#include "lobby/records/lobby_tables.h"

namespace {

enum { ME = 1, NORTH_PLAYER = 2, HOST = 3, LAST = 10 };
enum { N = 1, S = 2, E = 3, W = 4 }; // cell positions

void name(int player, const char *text)
{
    strncpy(g_srv_player_names[player], text, SRV_NAME_SIZE - 1);
    g_srv_player_names[player][SRV_NAME_SIZE - 1] = 0;
}

class LobbyCellModel : public ::testing::Test {
protected:
    LobbyListState s;
    LobbyListMouse m;
    TableRecord t{};

    void SetUp() override
    {
        for (int p = 0; p <= LAST; p++) {
            name(p, p ? ("P" + std::to_string(p)).c_str() : "");
            g_srv_player_status[p] = 1;
            g_srv_player_status2[p] = 0;
            g_srv_player_friend[p] = g_srv_player_enemy[p] = 0;
            g_srv_player_invisible[p] = g_srv_player_brb[p] = 0;
        }
        name(ME, "Me");
        s = LobbyListState{};
        s.view = 1;
        s.table_view = 1;
        s.own_player = ME;
        s.own_name = "Me";
        m = LobbyListMouse{};
        t = TableRecord{};
        t.host = HOST;
        t.type = 1;
        t.room = -1;
        t.people = 2;
        t.kibitzing = 1;
        t.channel = -1;
        t.seat[3] = NORTH_PLAYER;
        strcpy(t.reserved[1], "mE");
        strcpy(t.reserved[4], "Other");
    }
    LobbyCell seat(int position, int row = 0)
    {
        LobbyCell c;
        lobby_cell_seat(s, m, &t, row, position, &c);
        return c;
    }
};

// Catches the unit not shrinking for a narrow cell (or shrinking one pixel
// too early), the small font's unit and the description kept in a narrow cell.
TEST(LobbyCellUnit, ShrinksBelowFourUnitsPlusTen)
{
    struct Case {
        int small, width, unit, description;
    } cases[] = {
        {0, 800, 120, 1}, {0, 490, 120, 1}, {0, 489, 119, 0}, {0, 300, 72, 0},
        {1, 410, 100, 1}, {1, 409, 99, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.small) + " " + std::to_string(c.width));
        int description = -1;
        EXPECT_EQ(lobby_cell_unit(c.small, c.width, &description), c.unit);
        EXPECT_EQ(description, c.description);
    }
}

// Catches cells used where rows belong: a money room, view 11 before its
// start, the bidding list, and TABLE_VIEW off.
TEST_F(LobbyCellModel, CellsOnlyForRoomsAndRunningTournaments)
{
    EXPECT_TRUE(lobby_list_uses_cells(s));
    s.money_room = 1;
    EXPECT_FALSE(lobby_list_uses_cells(s));
    s.money_room = 0;
    s.view = 11;
    EXPECT_FALSE(lobby_list_uses_cells(s));
    s.tourney_running = 1;
    EXPECT_TRUE(lobby_list_uses_cells(s));
    s.view = 7;
    EXPECT_FALSE(lobby_list_uses_cells(s));
    s.view = 1;
    s.table_view = 0;
    EXPECT_FALSE(lobby_list_uses_cells(s));
}

// Catches a seat box coloured like a row column: the hovered cell paints only
// the seat under the mouse, reservations keep their colours beside it, an
// empty seat is ME (also in view 11, where a row column is LIST_ITEM), and
// another seat's press keeps a hovered seat from lighting up.
TEST_F(LobbyCellModel, SeatColoursFirstMatch)
{
    struct Case {
        const char *what;
        int view, hover_row, pressed_row, hover_seat, pressed_seat, menu_entry, menu_state;
        LobbyColour n, s, e, w;
    } cases[] = {
        {"still", 1, -1, -1, -1, -1, -1, 0, LOBBY_COLOUR_NEUTRAL, LOBBY_COLOUR_RESERVED_YES,
         LOBBY_COLOUR_RESERVED_NO, LOBBY_COLOUR_ME},
        {"view 11", 11, -1, -1, -1, -1, -1, 0, LOBBY_COLOUR_NEUTRAL, LOBBY_COLOUR_RESERVED_YES,
         LOBBY_COLOUR_RESERVED_NO, LOBBY_COLOUR_ME},
        {"cell hovered, no seat", 1, 0, -1, 0, -1, -1, 0, LOBBY_COLOUR_NEUTRAL,
         LOBBY_COLOUR_RESERVED_YES, LOBBY_COLOUR_RESERVED_NO, LOBBY_COLOUR_ME},
        {"West hovered", 1, 0, -1, W, -1, -1, 0, LOBBY_COLOUR_NEUTRAL, LOBBY_COLOUR_RESERVED_YES,
         LOBBY_COLOUR_RESERVED_NO, LOBBY_COLOUR_MOUSE_OVER},
        {"South hovered", 1, 0, -1, S, -1, -1, 0, LOBBY_COLOUR_NEUTRAL, LOBBY_COLOUR_MOUSE_OVER,
         LOBBY_COLOUR_RESERVED_NO, LOBBY_COLOUR_ME},
        {"West pressed", 1, 0, 0, W, W, -1, 0, LOBBY_COLOUR_NEUTRAL, LOBBY_COLOUR_RESERVED_YES,
         LOBBY_COLOUR_RESERVED_NO, LOBBY_COLOUR_MOUSE_DOWN},
        {"East pressed, West hovered", 1, 0, 0, W, E, -1, 0, LOBBY_COLOUR_NEUTRAL,
         LOBBY_COLOUR_RESERVED_YES, LOBBY_COLOUR_RESERVED_NO, LOBBY_COLOUR_ME},
        {"another row hovered", 1, 1, -1, W, -1, -1, 0, LOBBY_COLOUR_NEUTRAL,
         LOBBY_COLOUR_RESERVED_YES, LOBBY_COLOUR_RESERVED_NO, LOBBY_COLOUR_ME},
        {"West's menu open", 1, 0, -1, W, -1, W, 2, LOBBY_COLOUR_NEUTRAL,
         LOBBY_COLOUR_RESERVED_YES, LOBBY_COLOUR_RESERVED_NO, LOBBY_COLOUR_MOUSE_DOWN},
        {"another menu, state 1", 1, 0, -1, W, -1, 301, 1, LOBBY_COLOUR_NEUTRAL,
         LOBBY_COLOUR_RESERVED_YES, LOBBY_COLOUR_RESERVED_NO, LOBBY_COLOUR_ME},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        s.view = c.view;
        s.tourney_running = c.view == 11;
        m.hover_row = c.hover_row;
        m.pressed_row = c.pressed_row;
        m.hover_seat = c.hover_seat;
        m.pressed_seat = c.pressed_seat;
        m.menu_entry = c.menu_entry;
        m.menu_state = c.menu_state;
        EXPECT_EQ(seat(N).colour, c.n);
        EXPECT_EQ(seat(S).colour, c.s);
        EXPECT_EQ(seat(E).colour, c.e);
        EXPECT_EQ(seat(W).colour, c.w);
    }
}

// Catches the frame lighting up while a seat is hovered, pressed or a menu is
// open, and an invisible table losing its colour.
TEST_F(LobbyCellModel, FrameColour)
{
    struct Case {
        const char *what;
        int hover_row, pressed_row, hover_seat, pressed_seat, menu_entry, invisible;
        LobbyColour expect;
    } cases[] = {
        {"still", -1, -1, -1, -1, -1, 0, LOBBY_COLOUR_LIST_ITEM},
        {"invisible", -1, -1, -1, -1, -1, 1, LOBBY_COLOUR_INVISIBLE},
        {"hovered", 0, -1, 0, -1, -1, 0, LOBBY_COLOUR_MOUSE_OVER},
        {"pressed, mouse gone", -1, 0, -1, -1, -1, 0, LOBBY_COLOUR_MOUSE_OVER},
        {"hovered and pressed", 0, 0, 0, 0, -1, 1, LOBBY_COLOUR_MOUSE_DOWN},
        {"a seat hovered", 0, -1, N, -1, -1, 0, LOBBY_COLOUR_LIST_ITEM},
        {"a seat pressed", 0, 0, 0, S, -1, 0, LOBBY_COLOUR_LIST_ITEM},
        {"a menu open", 0, -1, 0, -1, 1, 0, LOBBY_COLOUR_LIST_ITEM},
        {"another cell hovered", 1, -1, 0, -1, -1, 0, LOBBY_COLOUR_LIST_ITEM},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m.hover_row = c.hover_row;
        m.pressed_row = c.pressed_row;
        m.hover_seat = c.hover_seat;
        m.pressed_seat = c.pressed_seat;
        m.menu_entry = c.menu_entry;
        t.invisible = c.invisible;
        EXPECT_EQ(lobby_cell_frame_colour(m, &t, 0), c.expect);
    }
}

// Catches seat texts taken from the wrong seat, a robot's account name shown,
// the substitute placeholder shown raw, and the lock missing on an empty seat
// of a table that needs permission (also in the classic view).
TEST_F(LobbyCellModel, SeatTextsAndLock)
{
    EXPECT_STREQ(seat(N).text, "P2");
    EXPECT_STREQ(seat(S).text, "mE");
    EXPECT_STREQ(seat(E).text, "Other");
    EXPECT_STREQ(seat(W).text, "");
    EXPECT_FALSE(seat(W).markers & LOBBY_MARK_LOCK);

    strcpy(t.reserved[4], "~sub");
    EXPECT_STREQ(seat(E).text, "AF070");
    EXPECT_TRUE(seat(E).is_key);

    name(NORTH_PLAYER, "~~robot1");
    EXPECT_STREQ(seat(N).text, "TOVO N");

    for (int classic : {0, 1}) {
        s.classic_view = classic;
        for (int permission : {10, 11}) {
            t.permission = permission;
            EXPECT_TRUE(seat(W).markers & LOBBY_MARK_LOCK) << permission;
            EXPECT_FALSE(seat(S).markers & LOBBY_MARK_LOCK); // reserved: no lock
        }
        t.permission = 1;
        EXPECT_FALSE(seat(W).markers & LOBBY_MARK_LOCK);
    }
}

// Catches wrong keys and counts on the three lines: the kibitzer line's one /
// many forms and its argument, "AC209" with the no-watching marker only
// outside the classic view, the lock for permission 1 and 11, the stake's
// dollar before the host, a team match's table kinds, a large broadcast.
TEST_F(LobbyCellModel, TextLines)
{
    static const char names[10][30] = {"", "Main", "Teaching"};
    s.type_names = names;
    s.type_name_count = 10;
    LobbyCellLine l[3];
    lobby_cell_lines(s, &t, l);
    EXPECT_STREQ(l[0].text, "P3");
    EXPECT_EQ(l[0].markers, 0);
    EXPECT_STREQ(l[1].text, "Main");
    EXPECT_FALSE(l[1].is_key);
    EXPECT_STREQ(l[2].text, "AF037"); // 2 people, North seated: one watcher
    EXPECT_STREQ(l[2].arg, "");

    t.people = 4;
    t.permission = 11;
    t.stake = 100;
    lobby_cell_lines(s, &t, l);
    EXPECT_STREQ(l[2].text, "AF038");
    EXPECT_STREQ(l[2].arg, "3");
    EXPECT_EQ(l[2].markers, LOBBY_MARK_LOCK);
    EXPECT_EQ(l[0].markers, LOBBY_MARK_DOLLAR);

    t.people = 1; // nobody watches: "0", not the one-watcher form
    t.permission = 10;
    lobby_cell_lines(s, &t, l);
    EXPECT_STREQ(l[2].text, "AF038");
    EXPECT_STREQ(l[2].arg, "0");
    EXPECT_EQ(l[2].markers, 0);

    t.kibitzing = 0;
    lobby_cell_lines(s, &t, l);
    EXPECT_STREQ(l[2].text, "AC209");
    EXPECT_EQ(l[2].markers, LOBBY_MARK_NO);
    s.classic_view = 1;
    lobby_cell_lines(s, &t, l);
    EXPECT_EQ(l[2].markers, 0);

    t.type = LOBBY_TYPE_BROADCAST;
    t.channel = 1000;
    lobby_cell_lines(s, &t, l);
    EXPECT_STREQ(l[1].text, "AF079");
    t.channel = 999;
    lobby_cell_lines(s, &t, l);
    EXPECT_FALSE(l[1].is_key);

    s.tourney_id = 7;
    s.tourney_team_match = 1;
    for (auto kind : {std::make_pair(8, "AF081"), std::make_pair(7, "AF080"),
                      std::make_pair(1, "AC224")}) {
        t.type = kind.first;
        lobby_cell_lines(s, &t, l);
        EXPECT_STREQ(l[1].text, kind.second) << kind.first;
    }
}

// A hint as one line: each part's separator, key and arguments.
std::string flat(const LobbyHint &h)
{
    std::string out;
    for (int i = 0; i < h.count; i++) {
        const LobbyHintPart &p = h.part[i];
        out += std::string(p.sep) + p.key;
        if (p.arg1[0] || p.arg2[0])
            out += std::string("(") + p.arg1 + "," + p.arg2 + ")";
    }
    return out;
}

// Catches wrong hint texts of a hovered row: the empty seat's join hint with
// the seat's and host's names, "AG018" only when permission is needed and the
// seat is not reserved for the user (other case), the user's own seat, a
// player the user may or may not talk to, the table's hint by permission 1
// and 11 only, the stake on join hints only away from a table, the
// director's empty seat, and a chat room's invitation.
TEST_F(LobbyCellModel, RowHints)
{
    struct Case {
        const char *what;
        int column, permission, stake, at_table, may_chat, north_me, view, tourney, staff;
        const char *expect;
    } cases[] = {
        {"empty seat", W, 0, 0, 0, 1, 0, 1, 0, 0, "AG016(West,P3)"},
        {"empty seat, permission", W, 10, 0, 0, 1, 0, 1, 0, 0, "AG016(West,P3) AG018"},
        {"reserved for me", S, 11, 0, 0, 1, 0, 1, 0, 0, "AG016(South,P3)"},
        {"reserved for another", E, 11, 0, 0, 1, 0, 1, 0, 0, "AG016(East,P3) AG018"},
        {"empty seat with a stake", W, 0, 1205, 0, 1, 0, 1, 0, 0, "AG016(West,P3) - AC326($12.05,)"},
        {"stake at a table", W, 0, 1205, 1, 1, 0, -4, 0, 0, "AG001 AG034"},
        {"a player", N, 0, 1205, 0, 1, 0, 1, 0, 0, "AG001 AG034"},
        {"a player I may not talk to", N, 0, 0, 0, 0, 0, 1, 0, 0, "AG012 AG034"},
        {"my own seat", N, 0, 0, 0, 1, 1, 1, 0, 0, "AG000 AG034"},
        {"the table", 0, 0, 0, 0, 1, 0, 1, 0, 0, "AG017(P3,)"},
        {"the table, permission 1, South mine", 0, 1, 0, 0, 1, 0, 1, 0, 0, "AG017(P3,)"},
        {"the table, permission 10", 0, 10, 0, 0, 1, 0, 1, 0, 0, "AG017(P3,)"},
        {"the kibitzers, stake", 5, 0, 7, 0, 1, 0, 1, 0, 0, "AG017(P3,) - AC326($0.07,)"},
        {"staff on an empty tournament seat", W, 0, 0, 0, 1, 0, 11, 7, 1, "AG034"},
        {"a chat room", 0, 10, 0, 0, 1, 0, 6, 0, 0, "AG033(P3,) AG018"},
    };
    static const char *const seat_names[5] = {"", "South", "West", "North", "East"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        t.permission = c.permission;
        t.stake = c.stake;
        t.seat[3] = c.north_me ? ME : NORTH_PLAYER;
        s.view = c.view;
        s.tourney_id = c.tourney;
        s.tourney_running = c.tourney != 0;
        s.own_staff = c.staff;
        LobbyHintFacts f;
        f.at_table = c.at_table;
        f.may_chat = c.may_chat;
        int seat = lobby_column_seat(s, c.column);
        f.seat_name = seat > 0 ? seat_names[seat] : "";
        LobbyHint h;
        lobby_row_hint(s, f, &t, c.column, &h);
        EXPECT_EQ(flat(h), c.expect);
    }
    // Without a seat reserved for the user, permission 1 and 11 ask.
    strcpy(t.reserved[1], "");
    s.view = 1;
    s.tourney_id = 0;
    s.own_staff = 0;
    LobbyHint h;
    for (int permission : {1, 11}) {
        t.permission = permission;
        lobby_row_hint(s, LobbyHintFacts{}, &t, 0, &h);
        EXPECT_EQ(flat(h), "AG017(P3,) AG018") << permission;
    }
    // Invited to a chat room: no asking either.
    s.view = 6;
    t.permission = 10;
    strcpy(t.text_3, "Ann,me");
    lobby_row_hint(s, LobbyHintFacts{}, &t, 0, &h);
    EXPECT_EQ(flat(h), "AG033(P3,)");
}

// Catches a hint left hanging past the client's right edge, or pushed off
// the left edge: 12 wider than its text, 20 high.
TEST(LobbyHintRect, StaysInsideTheClient)
{
    LobbyRect r = lobby_hint_rect(100, 5, 40, 800, 14);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.right, 117);
    EXPECT_EQ(r.bottom - r.top, 20);
    r = lobby_hint_rect(100, 750, 40, 800, 14);
    EXPECT_EQ(r.right, 786);
    EXPECT_EQ(r.left, 674);
    r = lobby_hint_rect(900, 50, 40, 800, 14);
    EXPECT_EQ(r.left, 0);
}

} // namespace
