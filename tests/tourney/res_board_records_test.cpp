// The board records: made from the current board, appended or replacing an
// event's board, loaded and stored; the team-match table results and the
// team totals.
#include "tests/tourney/results_fixture.h"

namespace {

using BoardRecords = ResultsTest;

int list_length()
{
    int n = 0;
    for (const BoardRecord *r = g_res_board_records; r; r = r->next)
        n++;
    return n;
}

BoardRecord *record_of_board(int board)
{
    for (BoardRecord *r = g_res_board_records; r; r = r->next)
        if (r->board_number == board)
            return r;
    return nullptr;
}

struct DealTextCase {
    const char *text;
    int vul_ns, vul_ew, board;
};

// Catches: the dealer and vulnerability mapped to the wrong board, the
// search starting at the first character, a text without "md|" not board 1.
TEST_F(BoardRecords, FirstBoardNumberComesFromDealerAndVulnerability)
{
    const DealTextCase cases[] = {
        {"pn|a,b,c,d|md|3SAK", 0, 0, 1},   // North deals, nobody vulnerable
        {"xmd|2SAK", 1, 1, 4},             // West deals, both vulnerable
        {"xmd|4SAK", 1, 0, 2},             // East deals, North-South vulnerable
        {"xmd|1", 0, 1, 3},                // South deals, East-West vulnerable
        {"md|4SAK", 0, 0, 1},              // at the first character: not seen
        {"qx|o1|pn|a,b,c,d|st||md|4S", 0, 0, 1},   // past 20 characters
        {"", 0, 0, 1},
    };
    for (const DealTextCase &c : cases)
        EXPECT_EQ(res_board_from_deal_text(c.text, c.vul_ns, c.vul_ew), c.board) << c.text;
}

// Catches: the current rows, comments or own row not copied into the
// record; the second record not appended after the current one with the
// next board number; a given board number ignored.
TEST_F(BoardRecords, RecordsOfTheTableAppendInOrder)
{
    util_copy_text(g_lin_movie_text, 100, "pn|a,b,c,d|md|3SAK");
    seat(1, 3, "me");
    const std::string m1 = "\x0f(4SN=,me,b,c,d,open text";
    res_parse_result_line(m1.c_str(), 0);
    g_res_result_key = 77;
    BoardRecord *first = res_create_board_record(-1, 0, 0, 0, nullptr, -1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(g_res_board_records, first);
    EXPECT_EQ(g_res_current_board_record, first);
    EXPECT_EQ(first->key, 77);
    EXPECT_EQ(first->board_number, 1);
    EXPECT_EQ(first->row_count, 1);
    EXPECT_EQ(first->own_row, 0);
    EXPECT_EQ(first->rows[0].score, 420);
    ASSERT_NE(first->comments[0], nullptr);
    EXPECT_STREQ(first->comments[0], "open text");
    EXPECT_STREQ(first->deal_text, "pn|a,b,c,d|md|3SAK");

    BoardRecord *second = res_create_board_record(5, -1, 1, 0, "md|1", -1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->next, second);
    EXPECT_EQ(second->previous, first);
    EXPECT_EQ(second->board_number, 2);
    EXPECT_EQ(second->row_count, 0);
    EXPECT_EQ(second->rows[0].strain, -1);
    EXPECT_STREQ(second->deal_text, "md|1");
    BoardRecord *third = res_create_board_record(6, -1, 0, 0, "", 9);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->board_number, 9);
    EXPECT_EQ(list_length(), 3);
}

// Catches: a record of an event board appended instead of replacing the old
// record, the links or the window cursors left on the freed record, and a
// record of a board outside the event left allocated (the leak checker
// reports it).
TEST_F(BoardRecords, EventRecordReplacesItsBoardInPlace)
{
    enter_event(1);
    match_create_board_records();
    ASSERT_EQ(list_length(), 64);
    EXPECT_EQ(g_movie_list_first_record, g_res_board_records);
    BoardRecord *old = record_of_board(5);
    g_movie_shown_record = old;
    g_movie_selected_record = old;
    g_res_result_key = 5;
    line("3NN=,a,b,c,d,");
    BoardRecord *made = res_create_board_record(-1, 0, 0, 0, nullptr, -1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(list_length(), 64);
    EXPECT_EQ(record_of_board(5), made);
    EXPECT_EQ(record_of_board(4)->next, made);
    EXPECT_EQ(record_of_board(6)->previous, made);
    EXPECT_EQ(g_movie_shown_record, made);
    EXPECT_EQ(g_movie_selected_record, made);
    EXPECT_EQ(g_res_current_board_record, made);
    EXPECT_EQ(made->rows[0].score, 400);

    g_res_result_key = 70;
    EXPECT_EQ(res_create_board_record(-1, 0, 0, 0, nullptr, -1), nullptr);
    EXPECT_EQ(list_length(), 64);
    EXPECT_EQ(g_res_current_board_record, made);

    // Registered in the event: clearing changes nothing.
    event.my_state = 2;
    EXPECT_EQ(res_clear_board_record_list(), 0);
    EXPECT_EQ(made->rows[0].score, 400);
    event.my_state = 0;
    EXPECT_EQ(res_clear_board_record_list(), 1);
    EXPECT_EQ(list_length(), 64);
    EXPECT_EQ(made->rows[0].strain, -1);
    EXPECT_EQ(g_movie_shown_record, nullptr);
}

// Catches: a team result for a board scored into the wrong room (the
// marker '%' names the closed room), the IMPs text or the team totals
// wrong, the current board's rows overwritten by another board's result.
TEST_F(BoardRecords, TeamResultsFillTheRoomsAndTotalTheTeams)
{
    enter_event(2);
    match_create_board_records();
    g_deal_vul_ns = 1;   // board 2: North-South vulnerable
    g_res_result_key = 2;
    res_create_board_record(-1, 0, 0, 0, nullptr, -1);
    BoardRecord *board2 = record_of_board(2);
    ASSERT_NE(board2, nullptr);
    EXPECT_EQ(board2->key, 2);

    g_deal_vul_ns = 0;
    g_res_result_key = 0;
    g_res_result_row_count = 2;
    res_clear_row(g_res_result_rows[0]);
    g_res_result_rows[0].score = 1234;
    util_copy_text(g_res_result_comments[0], RES_COMMENT_SIZE, "mine");

    match_apply_table_result("\x0f*2,%4SN-1", 2);   // closed room: -100
    match_apply_table_result("\x0f*2,o4SN=", 2);    // open room: +620
    EXPECT_EQ(board2->rows[0].score, 620);
    EXPECT_EQ(board2->rows[1].score, -100);
    EXPECT_STREQ(board2->imps_first, "12");
    EXPECT_STREQ(board2->imps_second, "");
    EXPECT_EQ(g_rules_ns_total, 12);
    EXPECT_EQ(g_rules_ew_total, 0);
    // The board on the table is back.
    EXPECT_EQ(g_res_result_rows[0].score, 1234);
    EXPECT_STREQ(g_res_result_comments[0], "mine");
    EXPECT_EQ(g_deal_vul_ns, 0);

    // A key no record has, or no key at all, changes nothing.
    match_apply_table_result("\x0f*44,o4SN=", 2);
    match_apply_table_result("\x0f*", 2);
    match_apply_table_result("\x0f*2", 2);
    EXPECT_EQ(g_rules_ns_total, 12);
}

// Catches: a push not "--" for both teams; board-a-match totals not in half
// boards (2 for a won board, 1 each for a push).
TEST_F(BoardRecords, PushesAndBoardAMatchTotals)
{
    enter_event(2, 1);
    match_create_board_records();
    BoardRecord *b1 = record_of_board(1), *b2 = record_of_board(2);
    b1->rows[0].strain = b1->rows[1].strain = 0;
    b1->rows[0].score = b1->rows[1].score = 400;
    b2->rows[0].strain = b2->rows[1].strain = 0;
    b2->rows[0].score = 420;
    b2->rows[1].score = -50;
    match_update_team_totals(1);
    EXPECT_STREQ(b1->imps_first, "--");
    EXPECT_STREQ(b1->imps_second, "--");
    EXPECT_EQ(g_rules_ns_total, 1);
    EXPECT_EQ(g_rules_ew_total, 1);
    match_update_team_totals(2);
    EXPECT_STREQ(b2->imps_first, "2");
    EXPECT_EQ(g_rules_ns_total, 3);
    EXPECT_EQ(g_rules_ew_total, 1);

    // Under IMPs a push adds nothing and 470 is 10 IMPs.
    event.scoring = 0;
    match_update_team_totals(1);
    match_update_team_totals(2);
    EXPECT_STREQ(b2->imps_first, "10");
    EXPECT_EQ(g_rules_ns_total, 10);
    EXPECT_EQ(g_rules_ew_total, 0);
}

// Catches: a table result outside events not rescored across the field or
// the running totals not rebuilt from the records' own rows.
TEST_F(BoardRecords, TableResultRescoresTheFieldOutsideEvents)
{
    g_net_table_kind = 7;
    seat(1, 3, "me");
    line("4SN=,me,b,c,d,");
    g_res_result_key = 31;
    res_create_board_record(-1, 0, 0, 0, nullptr, -1);
    g_res_result_key = 0;
    match_apply_table_result("\x0f>31,x3SN+1,x,b,c,d,", 2);   // 170 against 420
    const BoardRecord *r = g_res_board_records;
    ASSERT_EQ(r->row_count, 2);
    EXPECT_EQ(r->rows[r->own_row].score, 420);
    EXPECT_FLOAT_EQ(r->rows[r->own_row].ns_result, 100);
    EXPECT_EQ(g_rules_ns_total, 10000);
    EXPECT_EQ(g_rules_ew_total, 0);
    EXPECT_EQ(g_res_boards_scored, 1);
}

} // namespace

namespace {

// Catches: a team's players put in the wrong room or seat, the second team
// not sitting East-West in the open room, an over-long piece copied whole,
// a short list reading past its end.
TEST_F(BoardRecords, TeamListSeatsBothTeamsInBothRooms)
{
    enter_event(2);
    util_copy_text(event.teams, sizeof event.teams, "Lions~ann~bob~cid~dan~Tigers~eve~fay~gus~hal");
    match_create_board_records();
    EXPECT_STREQ(g_lin_team1_name, "Lions");
    EXPECT_STREQ(g_lin_team2_name, "Tigers");
    EXPECT_STREQ(lin_player_name(0, 3), "ann");
    EXPECT_STREQ(lin_player_name(0, 1), "bob");
    EXPECT_STREQ(lin_player_name(1, 4), "cid");
    EXPECT_STREQ(lin_player_name(1, 2), "dan");
    EXPECT_STREQ(lin_player_name(1, 3), "eve");
    EXPECT_STREQ(lin_player_name(1, 1), "fay");
    EXPECT_STREQ(lin_player_name(0, 4), "gus");
    EXPECT_STREQ(lin_player_name(0, 2), "hal");

    const std::string list = "An extremely long team name~" + std::string(60, 'p') + "~x";
    match_split_team_list(list.c_str());
    EXPECT_STREQ(g_lin_team1_name, "An extremely long t");
    EXPECT_EQ(strlen(lin_player_name(0, 3)), 40u);
    EXPECT_STREQ(lin_player_name(0, 1), "x");
    EXPECT_STREQ(lin_player_name(1, 4), "cid");   // the list ended: the rest stays
}

} // namespace
