// The lesson question panel: the question, the answer buttons, cards, hands
// or points table, the bidding box of a bid question, the "Tell me" button
// and, once answered, the comment; drawn by the text panel painter over its
// rectangle while a question is open. Publishes what can be clicked
// (paint_question_targets.h) for the answer code.
#pragma once

#include <windows.h>

// Paints the open question of the current slot into dc over the panel
// rectangle (left, top, right, bottom).
void paint_question_panel(HDC dc, int left, int top, int right, int bottom);
