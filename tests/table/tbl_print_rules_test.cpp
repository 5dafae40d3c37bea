// The printed page's geometry and footer (window-free): the picture's
// height with and without a toolbar, its place and size on the page, and
// the copyright line by language.
#include <gtest/gtest.h>

#include <cstring>

#include "table/tbl_print_rules.h"

namespace {

// Faults: the toolbar taken off a window that has none (the convention-card
// window loses its bottom rows), the toolbar kept on the main window, a
// window no taller than its toolbar reported as a picture.
TEST(TblPrintRules, OnlyTheMainWindowLosesItsToolbar)
{
    EXPECT_EQ(570, tbl_print_image_height(600, 30, true));
    EXPECT_EQ(600, tbl_print_image_height(600, 30, false));
    EXPECT_EQ(600, tbl_print_image_height(600, 0, true)) << "no toolbar built";
    EXPECT_LE(tbl_print_image_height(30, 30, true), 0);
}

// Faults: the margins or the 80 % width taken from the wrong page side,
// the shape lost, rounding up instead of truncating, the title and footer
// offsets (1.3 and 0.3 title heights) mixed up or taken from the picture.
TEST(TblPrintRules, AWideWindowFillsFourFifthsOfThePageWidth)
{
    TblPrintLayout l = {};
    ASSERT_TRUE(tbl_print_page_layout(4800, 6400, 800, 570, 100, &l));
    EXPECT_EQ(480, l.x);
    EXPECT_EQ(640, l.y);
    EXPECT_EQ(3840, l.width);
    EXPECT_EQ(2736, l.height);
    EXPECT_EQ(640 - 130, l.title_y);
    EXPECT_EQ(640 + 2736 + 30, l.footer_y);

    // 799 x 3 on a 1001-wide page: 800 wide, 800 x 3 / 799 = 3.003 -> 3.
    ASSERT_TRUE(tbl_print_page_layout(1001, 2000, 799, 3, 7, &l));
    EXPECT_EQ(100, l.x) << "1001 / 10 truncated";
    EXPECT_EQ(800, l.width);
    EXPECT_EQ(3, l.height);
    EXPECT_EQ(200 - 9, l.title_y) << "1.3 x 7 = 9.1 truncated";
    EXPECT_EQ(200 + 3 + 2, l.footer_y) << "0.3 x 7 = 2.1 truncated";
}

// Faults: a tall window stretched to 80 % of the width, which runs past the
// page's bottom margin (and off the paper); the height fit losing the shape.
TEST(TblPrintRules, ATallWindowIsFittedToThePageHeight)
{
    TblPrintLayout l = {};
    // 400 x 1000 on 4800 x 6400: by width 3840 x 9600, taller than the page.
    ASSERT_TRUE(tbl_print_page_layout(4800, 6400, 400, 1000, 100, &l));
    EXPECT_EQ(5120, l.height) << "80 % of the page height";
    EXPECT_EQ(2048, l.width) << "5120 x 400 / 1000";
    EXPECT_LE(l.y + l.height, 6400 - 640) << "inside the lower margin";
    EXPECT_LE(l.footer_y + 100, 6400) << "the footer still on the page";

    // Exactly on the boundary both fits agree: the width fit is taken.
    ASSERT_TRUE(tbl_print_page_layout(1000, 1000, 100, 100, 0, &l));
    EXPECT_EQ(800, l.width);
    EXPECT_EQ(800, l.height);
}

// Faults: a zero-sized picture or page divided by, a negative size taken
// as a picture, the output written on failure, a huge page overflowing int.
TEST(TblPrintRules, EmptyPicturesAndPagesLayNothingOut)
{
    const TblPrintLayout untouched = {1, 2, 3, 4, 5, 6};
    struct Case {
        int pw, ph, iw, ih;
    } cases[] = {{4800, 6400, 0, 570}, {4800, 6400, 800, 0}, {4800, 6400, -800, 570},
                 {0, 6400, 800, 570},  {4800, -1, 800, 570}, {4800, 6400, 1, 100000}};
    for (const Case &c : cases) {
        TblPrintLayout l = untouched;
        EXPECT_FALSE(tbl_print_page_layout(c.pw, c.ph, c.iw, c.ih, 10, &l))
            << c.pw << "x" << c.ph << " " << c.iw << "x" << c.ih;
        EXPECT_EQ(0, memcmp(&l, &untouched, sizeof l));
    }
    TblPrintLayout l = {};
    ASSERT_TRUE(tbl_print_page_layout(2000000000, 2000000000, 3, 2, 10, &l));
    EXPECT_EQ(1600000000, l.width) << "no overflow in the products";
    EXPECT_EQ(1066666666, l.height);
}

// Faults: the Dutch line shown for another language, or the English line
// for Dutch; the document name changed.
TEST(TblPrintRules, TheFooterFollowsTheLanguage)
{
    const char *english = tbl_print_footer(3);
    const char *dutch = tbl_print_footer(2);
    EXPECT_STRNE(english, dutch);
    EXPECT_NE(nullptr, strstr(dutch, "Alle rechten voorbehouden"));
    EXPECT_NE(nullptr, strstr(english, "All rights reserved"));
    for (int language : {0, 1, 4, 12, 14})
        EXPECT_STREQ(english, tbl_print_footer(language)) << language;
    EXPECT_STREQ("Velmora Inc.", g_tbl_print_document_name);
}

} // namespace
