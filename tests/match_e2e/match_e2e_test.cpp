// A team match replayed at a practice table through the real Corvane.exe
// against the scripted server: the user is seated South at Bob's table of
// prepared deals, the server loads a two-board team match there (its
// header, both rooms' results, the players and every room's board) and
// deals its first board from it; the user bids and plays the board with
// clicks. At the end the table compares his result with the open room's
// and then with the closed room's result of that board in the match, and
// only then tells the server it is ready for the next board.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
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

std::string hands(const char *const h[4])
{
    return std::string(h[0]) + "," + h[1] + "," + h[2] + "," + h[3];
}

// The match: boards 1 and 2, IMPs, the Lions North-South in the open room.
// Board 1 is the board the user plays (North deals, nobody vulnerable).
// Open room: North passes, East 1H, South 1S, West 4H, North 4S, East 5H,
// South doubles and East makes eleven tricks: 5H doubled by East made.
// Closed room: East plays 4H and goes one down. Board 2: 3NT by North
// made in both rooms.
std::string match_text()
{
    const std::string b1 = hands(kBoard1), b2 = hands(kBoard2);
    return "vg|Practice Final,Set 1,I,1,2,Lions,0,Tigers,0|rs|5HEx=,4HE-1,3NN=,3NN=|"
           "pn|ann,bea,cal,dot,eve,fay,gus,hal|pg||"
           "qx|o1|md|3" + b1 + "|sv|o|mb|p|mb|1H|mb|1S|mb|4H|mb|4S|mb|5H|mb|d|mb|p|mb|p|mb|p|pg||"
           "qx|c1|md|3" + b1 + "|sv|o|mb|p|mb|1H|mb|p|mb|4H|mb|p|mb|p|mb|p|pg||"
           "qx|o2|md|4" + b2 + "|sv|n|mb|p|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||"
           "qx|c2|md|4" + b2 + "|sv|n|mb|p|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||";
}

// The login, Bob's table of prepared deals (kind 5, deal source 1: a
// broadcast match's boards) with Erin West and Dave East; the server moves
// the user to South there (MSG_SERVER_STATE 12, seat '1') and seats him.
std::string login_at_practice_table(char lobby, char seated_probe)
{
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave"};
    for (int i = 0; i < 3; i++)
        load += " " + user(3, kBob + i, names[i]);
    load += " 0901" + table_number(kBob) + "050102";
    for (int u : {kErin, kDave})
        load += " 0903" + table_number(kBob) + table_number(u);
    load += " 1f01\n";
    const std::string seats = "send " + sit(kBob, 3, kBob) + " " + sit(kErin, 2, kBob) + " " +
                              sit(kDave, 4, kBob) + " " + probe(lobby) + "\n";
    const std::string move = "send 0f760c31 0903" + table_number(kBob) + table_number(kMe) + " " + sit(kMe, 1, kBob) +
                             " " + probe(seated_probe) + "\nexpect 0600 20000\n";
    return "accept 30000\nexpect " + std::string(kNotesRequestHex) + " 20000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats + move;
}

std::string read_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The end of the debug log, for a failure's message.
std::string tail_of(const std::string &text)
{
    return text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
}

// The cyan of the comparison's text pane (its brush, 64, 255, 255): the
// share of the window it fills, in percent.
int pane_share(const TestPixels &p)
{
    int cyan = 0;
    for (int y = 0; y < p.height(); y += 2)
        for (int x = 0; x < p.width(); x += 2)
            cyan += p.at(x, y) == RGB(64, 255, 255);
    return 400 * cyan / (p.width() * p.height() > 0 ? p.width() * p.height() : 1);
}

// Catches: the match text at a practice table not loaded for comparison
// (the header or the results not read, the flag never set, so the board
// ends at once with the ready message and the caption names no event); the table's board not dealt from
// the loaded match ("md|*1|" finding no deal: no hand to click); the
// comparison not finding the rooms' results of the board just played (" No
// IMP score available. "); the IMPs of either room wrong (the difference
// taken from the wrong side, the scale misread) or added to the wrong
// side's total; the team named beside the totals swapped; the closed
// room's step skipped; the ready message {8, 255} sent before both rooms
// were shown, or never.
TEST(MatchEndToEnd, APracticeBoardIsComparedWithBothRooms)
{
    int ns_tricks = 0;
    const std::vector<Step> steps = play_steps(kBoard1, kBoard1Play, 1, 2, &ns_tricks);
    ASSERT_EQ(52u, steps.size()) << "the fixed play breaks a rule";
    ASSERT_EQ(3, ns_tricks); // East makes ten tricks in hearts

    ScreenLock screen_lock;
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    CreateDirectoryA((exe.folder() / "db").c_str(), nullptr); // no record cache
    allow_autoplay(exe);
    // The program's debug log names each room's comparison as it is built.
    const std::string log = exe.folder() / "match_debug.log";
    {
        std::ofstream config(exe.folder() / "DebugConfig.txt", std::ios::binary);
        config << "LOG_EVERYTHING=TRUE\r\nLOGFILE=match_debug.log\r\n";
    }
    const std::string go = fresh_go_file("match.go");

    std::string script = exe.listen_line() + login_at_practice_table('A', 'B');
    // The match text as a long record: "|~" and its first piece (here the
    // whole text), then the record's end {11, 0}.
    script += "send 7c7e" + t(match_text()) + "00 0b00 " + probe('C') + "\n";
    // Board 1 of the match dealt at the table: North's pass and East's 1H.
    script += "send " + t("||pn|alice,erin,bob,dave|st||md|*1|sv|o|") + " 0631 " + t("|mb|p|") + " " +
              t("|mb|1H|") + " " + probe('D') + "\nexpect 0631 20000\n";
    script += "expect " + std::string(kCall1S) + " 30000\n";
    script += "send " + t("|mb|1S|") + " " + t("|mb|4H|") + " " + t("|mb|p|") + " " + t("|mb|p|") + " " +
              probe('E') + "\n";
    script += "expect " + std::string(kCallPass) + " 30000\nsend " + t("|mb|p|") + "\n";
    script += play_script(steps, 0, steps.size());
    script += "send " + probe('Z') + "\n" + expect_answer('Z') + "expect 08ff00 60000\n" +
              "wait_file match.go 60000\nclose\n";

    WireServer server("match");
    ASSERT_TRUE(server.start(script, 200));
    ASSERT_TRUE(exe.start_and_log_in("alice", "pw")) << "no LOGIN dialog";
    HWND main = exe.main_window(100);
    ASSERT_TRUE(main);
    Table table(main);
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'B'); }, 60000)) << "not seated";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 30000)) << "the match text not handled";
    // The loaded match names its event and segment in the caption.
    EXPECT_TRUE(pump_until([&] { return caption_of(main).find("Practice Final - Set 1") != std::string::npos; },
                           5000))
        << caption_of(main);
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'D'); }, 30000)) << "the deal not handled";

    std::vector<Card> held = shown_order(kBoard1[0], 2);
    EXPECT_GE(table.card(held, card_of("SA"), 10000).x, 0)
        << "the match's board 1 is not dealt to the user\n" << tail_of(read_text(log));
    ASSERT_TRUE(bid_one_spade_then_pass(table, server, "match_no_box.png"));
    ASSERT_TRUE(play_own_cards(table, server, steps, &held));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'Z'); }, 30000)) << "the last trick";
    pump_until([] { return false; }, 1000);
    EXPECT_FALSE(sent_hex(server, "08ff00")) << "ready before the board was compared";

    // The comparison with the open room comes first. East made 4H (+420
    // East-West, -420 for the user's side); in the open room East made 5H doubled: 5 x 30 x 2 = 300, game 300,
    // insult 50, +650 for East-West. The room's declarer sits on the other
    // side, so d = -420 + 650 = 230: 6 IMPs (220-260) to the user; the
    // open room's East-West are the Tigers.
    const std::string open_words = "against the open room: You win 6 IMPs.  You: 6 IMPs  Tigers: 0 IMPs";
    // The last trick and the hand's end pass by themselves (a table does
    // not wait for one player's click); the comparison then stays.
    const bool compared =
        pump_until([&] { return read_text(log).find(open_words) != std::string::npos; }, 20000);
    EXPECT_TRUE(compared) << tail_of(read_text(log));
    bool shown = pump_until([&] { return pane_share(table.shot()) > 3; }, 2000);
    EXPECT_TRUE(table.save("room_comparison.png"));
    EXPECT_TRUE(shown) << "the open room's comparison is not painted";
    if (shown)
        copy_to_docs("room_comparison.png");
    EXPECT_FALSE(sent_hex(server, "08ff00")) << "ready before the closed room was shown";

    // With the trick end confirmed (the default) each room's comparison
    // stays until the user clicks; then the closed room: East went one
    // down in 4H, -50 for East-West:
    // d = -420 - 50 = -470, 10 IMPs (430-490) to the other side; the closed
    // room's North-South are the Lions.
    const std::string closed_words =
        "against the closed room: You lose 10 IMPs.  You: 0 IMPs  Lions: 10 IMPs";
    pump_until([] { return false; }, 1000);
    EXPECT_EQ(std::string::npos, read_text(log).find("against the closed room")) << "the open room not held";
    table.click({900, 250});
    EXPECT_TRUE(pump_until([&] { return read_text(log).find(closed_words) != std::string::npos; }, 20000))
        << tail_of(read_text(log));
    pump_until([] { return false; }, 500);
    EXPECT_TRUE(table.save("room_comparison_closed.png"));
    EXPECT_FALSE(sent_hex(server, "08ff00")) << "ready while the closed room is shown";
    table.click({900, 250});

    // Then back to the table, and the server hears the client is ready.
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "08ff00"); }, 20000))
        << "the ready message after both rooms not sent";

    close_program(exe, main);
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(30000));
}


// The other room's result box: the real Corvane.exe opens the match as a
// file named on its command line, offline, and shows board 1 in the open
// room. Under the team lines stands the closed room's result of the board,
// East's 4H one down: "Closed Room: 4" with a red heart sign, " E -1" and
// -50 from East-West's side, in the first team's colours (the Lions sit
// East-West in the closed room). Resting the pointer on the box shows the
// closed room's auction beside it, East's 1H and West's 4H red in their
// columns. The room command then shows the board in the closed room with
// the open room's result beside it. (At the online practice table above the panel shows the teams'
// IMP lines of a table of prepared deals, without the other room's box.)
// Catches: the box not drawn for a loaded match, drawn without its heart
// sign or text, or the hover never reaching it so that no grid appears.
TEST(MatchEndToEnd, TheOtherRoomsResultStandsUnderTheTeamLines)
{
    ScreenLock screen_lock;
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    {
        std::ofstream file(exe.folder() / "match.lin", std::ios::binary);
        file << match_text();
    }
    ASSERT_TRUE(exe.start("match.lin"));
    HWND main = exe.main_window(300);
    ASSERT_TRUE(main) << "no New Deal Window";
    TableWindow table(main);
    // The box lies under the board box at the left edge: its heart sign is
    // the only red in that corner.
    const auto red_in = [](const TestPixels &p, int left, int top, int right, int bottom, POINT *first) {
        int n = 0;
        for (int y = top; y < bottom && y < p.height(); y++)
            for (int x = left; x < right && x < p.width(); x++)
                if (p.at(x, y) == RGB(255, 0, 0)) {
                    if (n++ == 0 && first)
                        *first = POINT{x, y};
                }
        return n;
    };
    POINT sign = {-1, -1};
    const bool shown =
        pump_until([&] { return red_in(table.shot(), 5, 40, 260, 200, &sign) > 5; }, 20000);
    EXPECT_TRUE(table.save("match_other_room.png"));
    ASSERT_TRUE(shown) << "no red heart sign in the other room's box";
    if (shown)
        copy_to_docs("match_other_room.png");

    // The pointer rests on the box, left of the sign (on the label).
    table.hover(POINT{30, sign.y + 2});
    const bool grid = pump_until([&] { return red_in(table.shot(), 260, 20, 900, 260, nullptr) > 10; }, 10000);
    EXPECT_TRUE(table.save("match_other_room_auction.png"));
    EXPECT_TRUE(grid) << "the other room's auction is not shown on the hover";
    if (grid)
        copy_to_docs("match_other_room_auction.png");

    // The room command shows board 1 in the closed room; the box beside it
    // now holds the open room's 5H doubled by East, made (+650).
    table.hover(POINT{600, 600});
    PostMessageA(main, WM_COMMAND, 1043, 0);
    pump_until([] { return false; }, 1500);
    EXPECT_TRUE(table.save("match_other_room_closed.png"));
    // The open room's box is in the second team's colours (TEAM2, the
    // Tigers sit East-West there) where the first team's box stood.
    const TestPixels closed = table.shot();
    int team2 = 0;
    for (int x = 5; x < 260 && x < closed.width(); x++)
        team2 += closed.at(x, sign.y + 2) == RGB(102, 204, 204);
    EXPECT_GT(team2, 100) << "the open room's result is not in the second team's colours";
    EXPECT_GT(red_in(closed, 5, sign.y - 8, 260, sign.y + 16, nullptr), 5) << "no heart sign of the 5H";
    close_program(exe, main);
}

} // namespace
