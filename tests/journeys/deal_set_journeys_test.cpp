// Deal-set journeys: a user in the lobby, away from any table, opens the
// "Bridge Movie" window's board-set editor from the toolbar, clicks "New"
// and fills the "Create deals" dialog: the event and segment, boards 1 to
// 16, random deals. A range of 65 boards is refused first with the
// program's message while the dialog stays. The set is saved with "Save"
// through the "Save Bridge Movie" dialog, the program left, and the saved
// file opened in the viewer from the LOGIN dialog's "Open".
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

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

const int kEvent = 1355, kSegment = 1347, kFirst = 1067, kLast = 1353, kRandom = 1349;
const int kNextMatchBoard = 1044;
const COLORREF kCardWhite = RGB(255, 255, 255), kVulnerableRed = RGB(255, 64, 64);
// The board box in the main window's top left corner.
const RECT kBoardBox = {0, 0, 160, 85};

RECT south_hand_area(const TestPixels &p, int edge)
{
    return RECT{3 * p.width() / 10, edge - edge / 5, 6 * p.width() / 10, edge};
}

std::string read_all(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An edit of a dialog filled as a user does it (UserJourney::fill_field).
testing::AssertionResult fill_edit(UserJourney &user, HWND dialog, int id, const std::string &text)
{
    HWND edit = dialog_control(dialog, id, nullptr, nullptr);
    if (!edit)
        return testing::AssertionFailure() << "no edit " << id;
    return user.fill_field(edit, text);
}

// A visible top-level #32770 window of the process with that caption
// other than the one given; null when none.
struct BoxSearch {
    DWORD pid;
    HWND except;
    const char *caption;
    HWND found;
};

BOOL CALLBACK find_box(HWND w, LPARAM lp)
{
    BoxSearch *s = reinterpret_cast<BoxSearch *>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    char cls[32] = "";
    GetClassNameA(w, cls, sizeof cls);
    if (pid == s->pid && IsWindowVisible(w) && w != s->except && !lstrcmpA(cls, "#32770") &&
        (!s->caption || journey_window_text(w) == s->caption)) {
        s->found = w;
        return FALSE;
    }
    return TRUE;
}

HWND wait_box(UserJourney &user, HWND except, const char *caption, DWORD ms)
{
    BoxSearch s = {user.pid(), except, caption, nullptr};
    UserJourney::wait_until([&] {
        s.found = nullptr;
        EnumWindows(find_box, reinterpret_cast<LPARAM>(&s));
        return s.found != nullptr || !user.ended().empty();
    }, ms);
    return s.found;
}

// Leaves the program while logged in: Alt+F4 on the movie window, Alt+F4
// on the main window, Yes to the question whether to leave.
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
    if (HWND question = wait_box(user, user.main(), nullptr, 10000)) {
        HWND yes = dialog_control(question, IDYES, nullptr, nullptr);
        if (!yes)
            return testing::AssertionFailure() << "the question has no Yes: " << journey_box_text(question);
        ok = user.click_control(yes);
        if (!ok)
            return ok;
    }
    if (!UserJourney::wait_until([&] { return !user.ended().empty(); }, 20000))
        return testing::AssertionFailure() << "the program did not end: " << user.windows();
    return testing::AssertionSuccess();
}

// One board of a saved set: "qx|o<n>|" then its text up to the next "qx|"
// (or the end).
std::string board_of(const std::string &file, int board)
{
    const std::string tag = "qx|o" + std::to_string(board) + "|";
    const size_t at = file.find(tag);
    if (at == std::string::npos)
        return "";
    const size_t end = file.find("qx|", at + tag.size());
    return file.substr(at + tag.size(), end == std::string::npos ? std::string::npos : end - at - tag.size());
}

// Whether a board's text deals a legal board of its number: "md|" with
// the dealer digit (1 South, 2 West, 3 North, 4 East; board 1 North and
// round clockwise), four hands of 13 cards each, no card twice, suits in
// the order S, H, D, C; "sv|" with its vulnerability by the board's place
// in the 16-board cycle (none, North-South, East-West, both).
testing::AssertionResult legal_deal(const std::string &text, int board)
{
    const size_t md = text.find("md|");
    if (md == std::string::npos || md + 4 >= text.size())
        return testing::AssertionFailure() << "no md: " << text;
    const int dealers[4] = {2, 3, 4, 1}; // board mod 4: 0 West, 1 North, 2 East, 3 South
    if (text[md + 3] - '0' != dealers[board % 4])
        return testing::AssertionFailure() << "dealer " << text[md + 3] << ": " << text;
    const size_t end = text.find('|', md + 4);
    const std::string hands = text.substr(md + 4, end - md - 4);
    static const char suits[] = "SHDC", ranks[] = "AKQJT98765432";
    bool seen[4][13] = {};
    int held[4] = {}, seat = 0, suit = -1;
    for (char c : hands) {
        if (c == ',') {
            seat++;
            suit = -1;
            if (seat > 3)
                return testing::AssertionFailure() << "more than four hands: " << hands;
            continue;
        }
        const char *s = c ? strchr(suits, c) : nullptr;
        if (s) {
            if ((int)(s - suits) <= suit)
                return testing::AssertionFailure() << "suits out of order: " << hands;
            suit = (int)(s - suits);
            continue;
        }
        const char *r = c ? strchr(ranks, c) : nullptr;
        if (!r || suit < 0)
            return testing::AssertionFailure() << "stray '" << c << "': " << hands;
        const int rank = (int)(r - ranks);
        if (seen[suit][rank])
            return testing::AssertionFailure() << "a card twice: " << hands;
        seen[suit][rank] = true;
        held[seat]++;
    }
    for (int i = 0; i < 4; i++)
        if (held[i] != 13)
            return testing::AssertionFailure() << "hand " << i + 1 << " holds " << held[i] << ": " << hands;
    const size_t sv = text.find("sv|");
    if (sv == std::string::npos || sv + 3 >= text.size())
        return testing::AssertionFailure() << "no sv: " << text;
    static const char *const cycle[16] = {"0o", "nN", "eE", "bB", "nN", "eE", "bB", "0o",
                                          "eE", "bB", "0o", "nN", "bB", "0o", "nN", "eE"};
    if (!text[sv + 3] || !strchr(cycle[(board - 1) % 16], text[sv + 3]))
        return testing::AssertionFailure() << "vulnerability " << text[sv + 3] << ": " << text;
    return testing::AssertionSuccess();
}

} // namespace

// Catches: "New" bringing no "Create deals" dialog (the least form's
// message) or one whose fields cannot be typed or whose "Random" cannot be
// clicked; 65 boards accepted, the refusal not the program's "Error" box,
// or the dialog gone after it (the user's typing lost); OK not dealing all
// 16 boards, a board dealt twice a card or short of 13, the dealer or the
// vulnerability not those of its number; "Save" not writing the 16 boards
// and the names; and the saved set not opening in the viewer on board 1
// with its hands, or its second board not reached.
TEST(DealSetJourney, CreateSixteenRandomDealsSaveThemAndOpenThemInTheViewer)
{
    UserJourney user("deal_set");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("deal_set.go");
    WireServer server("deal_set");
    ASSERT_TRUE(log_in_to_the_lobby(user, server, "deal_set.go"));
    user.wait_settled(3000);
    HWND movie = open_movie_editor(user);
    ASSERT_NE(nullptr, movie) << "the toolbar's movie button opened no window: " << user.windows();
    test_client_pixels(movie);

    HWND create = dialog_control(movie, 0, "Button", "New");
    ASSERT_NE(nullptr, create) << "the editor has no New button";
    ASSERT_TRUE(user.click_control(create));
    HWND dialog = user.wait_window("#32770", "Create deals", 10000);
    ASSERT_NE(nullptr, dialog) << "New brought no Create deals dialog: " << user.windows();
    EXPECT_EQ(movie, GetWindow(dialog, GW_OWNER)) << "the dialog is not the movie window's";
    test_client_pixels(dialog);
    ASSERT_TRUE(fill_edit(user, dialog, kEvent, "Club Night"));
    ASSERT_TRUE(fill_edit(user, dialog, kSegment, "Round 1"));
    ASSERT_TRUE(fill_edit(user, dialog, kFirst, "1"));
    ASSERT_TRUE(fill_edit(user, dialog, kLast, "65"));
    HWND random = dialog_control(dialog, kRandom, nullptr, nullptr);
    ASSERT_NE(nullptr, random);
    ASSERT_TRUE(user.click_control(random));
    EXPECT_TRUE(UserJourney::wait_until([&] { return SendMessageA(random, BM_GETCHECK, 0, 0) == BST_CHECKED; }, 5000))
        << "Random was not chosen";

    // 65 boards: the program's message, and the dialog stays.
    HWND ok = dialog_control(dialog, IDOK, nullptr, nullptr);
    ASSERT_NE(nullptr, ok);
    ASSERT_TRUE(user.click_control(ok));
    HWND error = wait_box(user, dialog, "Error", 10000);
    ASSERT_NE(nullptr, error) << "1-65 brought no Error box: " << user.windows();
    EXPECT_NE(std::string::npos, journey_box_text(error).find("Illegal values for first and/or last board"))
        << journey_box_text(error);
    EXPECT_TRUE(user.save("range_error"));
    HWND error_ok = dialog_control(error, 0, "Button", "OK");
    ASSERT_NE(nullptr, error_ok) << "the Error box has no OK";
    ASSERT_TRUE(user.click_control(error_ok));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !IsWindow(error) || !IsWindowVisible(error); }, 5000));
    ASSERT_TRUE(IsWindow(dialog) && IsWindowVisible(dialog)) << "the dialog closed on a refused range";
    EXPECT_EQ("65", journey_window_text(dialog_control(dialog, kLast, nullptr, nullptr)));

    // Boards 1 to 16.
    ASSERT_TRUE(fill_edit(user, dialog, kLast, "16"));
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    test_client_pixels(dialog);
    EXPECT_TRUE(user.save("create_deals"));
    if (user.screen_name() == "1280x1024") {
        RECT r;
        GetWindowRect(dialog, &r);
        EXPECT_TRUE(test_capture_png(r, std::string(CORVANE_SOURCE_DIR) + "/docs/movie_create_deals.png"));
    }
    ASSERT_TRUE(user.click_control(ok));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 10000))
        << "OK did not close the dialog: " << user.windows();
    // Board 1 dealt in the editor: each seat's box shows cards in its suit
    // lines. The pointer leaves the board list first (a board's line shows
    // its deal while the pointer is over it).
    const MovieView v = movie_view(movie);
    ASSERT_TRUE(user.rest(movie, {v.width - 20, v.line}));
    EXPECT_TRUE(UserJourney::wait_until([&] {
        const TestPixels p = test_client_pixels(movie);
        for (int seat = 1; seat <= 4; seat++) {
            const TestBox b = seat_line(p, v, seat);
            const RECT suits = {b.left + 24, b.bottom + 2, b.right - 2, b.bottom + 4 * v.line - 2};
            if (b.right <= b.left || count_colour(p, suits, RGB(0, 0, 0)) < 100)
                return false;
        }
        return true;
    }, 5000)) << "board 1's deal is not shown";
    EXPECT_TRUE(user.save("editor_dealt"));

    HWND save = dialog_control(movie, 0, "Button", "Save");
    ASSERT_NE(nullptr, save) << "the editor has no Save button";
    ASSERT_TRUE(user.click_control(save));
    ASSERT_NE(nullptr, user.wait_window("#32770", "Save Bridge Movie", 10000)) << "Save brought no dialog";
    ASSERT_TRUE(user.type("clubnight"));
    ASSERT_TRUE(user.key(VK_RETURN));
    const std::string path = user.folder() / "hands\\alice\\clubnight.lin";
    std::string file;
    ASSERT_TRUE(UserJourney::wait_until([&] {
        file = read_all(path);
        return file.find("qx|o16|") != std::string::npos && file.find("sv|", file.find("qx|o16|")) != std::string::npos;
    }, 10000)) << "no set of 16 boards at " << path << ": " << user.windows();
    EXPECT_EQ(0u, file.find("vg|Club Night,Round 1,P,1,16,")) << file.substr(0, 80);
    for (int board = 1; board <= 16; board++) {
        SCOPED_TRACE("board " + std::to_string(board));
        EXPECT_TRUE(legal_deal(board_of(file, board), board));
    }
    EXPECT_EQ(std::string::npos, file.find("qx|o17|"));
    EXPECT_NE(board_of(file, 1).substr(0, 60), board_of(file, 2).substr(0, 60)) << "the same deal twice";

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
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("clubnight") != std::string::npos; },
                                        10000))
        << "the set did not open: " << user.caption();
    // Board 1: South's thirteen cards, nobody vulnerable in the board box.
    TestPixels board1;
    ASSERT_TRUE(UserJourney::wait_until([&] {
        board1 = user.shot();
        return count_colour(board1, south_hand_area(board1, user.table_bottom()), kCardWhite) > 2000;
    }, 10000)) << "the hands of board 1 are not shown";
    user.wait_settled(5000);
    board1 = user.shot();
    EXPECT_EQ(0, count_colour(board1, kBoardBox, kVulnerableRed)) << "board 1 shows a vulnerable side";
    EXPECT_TRUE(user.save("viewer_board1"));
    // Board 2: North-South vulnerable.
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kNextMatchBoard); }, 5000))
        << "the next board's button is greyed on board 1 of 16";
    ASSERT_TRUE(user.click_toolbar(kNextMatchBoard));
    EXPECT_TRUE(UserJourney::wait_until([&] { return count_colour(user.shot(), kBoardBox, kVulnerableRed) > 50; },
                                        5000))
        << "board 2 (North-South vulnerable) is not shown";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("viewer_board2"));
    EXPECT_EQ(0u, user.close());
}
