// The rubber scorer of a rubber table and the calls of a partnership-bidding
// table's programmed opponents. The scorer feeds the finished deal to the rubber sheet
// (core/rules_score.h), keeps the sides' totals and, when the rubber ends,
// shows its result and starts the end-of-board pause of the main window.
#include "core/rules_board.h"

#include <windows.h>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/res_state.h"
#include "core/rules_opponent_call.h"
#include "core/rules_score.h"
#include "core/tbl_state.h"
#include "bidding/robot_services.h"
#include "core/util_safety.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/rules_deal.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"


void rules_score_rubber_deal()
{
    RubberDeal deal{};
    deal.declarer = g_res_declarer;
    deal.tricks_needed = g_deal_contract_tricks;
    deal.strain = g_res_contract_strain;
    deal.doubling = g_res_contract_doubling;
    deal.tricks_taken = g_res_ns_tricks;
    deal.vulnerable[0] = g_deal_vul_ns ? 1 : 0;
    deal.vulnerable[1] = g_deal_vul_ew ? 1 : 0;
    rules_honours(g_prob_card_owners, g_res_contract_strain, deal.honours);
    const RubberEntry entry = rules_rubber_enter(g_rules_rubber_above, g_rules_rubber_below, deal);
    g_rules_ns_total += entry.change[0];
    g_rules_ew_total += entry.change[1];
    if (entry.rubber_side < 0)
        return;

    if (g_app_pause_timer_on != 1)
        tbl_start_pause();
    if (entry.rubber_side == 0)
        g_rules_ns_total += entry.rubber_bonus;
    else
        g_rules_ew_total += entry.rubber_bonus;
    const int own_side = g_net_own_seat == 2 || g_net_own_seat == 4 ? 1 : 0;
    const bool won = entry.rubber_side == own_side;
    const bool big = entry.rubber_bonus == 700;
    // Built-in English first: a catalogue without the key leaves it.
    util_copy_text(g_rules_rubber_text, sizeof g_rules_rubber_text,
                   won ? (big ? "You won the rubber (700)" : "You won the rubber (500)")
                       : (big ? "You lost the rubber (700)" : "You lost the rubber (500)"));
    lang_text(won ? (big ? "AF075" : "AF076") : (big ? "AF077" : "AF078"), g_rules_rubber_text,
              sizeof g_rules_rubber_text);
}

// The auction up to the cursor, the marks of the opponents'-bidding dialog
// and the cards South and North hold decide West's or East's call.
int rules_choose_opponent_call()
{
    if (g_setup_opps_bidding == 1) {
        if (g_deal_phase < 3)
            tbl_open_bidding_box(); // the host makes the call
        return 0;
    }
    OpponentCallInput in;
    in.mode = g_setup_opps_bidding;
    in.seat = g_prob_seat_on_turn;
    const int start = g_deal_auction_start_seat >= 1 && g_deal_auction_start_seat <= 4 ? g_deal_auction_start_seat : 1;
    in.dealer = tbl_grid_column_seat(start);
    // From the auction's first cell up to the cursor; an ended auction (no
    // cursor) is read up to its first empty cell.
    const bool cursor = g_deal_auction_round >= 1;
    for (int round = 1, col = start; round < DEAL_AUCTION_ROUNDS && in.call_count < OPP_MAX_CALLS;) {
        if (cursor && round == g_deal_auction_round && col == g_deal_auction_seat)
            break;
        const AuctionCell cell = deal_auction_cell(round, col);
        if (cell.level == 0 && cell.kind == 0)
            break;
        in.call_level[in.call_count] = cell.level;
        in.call_kind[in.call_count] = cell.kind;
        in.call_count++;
        if (++col > 4) {
            col = 1;
            round++;
        }
    }
    for (int row = 0; row < OPP_ROWS; row++)
        for (int line = 0; line < OPP_ROW_SIZE; line++)
            in.marks[row][line] = g_setup_programmed_bidding[row][line];
    for (int suit = 1; suit <= 4; suit++)
        in.ns_length[suit] = g_tbl_suit_length[1][suit] + g_tbl_suit_length[3][suit];
    return rules_pick_opponent_call(in, nullptr);
}
