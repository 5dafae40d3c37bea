// The claim dialog's count and buttons as the table set-up keeps them.
#pragma once

// Sets the claim minimum (0) and g_prob_tricks_remaining (the tricks left
// to play); clamp 0 proposes all of them, else the claimed count is kept
// within minimum..remaining. While the "CLAIM" dialog is open, clamp 1
// repaints it, and "Less" is enabled above the minimum, "More" below the
// remaining tricks.
void setup_update_claim_buttons(int clamp);
