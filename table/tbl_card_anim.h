// Card slides on the table window: a played card glides from its hand into
// the trick, a card taken back glides home, a completed trick is swept as
// one card back to the row of won tricks (and back out when taken back).
// The frames are drawn over the table's off-screen picture; a key press or
// a left click waiting in the queue cuts a slide short and stays queued.
#pragma once

extern int g_tbl_anim_card_play;   // 1 while a played card slides (kind 2)
extern int g_tbl_anim_prepaint;    // 1 during the repaint before a take-back slide

// Slides the card at trick position g_prob_trick_position - which: which 1
// after a card was played (kind 2), 0 after one was taken back (kind 5).
// After the opening lead dummy's hand is shown, slide or not.
void tbl_animate_played_card(int which);
// kind 1: sweeps the trick just completed to the row of won tricks; kind 2:
// brings the last completed trick back out of it.
void tbl_animate_trick_gather(int kind);
// One slide of the given kind (2, 3, 4, 5, 6, 8); the two operations above
// are its callers.
void tbl_slide_card(int kind);
// The end of a played problem deal: the verdict sound, the end-of-trick
// pause and the recorded result.
void tbl_finish_problem_deal();
// Installs the slides and the trick caption as the play steps' host.
void tbl_card_anim_install();
// The end of an online board whose 13th trick was played at this table
// (the user's card, or dummy's, ends it): the session's scorer, installed
// by the program's start. Null: nothing is scored.
extern void (*g_tbl_board_played)();
