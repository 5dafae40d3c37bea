// Movie window journeys: a new user, in the lobby away from any table (the
// toolbar offers the movie button only while logged in), opens the "Bridge
// Movie" window from the main window's toolbar and composes a board in its
// board-set editor: the hands typed in, the vulnerability clicked on the
// board box, the auction typed after a click in the auction area, and the
// first trick played by clicks on the cards. Each step is a small helper,
// so that later journeys can go on from any of them (adding, saving and
// reopening the set).
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/journeys/user_journey.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

using namespace table_e2e;

namespace {

const int kMovieWindowCommand = 40134;
const COLORREF kNamesBlue = RGB(128, 128, 255), kTurnBlue = RGB(0, 0, 160);
const COLORREF kVulRed = RGB(255, 64, 64), kNotVulWhite = RGB(255, 255, 255);
const COLORREF kTrickBlue = RGB(0, 128, 255), kAuctionYellow = RGB(225, 225, 64);

// The movie window's places as the window itself shows them: the line
// height is its buttons' height; the auction area is centred right of the
// 351-pixel list panel above the bottom row.
struct MovieView {
    HWND window = nullptr;
    int width = 0, height = 0, line = 0;
    RECT area = {};    // the four auction rows
    int header_top = 0;
    int north_top = 0; // the top of North's box (and of the board box)
};

MovieView movie_view(HWND window)
{
    MovieView v;
    v.window = window;
    RECT client;
    GetClientRect(window, &client);
    v.width = client.right;
    v.height = client.bottom;
    HWND clear = GetDlgItem(window, 1061);
    RECT b = {};
    if (clear)
        GetWindowRect(clear, &b);
    v.line = b.bottom - b.top > 0 ? b.bottom - b.top : 22;
    const int x0 = 351 + (v.width - 351 - 270) / 2;
    const int y = v.height - v.line - 5;
    v.area = {x0, y - 4 * v.line, x0 + 270, y + 1};
    v.header_top = v.area.top - v.line;
    v.north_top = v.header_top - 15 * v.line - 15;
    return v;
}

// The name line (a box of the names or the turn colour) whose centre lies
// in the given part of the deal: 0 South (bottom), 1 West (left), 2 North
// (top), 3 East (right); an empty box when none shows.
TestBox seat_line(const TestPixels &p, const MovieView &v, int seat)
{
    std::vector<TestBox> boxes = test_colour_boxes(p, kNamesBlue, 0, 40, v.line / 2);
    for (const TestBox &b : test_colour_boxes(p, kTurnBlue, 0, 40, v.line / 2))
        boxes.push_back(b);
    const int middle = (351 + v.width) / 2;
    const int west_east_top = v.header_top - 10 * v.line - 10;
    for (const TestBox &b : boxes) {
        if (b.left < 351)
            continue;
        const bool south = b.top > west_east_top + v.line, north = b.top < west_east_top - v.line;
        const bool west = !south && !north && b.cx() < middle, east = !south && !north && b.cx() >= middle;
        if ((seat == 1 && south) || (seat == 2 && west) || (seat == 3 && north) || (seat == 4 && east))
            return b;
    }
    return TestBox{0, 0, 0, 0};
}

// The seat whose name line is in the turn colour; 0 none.
int seat_on_turn(const TestPixels &p, const MovieView &v)
{
    for (const TestBox &b : test_colour_boxes(p, kTurnBlue, 0, 40, v.line / 2))
        for (int seat = 1; seat <= 4; seat++) {
            const TestBox s = seat_line(p, v, seat);
            if (s.left == b.left && s.top == b.top)
                return seat;
        }
    return 0;
}

// Logs in to the scripted server and waits in the lobby; the server
// closes when the go-file is written. False when the lobby never came.
testing::AssertionResult log_in_to_the_lobby(UserJourney &user, WireServer &server, const std::string &go_name)
{
    const std::string script = "listen 0\n" + login_to_lobby('1') + "send " + probe('L') + "\n" +
                               expect_answer('L') + "wait_file " + go_name + " 300000\nclose\n";
    if (!server.start(script, 280))
        return testing::AssertionFailure() << "the scripted server did not start";
    user.use_loopback_service(server.port());
    if (!user.start(""))
        return testing::AssertionFailure() << "no main window";
    testing::AssertionResult ok = user.log_in("alice", "pw", "login");
    if (!ok)
        return ok;
    if (!pump_until([&] { return echoed(server, 'L'); }, 120000))
        return testing::AssertionFailure() << "the lobby was not loaded";
    if (!user.refresh_main(10000))
        return testing::AssertionFailure() << "no main window after the login";
    return testing::AssertionSuccess();
}

// Opens the window with the main window's toolbar button; null when none
// comes.
HWND open_movie_editor(UserJourney &user)
{
    if (!UserJourney::wait_until([&] { return user.toolbar_enabled(kMovieWindowCommand); }, 10000))
        return nullptr;
    if (!user.click_toolbar(kMovieWindowCommand))
        return nullptr;
    return user.wait_window("#32770", "Bridge Movie", 10000);
}

// A point of a seat's box: line 0 the name, 1-4 the suits; x from the box's left.
POINT seat_point(const TestBox &name_line, const MovieView &v, int line, int x)
{
    // The name box is drawn one pixel inside the seat box's rounded frame.
    return POINT{name_line.left + x, name_line.top - 1 + line * v.line + v.line / 2};
}

// Types the hands of South, West and North (East takes the rest), suit by
// suit: a click on South's spade line first makes South the hand to fill;
// Enter moves to the next suit, after clubs to the next hand.
testing::AssertionResult type_hands(UserJourney &user, const MovieView &v, const char *const hands[3][4])
{
    const TestBox south = seat_line(test_client_pixels(v.window), v, 1);
    if (south.right <= south.left)
        return testing::AssertionFailure() << "South's box is not shown";
    testing::AssertionResult ok = user.click(v.window, seat_point(south, v, 1, 10));
    for (int seat = 0; ok && seat < 3; seat++)
        for (int suit = 0; ok && suit < 4; suit++) {
            ok = user.type(hands[seat][suit]);
            if (ok)
                ok = user.key(VK_RETURN);
        }
    return ok;
}

// The colour in the middle of the board box's top (North-South) triangle.
COLORREF board_box_top(const MovieView &v)
{
    const TestPixels p = test_client_pixels(v.window);
    return p.at(356 + 1 + 25, v.north_top + 8);
}

// A click on the board box: the vulnerability moves on.
testing::AssertionResult click_board_box(UserJourney &user, const MovieView &v)
{
    return user.click(v.window, {356 + 1 + 25, v.north_top + 8});
}

// A click in the auction area at row 1 of a column (1 West .. 4 South),
// then the calls typed.
testing::AssertionResult enter_auction(UserJourney &user, const MovieView &v, int column, const std::string &calls)
{
    const int quarter = (v.area.right - v.area.left) / 4;
    testing::AssertionResult ok =
        user.click(v.window, {v.area.left + (column - 1) * quarter + quarter / 2, v.area.top + v.line / 2});
    return ok ? user.type(calls) : ok;
}

// A click on the first (highest) card of a suit line of the seat on turn.
testing::AssertionResult click_top_card(UserJourney &user, const MovieView &v, int suit, int *seat_played)
{
    const TestPixels p = test_client_pixels(v.window);
    const int seat = seat_on_turn(p, v);
    *seat_played = seat;
    if (!seat)
        return testing::AssertionFailure() << "no seat is on turn";
    const TestBox line = seat_line(p, v, seat);
    return user.click(v.window, seat_point(line, v, suit, 25 + 3));
}

int colour_in(const TestPixels &p, RECT r, COLORREF c) { return count_colour(p, r, c); }

} // namespace

// Catches: the toolbar's movie button not opening the editor offline; the
// deal area outside the window (the window too narrow for it); typed cards
// not reaching the hands (keys lost on the window's buttons), or the fourth
// hand not filled; a click on the board box not changing the vulnerability;
// a click in the auction area not starting the calls there, or typed calls
// not making North declarer with East to lead; a click on a card not
// playing it (the turn not moving on, no card in the trick), and the trick
// not won by the highest club.
TEST(MovieJourney, ComposeABoardInTheEditorWithKeysAndClicks)
{
    UserJourney user("movie_editor");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("movie_editor.go");
    WireServer server("movie_editor");
    ASSERT_TRUE(log_in_to_the_lobby(user, server, "movie_editor.go"));
    user.wait_settled(3000);
    HWND movie = open_movie_editor(user);
    ASSERT_NE(nullptr, movie) << "the toolbar's movie button opened no window: " << user.windows();
    RECT frame;
    GetWindowRect(movie, &frame);
    EXPECT_LE(frame.right, user.screen_width()) << "the movie window is wider than the screen";
    EXPECT_LE(frame.bottom, user.screen_height()) << "the movie window is taller than the screen";
    const MovieView v = movie_view(movie);
    ASSERT_GT(v.width, 351 + 270) << "no room for the deal beside the list panel";
    EXPECT_TRUE(user.save("editor_opened"));

    const char *const hands[3][4] = {{"AK32", "KQ4", "A76", "852"},
                                     {"QJ4", "A32", "KQ5", "KJ94"},
                                     {"T98", "JT98", "J98", "AQT"}};
    ASSERT_TRUE(type_hands(user, v, hands));
    // East's box grows with its thirteen cards: its name line is wider
    // than the empty box's 90 pixels, and so are the others.
    TestPixels p;
    ASSERT_TRUE(UserJourney::wait_until([&] {
        p = test_client_pixels(movie);
        const TestBox east = seat_line(p, v, 4);
        return east.right - east.left > 90;
    }, 5000)) << "East's hand was not filled";
    for (int seat = 1; seat <= 4; seat++) {
        const TestBox b = seat_line(p, v, seat);
        const RECT suits = {b.left + 24, b.bottom + 2, b.right - 2, b.bottom + 4 * v.line - 2};
        EXPECT_GT(count_colour(p, suits, RGB(0, 0, 0)), 100) << "seat " << seat << " holds no cards";
    }
    EXPECT_TRUE(user.save("hands_typed"));

    // Board 1 is not vulnerable; a click makes North-South vulnerable.
    EXPECT_EQ(kNotVulWhite, board_box_top(v));
    ASSERT_TRUE(click_board_box(user, v));
    EXPECT_TRUE(UserJourney::wait_until([&] { return board_box_top(v) == kVulRed; }, 5000))
        << "the board box's North-South side did not turn vulnerable";

    // North deals: 1S by North, 4S by South; North declares, East leads.
    ASSERT_TRUE(enter_auction(user, v, 2, "1Sp4Sppp"));
    // The three passes of row 2 shown, and East (on turn before the
    // auction too, after the hands) on lead.
    const RECT row2 = {v.area.left, v.area.top + v.line, v.area.right, v.area.top + 2 * v.line};
    ASSERT_TRUE(UserJourney::wait_until([&] {
        p = test_client_pixels(movie);
        return count_colour(p, row2, RGB(0, 0, 0)) > 60 && seat_on_turn(p, v) == 4;
    }, 5000)) << "the auction did not end with East on lead";
    EXPECT_TRUE(user.save("auction"));

    // The first trick in clubs, each hand's highest club by a click: East
    // the 7, South the 8, West the king, North the ace, which wins.
    int played[4] = {};
    for (int i = 0; i < 4; i++) {
        ASSERT_TRUE(click_top_card(user, v, 4, &played[i])) << "card " << i + 1;
        const int next = played[i] % 4 + 1;
        if (i < 3) {
            ASSERT_TRUE(UserJourney::wait_until([&] { return seat_on_turn(test_client_pixels(movie), v) == next; },
                                                5000))
                << "the turn did not pass after card " << i + 1;
        }
        if (i == 0) {
            p = test_client_pixels(movie);
            EXPECT_GT(colour_in(p, RECT{351, 0, v.width, v.header_top}, kTrickBlue), 100)
                << "the led card is not in the trick";
            EXPECT_TRUE(user.save("first_card"));
        }
    }
    EXPECT_EQ(4, played[0]);
    EXPECT_EQ(1, played[1]);
    EXPECT_EQ(2, played[2]);
    EXPECT_EQ(3, played[3]);
    EXPECT_TRUE(UserJourney::wait_until([&] { return seat_on_turn(test_client_pixels(movie), v) == 3; }, 5000))
        << "North's ace won the trick: North leads next";
    EXPECT_TRUE(user.save("trick_played"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
