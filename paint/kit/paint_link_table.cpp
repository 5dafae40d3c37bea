/*
 * Keeps the placed links in parallel arrays, one set for the table window and one for the news
 * window, where one index describes the same link in each array of a set. A count holds the index
 * of the last link, so -1 means empty and 0 means one link. Publishing only appends, so a caller
 * that wants a fresh list must first set the count back to -1.
 */
#include "paint/kit/paint_link_table.h"

int g_paint_link_count = -1;
int g_paint_link_hover = -1;
int g_paint_link_pressed = -1;
char g_paint_link_kind[PAINT_LINKS];
int g_paint_link_text_start[PAINT_LINKS], g_paint_link_text_end[PAINT_LINKS];
RECT g_paint_link_rect[PAINT_LINKS];
int g_paint_table_link_count = -1;
int g_paint_link_pressed_start = -1, g_paint_link_pressed_end = -1;
char g_paint_link_pressed_kind;

int g_paint_news_link_count = -1, g_paint_news_link_hover = -1, g_paint_news_link_pressed = -1;
char g_paint_news_link_kind[PAINT_LINKS];
int g_paint_news_link_text_start[PAINT_LINKS], g_paint_news_link_text_end[PAINT_LINKS];
RECT g_paint_news_link_rect[PAINT_LINKS];

int g_paint_chat_line_count, g_paint_chat_lines_full;
int g_paint_chat_line_start[PAINT_CHAT_LINES], g_paint_chat_line_y[PAINT_CHAT_LINES];
int g_paint_text_height;
int g_paint_last_view;

void paint_publish_links(const std::vector<FlowLink> &links, int news)
{
    int &count = news ? g_paint_news_link_count : g_paint_link_count;
    char *kind = news ? g_paint_news_link_kind : g_paint_link_kind;
    int *start = news ? g_paint_news_link_text_start : g_paint_link_text_start;
    int *end = news ? g_paint_news_link_text_end : g_paint_link_text_end;
    RECT *rect = news ? g_paint_news_link_rect : g_paint_link_rect;
    // An index outside the arrays restarts the list, so the writes below stay in bounds.
    if (count < -1 || count >= PAINT_LINKS)
        count = -1;
    for (const FlowLink &l : links) {
        // Links beyond the last free entry are dropped.
        if (count + 1 >= PAINT_LINKS)
            break;
        ++count;
        kind[count] = l.kind;
        start[count] = l.text_start;
        end[count] = l.text_end;
        rect[count] = RECT{l.left, l.top, l.right, l.bottom};
    }
}
