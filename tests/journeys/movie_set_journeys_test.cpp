// Board-set journeys: a user in the lobby, away from any table (the toolbar
// offers the movie button only while logged in), opens the "Bridge Movie"
// window's board-set editor from the main window's toolbar, composes two
// boards (hands typed and clicked, the auction typed after a click in the
// auction area, the first trick played by clicks on the cards), adds the
// second with "Add", saves the set with "Save" through the "Save Bridge
// Movie" dialog, leaves the program and opens the saved file in the main
// viewer from the LOGIN dialog's "Open", stepping through both boards.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/journeys/movie_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

using namespace table_e2e;
using namespace movie_steps;

namespace {

const int kStepForward = 1064, kNextMatchBoard = 1044, kPreviousMatchBoard = 1140;
const COLORREF kCardWhite = RGB(255, 255, 255);
// The board box in the main window's top left corner (its number, dealer
// and vulnerability).
const RECT kBoardBox = {0, 0, 160, 85};

// The strip above the table's bottom edge, in the middle of its width:
// South's hand while it holds cards.
RECT south_hand_area(const TestPixels &p, int edge)
{
    return RECT{3 * p.width() / 10, edge - edge / 5, 6 * p.width() / 10, edge};
}

int changed_in(const TestPixels &a, const TestPixels &b, RECT r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom && y < a.height() && y < b.height(); y++)
        for (int x = r.left; x < r.right && x < a.width() && x < b.width(); x++)
            n += a.at(x, y) != b.at(x, y);
    return n;
}

// East's box grows with its thirteen cards beyond the empty box's width.
bool east_filled(const MovieView &v)
{
    const TestBox east = seat_line(test_client_pixels(v.window), v, 4);
    return east.right - east.left > 90;
}

// The auction shown to its last row (1-4) with the seat on lead on turn.
bool auction_shown(const MovieView &v, int last_row, int leader)
{
    const TestPixels p = test_client_pixels(v.window);
    const RECT row = {v.area.left, v.area.top + (last_row - 1) * v.line, v.area.right, v.area.top + last_row * v.line};
    return count_colour(p, row, RGB(0, 0, 0)) > 20 && seat_on_turn(p, v) == leader;
}

// The hand text of a deal file: South, West, North, East, each its suits
// S, H, D, C as the letter and the ranks from the ace down.
std::string hand_text(const char *const hands[4][4])
{
    std::string text;
    for (int seat = 0; seat < 4; seat++) {
        if (seat)
            text += ",";
        for (int suit = 0; suit < 4; suit++)
            if (hands[seat][suit][0])
                text += std::string(1, "SHDC"[suit]) + hands[seat][suit];
    }
    return text;
}

// The auction as the set file writes it: every cell of every row from
// West to South, "-" for a cell without a call (before the dealer's and
// after the last call).
std::string auction_text(int dealer_column, const std::vector<std::string> &calls)
{
    std::vector<std::string> cells(dealer_column - 1, "-");
    cells.insert(cells.end(), calls.begin(), calls.end());
    while (cells.size() % 4)
        cells.push_back("-");
    std::string text;
    for (const std::string &c : cells)
        text += "mb|" + c + "|";
    return text;
}

std::string read_all(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A top-level window of the process other than those given, of class
// #32770; null when none.
struct BoxSearch {
    DWORD pid;
    HWND except1, except2, found;
};

BOOL CALLBACK find_other_dialog(HWND w, LPARAM lp)
{
    BoxSearch *s = reinterpret_cast<BoxSearch *>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    char cls[32] = "";
    GetClassNameA(w, cls, sizeof cls);
    if (pid == s->pid && IsWindowVisible(w) && w != s->except1 && w != s->except2 && !lstrcmpA(cls, "#32770")) {
        s->found = w;
        return FALSE;
    }
    return TRUE;
}

// Leaves the program as a user does while logged in: Alt+F4 closes the
// movie window in front, Alt+F4 again on the main window, then Yes to the
// question whether to leave.
testing::AssertionResult leave_online(UserJourney &user, HWND movie)
{
    testing::AssertionResult ok = user.key(VK_F4, false, false, true);
    if (!ok)
        return ok;
    if (!UserJourney::wait_until([&] { return !IsWindow(movie) || !IsWindowVisible(movie); }, 5000))
        return testing::AssertionFailure() << "Alt+F4 did not close the movie window";
    if (!UserJourney::wait_until([&] { return GetForegroundWindow() == user.main(); }, 5000))
        return testing::AssertionFailure() << "the main window did not come in front";
    ok = user.key(VK_F4, false, false, true);
    if (!ok)
        return ok;
    BoxSearch s = {user.pid(), user.main(), movie, nullptr};
    UserJourney::wait_until([&] {
        s.found = nullptr;
        EnumWindows(find_other_dialog, reinterpret_cast<LPARAM>(&s));
        return s.found != nullptr || !user.ended().empty();
    }, 10000);
    if (s.found) {
        HWND yes = dialog_control(s.found, IDYES, nullptr, nullptr);
        if (!yes)
            return testing::AssertionFailure() << "the question has no Yes: " << journey_box_text(s.found);
        ok = user.click_control(yes);
        if (!ok)
            return ok;
    }
    if (!UserJourney::wait_until([&] { return !user.ended().empty(); }, 20000))
        return testing::AssertionFailure() << "the program did not end: " << user.windows();
    return testing::AssertionSuccess();
}

} // namespace

// Catches: the editor's "Add" not giving a second board to fill (the
// first board's hands still shown, or the board not stored before the
// next is shown); "Save" bringing no "Save Bridge Movie" dialog, or a
// dialog whose file name cannot be typed, or a file written elsewhere than
// the program's hands folder; a wrong byte in the file: the header lines,
// a hand out of the South-West-North-East order or a suit out of S-H-D-C,
// the vulnerability click not kept, a call moved to the wrong cell, a
// played card lost or in the wrong order, the second board missing or
// written before the first; and the saved file not opening in the viewer
// with both boards reachable.
TEST(MovieSetJourney, ComposeTwoBoardsSaveThemAndStepThemInTheViewer)
{
    UserJourney user("movie_set");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("movie_set.go");
    WireServer server("movie_set");
    ASSERT_TRUE(log_in_to_the_lobby(user, server, "movie_set.go"));
    user.wait_settled(3000);
    HWND movie = open_movie_editor(user);
    ASSERT_NE(nullptr, movie) << "the toolbar's movie button opened no window: " << user.windows();
    const MovieView v = movie_view(movie);
    ASSERT_GT(v.width, 351 + 270) << "no room for the deal beside the list panel";
    ASSERT_TRUE(UserJourney::wait_until([&] {
        const TestBox south = seat_line(test_client_pixels(movie), v, 1);
        return south.right > south.left;
    }, 5000)) << "the editor shows no deal";
    EXPECT_TRUE(user.save("editor"));

    // The first board: North deals; a click on the board box makes
    // North-South vulnerable, which makes it board 5 (North deals with
    // North-South vulnerable); North declares 4S and East leads.
    const char *const board1[4][4] = {{"AK32", "KQ4", "A76", "852"},
                                      {"QJ4", "A32", "KQ5", "KJ94"},
                                      {"T98", "JT98", "J98", "AQT"},
                                      {"765", "765", "T432", "763"}};
    ASSERT_TRUE(type_hands(user, v, board1));
    ASSERT_TRUE(UserJourney::wait_until([&] { return east_filled(v); }, 5000)) << "East's hand was not filled";
    EXPECT_EQ(kNotVulWhite, board_box_top(v));
    ASSERT_TRUE(user.click(movie, {356 + 1 + 25, v.north_top + 8}));
    EXPECT_TRUE(UserJourney::wait_until([&] { return board_box_top(v) == kVulRed; }, 5000))
        << "the board box's North-South side did not turn vulnerable";
    ASSERT_TRUE(enter_auction(user, v, 2, "1Sp4Sppp"));
    ASSERT_TRUE(UserJourney::wait_until([&] { return auction_shown(v, 2, 4); }, 5000))
        << "the auction did not end with East on lead";
    // The first trick in clubs, each hand's highest club by a click: East
    // the 7, South the 8, West the king, North the ace.
    int played[4] = {};
    for (int i = 0; i < 4; i++) {
        ASSERT_TRUE(click_top_card(user, v, 4, &played[i])) << "card " << i + 1;
        const int next = i < 3 ? played[i] % 4 + 1 : 3;
        ASSERT_TRUE(UserJourney::wait_until([&] { return seat_on_turn(test_client_pixels(movie), v) == next; },
                                            5000))
            << "the turn did not pass after card " << i + 1;
    }
    EXPECT_EQ(4, played[0]);
    EXPECT_TRUE(user.save("board1"));

    // "Add": board 6, empty, East to deal with East-West vulnerable; its
    // hands and auction typed.
    HWND add = dialog_control(movie, 0, "Button", "Add");
    ASSERT_NE(nullptr, add) << "the editor has no Add button";
    ASSERT_TRUE(user.click_control(add));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !east_filled(v); }, 5000))
        << "Add did not show an empty board";
    const char *const board2[4][4] = {{"AQ5", "AKJ4", "K43", "J92"},
                                      {"KJ9", "32", "AQJ5", "KQ73"},
                                      {"T872", "Q95", "962", "A85"},
                                      {"643", "T876", "T87", "T64"}};
    ASSERT_TRUE(type_hands(user, v, board2));
    ASSERT_TRUE(UserJourney::wait_until([&] { return east_filled(v); }, 5000)) << "board 2's East was not filled";
    ASSERT_TRUE(enter_auction(user, v, 3, "p1Hp2Hppp"));
    // South declares 2H: West leads.
    ASSERT_TRUE(UserJourney::wait_until([&] { return auction_shown(v, 3, 2); }, 5000))
        << "board 2's auction did not end with West on lead";
    EXPECT_TRUE(user.save("board2"));

    // "Save": the common dialog, the file name typed, Enter.
    HWND save = dialog_control(movie, 0, "Button", "Save");
    ASSERT_NE(nullptr, save) << "the editor has no Save button";
    ASSERT_TRUE(user.click_control(save));
    HWND dialog = user.wait_window("#32770", "Save Bridge Movie", 10000);
    ASSERT_NE(nullptr, dialog) << "Save brought no dialog: " << user.windows();
    EXPECT_TRUE(user.save("save_dialog"));
    ASSERT_TRUE(user.type("twoboards"));
    ASSERT_TRUE(user.key(VK_RETURN));
    const std::string path = user.folder() / "hands\\alice\\twoboards.lin";
    std::string file;
    ASSERT_TRUE(UserJourney::wait_until([&] {
        file = read_all(path);
        return file.find("qx|o6|") != std::string::npos && file.size() > 200;
    }, 10000)) << "no set file at " << path << " (" << read_all(user.folder() / "twoboards.lin").size()
                << " bytes in the program folder): " << user.windows();

    // The bytes: the set header, then each board's stored text in order.
    // The header: the set's first and last boards after the scoring
    // letter; the result list two commas a board (no room has a result).
    EXPECT_EQ(0u, file.find("vg|")) << file;
    const size_t header_end = file.find("|\r\n");
    ASSERT_NE(std::string::npos, header_end) << file;
    EXPECT_NE(std::string::npos, file.substr(0, header_end).find(",5,6,")) << file;
    EXPECT_NE(std::string::npos, file.find("\r\nrs|,,,,|\r\n")) << file;
    const size_t rs = file.find("\r\nrs|"), o5 = file.find("qx|o5|"), o6 = file.find("qx|o6|");
    EXPECT_NE(std::string::npos, rs) << file;
    EXPECT_LT(rs, o5) << file;
    EXPECT_LT(o5, o6) << file;
    const std::string text1 = "st||md|3" + hand_text(board1) + "|nt||sv|n|" +
                              auction_text(2, {"1S", "p", "4S", "p", "p", "p"}) +
                              "pg||pc|C7|pc|C8|pc|CK|pc|CA|pg||\r\n";
    const std::string text2 = "st||md|4" + hand_text(board2) + "|nt||sv|e|" +
                              auction_text(3, {"p", "1H", "p", "2H", "p", "p", "p"}) + "pg||";
    EXPECT_NE(std::string::npos, file.find("qx|o5|" + text1)) << "board 1 expected\n" << text1 << "\nin\n" << file;
    EXPECT_NE(std::string::npos, file.find("qx|o6|" + text2 + "\r\n"))
        << "board 2 expected\n" << text2 << "\nin\n" << file;
    EXPECT_TRUE(user.save("saved"));

    // Away from the service, the viewer opens the file from the LOGIN
    // dialog's Open.
    ASSERT_TRUE(leave_online(user, movie));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
    ASSERT_NE(nullptr, user.start(""));
    HWND login = user.wait_window("#32770", "Log in to Corvane", 20000);
    ASSERT_NE(nullptr, login) << "no LOGIN dialog";
    HWND open = dialog_control(login, 0, "Button", "Open");
    ASSERT_NE(nullptr, open) << "the LOGIN dialog has no Open button";
    ASSERT_TRUE(user.click_control(open));
    ASSERT_NE(nullptr, user.wait_window("#32770", "Open", 10000)) << "Open brought no file dialog";
    ASSERT_TRUE(user.type(path));
    ASSERT_TRUE(user.key(VK_RETURN));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("twoboards") != std::string::npos; },
                                        10000))
        << "the set did not open: " << user.caption();
    // Board 5 first: South's thirteen cards, the board box in the corner.
    TestPixels board5;
    ASSERT_TRUE(UserJourney::wait_until([&] {
        board5 = user.shot();
        return count_colour(board5, south_hand_area(board5, user.table_bottom()), kCardWhite) > 2000;
    }, 10000)) << "the hands of the first board are not shown";
    EXPECT_TRUE(user.save("viewer_board5"));
    // Forward through its auction and its trick, until the button greys.
    int clicks = 0;
    while (user.toolbar_enabled(kStepForward) && clicks < 20) {
        ASSERT_TRUE(user.click_toolbar(kStepForward)) << "click " << clicks + 1;
        clicks++;
        user.wait_settled(5000);
    }
    EXPECT_GE(clicks, 1) << "the first board steps on";
    EXPECT_LT(clicks, 20) << "the forward button never greys";
    EXPECT_TRUE(user.save("viewer_board5_played"));
    // The next board: other cards in South's hand, another board number.
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kNextMatchBoard); }, 5000))
        << "the next board's button is greyed on the first board";
    ASSERT_TRUE(user.click_toolbar(kNextMatchBoard));
    TestPixels board6;
    EXPECT_TRUE(UserJourney::wait_until([&] {
        board6 = user.shot();
        const RECT south = south_hand_area(board6, user.table_bottom());
        return changed_in(board5, board6, south) > 500 && count_colour(board6, south, kCardWhite) > 2000 &&
               changed_in(board5, board6, kBoardBox) > 50;
    }, 5000)) << "the second board is not shown";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("viewer_board6"));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !user.toolbar_enabled(kNextMatchBoard); }, 5000))
        << "the next board's button is offered on the last board";
    clicks = 0;
    while (user.toolbar_enabled(kStepForward) && clicks < 20) {
        ASSERT_TRUE(user.click_toolbar(kStepForward)) << "board 6, click " << clicks + 1;
        clicks++;
        user.wait_settled(5000);
    }
    EXPECT_LT(clicks, 20) << "the forward button never greys on the second board";
    // And back to the first board.
    ASSERT_TRUE(user.click_toolbar(kPreviousMatchBoard));
    EXPECT_TRUE(UserJourney::wait_until([&] {
        const TestPixels now = user.shot();
        return changed_in(board6, now, kBoardBox) > 50 && changed_in(board5, now, kBoardBox) < 50;
    }, 5000)) << "the previous board's button did not go back to the first board";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("viewer_back"));
    EXPECT_EQ(0u, user.close());
}
