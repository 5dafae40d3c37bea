// The lobby's server line lists: taking lines (clear, bound, cut) and the
// two sorts by each column, with the keys of short and odd lines. Expected
// orders follow the column rules: ascending byte-wise (upper case before
// lower case), equal keys by the whole line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lobby/lobby_line_lists.h"

namespace {

using Lines = std::vector<std::string>;
using Order = std::vector<int>;

// Fills a list afresh. Each slot first holds a long line, so a key read past
// a short line's end would find stale letters instead of the NUL.
void fill(int (*take)(const char *, int), const Lines &lines)
{
    const std::string stale(90, 'Z');
    take("|", 1);
    for (size_t i = 0; i < lines.size(); i++)
        take(stale.c_str(), (int)stale.size());
    take("|", 1);
    for (const auto &l : lines)
        take(l.c_str(), (int)l.size() + 1);
}

Order first_order()
{
    return Order(g_lobby_first_list_order, g_lobby_first_list_order + g_srv_first_list_count);
}

Order second_order()
{
    return Order(g_lobby_second_list_order, g_lobby_second_list_order + g_lobby_line_list_count);
}

// title | code (second character the difficulty, third the subject) | author
const Lines k_articles = {
    "Endplays|a2A|smith", // 0
    "Bidding|a1B|jones",  // 1
    "Defence|a2B|brown",  // 2
    "bidding|a1D|adams",  // 3
    "Bidding|a1A|allen",  // 4
};

// Faults: a case-insensitive compare, a missing or reversed tie-break on the
// whole line, a column reading the wrong field or the character one place
// off (difficulty for subject).
TEST(LobbyLineLists, ArticleListSortsByEachColumn)
{
    struct Case {
        int column;
        Order expected;
    } cases[] = {
        {0, {4, 1, 2, 0, 3}},  // titles; the two "Bidding" by their whole lines
        {-5, {4, 1, 2, 0, 3}}, // 0 or below is the title
        {1, {3, 4, 2, 1, 0}},  // authors
        {2, {4, 0, 1, 2, 3}},  // subject A, B, D, each group by whole line
        {3, {4, 1, 3, 2, 0}},  // difficulty 1, 2
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        fill(lobby_first_list_take, k_articles);
        lobby_sort_article_list(c.column);
        EXPECT_EQ(c.expected, first_order());
    }
}

// field 1 | field 2 | field 3 | one-character code
const Lines k_view9 = {
    "Zeta|10|epsilon|x", // 0
    "Alpha|9|gamma|b",   // 1
    "Mid|10|alpha|a",    // 2
    "Alpha|2|delta|c",   // 3
};

// Faults: a field cut at the wrong '|', a numeric compare of field 2 ("10"
// sorts before "2" byte-wise), the code read from the wrong place, the
// column not kept for the header.
TEST(LobbyLineLists, SecondListSortsByEachColumnAndKeepsIt)
{
    struct Case {
        int column;
        Order expected;
        int kept;
    } cases[] = {
        {0, {3, 1, 2, 0}, 0},
        {1, {2, 0, 3, 1}, 1}, // "10" "10" "2" "9"; the two "10" by whole line
        {2, {2, 3, 0, 1}, 2},
        {3, {2, 1, 3, 0}, 3},
        {4, {3, 1, 2, 0}, 0},  // no such column: by field 1, header 0
        {-1, {3, 1, 2, 0}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        g_lobby_line_list_sort = 99;
        fill(lobby_second_list_take, k_view9);
        lobby_sort_view9_list(c.column);
        EXPECT_EQ(c.expected, second_order());
        EXPECT_EQ(c.kept, g_lobby_line_list_sort);
    }
}

// Keys of lines short of their fields. Each pair is ordered the other way
// by its whole lines, so a key taken from the wrong place (or from stale
// bytes past the line's end) shows. Faults: a missing field not read as
// empty, a field not ended at its '|' or at the line's end, reading past
// the NUL.
TEST(LobbyLineLists, ShortLinesGiveEmptyOrCutKeys)
{
    struct Case {
        const char *what;
        bool article;
        int column;
        Lines lines;
        Order expected;
    } cases[] = {
        {"no '|': whole line is field 1", false, 0, {"Beta", "Alpha|x"}, {1, 0}},
        {"field 1 ends at its '|'", false, 0, {"x|z", "xa|a"}, {0, 1}},
        {"field 2 ends at its '|'", false, 1, {"a|a|z", "b|ab|a"}, {0, 1}},
        {"no '|': field 2 empty", false, 1, {"Aaa|zz", "Zzz"}, {1, 0}},
        {"field 2 runs to the end", false, 1, {"a|zz", "b|y|q"}, {1, 0}},
        {"field 3 runs to the end", false, 2, {"a|b|zz", "b|c|y|q"}, {1, 0}},
        {"one '|': field 3 empty", false, 2, {"b|zz", "a|b|c"}, {0, 1}},
        {"code after a final '|' empty", false, 3, {"b|c|", "a|b|a"}, {0, 1}},
        {"no '|': code empty", false, 3, {"zz", "a|b"}, {0, 1}},
        {"code after the last of many '|'", false, 3, {"a|b|c|z|b", "b|a|a"}, {1, 0}},
        {"no '|': title is the line", true, 0, {"Tb", "Ta|x"}, {1, 0}},
        {"title ends at its '|'", true, 0, {"T|z|a", "Ta|a|a"}, {0, 1}},
        {"one '|': author empty", true, 1, {"T|abc", "S|a|b"}, {0, 1}},
        {"author runs over later '|'", true, 1, {"A|x|b|c", "B|y|a|z"}, {1, 0}},
        {"code too short for a subject", true, 2, {"T|a", "S|a2B|x"}, {0, 1}},
        {"code too short for a difficulty", true, 3, {"T|", "S|a2B|x"}, {0, 1}},
        {"no '|': no subject", true, 2, {"TTTT", "S|a2B|x"}, {0, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.article) {
            fill(lobby_first_list_take, c.lines);
            lobby_sort_article_list(c.column);
            EXPECT_EQ(c.expected, first_order());
        } else {
            fill(lobby_second_list_take, c.lines);
            lobby_sort_view9_list(c.column);
            EXPECT_EQ(c.expected, second_order());
        }
    }
}

// Fault: sorting an empty list writes a display order (stale indexes or
// zeros the painter would walk later).
TEST(LobbyLineLists, EmptyListLeavesTheOrderAlone)
{
    fill(lobby_first_list_take, {});
    fill(lobby_second_list_take, {});
    for (int i = 0; i < LOBBY_LINE_LIST_MAX; i++)
        g_lobby_first_list_order[i] = g_lobby_second_list_order[i] = 7;
    lobby_sort_article_list(0);
    lobby_sort_view9_list(2);
    EXPECT_EQ(0, g_srv_first_list_count);
    for (int i = 0; i < LOBBY_LINE_LIST_MAX; i++) {
        ASSERT_EQ(7, g_lobby_first_list_order[i]) << i;
        ASSERT_EQ(7, g_lobby_second_list_order[i]) << i;
    }
}

// Faults: a full list written past its 999 slots, a line copied past its
// length or past 99 characters, a '|' text added as a line instead of
// clearing, a new line not given the next place of the display order.
TEST(LobbyLineLists, TakingLinesClearsBoundsAndCuts)
{
    fill(lobby_second_list_take, {"a", "b"});
    EXPECT_EQ(2, g_lobby_line_list_count);
    EXPECT_EQ(0, lobby_second_list_take("|whatever", 10));
    EXPECT_EQ(0, g_lobby_line_list_count);

    const char unended[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}; // no NUL
    EXPECT_EQ(1, lobby_second_list_take(unended, 5));
    EXPECT_STREQ("abcde", g_srv_second_list[0]);
    const std::string long_line(150, 'q');
    EXPECT_EQ(1, lobby_second_list_take(long_line.c_str(), (int)long_line.size()));
    EXPECT_EQ(std::string(99, 'q'), g_srv_second_list[1]);

    lobby_first_list_take("|", 1);
    for (int i = 0; i < LOBBY_LINE_LIST_MAX; i++) {
        const std::string line = "line " + std::to_string(i);
        ASSERT_EQ(1, lobby_first_list_take(line.c_str(), (int)line.size() + 1));
    }
    EXPECT_EQ(0, lobby_first_list_take("one too many", 13));
    EXPECT_EQ(LOBBY_LINE_LIST_MAX, g_srv_first_list_count);
    EXPECT_STREQ("line 998", g_srv_first_list[998]);
    for (int i = 0; i < LOBBY_LINE_LIST_MAX; i++)
        ASSERT_EQ(i, g_lobby_first_list_order[i]);
}

} // namespace
