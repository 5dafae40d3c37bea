// The table list's model: header widths by view, the listing rules, the
// rows of one paint and each cell's text and colour item. The user is
// player 1, "Me".
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/srv_state.h"
#include "lobby/lobby_list_model.h"
#include "lobby/records/lobby_tables.h"

namespace {

enum { ME = 1, LAST = 40 };

void name(int player, const char *text)
{
    strncpy(g_srv_player_names[player], text, SRV_NAME_SIZE - 1);
    g_srv_player_names[player][SRV_NAME_SIZE - 1] = 0;
}

TableRecord make_table(int host, int type = 1, int room = -1)
{
    TableRecord t{};
    t.host = host;
    t.type = type;
    t.room = room;
    t.people = 1;
    t.kibitzing = 1;
    t.channel = -1;
    return t;
}

void reserve(TableRecord &t, int seat, const char *who)
{
    strncpy(t.reserved[seat], who, LOBBY_RESERVED_NAME_SIZE - 1);
}

class LobbyListModel : public ::testing::Test {
protected:
    LobbyListState s;
    LobbyListMouse m;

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
        s.own_player = ME;
        s.own_name = "Me";
        m = LobbyListMouse{};
    }
    LobbyCell cell(const TableRecord &t, int column, int row = 0)
    {
        LobbyCell c;
        lobby_table_cell(s, m, &t, row, column, &c);
        return c;
    }
};

std::vector<int> widths(const LobbyHeader &h)
{
    std::vector<int> w;
    for (int i = 0; i < h.count; i++)
        w.push_back(h.column[i].percent);
    return w;
}

// Catches wrong widths per view: the wide pane's 0.8 scaling (truncated, not
// rounded), the classic/modern adjustment, the tournament's six columns.
TEST_F(LobbyListModel, HeaderWidthsByViewAndSettings)
{
    struct Case {
        const char *what;
        int view, classic, width, tourney, money, access, list_mode;
        std::vector<int> expect;
        const char *first, *last;
    } cases[] = {
        {"view 1 classic wide", 1, 1, 1024, 0, 0, 0, 0, {11, 11, 11, 11, 11, 11, 11, 21}, "AC201", "AC204"},
        {"view 1 modern wide", 1, 0, 1024, 0, 0, 0, 0, {12, 12, 12, 12, 12, 7, 11, 20}, "AC201", "AC204"},
        {"view 1 modern narrow", 1, 0, 800, 0, 0, 0, 0, {15, 15, 15, 15, 15, 9, 14}, "AC201", "AC203"},
        {"view 1 classic narrow", 1, 1, 800, 0, 0, 0, 0, {14, 14, 14, 14, 14, 14, 14}, "AC201", "AC203"},
        {"tournament modern", 11, 0, 800, 7, 0, 0, 0, {18, 18, 18, 18, 18, 8}, "AC025", "AC202"},
        {"tournament classic", 11, 1, 800, 7, 0, 0, 0, {17, 17, 17, 17, 17, 13}, "AC025", "AC202"},
        {"money room, access", 1, 0, 800, 0, 1, 1, 0, {25, 25, 17, 11, 11, 11}, "AP010", "AD203"},
        {"money room", 1, 0, 800, 0, 1, 0, 0, {25, 23, 17, 17, 17}, "AP010", "AD203"},
        {"team matches", 12, 0, 800, 0, 0, 0, 2, {14, 53, 21, 10}, "AC201", "AC003"},
        {"tournaments", 12, 0, 800, 0, 0, 0, 0, {14, 63, 21}, "AC201", "AC255"},
        {"bidding tables", 7, 0, 800, 0, 0, 0, 0, {20, 20, 20, 18, 20}, "AC201", "AC223"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        s.view = c.view;
        s.classic_view = c.classic;
        s.reference_width = c.width;
        s.tourney_id = c.tourney;
        s.tourney_running = c.tourney != 0;
        s.money_room = c.money;
        s.money_access = c.access;
        s.tourney_list_mode = c.list_mode;
        LobbyHeader h;
        lobby_list_header(s, &h);
        EXPECT_EQ(widths(h), c.expect);
        ASSERT_GT(h.count, 0);
        EXPECT_STREQ(h.column[0].text, c.first);
        EXPECT_STREQ(h.column[h.count - 1].text, c.last);
    }
    // A view without rows has no header at all; view 11 before its start too.
    for (int view : {0, 4, 5, 8}) {
        s.view = view;
        LobbyHeader h;
        lobby_list_header(s, &h);
        EXPECT_EQ(h.count, -1) << view;
    }
}

// Catches rounding instead of truncation, gaps between columns (each starts
// one pixel left of the previous right edge) and a last column that ignores
// the scroll bar's edge.
TEST_F(LobbyListModel, HeaderEdgesTruncateAndOverlapByOnePixel)
{
    LobbyHeader h;
    s.view = 1;
    s.classic_view = 1;
    s.reference_width = 1024;
    lobby_list_header(s, &h);
    int lefts[LOBBY_HEADER_COLUMNS], rights[LOBBY_HEADER_COLUMNS];
    lobby_list_header_edges(h, 0, 1023, 1006, lefts, rights);
    // 11 x 1023 / 100 = 112.53
    EXPECT_EQ(lefts[0], 0);
    EXPECT_EQ(rights[0], 112);
    EXPECT_EQ(lefts[1], 111);
    EXPECT_EQ(rights[1], 223);
    EXPECT_EQ(rights[7], 1006);
    EXPECT_EQ(lefts[7], rights[6] - 1);
}

// Catches tables leaking between views and rooms, tournament tables shown
// outside their tournament, and the invisible rule: only the host, a
// reserved name (any case) or staff see such a table; view 6 reads the
// invitation list instead.
TEST_F(LobbyListModel, ListingRules)
{
    TableRecord plain = make_table(2, 1, 3), chat = make_table(3, 98, 3),
                bidding = make_table(4, 100, 3), other_room = make_table(5, 1, 4),
                in_tourney = make_table(6, 1, 211), hidden = make_table(7, 1, 3),
                mine = make_table(ME, 1, 3), reserved = make_table(8, 1, 3),
                invited = make_table(9, 98, 3);
    in_tourney.tourney_id = 7;
    hidden.invisible = mine.invisible = reserved.invisible = invited.invisible = 1;
    reserve(reserved, 2, "mE");
    strcpy(invited.text_3, "Someone,ME,Other");
    s.current_room = 3;
    struct Case {
        const char *what;
        const TableRecord *t;
        int view, tourney, staff, expect;
    } cases[] = {
        {"room table in view 1", &plain, 1, 0, 0, LOBBY_TABLE_LISTED},
        {"room table in view 6", &plain, 6, 0, 0, LOBBY_TABLE_NOT_LISTED},
        {"chat room in view 6", &chat, 6, 0, 0, LOBBY_TABLE_LISTED},
        {"chat room in view 1", &chat, 1, 0, 0, LOBBY_TABLE_NOT_LISTED},
        {"bidding table in view 7", &bidding, 7, 0, 0, LOBBY_TABLE_LISTED},
        {"bidding table in view 1", &bidding, 1, 0, 0, LOBBY_TABLE_NOT_LISTED},
        {"other room", &other_room, 1, 0, 0, LOBBY_TABLE_NOT_LISTED},
        {"tournament table outside", &in_tourney, 1, 0, 0, LOBBY_TABLE_NOT_LISTED},
        {"tournament table inside", &in_tourney, 11, 7, 0, LOBBY_TABLE_LISTED},
        {"room table inside a tournament", &plain, 11, 7, 0, LOBBY_TABLE_NOT_LISTED},
        {"invisible, other host", &hidden, 1, 0, 0, LOBBY_TABLE_HIDDEN},
        {"invisible, staff", &hidden, 1, 0, 1, LOBBY_TABLE_LISTED},
        {"invisible, my table", &mine, 1, 0, 0, LOBBY_TABLE_LISTED},
        {"invisible, reserved for me", &reserved, 1, 0, 0, LOBBY_TABLE_LISTED},
        {"invisible chat room, invited", &invited, 6, 0, 0, LOBBY_TABLE_LISTED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        s.view = c.view;
        s.tourney_id = c.tourney;
        s.own_staff = c.staff;
        EXPECT_EQ(lobby_table_listing(s, c.t), c.expect);
    }
    // An invitation list read as names: "Mel" is not "Me", and a name longer
    // than ten characters does not run into the next.
    EXPECT_FALSE(lobby_name_in_list("Mel,Other", 10, "Me"));
    EXPECT_TRUE(lobby_name_in_list("ABCDEFGHIJKLMN,Me", 18, "me"));
    EXPECT_FALSE(lobby_name_in_list("Other,Me", 5, "Me")); // bounded by size
}

// Catches the filter being ignored, wrong counters, rows past the visible
// rows, a wrong "more rows" flag and a hovered table moving away from under
// the mouse when the display order changes.
TEST_F(LobbyListModel, RowsOfOnePaintAndTheHoveredTableStays)
{
    std::vector<TableRecord> tables;
    for (int i = 0; i < 8; i++)
        tables.push_back(make_table(10 + i, 1, -1));
    tables[6].invisible = 1; // hidden from the user
    tables[7].invisible = 1;
    reserve(tables[7], 1, "Me"); // shown
    std::vector<TableRecord *> order;
    for (TableRecord &t : tables)
        order.push_back(&t);
    s.view = 1;
    LobbyRowPlan plan;
    lobby_plan_table_rows(s, order.data(), order.size(), 1, 3, -1, nullptr, &plan);
    EXPECT_EQ(plan.count, 3);
    EXPECT_EQ(plan.tables[0], &tables[1]);
    EXPECT_EQ(plan.tables[2], &tables[3]);
    EXPECT_EQ(plan.more_rows, 1);
    EXPECT_EQ(plan.visible, 6);
    EXPECT_EQ(plan.invisible, 2);
    // The last page: nothing more below.
    lobby_plan_table_rows(s, order.data(), order.size(), 4, 5, -1, nullptr, &plan);
    EXPECT_EQ(plan.count, 3);
    EXPECT_EQ(plan.tables[2], &tables[7]);
    EXPECT_EQ(plan.more_rows, 0);

    // The mouse rests on row 1 (table 2); the order changes so that table 2
    // comes fourth: it stays in row 1 and the table now due there takes its place.
    std::vector<TableRecord *> resorted = {order[0], order[3], order[1], order[2], order[4]};
    lobby_plan_table_rows(s, resorted.data(), resorted.size(), 0, 4, 1, &tables[2], &plan);
    ASSERT_EQ(plan.count, 4);
    EXPECT_EQ(plan.tables[0], &tables[0]);
    EXPECT_EQ(plan.tables[1], &tables[2]);
    EXPECT_EQ(plan.tables[2], &tables[1]);
    EXPECT_EQ(plan.tables[3], &tables[3]);

    // The filter is asked in the room views.
    s.passes_filter = [](const TableRecord *t) { return t->host % 2; };
    lobby_plan_table_rows(s, order.data(), 6, 0, 10, -1, nullptr, &plan);
    EXPECT_EQ(plan.count, 3);
    EXPECT_EQ(plan.tables[0], &tables[1]);
}

// Catches kibitzer counts that count a teaching host twice, forget the
// tournament's director or go negative.
TEST_F(LobbyListModel, KibitzerCount)
{
    TableRecord teaching = make_table(2, LOBBY_TYPE_TEACHING);
    teaching.people = 4;
    teaching.seat[1] = teaching.seat[3] = 2;
    EXPECT_EQ(lobby_kibitzer_count(&teaching), 3);
    TableRecord rubber = make_table(2, 1);
    rubber.people = 4;
    rubber.seat[1] = rubber.seat[3] = 2;
    EXPECT_EQ(lobby_kibitzer_count(&rubber), 2);
    rubber.tourney_id = 9;
    EXPECT_EQ(lobby_kibitzer_count(&rubber), 1);
    rubber.people = 1;
    EXPECT_EQ(lobby_kibitzer_count(&rubber), 0);
}

// Catches wrong cell texts: the column-to-seat map (North is seat 3), the
// robot's shown name, the substitute placeholder, kibitzing off never shows
// a number, the table type's name.
TEST_F(LobbyListModel, CellTexts)
{
    s.view = 1;
    TableRecord t = make_table(2, 1);
    t.seat[3] = 2;  // North
    t.seat[1] = 5;  // South: a robot
    name(5, "~~R12");
    reserve(t, 4, "~Sub");     // East
    t.people = 4;
    LobbyCell c = cell(t, 1);
    EXPECT_STREQ(c.text, "P2");
    EXPECT_EQ(c.player, 2);
    c = cell(t, 2);
    EXPECT_STREQ(c.text, "TOVO S");
    c = cell(t, 3);
    EXPECT_STREQ(c.text, "AF070");
    EXPECT_TRUE(c.is_key && c.reserved);
    c = cell(t, 4);
    EXPECT_STREQ(c.text, "");
    c = cell(t, 5);
    EXPECT_STREQ(c.text, "2");
    t.kibitzing = 0;
    c = cell(t, 5);
    EXPECT_STREQ(c.text, "AC209");
    EXPECT_TRUE(c.is_key);
    EXPECT_TRUE(c.markers & LOBBY_MARK_NO);
    t.type = LOBBY_TYPE_BROADCAST;
    t.channel = 1000;
    c = cell(t, 6);
    EXPECT_STREQ(c.text, "AF079");
}

// Catches the colour precedence: pressed and hovered wins, then hovered,
// then reservations (mine in another case still mine), empty seats, players.
TEST_F(LobbyListModel, CellColours)
{
    s.view = 1;
    TableRecord t = make_table(2, 1);
    t.seat[3] = 3;          // column 1: a neutral
    reserve(t, 1, "mE");    // column 2: reserved for me
    reserve(t, 4, "Other"); // column 3: reserved for another
    g_srv_player_friend[2] = 1;
    struct Case {
        const char *what;
        int hover_row, pressed_row, pressed_seat, hover_seat, menu, column;
        LobbyColour expect;
    } cases[] = {
        {"host friend", -1, -1, -1, -1, -1, 0, LOBBY_COLOUR_FRIEND},
        {"neutral player", -1, -1, -1, -1, -1, 1, LOBBY_COLOUR_NEUTRAL},
        {"reserved for me", -1, -1, -1, -1, -1, 2, LOBBY_COLOUR_RESERVED_YES},
        {"reserved for another", -1, -1, -1, -1, -1, 3, LOBBY_COLOUR_RESERVED_NO},
        {"empty seat", -1, -1, -1, -1, -1, 4, LOBBY_COLOUR_ME},
        {"kibitzers", -1, -1, -1, -1, -1, 5, LOBBY_COLOUR_LIST_ITEM},
        {"hovered row over reserved", 0, -1, -1, -1, -1, 2, LOBBY_COLOUR_MOUSE_OVER},
        {"hovered and pressed", 0, 0, -1, -1, -1, 3, LOBBY_COLOUR_MOUSE_DOWN},
        {"pressed, mouse gone", 1, 0, -1, -1, -1, 3, LOBBY_COLOUR_MOUSE_OVER},
        {"another row hovered", 1, -1, -1, -1, -1, 3, LOBBY_COLOUR_RESERVED_NO},
        {"other seat hovered", 0, -1, -1, 3, -1, 2, LOBBY_COLOUR_RESERVED_YES},
        {"this seat hovered", 0, -1, -1, 2, -1, 2, LOBBY_COLOUR_MOUSE_OVER},
        {"this seat pressed", 0, 0, 2, 2, -1, 2, LOBBY_COLOUR_MOUSE_DOWN},
        {"other seat pressed", 0, 0, 3, 3, -1, 2, LOBBY_COLOUR_RESERVED_YES},
        {"menu open on this seat", -1, -1, -1, -1, 2, 2, LOBBY_COLOUR_RESERVED_YES},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m.hover_row = c.hover_row;
        m.pressed_row = c.pressed_row;
        m.pressed_seat = c.pressed_seat;
        m.hover_seat = c.hover_seat;
        m.menu_entry = c.menu;
        m.menu_state = 0;
        EXPECT_EQ(cell(t, c.column).colour, c.expect);
    }
    // The user seated: ME; staff see an invisible player as such.
    t.seat[3] = ME;
    m = LobbyListMouse{};
    EXPECT_EQ(cell(t, 1).colour, LOBBY_COLOUR_ME);
    t.seat[3] = 3;
    g_srv_player_invisible[3] = 1;
    EXPECT_EQ(cell(t, 1).colour, LOBBY_COLOUR_NEUTRAL);
    s.own_staff = 1;
    EXPECT_EQ(cell(t, 1).colour, LOBBY_COLOUR_INVISIBLE);
}

} // namespace
