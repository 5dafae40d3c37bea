// The answers to another player's claim, undo or redeal request.
#include "core/net_answers.h"

// CORVANE_LEAST_FORM: answering a claim is not built; nothing is sent
void net_answer_claim(int) {}
// CORVANE_LEAST_FORM: answering an undo is not built; nothing is sent
void net_answer_undo(int) {}
// CORVANE_LEAST_FORM: answering a redeal is not built; nothing is sent
void net_answer_redeal(int) {}
