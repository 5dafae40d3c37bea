// Journeys about the players at the table: a new user logs in against our
// scripted server, takes South at Bob's table with a click and rests the
// pointer on a player's name block; the player's card shows the flag of his
// country from the program folder's flags.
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
#include "tests/support/test_bitmap_file.h"

namespace {

using namespace table_e2e;

const COLORREF kFlagTop = RGB(200, 16, 16), kFlagBottom = RGB(16, 16, 200);
// The NAMES colour of the default scheme: the seats' name blocks.
const COLORREF kNamesColour = RGB(128, 128, 255);

// A 16-colour picture of two bands: colour 1 above, colour 2 below.
std::string two_band_bmp(int width, int height, COLORREF top, COLORREF bottom)
{
    return test_flag_bitmap_file(width, height, top, bottom);
}

struct Found {
    int count = 0;
    long sum_x = 0, sum_y = 0;
};

Found find_colour(const TestPixels &p, COLORREF c)
{
    Found f;
    for (int y = 0; y < p.height(); y++)
        for (int x = 0; x < p.width(); x++)
            if (p.at(x, y) == c) {
                f.count++;
                f.sum_x += x;
                f.sum_y += y;
            }
    return f;
}

} // namespace

// The user logs in, takes South at Bob's table with a click, and rests the
// pointer on West's name block (Erin, whose profile gives Norway): her card
// opens with Norway's flag, the program folder's flags\norway.bmp, above
// the country's name. Catches: the card's flag not drawn (its room left
// empty), the flag of another country or upside down (its top band under
// its bottom one).
TEST(NamesJourney, HoverAPlayerFromACountrySeesHerFlag)
{
    UserJourney user("names_flag");
    ASSERT_TRUE(user.installed());
    // The installation's Norway flag; the list names it "norway.bmp".
    write_file(user.folder() / "flags\\norway.bmp", two_band_bmp(40, 24, kFlagTop, kFlagBottom));
    const std::string go = fresh_go_file("names_flag.go");

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    script += "send " + profile(kErin, "Erin E\x01" "erin@x\x01" "Norway\x01" "Hello\x01" "115") + " " +
              probe('C') + "\n" + expect_answer('C') + "wait_file names_flag.go 120000\nclose\n";
    WireServer server("names_flag");
    ASSERT_TRUE(server.start(script, 170));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));

    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000)) << "the lobby steps not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    POINT seat = {};
    ASSERT_TRUE(settled_box(user, kFreeSeatColour, &seat, 20000))
        << "no free seat shown";
    ASSERT_TRUE(user.click(user.main(), seat));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'B'); }, 120000)) << "not seated";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 30000)) << "the profile not handled";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("seated"));

    // West's name block: the leftmost block in the NAMES colour above the
    // toolbar.
    std::vector<TestBox> blocks = test_colour_boxes(user.shot(), kNamesColour, 0, 20, 8);
    const TestBox *west = nullptr;
    for (const TestBox &b : blocks)
        if (b.bottom < user.toolbar_top() && (!west || b.left < west->left))
            west = &b;
    ASSERT_NE(nullptr, west) << "no name block shown";
    EXPECT_EQ(0, find_colour(user.shot(), kFlagTop).count) << "a flag before any card";
    ASSERT_TRUE(user.hover(user.main(), {west->cx(), west->cy()}));

    Found top, bottom;
    const bool shown = UserJourney::wait_until(
        [&] {
            const TestPixels shot = user.shot();
            top = find_colour(shot, kFlagTop);
            bottom = find_colour(shot, kFlagBottom);
            return top.count > 60 * 15 && bottom.count > 60 * 15;
        },
        10000);
    EXPECT_TRUE(user.save("card"));
    EXPECT_TRUE(shown) << "no flag on the card: " << top.count << " and " << bottom.count << " pixels";
    if (top.count && bottom.count) {
        EXPECT_LT(top.sum_y / top.count, bottom.sum_y / bottom.count) << "the flag upside down";
    }
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
