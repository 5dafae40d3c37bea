// Declarer of a contract from the auction grid. See res_declarer.h.
#include "tourney/res_declarer.h"

#include "movie/lin_deal_state.h"
#include "table/rules/tbl_bidbox.h"
#include "table/rules/tbl_layout.h"

// Scans the auction grid in calling order for the first bid of the strain by the seat or its
// partner. Bids of that strain by the other side are passed over, and a seat outside 1 to 4 gives
// 0.
int res_find_declarer(int seat, int strain)
{
    if (seat < 1 || seat > 4)
        return 0;
    int partner = tbl_partner_seat(seat);
    int last = g_deal_auction_round < DEAL_AUCTION_ROUNDS ? g_deal_auction_round : DEAL_AUCTION_ROUNDS - 1;
    for (int round = 1; round <= last; round++)
        for (int col = 1; col <= 4; col++) {
            const AuctionCell cell = deal_auction_cell(round, col);
            int caller = tbl_grid_column_seat(col);
            if (cell.level >= 1 && cell.kind == strain && (caller == seat || caller == partner))
                return caller;
        }
    return 0;
}

