// The picture loader as a user meets it: a deal file opened from a folder
// whose deal archive (INDEX and DATA) holds the deal's picture shows the
// archive's copy, not a loose file of the same name; a damaged picture
// shows nothing and the deal opens all the same.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/user_journey.h"
#include "tests/support/test_bitmap_file.h"

namespace {

// Colours nothing else on the table has.
const COLORREF kArchived = RGB(37, 181, 121), kLoose = RGB(181, 37, 121);
const int kWidth = 64, kHeight = 48;

int pixels_of(const TestPixels &p, COLORREF c)
{
    return count_colour(p, RECT{0, 0, p.width(), p.height()}, c);
}

} // namespace

// Catches: the loose file shown although the folder's INDEX lists the
// picture (the archive's copy is the one the deal's author packed), or the
// archived picture not shown at all.
TEST(PictureLoaderJourney, ThePictureInTheFoldersArchiveIsShown)
{
    UserJourney user("picture_archive");
    ASSERT_TRUE(user.installed());
    ASSERT_TRUE(user.add_fixture("pictures_board.lin"));
    // INDEX: the member's name, NUL, its offset 0 in DATA as three bytes.
    write_file(user.folder() / "INDEX", std::string("PICTURES.BMP") + std::string(4, '\0'));
    write_file(user.folder() / "DATA", test_bitmap_file(kWidth, kHeight, kArchived));
    write_file(user.folder() / "pictures.bmp", test_bitmap_file(kWidth, kHeight, kLoose));
    ASSERT_TRUE(user.start("pictures_board.lin"));
    const bool shown = UserJourney::wait_until(
        [&] { return pixels_of(user.shot(), kArchived) >= kWidth * kHeight * 6 / 10; }, 15000);
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("opened"));
    EXPECT_TRUE(shown) << "the archived picture does not show";
    EXPECT_EQ(0, pixels_of(user.shot(), kLoose)) << "the loose file was shown";
    EXPECT_EQ(0u, user.close());
}

// Catches: a picture whose header promises more pixels than the file holds
// read past its end (a crash, or garbage drawn), or the deal not opening
// because of its picture.
TEST(PictureLoaderJourney, ADamagedPictureShowsNothingAndTheDealOpens)
{
    UserJourney user("picture_damaged");
    ASSERT_TRUE(user.installed());
    ASSERT_TRUE(user.add_fixture("pictures_board.lin"));
    const std::string good = test_bitmap_file(kWidth, kHeight, kArchived);
    write_file(user.folder() / "pictures.bmp", good.substr(0, good.size() / 2));
    ASSERT_TRUE(user.start("pictures_board.lin"));
    // The deal's board shows: the table's edge is drawn.
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.table_bottom() > 0; }, 15000)) << "no table";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("opened"));
    EXPECT_EQ(0, pixels_of(user.shot(), kArchived)) << "a damaged picture was drawn";
    EXPECT_EQ(0u, user.close());
}
