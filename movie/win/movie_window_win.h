// The "Bridge Movie" window: a modeless dialog beside the main window that
// shows one deal at a time. As results browser (at a matchpoint or IMP
// table, in a tournament) a list panel of board records and results stands
// at its left; hovering a row shows that board, a click chooses it.
#pragma once

#include <windows.h>

struct BoardRecord;

// Last place and size of the window (x -1000: never placed), its minimized
// flag, and whether the user closed it while at a table.
extern int g_movie_window_x, g_movie_window_y, g_movie_window_width, g_movie_window_height;
extern int g_movie_window_minimized;
extern int g_movie_closed_at_table;
extern int g_movie_step_timer_on;
// List state: row and list control (0 up, 1 down, 2 room) under the mouse
// and pressed (-1 none). The list page starts at g_movie_list_first_record.
extern int g_movie_hover_row, g_movie_pressed_row;
extern int g_movie_hover_arrow, g_movie_pressed_arrow;

// The painted rectangles the mouse code hit-tests.
extern RECT g_movie_auction_area, g_movie_auction_up_rect, g_movie_auction_down_rect;
extern RECT g_movie_board_box, g_movie_tricks_box;
extern RECT g_movie_seat_boxes[5];
extern RECT g_movie_card_rects[5][15];
// The average of the history list's page (matchpoints or IMPs).
extern float g_movie_history_average;

// The procedures the subclassed buttons had, one slot per button; the
// subclass passes keys typed on a button to the window, the rest to these.
extern WNDPROC g_movie_button_procs[16];
LRESULT CALLBACK movie_button_subclass_proc(HWND button, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK movie_deal_dlgproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void movie_set_control_texts(HWND window);
void movie_paint(HWND window);
void movie_on_command(HWND window, int id, HWND control, int notification);
void movie_on_mouse_move(HWND window, int x, int y, int keys);
void movie_on_button_down(HWND window, int double_click, int x, int y, int keys);
void movie_on_button_up(HWND window, int x, int y, int keys);
void movie_on_key_down(HWND window, int key);
void movie_on_char(HWND window, int character);
void movie_on_timer(HWND window, int timer);
// Plays the card of the suit and rank cursors for the seat to play (the
// lowest of the suit without a rank), as the replay and the play stage do.
void movie_play_card();
// A level 1-7 typed and waiting for its strain; 0 none.
extern int g_movie_pending_level;
// The entry cursors and the replay back to their start.
void movie_reset_entry();
void movie_reset_replay();
// 1 when the window's list panel stands at its left.
int movie_list_panel_now();
// The x where the deal area and the browser's buttons start.
int movie_content_offset_now();
// The broadcast operator's first list row (a board index).
extern int g_movie_operator_top;
// Builds the window's board text for a room (0 open, 1 closed) and board
// index of the loaded match from the match text, its players and the room's
// result, and shows it.
void movie_build_board_text(int room, int board_index);
// The board number the board box shows, 0 none.
int movie_shown_board_number();
