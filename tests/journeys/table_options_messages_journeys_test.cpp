// The server's table-options messages as a user meets them in the real
// program: watching a table whose host then turns kibitzing off, and
// sitting at a table whose host then makes it a partnership-bidding table.
// The user only logs in, answers the box and clicks the free seat; the
// scripted server sends the options messages.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

using namespace table_e2e;

// The host cell of the table in the row under the free seat's, where a
// click watches that table: left of the seat columns (Host, North, South:
// each as wide as the free seat's box), clear of the host's name at the
// cell's left. False when the list shows no free seat or no table under
// it.
bool host_cell_below_free_seat(const UserJourney &user, POINT *at)
{
    const TestPixels shot = user.shot();
    const std::vector<TestBox> free = test_colour_boxes(shot, kFreeSeatColour, 0, 30, 10);
    if (free.empty())
        return false;
    // The leftmost: the user's own name in the people list has the colour
    // too.
    TestBox seat = free[0];
    for (const TestBox &b : free)
        if (b.left < seat.left)
            seat = b;
    const int width = seat.right - seat.left;
    const int x = seat.left - width - 8;
    if (x < 0)
        return false;
    // The rows lie edge to edge, one box high: the next table's host cell
    // is one row below, in the host cells' colour.
    const COLORREF cell = shot.at(x, seat.cy());
    const int y = seat.cy() + seat.bottom - seat.top + 1;
    if (y >= shot.height() || shot.at(x, y) != cell)
        return false;
    *at = {x, y};
    return true;
}

BOOL CALLBACK gather_texts(HWND child, LPARAM to)
{
    *reinterpret_cast<std::string *>(to) += journey_window_text(child) + "|";
    return TRUE;
}

bool caption_has(const UserJourney &user, const std::string &part)
{
    return user.caption().find(part) != std::string::npos;
}

} // namespace

// The user watches Fred's table (a click on it in the room's table list);
// Fred turns kibitzing off (a table-options
// message: type 16, kibitzers no longer allowed): the program tells the
// user why in a box, leaves the table ({9, 4}) and is back in the room's
// table list, where the user takes the free South seat at Bob's table with
// a click. Bob then makes his table a partnership-bidding table (type 100,
// South reserved for alice, North for bob) and the caption says so.
// Catches: a kibitzer left at a table that no longer takes kibitzers, sent
// away without a word or without the leave the server waits for; the
// options message of the user's table not changing the table's kind as
// the user sees it.
TEST(TableOptionsJourney, KibitzingEndsThenTheTableBecomesAPartnershipBiddingTable)
{
    UserJourney user("table_options");
    ASSERT_TRUE(user.installed());
    const std::string watched = fresh_go_file("table_options.watched");
    const std::string told = fresh_go_file("table_options.told");
    const std::string seated = fresh_go_file("table_options.seated");
    const std::string go = fresh_go_file("table_options.go");

    // The login, and the room's table list: Bob's table with South free,
    // Fred's full.
    std::string script = "listen 0\n" + login_to_lobby('1');
    // The click on Fred's table: the user watches it.
    script += "expect 0903" + number(kFred) + "00 120000\n";
    script += "send 0903" + table_number(kFred) + table_number(kMe) + " " + probe('4') + "\n" + expect_answer('4') +
              "wait_file table_options.watched 60000\n";
    // Fred's options: type 1, visible, no kibitzers, no permission, his
    // players' seats reserved as they sit. The kibitzer leaves.
    script += "send 10" + table_number(kFred) + "02010101" + t("fred,gina,hank,ivy") + "00\n";
    script += "expect 090400 20000\nwait_file table_options.told 60000\n";
    script += "send 0904" + table_number(kFred) + table_number(kMe) + " " + probe('5') + "\n";
    // The click on South at Bob's table.
    script += "expect 0903" + number(kBob) + "00 120000\nexpect 050100 20000\n";
    script += "send 0903" + table_number(kBob) + table_number(kMe) + " " + sit(kMe, 1, kBob) + " " + probe('6') +
              "\nexpect 0600 20000\n" + expect_answer('6') + "wait_file table_options.seated 60000\n";
    // Bob's options: a partnership-bidding table (type 100 + 1 = 0x65),
    // visible, kibitzers allowed, no permission, random deals, the four
    // further options 0, South kept for alice and North for bob, no
    // constraint texts.
    script += "send 10" + table_number(kBob) + "65010201" + "0201010101" + t("alice,bob,|") + "00 " + probe('7') +
              "\n" + expect_answer('7') + "wait_file table_options.go 60000\nclose\n";
    WireServer server("table_options");
    ASSERT_TRUE(server.start(script, 200));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 120000)) << "the lobby's load not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";

    // The room's table list: Fred's table clicked to watch it.
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000)) << "the lobby steps not handled";
    POINT fred = {};
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.wait_settled(2000) && host_cell_below_free_seat(user, &fred); },
                                        20000))
        << "no table list with Fred's table under Bob's";
    EXPECT_TRUE(user.save("lobby"));
    ASSERT_TRUE(user.click(user.main(), fred));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '4'); }, 120000)) << "not at Fred's table";
    EXPECT_TRUE(UserJourney::wait_until([&] { return caption_has(user, "fred"); }, 20000))
        << "the caption does not name Fred's table: " << user.caption();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("watching"));
    write_file(watched, "1");

    // Kibitzing ends: the box, then the leave.
    HWND box = user.wait_window("#32770", "Message", 30000);
    ASSERT_NE(nullptr, box) << "no box; windows: " << user.windows() << user.ended();
    std::string said;
    EnumChildWindows(box, gather_texts, (LPARAM)&said);
    EXPECT_NE(std::string::npos, said.find("no longer allows kibitzers")) << said;
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "090400"); }, 20000)) << "the leave not sent";
    EXPECT_TRUE(user.save("kibitzing_ended"));
    ASSERT_TRUE(user.click_control(dialog_control(box, IDOK, nullptr, nullptr)));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(box); }, 10000)) << "the box stays";
    write_file(told, "1");

    // Back in the room's table list: Bob's free seat, clicked.
    ASSERT_TRUE(pump_until([&] { return echoed(server, '5'); }, 30000)) << "the leave not handled";
    EXPECT_TRUE(UserJourney::wait_until([&] { return !caption_has(user, "fred"); }, 20000))
        << "still at Fred's table: " << user.caption();
    POINT seat = {};
    const bool free_seat = settled_box(user, kFreeSeatColour, &seat, 20000);
    EXPECT_TRUE(user.save("back_in_the_lobby"));
    ASSERT_TRUE(free_seat) << "no free seat shown after the leave";
    ASSERT_TRUE(user.click(user.main(), seat));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '6'); }, 120000)) << "not seated";
    EXPECT_TRUE(UserJourney::wait_until([&] { return caption_has(user, "bob"); }, 20000)) << user.caption();
    EXPECT_FALSE(caption_has(user, "Partnership Bidding")) << user.caption();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("seated"));
    write_file(seated, "1");

    // Bob's table becomes a partnership-bidding table.
    ASSERT_TRUE(pump_until([&] { return echoed(server, '7'); }, 30000)) << "Bob's options not handled";
    EXPECT_TRUE(UserJourney::wait_until([&] { return caption_has(user, "Partnership Bidding"); }, 20000))
        << "the caption does not show the table's new kind: " << user.caption();
    EXPECT_TRUE(caption_has(user, "bob")) << user.caption();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("partnership_bidding"));
    if (user.screen_name() == "1280x1024") {
        RECT r;
        GetWindowRect(user.main(), &r);
        EXPECT_TRUE(test_capture_png(r, std::string(CORVANE_SOURCE_DIR) + "/docs/table_options_message.png"));
    }
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
