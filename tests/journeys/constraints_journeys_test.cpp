// The deal constraints of a new partnership-bidding table, as the host sets
// them in the real program against the scripted server: the options'
// "Dealt to a pattern" with South's own lines, the "CONSTRAINTS" dialog
// filled in with clicks and keys, and the lines sent in the table's options.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

using namespace table_e2e;
using namespace lobby_steps;

enum {
    PB_CONSTRAINED = 1114, SOUTH_OWN = 1208, SOUTH_DEFINE = 1209,
    // The "CONSTRAINTS" dialog's first line: the minimum and maximum of each
    // suit, the points, the line's "Use" box, and its second line's box.
    MIN_SPADES = 1210, MAX_SPADES = 1067, MIN_HEARTS = 1068, MAX_HEARTS = 1069,
    MIN_DIAMONDS = 1070, MAX_DIAMONDS = 1071, MIN_CLUBS = 1072, MAX_CLUBS = 1073,
    MIN_POINTS = 1074, MAX_POINTS = 1075, USE_FIRST = 1216, USE_SECOND = 1218,
};

// A hand of the deal message ("SAK2H..D..C.."): its suit lengths (1
// spades .. 4 clubs), high-card points and cards; false on a character that
// is no suit or rank.
struct Hand {
    int length[5] = {};
    int points = 0;
    std::string cards; // suit letter + rank per card
};
bool read_hand(const std::string &text, Hand *hand)
{
    const std::string suits = "SHDC", ranks = "23456789TJQKA";
    int suit = 0;
    for (char c : text) {
        if (suits.find(c) != std::string::npos) {
            suit = (int)suits.find(c) + 1;
            continue;
        }
        const size_t rank = ranks.find(c);
        if (!suit || rank == std::string::npos)
            return false;
        hand->length[suit]++;
        hand->points += rank >= 9 ? (int)rank - 8 : 0;
        hand->cards += std::string(1, suits[suit - 1]) + c;
    }
    return true;
}

bool enabled(HWND dialog, int id)
{
    HWND c = GetDlgItem(dialog, id);
    return c && IsWindowEnabled(c);
}

} // namespace

// From the "Partnership bidding" list the host starts a table, picks
// "Dealt to a pattern" and South's "User defined", presses Define: the
// "South constraints" dialog shows six lines of the widest ranges, none in
// use. He types 15-17 points with two to four cards in the majors and two
// to five in the minors (a balanced notrump), checks the first line's
// "Use" and OKs both dialogs. The options the server receives end with
// South's line in its text form "(2-4,2-4,2-5,2-5,15-17)" before '|'.
// Catches: a Define button that opens nothing; the dialog's edits mapped to
// the wrong suits (the text form's order is spades, hearts, diamonds,
// clubs, points); the line not kept on OK, or kept while unchecked; the
// lines not sent for a seat with the user-defined choice. Seated as host,
// at the server's new deal his client deals the board and sends it: South's
// hand has 15-17 points and that shape, North 13 other cards, West and East
// nothing. Catches: no deal sent, a deal that ignores South's line, a card
// dealt twice, the opponents' hands dealt though they only pass.
TEST(ConstraintsJourney, TheHostDefinesSouthsLinesForAPracticeTable)
{
    UserJourney user("pb_constraints");
    ASSERT_TRUE(user.installed());
    const std::string create = bytes({9, 1, 100, 0});
    std::string script = "listen 0\n" + login_to_play_page();
    script += "expect " + hex_of_text(create) + " 300000\n";
    // The table, the host in South, his options echoed, then the server's
    // new deal: the host's client deals the board and sends it.
    script += "expect_start 1065 60000\n";
    script += "send 0901" + table_number(kMe) + "6401 0903" + table_number(kMe) + table_number(kMe) + " " +
              sit(kMe, 1, kMe) + "\n";
    script += "send_caught 10" + table_number(kMe) + " 1\n";
    script += "send " + probe('T') + "\n" + expect_answer('T');
    script += "send 063132\nexpect_start 0f037c7c6d647c 60000\n";
    script += "wait_file pb_constraints.go 200000\nclose\n";
    const std::string go = fresh_go_file("pb_constraints.go");
    WireServer server("pb_constraints");
    ASSERT_TRUE(server.start(script, 280));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(go_to_list(user, server, 2, "Partnership Bidding"));

    HWND dialog = start_a_table(user, "New Table options - You will be host");
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(set_box(user, dialog, PB_CONSTRAINED, true));
    ASSERT_TRUE(UserJourney::wait_until([&] { return enabled(dialog, SOUTH_OWN); }, 5000))
        << "\"User defined\" greyed with a constrained deal";
    ASSERT_TRUE(set_box(user, dialog, SOUTH_OWN, true));
    ASSERT_TRUE(UserJourney::wait_until([&] { return enabled(dialog, SOUTH_DEFINE); }, 5000));
    ASSERT_TRUE(press(user, dialog, SOUTH_DEFINE));
    HWND lines = owned_dialog(user, dialog, 20000);
    ASSERT_NE(nullptr, lines) << "no constraints dialog; windows: " << user.windows();
    EXPECT_NE(std::string::npos, journey_window_text(lines).find("South")) << journey_window_text(lines);
    EXPECT_EQ("13", journey_window_text(GetDlgItem(lines, MAX_SPADES))) << "a reset line is 0-13";
    EXPECT_EQ("37", journey_window_text(GetDlgItem(lines, MAX_POINTS))) << "a reset line has 0-37 points";
    EXPECT_FALSE(checked(lines, USE_FIRST)) << "a line in use for a new table";

    const struct {
        int id;
        const char *value;
    } fields[] = {{MIN_SPADES, "2"},   {MAX_SPADES, "4"},   {MIN_HEARTS, "2"}, {MAX_HEARTS, "4"},
                  {MIN_DIAMONDS, "2"}, {MAX_DIAMONDS, "5"}, {MIN_CLUBS, "2"},  {MAX_CLUBS, "5"},
                  {MIN_POINTS, "15"},  {MAX_POINTS, "17"}};
    for (const auto &f : fields)
        ASSERT_TRUE(type_into(user, lines, f.id, f.value)) << f.id;
    ASSERT_TRUE(set_box(user, lines, USE_FIRST, true));
    EXPECT_FALSE(checked(lines, USE_SECOND));
    RedrawWindow(lines, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(user.save("south_lines"));
    ASSERT_TRUE(press(user, lines, IDOK, true));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(dialog) != 0; }, 10000));
    ASSERT_TRUE(press(user, dialog, IDOK, true));

    const std::string south_text = "(2-4,2-4,2-5,2-5,15-17)|";
    std::string options;
    const bool came = pump_until(
        [&] {
            for (const std::string &m : messages(server))
                if (!m.empty() && m[0] == 16)
                    options = m;
            return !options.empty();
        },
        120000);
    if (!came) {
        user.save("no_options");
        FAIL() << "no table options sent; the client sent: " << describe(messages(server));
    }
    ASSERT_GE(options.size(), 11u);
    EXPECT_EQ(101, (unsigned char)options[1]) << "not a partnership-bidding table";
    EXPECT_EQ(3, (unsigned char)options[5]) << "the deal mode is not constrained";
    EXPECT_NE(std::string::npos, options.find("," + south_text)) << describe(options);

    // The board the host's client dealt: South's hand fits his line, North's
    // is any 13 cards, West and East are left to the server (the opponents
    // pass), and no card is dealt twice.
    const std::string head = bytes({15, 3}) + "||md|";
    std::string deal;
    const bool dealt = pump_until(
        [&] {
            for (const std::string &m : messages(server))
                if (m.compare(0, head.size(), head) == 0)
                    deal = m;
            return !deal.empty();
        },
        120000);
    if (!dealt) {
        user.save("no_deal");
        FAIL() << "no deal sent; the client sent: " << describe(messages(server));
    }
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("dealt"));
    const std::string body = deal.substr(head.size() + 1); // after the dealer's digit
    const size_t c1 = body.find(','), c2 = body.find(',', c1 + 1), c3 = body.find(',', c2 + 1);
    ASSERT_NE(std::string::npos, c3) << describe(deal);
    Hand south, west, north, east;
    ASSERT_TRUE(read_hand(body.substr(0, c1), &south)) << describe(deal);
    ASSERT_TRUE(read_hand(body.substr(c1 + 1, c2 - c1 - 1), &west));
    ASSERT_TRUE(read_hand(body.substr(c2 + 1, c3 - c2 - 1), &north));
    ASSERT_TRUE(read_hand(body.substr(c3 + 1, body.find('|') - c3 - 1), &east));
    EXPECT_EQ(26u, south.cards.size()) << "South has not 13 cards: " << describe(deal);
    EXPECT_EQ(26u, north.cards.size()) << "North has not 13 cards: " << describe(deal);
    EXPECT_TRUE(west.cards.empty() && east.cards.empty()) << describe(deal);
    EXPECT_GE(south.points, 15) << describe(deal);
    EXPECT_LE(south.points, 17) << describe(deal);
    const int least[5] = {0, 2, 2, 2, 2}, most[5] = {0, 4, 4, 5, 5};
    for (int suit = 1; suit <= 4; suit++) {
        EXPECT_GE(south.length[suit], least[suit]) << suit << ": " << describe(deal);
        EXPECT_LE(south.length[suit], most[suit]) << suit << ": " << describe(deal);
    }
    for (size_t i = 0; i < south.cards.size(); i += 2)
        EXPECT_EQ(std::string::npos, north.cards.find(south.cards.substr(i, 2)))
            << "a card in both hands: " << describe(deal);
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
