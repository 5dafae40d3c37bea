// Steps of the journeys through the "Bridge Movie" window's board-set
// editor: logging in to the lobby, opening the editor from the toolbar,
// reading the window's places from its own pixels, typing hands and calls
// and clicking the board box and cards.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/user_journey.h"
#include "tests/net/wire_server.h"

namespace movie_steps {

// The window menu: a click on the icon at the left of the caption, then its
// "Open match..." by the item's key (O). A menu that did not come up (a click
// lost on a busy machine) is asked for again; the "Open Bridge Match" dialog,
// or null.
HWND open_match_dialog(UserJourney &user);

const int kMovieWindowCommand = 40134;
const COLORREF kNamesBlue = RGB(128, 128, 255), kTurnBlue = RGB(0, 0, 160);
const COLORREF kVulRed = RGB(255, 64, 64), kNotVulWhite = RGB(255, 255, 255);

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

MovieView movie_view(HWND window);
// The name line of a seat (1 South, 2 West, 3 North, 4 East) as a box of
// the names or the turn colour; an empty box when none shows.
TestBox seat_line(const TestPixels &p, const MovieView &v, int seat);
// The seat whose name line is in the turn colour; 0 none.
int seat_on_turn(const TestPixels &p, const MovieView &v);
// Logs in to the scripted server and waits in the lobby; the server
// closes when the go-file is written. False when the lobby never came.
testing::AssertionResult log_in_to_the_lobby(UserJourney &user, WireServer &server, const std::string &go_name);
// Opens the window with the main window's toolbar button; null when none
// comes.
HWND open_movie_editor(UserJourney &user);
// A point of a seat's box: line 0 the name, 1-4 the suits; x from the box's left.
POINT seat_point(const TestBox &name_line, const MovieView &v, int line, int x);
// Types the hands of South, West and North (East takes the rest), suit by
// suit: a click on South's spade line first makes South the hand to fill;
// Enter moves to the next suit, after clubs to the next hand.
testing::AssertionResult type_hands(UserJourney &user, const MovieView &v, const char *const hands[][4]);
// The colour in the middle of the board box's top (North-South) triangle.
COLORREF board_box_top(const MovieView &v);
// A click on the board box: the vulnerability moves on.
testing::AssertionResult click_board_box(UserJourney &user, const MovieView &v);
// A click in the auction area at row 1 of a column (1 West .. 4 South),
// then the calls typed.
testing::AssertionResult enter_auction(UserJourney &user, const MovieView &v, int column, const std::string &calls);
// A click on the first (highest) card of a suit line of the seat on turn.
testing::AssertionResult click_top_card(UserJourney &user, const MovieView &v, int suit, int *seat_played);

} // namespace movie_steps
