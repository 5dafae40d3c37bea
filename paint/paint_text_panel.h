// The text panel under (or beside) the board: the frame, the movie's
// pictures and title box, and the marked-up text of the table window, of
// the chat pane or of the lobby news window, laid out by paint_text_flow.
#pragma once

#include <windows.h>

#include "paint/paint_text_flow.h"

enum { PAINT_PANEL_TABLE = 100, PAINT_PANEL_NEWS = 101 };

// Draws the panel into dc; window_dc is the caller's paint DC (unused).
// first_char 0 also rebuilds the chat-line table and g_paint_text_height.
void paint_deal_diagram(int mode, HDC dc, HDC window_dc, int first_char);

// The parts of a text's layout environment that every text shares, from
// the program's state: fonts, colours, line height (g_paint_line_height as
// it stands), links and the deal; chat 1 takes the chat fonts and colours.
void paint_fill_flow_env(FlowEnv &env, int chat, int news);
// Lays env out measured in dc's fonts and, with draw, draws it into dc.
FlowResult paint_flow_draw(HDC dc, const FlowEnv &env, HBRUSH panel_brush, bool draw = true);

extern int g_paint_chat_text_mode; // 1 while the chat text is painted
// Told of every word the panel lays out and draws (null: nobody listens).
extern const FlowWordTrace *g_paint_word_trace;
extern int g_paint_page_text_top;  // text top of the book's contents page
// Right edge of each column of the deal list (written by the table painter).
extern int g_tbl_deal_list_column_right[4];

// The movie's made font of slot 0..4 and inline picture of slot 0..9 (null
// when none).
HFONT paint_movie_font(int slot);
HBITMAP paint_movie_picture(int slot);
