// The opponents' bidding dialog.
#include "bidding/setup_opps_bidding.h"

// CORVANE_LEAST_FORM: the opponents' bidding dialog is not built; nothing opens
void setup_open_opps_bidding(HWND)
{
}
