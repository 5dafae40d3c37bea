// The next recorded event of a loaded deal: one recorded call entered into
// the auction grid, with the auction's end (contract, declarer, opening
// leader) when the third pass closes it. This is the call step only; the
// stepping commands, lessons and match sets add to it with the window.
#include "table/tbl_state.h"

#include "movie/lin_deal_state.h"
#include "movie/lin_host.h"
#include "tourney/res_declarer.h"

void tbl_play_next_event()
{
    if (g_tbl_calls_done < 0 || g_tbl_calls_done >= g_tbl_calls_total
        || g_tbl_calls_done >= DEAL_MAX_CALLS)
        return;
    int round = g_deal_auction_round, col = g_deal_auction_seat;
    if (round < 1 || round >= DEAL_AUCTION_ROUNDS || col < 1 || col > 4)
        return;
    int code = g_tbl_auction_record[g_tbl_calls_done++];
    int level = code / 10, kind = code % 10;
    g_deal_auction_grid[round][col] = AuctionCell{level, kind};
    g_deal_alerts[round][col] = g_tbl_call_alert ? 1 : 0;
    if (round < DEAL_EXPLAIN_ROUNDS)
        g_tbl_call_explanations[round][col][0] = 0;
    if (level == 0 && kind == 1) {
        g_deal_phase++;
    } else if (level == 0 && kind == 2) {
        g_deal_phase = 0;
        g_res_contract_doubling = 2;
    } else if (level == 0 && kind == 3) {
        g_deal_phase = 0;
        g_res_contract_doubling = 4;
    } else {
        g_deal_phase = 0;
        g_res_contract_doubling = 0;
        g_tbl_last_bid_level = level;
        g_tbl_last_bid_strain = kind;
        g_deal_last_bidder = col == 4 ? 1 : col + 1;
    }

    if (g_deal_phase >= 3) {
        g_deal_phase = 3;
        g_tbl_auction_first_row = 1;
        int tricks = g_tbl_last_bid_level + 6;
        g_deal_contract_tricks = tricks > 6 ? tricks : 0;
        g_res_contract_strain = g_tbl_last_bid_strain;
        g_prob_trick_number = 1;
        g_prob_trick_position = 1;
        g_res_ns_tricks = g_prob_ew_tricks = 0;
        if (g_deal_contract_tricks == 0) {      // passed out
            g_prob_seat_on_turn = 0;
            lin_host_announce_trick_end();
            return;
        }
        g_res_declarer = res_find_declarer(g_deal_last_bidder, g_res_contract_strain);
        if (g_res_declarer < 1 || g_res_declarer > 4)
            g_res_declarer = g_deal_last_bidder;
        g_prob_dummy_seat = (g_res_declarer + 1) % 4 + 1;
        g_deal_opening_leader = g_res_declarer % 4 + 1;
        g_prob_current_player = g_deal_opening_leader;
        g_deal_play_record[1][1].seat = g_deal_opening_leader;
    }

    // Tail of a call: the cursor moves to the next column.
    if (round > g_lin_auction_style)
        g_lin_auction_style = round;
    col++;
    if (col > 4) {
        col = 1;
        round++;
    }
    g_deal_auction_seat = col;
    g_deal_auction_round = round;
    if (round < DEAL_AUCTION_ROUNDS)
        g_deal_auction_grid[round][col] = AuctionCell{0, 0};
    g_prob_seat_on_turn = g_prob_seat_on_turn % 4 + 1;

    if (g_deal_phase >= 3) {                    // play begins
        g_prob_seat_on_turn = g_deal_opening_leader;
        g_prob_current_player = g_prob_seat_on_turn;
        g_deal_auction_round = -1;
    }
    lin_host_repaint(0);
}
