// The other room's result box texts beside the team lines, and the result
// page's helpers: the player named for a seat, the dummy seat, a board's own
// score appended to a score line; the declarer found in the auction.
#include "tests/tourney/results_fixture.h"

#include "tourney/match_other_room_rules.h"
#include "tourney/res_declarer.h"
#include "tests/support/declarer_cases.h"

namespace {

enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4, NT = 0, S = 1, H = 2, D = 3, C = 4 };

OtherRoomTextInput input(int room, int level, int strain, int declarer, int doubling, int tricks, int vul_ns = 0,
                         int vul_ew = 0)
{
    OtherRoomTextInput in;
    in.other_room = room;
    in.result.tricks_needed = level > 0 ? level + 6 : 0;
    in.result.strain = strain;
    in.result.declarer = declarer;
    in.result.doubling = doubling;
    in.result.tricks = tricks;
    in.result.vul_ns = vul_ns;
    in.result.vul_ew = vul_ew;
    return in;
}

// Catches: the label not following the room (closed/open swapped), the
// notrump word missing after the level, the sign left out or of the wrong
// suit or colour (hearts and diamonds red), "x"/"xx" swapped, the
// declarer's initial of the wrong seat, over- and undertricks miscounted or
// unsigned, the score taken from North-South instead of the declarer's side
// or with the wrong vulnerability, and the colour pair given to the wrong
// team (the first team sits North-South in the open room, East-West in the
// closed room).
TEST(OtherRoomText, ContractResultScoreAndColours)
{
    struct Case {
        const char *what;
        OtherRoomTextInput in;
        const char *head;
        int sign, red;
        const char *tail, *score;
        int pair;
    } cases[] = {
        // 4S by North, eleven tricks, not vulnerable: 120 + 300 + 30 = 450.
        {"4S N +1", input(1, 4, S, NORTH, 0, 11), "Closed Room: 4", S, 0, " N +1", " +450",
         OTHER_ROOM_PAIR_SECOND},
        {"4S N +1 open", input(0, 4, S, NORTH, 0, 11), "Open Room: 4", S, 0, " N +1", " +450",
         OTHER_ROOM_PAIR_FIRST},
        // 3NT by East, East-West vulnerable: 100 + 500 = 600.
        {"3NT E =", input(0, 3, NT, EAST, 0, 9, 0, 1), "Open Room: 3NT", 0, 0, " E =", " +600",
         OTHER_ROOM_PAIR_SECOND},
        // 4H doubled by West, two down vulnerable: 200 + 300 = 500.
        {"4Hx W -2", input(1, 4, H, WEST, 2, 8, 1, 1), "Closed Room: 4", H, 1, "x W -2", " -500",
         OTHER_ROOM_PAIR_FIRST},
        // 2D redoubled by South, made: 160 + 300 + 100 = 560.
        {"2Dxx S =", input(1, 2, D, SOUTH, 4, 8), "Closed Room: 2", D, 1, "xx S =", " +560",
         OTHER_ROOM_PAIR_SECOND},
        // 5C by South one down, North-South vulnerable: -100.
        {"5C S -1", input(0, 5, C, SOUTH, 0, 10, 1, 0), "Open Room: 5", C, 0, " S -1", " -100",
         OTHER_ROOM_PAIR_FIRST},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OtherRoomText out;
        match_other_room_text(c.in, out);
        EXPECT_EQ(1, out.shown);
        EXPECT_EQ(0, out.passed_out);
        EXPECT_STREQ(c.head, out.head);
        EXPECT_EQ(c.sign, out.sign);
        EXPECT_EQ(c.red, out.sign_red);
        EXPECT_STREQ(c.tail, out.tail);
        EXPECT_STREQ(c.score, out.score);
        EXPECT_EQ(c.pair, out.colour_pair);
    }
}

// Catches: a passed-out board shown with a level, a sign, a declarer or a
// score, or in a team's colours; the tournament label not used in an
// event; a board without a result (no strain) or without a level drawn.
TEST(OtherRoomText, PassedOutLabelsAndNothingToShow)
{
    OtherRoomTextInput passed = input(1, 0, NT, 0, 0, 0);
    passed.passed_out = "Passed out";
    OtherRoomText out;
    match_other_room_text(passed, out);
    EXPECT_EQ(1, out.shown);
    EXPECT_EQ(1, out.passed_out);
    EXPECT_STREQ("Closed Room: Passed out", out.head);
    EXPECT_EQ(0, out.sign);
    EXPECT_STREQ("", out.tail);
    EXPECT_STREQ("", out.score);
    EXPECT_EQ(OTHER_ROOM_PAIR_PASSED, out.colour_pair);

    OtherRoomTextInput event = input(1, 1, NT, NORTH, 0, 7);
    event.in_tourney = 1;
    event.label_tourney = "Other Room";
    event.notrump = "SA";
    match_other_room_text(event, out);
    EXPECT_STREQ("Other Room: 1SA", out.head);
    EXPECT_STREQ(" +90", out.score);

    OtherRoomTextInput none = input(1, 4, S, NORTH, 0, 10);
    none.result.strain = -1;
    match_other_room_text(none, out);
    EXPECT_EQ(0, out.shown);
    OtherRoomTextInput no_level = input(1, 4, S, NORTH, 0, 10);
    no_level.result.tricks_needed = 3;   // level -3
    match_other_room_text(no_level, out);
    EXPECT_EQ(0, out.shown);
    OtherRoomTextInput no_declarer = input(1, 4, S, 0, 0, 10);
    match_other_room_text(no_declarer, out);
    EXPECT_EQ(0, out.shown);
}

// Catches: a label drawn in a money room, the score not turned to the own
// side when the other side declared, a money room's box in the first
// team's colours.
TEST(OtherRoomText, MoneyRoomScoreFromTheOwnSide)
{
    OtherRoomTextInput in = input(1, 4, S, NORTH, 0, 10);
    in.money_room = 1;
    in.own_seat = WEST;
    OtherRoomText out;
    match_other_room_text(in, out);
    EXPECT_STREQ(": 4", out.head);
    EXPECT_STREQ(" -420", out.score);
    EXPECT_EQ(OTHER_ROOM_PAIR_SECOND, out.colour_pair);
    in.own_seat = SOUTH;
    match_other_room_text(in, out);
    EXPECT_STREQ(" +420", out.score);
}

// Catches: the score kept when it would pass the window's right edge less
// 10 pixels, or dropped while it fits.
TEST(OtherRoomText, ScoreLeftOutPastTheRightEdge)
{
    EXPECT_EQ(1, match_other_room_score_fits(700, 90, 800));
    EXPECT_EQ(0, match_other_room_score_fits(700, 91, 800));
}

struct ResultPage : ResultsTest {
    void SetUp() override
    {
        ResultsTest::SetUp();
        g_res_selected_row = -1;
        g_res_result_row_count = 0;
        g_res_declarer = 0;
    }
    void TearDown() override
    {
        g_res_current_board_record = nullptr;
        g_res_selected_row = -1;
        ResultsTest::TearDown();
    }
    void online_results(int kind)
    {
        g_net_online = 1;
        g_lobby_view = -40;
        g_net_table_kind = kind;
    }
    static void row(int index, int level, int strain, int declarer)
    {
        ResultRow &r = g_res_result_rows[index];
        res_clear_row(r);
        r.level = level;
        r.strain = strain;
        r.declarer = declarer;
        if (g_res_result_row_count <= index)
            g_res_result_row_count = index + 1;
    }
};

// Catches: dummy taken as the declarer himself or his left-hand opponent,
// the selected row ignored for the table's contract, a row without a result
// giving a dummy, and the dummy shown outside the online result view of a
// pairs or IMP table.
TEST_F(ResultPage, DummyIsTheDeclarersPartner)
{
    online_results(7);
    g_res_declarer = EAST;
    EXPECT_EQ(1, res_is_dummy_seat(WEST));
    EXPECT_EQ(0, res_is_dummy_seat(EAST));
    EXPECT_EQ(0, res_is_dummy_seat(NORTH));
    row(0, 4, S, NORTH);
    g_res_selected_row = 0;
    EXPECT_EQ(1, res_is_dummy_seat(SOUTH));
    EXPECT_EQ(0, res_is_dummy_seat(WEST));
    row(1, 0, -1, 0);
    g_res_selected_row = 1;
    EXPECT_EQ(0, res_is_dummy_seat(SOUTH));
    EXPECT_EQ(0, res_is_dummy_seat(NORTH));

    g_res_selected_row = 0;
    g_net_table_kind = 8;
    EXPECT_EQ(1, res_is_dummy_seat(SOUTH));
    for (int kind : {5, 4})
        for (int view : {-40, -4}) {
            g_net_table_kind = kind;
            g_lobby_view = view;
            EXPECT_EQ(0, res_is_dummy_seat(SOUTH)) << kind << " " << view;
        }
    online_results(7);
    g_net_online = 0;
    EXPECT_EQ(0, res_is_dummy_seat(SOUTH));
    EXPECT_EQ(0, res_is_dummy_seat(0));
    EXPECT_EQ(0, res_is_dummy_seat(5));
}

// Catches: the selected row's player not preferred, the table's player not
// used without a selection, the seat's own name not the last resort, and a
// name copied past the caller's buffer.
TEST_F(ResultPage, SeatPlayerNameFallsBackToTheTableAndTheSeat)
{
    char name[RES_NAME_SIZE + 5];
    res_seat_player_name(WEST, name, sizeof name);
    EXPECT_STREQ("West", name);
    util_copy_text(g_srv_player_names[12], sizeof g_srv_player_names[12], "tablewest");
    g_srv_table_seats[WEST] = 12;
    res_seat_player_name(WEST, name, sizeof name);
    EXPECT_STREQ("tablewest", name);
    row(0, 3, NT, NORTH);
    util_copy_text(g_res_result_rows[0].names[WEST], RES_NAME_SIZE, "rowwest");
    res_seat_player_name(WEST, name, sizeof name);
    EXPECT_STREQ("tablewest", name) << "no row is selected";
    g_res_selected_row = 0;
    res_seat_player_name(WEST, name, sizeof name);
    EXPECT_STREQ("rowwest", name);
    char small[4];
    res_seat_player_name(WEST, small, sizeof small);
    EXPECT_STREQ("row", small);
    res_seat_player_name(0, name, sizeof name);
    EXPECT_STREQ("", name);
    g_srv_table_seats[WEST] = 0;
}

// Catches: the percentage not cut to its integer part at a pairs table, a
// positive IMP score without its '+', a zero not shown as "--", the other
// side's result appended, something appended without a record, and the
// line's buffer overrun.
TEST_F(ResultPage, BoardScoreAppendedToTheLine)
{
    static BoardRecord record;
    record = BoardRecord{};
    record.own_row = 0;
    record.row_count = 1;
    record.rows[0].ns_result = 62.5f;
    record.rows[0].ew_result = 37.5f;
    char line[100] = "We: 55.0%";
    res_append_board_score(line, sizeof line, 0);
    EXPECT_STREQ("We: 55.0%", line) << "no current record";
    g_res_current_board_record = &record;
    g_net_table_kind = 7;
    res_append_board_score(line, sizeof line, 0);
    EXPECT_STREQ("We: 55.0% (62%)", line);
    snprintf(line, sizeof line, "They: 45.0%%");
    res_append_board_score(line, sizeof line, 1);
    EXPECT_STREQ("They: 45.0% (37%)", line);

    g_net_table_kind = 8;
    struct {
        float value;
        const char *text;
    } imps[] = {{3.5f, "x (+3.5)"}, {0.0f, "x (--)"}, {-2.5f, "x (-2.5)"}};
    for (const auto &c : imps) {
        record.rows[0].ns_result = c.value;
        snprintf(line, sizeof line, "x");
        res_append_board_score(line, sizeof line, 0);
        EXPECT_STREQ(c.text, line);
    }
    char tight[8] = "We: 50";
    res_append_board_score(tight, sizeof tight, 0);
    EXPECT_EQ('\0', tight[7]);
    EXPECT_STREQ("We: 50 ", tight);
}

} // namespace

namespace {

// The grid column of a seat (West, North, East, South).
int column_of(int seat)
{
    return seat == WEST ? 1 : seat == NORTH ? 2 : seat == EAST ? 3 : 4;
}

// Every dealer with every auction: the declarer is the first player of
// the side that won the contract to name its strain, whoever bid it last.
// Catches: the last bidder taken as declarer, a strain named by the other
// side counted, the search missing a call in the row after the dealer's
// (the dealer's column wraps from South to West), a side taken as fixed
// seats.
TEST(Declarer, FirstOfTheSideToNameTheStrainForEveryDealer)
{
    using namespace declarer_cases;
    for (const DeclarerCase &c : kCases)
        for (int dealer = 1; dealer <= 4; dealer++) {
            SCOPED_TRACE(::testing::Message() << c.what << ", dealer " << dealer);
            memset(g_deal_auction_grid, 0, sizeof g_deal_auction_grid);
            int last_bidder = 0, strain = -1, index = column_of(dealer) - 1;
            for (int k = 0; k < 12 && c.calls[k]; k++, index++) {
                const char *call = c.calls[k];
                const int seat = seat_after(dealer, k);
                AuctionCell cell{0, 1};
                if (call[0] != 'p') {
                    strain = (int)(strchr("NSHDC", call[1]) - "NSHDC");
                    cell = AuctionCell{call[0] - '0', strain};
                    last_bidder = seat;
                }
                deal_set_auction_cell(index / 4 + 1, index % 4 + 1, cell);
            }
            g_deal_auction_round = index / 4 + 1;   // the cursor: the cell the next call fills
            EXPECT_EQ(seat_after(dealer, c.declarer_offset), res_find_declarer(last_bidder, strain));
        }
}

} // namespace
