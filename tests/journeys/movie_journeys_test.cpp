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

const COLORREF kTrickBlue = RGB(0, 128, 255);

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
            EXPECT_GT(count_colour(p, RECT{351, 0, v.width, v.header_top}, kTrickBlue), 100)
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
