// Steps of the movie window's journeys. See movie_journey_steps.h.
#include <winsock2.h>

#include "tests/journeys/movie_journey_steps.h"

#include <vector>

#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_test_util.h"

using namespace table_e2e;

namespace movie_steps {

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
    // A missing control leaves the rectangle zero, and the line height falls back to 22.
    v.line = b.bottom - b.top > 0 ? b.bottom - b.top : 22;
    const int x0 = 351 + (v.width - 351 - 270) / 2;
    const int y = v.height - v.line - 5;
    v.area = {x0, y - 4 * v.line, x0 + 270, y + 1};
    v.header_top = v.area.top - v.line;
    v.north_top = v.header_top - 15 * v.line - 15;
    return v;
}

// Seats count 1 South, 2 West, 3 North, 4 East. A name line has one of two colours, depending on
// whether the seat is on turn, so both are collected.
TestBox seat_line(const TestPixels &p, const MovieView &v, int seat)
{
    std::vector<TestBox> boxes = test_colour_boxes(p, kNamesBlue, 0, 40, v.line / 2);
    for (const TestBox &b : test_colour_boxes(p, kTurnBlue, 0, 40, v.line / 2))
        boxes.push_back(b);
    const int middle = (351 + v.width) / 2;
    // Seat rows lie five lines and 5 pixels apart. With North at 118 and 22-pixel lines, this row
    // is at 233; a box below 255 is South's, one above 211 North's, and those between are split by
    // the middle.
    const int west_east_top = v.header_top - 10 * v.line - 10;
    for (const TestBox &b : boxes) {
        if (b.left < 351)
            continue;
        const bool south = b.top > west_east_top + v.line, north = b.top < west_east_top - v.line;
        const bool west = !south && !north && b.cx() < middle, east = !south && !north && b.cx() >= middle;
        if ((seat == 1 && south) || (seat == 2 && west) || (seat == 3 && north) || (seat == 4 && east))
            return b;
    }
    // The empty box means not found; callers can test it by right <= left.
    return TestBox{0, 0, 0, 0};
}

// A box in the turn colour counts only if it coincides with a seat's name line. Returns 0 when
// none does.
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

// The server holds the connection until the caller writes the go file, so the test must create it
// once its steps are done.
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

HWND open_movie_editor(UserJourney &user)
{
    if (!UserJourney::wait_until([&] { return user.toolbar_enabled(kMovieWindowCommand); }, 10000))
        return nullptr;
    if (!user.click_toolbar(kMovieWindowCommand))
        return nullptr;
    return user.wait_window("#32770", "Bridge Movie", 10000);
}

POINT seat_point(const TestBox &name_line, const MovieView &v, int line, int x)
{
    // The name box is drawn one pixel inside the seat box's rounded frame.
    return POINT{name_line.left + x, name_line.top - 1 + line * v.line + v.line / 2};
}

// Types three hands, four suits each, from a single click on South's first suit line. Return after
// each suit carries the entry onward, so the strings must follow the window's own order.
testing::AssertionResult type_hands(UserJourney &user, const MovieView &v, const char *const hands[][4])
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

COLORREF board_box_top(const MovieView &v)
{
    const TestPixels p = test_client_pixels(v.window);
    return p.at(356 + 1 + 25, v.north_top + 8);
}

// Clicks the same pixel that board_box_top reads; keep the two in step.
testing::AssertionResult click_board_box(UserJourney &user, const MovieView &v)
{
    return user.click(v.window, {356 + 1 + 25, v.north_top + 8});
}

// Columns count from 1. A quarter of 270 is 67, so column 3 is clicked 167 pixels from the area's
// left, in its first row.
testing::AssertionResult enter_auction(UserJourney &user, const MovieView &v, int column, const std::string &calls)
{
    const int quarter = (v.area.right - v.area.left) / 4;
    testing::AssertionResult ok =
        user.click(v.window, {v.area.left + (column - 1) * quarter + quarter / 2, v.area.top + v.line / 2});
    return ok ? user.type(calls) : ok;
}

// The turn and the name line come from one picture, so they cannot disagree. seat_played is set
// even on failure, then to 0.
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

HWND open_match_dialog(UserJourney &user)
{
    for (int attempt = 0; attempt < 3; attempt++) {
        RECT frame;
        GetWindowRect(user.main(), &frame);
        POINT origin = {0, 0};
        ClientToScreen(user.main(), &origin);
        const POINT icon = {frame.left + GetSystemMetrics(SM_CXFIXEDFRAME) + GetSystemMetrics(SM_CXSMICON) / 2 + 1,
                            frame.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
        // The click takes client coordinates; the title bar lies above the client area, so y comes
        // out negative.
        if (!user.click(user.main(), {icon.x - origin.x, icon.y - origin.y}))
            continue;
        // The menu is a window of the program's own ("#32768").
        if (!UserJourney::wait_until([&] { return user.windows().find("#32768 \"\" shown") != std::string::npos; },
                                     3000))
            continue;
        user.wait_settled(1000);
        user.key('O');
        if (HWND files = user.wait_window("#32770", "Open Bridge Match", 5000))
            return files;
        // Closes a menu left open, so that the next attempt's click starts afresh.
        user.key(VK_ESCAPE);
    }
    return nullptr;
}

} // namespace movie_steps
