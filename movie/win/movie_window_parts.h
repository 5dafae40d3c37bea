// What the movie window's own files share: the situation tests, the
// layout state, the buttons' enabling, the replay timer and closing.
// Only movie/win includes it.
#pragma once

#include <windows.h>

#include "movie/movie_window_rules.h"

struct BoardRecord;

enum { MOVIE_TIMER_STEP = 1, MOVIE_TIMER_LIST = 22 };

// movie_window_win.cpp
bool movie_team_match();   // the current tournament is a team match
bool movie_at_table();     // lobby view -4
bool movie_kind_7_or_8();  // a matchpoint or IMP pairs table
int movie_history_kind_shown(); // 60, 61 while a history list is shown; 0 none
MovieWindowState movie_window_state();
void movie_enable_control(int id, bool on);
// Destroys the window; at a table it stays closed there.
void movie_close_window(HWND window);
void movie_stop_step_timer();

// movie_commands_win.cpp
void movie_update_step_buttons();

// movie_list_win.cpp: the list panel. Each returns 1 when the event was the
// list's (the caller then does nothing more with it).
bool movie_browsing(); // the results browser: history list, kind 7 or 8 table, tournament
void movie_show_record(BoardRecord *record, int row);
int movie_list_mouse_move(HWND window, int x, int y);
int movie_list_button_down(HWND window, int x, int y);
int movie_list_button_up(HWND window, int x, int y);
int movie_list_key_down(HWND window, int key);
void movie_list_timer(HWND window);
// A list control released on itself: 0 previous page, 1 next page, 2 room.
void movie_list_control_released(HWND window, int control);

// movie_input_win.cpp: the deal entry's window side, and the board set's
// steps it calls (the board set's file owns those).
void movie_truncate_play(int trick, int position);
void movie_score_board();
void movie_show_note(int kind, int row, int column);
void movie_rotate_dealer();
void movie_board_from_dealer();
void movie_set_board_vulnerability(int board);
// movie_board_win.cpp and movie_commands_win.cpp: the board set's board
// being edited, its notes, the step buttons and the repaint.
enum { MOVIE_CMD_BOARD_TEXT = 40134 }; // movie_build_lin: the shown board into g_movie_board_text
// The movie text writer (Save, Send, and the shown board's text); 0 when a
// hand of a wrong size stops it.
int movie_build_lin(int command);
void movie_select_board(int room, int board);
void movie_store_notes();
// Shows a call note (kind 1) or card note (other kinds; column 5 is
// position 1 of the next trick) in the notes edit.
void movie_show_note(int kind, int row, int column);
void movie_update_prev_button();
void movie_update_next_button();
void movie_reset_board(int flag);
// A catalogue text in a message box over the window.
void movie_tell_user(const char *key);
// The window's repaint: the client area without erasing, less what the
// child controls cover (update 1: at once).
void movie_repaint_client(int update);
// The board set's (movie_board_win.cpp): saves the board being edited and
// makes (room, board number) current.
void movie_select_board(int room, int board);
// movie_newdealset_win.cpp: the "Create deals" dialog (NEWDEALSET), run
// modally over the window by its command "New".
INT_PTR CALLBACK movie_newdealset_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// The dialog's language texts: caption, labels, groups, choices, buttons.
void movie_newdealset_texts(HWND dialog);
// OK (range checked, the set rebuilt), Cancel and Help.
void movie_newdealset_command(HWND dialog, int id);

// movie_commands_win.cpp: the list panel opened (width > 0: the window
// grows to the left and its buttons move right by width) or closed.
void movie_shift_list_panel(HWND window, int width);
