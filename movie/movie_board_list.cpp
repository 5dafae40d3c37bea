// The movie window's board-list state. See movie_board_list.h.
#include "movie/movie_board_list.h"

#include <cctype>
#include <cstring>

#include "core/util_safety.h"

// Holds the board list's state as plain globals and handles the operator's typed results.
// movie_operator_result_text checks a typed result and rewrites it in its strict form;
// movie_board_result_message packs a result text with its room and board into the bytes of one
// message.
int g_movie_history_request;
int g_movie_history_kind;
int g_movie_history_result_count;
int g_movie_board_index = -1;
BoardRecord *g_movie_selected_record;
BoardRecord *g_movie_shown_record;
BoardRecord *g_movie_list_first_record;
// The room the window shows; 0 (the open room) until the window switches rooms.
int g_movie_room;

void (*g_movie_repaint_sink)(int);

void movie_request_repaint(int flag)
{
    if (g_movie_repaint_sink)
        g_movie_repaint_sink(flag);
}

int movie_operator_result_text(const char *typed, char *out, size_t size)
{
    if (!out || size == 0)
        return 0;
    out[0] = 0;
    if (!typed)
        return 0;
    // The typed text as it may stand: bounded, its first three characters upper-cased.
    char t[MOVIE_RESULT_TEXT_SIZE + 1] = "";
    // Looks one character past the limit, so a text that is too long is refused instead of being
    // cut to a shorter valid result.
    const size_t n = strnlen(typed, MOVIE_RESULT_TEXT_SIZE + 1);
    if (n > MOVIE_RESULT_TEXT_SIZE)
        return 0;
    memcpy(t, typed, n);
    t[n] = 0;
    for (size_t i = 0; i < 3 && t[i]; i++)
        t[i] = (char)toupper((unsigned char)t[i]);
    if (t[0] == 'P') {
        util_copy_text(out, size, "PASS");
        return strcmp(out, "PASS") == 0 ? 1 : 0;
    }
    // strchr also finds the terminating NUL, hence the separate tests that refuse a text that ends
    // early.
    if (t[0] < '1' || t[0] > '7' || !strchr("NSHDC", t[1]) || !t[1] || !strchr("NSWE", t[2]) || !t[2])
        return 0;
    const int needed = t[0] - '0' + 6;
    size_t p = 3;
    int doubling = 0;
    while (doubling < 2 && (t[p] == 'x' || t[p] == 'X')) {
        doubling++;
        p++;
    }
    int tricks = needed;
    if (t[p] == '=') {
        if (t[p + 1])
            return 0;
    } else if (t[p] == '+' || t[p] == '-') {
        const int sign = t[p] == '+' ? 1 : -1;
        size_t q = p + 1;
        int count = 0, digits = 0;
        // Reads up to three digits so that a number with three can be told from one with two and
        // refused.
        while (isdigit((unsigned char)t[q]) && digits < 3) {
            count = count * 10 + (t[q] - '0');
            q++;
            digits++;
        }
        if (digits < 1 || digits > 2 || t[q] || count < 1 || count > 13)
            return 0;
        tricks = needed + sign * count;
    } else {
        return 0;
    }
    // Level 4 needs 10 tricks, so "4HN-11" is refused at -1 and "7NS+1" at 14.
    if (tricks < 0 || tricks > 13)
        return 0;
    char text[MOVIE_RESULT_TEXT_SIZE] = "";
    memcpy(text, t, 3);
    size_t w = 3;
    for (int i = 0; i < doubling; i++)
        text[w++] = 'x';
    util_copy_text(text + w, sizeof text - w, t + p);
    if (strlen(text) + 1 > size)
        return 0;
    util_copy_text(out, size, text);
    return 1;
}

std::string movie_board_result_message(int room, int board_index, const char *text)
{
    if (room < 0 || room > 1 || board_index < 0 || board_index > 63 || !text || !text[0])
        return std::string();
    std::string m;
    m.push_back((char)15);
    m.push_back((char)40);
    m.push_back((char)(room + 1));
    m.push_back((char)(board_index + 1));
    m.append(text, strnlen(text, MOVIE_RESULT_TEXT_SIZE));
    // push_back makes the NUL part of the string's size, so the length to send is size().
    m.push_back((char)0);
    return m;
}
