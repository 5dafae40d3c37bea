// Lesson and problem-page state. See lesson_state.h.
#include "trainer/lesson_state.h"

TextStep *g_prob_text_steps[PROB_MAX_TEXT_STEPS];
int g_prob_last_text_step = -1;
int g_prob_current_text_step = -1;
int g_prob_has_text;
int g_lesson_answer_by_pointing[6];
int g_lesson_answer_locked[6];

int g_lesson_current_question;

int lesson_answered_by_pointing()
{
    int q = g_lesson_current_question;
    // The range test must come first: after a reset q is -1, and q + 1 would read element 0, the
    // no-question entry.
    return q >= 0 && q <= 4 && g_lesson_answer_by_pointing[q + 1] == 1;
}
