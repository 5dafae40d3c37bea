// The offline play engine's problem side: the program's own cards in a
// problem deal, the verdict and the play reset. The card steps themselves
// are movie/card_play.h. Window-free.
#pragma once

#include "movie/card_play.h"

// The program plays for the seat on turn in a problem deal (a hidden seat
// other than North, the deal not decided): the defence chooses the card,
// which is then completed.
void prob_computer_play();

// Lets the program play when a hidden seat other than North is on turn in an
// undecided problem deal (Escape, step back, go to start).
void prob_auto_play_tick();

// The verdict of a decided problem deal: DEAL_VERDICT_INCORRECT when the
// contract was beaten, else DEAL_VERDICT_CORRECT when it was made and no
// text pane is active (text_pane 1), else DEAL_VERDICT_INCOMPLETE.
int prob_deal_verdict(int text_pane);

// The play reset of a problem or deal: every card back in its hand, trick 1
// position 1, the counts, flags, void marks and entry suits cleared, the
// defence back on the script at the tree's root; West to lead outside
// hand-record play. It installs the problem side of the card steps.
void prob_reset_play();

