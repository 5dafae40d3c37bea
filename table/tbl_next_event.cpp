// The next recorded event of a loaded deal: one call entered into the
// auction grid (the recorded one, or the user's own entry, which replaces a
// different recorded call and drops what followed it), the auction's end
// with contract, declarer and opening leader, and, past the end of a board
// of a match set, the choice of the next room or board.
#include "core/tbl_state.h"

#include <cstring>

#include "core/app_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_host.h"
#include "table/rules/tbl_bidbox.h"
#include "tourney/res_declarer.h"
#include "trainer/lesson_question.h"
#include "trainer/trainer_services.h"

static void enter_call(int round, int col, int level, int kind)
{
    deal_set_auction_cell(round, col, AuctionCell{level, kind});
    deal_set_alert(round, col, g_tbl_call_alert ? 1 : 0);
    // Bounded by the smaller source field, which need not end in a NUL.
    if (round < DEAL_EXPLAIN_ROUNDS)
        util_copy_text(g_tbl_call_explanations[round][col], sizeof g_net_call_explanation,
                       g_net_call_explanation);
    // Keep the new round on screen: it becomes the last shown row.
    int shown = g_tbl_auction_rows_shown;
    if (shown > 0 && round - shown + 1 > g_tbl_auction_first_row)
        g_tbl_auction_first_row = round - shown + 1;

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
        g_deal_last_bidder = tbl_grid_column_seat(col);
    }
}

// The auction is over: contract, declarer and opening leader. Returns 0
// when the board was passed out.
static int end_auction()
{
    g_deal_phase = 3;
    g_tbl_auction_first_row = 1;
    int tricks = g_tbl_last_bid_level + 6;
    g_deal_contract_tricks = tricks > 6 ? tricks : 0;
    g_res_contract_strain = g_tbl_last_bid_strain;
    g_prob_trick_number = 1;
    g_prob_trick_position = 1;
    g_res_ns_tricks = g_prob_ew_tricks = 0;
    if (g_deal_contract_tricks == 0) {
        g_prob_seat_on_turn = 0;
        // A passed-out board of a match set in the quiz is over for scoring.
        if (g_deal_match_building[0] == 1 && g_srv_deal_state == 2)
            g_tbl_hand_end_state = -1;
        lin_host_announce_trick_end();
        return 0;
    }
    g_res_declarer = res_find_declarer(g_deal_last_bidder, g_res_contract_strain);
    if (g_res_declarer < 1 || g_res_declarer > 4)
        g_res_declarer = g_deal_last_bidder;
    g_prob_dummy_seat = (g_res_declarer + 1) % 4 + 1;
    g_deal_opening_leader = g_res_declarer % 4 + 1;
    g_prob_current_player = g_deal_opening_leader;
    PlayedCard lead = deal_played_card(1, 1);
    lead.seat = g_deal_opening_leader;
    deal_set_played_card(1, 1, lead);
    return 1;
}

// Past the end of a board of a match set: the closed room follows the open
// room of the same board, the open room of the next board follows the
// closed room; followed seat or pairs scoring go straight to the next board.
static void board_end_step()
{
    if (g_deal_match_building[0] != 1)
        return;
    bool line_empty_with_contract = g_deal_played_count == 0 && g_prob_play_count <= 1
                                    && g_deal_contract_tricks > 6;
    if (g_prob_play_count <= g_deal_played_count || line_empty_with_contract)
        return;
    if (--g_tbl_board_end_steps > 0)
        return;
    if (g_tbl_followed_seat > 0 || g_deal_pairs_scoring) {
        g_deal_board++;
    } else if (g_tbl_closed_room) {
        g_tbl_closed_room = 0;
        g_deal_board++;
    } else {
        g_tbl_closed_room = 1;
    }
    if (g_tbl_goto_end_countdown == 1)
        g_tbl_goto_end_countdown = 2;
}

void tbl_play_next_event()
{
    g_tbl_bidbox_open = 0;
    bool pending = g_tbl_user_entry_pending == 1 && g_lesson_call_level >= 0
                   && g_lesson_call_strain >= 0;
    bool calls_left = g_tbl_calls_done >= 0 && g_tbl_calls_done < g_tbl_calls_total
                      && g_tbl_calls_done < DEAL_MAX_CALLS;
    if (g_deal_phase >= 3 || !(calls_left || (pending && g_tbl_calls_done < DEAL_MAX_CALLS))) {
        board_end_step();
        g_tbl_user_entry_pending = 0;
        return;
    }
    int round = g_deal_auction_round, col = g_deal_auction_seat;
    if (round < 1 || round >= DEAL_AUCTION_ROUNDS || col < 1 || col > 4) {
        g_tbl_user_entry_pending = 0;
        return;
    }

    int index = g_tbl_calls_done;
    int code;
    if (pending) {
        code = g_lesson_call_level * 10 + g_lesson_call_strain;
        // A call other than the recorded one starts a new line: what was
        // recorded after it, and the play that went with it, is dropped.
        if (!calls_left || g_tbl_auction_record[index] != code) {
            g_tbl_auction_record[index] = code;
            if (index + 1 < DEAL_MAX_CALLS)
                g_tbl_auction_record[index + 1] = 0;
            g_tbl_calls_total = index + 1;
            g_deal_claim_tricks = -1;
            g_deal_played_count = 0;
            g_prob_play_count = 1;
        }
    } else {
        code = g_tbl_auction_record[index];
    }
    g_tbl_calls_done = index + 1;
    g_tbl_board_end_steps = 0;
    int level = code / 10, kind = code % 10;
    if (level < 0 || level > 7 || kind < 0 || kind > 4 || (level == 0 && (kind < 1 || kind > 3))) {
        g_tbl_user_entry_pending = 0;   // a broken record enters nothing
        return;
    }
    enter_call(round, col, level, kind);
    // The entered call is no longer the selection.
    g_lesson_call_level = g_lesson_call_strain = -1;
    if (g_deal_phase >= 3) {
        if (!end_auction()) {           // passed out: the board ends here
            g_tbl_user_entry_pending = 0;
            return;
        }
    }

    // Tail of a call: the cursor moves to the next cell.
    if (round > g_lin_auction_style)
        g_lin_auction_style = round;
    col++;
    if (col > 4) {
        col = 1;
        round++;
    }
    g_deal_auction_seat = col;
    g_deal_auction_round = round;
    deal_set_auction_cell(round, col, AuctionCell{0, 0});
    if (g_deal_phase < 3) {
        // The seat that calls in the new cursor column acts next. In the
        // bidding practice of a viewed deal the box asks for its call
        // (not while the program runs through the deal by itself).
        g_prob_seat_on_turn = tbl_grid_column_seat(col);
        if (g_trainer_document_mode == 2 && g_tbl_auction_entry_on == 1 && g_srv_deal_state == 2
            && !g_tbl_skip_pauses)
            lesson_ask_bid_question(g_prob_seat_on_turn);
    } else {
        g_prob_seat_on_turn = g_deal_opening_leader;
        g_prob_current_player = g_prob_seat_on_turn;
        g_deal_auction_round = -1;
    }
    g_tbl_user_entry_pending = 0;
    lin_host_repaint(0);
}
