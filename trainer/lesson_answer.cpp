// Judging a lesson answer, the verdicts and remarks, "Tell me" and the point
// counts. See lesson_question.h.
#include "trainer/lesson_question.h"

// CORVANE_LEAST_FORM: answers are not judged yet; nothing is counted or shown
int lesson_check_card() { return 0; }
int lesson_check_hand() { return 0; }
void lesson_check_points(int) {}
int lesson_check_call() { return 0; }
void lesson_check_choice(int) {}
void lesson_answer_remark() {}
void lesson_answer_feedback(int) {}
void lesson_show_correct_answer() {}
int lesson_count_points(int, int) { return 0; }
void lesson_count_points_all_hands() {}
int lesson_points_for_question() { return 0; }
void lesson_set_given_hand(int) {}
