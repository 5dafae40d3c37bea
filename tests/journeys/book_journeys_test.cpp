// A training book as a new user meets it: the program starts without a file
// and shows the LOGIN dialog, whose Open button brings the file dialog; the
// sample book "Play Basics" (BOOKS\PLAYBASE.BOK beside the program, its
// chapters in HANDS\PLAYBASE) opens on its contents page; a click on a
// chapter's title opens it, its deal steps on under the book's caption,
// Contents goes back to the contents page (the open chapter greyed there) and
// the chapter buttons step between chapters; after a restart the program is
// back at the chapter the user left. A long book's contents run over pages
// turned with the page arrows, which stay clear of the header picture.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/journeys/contents_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/support/screenshot.h"

namespace {

const int kStepForward = 1064;
const int kPreviousChapter = 1077;
const int kNextChapter = 1078;
const int kContents = 1076;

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


LPARAM place(HWND main, const char *name)
{
    return (LPARAM)GetPropA(main, name);
}

// Where entry i stands on the contents page shown, in the main window's
// client area, from the places the program leaves on its main window after
// each paint of the page; false when the entry is not on this page.
bool entry_place(HWND main, int i, POINT *at)
{
    const LPARAM rows = place(main, "contents.rows");
    int x = -1, first = -1;
    for (int c = 0; c < 13; c++) {
        char name[32];
        snprintf(name, sizeof name, "contents.column%d", c);
        const LPARAM v = place(main, name);
        if (v && HIWORD(v) <= i && (int)HIWORD(v) > first) {
            x = LOWORD(v);
            first = HIWORD(v);
        }
    }
    if (!rows || x < 0 || i - first >= 12)
        return false;
    *at = {x, (int)LOWORD(rows) + (i - first) * (int)HIWORD(rows)};
    return true;
}

// The user clicks entry i's title on the contents page.
testing::AssertionResult click_entry(UserJourney &user, int i)
{
    POINT at = {0, 0};
    if (!UserJourney::wait_until([&] { return entry_place(user.main(), i, &at); }, 10000))
        return testing::AssertionFailure() << "entry " << i << " is not on the contents page shown";
    return user.click(user.main(), at);
}

bool white(COLORREF c)
{
    return c == RGB(255, 255, 255);
}

// The white column box around the point (x, y) of a painted page: the
// columns of its left and right border; false when (x, y) is not in one.
bool column_box(const TestPixels &p, int x, int y, int *left, int *right)
{
    if (x < 0 || x >= p.width() || y < 0 || y >= p.height() || !white(p.at(x, y)))
        return false;
    int l = x, r = x;
    while (l > 0 && white(p.at(l, y)))
        l--;
    while (r + 1 < p.width() && white(p.at(r, y)))
        r++;
    *left = l;
    *right = r;
    return true;
}

// The leftmost and rightmost inked pixel between left and right in the rows
// from top to bottom (exclusive); false when there is none.
bool ink_span(const TestPixels &p, int left, int right, int top, int bottom, int *from, int *to)
{
    *from = right;
    *to = left;
    for (int y = top; y < bottom; y++)
        for (int x = left + 1; x < right; x++)
            if (!white(p.at(x, y))) {
                *from = x < *from ? x : *from;
                *to = x > *to ? x : *to;
            }
    return *from <= *to;
}

// A book file as our book writer lays it out: 222, the title (50), the code
// (20) and the picture (50) each with its NUL, the chapter count, and per
// chapter its title (60), file (20), flag and "position" and "step" as
// digits + 30 with their NUL.
std::string book_file(const std::string &title, const std::string &code, const std::string &picture,
                      const std::vector<std::string> &chapters, const std::string &file)
{
    auto field = [](const std::string &text) { return text + '\0'; };
    auto number = [](int value) {
        std::string digits = std::to_string(value) + '\0';
        for (char &c : digits)
            c = (char)(c + 30);
        return digits;
    };
    std::string out(1, (char)222);
    out += field(title) + field(code) + field(picture);
    out += (char)chapters.size();
    for (const std::string &chapter : chapters)
        out += field(chapter) + field(file) + (char)31 + number(0) + number(0);
    return out;
}

// The book's header picture (240 x 80, centred 3 pixels from the top) as
// painted: its two main greens cover most of it.
bool header_picture_shown(const TestPixels &p)
{
    const RECT r = {(p.width() - 240) / 2, 3, (p.width() + 240) / 2, 83};
    return count_colour(p, r, RGB(0x20, 0x50, 0x20)) + count_colour(p, r, RGB(0x30, 0x90, 0x30)) > 240 * 80 / 2;
}

} // namespace

// Catches: a book file not recognised by the opener (refused as a kind
// Corvane cannot read), its contents page not shown (or shown without its
// header picture, its titles off the centre of their box), a click on a
// title not opening that chapter, the open chapter not greyed, the chapter
// caption replaced by the file's board caption while its deal steps, the chapter buttons
// not opening the chapter files of the book's folder or stepping past the
// chapters, the chapter's deal not stepping, the pane under the page left
// unpainted (the LOGIN-time window's toolbar and lower pane still on the
// screen after the window grew), and the resume record not
// written at exit or not read back (the program starting without the book).
TEST(BookJourney, OpenTheSampleBookStepItsChaptersAndComeBackToTheChapter)
{
    UserJourney user("training_book");
    ASSERT_TRUE(user.installed());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(journey_open_from_login(user, user.folder() / "BOOKS\\PLAYBASE.BOK"));
    ASSERT_TRUE(caption_becomes(user, "Play Basics - Table of Contents", 20000));
    // The pointer off the titles, as a reader's hand rests.
    ASSERT_TRUE(user.rest(user.main(), {4, 4}));
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("contents"));
    {
        // The three titles in one white box centred on the page, each
        // starting 5 pixels inside it, the widest ending 5 before its right.
        const TestPixels page = user.shot();
        POINT top = {0, 0};
        ASSERT_TRUE(entry_place(user.main(), 0, &top)) << "no places left on the main window";
        const int pitch = HIWORD(place(user.main(), "contents.rows"));
        ASSERT_GT(pitch, 8);
        int left = 0, right = 0;
        ASSERT_TRUE(column_box(page, top.x, top.y + 6 * pitch, &left, &right)) << "no column box";
        EXPECT_NEAR(page.width() / 2, (left + right) / 2, 3) << "the column is not centred";
        int from = 0, to = 0;
        ASSERT_TRUE(ink_span(page, left, right, top.y - pitch / 2 + 1, top.y + 3 * pitch - pitch / 2, &from, &to));
        EXPECT_NEAR(left + 6, from, 2) << "the titles do not start 5 pixels inside their box";
        EXPECT_NEAR(right - 5, to, 2) << "the widest title does not end 5 pixels inside its box";
        EXPECT_EQ(0, count_colour(page, {left, top.y - pitch / 2, right, top.y + 3 * pitch}, RGB(191, 191, 191)))
            << "a title greyed before any chapter was opened";
        EXPECT_TRUE(header_picture_shown(page)) << "no header picture above the contents";
        EXPECT_TRUE(contents_steps::pane_under_page_painted(user.main(), page));
    }

    // A click on the first title opens the book's first chapter.
    ASSERT_TRUE(click_entry(user, 0));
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
    // Stepping keeps the book's caption.
    EXPECT_EQ("Play Basics - Counting your winners", user.caption());
    EXPECT_TRUE(user.save("chapter_stepped"));
    // Back to the contents: the open chapter's title light grey, the others not.
    ASSERT_TRUE(chapter_button(user, kContents));
    ASSERT_TRUE(caption_becomes(user, "Play Basics - Table of Contents", 15000));
    ASSERT_TRUE(user.rest(user.main(), {4, 4}));
    user.wait_settled(5000);
    {
        const TestPixels page = user.shot();
        POINT row = {0, 0};
        ASSERT_TRUE(entry_place(user.main(), 0, &row));
        const int pitch = HIWORD(place(user.main(), "contents.rows"));
        int left = 0, right = 0;
        ASSERT_TRUE(column_box(page, row.x, row.y + 6 * pitch, &left, &right));
        const RECT open = {left + 1, row.y - pitch / 2, right, row.y + pitch / 2};
        const RECT others = {left + 1, row.y + pitch / 2, right, row.y + 2 * pitch + pitch / 2};
        EXPECT_GT(count_colour(page, open, RGB(191, 191, 191)), 20) << "the open chapter's title is not grey";
        EXPECT_EQ(0, count_colour(page, others, RGB(191, 191, 191)));
        EXPECT_GT(count_colour(page, others, RGB(0, 0, 0)), 20) << "the other titles are not black";
        EXPECT_TRUE(user.save("contents_chapter_open"));
    }

    // A click on the second title, then the chapter buttons.
    ASSERT_TRUE(click_entry(user, 1));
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

// A book of 200 chapters (ours, written here, over the sample book's folder)
// runs over several contents pages.
// Catches: page arrows missing where there are more pages (or a previous
// arrow on the first), arrows grown over the header picture or the titles
// on a tall page, an arrow that does not turn the page, and a click on the
// turned page opening another chapter than the one under the pointer.
TEST(BookJourney, TurnTheContentsPagesOfALongBookWithItsArrows)
{
    UserJourney user("long_book");
    ASSERT_TRUE(user.installed());
    std::vector<std::string> chapters;
    for (int i = 1; i <= 200; i++)
        chapters.push_back("Lesson " + std::to_string(i) + ": counting winners");
    write_file(user.folder() / "BOOKS\\LONGPLAY.BOK",
               book_file("Long Lessons", "PLAYBASE", "HEADER.BMP", chapters, "WINNERS.LIN"));
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(journey_open_from_login(user, user.folder() / "BOOKS\\LONGPLAY.BOK"));
    ASSERT_TRUE(caption_becomes(user, "Long Lessons - Table of Contents", 20000));
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("contents"));
    const HWND main = user.main();
    const LPARAM pages = place(main, "contents.page");
    ASSERT_EQ(0, LOWORD(pages));
    ASSERT_GE(HIWORD(pages), 1) << "200 chapters on one page";
    EXPECT_EQ(0, place(main, "contents.arrow0")) << "a previous arrow on the first page";
    const LPARAM next = place(main, "contents.arrow1");
    ASSERT_NE(0, next) << "no next arrow";
    {
        // The arrow as drawn: a white button around its centre, no larger
        // than a button, below the header picture (240 x 80, centred at the
        // top) and above the first row of titles.
        const TestPixels page = user.shot();
        const int x = LOWORD(next), y = HIWORD(next);
        int up = y, down = y;
        while (up > 0 && !white(page.at(x, up)))
            up--; // the triangle
        while (up > 0 && white(page.at(x, up)))
            up--;
        while (down + 1 < page.height() && !white(page.at(x, down)))
            down++;
        while (down + 1 < page.height() && white(page.at(x, down)))
            down++;
        EXPECT_LE(down - up, 70) << "the next arrow is " << down - up << " pixels high";
        const RECT picture = {(page.width() - 240) / 2, 3, (page.width() + 240) / 2, 83};
        const bool beside = x + 35 < picture.left || x - 35 > picture.right || up > picture.bottom;
        EXPECT_TRUE(beside) << "the next arrow covers the header picture";
        EXPECT_TRUE(header_picture_shown(page)) << "the header picture is not shown whole";
        const LPARAM rows = place(main, "contents.rows");
        EXPECT_LT(down, (int)LOWORD(rows) - (int)HIWORD(rows) / 2) << "the next arrow covers the titles";
    }

    // The next arrow turns to the second page, which has a previous arrow.
    ASSERT_TRUE(user.click(main, {LOWORD(next), HIWORD(next)}));
    ASSERT_TRUE(UserJourney::wait_until([&] { return LOWORD(place(main, "contents.page")) == 1; }, 10000))
        << "the next arrow did not turn the page";
    user.wait_settled(5000);
    EXPECT_NE(0, place(main, "contents.arrow0"));
    EXPECT_TRUE(user.save("contents_page2"));
    // The first entry of the second page's second column opens that lesson.
    const LPARAM column = place(main, "contents.column1");
    ASSERT_NE(0, column);
    const int entry = HIWORD(column) + 1;
    ASSERT_TRUE(click_entry(user, entry));
    ASSERT_TRUE(caption_becomes(user, "Long Lessons - Lesson " + std::to_string(entry + 1) + ": counting winners",
                                15000));
    EXPECT_EQ(0u, user.close());
}
