// The "Bridge Movie" window as the results browser of an IMP pairs table,
// as a user meets it in the real program against the scripted server: the
// user sits at Bob's IMP pairs table, two boards finish there with the
// field's results, and the toolbar's movie button opens the window beside
// the table. Its list panel at the left shows the two boards; the mouse
// over a board's line shows that board's deal, a click on it keeps it.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tbl_commands.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_play.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;

// Board 1: South holds all thirteen spades; the others' suits are of five
// cards at most. Board 2: South's hand is 4-3-3-3. Order: South, West,
// North, East.
const char *const kLongSpades[4] = {"SAKQJT98765432", "HAKQJDAKQJCAKQJT", "HT987DT987C98765",
                                    "H65432D65432C432"};

// The window's client area as the screen shows it. Reading it raises the
// window over the main window (the main window's own pictures raise that).
TestPixels client_shot(HWND window)
{
    return test_client_pixels(window);
}

// The lines of the list above the results: in the column at x, the runs of
// one colour between the panel's grey cell frames, from the first frame
// from the top down to the first gap of the window's face colour. The
// first run is the boards' header, each further one a board's line.
struct ListLine {
    int top, bottom;
    COLORREF colour;
};
std::vector<ListLine> record_lines(const TestPixels &p, int x)
{
    const COLORREF face = p.at(2, 0); // above the list: the window's face
    const COLORREF frame = RGB(128, 128, 128);
    std::vector<ListLine> runs;
    int y = 0;
    while (y < p.height() && p.at(x, y) != frame)
        y++;
    while (y < p.height()) {
        while (y < p.height() && p.at(x, y) == frame)
            y++;
        if (y >= p.height() || p.at(x, y) == face)
            break;
        const int top = y;
        const COLORREF c = p.at(x, y);
        while (y < p.height() && p.at(x, y) != frame && p.at(x, y) != face)
            y++;
        if (y - top >= 10)
            runs.push_back({top, y, c});
        if (y < p.height() && p.at(x, y) == face)
            break;
    }
    return runs;
}

// The widest run of white (the seat boxes' face) in a row of the deal area
// (right of the list panel). Nothing else there is as wide as a seat box:
// the auction's header cells are 67 pixels wide, a seat box 90 at least.
int widest_seat_box(const TestPixels &p, int deal_left)
{
    int best = 0;
    for (int y = 0; y < p.height(); y++) {
        int run = 0;
        for (int x = deal_left; x < p.width(); x++) {
            run = p.at(x, y) == RGB(255, 255, 255) ? run + 1 : 0;
            if (run > best)
                best = run;
        }
    }
    return best;
}

// The seat box width once the window shows the same picture twice.
int settled_box_width(HWND movie, int deal_left)
{
    int width = -1;
    TestPixels last = client_shot(movie);
    UserJourney::wait_until(
        [&] {
            TestPixels now = client_shot(movie);
            const bool same = same_picture(now, last);
            last = now;
            if (same)
                width = widest_seat_box(now, deal_left);
            return same;
        },
        5000);
    return width;
}

} // namespace

// Catches: the movie button not opening the window at an IMP pairs table;
// the list panel not showing the table's finished boards; the mouse over a
// board's line not showing that board's deal (South's thirteen spades make
// his box far wider than the 4-3-3-3 hand of the board shown before), or
// the deal not coming back when the mouse leaves the lines; a click on the
// line not keeping that board (its line marked, its deal staying after the
// mouse leaves).
TEST(MovieBrowserJourney, HoverAndClickTheBoardsOfAnImpPairsTable)
{
    UserJourney user("movie_browser");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("movie_browser.go");

    // Bob's table is an IMP pairs table (type 8).
    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    const std::string plain = "0901" + table_number(kBob) + "0101";
    const size_t at = script.find(plain);
    ASSERT_NE(std::string::npos, at);
    script.replace(at, plain.size(), "0901" + table_number(kBob) + "0801");
    // Two boards finish here, each with the field's results and the
    // summary that makes its record; then the third board's deal.
    script += "send " + t("||" + deal_record('3', kLongSpades, "Board 1")) + " 0f28" +
              t("4SS=,alice,erin,bob,dave,") + "00 0f28" + t("4SS+1,fred,gina,hank,ivy,") + "00 0f282c" + t("0") +
              "00 " + t("||" + deal_record('4', kBoard1, "Board 2")) + " 0f28" + t("3NW=,alice,erin,bob,dave,") +
              "00 0f28" + t("2HW+1,fred,gina,hank,ivy,") + "00 0f282c" + t("0") + "00 " +
              t("||" + deal_record('1', kBoard2, "Board 3")) + " " + probe('R') + "\n" + expect_answer('R') +
              "wait_file movie_browser.go 60000\nclose\n";
    WireServer server("movie_browser");
    ASSERT_TRUE(server.start(script, 250));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000)) << "the lobby steps not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    POINT seat = {};
    ASSERT_TRUE(settled_box(user, kFreeSeatColour, &seat, 20000)) << "no free seat shown";
    ASSERT_TRUE(user.click(user.main(), seat));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'B'); }, 120000)) << "not seated";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'R'); }, 60000)) << "the boards not handled";
    user.wait_settled(3000);

    // The toolbar's movie button opens the window.
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(CMD_MOVIE_WINDOW); }, 10000))
        << "the movie button is not enabled at the IMP pairs table";
    ASSERT_TRUE(user.click_toolbar(CMD_MOVIE_WINDOW));
    HWND movie = user.wait_window("#32770", "Bridge Movie", 20000);
    ASSERT_NE(nullptr, movie) << user.ended() << "; windows: " << user.windows();
    RECT client = {};
    GetClientRect(movie, &client);
    ASSERT_GE(client.right, 690) << "no list panel beside the deal";
    const int deal_left = 352;

    // The list: its boards' header and the two boards' lines.
    std::vector<ListLine> lines;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (lines = record_lines(client_shot(movie), 33)).size() >= 3; },
                                        10000))
        << "the list shows " << lines.size() << " lines of boards";
    ASSERT_EQ(3u, lines.size()) << "a header and two boards";
    const ListLine board1 = lines[1], board2 = lines[2];
    EXPECT_NE(board1.colour, board2.colour) << "the board shown (the last finished) is not marked";
    EXPECT_TRUE(user.save("browser_opened"));

    // The board shown at first: board 2, South's 4-3-3-3.
    const int shown_first = settled_box_width(movie, deal_left);
    ASSERT_GE(shown_first, 80) << "no seat boxes drawn";

    // The mouse over board 1's line shows board 1: South's thirteen spades.
    const POINT on_board1 = {150, (board1.top + board1.bottom) / 2};
    ASSERT_TRUE(user.hover(movie, on_board1));
    int hovered = -1;
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return (hovered = settled_box_width(movie, deal_left)) > shown_first + 50; }, 10000))
        << "hovering board 1 left South's box " << hovered << " wide (board 2's: " << shown_first << ")";
    EXPECT_TRUE(user.save("browser_hover"));

    // Off the lines board 2 comes back.
    ASSERT_TRUE(user.hover(movie, {client.right - 20, 10}));
    int back = -1;
    EXPECT_TRUE(UserJourney::wait_until([&] { return (back = settled_box_width(movie, deal_left)) == shown_first; },
                                        10000))
        << "off the lines South's box is " << back << " wide, not board 2's " << shown_first;

    // A click on board 1's line keeps board 1.
    ASSERT_TRUE(user.click(movie, on_board1));
    ASSERT_TRUE(user.hover(movie, {client.right - 20, 10}));
    int kept = -1;
    EXPECT_TRUE(UserJourney::wait_until([&] { return (kept = settled_box_width(movie, deal_left)) > shown_first + 50; },
                                        10000))
        << "after the click South's box is " << kept << " wide: board 1 was not kept";
    std::vector<ListLine> after = record_lines(client_shot(movie), 33);
    ASSERT_EQ(3u, after.size());
    EXPECT_EQ(board2.colour, after[1].colour) << "board 1's line not marked as the chosen board";
    EXPECT_EQ(board1.colour, after[2].colour) << "board 2's line still marked";
    EXPECT_TRUE(user.save("browser_clicked"));

    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
