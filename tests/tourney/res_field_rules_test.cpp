// Result lines into rows, the field's matchpoints and IMPs, the order of the
// rows, the running totals and a broadcast match's per-room results.
// Expected scores follow the duplicate scoring table; the field results are
// worked by hand in the comments.
#include "tests/tourney/results_fixture.h"

namespace {

using FieldResults = ResultsTest;

// Catches: a field split one comma off, names or comment taken from the
// wrong field, a contract misread from the result text.
TEST_F(FieldResults, ResultLineGivesContractNamesAndComment)
{
    line("3NN=,ann,bob,cid,dan,well played, thanks");
    ASSERT_EQ(g_res_result_row_count, 1);
    const ResultRow &row = g_res_result_rows[0];
    EXPECT_EQ(row.level, 3);
    EXPECT_EQ(row.strain, 0);
    EXPECT_EQ(row.declarer, 3);
    EXPECT_EQ(row.doubling, 0);
    EXPECT_EQ(row.tricks, 9);
    EXPECT_EQ(row.score, 400);   // 3NT made, not vulnerable
    EXPECT_STREQ(row.names[0], "3NN=");
    EXPECT_STREQ(row.names[1], "ann");
    EXPECT_STREQ(row.names[2], "bob");
    EXPECT_STREQ(row.names[3], "cid");
    EXPECT_STREQ(row.names[4], "dan");
    EXPECT_STREQ(g_res_result_comments[0], "well played, thanks");
    EXPECT_FLOAT_EQ(row.ns_result, 0);
}

// Catches: unbounded copies of names and comments (the sanitizer reports
// them), and a short line read past its end.
TEST_F(FieldResults, LongFieldsAreCutAndShortLinesStayInside)
{
    const std::string comment(5000, 'c');
    line("4SN=,abcdefghijklmnop,b,c,d," + comment);
    EXPECT_STREQ(g_res_result_rows[0].names[1], "abcdefghij");
    EXPECT_EQ(strlen(g_res_result_comments[0]), 2999u);
    line("2HS");
    EXPECT_EQ(g_res_result_row_count, 2);
    EXPECT_EQ(g_res_result_rows[1].tricks, 8);
    EXPECT_STREQ(g_res_result_rows[1].names[4], "");
    EXPECT_STREQ(g_res_result_comments[1], "");
}

struct TextCase {
    const char *text;
    int vul_ns, vul_ew;
    int strain, level, declarer, doubling, tricks, score;
};

// Catches: a strain or declarer letter misread, lower-case letters refused,
// doubled and redoubled confused, over- and undertricks added the wrong
// way, an East-West score not turned to North-South's view, trick counts
// past 13 or below 0 taken as they stand, a non-result taken as a contract.
TEST_F(FieldResults, ResultTextsScoreFromNorthSouthsView)
{
    const TextCase cases[] = {
        // 4H doubled by East down 2, not vulnerable: 300 to NS.
        {"4hEx-2", 0, 0, 2, 4, 4, 2, 8, 300},
        // The same vulnerable: 500 to NS.
        {"4hEx-2", 0, 1, 2, 4, 4, 2, 8, 500},
        // 4S redoubled by South +1, not vulnerable: 480 + 300 + 100 + 200.
        {"4SSxx+1", 0, 0, 1, 4, 1, 4, 11, 1080},
        // 6C by West made, not vulnerable: 120 + 300 + 500 to EW.
        {"6cw=", 0, 0, 4, 6, 2, 0, 12, -920},
        // 1NT by South, nothing after the declarer: made exactly.
        {"1NS", 0, 0, 0, 1, 1, 0, 7, 90},
        // An unknown strain letter is notrump; 8 + 12 tricks stop at 13:
        // 2NT + 5 = 70 + 150 + 50.
        {"2QN+12", 0, 0, 0, 2, 3, 0, 13, 270},
        // 7NT by North down 13, vulnerable: 13 x 100.
        {"7NN-13", 1, 0, 0, 7, 3, 0, 0, -1300},
        // Passed out and averaged: no contract, score 0.
        {"P", 0, 0, 0, 0, 0, 0, 0, 0},
        {"a", 1, 1, 0, 0, 0, 0, 0, 0},
        // No level: not a result.
        {"9SN=", 0, 0, -1, 0, 0, 0, 0, 0},
        {"", 0, 0, -1, 0, 0, 0, 0, 0},
    };
    for (const TextCase &c : cases) {
        g_deal_vul_ns = c.vul_ns;
        g_deal_vul_ew = c.vul_ew;
        ResultRow row;
        res_clear_row(row);
        res_read_result_text(c.text, row);
        EXPECT_EQ(row.strain, c.strain) << c.text;
        EXPECT_EQ(row.level, c.level) << c.text;
        EXPECT_EQ(row.declarer, c.declarer) << c.text;
        EXPECT_EQ(row.doubling, c.doubling) << c.text;
        EXPECT_EQ(row.tricks, c.tricks) << c.text;
        EXPECT_EQ(row.score, c.score) << c.text;
    }
}

// Catches: the parser leaving its row's contract in the deal's contract
// state instead of restoring it.
TEST_F(FieldResults, ParsingKeepsTheCurrentContract)
{
    g_deal_contract_tricks = 10;
    g_res_contract_strain = 2;
    g_res_declarer = 4;
    g_res_contract_doubling = 2;
    g_res_ns_tricks = 8;
    line("6NS+1,a,b,c,d,");
    EXPECT_EQ(g_res_result_rows[0].score, 1020);   // 6NT+1: 190 + 300 + 500 + 30
    EXPECT_EQ(g_deal_contract_tricks, 10);
    EXPECT_EQ(g_res_contract_strain, 2);
    EXPECT_EQ(g_res_declarer, 4);
    EXPECT_EQ(g_res_contract_doubling, 2);
    EXPECT_EQ(g_res_ns_tricks, 8);
}

// Catches: a 17th line written past the 16 rows; the own row not found by
// a seated player's name (any case), or found by an empty seat's field.
TEST_F(FieldResults, SixteenRowsAndTheOwnRowByName)
{
    seat(3, 7, "Cid");
    for (int i = 0; i < 17; i++)
        line(i == 5 ? "4SN=,ann,bob,CID,dan," : "4SN=,ann,bob,zed,dan,");
    EXPECT_EQ(g_res_result_row_count, 16);
    EXPECT_EQ(g_res_own_row, 5);
    res_reset_current_rows();
    line("4SN=,,,,,");   // empty fields match no empty seat
    EXPECT_EQ(g_res_own_row, -2);
}

// Catches: a pairs event keeping more than one row, or its own row left
// where the names put it.
TEST_F(FieldResults, PairsEventKeepsOneRow)
{
    enter_event(1);
    line("4SN=,a,b,c,d,");
    line("3NN=,a,b,c,d,");
    EXPECT_EQ(g_res_result_row_count, 1);
    EXPECT_EQ(g_res_result_rows[0].level, 3);
    EXPECT_EQ(g_res_own_row, 0);
}

// Twelve results of one board, from North-South's view (nobody vulnerable):
//   r0 4SN= 420   r1 4SN= 420   r2 4SN+1 450   r3 3SN+1 170 (own, "me")
//   r4 4SN-1 -50  r5 4SS= 420   r6 5SN-1 -50   r7 3NN+1 430
//   r8 2SN+2 170  r9 4SNx-1 -100  r10 5DEx-3 +500  r11 P 0
const char *const kField[12] = {
    "4SN=,a,b,c,d,", "4SN=,a,b,c,d,", "4SN+1,a,b,c,d,", "3SN+1,me,b,c,d,",
    "4SN-1,a,b,c,d,", "4SS=,a,b,c,d,", "5SN-1,a,b,c,d,", "3NN+1,a,b,c,d,",
    "2SN+2,a,b,c,d,", "4SNx-1,a,b,c,d,", "5DEx-3,a,b,c,d,", "P,a,b,c,d,",
};

// Catches: a wrong matchpoint count (ties not halved, the divisor not
// n - 1), rows not ordered best first, the own row lost in the ordering,
// totals not in hundredths or rounded instead of cut.
TEST_F(FieldResults, MatchpointsAcrossTwelveResults)
{
    seat(1, 3, "me");
    g_net_own_seat = 3;
    g_net_table_kind = 7;
    for (const char *l : kField)
        line(l);
    ASSERT_EQ(g_res_own_row, 3);
    res_score_board_across_field();
    // Matchpoints (beaten + half the equal others) out of 11, best first:
    // 500: 11 -> 100; 450: 10 -> 90.909; 430: 9 -> 81.818;
    // 420 x3: 6 + 2 x 0.5 = 7 -> 63.636; 170 x2: 4 + 0.5 = 4.5 -> 40.909;
    // 0: 3 -> 27.273; -50 x2: 1 + 0.5 -> 13.636; -100: 0 -> 0.
    // (The 66 pairs hand out 66 points: 11+10+9+21+9+3+3 = 66.)
    const int scores[12] = {500, 450, 430, 420, 420, 420, 170, 170, 0, -50, -50, -100};
    const double percent[12] = {100, 90.909, 81.818, 63.636, 63.636, 63.636, 40.909, 40.909, 27.273,
                                13.636, 13.636, 0};
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(g_res_result_rows[i].score, scores[i]) << i;
        EXPECT_NEAR(g_res_result_rows[i].ns_result, percent[i], 0.001) << i;
        EXPECT_NEAR(g_res_result_rows[i].ew_result, 100 - percent[i], 0.001) << i;
    }
    ASSERT_GE(g_res_own_row, 0);
    EXPECT_STREQ(g_res_result_rows[g_res_own_row].names[1], "me");
    // The own 170: 40.909% adds 4090 (cut, not rounded), East-West 59.091% 5909.
    EXPECT_EQ(g_rules_ns_total, 4090);
    EXPECT_EQ(g_rules_ew_total, 5909);
    EXPECT_EQ(g_res_boards_scored, 1);
}

// Catches: IMPs not halved against the field or signed the wrong way,
// matchpoints used at an IMP table.
TEST_F(FieldResults, ImpsAcrossTwelveResults)
{
    seat(1, 3, "me");
    g_net_own_seat = 1;
    for (const char *l : kField)
        line(l);
    res_score_board_across_field();
    // The best row, +500: against 450 (50) 2, 430 (70) 2, 420 x3 (80) 6,
    // 170 x2 (330) 16, 0 (500) 11, -50 x2 (550) 22, -100 (600) 12: 71 / 11.
    EXPECT_EQ(g_res_result_rows[0].score, 500);
    EXPECT_NEAR(g_res_result_rows[0].ns_result, 71.0 / 11, 0.0001);
    EXPECT_NEAR(g_res_result_rows[0].ew_result, -71.0 / 11, 0.0001);
    // The own 170: against 500 (-330) -8, 450 (-280) -7, 430 (-260) -6,
    // 420 x3 (-250) -18, 170 0, 0 (170) +5, -50 x2 (220) +12, -100 (270) +7:
    // -15 / 11 = -1.3636, so North-South add -136 and East-West 136.
    EXPECT_NEAR(g_res_result_rows[g_res_own_row].ns_result, -15.0 / 11, 0.0001);
    EXPECT_EQ(g_rules_ns_total, -136);
    EXPECT_EQ(g_rules_ew_total, 136);
}

// Catches: East-West shown their worst board first; the percentages of
// three rows 420, 420, 170 wrong.
TEST_F(FieldResults, SeatedEastTheLowestNorthSouthResultComesFirst)
{
    g_net_table_kind = 7;
    g_net_own_seat = 4;
    line("4SN=,a,b,c,d,");
    line("3SN+1,x,b,c,d,");
    line("4SN=,a,b,c,d,");
    res_score_board_across_field();
    EXPECT_EQ(g_res_result_rows[0].score, 170);
    EXPECT_FLOAT_EQ(g_res_result_rows[0].ns_result, 0);
    EXPECT_FLOAT_EQ(g_res_result_rows[0].ew_result, 100);
    for (int i = 1; i <= 2; i++) {
        EXPECT_FLOAT_EQ(g_res_result_rows[i].ns_result, 75);
        EXPECT_FLOAT_EQ(g_res_result_rows[i].ew_result, 25);
    }
}

// Catches: a stable sort in place of the exchange that swaps equal rows
// (the shown order reverses), and the own row, the comments or the movie
// window's selected row not following their rows.
TEST_F(FieldResults, EqualRowsExchangeAndTheMarksFollow)
{
    g_net_table_kind = 7;
    g_net_own_seat = 3;
    seat(1, 3, "A");
    line("4SN=,A,b,c,d,first");
    line("4SN=,B,b,c,d,second");
    line("4SN=,C,b,c,d,third");
    ASSERT_EQ(g_res_own_row, 0);
    g_movie_board_index = 1;
    g_res_sort_moves_movie_row = 1;
    res_score_board_across_field();
    g_res_sort_moves_movie_row = 0;
    // i=0: j=1 swaps to B A C, j=2 to C A B; i=1: j=2 to C B A.
    EXPECT_STREQ(g_res_result_rows[0].names[1], "C");
    EXPECT_STREQ(g_res_result_rows[1].names[1], "B");
    EXPECT_STREQ(g_res_result_rows[2].names[1], "A");
    EXPECT_STREQ(g_res_result_comments[0], "third");
    EXPECT_STREQ(g_res_result_comments[2], "first");
    EXPECT_EQ(g_res_own_row, 2);
    EXPECT_EQ(g_movie_board_index, 1);   // B stayed in the middle
    EXPECT_EQ(g_rules_ns_total, 5000);
}

// Catches: a lone row not given the average; a board counted into the
// totals when no row is the own table's (an index of -2 read).
TEST_F(FieldResults, LoneRowAverageAndNoOwnRowNotCounted)
{
    g_net_table_kind = 7;
    seat(1, 3, "me");
    line("4SN=,me,b,c,d,");
    res_score_board_across_field();
    EXPECT_FLOAT_EQ(g_res_result_rows[0].ns_result, 50);
    EXPECT_EQ(g_rules_ns_total, 5000);
    EXPECT_EQ(g_rules_ew_total, 5000);
    EXPECT_EQ(g_res_boards_scored, 1);

    res_reset_current_rows();
    g_net_table_kind = 8;
    line("4SN=,me,b,c,d,");
    res_score_board_across_field();
    EXPECT_FLOAT_EQ(g_res_result_rows[0].ns_result, 0);
    EXPECT_EQ(g_rules_ns_total, 5000);

    res_reset_current_rows();
    line("4SN=,x,b,c,d,");
    line("3SN=,y,b,c,d,");
    res_score_board_across_field();
    EXPECT_EQ(g_res_own_row, -2);
    EXPECT_EQ(g_rules_ns_total, 5000);
    EXPECT_EQ(g_rules_ew_total, 5000);
    EXPECT_EQ(g_res_boards_scored, 2);
}

// Catches: the scoring form taken from the wrong setting: "My MPs" asked
// for, the history's form away from a table, an IMP table.
TEST_F(FieldResults, ScoringFormFollowsTableAndHistory)
{
    EXPECT_EQ(res_scores_matchpoints(), 0);
    g_movie_history_kind = 60;
    EXPECT_EQ(res_scores_matchpoints(), 1);
    g_movie_history_request = 61;
    EXPECT_EQ(res_scores_matchpoints(), 0);
    g_movie_history_request = 60;
    g_net_table_kind = 8;
    EXPECT_EQ(res_scores_matchpoints(), 1);
    g_movie_history_request = 0;
    EXPECT_EQ(res_scores_matchpoints(), 0);
    g_net_table_kind = 7;
    EXPECT_EQ(res_scores_matchpoints(), 1);
}

// Catches: a board-a-match tie scored for the first row of the pair only
// (+1 and -1); it scores 0 for both, a win 2 and a loss -2.
TEST_F(FieldResults, BoardAMatchTieScoresEqually)
{
    enter_event(2, 1);
    ASSERT_EQ(match_is_board_a_match(), 1);
    const int scores[3] = {420, 420, 170};
    for (int i = 0; i < 3; i++) {
        res_clear_row(g_res_result_rows[i]);
        g_res_result_rows[i].score = scores[i];
    }
    g_res_result_row_count = 3;
    g_res_own_row = 2;
    g_net_own_seat = 1;
    res_score_board_across_field();
    // 420: 0 against the other 420, +2 against 170: 2 / 2 = 1 each;
    // 170: -2 -2 = -4 / 2 = -2.
    EXPECT_FLOAT_EQ(g_res_result_rows[0].ns_result, 1);
    EXPECT_FLOAT_EQ(g_res_result_rows[1].ns_result, 1);
    EXPECT_FLOAT_EQ(g_res_result_rows[2].ns_result, -2);
    event.scoring = 0;
    EXPECT_EQ(match_is_board_a_match(), 0);
}

// A broadcast result: bytes 2 and 3 the room + 1 and the board index + 1.
void broadcast(int room, int index, const std::string &text)
{
    const std::string message = std::string("\x0f(") + char(room + 1) + char(index + 1) + text;
    res_parse_result_line(message.c_str(), 0);
}

// Catches: a broadcast result filed in the wrong room or board, scored under
// the current board's vulnerability, its names filled with pieces of the
// result text, the team IMPs not recomputed, an empty line not clearing the
// slot, a room byte out of range written past the table.
TEST_F(FieldResults, BroadcastResultsFileByRoomAndTotalTheTeams)
{
    g_lobby_view = 3;
    g_lin_team1_carry = 5;
    g_lin_team2_carry = 2;
    broadcast(0, 1, "4SN=,x,y");   // board 2, North-South vulnerable: +620
    broadcast(1, 1, "4SN-1");      // -100
    const ResultRow &open = g_res_room_results[0][1];
    EXPECT_EQ(open.score, 620);
    EXPECT_STREQ(open.names[1], "");
    EXPECT_STREQ(open.names[2], "");
    EXPECT_EQ(g_res_room_results[1][1].score, -100);
    EXPECT_EQ(g_deal_vul_ns, 0);   // the current board's vulnerability is back
    EXPECT_EQ(g_deal_result_tricks_needed[0][1], 10);
    EXPECT_EQ(g_deal_result_declarer[1][1], 3);
    EXPECT_EQ(g_deal_result_tricks[1][1], 9);
    // 720 is 12 IMPs to the first team.
    EXPECT_EQ(g_rules_ns_total, 17);
    EXPECT_EQ(g_rules_ew_total, 2);
    EXPECT_FLOAT_EQ(open.ns_result, 12);
    EXPECT_FLOAT_EQ(g_res_room_results[1][1].ns_result, -12);

    broadcast(1, 1, "");
    EXPECT_EQ(g_res_room_results[1][1].strain, -1);
    EXPECT_EQ(g_deal_result_tricks[1][1], -1);
    EXPECT_EQ(g_rules_ns_total, 5);

    broadcast(2, 1, "1NS=");       // room 3 does not exist
    broadcast(0, 64, "1NS=");      // nor board index 64
    EXPECT_EQ(g_rules_ns_total, 5);
}

// Each team winning the swing with each side declaring in each room, on
// boards of every vulnerability (1 none, 2 North-South, 3 East-West, 4
// both, 9 East-West). Scores from the laws, IMPs from the scale; the first
// team holds North-South in the open room. Catches: a result turned to
// North-South's view for one East-West seat only, the board's vulnerability
// applied to the wrong side, the swing credited to the first team whoever
// won it, the rooms' signs not opposite.
TEST_F(FieldResults, BroadcastEachTeamWinsWithEitherSideDeclaring)
{
    const struct {
        int board;
        const char *open, *closed;
        int open_score, closed_score, team1, team2;
    } cases[] = {
        {1, "4SN=", "4SN-1", 420, -50, 10, 0},     {1, "4SE=", "4SW-1", -420, 50, 0, 10},
        {2, "4SS-1", "4SN=", -100, 620, 0, 12},    {2, "4SWx-2", "4SE=", 300, -420, 12, 0},
        {3, "3NW=", "3NE+1", -600, -630, 1, 0},    {4, "4HS=", "4HEx=", 620, -790, 16, 0},
        {4, "6NW=", "3NE+3", -1440, -690, 0, 13},  {9, "1NS-1", "1NW-1", -50, 100, 0, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.open) + " against " + c.closed + " on board " + std::to_string(c.board));
        SetUp();
        g_lobby_view = 3;
        broadcast(0, c.board - 1, c.open);
        broadcast(1, c.board - 1, c.closed);
        const ResultRow &open = g_res_room_results[0][c.board - 1];
        const ResultRow &closed = g_res_room_results[1][c.board - 1];
        EXPECT_EQ(open.score, c.open_score);
        EXPECT_EQ(closed.score, c.closed_score);
        EXPECT_EQ(g_rules_ns_total, c.team1);
        EXPECT_EQ(g_rules_ew_total, c.team2);
        const float swing = (float)(c.team1 - c.team2);
        EXPECT_FLOAT_EQ(open.ns_result, swing);
        EXPECT_FLOAT_EQ(open.ew_result, -swing);
        EXPECT_FLOAT_EQ(closed.ns_result, -swing);
        EXPECT_FLOAT_EQ(closed.ew_result, swing);
    }
}

// Catches: equal rooms adding to one team only; under board-a-match both
// teams gain 1.
TEST_F(FieldResults, BroadcastPushAddsToBothTeams)
{
    g_net_broadcast_operator = 1;
    broadcast(0, 0, "3NN=");
    broadcast(1, 0, "3NN=");
    EXPECT_EQ(g_rules_ns_total, 0);
    EXPECT_EQ(g_rules_ew_total, 0);
    g_deal_bam_scoring = 1;
    res_total_broadcast_match();
    EXPECT_EQ(g_rules_ns_total, 1);
    EXPECT_EQ(g_rules_ew_total, 1);
}

} // namespace
