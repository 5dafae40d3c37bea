// The bidding-problem contest's remnants (trainer/contest_win.cpp).
#pragma once

// -1: no contest problem is selected (the score sheet's mouse handling and
// the team-flag loader test it).
extern int g_trainer_contest_state;

// The frame's message 1122: the viewer's main window would open; its dialog
// is not among the resources, so only the frame's caption becomes "Movola".
void trainer_contest_open();
// -1 for every set: no contest problems can be shown.
int trainer_contest_available();
// Act on contest windows, of which none is ever made: they do nothing.
void trainer_contest_close();
void trainer_contest_set_fonts();
void trainer_contest_store_comment();
