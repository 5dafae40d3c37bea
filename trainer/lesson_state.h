// The lesson and problem-page state the table reads and writes: answers by
// pointing, the answer lock, the solved flag of a played problem deal, the
// display part of each problem page, and the card question. Window-free;
// the lesson windows fill in the question boxes later.
#pragma once

enum { PROB_MAX_PAGES = 1000 };

// Display state of one page of a problem file.
struct ProblemPage {
    int text_pos;                   // the page's text in g_lin_movie_text
    int seat_kinds[5];              // by seat 1-4: 1 hidden, 2, 4, else shown
    int suit_marks[4][4];           // [seat - 1][suit - 1]
    signed char card_marks[4][13];  // [suit - 1][rank - 2]
    signed char card_owners[4][13]; // [suit - 1][rank - 2]: seat, negated when played
    int line_rect[4];               // the page's line in the text pane
};

// Pages 0..g_prob_page_last (-1 none); null entries are pages not read.
extern ProblemPage *g_prob_pages[PROB_MAX_PAGES];
extern int g_prob_page_last;

// Element 0: the no-question case; element q + 1: question q is answered by
// clicking.
extern int g_lesson_answer_by_pointing[6];
extern int g_lesson_answer_locked[6];   // element 0: 1 once answered
extern int g_lesson_current_question;   // 0-4, the question of the current lesson step
// 1 when the current question is answered by pointing at the table.
int lesson_answered_by_pointing();

// Opens the question box asking for a card for the seat to play.
void lesson_ask_card_question();
