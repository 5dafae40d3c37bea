// The kibitzer box without windows: when it shows, its size and columns,
// the codes the mouse code gives its lines, paging, the colours of names,
// the highlight of the entry under the mouse, the paging buttons' looks and
// the place of the hint over a hovered name.
#include <gtest/gtest.h>

#include <vector>

#include "paint/paint_kibitzer_rules.h"

namespace {

void expect_rect(const LobbyRect &want, const LobbyRect &got)
{
    EXPECT_EQ(want.left, got.left);
    EXPECT_EQ(want.top, got.top);
    EXPECT_EQ(want.right, got.right);
    EXPECT_EQ(want.bottom, got.bottom);
}

// Watchers 10, 11, ... count of them.
std::vector<int> watchers(int count)
{
    std::vector<int> w;
    for (int i = 0; i < count; i++)
        w.push_back(10 + i);
    return w;
}

KibitzBox layout(const std::vector<int> &w, int first_column = 0, int board_bottom = 406, int invisible = 0)
{
    KibitzBoxFacts f;
    f.watchers = w.data();
    f.watcher_count = (int)w.size();
    f.board_bottom = board_bottom;
    f.first_column = first_column;
    f.invisible = invisible;
    return paint_kibitz_box_layout(f);
}

int drawn_lines(const KibitzBox &b)
{
    int n = 0;
    for (const KibitzLine &l : b.lines)
        n += l.drawn;
    return n;
}

// Catches: the box shown away from the table, not shown while the pointer
// rests on the count (in-area 1) or while an entry is pressed or has its
// menu open, or shown for the heading cell's code 0 or for another menu.
TEST(KibitzerBox, ShownWhilePointedPressedOrItsMenuIsOpen)
{
    struct Case {
        int view, in_area, pressed, menu, menu_state;
        bool shown;
    } cases[] = {
        {-4, 1, -1, -1, -1, true},  {-4, 0, -1, -1, -1, false}, {-4, -1, -1, -1, -1, false},
        {-4, 0, 101, -1, -1, true}, {-4, 0, 0, -1, -1, false},  {-4, 0, -1, 102, 0, true},
        {-4, 0, -1, 102, 1, false}, {-4, 0, -1, 102, 2, false}, {1, 1, 101, 102, 0, false},
    };
    for (const Case &c : cases) {
        KibitzShowFacts f;
        f.view = c.view;
        f.in_area = c.in_area;
        f.pressed_code = c.pressed;
        f.menu_code = c.menu;
        f.menu_state = c.menu_state;
        EXPECT_EQ(c.shown, paint_kibitz_box_shown(f)) << c.view << " " << c.in_area << " " << c.pressed << " "
                                                       << c.menu << " " << c.menu_state;
    }
}

// Catches: one watcher sized other than one column of two lines (heading
// and name); the name's code not row 1 of column 0; the entry not 96 wide
// at left + 3; paging buttons drawn with nothing to page.
TEST(KibitzerBox, OneWatcherIsOneColumnOfTwoLines)
{
    const KibitzBox b = layout(watchers(1));
    expect_rect(LobbyRect{5, 5, 105, 5 + 2 * 16 + 3}, b.rect);
    ASSERT_EQ(2u, b.lines.size());
    EXPECT_EQ(KIBITZ_LINE_HEADING, b.lines[0].kind);
    EXPECT_EQ(0, b.lines[0].code);
    EXPECT_EQ(KIBITZ_LINE_PLAYER, b.lines[1].kind);
    EXPECT_EQ(10, b.lines[1].player);
    EXPECT_EQ(100, b.lines[1].code);
    expect_rect(LobbyRect{8, 21, 104, 37}, b.lines[1].rect);
    EXPECT_EQ(0, b.more);
    EXPECT_EQ(0, b.back);
    EXPECT_EQ(-1, b.next.top);
    EXPECT_EQ(-2, b.prev.bottom);
}

// Catches: the invisible watchers' line missing or out of place (line 2,
// the names after it), or the heading's total leaving them out.
TEST(KibitzerBox, InvisibleLineFollowsTheHeading)
{
    const KibitzBox b = layout(watchers(2), 0, 406, 3);
    ASSERT_EQ(4u, b.lines.size());
    EXPECT_EQ(KIBITZ_LINE_INVISIBLE, b.lines[1].kind);
    EXPECT_EQ(100, b.lines[1].code);
    EXPECT_EQ(KIBITZ_LINE_PLAYER, b.lines[2].kind);
    EXPECT_EQ(200, b.lines[2].code);
    EXPECT_EQ(5 + 4 * 16 + 3, b.rect.bottom);
    EXPECT_EQ(5, paint_kibitz_heading_total(2, 3));
    EXPECT_EQ(1, paint_kibitz_heading_total(1, 0));
    EXPECT_EQ(0, paint_kibitz_heading_total(-5, -1));
}

// Catches: columns not started after `rows` lines (board to 406: 24 rows),
// codes of later columns not row x 100 + column, a box wider than 7
// columns, the 50 pixels for the paging buttons missing when the lines do
// not fit or added when they do.
TEST(KibitzerBox, ColumnsOfTheBoardsHeight)
{
    struct Case {
        int watchers, columns, right, more;
    } cases[] = {
        {23, 1, 105, 0},        // 24 lines: one full column
        {24, 2, 205, 0},        // 25: the 25th starts column 1
        {167, 7, 705, 0},       // 168: seven full columns, all shown
        {168, 7, 755, 1},       // 169: one more than fits, the box 50 wider
        {200, 7, 755, 1},
    };
    for (const Case &c : cases) {
        const KibitzBox b = layout(watchers(c.watchers));
        EXPECT_EQ(24, b.rows);
        EXPECT_EQ(c.columns, b.columns) << c.watchers;
        EXPECT_EQ(c.right, b.rect.right) << c.watchers;
        EXPECT_EQ(5 + 24 * 16 + 3, b.rect.bottom) << c.watchers;
        EXPECT_EQ(c.more, b.more) << c.watchers;
        if (c.watchers >= 24) {
            const KibitzLine &first_of_second = b.lines[24];
            EXPECT_EQ(1, first_of_second.code) << c.watchers;
            expect_rect(LobbyRect{108, 5, 204, 21}, first_of_second.rect);
        }
    }
    const KibitzBox b = layout(watchers(200));
    EXPECT_EQ(168u, b.lines.size()); // the walk stops at the eighth column
    expect_rect(LobbyRect{755 - 40, 392 - 40, 755 - 5, 392 - 5}, b.next);
    EXPECT_EQ(2306, b.lines[167].code); // row 23, column 6 (the 7th)
}

// Catches: after paging, the first shown column drawn where it stood
// before instead of at the box's left edge; lines of the columns before it
// drawn; the previous-page button missing; the next-page button kept on
// the last page; a first column past the list giving an empty page.
TEST(KibitzerBox, PagingShowsTheNextColumnsAtTheLeftEdge)
{
    const std::vector<int> w = watchers(200); // 201 lines, 9 columns of 24
    const KibitzBox one = layout(w, 1);
    EXPECT_EQ(1, one.first_column);
    EXPECT_EQ(1, one.back);
    EXPECT_EQ(1, one.more); // column 8 still left
    expect_rect(LobbyRect{755 - 40, 392 - 80, 755 - 5, 392 - 45}, one.prev);
    EXPECT_FALSE(one.lines[23].drawn);
    EXPECT_TRUE(one.lines[24].drawn);
    EXPECT_EQ(1, one.lines[24].code);
    expect_rect(LobbyRect{8, 5, 104, 21}, one.lines[24].rect);
    EXPECT_EQ(7 * 24, drawn_lines(one));

    const KibitzBox last = layout(w, 2);
    EXPECT_EQ(0, last.more);
    EXPECT_EQ(1, last.back);
    EXPECT_EQ(201u, last.lines.size());
    EXPECT_EQ(10 + 199, last.lines.back().player);
    EXPECT_EQ(8 * 100 + 8, last.lines.back().code); // line 200: row 8 of column 8

    const KibitzBox past = layout(w, 50);
    EXPECT_EQ(8, past.first_column);
    EXPECT_EQ(201 - 8 * 24, drawn_lines(past));
    EXPECT_EQ(0, layout(w, -3).first_column);
}

// Catches: a broadcast operator who is not staff shown the listed
// (invisible) watchers, or a box sized for them; bad player numbers taking
// a line (reading past the player tables).
TEST(KibitzerBox, SkippedWatchersTakeNoLine)
{
    const std::vector<int> w = {10, 11, 12, 0, -4, 70000, 13};
    const std::vector<int> listed = {0, 1, 0, 0, 0, 0, 1};
    KibitzBoxFacts f;
    f.watchers = w.data();
    f.listed = listed.data();
    f.watcher_count = (int)w.size();
    f.hide_listed = 1;
    f.player_limit = 65535;
    const KibitzBox b = paint_kibitz_box_layout(f);
    ASSERT_EQ(3u, b.lines.size());
    EXPECT_EQ(10, b.lines[1].player);
    EXPECT_EQ(12, b.lines[2].player);
    EXPECT_EQ(5 + 3 * 16 + 3, b.rect.bottom);

    f.hide_listed = 0; // everybody else sees them
    EXPECT_EQ(5u, paint_kibitz_box_layout(f).lines.size());
}

// Catches: a division by zero or a negative row count on a board too low
// for a line; tens of thousands of watchers walked past the shown columns.
TEST(KibitzerBox, BoundedForALowBoardAndManyWatchers)
{
    const KibitzBox low = layout(watchers(3), 0, 0);
    EXPECT_EQ(1, low.rows);
    EXPECT_EQ(4, low.columns);
    EXPECT_EQ(5 + 16 + 3, low.rect.bottom);

    const KibitzBox many = layout(watchers(65535), 0);
    EXPECT_EQ(7u * 24u, many.lines.size());
    EXPECT_EQ(1, many.more);
    const KibitzBox deep = layout(watchers(65535), 1000000);
    EXPECT_EQ(65536 / 24, deep.first_column); // the last column, 65536 lines
    EXPECT_LE(deep.lines.size(), 65536u);
    EXPECT_GE(drawn_lines(deep), 1);
}

// Catches: the colours of names taken in the wrong order (a seeking staff
// member is green, a listed friend white) or the away colour overriding a
// relationship colour.
TEST(KibitzerBox, NameColours)
{
    const unsigned long brb = 0xA0A0A0;
    struct Case {
        KibitzNameFacts f;
        unsigned long want;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1}, 0x40C040},    // seeking: RGB(64, 192, 64)
        {{0, 1, 1, 1, 1, 1}, 0x40FFFF},    // staff: RGB(255, 255, 64)
        {{0, 0, 1, 1, 1, 1}, 0xFFFFFF},    // listed: white
        {{0, 0, 0, 1, 1, 1}, 0xFF00FF},    // friend: RGB(255, 0, 255)
        {{0, 0, 0, 0, 1, 1}, 0x000000},    // enemy: black
        {{0, 0, 0, 0, 0, 1}, brb},         // away
        {{0, 0, 0, 0, 0, 0}, 0xA00000},    // RGB(0, 0, 160)
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.want, paint_kibitz_name_colour(c.f, brb));
}

// Catches: the pressed look (MOUSE_DOWN) given without the pointer on the
// entry, or not given to the entry whose menu is open under the pointer;
// the heading's code -1 (none) highlighted.
TEST(KibitzerBox, HighlightOfTheEntryUnderThePointer)
{
    struct Case {
        int code, hover, pressed, menu;
        KibitzHighlight want;
    } cases[] = {
        {101, 101, 101, -1, KIBITZ_DOWN}, {101, 101, -1, 101, KIBITZ_DOWN}, {101, 101, -1, -1, KIBITZ_OVER},
        {101, -1, 101, -1, KIBITZ_OVER},  {101, 5, -1, 101, KIBITZ_OVER},   {101, 102, 102, 102, KIBITZ_PLAIN},
        {-1, -1, -1, -1, KIBITZ_PLAIN},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.want, paint_kibitz_highlight(c.code, c.hover, c.pressed, c.menu))
            << c.code << " " << c.hover << " " << c.pressed << " " << c.menu;
    EXPECT_EQ(KIBITZ_BUTTON_DOWN, paint_kibitz_button_look(1, 1, 1));
    EXPECT_EQ(KIBITZ_BUTTON_OVER, paint_kibitz_button_look(1, 1, -1));
    EXPECT_EQ(KIBITZ_BUTTON_OVER, paint_kibitz_button_look(0, -1, 0));
    EXPECT_EQ(KIBITZ_BUTTON_PLAIN, paint_kibitz_button_look(0, 1, 1));
}

// Catches: the hint over a name in the first row drawn above the window
// (it goes below the name, 40 pixels lower), a hint reaching above y 1,
// the hint of a right-hand column not moved to the right edge, and the
// wide client's extra column not counted.
TEST(KibitzerBox, HintBoxPlace)
{
    KibitzLine first;
    first.row = 0;
    first.rect = LobbyRect{108, 5, 204, 21};
    expect_rect(LobbyRect{10, 23, 10 + 80 + 12, 43}, paint_kibitz_hint_box(first, 1, 0, 0, 800, 80));

    KibitzLine second;
    second.row = 1;
    second.rect = LobbyRect{8, 21, 104, 37};
    expect_rect(LobbyRect{10, 1, 102, 21}, paint_kibitz_hint_box(second, 0, 0, 0, 800, 80));

    KibitzLine lower;
    lower.row = 5;
    lower.rect = LobbyRect{408, 85, 504, 101};
    expect_rect(LobbyRect{800 - 80 - 17, 63, 800 - 80 - 17 + 92, 83}, paint_kibitz_hint_box(lower, 4, 0, 0, 800, 80));
    EXPECT_EQ(10, paint_kibitz_hint_box(lower, 4, 0, 1, 800, 80).left);
    EXPECT_EQ(10, paint_kibitz_hint_box(lower, 4, 1, 0, 800, 80).left);
}

} // namespace
