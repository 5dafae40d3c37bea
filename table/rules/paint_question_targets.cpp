// The question panel's published targets. See paint_question_targets.h.
#include "table/rules/paint_question_targets.h"

// Stores the question panel's click targets and returns them to their starting state, where the
// last answer is -1 and the "Tell me" rectangle has its bottom above its top.
TblRect g_paint_answer_button_rects[PAINT_ANSWER_MAX];
int g_paint_answer_keys[PAINT_ANSWER_MAX];
TblRect g_paint_answer_rects[PAINT_ANSWER_MAX];
int g_paint_answer_last = -1;
TblRect g_paint_tellme_rect = {0, 0, 0, -1};

void paint_clear_answer_targets()
{
    for (int i = 0; i < PAINT_ANSWER_MAX; i++) {
        g_paint_answer_button_rects[i] = TblRect{};
        g_paint_answer_rects[i] = TblRect{};
        g_paint_answer_keys[i] = 0;
    }
    g_paint_answer_last = -1;
    g_paint_tellme_rect = TblRect{0, 0, 0, -1};
}
