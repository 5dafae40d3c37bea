// The text panel under (or beside) the board: the frame, the movie's
// pictures and title box, and the marked-up text of the table window, of
// the chat pane or of the lobby news window, laid out by paint_text_flow.
#pragma once

#include <windows.h>

enum { PAINT_PANEL_TABLE = 100, PAINT_PANEL_NEWS = 101 };

// Draws the panel into dc; window_dc is the caller's paint DC (unused).
// first_char 0 also rebuilds the chat-line table and g_paint_text_height.
void paint_deal_diagram(int mode, HDC dc, HDC window_dc, int first_char);

extern int g_paint_chat_text_mode; // 1 while the chat text is painted
extern int g_paint_page_text_top;  // text top of the book's contents page
// Right edge of each column of the deal list (written by the table painter).
extern int g_tbl_deal_list_column_right[4];
// The box-shadow depth and title-box switch of the movie ([1]: -1 never,
// 1 always, else only once the movie named a problem title).
extern int g_lin_box_shadow[2];

// The movie's made font of slot 0..4 and inline picture of slot 0..9 (null
// when none).
HFONT paint_movie_font(int slot);
HBITMAP paint_movie_picture(int slot);
