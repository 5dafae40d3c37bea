// The composer of the "Bridge Movie" window, as a user reaches it in the
// real program against the scripted server: in a chat room the lobby's
// "You hold..." and "The bidding goes..." buttons open the short window in
// its two send modes; the user types a hand (rank characters, the arrow
// key to the next suit) or an auction (levels, strains and passes) and
// presses "Send"; the server checks the chat line byte for byte. The
// expected lines are the deal-record markup of the chat room's hand and
// auction lines, built here from their format.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_play.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

using namespace table_e2e;
using namespace lobby_steps;

enum { CHAT_SUBJECT = 1124, CHAT_INVITED = 1067, PERM_PLAYERS = 1103, INVISIBLE = 1105, MOVIE_SEND = 1 };


// The chat room's line that shows a hand ("ih") or an auction ("ia") to
// the room: markup between two carriage returns, the user's name in bold,
// the line's NUL.
std::string chat_line(const std::string &kind, const std::string &name, const std::string &what)
{
    const std::string spaces = kind == "ih" ? "   " : "  ";
    const std::string cs = kind == "ih" ? "2" : "1";
    return "|cp|1|cs|" + cs + "|at|\r ^*B" + name + ":^*N" + spaces + "{|cp||" + kind + "|" +
           (kind == "ih" ? "b" : "") + what + "|at|}\r |" + std::string(1, '\0');
}

// The user in a chat room of his own (made as the chat room journey makes
// one), the lobby's strip showing the room's buttons.
testing::AssertionResult enter_own_chat_room(UserJourney &user, WireServer &server)
{
    testing::AssertionResult ok = go_to_list(user, server, 3, "Chat Rooms");
    if (!ok)
        return ok;
    HWND dialog = start_a_table(user, "New chat room");
    if (!dialog)
        return testing::AssertionFailure() << "no chat room options";
    if (!(ok = type_into(user, dialog, CHAT_SUBJECT, "Hands")) || !(ok = set_box(user, dialog, INVISIBLE, false)) ||
        !(ok = press(user, dialog, IDOK, true)))
        return ok;
    if (!pump_until([&] { return echoed(server, 'T'); }, 120000))
        return testing::AssertionFailure() << "the room was not made; the client sent: " << describe(messages(server));
    if (!UserJourney::wait_until([&] { return user.caption().find("Chat Room of alice") != std::string::npos; },
                                 20000))
        return testing::AssertionFailure() << "not in the room: " << user.caption();
    user.wait_settled(5000);
    return testing::AssertionSuccess();
}

// The strip's button that opens the composer in send mode `mode` (1 the
// hand, 2 the auction): the last two of the strip; then the window.
HWND open_composer(UserJourney &user, int mode)
{
    std::vector<TestBox> buttons;
    if (!UserJourney::wait_until([&] { return (buttons = nav_buttons(user.shot())).size() >= 3; }, 10000)) {
        ADD_FAILURE() << "the chat room's strip shows " << buttons.size() << " buttons";
        return nullptr;
    }
    const TestBox &b = buttons[buttons.size() - 3 + (size_t)mode];
    user.save(mode == 1 ? "before_hand_link" : "before_auction_link");
    EXPECT_TRUE(user.click(user.main(), {b.cx(), b.cy()}));
    HWND window = user.wait_window("#32770", "Bridge Movie", 20000);
    // The window is read as the user's eye reads it, in front: reading a
    // window's pixels lifts it above the others (the lobby's strip was
    // read from the main window, which stays above any window that is not
    // read in turn, so the composer's buttons would lie under it).
    if (window && !UserJourney::wait_until([&] { return test_client_pixels(window).width() > 0; }, 5000))
        ADD_FAILURE() << "the \"Bridge Movie\" window shows nothing";
    if (!window) {
        std::string seen;
        for (const TestBox &x : buttons)
            seen += std::to_string(x.left) + "," + std::to_string(x.top) + ".." + std::to_string(x.right) + "; ";
        ADD_FAILURE() << "no \"Bridge Movie\" window after a click at " << b.cx() << "," << b.cy() << " (strip: " << seen
                      << "); windows: " << user.windows();
    }
    return window;
}

// The composer shows what was typed: its picture changed from `before`
// and holds still (the keys painted), within a bound.
bool shows_typed(HWND window, const TestPixels &before)
{
    TestPixels last = before;
    return UserJourney::wait_until([&] {
        TestPixels now = test_client_pixels(window);
        const bool settled = !same_picture(now, before) && same_picture(now, last);
        last = now;
        return settled;
    }, 5000);
}

// Journey: the user, in his chat room, presses "You hold...", types South's
// hand AKQ of spades and the jack of hearts (Down moves to hearts) and
// presses Send; then "The bidding goes...", types 1S and three passes from
// West and presses Send. The server expects the hand line ("ih|b" and the
// hand as deal text) and the auction line ("ia|" and the calls). Catches:
// the link opening no window or the wrong mode; the hand sent as a movie
// upload instead of the chat line; a wrong space count, name or markup;
// the auction's empty cells or its calls written wrong; the typed keys
// not painted.
TEST(MovieComposerJourney, SendAHandAndAnAuctionToTheChatRoom)
{
    UserJourney user("movie_composer");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("movie_composer.go");
    const std::string create = bytes({9, 1, 98, 0});
    std::string script = "listen 0\n" + login_to_play_page();
    script += "expect " + hex_of_text(create) + " 300000\n";
    script += "send 0901" + table_number(kMe) + "6201 0903" + table_number(kMe) + table_number(kMe) + " 10" +
              table_number(kMe) + "63010b" + t("Hands") + "1f00 " + probe('T') + "\n" + expect_answer('T');
    script += "expect " + hex_of_text(chat_line("ih", "alice", "SAKQHJ")) + " 300000\n" + "send " + probe('H') +
              "\n" + expect_answer('H');
    script += "expect " + hex_of_text(chat_line("ia", "alice", "1Sppp")) + " 300000\n" + "send " + probe('A') +
              "\n" + expect_answer('A');
    script += "wait_file movie_composer.go 120000\nclose\n";
    WireServer server("movie_composer");
    ASSERT_TRUE(server.start(script, 280));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(enter_own_chat_room(user, server));
    EXPECT_TRUE(user.save("in_the_room"));

    HWND window = open_composer(user, 1);
    ASSERT_NE(nullptr, window);
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("hand_composer"));
    TestPixels before = test_client_pixels(window);
    ASSERT_TRUE(user.type("AKQ"));
    ASSERT_TRUE(user.key(VK_DOWN));
    ASSERT_TRUE(user.type("J"));
    EXPECT_TRUE(shows_typed(window, before)) << "the typed hand not shown";
    EXPECT_TRUE(user.save("hand_typed"));
    HWND send = dialog_control(window, MOVIE_SEND, nullptr, nullptr);
    ASSERT_NE(nullptr, send) << "no Send button";
    ASSERT_TRUE(user.click_control(send));
    if (!pump_until([&] { return echoed(server, 'H'); }, 120000)) {
        user.save("no_hand_line");
        FAIL() << "the hand line did not come; the client sent: " << describe(messages(server))
               << "; the server: " << server.result(1000);
    }
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(window) || !IsWindowVisible(window); }, 10000))
        << "the composer stays open after its Send";

    window = open_composer(user, 2);
    ASSERT_NE(nullptr, window);
    user.wait_settled(3000);
    before = test_client_pixels(window);
    ASSERT_TRUE(user.type("1sppp"));
    EXPECT_TRUE(shows_typed(window, before)) << "the typed auction not shown";
    EXPECT_TRUE(user.save("auction_typed"));
    send = dialog_control(window, MOVIE_SEND, nullptr, nullptr);
    ASSERT_NE(nullptr, send) << "no Send button";
    ASSERT_TRUE(user.click_control(send));
    if (!pump_until([&] { return echoed(server, 'A'); }, 120000)) {
        user.save("no_auction_line");
        FAIL() << "the auction line did not come; the client sent: " << describe(messages(server))
               << "; the server: " << server.result(1000);
    }
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

} // namespace
