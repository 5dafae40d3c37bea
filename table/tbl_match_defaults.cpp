// Match defaults: the reset that every match importer, the new-match
// command and the reopening of the last match file run first; and the
// restart of the auction entry when a deal is opened for bidding practice.
#include "table/tbl_match_defaults.h"

#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_main.h"
#include "table/tbl_stepping.h"
#include "trainer/trainer_services.h"

void tbl_reset_match_defaults()
{
    if (g_lobby_problem_active == 1)
        book_close(0);
    lin_reset_match_defaults();
}

void tbl_show_match_sheet(int)
{
    tbl_open_score_sheet();
}

void tbl_reset_auction_entry(int keep)
{
    if (g_trainer_document_mode != 2)
        return;
    res_play_state_stub();
    if (!keep || g_deal_dealer < 1 || g_deal_dealer > 4) {
        g_deal_dealer = 2;   // West, the first column of the grid
        g_deal_played_count = 0;
    }
    g_deal_auction_start_seat = tbl_seat_grid_column(g_deal_dealer);
    g_prob_seat_on_turn = g_deal_dealer;
    g_tbl_last_bid_level = g_tbl_last_bid_strain = 0;
    g_deal_last_bidder = 0;
    g_res_contract_doubling = 0;
    g_deal_phase = -1;
    g_tbl_auction_entry_on = 1;
    g_tbl_calls_done = 0;
    g_prob_play_count = 1;
    for (int slot = 0; slot <= 2; slot++)
        tbl_enable_nav_button(slot, 0);
    const int recorded = keep && g_tbl_calls_total > 0;
    tbl_enable_nav_button(3, recorded);
    tbl_enable_nav_button(4, recorded);
    g_deal_auction_round = 1;
    g_deal_auction_seat = g_deal_auction_start_seat;
}
