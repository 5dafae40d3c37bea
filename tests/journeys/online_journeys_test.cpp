// Online journeys: a new user logs in through the LOGIN dialog against our
// scripted server on 127.0.0.1, takes a seat with a click and bids with the
// mouse, in the program's default layout; the server records what the
// client sends.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/journeys/online_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_play.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;
using namespace online_steps;

testing::AssertionResult bid_notrump_at(UserJourney &user, int level)
{
    BiddingBoxCells box;
    if (!UserJourney::wait_until([&] { return !(box = shown_bidding_box(user)).levels.empty(); }, 20000))
        return testing::AssertionFailure() << "no levels offered";
    const int lowest = 8 - (int)box.levels.size();
    if (level < lowest)
        return testing::AssertionFailure() << "level " << level << " not offered (lowest " << lowest << ")";
    testing::AssertionResult ok = press(user, box.levels[level - lowest]);
    if (!ok)
        return ok;
    // The strains legal at that level (notrump always, at the right).
    if (!UserJourney::wait_until([&] { return !(box = shown_bidding_box(user)).strains.empty(); }, 5000)) {
        user.save("no_strains");
        return testing::AssertionFailure() << "no strains after the level";
    }
    user.wait_settled(3000);
    box = shown_bidding_box(user);
    if (box.strains.empty())
        return testing::AssertionFailure() << "the strains went";
    return press(user, box.strains.back());
}

// The lobby's load of a login after a break: Bob's table with West, North
// and East seated, and its options (type 16: the host one-based, type 1,
// visible, kibitzers allowed, no permission, the four reserved names) that
// keep South for alice.
std::string relogin_load()
{
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol"};
    for (int i = 0; i < 4; i++)
        load += " " + user(3, kBob + i, names[i]);
    load += " 0901" + table_number(kBob) + "0101";
    for (int u : {kErin, kDave, kCarol})
        load += " 0903" + table_number(kBob) + table_number(u);
    return load + " 10" + table_number(kBob) + "02010201" + t("alice,,,") + "00 1f01\n";
}

// The main window and its toolbar lie on the screen, inside its work
// area: nothing a user needs is below the bottom edge.
testing::AssertionResult fits_the_screen(HWND main)
{
    RECT window = {}, work = {};
    GetWindowRect(main, &window);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    HWND bar = nullptr;
    EnumChildWindows(
        main,
        [](HWND w, LPARAM found) CALLBACK -> BOOL {
            char cls[64] = "";
            GetClassNameA(w, cls, sizeof cls);
            if (strcmp(cls, "ToolbarWindow32") == 0 && IsWindowVisible(w)) {
                *(HWND *)found = w;
                return FALSE;
            }
            return TRUE;
        },
        (LPARAM)&bar);
    RECT toolbar = {};
    if (bar)
        GetWindowRect(bar, &toolbar);
    if (!bar || window.bottom > work.bottom || window.top < work.top || toolbar.bottom > work.bottom)
        return testing::AssertionFailure() << "window " << window.top << ".." << window.bottom << ", toolbar "
                                           << (bar ? "" : "(none) ") << toolbar.top << ".." << toolbar.bottom
                                           << ", work area " << work.top << ".." << work.bottom;
    return testing::AssertionSuccess();
}

// fits_the_screen once the window holds still: a new session rebuilds the
// toolbar, which is hidden while that runs.
testing::AssertionResult fits_the_screen(const UserJourney &user)
{
    testing::AssertionResult fits = testing::AssertionFailure();
    UserJourney::wait_until([&] { return bool(fits = fits_the_screen(user.main())); }, 10000);
    return fits;
}

// The ink of the running score: the black pixels of the rows of the score
// panel, the first box of its own colour (neither white nor the felt) in
// the left edge's column below the board box, from the left edge to x 250.
// -1 when there is no such box.
int score_panel_ink(const TestPixels &shot)
{
    const int x = 8, height = shot.height() < 400 ? shot.height() : 400;
    std::vector<std::pair<int, int>> runs; // first row, length
    std::vector<COLORREF> colours;
    for (int y = 0; y < height;) {
        const COLORREF c = shot.at(x, y);
        int end = y;
        while (end < height && shot.at(x, end) == c)
            end++;
        runs.push_back({y, end - y});
        colours.push_back(c);
        y = end;
    }
    // The felt: the colour of the longest run; the board box: white.
    size_t felt = 0;
    for (size_t i = 0; i < runs.size(); i++)
        if (runs[i].second > runs[felt].second)
            felt = i;
    bool past_box = false;
    for (size_t i = 0; i < runs.size(); i++) {
        if (colours[i] == RGB(255, 255, 255))
            past_box = true;
        if (!past_box || colours[i] == colours[felt] || colours[i] == RGB(255, 255, 255) ||
            runs[i].second < 15)
            continue;
        int ink = 0;
        for (int y = runs[i].first; y < runs[i].first + runs[i].second; y++)
            for (int px = 0; px < 250 && px < shot.width(); px++)
                ink += shot.at(px, y) == RGB(0, 0, 0);
        return ink;
    }
    return -1;
}

} // namespace

// The user logs in by typing into the LOGIN dialog, takes the free South
// seat at Bob's table with a click, and in the auction bids with the mouse
// in the default (wide, maximised) online layout: 1NT over East's 1H, a
// double of West's 2H, and 7NT. Catches: a LOGIN dialog that cannot be
// typed into or pressed; a bidding box outside the visible table or whose
// cells do not send the call drawn on them (1NT as 07 01 02 01, the double
// as 07 01 01 03, 7NT as 07 01 08 01: type, call, level + 1, strain + 1
// with notrump 0, or kind + 1 at level 0).
TEST(OnlineJourney, LogInTakeASeatAndBidWithTheMouse)
{
    UserJourney user("online_bidding");
    ASSERT_TRUE(user.installed());
    // Where the service is: the installation's own setting.
    const std::string go = fresh_go_file("online_bidding.go");

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    // North deals and passes, East opens 1H; South's 1NT.
    script += "send " + t("||" + deal_record('3', kBoard1, "Board 1")) + " 0631 " + t("|mb|p|") + " " +
              t("|mb|1H|") + " " + probe('C') + "\nexpect 0631 20000\n";
    script += "expect 0701020100 60000\n";
    // West 2H, North and East pass; South doubles.
    script += "send " + t("|mb|1N|") + " " + t("|mb|2H|") + " " + t("|mb|p|") + " " + t("|mb|p|") + " " +
              probe('D') + "\nexpect 0701010300 60000\n";
    // West passes, North 3NT, East passes; South's 7NT, and three passes.
    script += "send " + t("|mb|d|") + " " + t("|mb|p|") + " " + t("|mb|3N|") + " " + t("|mb|p|") + " " +
              probe('E') + "\nexpect 0701080100 60000\n";
    script += "send " + t("|mb|7N|") + " " + t("|mb|p|") + " " + t("|mb|p|") + " " + t("|mb|p|") + " " +
              probe('F') + "\n" + expect_answer('F') + "wait_file online_bidding.go 60000\nclose\n";
    WireServer server("online_bidding");
    ASSERT_TRUE(server.start(script, 170));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw", "login"));

    // The lobby: the free seat at Bob's table, clicked.
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000)) << "the lobby steps not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    POINT seat = {};
    const bool free_seat =
        settled_box(user, kFreeSeatColour, &seat, 20000);
    EXPECT_TRUE(user.save("lobby"));
    ASSERT_TRUE(free_seat) << "no free seat shown";
    ASSERT_TRUE(user.click(user.main(), seat));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'B'); }, 120000)) << "not seated";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 30000)) << "the deal not handled";

    // 1NT over 1H: levels 1 to 7 are offered.
    BiddingBoxCells box;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (box = shown_bidding_box(user)).levels.size() == 7; }, 20000))
        << "the bidding box does not offer levels 1 to 7: " << box.levels.size();
    const int bottom = user.table_bottom();
    for (const std::vector<TestBox> *cells : {&box.pass, &box.levels})
        for (const TestBox &c : *cells)
            EXPECT_LE(c.bottom, bottom > 0 ? bottom : user.toolbar_top()) << "a cell below the table";
    EXPECT_TRUE(user.save("box"));
    ASSERT_TRUE(bid_notrump_at(user, 1)) << "1NT";
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "0701020100"); }, 20000)) << "1NT not sent";

    // West's 2H: South doubles.
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'D'); }, 30000));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !(box = shown_bidding_box(user)).doubles.empty(); }, 20000))
        << "Double not offered against 2H";
    ASSERT_TRUE(press(user, box.doubles[0]));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "0701010300"); }, 20000)) << "the double not sent";

    // North's 3NT: South's 7NT.
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'E'); }, 30000));
    ASSERT_TRUE(UserJourney::wait_until([&] { return (box = shown_bidding_box(user)).levels.size() == 4; }, 20000))
        << "levels 4 to 7 not offered after 3NT: " << box.levels.size();
    ASSERT_TRUE(bid_notrump_at(user, 7)) << "7NT";
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "0701080100"); }, 20000)) << "7NT not sent";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'F'); }, 30000));
    EXPECT_TRUE(UserJourney::wait_until([&] { return shown_bidding_box(user).pass.empty(); }, 10000))
        << "the bidding box stays after the auction";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("auction"));
    EXPECT_TRUE(fits_the_screen(user));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// The link breaks in the middle of a board. The program logs in again by
// itself; while the login loads, the server's options of Bob's table keep
// South for "alice", and the program goes back to that seat with no click
// and no question: it joins Bob's table and asks for South again. Catches:
// the table-options message passed over (the kept seat never noted, the
// user left in the lobby after the break), a kept seat taken at another
// table, a LOGIN dialog or a box in the way of the way back.
TEST(OnlineJourney, LoseTheLinkMidBoardAndComeBackToTheSeat)
{
    UserJourney user("online_rejoin");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("online_rejoin.go");
    const std::string cut = fresh_go_file("online_rejoin.cut");

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    script += "send " + t("||" + deal_record('3', kBoard1, "Board 1")) + " 0631 " + t("|mb|p|") + " " +
              t("|mb|1H|") + " " + probe('C') + "\nexpect 0631 20000\n" + expect_answer('C') +
              "wait_file online_rejoin.cut 60000\n";
    // The break, and the login again: the lobby as before, with South of
    // Bob's table kept for alice in the table's options (type 16: the host
    // one-based, type 1, visible, kibitzers allowed, no permission, the
    // four reserved names).
    const std::string load = relogin_load();
    script += "reset\naccept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
              "expect 0f7a0800 20000\nexpect 190100 20000\n";
    // The program asks for the kept seat: the join of Bob's table, South.
    script += "send " + sit(kBob, 3, kBob) + " " + sit(kErin, 2, kBob) + " " + sit(kDave, 4, kBob) + "\n";
    script += "expect 0903" + number(kBob) + "00 60000\nexpect 050100 20000\n";
    script += "send 0903" + table_number(kBob) + table_number(kMe) + " " + sit(kMe, 1, kBob) + " " +
              probe('R') + "\nexpect 0600 20000\n";
    script += "send " + t("||" + deal_record('3', kBoard1, "Board 1") + "mb|p|mb|1H|") + " 0632 " + probe('S') +
              "\nexpect 0632 20000\n" + expect_answer('S') + "wait_file online_rejoin.go 60000\nclose\n";
    WireServer server("online_rejoin");
    ASSERT_TRUE(server.start(script, 200));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw", "login"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000)) << "the lobby steps not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    POINT seat = {};
    ASSERT_TRUE(settled_box(user, kFreeSeatColour, &seat, 20000))
        << "no free seat shown";
    ASSERT_TRUE(user.click(user.main(), seat));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 120000)) << "the deal not handled";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("before_the_break"));
    write_file(cut, "1");

    // Back in the seat after the break, with the board as it stood.
    const bool back = pump_until([&] { return echoed(server, 'R'); }, 90000);
    if (!back)
        user.save("not_back");
    ASSERT_TRUE(back) << "the program did not go back to its kept seat: " << server.result(1000);
    EXPECT_FALSE(user.wait_window("#32770", "Log in", 1)) << "the login was asked again";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'S'); }, 30000)) << "the board after the break";
    ASSERT_NE(nullptr, user.refresh_main(10000));
    BiddingBoxCells box;
    EXPECT_TRUE(UserJourney::wait_until([&] { return !(box = shown_bidding_box(user)).levels.empty(); }, 20000))
        << "the bidding box is not offered to South after the break";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("back_in_the_seat"));
    EXPECT_TRUE(fits_the_screen(user));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// The user plays a whole board with the mouse: 1S over East's 1H, a pass
// of West's 4H, then every card of the user's hand clicked where the table
// shows it (his forced cards too: the default profile does not play them
// by itself). After the last trick the table stops for a moment on it and
// on the hand's end, and then, with no click, tells the server it is ready
// for the next board ({8, 255}); the server's result line for the board
// follows. Catches: a card click that does not send the card drawn there
// (07 02 suit + 1 rank + 1); the table waiting for a click after the last
// trick, so that the next board never comes; the board's score not added to
// the running score when the user's own card ends the board (the score
// panel keeps "They: 0"; the screenshots show the last trick and the
// result); the waiting window left up after the next deal came; the played
// board not shown.
TEST(OnlineJourney, PlayTheBoardWithTheMouseAndTheTableMovesOnByItself)
{
    int ns_tricks = 0;
    const std::vector<Step> steps = play_steps(kBoard1, kBoard1Play, 1, 2, &ns_tricks);
    ASSERT_EQ(52u, steps.size()) << "the fixed play breaks a rule";
    ASSERT_EQ(3, ns_tricks); // East makes ten tricks in hearts

    UserJourney user("online_play");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("online_play.go");

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    script += "send " + t("||" + deal_record('3', kBoard1, "Board 1")) + " 0631 " + t("|mb|p|") + " " +
              t("|mb|1H|") + " " + probe('C') + "\nexpect 0631 20000\n";
    script += "expect " + std::string(kCall1S) + " 60000\n";
    script += "send " + t("|mb|1S|") + " " + t("|mb|4H|") + " " + t("|mb|p|") + " " + t("|mb|p|") + " " +
              probe('D') + "\n";
    script += "expect " + std::string(kCallPass) + " 60000\nsend " + t("|mb|p|") + "\n";
    script += play_script(steps, 0, steps.size());
    // The last card is in: no click comes, and the client says it is ready.
    script += "send " + probe('Z') + "\n" + expect_answer('Z') + "expect 08ff00 60000\n";
    // The board's result as the server reports it: 4H by East made, the
    // players South, West, North, East; then the summary of table 0.
    // Then the next board's deal, which ends the client's wait after its
    // ready message.
    script += "send 0f28" + t("4HE=,alice,erin,bob,dave,") + "00 0f282c" + t("0") + "00 " +
              t("||" + deal_record('4', kBoard1, "Board 2")) + " " + probe('R') + "\n" + expect_answer('R') +
              "wait_file online_play.go 60000\nclose\n";
    WireServer server("online_play");
    ASSERT_TRUE(server.start(script, 280));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '3', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 30000)) << "the deal not handled";
    ASSERT_TRUE(bid_one_spade_then_pass(user, server, 'D'));

    // The play: each of the user's cards clicked where the table shows it.
    int ink_before = -1;
    ASSERT_TRUE(play_own_cards(user, server, steps, kBoard1[0], 2, [&](size_t i) {
        if (i == 27) { // trick 7: West, North and East have played
            user.wait_settled(2000);
            EXPECT_TRUE(user.save("play"));
            ink_before = score_panel_ink(user.shot());
        }
    }));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'Z'); }, 30000)) << "the last trick not handled";
    user.wait_settled(1000);
    EXPECT_TRUE(user.save("last_trick"));
    // East's 4H made, nobody vulnerable: "They: 420" where "They: 0" stood,
    // two digits more of ink.
    ASSERT_GT(ink_before, 0) << "no score panel during the play";
    int ink_after = -1;
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return (ink_after = score_panel_ink(user.shot())) > ink_before + 20; }, 10000))
        << "the running score did not change after the board: ink " << ink_before << " then " << ink_after;
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "08ff00"); }, 30000))
        << "the table waits for a click after the last trick: the ready message not sent";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'R'); }, 30000)) << "the board's result not handled";
    EXPECT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(user.main()) != 0; }, 10000))
        << "the table stays behind the waiting window after the next deal came";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("result"));
    // The played board is shown in the "Bridge Movie" window.
    EXPECT_NE(nullptr, user.wait_window("#32770", "Bridge Movie", 60000)) << "the played board is not shown" << user.ended() << "; windows: " << user.windows();
    // The running score stays with the next board.
    EXPECT_GT(score_panel_ink(user.shot()), ink_before + 20) << "the running score went with the next deal";
    EXPECT_TRUE(fits_the_screen(user));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}


// At the table the user chats with real keys and clicks: a typed key opens
// the CHAT dialog, the line is typed, the recipient chosen in its list and
// the Chat button pressed: to the table, to the lobby, and to the kibitzer
// who came to watch. Catches: a typed key that opens no dialog or loses its
// character; the table's line sent with a prefix, the lobby's without the 31
// frame and the user's number ("1f" number "1f" line); the kibitzers' line
// refused ("no kibitzers") while one watches, because the kibitzer list
// did not follow his join, or sent in the wrong form ("02" number line).
TEST(OnlineJourney, ChatToTheTableTheLobbyAndAKibitzer)
{
    UserJourney user("online_chat");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("online_chat.go");
    const std::string table_line = "good luck all", lobby_line = "anyone for a game later?",
                      kibitzer_line = "welcome, Ivy";

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    // Ivy leaves Fred's table and comes to watch at Bob's; Bob greets.
    script += "send 0904" + table_number(kFred) + table_number(kIvy) + " 0903" + table_number(kBob) +
              table_number(kIvy) + " 02" + number(kBob) + t("Good luck, partner!") + "00 " + probe('K') + "\n";
    script += "expect " + t(table_line) + "00 120000\n";
    script += "expect 1f" + number(kMe) + "1f" + t(lobby_line) + "00 60000\n";
    script += "expect 02" + number(kMe) + t(kibitzer_line) + "00 60000\n";
    script += "wait_file online_chat.go 60000\nclose\n";
    WireServer server("online_chat");
    ASSERT_TRUE(server.start(script, 200));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw", "login"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000)) << "the lobby steps not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    POINT seat = {};
    ASSERT_TRUE(
        settled_box(user, kFreeSeatColour, &seat, 20000))
        << "no free seat shown";
    ASSERT_TRUE(user.click(user.main(), seat));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'B'); }, 120000)) << "not seated";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'K'); }, 30000)) << "Ivy's join not handled";
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("table"));

    ASSERT_TRUE(say(user, table_line, ""));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, t(table_line) + "00"); }, 20000))
        << "the table's line not sent";
    ASSERT_TRUE(say(user, lobby_line, "Lobby"));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "1f" + number(kMe) + "1f" + t(lobby_line) + "00"); },
                           20000))
        << "the lobby's line not sent";
    ASSERT_TRUE(say(user, kibitzer_line, "Kibitzers"));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "02" + number(kMe) + t(kibitzer_line) + "00"); },
                           20000))
        << "the kibitzers' line not sent (a box instead?)";
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("after"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

namespace {

// The lobby's lower pane as the screen shows it: left of its scroll bar
// (control 1035), from the bar's top to its bottom, in client coordinates;
// empty when the bar is not shown.
RECT lower_pane(HWND main)
{
    HWND bar = GetDlgItem(main, 1035);
    RECT r = {};
    if (!bar || !IsWindowVisible(bar))
        return r;
    GetWindowRect(bar, &r);
    MapWindowPoints(nullptr, main, (POINT *)&r, 2);
    return {2, r.top, r.left - 1, r.bottom};
}

// The pane's background: its commonest colour.
COLORREF pane_background(const TestPixels &shot, RECT pane)
{
    std::vector<std::pair<COLORREF, int>> seen;
    for (int y = pane.top; y < pane.bottom; y += 3)
        for (int x = pane.left; x < pane.right; x += 3) {
            const COLORREF c = shot.at(x, y);
            auto it = std::find_if(seen.begin(), seen.end(), [&](const auto &s) { return s.first == c; });
            if (it == seen.end())
                seen.push_back({c, 1});
            else
                it->second++;
        }
    auto most = std::max_element(seen.begin(), seen.end(),
                                 [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == seen.end() ? CLR_INVALID : most->first;
}

// The text lines drawn in the pane, top to bottom: bands of rows with ink
// (a gap of one row still belongs to the band), with the right end of the
// band's ink.
struct InkLine {
    int top, bottom, right;
};
std::vector<InkLine> ink_lines(const TestPixels &shot, RECT pane)
{
    const COLORREF ground = pane_background(shot, pane);
    std::vector<InkLine> lines;
    int gap = 2;
    for (int y = pane.top; y < pane.bottom; y++) {
        int right = -1;
        for (int x = pane.right - 1; x >= pane.left && right < 0; x--)
            if (shot.at(x, y) != ground)
                right = x;
        if (right < 0) {
            gap++;
            continue;
        }
        if (gap >= 2 || lines.empty())
            lines.push_back({y, y, right});
        lines.back().bottom = y;
        lines.back().right = std::max(lines.back().right, right);
        gap = 0;
    }
    return lines;
}

// What the client sent, its printable bytes as they are, the others in hex.
std::string describe(const Bytes &sent)
{
    std::string s;
    for (unsigned char c : sent) {
        char hex[8];
        snprintf(hex, sizeof hex, c >= 32 && c < 127 ? "%c" : "<%02x>", c);
        s += hex;
    }
    return s.size() > 3000 ? s.substr(s.size() - 3000) : s;
}

std::string describe(const std::vector<InkLine> &lines)
{
    std::string s;
    for (const InkLine &l : lines)
        s += std::to_string(l.top) + "-" + std::to_string(l.bottom) + " to " + std::to_string(l.right) + "; ";
    return s;
}

} // namespace

// In the lobby, as a newcomer finds it, the chat runs in the lower pane:
// the staff's lines, newest at the bottom; the user's own
// line, typed in the lobby, comes back from the service and shows under
// them; the pane's scroll bar pages back to the older lines. Catches: the
// lower pane left unpainted (black) in the default layout; the newest lines
// not the ones shown when the chat outgrows the pane; a scroll bar with no
// range or one that moves nothing.
TEST(OnlineJourney, ChatInTheLobbyAndPageBackThroughIt)
{
    UserJourney user("online_lobby_chat");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("online_lobby_chat.go");
    const std::string own_line = "anyone for a game later?";

    // A new user ignores the chat of other players in the lobby (the
    // profile's default) but always sees the staff's: thirty long lines
    // from Sue of the staff, then three short ones: more than the pane
    // holds at any screen size, fewer short ones than the smallest shows.
    const int sue = kIvy + 1;
    std::string lines = "send " + ::user(3, sue, "sue");
    const auto staff_line = [&](const std::string &text) { return " 0f7102" + number(sue) + t(text) + "00"; };
    for (int i = 0; i < 30; i++)
        lines += staff_line("the Main Room closes for upkeep at midnight, please finish your boards");
    for (int i = 0; i < 3; i++)
        lines += staff_line("ok");
    std::string script = "listen 0\n" + login_to_lobby('1');
    script += lines + " " + probe('L') + "\n";
    script += "expect " + t(own_line) + "00 120000\n";
    script += "send 02" + number(kMe) + t(own_line) + "00 " + probe('M') + "\n" + expect_answer('M');
    script += "wait_file online_lobby_chat.go 60000\nclose\n";
    WireServer server("online_lobby_chat");
    ASSERT_TRUE(server.start(script, 200));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw", "login"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'L'); }, 120000)) << "the lobby's chat not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    RECT pane = {};
    ASSERT_TRUE(UserJourney::wait_until(
        [&] {
            pane = lower_pane(user.main());
            return pane.bottom > pane.top;
        },
        20000))
        << "the lobby shows no lower pane";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("lines"));
    TestPixels shot = user.shot();
    const COLORREF ground = pane_background(shot, pane);
    EXPECT_NE(RGB(0, 0, 0), ground) << "the lower pane is left black";
    std::vector<InkLine> shown = ink_lines(shot, pane);
    ASSERT_GE(shown.size(), 8u) << describe(shown);
    // Long lines above, the short ones at the bottom: the newest page.
    const int long_right = shown.front().right, short_right = shown.back().right;
    EXPECT_GT(long_right, short_right + 150) << describe(shown);
    EXPECT_GT(shown.back().bottom, pane.bottom - 40) << "the newest line is not at the bottom: " << describe(shown);
    HWND bar = GetDlgItem(user.main(), 1035);
    EXPECT_TRUE(IsWindowEnabled(bar)) << "the pane's bar has no range";

    // The user's own line, typed in the lobby, comes back under the staff's.
    ASSERT_TRUE(say(user, own_line, ""));
    if (!pump_until([&] { return echoed(server, 'M'); }, 30000)) {
        user.save("own_line_not_back");
        FAIL() << "the own line's echo not handled; the client sent: " << describe(server.recorded())
               << "; the server: " << server.result(1000);
    }
    std::vector<InkLine> after;
    EXPECT_TRUE(UserJourney::wait_until(
        [&] {
            after = ink_lines(user.shot(), pane);
            return !after.empty() && after.back().right > short_right + 40 && after.back().right < long_right - 40;
        },
        10000))
        << "the own line is not the newest shown: " << describe(after);
    EXPECT_TRUE(user.save("own_line"));

    // Paging back with the bar's track above its thumb, until the thumb is
    // at the top: only the long lines are left in the pane.
    RECT track = {};
    GetClientRect(bar, &track);
    const POINT above_thumb = {track.right / 2, GetSystemMetrics(SM_CYVSCROLL) + 2};
    const int at_end = (int)SendMessageA(bar, SBM_GETPOS, 0, 0);
    for (int i = 0; i < 40; i++) {
        // (the pane's bar is made anew when the lobby lays its panes out)
        bar = GetDlgItem(user.main(), 1035);
        const int before = (int)SendMessageA(bar, SBM_GETPOS, 0, 0);
        ASSERT_TRUE(user.click(bar, above_thumb));
        if (!UserJourney::wait_until([&] { return (int)SendMessageA(bar, SBM_GETPOS, 0, 0) != before; }, 2000))
            break;
    }
    EXPECT_LT((int)SendMessageA(bar, SBM_GETPOS, 0, 0), at_end) << "the bar did not move";
    user.hover(user.main(), {pane.left + 3, pane.top - 30});
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("older"));
    std::vector<InkLine> older = ink_lines(user.shot(), pane);
    ASSERT_FALSE(older.empty());
    EXPECT_GT(older.back().right, long_right - 20) << "the older lines are not shown: " << describe(older);
    EXPECT_LE(older.front().top, pane.top + 25) << describe(older);
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// The rows of a lobby list as the screen shows them: the runs of one
// colour, 15 to 30 pixels tall, in the column at x (by default 6, left of
// any text) below the page's title (y top on), that are neither the pane's
// grey nor a frame's black.
std::vector<TestBox> list_rows(const TestPixels &shot, int top = 100, int x = 6)
{
    std::vector<TestBox> rows;
    const int bottom = shot.height() / 2;
    for (int y = top; y < bottom;) {
        const COLORREF c = shot.at(x, y);
        int end = y;
        while (end < bottom && shot.at(x, end) == c)
            end++;
        if (end - y >= 15 && end - y <= 30 && c != RGB(0, 0, 0) && c != RGB(224, 224, 224))
            rows.push_back(TestBox{x, y, shot.width() / 3, end - 1});
        y = end;
    }
    return rows;
}

// The page's row n clicked once the page shows more than n rows (the
// picture saved as shot first), then the pointer rested off the list; the
// server's probe came tells the page or item was asked for and sent.
testing::AssertionResult open_page_row(UserJourney &user, WireServer &server, size_t n, char came,
                                       const char *shot)
{
    std::vector<TestBox> rows;
    if (!UserJourney::wait_until([&] { return (rows = list_rows(user.shot(), 70)).size() > n; }, 20000)) {
        user.save(std::string(shot) + "_missing");
        return testing::AssertionFailure() << "no row " << n << " before " << shot << " (" << rows.size()
                                           << " shown); the log: " << user.debug_log();
    }
    user.wait_settled(3000);
    user.save(shot);
    rows = list_rows(user.shot(), 70);
    if (rows.size() <= n)
        return testing::AssertionFailure() << "the rows went before " << shot;
    testing::AssertionResult ok = user.click(user.main(), {rows[n].cx(), rows[n].cy()});
    if (!ok)
        return ok;
    user.rest(user.main(), {rows[0].cx(), 40});
    if (!pump_until([&] { return echoed(server, came); }, 120000))
        return testing::AssertionFailure() << "the row asked for nothing; the client sent: "
                                           << describe(server.recorded());
    return testing::AssertionSuccess();
}

// The buttons of the lobby's navigation strip, left to right: the strip is
// the run 30 to 60 pixels tall in the column at x 6 below the list; a
// button is a run of its face's colour, 30 pixels wide or more, in the row
// 9 pixels under the strip's top (above the captions).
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
        const COLORREF c = shot.at(x, row);
        int end = x;
        while (end < shot.width() && shot.at(end, row) == c)
            end++;
        if (end - x >= 30 && c != strip && c != RGB(0, 0, 0) && c != RGB(255, 255, 255))
            buttons.push_back(TestBox{x, top, end - 1, bottom});
        x = end;
    }
    return buttons;
}

// From the Main Room the user goes up to the "Play Bridge!" page with the
// toolbar's Back button, opens the list of clubs and goes back with the strip's Back button, opens the
// list of rooms, and enters a room by clicking its row: the service answers
// that he joined, and the room's tables show. Catches: the server lists
// drawing no rows; a room's row that asks nothing; the service's
// room-joined reply that names the user leaving him in the list, the
// room never entered (no {24, 'B', name}).
TEST(OnlineJourney, OpenTheRoomsListAndEnterARoom)
{
    UserJourney user("online_rooms");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("online_rooms.go");
    std::string script = "listen 0\n" + login_to_lobby('1');
    script += "send 183301" + t("Friday Duplicate|friday") + "00 183302" + t("Slow Play Corner|slowplay") +
              "00 183401" + t("Tuesday Club|tuesday") + "00 " +
              probe('R') + "\n" + expect_answer('R');
    // The click on the first room asks to join it (room 1 of list 0); the
    // service answers that alice joined, and the client enters the room.
    script += "expect 1837010100 60000\nsend 1837" + t("alice") + "00\n";
    script += "expect 1842" + t("friday") + "00 30000\nsend " + probe('E') + "\n" + expect_answer('E');
    script += "wait_file online_rooms.go 120000\nclose\n";
    WireServer server("online_rooms");
    ASSERT_TRUE(server.start(script, 200));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw", "login"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'R'); }, 120000)) << "the rooms not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("room"));
    ASSERT_TRUE(user.click_toolbar(40122));
    std::vector<TestBox> rows;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (rows = list_rows(user.shot())).size() >= 3; }, 20000))
        << "no service rows on the page above the room";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("up"));
    // The clubs first (the third row), and back up.
    rows = list_rows(user.shot());
    ASSERT_TRUE(user.click(user.main(), {rows[2].cx(), rows[2].cy()}));
    ASSERT_TRUE(user.rest(user.main(), {rows[0].cx(), 60}));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("Clubs") != std::string::npos; }, 20000))
        << "the clubs list not opened: " << user.caption();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("clubs"));
    EXPECT_EQ(1u, list_rows(user.shot()).size()) << "not the one club";
    const std::vector<TestBox> buttons = nav_buttons(user.shot());
    ASSERT_FALSE(buttons.empty()) << "no navigation buttons";
    ASSERT_TRUE(user.click(user.main(), {buttons[0].cx(), buttons[0].cy()})); // Back
    ASSERT_TRUE(
        UserJourney::wait_until([&] { return user.caption().find("Play Bridge") != std::string::npos; }, 20000))
        << "not back on the page above: " << user.caption() << "; Back at " << buttons[0].left << ","
        << buttons[0].top << ".." << buttons[0].right << "," << buttons[0].bottom;
    user.wait_settled(3000);
    rows = list_rows(user.shot());
    ASSERT_GE(rows.size(), 3u);
    ASSERT_TRUE(user.click(user.main(), {rows[1].cx(), rows[1].cy()}));
    // The rooms, read with the pointer off the list (its hint covers a row).
    ASSERT_TRUE(user.rest(user.main(), {rows[0].cx(), 60}));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("Rooms") != std::string::npos; }, 20000))
        << "the rooms list not opened: " << user.caption();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("rooms"));
    rows = list_rows(user.shot());
    std::string seen;
    for (const TestBox &r : rows)
        seen += std::to_string(r.top) + "-" + std::to_string(r.bottom) + " " +
                std::to_string(user.shot().at(6, r.top)) + "; ";
    ASSERT_EQ(2u, rows.size()) << "not the two rooms: " << seen;
    ASSERT_TRUE(user.click(user.main(), {rows[0].cx(), rows[0].cy()}));
    if (!pump_until([&] { return echoed(server, 'E'); }, 30000)) {
        user.save("not_entered");
        FAIL() << "the room not entered; the client sent: " << describe(server.recorded());
    }
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("Friday") != std::string::npos; }, 20000))
        << "the room's tables not shown: " << user.caption();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("in_the_room"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// The classic lobby from the keyboard: Ctrl+C switches the view, Ctrl+H
// goes to the home page, whose first button leads to "Play Bridge!" and its
// first row to the Main Room's table list with Bob's and Fred's tables.
// Catches: the switch or the home key doing nothing outside a table; the
// classic home page without its buttons; the Main Room's row leading
// elsewhere or showing no tables.
TEST(OnlineJourney, FindTheMainRoomFromTheClassicHomePage)
{
    UserJourney user("online_classic");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("online_classic.go");
    std::string script = "listen 0\n" + login_to_lobby('1') + expect_answer('3');
    script += "wait_file online_classic.go 120000\nclose\n";
    WireServer server("online_classic");
    ASSERT_TRUE(server.start(script, 200));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw", "login"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000)) << "the lobby steps not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    user.wait_settled(3000);
    ASSERT_TRUE(user.key('C', false, true));
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("classic"));
    // Up twice with the strip's first button: "Play Bridge!", then home.
    const auto press_first_button = [&](const char *then, const char *shot) {
        std::vector<TestBox> buttons;
        if (!UserJourney::wait_until([&] { return !(buttons = nav_buttons(user.shot())).empty(); }, 10000))
            return testing::AssertionFailure() << "no navigation buttons before " << shot;
        testing::AssertionResult ok = user.click(user.main(), {buttons[0].cx(), buttons[0].cy()});
        if (!ok)
            return ok;
        user.hover(user.main(), {buttons[0].cx(), 30});
        if (then &&
            !UserJourney::wait_until([&] { return user.caption().find(then) != std::string::npos; }, 10000))
            return testing::AssertionFailure() << "not \"" << then << "\" after the button: " << user.caption();
        user.wait_settled(3000);
        user.save(shot);
        return testing::AssertionSuccess();
    };
    ASSERT_TRUE(press_first_button("Play Bridge", "up"));
    ASSERT_TRUE(press_first_button(nullptr, "home"));
    ASSERT_TRUE(press_first_button("Play Bridge", "play"));
    std::vector<TestBox> rows = list_rows(user.shot());
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(user.click(user.main(), {rows[0].cx(), rows[0].cy()}));
    user.hover(user.main(), {rows[0].cx(), 30});
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("Main Room") != std::string::npos; }, 10000))
        << user.caption();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("main_room"));
    // The classic room has its title on one line and the column header
    // under it; the two tables' rows follow, read at their right end (the
    // first column's names start at the left edge). The header ends above
    // y 60 at every screen size.
    const TestPixels room = user.shot();
    EXPECT_EQ(2u, list_rows(room, 60, room.width() - 12).size()) << "not the Main Room's two tables";
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// The service's own home page: pushed during the login's load in three
// chunks, it shows as a column of buttons; "Play Bridge!" asks for its page
// (request 100), which comes in three chunks and shows a header and rows
// with the main room's counts filled in; its "Main Room" row leads to the
// main room's tables, where a click on the free seat seats the user.
// Catches: a pushed home page left unparsed or not shown (the lobby a dead
// end), chunks joined wrongly (a page cut short), a button that asks
// nothing or for another path, a row that leads nowhere.
TEST(OnlineJourney, FromTheHomePageToASeatInTheMainRoom)
{
    UserJourney user("online_home");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("online_home.go");
    const std::string home = "CCPB\t0\t\t/play/index.list\t000000 FFFFFF\tTables, rooms and tournaments\t"
                             "Play Bridge!\n"
                             "CCEB\t0\t\t/explore/index.list\t000000 FFFFFF\t\tExplore Bridge!\n";
    const std::string play = "hdr\t\t000000 C0C0FF\tWhere+60\tTables+20\tPeople\n"
                             "CC\t0\t\tCC:tablelist\t000000 FFFFFF\tThe main room's tables\tMain Room\n"
                             "CC\t0\t\tCC:privclublist\t000000 FFFFFF\t\tRooms\t{tables} tables\t{players}\n";
    // The login of login_to_lobby, without the visit to Fred's table, with
    // the home page in the load.
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol", "fred", "gina", "hank", "ivy"};
    for (int i = 0; i < 8; i++)
        load += " " + ::user(3, kBob + i, names[i]);
    load += " 0901" + table_number(kBob) + "0101 0901" + table_number(kFred) + "0101";
    for (int u : {kErin, kDave, kCarol})
        load += " 0903" + table_number(kBob) + table_number(u);
    for (int u : {kGina, kHank, kIvy})
        load += " 0903" + table_number(kFred) + table_number(u);
    load += " " + file_in_three_chunks(96, "index.list", home) + " 1f01\n";
    const std::string seats = "send " + sit(kBob, 3, kBob) + " " + sit(kErin, 2, kBob) + " " +
                              sit(kDave, 4, kBob) + " " + sit(kFred, 1, kFred) + " " + sit(kGina, 2, kFred) +
                              " " + sit(kHank, 3, kFred) + " " + sit(kIvy, 4, kFred) + " " + probe('1') +
                              "\n" + expect_answer('1');
    std::string script = "listen 0\naccept 90000\nexpect " +
                         std::string(kNotesRequestHex) + " 60000\n" + load +
                         "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats;
    // The button's request, answered in three chunks.
    script += "expect 0f7801" + t("list\t100\t/play/index.list") + "00 120000\n";
    script += "send " + file_in_three_chunks(100, "index.list", play) + " " + probe('2') + "\n" + expect_answer('2');
    // The free seat at Bob's table, clicked in the main room.
    script += "expect 0903" + number(kBob) + "00 120000\nexpect 050100 20000\n" + "send 0903" +
              table_number(kBob) + table_number(kMe) + " " + sit(kMe, 1, kBob) + " " + probe('S') +
              "\n" + expect_answer('S');
    script += "wait_file online_home.go 120000\nclose\n";
    WireServer server("online_home");
    ASSERT_TRUE(server.start(script, 200));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw", "login"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 120000)) << "the login's load not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";

    // The home page: two buttons, the first "Play Bridge!".
    std::vector<TestBox> rows;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (rows = list_rows(user.shot(), 70)).size() >= 2; }, 20000))
        << "the home page's buttons not shown";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("home"));
    rows = list_rows(user.shot(), 70);
    ASSERT_GE(rows.size(), 2u);
    ASSERT_TRUE(user.click(user.main(), {rows[0].cx(), rows[0].cy()}));
    ASSERT_TRUE(user.rest(user.main(), {rows[0].cx(), 40}));
    if (!pump_until([&] { return echoed(server, '2'); }, 120000)) {
        user.save("no_request");
        FAIL() << "the button asked for no page; the client sent: " << describe(server.recorded());
    }
    // "Play Bridge!": the header and two rows.
    ASSERT_TRUE(UserJourney::wait_until([&] { return list_rows(user.shot(), 70).size() >= 3; }, 20000))
        << "the page's rows not shown";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("play"));
    rows = list_rows(user.shot(), 70);
    ASSERT_GE(rows.size(), 3u);
    ASSERT_TRUE(user.click(user.main(), {rows[1].cx(), rows[1].cy()})); // Main Room, below the header
    ASSERT_TRUE(user.rest(user.main(), {rows[0].cx(), 40}));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("Main Room") != std::string::npos; }, 20000))
        << "the main room not shown: " << user.caption();

    // The free seat at Bob's table.
    POINT seat = {};
    const bool free_seat =
        settled_box(user, kFreeSeatColour, &seat, 20000);
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("main_room"));
    ASSERT_TRUE(free_seat) << "no free seat shown";
    ASSERT_TRUE(user.click(user.main(), seat));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'S'); }, 120000)) << "not seated";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("seated"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// Through the service's pages to a deal: the home page's "Explore Bridge!"
// lists a folder, the folder a deal movie; the movie's file, sent in three
// chunks, plays in the table window (the caption names it), and Back
// returns to the folder's page with its row and title. Catches: a folder
// row that asks for nothing, an item's file that goes nowhere (the deal
// never shown), a Back that leaves the user in the movie or on the wrong
// page.
TEST(OnlineJourney, OpenADealFromTheServicesPagesAndGoBack)
{
    UserJourney user("online_deal_item");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("online_deal_item.go");
    const std::string home = "CCPB\t0\t\t/play/index.list\t000000 FFFFFF\t\tPlay Bridge!\n"
                             "CCEB\t0\t\t/explore/index.list\t000000 FFFFFF\t\tExplore Bridge!\n";
    const std::string explore = "list\t0\t\t/explore/famous/index.list\t000000 FFFFFF\t\tFamous hands\n";
    const std::string famous = "hdr\t\t000000 C0C0FF\tDeal+70\tBy\n"
                               "lin\t0\t\t/explore/famous/grand.lin\t000000 FFFFFF\tA grand slam\tThe grand slam\t"
                               "S. Bidder\n";
    const std::string movie = "pn|Sam,Wes,Nora,Ed|md|3SAKQJHAKQDAKQCAKQ,ST98HJT9DJT9CJT98,S765H876D876C7654,"
                              "S432H5432D5432C32|ah|Board 1|mb|7N|mb|p|mb|p|mb|p|pg||\n";
    std::string script = "listen 0\n" + login_to_lobby('1');
    script += "send " + file_in_three_chunks(96, "index.list", home) + " " + probe('H') + "\n" + expect_answer('H');
    script += "expect 0f7801" + t("list\t100\t/explore/index.list") + "00 120000\n";
    script += "send " + file_in_three_chunks(100, "index.list", explore) + " " + probe('E') + "\n" + expect_answer('E');
    script += "expect 0f7801" + t("list\t101\t/explore/famous/index.list") + "00 120000\n";
    script += "send " + file_in_three_chunks(101, "index.list", famous) + " " + probe('F') + "\n" + expect_answer('F');
    script += "expect 0f7801" + t("lin\t102\t/explore/famous/grand.lin") + "00 120000\n";
    script += "send " + file_in_three_chunks(102, "grand.lin", movie) + " " + probe('M') + "\n" + expect_answer('M');
    script += "wait_file online_deal_item.go 120000\nclose\n";
    WireServer server("online_deal_item");
    ASSERT_TRUE(server.start(script, 200));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw", "login"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'H'); }, 120000)) << "the home page not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";

    // Each page's row n, clicked, then the pointer off the list; the
    // server's probe tells the page came.
    ASSERT_TRUE(open_page_row(user, server, 1, 'E', "home"));    // Explore Bridge!
    ASSERT_TRUE(open_page_row(user, server, 0, 'F', "explore")); // Famous hands
    ASSERT_TRUE(open_page_row(user, server, 1, 'M', "famous"));  // the deal, below the header

    ASSERT_TRUE(
        UserJourney::wait_until([&] { return user.caption().find("The grand slam") != std::string::npos; }, 20000))
        << "the deal's movie not opened: " << user.caption();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("movie"));
    ASSERT_TRUE(user.click_toolbar(40122)); // Back
    ASSERT_TRUE(
        UserJourney::wait_until([&] { return user.caption().find("Famous hands") != std::string::npos; }, 20000))
        << "not back on the folder's page: " << user.caption();
    EXPECT_TRUE(UserJourney::wait_until([&] { return list_rows(user.shot(), 70).size() >= 2; }, 20000))
        << "the folder's header and row not shown again";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("back"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// The white boxes of card size on the table above its bottom edge: a
// suit's column of a hand face up, or a single card.
std::vector<TestBox> table_cards(const TestPixels &p, int edge)
{
    std::vector<TestBox> cards;
    for (const TestBox &b : test_colour_boxes(p, RGB(255, 255, 255), 0, 40, 60))
        if (b.bottom <= edge && b.right - b.left <= 150 && b.bottom - b.top <= 300)
            cards.push_back(b);
    return cards;
}

// The texts of a window's children, each followed by '|'.
BOOL CALLBACK gather_child_texts(HWND child, LPARAM to)
{
    char text[300] = "";
    GetWindowTextA(child, text, sizeof text);
    *reinterpret_cast<std::string *>(to) += std::string(text) + "|";
    return TRUE;
}

// A page of a problem, a program and a text: the program is refused with a
// message and never written; the text, once the user agrees, is shown in
// the program's own viewer; the problem is opened as a problem to play
// against the program, captioned with its title, at the table with its
// hands: the program leads, the user follows from dummy, and Back returns
// to the page. Catches: a problem opened with no table drawn (the layout
// a table's closing movie left), a problem with no Back to its page.
TEST(OnlineJourney, OpenAProblemAProgramAndATextFromTheServicesPages)
{
    UserJourney user("online_file_items");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("online_file_items.go");
    const std::string home = "CCEB\t0\t\t/explore/index.list\t000000 FFFFFF\t\tExplore Bridge!\n";
    const std::string explore = "hdr\t\t000000 C0C0FF\tItem+70\tBy\n"
                                "zt\t0\t\t/explore/problems/C/A7\t000000 FFFFFF\tA problem\tSeven notrump\t"
                                "S. Setter\n"
                                "open\t0\t\t/explore/problems/setup.exe\t000000 FFFFFF\tA program\tThe setup\t"
                                "Nobody\n"
                                "open\t0\t\t/explore/problems/notes.txt\t000000 FFFFFF\tNotes\tThe notes\t"
                                "S. Setter\n";
    const std::string problem = read_file("Z:" CORVANE_SOURCE_DIR "/tests/fixtures/problem_steps.P01");
    ASSERT_FALSE(problem.empty());
    const std::string program = "MZ\x90 not really a program";
    const std::string notes = "Notes on seven notrump\r\nCount your tricks first.\r\n";
    std::string script = "listen 0\n" + login_to_lobby('1');
    script += "send " + file_in_three_chunks(96, "index.list", home) + " " + probe('H') + "\n" + expect_answer('H');
    script += "expect 0f7801" + t("list\t100\t/explore/index.list") + "00 120000\n";
    script += "send " + file_in_three_chunks(100, "index.list", explore) + " " + probe('E') + "\n" + expect_answer('E');
    script += "expect 0f7801" + t("open\t101\t/explore/problems/setup.exe") + "00 120000\n";
    script += "send " + file_in_three_chunks(101, "setup.exe", program) + " " + probe('X') + "\n" + expect_answer('X');
    script += "expect 0f7801" + t("open\t102\t/explore/problems/notes.txt") + "00 120000\n";
    script += "send " + file_in_three_chunks(102, "notes.txt", notes) + " " + probe('T') + "\n" + expect_answer('T');
    script += "expect 0f7801" + t("zt\t103\t/explore/problems/C/A7") + "00 120000\n";
    script += "send " + file_in_three_chunks(103, "A7", problem) + " " + probe('P') + "\n" + expect_answer('P');
    script += "wait_file online_file_items.go 120000\nclose\n";
    WireServer server("online_file_items");
    ASSERT_TRUE(server.start(script, 200));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw", "login"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'H'); }, 120000)) << "the home page not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";

    ASSERT_TRUE(open_page_row(user, server, 0, 'E', "home")); // Explore Bridge!

    // Each row begins with the mark of its kind: the problem's, and the
    // files' own, never the problem's.
    std::vector<TestBox> rows;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (rows = list_rows(user.shot(), 70)).size() >= 4; }, 20000));
    user.wait_settled(3000);
    const TestPixels page = user.shot();
    const COLORREF problem_mark = RGB(200, 200, 60), file_mark = RGB(240, 240, 240);
    const auto mark_area = [&](size_t n) { return RECT{rows[n].left, rows[n].top, rows[n].left + 25, rows[n].bottom}; };
    EXPECT_GT(count_colour(page, mark_area(1), problem_mark), 100) << "no problem mark on the problem's row";
    for (size_t n : {2, 3}) {
        EXPECT_EQ(0, count_colour(page, mark_area(n), problem_mark)) << "a problem mark on file row " << n;
        EXPECT_GT(count_colour(page, mark_area(n), file_mark), 100) << "no file mark on row " << n;
    }
    // Hovering the problem's row shows its text in a box just above it.
    const RECT above = {rows[1].left + 5, rows[1].top - 21, rows[1].left + 60, rows[1].top - 1};
    const auto changed_above = [&] {
        const TestPixels now = user.shot();
        int n = 0;
        for (int y = above.top; y < above.bottom; y++)
            for (int x = above.left; x < above.right; x++)
                n += now.at(x, y) != page.at(x, y);
        return n;
    };
    ASSERT_TRUE(user.hover(user.main(), {rows[1].cx(), rows[1].cy()}));
    EXPECT_TRUE(UserJourney::wait_until([&] { return changed_above() > 300; }, 10000))
        << "no hint over the hovered row";
    EXPECT_TRUE(user.save("page_hint"));

    // The program: refused, and nothing of it written.
    ASSERT_TRUE(open_page_row(user, server, 2, 'X', "page"));
    HWND refusal = user.wait_window("#32770", "Message", 20000);
    ASSERT_NE(nullptr, refusal) << "no refusal shown; windows: " << user.windows();
    std::string said;
    EnumChildWindows(refusal, gather_child_texts, (LPARAM)&said);
    EXPECT_NE(std::string::npos, said.find("setup.exe is a program or a script")) << said;
    EXPECT_TRUE(user.save("program_refused"));
    ASSERT_TRUE(user.click_control(dialog_control(refusal, IDOK, nullptr, nullptr)));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((user.folder() / "temp\\101_setup.exe").c_str()))
        << "the program was written";

    // The text: asked first, then shown in the viewer.
    ASSERT_TRUE(open_page_row(user, server, 3, 'T', "page_text"));
    HWND question = user.wait_window("#32770", "Open a file", 20000);
    ASSERT_NE(nullptr, question) << "no question; windows: " << user.windows();
    EXPECT_TRUE(user.save("text_question"));
    ASSERT_TRUE(user.click_control(dialog_control(question, IDYES, nullptr, nullptr)));
    HWND viewer = user.wait_window("CorvaneItemViewer", "notes.txt", 20000);
    ASSERT_NE(nullptr, viewer) << "the text not shown; windows: " << user.windows();
    HWND edit = dialog_control(viewer, 1, nullptr, nullptr);
    ASSERT_NE(nullptr, edit);
    char shown[200] = "";
    SendMessageA(edit, WM_GETTEXT, sizeof shown, (LPARAM)shown); // another program's edit: asked, not read
    EXPECT_STREQ(notes.c_str(), shown);
    EXPECT_TRUE(user.save("text_shown"));
    ASSERT_TRUE(user.key(VK_ESCAPE));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(viewer); }, 10000)) << "Escape did not close the viewer";

    // The problem: played in the table window, captioned with its title.
    ASSERT_TRUE(open_page_row(user, server, 1, 'P', "page_problem"));
    ASSERT_TRUE(
        UserJourney::wait_until([&] { return user.caption().find("Seven notrump") != std::string::npos; }, 20000))
        << "the problem not opened: " << user.caption() << user.ended();
    EXPECT_NE(std::string::npos, user.debug_log().find("text steps")) << "not opened as a problem: "
                                                                       << user.debug_log();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("problem"));

    // At the table with its hands, as offline: the program leads, the user
    // follows from dummy with a click on the card.
    ASSERT_TRUE(UserJourney::wait_until([&] { return problem_cards(user.debug_log()).size() >= 1; }, 15000))
        << "the program did not lead: " << user.debug_log();
    EXPECT_EQ("W CA", problem_cards(user.debug_log())[0]);
    user.wait_settled(3000);
    const TestPixels led = user.shot();
    const int edge = user.table_bottom();
    ASSERT_GT(edge, 0) << "no table drawn";
    const std::vector<TestBox> cards = table_cards(led, edge);
    const auto in_middle = [&](const TestBox &b) {
        return b.cx() > led.width() / 4 && b.cx() < 3 * led.width() / 4;
    };
    const auto lead = std::find_if(cards.begin(), cards.end(), [&](const TestBox &b) {
        return in_middle(b) && b.cy() > edge / 3 && b.cy() < 2 * edge / 3;
    });
    EXPECT_NE(cards.end(), lead) << "the lead is not drawn on the table";
    // Dummy's suits stand in columns at the top: its single club is the
    // shortest.
    const TestBox *club = nullptr;
    for (const TestBox &b : cards)
        if (in_middle(b) && b.cy() < edge / 3 && (!club || b.bottom - b.top < club->bottom - club->top))
            club = &b;
    EXPECT_TRUE(user.save("problem_lead"));
    // Under the board, as offline, the problem's text: its first step's
    // line ("Seven notrump by South. West leads the ...") in black inside
    // the panel, whose frame and the chat's scroll bar at the right are
    // left out. The lower pane left white hides the task from the player.
    const RECT under = {5, edge + 3, led.width() - 40, user.toolbar_top() - 4};
    ASSERT_GT(under.bottom - under.top, 40) << "no room under the board";
    EXPECT_GT(count_colour(led, under, RGB(0, 0, 0)), 300) << "the problem's text is not shown under the board";
    EXPECT_TRUE(user.save("problem_text"));
    ASSERT_NE(nullptr, club) << "dummy's hand is not drawn";
    ASSERT_TRUE(user.click(user.main(), {club->cx(), club->cy()}));
    ASSERT_TRUE(UserJourney::wait_until([&] { return problem_cards(user.debug_log()).size() >= 3; }, 15000))
        << "dummy's club and East's answer were not played: " << problem_cards(user.debug_log()).size()
        << " cards";
    EXPECT_EQ("N C2", problem_cards(user.debug_log())[1]);
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("problem_played"));

    // Back, with the toolbar's button, to the page and its rows; the
    // problem's file goes.
    ASSERT_TRUE(user.click_toolbar(40122));
    ASSERT_TRUE(UserJourney::wait_until([&] { return list_rows(user.shot(), 70).size() >= 4; }, 20000))
        << "the page's rows not shown again: " << user.caption();
    EXPECT_EQ(std::string::npos, user.caption().find("Seven notrump")) << user.caption();
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((user.folder() / "temp\\103_A7").c_str()))
        << "the problem's file was left behind";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("back"));

    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// Files the service pushes to be offered: a program is refused with a
// message and never written; a text is asked about first and then shown in
// the program's own viewer.
TEST(OnlineJourney, FilesTheServicePushesAreAskedAboutOrRefused)
{
    UserJourney user("online_pushed_files");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("online_pushed_files.go");
    const std::string next = fresh_go_file("online_pushed_files.next");
    const auto pushed = [](int n, const std::string &name, const std::string &bytes) {
        return "0f7802" + t(std::to_string(n) + "\t\tY\t" + name + "\t1\t" + std::to_string(bytes.size()) + "\t" +
                            std::to_string(bytes.size()) + "\t" + bytes);
    };
    const std::string news = "Tonight: the club's pairs event starts at eight.\r\n";
    std::string script = "listen 0\n" + login_to_lobby('1');
    script += "send " + pushed(-4, "update.exe", "MZ not really a program") + " " + probe('X') + "\n" +
              expect_answer('X');
    script += "wait_file online_pushed_files.next 120000\n";
    script += "send " + pushed(-3, "news.txt", news) + " " + probe('T') + "\n" + expect_answer('T');
    script += "wait_file online_pushed_files.go 120000\nclose\n";
    WireServer server("online_pushed_files");
    ASSERT_TRUE(server.start(script, 200));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw", "login"));
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'X'); }, 120000)) << "the program was not pushed";

    HWND refusal = user.wait_window("#32770", "Message", 20000);
    ASSERT_NE(nullptr, refusal) << "no refusal shown; windows: " << user.windows();
    std::string said;
    EnumChildWindows(refusal, gather_child_texts, (LPARAM)&said);
    EXPECT_NE(std::string::npos, said.find("update.exe is a program or a script")) << said;
    EXPECT_TRUE(user.save("program_refused"));
    ASSERT_TRUE(user.click_control(dialog_control(refusal, IDOK, nullptr, nullptr)));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((user.folder() / "temp\\-4_update.exe").c_str()))
        << "the program was written";

    write_file(next, "1");
    HWND question = user.wait_window("#32770", "Open a file", 60000);
    ASSERT_NE(nullptr, question) << "no question; windows: " << user.windows();
    said.clear();
    EnumChildWindows(question, gather_child_texts, (LPARAM)&said);
    EXPECT_NE(std::string::npos, said.find("news.txt (a TXT file)")) << said;
    EXPECT_TRUE(user.save("text_question"));
    ASSERT_TRUE(user.click_control(dialog_control(question, IDYES, nullptr, nullptr)));
    HWND viewer = user.wait_window("CorvaneItemViewer", "news.txt", 20000);
    ASSERT_NE(nullptr, viewer) << "the text not shown; windows: " << user.windows();
    char shown[200] = "";
    SendMessageA(dialog_control(viewer, 1, nullptr, nullptr), WM_GETTEXT, sizeof shown, (LPARAM)shown);
    EXPECT_STREQ(news.c_str(), shown);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((user.folder() / "temp\\-3_news.txt").c_str()))
        << "the text was not kept under temp";
    EXPECT_TRUE(user.save("text_shown"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
