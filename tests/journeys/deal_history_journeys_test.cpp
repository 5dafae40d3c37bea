// The own boards' history in the "Bridge Movie" window, as a user meets it
// in the real program against the scripted server: in the lobby the
// toolbar's movie button opens the window, "My IMPs" asks the server for
// the user's recent boards, and the page it sends (two boards, their
// tables' results, the end of the page) fills the window's list panel; the
// page is kept in the program folder's hands folder. "My MPs" does the same
// by matchpoints; when the connection ends the saved pages go.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/journeys/movie_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/support/screenshot.h"

namespace {

using namespace table_e2e;

enum { MY_IMPS = 1148, MY_MPS = 1149, MORE = 1150, BACK = 1151 };

// Board 1: South holds AKQJ of spades; board 4: West holds them.
const char kBoard1[] = "st||md|3SAKQJH432D432C432,ST987H765D765C765,S6543HAKQDAKQCAKQ,|sv|o|";
const char kBoard4[] = "st||md|3ST987H765D765C765,SAKQJH432D432C432,S6543HAKQDAKQCAKQ,|sv|b|";

// A page of the own boards as the server sends it, each message without
// its NUL: the deal of board 1 (record 101, board number less one 0) where
// alice sat South, that of board 4 (record 102, 3) where she sat West,
// each with two tables' results, then the end of the page (code 64).
std::vector<std::string> page(char result_code, const char *first_other, const char *second_other)
{
    const std::string rc(1, result_code);
    return {
        std::string("\x0f<\x01\x01*101,0,0,0,") + kBoard1,
        "\x0f" + rc + "101,x4SS=,alice,erin,bob,dave,",
        "\x0f" + rc + "101,x" + first_other,
        std::string("\x0f<\x01\x01*102,0,3,0,") + kBoard4,
        "\x0f" + rc + "102,x3NW=,bob,alice,dave,erin,",
        "\x0f" + rc + "102,x" + second_other,
        "\x0f@",
    };
}

// The matchpoint page of 33 boards (the server has a further page): the
// two boards of page() and 31 more, each with one result.
std::vector<std::string> full_page(std::vector<std::string> first)
{
    first.pop_back();
    for (int i = 0; i < 31; i++) {
        const std::string key = std::to_string(110 + i);
        first.push_back("\x0f<\x01\x01*" + key + ",0," + std::to_string(i % 16) + ",0," + kBoard1);
        first.push_back("\x0f>" + key + ",x4SS=,alice,erin,bob,dave,");
    }
    first.push_back("\x0f@");
    return first;
}

std::string joined(const std::vector<std::string> &messages)
{
    std::string all;
    for (const std::string &m : messages)
        all += m;
    return all;
}

// The page as the script's send line: each message in hex with its NUL.
std::string sent_line(const std::vector<std::string> &messages)
{
    std::string line;
    for (const std::string &m : messages)
        line += t(m) + "00 ";
    return line;
}

std::string file_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "(none)";
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The lines of the list panel in the column at x: the runs of one colour
// between its grey cell frames, from the first frame down to the window's
// face colour. The first run is the boards' header, each further one a
// board's line.
int list_lines(const TestPixels &p, int x)
{
    const COLORREF face = p.at(2, 0);
    const COLORREF frame = RGB(128, 128, 128);
    int lines = 0, y = 0;
    while (y < p.height() && p.at(x, y) != frame)
        y++;
    while (y < p.height()) {
        while (y < p.height() && p.at(x, y) == frame)
            y++;
        if (y >= p.height() || p.at(x, y) == face)
            break;
        const int top = y;
        while (y < p.height() && p.at(x, y) != frame && p.at(x, y) != face)
            y++;
        if (y - top >= 10)
            lines++;
        if (y < p.height() && p.at(x, y) == face)
            break;
    }
    return lines;
}

bool enabled(HWND window, int id)
{
    HWND control = GetDlgItem(window, id);
    return control && IsWindowEnabled(control);
}

} // namespace

// Journey: alice opens the movie window in the lobby and clicks "My IMPs";
// the server reads the request (15 '?') and sends a page of two boards with
// their results; then "My MPs" (15 '>') with a page of the same boards by
// matchpoints, 33 boards, so "More" asks for the next page (15 '<') and
// "Back" shows the first again from its file. Catches: the history
// buttons not reachable in the window;
// the request not sent or sent wrong; the page not kept byte for byte in
// "hands\alice_0"; the list panel not listing the two boards (the header
// and two lines); "More" enabled for a page of two boards, or the pressed
// button left enabled; the saved page not replaced by the matchpoint page;
// "More" not lit by the 33rd board, not asking the server for an unsaved
// page or not keeping it in "hands\alice_1"; "Back" asking the server
// again instead of reading the saved page, or leaving "More" off; the
// pages left on disk when the connection ends.
TEST(DealHistoryJourney, MyImpsAndMyMpsListTheOwnBoardsWithTheirScores)
{
    UserJourney user("deal_history");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("deal_history.go");
    // IMPs: board 1 4S= against 4S+1 (-1 IMP for alice's side), board 4 3NT
    // by West made against 3NT-1 (alice East-West: +12 IMPs).
    const std::vector<std::string> imps = page('?', "4SS+1,fred,gina,hank,ivy,", "3NW-1,fred,gina,hank,ivy,");
    // Matchpoints: board 1 4S= against 3S+1 (alice 100%), board 4 3NT by
    // West made against 4S by South (alice, East-West, 100% too).
    // It has 33 boards: "More" asks for the next page (15 '<', the list
    // kind 60), which holds one board.
    const std::vector<std::string> mps =
        full_page(page('>', "3SS+1,fred,gina,hank,ivy,", "4SS=,fred,gina,hank,ivy,"));
    const std::vector<std::string> next = {std::string("\x0f<\x01\x01*150,0,6,0,") + kBoard4,
                                           "\x0f>150,x3NW=,bob,alice,dave,erin,", "\x0f@"};
    const std::string script = "listen 0\n" + login_to_lobby('1') + "send " + probe('L') + "\n" + expect_answer('L') +
                               "expect 0f3f00 300000\nsend " + sent_line(imps) + probe('I') + "\n" +
                               expect_answer('I') + "expect 0f3e00 300000\nsend " + sent_line(mps) + probe('M') +
                               "\n" + expect_answer('M') + "expect 0f3c00 300000\nsend " + sent_line(next) +
                               probe('N') + "\n" + expect_answer('N') + "wait_file deal_history.go 300000\nclose\n";
    WireServer server("deal_history");
    ASSERT_TRUE(server.start(script, 280));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'L'); }, 120000)) << "the lobby was not loaded";
    ASSERT_NE(nullptr, user.refresh_main(10000));
    user.wait_settled(3000);

    HWND movie = movie_steps::open_movie_editor(user);
    ASSERT_NE(nullptr, movie) << user.ended() << "; windows: " << user.windows();
    ASSERT_TRUE(UserJourney::wait_until([&] { return test_client_pixels(movie).width() > 0; }, 5000));
    const std::string saved = user.folder() / "hands\\alice_0";

    // "My IMPs": the page comes and fills the list.
    ASSERT_TRUE(user.click_control(GetDlgItem(movie, MY_IMPS)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'I'); }, 120000)) << "the IMP page was not handled";
    ASSERT_TRUE(UserJourney::wait_until([&] { return file_text(saved) == joined(imps); }, 10000))
        << "hands\\alice_0 holds " << file_text(saved).size() << " bytes, not the page's " << joined(imps).size();
    int lines = 0;
    EXPECT_TRUE(UserJourney::wait_until([&] { return (lines = list_lines(test_client_pixels(movie), 33)) == 3; },
                                        10000))
        << "the list shows " << lines << " lines, not the header and two boards";
    EXPECT_FALSE(enabled(movie, MY_IMPS));
    EXPECT_TRUE(enabled(movie, MY_MPS));
    EXPECT_FALSE(enabled(movie, MORE)) << "two boards: no further page";
    EXPECT_FALSE(enabled(movie, BACK));
    EXPECT_TRUE(user.save("my_imps"));
    if (user.screen_name() == "1280x1024") {
        RECT r;
        GetWindowRect(movie, &r);
        test_client_pixels(movie);
        EXPECT_TRUE(test_capture_png(r, std::string(CORVANE_SOURCE_DIR) + "/docs/movie_my_imps.png"));
    }

    // "My MPs": the matchpoint page takes the IMP page's place.
    ASSERT_TRUE(user.click_control(GetDlgItem(movie, MY_MPS)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'M'); }, 120000)) << "the matchpoint page was not handled";
    EXPECT_TRUE(UserJourney::wait_until([&] { return file_text(saved) == joined(mps); }, 10000))
        << "hands\\alice_0 is not the matchpoint page";
    EXPECT_TRUE(enabled(movie, MY_IMPS));
    EXPECT_FALSE(enabled(movie, MY_MPS));
    EXPECT_TRUE(enabled(movie, MORE)) << "33 boards tell of a further page";
    EXPECT_TRUE(user.save("my_mps"));

    // "More": page 1 is not saved, so the server is asked; it has one board.
    const std::string saved_next = user.folder() / "hands\\alice_1";
    ASSERT_TRUE(user.click_control(GetDlgItem(movie, MORE)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'N'); }, 120000)) << "the next page was not asked for";
    EXPECT_TRUE(UserJourney::wait_until([&] { return file_text(saved_next) == joined(next); }, 10000))
        << "hands\\alice_1 is not the next page";
    EXPECT_TRUE(UserJourney::wait_until([&] { return (lines = list_lines(test_client_pixels(movie), 33)) == 2; },
                                        10000))
        << "the list shows " << lines << " lines, not the header and one board";
    EXPECT_TRUE(enabled(movie, BACK));
    EXPECT_FALSE(enabled(movie, MORE));
    EXPECT_TRUE(user.save("more"));

    // "Back": page 0 comes from its file; nothing more is asked.
    const size_t asked = server.recorded().size();
    ASSERT_TRUE(user.click_control(GetDlgItem(movie, BACK)));
    EXPECT_TRUE(UserJourney::wait_until([&] { return (lines = list_lines(test_client_pixels(movie), 33)) > 2; },
                                        10000))
        << "the list shows " << lines << " lines: page 0 not shown again";
    EXPECT_FALSE(enabled(movie, BACK));
    EXPECT_TRUE(enabled(movie, MORE));
    const Bytes after = server.recorded();
    const std::string since(after.begin() + (long)std::min(asked, after.size()), after.end());
    EXPECT_EQ(std::string::npos, since.find(std::string("\x0f<\x00", 3))) << "Back asked the server";
    EXPECT_EQ(std::string::npos, since.find(std::string("\x0f>\x00", 3))) << "Back asked the server";
    EXPECT_TRUE(user.save("back"));

    // The connection ends: the saved page goes with it.
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !exists(saved) && !exists(saved_next); }, 20000))
        << "the saved pages kept after the connection ended";
}
