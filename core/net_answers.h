// The user's answers to another player's claim, undo or redeal request at
// the table (accept 1, reject 0).
#pragma once

void net_answer_claim(int accept);
void net_answer_undo(int accept);
void net_answer_redeal(int accept);
