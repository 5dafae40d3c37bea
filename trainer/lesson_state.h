// The lesson and problem-page state the table reads and writes: answers by
// pointing, the answer lock, the solved flag of a played problem deal, the
// display part of each problem page, and the card question. Window-free;
// the lesson windows fill in the question boxes later.
#pragma once

enum { PROB_MAX_TEXT_STEPS = 1000, PROB_STEP_HIDDEN_MAX = 100, PROB_STEP_RESHOWN_MAX = 70 };

// One step of a problem's explanation text: where its text starts and what
// the table shows while it is current.
struct TextStep {
    int text_pos;                   // the step's text in g_lin_movie_text, -1 while not known
    int seat_kinds[5];              // seat display by seat 1-4: 1 hidden, 2, 4, else shown (3 at first)
    int suit_marks[4][4];           // [seat - 1][suit - 1]
    signed char card_marks[4][13];  // [suit - 1][rank - 2]
    signed char card_owners[4][13]; // card layout [suit - 1][rank - 2]: seat, negative when not shown
    int line_rect[4];               // the step's line in the text pane
    int flags[5];                   // flags one to five; five: the step re-deals or shows a part
    int hidden_count;               // cards hidden at this step (card codes)
    unsigned char hidden[PROB_STEP_HIDDEN_MAX];
    int reshown_count;              // cards shown again at this step
    unsigned char reshown[PROB_STEP_RESHOWN_MAX];
};

// Steps 0..g_prob_last_text_step (-1 none), in text order; null entries are
// steps not read. g_prob_current_text_step is the step shown (-1 none).
extern TextStep *g_prob_text_steps[PROB_MAX_TEXT_STEPS];
extern int g_prob_last_text_step;
extern int g_prob_current_text_step;

// Element 0: the no-question case; element q + 1: question q is answered by
// clicking.
extern int g_lesson_answer_by_pointing[6];
extern int g_lesson_answer_locked[6];   // element 0: 1 once answered
extern int g_lesson_current_question;   // 0-4, the question of the current lesson step
// 1 when the current question is answered by pointing at the table.
int lesson_answered_by_pointing();

