// Match file journeys: a user opens a team match whose closed room was
// played apart ("!" before the event's name, its closed room in
// "closed.lin" beside it) with the window menu's "Open match...", gets the
// merged match written beside it, and opens that file later to find both
// rooms there.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/movie_journey_steps.h"
#include "tests/journeys/user_journey.h"

namespace {

const int kSwitchRoom = 1043;

const std::string kBoard1 = "SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973";

int changed(const TestPixels &a, const TestPixels &b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2)
            n += a.at(x, y) != b.at(x, y);
    return n;
}

} // namespace

// Catches: the match commands out of the user's reach (no menu carries
// them); the "Bridge match" dialog not coming up; the closed room's file
// not merged, its header wiping the open room's results and names; the
// merged match not written beside the document (or written over it or
// over closed.lin); a merged file that does not open again with both
// rooms, the room button greyed.
TEST(MatchFileJourney, MergeABangMatchWithClosedLinAndReopenIt)
{
    UserJourney user("match_merge");
    ASSERT_TRUE(user.installed());
    ASSERT_TRUE(CreateDirectoryA((user.folder() / "matches").c_str(), nullptr));
    const std::string open_room =
        "vg|!County Cup,Final,I,1,1,Lions,0,Tigers,0|\r\nrs|3NN=,|\r\npn|ann,bea,cal,dot,,,,|pg||\r\n"
        "qx|o1|md|3" + kBoard1 + "|sv|o|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||\r\n"
        "pc|D2|pc|D3|pc|D5|pc|DA|pg||mc|9|pg||\r\n";
    const std::string closed_room =
        "vg|!County Cup,Final,I,1,1,Lions,0,Tigers,0|\r\nrs|,3NN-1|\r\npn|,,,,eve,fay,gus,hal|pg||\r\n"
        "qx|c1|md|3" + kBoard1 + "|sv|o|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||\r\n"
        "pc|CJ|pc|C6|pc|CQ|pc|CA|pg||mc|8|pg||\r\n";
    const std::string cup = user.folder() / "matches\\cup.lin";
    const std::string closed = user.folder() / "matches\\closed.lin";
    write_file(cup, open_room);
    write_file(closed, closed_room);

    ASSERT_NE(nullptr, user.start("matches\\cup.lin"));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("cup.lin") != std::string::npos; }, 10000))
        << "the match did not open: " << user.caption();
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("opened"));

    HWND files = movie_steps::open_match_dialog(user);
    ASSERT_NE(nullptr, files) << "the window menu brought no match dialog; windows: " << user.windows();
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("match_dialog"));
    // The file name box has the keyboard: the name, then Enter.
    ASSERT_TRUE(user.type(cup));
    ASSERT_TRUE(user.key(VK_RETURN));
    const std::string merged_path = cup + "x";
    std::string merged;
    EXPECT_TRUE(UserJourney::wait_until([&] {
        merged = file_exists(merged_path) ? read_file(merged_path) : "";
        return merged.find("pg||") != std::string::npos;
    }, 15000)) << "no merged match beside the document";
    EXPECT_EQ(0u, merged.find("vg|!County Cup,Final,I,1,1,Lions,0,Tigers,0|\r\nrs|3NN=,3NN-1|\r\n"
                              "pn|ann,bea,cal,dot,eve,fay,gus,hal|pg||\r\n"))
        << merged;
    EXPECT_NE(std::string::npos, merged.find("qx|o1|")) << merged;
    EXPECT_NE(std::string::npos, merged.find("qx|c1|")) << merged;
    EXPECT_EQ(open_room, read_file(cup)) << "the document itself is never written";
    EXPECT_EQ(closed_room, read_file(closed));
    EXPECT_TRUE(UserJourney::wait_until([&] { return user.caption().find("cup.linx") != std::string::npos; }, 10000))
        << "the view stayed off the merged match: " << user.caption();
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("merged"));
    EXPECT_EQ(0u, user.close());

    // Later: the merged match opened as any deal file, both rooms there.
    ASSERT_NE(nullptr, user.start("matches\\cup.linx"));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("cup.linx") != std::string::npos; }, 10000))
        << "the merged match did not open: " << user.caption();
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kSwitchRoom); }, 10000))
        << "the room button is greyed: the merged match has one room";
    user.wait_settled(5000);
    const TestPixels open_shown = user.shot();
    EXPECT_TRUE(user.save("reopened"));
    ASSERT_TRUE(user.click_toolbar(kSwitchRoom));
    EXPECT_TRUE(UserJourney::wait_until([&] { return changed(open_shown, user.shot()) > 200; }, 10000))
        << "the closed room is not shown";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("closed_room"));
    EXPECT_EQ(0u, user.close());
}
