// A practice table with three robots, as a user sets it up and plays it in
// the real program against the scripted server: the table started from the
// main room's list, the robot dialog's seats checked, and at the table the
// robot program beside Corvane.exe bids and plays for West, North and East.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/tbl_commands.h"
#include "tests/journeys/journey_ink.h"
#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/online_journey_steps.h"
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

enum { ROBOTS = 1383, TOVO_NORTH = 1510, TOVO_EAST = 1512, TOVO_WEST = 1513 };
enum { kRobotWest = 400, kRobotNorth = 401, kRobotEast = 402 };

// The server's side of a new practice table with robots in West, North and
// East: the table made, the user seated South and the robots seated, then
// the deal (hands South, West, North, East) and the new-deal signal.
// A board's deal text: the players, the dealer and the hands, the board's
// name and its vulnerability ('o' none, 'n', 'e', 'b' both).
std::string practice_deal(char dealer, const char *const hands[4], int board = 1, char vulnerable = 'o')
{
    return std::string("pn|alice,~~R1,~~R2,~~R3|st||md|") + dealer + hands[0] + "," + hands[1] + "," + hands[2] +
           "," + hands[3] + "|rh||ah|Board " + std::to_string(board) + "|sv|" + vulnerable + "|";
}

std::string practice_table_script(char dealer, const char *const hands[4], char vulnerable = 'o')
{
    const std::string deal = practice_deal(dealer, hands, 1, vulnerable);
    const std::string create = bytes({9, 1, 1, 1, 0});
    std::string script = "listen 0\n" + login_to_play_page();
    script += "expect " + hex_of_text(create) + " 300000\nexpect " + hex_of_text(bytes({15, 'z', 12, 1, 4, 0})) +
              " 30000\n";
    script += "send 0901" + table_number(kMe) + "0101 0903" + table_number(kMe) + table_number(kMe) + " " +
              sit(kMe, 1, kMe) + " 10" + table_number(kMe) + "01010101" + t(",,,") + "00 " +
              ::user(3, kRobotWest, "~~R1") + " " + ::user(3, kRobotNorth, "~~R2") + " " +
              ::user(3, kRobotEast, "~~R3") + " 0903" + table_number(kMe) + table_number(kRobotWest) + " 0903" +
              table_number(kMe) + table_number(kRobotNorth) + " 0903" + table_number(kMe) +
              table_number(kRobotEast) + " " + sit(kRobotWest, 2, kMe) + " " + sit(kRobotNorth, 3, kMe) + " " +
              sit(kRobotEast, 4, kMe) + " " + probe('T') + "\n" + expect_answer('T');
    script += "send " + t("||" + deal) + " 0631 " + probe('D') + "\n" + expect_answer('D');
    return script;
}

// The user starts a table from the main room's list with West, North and
// East checked in the robot dialog (its picture saved as robot_seats), and
// waits until the server's deal is handled.
testing::AssertionResult open_practice_table(UserJourney &user, WireServer &server)
{
    if (!go_to_list(user, server, 1, "Main Room"))
        return testing::AssertionFailure() << "no main room list";
    HWND dialog = start_a_table(user, "New Table options - You will be host");
    if (!dialog)
        return testing::AssertionFailure() << "no table options dialog";
    if (!lobby_steps::press(user, dialog, ROBOTS))
        return testing::AssertionFailure() << "no robot button";
    HWND robots = owned_dialog(user, dialog, 20000);
    if (!robots)
        return testing::AssertionFailure() << "no robot dialog; windows: " << user.windows();
    for (int id : {TOVO_WEST, TOVO_NORTH, TOVO_EAST})
        if (!set_box(user, robots, id, true))
            return testing::AssertionFailure() << "robot box " << id << " not checked";
    user.save("robot_seats");
    if (!lobby_steps::press(user, robots, IDOK, true) ||
        !UserJourney::wait_until([&] { return IsWindowEnabled(dialog) != 0; }, 10000) ||
        !lobby_steps::press(user, dialog, IDOK, true))
        return testing::AssertionFailure() << "the table options not taken";
    if (!pump_until([&] { return echoed(server, 'D'); }, 120000)) {
        user.save("not_dealt");
        return testing::AssertionFailure() << "the table and the deal were not handled; the client sent: "
                                           << describe(messages(server)) << "; the server: " << server.result(1000);
    }
    return testing::AssertionSuccess();
}

int robot_calls(const WireServer &server)
{
    int n = 0;
    for (const std::string &m : messages(server))
        n += m.size() >= 7 && m[0] == 15 && m[1] == 'z' && m[2] == 12 && m[3] == 3 && m[5] == 7 && m[6] == 1;
    return n;
}

// How many times the client sent exactly this message (hex bytes): the
// same card or call comes again on a later board.
size_t times_sent(const WireServer &server, const std::string &hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += (char)std::stoi(hex.substr(i, 2), nullptr, 16);
    const std::vector<std::string> all = messages(server);
    return (size_t)std::count(all.begin(), all.end(), bytes);
}

// The practice robot's ini beside it, asking for one of its ways of
// failing (MODE=).
bool set_robot_mode(const UserJourney &user, const char *mode)
{
    std::ofstream ini(user.folder() / "robots\\tovo\\tovo.ini", std::ios::binary);
    ini << "[TOVO]\r\nSYSTEM=natural\r\nMODE=" << mode << "\r\n";
    return ini.good();
}

} // namespace

// The user starts a total-points table from the main room, checks West,
// North and East in the robot dialog and OKs; the server seats him South
// and the three robots, and deals board 1: North deals, nobody vulnerable,
// North holds 17 balanced points, the user a weak hand. North's robot
// opens 1NT (sent as North's action with its explanation), East's robot
// passes (as East's), the server sends each call back, the auction shows
// 1NT Pass and the bidding box opens for the user, who passes with a click.
// West's robot then passes at once. Catches: a robot program not shipped
// or not started (no call comes); calls sent for the wrong seat or not as
// the robot's; the bidding box not offered when the robots' calls reach
// the user; the user's pass not sent; West's pass held back while the robot
// plays out the hand.
// The screenshots show the robot dialog and the auction with the box.
TEST(RobotJourney, PracticeTableWithThreeRobotsBidsRoundToTheUser)
{
    UserJourney user("robot_table");
    ASSERT_TRUE(user.installed());
    // South, West, North, East.
    const char *hands[4] = {"S8764HJ32D543C432", "ST95HT54DA86CAT97", "SAK3HKQ98DQ72CK65", "SQJ2HA76DKJT9CQJ8"};
    // North deals. The table's server takes each robot's call from the host
    // as that seat's and sends every call back to the table as the deal text.
    std::string script = practice_table_script('3', hands);
    // North's 1NT (level 1 + 1, notrump 0 + 1) with the robot's meaning of
    // it; East's pass with none (the robot's "No suitable explanation").
    script += "expect 0f7a0c030307010201" + t("15-17 HCP, balanced") + "00 60000\nsend " + t("|mb|1N|") + "\n";
    script += "expect 0f7a0c0304" + std::string(kCallPass) + " 30000\nsend " + t("|mb|p|") + "\n";
    script += "expect " + std::string(kCallPass) + " 60000\nsend " + t("|mb|p|") + "\n";
    // West's robot answers the user's pass at once, before its robot works
    // out the play of the hand (the user is dummy).
    script += "expect 0f7a0c0302" + std::string(kCallPass) + " 10000\nsleep 1000\nclose\n";
    WireServer server("robot_table");
    ASSERT_TRUE(server.start(script, 290));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(open_practice_table(user, server));

    // North's 1NT and East's pass come from the robots; then the user's turn.
    BiddingBoxCells box;
    if (!UserJourney::wait_until([&] { return !(box = shown_bidding_box(user)).pass.empty(); }, 60000)) {
        user.save("no_bidding_box");
        FAIL() << "the bidding box never opened for the user; robot calls sent: " << robot_calls(server)
               << "; the client sent: " << describe(messages(server));
    }
    EXPECT_EQ(2, robot_calls(server)) << "North's and East's calls before the user's turn";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("auction"));
    box = shown_bidding_box(user);
    ASSERT_FALSE(box.pass.empty());
    ASSERT_TRUE(online_steps::press(user, box.pass[0]));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, kCallPass); }, 20000)) << "the user's pass not sent";

    EXPECT_EQ("ok", server.result(60000));
}

namespace {

// Board 1 of the practice: the user deals. Every card of North and South is
// a winner: the user holds the top diamonds and clubs, North, his robot
// partner and so dummy, the top spades and hearts; each holds one red and
// one black suit. South, West, North, East.
const char *const kPracticeHands[4] = {"SHDAKQJT98CAKQJT9", "S765H876D765C8765", "SAKQJT98HAKQJT9DC",
                                       "S432H5432D432C432"};
// 7NT by South, West leads: from either hand the user plays the lowest
// card of the suit led, or else the lowest of his longer suit. West's and
// East's cards are the robot's (the practice robot beside Corvane.exe,
// which plays the same cards on the same deal and play).
const char kPracticePlay[] = "H6 H9 H2 D8 S8 S2 D9 S5 S9 S3 C9 S6 ST S4 DT S7 HT H3 CT H7 SJ D2 DJ D5 "
                             "HJ H4 CJ H8 SQ C2 DQ C5 HQ H5 CQ D6 SK D3 DK C6 HK C3 CK D7 SA D4 DA C7 "
                             "HA C4 CA C8";

// The message of a robot seat's card as the host sends it: 15, 'z', 12, 3,
// the seat, then the card as a player's own.
std::string robot_card_message(int seat, Card c)
{
    return "0f7a0c03" + hex_byte(seat) + card_message(c);
}

// The server's part of the play: each robot card expected from the host
// and sent back to the table; before each card of the user's (his own or
// dummy's) a probe ('a' on), then the card expected and sent back.
std::string practice_play_script(const std::vector<Step> &steps, char first_id = 'a')
{
    std::string s;
    char id = first_id;
    for (const Step &step : steps) {
        if (step.seat == 1 || step.seat == 3)
            s += "send " + probe(id++) + "\nexpect " + card_message(step.card) + " 60000\n";
        else
            s += "expect " + robot_card_message(step.seat, step.card) + " 60000\n";
        s += "send " + t("|pc|" + text_of(step.card) + "|") + "\n";
    }
    return s;
}

bool red_suit(int suit) { return suit == 2 || suit == 3; }

// Whether the card faces in r are red: the pips and ranks of hearts and
// diamonds are drawn in red, those of spades and clubs in black.
bool looks_red(const TestPixels &p, RECT r)
{
    int red = 0, black = 0;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++) {
            const COLORREF c = p.at(x, y);
            red += GetRValue(c) > 180 && GetGValue(c) < 100 && GetBValue(c) < 100;
            black += GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60;
        }
    return red > black / 4;
}

// The lowest held card of the suit: the user's clicks take it.
bool is_lowest(const std::vector<Card> &held, Card card)
{
    for (Card c : held)
        if (c.suit == card.suit && c.rank < card.rank)
            return false;
    return true;
}

bool is_white(COLORREF c) { return c == RGB(255, 255, 255); }
bool is_dark(COLORREF c) { return GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60; }

// Dummy's columns as the table draws them: each suit a column of cards
// from the ace down, each card lying on the one above it so that only its
// top strip shows, the lowest card whole. The columns' tops stand in one
// row under North's name in the top third of the table.
struct DummyColumn {
    int left = 0, right = 0;
    bool red = false;
    std::vector<int> tops; // the top border of each card, from the top
};

std::vector<DummyColumn> dummy_columns(const TestPixels &p)
{
    std::vector<DummyColumn> columns;
    for (int y = 1; y < p.height() / 3 && columns.empty(); y++) {
        // A row of white runs as wide as a card, within the table's middle.
        for (int x = 0; x < p.width();) {
            int end = x;
            while (end < p.width() && is_white(p.at(end, y)))
                end++;
            if (end - x >= 40 && end - x <= 150 && x > p.width() / 5 && end < 4 * p.width() / 5 &&
                is_dark(p.at(x + (end - x) / 2, y - 1))) {
                DummyColumn c;
                c.left = x;
                c.right = end;
                columns.push_back(c);
            }
            x = end + 1;
        }
        if (!columns.empty()) {
            for (DummyColumn &c : columns) {
                c.red = looks_red(p, {c.left, y, c.right, y + 24});
                // Each card's top border crosses the column's right part.
                const int x = c.left + 3 * (c.right - c.left) / 4;
                for (int row = y - 1; row < 3 * p.height() / 4; row++)
                    if (is_dark(p.at(x, row)) && is_white(p.at(x, row + 1)) && is_white(p.at(x, row + 2)) &&
                        !is_dark(p.at(x, row - 1)))
                        c.tops.push_back(row);
            }
        }
    }
    return columns;
}

// A click on dummy's lowest card of the suit, the top strip of its n-th
// card (n the cards held in the suit); dummy holds one red and one black
// suit, which tells the columns apart.
testing::AssertionResult play_dummy_card(UserJourney &user, const WireServer &server, std::vector<Card> *held,
                                         Card card)
{
    if (!is_lowest(*held, card))
        return testing::AssertionFailure() << text_of(card) << " is not dummy's lowest of its suit";
    const std::string hex = card_message(card);
    int suits = 0;
    for (int suit = 1; suit <= 4; suit++)
        suits += std::any_of(held->begin(), held->end(), [&](Card c) { return c.suit == suit; });
    const int in_suit = (int)std::count_if(held->begin(), held->end(), [&](Card c) { return c.suit == card.suit; });
    const size_t before = times_sent(server, hex);
    for (int attempt = 0; attempt < 3; attempt++) {
        std::vector<DummyColumn> columns;
        UserJourney::wait_until([&] {
            return (int)(columns = dummy_columns(user.shot())).size() == suits;
        }, 10000);
        if ((int)columns.size() != suits) {
            user.save("dummy_not_found");
            return testing::AssertionFailure() << "dummy shows " << columns.size() << " suits, not " << suits;
        }
        const DummyColumn *column = nullptr;
        for (const DummyColumn &c : columns)
            if (c.red == red_suit(card.suit))
                column = &c;
        if (!column || (int)column->tops.size() < in_suit)
            return testing::AssertionFailure() << "no column of " << in_suit << " cards for dummy's "
                                               << text_of(card);
        const POINT at = {(column->left + column->right) / 2, column->tops[(size_t)in_suit - 1] + 10};
        testing::AssertionResult ok = user.click(user.main(), at);
        if (!ok)
            return ok;
        if (pump_until([&] { return times_sent(server, hex) > before; }, 5000)) {
            take_out(held, card);
            return testing::AssertionSuccess();
        }
    }
    return testing::AssertionFailure() << "clicks on dummy's " << text_of(card) << " did not play it";
}

// A click on the user's lowest card of the suit in his row at the bottom
// of the table: each suit's cards stand together from the ace down, and
// his red suit and his black one tell them apart.
testing::AssertionResult play_own_card(UserJourney &user, const WireServer &server, std::vector<Card> *held,
                                       Card card)
{
    if (!is_lowest(*held, card))
        return testing::AssertionFailure() << text_of(card) << " is not the user's lowest of its suit";
    const std::string hex = card_message(card);
    const size_t before = times_sent(server, hex);
    for (int attempt = 0; attempt < 3; attempt++) {
        std::vector<int> xs;
        int y = 0;
        TestPixels p = user.shot();
        UserJourney::wait_until([&] {
            p = user.shot();
            return !(xs = hand_row(p, (int)held->size(), &y)).empty();
        }, 10000);
        if (xs.empty())
            return testing::AssertionFailure() << "the user's " << held->size() << " cards are not shown";
        const int strip = xs.size() > 1 ? xs[1] - xs[0] : 20;
        // The last strip of the card's colour is its suit's lowest card.
        int k = -1;
        for (size_t i = 0; i < xs.size(); i++)
            if (looks_red(p, {xs[i] + 1, y > 90 ? y - 90 : 0, xs[i] + strip, y + 10}) == red_suit(card.suit))
                k = (int)i;
        if (k < 0)
            return testing::AssertionFailure() << "no card of the user's " << text_of(card) << " is shown";
        testing::AssertionResult ok = user.click(user.main(), {xs[(size_t)k] + strip / 2, y});
        if (!ok)
            return ok;
        if (pump_until([&] { return times_sent(server, hex) > before; }, 5000)) {
            take_out(held, card);
            return testing::AssertionSuccess();
        }
    }
    return testing::AssertionFailure() << "clicks on " << text_of(card) << " did not play it";
}

// The black ink of the running score ("We: 0", "They: 0") in its yellow
// box under the board's box at the top left; -1 when no such box is drawn.
int running_score_ink(const TestPixels &p)
{
    const TestBox *score = nullptr;
    const std::vector<TestBox> boxes = test_colour_boxes(p, RGB(225, 225, 64), 0, 30, 20);
    for (const TestBox &b : boxes)
        if (b.right < p.width() / 4 && b.bottom < p.height() / 3 && (!score || b.top > score->top))
            score = &b;
    if (!score)
        return -1;
    int ink = 0;
    for (int y = score->top; y < score->bottom; y++)
        for (int x = score->left; x < score->right; x++)
            ink += p.at(x, y) == RGB(0, 0, 0);
    return ink;
}

// The server's part of the auction: the user's 7NT (level 7 + 1, notrump
// 0 + 1), then each robot's pass as its seat's action, each sent back.
std::string practice_auction_script()
{
    std::string s = "expect 0701080100 120000\nsend " + t("|mb|7N|") + "\n";
    for (int seat : {2, 3, 4})
        s += "expect 0f7a0c03" + hex_byte(seat) + kCallPass + " 60000\nsend " + t("|mb|p|") + "\n";
    return s;
}

// The user deals: 7NT with two clicks in the bidding box.
testing::AssertionResult bid_seven_notrump(UserJourney &user, const WireServer &server)
{
    BiddingBoxCells box;
    if (!UserJourney::wait_until([&] { return (box = shown_bidding_box(user)).levels.size() == 7; }, 30000))
        return testing::AssertionFailure() << "the bidding box with seven levels is not open for the dealer";
    testing::AssertionResult ok = online_steps::press(user, box.levels.back());
    if (!ok)
        return ok;
    if (!UserJourney::wait_until([&] { return (box = shown_bidding_box(user)).strains.size() == 5; }, 5000))
        return testing::AssertionFailure() << "no strains after the level";
    if (!(ok = online_steps::press(user, box.strains.back())))
        return ok;
    if (!pump_until([&] { return sent_hex(server, "0701080100"); }, 20000))
        return testing::AssertionFailure() << "7NT not sent";
    return testing::AssertionSuccess();
}

// The scripted server started, the program started against it, the
// practice table opened with three robots and 7NT bid by the user.
testing::AssertionResult open_table_and_bid_seven_notrump(UserJourney &user, WireServer &server,
                                                          const std::string &script)
{
    if (!server.start(script, 290))
        return testing::AssertionFailure() << "the scripted server did not start";
    user.use_loopback_service(server.port());
    if (!user.start(""))
        return testing::AssertionFailure() << "Corvane.exe did not start";
    testing::AssertionResult ok = open_practice_table(user, server);
    return ok ? bid_seven_notrump(user, server) : ok;
}

// The user's cards among the first `count` steps, his own and dummy's,
// each clicked once the server's probe before it ('a' on) came back;
// before(i) runs just before the click of step i (may be null). The steps
// before `from` were played already: their cards are out of the hands and
// their probes counted.
testing::AssertionResult play_user_cards(UserJourney &user, const WireServer &server,
                                         const std::vector<Step> &steps, size_t count,
                                         const std::function<void(size_t)> &before = nullptr, size_t from = 0)
{
    std::vector<Card> south = shown_order(kPracticeHands[0], 0), north = shown_order(kPracticeHands[2], 0);
    char id = 'a';
    for (size_t i = 0; i < count && i < steps.size(); i++) {
        const Step &step = steps[i];
        if (step.seat != 1 && step.seat != 3)
            continue;
        const char probe_id = id++;
        if (i < from) {
            take_out(step.seat == 1 ? &south : &north, step.card);
            continue;
        }
        if (!pump_until([&] { return echoed(server, probe_id); }, 90000))
            return testing::AssertionFailure() << "the calls and cards before the user's " << text_of(step.card)
                                               << " (card " << i + 1
                                               << ") not handled; the client sent: " << describe(messages(server));
        if (before)
            before(i);
        testing::AssertionResult ok = step.seat == 1 ? play_own_card(user, server, &south, step.card)
                                                     : play_dummy_card(user, server, &north, step.card);
        if (!ok)
            return ok << " (card " << i + 1 << ")";
    }
    return testing::AssertionSuccess();
}

} // namespace

// The user plays a whole practice board with three robots: he deals and
// bids 7NT with the bidding box; West's, North's and East's robots pass,
// each sent as that seat's action; West's robot leads and East's follows,
// and the user clicks his own cards and dummy's (North's, his robot
// partner's, which the robot leaves to the declarer). The server sends
// every call and card back as the table's deal text. After the thirteenth
// trick the board ends with 7NT made and its score shown. Catches: a robot
// call or card not sent, sent for the wrong seat or not as the robot's
// (every byte is expected); the robot playing dummy's cards for the
// declarer; the robot left waiting after the user's call or card (the
// board stalls); the board not ending after the last card.
TEST(RobotJourney, PracticeBoardWithThreeRobotsPlayedToItsScore)
{
    int ns_tricks = 0;
    const std::vector<Step> steps = play_steps(kPracticeHands, kPracticePlay, 2, 0, &ns_tricks);
    ASSERT_EQ(52u, steps.size()) << "the fixed play breaks a rule";
    ASSERT_EQ(13, ns_tricks);

    UserJourney user("robot_board");
    ASSERT_TRUE(user.installed());
    std::string script = practice_table_script('1', kPracticeHands) + practice_auction_script();
    script += practice_play_script(steps);
    // The last card is in; the client then says it is ready for the next
    // board (checked on the recording: it may come before the probe's answer).
    script += "send " + probe('Z') + "\n" + expect_answer('Z') + "sleep 3000\nclose\n";
    WireServer server("robot_board");
    ASSERT_TRUE(open_table_and_bid_seven_notrump(user, server, script));

    // The robots pass and West's leads; then the user's cards.
    int ink_before = -1;
    ASSERT_TRUE(play_user_cards(user, server, steps, steps.size(), [&](size_t i) {
        if (i == 1) {
            user.wait_settled(2000);
            EXPECT_TRUE(user.save("lead"));
            ink_before = running_score_ink(user.shot());
        } else if (i == 27) {
            user.wait_settled(2000);
            EXPECT_TRUE(user.save("play"));
        }
    }));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'Z'); }, 30000)) << "the last trick not handled";
    // 7NT made, nobody vulnerable: 1520 for North-South, "We: 1520" where
    // "We: 0" stood, three digits more of ink.
    ASSERT_GT(ink_before, 0) << "no running score during the play";
    int ink_after = -1;
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return (ink_after = running_score_ink(user.shot())) > ink_before + 30; }, 15000))
        << "the running score did not change after the board: ink " << ink_before << " then " << ink_after;
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("score"));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "08ff00"); }, 60000))
        << "the table waits after the last trick: the ready message not sent";
    EXPECT_EQ("ok", server.result(60000));
}

// After the first trick, won by dummy, the user claims the twelve tricks
// left with the toolbar's Claim button and the claim dialog's Claim: the
// robot program judges the claim against its two robot defenders and
// accepts it, the client sends the claim to the server as the dialog does
// (8, twelve + 1, TAB, thirteen in all + 1), the server's acceptance comes
// back and the board ends with 7NT made. Catches: a claim at a robot table
// that the robot never judges, an accepted claim never sent (the table
// waits for ever behind the robot's wait box), the claim's counts off.
TEST(RobotJourney, PracticeBoardClaimedAgainstTheRobots)
{
    int ns_tricks = 0;
    const std::vector<Step> steps = play_steps(kPracticeHands, kPracticePlay, 2, 0, &ns_tricks);
    ASSERT_EQ(52u, steps.size()) << "the fixed play breaks a rule";

    UserJourney user("robot_claim");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("robot_claim.go");
    const std::vector<Step> first_trick(steps.begin(), steps.begin() + 4);
    std::string script = practice_table_script('1', kPracticeHands) + practice_auction_script();
    script += practice_play_script(first_trick);
    script += "send " + probe('C') + "\n" + expect_answer('C');
    // The claim, and the server's word that it stands (8, 254).
    script += "expect 080d090e00 120000\nsend 08fe " + probe('Z') + "\n" + expect_answer('Z') +
              "wait_file robot_claim.go 60000\nclose\n";
    WireServer server("robot_claim");
    ASSERT_TRUE(open_table_and_bid_seven_notrump(user, server, script));
    ASSERT_TRUE(play_user_cards(user, server, first_trick, first_trick.size()));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 60000)) << "the first trick not handled";

    // Dummy won the trick and is on lead: the user claims the rest.
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(CMD_CLAIM); }, 20000))
        << "the Claim button is greyed with the user's side on lead";
    ASSERT_TRUE(user.click_toolbar(CMD_CLAIM));
    HWND dialog = user.wait_window("#32770", "Claim", 20000);
    ASSERT_NE(nullptr, dialog) << "no claim dialog; windows: " << user.windows();
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("claim"));
    ASSERT_TRUE(lobby_steps::press(user, dialog, IDOK, true));
    ASSERT_TRUE(pump_until([&] { return sent_hex(server, "080d090e00"); }, 60000))
        << "the claim the robot judged was not sent; the client sent: " << describe(messages(server));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'Z'); }, 30000)) << "the claim's acceptance not handled";
    // The hand ends there: no claim is offered any more, and the table
    // shows the claim accepted and the contract made, +1520.
    EXPECT_TRUE(UserJourney::wait_until([&] { return !user.toolbar_enabled(CMD_CLAIM); }, 10000))
        << "the Claim button is still offered after the claim was accepted";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("score"));
    std::ofstream(go) << "1";
    EXPECT_EQ("ok", server.result(60000));
}

namespace {

// Four boards in a row at the practice table. The user sits South; the
// robots play West, North and East. plan: the user's calls in turn ("7N",
// "3N"; a bid no longer sufficient, and every call after the plan, is a
// pass). claim: 0 none; 1 the rest claimed at the first trick his side
// leads, which the robot accepts; 2 the same claim, more than his side can
// take, which the robot refuses, and the board is played out.
struct PracticeBoard {
    char dealer;
    char vulnerable;
    const char *hands[4];
    std::vector<std::string> plan;
    int claim;
};

const PracticeBoard kFourBoards[4] = {
    // East holds the two black aces, West only red cards: North and South
    // win the first trick whatever West leads, and then still lose a trick
    // to an ace, for North has no way to South's hand nor South to North's.
    // The user bids 7NT and claims the rest all the same; refused, the
    // board is played out.
    {'1', 'n', {"SHDAKQJT98CKQJT98", "SH8765432D765432C", "SKQJT987HAKQJT9DC", "SA65432HDCA765432"}, {"7N"}, 2},
    // The user and North hold every winner: 7NT, claimed after trick 1;
    // the boards after it are bid and played on.
    {'1', 'o', {"SHDAKQJT98CAKQJT9", "S765H876D765C8765", "SAKQJT98HAKQJT9DC", "S432H5432D432C432"}, {"7N"}, 1},
    // North and South hold the aces and kings, East and West the long
    // suits below them: 3NT, played out to the last card; the robots win
    // what the user's low cards give away.
    {'1', 'e', {"SHDAK5432CAK65432", "SQJT987HQJT9876DC", "SAK65432HAK5432DC", "SHDQJT9876CQJT987"}, {"3N"}, 0},
    // Ten points in every hand, all flat: four passes.
    {'1', 'b', {"SAT98HKT9DQT9CJT9", "SJ76HA876DK87CQ87", "SQ54HJ54DA654CK65", "SK32HQ32DJ32CA432"}, {}, 0},
};

// The score of a board for North-South by the rules of total points:
// result "LEVEL STRAIN DECLARER DOUBLED TRICKS" (the declaring side's
// tricks, doubled 0, 1 or 2 for redoubled), or "passed".
int north_south_score(const std::string &result, char vulnerable)
{
    if (result.rfind("passed", 0) == 0)
        return 0;
    int level = 0, declarer = 0, doubled = 0, tricks = 0;
    char strain = 0;
    if (sscanf(result.c_str(), "%d %c %d %d %d", &level, &strain, &declarer, &doubled, &tricks) != 5)
        return -99999;
    const bool ns = declarer % 2 == 1;
    const bool vul = vulnerable == 'b' || vulnerable == (ns ? 'n' : 'e');
    const int need = level + 6;
    int score = 0;
    const int factor = doubled == 2 ? 4 : doubled == 1 ? 2 : 1;
    if (tricks >= need) {
        const int per = strain == 'C' || strain == 'D' ? 20 : 30;
        const int contract = (per * level + (strain == 'N' ? 10 : 0)) * factor;
        score = contract + (contract >= 100 ? (vul ? 500 : 300) : 50);
        if (level == 6)
            score += vul ? 750 : 500;
        if (level == 7)
            score += vul ? 1500 : 1000;
        if (doubled)
            score += 50 * doubled;
        const int over = tricks - need;
        score += doubled ? over * (vul ? 200 : 100) * doubled : over * per;
    } else {
        const int down = need - tricks;
        if (!doubled) {
            score = -down * (vul ? 100 : 50);
        } else {
            int undoubled = 0;
            for (int i = 1; i <= down; i++)
                undoubled += vul ? (i == 1 ? 200 : 300) : (i == 1 ? 100 : i <= 3 ? 200 : 300);
            score = -undoubled * (doubled == 2 ? 2 : 1);
        }
    }
    return ns ? score : -score;
}

// The rules' own examples: catches a slip in the scoring the journey
// checks the table by.
TEST(RobotJourneyScoring, TotalPointsOfABoard)
{
    EXPECT_EQ(1520, north_south_score("7 N 1 0 13", 'o'));
    EXPECT_EQ(720, north_south_score("3 N 1 0 13", 'b'));  // 100 + 500 + 4 x 30
    EXPECT_EQ(-100, north_south_score("7 N 1 0 12", 'n'));
    EXPECT_EQ(-50, north_south_score("7 N 1 0 12", 'e'));
    EXPECT_EQ(-100, north_south_score("7 N 1 1 12", 'o'));
    EXPECT_EQ(-200, north_south_score("7 N 1 1 12", 'b'));
    EXPECT_EQ(-2210, north_south_score("7 S 2 0 13", 'e')); // West's grand slam, vulnerable: 210 + 500 + 1500
    EXPECT_EQ(-500, north_south_score("4 H 1 1 7", 'o'));   // doubled, not vulnerable, three down: 100 + 200 + 200
    EXPECT_EQ(-800, north_south_score("4 H 1 1 7", 'n'));   // vulnerable: 200 + 300 + 300
    EXPECT_EQ(-760, north_south_score("2 D 4 2 9", 'o'));   // redoubled: 160 + 300 + 100 + one over 200
    EXPECT_EQ(90, north_south_score("1 N 3 0 7", 'e'));     // a part score: 40 + 50
    EXPECT_EQ(0, north_south_score("passed", 'b'));
}

struct Turn {
    std::string id, phase, extra;
    int seat = 0;
};

// The scripted server's word on the turn now the user's (the file beside
// its script).
Turn read_turn()
{
    Turn t;
    std::ifstream f("turn");
    f >> t.id >> t.seat >> t.phase >> t.extra;
    return t;
}

std::string read_result(int board)
{
    std::ifstream f("board" + std::to_string(board) + ".result");
    std::string line;
    std::getline(f, line);
    return line;
}

// The probe with a text id (the server's turn ids, "b01" on) came back.
bool echoed_text(const WireServer &server, const std::string &id)
{
    return sent(server, std::string("\x0f" "p\x03", 3) + id + std::string(1, '\0'));
}

// The claims the client sent: 8, tricks + 1, TAB, ...
size_t claims_sent(const WireServer &server)
{
    const std::vector<std::string> all = messages(server);
    return (size_t)std::count_if(all.begin(), all.end(),
                                 [](const std::string &m) { return m.size() >= 4 && m[0] == 8 && m[2] == 9; });
}

std::string probe_text(const std::string &id)
{
    return "0f7002" + hex_of_text(id) + "00";
}

// The card the user's clicks take for the seat: the lowest of the suit led
// when it holds one, else the lowest of its longest suit.
Card card_to_play(const std::vector<Card> &held, int led)
{
    int count[5] = {};
    for (Card c : held)
        count[c.suit]++;
    int suit = led >= 1 && led <= 4 && count[led] ? led : 0;
    if (!suit)
        for (int s = 1; s <= 4; s++)
            if (count[s] > count[suit])
                suit = s;
    Card lowest{suit, 15};
    for (Card c : held)
        if (c.suit == suit && c.rank < lowest.rank)
            lowest = c;
    return lowest;
}

// The running score box's lines read as the texts, in one of the faces the
// table may write it in (a few pixels of the glyphs' edges may differ).
bool score_box_reads(const TestPixels &p, const std::string &we, const std::string &they)
{
    const TestBox *score = nullptr;
    const std::vector<TestBox> boxes = test_colour_boxes(p, RGB(225, 225, 64), 0, 30, 20);
    for (const TestBox &b : boxes)
        if (b.right < p.width() / 4 && b.bottom < p.height() / 3 && (!score || b.top > score->top))
            score = &b;
    if (!score)
        return false;
    const RECT r = {score->left + 1, score->top + 1, score->right - 1, score->bottom - 1};
    auto inked_row = [&](int y) {
        for (int x = r.left; x < r.right; x++)
            if (journey_dark(p.at(x, y)))
                return true;
        return false;
    };
    std::vector<JourneyInk> lines;
    for (int y = r.top; y < r.bottom;) {
        if (!inked_row(y)) {
            y++;
            continue;
        }
        int end = y;
        while (end < r.bottom && inked_row(end))
            end++;
        int left = r.right, right = -1;
        for (int yy = y; yy < end; yy++)
            for (int x = r.left; x < r.right; x++)
                if (journey_dark(p.at(x, yy)))
                    left = std::min(left, x), right = std::max(right, x);
        JourneyInk ink;
        ink.w = right - left + 1, ink.h = end - y;
        ink.on.resize((size_t)ink.w * ink.h);
        for (int yy = 0; yy < ink.h; yy++)
            for (int x = 0; x < ink.w; x++)
                ink.on[(size_t)yy * ink.w + x] = journey_dark(p.at(left + x, y + yy));
        lines.push_back(ink);
        y = end;
    }
    if (lines.size() != 2)
        return false;
    auto reads = [](const JourneyInk &line, const std::string &text) {
        for (int height = 8; height <= 28; height++)
            for (int weight : {400, 700})
                if (journey_ink_matches(journey_rendered_ink(text, height, weight, RGB(225, 225, 64)), line))
                    return true;
        return false;
    };
    return reads(lines[0], we) && reads(lines[1], they);
}

testing::AssertionResult running_score_reads(UserJourney &user, int we, int they)
{
    const std::string we_text = "We: " + std::to_string(we), they_text = "They: " + std::to_string(they);
    if (UserJourney::wait_until([&] { return score_box_reads(user.shot(), we_text, they_text); }, 10000))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the running score does not read " << we_text << ", " << they_text;
}

// The user's call for the turn: the plan's next bid while it is still
// sufficient, else a pass; made with clicks in the bidding box.
testing::AssertionResult make_planned_call(UserJourney &user, const WireServer &server, const Turn &turn,
                                           const PracticeBoard &board, size_t *planned)
{
    std::string call = "p";
    if (*planned < board.plan.size()) {
        call = board.plan[(*planned)++];
        // Only the opening bids of the plan are made: over a bid, a pass.
        if (turn.extra != "-")
            call = "p";
    }
    BiddingBoxCells box;
    if (!UserJourney::wait_until([&] { return !(box = shown_bidding_box(user)).pass.empty(); }, 30000))
        return testing::AssertionFailure() << "the bidding box is not open on the user's turn " << turn.id;
    if (call == "p") {
        const size_t passes = times_sent(server, kCallPass);
        testing::AssertionResult ok = online_steps::press(user, box.pass[0]);
        if (!ok)
            return ok;
        if (!pump_until([&] { return times_sent(server, kCallPass) > passes; }, 20000))
            return testing::AssertionFailure() << "the user's pass not sent";
        return testing::AssertionSuccess();
    }
    const int level = call[0] - '0';
    const size_t bids = times_sent(server, "0701" + hex_byte(level + 1) + "0100");
    if ((int)box.levels.size() != 7)
        return testing::AssertionFailure() << "the box shows " << box.levels.size() << " levels to open with";
    testing::AssertionResult ok = online_steps::press(user, box.levels[(size_t)level - 1]);
    if (!ok)
        return ok;
    if (!UserJourney::wait_until([&] { return (box = shown_bidding_box(user)).strains.size() == 5; }, 5000))
        return testing::AssertionFailure() << "no strains after the level";
    if (!(ok = online_steps::press(user, box.strains.back())))
        return ok;
    // 7, 1, level + 1, notrump 0 + 1.
    const std::string bid = "0701" + hex_byte(level + 1) + "0100";
    if (!pump_until([&] { return times_sent(server, bid) > bids; }, 20000))
        return testing::AssertionFailure() << call << " not sent";
    return testing::AssertionSuccess();
}

// The toolbar's Claim and the claim dialog's Claim: the rest of the tricks.
testing::AssertionResult claim_the_rest(UserJourney &user, const std::string &picture)
{
    if (!UserJourney::wait_until([&] { return user.toolbar_enabled(CMD_CLAIM); }, 20000))
        return testing::AssertionFailure() << "the Claim button is greyed with the user's side on lead";
    testing::AssertionResult ok = user.click_toolbar(CMD_CLAIM);
    if (!ok)
        return ok;
    HWND dialog = user.wait_window("#32770", "Claim", 20000);
    if (!dialog)
        return testing::AssertionFailure() << "no claim dialog; windows: " << user.windows();
    user.wait_settled(1000);
    user.save(picture);
    return lobby_steps::press(user, dialog, IDOK, true);
}

// One board at the practice table, played by the user as the scripted
// server's turns come (see the board command of the scripted server):
// calls by the plan, the cards his clicks take, and the claim of the board's
// kind (3: the robot program ends while it judges the claim). done: the id
// of the last turn handled, kept from board to board.
testing::AssertionResult play_practice_board(UserJourney &user, WireServer &server, const PracticeBoard &board,
                                             int board_number, std::string *done)
{
    const std::string number = std::to_string(board_number);
    std::vector<Card> south = shown_order(board.hands[0], 0), north = shown_order(board.hands[2], 0);
    size_t planned = 0;
    bool claimed = false;
    const DWORD start = GetTickCount();
    for (;;) {
        if (echoed_text(server, "r" + number))
            return testing::AssertionSuccess();
        const Turn turn = read_turn();
        if (turn.id.empty() || turn.id == *done || !echoed_text(server, turn.id)) {
            const std::string result = server.result(0);
            if (result.rfind("fail", 0) == 0)
                return testing::AssertionFailure() << "board " << number << ": " << result;
            if (GetTickCount() - start > 240000)
                return testing::AssertionFailure() << "board " << number << " did not end";
            pump_until([] { return false; }, 100);
            continue;
        }
        if (turn.phase == "auction") {
            testing::AssertionResult ok = make_planned_call(user, server, turn, board, &planned);
            if (!ok)
                return ok << " (board " << number << ")";
            *done = turn.id;
            continue;
        }
        if (board.claim && !claimed && turn.extra == "-") {
            claimed = true;
            const size_t claims_before = claims_sent(server);
            testing::AssertionResult ok = claim_the_rest(user, "board" + number + "_claim");
            if (!ok)
                return ok << " (board " << number << ")";
            if (board.claim == 1) {
                *done = turn.id; // the server ends the board
                continue;
            }
            // Refused, or the robot program gone: the wait ends, the board
            // goes on and no claim was sent.
            if (!UserJourney::wait_until(
                    [&] { return IsWindowEnabled(user.main()) && user.toolbar_enabled(CMD_CLAIM); }, 30000))
                return testing::AssertionFailure() << "the table stays blocked after the claim; windows: "
                                                   << user.windows();
            user.wait_settled(1000);
            user.save("board" + number + (board.claim == 2 ? "_refused" : "_cancelled"));
            if (claims_sent(server) != claims_before)
                return testing::AssertionFailure() << "a claim the robot did not accept went to the server";
            if (board.claim == 3 && user.wait_window("#32770", "Error", 1000))
                return testing::AssertionFailure() << "the failure box came up for a claim cut off";
        }
        const int led = turn.extra == "-" ? 0 : (int)(strchr(kSuits + 1, turn.extra[0]) - kSuits);
        std::vector<Card> *held = turn.seat == 3 ? &north : &south;
        const Card card = card_to_play(*held, led);
        testing::AssertionResult ok = turn.seat == 3 ? play_dummy_card(user, server, held, card)
                                                     : play_own_card(user, server, held, card);
        if (!ok)
            return ok << " (board " << number << ", turn " << turn.id << ")";
        *done = turn.id;
    }
}

} // namespace

// Four practice boards in a row with three robots, as a user plays them:
// on each he calls with the bidding box and plays his cards, and dummy's
// when he declares, with clicks. Board 1: East holds the black aces, and
// North and South cannot reach each other; the user bids 7NT and claims
// the rest after the first trick all the same: the robot refuses, no claim reaches the server
// and he plays on to the last card; the running score box then shows the
// board's score. Board 2: every winner with the user and North: 7NT
// claimed after the first trick; the robot accepts, and the running score
// adds the claimed grand slam. Board 3: North and South hold the aces and
// kings, the robots the long suits: 3NT played out after the claim, the
// robots taking what the user's low cards give away, and the running score
// adds it. Board 4: ten points in every flat hand, passed out. The scripted server is the table: it
// checks every call and card against the rules (sufficient bids, doubles
// only of opponents, following suit, cards held, the seat on turn; a robot
// seat's action as 15 'z' 12 3 SEAT) and sends each back; the score of
// each board comes from the rules and the contract and tricks it recorded.
// Catches: an illegal robot call or card, one sent for the wrong seat or
// not as the robot's; the robots stalling on a later board (a run not
// started again); a refused claim sent or ending the board; the user's
// cards refused on the board after an accepted claim (its claim state left
// set); the claimed board missing from the running score, or any board's
// total not shown or wrong.
TEST(RobotJourney, FourPracticeBoardsWithThreeRobots)
{
    UserJourney user("robot_four");
    ASSERT_TRUE(user.installed());
    std::vector<std::string> go;
    for (int b = 1; b <= 4; b++) {
        go.push_back(fresh_go_file("board" + std::to_string(b) + ".go"));
        fresh_go_file("board" + std::to_string(b) + ".result");
    }
    fresh_go_file("turn");
    std::string script;
    for (int b = 0; b < 4; b++) {
        const PracticeBoard &board = kFourBoards[b];
        const std::string number = std::to_string(b + 1);
        if (b == 0)
            script += practice_table_script(board.dealer, board.hands, board.vulnerable);
        else
            script += "send " + t("||" + practice_deal(board.dealer, board.hands, b + 1, board.vulnerable)) +
                      " 063" + number + "\n";
        script += std::string("board board") + number + " " + board.dealer + " " +
                  board.hands[0] + "," + board.hands[1] + "," + board.hands[2] + "," + board.hands[3] +
                  " 280000\n";
        script += "send " + probe_text("r" + number) + "\nexpect " + probe_text("r" + number).replace(4, 2, "03") +
                  " 30000\nwait_file board" + number + ".go 60000\n";
    }
    script += "close\n";
    WireServer server("robot_four");
    ASSERT_TRUE(server.start(script, 290));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(open_practice_table(user, server));

    std::string done;
    int we = 0, they = 0;
    for (int b = 0; b < 4; b++) {
        ASSERT_TRUE(play_practice_board(user, server, kFourBoards[b], b + 1, &done));
        const std::string result = read_result(b + 1);
        const int score = north_south_score(result, kFourBoards[b].vulnerable);
        ASSERT_NE(-99999, score) << "board " << b + 1 << " result: " << result;
        we += std::max(score, 0);
        they += std::max(-score, 0);
        // Played out, claimed or passed: the running score box shows the
        // totals by the rules.
        EXPECT_TRUE(running_score_reads(user, we, they)) << "board " << b + 1 << " (" << result << ")";
        user.wait_settled(2000);
        EXPECT_TRUE(user.save("board" + std::to_string(b + 1) + "_end"));
        std::ofstream(go[(size_t)b]) << "1";
    }
    EXPECT_EQ("ok", server.result(60000));
}

// The robot program ends while it judges the user's claim (the robot's ini
// beside it asks for that way of failing: "exit on claim"). After the first
// trick the user claims the rest; the program ends without a verdict: the
// claim is cancelled, nothing is sent, no "The robot engine failed." box
// comes up, the table is usable again, and the user plays the board out:
// a new robot run plays East's and West's cards to the last trick.
// Catches: the claim left waiting for ever on a program that is gone; the
// pending claim forgotten by the run's end before the main thread sees the
// program end (the failure box instead of the cancelled claim); no robot
// for the rest of the board once its program ended; the new run told a
// story other than the board's (the auction, the vulnerability or the
// tricks so far), after which the robot passes or plays a card it does not
// hold.
TEST(RobotJourney, RobotProgramEndingDuringAClaimCancelsIt)
{
    int ns_tricks = 0;
    const std::vector<Step> steps = play_steps(kPracticeHands, kPracticePlay, 2, 0, &ns_tricks);
    ASSERT_EQ(52u, steps.size()) << "the fixed play breaks a rule";

    UserJourney user("robot_claim_cut");
    ASSERT_TRUE(user.installed());
    ASSERT_TRUE(set_robot_mode(user, "exit on claim"));
    const std::string go = fresh_go_file("robot_claim_cut.go");
    const std::vector<Step> first_trick(steps.begin(), steps.begin() + 4);
    std::string script = practice_table_script('1', kPracticeHands) + practice_auction_script();
    script += practice_play_script(first_trick);
    script += "send " + probe('C') + "\n" + expect_answer('C');
    // After the cancelled claim, the rest of the board, each robot card
    // the one the robot plays on this deal.
    script += practice_play_script(std::vector<Step>(steps.begin() + 4, steps.end()), 'c');
    script += "send " + probe('Z') + "\n" + expect_answer('Z') + "wait_file robot_claim_cut.go 60000\nclose\n";
    WireServer server("robot_claim_cut");
    ASSERT_TRUE(open_table_and_bid_seven_notrump(user, server, script));
    ASSERT_TRUE(play_user_cards(user, server, first_trick, first_trick.size()));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 60000)) << "the first trick not handled";

    ASSERT_TRUE(claim_the_rest(user, "claim"));
    ASSERT_TRUE(UserJourney::wait_until(
        [&] { return IsWindowEnabled(user.main()) && user.toolbar_enabled(CMD_CLAIM); }, 30000))
        << "the table stays blocked after the robot program ended; windows: " << user.windows();
    user.wait_settled(1000);
    EXPECT_TRUE(user.save("cancelled"));
    EXPECT_EQ(nullptr, user.wait_window("#32770", "Error", 1000)) << "the failure box came up for a cut-off claim";
    EXPECT_EQ(0u, claims_sent(server)) << "a claim the robot never judged went to the server";

    // The play goes on to the end of the board with the robot run again.
    ASSERT_TRUE(play_user_cards(user, server, steps, steps.size(), nullptr, 4));
    EXPECT_TRUE(pump_until([&] { return echoed(server, 'Z'); }, 30000)) << "the last trick not handled";
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("played_out"));
    std::ofstream(go) << "1";
    EXPECT_EQ("ok", server.result(60000));
}

// The robot program names a card its seat does not hold (the robot's ini
// asks for that once: "wrong card once"): West's robot leads the heart
// ace, which North holds. The table plays and sends nothing for it, starts
// the robot again from the table, and West's robot then leads the heart
// six as it does on this deal; the user plays the board out to 7NT made.
// Catches: a robot's card taken without a look at the table (the heart ace
// sent as West's, or shown); the run left waiting after a refused answer
// (the board stalls before the lead); a refused answer reported as a
// failed robot program.
TEST(RobotJourney, ACardTheRobotDoesNotHoldIsNotPlayed)
{
    int ns_tricks = 0;
    const std::vector<Step> steps = play_steps(kPracticeHands, kPracticePlay, 2, 0, &ns_tricks);
    ASSERT_EQ(52u, steps.size()) << "the fixed play breaks a rule";

    UserJourney user("robot_wrong_card");
    ASSERT_TRUE(user.installed());
    ASSERT_TRUE(set_robot_mode(user, "wrong card once"));
    const std::string go = fresh_go_file("robot_wrong_card.go");
    std::string script = practice_table_script('1', kPracticeHands) + practice_auction_script();
    script += practice_play_script(steps);
    script += "send " + probe('Z') + "\n" + expect_answer('Z') + "wait_file robot_wrong_card.go 60000\nclose\n";
    WireServer server("robot_wrong_card");
    ASSERT_TRUE(open_table_and_bid_seven_notrump(user, server, script));

    ASSERT_TRUE(play_user_cards(user, server, steps, steps.size(), [&](size_t i) {
        if (i == 1) {
            // West's lead is in: the heart six, never the heart ace.
            EXPECT_EQ(0u, times_sent(server, robot_card_message(2, card_of("HA"))))
                << "the card West does not hold was sent as his";
            EXPECT_EQ(nullptr, user.wait_window("#32770", "Error", 500)) << "a refused card reported as a failure";
            user.wait_settled(2000);
            EXPECT_TRUE(user.save("lead"));
        }
    }));
    EXPECT_TRUE(pump_until([&] { return echoed(server, 'Z'); }, 30000)) << "the last trick not handled";
    std::ofstream(go) << "1";
    EXPECT_EQ("ok", server.result(60000));
    EXPECT_NE(std::string::npos, user.debug_log().find("I play HA for seat 2 does not fit the table"))
        << "the robot's heart ace never came (the robot's ini not read?)";
}

// Robot programs that fail at once, as the robot's ini makes the practice
// robot fail: one that exits at once, one that writes no banner, one that
// writes binary garbage. North deals, so a robot is to call as soon as the
// deal is in; each time the table reports "The robot engine failed." in an
// "Error" box, which the user closes, and the table takes clicks again.
// A robot that writes a line of 100,000 characters before its prompt still
// bids: North's robot opens and East's passes. Catches: a hang on a robot
// that never answers, a failure not reported (the robots silently never
// play), garbage taken for an answer, a long line cutting the robot off.
TEST(RobotJourney, BrokenRobotProgramsAreReported)
{
    const char *hands[4] = {"S8764HJ32D543C432", "ST95HT54DA86CAT97", "SAK3HKQ98DQ72CK65", "SQJ2HA76DKJT9CQJ8"};
    for (const char *mode : {"exit at once", "no banner", "garbage", "long line"}) {
        SCOPED_TRACE(mode);
        std::string name = std::string("robot_broken_") + mode;
        std::replace(name.begin(), name.end(), ' ', '_');
        UserJourney user(name);
        ASSERT_TRUE(user.installed());
        ASSERT_TRUE(set_robot_mode(user, mode));
        const bool works = strcmp(mode, "long line") == 0;
        const std::string go = fresh_go_file(name + ".go");
        std::string script = practice_table_script('3', hands);
        if (works)
            script += "expect_start 0f7a0c030307010201 60000\nsend " + t("|mb|1N|") + "\nexpect 0f7a0c0304" +
                      std::string(kCallPass) + " 30000\n";
        script += "wait_file " + name + ".go 120000\nclose\n";
        WireServer server(name);
        ASSERT_TRUE(server.start(script, 200));
        user.use_loopback_service(server.port());
        ASSERT_NE(nullptr, user.start(""));
        ASSERT_TRUE(open_practice_table(user, server));
        if (works) {
            EXPECT_TRUE(pump_until([&] { return robot_calls(server) >= 2; }, 60000))
                << "the robot's calls after its long line did not come";
            EXPECT_EQ(nullptr, user.wait_window("#32770", "Error", 1000));
        } else {
            HWND box = user.wait_window("#32770", "Error", 30000);
            ASSERT_NE(nullptr, box) << "no failure box; windows: " << user.windows();
            user.wait_settled(1000);
            user.save("failed");
            EXPECT_EQ("The robot engine failed.", journey_box_text(box));
            ASSERT_TRUE(lobby_steps::press(user, box, IDOK, true));
            EXPECT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(user.main()) != 0; }, 10000))
                << "the table does not take clicks after the failure box";
            EXPECT_EQ(0, robot_calls(server)) << "a failed robot's output taken for a call";
        }
        std::ofstream(go) << "1";
        EXPECT_EQ("ok", server.result(60000));
    }
}
