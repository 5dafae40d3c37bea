// The training product as a new user starts it: the program's "Kestrum"
// start ("/kestrum" on its command line, as the product's shortcut gives
// it) opens the training deals of the middle level from the deals that
// ship beside the program, with the hand types read, and closes cleanly.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/user_journey.h"

namespace {

bool log_has(const UserJourney &user, const std::string &what)
{
    return user.debug_log().find(what) != std::string::npos;
}

} // namespace

// Catches: the training-product start not reachable from the command line
// (the LOGIN dialog or an open-file attempt on "/kestrum" in its place);
// the shipped deals not installed where the mode looks (an empty list and a
// beep); the hand types not read from the installed "HTYPES."; the main
// window not shown for the contents page; the program not ending cleanly.
TEST(KestrumJourney, StartTheTrainingDealsFromTheProductsShortcut)
{
    UserJourney user("kestrum");
    ASSERT_TRUE(user.installed());
    HWND main = user.start("/kestrum");
    ASSERT_NE(nullptr, main) << "no main window " << user.windows();
    ASSERT_TRUE(UserJourney::wait_until([&] { return log_has(user, "Deal list of level 3: 4 deals"); }, 10000))
        << user.debug_log();
    EXPECT_TRUE(log_has(user, "Hand types: 3"));
    EXPECT_TRUE(log_has(user, "Training deals: level 3, 4 deals"));
    EXPECT_FALSE(log_has(user, "/kestrum")) << "the switch was taken for a file";
    EXPECT_EQ(nullptr, user.wait_window("#32770", "Log in", 500)) << "the LOGIN dialog came in place of the deals";
    EXPECT_TRUE(IsWindowVisible(main));
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("contents"));
    EXPECT_EQ(0u, user.close());
}
