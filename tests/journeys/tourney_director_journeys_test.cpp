// Running events: a user creates a pairs tournament from the tournament
// list and a team match from the team-match list (a refused entry first,
// each time, with nothing sent), then, as the director of her own running
// event, opens Tournament Management from the table toolbar, adjusts a
// score, seats a sit-out, edits the event and cancels it. Every request
// reaches the scripted server byte for byte.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/tourney_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;
using namespace tourney_steps;

const int kEvent = 11;
const int kTournamentCommand = 40128;
// The default scheme's colour of an event starting within the hour.
const COLORREF kSoon = RGB(128, 128, 255);

// A pairs event record (fields 0 to 37 after the id): hosted by host, in
// run state run (0 waiting, 1 running), 5 minutes before its start, 12 boards of 3 a round, 8 minutes
// a board, clocked, matchpoints, silent kibitzers, undo allowed, up to 40
// entries, a fee of 150 cents, chat for players and kibitzers, dummy not
// seeing the defenders.
std::string tourney(int id, const std::string &host, const std::string &name, const std::string &run)
{
    const std::vector<std::string> f = {
        host, "", "", name, "Twelve boards, matchpoints", "5",
        "1", "1", run, "Y", "Y", "Y", "", "", "", "8", "", "40", "0", "12", "", "3", "", "", "1", "0",
        "N", "", "", "", "", "", "", "150", "Y", "Y", "N", ""};
    std::string text = std::to_string(id);
    for (const std::string &s : f)
        text += "\t" + s;
    return "0f7501" + t(text);
}

// The server's creation options (category '1'): one without an input.
std::string creation_options()
{
    return "0f7514" + t("1\t5\t1\tRobots fill empty seats\t\t") + "00";
}

// The login with nine players on line and the records given, then the
// "Play Bridge!" page with rows for the tournaments, the team matches and
// the rooms. Probe '1' after the load, '2' after the page.
std::string login_script(const std::string &records)
{
    const std::string home = "CCPB\t0\t\t/play/index.list\t000000 FFFFFF\tTables, rooms and tournaments\t"
                             "Play Bridge!\n";
    const std::string play = "hdr\t\t000000 C0C0FF\tWhere+60\tTables+20\tPeople\n"
                             "CC\t0\t\tCC:tournamentlist\t000000 FFFFFF\tThis evening's events\tTournaments\n"
                             "CC\t0\t\tCC:teammatchlist\t000000 FFFFFF\tTeams of four\tTeam Matches\n"
                             "CC\t0\t\tCC:privclublist\t000000 FFFFFF\tThe service's rooms\tRooms\n";
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol", "fred", "gina", "hank", "ivy"};
    for (int i = 0; i < 8; i++)
        load += " " + ::user(3, kBob + i, names[i]);
    load += " " + creation_options();
    if (!records.empty())
        load += " " + records;
    load += "\nsend " + file_in_three_chunks(96, "index.list", home) + " 1f01\n";
    const std::string seats = "send 0f760e0200 " + probe('1') + "\n" + expect_answer('1');
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats +
           "expect 0f7801" + t("list\t100\t/play/index.list") + "00 120000\n" + "send " +
           file_in_three_chunks(100, "index.list", play) + " " + probe('2') + "\n" + expect_answer('2');
}

// The client's messages so far that start with the bytes of hex.
int sent_starting(const WireServer &server, const std::string &hex)
{
    std::string start;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        start += (char)std::stoi(hex.substr(i, 2), nullptr, 16);
    int n = 0;
    for (const std::string &m : lobby_steps::messages(server))
        if (m.compare(0, start.size(), start) == 0)
            n++;
    return n;
}

// A box with this caption answered with the button: its text.
std::string answer(UserJourney &user, const char *caption, int button)
{
    HWND box = user.wait_window("#32770", caption, 20000);
    if (!box)
        return "(no box)";
    const std::string text = journey_box_text(box);
    HWND owner = GetWindow(box, GW_OWNER);
    HWND control = dialog_control(box, button, nullptr, nullptr);
    for (int attempt = 0; control && attempt < 3 && IsWindow(box) && IsWindowVisible(box); attempt++) {
        user.click_control(control);
        UserJourney::wait_until([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 5000);
    }
    UserJourney::wait_until([&] { return !owner || IsWindowEnabled(owner); }, 10000);
    return text;
}

// The list the Play page's row leads to shown (rows: 1 tournaments, 2 team
// matches), the pointer rested off it.
testing::AssertionResult to_list(UserJourney &user, WireServer &server, size_t row)
{
    std::vector<TestBox> rows;
    testing::AssertionResult ok = to_play_page(user, server, &rows);
    if (!ok)
        return ok;
    if (rows.size() <= row)
        return testing::AssertionFailure() << "the page has no row " << row;
    if (!(ok = user.click(user.main(), {rows[row].cx(), rows[row].cy()})))
        return ok;
    user.rest(user.main(), {5, 40});
    if (!UserJourney::wait_until([&] { return lobby_steps::list_rows(user.shot()).size() != rows.size(); }, 20000))
        return testing::AssertionFailure() << "the page stayed";
    user.wait_settled(3000);
    return testing::AssertionSuccess();
}

HWND control(HWND dialog, int id)
{
    return dialog_control(dialog, id, nullptr, nullptr);
}

testing::AssertionResult fill(UserJourney &user, HWND dialog, int id, const std::string &text)
{
    HWND edit = control(dialog, id);
    if (!edit)
        return testing::AssertionFailure() << "no control " << id;
    return user.fill_field(edit, text);
}

// A dialog seen painted before its picture is taken: mostly its face, not
// the black of a window not yet drawn, and the same on two looks in a row
// (its controls all drawn).
bool painted(HWND dialog)
{
    std::vector<COLORREF> last;
    return UserJourney::wait_until(
        [&] {
            const TestPixels p = test_client_pixels(dialog);
            std::vector<COLORREF> now;
            int black = 0;
            for (int y = 2; y < p.height(); y += 4)
                for (int x = 2; x < p.width(); x += 4) {
                    now.push_back(p.at(x, y));
                    black += now.back() == RGB(0, 0, 0);
                }
            const bool same = !now.empty() && now == last && black * 2 < (int)now.size();
            last = now;
            return same;
        },
        10000);
}

std::string fields(const std::vector<std::string> &f)
{
    std::string s;
    for (size_t i = 0; i < f.size(); i++)
        s += (i ? "\t" : "") + f[i];
    return s;
}

} // namespace

// Catches: the list's create button pressable without the right to host
// or not opening "Create Tournament" with it, a board count of 2 accepted (or sent), a field of the creation missing,
// out of order or wrongly coded (the tilde kept in the name or dropped
// from the directors, the start not in minutes, Swiss not sent as clocked
// with 'S', the chosen option not as "id~value~", the defaults of the
// kibitzer, scoring and dummy choices wrong).
TEST(TourneyDirectorJourney, CreateAPairsTournamentFromTheList)
{
    UserJourney user("tourney_create");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("tourney_create.go");
    WireServer server("tourney_create");
    // 23 fields: name, description, directors, boards, undo, scoring,
    // kibitzers, clocked, boards a round, minutes a board, start, entries,
    // individual, 'A', options, movement, cut, type, fee, barometer, chat
    // for players, chat for kibitzers, dummy.
    const std::string created = fields({"Quick Pairs", "Twelve boards", "alice~bob", "12", "N", "B", "S", "Y", "3",
                                        "7", "75", "16", "N", "A", "5~~", "S", "", "", "150", "N", "Y", "N", "Y"});
    const std::string rights = fresh_go_file("tourney_rights.go");
    // The host rights ('u' 15) come once the user has tried the greyed
    // button.
    const std::string script = "listen 0\n" + login_script("") + "wait_file tourney_rights.go 240000\nsend 0f750f " +
                               probe('3') + "\n" + expect_answer('3') + "expect 0f750f" + t(created) +
                               "00 240000\nsend " + probe('4') + "\n" + expect_answer('4') +
                               "wait_file tourney_create.go 240000\nclose\n";
    ASSERT_TRUE(server.start(script, 300));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(to_list(user, server, 1)) << server.result(1000);
    EXPECT_TRUE(user.save("tourney_list"));

    // Back, Home, the list's page, then Create: greyed, and pressing it
    // does nothing, until the service gives the user the right to host.
    std::vector<TestBox> buttons;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (buttons = lobby_steps::nav_buttons(user.shot())).size() > 3; },
                                        10000));
    ASSERT_TRUE(user.click(user.main(), {buttons[3].cx(), buttons[3].cy()}));
    user.rest(user.main(), {5, 40});
    write_file(rights, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 60000)) << "the host rights not handled";
    EXPECT_EQ(nullptr, FindWindowA("#32770", "Create Tournament")) << "created without the right to host";
    HWND dialog = open_from_strip(user, 3, "Create Tournament");
    ASSERT_NE(nullptr, dialog) << "no set-up dialog; windows: " << user.windows();
    test_client_pixels(dialog);
    EXPECT_TRUE(user.save("create_tournament"));
    EXPECT_EQ("Create Tournament", journey_window_text(control(dialog, 6)));
    EXPECT_EQ("8", journey_window_text(control(dialog, 1116))) << "the boards' default";
    EXPECT_EQ("30", journey_window_text(control(dialog, 1127))) << "the start's default";

    ASSERT_TRUE(fill(user, dialog, 1118, "Quick~Pairs"));
    ASSERT_TRUE(fill(user, dialog, 1120, "Twelve boards"));
    ASSERT_TRUE(fill(user, dialog, 1122, "alice~bob"));
    ASSERT_TRUE(fill(user, dialog, 1116, "2"));
    ASSERT_TRUE(user.click_control(control(dialog, 6)));
    const std::string refusal = answer(user, "Error", IDOK);
    EXPECT_NE(std::string::npos, refusal.find("must be 3 to 64")) << refusal;
    EXPECT_EQ(0, sent_starting(server, "0f750f")) << "a refused event was sent";

    ASSERT_TRUE(fill(user, dialog, 1116, "12"));
    ASSERT_TRUE(fill(user, dialog, 1123, "3"));
    ASSERT_TRUE(fill(user, dialog, 1125, "7"));
    ASSERT_TRUE(fill(user, dialog, 1137, "1"));
    ASSERT_TRUE(fill(user, dialog, 1127, "15"));
    ASSERT_TRUE(fill(user, dialog, 1129, "16"));
    ASSERT_TRUE(fill(user, dialog, 1133, "150"));
    ASSERT_TRUE(lobby_steps::set_box(user, dialog, 1302, true));
    ASSERT_TRUE(lobby_steps::set_box(user, dialog, 1307, true));
    HWND options = control(dialog, 1340);
    ASSERT_NE(nullptr, options);
    ASSERT_EQ(1, (int)SendMessageA(options, LB_GETCOUNT, 0, 0)) << "the server's option not listed";
    ASSERT_TRUE(click_line(user, options, 0));
    EXPECT_TRUE(UserJourney::wait_until([&] { return SendMessageA(options, LB_GETSEL, 0, 0) > 0; }, 5000))
        << "the option not chosen";
    test_client_pixels(dialog);
    EXPECT_TRUE(user.save("create_tournament_filled"));
    ASSERT_TRUE(user.click_control(control(dialog, 6)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '4'); }, 60000))
        << "no tournament created; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    EXPECT_TRUE(IsWindow(dialog)) << "the dialog stays open after sending";
    ASSERT_TRUE(lobby_steps::press(user, dialog, IDCANCEL, true));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// Catches: the team-match list's create button not opening "Create Team
// Match", a player named in two seats (in another case) accepted or sent,
// the 19 fields of a team match wrong (seat order South, West, North, East
// of each team, IMPs and Allow kibitzers as the defaults).
TEST(TourneyDirectorJourney, CreateATeamMatchFromTheTeamMatchList)
{
    UserJourney user("teammatch_create");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("teammatch_create.go");
    WireServer server("teammatch_create");
    const std::string created = fields({"Friday Match", "Sixteen boards", "alice", "16", "N", "I", "Y", "Hawks",
                                        "bob", "erin", "dave", "carol", "Owls", "fred", "gina", "hank", "ivy", "N",
                                        "Y"});
    const std::string script = "listen 0\n" + login_script("") + "expect 0f750e" + t(created) +
                               "00 240000\nsend " + probe('3') + "\n" + expect_answer('3') +
                               "wait_file teammatch_create.go 240000\nclose\n";
    ASSERT_TRUE(server.start(script, 300));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(to_list(user, server, 2)) << server.result(1000);
    EXPECT_TRUE(user.save("teammatch_list"));
    HWND dialog = open_from_strip(user, 3, "Create Team Match");
    ASSERT_NE(nullptr, dialog) << "no team-match dialog; windows: " << user.windows();
    test_client_pixels(dialog);
    EXPECT_TRUE(user.save("create_teammatch"));
    EXPECT_EQ("Create Match", journey_window_text(control(dialog, 6)));

    ASSERT_TRUE(fill(user, dialog, 1118, "Friday Match"));
    ASSERT_TRUE(fill(user, dialog, 1120, "Sixteen boards"));
    ASSERT_TRUE(fill(user, dialog, 1122, "alice"));
    ASSERT_TRUE(fill(user, dialog, 1116, "16"));
    ASSERT_TRUE(fill(user, dialog, 1110, "Hawks"));
    ASSERT_TRUE(fill(user, dialog, 1112, "Owls"));
    // Team 1: North 1285, South 1287, East 1288, West 1286; team 2: North
    // 1101, South 1103, East 1102, West 1100.
    const struct {
        int edit;
        const char *name;
    } seats[] = {{1287, "bob"},  {1286, "erin"}, {1285, "dave"}, {1288, "carol"},
                 {1103, "fred"}, {1100, "gina"}, {1101, "hank"}, {1102, "BOB"}};
    for (const auto &s : seats)
        ASSERT_TRUE(fill(user, dialog, s.edit, s.name)) << s.name;
    ASSERT_TRUE(user.click_control(control(dialog, 6)));
    const std::string refusal = answer(user, "Error", IDOK);
    EXPECT_NE(std::string::npos, refusal.find("is already playing")) << refusal;
    EXPECT_EQ(0, sent_starting(server, "0f750e")) << "a refused match was sent";
    ASSERT_TRUE(fill(user, dialog, 1102, "ivy"));
    test_client_pixels(dialog);
    EXPECT_TRUE(user.save("create_teammatch_filled"));
    ASSERT_TRUE(user.click_control(control(dialog, 6)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 60000))
        << "no match created; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    ASSERT_TRUE(lobby_steps::press(user, dialog, IDCANCEL, true));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// Catches: the table toolbar's tournament button not opening Tournament
// Management for the event's host; the server's director functions not
// listed, Execute not greyed before a choice, its 128 request's fields
// wrong away from a table; a list file of 1 MB sent, or not refused with a
// clear error; an impossible result (14 tricks) sent; the adjusted result
// not normalised or its fields wrong; the sit-out word not sent as
// "sitout"; Show Substitutes not asking with the event's id; Edit
// Tournament not filled from the record, not reading "Modify", or its
// modification without the id or with fields that differ from the record;
// the event cancelled after fewer than two Yes answers or without its id.
TEST(TourneyDirectorJourney, DirectTheOwnRunningEvent)
{
    UserJourney user("tourney_director");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("tourney_director.go");
    WireServer server("tourney_director");
    const std::string id = std::to_string(kEvent);
    // 1 MB of acceptable names in the program's "lists" folder.
    const std::string lists = user.folder() / "lists";
    CreateDirectoryA(lists.c_str(), nullptr);
    const std::string big_list = lists + "\\field.txt";
    std::string names;
    for (int i = 0; names.size() < 1024 * 1024; i++)
        names += "player" + std::to_string(i % 10000) + "\r\n";
    write_file(big_list, names);
    // The record as the set-up dialog shows it again: its directors empty,
    // clocked (field 18 is 0) without Swiss or Survivor, started (its start
    // kept at 5 minutes), silent kibitzers, chat for both, dummy off, no
    // options chosen.
    const std::string modified = fields({"Quick Pairs", "Twelve boards, matchpoints", "", "12", "Y", "B", "S", "Y",
                                         "3", "8", "5", "40", "N", "A", "", "N", "", "", "150", "N", "Y", "Y", "N"});
    // The server's director functions for pairs events (category '2'): one
    // without an input, one that takes a list file of names.
    const std::string director_functions =
        "0f7514" + t("2\t7\t1\tRestart the round\t\t\t8\t3\tSeat from a list\t\tChoose the list") + "00";
    const std::string script =
        "listen 0\n" + login_script(tourney(kEvent, "alice", "Quick Pairs", "0") + " " + director_functions) + "expect 0f7506" + t(id) +
        "00 120000\nsend 0f7508" + t(id) + "00 " + tourney(kEvent, "alice", "Quick Pairs", "1") + " " + probe('3') + "\n" + expect_answer('3') + "expect 0f751102" +
        t(id + "\t3\tbob\t4HN=") + "00 240000\nsend " + probe('4') + "\n" + expect_answer('4') +
        "expect 0f751101" + t(id + "\terin\tsitout") + "00 240000\nsend " + probe('5') + "\n" +
        expect_answer('5') + "expect 0f751202" + t("\t" + id) + "00 240000\nsend " + probe('9') + "\n" +
        expect_answer('9') + "expect 0f7580" + t("2\t" + id + "\talice\t0\t\t7\t") + "00 240000\nsend " +
        probe('8') + "\n" + expect_answer('8') + "expect 0f7577" + t(id + "\t" + modified) + "00 240000\nsend " + probe('6') + "\n" +
        expect_answer('6') + "expect 0f751103" + t(id) + "00 240000\nsend " + probe('7') + "\n" +
        expect_answer('7') + "wait_file tourney_director.go 240000\nclose\n";
    ASSERT_TRUE(server.start(script, 300));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    std::vector<TestBox> rows;
    ASSERT_TRUE(to_play_page(user, server, &rows)) << server.result(1000);
    ASSERT_TRUE(user.click(user.main(), {rows[1].cx(), rows[1].cy()}));
    user.rest(user.main(), {5, 40});
    std::vector<Band> list;
    ASSERT_TRUE(UserJourney::wait_until([&] { return !(list = bands(user.shot(), {kSoon})).empty(); }, 20000))
        << "the event not listed";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("running_event_list"));
    list = bands(user.shot(), {kSoon});
    ASSERT_FALSE(list.empty()) << "the listed event went";
    const POINT at = {list[0].left + 40, list[0].cy()};
    ASSERT_TRUE(user.click(user.main(), at));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 60000))
        << "the event not entered; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    user.rest(user.main(), {5, 40});
    user.wait_settled(3000);

    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kTournamentCommand); }, 20000))
        << "the tournament button stays greyed for the event's host";
    ASSERT_TRUE(user.click_toolbar(kTournamentCommand));
    HWND man = user.wait_window("#32770", "Tournament Management", 20000);
    ASSERT_NE(nullptr, man) << "no Tournament Management; windows: " << user.windows();
    EXPECT_TRUE(painted(man));
    EXPECT_TRUE(user.save("tourneyman"));

    // A result of 14 tricks is refused; 4hn= goes as 4HN=.
    ASSERT_TRUE(fill(user, man, 1305, "3"));
    ASSERT_TRUE(fill(user, man, 1306, "bob"));
    ASSERT_TRUE(fill(user, man, 1309, "1SE+7"));
    ASSERT_TRUE(user.click_control(control(man, 1312)));
    const std::string refusal = answer(user, "Message", IDOK);
    EXPECT_NE(std::string::npos, refusal.find("result is not valid")) << refusal;
    EXPECT_EQ(0, sent_starting(server, "0f751102")) << "an impossible result was sent";
    ASSERT_TRUE(fill(user, man, 1309, "4hn="));
    ASSERT_TRUE(user.click_control(control(man, 1312)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '4'); }, 60000))
        << "no score adjusted; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));

    // The sit-out word of the language goes as "sitout".
    ASSERT_TRUE(fill(user, man, 1302, "erin"));
    ASSERT_TRUE(fill(user, man, 1299, "Sitout"));
    ASSERT_TRUE(user.click_control(control(man, 1303)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '5'); }, 60000))
        << "no substitution; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    ASSERT_TRUE(user.click_control(control(man, 1072)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '9'); }, 60000))
        << "the substitutes not asked for; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));

    // The director function: Execute greyed until one is chosen; away from
    // a table the board is 0 and the table's host empty.
    HWND functions = control(man, 1363);
    ASSERT_NE(nullptr, functions);
    ASSERT_EQ(2, (int)SendMessageA(functions, LB_GETCOUNT, 0, 0)) << "the server's functions not listed";
    HWND execute = control(man, 1314);
    EXPECT_FALSE(IsWindowEnabled(execute)) << "Execute before a function is chosen";
    ASSERT_TRUE(click_line(user, functions, 0));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(execute) != FALSE; }, 10000))
        << "Execute stays greyed";
    ASSERT_TRUE(user.click_control(execute));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '8'); }, 60000))
        << "no director function run; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));

    // A list file of 1 MB holds more names than a request takes: refused,
    // the file asked again; given up, nothing is sent.
    ASSERT_TRUE(click_line(user, functions, 1));
    ASSERT_TRUE(user.click_control(execute));
    ASSERT_NE(nullptr, user.wait_window("#32770", "Choose the list", 20000))
        << "no file dialog for the list; windows: " << user.windows();
    ASSERT_TRUE(user.type(big_list) && user.key(VK_RETURN));
    const std::string too_big = answer(user, "Error", IDOK);
    EXPECT_NE(std::string::npos, too_big.find("too big")) << too_big;
    HWND again = user.wait_window("#32770", "Choose the list", 20000);
    ASSERT_NE(nullptr, again) << "the list not asked again; windows: " << user.windows();
    ASSERT_TRUE(lobby_steps::press(user, again, IDCANCEL, true));
    const std::string not_run = answer(user, "Message", IDOK);
    EXPECT_NE(std::string::npos, not_run.find("not run")) << not_run;
    EXPECT_EQ(1, sent_starting(server, "0f7580")) << "a list too big was sent";

    // Edit Tournament: the set-up dialog filled from the record.
    ASSERT_TRUE(user.click_control(control(man, 1311)));
    HWND edit = user.wait_window("#32770", "Edit Tournament", 20000);
    ASSERT_NE(nullptr, edit) << "no edit dialog; windows: " << user.windows();
    EXPECT_TRUE(painted(edit)) << "the edit dialog not drawn";
    EXPECT_TRUE(user.save("edit_tournament"));
    EXPECT_EQ("Modify", journey_window_text(control(edit, 6)));
    EXPECT_EQ("Quick Pairs", journey_window_text(control(edit, 1118)));
    EXPECT_EQ("12", journey_window_text(control(edit, 1116)));
    EXPECT_EQ("40", journey_window_text(control(edit, 1129)));
    EXPECT_FALSE(IsWindowEnabled(control(edit, 1127))) << "the start of a running event can be changed";
    EXPECT_TRUE(lobby_steps::checked(edit, 1301)) << "a clocked event not shown as Clocked";
    ASSERT_TRUE(user.click_control(control(edit, 6)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '6'); }, 60000))
        << "no modification; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    ASSERT_TRUE(lobby_steps::press(user, edit, IDCANCEL, true));

    // Cancel Tournament: asked twice.
    ASSERT_TRUE(user.click_control(control(man, 1298)));
    const std::string first = answer(user, "Message", IDYES);
    EXPECT_NE(std::string::npos, first.find("cancel this tournament")) << first;
    EXPECT_EQ(0, sent_starting(server, "0f751103")) << "cancelled after one answer";
    const std::string second = answer(user, "Message", IDYES);
    EXPECT_NE(std::string::npos, second.find("Are you sure")) << second;
    ASSERT_TRUE(pump_until([&] { return echoed(server, '7'); }, 60000))
        << "not cancelled; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(man); }, 10000)) << "the dialog stays";
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

namespace {

// The call reasons of pairs events (category '4'): one asks what happened,
// one asks nothing.
std::string call_reasons()
{
    return "0f7514" + t("4\t3\t2\tClaim dispute\t\tWhat happened?\t4\t1\tSlow play\t\t") + "00";
}

// The event's table for round 1 (a matchpoint table of Bob's in the
// tournament room) with its three other players, South free for the user.
std::string the_event_table(int event)
{
    const std::string table =
        "0901" + table_number(kBob) + "07" + hex_byte(211 + 2) + "01" + t(std::to_string(event));
    return table + " 0903" + table_number(kBob) + table_number(kBob) + " " + sit(kBob, 3, kBob) + " 0903" +
           table_number(kBob) + table_number(kErin) + " " + sit(kErin, 2, kBob) + " 0903" + table_number(kBob) +
           table_number(kDave) + " " + sit(kDave, 4, kBob);
}

// The server seats the user there: the move to the seat (MSG_SERVER_STATE
// 12 '1'), the join and the seat, the round's values.
std::string seat_at_the_event_table()
{
    return "0f760c31 0903" + table_number(kBob) + table_number(kMe) + " " + sit(kMe, 1, kBob) + " 0f7579" +
           t("1\t1\t1\t1\t\t\tY");
}

// The "Call Director" button under the score panel: its yellow letters on
// black, the lowest such group in the window's left quarter.
bool director_button(const TestPixels &shot, POINT *at)
{
    const COLORREF yellow = RGB(255, 255, 64);
    int top = -1, bottom = -1, left = shot.width(), right = -1;
    for (int y = 40; y < shot.height(); y++) {
        bool row = false;
        for (int x = 0; x < shot.width() / 4; x++)
            if (shot.at(x, y) == yellow) {
                row = true;
                left = x < left ? x : left;
                right = x > right ? x : right;
            }
        if (!row)
            continue;
        if (bottom < 0 || y > bottom + 6) {
            top = y;
            left = shot.width();
            right = -1;
            for (int x = 0; x < shot.width() / 4; x++)
                if (shot.at(x, y) == yellow) {
                    left = x < left ? x : left;
                    right = x > right ? x : right;
                }
        }
        bottom = y;
    }
    if (top < 0 || right < left)
        return false;
    *at = {(left + right) / 2, (top + bottom) / 2};
    return true;
}

} // namespace

// Catches: a user the server seats at the event's table left on the
// event's page (no table view, no Call Director button); the button not
// opening "Call Director", Call Director pressable before a reason is
// chosen; a cancelled reason text calling the director anyway; the call's
// 128 request wrong: its category, the event's id and host, the board (0
// before the event's first result), the table host's number, the
// reason's id, the typed text with its '|' and '~' left in; a reason without
// an input asking for a text.
TEST(TourneyDirectorJourney, CallTheDirectorFromTheTable)
{
    UserJourney user("tourney_call");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("tourney_call.go");
    const std::string seat = fresh_go_file("tourney_call.seat");
    WireServer server("tourney_call");
    const std::string id = std::to_string(kEvent);
    const std::string head = "expect 0f7580" + t("4\t" + id + "\tcarol\t0\t" + std::to_string(kBob) + "\t");
    const std::string script =
        "listen 0\n" + login_script(tourney(kEvent, "carol", "Quick Pairs", "0") + " " + call_reasons()) +
        "expect 0f7506" + t(id) + "00 120000\nsend 0f7508" + t(id) + "00 0f756f" + t(id + "\t21\talice\tbob\t") +
        "00 0f7503" + t(id + "\t1\t0") + "00 " + probe('3') + "\n" + expect_answer('3') + "send " + the_event_table(kEvent) + " " + probe('S') + "\n" +
        expect_answer('S') + "wait_file tourney_call.seat 240000\nsend " + seat_at_the_event_table() + " " +
        probe('4') + "\nexpect 0600 30000\n" + expect_answer('4') + head + t("3\tEast claimed early") +
        "00 240000\nsend " + probe('5') + "\n" + expect_answer('5') + head + t("4\t") + "00 240000\nsend " +
        probe('6') + "\n" + expect_answer('6') + "wait_file tourney_call.go 240000\nclose\n";
    ASSERT_TRUE(server.start(script, 300));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    std::vector<TestBox> rows;
    ASSERT_TRUE(to_play_page(user, server, &rows)) << server.result(1000);
    ASSERT_TRUE(user.click(user.main(), {rows[1].cx(), rows[1].cy()}));
    user.rest(user.main(), {5, 40});
    std::vector<Band> list;
    ASSERT_TRUE(UserJourney::wait_until([&] { return !(list = bands(user.shot(), {kSoon})).empty(); }, 20000))
        << "the event not listed";
    user.wait_settled(3000);
    list = bands(user.shot(), {kSoon});
    ASSERT_FALSE(list.empty()) << "the listed event went";
    ASSERT_TRUE(user.click(user.main(), {list[0].left + 40, list[0].cy()}));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 60000))
        << "the event not entered; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    user.rest(user.main(), {5, 40});
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'S'); }, 60000)) << "no table: " << server.result(1000);
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("event_tables"));
    write_file(seat, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, '4'); }, 60000)) << "not seated: " << server.result(1000);

    // At the table: the Call Director button under the score panel.
    POINT button = {};
    const bool shown = UserJourney::wait_until([&] { return director_button(user.shot(), &button); }, 20000);
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("event_table"));
    ASSERT_TRUE(shown) << "no Call Director button at the event's table";
    ASSERT_TRUE(director_button(user.shot(), &button));
    ASSERT_TRUE(user.click(user.main(), button));
    HWND call = user.wait_window("#32770", "Call Director", 20000);
    ASSERT_NE(nullptr, call) << "no Call Director dialog; windows: " << user.windows();
    EXPECT_TRUE(painted(call));
    EXPECT_TRUE(user.save("call_director"));
    HWND reasons = control(call, 1364);
    ASSERT_NE(nullptr, reasons);
    ASSERT_EQ(2, (int)SendMessageA(reasons, LB_GETCOUNT, 0, 0)) << "the server's reasons not listed";
    HWND go_call = control(call, IDOK);
    EXPECT_FALSE(IsWindowEnabled(go_call)) << "Call Director before a reason is chosen";

    // The claim: its text asked; a cancel calls nobody.
    ASSERT_TRUE(click_line(user, reasons, 0));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(go_call) != FALSE; }, 10000))
        << "Call Director stays greyed";
    ASSERT_TRUE(user.click_control(go_call));
    HWND asked = user.wait_window("#32770", "What happened?", 20000);
    ASSERT_NE(nullptr, asked) << "the reason's text not asked; windows: " << user.windows();
    ASSERT_TRUE(lobby_steps::press(user, asked, IDCANCEL, true));
    const std::string refusal = answer(user, "Message", IDOK);
    EXPECT_NE(std::string::npos, refusal.find("not called")) << refusal;
    EXPECT_EQ(0, sent_starting(server, "0f7580")) << "the director called after a cancel";
    ASSERT_TRUE(IsWindow(call)) << "the dialog went after the cancel";

    ASSERT_TRUE(user.click_control(go_call));
    asked = user.wait_window("#32770", "What happened?", 20000);
    ASSERT_NE(nullptr, asked) << "the reason's text not asked again";
    ASSERT_TRUE(user.fill_field(control(asked, 1066), "East|claimed~early"));
    test_client_pixels(asked);
    EXPECT_TRUE(user.save("call_reason_text"));
    ASSERT_TRUE(lobby_steps::press(user, asked, IDOK, true));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '5'); }, 60000))
        << "no call; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(call); }, 10000)) << "the dialog stays after the call";

    // Slow play: called at once.
    ASSERT_TRUE(director_button(user.shot(), &button));
    ASSERT_TRUE(user.click(user.main(), button));
    call = user.wait_window("#32770", "Call Director", 20000);
    ASSERT_NE(nullptr, call) << "no Call Director dialog the second time";
    ASSERT_TRUE(click_line(user, control(call, 1364), 1));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(control(call, IDOK)) != FALSE; }, 10000));
    ASSERT_TRUE(user.click_control(control(call, IDOK)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '6'); }, 60000))
        << "no call for slow play; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    EXPECT_EQ(nullptr, FindWindowA("#32770", "What happened?")) << "a text asked for a reason without one";
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// Catches: the event's director unable to watch one of its tables from the
// event's page (the click not asking to join, the table view not
// following); Tournament Management out of reach at the table; its Show
// Substitutes request wrong; a director function run at the table without
// the table's host number; a substitution there wrong.
TEST(TourneyDirectorJourney, AnswerACallAtTheTable)
{
    UserJourney user("tourney_answer");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("tourney_answer.go");
    WireServer server("tourney_answer");
    const std::string id = std::to_string(kEvent);
    const std::string functions = "0f7514" + t("2\t7\t1\tRestart the round\t\t") + "00";
    const std::string table = the_event_table(kEvent) + " 0903" + table_number(kBob) + table_number(kFred) + " " +
                              sit(kFred, 1, kBob);
    const std::string script =
        "listen 0\n" + login_script(tourney(kEvent, "alice", "Quick Pairs", "0") + " " + functions) +
        "expect 0f7506" + t(id) + "00 120000\nsend 0f7508" + t(id) + "00 0f7503" + t(id + "\t1\t0") + "00 " + table +
        " 0f7579" + t("1\t1\t1\t1\t\t\tY") + " " + probe('3') + "\n" + expect_answer('3') + "expect 0903" +
        number(kBob) + "00 120000\nsend 0903" + table_number(kBob) + table_number(kMe) + " " + probe('4') +
        "\n" + expect_answer('4') + "expect 0f751202" + t("\t" + id) + "00 240000\nsend " + probe('5') + "\n" +
        expect_answer('5') + "expect 0f7580" + t("2\t" + id + "\talice\t0\t" + std::to_string(kBob) + "\t7\t") +
        "00 240000\nsend " + probe('6') + "\n" + expect_answer('6') + "expect 0f751101" +
        t(id + "\tfred\tgina") + "00 240000\nsend " + probe('7') + "\n" + expect_answer('7') +
        "wait_file tourney_answer.go 240000\nclose\n";
    ASSERT_TRUE(server.start(script, 300));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    std::vector<TestBox> rows;
    ASSERT_TRUE(to_play_page(user, server, &rows)) << server.result(1000);
    ASSERT_TRUE(user.click(user.main(), {rows[1].cx(), rows[1].cy()}));
    user.rest(user.main(), {5, 40});
    std::vector<Band> list;
    ASSERT_TRUE(UserJourney::wait_until([&] { return !(list = bands(user.shot(), {kSoon})).empty(); }, 20000))
        << "the event not listed";
    user.wait_settled(3000);
    list = bands(user.shot(), {kSoon});
    ASSERT_FALSE(list.empty()) << "the listed event went";
    ASSERT_TRUE(user.click(user.main(), {list[0].left + 40, list[0].cy()}));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 60000))
        << "the event not entered; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    user.rest(user.main(), {5, 40});

    // The event's page lists its table: its first cell clicked to watch.
    const COLORREF cell = RGB(196, 224, 224);
    ASSERT_TRUE(UserJourney::wait_until([&] { return !(list = bands(user.shot(), {cell})).empty(); }, 20000))
        << "the event's table not listed";
    user.wait_settled(3000);
    list = bands(user.shot(), {cell});
    ASSERT_FALSE(list.empty()) << "the listed table went";
    EXPECT_TRUE(user.save("event_page"));
    ASSERT_TRUE(user.click(user.main(), {list[0].left + 20, list[0].cy()}));
    user.rest(user.main(), {5, 40});
    ASSERT_TRUE(pump_until([&] { return echoed(server, '4'); }, 60000))
        << "the table not watched; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kTournamentCommand); }, 20000))
        << "the tournament button greyed for the director at the table";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("watching"));
    ASSERT_TRUE(user.click_toolbar(kTournamentCommand));
    HWND man = user.wait_window("#32770", "Tournament Management", 20000);
    ASSERT_NE(nullptr, man) << "no Tournament Management at the table; windows: " << user.windows();
    EXPECT_TRUE(painted(man));
    EXPECT_TRUE(user.save("tourneyman_at_table"));

    ASSERT_TRUE(user.click_control(control(man, 1072)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '5'); }, 60000))
        << "the substitutes not asked for; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    HWND list_box = control(man, 1363);
    ASSERT_NE(nullptr, list_box);
    ASSERT_TRUE(click_line(user, list_box, 0));
    HWND execute = control(man, 1314);
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(execute) != FALSE; }, 10000));
    ASSERT_TRUE(user.click_control(execute));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '6'); }, 60000))
        << "no director function at the table; the client sent: "
        << lobby_steps::describe(lobby_steps::messages(server));
    ASSERT_TRUE(fill(user, man, 1302, "fred"));
    ASSERT_TRUE(fill(user, man, 1299, "gina"));
    ASSERT_TRUE(user.click_control(control(man, 1303)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '7'); }, 60000))
        << "no substitution; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    ASSERT_TRUE(lobby_steps::press(user, man, 6, true));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
