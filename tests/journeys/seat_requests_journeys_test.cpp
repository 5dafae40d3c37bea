// A seat of the user's own table asked for in the real program: the user
// watches Bob's table from the room's list, clicks the South seat that Bob
// keeps for another player and reads the refusal in the "Message" box, and,
// once the reservation is lifted, clicks it again and sits down. The
// scripted server records what the client sent.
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

// The NAMES colour of the default scheme: the seats' name blocks.
const COLORREF kNamesColour = RGB(128, 128, 255);

// The host cell of the table whose South seat is free in the room's list:
// left of the seat columns, clear of the host's name at the cell's left.
bool host_cell_of_free_seat(const UserJourney &user, POINT *at)
{
    const std::vector<TestBox> free = test_colour_boxes(user.shot(), kFreeSeatColour, 0, 30, 10);
    if (free.empty())
        return false;
    TestBox seat = free[0];
    for (const TestBox &b : free)
        if (b.left < seat.left)
            seat = b;
    const int x = seat.left - (seat.right - seat.left) - 8;
    if (x < 0)
        return false;
    *at = {x, seat.cy()};
    return true;
}

// South's name block at the table, whatever its colour (a seat kept for
// another player is drawn in its own): North's block is the highest in the
// NAMES colour; South's lies under it, as wide: the first block of one
// colour in the column near North's right end below North's.
bool south_block(const UserJourney &user, POINT *at)
{
    const TestPixels shot = user.shot();
    const std::vector<TestBox> blocks = test_colour_boxes(shot, kNamesColour, 0, 20, 8);
    const TestBox *north = nullptr;
    for (const TestBox &b : blocks)
        if (b.bottom < user.toolbar_top() && (!north || b.top < north->top))
            north = &b;
    if (!north)
        return false;
    const int x = north->right - 6;
    const COLORREF felt = shot.at(x, north->bottom + 6);
    // Runs of one colour down the column: the first of a block's height
    // that is not the felt (South's cards and the pane under the table
    // make longer runs, the frame lines and the cards' pattern shorter).
    for (int y = north->bottom + 6; y < user.toolbar_top();) {
        const COLORREF c = shot.at(x, y);
        const int top = y;
        while (y < user.toolbar_top() && shot.at(x, y) == c)
            y++;
        const int rows = y - top;
        if (c != felt && rows >= 12 && rows <= 60) {
            *at = {x, (top + y - 1) / 2};
            return true;
        }
    }
    return false;
}

BOOL CALLBACK gather_texts(HWND child, LPARAM to)
{
    *reinterpret_cast<std::string *>(to) += journey_window_text(child) + "|";
    return TRUE;
}

} // namespace

// Catches: a seat kept for another player taken (or asked for) at a click,
// the refusal shown without its text or caption or not closing with OK; a
// free seat of the user's own table not asked for with {5, seat} (South is
// 1), so that the user never sits down.
TEST(SeatRequestJourney, ReservedSeatIsRefusedThenTheFreedSeatIsTaken)
{
    UserJourney user("seat_requests");
    ASSERT_TRUE(user.installed());
    const std::string refused = fresh_go_file("seat_requests.refused");
    const std::string go = fresh_go_file("seat_requests.go");

    std::string script = "listen 0\n" + login_to_lobby('1');
    // The click on Bob's table: the user watches it, and Bob keeps South
    // for zoe (options: type 1, visible, kibitzers allowed, no permission,
    // the four reserved names).
    script += "expect 0903" + number(kBob) + "00 120000\n";
    script += "send 0903" + table_number(kBob) + table_number(kMe) + " 10" + table_number(kBob) + "02010201" +
              t("zoe,,,") + "00 " + probe('4') + "\n" + expect_answer('4') + "wait_file seat_requests.refused 90000\n";
    // The reservation lifted; a click on South now takes the seat.
    script += "send 10" + table_number(kBob) + "02010201" + t(",,,") + "00 " + probe('5') + "\n" + expect_answer('5');
    script += "expect 050100 60000\nsend " + sit(kMe, 1, kBob) + " " + probe('6') + "\n" + expect_answer('6') +
              "wait_file seat_requests.go 60000\nclose\n";
    WireServer server("seat_requests");
    ASSERT_TRUE(server.start(script, 200));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000)) << "the lobby steps not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";

    // Bob's table watched from the room's list.
    POINT bob = {};
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.wait_settled(2000) && host_cell_of_free_seat(user, &bob); },
                                        20000))
        << "no table list with Bob's free South seat";
    ASSERT_TRUE(user.click(user.main(), bob));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '4'); }, 120000)) << "not at Bob's table";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("watching"));

    // South is kept for zoe: the click is refused in a box.
    POINT south = {};
    ASSERT_TRUE(UserJourney::wait_until([&] { return south_block(user, &south); }, 20000)) << "no name block shown";
    ASSERT_TRUE(user.click(user.main(), south));
    HWND box = user.wait_window("#32770", "Message", 30000);
    if (!box)
        user.save("no_refusal");
    ASSERT_NE(nullptr, box) << "no box; windows: " << user.windows();
    std::string said;
    EnumChildWindows(box, gather_texts, (LPARAM)&said);
    EXPECT_NE(std::string::npos, said.find("This seat is reserved for another player.")) << said;
    EXPECT_TRUE(user.save("refused"));
    ASSERT_TRUE(user.click_control(dialog_control(box, IDOK, nullptr, nullptr)));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(box); }, 10000)) << "the box stays";
    write_file(refused, "1");

    // Nothing was asked for the kept seat; now free, a click takes it.
    ASSERT_TRUE(pump_until([&] { return echoed(server, '5'); }, 60000)) << "the lifted reservation not handled";
    EXPECT_FALSE(sent_hex(server, "050100")) << "the kept seat was asked for";
    user.wait_settled(3000);
    ASSERT_TRUE(south_block(user, &south)) << "no South block";
    ASSERT_TRUE(user.click(user.main(), south));
    const bool seated = pump_until([&] { return echoed(server, '6'); }, 60000);
    if (!seated)
        user.save("not_seated");
    ASSERT_TRUE(seated) << "the seat not taken; windows: " << user.windows();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("seated"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
