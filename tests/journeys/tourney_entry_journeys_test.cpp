// Entering a tournament: a user logs in, opens the evening's pairs event
// from the tournament list and registers with a partner in the
// registration dialog (her own name refused first), cancels the
// registration, then puts her name on the partnership desk with the payment
// choice the paid event asks for and invites a player there. Every request
// reaches the scripted server byte for byte; the dialogs follow the
// server's answers.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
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
const COLORREF kHeading = RGB(255, 255, 255), kSoon = RGB(128, 128, 255);

// The pairs event: waiting, 5 minutes to go, desk and registration open, a
// fee of $1.50; two other events so the list has its groups.
std::string tourney(int id, const std::string &name, int minutes, const std::string &fee)
{
    const std::vector<std::string> f = {
        "host" + std::to_string(id), "", "", name, "Twelve boards, matchpoints", std::to_string(minutes),
        "1", "1", "0", "Y", "Y", "Y", "", "", "", "8", "", "40", "0", "12", "", "3", "", "", "1", "0",
        "N", "", "", "", "", "", "Open", fee, "Y", "Y", "N", ""};
    std::string text = std::to_string(id);
    for (const std::string &s : f)
        text += "\t" + s;
    return "0f7501" + t(text);
}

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
    load += " " + tourney(kEvent, "Quick Pairs", 5, "150") + " " + tourney(12, "Late Pairs", 30, "0") + " " +
            tourney(13, "Night Pairs", 200, "0");
    // Two names already on the desk: erin pays her own fee, dave wants his
    // partner to pay both.
    load += " 0f7568" + t(std::to_string(kEvent) + "\terin\tA") + "00 0f7568" +
            t(std::to_string(kEvent) + "\tdave\tC") + "00";
    load += "\nsend " + file_in_three_chunks(96, "index.list", home) + " 1f01\n";
    const std::string seats = "send 0f760e0200 " + probe('1') + "\n" + expect_answer('1');
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats +
           "expect 0f7801" + t("list\t100\t/play/index.list") + "00 120000\n" + "send " +
           file_in_three_chunks(100, "index.list", play) + " " + probe('2') + "\n" + expect_answer('2');
}

std::string id_text()
{
    return std::to_string(kEvent);
}

// The event's page: the list's "Tournaments" row, then the event's row.
testing::AssertionResult to_event_page(UserJourney &user, WireServer &server)
{
    std::vector<TestBox> rows;
    testing::AssertionResult ok = to_play_page(user, server, &rows);
    if (!ok)
        return ok;
    if (!(ok = user.click(user.main(), {rows[1].cx(), rows[1].cy()})))
        return ok;
    user.rest(user.main(), {rows[1].cx(), 40});
    std::vector<Band> list;
    if (!UserJourney::wait_until([&] { return !(list = bands(user.shot(), {kSoon})).empty(); }, 20000))
        return testing::AssertionFailure() << "no event starting soon listed";
    user.wait_settled(3000);
    list = bands(user.shot(), {kSoon});
    if (list.empty())
        return testing::AssertionFailure() << "the listed events went";
    // The first to start is the pairs event.
    if (!(ok = user.click(user.main(), {list[0].left + 40, list[0].cy()})))
        return ok;
    if (!pump_until([&] { return echoed(server, '3'); }, 60000))
        return testing::AssertionFailure() << "no entry asked for; the client sent: "
                                           << lobby_steps::describe(lobby_steps::messages(server));
    if (!UserJourney::wait_until([&] { return user.caption().find("Quick Pairs") != std::string::npos; }, 20000))
        return testing::AssertionFailure() << "not on the event's page: " << user.caption();
    user.rest(user.main(), {5, 40});
    user.wait_settled(3000);
    return testing::AssertionSuccess();
}

int lines(HWND list)
{
    return (int)SendMessageA(list, LB_GETCOUNT, 0, 0);
}

// The heading over a dialog's list (read as another program reads it).
std::string heading(HWND dialog, int id)
{
    return journey_window_text(dialog_control(dialog, id, nullptr, nullptr));
}

} // namespace

// Catches: the registration dialog not opening from the event's page, the
// own name accepted as partner, the registration request's bytes wrong
// (id, "own-partner", own, partner), the registered pair not listed or
// Cancel left greyed after the server's answer, the cancel request without
// the pair's id; the desk not listing its names, a paid event's desk entry
// sent without asking who pays, the payment letter wrong, the invitation
// without the player's number minus one and name.
TEST(TourneyEntryJourney, RegisterWithAPartnerThenUseThePartnershipDesk)
{
    UserJourney user("tourney_entry");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("tourney_entry.go");
    WireServer server("tourney_entry");
    const std::string id = id_text();
    const std::string script =
        "listen 0\n" + login_script() + "expect 0f7506" + t(id) + "00 120000\nsend 0f7508" + t(id) + "00 " +
        probe('3') + "\n" + expect_answer('3') +
        // Registration with bob, answered with the pair; then its cancel.
        "expect 0f756b" + t(id + "\talice-bob\talice\tbob") + "00 120000\nsend 0f756f" +
        t(id + "\t4\talice\tbob\t") + "00 " + probe('4') + "\n" + expect_answer('4') + "expect 0f7574" +
        t(id + "\t4") + "00 120000\nsend 0f7570" + t(id + "\t4") + "00 " + probe('5') + "\n" +
        expect_answer('5') +
        // The desk: her name with option B, then an invitation to erin.
        "expect 0f7568" + t(id + "\talice\tB") + "00 120000\nsend 0f7568" + t(id + "\talice\tB") + "00 " +
        probe('6') + "\n" + expect_answer('6') + "expect 0f750b" +
        t(id + "\t" + std::to_string(kErin - 1) + "\terin") + "00 120000\nsend " + probe('7') + "\n" +
        expect_answer('7') + "wait_file tourney_entry.go 240000\nclose\n";
    ASSERT_TRUE(server.start(script, 300));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(to_event_page(user, server)) << server.result(1000);

    // Registration.
    HWND reg = open_from_strip(user, 2, "Tournament Registration");
    ASSERT_NE(nullptr, reg) << "no registration dialog; windows: " << user.windows();
    test_client_pixels(reg);
    EXPECT_TRUE(user.save("registration"));
    HWND partner = dialog_control(reg, 1279, nullptr, nullptr);
    ASSERT_NE(nullptr, partner);
    EXPECT_FALSE(IsWindowEnabled(dialog_control(reg, 1276, nullptr, nullptr))) << "Cancel before registering";
    ASSERT_TRUE(user.fill_field(partner, "ALICE"));
    ASSERT_TRUE(user.click_control(dialog_control(reg, 1277, nullptr, nullptr)));
    const std::string refusal = journey_answer_box(user);
    EXPECT_NE(std::string::npos, refusal.find("your own partner")) << refusal;
    ASSERT_TRUE(user.fill_field(partner, "bob"));
    ASSERT_TRUE(user.click_control(dialog_control(reg, 1277, nullptr, nullptr)));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '4'); }, 60000))
        << "no registration asked for; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    HWND reg_list = dialog_control(reg, 1278, nullptr, nullptr);
    EXPECT_TRUE(UserJourney::wait_until([&] { return lines(reg_list) == 1 && heading(reg, 1311) == "1 pairs entered"; },
                                        10000))
        << heading(reg, 1311);
    HWND cancel = dialog_control(reg, 1276, nullptr, nullptr);
    EXPECT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(cancel) != FALSE; }, 10000))
        << "Cancel registration stays greyed";
    EXPECT_FALSE(IsWindowEnabled(dialog_control(reg, 1277, nullptr, nullptr))) << "Request after registering";
    EXPECT_TRUE(user.save("registered"));
    ASSERT_TRUE(user.click_control(cancel));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '5'); }, 60000)) << "no cancel asked for";
    EXPECT_TRUE(UserJourney::wait_until([&] { return lines(reg_list) == 0 && heading(reg, 1311) == "0 pairs entered"; },
                                        10000))
        << heading(reg, 1311);
    ASSERT_TRUE(lobby_steps::press(user, reg, IDOK, true));

    // The partnership desk.
    HWND desk = open_from_strip(user, 3, "Partnership Desk");
    ASSERT_NE(nullptr, desk) << "no desk; windows: " << user.windows();
    HWND desk_list = dialog_control(desk, 1274, nullptr, nullptr);
    ASSERT_NE(nullptr, desk_list);
    // erin (who pays her own fee) and dave are on the desk.
    EXPECT_EQ("Players looking for a partner: 2", heading(desk, 1467));
    const int before = lines(desk_list);
    EXPECT_GE(before, 1);
    test_client_pixels(desk);
    EXPECT_TRUE(user.save("desk"));
    ASSERT_TRUE(user.click_control(dialog_control(desk, 1275, nullptr, nullptr)));
    HWND options = user.wait_window("#32770", "Partnership Desk Registration Options", 20000);
    ASSERT_NE(nullptr, options) << "a paid event's desk asked nothing; windows: " << user.windows();
    test_client_pixels(options);
    EXPECT_TRUE(user.save("desk_options"));
    ASSERT_TRUE(lobby_steps::set_box(user, options, 1367, true));
    ASSERT_TRUE(lobby_steps::press(user, options, IDOK, true));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '6'); }, 60000))
        << "no desk entry sent; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    EXPECT_TRUE(UserJourney::wait_until([&] { return lines(desk_list) == before + 1; }, 10000))
        << "the own name not listed";
    EXPECT_EQ("Players looking for a partner: 3", heading(desk, 1467));
    EXPECT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(dialog_control(desk, 1276, nullptr, nullptr)) != FALSE; },
                                        10000))
        << "Remove your name stays greyed";

    // erin, first on the desk, is chosen and invited.
    ASSERT_TRUE(click_line(user, desk_list, 0));
    HWND invite = dialog_control(desk, 1142, nullptr, nullptr);
    EXPECT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(invite) != FALSE; }, 10000))
        << "Send invitation greyed for a logged-in player";
    user.wait_settled(1000);
    test_client_pixels(desk);
    EXPECT_TRUE(user.save("desk_card"));
    ASSERT_TRUE(user.click_control(invite));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '7'); }, 60000))
        << "no invitation sent; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    ASSERT_TRUE(lobby_steps::press(user, desk, IDOK, true));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
