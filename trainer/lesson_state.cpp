// Lesson and problem-page state. See lesson_state.h.
#include "trainer/lesson_state.h"

ProblemPage *g_prob_pages[PROB_MAX_PAGES];
int g_prob_page_last = -1;
int g_lesson_answer_by_pointing[6];
int g_lesson_answer_locked[6];
int g_trainer_document_mode;

int g_lesson_current_question;

int lesson_answered_by_pointing()
{
    int q = g_lesson_current_question;
    return q >= 0 && q <= 4 && g_lesson_answer_by_pointing[q + 1] == 1;
}

// CORVANE_LEAST_FORM: the question box is not built; no card question is asked
void lesson_ask_card_question() {}
