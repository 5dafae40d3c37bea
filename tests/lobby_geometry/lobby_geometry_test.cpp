// The lobby's geometry for settings x views, the seat boxes and the seat hit
// test on both paths, the seat box text of the own table, the list and text
// scroll steps and the user grid's paging. Expected numbers are worked out
// by hand from the layout rules (800 x 525 client, 16-pixel scroll bars,
// board 406 high unless a case says otherwise).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <strings.h>

#include "lobby/lobby_geometry.h"

namespace {

LobbyGeoState base()
{
    LobbyGeoState s;
    s.client_width = 800;
    s.client_height = 525;
    s.toolbar_height = 25;
    s.vscroll_width = 16;
    s.hscroll_height = 16;
    s.board_height = 406;
    s.board_bottom = 406;
    s.lobby_columns = 8;
    return s;
}

struct GeoCase {
    const char *name;
    std::function<void(LobbyGeoState &)> set;
    int columns, user_rows, grid_top, grid_bottom, grid_left, list_rows, pane_top, right_edge;
};

} // namespace

// Catches: a wrong term in any of the user grid, list pane or lower pane
// formulas, a reduction applied in the wrong view or layout, the page
// layout's or the table grid's row rule missing.
TEST(LobbyGeometry, SettingsByViews)
{
    const GeoCase cases[] = {
        // Small lobby font, narrow, view 0: 10 columns, top 64, 19-pixel
        // rows, 80-pixel columns (classic: no column dropped).
        {"small font home classic", [](LobbyGeoState &s) { s.small_lobby_font = 1; s.classic_view = 1; s.view = 0; },
         10, 17, 64, 64 + 16 * 19, 800 - 10 * 80 + 1, 17, 424, 784},
        // The page look drops one column; LOBBY_COLUMNS 8 is below the 9 left.
        {"small font home page look", [](LobbyGeoState &s) { s.small_lobby_font = 1; s.view = 0; },
         8, 17, 64, 368, 800 - 8 * 80 + 1, 17, 424, 784},
        // At a table, wide, banner: the panel takes a column and 182 pixels;
        // a table tab leaves 7 user rows and 5 list rows.
        {"table tab wide banner", [](LobbyGeoState &s) {
             s.view = -4; s.wide = 1; s.banner_exists = 1; s.table_tab = 2;
             s.client_width = 1024; s.client_height = 700; },
         9, 7, 80, 80 + 6 * 24, 1024 - 9 * 102 + 1, 5, 406 + 114, 1024 - 16 - 182},
        // At a table without a panel: 82 pixels are kept right of the list.
        {"table no tab narrow", [](LobbyGeoState &s) { s.view = -4; },
         8, 15, 80, 80 + 14 * 24, 800 - 8 * 100 + 1, 7, 406, 800 - 16 - 82},
        // Room tables in the page look: rows from the grid height / 19.
        {"room page look small table font", [](LobbyGeoState &s) { s.view = 1; s.small_table_font = 1; },
         7, 13, 80, 80 + 12 * 24, 800 - 7 * 100 + 1, (12 * 24 + 1) / 19 - 1, 424, 784},
        // The same as a grid of table cells: three list rows a cell.
        {"room page look table view", [](LobbyGeoState &s) { s.view = 1; s.small_table_font = 1; s.table_view = 1; },
         7, 13, 80, 368, 101, ((12 * 24 + 1) / 19 - 1 + 1) / 3, 424, 784},
        // Room tables classic, wide, small table font: 13 + 4 + 4 + 1.
        {"room classic wide", [](LobbyGeoState &s) {
             s.view = 1; s.classic_view = 1; s.wide = 1; s.small_table_font = 1; s.client_width = 1024; },
         10, 15, 80, 80 + 14 * 24, 1024 - 10 * 102 + 1, 22, 406, 1024 - 16},
        // A tournament page that is not running is not room-like.
        {"tourney page idle", [](LobbyGeoState &s) {
             s.view = 11; s.classic_view = 1; s.small_table_font = 1; s.table_view = 1; },
         8, 15, 80, 416, 1, 13, 424, 784},
        {"tourney page running", [](LobbyGeoState &s) {
             s.view = 11; s.classic_view = 1; s.small_table_font = 1; s.table_view = 1; s.tourney_running = 1; },
         8, 15, 80, 416, 1, (13 + 4 + 1) / 3, 424, 784},
        // Chat room: the pane starts at 80 and the rows follow its height.
        {"chat room", [](LobbyGeoState &s) { s.view = 8; s.small_lobby_font = 1; s.classic_view = 1; },
         8, 19, 64, 64 + 18 * 19, 800 - 8 * 80 + 1, (525 - 25 - 54 - 80) / 19 + 1, 80, 784},
        // LOBBY_COLUMNS 0 from a profile still leaves one column of names.
        {"no columns asked", [](LobbyGeoState &s) { s.view = 0; s.lobby_columns = 0; },
         1, 13, 80, 368, 800 - 100 + 1, 13, 424, 784},
        {"tourney list narrow", [](LobbyGeoState &s) { s.view = 12; s.classic_view = 1; },
         8, 15, 80, 416, 1, 11, 424, 784},
        {"home root page wide", [](LobbyGeoState &s) {
             s.view = 0; s.classic_view = 1; s.wide = 1; s.root_page_current = 1; s.small_lobby_font = 1;
             s.client_width = 1024; },
         10, 22, 64, 64 + 21 * 19, 1024 - 10 * 102 + 1, 13, 406, 1008},
    };
    for (const GeoCase &c : cases) {
        SCOPED_TRACE(c.name);
        LobbyGeoState s = base();
        c.set(s);
        EXPECT_EQ(lobby_geo_user_columns(s), c.columns);
        EXPECT_EQ(lobby_geo_user_rows(s), c.user_rows);
        EXPECT_EQ(lobby_geo_user_grid_top(s), c.grid_top);
        EXPECT_EQ(lobby_geo_user_grid_bottom(s), c.grid_bottom);
        EXPECT_EQ(lobby_geo_user_grid_left(s), c.grid_left);
        EXPECT_EQ(lobby_geo_list_visible_rows(s), c.list_rows);
        EXPECT_EQ(lobby_geo_lower_pane_top(s), c.pane_top);
        EXPECT_EQ(lobby_geo_list_right_edge(s), c.right_edge);
    }
}

// Catches: a page-look view missing, the big team display not honoured, a
// content page counted at a table, CLASSIC_VIEW not forcing the classic look.
TEST(LobbyGeometry, PageLayoutAndRightPanel)
{
    LobbyGeoState s = base();
    for (int v : {10, 12, 17, 9, 7, 16, 6, 1, 11, 3}) {
        s.view = v;
        EXPECT_EQ(lobby_geo_page_layout(s), 1) << v;
    }
    s.btt_display_on = 1;
    EXPECT_EQ(lobby_geo_page_layout(s), 0);
    for (int v : {0, 2, 4, 8, 13, -4}) {
        s.view = v;
        EXPECT_EQ(lobby_geo_page_layout(s), 0) << v;
    }
    s.view = -4;
    s.current_page = 1;
    EXPECT_EQ(lobby_geo_page_layout(s), 0);
    s.view = 2;
    EXPECT_EQ(lobby_geo_page_layout(s), 1);
    s.current_page = 0;
    s.web_page_exists = 1;
    EXPECT_EQ(lobby_geo_page_layout(s), 1);
    s.classic_view = 1;
    s.view = 1;
    EXPECT_EQ(lobby_geo_page_layout(s), 0);

    LobbyGeoState t = base();
    t.view = -4;
    t.wide = 1;
    t.table_picture = 1;
    EXPECT_EQ(lobby_geo_right_panel_kind(t), 1);
    t.banner_exists = 1;
    EXPECT_EQ(lobby_geo_right_panel_kind(t), 2);
    t.wide = 0;
    EXPECT_EQ(lobby_geo_right_panel_kind(t), 0);
    t.wide = 1;
    t.view = 1;
    EXPECT_EQ(lobby_geo_right_panel_kind(t), 0);
}

// Catches: a wrong offset for a position, the narrow-cell shrink missing or
// rounding the wrong way, the small fonts not applied.
TEST(LobbyGeometry, SeatBoxes)
{
    struct {
        int small_lobby, small_table, right, position;
        LobbyRect box;
    } cases[] = {
        {0, 0, 600, 3, {126, 6, 242, 30}},   // top middle
        {0, 0, 600, 1, {126, 40, 242, 64}},  // bottom middle
        {0, 0, 600, 2, {6, 23, 122, 47}},    // left
        {0, 0, 600, 4, {245, 23, 361, 47}},  // right
        {0, 0, 600, 9, {245, 23, 361, 47}},  // any other position: right
        {0, 0, 300, 4, {149, 23, 217, 47}},  // narrow: w = (300 - 10) / 4 = 72
        {1, 0, 400, 2, {6, 23, 102, 47}},    // small font: w 100 fits exactly
        {1, 0, 399, 2, {6, 23, 99, 47}},     // one pixel less: w = 389 / 4 = 97
        {0, 1, 600, 1, {126, 32, 242, 52}},  // small table font: h 19
    };
    for (const auto &c : cases) {
        const LobbyRect r = lobby_geo_seat_box(c.small_lobby, c.small_table, 0, 0, c.right, c.position);
        EXPECT_EQ(r.left, c.box.left) << c.right << " p" << c.position;
        EXPECT_EQ(r.top, c.box.top) << c.right << " p" << c.position;
        EXPECT_EQ(r.right, c.box.right) << c.right << " p" << c.position;
        EXPECT_EQ(r.bottom, c.box.bottom) << c.right << " p" << c.position;
    }
    EXPECT_EQ(lobby_seat_position(1), 3);
    EXPECT_EQ(lobby_seat_position(2), 1);
    EXPECT_EQ(lobby_seat_position(3), 4);
    EXPECT_EQ(lobby_seat_position(4), 2);
}

// Catches: the seat map reversed, a seat outside 1-4 hit (reading past the
// map), the box's right edge counted in, a cell beyond the painted rows
// read; on the column path an edge not inclusive or y used.
TEST(LobbyGeometry, HitSeatOnBothPaths)
{
    const LobbyRect rows[2] = {{10, 100, 610, 175}, {10, 180, 610, 255}};
    const int lefts[8] = {0, 100, 200, 300, 400, 500, 600, 700};
    LobbyHitRecords r;
    r.row_rects = rows;
    r.row_count = 2;
    r.column_lefts = lefts;
    r.column_count = 8;

    LobbyGeoState s = base();
    s.view = 1;
    s.table_view = 1;
    // Seat 1 (South) sits top middle: box 136,106 .. 252,130.
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, 1, 136, 106), 1);
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, 1, 251, 129), 1);
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, 1, 252, 110), 0);
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, 1, 135, 110), 0);
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, 3, 136, 110), 0); // North is on the right
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, 2, 140, 145), 1); // West bottom middle
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 1, 2, 140, 225), 1); // second cell
    for (int seat : {0, 5, -1})
        EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, seat, 255, 130), 0) << seat; // 255,130 is in the right box
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 2, 1, 136, 106), 0);
    EXPECT_EQ(lobby_geo_hit_seat(s, r, -1, 1, 136, 106), 0);

    s.table_view = 0; // the seats are columns of the list
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, 1, 100, 9999), 1);
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, 1, 200, -5), 1);
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, 1, 201, 0), 0);
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, 0, 50, 0), 1); // the host column
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, 7, 750, 0), 0); // no column after the last
    s.table_view = 1;
    s.view = 7; // not room-like: columns even with the table grid on
    EXPECT_EQ(lobby_geo_hit_seat(s, r, 0, 2, 250, 0), 1);
}

namespace {

int names_equal(const char *a, const char *b)
{
    return strncasecmp(a, b, 11) == 0;
}

void format1(char *out, size_t size, const char *format, const char *arg)
{
    std::string s = format;
    const size_t at = s.find("{1}");
    if (at != std::string::npos)
        s.replace(at, 3, arg);
    snprintf(out, size, "%s", s.c_str());
}

LobbySeatFacts seat_facts()
{
    LobbySeatFacts f;
    f.has_table = 1;
    f.my_name = "Marit";
    f.seat_name = "West";
    f.tourney_hidden_text = "(reserved)";
    f.reserved_prompt = "Kept for {1}";
    f.empty_prompt = "Sit {1}";
    f.names_equal = names_equal;
    f.format1 = format1;
    return f;
}

} // namespace

// Catches: a hidden tournament name shown, my reservation not told from
// another's (case, 11 characters), an occupied seat overwritten, the
// bidding table's turn colour given to the wrong seat or setting, the prompt
// returned for a tournament seat.
TEST(LobbyGeometry, SeatNameOfMyTable)
{
    struct Case {
        const char *name;
        std::function<void(LobbySeatFacts &)> set;
        int seat, prompt;
        int result;
        const char *text;
        LobbySeatColour colour;
    } cases[] = {
        {"no table", [](LobbySeatFacts &f) { f.has_table = 0; }, 2, 1, 1, "old", LOBBY_SEAT_UNCHANGED},
        {"hidden name in a tournament", [](LobbySeatFacts &f) { f.reserved_name = "~S00417"; f.in_tourney = 1; },
         2, 1, 1, "(reserved)", LOBBY_SEAT_RESERVED_NO},
        {"tilde outside tournaments", [](LobbySeatFacts &f) { f.reserved_name = "~S00417"; },
         2, 0, 1, "~S00417", LOBBY_SEAT_RESERVED_NO},
        {"mine, other case, prompt", [](LobbySeatFacts &f) { f.reserved_name = "MARIT"; },
         2, 1, 1, "Kept for MARIT", LOBBY_SEAT_RESERVED_YES},
        {"mine by 11 characters", [](LobbySeatFacts &f) { f.my_name = "abcdefghijkX"; f.reserved_name = "abcdefghijkY"; },
         2, 0, 1, "abcdefghijkY", LOBBY_SEAT_RESERVED_YES},
        {"occupied", [](LobbySeatFacts &f) { f.occupied = 1; }, 2, 1, 1, "old", LOBBY_SEAT_UNCHANGED},
        {"bidding, host, opponents' turn by robot",
         [](LobbySeatFacts &f) { f.table_kind = 100; f.i_host = 1; f.deal_phase = 2; f.seat_on_turn = 4; f.opps_bidding = 3; },
         4, 1, 1, "West", LOBBY_SEAT_WHOSE_TURN},
        {"bidding, turn elsewhere",
         [](LobbySeatFacts &f) { f.table_kind = 100; f.i_host = 1; f.deal_phase = 2; f.seat_on_turn = 2; f.opps_bidding = 3; },
         4, 1, 1, "West", LOBBY_SEAT_RESERVED_NO},
        {"bidding, opponents bid themselves",
         [](LobbySeatFacts &f) { f.table_kind = 100; f.i_host = 1; f.deal_phase = 2; f.seat_on_turn = 4; f.opps_bidding = 2; },
         4, 1, 1, "West", LOBBY_SEAT_RESERVED_NO},
        {"bidding, my side's seat", [](LobbySeatFacts &f) { f.table_kind = 100; }, 1, 1, 0, "Sit West",
         LOBBY_SEAT_UNCHANGED},
        {"tournament table", [](LobbySeatFacts &f) { f.tourney_table_role = 1; }, 3, 1, 1, "West", LOBBY_SEAT_UNCHANGED},
        {"money room", [](LobbySeatFacts &f) { f.money_room = 1; }, 3, 1, 1, "West", LOBBY_SEAT_UNCHANGED},
        {"empty seat prompt", [](LobbySeatFacts &) {}, 3, 1, 0, "Sit West", LOBBY_SEAT_UNCHANGED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LobbySeatFacts f = seat_facts();
        c.set(f);
        char out[80] = "old";
        LobbySeatColour colour = LOBBY_SEAT_WHOSE_TURN;
        EXPECT_EQ(lobby_geo_seat_name(f, c.seat, c.prompt, out, sizeof out, &colour), c.result);
        EXPECT_STREQ(out, c.text);
        EXPECT_EQ(colour, c.colour);
    }
}

// Catches: a reserved name longer than 49 characters copied whole into the
// prompt, or the prompt overrunning a small output.
TEST(LobbyGeometry, SeatNameBounds)
{
    LobbySeatFacts f = seat_facts();
    const std::string longname(60, 'q');
    f.reserved_name = longname.c_str();
    char out[100];
    lobby_geo_seat_name(f, 2, 1, out, sizeof out, nullptr);
    EXPECT_EQ(std::string(out), "Kept for " + std::string(49, 'q'));
    char small[6];
    lobby_geo_seat_name(f, 2, 0, small, sizeof small, nullptr);
    EXPECT_STREQ(small, "qqqqq");
}

// Catches: the wrong count for a view, a list that exactly fits given a
// bar, the broadcast and big-display exceptions not applied.
TEST(LobbyGeometry, ListBarByRowsOfTheView)
{
    LobbyGeoState s = base();
    s.classic_view = 1;
    s.view = 1; // 13 visible rows
    ASSERT_EQ(lobby_geo_list_visible_rows(s), 13);
    s.shown_tables = 13;
    EXPECT_EQ(lobby_geo_list_needs_bar(s), 0);
    s.shown_tables = 14;
    EXPECT_EQ(lobby_geo_list_needs_bar(s), 1);
    s.page_rows = 13; // a content page's rows come first
    EXPECT_EQ(lobby_geo_list_needs_bar(s), 0);
    s.page_rows = -1;

    struct {
        int view, tab, mode, rows;
    } views[] = {
        {7, 0, 0, 701}, {6, 0, 0, 702}, {2, 0, 0, 703}, {3, 0, 0, 704}, {9, 0, 0, 705},
        {10, 0, 2, 706}, {10, 0, 3, 707}, {10, 0, 0, 0}, {11, 0, 0, 708}, {17, 0, 0, 709},
        {12, 0, 1, 710}, {12, 0, 2, 711}, {13, 0, 0, 712}, {-4, 3, 0, 710}, {5, 0, 0, 0},
        {-4, 2, 0, 714},
    };
    LobbyGeoState c = base();
    c.bidding_tables = 701; c.chat_rooms = 702; c.article_lines = 703; c.broadcast_tables = 704;
    c.line_list_lines = 705; c.room_lines = 706; c.club_lines = 707; c.tourney_tables = 708;
    c.money_rooms = 709; c.tourney_rows = 710; c.team_matches = 711; c.shop_rows = 712;
    c.shown_tables = 714;
    for (const auto &v : views) {
        c.view = v.view;
        c.table_tab = v.tab;
        c.club_list_mode = v.mode;
        c.tourney_list_mode = v.mode;
        EXPECT_EQ(lobby_geo_view_rows(c), v.rows) << v.view << "/" << v.mode;
    }
    c.view = -4;
    c.table_tab = 2;
    c.in_tourney = 1;
    EXPECT_EQ(lobby_geo_view_rows(c), 708);
    c.broadcast_operator = 1;
    EXPECT_EQ(lobby_geo_view_rows(c), 704);
    EXPECT_EQ(lobby_geo_list_needs_bar(c), 1);
    c.btt_display_on = 1;
    EXPECT_EQ(lobby_geo_list_needs_bar(c), 0);
    c.btt_display_on = 0;
    c.in_tourney = 0; // a broadcast operator's table tab outside tournaments
    EXPECT_EQ(lobby_geo_list_needs_bar(c), 0);
    c.view = 3;
    EXPECT_EQ(lobby_geo_list_needs_bar(c), 1);
    c.btt_display_on = 1;
    EXPECT_EQ(lobby_geo_list_needs_bar(c), 0);
}

// Catches: a wrong term of the list bar's place in a room, a list view, at a
// table (hidden under the options pop-up) and in the page look.
TEST(LobbyGeometry, ListBarPlace)
{
    struct {
        const char *name;
        std::function<void(LobbyGeoState &)> set;
        LobbyBarPlace place;
    } cases[] = {
        {"room classic", [](LobbyGeoState &s) { s.view = 1; s.classic_view = 1; }, {784, 35, 16, 316, 0}},
        {"articles classic", [](LobbyGeoState &s) { s.view = 2; s.classic_view = 1; }, {784, 81, 16, 269, 0}},
        {"tournaments classic", [](LobbyGeoState &s) { s.view = 12; s.classic_view = 1; }, {784, 81, 16, 269, 0}},
        {"table, options open", [](LobbyGeoState &s) { s.view = -4; s.options_popup_open = 1; },
         {703, 407, 16, 93, 1}},
        {"bidding page look", [](LobbyGeoState &s) { s.view = 7; }, {84, 81, 16, 287, 0}},
        {"trainer contents", [](LobbyGeoState &s) { s.view = 1; s.view_mode = 2; s.classic_view = 1; },
         {784, 0, 16, 407, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LobbyGeoState s = base();
        c.set(s);
        const LobbyBarPlace p = lobby_geo_list_bar_place(s);
        EXPECT_EQ(p.x, c.place.x);
        EXPECT_EQ(p.y, c.place.y);
        EXPECT_EQ(p.width, c.place.width);
        EXPECT_EQ(p.height, c.place.height);
        EXPECT_EQ(p.hidden, c.place.hidden);
    }
}

// Catches: a page down at the end leaving a partial page, a page up or a
// thumb past the start going negative, an unknown code moving the list.
TEST(LobbyGeometry, ListScrollKeepsTheLastPageFull)
{
    struct {
        int top, code, position, expect;
    } cases[] = {
        {10, 3, 0, 15}, {15, 3, 0, 15}, {15, 1, 0, 15}, {14, 1, 0, 15}, {3, 2, 0, 0},
        {0, 0, 0, 0}, {5, 4, 100, 15}, {5, 4, -3, 0}, {5, 4, 7, 7}, {5, 5, 9, 5}, {5, 8, 9, 5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lobby_geo_list_scroll(c.top, c.code, c.position, 10, 25), c.expect)
            << c.top << " code " << c.code;
    EXPECT_EQ(lobby_geo_list_scroll(4, 3, 0, 10, 6), 0); // fewer rows than a page
}

// Catches: the text pane's thumb running past the line from which the rest
// fits, page steps that skip or repeat the wrong lines, a line taller than
// the pane stalling the paging, the range's units.
TEST(LobbyGeometry, TextPaneScroll)
{
    int y[20];
    for (int i = 0; i < 20; i++)
        y[i] = 10 * i;
    const LobbyTextLines t{y, 20, 200};
    const int h = 50;
    EXPECT_EQ(lobby_geo_text_fit_line(t, h), 15);
    struct {
        int top, code, position, expect;
    } cases[] = {
        {0, 4, 100, 15}, {0, 4, 3, 3}, {0, 3, 0, 4}, {14, 3, 0, 15}, {15, 3, 0, 15},
        {10, 2, 0, 6}, {3, 2, 0, 0}, {15, 1, 0, 15}, {14, 1, 0, 15}, {0, 0, 0, 0}, {7, 0, 0, 6},
        {7, 9, 0, 7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lobby_geo_text_scroll(t, h, c.top, c.code, c.position), c.expect)
            << c.top << " code " << c.code;

    const int tall[3] = {0, 100, 110};
    const LobbyTextLines u{tall, 3, 120};
    EXPECT_EQ(lobby_geo_text_scroll(u, h, 0, 3, 0), 1);
    EXPECT_EQ(lobby_geo_text_scroll(u, h, 1, 2, 0), 0);
    EXPECT_EQ(lobby_geo_text_scroll(LobbyTextLines{}, h, 0, 3, 0), 0);

    int abs_y[20];
    for (int i = 0; i < 20; i++)
        abs_y[i] = 425 + 50 * i;
    const LobbyTextRange off = lobby_geo_text_bar_range({abs_y, 20, 500}, 424, 100, 0);
    EXPECT_EQ(off.enabled, 0);
    const LobbyTextRange on = lobby_geo_text_bar_range({abs_y, 20, 1425}, 424, 100, 3);
    EXPECT_EQ(on.enabled, 1);
    EXPECT_EQ(on.min, 42);
    EXPECT_EQ(on.max, 142 - 10);
    EXPECT_EQ(on.position, 57);
}

// Catches: the text bar kept in a view without a lower pane or at a table
// with a tab, placed at the wrong edge, or made in a pane too low for it.
TEST(LobbyGeometry, TextBarRules)
{
    LobbyGeoState s = base();
    s.view = 5;
    EXPECT_EQ(lobby_geo_text_bar_unwanted(s), 1);
    s.wide = 1;
    EXPECT_EQ(lobby_geo_text_bar_unwanted(s), 0);
    s.wide = 0;
    s.view = 4;
    EXPECT_EQ(lobby_geo_text_bar_unwanted(s), 0);
    s.lecture_showing = 1;
    EXPECT_EQ(lobby_geo_text_bar_unwanted(s), 1);
    s.view = -4;
    EXPECT_EQ(lobby_geo_text_bar_unwanted(s), 0);
    s.table_tab = 1;
    EXPECT_EQ(lobby_geo_text_bar_unwanted(s), 1);
    s.online = 0;
    EXPECT_EQ(lobby_geo_text_bar_unwanted(s), 0);

    LobbyGeoState p = base();
    p.view = 1;
    p.classic_view = 1;
    LobbyBarPlace place{};
    ASSERT_EQ(lobby_geo_text_bar_place(p, &place), 1);
    EXPECT_EQ(place.x, 784);
    EXPECT_EQ(place.y, 425);
    EXPECT_EQ(place.height, 525 - 25 - 425);
    p.view = 2;
    p.client_height = 460; // 435 - 425 is below two 22-pixel lines
    EXPECT_EQ(lobby_geo_text_bar_place(p, &place), 0);
    p.view = 1; // the room view keeps it
    EXPECT_EQ(lobby_geo_text_bar_place(p, &place), 1);
}

// Catches: paging by a wrong count, players outside the filter counted, the
// forward page leaving a short last page, the first page passed back.
TEST(LobbyGeometry, UserGridPaging)
{
    const int sorted[10] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    auto passes = [](int player) { return player != 8 ? 1 : 0; };
    EXPECT_EQ(lobby_geo_user_page_forward(sorted, 10, 5, 5, 3, 1, passes), 9);
    EXPECT_EQ(lobby_geo_user_page_forward(sorted, 10, 11, 5, 3, 1, passes), 12); // last page full
    EXPECT_EQ(lobby_geo_user_page_forward(sorted, 10, 5, 5, 3, 0, passes), 5);   // nothing more
    EXPECT_EQ(lobby_geo_user_page_forward(sorted, 10, 99, 5, 3, 1, passes), 99); // not listed
    EXPECT_EQ(lobby_geo_user_page_forward(sorted, 10, 6, 5, 20, 1, passes), 5);  // all fit: the user
    EXPECT_EQ(lobby_geo_user_page_back(sorted, 10, 12, 5, 3, passes), 9);
    EXPECT_EQ(lobby_geo_user_page_back(sorted, 10, 9, 5, 3, passes), 5);
    EXPECT_EQ(lobby_geo_user_page_back(sorted, 10, 5, 5, 3, passes), 5);
    EXPECT_EQ(lobby_geo_user_position(sorted, 10, 9, passes), 4);
    EXPECT_EQ(lobby_geo_user_at_position(sorted, 10, 5, 4, passes), 9);
    EXPECT_EQ(lobby_geo_user_at_position(sorted, 10, 5, 40, passes), 5);

    LobbyGeoState s = base();
    s.small_lobby_font = 1;
    s.classic_view = 1;
    EXPECT_EQ(lobby_geo_user_capacity(s), 16 * 10);
    EXPECT_EQ(lobby_geo_user_bar_wanted(s), 0); // classic: no grid bar
    s.classic_view = 0;
    EXPECT_EQ(lobby_geo_user_bar_wanted(s), 1);
    const LobbyBarPlace p = lobby_geo_user_bar_place(s);
    EXPECT_EQ(p.x, 800 - 8 * 80 + 1);
    EXPECT_EQ(p.y, 64 + 16 * 19 + 1);
    EXPECT_EQ(p.width, 800 - p.x);
    s.web_page_exists = 1;
    EXPECT_EQ(lobby_geo_user_bar_wanted(s), 0);
}
