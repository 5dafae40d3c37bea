// The score sheet of a loaded match: its columns, pages and hit spans, the
// texts of its cells, the answers typed into its prompts, and the match's
// text export.
#include "tests/tourney/results_fixture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "movie/match_scores.h"
#include "movie/rules_deal.h"
#include "settings/cfg_language.h"
#include "tourney/match_sheet_rules.h"

namespace {

enum { NT = 0, S = 1, H = 2, D = 3, C = 4, SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };

struct MatchSheet : ResultsTest {
    void SetUp() override
    {
        ResultsTest::SetUp();
        const char *names[5] = {"", "South", "West", "North", "East"};
        for (int seat = 0; seat <= 4; seat++)
            util_copy_text(g_app_seat_names[seat], sizeof g_app_seat_names[seat], names[seat]);
        for (int room = 0; room <= 1; room++)
            for (int i = 0; i < DEAL_MATCH_BOARDS; i++) {
                g_deal_result_tricks[room][i] = -1;
                g_deal_result_tricks_needed[room][i] = -1;
                g_deal_match_store[room][i] = MatchBoardStore{};
                g_deal_board_scores[room][i][0] = 0;
            }
        memset(g_match_board_results, 0, sizeof g_match_board_results);
        memset(g_deal_board_numbers, 0, sizeof g_deal_board_numbers);
        g_match_push_count = 0;
        g_match_total_up_to = -1;
        g_deal_match_building[0] = 0;
        util_copy_text(g_lin_team1_name, sizeof g_lin_team1_name, "Lions");
        util_copy_text(g_lin_team2_name, sizeof g_lin_team2_name, "Tigers");
    }
    void TearDown() override
    {
        g_deal_match_building[0] = 0;
        ResultsTest::TearDown();
    }
    // A room's result of a board: level 0 passed out.
    static void result(int room, int board, int level, int strain, int declarer, int doubled, int tricks)
    {
        const int i = board - g_deal_first_board;
        g_deal_result_tricks_needed[room][i] = level ? level + 6 : 0;
        g_deal_result_strain[room][i] = strain;
        g_deal_result_declarer[room][i] = declarer;
        g_deal_result_doubled[room][i] = doubled;
        g_deal_result_tricks[room][i] = tricks;
        match_score_board(i);
    }
};

// The column each character of a line starts at once TABs are expanded
// to stops every 8 characters.
size_t column_of(const std::string &line, size_t at)
{
    size_t column = 0;
    for (size_t i = 0; i < at && i < line.size(); i++)
        column = line[i] == '\t' ? (column / 8 + 1) * 8 : column + 1;
    return column;
}

// Whether the text of a line past column 48 starts there, after a TAB (a
// line that ends before column 48 passes).
bool second_column_at_48(const std::string &line)
{
    for (size_t i = 0; i < line.size(); i++)
        if (column_of(line, i) >= 48)
            return column_of(line, i) == 48 && i > 0 && line[i - 1] == '\t';
    return true;
}

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

// Catches: the team layout's unit not taken from (width - 15) / 44, the
// 5-pixel gaps after the board label and after each room, the result
// columns not reaching the width, and a room span that misses its last
// pixel or reaches into the gap.
TEST_F(MatchSheet, TeamColumnsAndRoomSpansAtWidth1024)
{
    ScoreSheetState s;
    match_layout_score_sheet_for(s, 1024, 0);
    match_sheet_place_columns(s, 1024, 0);
    EXPECT_EQ(22, s.unit);
    const int left[MATCH_SHEET_COLUMNS] = {1, 94, 226, 292, 424, 495, 627, 693, 825, 896, 960};
    for (int c = 0; c < MATCH_SHEET_COLUMNS; c++)
        EXPECT_EQ(left[c], s.col_left[c]) << "column " << c;
    EXPECT_EQ(1024, s.col_right[10]);
    const struct {
        int x, room;
    } points[] = {{93, -1}, {94, 0}, {490, 0}, {491, -1}, {494, -1}, {495, 1}, {891, 1}, {892, -1}};
    for (const auto &p : points)
        EXPECT_EQ(p.room, match_sheet_room_at(s, p.x, 0)) << "x " << p.x;
}

// Catches: the pairs layout given team widths, its gaps after columns 0, 2
// and 4, and its one room span ending inside the matchpoint columns.
TEST_F(MatchSheet, PairsColumnsHaveOneRoom)
{
    ScoreSheetState s;
    match_layout_score_sheet_for(s, 1050, 1);
    match_sheet_place_columns(s, 1050, 1);
    EXPECT_EQ(30, s.unit);
    EXPECT_EQ(1, s.col_left[0]);
    EXPECT_EQ(156, s.col_left[1]);   // 1 + 5 x 30, gap 5
    EXPECT_EQ(366, s.col_left[2]);
    EXPECT_EQ(491, s.col_left[3]);   // 366 + 120, gap 5
    EXPECT_EQ(826, s.col_left[5]);   // 701 + 120, gap 5
    EXPECT_EQ(1050, s.col_right[6]);
    EXPECT_EQ(0, match_sheet_room_at(s, 825, 1));
    EXPECT_EQ(-1, match_sheet_room_at(s, 826, 1));
}

// Catches: a page that does not hold the current board, a short last page,
// arrows that page past the last full page or before the first board.
TEST_F(MatchSheet, PagesOfFourteenBoards)
{
    EXPECT_EQ(7, match_sheet_page_top(18, 1, 20));   // boards 7-20
    EXPECT_EQ(1, match_sheet_page_top(5, 1, 14));    // all of a short match
    EXPECT_EQ(1, match_sheet_page_top(3, 1, 10));
    EXPECT_EQ(20, match_sheet_page_top(20, 17, 40));  // a full page follows the current board
    EXPECT_EQ(27, match_sheet_page_top(38, 17, 40));
    EXPECT_EQ(7, match_sheet_next_page_top(1, 20));  // fewer than 14 left: the last full page
    EXPECT_EQ(15, match_sheet_next_page_top(1, 64));
    EXPECT_EQ(1, match_sheet_previous_page_top(7, 1));
    EXPECT_EQ(15, match_sheet_previous_page_top(29, 1));
}

// Catches: a row missed at its lower edge, a row found below the sheet's
// bottom, a point above the rows taken for the first.
TEST_F(MatchSheet, RowsAreFoundByTheirRange)
{
    const int y0 = 300, line = 20, bottom = 580;
    EXPECT_EQ(-1, match_sheet_row_at(299, y0, line, bottom));
    EXPECT_EQ(0, match_sheet_row_at(300, y0, line, bottom));
    EXPECT_EQ(0, match_sheet_row_at(320, y0, line, bottom));   // both ends belong to the row
    EXPECT_EQ(1, match_sheet_row_at(321, y0, line, bottom));
    EXPECT_EQ(13, match_sheet_row_at(579, y0, line, bottom));
    EXPECT_EQ(-1, match_sheet_row_at(581, y0, line, bottom));
    EXPECT_EQ(-1, match_sheet_row_at(565, y0, line, 560));    // row 13 would start at the bottom
}

// Catches: a result answer read wrongly: the doubling, the sign and the
// two-digit count, letters of either case, the passed-out and cleared
// answers; and a refused one let through: no declarer, a level outside
// 1-7, an unknown letter, declarer's tricks outside 0-13.
TEST_F(MatchSheet, ResultAnswers)
{
    const char initials[5] = {' ', 'S', 'W', 'N', 'E'};
    const struct {
        const char *answer;
        int accepted, needed = 0, strain = 0, declarer = 0, doubled = 0, tricks = 0;
    } cases[] = {
        {"4SNX-2", 1, 10, S, NORTH, 2, 8},
        {"4snx-2", 1, 10, S, NORTH, 2, 8},
        {"3NW+1", 1, 9, NT, WEST, 0, 10},
        {"7CS-13", 1, 13, C, SOUTH, 0, 0},
        {"2HExx", 1, 8, H, EAST, 4, 8},
        {"1DS+6", 1, 7, D, SOUTH, 0, 13},
        {"p", 1, 0, -1, -1, 0, 0},
        {"", 1, -1, -1, -1, 0, -1},
        {"4S", 0},
        {"8SN", 0},
        {"9", 0},
        {"0HN", 0},
        {"4XN", 0},
        {"4SQ", 0},
        {"7NS+1", 0},     // 14 tricks
        {"3NW+9", 0},     // 18 tricks
        {"1SN-8", 0},     // -1 tricks
        {"Result", 0},
    };
    for (const auto &c : cases) {
        MatchResultEntry e;
        ASSERT_EQ(c.accepted, match_read_result(c.answer, initials, &e)) << c.answer;
        if (!c.accepted)
            continue;
        EXPECT_EQ(c.needed, e.needed) << c.answer;
        EXPECT_EQ(c.strain, e.strain) << c.answer;
        EXPECT_EQ(c.declarer, e.declarer) << c.answer;
        EXPECT_EQ(c.doubled, e.doubled) << c.answer;
        EXPECT_EQ(c.tricks, e.tricks) << c.answer;
    }
}

// Catches: a range of 65 boards or an empty range taken, a 64-board range
// refused, an unchanged range reported as a change; a scoring letter
// matched in one case only, the current kind chosen again.
TEST_F(MatchSheet, BoardRangeAndScoringAnswers)
{
    EXPECT_TRUE(match_board_range_ok(1, 64, 1, 16));
    EXPECT_FALSE(match_board_range_ok(1, 65, 1, 16));
    EXPECT_FALSE(match_board_range_ok(5, 5, 1, 16));
    EXPECT_FALSE(match_board_range_ok(0, 10, 1, 16));
    EXPECT_FALSE(match_board_range_ok(1, 16, 1, 16));
    EXPECT_EQ(2, match_scoring_choice("mps", 0));
    EXPECT_EQ(1, match_scoring_choice("B", 0));
    EXPECT_EQ(0, match_scoring_choice("i", 1));
    EXPECT_EQ(-1, match_scoring_choice("IMPs", 0));
    EXPECT_EQ(-1, match_scoring_choice("x", 0));
    EXPECT_EQ(-1, match_scoring_choice("", 0));
    EXPECT_EQ("IMPs, BAM or MPs", match_scoring_prompt_label());
    EXPECT_EQ(12, match_answer_number("12 boards", 3));
    EXPECT_EQ(3, match_answer_number("", 3));
}

// Board 1 (nobody vulnerable): 4S by North made in the open room (+420),
// one down in the closed room (-50): 470, 10 IMPs to the first team. Board
// 2 pushed at 3NT by East (East-West not vulnerable: 400 to them in both
// rooms).
// Board 3 passed out in the open room, unplayed in the closed room.
// Catches: a score in the wrong side's column, the closed room's columns
// swapped, the IMPs on the wrong team, no "--" for a push, result columns
// filled while a room has no result, a passed-out room's contract hidden.
TEST_F(MatchSheet, CellsOfATeamMatch)
{
    result(0, 1, 4, S, NORTH, 0, 10);
    result(1, 1, 4, S, NORTH, 0, 9);
    result(0, 2, 3, NT, EAST, 0, 9);
    result(1, 2, 3, NT, EAST, 0, 9);
    result(0, 3, 0, 0, 0, 0, 0);
    const struct {
        int board, column;
        const char *text;
    } cells[] = {
        {1, 2, "420"}, {1, 4, ""}, {1, 6, ""}, {1, 8, ""}, {1, 9, "10"}, {1, 10, ""},
        {2, 2, ""}, {2, 4, "400"}, {2, 6, "400"}, {2, 8, ""}, {2, 9, "--"}, {2, 10, "--"},
        {3, 2, ""}, {3, 4, ""}, {3, 9, ""}, {3, 10, ""},
    };
    // The closed room's down one is 50 to East-West: column 6.
    EXPECT_EQ("50", match_sheet_cell_text(6, 1, 0));
    for (const auto &c : cells) {
        if (c.board == 1 && c.column == 6)
            continue;
        EXPECT_EQ(c.text, match_sheet_cell_text(c.column, c.board, 0)) << "board " << c.board << " column "
                                                                        << c.column;
    }
    EXPECT_TRUE(match_contract_shown(1, 1, 0));    // North declared: the open room's North-South column
    EXPECT_FALSE(match_contract_shown(3, 1, 0));
    EXPECT_TRUE(match_contract_shown(7, 1, 0));    // the closed room's North-South column
    EXPECT_FALSE(match_contract_shown(5, 1, 0));
    EXPECT_TRUE(match_contract_shown(1, 3, 0));    // passed out: both columns of the room
    EXPECT_TRUE(match_contract_shown(3, 3, 0));
    EXPECT_FALSE(match_contract_shown(5, 3, 0));   // the closed room has no result
    EXPECT_EQ(10, g_match_team1_total);
    EXPECT_EQ("10", match_team_total_text(1));
}

// Catches: notrump drawn with a suit sign, the outcome's sign, the
// doubling letters, and the scores of a contract taken from the wrong
// side's view: the sheet's room score is the declarer's.
TEST_F(MatchSheet, ContractCellTexts)
{
    result(0, 1, 3, NT, WEST, 0, 10);
    result(1, 1, 4, H, NORTH, 2, 8);
    result(0, 2, 0, 0, 0, 0, 0);
    MatchContractText t = match_contract_text(0, 1);
    EXPECT_EQ("3NT", t.level);
    EXPECT_EQ(0, t.suit);
    EXPECT_EQ("+1", t.outcome);
    EXPECT_EQ(430, match_room_score(0, 1));
    EXPECT_EQ(-430, match_room_ns_score(0, 1));
    t = match_contract_text(1, 1);
    EXPECT_EQ("4", t.level);
    EXPECT_EQ(H, t.suit);
    EXPECT_EQ("x", t.doubling);
    EXPECT_EQ("-2", t.outcome);
    EXPECT_EQ(-300, match_room_score(1, 1));   // doubled two down, not vulnerable
    EXPECT_EQ("Passout", match_contract_text(0, 2).level);
    EXPECT_EQ(0, match_room_score(0, 2));
}

// Catches: board-a-match pushes not shown as halves: three pushes add 1
// to each team and show ".5".
TEST_F(MatchSheet, BoardAMatchPushesAreHalves)
{
    g_deal_bam_scoring = 1;
    g_match_team1_total = 2;
    g_match_team2_total = 1;
    g_match_push_count = 3;
    EXPECT_EQ("3.5", match_team_total_text(1));
    EXPECT_EQ("2.5", match_team_total_text(2));
    g_match_push_count = 2;
    EXPECT_EQ("3", match_team_total_text(1));
}

// The export.

struct MatchExport : MatchSheet {
    // Board 1 dealt by North: North holds the spades, East the hearts,
    // South the diamonds, West the clubs.
    static void deal(int room, int index)
    {
        MatchBoardStore &s = g_deal_match_store[room][index];
        const int owners[5] = {0, NORTH, EAST, SOUTH, WEST};
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++)
                s.dealt[suit][rank - 2] = owners[suit];
    }
    static void calls(int room, int index, std::vector<int> codes)
    {
        MatchBoardStore &s = g_deal_match_store[room][index];
        s.call_count = (int)codes.size();
        for (size_t i = 0; i < codes.size(); i++)
            s.calls[i] = codes[i];
    }
    static void cards(int room, int index, int count)
    {
        MatchBoardStore &s = g_deal_match_store[room][index];
        s.card_count = count;
        // A card of each suit in turn, ranks from the ace down.
        for (int i = 1; i <= count; i++)
            s.cards[i] = ((i - 1) % 4 + 1) * 20 + 14 - (i - 1) / 4;
    }
};

// Catches: the closed room not starting at column 48 on every line (the
// width codes of the heading, seats, names, auction rows, full and short
// trick lines and the result), the board line naming the wrong team or
// the IMPs with a sign, a missing form feed.
TEST_F(MatchExport, TeamBoardSideBySide)
{
    g_deal_last_board = 1;
    g_deal_match_building[0] = 1;
    for (int room = 0; room <= 1; room++) {
        deal(room, 0);
        for (int seat = 1; seat <= 4; seat++)
            lin_set_player_name(room, seat, room ? "Closedplayer" : "Openplayer");
    }
    calls(0, 0, {40 + S, 1, 1, 1});   // North deals: 4S, three passes
    calls(1, 0, {40 + S, 2, 1, 1, 1});
    cards(0, 0, 46);                  // eleven tricks and two cards
    cards(1, 0, 52);
    result(0, 1, 4, S, NORTH, 0, 10);
    result(1, 1, 4, S, NORTH, 2, 9);  // doubled one down: -100 to North-South
    const std::string text = match_export_text_of_match();
    const size_t block = text.find("Open Room:");
    ASSERT_NE(std::string::npos, block) << text;
    const std::vector<std::string> lines = lines_of(text.substr(block));
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ("Open Room:\t\t\t\t\tClosed Room:", lines[0]);
    EXPECT_EQ("", lines[1]);   // the closed room's heading ends with two line ends
    EXPECT_EQ("West\tNorth\tEast\tSouth\t\t\tWest\tNorth\tEast\tSouth", lines[2]);
    EXPECT_EQ("Openpla\tOpenpla\tOpenpla\tOpenpla\t\t\tClosedp\tClosedp\tClosedp\tClosedp", lines[3]);
    for (size_t n = 0; n < lines.size(); n++)
        EXPECT_TRUE(second_column_at_48(lines[n])) << n << ": " << lines[n];
    // Two cards of the twelfth trick: width code 6, two TABs to column 48.
    EXPECT_NE(std::string::npos, text.find("\r\nTrick 12:  \tS3\tH3\t\t\tTrick 12:  \tS3\tH3\tD3\tC3\t\r\n"))
        << text;
    // The rooms' lines pair by their count: the open room's result beside
    // the closed room's blank line after its thirteenth trick.
    EXPECT_NE(std::string::npos, text.find("\r\n10 Tricks Claimed +420.\t\t\t\t\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find("\r\n\t\t\t\t\t\t9 Tricks Claimed -100.\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find("\r\n11 IMPs to team Lions.\r\n\f")) << text;
}

// Catches: the closed room's lines ending at a different column than 48
// once the tabs are expanded: line by line, whatever the open room's text.
TEST_F(MatchExport, ClosedRoomStartsAtColumn48)
{
    g_deal_last_board = 1;
    g_deal_match_building[0] = 1;
    for (int room = 0; room <= 1; room++)
        deal(room, 0);
    calls(0, 0, {1, 1, 1, 1});
    calls(1, 0, {10 + C, 1, 1, 1});
    cards(0, 0, 0);
    cards(1, 0, 8);
    result(0, 1, 0, 0, 0, 0, 0);
    result(1, 1, 1, C, EAST, 0, 7);
    const std::string text = match_export_text_of_match();
    const std::vector<std::string> lines = lines_of(text.substr(text.find("Open Room:")));
    ASSERT_GT(lines.size(), 8u);
    for (size_t n = 0; n < lines.size(); n++)
        EXPECT_TRUE(second_column_at_48(lines[n])) << n << ": " << lines[n];
    // The closed room's 1C by East made: 70 from East's side, which is the
    // first team's in that room; a passed-out board is 0.
    EXPECT_NE(std::string::npos, text.find("0 Tricks Claimed 0.")) << text;
    EXPECT_NE(std::string::npos, text.find("7 Tricks Claimed +70.")) << text;
    EXPECT_NE(std::string::npos, text.find("\r\n2 IMPs to team Lions.\r\n\f")) << text;
}

// Catches: the hand diagram's layout (the ten as "10", a void as 14
// spaces, West and East on one line), the dealer or vulnerability of the
// wrong board, the four-passes auction cut wrongly (South deals: row 0
// four blanks, row 1 three blanks and Pass, row 2 three passes), and a
// pairs board not ended by a form feed.
TEST_F(MatchExport, PairsBoardsWithTheirDeals)
{
    g_deal_pairs_scoring = 1;
    g_deal_first_board = 3;
    g_deal_last_board = 4;
    g_deal_match_building[0] = 1;
    deal(0, 0);
    deal(0, 1);
    calls(0, 0, {1, 1, 1, 1});   // board 3: South deals
    calls(0, 1, {10 + NT, 1, 1, 1});
    cards(0, 1, 4);
    result(0, 4, 1, NT, WEST, 0, 7);
    const std::string text = match_export_text_of_match();
    const size_t second = text.find("Bd: 4\r\n");
    ASSERT_NE(std::string::npos, second) << text;
    const std::string board3 = text.substr(0, second), board4 = text.substr(second);
    EXPECT_EQ(0u, board3.find("Bd: 3\r\nDlr: South \r\nVul: EW\r\n\t\t\t\tNorth\r\n"
                              "\t\t\t\tS AKQJ1098765432\r\n\t\t\t\tH               \r\n")) << board3;
    EXPECT_NE(std::string::npos,
              board3.find("\t\tWest\t\t\t\tEast\r\n\t\tS               \t\tS               \r\n"
                          "\t\tH               \t\tH AKQJ1098765432\r\n"))
        << board3;
    const std::string pass = "Pass   \t";
    const std::string space = "       \t";   // a blank cell: " " padded to 7, then a TAB
    EXPECT_NE(std::string::npos, board3.find("Open Room:\r\n\r\nWest\tNorth\tEast\tSouth\r\n")) << board3;
    EXPECT_NE(std::string::npos, board3.find("\r\n" + space + space + space + space + "\r\n" + space + space + space +
                                             pass + "\r\n" + pass + pass + pass + "\r\n\r\n"))
        << board3;
    EXPECT_EQ('\f', board3.back());
    EXPECT_EQ(0u, board4.find("Bd: 4\r\nDlr: West \r\nVul: Both\r\n")) << board4;
    EXPECT_NE(std::string::npos, board4.find("\r\nTrick 1:  \tSA\tHA\tDA\tCA\t\r\n\r\n7 Tricks Claimed +90.\r\n\f"))
        << board4;
}

// Golden exports, written out by hand in tests/tourney/data: both boards
// of a 2-board pairs match and of a 2-board team match, byte for byte.

std::string golden(const char *name)
{
    std::FILE *f = std::fopen((std::string(CORVANE_SOURCE_DIR "/tests/tourney/data/") + name).c_str(), "rb");
    std::string text;
    if (!f)
        return text;
    char block[4096];
    for (size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;)
        text.append(block, n);
    std::fclose(f);
    return text;
}

struct MatchGolden : MatchExport {
    // North S AKJ652 H Q84 D AT7 C 5; East S - H T6532 D 8642 C J973;
    // South S T974 H A D KQJ3 C AK62; West S Q83 H KJ97 D 95 C QT84.
    static void real_deal(int room, int index)
    {
        const char *hands[5] = {"", "T974.A.KQJ3.AK62", "Q83.KJ97.95.QT84", "AKJ652.Q84.AT7.5", ".T6532.8642.J973"};
        MatchBoardStore &s = g_deal_match_store[room][index];
        for (int seat = 1; seat <= 4; seat++) {
            int suit = 1;
            for (const char *c = hands[seat]; *c; c++) {
                if (*c == '.') {
                    suit++;
                    continue;
                }
                const int rank = (int)(strchr("23456789TJQKA", *c) - "23456789TJQKA") + 2;
                s.dealt[suit][rank - 2] = seat;
            }
        }
    }
    static void played(int room, int index, std::vector<int> codes)
    {
        MatchBoardStore &s = g_deal_match_store[room][index];
        s.card_count = (int)codes.size();
        for (size_t i = 0; i < codes.size(); i++)
            s.cards[i + 1] = codes[i];
    }
    static void names(int room, const char *west, const char *north, const char *east, const char *south)
    {
        lin_set_player_name(room, WEST, west);
        lin_set_player_name(room, NORTH, north);
        lin_set_player_name(room, EAST, east);
        lin_set_player_name(room, SOUTH, south);
    }
    // Board 1 (North deals, nobody vulnerable): 1S - Pass - 4S, all pass;
    // East leads a heart to South's ace, South a spade to North's ace (East
    // discards), North leads the king: 4S by North, ten tricks, +420.
    // Board 2 (East deals, North-South vulnerable): Pass - 1NT - Pass - 3NT,
    // all pass; no card played, nine tricks: +600.
    static void open_room(int room)
    {
        real_deal(room, 0);
        real_deal(room, 1);
        calls(room, 0, {10 + S, 1, 40 + S, 1, 1, 1});
        played(room, 0, {2 * 20 + 3, 2 * 20 + 14, 2 * 20 + 7, 2 * 20 + 4, 20 + 4, 20 + 3, 20 + 14, 3 * 20 + 2, 20 + 13});
        calls(room, 1, {1, 10 + NT, 1, 30 + NT, 1, 1, 1});
        result(room, 1, 4, S, NORTH, 0, 10);
        result(room, 2, 3, NT, SOUTH, 0, 9);
    }
};

// Catches, for a pairs match: a board's deal header, diagram ("10" for the
// ten, 14 spaces for a void), room heading, seat and 7-character name
// lines, auction rows (blank row 0, blank cells before the dealer, a last
// short row), trick lines (an unfinished last trick), result line or form
// feed missing, out of order or spaced differently.
TEST_F(MatchGolden, PairsMatchOfTwoBoards)
{
    g_deal_pairs_scoring = 1;
    g_deal_first_board = 1;
    g_deal_last_board = 2;
    g_deal_match_building[0] = 1;
    names(0, "Wendy", "Norbert", "Eleanor", "Samantha");
    open_room(0);
    const std::string expected = golden("match_export_pairs.txt");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected, match_export_text_of_match());
}

// Catches, for a team match: the closed room not from column 48 on any
// line (each width code), the rooms' lines paired by anything but their
// count, the longer room's tail without its line ends, a board lost by
// the first team not naming the second with the points unsigned, a pushed
// board not "Push Board.", and a board not ended by its line and a form
// feed.
TEST_F(MatchGolden, TeamMatchOfTwoBoards)
{
    g_deal_first_board = 1;
    g_deal_last_board = 2;
    g_deal_match_building[0] = 1;
    names(0, "Wendy", "Norbert", "Eleanor", "Samantha");
    names(1, "Wilma", "Nigel", "Edmund", "Sophie");
    open_room(0);
    open_room(1);
    // The closed room of board 1: East doubles 4S at the end, declarer
    // takes the first trick only and claims ten: 590 against 420 is 170,
    // 5 IMPs to the Tigers. Board 2 is played the same: a push.
    calls(1, 0, {10 + S, 1, 40 + S, 1, 1, 2, 1, 1, 1});
    played(1, 0, {2 * 20 + 3, 2 * 20 + 14, 2 * 20 + 7, 2 * 20 + 4});
    result(1, 1, 4, S, NORTH, 2, 10);
    const std::string expected = golden("match_export_team.txt");
    ASSERT_FALSE(expected.empty());
    const std::string text = match_export_text_of_match();
    EXPECT_EQ(expected, text);
    const std::vector<std::string> want = lines_of(expected), got = lines_of(text);
    for (size_t n = 0; n < want.size() && n < got.size(); n++)
        EXPECT_EQ(want[n], got[n]) << "line " << n + 1;
}

} // namespace
