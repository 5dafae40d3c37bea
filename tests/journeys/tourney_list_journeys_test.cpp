// Tournament and broadcast journeys: a new user logs in on an evening with
// 300 tournaments and 50 broadcasts (30 live channels and 20 past matches
// of the archive) and looks round the lobby with real clicks: the "Play
// Bridge!" page leads to the tournament list, whose four groups show under
// their headers with their counts; the pointer resting on a tournament
// shows its details box, a click on it enters it and shows its page; the
// navigation strip's Home button goes back home. Then the broadcast list
// with its live channels and archive, a channel's box under the pointer,
// the Back button, and the list of rooms.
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

const int kTourneys = 300, kChannels = 30, kArchive = 20, kRooms = 8;
const int kFirstOperator = 400;
// The tournament the user opens: the second to start of those starting
// within the hour.
const int kOpened = 11;

// The default scheme's colours (settings/cfg_color_items.inc).
const COLORREF kHeading = RGB(255, 255, 255), kSoon = RGB(128, 128, 255),
               kChannelRow = RGB(153, 204, 102), kListItem = RGB(196, 224, 224),
               kChannelBox = RGB(0, 162, 0);

// A tournament's record message {15, 'u', 1}: the id and 38 TAB fields.
// Tournaments 1-5 run, 6-8 are over, 9-13 start within the hour (9 with a
// 2,000-byte name, 10 with -1 minutes), the rest later (the last one ten
// years away).
std::string tourney(int id)
{
    int state = 0, minutes = 60 + id;
    if (id <= 5)
        state = 1;
    else if (id <= 8)
        state = 4;
    const int soon[] = {50, -1, 5, 30, 59};
    if (id >= 9 && id <= 13)
        minutes = soon[id - 9];
    if (id == kTourneys)
        minutes = 10 * 365 * 1440;
    std::string title = id == kOpened ? "Quick Pairs" : "Evening Pairs " + std::to_string(id);
    if (id == 9)
        title = std::string(2000, 'W');
    const std::vector<std::string> f = {
        "dir" + std::to_string(id % 13), "", "", title, "Twelve boards, matchpoints",
        std::to_string(minutes), std::to_string(id % 2), "1", std::to_string(state), "Y", "Y", "Y",
        "", "", "", "8", "", "40", "0", "12", "", "3", "", "", "1", "0", "N", "", "", "", "",
        id % 4 == 0 ? "Club members only" : "", "Open", id % 3 == 0 ? "150" : "0", "Y", "Y", "N",
        id % 6 == 0 ? "1" : ""};
    std::string text = std::to_string(id);
    for (const std::string &s : f)
        text += "\t" + s;
    return "0f7501" + t(text);
}

// The broadcast operators, their tables in the broadcast room (type 5,
// room 210 sent as 212, channel c as c + 1), each channel's header (title,
// segment, the open room shown, the two teams) and its four players of the
// open room; then the archive's lines.
std::string broadcasts()
{
    std::string s;
    for (int c = 1; c <= kChannels; c++) {
        const int op = kFirstOperator + c;
        s += "\nsend 0901" + table_number(op) + "05d4" + hex_byte(c + 1) + " 0f64" + hex_byte(c + 1) +
             t("Autumn Cup " + std::to_string(c) + ",Round " + std::to_string(c % 5 + 1) +
               ",O,x,x,Lions,x,Tigers");
        const char *names[] = {"", "south" , "west", "north", "east"};
        for (int seat = 1; seat <= 4; seat++)
            s += " 0f6601" + hex_byte(seat) + hex_byte(c + 1) +
                 t(std::string(names[seat]) + std::to_string(c)) + "00";
    }
    s += "\nsend";
    for (int i = 1; i <= kArchive; i++)
        s += " 0b" + t("Spring Final " + std::to_string(i) + "|Bears v Wolves|Segment " +
                       std::to_string(i % 4 + 1)) + "00";
    return s;
}

// The login: the users, the rooms, 300 tournaments and 50 broadcasts, the
// home page with its "Play Bridge!" item; that item's page lists the
// tournaments, the broadcasts and the rooms. Probe '1' after the load,
// '2' after the page.
std::string login_script()
{
    const std::string home = "CCPB\t0\t\t/play/index.list\t000000 FFFFFF\tTables, rooms and tournaments\t"
                             "Play Bridge!\n";
    const std::string play = "hdr\t\t000000 C0C0FF\tWhere+60\tTables+20\tPeople\n"
                             "CC\t0\t\tCC:tournamentlist\t000000 FFFFFF\tThis evening's events\tTournaments\n"
                             "CC\t0\t\tCC:vugraphmatchlist\t000000 FFFFFF\tWatch the experts\tBroadcasts\n"
                             "CC\t0\t\tCC:privclublist\t000000 FFFFFF\tThe service's rooms\tRooms\n";
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol", "fred"};
    for (int i = 0; i < 5; i++)
        load += " " + ::user(3, kBob + i, names[i]);
    for (int c = 1; c <= kChannels; c++)
        load += " " + ::user(3, kFirstOperator + c, "vuop" + std::to_string(c));
    const char *rooms[kRooms] = {"Beginners", "Relaxed", "Contest", "Teaching",
                                 "Robots", "Europe", "Americas", "Asia"};
    for (int r = 0; r < kRooms; r++)
        load += " 1833" + hex_byte(r + 1) + t(std::string(rooms[r]) + " room|" + rooms[r]) + "00";
    load += " 0901" + table_number(kBob) + "0101";
    for (int u : {kErin, kDave, kCarol})
        load += " 0903" + table_number(kBob) + table_number(u);
    for (int id = 1; id <= kTourneys; id += 30) {
        load += "\nsend";
        for (int k = id; k < id + 30 && k <= kTourneys; k++)
            load += " " + tourney(k);
    }
    load += broadcasts();
    load += "\nsend " + file_in_three_chunks(96, "index.list", home) + " 1f01\n";
    const std::string seats = "send " + sit(kBob, 3, kBob) + " " + sit(kErin, 2, kBob) + " " +
                              sit(kDave, 4, kBob) + " 0f760e0200 " + probe('1') + "\n" + expect_answer('1');
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats +
           "expect 0f7801" + t("list\t100\t/play/index.list") + "00 120000\n" + "send " +
           file_in_three_chunks(100, "index.list", play) + " " + probe('2') + "\n" + expect_answer('2');
}

// On the 1280x1024 screen the main window's client area is kept for the
// README as docs/<name>.png.
void keep_for_readme(UserJourney &user, const char *name)
{
    if (user.screen_name() != "1280x1024")
        return;
    RECT r;
    GetClientRect(user.main(), &r);
    MapWindowPoints(user.main(), nullptr, (POINT *)&r, 2);
    test_client_pixels(user.main());
    EXPECT_TRUE(test_capture_png(r, std::string(CORVANE_SOURCE_DIR) + "/docs/" + name + ".png"));
}

} // namespace

// Catches: the tournament list without its group headers or with members
// of a collapsed group listed, the waiting events not ordered by their
// start, a huge name or a start time of -1 breaking the list, no details
// box under the pointer (or one drawn for a header), a click on a
// tournament that asks nothing or shows no page, a Home button that does
// not lead home.
TEST(TourneyListJourney, GroupsDetailsAndTheEventsPage)
{
    UserJourney user("tourney_list");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("tourney_list.go");
    WireServer server("tourney_list");
    const std::string enter = "0f7506" + t(std::to_string(kOpened)) + "00";
    ASSERT_TRUE(server.start("listen 0\n" + login_script() + "expect " + enter + " 120000\nsend 0f7508" +
                                 t(std::to_string(kOpened)) + "00 " + probe('3') + "\n" +
                                 expect_answer('3') + "wait_file tourney_list.go 240000\nclose\n",
                             300));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    std::vector<TestBox> rows;
    ASSERT_TRUE(to_play_page(user, server, &rows)) << server.result(1000);

    // "Tournaments": running (5), finished (3), within the hour (5, open
    // by default, its members by their start) and later (287, closed).
    ASSERT_TRUE(user.click(user.main(), {rows[1].cx(), rows[1].cy()}));
    user.rest(user.main(), {rows[1].cx(), 40});
    std::vector<Band> list;
    const std::vector<COLORREF> kinds = {kHeading, kSoon};
    EXPECT_TRUE(UserJourney::wait_until([&] { return (list = bands(user.shot(), kinds)).size() >= 9; }, 20000))
        << "the tournament list shows " << describe(list);
    user.wait_settled(3000);
    list = bands(user.shot(), kinds);
    EXPECT_TRUE(user.save("groups"));
    keep_for_readme(user, "lobby_tourney_groups");
    ASSERT_GE(list.size(), 9u) << describe(list);
    const COLORREF expected[9] = {kHeading, kHeading, kHeading, kSoon, kSoon,
                                  kSoon,    kSoon,    kSoon,    kHeading};
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(expected[i], list[i].colour) << "row " << i << ": " << describe(list);

    // The pointer rests on the second event to start: its details box at
    // the top, 385 wide, under a title bar in the event's colour.
    const Band opened = list[4];
    ASSERT_TRUE(user.rest(user.main(), {opened.left + 40, opened.cy()}));
    EXPECT_TRUE(UserJourney::wait_until([&] { return widest_run(user.shot(), kSoon, 8, 24) >= 370; }, 15000))
        << "no details box under the pointer";
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("details"));
    keep_for_readme(user, "lobby_tourney_details");

    // A click enters it: the server lets him in and its page shows.
    ASSERT_TRUE(user.click(user.main(), {opened.left + 40, opened.cy()}));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 60000))
        << "no entry asked for; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    EXPECT_TRUE(UserJourney::wait_until([&] { return user.caption().find("Quick Pairs") != std::string::npos; }, 20000))
        << "not on the event's page: " << user.caption();
    user.rest(user.main(), {5, 40});
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("page"));

    // The strip's Home button (the second) leads home: the home page's
    // "Play Bridge!" item again.
    std::vector<TestBox> buttons;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (buttons = lobby_steps::nav_buttons(user.shot())).size() >= 2; }, 10000))
        << "no navigation strip on the event's page";
    const std::string before = user.caption();
    ASSERT_TRUE(user.click(user.main(), {buttons[1].cx(), buttons[1].cy()}));
    user.rest(user.main(), {5, 40});
    EXPECT_TRUE(UserJourney::wait_until([&] { return user.caption() != before; }, 20000))
        << "Home left the caption at " << before;
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("home"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// Catches: the broadcast list blank or without its live channels or the
// archive, no channel box under the pointer, a Back button that does not
// lead back to the page, the rooms list blank.
TEST(TourneyListJourney, BroadcastsAndRooms)
{
    UserJourney user("broadcast_list");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("broadcast_list.go");
    WireServer server("broadcast_list");
    ASSERT_TRUE(server.start("listen 0\n" + login_script() + "wait_file broadcast_list.go 240000\nclose\n", 300));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    std::vector<TestBox> rows;
    ASSERT_TRUE(to_play_page(user, server, &rows)) << server.result(1000);

    ASSERT_TRUE(user.click(user.main(), {rows[2].cx(), rows[2].cy()}));
    user.rest(user.main(), {rows[2].cx(), 40});
    std::vector<Band> list;
    EXPECT_TRUE(UserJourney::wait_until([&] { return (list = bands(user.shot(), {kChannelRow})).size() >= 8; }, 20000))
        << "the broadcast list shows " << describe(list);
    user.wait_settled(3000);
    list = bands(user.shot(), {kChannelRow});
    EXPECT_TRUE(user.save("broadcasts"));
    ASSERT_GE(list.size(), 8u);

    // The pointer on a channel below the first rows: its box.
    const Band channel = list[6];
    ASSERT_TRUE(user.rest(user.main(), {channel.left + 60, channel.cy()}));
    EXPECT_TRUE(UserJourney::wait_until([&] { return widest_run(user.shot(), kChannelBox) >= 390; }, 15000))
        << "no channel box under the pointer";
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("channel_box"));
    keep_for_readme(user, "lobby_broadcast_box");

    // Back: the "Play Bridge!" page again; its rooms row.
    std::vector<TestBox> buttons;
    user.rest(user.main(), {5, 40});
    ASSERT_TRUE(UserJourney::wait_until([&] { return (buttons = lobby_steps::nav_buttons(user.shot())).size() >= 2; }, 10000))
        << "no navigation strip in the broadcast list";
    const std::string before = user.caption();
    ASSERT_TRUE(user.click(user.main(), {buttons[0].cx(), buttons[0].cy()}));
    user.rest(user.main(), {5, 40});
    EXPECT_TRUE(UserJourney::wait_until([&] { return user.caption() != before; }, 20000))
        << "Back left the caption at " << before;
    std::vector<TestBox> page;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (page = lobby_steps::list_rows(user.shot())).size() > 3; }, 20000))
        << "Back did not show the page's rows";
    user.wait_settled(3000);
    page = lobby_steps::list_rows(user.shot());
    ASSERT_GT(page.size(), 3u);
    ASSERT_TRUE(user.click(user.main(), {page[3].cx(), page[3].cy()}));
    user.rest(user.main(), {5, 40});
    std::vector<Band> rooms;
    EXPECT_TRUE(UserJourney::wait_until([&] { return (rooms = bands(user.shot(), {kListItem})).size() >= (size_t)kRooms; }, 20000))
        << "the rooms list shows " << describe(rooms);
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("rooms"));
    keep_for_readme(user, "lobby_rooms");
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
