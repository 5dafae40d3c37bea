// Declarer of a contract from the auction grid. Window-free.
#pragma once

#include "core/res_state.h" // res_partner_seat

// The first seat of the side of seat (1-4) that bid strain (0-4) in
// g_deal_auction_grid; 0 when none.
int res_find_declarer(int seat, int strain);
