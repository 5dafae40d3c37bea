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
