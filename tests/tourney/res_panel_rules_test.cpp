// The score panel's layout: its columns, titles and units, the cells of the
// results (contract, declarer, scores and field results from the viewer's
// side), the board records of an event with their paging arrows, and the
// rectangles recorded for the mouse code. Expected texts follow the rules
// of duplicate bridge: 4H by North making 11 tricks not vulnerable is +450.
#include "tests/tourney/results_fixture.h"

#include "core/lang_table.h"
#include "tourney/res_panel_rules.h"

namespace {

struct Panel : ResultsTest {
    ResPanelInput in;
    ResPanelLayout out;

    void SetUp() override
    {
        ResultsTest::SetUp();
        lang_free_table(&g_lang_english_table);
        ASSERT_EQ(0, lang_load_table("09", &g_lang_english_table, CORVANE_SOURCE_DIR "/languages/", "c"));
        g_res_selected_row = g_res_hover_row = -1;
        g_res_panel_hover_item = g_res_panel_pressed_item = -1;
        g_movie_room = 0;
        g_movie_list_first_record = nullptr;
    }
    void TearDown() override
    {
        lang_free_table(&g_lang_english_table);
        g_movie_list_first_record = nullptr;
        ResultsTest::TearDown();
    }
    // The table window's panel at (x, y) on a client area 280 wide from x.
    void build(int x = 20, int y = 40, int right = 300)
    {
        res_panel_input_from_state(in, x, y);
        in.client_right = right;
        in.client_bottom = 600;
        in.score_text_width = 40;
        res_panel_build_layout(in, out);
    }
    // The result page of a kind-8 (IMPs) or kind-7 (matchpoints) table.
    static void at_result_page(int kind)
    {
        g_net_online = 1;
        g_lobby_view = -40;
        g_net_table_kind = kind;
    }
    std::string cell(int line, int column) const
    {
        const ResPanelCell &c = line < 0 ? out.header.cells[column] : out.lines[line].cells[column];
        std::string s = c.text;
        if (c.suit >= 1 && c.suit <= 4)
            s += "SHDC"[c.suit - 1];
        return s + c.after;
    }
};

// Column count and widths in 28ths of the panel by the event's scoring.
// Catches: the pairs event's sixth column kept, the total-points widths
// not used, a team match of scoring 1 losing its last column.
TEST_F(Panel, ColumnsByScoringAndTeamMatch)
{
    build(20, 40, 580); // 560 wide: 20 pixels a unit
    EXPECT_EQ(out.columns, 7);
    const int seven[8] = {20, 80, 200, 260, 340, 420, 500, 580};
    for (int c = 0; c < 8; c++)
        EXPECT_EQ(out.column_left[c], seven[c]) << c;

    enter_event(1, 1);
    build(20, 40, 580);
    EXPECT_EQ(out.columns, 6);
    EXPECT_EQ(out.column_left[5], 420);
    EXPECT_EQ(out.column_left[6], 580) << "the last column takes the rest";

    enter_event(1, 7);
    build(20, 40, 580);
    EXPECT_EQ(out.columns, 5);
    const int five[6] = {20, 100, 260, 340, 460, 580};
    for (int c = 0; c < 6; c++)
        EXPECT_EQ(out.column_left[c], five[c]) << c;

    enter_event(2, 1);
    build(20, 40, 580);
    EXPECT_EQ(out.columns, 7) << "a team match keeps seven columns";
}

// The two field-result columns keep room for "-20.00" plus 4 each.
// Catches: the minimum width ignored on a narrow panel (the results cut).
TEST_F(Panel, FieldResultColumnsKeepTheirMinimumWidth)
{
    build(20, 40, 300); // 280 wide: column 5 would start at 220, 8 short of 2 x 44
    EXPECT_EQ(out.column_left[5], 300 - 88);
    EXPECT_EQ(out.column_left[6], 300 - 44);
    EXPECT_EQ(out.column_left[4], 180) << "only column 5 moves";

    // A pairs event drops the last column: the one result column left needs
    // "-20.00" plus 4 once. 280 wide leaves it 80 (from 220), enough for 44,
    // so nothing moves and the score column before it keeps its 40 pixels
    // (asking twice would start it at 212 and cut "420" in column 4).
    enter_event(1, 1);
    build(20, 40, 300);
    ASSERT_EQ(out.columns, 6);
    EXPECT_EQ(out.column_left[5], 220);
    EXPECT_EQ(out.column_left[6], 300);
    in.score_text_width = 90; // a wide font: 94 needed, 80 there
    res_panel_build_layout(in, out);
    EXPECT_EQ(out.column_left[5], 300 - 94);
}

// Column titles, "We"/"They" and the units under them.
// Catches: We/They shown at the table's result page (where North-South and
// East-West are meant), missing in tournament play, the unit of a kind-7
// table given as IMPs.
TEST_F(Panel, TitlesAndUnits)
{
    at_result_page(7);
    build();
    EXPECT_EQ(cell(-1, 1), "Contract");
    EXPECT_EQ(cell(-1, 3), "North-South");
    EXPECT_EQ(cell(-1, 4), "East-West");
    EXPECT_EQ(cell(-1, 6), "East-West");
    EXPECT_STREQ(out.header.cells[3].bottom, "Score");
    EXPECT_STREQ(out.header.cells[5].bottom, "MPs");

    at_result_page(8);
    build();
    EXPECT_STREQ(out.header.cells[6].bottom, "IMPs");

    g_lobby_view = 0; // away from the table
    g_movie_history_kind = 60;
    build();
    EXPECT_EQ(cell(-1, 3), "We");
    EXPECT_EQ(cell(-1, 4), "They");
    EXPECT_STREQ(out.header.cells[5].bottom, "MPs");

    g_lobby_view = -4;
    enter_event(1, 2);
    g_net_own_seat = 1;
    build();
    EXPECT_EQ(cell(-1, 5), "We") << "tournament play titles the own side";

    enter_event(1, 1);
    build();
    EXPECT_EQ(cell(-1, 5), "Result") << "a pairs event of scoring 1 titles its one result column";

    enter_event(2, 1);
    g_net_own_seat = -1; // watching a team match
    build();
    EXPECT_EQ(cell(-1, 3), "North-South");
    EXPECT_STREQ(out.header.cells[5].bottom, "Bds");
}

// The contract cell of each kind of result and the declarer's initial.
// Catches: "=" or "+1" or "-2" off by the level's 6, doubling marks lost,
// notrump shown with a suit sign, a passed-out board shown as a contract.
TEST_F(Panel, ContractCells)
{
    at_result_page(8);
    line("3NN=,a,b,c,d,");
    line("4HN+1,a,b,c,d,");
    line("4SWx-2,a,b,c,d,");
    line("6CExx=,a,b,c,d,");
    line("P,a,b,c,d,");
    build();
    EXPECT_EQ(cell(0, 1), "3NT=");
    EXPECT_EQ(out.lines[0].cells[1].suit, 0);
    EXPECT_EQ(cell(1, 1), "4H+1");
    EXPECT_EQ(out.lines[1].cells[1].suit, 2) << "hearts carry the (red) heart sign";
    EXPECT_EQ(cell(2, 1), "4Sx-2");
    EXPECT_EQ(cell(3, 1), "6Cxx=");
    EXPECT_EQ(cell(4, 1), "Passed out");
    EXPECT_EQ(cell(0, 2), "N");
    EXPECT_EQ(cell(2, 2), "W");
    EXPECT_EQ(cell(3, 2), "E");
    EXPECT_EQ(cell(4, 2), "");
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(4, 0), "5");
}

// An averaged board "A+-": North-South got the plus, East-West the minus.
// Catches: the mark read from the wrong side for an East-West viewer, or
// from beyond the end of a short text.
TEST_F(Panel, AveragesFromTheViewersSide)
{
    line("A+-,a,b,c,d,");
    line("A-S,a,b,c,d,");
    g_net_own_seat = 1;
    build();
    EXPECT_EQ(cell(0, 1), "Ave+");
    EXPECT_EQ(cell(1, 1), "Ave-");
    g_net_own_seat = 4;
    build();
    EXPECT_EQ(cell(0, 1), "Ave-");
    EXPECT_EQ(cell(1, 1), "Sitout");

    // A bare "A" with old bytes behind its end: a plain average, nothing
    // read past the text.
    line("A,a,b,c,d,");
    memcpy(g_res_result_rows[2].names[0], "A\0+", 3);
    build();
    EXPECT_EQ(cell(2, 1), "Ave");
}

// Scores and field results turn with the viewer: seated West or East,
// North-South's +450 stands in column 4 and East-West's 25% in column 5.
// Catches: the East viewer's columns not swapped, a score of 0 shown on one
// side only, a negative IMP result shown.
TEST_F(Panel, ViewerSeatedEastSeesTheColumnsSwapped)
{
    at_result_page(7);
    line("4HN+1,ann,bob,cid,dan,");
    line("P,eve,fay,gus,hal,");
    g_res_result_rows[0].ns_result = 75.0f;
    g_res_result_rows[0].ew_result = 25.0f;
    g_net_own_seat = 1;
    build();
    EXPECT_EQ(cell(0, 3), "450");
    EXPECT_EQ(cell(0, 4), "");
    EXPECT_EQ(cell(0, 5), "75%");
    EXPECT_EQ(cell(0, 6), "25%");
    EXPECT_EQ(cell(1, 3), "0");
    EXPECT_EQ(cell(1, 4), "0");

    for (int seat = 1; seat <= 4; seat++) {
        SCOPED_TRACE(seat);
        const bool north_south = seat == 1 || seat == 3;
        g_net_own_seat = seat;
        build();
        EXPECT_EQ(cell(0, 3), north_south ? "450" : "");
        EXPECT_EQ(cell(0, 4), north_south ? "" : "450");
        EXPECT_EQ(cell(0, 5), north_south ? "75%" : "25%");
        EXPECT_EQ(cell(0, 6), north_south ? "25%" : "75%");
    }

    // Found by name in the row: bob played West there, whatever the own seat.
    g_net_own_seat = 1;
    res_panel_input_from_state(in, 20, 40);
    in.own_name = "BOB";
    res_panel_build_layout(in, out);
    EXPECT_EQ(cell(0, 4), "450");

    at_result_page(8);
    g_res_result_rows[0].ns_result = 3.5f;
    g_res_result_rows[0].ew_result = -3.5f;
    g_res_result_rows[1].ns_result = 0.0f;
    build();
    EXPECT_EQ(cell(0, 5), "3.5");
    EXPECT_EQ(cell(0, 6), "") << "a negative IMP result is left empty";
    EXPECT_EQ(cell(1, 5), "--");
}

// Line colours: the selected line, the hovered line, the own line's own
// field result at the table. Catches: the own line not marked, a hovered
// line painted as selected.
TEST_F(Panel, SelectedHoveredAndOwnLines)
{
    at_result_page(8);
    line("4HN+1,a,b,c,d,");
    line("4HN=,a,b,c,d,");
    line("4HN-1,a,b,c,d,");
    g_res_own_row = 2;
    g_res_selected_row = 0;
    g_res_hover_row = 1;
    build();
    EXPECT_EQ(out.lines[0].cells[1].color, RES_COLOR_MOUSE_DOWN);
    EXPECT_EQ(out.lines[1].cells[1].color, RES_COLOR_MOUSE_OVER);
    EXPECT_EQ(out.lines[2].cells[1].color, RES_COLOR_LIST_ITEM);
    EXPECT_EQ(out.lines[2].cells[5].color, RES_COLOR_WHOSE_TURN);
    EXPECT_EQ(out.lines[1].cells[5].color, RES_COLOR_MOUSE_OVER);
    EXPECT_EQ(out.header.cells[0].color, RES_COLOR_LIST_HEADING);
}

// No results: the header alone; every line rectangle empty, no arrows.
// The header is (y mod 17) - 1 taller and line 0 starts under it.
// Catches: stale rectangles left for the mouse code, lines recorded for
// rows that do not exist.
TEST_F(Panel, NoResultsDrawsTheHeaderAndEmptyRectangles)
{
    g_res_panel_row_rects[3] = {1, 2, 3, 4};
    build(20, 40);
    EXPECT_EQ(out.header.shown, 1);
    EXPECT_EQ(out.header.bottom, 40 + 21 + 40 % 17 - 1);
    res_panel_record_rects(out);
    for (int i = 0; i < RES_PANEL_LINES; i++) {
        EXPECT_EQ(g_res_panel_row_rects[i].top, -1) << i;
        EXPECT_EQ(g_res_panel_row_rects[i].bottom, -2) << i;
    }
    EXPECT_EQ(g_res_panel_up_arrow.top, 0);
    EXPECT_EQ(g_res_panel_up_arrow.bottom, -1);
    EXPECT_EQ(g_res_panel_down_arrow.bottom, -1);
    EXPECT_EQ(g_res_panel_button.bottom, -1);

    line("4HN+1,a,b,c,d,");
    build(20, 40);
    res_panel_record_rects(out);
    EXPECT_EQ(g_res_panel_row_rects[0].top, out.header.bottom);
    EXPECT_EQ(g_res_panel_row_rects[0].bottom, out.header.bottom + 21);
    EXPECT_EQ(g_res_panel_row_rects[1].top, -1);
}

// Corrupt counts and indexes stay inside the tables. Catches: a row count
// above 16 read past the rows, an own row out of range marking a line.
TEST_F(Panel, CountsAndIndexesAreBounded)
{
    line("4HN+1,a,b,c,d,");
    g_res_result_row_count = 40;
    g_res_own_row = 99;
    g_res_selected_row = 200;
    build();
    int shown = 0;
    for (const ResPanelLine &l : out.lines)
        shown += l.shown;
    EXPECT_EQ(shown, 1) << "only the row that holds a result";

    // The movie window's panel: 350 wide at the bottom, its selected record's rows.
    BoardRecord record{};
    for (ResultRow &r : record.rows)
        res_clear_row(r);
    record.rows[0] = g_res_result_rows[0];
    record.row_count = -5;
    g_movie_selected_record = &record;
    res_panel_input_from_state(in, 0, 0);
    in.client_bottom = 500;
    res_panel_build_layout(in, out);
    EXPECT_EQ(out.panel.top, 500 - 372);
    EXPECT_EQ(out.panel.right, 350);
    EXPECT_EQ(out.lines[0].shown, 0) << "a negative row count shows nothing";
    record.row_count = 99;
    record.own_row = 1000;
    res_panel_build_layout(in, out);
    EXPECT_EQ(out.lines[0].shown, 1);
    g_movie_selected_record = nullptr;
}

// A board-a-match team event's records from the own team's side: a won
// board "1", a push "--", a half "1/2"; paging arrows by the event's end.
// Catches: the records' texts shown raw, the other team's text in the own
// column, results shown to a player while the match runs, arrows shown
// with nothing to page to.
TEST_F(Panel, TeamEventRecordsAndPagingArrows)
{
    enter_event(2, 1);
    event.boards = 32;
    event.run_state = 1;
    match_create_board_records();
    ASSERT_NE(g_movie_list_first_record, nullptr);
    BoardRecord *r = g_movie_list_first_record;
    const char *first[3] = {"2", "--", "1"}, *second[3] = {"", "--", ""};
    for (int i = 0; i < 3; i++, r = r->next) {
        r->rows[0] = {};
        res_read_result_text("4HN=", r->rows[0]);
        util_copy_text(r->rows[0].names[0], RES_NAME_SIZE, "4HN=");
        util_copy_text(r->imps_first, RES_IMPS_TEXT_SIZE, first[i]);
        util_copy_text(r->imps_second, RES_IMPS_TEXT_SIZE, second[i]);
    }
    g_net_own_seat = -1; // watching
    build();
    ASSERT_TRUE(in.bam);
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(0, 5), "1");
    EXPECT_EQ(cell(0, 6), "");
    EXPECT_EQ(cell(1, 5), "--");
    EXPECT_EQ(cell(1, 6), "--");
    EXPECT_EQ(cell(2, 5), "1/2");
    EXPECT_EQ(out.lines[3].shown, 0) << "a record without results";
    EXPECT_EQ(out.up_arrow.bottom, -1) << "nothing above board 1";
    EXPECT_GT(out.down_arrow.bottom, out.down_arrow.top) << "boards 17-32 below";

    // Seated for the second team (East in the open room) after the match.
    event.run_state = 4;
    g_net_own_seat = 4;
    build();
    EXPECT_EQ(cell(0, 5), "");
    EXPECT_EQ(cell(0, 6), "1");
    // While the match runs a player sees no board results.
    event.run_state = 1;
    build();
    EXPECT_EQ(cell(0, 5), "");
    EXPECT_EQ(cell(0, 6), "");

    // Listing from board 17 of 32: an arrow up, none down.
    BoardRecord *top = g_res_board_records;
    while (top && top->board_number != 17)
        top = top->next;
    ASSERT_NE(top, nullptr);
    g_movie_list_first_record = top;
    g_res_panel_hover_item = RES_PANEL_ITEM_UP;
    build();
    EXPECT_GT(out.up_arrow.bottom, out.up_arrow.top);
    EXPECT_EQ(out.up_color, RES_COLOR_MOUSE_OVER);
    EXPECT_EQ(out.down_arrow.bottom, -1);

    // The team totals beside the room button (watching: team view).
    g_net_own_seat = -1;
    g_rules_ns_total = 5;
    g_rules_ew_total = 2;
    util_copy_text(g_lin_team1_name, sizeof g_lin_team1_name, "Lions");
    util_copy_text(g_lin_team2_name, sizeof g_lin_team2_name, "Tigers");
    build();
    EXPECT_STREQ(out.team_boxes[0].left_text, "Lions:");
    EXPECT_STREQ(out.team_boxes[0].right_text, "2.5 Bds");
    EXPECT_STREQ(out.team_boxes[1].right_text, "1.0 Bd");
    EXPECT_STREQ(out.button_text, "Other Room");
    EXPECT_GT(out.button.bottom, out.button.top);
    g_lin_team1_name[0] = g_lin_team2_name[0] = 0;
}

// Every seat in either room after the match: the first team sits
// North-South in the open room and East-West in the closed room, and the
// viewer's own team comes first. Catches: the team found from the seat
// alone or from the room alone, one seat of a partnership put in the other
// team.
TEST_F(Panel, TeamRecordsOwnTeamFirstFromEverySeatAndRoom)
{
    enter_event(2, 1);
    event.boards = 16;
    event.run_state = 4;
    match_create_board_records();
    BoardRecord *r = g_movie_list_first_record;
    ASSERT_NE(r, nullptr);
    r->rows[0] = {};
    res_read_result_text("4HN=", r->rows[0]);
    util_copy_text(r->rows[0].names[0], RES_NAME_SIZE, "4HN=");
    util_copy_text(r->imps_first, RES_IMPS_TEXT_SIZE, "2");    // the first team won the board
    util_copy_text(r->imps_second, RES_IMPS_TEXT_SIZE, "1");   // half a board
    for (int room = 0; room <= 1; room++)
        for (int seat = 1; seat <= 4; seat++) {
            SCOPED_TRACE(::testing::Message() << "seat " << seat << " in room " << room);
            g_trn_match_result_flag = room;
            g_net_own_seat = seat;
            build();
            const bool north_south = seat == 1 || seat == 3;
            const bool first_team = north_south == (room == 0);
            EXPECT_EQ(cell(0, 5), first_team ? "1" : "1/2");
            EXPECT_EQ(cell(0, 6), first_team ? "1/2" : "1");
        }
}

} // namespace

namespace {

// Catches: the event's name, director, form or scoring missing above the
// movie window's list in tournament play, or drawn in the table window.
TEST_F(Panel, EventTitleAboveTheMovieWindowsList)
{
    TourneyRecord t = {};
    snprintf(t.name, sizeof t.name, "Evening Pairs");
    snprintf(t.host, sizeof t.host, "bob");
    t.kind = 1;
    t.scoring = 1;
    res_panel_input_from_state(in, 0, 0);
    in.tourney = &t;
    in.in_tourney_play = 1;
    in.client_right = 700;
    in.client_bottom = 490;
    res_panel_build_layout(in, out);
    ASSERT_EQ(1, out.title.shown);
    EXPECT_STREQ("Evening Pairs", out.title.left_text);
    EXPECT_STREQ("", out.title.right_text);
    EXPECT_STREQ("Director: bob", out.info[0]);
    EXPECT_STREQ("Form: Pairs", out.info[1]);
    EXPECT_STREQ("Type: Matchpoints", out.info[2]);
    EXPECT_LT(out.info_top + 3 * RES_PANEL_LINE_HEIGHT, out.panel.top) << "the lines stand above the list";
    t.kind = 2;
    t.scoring = 5;
    res_panel_build_layout(in, out);
    EXPECT_STREQ("Form: Teams", out.info[1]);
    EXPECT_STREQ("Type: Swiss (20 VP Scale)", out.info[2]);
    in.x = 20;
    res_panel_build_layout(in, out);
    EXPECT_EQ(0, out.title.shown);
}

} // namespace

namespace {

// Catches: a pairs event's records showing the field's result ("0%") in
// place of the record's texts; a finished event's standing missing, or its
// place line not filled; the server's status texts not taking the standing's
// place while the event runs.
TEST_F(Panel, PairsEventRecordsAndStanding)
{
    enter_event(1, 1);
    event.boards = 2;
    event.run_state = 1;
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 7;
    g_net_own_seat = 1;
    match_create_board_records();
    BoardRecord *r = g_movie_list_first_record;
    ASSERT_NE(r, nullptr);
    r->rows[0] = {};
    res_read_result_text("4HN=", r->rows[0]);
    util_copy_text(r->rows[0].names[0], RES_NAME_SIZE, "4HN=");
    r->row_count = 1;
    r->own_row = 0;
    util_copy_text(r->imps_first, RES_IMPS_TEXT_SIZE, "7");
    build();
    ASSERT_EQ(out.lines[0].shown, 1);
    EXPECT_EQ(cell(0, 5), "7");
    r->imps_first[0] = 0;
    build();
    EXPECT_EQ(cell(0, 5), "");

    util_copy_text(event.standing_score, sizeof event.standing_score, "57.3%");
    util_copy_text(event.standing_rank, sizeof event.standing_rank, "3");
    util_copy_text(event.standing_pairs, sizeof event.standing_pairs, "12");
    event.my_state = 2;
    res_panel_input_from_state(in, 0, 0);
    in.client_right = 700;
    in.client_bottom = 490;
    in.status1 = "Round 2";
    in.status2 = "Board 5";
    res_panel_build_layout(in, out);
    EXPECT_EQ(0, out.standing_shown) << "the event still runs";
    EXPECT_EQ(1, out.status_shown);
    EXPECT_STREQ("Round 2", out.standing[0]);
    EXPECT_STREQ("Board 5", out.standing[1]);
    event.run_state = 4;
    res_panel_build_layout(in, out);
    ASSERT_EQ(1, out.standing_shown);
    EXPECT_EQ(0, out.status_shown);
    EXPECT_STREQ("Your score: 57.3%", out.standing[0]);
    EXPECT_STREQ("Place 3 of 12", out.standing[1]);
    EXPECT_LT(out.standing_top + 2 * RES_PANEL_LINE_HEIGHT, out.panel.top) << "above the list";
    EXPECT_GT(out.standing_top, out.title.rect.bottom) << "below the event's name";
    EXPECT_STREQ("", out.info[0]) << "the standing takes the event's lines' place";
}

} // namespace
