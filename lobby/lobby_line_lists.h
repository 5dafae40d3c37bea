// The two server line lists of the lobby: the article list (view 2) and the
// second list (view 9). The server sends them a line at a time; each line
// holds '|'-separated fields. The lines stay where they arrived; each list
// has a display order, an array of line indexes, that the list painters
// walk and the sorts rebuild. Window-free.
#pragma once

enum {
    LOBBY_LINE_LIST_MAX = 999, // lines a list keeps; later lines are dropped
    LOBBY_LINE_SIZE = 100,     // 99 characters and NUL
};

// The article list: lines, their count and display order.
extern char g_srv_first_list[LOBBY_LINE_LIST_MAX][LOBBY_LINE_SIZE];
extern int g_srv_first_list_count;
extern int g_lobby_first_list_order[LOBBY_LINE_LIST_MAX];
// The second list: lines, their count, display order and the column it is
// sorted by (0..3; the painter shows that column's header pressed).
extern char g_srv_second_list[LOBBY_LINE_LIST_MAX][LOBBY_LINE_SIZE];
extern int g_lobby_line_list_count;
extern int g_lobby_second_list_order[LOBBY_LINE_LIST_MAX];
extern int g_lobby_line_list_sort;

// The broadcast archive: the lines of past broadcast matches, shown after
// the live channels in view 3. Never reordered.
extern char g_srv_broadcast_lines[LOBBY_LINE_LIST_MAX][LOBBY_LINE_SIZE];
extern int g_srv_broadcast_line_count;

// One line from the server (length bytes at most, up to a NUL; cut to 99
// characters). A text beginning with '|' empties the list; any other line
// is appended and takes the next place in the display order. A full list
// drops the line. 1 when a line was added.
int lobby_first_list_take(const char *text, int length);
int lobby_second_list_take(const char *text, int length);
// One line of the broadcast archive: appended (cut to 99 characters) unless
// the list is full; a text beginning with '|' adds nothing and keeps the
// list. 1 when a line was added.
int lobby_broadcast_list_take(const char *text, int length);

// Rebuilds the article list's display order by a column: 0 (or any value
// outside 1..3) the title, the text before the first '|'; 1 the text after
// the second '|' to the end of the line; 2 the subject letter, three places
// after the first '|'; 3 the difficulty digit, two places after it.
// Ascending byte-wise, equal keys by the whole line. An empty list leaves
// the order as it is.
void lobby_sort_article_list(int column);
// Rebuilds the second list's display order by a column and keeps the
// column: 0 field 1, 1 field 2, 2 field 3 (each up to the next '|' or the
// end of the line), 3 the character after the line's last '|'. A column
// outside 0..3 sorts by column 0. Same order rules as the article list.
void lobby_sort_view9_list(int column);
