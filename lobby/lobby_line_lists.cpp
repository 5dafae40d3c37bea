// The lobby's two server line lists and their sorts (lobby_line_lists.h).
#include "lobby/lobby_line_lists.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// Stores server text lines with '|' between their fields in three fixed arrays, and sorts two of
// them. The first and second lists fill through take_line, where a line starting with '|' empties
// the list and any other line is appended with its own index in the order array. Sorting leaves
// the lines in place and rewrites only the order array, so readers must go through it to see the
// sorted order. A line added after a sort stays at the end until the next sort. The broadcast list
// has no order array and no reset.
char g_srv_first_list[LOBBY_LINE_LIST_MAX][LOBBY_LINE_SIZE];
int g_srv_first_list_count;
int g_lobby_first_list_order[LOBBY_LINE_LIST_MAX];
char g_srv_second_list[LOBBY_LINE_LIST_MAX][LOBBY_LINE_SIZE];
int g_lobby_line_list_count;
int g_lobby_second_list_order[LOBBY_LINE_LIST_MAX];
// The column last used on the second list; the first list's sort does not record its column.
int g_lobby_line_list_sort;
char g_srv_broadcast_lines[LOBBY_LINE_LIST_MAX][LOBBY_LINE_SIZE];
int g_srv_broadcast_line_count;

namespace {

// Appends the line (cut to 99 characters) unless the list is full; its
// index, or -1.
int append_line(char (*lines)[LOBBY_LINE_SIZE], int *count, const char *text, int length)
{
    // A negative count is treated as an empty list.
    const int n = *count < 0 ? 0 : *count;
    if (n >= LOBBY_LINE_LIST_MAX)
        return -1;
    int k = 0;
    for (; k < length && k < LOBBY_LINE_SIZE - 1 && text[k]; k++)
        lines[n][k] = text[k];
    lines[n][k] = 0;
    *count = n + 1;
    return n;
}

// Returns 1 only when a line was stored; a reset, a full list and bad input all give 0. Length 0
// stores an empty line.
int take_line(char (*lines)[LOBBY_LINE_SIZE], int *order, int *count, const char *text,
              int length)
{
    if (!text || length < 0)
        return 0;
    if (length > 0 && text[0] == '|') {
        *count = 0;
        return 0;
    }
    const int n = append_line(lines, count, text, length);
    if (n < 0)
        return 0;
    order[n] = n;
    return 1;
}

// The text from start up to the next '|' or the end of the line.
std::string field_from(const char *start)
{
    const char *end = strchr(start, '|');
    return end ? std::string(start, (size_t)(end - start)) : std::string(start);
}

// The line's n-th '|' (1-based), null when it has fewer.
const char *bar(const char *line, int n)
{
    const char *p = line - 1;
    // Each round searches just past the previous hit: in "a|b|c" with n = 2 the hits are at 1 and
    // 3.
    for (int i = 0; i < n; i++) {
        p = strchr(p + 1, '|');
        if (!p)
            return nullptr;
    }
    return p;
}

// The character `offset` places after position p, "" when the line ends
// before it.
std::string char_after(const char *p, int offset)
{
    // Every byte on the way is checked, because behind the NUL may lie the remains of a longer
    // line stored there earlier.
    for (int i = 1; i <= offset; i++)
        if (!p[i])
            return std::string();
    return std::string(1, p[offset]);
}

// For "Title|xyz|rest" column 1 gives "rest", 2 gives "z", 3 gives "y" and any other column
// "Title". Column 1 runs to the line's end, further bars included.
std::string article_key(const char *line, int column)
{
    const char *first = bar(line, 1);
    switch (column) {
    case 1: {
        const char *second = bar(line, 2);
        return second ? std::string(second + 1) : std::string();
    }
    case 2:
        return first ? char_after(first, 3) : std::string();
    case 3:
        return first ? char_after(first, 2) : std::string();
    default:
        return field_from(line);
    }
}

// For "a|b|c|de" columns 0 to 3 give "a", "b", "c" and "d"; column 3 takes a single character
// after the last bar, however many there are.
std::string view9_key(const char *line, int column)
{
    switch (column) {
    case 1:
    case 2: {
        const char *p = bar(line, column);
        return p ? field_from(p + 1) : std::string();
    }
    case 3: {
        const char *last = strrchr(line, '|');
        return last ? char_after(last, 1) : std::string();
    }
    default:
        return field_from(line);
    }
}

// Ascending by key, equal keys by the whole line; equal lines stay in the
// order they arrived.
void sort_list(char (*lines)[LOBBY_LINE_SIZE], int count, int *order,
               std::string (*key_of)(const char *, int), int column)
{
    if (count <= 0)
        return;
    if (count > LOBBY_LINE_LIST_MAX)
        count = LOBBY_LINE_LIST_MAX;
    std::vector<std::string> keys((size_t)count);
    std::vector<int> sorted((size_t)count);
    for (int i = 0; i < count; i++) {
        // The arrays are global, so termination is enforced before the string functions read them.
        lines[i][LOBBY_LINE_SIZE - 1] = 0;
        keys[(size_t)i] = key_of(lines[i], column);
        sorted[(size_t)i] = i;
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        // This is byte order: capitals come before small letters, "10" before "9", and a missing
        // field, being an empty key, comes first.
        const int c = strcmp(keys[(size_t)a].c_str(), keys[(size_t)b].c_str());
        return c != 0 ? c < 0 : strcmp(lines[a], lines[b]) < 0;
    });
    std::copy(sorted.begin(), sorted.end(), order);
}

} // namespace

int lobby_first_list_take(const char *text, int length)
{
    return take_line(g_srv_first_list, g_lobby_first_list_order, &g_srv_first_list_count, text,
                     length);
}

int lobby_second_list_take(const char *text, int length)
{
    return take_line(g_srv_second_list, g_lobby_second_list_order, &g_lobby_line_list_count,
                     text, length);
}

int lobby_broadcast_list_take(const char *text, int length)
{
    // Unlike in take_line, an empty line is refused and a leading '|' leaves the list as it is.
    if (!text || length <= 0 || text[0] == '|')
        return 0;
    return append_line(g_srv_broadcast_lines, &g_srv_broadcast_line_count, text, length) >= 0;
}

void lobby_sort_article_list(int column)
{
    sort_list(g_srv_first_list, g_srv_first_list_count, g_lobby_first_list_order, article_key,
              column);
}

void lobby_sort_view9_list(int column)
{
    // An unknown column falls back to 0 before it is recorded, so the stored value matches the
    // sort that was done.
    if (column < 0 || column > 3)
        column = 0;
    g_lobby_line_list_sort = column;
    sort_list(g_srv_second_list, g_lobby_line_list_count, g_lobby_second_list_order, view9_key,
              column);
}
