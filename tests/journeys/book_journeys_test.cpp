// A training book as a new user meets it: the program starts without a file
// and shows the LOGIN dialog, whose Open button brings the file dialog; the
// sample book "Play Basics" (BOOKS\PLAYBASE.BOK beside the program, its
// chapters in HANDS\PLAYBASE) opens on its contents page; the chapter buttons
// open its chapters, whose deals step on, and Contents goes back to the
// contents page; after a restart the program is back at the chapter the
// user left.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/user_journey.h"
#include "tests/support/screenshot.h"

namespace {

const int kStepForward = 1064;
const int kPreviousChapter = 1077;
const int kNextChapter = 1078;
const int kContents = 1076;

testing::AssertionResult open_from_login(UserJourney &user, const std::string &path)
{
    HWND login = user.wait_window("#32770", "Log in to Corvane", 20000);
    if (!login)
        return testing::AssertionFailure() << "no LOGIN dialog";
    HWND open = dialog_control(login, 0, "Button", "Open");
    if (!open)
        return testing::AssertionFailure() << "the LOGIN dialog has no Open button";
    if (!user.click_control(open))
        return testing::AssertionFailure() << "Open could not be clicked";
    if (!user.wait_window("#32770", "Open", 10000))
        return testing::AssertionFailure() << "Open brought no file dialog";
    if (!user.type(path) || !user.key(VK_RETURN))
        return testing::AssertionFailure() << "the name could not be typed";
    return testing::AssertionSuccess();
}

testing::AssertionResult caption_becomes(UserJourney &user, const std::string &caption, DWORD ms)
{
    if (UserJourney::wait_until([&] { return user.caption() == caption; }, ms))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the caption is \"" << user.caption() << "\", not \"" << caption
                                       << "\"";
}

// A chapter button clicked as the user does, once it is offered.
testing::AssertionResult chapter_button(UserJourney &user, int command)
{
    if (!UserJourney::wait_until([&] { return user.toolbar_enabled(command); }, 10000))
        return testing::AssertionFailure() << "chapter button " << command << " is greyed or missing";
    return user.click_toolbar(command);
}

int changed_in(const TestPixels &a, const TestPixels &b, RECT r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            n += a.at(x, y) != b.at(x, y);
    return n;
}

} // namespace

// Catches: a book file not recognised by the opener (refused as a kind
// Corvane cannot read), its contents page not shown, the chapter buttons
// not opening the chapter files of the book's folder or stepping past the
// chapters, the chapter's deal not stepping, and the resume record not
// written at exit or not read back (the program starting without the book).
TEST(BookJourney, OpenTheSampleBookStepItsChaptersAndComeBackToTheChapter)
{
    UserJourney user("training_book");
    ASSERT_TRUE(user.installed());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(open_from_login(user, user.folder() / "BOOKS\\PLAYBASE.BOK"));
    ASSERT_TRUE(caption_becomes(user, "Play Basics - Table of Contents", 20000));
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("contents"));

    // From the contents, the next chapter is the book's first.
    ASSERT_TRUE(chapter_button(user, kNextChapter));
    ASSERT_TRUE(caption_becomes(user, "Play Basics - Counting your winners", 15000));
    user.wait_settled(5000);
    // Its deal steps on: the notes of the movie, then the auction in the
    // middle of the table.
    const TestPixels first = user.shot();
    const RECT table = {0, 40, first.width(), first.height() * 2 / 3};
    int changed = 0;
    for (int step = 1; step <= 4 && changed <= 200; step++) {
        ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 5000))
            << "forward greyed before step " << step;
        ASSERT_TRUE(user.click_toolbar(kStepForward)) << "step " << step;
        UserJourney::wait_until([&] { return (changed = changed_in(first, user.shot(), table)) > 200; }, 3000);
    }
    EXPECT_GT(changed, 200) << "the chapter's deal did not step";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("chapter_stepped"));
    // Back to the contents, then on to the next chapter from there.
    ASSERT_TRUE(chapter_button(user, kContents));
    ASSERT_TRUE(caption_becomes(user, "Play Basics - Table of Contents", 15000));

    ASSERT_TRUE(chapter_button(user, kNextChapter));
    ASSERT_TRUE(caption_becomes(user, "Play Basics - The simple finesse", 15000));
    ASSERT_TRUE(chapter_button(user, kPreviousChapter));
    ASSERT_TRUE(caption_becomes(user, "Play Basics - Counting your winners", 15000));
    ASSERT_TRUE(chapter_button(user, kNextChapter));
    ASSERT_TRUE(caption_becomes(user, "Play Basics - The simple finesse", 15000));
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("second_chapter"));
    EXPECT_EQ(0u, user.close());

    // The resume record in the program folder: the book, chapter 2 (index 1).
    const std::string record = read_file(user.folder() / "lastfile");
    ASSERT_GE(record.size(), 19u) << "no resume record was written";
    EXPECT_EQ(std::string("PLAYBASE.bok") + '\0', record.substr(0, 13));
    EXPECT_EQ(1, record[13]);

    // The next start: back at the chapter the user left.
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(caption_becomes(user, "Play Basics - The simple finesse", 20000));
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("resumed"));
    EXPECT_EQ(0u, user.close());
}
