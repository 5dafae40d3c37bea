// What the lesson question panel publishes for the mouse code each time it
// paints: the answer buttons with their key letters, the cards or hands to
// click, and the "Tell me" button. Window-free so the answer code reads them
// natively; the panel painter writes them.
#pragma once

#include "table/rules/tbl_layout.h"

enum { PAINT_ANSWER_MAX = 14 };

extern TblRect g_paint_answer_button_rects[PAINT_ANSWER_MAX]; // answer button i at index i
extern int g_paint_answer_keys[PAINT_ANSWER_MAX];             // key letter (upper case), 0 none
// Card or points question: card i at entry 1 + i; hand question: the hands'
// card rows at entries 1 and 2.
extern TblRect g_paint_answer_rects[PAINT_ANSWER_MAX];
// Hand question: the number of hands; else the index of the last card or
// button; -1 when the answers are not given by clicking.
extern int g_paint_answer_last;
extern TblRect g_paint_tellme_rect;   // top 0 and bottom -1 when not shown

// Forgets every target (nothing is hit until the panel paints again).
void paint_clear_answer_targets();
