// A team match's board compared between the rooms: IMPs and board-a-match,
// the end text of the current board and the match totals.
#include "tests/tourney/results_fixture.h"

#include <string>

namespace {

struct RoomResult {
    int level, strain, declarer, doubling, tricks;
};

struct MatchRooms : ResultsTest {
    void SetUp() override
    {
        ResultsTest::SetUp();
        for (int room = 0; room <= 1; room++)
            for (int i = 0; i < MATCH_BOARDS; i++)
                g_deal_result_tricks[room][i] = -1;
        memset(g_match_board_results, 0, sizeof g_match_board_results);
        g_match_push_count = 0;
        g_match_total_up_to = -1;
        util_copy_text(g_lin_team1_name, sizeof g_lin_team1_name, "Lions");
        util_copy_text(g_lin_team2_name, sizeof g_lin_team2_name, "Tigers");
        g_lin_end_text[0] = 0;
    }
    static void set_room(int room, int index, const RoomResult &r)
    {
        g_deal_result_tricks_needed[room][index] = r.level ? r.level + 6 : 0;
        g_deal_result_strain[room][index] = r.strain;
        g_deal_result_declarer[room][index] = r.declarer;
        g_deal_result_doubled[room][index] = r.doubling;
        g_deal_result_tricks[room][index] = r.tricks;
    }
};

// Catches: the rooms compared from the declarer's side instead of
// North-South's, the board's own vulnerability not used, the end text not
// exactly "12 IMPs to" and the winner, the totals not gaining the IMPs.
TEST_F(MatchRooms, BoardTwoGivesTwelveImpsToTheFirstTeam)
{
    g_deal_board = 2;
    g_deal_vul_ns = 0;   // the table's state, not board 2's
    g_deal_contract_tricks = 8;
    g_res_declarer = 2;
    set_room(0, 1, {4, 1, 3, 0, 10});   // 4S by North made: +620 vulnerable
    set_room(1, 1, {4, 1, 3, 0, 9});    // down one: -100
    EXPECT_EQ(match_score_board(1), 12);
    EXPECT_STREQ(g_lin_end_text, "12 IMPs to Lions");
    EXPECT_EQ(g_match_team1_total, 12);
    EXPECT_EQ(g_match_team2_total, 0);
    // The table's contract and board are as they were.
    EXPECT_EQ(g_deal_board, 2);
    EXPECT_EQ(g_deal_contract_tricks, 8);
    EXPECT_EQ(g_res_declarer, 2);
    EXPECT_EQ(g_deal_vul_ns, 0);
}

// Each team winning the swing with each side declaring in each room,
// under each vulnerability of the cycle (board 1 none, 2 North-South, 3
// East-West, 4 both, 5 North-South, 9 East-West). Scores from the laws,
// IMPs from the scale. Catches: a room's score not turned to North-South's
// view when East-West declare, the vulnerability of the wrong side or of
// the table's board, the swing credited to the first team only.
TEST_F(MatchRooms, EachTeamWinsWithEitherSideDeclaring)
{
    enum { NT = 0, S = 1, H = 2, SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };
    const struct {
        const char *what;
        int board;
        RoomResult open, closed;
        int result;   // IMPs to the first team, negative to the second
    } cases[] = {
        {"420 against -50", 1, {4, S, NORTH, 0, 10}, {4, S, NORTH, 0, 9}, 10},
        {"-420 against +50", 1, {4, S, EAST, 0, 10}, {4, S, WEST, 0, 9}, -10},
        {"-100 vulnerable against 620", 2, {4, S, SOUTH, 0, 9}, {4, S, NORTH, 0, 10}, -12},
        {"300 against -420, East-West not vulnerable", 2, {4, S, WEST, 2, 8}, {4, S, EAST, 0, 10}, 12},
        {"-600 against -630", 3, {3, NT, WEST, 0, 9}, {3, NT, EAST, 0, 10}, 1},
        {"400 against 430, North-South not vulnerable", 3, {3, NT, NORTH, 0, 9}, {3, NT, SOUTH, 0, 10}, -1},
        {"620 against -790", 4, {4, H, SOUTH, 0, 10}, {4, H, EAST, 2, 10}, 16},
        {"-1440 against -690", 4, {6, NT, WEST, 0, 12}, {3, NT, EAST, 0, 12}, -13},
        {"110 against -110", 5, {2, H, NORTH, 0, 8}, {2, H, EAST, 0, 8}, 6},
        {"-50 against +100", 9, {1, NT, SOUTH, 0, 6}, {1, NT, WEST, 0, 6}, -4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_deal_board = c.board;
        set_room(0, c.board - 1, c.open);
        set_room(1, c.board - 1, c.closed);
        EXPECT_EQ(match_score_board(c.board - 1), c.result);
        EXPECT_EQ(g_match_team1_total, c.result > 0 ? c.result : 0);
        EXPECT_EQ(g_match_team2_total, c.result < 0 ? -c.result : 0);
        EXPECT_NE(std::string(g_lin_end_text).find(c.result > 0 ? "Lions" : "Tigers"), std::string::npos)
            << g_lin_end_text;
    }
}

// Catches: "1 IMPs" for a single IMP (a blank stands for the 's'), the
// second team not named when it wins, a push not "Push Board".
TEST_F(MatchRooms, OneImpAndPushTexts)
{
    g_deal_board = 1;
    set_room(0, 0, {3, 0, 3, 0, 9});    // 3NT made: 400
    set_room(1, 0, {3, 0, 3, 0, 10});   // 3NT + 1: 430, 30 to the second team
    EXPECT_EQ(match_score_board(0), -1);
    EXPECT_STREQ(g_lin_end_text, "1 IMP  to Tigers");
    EXPECT_EQ(g_match_team2_total, 1);

    set_room(1, 0, {3, 0, 3, 0, 9});
    EXPECT_EQ(match_score_board(0), 0);
    EXPECT_STREQ(g_lin_end_text, "Push Board");
}

// Catches: board-a-match scored in IMPs, a push not counted, a won board's
// text wrong.
TEST_F(MatchRooms, BoardAMatchWinsAndPushes)
{
    g_deal_bam_scoring = 1;
    g_deal_board = 3;
    set_room(0, 2, {2, 2, 2, 0, 8});    // 2H by West made: -110 for North-South
    set_room(1, 2, {2, 2, 2, 0, 8});
    EXPECT_EQ(match_score_board(2), 0);
    EXPECT_STREQ(g_lin_end_text, "Push Board");
    EXPECT_EQ(g_match_push_count, 1);
    set_room(1, 2, {2, 2, 2, 0, 9});    // 2H + 1: -140
    EXPECT_EQ(match_score_board(2), 1);
    EXPECT_STREQ(g_lin_end_text, "Lions wins board");
    EXPECT_EQ(g_match_push_count, 0);
}

// Catches: a board one room has not played scored; an end text written for
// a board that is not on the table or while a result prompt is pending;
// the carry-overs and the total-up-to mark ignored.
TEST_F(MatchRooms, UnplayedOtherBoardsAndTotalsUpTo)
{
    g_lin_team1_carry = 3;
    g_lin_team2_carry = 4;
    g_deal_board = 5;
    set_room(0, 0, {4, 1, 3, 0, 10});   // board 1, nobody vulnerable: 420
    EXPECT_EQ(match_score_board(0), 0);
    EXPECT_EQ(g_match_team1_total, 3);
    set_room(1, 0, {4, 1, 3, 0, 9});    // -50: 470 is 10 IMPs
    EXPECT_EQ(match_score_board(0), 10);
    EXPECT_STREQ(g_lin_end_text, "");
    EXPECT_EQ(g_match_team1_total, 13);
    EXPECT_EQ(g_match_team2_total, 4);

    g_deal_board = 1;
    g_tbl_hand_end_state = 0;
    match_score_board(0);
    EXPECT_STREQ(g_lin_end_text, "");

    g_match_total_up_to = 0;
    match_total_scores();
    EXPECT_EQ(g_match_team1_total, 3);
    EXPECT_EQ(g_match_total_up_to, -1);
    EXPECT_EQ(match_score_board(-1), 0);
    EXPECT_EQ(match_score_board(MATCH_BOARDS), 0);
}

} // namespace

namespace {

// Catches: a board's page found in the other room or for another board
// whose number starts the same (1 in 11), a page named "o3,BOARD 3" missed, the position not just after
// "md|", the big display's offset missing, a missing page not -1, a search
// running past the end of a text cut short.
TEST_F(MatchRooms, BoardPagesOfEachRoomAreFound)
{
    g_deal_first_board = 1;
    g_deal_last_board = 3;
    const std::string text = "vg|x|qx|c1|md|3SA|qx|O1|pn|a|md|2SK|qx|o11|md|1|qx|O3,BOARD 3|md|4|QX|C3|MD|1";
    match_find_room_boards(text.c_str(), (int)text.size(), 0, 0);
    const size_t open1 = text.find("md|2SK") + 3;
    EXPECT_EQ(g_match_room_board_pos[0][0], (int)open1);
    EXPECT_EQ(g_match_room_board_pos[0][1], -1);
    EXPECT_EQ(g_match_room_board_pos[0][2], (int)text.find("md|4") + 3);   // "O3,BOARD 3": 3
    match_find_room_boards(text.c_str(), (int)text.size(), 1, 1);
    EXPECT_EQ(g_match_room_board_pos[1][0], (int)text.find("md|3SA"));
    EXPECT_EQ(g_match_room_board_pos[1][2], (int)text.find("MD|1"));
    // A text cut before the page's "md|".
    match_find_room_boards(text.c_str(), (int)text.find("md|2SK") + 2, 0, 0);
    EXPECT_EQ(g_match_room_board_pos[0][0], -1);
}

// Catches: the first call of board 1 not in the North column or of board 4
// not in the West column, calls of the other room's page taken, lower-case
// calls or a bad strain letter not handled as the rules say, the rounds
// running past round 10, a dealer's column wrong for any board of the cycle.
TEST_F(MatchRooms, RoomAuctionStartsInTheDealersColumn)
{
    const char *text = "qx|o1|mb|1C|mb|p|qx|c1|mb|2h|mb|D|mb|1x|mb|R|qx|o2|mb|7N|";
    match_read_room_auction(text, 1, 1);
    EXPECT_EQ(g_deal_other_auction_grid[1][2].level, 2);   // North deals board 1
    EXPECT_EQ(g_deal_other_auction_grid[1][2].kind, 2);
    EXPECT_EQ(g_deal_other_auction_grid[1][3].kind, 2);    // double
    EXPECT_EQ(g_deal_other_auction_grid[1][4].kind, 3);    // redouble; "1x" skipped
    EXPECT_EQ(g_deal_other_auction_rounds, 1);
    EXPECT_EQ(g_deal_other_auction_grid[1][1].kind, 0);

    match_read_room_auction("st||mb|1s|mb|p|", -1, 4);   // West deals board 4
    EXPECT_EQ(g_deal_other_auction_grid[1][1].level, 1);
    EXPECT_EQ(g_deal_other_auction_grid[1][1].kind, 1);
    EXPECT_EQ(g_deal_other_auction_grid[1][2].kind, 1);

    // Every dealer of the cycle (columns West, North, East, South): the
    // first call in the dealer's column, the next one after it, wrapping
    // from South to West of the next round.
    for (int board : {1, 2, 3, 4, 5, 8, 16, 17}) {
        SCOPED_TRACE(board);
        const int dealer_column = board % 4 == 1 ? 2 : board % 4 == 2 ? 3 : board % 4 == 3 ? 4 : 1;
        memset(g_deal_other_auction_grid, 0, sizeof g_deal_other_auction_grid);
        match_read_room_auction("mb|1s|mb|2h|", -1, board);
        EXPECT_EQ(g_deal_other_auction_grid[1][dealer_column].level, 1);
        const int next_round = dealer_column == 4 ? 2 : 1, next_column = dealer_column % 4 + 1;
        EXPECT_EQ(g_deal_other_auction_grid[next_round][next_column].level, 2);
        EXPECT_EQ(g_deal_other_auction_rounds, next_round);
    }

    std::string many;
    for (int i = 0; i < 50; i++)
        many += "mb|p|";
    match_read_room_auction(many.c_str(), -1, 4);
    EXPECT_EQ(g_deal_other_auction_rounds, 10);
    EXPECT_EQ(g_deal_other_auction_grid[11][1].kind, 0);
}

} // namespace
