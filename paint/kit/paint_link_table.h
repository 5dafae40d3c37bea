// The links and chat lines the text panel painter placed in its last paint,
// read by the hover and click code: per link its kind letter, the text
// positions of its visible text and its rectangle (left and top where it
// starts, right where it ends, bottom = the y of its last line plus the
// line height; right < left when it wraps onto a second line). The table
// window's links and the lobby news window's are kept apart.
#pragma once

#include <windows.h>

#include <vector>

#include "paint/kit/paint_flow_links.h"

enum { PAINT_LINKS = FLOW_LINKS_MAX, PAINT_CHAT_LINES = FLOW_CHAT_LINES_MAX };

extern int g_paint_link_count;   // links the text painters placed, -1 none
extern int g_paint_link_hover;   // link under the pointer, -1 none
extern int g_paint_link_pressed; // link the button went down on, -1 none
extern char g_paint_link_kind[PAINT_LINKS];
extern int g_paint_link_text_start[PAINT_LINKS], g_paint_link_text_end[PAINT_LINKS];
extern RECT g_paint_link_rect[PAINT_LINKS];
// Links of the table text end here; higher indices are chat links (-1 none).
extern int g_paint_table_link_count;
// The press kept by the link code (start -1 and kind 0 when none).
extern int g_paint_link_pressed_start, g_paint_link_pressed_end;
extern char g_paint_link_pressed_kind;

extern int g_paint_news_link_count, g_paint_news_link_hover, g_paint_news_link_pressed;
extern char g_paint_news_link_kind[PAINT_LINKS];
extern int g_paint_news_link_text_start[PAINT_LINKS], g_paint_news_link_text_end[PAINT_LINKS];
extern RECT g_paint_news_link_rect[PAINT_LINKS];

extern int g_paint_chat_line_count, g_paint_chat_lines_full;
extern int g_paint_chat_line_start[PAINT_CHAT_LINES], g_paint_chat_line_y[PAINT_CHAT_LINES];
extern int g_paint_text_height; // the text's height after a paint from its first character
extern int g_paint_last_view;   // g_lobby_view at the last text panel paint

// Appends a layout's links after the index count (-1 none) of the table
// window's tables (news 0) or the news window's (news 1), at most
// PAINT_LINKS in all; count becomes the index of the last one.
void paint_publish_links(const std::vector<FlowLink> &links, int news);
