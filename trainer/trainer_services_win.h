// The offline trainer's window side, as the table window calls it.
#pragma once

#include <windows.h>

// The lesson's answer areas as the table's mouse handlers pass presses,
// releases and moves on; nothing is hit until the question panel is drawn.
void lesson_answer_mouse_down(HWND window, int double_click, int x, int y, int keys);
void lesson_answer_mouse_up(HWND window, int x, int y, int keys);
void lesson_answer_mouse_move(HWND window, int x, int y, int keys);

extern HWND g_lesson_question_hwnd;    // the "Question box", null when closed

// Builds the training deal list of a level (1-5) for the owner window: sets
// g_tbl_chapter to the level and g_lobby_deal_count to its number of deals.
void trainer_build_deal_list(int level, HWND owner);

// The "Question box" window procedure and its router entry (the box, the
// command, lParam, the notification).
LRESULT CALLBACK lesson_question_box_wndproc(HWND box, UINT message, WPARAM wp, LPARAM lp);
void lesson_answer_command(HWND box, int command, LPARAM lp, int notify);
// Focus to the frame window (the question pane's commands); both ignored.
void lesson_focus_frame(int, int);
// Installs the lesson host of the table window (start-up).
void lesson_install_window_host();
// Writes the question just raised (its kind and text) to the log.
void lesson_note_question(const char *arg);
// The "Contents window" class's procedure: the book's fallback contents list.
LRESULT CALLBACK book_contents_window_proc(HWND window, UINT message, WPARAM wp, LPARAM lp);
