// The contents page's layout, window-free: a book's entries in boxed
// columns page by page (one centred column, the second flush right, the page
// table rebuilt on a relayout with the page shown kept), the page arrows on
// the pages that have one, the trainer's level buttons, the hit tests the
// mouse code makes over the same record, and the built-in labels.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "paint/paint_contents_rules.h"

namespace {

// A book page of 1024 x 700 with the chat font 15 pixels high (rows of 16).
ContentsInputs book(int count)
{
    ContentsInputs in;
    in.width = 1024;
    in.height = 700;
    in.view_mode = 1;
    in.text_size = 15;
    in.item_count = count;
    return in;
}

// Every title the same width.
ContentsMeasure same(int width)
{
    return [width](int) { return width; };
}

int centre_x(const ContentsRect &r) { return (r.left + r.right) / 2; }
int centre_y(const ContentsRect &r) { return (r.top + r.bottom) / 2; }

// Catches: a short book's one column left-aligned instead of centred, or
// split over two columns, or a page arrow shown when there is one page.
TEST(ContentsRules, AtMostTwelveEntriesShowOneCentredColumn)
{
    for (int count : {1, 7, 12}) {
        SCOPED_TRACE(count);
        ContentsLayout l;
        contents_lay_out(book(count), l, same(90));
        EXPECT_EQ(0, l.last_column);
        EXPECT_EQ(count, l.column_items[0]);
        // Column width: widest title + 10, centred on the page.
        EXPECT_EQ((1024 - 100) / 2, l.column_left[0]);
        EXPECT_EQ((1024 - 100) / 2 + 100, l.column_right[0]);
        EXPECT_EQ(0, l.last_page);
        EXPECT_EQ(-1, contents_hit_arrow(l, 1, 11));
        EXPECT_LE(l.arrow_rect[0].right, l.arrow_rect[0].left);
        EXPECT_LE(l.arrow_rect[1].right, l.arrow_rect[1].left);
    }
}

// Catches: the second column not flush right, a third column squeezed onto a
// page without a book font, or pages that lose or repeat entries.
TEST(ContentsRules, ThirteenEntriesAndMoreGiveAtMostTwoColumnsTheSecondFlushRight)
{
    ContentsLayout l;
    contents_lay_out(book(100), l, same(90));
    // Two columns of 12 a page: pages of 24 entries, the last holding 4.
    EXPECT_EQ(1, l.last_column);
    EXPECT_EQ(30, l.column_left[0]); // list left 20 + 10
    EXPECT_EQ(1024 - 100 - 20, l.column_left[1]);
    EXPECT_EQ(1024 - 20, l.column_right[1]);
    EXPECT_EQ(12, l.column_first_item[1]);
    EXPECT_EQ(4, l.last_page);
    for (int p = 0; p <= 4; p++) {
        EXPECT_EQ(24 * p, l.page_first_item[p]);
        EXPECT_EQ(p < 4 ? 24 * p + 23 : 99, l.page_last_item[p]);
    }
    // Thirteen entries: the thirteenth alone in the flush-right column.
    contents_lay_out(book(13), l, same(90));
    EXPECT_EQ(1, l.last_column);
    EXPECT_EQ(1, l.column_items[1]);
    EXPECT_EQ(1024 - 100 - 20, l.column_left[1]);
    EXPECT_EQ(0, l.last_page);
}

// Catches: a relayout that goes back to the first page, or that keeps the
// old page table (the page shown then holds the wrong entries).
TEST(ContentsRules, RelayoutOnPageThreeRebuildsFromPageZeroAndStaysOnPageThree)
{
    ContentsLayout l;
    ContentsInputs in = book(200);
    contents_lay_out(in, l, same(90)); // 24 a page
    l.current_page = 3;
    contents_lay_out(in, l, same(90));
    EXPECT_EQ(72, l.current_page_first);
    // Titles so wide that one column fills a page: 12 a page from now on.
    l.relayout = 1;
    contents_lay_out(in, l, same(700));
    EXPECT_EQ(0, l.relayout);
    EXPECT_EQ(3, l.current_page);
    EXPECT_EQ(16, l.last_page); // 200 entries at 12 a page
    EXPECT_EQ(36, l.current_page_first);
    EXPECT_EQ(0, l.last_column);
    EXPECT_EQ(36, l.column_first_item[0]);
    for (int p = 0; p < l.last_page; p++)
        EXPECT_EQ(l.page_last_item[p] + 1, l.page_first_item[p + 1]);
    // A page beyond the new last page shows the last one.
    l.current_page = 40;
    contents_lay_out(in, l, same(700));
    EXPECT_EQ(16, l.current_page);
    EXPECT_EQ(192, l.current_page_first);
}

// Catches: an arrow drawn (and clickable) where there is no page to turn to,
// or missing where there is one.
TEST(ContentsRules, NoPreviousArrowOnTheFirstPageNoNextArrowOnTheLast)
{
    struct Case {
        int page;
        bool previous, next;
    } cases[] = {{0, false, true}, {2, true, true}, {4, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        ContentsLayout l;
        contents_lay_out(book(100), l, same(90));
        l.current_page = c.page;
        contents_lay_out(book(100), l, same(90));
        EXPECT_EQ(c.previous, l.arrow_rect[0].right > l.arrow_rect[0].left);
        EXPECT_EQ(c.next, l.arrow_rect[1].right > l.arrow_rect[1].left);
        // Both stand just above the list, as tall as they are wide.
        for (int a = 0; a < 2; a++) {
            const ContentsRect &r = l.arrow_rect[a];
            if (r.right <= r.left)
                continue;
            EXPECT_EQ(l.list_top - 10, r.bottom);
            EXPECT_EQ(r.bottom - r.top, r.right - r.left);
            EXPECT_EQ(a, contents_hit_arrow(l, centre_x(r), centre_y(r)));
        }
        if (c.previous && c.next)
            EXPECT_LT(l.arrow_rect[0].right, l.arrow_rect[1].left);
    }
}

static bool overlap(const ContentsRect &a, const ContentsRect &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// On a tall book page the room above the list is most of the page; arrows
// as large as that room covered the header picture and ran off the page.
// Catches: an arrow larger than a button, one (or its label) over the
// centred header picture, over the titles or off the page, at the three
// screen sizes' page areas and in the languages whose labels shift.
TEST(ContentsRules, BookPageArrowsStayButtonSizedBesideThePictureAboveTheTitles)
{
    const struct {
        int width, height;
    } pages[] = {{1016, 560}, {1272, 820}, {1912, 880}, {1016, 700}};
    for (const auto &page : pages) {
        for (int language : {3, 1, 6, 2}) {
            SCOPED_TRACE(page.width * 10000 + page.height);
            SCOPED_TRACE(language);
            ContentsInputs in = book(400);
            in.width = page.width;
            in.height = page.height;
            in.picture_width = 240;
            in.picture_height = 80;
            ContentsLayout l;
            contents_lay_out(in, l, same(90));
            l.current_page = 1;
            contents_lay_out(in, l, same(90));
            ASSERT_GE(l.last_page, 2);
            const ContentsPicture p = contents_picture_place(in);
            const ContentsRect picture = {p.x, p.y, p.x + p.width, p.y + p.height};
            const ContentsRect list = {l.list_left, l.list_top, l.list_right, l.list_bottom};
            for (int a = 0; a < 2; a++) {
                const ContentsRect &r = l.arrow_rect[a];
                ASSERT_GT(r.right, r.left);
                EXPECT_LE(r.right - r.left, CONTENTS_ARROW_MAX);
                const ContentsRect label = contents_arrow_label_rect(l, a, language);
                for (const ContentsRect &box : {r, label}) {
                    EXPECT_FALSE(overlap(box, picture));
                    EXPECT_FALSE(overlap(box, list));
                    EXPECT_GE(box.left, 0);
                    EXPECT_LE(box.right, in.width);
                    EXPECT_GE(box.top, 0);
                }
            }
            EXPECT_FALSE(overlap(contents_arrow_label_rect(l, 0, language), l.arrow_rect[1]));
            EXPECT_FALSE(overlap(contents_arrow_label_rect(l, 1, language), l.arrow_rect[0]));
        }
    }
}

// Catches: level buttons placed off the picture's column, of the wrong
// height or gap, or hit tests that answer between two buttons.
TEST(ContentsRules, TrainerLevelButtonsStandUnderThePictureEvenlySpaced)
{
    ContentsInputs in = book(0);
    in.view_mode = 2;
    in.level_label_width = 50;
    ContentsLayout l;
    contents_lay_out(in, l, same(90));
    // Rows of 16; the list 12 rows high, so b = (192 - 20) / 5 = 34; the gap
    // g = (700 - 304 - 5 x 34) / 6 = 37; width 50 + 10 centred under 304.
    for (int i = 1; i <= 5; i++) {
        SCOPED_TRACE(i);
        const ContentsRect &r = l.level_button_rect[i];
        EXPECT_EQ(122, r.left);
        EXPECT_EQ(182, r.right);
        EXPECT_EQ(304 + 37 + (i - 1) * (34 + 37), r.top);
        EXPECT_EQ(r.top + 34, r.bottom);
        EXPECT_EQ(i, contents_hit_level(l, centre_x(r), centre_y(r)));
        EXPECT_EQ(0, contents_hit_level(l, centre_x(r), r.bottom + 10));
    }
    // The trainer's list stands right of the picture, ending at the first button.
    EXPECT_EQ(324, l.list_left);
    EXPECT_EQ(304 + 37 + 34, l.list_bottom);
    // A window too low for buttons of that height: they shrink to fit under
    // the picture, none overlapping the picture or the next.
    ContentsInputs low = in;
    low.height = 500;
    low.text_size = 24;
    ContentsLayout small;
    contents_lay_out(low, small, same(90));
    EXPECT_GE(small.level_button_rect[1].top, 304);
    for (int i = 1; i < 5; i++)
        EXPECT_LT(small.level_button_rect[i].bottom, small.level_button_rect[i + 1].top);
    EXPECT_LE(small.level_button_rect[5].bottom, 500);
    // Wide, each button is 5 pixels taller.
    in.wide_client = 1;
    contents_lay_out(in, l, same(90));
    EXPECT_EQ(39, l.level_button_rect[1].bottom - l.level_button_rect[1].top);
}

// Catches: the trainer's list, eighteen rows above the first level button,
// starting above the window when the table text is large on a low page
// (titles drawn off the page, a negative list top), or its twelve rows
// running out of the list's box past the first level button.
TEST(ContentsRules, LargeTextOnALowTrainerPageKeepsTheListInsideThePage)
{
    for (int size : {24, 40, 60}) {
        SCOPED_TRACE(size);
        ContentsInputs in = book(30);
        in.view_mode = 2;
        in.height = 500;
        in.text_size = size;
        in.level_label_width = 50;
        ContentsLayout l;
        contents_lay_out(in, l, same(60));
        EXPECT_GE(l.list_top, 13) << "the list starts above the page's margin";
        EXPECT_LT(l.list_top, l.list_bottom);
        EXPECT_LE(l.list_bottom, in.height);
        EXPECT_GE(l.rows_per_column, 1);
        EXPECT_LE(l.row_top + l.rows_per_column * l.row_pitch, l.list_bottom)
            << "the column's rows run out of its box";
        // Every entry of the page is on some row inside the box.
        for (int c = 0; c <= l.last_column; c++)
            EXPECT_LE(l.column_items[c], l.rows_per_column);
    }
}

// Catches: a click mapped to the wrong entry (row or column), a click past a
// short column's last entry or beside the columns taken as an entry.
TEST(ContentsRules, HitTestFindsTheEntryUnderThePoint)
{
    ContentsLayout l;
    contents_lay_out(book(30), l, same(90));
    const int row = l.row_pitch;
    EXPECT_EQ(16, row);
    auto y_of = [&](int r) { return l.list_top + r * row + row / 2; };
    EXPECT_EQ(0, contents_hit_item(l, l.column_left[0] + 5, y_of(0)));
    EXPECT_EQ(11, contents_hit_item(l, l.column_left[0] + 5, y_of(11)));
    EXPECT_EQ(14, contents_hit_item(l, l.column_left[1] + 5, y_of(2)));
    EXPECT_EQ(-1, contents_hit_item(l, l.column_right[0] + 20, y_of(2)));
    EXPECT_EQ(-1, contents_hit_item(l, l.column_left[0] + 5, l.list_top - 1));
    EXPECT_EQ(-1, contents_hit_item(l, l.column_left[0] + 5, y_of(12)));
    // The last page holds entries 24-29: row 6 of its column is none.
    l.current_page = 1;
    contents_lay_out(book(30), l, same(90));
    EXPECT_EQ(29, contents_hit_item(l, l.column_left[0] + 5, y_of(5)));
    EXPECT_EQ(-1, contents_hit_item(l, l.column_left[0] + 5, y_of(6)));
}

// Catches: a book font's header positions ignored, the row gap hit as an
// entry, or its columns cut at the right limit as without a book font.
TEST(ContentsRules, BookFontTakesTheHeadersPlacesAndRunsPastTheRightLimit)
{
    ContentsInputs in = book(60);
    in.book_font = 1;
    in.book_left = 40;
    in.book_top = 100;
    in.book_row_height = 20;
    in.book_row_gap = 6;
    ContentsLayout l;
    contents_lay_out(in, l, same(300));
    EXPECT_EQ(100, l.list_top);
    EXPECT_EQ(40, l.list_left);
    EXPECT_EQ(26, l.row_pitch);
    EXPECT_EQ(4, l.last_column); // five columns of 310, past 1004
    EXPECT_GT(l.column_right[4], l.list_right);
    EXPECT_EQ(0, l.last_page);
    EXPECT_EQ(1, contents_hit_item(l, l.column_left[0] + 5, 100 + 26 + 10));
    EXPECT_EQ(-1, contents_hit_item(l, l.column_left[0] + 5, 100 + 26 + 22)); // in the gap
    // Wide, the header's places move 112 right and 84 down.
    in.wide_client = 1;
    contents_lay_out(in, l, same(300));
    EXPECT_EQ(184, l.list_top);
    EXPECT_EQ(152, l.list_left);
}

// Catches: a title wider than the list area making the counting pass run
// forever (or over the page table) instead of ending on an empty page.
TEST(ContentsRules, ATitleWiderThanTheListEndsThePagesWithoutLooping)
{
    ContentsLayout l;
    contents_lay_out(book(40), l, same(2000));
    EXPECT_EQ(-1, l.last_column);
    EXPECT_EQ(0, l.last_page);
    EXPECT_EQ(-1, contents_hit_item(l, 100, l.list_top + 5));
    // The largest book at one column a page fits the page table.
    contents_lay_out(book(501), l, same(700));
    EXPECT_EQ(41, l.last_page); // 42 pages of 12, the last with 9
    EXPECT_EQ(500, l.page_last_item[41]);
}

// Catches: a language given another's labels or byte encoding, a second
// line where the language has none, or the level number left out.
TEST(ContentsRules, BuiltInLabelsByLanguage)
{
    char label[40];
    contents_level_label(3, 4, label, sizeof label);
    EXPECT_STREQ("Level 4", label);
    contents_level_label(6, 2, label, sizeof label);
    EXPECT_STREQ("Livello 2", label);
    contents_level_label(10, 3, label, sizeof label);
    EXPECT_STREQ("3\xef \xc5\xf0\xdf\xf0\xe5\xe4\xef", label); // code page 1253
    contents_level_label(13, 1, label, sizeof label);
    EXPECT_STREQ("\xbc\xb6\xb1\xf0" "1", label); // GB2312
    const char *first = nullptr, *second = nullptr;
    contents_arrow_label(9, 0, &first, &second);
    EXPECT_STREQ("F\xf6rra", first);
    EXPECT_STREQ("sidan", second);
    contents_arrow_label(9, 1, &first, &second);
    EXPECT_STREQ("sida", second);
    contents_arrow_label(13, 1, &first, &second);
    EXPECT_STREQ("", second);
    contents_arrow_label(99, 0, &first, &second);
    EXPECT_STREQ("Previous", first);
    EXPECT_STREQ("page", second);
    EXPECT_STREQ("Level 5", contents_sample_level_label(3));
    EXPECT_STREQ("Niveau 5", contents_sample_level_label(5));
}

} // namespace
