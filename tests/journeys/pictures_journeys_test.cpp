// Picture journeys: a user receives a deal file with a picture beside it
// and opens it in the real program from a fresh folder; the picture shows
// in the text panel, under the board or, on a problem page, in the panel's
// corner with the problem's title in its shadowed box.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/user_journey.h"
#include "tests/support/test_bitmap_file.h"

namespace {

// The picture's colour: nothing else on the table has it.
const COLORREF kPicture = RGB(37, 181, 121);
const COLORREF kShadowGrey = RGB(224, 224, 224);
const int kPictureWidth = 64, kPictureHeight = 48;

struct Seen {
    int count = 0;
    RECT box = {100000, 100000, -1, -1};
};

Seen seen(const TestPixels &p, COLORREF c, RECT r)
{
    Seen s;
    for (int y = r.top < 0 ? 0 : r.top; y < r.bottom && y < p.height(); y++)
        for (int x = r.left < 0 ? 0 : r.left; x < r.right && x < p.width(); x++)
            if (p.at(x, y) == c) {
                s.count++;
                s.box.left = x < s.box.left ? x : s.box.left;
                s.box.top = y < s.box.top ? y : s.box.top;
                s.box.right = x + 1 > s.box.right ? x + 1 : s.box.right;
                s.box.bottom = y + 1 > s.box.bottom ? y + 1 : s.box.bottom;
            }
    return s;
}

RECT whole(const TestPixels &p) { return RECT{0, 0, p.width(), p.height()}; }

// Opens the fixture with our picture beside it and waits for the picture
// to show (most of its pixels: the commentary's words may cross it).
Seen open_with_picture(UserJourney &user, const char *fixture)
{
    Seen s;
    if (!user.add_fixture(fixture))
        return s;
    write_file(user.folder() / "pictures.bmp", test_bitmap_file(kPictureWidth, kPictureHeight, kPicture));
    if (!user.start(fixture))
        return s;
    UserJourney::wait_until([&] {
        const TestPixels p = user.shot();
        s = seen(p, kPicture, whole(p));
        return s.count >= kPictureWidth * kPictureHeight * 6 / 10;
    }, 10000);
    user.wait_settled(3000);
    const TestPixels p = user.shot();
    return seen(p, kPicture, whole(p));
}

} // namespace

// Catches: the deal file's picture never drawn in the default layout (wide,
// big cards); drawn away from the panel's left edge under the board, or at
// another size than its own.
TEST(PicturesJourney, PictureUnderTheBoard)
{
    UserJourney user("picture_board");
    ASSERT_TRUE(user.installed());
    const Seen pic = open_with_picture(user, "pictures_board.lin");
    EXPECT_TRUE(user.save("opened"));
    ASSERT_GE(pic.count, kPictureWidth * kPictureHeight * 6 / 10) << "the picture does not show";
    EXPECT_EQ(1, pic.box.left) << "the picture is not at the panel's left";
    EXPECT_LE(pic.box.right, 1 + kPictureWidth);
    EXPECT_LE(pic.box.bottom - pic.box.top, kPictureHeight);
    const int edge = user.table_bottom();
    ASSERT_GT(edge, 0) << "no table on the screen";
    EXPECT_GE(pic.box.top, edge - 2) << "the picture is not under the board";
    EXPECT_LE(pic.box.top, edge + 3) << "the picture is not at the panel's top";
    EXPECT_EQ(0u, user.close());
}

// Catches: a problem page (big text) without its picture in the panel's
// corner; the title box missing, without the "3d" shadow in grey 224, away
// from the panel's middle, or without its raised black and white letters.
TEST(PicturesJourney, ProblemPageWithPictureAndTitleBox)
{
    UserJourney user("picture_title");
    ASSERT_TRUE(user.installed());
    const Seen pic = open_with_picture(user, "pictures_title.lin");
    EXPECT_TRUE(user.save("opened"));
    ASSERT_GE(pic.count, kPictureWidth * kPictureHeight * 6 / 10) << "the picture does not show";
    EXPECT_EQ(1, pic.box.left);
    EXPECT_EQ(1, pic.box.top) << "the picture is not in the panel's corner";
    EXPECT_LE(pic.box.right, 1 + kPictureWidth);
    EXPECT_LE(pic.box.bottom, 1 + kPictureHeight);

    // The title box's shadow: grey along the box's top and right sides, in
    // the upper part of the panel, around its middle.
    const TestPixels p = user.shot();
    const Seen grey = seen(p, kShadowGrey, RECT{0, 0, p.width(), p.height() / 2});
    ASSERT_GT(grey.count, 100) << "no shadowed title box";
    const int mid = (grey.box.left + grey.box.right) / 2;
    EXPECT_NEAR(p.width() / 2, mid, p.width() / 10) << "the title box is not in the middle";
    // Down the box's left part from the shadow: its black top edge, then
    // its fill down to its black bottom edge.
    const int x = grey.box.left + 6;
    int top = grey.box.top;
    while (top < grey.box.bottom && p.at(x, top) != RGB(0, 0, 0))
        top++;
    int bottom = top + 1;
    while (bottom < p.height() && p.at(x, bottom) != RGB(0, 0, 0))
        bottom++;
    ASSERT_LT(top, grey.box.bottom) << "no box edge under the shadow";
    // The shadow is three pixels deep above the box's top edge.
    EXPECT_EQ(3, top - grey.box.top);
    const COLORREF fill = p.at(x, top + 2);
    EXPECT_NE(RGB(255, 255, 255), fill);
    EXPECT_NE(kShadowGrey, fill);
    const RECT inside = {grey.box.left + 1, top + 1, grey.box.right - 4, bottom};
    EXPECT_GT(seen(p, fill, inside).count, (inside.right - inside.left) * (inside.bottom - inside.top) / 2)
        << "the box is not filled";
    EXPECT_GT(seen(p, RGB(255, 255, 255), inside).count, 20) << "no raised white letters";
    EXPECT_GT(count_colour(p, RECT{inside.left + 2, inside.top + 2, inside.right - 2, inside.bottom - 2},
                           RGB(0, 0, 0)), 20) << "no black letters";
    EXPECT_EQ(0u, user.close());
}
