// The user's answers to another player's claim, undo or redeal request at
// the table: reject 0 accepts, 1 refuses. Each marks its request answered.
#pragma once

void net_answer_claim(int reject);
void net_answer_undo(int reject);
void net_answer_redeal(int reject);
