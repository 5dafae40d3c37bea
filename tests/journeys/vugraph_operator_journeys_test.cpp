// Broadcast operator journeys: a staff member whose login carries the
// operator prefix sets up the broadcast's match in the lobby with F11,
// answering each one-line prompt by typing into it (the password into the
// masked box), and finds the match written as "vugraph.lin" in the
// program folder.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/online_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/journeys/vugraph_journey_steps.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

using namespace table_e2e;
using vugraph_steps::answer;
using vugraph_steps::kOperatorOptions;
using vugraph_steps::operator_load;
using vugraph_steps::prompt_of;

// The stand-in hand server (tools/hand_server) on a loopback port of the
// system's pick, told the right password; it ends when the object goes.
class HandServer {
public:
    explicit HandServer(const std::string &folder)
        : ready_(folder + "\\hand.ready"), stop_(folder + "\\hand.stop"), log_(folder + "\\hand.log")
    {
        std::string line = std::string(CORVANE_PYTHON3) + " " + CORVANE_HAND_SERVER + " --port 0 --ready " +
                           host_path(ready_) + " --stop " + host_path(stop_) + " --log " + host_path(log_) +
                           " --password secret --timeout 600";
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
            return;
        CloseHandle(pi.hThread);
        process_ = pi.hProcess;
        UserJourney::wait_until(
            [&] {
                const std::string text = read_file(ready_);
                return sscanf(text.c_str(), "ready %d", &port_) == 1 && port_ > 0;
            },
            30000);
    }
    ~HandServer()
    {
        write_file(stop_, "stop\n");
        if (process_) {
            WaitForSingleObject(process_, 5000);
            CloseHandle(process_);
        }
    }
    HandServer(const HandServer &) = delete;
    HandServer &operator=(const HandServer &) = delete;
    int port() const { return port_; }
    std::string log() const { return read_file(log_); }

private:
    std::string ready_, stop_, log_;
    HANDLE process_ = nullptr;
    int port_ = 0;
};

// Logs in as RAZAZERsue, presses F11 in the lobby and answers every prompt
// of the set-up (see the first journey); the match is then in vugraph.lin.
void log_in_and_set_up(UserJourney &user, WireServer &server, const std::string &password = "secret")
{
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("RAZAZERsue", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 120000)) << "the lobby's load not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000));
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("lobby"));

    ASSERT_TRUE(user.key(VK_F11));
    std::string proposal;
    ASSERT_TRUE(answer(user, "Event name:", "Spring Teams"));
    ASSERT_TRUE(answer(user, "Segment name:", "Final 1"));
    ASSERT_TRUE(answer(user, "First board:", "1", &proposal));
    EXPECT_EQ("1", proposal);
    ASSERT_TRUE(answer(user, "Last board:", "4", &proposal));
    EXPECT_EQ("64", proposal);
    ASSERT_TRUE(answer(user, "IMP match (I), Pairs (P), or BAM (B)", "i"));
    ASSERT_TRUE(answer(user, "Name of team 1:", "Lions"));
    ASSERT_TRUE(answer(user, "Name of team 2:", "Bears"));
    ASSERT_TRUE(answer(user, "Carry-over of team 1:", "3"));
    ASSERT_TRUE(answer(user, "Carry-over of team 2:", "0"));
    // The password box: what is typed shows as masks.
    HWND box = prompt_of(user, "Password", 20000);
    ASSERT_NE(nullptr, box) << user.windows();
    EXPECT_TRUE(user.save("password_box"));
    ASSERT_TRUE(answer(user, "Password", password, nullptr, true));
    const std::string path = user.folder() / "vugraph.lin";
    ASSERT_TRUE(UserJourney::wait_until([&] { return !read_file(path).empty(); }, 20000))
        << "no vugraph.lin; the log: " << user.debug_log();
}

// From the lobby the operator goes to the broadcasts list as a user does
// (classic lobby with Ctrl+C, up to the home, its second button, the
// explore page's broadcasts row) and presses the strip's operate button.
// The lobby must have settled.
void press_operate(UserJourney &user)
{
    const auto press_button = [&](size_t i, const char *shot) {
        std::vector<TestBox> buttons;
        if (!UserJourney::wait_until([&] { return (buttons = lobby_steps::nav_buttons(user.shot())).size() > i; },
                                     10000))
            return testing::AssertionFailure() << "no navigation button " << i << " before " << shot;
        testing::AssertionResult ok = user.click(user.main(), {buttons[i].cx(), buttons[i].cy()});
        if (!ok)
            return ok;
        user.hover(user.main(), {buttons[i].cx(), 30});
        user.wait_settled(3000);
        user.save(shot);
        return testing::AssertionSuccess();
    };
    // A program started again comes back in the classic lobby's home of
    // the last session (its four buttons in the strip), which Ctrl+C would
    // leave.
    if (lobby_steps::nav_buttons(user.shot()).size() < 4) {
        ASSERT_TRUE(user.key('C', false, true));
        user.wait_settled(3000);
        ASSERT_TRUE(press_button(0, "up"));
        ASSERT_TRUE(press_button(0, "home"));
    }
    ASSERT_TRUE(press_button(1, "explore"));
    // The explore page's rows under its column header, read in the column
    // near its right end, clear of the titles: runs of one colour 15 to 30 pixels tall between the frame's
    // black lines (the header "Title", then Kestrum, the articles and the
    // broadcasts).
    const auto rows_of = [](const TestPixels &shot) {
        std::vector<std::pair<int, int>> rows;
        const int x = shot.width() - 12, bottom = shot.height() / 2;
        for (int y = 70; y < bottom;) {
            const COLORREF c = shot.at(x, y);
            int end = y;
            while (end < bottom && shot.at(x, end) == c)
                end++;
            if (c != RGB(0, 0, 0) && end - y >= 15 && end - y <= 30)
                rows.push_back({y, end});
            y = end;
        }
        return rows;
    };
    std::vector<std::pair<int, int>> rows;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (rows = rows_of(user.shot())).size() > 3; }, 10000))
        << "the explore page shows " << rows.size() << " rows";
    const POINT broadcasts = {60, (rows[3].first + rows[3].second) / 2};
    ASSERT_TRUE(user.click(user.main(), broadcasts));
    user.hover(user.main(), {broadcasts.x, 30});
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("Vugraph") != std::string::npos; }, 10000))
        << user.caption();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("broadcasts"));
    // The strip's "Operate Broadcast" button: its black face beside the
    // way back.
    std::vector<TestBox> strip, faces;
    ASSERT_TRUE(UserJourney::wait_until(
        [&] {
            const TestPixels shot = user.shot();
            strip = lobby_steps::nav_buttons(shot);
            faces = strip.empty() ? std::vector<TestBox>()
                                  : test_colour_boxes(shot, RGB(0, 0, 0), strip.front().top - 20, 100, 12);
            return !faces.empty();
        },
        10000))
        << "no black-faced button in the strip";
    ASSERT_TRUE(user.click(user.main(), {faces.front().cx(), faces.front().cy()}));
    user.hover(user.main(), {faces.front().cx(), 30});
}

// The server's answers once the operator asked for the broadcast table and
// its options: the broadcast-room table (type 1, room 210, channel 1) she
// hosts, its options as asked, her movie (18, 2, the text) sent back as the
// table's long record ("|~" and its text, then 11, 0), the four seats she
// then asks for (5, seat) given, and the probe id.
std::string table_answers(char id)
{
    const std::string me = table_number(kMe);
    return "send 0901" + me + "01d402 10" + me + std::string(kOperatorOptions).substr(2) + "00\n" +
           "expect_start 1202 60000\nsend_caught 7c7e 2\nsend 0b00 0903" + me + me + "\n" +
           "expect 050400 30000\nsend " + sit(kMe, 1, kMe) + " " + sit(kMe, 2, kMe) + " " + sit(kMe, 3, kMe) +
           " " + sit(kMe, 4, kMe) + " " + probe(id) + "\n" + expect_answer(id);
}

// Whether the client sent these bytes after the first `from` bytes it sent.
bool sent_after(const WireServer &server, size_t from, const std::string &bytes)
{
    const Bytes r = server.recorded();
    return r.size() > from && std::string(r.begin() + (long)from, r.end()).find(bytes) != std::string::npos;
}

// The program started again in its folder and RAZAZERsue logged in; the
// lobby's load (probe id) handled.
void log_in_again(UserJourney &user, WireServer &server, char id)
{
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("RAZAZERsue", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, id); }, 120000)) << "the lobby's load not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000));
    user.wait_settled(3000);
    EXPECT_TRUE(user.save(std::string("lobby_again_") + id));
}

// The program's "Message" question over the main window; null when none
// shows within ms.
HWND message_question(const UserJourney &user, DWORD ms)
{
    HWND box = nullptr;
    UserJourney::wait_until(
        [&] {
            box = user.wait_window("#32770", "Message", 0);
            return box && dialog_control(box, IDYES, nullptr, nullptr) && dialog_control(box, IDNO, nullptr, nullptr);
        },
        ms);
    return box && dialog_control(box, IDYES, nullptr, nullptr) ? box : nullptr;
}

} // namespace

// A staff member logged in as RAZAZERsue presses F11 in the lobby and
// answers every prompt of the set-up by typing: event, segment, the
// boards 1 to 4, an IMP match (I) with both teams and their carry-overs,
// and the room's password in the masked box. Catches: F11 not reaching
// the set-up for an operator account; a prompt missing, in another order
// or proposing a wrong default (a fresh match proposes boards 1 and 64);
// the password asked in a box that shows what is typed; the match not
// written to "vugraph.lin" in the program folder, or written without the
// typed header; the password written into the file.
TEST(VugraphOperatorJourney, SetUpTheBroadcastMatchWithF11AndItsPrompts)
{
    UserJourney user("vugraph_setup");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("vugraph_setup.go");
    WireServer server("vugraph_setup");
    ASSERT_TRUE(server.start("listen 0\n" + operator_load() + "wait_file vugraph_setup.go 300000\nclose\n", 200));
    user.use_loopback_service(server.port());
    log_in_and_set_up(user, server);
    if (HasFatalFailure())
        return;

    const std::string match = read_file(user.folder() / "vugraph.lin");
    EXPECT_EQ(0u, match.find("vg|Spring Teams,Final 1,I,1,4,Lions,3,Bears,0|")) << match.substr(0, 200);
    // Four boards, none with a deal yet.
    EXPECT_NE(std::string::npos, match.find("qx|o4|")) << match;
    EXPECT_EQ(std::string::npos, match.find("qx|o5|")) << match;
    EXPECT_EQ(std::string::npos, match.find("secret")) << "the password went into the file";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("after_setup"));

    write_file(go, "go");
    EXPECT_EQ("ok", server.result(60000));
}

// With the match set up, the operator goes to the broadcasts list as a
// user does (classic lobby with Ctrl+C, up to the home, its second button, the
// explore page's broadcasts row) and presses its operate button; with no
// status file left from an interrupted broadcast she is asked the room
// and answers Open. Catches: the broadcasts list offering no operate
// button to an operator account; the set-up's "vugraph.lin" not read by
// the operate button; a status question where there is no status file;
// the broadcast table request (9, 1, 1, 212, no saved segment) or the
// operator's options request (16, 5, 1, 2, 1, her name four times) not
// sent. The server then gives her the broadcast-room table she hosts and
// its options: catches the operator's movie not going up as the set-up
// wrote it (18, 2, the text), the table's long record (her movie sent
// back) not completing, the four seats not asked for, or a waiting window
// left once they are given. The set-up's password is wrong; REDEAL on the
// toolbar then asks the next board (o1): catches the hand server's refusal
// not asked again in the masked "Incorrect Password" box, the retyped
// password not used, the fetched deal of board 1 not written into both
// rooms' pages of "vugraph.lin" (it was lost: joining the table empties
// the buffer the movie was in), the movie not going up again, or the next
// board (15, 1, 'O', 1) not sent.
TEST(VugraphOperatorJourney, OperateTheBroadcastTableFromTheBroadcastsList)
{
    UserJourney user("vugraph_operate");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("vugraph_operate.go");
    const std::string options = "100501020152415a415a4552737565"
                                "2c52415a415a4552737565" "2c52415a415a4552737565" "2c52415a415a4552737565";
    WireServer server("vugraph_operate");
    // The server's answers: the broadcast-room table (type 1, room 210,
    // channel 1) the user hosts, its options as asked, and, once the
    // user's movie has come up (18, 2, the text), that movie sent back as
    // the table's long record ("|~" and its text, then 11, 0) before his
    // own join; the operator then asks for the four seats (5, seat) and
    // is given them; a probe marks the end.
    const std::string me = table_number(kMe);
    const std::string answers = "send 0901" + me + "01d402 10" + me + options.substr(2) + "00\n" +
                                "expect_start 1202 60000\nsend_caught 7c7e 2\nsend 0b00 0903" + me + me + "\n" +
                                "expect 050400 30000\nsend " + sit(kMe, 1, kMe) + " " + sit(kMe, 2, kMe) + " " +
                                sit(kMe, 3, kMe) + " " + sit(kMe, 4, kMe) + " " + probe('2') + "\n" +
                                expect_answer('2') +
                                // The movie with the fetched deal goes up
                                // again (18, 2, the text: answered 11,
                                // 0), then the next board asked (15, 1,
                                // room, place) is answered as the server
                                // does (17, accepted).
                                "expect_start 1202 300000\nsend 0b00\nexpect 0f014f0100 60000\nsend 11fe " +
                                probe('3') + "\n" + expect_answer('3');
    ASSERT_TRUE(server.start("listen 0\n" + operator_load() + "expect 090101d400 300000\nexpect " + options +
                                 "00 60000\n" + answers + "wait_file vugraph_operate.go 300000\nclose\n",
                             200));
    user.use_loopback_service(server.port());
    // The hand server the broadcast's deals are fetched from.
    HandServer hands(user.folder().path());
    ASSERT_GT(hands.port(), 0) << "the hand server did not start";
    write_file(user.folder() / "vrxver.ini", read_file(user.folder() / "vrxver.ini") +
                                                  "[VUGRAPH]\r\nHandServerIP=127.0.0.1:" +
                                                  std::to_string(hands.port()) + "\r\nRetrieveHandURL=hand.php\r\n");
    // A wrong password at the set-up: the hand server refuses it later.
    log_in_and_set_up(user, server, "wrong");
    if (HasFatalFailure())
        return;
    user.wait_settled(3000);
    press_operate(user);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(answer(user, "Room: Open, Closed, Both (O/C/B)?", "O"));
    const auto sent = [&] {
        std::string hex;
        char two[3];
        for (uint8_t b : server.recorded()) {
            snprintf(two, sizeof two, "%02x", b);
            hex += two;
        }
        return hex;
    };
    // (each message goes out behind its length)
    ASSERT_TRUE(UserJourney::wait_until(
        [&] {
            const std::string hex = sent();
            const size_t table = hex.find("090101d400");
            return table != std::string::npos && hex.find(options + "00", table) != std::string::npos;
        },
        20000))
        << "the client sent: " << sent();
    // The operator's movie goes up as the set-up wrote it.
    const std::string match = read_file(user.folder() / "vugraph.lin");
    std::string match_hex = "1202";
    for (unsigned char c : match.substr(0, 40)) {
        char two[3];
        snprintf(two, sizeof two, "%02x", c);
        match_hex += two;
    }
    ASSERT_TRUE(pump_until([&] { return echoed(server, '2'); }, 60000))
        << "the table's answers not handled; the client sent: " << sent() << "\nthe log: " << user.debug_log();
    EXPECT_NE(std::string::npos, sent().find(match_hex)) << "the movie did not go up: " << sent();
    // Given the seats, the operator waits for nothing more.
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return user.windows().find("#32770 \"\" shown") == std::string::npos; }, 10000))
        << "a waiting window stays: " << user.windows();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("operate_table"));
    EXPECT_TRUE(user.save("operate_asked"));

    // REDEAL on the toolbar: the next board is asked, board 1 of the open
    // room; the hand server refuses the set-up's password and the masked
    // box asks again; with the right one the deal is fetched into both
    // rooms' places of board 1 in "vugraph.lin" and the board goes to the
    // server.
    const int kRedeal = 40111;
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kRedeal); }, 10000))
        << "no enabled REDEAL button";
    ASSERT_TRUE(user.click_toolbar(kRedeal));
    ASSERT_TRUE(answer(user, "Next board (for example o12 or c12)", "o1"));
    ASSERT_NE(nullptr, prompt_of(user, "Incorrect Password", 20000)) << user.windows() << "\nthe hand server: "
                                                                      << hands.log();
    EXPECT_TRUE(user.save("incorrect_password"));
    ASSERT_TRUE(answer(user, "Incorrect Password", "secret", nullptr, true));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 60000))
        << "the next board not sent; the client sent: " << sent() << "\nthe log: " << user.debug_log();
    const std::string deal = "md|3SAKQJHT98D765C432,ST98HAKQD432CJ765,S765H432DAKQJCT98,S432HJ765DT98CAKQ|";
    std::string fetched;
    EXPECT_TRUE(UserJourney::wait_until(
        [&] {
            fetched = read_file(user.folder() / "vugraph.lin");
            return fetched.find(deal) != std::string::npos;
        },
        20000))
        << "the log: " << user.debug_log();
    const size_t open1 = fetched.find("qx|o1|"), closed1 = fetched.find("qx|c1|");
    ASSERT_NE(std::string::npos, open1) << fetched;
    ASSERT_NE(std::string::npos, closed1) << fetched;
    // The deal on the page of board 1 in each room (before the next page).
    const size_t in_open = fetched.find(deal, open1), in_closed = fetched.find(deal, closed1);
    EXPECT_LT(in_open, closed1) << fetched;
    EXPECT_LT(in_closed, fetched.find("qx|o2|")) << fetched;
    EXPECT_LT(closed1, in_closed) << fetched;
    EXPECT_EQ("open 1 password wrong\nopen 1 password ok\n", hands.log());
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("board_fetched"));
    write_file(go, "go");
    EXPECT_EQ("ok", server.result(60000));
}

// An operator whose broadcast was interrupted continues it. She sets the
// match up, operates the broadcast (room Open) and closes the program at
// the table (Alt+F4, Yes): catches the status file "vugraph_status.txt"
// not written into the program folder at that close, or written otherwise
// than its format: the segment + 1, the room broadcast, 'O' for the open
// room shown, the board number, eight '|' and seat names, '|' and the
// table's movie, the byte 1 (no password anywhere in it). She starts the
// program again in the same folder, logs in and presses operate: catches
// no question "AE100" where the status file exists; a Yes (clicked) not
// restoring the segment (the broadcast table asked as 9, 1, 1, 212, then
// the saved segment byte and 255) or the room (the room question asked
// again, or the closed room's board c1 then accepted where she broadcasts
// the open room only: "You are not broadcasting that room."). She closes
// again (the file written again), starts a third time and answers No:
// catches the file not deleted, or the saved segment still sent in place
// of the room question and the plain request 9, 1, 1, 212.
TEST(VugraphOperatorJourney, AnInterruptedBroadcastContinuesInItsSegmentAndRoomAfterARestart)
{
    UserJourney user("vugraph_restart");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("vugraph_restart.go");
    const std::string options = kOperatorOptions;
    WireServer server("vugraph_restart");
    ASSERT_TRUE(server.start("listen 0\n" + operator_load('1') + "expect 090101d400 300000\nexpect " + options +
                                 "00 60000\n" + table_answers('2') + "wait_close 300000\n" + operator_load('3') +
                                 "expect 090101d402ff00 300000\nexpect " + options + "00 60000\n" +
                                 table_answers('4') + "wait_close 300000\n" + operator_load('5') +
                                 "expect 090101d400 300000\nwait_file vugraph_restart.go 300000\nclose\n",
                             200));
    user.use_loopback_service(server.port());
    const std::string status_path = user.folder() / "vugraph_status.txt";

    // The first start: set up, operate the open room, close at the table.
    log_in_and_set_up(user, server);
    if (HasFatalFailure())
        return;
    user.wait_settled(3000);
    press_operate(user);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(answer(user, "Room: Open, Closed, Both (O/C/B)?", "O"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '2'); }, 60000))
        << "the table's answers not handled; the log: " << user.debug_log();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("operating"));
    EXPECT_TRUE(read_file(status_path).empty()) << "a status file before the broadcast was interrupted";
    ASSERT_TRUE(online_steps::leave_online(user));
    // The status file as its format has it: channel 1 is segment 1 (its
    // byte 2), the open room broadcast and shown, board 1 (the match's
    // first, none asked yet), the seats' own names in both rooms (no player
    // named yet), the table's movie (the text a table's arrival runs), the
    // byte 1.
    std::string expected = "\x02OO1";
    for (int room = 0; room < 2; room++)
        expected += "|South|West|North|East";
    expected += "|md||st||wt||\x01";
    const std::string status = read_file(status_path);
    EXPECT_EQ(expected, status);
    EXPECT_EQ(std::string::npos, status.find("secret")) << "the password went into the status file";

    // The second start: Yes restores segment and room.
    const size_t second = server.recorded().size();
    log_in_again(user, server, '3');
    if (HasFatalFailure())
        return;
    press_operate(user);
    if (HasFatalFailure())
        return;
    HWND ask = message_question(user, 20000);
    ASSERT_NE(nullptr, ask) << "no question; windows: " << user.windows();
    EXPECT_EQ("A broadcast you operated was interrupted. Continue it in the same segment and room?",
              journey_box_text(ask));
    EXPECT_TRUE(user.save("continue_question"));
    ASSERT_TRUE(user.click_control(dialog_control(ask, IDYES, nullptr, nullptr)));
    ASSERT_TRUE(UserJourney::wait_until(
        [&] { return sent_after(server, second, std::string("\x09\x01\x01\xd4\x02\xff", 6)); }, 20000))
        << "the saved segment not asked for; the log: " << user.debug_log();
    EXPECT_EQ(nullptr, prompt_of(user, "Room: Open, Closed, Both (O/C/B)?", 0)) << "the room asked again";
    ASSERT_TRUE(pump_until([&] { return echoed(server, '4'); }, 60000))
        << "the table's answers not handled; the log: " << user.debug_log();
    EXPECT_FALSE(read_file(status_path).empty()) << "the continued broadcast's status file went";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("continued"));
    // The restored room is the open room: the closed room's board is refused.
    const int kRedeal = 40111;
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kRedeal); }, 10000))
        << "no enabled REDEAL button";
    ASSERT_TRUE(user.click_toolbar(kRedeal));
    ASSERT_TRUE(answer(user, "Next board (for example o12 or c12)", "c1"));
    EXPECT_EQ("You are not broadcasting that room.", journey_answer_box(user));
    EXPECT_FALSE(sent_after(server, second, std::string("\x0f\x01" "C", 3))) << "the closed room's board was asked";
    ASSERT_TRUE(online_steps::leave_online(user));
    ASSERT_FALSE(read_file(status_path).empty()) << "no status file at the second close";

    // The third start: No deletes the file and asks the room.
    const size_t third = server.recorded().size();
    log_in_again(user, server, '5');
    if (HasFatalFailure())
        return;
    press_operate(user);
    if (HasFatalFailure())
        return;
    ask = message_question(user, 20000);
    ASSERT_NE(nullptr, ask) << "no question; windows: " << user.windows();
    ASSERT_TRUE(user.click_control(dialog_control(ask, IDNO, nullptr, nullptr)));
    EXPECT_TRUE(UserJourney::wait_until([&] { return GetFileAttributesA(status_path.c_str()) == INVALID_FILE_ATTRIBUTES; },
                                        10000))
        << "the status file was kept after No";
    ASSERT_TRUE(answer(user, "Room: Open, Closed, Both (O/C/B)?", "C"));
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return sent_after(server, third, std::string("\x09\x01\x01\xd4\x00", 5)); }, 20000))
        << "the plain broadcast table request not sent; the log: " << user.debug_log();
    EXPECT_FALSE(sent_after(server, third, std::string("\x09\x01\x01\xd4\x02", 5))) << "the saved segment sent";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("declined"));
    write_file(go, "go");
    EXPECT_EQ("ok", server.result(60000));
}
