// Declarer of a contract from the auction grid. Window-free.
#pragma once

// The first seat of the side of seat (1-4) that bid strain (0-4) in
// g_deal_auction_grid; 0 when none.
int res_find_declarer(int seat, int strain);
// The partner of a seat (1 and 3, 2 and 4); -1 for a seat of 0 or less.
int res_partner_seat(int seat);
