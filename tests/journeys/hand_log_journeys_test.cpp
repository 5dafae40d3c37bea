// The hand log and the chat log of an online session: the user logs in,
// sits at Bob's table, chats with the table, plays a board with the mouse
// and passes out the next, and leaves the program; the boards are then in
// a hand log under the program's hands\<user> folder and the table's lines
// in the user's chat log, both as the files' format has them.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <ctime>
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

// The name of the first hand log of the local day, as "MM-DD-YY-1.lin".
std::string first_log_of_today()
{
    const time_t now = time(nullptr);
    const struct tm *t = localtime(&now);
    char name[32];
    snprintf(name, sizeof name, "%02d-%02d-%02d-1.lin", t->tm_mon + 1, t->tm_mday, t->tm_year % 100);
    return name;
}

} // namespace

// Catches: no hand log made in a fresh program folder (no hands folder,
// the user's folder not made, the LOG_PLAYING default not logging); a
// board missing or its section not paged at the play's start and after
// every trick; the header not put in front at the leave, or its results,
// names (a repeated name written again), board numbers or line ends wrong;
// the log named by another date or number; the temporary file left; the
// chat log missing the table's lines, or keeping their bold markup, their
// grave-accent codes, their control bytes, or ending a line without CR LF.
TEST(HandLogJourney, TwoBoardsAndTheChatLeaveAHandLogAndAChatLog)
{
    int ns_tricks = 0;
    const std::vector<Step> steps = play_steps(kBoard1, kBoard1Play, 1, 2, &ns_tricks);
    ASSERT_EQ(52u, steps.size()) << "the fixed play breaks a rule";

    UserJourney user("hand_log");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("hand_log.go");
    const std::string user_line = "good luck partner";
    const std::string bob_line = "Nice ^*Bplay^*N partner, thanks`x all";

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    // Bob greets with bold markup and a grave-accent code; the user answers,
    // and the server relays his line to the table.
    script += "send 02" + number(kBob) + t(bob_line) + "00 " + probe('K') + "\n";
    script += "expect " + t(user_line) + "00 120000\n";
    script += "send 02" + number(kMe) + t(user_line) + "00 " + probe('L') + "\n";
    // Board 1: North deals; 1H by East, the user's 1S, West's 4H; the play.
    script += "send " + t("||" + deal_record('3', kBoard1, "Board 1")) + " 0631 " + t("|mb|p|") + " " +
              t("|mb|1H|") + " " + probe('C') + "\nexpect 0631 20000\n";
    script += "expect " + std::string(kCall1S) + " 60000\n";
    script += "send " + t("|mb|1S|") + " " + t("|mb|4H|") + " " + t("|mb|p|") + " " + t("|mb|p|") + " " +
              probe('D') + "\n";
    script += "expect " + std::string(kCallPass) + " 60000\nsend " + t("|mb|p|") + "\n";
    script += play_script(steps, 0, steps.size());
    script += "send " + probe('Z') + "\n" + expect_answer('Z') + "expect 08ff00 60000\n";
    // Board 2: North deals and all four pass, the user's pass among them as
    // the server relays it.
    script += "send 0f28" + t("4HE=,alice,erin,bob,dave,") + "00 0f282c" + t("0") + "00 " +
              t("||" + deal_record('3', kBoard2, "Board 2")) + " 0632 " + t("|mb|p|") + " " + t("|mb|p|") + " " +
              t("|mb|p|") + " " + t("|mb|p|") + " " + probe('R') + "\nexpect 0632 20000\nexpect 08ff00 60000\n";
    // The third deal ends the client's wait; the user then leaves.
    script += "send " + t("||" + deal_record('2', kBoard1, "Board 3")) + " " + probe('T') + "\n" + expect_answer('T') +
              "wait_file hand_log.go 120000\nclose\n";
    WireServer server("hand_log");
    ASSERT_TRUE(server.start(script, 290));

    user.use_loopback_service(server.port());
    const std::string date_before = first_log_of_today();
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '3', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'K'); }, 30000)) << "Bob's line not handled";
    user.wait_settled(2000);
    ASSERT_TRUE(say(user, user_line, ""));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 60000)) << "the deal not handled";

    // Board 1, bid and played with the mouse.
    ASSERT_TRUE(bid_one_spade_then_pass(user, server, 'D'));
    ASSERT_TRUE(play_own_cards(user, server, steps, kBoard1[0], 2));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'Z'); }, 30000)) << "the last trick not handled";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'R'); }, 60000)) << "the second deal not handled";

    // Board 2, passed out: the notice stays until the user clicks the table.
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("second_board"));
    const auto ready_messages = [&] {
        const Bytes r = server.recorded();
        const std::string sent(r.begin(), r.end());
        int n = 0;
        for (size_t at = sent.find("\x08\xff", 0); at != std::string::npos; at = sent.find("\x08\xff", at + 1))
            n++;
        return n;
    };
    for (int attempt = 0; attempt < 3 && ready_messages() < 2; attempt++) {
        ASSERT_TRUE(user.click(user.main(), {3, 150}));
        pump_until([&] { return ready_messages() >= 2; }, 10000);
    }
    ASSERT_EQ(2, ready_messages()) << "the passed-out board's notice did not end at the click";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'T'); }, 60000)) << "the passed-out board did not end";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("third_deal"));
    ASSERT_TRUE(leave_online(user));
    const std::string date_after = first_log_of_today();
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));

    // The hand log: the header, then the two boards as played.
    const std::string hands = user.folder() / "hands\\alice";
    std::string log = read_file(hands + "\\" + date_before);
    if (log.empty() && date_after != date_before)
        log = read_file(hands + "\\" + date_after);
    ASSERT_FALSE(log.empty()) << "no hand log " << date_before << " in " << hands;
    const std::string vg_start = "vg|Velmora Online,", vg_end = ",P,1,2,,,,|\r\n";
    ASSERT_EQ(0u, log.find(vg_start)) << log.substr(0, 300);
    const size_t vg_line = log.find("\r\n") + 2;
    const std::string segment = log.substr(vg_start.size(), vg_line - vg_start.size() - vg_end.size());
    EXPECT_EQ(vg_end, log.substr(vg_line - vg_end.size(), vg_end.size()));
    EXPECT_EQ(std::string::npos, segment.find_first_of(",|")) << segment;
    const std::string board1 = "qx|o1|pn|alice,erin,bob,dave|" + deal_record('3', kBoard1, "Board 1") +
                               "mb|p|mb|1H|mb|1S|mb|4H|mb|p|mb|p|mb|p|";
    std::string played = board1 + "pg||";
    for (size_t i = 0; i < steps.size(); i++) {
        // The user's own cards as the table echoes them ("pc|%c%c|", the
        // suit letter from " shdc"), the others' as the server sent them.
        std::string card = text_of(steps[i].card);
        if (steps[i].seat == 1)
            card[0] = (char)tolower((unsigned char)card[0]);
        played += "pc|" + card + "|";
        if (i % 4 == 3)
            played += "pg||";
    }
    const std::string board2 = "qx|o2|pn|alice,erin,bob,dave|" + deal_record('3', kBoard2, "Board 2") +
                               "mb|p|mb|p|mb|p|mb|p|pg||\r\n";
    const std::string want = "rs|4HE=,,P,|\r\n"
                             "pw|alice,erin,bob,dave,,,,|\r\n"
                             "bn|1,2|\r\n"
                             "pg||\r\n" +
                             played + "pg||\r\n" + board2;
    EXPECT_EQ(want, log.substr(vg_line)) << log;
    EXPECT_FALSE(file_exists(hands + "\\temp"));

    // The chat log: the table's two lines, their markup gone, CR LF each.
    const std::string chat = read_file(user.folder() / "alice_chat.txt");
    EXPECT_NE(std::string::npos, chat.find("bob: Nice play partner, thanks all\r\n")) << chat;
    EXPECT_NE(std::string::npos, chat.find("alice: " + user_line + "\r\n")) << chat;
    for (size_t i = 0; i < chat.size(); i++) {
        const unsigned char c = (unsigned char)chat[i];
        EXPECT_FALSE(c == '^' || c == '`' || (c < 32 && c != '\r' && c != '\n')) << "byte " << (int)c << " at " << i;
        if (c == '\r')
            EXPECT_EQ('\n', i + 1 < chat.size() ? chat[i + 1] : 0) << "a CR without its LF at " << i;
    }
}
