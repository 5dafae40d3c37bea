// The offline trainer's window side, as the table window calls it.
#pragma once

#include <windows.h>

// The lesson's answer areas as the table's mouse handlers pass presses,
// releases and moves on; nothing is hit until the question panel is drawn.
void lesson_answer_mouse_down(HWND window, int double_click, int x, int y, int keys);
void lesson_answer_mouse_up(HWND window, int x, int y, int keys);
void lesson_answer_mouse_move(HWND window, int x, int y, int keys);

extern HWND g_lesson_question_hwnd; // the "Question box" while open
