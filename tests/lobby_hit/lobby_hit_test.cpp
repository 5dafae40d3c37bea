// The lobby's hit groups: which item the hover and press searches take
// under the group guards, the seat and row rules, the navigation skips and
// the hover pop-up delay rule, over plain snapshots.
#include <gtest/gtest.h>

#include "lobby/lobby_hit.h"
#include "lobby/lobby_views.h"

namespace {

// Seat positions of a painted row lie side by side, 100 pixels each:
// position p covers x in [p * 100, p * 100 + 100), all rows alike.
int fake_hit_seat(int, int position, int x, int)
{
    return x >= position * 100 && x < position * 100 + 100;
}

class LobbyHit : public ::testing::Test {
protected:
    LobbyHitState s{};
    LobbyHitRow rows[LOBBY_ROW_SLOTS]{};
    LobbyHitPlayer users[LOBBY_USER_SLOTS]{};
    LobbyRect seat_rects[5]{};

    void SetUp() override
    {
        lobby_reset_records();
        s.view = LOBBY_VIEW_ROOM_TABLES;
        s.pending_view = -1;
        s.nav_count = 6;
        s.rows = rows;
        s.user_facts = users;
        s.hit_seat = fake_hit_seat;
        s.seat_rects = seat_rects;
        s.partners_may_talk = 1;
        for (int i = 0; i < LOBBY_USER_SLOTS; i++)
            users[i].visible = 1;
    }

    // A table row at row index r, 20 pixels high, with a host and seats.
    LobbyHitRow &table_row(int r, int host = 50)
    {
        g_lobby_row_rects[r] = LobbyRect{0, r * 20, 600, r * 20 + 20};
        if (g_lobby_row_count < r + 1)
            g_lobby_row_count = r + 1;
        LobbyHitRow &row = rows[r];
        row.present = 1;
        row.host = host;
        row.kibitzers_allowed = 1;
        for (int p = 1; p <= 4; p++) {
            row.seats[p].seat = p;
            row.seats[p].facts.visible = 1;
        }
        return row;
    }

    void seat_player(LobbyHitRow &row, int position, int player, int robot = 0)
    {
        row.seats[position].player = player;
        row.seats[position].facts.robot = robot;
        row.seats[position].facts.may_chat = 1;
    }

    // The user at a table: seat tags of screen slots 1-4 stacked 30 pixels high.
    void at_table(int own_seat)
    {
        s.view = LOBBY_VIEW_TABLE;
        s.at_table = 1;
        s.own_seat = own_seat;
        s.seated = own_seat != 0;
        for (int slot = 1; slot <= 4; slot++) {
            seat_rects[slot] = LobbyRect{0, slot * 30, 100, slot * 30 + 30};
            s.table_seats[slot].seat = slot;
            s.table_seats[slot].facts.visible = 1;
            s.table_seats[slot].facts.may_chat = 1;
        }
    }
    int seat_y(int slot) const { return slot * 30 + 5; }
};

// Fault: groups reordered, so a pop-up's own items lose to what lies under it.
TEST_F(LobbyHit, GroupsKeepThePartsOrder)
{
    const LobbyHitGroup order[] = {LOBBY_HIT_OPTIONS,  LOBBY_HIT_ANSWERS,     LOBBY_HIT_BUBBLES,
                                   LOBBY_HIT_CLOSE_BOXES, LOBBY_HIT_RESULT_ROWS, LOBBY_HIT_SEATS,
                                   LOBBY_HIT_TABS,     LOBBY_HIT_PICTURES,    LOBBY_HIT_USER_PAGE,
                                   LOBBY_HIT_USERS,    LOBBY_HIT_NAV,         LOBBY_HIT_ROWS,
                                   LOBBY_HIT_KIBITZERS};
    const LobbyHitGroupInfo *g = lobby_hit_groups();
    for (int i = 0; i < LOBBY_HIT_GROUPS; i++)
        EXPECT_EQ(g[i].id, order[i]) << i;
    // An open options pop-up over a navigation button: the change reported
    // (sound, delay, repaint) is the option's.
    s.view = LOBBY_VIEW_HOME;
    s.options_popup_open = 1;
    s.nav_count = 13;
    g_lobby_options_rects[4] = LobbyRect{10, 10, 50, 30};
    g_lobby_nav_rects[1] = LobbyRect{0, 0, 100, 100};
    LobbyHoverResult r = lobby_hit_hover(s, 20, 20);
    EXPECT_EQ(r.changed_group, LOBBY_HIT_OPTIONS);
    EXPECT_EQ(g_lobby_options_hover, 4);
}

// Fault: a press in one group does not suspend the others' hover, so the
// release could end on a different item.
TEST_F(LobbyHit, APressSuspendsOtherGroupsAndKeepsItsOwnItemOnly)
{
    s.view = LOBBY_VIEW_ROOM_TABLES;
    s.nav_count = 6;
    g_lobby_nav_rects[2] = LobbyRect{0, 200, 100, 220};
    g_lobby_nav_rects[3] = LobbyRect{100, 200, 200, 220};
    table_row(0, 50);
    g_lobby_nav_pressed = 2;
    lobby_hit_hover(s, 50, 5);          // over the row's table square
    EXPECT_EQ(g_lobby_row_hover, -1);
    lobby_hit_hover(s, 150, 210);       // over the other nav button
    EXPECT_EQ(g_lobby_nav_hover, -1);
    lobby_hit_hover(s, 50, 210);        // back on the pressed one
    EXPECT_EQ(g_lobby_nav_hover, 2);
    g_lobby_nav_pressed = -1;
    lobby_hit_hover(s, 50, 5);
    EXPECT_EQ(g_lobby_row_hover, 0);
}

// Fault: hover runs while a view reply is awaited or the bidding box is hovered.
TEST_F(LobbyHit, NothingHoversOrPressesWhileAViewIsAwaited)
{
    table_row(0);
    for (int pending : {-2, 3}) {
        s.pending_view = pending;
        EXPECT_EQ(lobby_hit_hover(s, 50, 5).changed_group, -1) << pending;
        EXPECT_EQ(lobby_hit_press(s, 50, 5).group, -1) << pending;
    }
    s.pending_view = -1;
    s.bidding_box_hovered = 1;
    EXPECT_EQ(lobby_hit_press(s, 50, 5).group, -1);
}

// Fault: a seat guard missing: robots, partnership seats 2 and 4, empty
// money seats, closed tournament seats or an operator's unnamed seats hover.
TEST_F(LobbyHit, TableSeatHoverGuards)
{
    struct Case {
        const char *what;
        int slot;
        void (*setup)(LobbyHitState &);
        int expected;
    } cases[] = {
        {"empty seat", 1, [](LobbyHitState &) {}, 1},
        {"robot", 1, [](LobbyHitState &x) { x.table_seats[1].player = 9; x.table_seats[1].facts.robot = 1; }, 0},
        {"human", 1, [](LobbyHitState &x) { x.table_seats[1].player = 9; }, 1},
        {"bidding West", 2, [](LobbyHitState &x) { x.partnership_bidding = 1; }, 0},
        {"bidding East", 4, [](LobbyHitState &x) { x.partnership_bidding = 1; }, 0},
        {"bidding North", 3, [](LobbyHitState &x) { x.partnership_bidding = 1; }, 1},
        {"empty money seat", 1, [](LobbyHitState &x) { x.money_room = 1; }, 0},
        {"tourney closed", 1, [](LobbyHitState &x) { x.tourney_role = 2; }, 0},
        {"tourney flag 1", 1, [](LobbyHitState &x) { x.tourney_role = 2; x.tourney_flag_field = 1; }, 1},
        {"tourney director", 1, [](LobbyHitState &x) { x.tourney_role = 2; x.tourney_director = 1; }, 1},
        {"tourney staff", 1, [](LobbyHitState &x) { x.tourney_role = 1; x.staff = 1; }, 1},
        {"operator unnamed", 1, [](LobbyHitState &x) { x.broadcast_operator = 1; }, 0},
        {"operator named", 1, [](LobbyHitState &x) { x.broadcast_operator = 1; x.table_seats[1].facts.broadcast_name = 1; }, 1},
        {"operator hosting", 1, [](LobbyHitState &x) { x.broadcast_operator = 1; x.hosts_table = 1; }, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        at_table(0);
        for (int slot = 1; slot <= 4; slot++)
            s.table_seats[slot].player = 0, s.table_seats[slot].facts.robot = 0;
        s.partnership_bidding = s.money_room = s.tourney_role = s.tourney_flag_field = 0;
        s.tourney_director = s.staff = s.broadcast_operator = s.hosts_table = 0;
        s.table_seats[1].facts.broadcast_name = 0;
        c.setup(s);
        g_lobby_seat_hover = -1;
        lobby_hit_hover(s, 50, seat_y(c.slot));
        EXPECT_EQ(g_lobby_seat_hover, c.expected ? c.slot : -1);
    }
}

// Fault: a press on a seat the user may not address goes through, or a
// seated user cannot press his partner when partners may talk.
TEST_F(LobbyHit, TableSeatPressRules)
{
    at_table(1);                       // I sit South (slot 1); partner North slot 3
    s.deal_running = 1;
    s.partners_may_talk = 0;
    s.table_seats[3].player = 7;
    s.table_seats[3].facts.partner = 1;
    s.table_seats[2].player = 8;
    EXPECT_EQ(lobby_hit_table_seat_pressable(s, 3), 0);   // partner, deal running, silent
    EXPECT_EQ(lobby_hit_table_seat_pressable(s, 2), 1);   // an opponent
    s.partners_may_talk = 1;
    EXPECT_EQ(lobby_hit_table_seat_pressable(s, 3), 1);
    s.partners_may_talk = 0;
    s.partnership_bidding = 1;                             // North (3) at a bidding table
    EXPECT_EQ(lobby_hit_table_seat_pressable(s, 3), 1);
    s.partnership_bidding = 0;
    s.table_seats[3].player = 0;                           // empty partner seat
    EXPECT_EQ(lobby_hit_table_seat_pressable(s, 3), 1);

    at_table(0);                                           // a kibitzer
    s.table_seats[2].player = 8;
    s.table_seats[2].facts.may_chat = 0;
    EXPECT_EQ(lobby_hit_table_seat_pressable(s, 2), 0);
    EXPECT_EQ(lobby_hit_table_seat_pressable(s, 1), 1);   // empty seat
    s.kibitz_chat = 1;
    EXPECT_EQ(lobby_hit_table_seat_pressable(s, 2), 1);
    s.kibitz_chat = 0;
    s.table_seats[2].facts.visible = 0;                    // hidden money player
    s.hosts_teaching_table = 1;
    EXPECT_EQ(lobby_hit_table_seat_pressable(s, 2), 0);
    s.table_seats[2].facts.visible = 1;
    EXPECT_EQ(lobby_hit_table_seat_pressable(s, 2), 1);
    s.tourney_role = 1;                                    // tournament: only chat partners
    s.table_seats[2].facts.may_chat = 0;
    EXPECT_EQ(lobby_hit_table_seat_pressable(s, 2), 0);
    EXPECT_EQ(lobby_hit_table_seat_pressable(s, 1), 0);   // empty seats neither

    // The press itself: the first passing seat is pressed and its pop-up shows at once.
    at_table(0);
    s.tourney_role = 0;
    LobbyPressResult p = lobby_hit_press(s, 50, seat_y(4));
    EXPECT_EQ(p.group, LOBBY_HIT_SEATS);
    EXPECT_EQ(g_lobby_seat_pressed, 4);
    EXPECT_EQ(p.popup_now, 1);
}

// Fault: one of the row and seat rules 1-7 lets a press or hover through
// that it must drop, or drops one it must keep.
TEST_F(LobbyHit, RowAndSeatRules)
{
    struct Case {
        const char *what;
        void (*setup)(LobbyHitState &, LobbyHitRow &);
        int x;          // 50: the table itself; p*100+50: position p
        int press;
        int keep, seat;
    } cases[] = {
        {"table itself", [](LobbyHitState &, LobbyHitRow &) {}, 50, 1, 1, 0},
        {"free seat", [](LobbyHitState &, LobbyHitRow &) {}, 250, 1, 1, 2},
        {"reserved for other", [](LobbyHitState &, LobbyHitRow &r) { r.seats[2].reserved = 1; }, 250, 1, 0, 0},
        {"reserved for me", [](LobbyHitState &, LobbyHitRow &r) { r.seats[2].reserved = r.seats[2].reserved_for_me = 1; }, 250, 1, 1, 2},
        {"empty, mine elsewhere", [](LobbyHitState &, LobbyHitRow &r) { r.my_reserved_elsewhere = 1; }, 250, 1, 0, 0},
        {"robot seat", [](LobbyHitState &, LobbyHitRow &r) { r.seats[3].player = 9; r.seats[3].facts.robot = 1; }, 350, 1, 0, 0},
        {"human seat", [](LobbyHitState &, LobbyHitRow &r) { r.seats[3].player = 9; r.seats[3].facts.may_chat = 1; }, 350, 1, 1, 3},
        {"no kibitzers", [](LobbyHitState &, LobbyHitRow &r) { r.kibitzers_allowed = 0; }, 50, 1, 0, 0},
        {"no kibitzers, staff invisible", [](LobbyHitState &x, LobbyHitRow &r) { r.kibitzers_allowed = 0; x.staff_invisible = 1; }, 50, 1, 1, 0},
        {"no kibitzers, tourney flag 1", [](LobbyHitState &x, LobbyHitRow &r) { r.kibitzers_allowed = 0; x.tourney_current = 1; x.tourney_flag_field = 1; }, 50, 1, 1, 0},
        {"tourney, may not chat", [](LobbyHitState &x, LobbyHitRow &r) { x.tourney_current = 1; r.seats[3].player = 9; }, 350, 1, 0, 0},
        {"tourney, empty seat", [](LobbyHitState &x, LobbyHitRow &) { x.tourney_current = 1; }, 250, 1, 1, 0},
        {"flagged, no seat", [](LobbyHitState &x, LobbyHitRow &) { x.tourney_flagged = 1; }, 50, 1, 0, 0},
        {"flagged, money access", [](LobbyHitState &x, LobbyHitRow &) { x.tourney_flagged = 1; x.money_access = 1; }, 50, 1, 1, 0},
        {"hover robot host", [](LobbyHitState &, LobbyHitRow &r) { r.host_facts.robot = 1; }, 50, 0, 0, 0},
        {"press robot host", [](LobbyHitState &, LobbyHitRow &r) { r.host_facts.robot = 1; }, 50, 1, 1, 0},
        {"bidding view: position 3 untested", [](LobbyHitState &x, LobbyHitRow &) { x.view = LOBBY_VIEW_BIDDING_TABLES; }, 350, 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rows[0] = LobbyHitRow{};
        s.view = LOBBY_VIEW_ROOM_TABLES;
        s.staff_invisible = s.tourney_current = s.tourney_flag_field = 0;
        s.tourney_flagged = s.money_access = 0;
        LobbyHitRow &row = table_row(0);
        c.setup(s, row);
        LobbyRowChoice r = lobby_hit_row_choice(s, 0, c.x, 5, c.press, -1);
        EXPECT_EQ(r.keep, c.keep);
        if (c.keep) {
            EXPECT_EQ(r.seat, c.seat);
        }
    }
}

// Fault: at a table's tables tab the partner rule (6) or the no-player
// hover rule (7) is missing.
TEST_F(LobbyHit, RowRulesAtATable)
{
    at_table(1);
    s.open_tab = LOBBY_TAB_TABLES;
    s.deal_running = 1;
    s.partners_may_talk = 0;
    LobbyHitRow &row = table_row(0, 0);   // my own table, no host known
    seat_player(row, 1, 7);
    row.seats[1].facts.partner = 1;
    EXPECT_EQ(lobby_hit_row_choice(s, 0, 150, 5, 1, -1).keep, 0);
    s.partners_may_talk = 1;
    EXPECT_EQ(lobby_hit_row_choice(s, 0, 150, 5, 1, -1).keep, 1);
    // Without a hovered player only some keep the row hovered.
    EXPECT_EQ(lobby_hit_row_choice(s, 0, 50, 5, 0, -1).keep, 0);
    s.staff = 1;
    EXPECT_EQ(lobby_hit_row_choice(s, 0, 50, 5, 0, -1).keep, 1);
}

// Fault: a dropped row press still presses, or a kept one records no seat.
TEST_F(LobbyHit, RowPressRecordsTheSeat)
{
    LobbyHitRow &row = table_row(1);
    seat_player(row, 4, 12);
    LobbyPressResult p = lobby_hit_press(s, 450, 25);
    EXPECT_EQ(p.group, LOBBY_HIT_ROWS);
    EXPECT_EQ(g_lobby_row_pressed, 1);
    EXPECT_EQ(g_lobby_row_seat_pressed, 4);
    EXPECT_EQ(p.sound, 1);
    g_lobby_row_pressed = g_lobby_row_seat_pressed = -1;
    row.seats[2].reserved = 1;                  // reserved for somebody else
    p = lobby_hit_press(s, 250, 25);
    EXPECT_EQ(p.group, -1);
    EXPECT_EQ(g_lobby_row_pressed, -1);
    // Hover records the seat and its player for the painter.
    lobby_hit_hover(s, 450, 25);
    EXPECT_EQ(g_lobby_row_hover, 1);
    EXPECT_EQ(g_lobby_hover_seat, 4);
    EXPECT_EQ(g_lobby_hover_seat_player, 12);
    EXPECT_EQ(g_lobby_hover_table_host, 50);
}

// Fault: a navigation skip is missing or skips a usable slot.
TEST_F(LobbyHit, NavigationSkips)
{
    // Classic home view: usable slots 0-3 and 10-12.
    s.view = LOBBY_VIEW_HOME;
    s.page_layout = 0;
    s.nav_count = 13;
    for (int slot = 0; slot < LOBBY_NAV_SLOTS; slot++)
        EXPECT_EQ(lobby_hit_nav_skipped(s, slot), slot >= 4 && slot <= 9) << slot;
    // A count of 6: slots 6-9 skipped, 10 still searched, 11 and 12 not.
    s.view = LOBBY_VIEW_CHAT_ROOMS;
    s.nav_count = 6;
    for (int slot = 0; slot < LOBBY_NAV_SLOTS; slot++)
        EXPECT_EQ(lobby_hit_nav_skipped(s, slot), slot >= 6 && slot != 10) << slot;
    // The broadcasts' green slot lies past the strip's buttons: pressed only
    // while it offers the big-team display (classic slot 2, page slot 3).
    s.view = LOBBY_VIEW_BROADCASTS;
    for (int page = 0; page <= 1; page++) {
        s.page_layout = page;
        s.nav_count = page ? 3 : 2;
        s.btt_offered = 1;
        EXPECT_EQ(lobby_hit_nav_skipped(s, 2 + page), 0) << page;
        EXPECT_EQ(lobby_hit_nav_skipped(s, 4 + page), 1) << page;
        s.btt_offered = 0;
        EXPECT_EQ(lobby_hit_nav_skipped(s, 2 + page), 1) << page;
    }
    s.page_layout = 0;
    s.view = LOBBY_VIEW_CHAT_ROOMS;
    s.nav_count = 6;
    // A web page in the left area leaves two slots.
    s.web_page_shown = 1;
    EXPECT_EQ(lobby_hit_nav_skipped(s, 1), 0);
    EXPECT_EQ(lobby_hit_nav_skipped(s, 2), 1);
    s.web_page_shown = 0;

    struct Case {
        const char *what;
        int view, page, slot;
        void (*setup)(LobbyHitState &);
    } skipped[] = {
        {"started: classic 3", 11, 0, 3, [](LobbyHitState &x) { x.tourney_started = 1; }},
        {"started: page 4", 11, 1, 4, [](LobbyHitState &x) { x.tourney_started = 1; }},
        {"sort column", 9, 0, 3, [](LobbyHitState &x) { x.sort_column = 2; }},
        {"no host rights", 12, 0, 2, [](LobbyHitState &x) { x.tourney_mode = 1; }},
        {"no host rights page", 12, 1, 3, [](LobbyHitState &x) { x.tourney_mode = 1; }},
        {"find game off", 14, 0, 1, [](LobbyHitState &x) { x.find_game_on = 0; }},
        {"find game off page", 14, 1, 2, [](LobbyHitState &x) { x.find_game_on = 0; }},
        {"registration closed", 11, 0, 1, [](LobbyHitState &x) { x.registration_closed = 1; }},
        {"running, flagged", 11, 1, 2, [](LobbyHitState &x) { x.tourney_run_state = 2; x.tourney_flag_digit = 1; }},
        {"running, registered", 11, 0, 1, [](LobbyHitState &x) { x.tourney_run_state = 1; x.tourney_registered = 1; }},
        {"desk closed", 11, 0, 2, [](LobbyHitState &x) { x.desk_closed = 1; }},
    };
    for (const Case &c : skipped) {
        SCOPED_TRACE(c.what);
        LobbyHitState x{};
        x.view = c.view;
        x.page_layout = c.page;
        x.nav_count = 8;
        x.find_game_on = 1;
        EXPECT_EQ(lobby_hit_nav_skipped(x, c.slot), 0);   // usable without the condition
        c.setup(x);
        EXPECT_EQ(lobby_hit_nav_skipped(x, c.slot), 1);
    }
}

// Fault: a kibitzer cell beyond the seven shown columns, or the heading
// cell, is pressed; or the first shown column is not added.
TEST_F(LobbyHit, KibitzerCells)
{
    at_table(0);
    g_lobby_kib_grid_rect = LobbyRect{0, 200, 800, 264};
    s.kib_first_column = 0;
    EXPECT_EQ(lobby_hit_kib_cell(s, 5, 205), -1);               // heading cell
    EXPECT_EQ(lobby_hit_kib_cell(s, 105, 205), 1);
    EXPECT_EQ(lobby_hit_kib_cell(s, 650, 220), 106);
    EXPECT_EQ(lobby_hit_kib_cell(s, 750, 220), -1);             // column 7 past the first
    s.kib_first_column = 3;
    EXPECT_EQ(lobby_hit_kib_cell(s, 5, 205), 3);                 // no longer the heading
    EXPECT_EQ(lobby_hit_kib_cell(s, 650, 240), 209);
    EXPECT_EQ(lobby_hit_kib_cell(s, 750, 240), -1);
    LobbyPressResult p = lobby_hit_press(s, 750, 240);
    EXPECT_EQ(g_lobby_kib_cell_pressed, -1);
    EXPECT_EQ(p.group, -1);
    p = lobby_hit_press(s, 150, 240);
    EXPECT_EQ(g_lobby_kib_cell_pressed, 204);
    EXPECT_EQ(p.sound, 0);                                       // a cell press is silent
}

// Fault: the open tab hovers or presses, or the exceptions (arrows, people
// tab, tables tab outside tournaments) are lost; arrows start no repeat.
TEST_F(LobbyHit, OpenTabNeitherHoveredNorPressed)
{
    at_table(1);
    s.large_layout = 1;
    for (int item = 0; item < LOBBY_TAB_ITEMS; item++)
        g_lobby_tab_items[item] = LobbyRect{item * 50, 400, item * 50 + 50, 420};
    struct Case {
        int open_tab, tourney, item, hover, press;
    } cases[] = {
        {LOBBY_TAB_CLOSED, 0, 2, 0, 0},   // the open tab 0
        {LOBBY_TAB_CLOSED, 0, 3, 1, 1},
        {LOBBY_TAB_PEOPLE, 0, 3, 1, 1},   // people tab stays usable when open
        {LOBBY_TAB_TABLES, 0, 4, 1, 1},   // tables tab outside tournaments
        {LOBBY_TAB_TABLES, 1, 4, 0, 0},   // ... not in one
        {LOBBY_TAB_TOURNEYS, 1, 5, 0, 0},
        {LOBBY_TAB_TOURNEYS, 1, 0, 1, 1}, // scroll arrows always
        {LOBBY_TAB_TOURNEYS, 1, 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << c.open_tab << " item " << c.item);
        s.open_tab = c.open_tab;
        s.tourney_current = c.tourney;
        g_lobby_tab_hover = g_lobby_tab_pressed = -1;
        lobby_hit_hover(s, c.item * 50 + 10, 410);
        EXPECT_EQ(g_lobby_tab_hover, c.hover ? c.item : -1);
        LobbyPressResult p = lobby_hit_press(s, c.item * 50 + 10, 410);
        EXPECT_EQ(g_lobby_tab_pressed, c.press ? c.item : -1);
        EXPECT_EQ(p.start_repeat, c.press && c.item <= 1 ? 1 : 0);
    }
    // A money room keeps the open tables tab from a press, not from hover.
    s.open_tab = LOBBY_TAB_TABLES;
    s.tourney_current = 0;
    s.money_room = 1;
    EXPECT_EQ(lobby_hit_tab_allowed(s, 4, 0), 1);
    EXPECT_EQ(lobby_hit_tab_allowed(s, 4, 1), 0);
}

// Fault: delay 0 restarts the pop-up on every rest, or a delay is ignored.
TEST_F(LobbyHit, PopupDelayZeroShowsOnceAndRestingDoesNotRestart)
{
    int tip = 0;
    EXPECT_EQ(lobby_hit_popup_delay(400, 3, 0, &tip), 400);
    EXPECT_EQ(tip, 3);
    EXPECT_EQ(lobby_hit_popup_delay(0, 3, 0, &tip), 0);      // shown at once, stored negated
    EXPECT_EQ(tip, -3);
    EXPECT_EQ(lobby_hit_popup_delay(0, 3, -3, &tip), -1);    // back on the same seat
    EXPECT_EQ(tip, -3);
    EXPECT_EQ(lobby_hit_popup_delay(0, 2, -3, &tip), 0);     // another seat shows
    EXPECT_EQ(tip, -2);
}

// Fault: the wrong groups play the entering sound, or the user grid hovers robots.
TEST_F(LobbyHit, EnteringSoundsAndUserGrid)
{
    s.view = LOBBY_VIEW_HOME;
    s.nav_count = 13;
    g_lobby_nav_rects[0] = LobbyRect{0, 0, 100, 20};
    LobbyHoverResult r = lobby_hit_hover(s, 10, 10);
    EXPECT_EQ(r.changed_group, LOBBY_HIT_NAV);
    EXPECT_EQ(r.sound, 1);
    EXPECT_EQ(r.delay, LOBBY_DELAY_BUTTON);
    r = lobby_hit_hover(s, 10, 10);                             // resting: no change
    EXPECT_EQ(r.changed_group, -1);
    g_lobby_cell_index = 1;
    g_lobby_user_rects[0] = LobbyRect{0, 100, 100, 116};
    g_lobby_user_rects[1] = LobbyRect{100, 100, 200, 116};
    g_lobby_user_entries[1] = 33;
    users[0].robot = 1;
    r = lobby_hit_hover(s, 10, 105);
    EXPECT_EQ(g_lobby_user_hover, -1);
    r = lobby_hit_hover(s, 110, 105);
    EXPECT_EQ(g_lobby_user_hover, 1);
    EXPECT_EQ(g_lobby_hover_user, 33);
    EXPECT_EQ(r.sound, 0);                                      // the grid enters silently
    EXPECT_EQ(r.delay, LOBBY_DELAY_LOBBY);
    users[1].may_chat = 0;
    users[1].at_tourney_table = 1;
    EXPECT_EQ(lobby_hit_press(s, 110, 105).group, -1);
    users[1].may_chat = 1;
    EXPECT_EQ(lobby_hit_press(s, 110, 105).group, LOBBY_HIT_USERS);
}

} // namespace
