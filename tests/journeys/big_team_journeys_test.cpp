// The big team tournament display: a new user with the right to manage it
// goes to the broadcasts, where the strip offers the display of the big
// team event under its title, and turns it on with "Watch Broadcast". The standings of the round
// robin show in the table area under the event's title, the control bar
// sits over the window; its buttons stop the rotation, turn to the scores
// of the running matches, to a match's scoreboard and back, and the Home
// key starts the rotation again. The management dialog opens from the
// toolbar, lists the event and its matches and jumps to the scores; the
// bar's board field shows one board across the matches and opens its deal
// from the broadcast match; Exit ends it all.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/tourney_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/journeys/vugraph_journey_steps.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;

const char kTitle[] = "Autumn Big Teams";
// The display's colours: the header band running and stopped, the title's
// yellow, the table's light grey.
const COLORREF kBand = RGB(48, 48, 207), kBandStopped = RGB(64, 64, 128), kYellow = RGB(224, 224, 32),
               kGrey = RGB(224, 224, 224);

// The strip's display slot: its green face (light in the page layout),
// rows with a run of 100 pixels or more; the middle of them.
bool green_slot(const TestPixels &shot, POINT *at)
{
    int top = -1, bottom = -1, left = 0, right = 0;
    for (int y = 60; y < shot.height(); y++) {
        int run = 0, best = 0, end = 0;
        for (int x = 0; x < shot.width(); x++) {
            const COLORREF c = shot.at(x, y);
            run = c == RGB(64, 255, 64) || c == RGB(128, 255, 128) ? run + 1 : 0;
            if (run > best) {
                best = run;
                end = x;
            }
        }
        // (its text breaks the runs of the rows it covers)
        if (best >= 100) {
            if (top < 0) {
                top = y;
                left = end - best + 1;
                right = end;
            }
            bottom = y;
        }
    }
    if (top < 0 || bottom - top < 10)
        return false;
    *at = {(left + right) / 2, (top + bottom) / 2};
    return true;
}

std::string data(int kind, const std::string &text)
{
    return "0f7602" + hex_byte(kind) + t(text) + "00";
}

std::string reply(int kind, int serial, const std::string &body)
{
    return data(kind, "x\t" + std::to_string(serial) + "\tskip\tOK\1" + body);
}

// The round robin's six teams in their order, with their scores.
const char *const kTeams[6] = {"Lions", "Tigers", "Bears", "Wolves", "Eagles", "Sharks"};
const char *const kScores[6] = {"61.50", "55", "55", "40.25", "33", "12"};

std::string standings()
{
    std::string body;
    for (int i = 0; i < 6; i++)
        body += std::string("\t") + kTeams[i] + "\t" + kTeams[i] + "\tOTHER\t" + kScores[i] + "\t0\1";
    return reply(2, 2, body);
}

// Three matches of sixteen boards: Lions-Tigers, Bears-Wolves,
// Eagles-Sharks, eight boards played.
std::string matches()
{
    std::string body;
    for (int m = 0; m < 3; m++) {
        const std::string a = kTeams[2 * m], b = kTeams[2 * m + 1];
        body += "\tm" + std::to_string(m + 1) + "\tx\t1\t16\t0\tx\t0\tx\1\t" + a + "\t" + a + "\tOTHER\t" +
                std::to_string(30 + m) + "\t8\1\t" + b + "\t" + b + "\tOTHER\t" + std::to_string(20 - m) +
                "\t8\1\1";
    }
    return reply(3, 3, body);
}

// A match's scoreboard: its two tables (the first team North-South at the
// first), and board 3 played at both: 4S made at the first, 4S one down
// at the second.
std::string scoreboard(int m, int serial)
{
    const std::string a = kTeams[2 * m], table1 = std::to_string(10 + 2 * m), table2 = std::to_string(11 + 2 * m);
    return reply(4, serial, "lead\1x\t" + table1 + "\t" + a + "\tx\tsa\twa\tna\tea\t" + table2 + "\t" +
                                kTeams[2 * m + 1] + "\tx\tsb\twb\tnb\teb\1\t3\t" + table1 + "\t4SN=\tx\tx\tx\1\t3\t" +
                                table2 + "\t4SS-1\tx\tx\tx\1");
}

// The broadcast match's text: boards 1 to 16, board 3 in the open room.
const char kMatchText[] = "vg|Autumn Big Teams,Round 2,I,1,16,Lions,0,Tigers,0|pn|sa,wa,na,ea|qx|o3,Board 3|"
                          "md|3SAKQJHAKQDAKQCAKQ,ST98HJT98DJT9CJT9,S765H765D8765C876,S432H432D432C5432|"
                          "ah|Board 3|";

// The login (alice, bob, a broadcast table), the display offered with its title and
// the right to manage it; the "Play Bridge!" page leads to the broadcasts,
// and the user's open request (serial 1) is awaited.
std::string opening()
{
    const std::string home = "CCPB\t0\t\t/play/index.list\t000000 FFFFFF\tTables, rooms and tournaments\t"
                             "Play Bridge!\n";
    const std::string play = "hdr\t\t000000 C0C0FF\tWhere+60\tTables+20\tPeople\n"
                             "CC\t0\t\tCC:tournamentlist\t000000 FFFFFF\tThis evening's events\tTournaments\n"
                             "CC\t0\t\tCC:vugraphmatchlist\t000000 FFFFFF\tWatch the experts\tBroadcasts\n"
                             "CC\t0\t\tCC:privclublist\t000000 FFFFFF\tThe service's rooms\tRooms\n";
    // One broadcast table (operator 400, channel 1 sent as 2) with its
    // header and the open room's four players.
    const int op = 400;
    std::string load = "send 01" + number(kMe) + " " + ::user(3, kBob, "bob") + " " + ::user(3, op, "vuop") + " " +
                       data(5, std::string("Yx") + kTitle) + " " + data(6, "Y");
    load += "\nsend 0901" + table_number(op) + "05d402 0f6402" + t("Autumn Big Teams,Round 2,O,x,x,Lions,x,Tigers");
    const char *seats_of[] = {"", "south", "west", "north", "east"};
    for (int seat = 1; seat <= 4; seat++)
        load += " 0f6601" + hex_byte(seat) + "02" + t(seats_of[seat]) + "00";
    load += "\nsend " + file_in_three_chunks(96, "index.list", home) + " 1f01\n";
    const std::string seats = "send 0f760e0200 " + probe('1') + "\n" + expect_answer('1');
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats + "expect 0f7801" +
           t("list\t100\t/play/index.list") + "00 120000\n" + "send " + file_in_three_chunks(100, "index.list", play) +
           " " + probe('2') + "\n" + expect_answer('2') + "expect 0f760201" + t("1\t1\t-1") + "00 240000\n";
}

// The event's list: one round robin, group A.
std::string event_list()
{
    return reply(1, 1, std::string("L\ta\tb\t\1\topen\t") + kTitle + "\tx\tRound Robin\tRR\tx\ta\1\n");
}

// Once the user switches the display on: the event list, the standings,
// the matches and their scoreboards in one burst.
std::string script()
{
    return opening() + "send " + event_list() + " " + standings() + " " + matches() + " " + scoreboard(0, 5) + " " +
           scoreboard(1, 6) + " " + scoreboard(2, 7) + " " + data(8, kMatchText) + " " + probe('3') + "\n" +
           expect_answer('3') + "wait_file big_team.go 240000\nclose\n";
}

// The last page the program noted as drawn (its texts joined by "|").
std::string last_page(const UserJourney &user)
{
    const std::string log = user.debug_log(), mark = "page drawn: ";
    const size_t at = log.rfind(mark);
    if (at == std::string::npos)
        return "(no page drawn)";
    const size_t from = at + mark.size(), to = log.find_first_of("\r\n", from);
    return log.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

testing::AssertionResult shows(const UserJourney &user, const std::string &want)
{
    if (UserJourney::wait_until([&] { return last_page(user).find(want) != std::string::npos; }, 20000))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the page drawn is " << last_page(user) << "; wanted " << want;
}

// The score sheet's lines in the debug log (its rows and totals) show want
// within 20 seconds.
testing::AssertionResult sheet_shows(const UserJourney &user, const std::string &want)
{
    if (UserJourney::wait_until([&] { return user.debug_log().find(want) != std::string::npos; }, 20000))
        return testing::AssertionSuccess();
    const std::string log = user.debug_log();
    const size_t at = log.rfind("Score sheet totals");
    return testing::AssertionFailure() << "wanted " << want << "; the last totals: "
                                       << (at == std::string::npos ? "(none)" : log.substr(at, 80));
}

// A control of the bar clicked; the pointer rests off it.
testing::AssertionResult press_bar(UserJourney &user, HWND bar, int id)
{
    HWND button = dialog_control(bar, id, nullptr, nullptr);
    if (!button)
        return testing::AssertionFailure() << "no control " << id << " on the bar";
    return user.click_control(button);
}

// Pixels of colour c in the header band (the top 80 rows).
int in_band(const UserJourney &user, COLORREF c)
{
    const TestPixels shot = user.shot();
    RECT band = {0, 0, shot.width(), 80};
    return count_colour(shot, band, c);
}

} // namespace

// Catches: the display not offered in the broadcasts or not switched on by
// its click, no open request or one with the wrong serial, the standings
// not drawn with their ranks and scores (ties sharing a rank), the band or
// the title not in their colours, a control bar missing or whose buttons
// do not turn the pages, a stopped rotation not drawn dark, the management
// dialog not listing the event and its matches or not jumping to the
// scores, the board view not showing a board's results and IMPs, Exit not
// ending the display.
TEST(BigTeamJourney, TurnOnTheDisplayTurnItsPagesAndManageIt)
{
    UserJourney user("big_team");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("big_team.go");
    WireServer server("big_team");
    ASSERT_TRUE(server.start("listen 0\n" + script(), 300));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    std::vector<TestBox> rows;
    ASSERT_TRUE(tourney_steps::to_play_page(user, server, &rows)) << server.result(1000);

    // The broadcasts: the strip's green slot offers the display. (A click
    // lost while the live broadcast's ticker redraws the row is made again,
    // as a user who sees nothing happen clicks again.)
    bool in_broadcasts = false;
    for (int attempt = 0; attempt < 3 && !in_broadcasts; attempt++) {
        ASSERT_TRUE(user.click(user.main(), {rows[2].left + 40, rows[2].cy()}));
        user.rest(user.main(), {rows[2].cx(), 40});
        in_broadcasts = UserJourney::wait_until(
            [&] { return user.caption().find("Vugraph Theatre") != std::string::npos; }, 10000);
    }
    ASSERT_TRUE(in_broadcasts) << user.caption();
    POINT slot = {};
    ASSERT_TRUE(UserJourney::wait_until([&] { return green_slot(user.shot(), &slot); }, 20000))
        << "no display slot in the broadcasts' strip";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("offered"));

    // A click on the green slot ("Click for latest standings and scores
    // of: ...") switches it on: the event, its standings, matches and
    // scoreboards come in; the first page is the round robin's standings.
    ASSERT_TRUE(user.click(user.main(), slot));
    user.rest(user.main(), {5, 200});
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000))
        << "no data asked for; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    EXPECT_TRUE(sent(server, std::string("\x0fv\x02\x02" "1\t2\topen\ta\0", 15))) << "the standings asked for";
    EXPECT_TRUE(sent(server, std::string("\x0fv\x02\x04" "1\t5\tm1\0", 11))) << "the first scoreboard asked for";
    ASSERT_TRUE(shows(user, std::string(kTitle) + "|Provisional Rankings: Round Robin - Group A|"));
    EXPECT_TRUE(shows(user, "Lions|1|61.50|(8)|Tigers|2-3|55|(8)|Bears|2-3|55|(8)|Wolves|4|40.25|"));
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("standings"));
    EXPECT_GT(in_band(user, kBand), 1000) << "the header band";
    EXPECT_GT(in_band(user, kYellow), 50) << "the title's yellow";
    EXPECT_GT(count_colour(user.shot(), {0, 100, user.shot().width(), 400}, kGrey), 10000) << "the grey table";

    // The control bar, captioned with the display's title.
    HWND bar = user.wait_window("#32770", kTitle, 20000);
    ASSERT_NE(nullptr, bar) << user.windows();
    ASSERT_TRUE(press_bar(user, bar, 1501));
    EXPECT_TRUE(UserJourney::wait_until([&] { return journey_window_text(GetDlgItem(bar, 1501)) == "Go"; }, 10000));
    EXPECT_TRUE(UserJourney::wait_until([&] { return in_band(user, kBandStopped) > 1000; }, 10000))
        << "stopped: the band drawn dark";

    // Next: the scores of the running matches; next again: round to the
    // standings, since a manager's matches show no scoreboard until he
    // turns them on.
    ASSERT_TRUE(press_bar(user, bar, 1499));
    ASSERT_TRUE(shows(user, "Unofficial Scores: Round Robin - Group A|Lions|30|Tigers|20|(8)|Bears|31|Wolves|19|(8)|"
                            "Eagles|32|"));
    user.rest(user.main(), {5, 200});
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("scores"));
    ASSERT_TRUE(press_bar(user, bar, 1499));
    ASSERT_TRUE(shows(user, "Provisional Rankings: Round Robin - Group A|"));

    // The management dialog from the toolbar: the event, its three
    // matches; their scoreboards turned on; Scores jumps to the event's
    // scores.
    ASSERT_TRUE(user.click_toolbar(40128));
    HWND dialog = user.wait_window("#32770", "Big Team Tournament Management", 20000);
    ASSERT_NE(nullptr, dialog) << user.windows();
    HWND events = dialog_control(dialog, 1389, nullptr, nullptr), list = dialog_control(dialog, 1390, nullptr, nullptr);
    ASSERT_NE(nullptr, events);
    EXPECT_EQ(1, (int)SendMessageA(events, LB_GETCOUNT, 0, 0));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 1501))) << "no event chosen yet";
    ASSERT_TRUE(tourney_steps::click_line(user, events, 0));
    EXPECT_TRUE(UserJourney::wait_until([&] { return SendMessageA(list, LB_GETCOUNT, 0, 0) == 3; }, 10000));
    EXPECT_TRUE(lobby_steps::checked(dialog, 1487)) << "the standings are shown";
    EXPECT_EQ("20", journey_window_text(GetDlgItem(dialog, 1489)));
    EXPECT_EQ("9", journey_window_text(GetDlgItem(dialog, 1483)));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(GetDlgItem(dialog, 1501)) != 0; }, 10000));
    ASSERT_TRUE(lobby_steps::press(user, dialog, 1501));
    ASSERT_TRUE(tourney_steps::click_line(user, list, 0));
    EXPECT_TRUE(UserJourney::wait_until([&] { return lobby_steps::checked(dialog, 1493); }, 10000))
        << "the first match's scoreboard is on";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("management"));
    ASSERT_TRUE(lobby_steps::press(user, dialog, 4));
    ASSERT_TRUE(shows(user, "Unofficial Scores: Round Robin - Group A|"));
    ASSERT_TRUE(lobby_steps::press(user, dialog, 1, true));

    // Next: the first match's scoreboard; Prev. back to the scores.
    ASSERT_TRUE(press_bar(user, bar, 1499));
    ASSERT_TRUE(shows(user, "Unofficial Results: Round Robin - Group A|"));
    // The match on the team-match score sheet: 4S made for 420 at the
    // first table, one down for 50 at the second, 10 IMPs to the Lions.
    EXPECT_TRUE(sheet_shows(user, "Score sheet totals Lions 10, Tigers 0"));
    user.rest(user.main(), {5, 200});
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("scoreboard"));
    ASSERT_TRUE(press_bar(user, bar, 1498));
    ASSERT_TRUE(shows(user, "Unofficial Scores: Round Robin - Group A|"));

    // Home (from the bar, which hands the keys on): the standings again.
    ASSERT_TRUE(user.key(VK_HOME));
    ASSERT_TRUE(shows(user, "Provisional Rankings: Round Robin - Group A|"));

    // Board 3 across the matches: the first table's 4S made (420 to the
    // Lions), the second's one down (50 to the Lions), 10 IMPs.
    ASSERT_TRUE(lobby_steps::type_into(user, bar, 1502, "3"));
    ASSERT_TRUE(press_bar(user, bar, 1500));
    ASSERT_TRUE(shows(user, "Unofficial Results for Board 3 - Group A|Lions|Tigers|4| N| =| 420|4| S| -1| 50|10|"));
    // The board's deal from the broadcast match opens beside it.
    HWND movie = user.wait_window("#32770", "Bridge Movie", 20000);
    EXPECT_NE(nullptr, movie) << "the board's deal not opened: " << user.windows();
    user.rest(user.main(), {5, 200});
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("board"));

    // Exit: the display and its bar go, the broadcasts come back.
    ASSERT_TRUE(press_bar(user, bar, 1072));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(bar); }, 10000)) << "the bar stays";
    EXPECT_TRUE(UserJourney::wait_until([&] { return in_band(user, kBand) + in_band(user, kBandStopped) < 100; }, 10000))
        << "the display stays";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("off"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

namespace {

// A round robin of sixteen national teams, in the order of the standings
// with their scores as the server writes them (three tied at 70, two at
// 80.15); Iceland's country is not in the country list.
struct Team {
    const char *name, *code, *score;
};
const Team kNations[16] = {
    {"Norway", "NOR", "88.40"},      {"Italy", "ITA", "85"},         {"France", "FRA", "80.15"},
    {"Poland", "POL", "80.15"},      {"USA", "USA", "77"},           {"Netherlands", "NET", "74.5"},
    {"Sweden", "SWE", "70"},         {"Denmark", "DEN", "70"},       {"Brazil", "BRA", "70"},
    {"Germany", "GER", "66.12"},     {"United Kingdom", "UNK", "61"}, {"Australia", "AUS", "58.3"},
    {"Japan", "JAP", "55"},          {"Canada", "CAN", "49.70"},     {"Argentina", "ARG", "41"},
    {"Iceland", "ICE", "36.5"},
};
// Their ranks by the rules of a standings list: equal scores share a span.
const char *const kRanks[16] = {"1", "2", "3-4", "3-4", "5", "6", "7-9", "7-9", "7-9",
                                "10", "11", "12", "13", "14", "15", "16"};
// The round's eight matches: the first against the last, and so on in.
int side_team(int match, int side) { return side == 0 ? match : 15 - match; }
// Their scores so far, as the boards below give them (the home team's 60
// or 48 against 9; match 8 has played ten boards).
const int kMatchScores[8][2] = {{60, 9}, {48, 9}, {60, 9}, {9, 48}, {60, 9}, {48, 9}, {60, 9}, {37, 9}};
int played(int match) { return match == 7 ? 10 : 12; }

std::string standings16()
{
    std::string body;
    for (const Team &team : kNations)
        body += std::string("\t") + team.code + "\t" + team.name + "\t" + team.name + "\t" + team.score + "\t0\1";
    return reply(2, 2, body);
}

std::string matches16()
{
    std::string body;
    for (int m = 0; m < 8; m++) {
        body += "\tr5m" + std::to_string(m + 1) + "\tx\t1\t16\t0\tx\t0\tx\1";
        for (int side = 0; side < 2; side++) {
            const Team &team = kNations[side_team(m, side)];
            body += std::string("\t") + team.code + "\t" + team.name + "\t" + team.name + "\t" +
                    std::to_string(kMatchScores[m][side]) + "\t" + std::to_string(played(m)) + "\1";
        }
        body += "\1";
    }
    return reply(3, 3, body);
}

// The results of the boards played, first table and second. Board 5: 4H by
// North made with an overtrick at the first table (650 vulnerable), at the
// second one down by South in the even matches (100 more to the home
// team, 13 IMPs), made by North in the odd ones (620 back, 1 IMP).
const char *const kFirstTable[12] = {"4SN=", "3NS+1", "2HE-1", "PASS", "4HN+1", "1NW=",
                                     "3DS=", "4SE-2", "6NN=", "2SWX-1", "3CS+2", "5DE-1"};
const char *const kSecondTable[12] = {"4SS-1", "3NN=", "2HW=", "1CS+1", "4HS-1", "2NE-1",
                                      "3DN+1", "4SW-1", "3NS+3", "2SE=", "3CN+1", "5DW="};

// A match's scoreboard; in match 4 (Poland - Japan) Japan sits North-South
// at the first table, so Japan is the home team.
std::string scoreboard16(int m, int serial)
{
    const std::string table1 = std::to_string(101 + 2 * m), table2 = std::to_string(102 + 2 * m);
    const std::string home = kNations[side_team(m, m == 3 ? 1 : 0)].code;
    const std::string away = kNations[side_team(m, m == 3 ? 0 : 1)].code;
    std::string body = "lead\1x\t" + table1 + "\t" + home + "\tx\tS" + table1 + "\tW" + table1 + "\tN" + table1 +
                       "\tE" + table1 + "\t" + table2 + "\t" + away + "\tx\tS" + table2 + "\tW" + table2 + "\tN" +
                       table2 + "\tE" + table2 + "\1";
    for (int b = 1; b <= played(m); b++) {
        const std::string second = b == 5 && m % 2 ? "4HN=" : kSecondTable[b - 1];
        body += "\t" + std::to_string(b) + "\t" + table1 + "\t" + kFirstTable[b - 1] + "\tx\tx\tx\1";
        body += "\t" + std::to_string(b) + "\t" + table2 + "\t" + second + "\tx\tx\tx\1";
    }
    return reply(4, serial, body);
}

// The round robin of sixteen once the display is on: the event list, the
// standings (request 2), the match list (3); request 4 is the display's
// look ahead, and the eight scoreboards answer 5 to 12.
std::string script16()
{
    std::string burst = "send " + event_list() + " " + standings16() + " " + matches16();
    for (int m = 0; m < 8; m++)
        burst += " " + scoreboard16(m, 5 + m);
    return opening() + burst + " " + probe('3') + "\n" + expect_answer('3') +
           "wait_file big_team16.go 240000\nclose\n";
}

// The page texts drawn after the log's first `from` characters, in order.
std::vector<std::string> pages_since(const UserJourney &user, size_t from)
{
    const std::string log = user.debug_log(), mark = "page drawn: ";
    std::vector<std::string> pages;
    for (size_t at = log.find(mark, from); at != std::string::npos; at = log.find(mark, at + 1)) {
        const size_t begin = at + mark.size(), end = log.find_first_of("\r\n", begin);
        pages.push_back(log.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    }
    return pages;
}

// The pages drawn since `from` hold, in this order, pages beginning with
// each of the headings (others may come between).
testing::AssertionResult turns_through(const UserJourney &user, size_t from, const std::vector<std::string> &headings,
                                       DWORD ms)
{
    size_t reached = 0;
    auto check = [&] {
        reached = 0;
        for (const std::string &page : pages_since(user, from))
            if (reached < headings.size() && page.find(headings[reached]) != std::string::npos)
                reached++;
        return reached == headings.size();
    };
    if (UserJourney::wait_until(check, ms))
        return testing::AssertionSuccess();
    std::string seen;
    for (const std::string &page : pages_since(user, from))
        seen += "\n  " + page.substr(0, 120);
    return testing::AssertionFailure() << "the display did not turn to " << headings[reached] << "; pages drawn:"
                                       << seen;
}

const char kGroup[] = "Round Robin - Group A|";

// The heights of the black runs down the column x of the body (the left
// edges of the flags' frames there), top to bottom.
std::vector<int> black_runs(const TestPixels &shot, int x)
{
    std::vector<int> runs;
    int run = 0;
    for (int y = 81; y < 518 && y < shot.height(); y++) { // (518: the frame)
        if (shot.at(x, y) == RGB(0, 0, 0)) {
            run++;
        } else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run)
        runs.push_back(run);
    return runs;
}

// The bar shows on the screen: the window at the middle of its caption is
// the bar itself.
bool on_top(HWND bar)
{
    RECT r;
    if (!IsWindow(bar) || !IsWindowVisible(bar) || !GetWindowRect(bar, &r))
        return false;
    const POINT middle = {(r.left + r.right) / 2, r.top + 4};
    HWND at = WindowFromPoint(middle);
    return at == bar || IsChild(bar, at);
}

} // namespace

// Catches: F3 not switching the display on or off for a manager; the
// sixteen standings rows not all drawn with their ranks (ties sharing a
// span), scores and boards played; the scores page not showing the eight
// matches; the arrows, Home and Space not turning or pausing the pages;
// the bar's Stop not becoming Go; the management dialog's life spans not
// taken or its Standings, Scores and Match not jumping; the timer not
// turning standings to scores to a scoreboard; the scoreboard not loaded
// into the score sheet (home team first, its totals); F4 not showing one
// board across the matches on two pages with its IMPs, or a board nobody
// played starting the board view.
TEST(BigTeamJourney, SixteenTeamsTurnOnTheirTimerAndAnswerTheKeys)
{
    UserJourney user("big_team16");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("big_team16.go");
    WireServer server("big_team16");
    ASSERT_TRUE(server.start("listen 0\n" + script16(), 300));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    std::vector<TestBox> rows;
    ASSERT_TRUE(tourney_steps::to_play_page(user, server, &rows)) << server.result(1000);
    bool in_broadcasts = false;
    for (int attempt = 0; attempt < 3 && !in_broadcasts; attempt++) {
        ASSERT_TRUE(user.click(user.main(), {rows[2].left + 40, rows[2].cy()}));
        user.rest(user.main(), {rows[2].cx(), 40});
        in_broadcasts = UserJourney::wait_until(
            [&] { return user.caption().find("Vugraph Theatre") != std::string::npos; }, 10000);
    }
    ASSERT_TRUE(in_broadcasts) << user.caption();
    POINT slot = {};
    ASSERT_TRUE(UserJourney::wait_until([&] { return green_slot(user.shot(), &slot); }, 20000));

    // F3 switches the display on; the sixteen teams' standings in two
    // columns.
    ASSERT_TRUE(user.key(VK_F3));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000))
        << "no data asked for; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    EXPECT_TRUE(sent(server, std::string("\x0fv\x02\x04" "1\t12\tr5m8\0", 13))) << "the last scoreboard asked for";
    std::string table = std::string(kTitle) + "|Provisional Rankings: " + kGroup;
    for (int i = 0; i < 16; i++)
        table += std::string(kNations[i].name) + "|" + kRanks[i] + "|" + kNations[i].score + "|(" +
                 std::to_string(played(i < 8 ? i : 15 - i)) + ")|";
    ASSERT_TRUE(shows(user, table));
    HWND bar = user.wait_window("#32770", kTitle, 20000);
    ASSERT_NE(nullptr, bar) << user.windows();
    user.rest(user.main(), {5, 200});
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("standings"));

    // The arrows: the scores of the eight matches, and back.
    ASSERT_TRUE(user.key(VK_RIGHT));
    std::string scores = std::string("Unofficial Scores: ") + kGroup;
    for (int m = 0; m < 8; m++)
        scores += std::string(kNations[side_team(m, 0)].name) + "|" + std::to_string(kMatchScores[m][0]) + "|" +
                  kNations[side_team(m, 1)].name + "|" + std::to_string(kMatchScores[m][1]) + "|(" +
                  std::to_string(played(m)) + ")|";
    ASSERT_TRUE(shows(user, scores));
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("scores"));
    ASSERT_TRUE(user.key(VK_LEFT));
    ASSERT_TRUE(shows(user, std::string("Provisional Rankings: ") + kGroup));

    // Space pauses (the band dark) and runs again; the bar's Stop becomes
    // Go and back.
    ASSERT_TRUE(user.key(VK_SPACE));
    EXPECT_TRUE(UserJourney::wait_until([&] { return in_band(user, kBandStopped) > 1000; }, 10000)) << "paused";
    EXPECT_TRUE(UserJourney::wait_until([&] { return journey_window_text(GetDlgItem(bar, 1501)) == "Go"; }, 10000))
        << "paused by Space, the bar offers Go";
    ASSERT_TRUE(user.key(VK_SPACE));
    EXPECT_TRUE(UserJourney::wait_until([&] { return in_band(user, kBand) > 1000; }, 10000)) << "running";
    EXPECT_TRUE(UserJourney::wait_until([&] { return journey_window_text(GetDlgItem(bar, 1501)) == "Stop"; }, 10000));
    ASSERT_TRUE(press_bar(user, bar, 1501));
    EXPECT_TRUE(UserJourney::wait_until([&] { return journey_window_text(GetDlgItem(bar, 1501)) == "Go"; }, 10000));
    EXPECT_TRUE(UserJourney::wait_until([&] { return in_band(user, kBandStopped) > 1000; }, 10000));
    ASSERT_TRUE(press_bar(user, bar, 1501));
    EXPECT_TRUE(UserJourney::wait_until([&] { return journey_window_text(GetDlgItem(bar, 1501)) == "Stop"; }, 10000));

    // The management dialog: the pages of the standings and of the scores
    // stay one second (the shortest life), every scoreboard is turned on;
    // Standings, Scores and Match jump there.
    ASSERT_TRUE(user.click_toolbar(40128));
    HWND dialog = user.wait_window("#32770", "Big Team Tournament Management", 20000);
    ASSERT_NE(nullptr, dialog) << user.windows();
    HWND events = dialog_control(dialog, 1389, nullptr, nullptr), list = dialog_control(dialog, 1390, nullptr, nullptr);
    ASSERT_TRUE(tourney_steps::click_line(user, events, 0));
    ASSERT_TRUE(UserJourney::wait_until([&] { return SendMessageA(list, LB_GETCOUNT, 0, 0) == 8; }, 10000));
    ASSERT_TRUE(lobby_steps::type_into(user, dialog, 1489, "1"));
    ASSERT_TRUE(lobby_steps::type_into(user, dialog, 1495, "1"));
    ASSERT_TRUE(lobby_steps::press(user, dialog, 1501));
    ASSERT_TRUE(lobby_steps::press(user, dialog, 5));
    ASSERT_TRUE(shows(user, std::string("Provisional Rankings: ") + kGroup));
    ASSERT_TRUE(lobby_steps::press(user, dialog, 4));
    ASSERT_TRUE(shows(user, std::string("Unofficial Scores: ") + kGroup + "Norway|60|"));
    ASSERT_TRUE(tourney_steps::click_line(user, list, 3));
    ASSERT_TRUE(UserJourney::wait_until([&] { return lobby_steps::checked(dialog, 1493); }, 10000))
        << "Poland - Japan's scoreboard turned on";
    ASSERT_TRUE(lobby_steps::press(user, dialog, 1496));
    ASSERT_TRUE(shows(user, std::string("Unofficial Results: ") + kGroup));
    // Japan sat North-South at the first table: the home team, first on
    // the sheet; the match's twelve boards totalled in IMPs.
    EXPECT_TRUE(sheet_shows(user, "Score sheet totals Japan 48, Poland 9"));
    ASSERT_TRUE(lobby_steps::press(user, dialog, 1, true));
    user.rest(user.main(), {5, 200});
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("scoreboard"));

    // Home, then the timer: the standings and the scores one second each,
    // then the first match's scoreboard (twenty seconds), where Space stops.
    const size_t mark = user.debug_log().size();
    ASSERT_TRUE(user.key(VK_HOME));
    ASSERT_TRUE(turns_through(user, mark,
                              {std::string("Provisional Rankings: ") + kGroup, std::string("Unofficial Scores: ") + kGroup,
                               std::string("Unofficial Results: ") + kGroup},
                              30000));
    EXPECT_TRUE(sheet_shows(user, "Score sheet totals Norway 60, Iceland 9"));
    ASSERT_TRUE(user.key(VK_SPACE));
    EXPECT_TRUE(UserJourney::wait_until([&] { return in_band(user, kBandStopped) > 1000; }, 10000)) << "paused";

    // F4 and board 5: the first five matches, then the other three; 650
    // and 100 to the home team (13 IMPs) in the even matches, 650 against
    // 620 (30 points, 1 IMP) in the odd ones.
    EXPECT_TRUE(on_top(bar)) << "the bar over the display";
    ASSERT_TRUE(user.key(VK_F4));
    ASSERT_TRUE(vugraph_steps::answer(user, "Next board (for example o12 or c12)", "5"));
    ASSERT_TRUE(shows(user, "Unofficial Results for Board 5 - Group A|Norway|Iceland|4| N| +1| 650|4| S| -1| 100|13|"
                            "Italy|Argentina|4| N| +1| 650|4| N| =| 620|1|France|Canada|"));
    user.rest(user.main(), {5, 200});
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("board"));
    // Ten flags down the lines of 43 pixels, each 38 high in its frame.
    const std::vector<int> frames = black_runs(user.shot(), 9);
    EXPECT_EQ(std::vector<int>(10, 40), frames) << "the flags' frames at x 9";
    ASSERT_TRUE(user.key(VK_RIGHT));
    ASSERT_TRUE(shows(user, "Unofficial Results for Board 5 - Group A|Netherlands|United Kingdom|"));
    // A board nobody has played: the board view does not start again.
    ASSERT_TRUE(user.key(VK_F4));
    ASSERT_TRUE(vugraph_steps::answer(user, "Next board (for example o12 or c12)", "15"));
    ASSERT_TRUE(shows(user, std::string("Unofficial Results: ") + kGroup));

    // F3 again: the display and its bar go.
    ASSERT_TRUE(user.key(VK_F3));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(bar); }, 10000)) << "the bar stays";
    EXPECT_TRUE(UserJourney::wait_until([&] { return in_band(user, kBand) + in_band(user, kBandStopped) < 100; }, 10000))
        << "the display stays";
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
