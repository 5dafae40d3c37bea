// A pairs tournament played through the real Corvane.exe against the
// scripted server, as a user lives it: the lobby lists the evening's
// tournament, the user clicks its row and the server lets him in; it seats
// him South for round 1, he bids and plays the board with clicks, and when
// the last trick is shown the client tells the server it is ready for the
// next board. The server ends the round's play, sends the round's results
// and the standings, starts round 2 with a new deal, and at last declares
// the event over: the client leaves the table for the lobby and waits to
// be seated again.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/net/lobby_e2e_util.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_play.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"
#include "tests/support/screenshot.h"

namespace {

using namespace table_e2e;

constexpr int kTourney = 4711;

// A tournament message {15, 'u', sub-code} with its text.
std::string tourney_message(int sub_code, const std::string &text)
{
    return "0f75" + hex_byte(sub_code) + t(text);
}

// The evening's pairs tournament, directed by Bob: 38 TAB fields after the
// id (director, two texts, title, description, minutes to start, kind 1
// pairs, scoring 1 matchpoints, run state, ...).
std::string tourney_record(int run_state)
{
    const std::vector<std::string> fields = {
        "bob", "", "", "Evening Pairs", "Two rounds of one board", "5", "1", "1",
        std::to_string(run_state), "N", "Y", "N", "bob", "0", "0", "0", "0", "8", "0", "2",
        "0", "1", "0", "", "1", "0", "N", "", "", "", "0", "", "Open", "0", "Y", "N", "Y", ""};
    std::string text = std::to_string(kTourney);
    for (const std::string &f : fields)
        text += "\t" + f;
    return tourney_message(1, text);
}

// The tournament's table: Bob hosts it, a matchpoint table (kind 7) in
// the tournament room (211, sent as room + 2), channel byte 1, then the
// tournament's id.
std::string tourney_table()
{
    return "0901" + table_number(kBob) + "07" + hex_byte(211 + 2) + "01" + t(std::to_string(kTourney));
}


// The colour of a tournament row that starts within the hour (the
// default scheme's TOURNEY_LIST_SOON).
const COLORREF kSoonRow = RGB(128, 128, 255);
// The tournament list's area colour, in which the Play Bridge! page draws
// its "Tournaments" and "Team Matches" rows.
const COLORREF kTourneyListRow = RGB(224, 224, 96);

// The user goes to the tournament list as a user does in the classic
// lobby: the home page's "Play Bridge!" button, then that page's
// "Tournaments" row; there he clicks the evening's row. True once the
// server has the entry request {15, 'u', 6, id, NUL}.
bool enter_by_click(const Table &table, const WireServer &server)
{
    TestPixels home = settled(table);
    RECT play = face_box(home, kPlayFace, 400);
    if (play.right <= play.left) {
        table.save("tourney_no_home_buttons.png");
        ADD_FAILURE() << "no Play Bridge! button on the home page";
        return false;
    }
    table.click(centre(play));
    // The Play Bridge! page: the "Tournaments" row is the first of the two
    // rows in the tournament list's area colour.
    POINT tourneys = {-1, -1};
    pump_until([&] {
        const TestPixels page = table.shot();
        for (int y = 80; y < page.height() && tourneys.y < 0; y++)
            if (page.at(5, y) == kTourneyListRow && page.at(5, y + 10) == kTourneyListRow)
                tourneys = {page.width() / 4, y + 10};
        return tourneys.y >= 0;
    }, 10000);
    if (tourneys.y < 0) {
        table.save("tourney_no_play_rows.png");
        ADD_FAILURE() << "the Play Bridge! page shows no Tournaments row";
        return false;
    }
    table.click(tourneys);
    RECT row = {0, 0, -1, -1};
    if (!pump_until([&] {
            row = face_box(table.shot(), kSoonRow, 0);
            return row.right > row.left + 50;
        }, 10000)) {
        table.save("tourney_no_list.png");
        ADD_FAILURE() << "the tournament list does not show the evening's row";
        return false;
    }
    pump_until([] { return false; }, 300);
    table.save("tourney_list.png");
    copy_to_docs("tourney_list.png");
    table.click(centre(row));
    return pump_until([&] { return sent_hex(server, "0f7506" + t(std::to_string(kTourney)) + "00"); },
                      10000);
}

// The field's results of board 1 as the server sends them when the board is
// over: one line per table (contract, declarer, result; then South, West,
// North and East), then the summary with the board's key (in a tournament
// the board number). A pairs event keeps one result per board, each line
// replacing the one before: the user's own table comes last. One pair went
// down in 4H (-50 for East-West), one made 4S doubled by North-South minus
// two (+300 for East-West), one stopped in 2H +2 (+170); at the user's
// table East's 4H made is +420 for East-West.
std::string field_results()
{
    return "0f28" + t("4HE-1,sam,tom,uma,vic,") + " 0f28" + t("4SXN-2,wes,xia,yan,zed,") + " 0f28" +
           t("2HE+2,abe,ben,cal,dan,") + " 0f28" + t("4HE=,alice,erin,bob,dave,") + " 0f28" + t(",1");
}

// The default scheme's MOUSE_DOWN background: the list panel's line of the
// board the movie window shows.
const COLORREF kShownLine = RGB(255, 255, 64);
const COLORREF kSignRed = RGB(255, 0, 0);

// The first line of the movie window's list panel (the left 350 pixels)
// in the given background, found in its first column; bottom < top when none.
RECT panel_line(const TestPixels &p, COLORREF back)
{
    RECT line = {0, -1, 350, -2};
    for (int y = 0; y < p.height(); y++) {
        if (p.at(4, y) != back)
            continue;
        if (line.top < 0)
            line.top = y;
        line.bottom = y + 1;
    }
    return line;
}

// The user presses the toolbar's movie button after board 1: the "Bridge
// Movie" window opens beside the table with the event's board list; board
// 1's line shows East's 4H (its red heart sign) marked as the board shown,
// and a click on it keeps that board chosen. Closed again with Escape.
void look_at_the_movie_window(const OnlineProgram &exe, HWND main)
{
    PostMessageA(main, WM_COMMAND, 40134, 0);
    HWND movie = wait_for_process_window(exe.process().hProcess, exe.process().dwProcessId, "#32770",
                                         "Bridge Movie", 100);
    ASSERT_TRUE(movie) << "the movie button opened no Bridge Movie window";
    TableWindow window(movie);
    RECT line = {0, -1, 0, -2};
    pump_until([&] {
        line = panel_line(window.shot(), kShownLine);
        return line.bottom > line.top + 10;
    }, 10000);
    if (line.bottom <= line.top + 10)
        window.save("tourney_movie_no_line.png");
    ASSERT_GT(line.bottom, line.top + 10) << "the list panel shows no line for the board shown";
    const TestPixels p = window.shot();
    int red = 0;
    for (int y = line.top; y < line.bottom; y++)
        for (int x = 0; x < 130; x++)
            red += p.at(x, y) == kSignRed;
    EXPECT_GT(red, 3) << "board 1's line does not show the heart contract";
    window.click({200, (line.top + line.bottom) / 2});
    pump_until([] { return false; }, 500);
    EXPECT_GT(panel_line(window.shot(), kShownLine).bottom, line.top) << "the clicked board is not chosen";
    // The deal stands at the right: white seat boxes on the green table.
    const TestPixels deal = window.shot();
    int white = 0;
    for (int y = 0; y < deal.height(); y++)
        for (int x = 360; x < deal.width(); x++)
            white += deal.at(x, y) == RGB(255, 255, 255);
    EXPECT_GT(white, 2000) << "no hands drawn beside the list";
    window.save("movie_window_results.png");
    copy_to_docs("movie_window_results.png");
    PostMessageA(movie, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(pump_until([&] { return !IsWindow(movie); }, 5000)) << "Escape does not close the window";
}

// Catches: the tournament list not offering the event or a click on its row
// not asking to enter it; the entry answer not taking the user to the
// event's page; the server's seat at the event's table, the round's running
// values or the deal not reaching the table; the calls and cards not sent
// as the rules code them; the end of the board not sending "ready for the
// next board" {8, 255} and waiting for the round's end; the round's end,
// results and standings not taken (the probes unanswered); the second
// round's deal not shown; the event's end not bringing the user back to
// the lobby; the movie button not opening the Bridge Movie window with
// the board's result line in its list.
TEST(TourneyEndToEnd, EnterPlayTwoRoundsAndReturnToTheLobby)
{
    int ns_tricks = 0;
    const std::vector<Step> steps = play_steps(kBoard1, kBoard1Play, 1, 2, &ns_tricks);
    ASSERT_EQ(52u, steps.size()) << "the fixed play breaks a rule";

    ScreenLock screen_lock;
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    CreateDirectoryA((exe.folder() / "db").c_str(), nullptr); // no record cache
    allow_autoplay(exe);
    set_classic_view(exe, 1);
    const std::string go = fresh_go_file("tourney.go");
    const std::string seen = fresh_go_file("tourney.seen");
    const std::string round2 = fresh_go_file("tourney.r2");

    // The login: Bob, Erin and Dave are online, the evening's pairs
    // starts in five minutes.
    std::string script = exe.listen_line() + "accept 30000\nexpect " + std::string(kNotesRequestHex) +
                         " 20000\nsend 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave"};
    for (int i = 0; i < 3; i++)
        script += " " + user(3, kBob + i, names[i]);
    script += " " + tourney_record(0) + " 1f01\nexpect 0f7a0800 20000\nexpect 190100 20000\n";
    script += "send " + probe('A') + "\n";
    // The user asks to enter; the server lets him in, starts the event
    // and seats him South at Bob's table for round 1.
    script += "expect 0f7506" + t(std::to_string(kTourney)) + "00 60000\n";
    script += "send " + tourney_message(8, std::to_string(kTourney)) + " " + probe('B') + "\n";
    // The user and Bob are registered as a pair; the event starts; the
    // server moves the user to his seat at Bob's table (MSG_SERVER_STATE 12,
    // seat '1'), which the client awaits, and seats him there.
    const std::string id = std::to_string(kTourney);
    script += "send " + tourney_message(111, id + "\t21\talice\tbob") + " " +
              tourney_message(3, id + "\t1\t0") + " " + tourney_table() + " " + sit(kBob, 3, kBob) +
              " 0903" + table_number(kBob) + table_number(kErin) + " " + sit(kErin, 2, kBob) + " 0903" + table_number(kBob) +
              table_number(kDave) + " " + sit(kDave, 4, kBob) + " 0f760c31 0903" + table_number(kBob) + table_number(kMe) + " " +
              sit(kMe, 1, kBob) + " " + tourney_message(121, "1\t1\t1\t1\t\t\tY") + " " + probe('C') + "\nexpect 0600 20000\n";
    // Round 1, board 1: North passes, East opens 1H, the user overcalls 1S,
    // West bids 4H and all pass; East makes ten tricks.
    script += "send " + t("||" + deal_record('3', kBoard1, "Board 1")) + " 0631 " + t("|mb|p|") + " " +
              t("|mb|1H|") + " " + probe('D') + "\nexpect 0631 20000\n";
    script += "expect " + std::string(kCall1S) + " 30000\n";
    script += "send " + t("|mb|1S|") + " " + t("|mb|4H|") + " " + t("|mb|p|") + " " + t("|mb|p|") + " " +
              probe('E') + "\n";
    script += "expect " + std::string(kCallPass) + " 30000\nsend " + t("|mb|p|") + "\n";
    script += play_script(steps, 0, steps.size());
    // The board is over: the field's results; the client says it is ready
    // for the next board; the round's play ends, its results and the
    // standings come.
    script += "send " + field_results() + " " + probe('F') + "\n";
    script += "expect 08ff00 60000\n";
    script += "send " + tourney_message(120, "") + " " +
              tourney_message(125, "1\t1\t61=4HE= +420 Evening Pairs board 1") + " " +
              tourney_message(126, std::to_string(kTourney) + "\t3\t14 pairs\t56.25%\t") + " " + probe('G') +
              "\n" + expect_answer('G') + "wait_file tourney.seen 60000\n";
    // Round 2: the running values move on, the next board is dealt.
    script += "send " + tourney_message(121, "1\t1\t2\t2\t\t\tY") + " " +
              t("||" + deal_record('1', kBoard2, "Board 2")) + " 0632 " + probe('H') + "\nexpect 0632 20000\n" +
              expect_answer('H') + "wait_file tourney.r2 60000\n";
    // The event is over: the server takes the user from the table and
    // ends the event.
    script += "send 0904" + table_number(kBob) + table_number(kMe) + " " + tourney_message(119, "") + " " + probe('I') +
              "\n" + expect_answer('I') + "wait_file tourney.go 60000\nclose\n";

    WireServer server("tourney");
    ASSERT_TRUE(server.start(script, 200));
    ASSERT_TRUE(exe.start_and_log_in("alice", "pw")) << "no LOGIN dialog";
    HWND main = exe.main_window(100);
    ASSERT_TRUE(main);
    Table table(main);
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'A'); }, 60000)) << "the login not handled";
    ASSERT_TRUE(enter_by_click(table, server)) << "the tournament not entered from the list";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'B'); }, 30000));
    pump_until([] { return false; }, 500);
    EXPECT_TRUE(table.save("tourney_page.png"));
    copy_to_docs("tourney_page.png");

    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 30000)) << "not seated";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'D'); }, 30000)) << "the deal not handled";
    std::vector<Card> held = shown_order(kBoard1[0], 2);
    ASSERT_TRUE(bid_one_spade_then_pass(table, server, "tourney_no_box.png"));
    ASSERT_TRUE(play_own_cards(table, server, steps, &held));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'F'); }, 30000)) << "the field's results";
    // The last trick and then the hand's end stay a moment each; the board
    // ends by itself, without a click, even with the trick end confirmed
    // (the default): a table that waited for this user would stop for all.
    pump_until([] { return false; }, 1500);
    EXPECT_TRUE(table.save("tourney_last_trick.png"));
    const bool ready = pump_until([&] { return sent_hex(server, "08ff00"); }, 20000);
    EXPECT_TRUE(ready) << "the client did not say it is ready for the next board";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'G'); }, 30000)) << "the round's end";
    pump_until([] { return false; }, 1000);
    EXPECT_TRUE(table.save("tourney_round_results.png"));
    look_at_the_movie_window(exe, main);
    write_file(seen, "1");

    ASSERT_TRUE(pump_until([&] { return echoed(server, 'H'); }, 30000)) << "round 2";
    EXPECT_GE(table.card(shown_order(kBoard2[0], 2), card_of("HA"), 10000).x, 0)
        << "the second round's hand is not shown";
    // West was dummy on board 1; on board 2 her hand is face down again:
    // the blue of the card backs fills her row, as it fills North's.
    {
        const TestPixels now = table.shot();
        auto backs = [&](int x0, int x1, int y0, int y1) {
            int blue = 0, all = 0;
            for (int y = y0; y < y1; y++)
                for (int x = x0; x < x1; x++, all++) {
                    const COLORREF c = now.at(x, y);
                    blue += GetBValue(c) > GetRValue(c) + 60 && GetBValue(c) > GetGValue(c) + 40;
                }
            return 100 * blue / (all ? all : 1);
        };
        // The table's places are fixed in the layout whatever the window's
        // height: West's cards stand between 205 and 285, above her name.
        const int w = now.width();
        EXPECT_GT(backs(5, w / 3 - 20, 205, 285), 15) << "West's hand from the last board is face up";
        EXPECT_GT(backs(w / 3 + 10, 2 * w / 3 - 20, 5, 85), 15) << "North's hand is face up";
    }
    EXPECT_TRUE(table.save("tourney_round2.png"));
    copy_to_docs("tourney_round2.png");
    write_file(round2, "1");

    ASSERT_TRUE(pump_until([&] { return echoed(server, 'I'); }, 30000)) << "the event's end";
    pump_until([] { return false; }, 1000);
    EXPECT_TRUE(table.save("tourney_over.png"));
    EXPECT_LT(table.card(shown_order(kBoard2[0], 2), card_of("HA"), 2000).x, 0)
        << "the table is still shown after the event's end";

    close_program(exe, main);
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(30000));
}

} // namespace
