// Score sheet journeys: a user opens a team match with the window menu's
// "Open match...", reads its score sheet (both rooms' contracts and
// scores, the IMPs of each board, the teams' totals), opens a board in the
// other room from it, corrects a result on the sheet (a wrong one is
// refused and the saved match stays as it was) and writes the match out
// as "match.txt" with the print button.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/journeys/movie_journey_steps.h"
#include "tests/journeys/user_journey.h"

namespace {

const int kScoreSheet = 1047;
const int kPrint = 1095;

// South, West, North, East.
const std::string kDeal = "SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973";

// Board 1 (nobody vulnerable): 4S by North made in the open room (+420),
// one down in the closed room (50 to East-West): 470, 10 IMPs to the
// Lions. Board 2 (North-South vulnerable): 3NT by East with an overtrick
// in the open room (430 to East-West), made in the closed room (400 to the
// Lions there): 30, 1 IMP to the Tigers.
std::string match_text()
{
    const std::string board1 = "sv|o|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||pc|D2|pc|DK|pc|D9|pc|DA|pg||";
    const std::string board2 = "sv|n|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||pc|C8|pc|C4|pc|CA|pc|C3|pg||";
    return "vg|Club Teams,Round 1,I,1,2,Lions,0,Tigers,0|\r\nrs|4SN=,4SN-1,3NE+1,3NE=|\r\n"
           "pn|ann,bea,cal,dot,eve,fay,gus,hal|pg||\r\n"
           "qx|o1|md|3" + kDeal + "|" + board1 + "mc|10|pg||\r\n" +
           "qx|c1|md|3" + kDeal + "|" + board1 + "mc|9|pg||\r\n" +
           "qx|o2|md|4" + kDeal + "|" + board2 + "mc|10|pg||\r\n" +
           "qx|c2|md|4" + kDeal + "|" + board2 + "mc|9|pg||\r\n";
}

// Where the sheet's rows and room cells are, read from the screen: the
// open room's first column and the closed room's first column are painted
// in the names colour, row under row; the rows are the last runs of that
// colour down the open room's column (the seat header above them is one
// run more).
struct SheetRows {
    int open_x = 0, closed_x = 0;
    std::vector<std::pair<int, int>> rows;   // top and bottom of each board row
};

const COLORREF kNames = RGB(128, 128, 255);

SheetRows find_rows(UserJourney &user, int boards)
{
    SheetRows s;
    RECT client;
    GetClientRect(user.main(), &client);
    const int width = client.right;
    s.open_x = width * 15 / 100;
    s.closed_x = width * 57 / 100;
    const TestPixels p = user.shot();
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    for (int y = 0; y < p.height(); y++) {
        const bool in = p.at(s.open_x, y) == kNames;
        if (in && start < 0)
            start = y;
        if (!in && start >= 0) {
            runs.emplace_back(start, y - 1);
            start = -1;
        }
    }
    if ((int)runs.size() >= boards)
        s.rows.assign(runs.end() - boards, runs.end());
    return s;
}

int log_count(const std::string &log, const std::string &what)
{
    int n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1))
        n++;
    return n;
}

// The last score sheet the program logged: its rows and totals.
std::string last_sheet(const std::string &log)
{
    const size_t totals = log.rfind("Score sheet totals ");
    if (totals == std::string::npos)
        return "";
    size_t from = totals;
    for (int rows = 0; rows < 2 && from != std::string::npos && from > 0; rows++)
        from = log.rfind("Score sheet row ", from - 1);
    std::string text;
    for (size_t at = from; at != std::string::npos && at <= totals; at = log.find("Score sheet ", at + 1)) {
        const size_t line_end = log.find('\n', at);
        text += log.substr(at, (line_end == std::string::npos ? log.size() : line_end) - at);
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        text += "\n";
        if (at == totals)
            break;
    }
    return text;
}

// The edit gesture: the right button held down while the left one
// double-clicks on the point (where the pointer already rests).
void hold_right_and_double_click()
{
    INPUT in[5] = {};
    const DWORD flags[5] = {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN,
                            MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 5; i++) {
        in[i].type = INPUT_MOUSE;
        in[i].mi.dwFlags = flags[i];
    }
    SendInput(5, in, sizeof(INPUT));
}

void release_right()
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(1, &in, sizeof in);
}

// A result typed for a room cell of the sheet with the edit gesture; the
// "Result" prompt's label, or what stopped it.
std::string type_result(UserJourney &user, POINT cell, const std::string &answer)
{
    if (!user.hover(user.main(), cell))
        return "(the cell could not be reached)";
    user.wait_settled(2000);
    hold_right_and_double_click();
    HWND prompt = user.wait_window("#32770", "Result", 10000);
    if (!prompt) {
        release_right();
        return "(no result prompt)";
    }
    HWND edit = GetDlgItem(prompt, 1066);
    const bool typed = edit && user.fill_field(edit, answer);
    user.key(VK_RETURN);
    UserJourney::wait_until([&] { return !IsWindow(prompt) || !IsWindowVisible(prompt); }, 5000);
    release_right();
    return typed ? "Result" : "(the answer could not be typed)";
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

// The cards of a suit as the export writes them: the ten as "10", padded
// to 14 characters.
std::string cards(const std::string &ranks)
{
    std::string text;
    for (char c : ranks)
        text += c == 'T' ? std::string("10") : std::string(1, c);
    return text + std::string(14 - text.size(), ' ');
}

// The match file written under the program folder's "matches", the
// program started on it, and the same file opened from the window menu's
// match dialog: its score sheet comes up under the caption, with the
// pointer resting off the sheet.
testing::AssertionResult open_match_sheet(UserJourney &user, const std::string &name, const std::string &text,
                                          const std::string &caption)
{
    CreateDirectoryA((user.folder() / "matches").c_str(), nullptr);
    const std::string file = user.folder() / ("matches\\" + name);
    write_file(file, text);
    if (!user.start("matches\\" + name))
        return testing::AssertionFailure() << "Corvane.exe did not start";
    if (!UserJourney::wait_until([&] { return user.caption().find(name) != std::string::npos; }, 10000))
        return testing::AssertionFailure() << "the match did not open: " << user.caption();
    user.wait_settled(5000);
    if (!movie_steps::open_match_dialog(user))
        return testing::AssertionFailure() << "the window menu brought no match dialog; windows: " << user.windows();
    user.wait_settled(3000);
    if (!user.type(file) || !user.key(VK_RETURN))
        return testing::AssertionFailure() << "the match file's name not typed";
    if (!UserJourney::wait_until([&] { return user.caption() == caption; }, 10000))
        return testing::AssertionFailure() << "no score sheet: " << user.caption();
    RECT client;
    GetClientRect(user.main(), &client);
    user.rest(user.main(), {client.right - 10, 10});
    user.wait_settled(5000);
    return testing::AssertionSuccess();
}

// Outside programs the shell started for match.txt (a text viewer) are
// closed again.
BOOL CALLBACK close_viewer(HWND window, LPARAM)
{
    char title[256] = "";
    GetWindowTextA(window, title, sizeof title);
    if (IsWindowVisible(window) && strstr(title, "match.txt"))
        PostMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
}

} // namespace

// Catches: no sheet after the match is opened; a room's score in the
// wrong column or from the wrong side, IMPs not from the scale, totals
// that miss a board; a click on a room cell that does not open that board
// in that room; the edit gesture not reaching the result prompt; a
// corrected result not rescored or not written to the match file; a
// result no deal can give (14 tricks) stored, written or passed without a
// word; the export missing, not in the program folder, or with the rooms'
// columns, auctions, tricks, results and board lines wrong.
TEST(MatchSheetJourney, ReadEditAndExportATeamMatch)
{
    UserJourney user("match_sheet");
    ASSERT_TRUE(user.installed());
    const std::string cup = user.folder() / "matches\\teams.lin";
    const std::string saved = cup + "x";
    // The match opened from the window menu comes up on its sheet.
    ASSERT_TRUE(open_match_sheet(user, "teams.lin", match_text(), "Club Teams - Round 1"));
    RECT client;
    GetClientRect(user.main(), &client);
    EXPECT_TRUE(user.save("sheet"));
    // Board 1: 4S= +420 in the open room's North-South columns, 4S-1 in
    // the closed room's with 50 to East-West; 10 IMPs to the Lions.
    // Board 2: 3NT+1 430 and 3NT= 400, both East's; 1 IMP to the Tigers.
    EXPECT_EQ("Score sheet row 1|4S=|420||||50|4S-1||10|\n"
              "Score sheet row 2|||3NT+1|430|3NT=|400||||1\n"
              "Score sheet totals Lions 10, Tigers 1\n",
              last_sheet(user.debug_log()));
    SheetRows sheet = find_rows(user, 2);
    ASSERT_EQ(2u, sheet.rows.size()) << "the board rows are not on the screen";
    const int row1 = (sheet.rows[0].first + sheet.rows[0].second) / 2;
    const int row2 = (sheet.rows[1].first + sheet.rows[1].second) / 2;

    // Board 2 of the closed room, opened from the sheet.
    ASSERT_TRUE(user.hover(user.main(), {sheet.closed_x, row2}));
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("hint"));
    const TestPixels on_sheet = user.shot();
    ASSERT_TRUE(user.click(user.main(), {sheet.closed_x, row2}));
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return user.debug_log().find("Score sheet: board 2 of the closed room opened") != std::string::npos; },
        10000));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !same_picture(on_sheet, user.shot()); }, 10000))
        << "the sheet stayed on the screen";
    user.rest(user.main(), {client.right - 10, 10});
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("closed_room_board2"));

    // Back to the sheet with its button.
    const int sheets = log_count(user.debug_log(), "Score sheet totals ");
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kScoreSheet); }, 10000));
    ASSERT_TRUE(user.click_toolbar(kScoreSheet));
    ASSERT_TRUE(UserJourney::wait_until(
        [&] { return log_count(user.debug_log(), "Score sheet totals ") > sheets; }, 10000));
    user.rest(user.main(), {client.right - 10, 10});
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("sheet_again"));
    // The table showed the totals before board 2; the sheet has them all.
    EXPECT_EQ("Score sheet row 1|4S=|420||||50|4S-1||10|\n"
              "Score sheet row 2|||3NT+1|430|3NT=|400||||1\n"
              "Score sheet totals Lions 10, Tigers 1\n",
              last_sheet(user.debug_log()));

    // A correction: board 1 in the open room made an overtrick: 450
    // against 50 is 500, 11 IMPs.
    EXPECT_EQ("Result", type_result(user, {sheet.open_x, row1}, "4sn+1"));
    ASSERT_TRUE(UserJourney::wait_until([&] { return file_exists(saved); }, 10000)) << "the match was not saved";
    user.rest(user.main(), {client.right - 10, 10});
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("corrected"));
    EXPECT_EQ("Score sheet row 1|4S+1|450||||50|4S-1||11|\n"
              "Score sheet row 2|||3NT+1|430|3NT=|400||||1\n"
              "Score sheet totals Lions 11, Tigers 1\n",
              last_sheet(user.debug_log()));
    const std::string written = read_file(saved);
    EXPECT_EQ(0u, written.find("vg|Club Teams,Round 1,I,1,2,Lions,0,Tigers,0|\r\nrs|4SN+1,4SN-1,3NE+1,3NE=|"))
        << written;
    EXPECT_EQ(match_text(), read_file(cup)) << "the document itself is never written";

    // 7NT with an overtrick is no result: refused, nothing saved.
    EXPECT_EQ("Result", type_result(user, {sheet.closed_x, row2}, "7NE+1"));
    const std::string refusal = journey_answer_box(user);
    EXPECT_NE(std::string::npos, refusal.find("\"7NE+1\" is not a result")) << refusal;
    user.wait_settled(3000);
    EXPECT_EQ(written, read_file(saved));
    EXPECT_EQ(std::string::npos, last_sheet(user.debug_log()).find("7NT")) << "the refused result was shown";

    // The export, offered by the print button while the sheet is shown.
    const std::string exported = user.folder() / "match.txt";
    ASSERT_TRUE(user.click_toolbar(kPrint));
    HWND question = user.wait_window("#32770", "Message", 10000);
    ASSERT_NE(nullptr, question) << "no question before the export";
    EXPECT_NE(std::string::npos, journey_box_text(question).find("text file")) << journey_box_text(question);
    HWND yes = dialog_control(question, IDYES, nullptr, nullptr);
    ASSERT_NE(nullptr, yes);
    ASSERT_TRUE(user.click_control(yes));
    ASSERT_TRUE(UserJourney::wait_until([&] { return file_exists(exported); }, 15000)) << "no match.txt";
    UserJourney::wait_until([&] { return user.debug_log().find("match text was written") != std::string::npos; },
                            10000);
    const std::vector<std::string> lines = lines_of(read_file(exported));
    EnumWindows(close_viewer, 0);
    const std::vector<std::string> board1 = {
        "Bd: 1",
        "Dlr: North ",
        "Vul: None",
        "\t\t\t\tNorth",
        "\t\t\t\tS " + cards("J652"),
        "\t\t\t\tH " + cards("Q84"),
        "\t\t\t\tD " + cards("AT7"),
        "\t\t\t\tC " + cards("AK5"),
        "",
        "\t\tWest\t\t\t\tEast",
        "\t\tS " + cards("QT8") + "\t\tS " + cards("93"),
        "\t\tH " + cards("KJ973") + "\t\tH " + cards("T62"),
        "\t\tD " + cards("95") + "\t\tD " + cards("8642"),
        "\t\tC " + cards("QT4") + "\t\tC " + cards("J973"),
        "",
        "\t\t\t\tSouth",
        "\t\t\t\tS " + cards("AK74"),
        "\t\t\t\tH " + cards("A5"),
        "\t\t\t\tD " + cards("KQJ3"),
        "\t\t\t\tC " + cards("862"),
        "",
        "",
        // The rooms side by side, the closed room from column 48.
        "Open Room:\t\t\t\t\tClosed Room:",
        "",
        "West\tNorth\tEast\tSouth\t\t\tWest\tNorth\tEast\tSouth",
        "bea\tcal\tdot\tann\t\t\tfay\tgus\thal\teve",
        "       \t       \t       \t       \t\t\t       \t       \t       \t       \t",
        "       \t 1S    \tPass   \t 4S    \t\t\t       \t 1S    \tPass   \t 4S    \t",
        "Pass   \tPass   \tPass   \t\t\t\tPass   \tPass   \tPass   \t",
        "\t\t\t\t\t\t",
        "Trick 1:  \tD2\tDK\tD9\tDA\tTrick 1:  \tD2\tDK\tD9\tDA\t",
        "\t\t\t\t\t\t",
        "11 Tricks Claimed +450.\t\t\t\t9 Tricks Claimed -50.",
        "",
        "11 IMPs to team Lions.",
        "\fBd: 2",
        "Dlr: East ",
        "Vul: NS",
    };
    ASSERT_GE(lines.size(), board1.size()) << read_file(exported);
    for (size_t n = 0; n < board1.size(); n++)
        EXPECT_EQ(board1[n], lines[n]) << "line " << n + 1;
    const std::string text = read_file(exported);
    EXPECT_NE(std::string::npos, text.find("\r\n       \t       \t 1NT   \tPass   \t\t\t       \t       \t 1NT   \tPass   \t"
                                           "\r\n 3NT   \tPass   \tPass   \tPass   \t\t\t 3NT   \tPass   \tPass   \tPass   \t\r\n"))
        << text;
    EXPECT_NE(std::string::npos, text.find("\r\nTrick 1:  \tC8\tC4\tCA\tC3\tTrick 1:  \tC8\tC4\tCA\tC3\t\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find("\r\n10 Tricks Claimed +430.\t\t\t\t9 Tricks Claimed +400.\r\n")) << text;
    const std::string last = "\r\n\r\n1 IMPs to team Tigers.\r\n\f";
    EXPECT_TRUE(text.size() > last.size() && text.compare(text.size() - last.size(), last.size(), last) == 0)
        << "the match does not end with its last board's line and a form feed: " << text;
    // The whole file against the one written out by hand.
    const std::string golden = read_file(std::string(CORVANE_SOURCE_DIR) +
                                         "/tests/tourney/data/match_sheet_journey_export.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(golden, text);
    const std::vector<std::string> want = lines_of(golden);
    for (size_t n = 0; n < want.size() && n < lines.size(); n++)
        EXPECT_EQ(want[n], lines[n]) << "line " << n + 1 << " of match.txt";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("exported"));
    EXPECT_EQ(0u, user.close());
}

namespace {

// A team match of 16 boards, every board played as board 1 above: 4S by
// North made in the open room, one down in the closed room. Scored by each
// board's vulnerability: 420 + 50 is 10 IMPs where North-South are not
// vulnerable (boards 1, 3, 6, 8, 9, 11, 14, 16), 620 + 100 is 12 IMPs where
// they are (the other eight): 80 + 96 = 176 to the Lions.
std::string long_match_text()
{
    const std::string play = "sv|o|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||pc|D2|pc|DK|pc|D9|pc|DA|pg||";
    std::string results, boards;
    for (int b = 1; b <= 16; b++) {
        results += std::string(b > 1 ? "," : "") + "4SN=,4SN-1";
        for (const char *room : {"o", "c"})
            boards += "qx|" + std::string(room) + std::to_string(b) + "|md|3" + kDeal + "|" + play + "mc|" +
                      (room[0] == 'o' ? "10" : "9") + "|pg||\r\n";
    }
    return "vg|Club Teams,Round 2,I,1,16,Lions,0,Tigers,0|\r\nrs|" + results +
           "|\r\npn|ann,bea,cal,dot,eve,fay,gus,hal|pg||\r\n" + boards;
}

// The middle of a paging arrow on the screen: the longest run of black
// pixels, at least 8 long, down a column of the board header's left half
// (previous) or right half (next), above the first board row, clear of the
// line between the halves; {-1, -1} when the arrow is not drawn. The
// header's borders are thinner.
POINT find_arrow(UserJourney &user, int first_row_top, int arrow)
{
    RECT client;
    GetClientRect(user.main(), &client);
    const TestPixels p = user.shot();
    const int from = client.right * (arrow ? 55 : 10) / 1000, to = client.right * (arrow ? 83 : 35) / 1000;
    POINT best = {-1, -1};
    int best_length = 7;
    for (int x = from; x <= to; x++) {
        int start = -1;
        for (int y = 0; y <= first_row_top; y++) {
            const bool black = y < first_row_top && p.at(x, y) == RGB(0, 0, 0);
            if (black && start < 0)
                start = y;
            if (!black && start >= 0) {
                if (y - start > best_length) {
                    best_length = y - start;
                    best = {x, (start + y) / 2};
                }
                start = -1;
            }
        }
    }
    return best;
}

// A board row's cell of the open room clicked: which board the program
// says it opened.
bool opens_board(UserJourney &user, int x, int y, int board)
{
    const std::string what = "Score sheet: board " + std::to_string(board) + " of the open room opened";
    const int before = log_count(user.debug_log(), what);
    if (!user.click(user.main(), {x, y}))
        return false;
    return UserJourney::wait_until([&] { return log_count(user.debug_log(), what) > before; }, 10000);
}

} // namespace

// Catches: no arrows on a sheet of more boards than a page, an arrow drawn
// where it leads nowhere (the previous one on the first page, the next one
// on the last), an arrow that does not turn the page, a next page that
// runs past the last board (16 boards: the second page is 3-16, not
// 15-28), and the rows' cells still opening the boards of the old page.
TEST(MatchSheetJourney, PageThroughALongMatchWithTheArrows)
{
    UserJourney user("match_sheet_pages");
    ASSERT_TRUE(user.installed());
    ASSERT_TRUE(open_match_sheet(user, "long.lin", long_match_text(), "Club Teams - Round 2"));
    RECT client;
    GetClientRect(user.main(), &client);
    EXPECT_TRUE(user.save("first_page"));
    EXPECT_NE(std::string::npos, user.debug_log().find("Score sheet totals Lions 176, Tigers 0"));

    SheetRows sheet = find_rows(user, 14);
    ASSERT_EQ(14u, sheet.rows.size()) << "a page is not fourteen board rows";
    const int first_top = sheet.rows[0].first;
    const int row0 = (sheet.rows[0].first + sheet.rows[0].second) / 2;
    EXPECT_EQ(-1, find_arrow(user, first_top, 0).x) << "a previous arrow on the first page";
    const POINT next = find_arrow(user, first_top, 1);
    ASSERT_NE(-1, next.x) << "no next arrow on a page of 14 of 16 boards";

    // The next page: boards 3 to 16; the first row is board 3.
    const TestPixels before = user.shot();
    ASSERT_TRUE(user.click(user.main(), next));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !same_picture(before, user.shot()); }, 10000))
        << "the arrow turned no page";
    user.rest(user.main(), {client.right - 10, 10});
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("second_page"));
    EXPECT_EQ(-1, find_arrow(user, first_top, 1).x) << "a next arrow on the last page";
    EXPECT_NE(-1, find_arrow(user, first_top, 0).x) << "no previous arrow on the last page";
    EXPECT_TRUE(opens_board(user, sheet.open_x, row0, 3)) << "the first row of the second page is not board 3";

    // Back on the sheet (it opens on the page of board 3), the previous
    // arrow leads to board 1 again.
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kScoreSheet); }, 10000));
    const int sheets = log_count(user.debug_log(), "Score sheet totals ");
    ASSERT_TRUE(user.click_toolbar(kScoreSheet));
    ASSERT_TRUE(UserJourney::wait_until(
        [&] { return log_count(user.debug_log(), "Score sheet totals ") > sheets; }, 10000));
    user.rest(user.main(), {client.right - 10, 10});
    user.wait_settled(5000);
    const POINT previous = find_arrow(user, first_top, 0);
    ASSERT_NE(-1, previous.x) << "no previous arrow on the page of board 3";
    const TestPixels last_page = user.shot();
    ASSERT_TRUE(user.click(user.main(), previous));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !same_picture(last_page, user.shot()); }, 10000));
    user.rest(user.main(), {client.right - 10, 10});
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("back_to_first_page"));
    EXPECT_EQ(-1, find_arrow(user, first_top, 0).x) << "the previous arrow went before board 1";
    EXPECT_TRUE(opens_board(user, sheet.open_x, row0, 1)) << "the first row is not board 1 again";
    EXPECT_EQ(0u, user.close());
}
