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

#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_play.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

using namespace table_e2e;

enum { CHAT_SUBJECT = 1124, CHAT_INVITED = 1067, PERM_PLAYERS = 1103, INVISIBLE = 1105, MOVIE_SEND = 1 };

// Bytes as the wire carries them.
std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back((char)v);
    return s;
}

std::string hex_of_text(const std::string &s)
{
    return hex_of(Bytes(s.begin(), s.end()));
}

// What the client sent, its printable bytes as they are, the others in hex.
std::string describe(const std::string &sent)
{
    std::string s;
    for (unsigned char c : sent) {
        char hex[8];
        snprintf(hex, sizeof hex, c >= 32 && c < 127 ? "%c" : "<%02x>", c);
        s += hex;
    }
    return s;
}

// The client's messages as the server received them, without the link's
// keep-alives {25, n} (they come anywhere) and the answers to probes.
std::vector<std::string> messages(const WireServer &server)
{
    std::vector<std::string> out;
    for (const std::string &m : client_frames(server.recorded()))
        if (!m.empty() && m[0] != 25 && m.compare(0, 3, std::string("\x0f" "p\x03", 3)) != 0)
            out.push_back(m);
    return out;
}

std::string describe(const std::vector<std::string> &list)
{
    std::string s;
    for (const std::string &m : list)
        s += "[" + describe(m) + "] ";
    return s;
}

std::string text_of(HWND window)
{
    char text[600] = "";
    SendMessageA(window, WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

bool checked(HWND dialog, int id)
{
    return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

testing::AssertionResult control_of(HWND dialog, int id, HWND *out)
{
    *out = GetDlgItem(dialog, id);
    if (!*out)
        return testing::AssertionFailure() << "the dialog has no control " << id;
    return testing::AssertionSuccess();
}

// A check box or radio clicked until it shows `want`: a user who sees
// nothing happen clicks again (a click lost on a busy machine).
testing::AssertionResult set_box(UserJourney &user, HWND dialog, int id, bool want)
{
    HWND box;
    testing::AssertionResult ok = control_of(dialog, id, &box);
    if (!ok)
        return ok;
    for (int attempt = 0; attempt < 3 && checked(dialog, id) != want; ++attempt) {
        if (!(ok = user.click_control(box)))
            return ok << " (box " << id << ")";
        UserJourney::wait_until([&] { return checked(dialog, id) == want; }, 2000);
    }
    if (checked(dialog, id) != want)
        return testing::AssertionFailure() << "box " << id << " does not become " << want;
    return testing::AssertionSuccess();
}

// Types text into an edit as a user does (a click, the old text taken back
// with the keys, the new typed) and sees it there.
testing::AssertionResult type_into(UserJourney &user, HWND dialog, int id, const std::string &text)
{
    HWND edit;
    testing::AssertionResult ok = control_of(dialog, id, &edit);
    if (!ok)
        return ok;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!(ok = user.click_control(edit)))
            return ok << " (edit " << id << ")";
        user.key(VK_END, false, true);
        for (size_t n = text_of(edit).size(); n > 0; --n)
            user.key(VK_BACK);
        if (!(ok = user.type(text)))
            return ok;
        if (UserJourney::wait_until([&] { return text_of(edit) == text; }, 2000))
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the edit " << id << " shows \"" << text_of(edit) << "\"";
}

// A button of a dialog pressed; then, when `gone` is set, the dialog is
// seen to close (the press repeated when it was lost).
testing::AssertionResult press(UserJourney &user, HWND dialog, int id, bool gone = false)
{
    HWND button;
    testing::AssertionResult ok = control_of(dialog, id, &button);
    if (!ok)
        return ok;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!(ok = user.click_control(button)))
            return ok << " (button " << id << ")";
        if (!gone || UserJourney::wait_until([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 5000))
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "button " << id << " left the dialog open";
}

// The buttons of the lobby's navigation strip, left to right: the strip is
// the run 30 to 60 pixels tall in the column at x 6 below the list; a
// button is a stretch 30 pixels wide or more of other colours than the
// strip's (its frame, its face, its caption) in the row 9 pixels under the
// strip's top.
std::vector<TestBox> nav_buttons(const TestPixels &shot)
{
    std::vector<TestBox> buttons;
    int top = -1, bottom = -1;
    for (int y = 100; y < shot.height() && top < 0;) {
        const COLORREF c = shot.at(6, y);
        int end = y;
        while (end < shot.height() && shot.at(6, end) == c)
            end++;
        if (end - y >= 30 && end - y <= 60 && c != RGB(224, 224, 224)) {
            top = y;
            bottom = end - 1;
        }
        y = end;
    }
    if (top < 0)
        return buttons;
    const COLORREF strip = shot.at(6, top);
    const int row = top + 9;
    for (int x = 0; x < shot.width();) {
        if (shot.at(x, row) == strip) {
            x++;
            continue;
        }
        int end = x;
        while (end < shot.width() && shot.at(end, row) != strip)
            end++;
        if (end - x >= 30)
            buttons.push_back(TestBox{x, top, end - 1, bottom});
        x = end;
    }
    return buttons;
}

// The rows of a lobby list or page as the screen shows them: the runs of
// one colour, 15 to 30 pixels tall, in the column at x 6 from y top on,
// that are neither the pane's grey nor a frame's black.
std::vector<TestBox> list_rows(const TestPixels &shot, int top = 70)
{
    std::vector<TestBox> rows;
    const int bottom = shot.height() / 2;
    for (int y = top; y < bottom;) {
        const COLORREF c = shot.at(6, y);
        int end = y;
        while (end < bottom && shot.at(6, end) == c)
            end++;
        if (end - y >= 15 && end - y <= 30 && c != RGB(0, 0, 0) && c != RGB(224, 224, 224))
            rows.push_back(TestBox{6, y, shot.width() / 3, end - 1});
        y = end;
    }
    return rows;
}

// A file the service sends under request number n, cut into three chunks
// ({15, 'x', 2}, seven fields, the chunk's bytes).
std::string file_in_three_chunks(int n, const std::string &name, const std::string &text)
{
    std::string out;
    const size_t cut[4] = {0, text.size() / 3, 2 * text.size() / 3, text.size()};
    for (int i = 0; i < 3; i++) {
        const std::string part = text.substr(cut[i], cut[i + 1] - cut[i]);
        out += (i ? " " : "") + std::string("0f7802") +
               t(std::to_string(n) + "\tY\t\t" + name + "\t" + (i == 2 ? "1" : "0") + "\t" +
                 std::to_string(part.size()) + "\t" + std::to_string(text.size()) + "\t" + part);
    }
    return out;
}

// The login's load: alice, Bob's table (Erin, Dave seated, Carol watching)
// in the main room, Fred at no table, the service's home page with its "Play Bridge!" button,
// the robots allowed; then the home page's button asks for its page, whose
// rows lead to the main room's tables, the partnership-bidding tables and
// the chat rooms. Probe '1' after the load, '2' after the page.
std::string login_to_play_page()
{
    const std::string home = "CCPB\t0\t\t/play/index.list\t000000 FFFFFF\tTables, rooms and tournaments\t"
                             "Play Bridge!\n";
    const std::string play = "hdr\t\t000000 C0C0FF\tWhere+60\tTables+20\tPeople\n"
                             "CC\t0\t\tCC:tablelist\t000000 FFFFFF\tThe main room's tables\tMain Room\n"
                             "CC\t0\t\tCC:pblist\t000000 FFFFFF\tBid with your partner\tPartnership bidding\n"
                             "CC\t0\t\tCC:chatroomlist\t000000 FFFFFF\tTalk\tChat rooms\n";
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol", "fred"};
    for (int i = 0; i < 5; i++)
        load += " " + ::user(3, kBob + i, names[i]);
    load += " 0901" + table_number(kBob) + "0101";
    for (int u : {kErin, kDave, kCarol})
        load += " 0903" + table_number(kBob) + table_number(u);
    load += " " + file_in_three_chunks(96, "index.list", home) + " 1f01\n";
    const std::string seats = "send " + sit(kBob, 3, kBob) + " " + sit(kErin, 2, kBob) + " " +
                              sit(kDave, 4, kBob) + " 0f760e0200 " + probe('1') + "\n" + expect_answer('1');
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats +
           "expect 0f7801" + t("list\t100\t/play/index.list") + "00 120000\n" + "send " +
           file_in_three_chunks(100, "index.list", play) + " " + probe('2') + "\n" + expect_answer('2');
}

// The user logs in, presses "Play Bridge!" on the home page and then the
// page's row `row` (1 the main room, 2 the partnership-bidding tables, 3
// the chat rooms), and sees the list it leads to (its caption holds
// `caption`).
testing::AssertionResult go_to_list(UserJourney &user, WireServer &server, size_t row, const char *caption)
{
    testing::AssertionResult ok = user.log_in("alice", "pw");
    if (!ok)
        return ok;
    if (!pump_until([&] { return echoed(server, '1'); }, 120000))
        return testing::AssertionFailure() << "the login's load not handled";
    if (!user.refresh_main(10000))
        return testing::AssertionFailure() << "no main window after the login";
    std::vector<TestBox> rows;
    if (!UserJourney::wait_until([&] { return !(rows = list_rows(user.shot())).empty(); }, 20000))
        return testing::AssertionFailure() << "the home page's button not shown";
    user.wait_settled(3000);
    rows = list_rows(user.shot());
    if (rows.empty())
        return testing::AssertionFailure() << "the home page's button went";
    if (!(ok = user.click(user.main(), {rows[0].cx(), rows[0].cy()})))
        return ok;
    user.rest(user.main(), {rows[0].cx(), 40});
    if (!pump_until([&] { return echoed(server, '2'); }, 120000))
        return testing::AssertionFailure() << "the button asked for no page; the client sent: "
                                           << describe(messages(server));
    if (!UserJourney::wait_until([&] { return list_rows(user.shot()).size() > row; }, 20000))
        return testing::AssertionFailure() << "the page's rows not shown";
    user.wait_settled(3000);
    rows = list_rows(user.shot());
    if (rows.size() <= row)
        return testing::AssertionFailure() << "the page's rows went";
    if (!(ok = user.click(user.main(), {rows[row].cx(), rows[row].cy()})))
        return ok;
    user.rest(user.main(), {rows[0].cx(), 40});
    if (!UserJourney::wait_until([&] { return user.caption().find(caption) != std::string::npos; }, 20000))
        return testing::AssertionFailure() << "not in \"" << caption << "\": " << user.caption();
    user.wait_settled(3000);
    return testing::AssertionSuccess();
}

// The list's start-a-table button (the third of the strip: Back, Home,
// then the start) pressed; the options dialog for the new table, whose
// caption holds `title`.
HWND start_a_table(UserJourney &user, const char *title)
{
    std::vector<TestBox> buttons;
    user.save("list");
    if (!UserJourney::wait_until([&] { return (buttons = nav_buttons(user.shot())).size() >= 3; }, 10000)) {
        std::string seen;
        for (const TestBox &b : buttons)
            seen += std::to_string(b.left) + "," + std::to_string(b.top) + ".." + std::to_string(b.right) + "; ";
        ADD_FAILURE() << "no start-a-table button in the strip (" << buttons.size() << " buttons: " << seen << ")";
        return nullptr;
    }
    EXPECT_TRUE(user.click(user.main(), {buttons[2].cx(), buttons[2].cy()}));
    HWND dialog = user.wait_window("#32770", title, 20000);
    if (!dialog) {
        user.save("no_dialog");
        ADD_FAILURE() << "no dialog \"" << title << "\"; windows: " << user.windows();
    }
    return dialog;
}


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
