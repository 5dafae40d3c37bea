// The user's answers to another player's claim, undo or redeal request at
// the table: reject 0 accepts, 1 refuses. Each marks its request answered.
#pragma once

void net_answer_claim(int reject);
void net_answer_undo(int reject);
void net_answer_redeal(int reject);
// The pending claim of g_net_claimer_seat shown to the user: show 1 shows
// it as the claimer's bubble, speaks it and, where the user need not
// decide, answers it; show 0 only keeps it as the claimer's seat text.
void net_announce_claim(int show);
