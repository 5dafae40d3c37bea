// The board-set editor of the "Bridge Movie" window: a user logged in and
// in the lobby opens it from the main window's toolbar, adds and deletes a
// board, writes a note while annotating, and opens a board-set file through
// the window's own "Open" button and the file dialog.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;

const int kMovieWindow = 40134;
const int kAdd = 3026, kDelete = 3027, kAnnotate = 3028, kOpen = 1025, kNotes = 3024, kEvent = 3029;

std::string text_of(HWND window)
{
    char text[256] = "";
    SendMessageA(window, WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

// The control is what the screen shows at its middle (the window has
// come up and been painted over what stood there).
bool on_top(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    const POINT middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    return WindowFromPoint(middle) == control;
}

} // namespace

// Catches: the movie button not opening the board-set editor from the
// lobby; "Add" or "Delete" not reachable, "Delete" offered with one board
// or not after an "Add"; "Annotate" not enabling the notes or not showing
// the event's edit; "Open" not bringing the file dialog, or the chosen set
// (three boards) not read: "Delete" stays enabled and the event's edit
// shows the file's title.
TEST(MovieEditorJourney, AddDeleteAnnotateAndOpenABoardSet)
{
    UserJourney user("movie_editor");
    ASSERT_TRUE(user.installed());
    const std::string hands = "SAKQJH432D432C432,ST987H765D765C765,S6543HT98DT98CT98,";
    write_file(user.folder() / "set.lin",
               "vg|Club Night,Final,I,1,3,Reds,0,Blues,0|\r\n"
               "qx|o1|md|3" + hands + "|sv|o|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||\r\n"
               "qx|o2|md|4" + hands + "|sv|n|mb|p|mb|1H|mb|p|mb|p|mb|p|pg||\r\n"
               "qx|o3|md|1" + hands + "|sv|e|mb|p|mb|p|mb|p|mb|p|pg||\r\n");
    const std::string go = fresh_go_file("movie_editor.go");
    // The server reads the client's answers only while it waits for them.
    WireServer server("movie_editor");
    ASSERT_TRUE(server.start("listen 0\n" + login_to_lobby('1') + expect_answer('3') +
                                 "wait_file movie_editor.go 280000\nclose\n",
                             300));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000))
        << "not in the lobby; the server: " << server.result(1000);
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    user.wait_settled(5000);
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kMovieWindow); }, 10000))
        << "the movie button is greyed or missing";
    ASSERT_TRUE(user.click_toolbar(kMovieWindow));
    HWND movie = user.wait_window("#32770", "Bridge Movie", 10000);
    ASSERT_NE(nullptr, movie) << "no Bridge Movie window; windows: " << user.windows();
    HWND add = GetDlgItem(movie, kAdd), del = GetDlgItem(movie, kDelete), annotate = GetDlgItem(movie, kAnnotate);
    HWND open = GetDlgItem(movie, kOpen), notes = GetDlgItem(movie, kNotes), event = GetDlgItem(movie, kEvent);
    ASSERT_TRUE(add && del && annotate && open && notes && event) << "not the board-set editor";
    EXPECT_FALSE(IsWindowEnabled(del)) << "one board: nothing to delete";
    // The window comes up behind the main window; the movie button, pressed
    // again, raises it.
    if (!UserJourney::wait_until([&] { return on_top(add); }, 3000))
        ASSERT_TRUE(user.click_toolbar(kMovieWindow));
    ASSERT_TRUE(UserJourney::wait_until([&] { return on_top(add); }, 10000)) << "the window did not come up";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("opened"));

    ASSERT_TRUE(user.click_control(add));
    EXPECT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(del) != 0; }, 5000)) << "two boards: Delete";
    ASSERT_TRUE(user.click_control(del));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindowEnabled(del); }, 5000)) << "one board again";

    ASSERT_TRUE(user.click_control(annotate));
    EXPECT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(notes) && IsWindowVisible(event); }, 5000))
        << "annotating: the notes and the event's title";
    EXPECT_EQ("Done", text_of(annotate));
    ASSERT_TRUE(user.click_control(notes));
    ASSERT_TRUE(user.type("Think before you bid"));
    EXPECT_TRUE(UserJourney::wait_until([&] { return text_of(notes) == "Think before you bid"; }, 5000));
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("annotating"));

    ASSERT_TRUE(user.click_control(open));
    HWND files = user.wait_window("#32770", "Open Bridge Movie", 10000);
    ASSERT_NE(nullptr, files) << "Open brought no file dialog; windows: " << user.windows();
    // The file name box has the keyboard: the name, then Enter.
    ASSERT_TRUE(user.type(user.folder() / "set.lin"));
    ASSERT_TRUE(user.key(VK_RETURN));
    EXPECT_TRUE(UserJourney::wait_until([&] { return text_of(event) == "Club Night"; }, 10000))
        << "the set's title not shown: '" << text_of(event) << "'";
    EXPECT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(del) != 0; }, 5000)) << "three boards: Delete";
    EXPECT_TRUE(IsWindowEnabled(add));
    EXPECT_EQ("", text_of(notes)) << "the notes edit empties for the opened set";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("set_opened"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
