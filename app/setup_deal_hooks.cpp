// The constrained dealer's table side: the deal in play read and emptied,
// and a found board sent to the server and dealt at the table through its
// deal record ("md|" and the board's tags), with the dealer and the board
// number the table's options ask for.
#include <cstdio>
#include <cstring>
#include <string>

#include "bidding/robot_services.h"
#include "bidding/setup_constraints.h"
#include "bidding/setup_host.h"
#include "bidding/setup_opps_bidding.h"
#include "community/plr_predicates.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/net_table_messages.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/rules_deal.h"
#include "settings/cfg_help.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"

namespace {

// Puts a board found by the constrained dealer on the table. start_board does the main work: it
// picks the dealer, fills the card and auction globals, builds the deal record as text, sends it
// to the server and then runs the same text locally. The dealer and vulnerability must be settled
// before the text is built, and the auction cursor set before an opponent's opening call is
// chosen.
void play_shuffle_sound() { chat_play_sound(SOUND_SHUFFLE); }

void read_owners(int owners[5][15])
{
    // The size comes from the global array, since the parameter is only a pointer; the caller's
    // array must be at least as large.
    memcpy(owners, g_prob_card_owners, sizeof g_prob_card_owners);
}

// start_board writes only the cards of the seats it deals, so older owners stay in place unless
// they are emptied here.
void clear_deal()
{
    memset(g_prob_card_owners, 0, sizeof g_prob_card_owners);
    memset(g_tbl_suit_length, 0, sizeof g_tbl_suit_length);
}

// Swaps 1 with 3 and 2 with 4. Anything else comes back unchanged, so a wanted dealer of 0 still
// means any.
int partner(int seat) { return seat >= 1 && seat <= 4 ? (seat + 1) % 4 + 1 : seat; }

// The next board whose dealer is the wanted one (any when 0): at most four
// boards on.
void advance_to_dealer(int wanted)
{
    for (int tries = 0; tries < 4; tries++) {
        // The number moves on before the test, so even with no wanted dealer the board advances by
        // one.
        g_deal_board++;
        rules_set_dealer_vulnerability();
        if (!wanted || g_deal_dealer == wanted)
            return;
    }
}

const char *vulnerability_tag()
{
    // Both sides are tested first; otherwise one of the single-side tags would be returned for
    // them.
    if (g_deal_vul_ns && g_deal_vul_ew)
        return "sv|b|";
    if (g_deal_vul_ew)
        return "sv|e|";
    if (g_deal_vul_ns)
        return "sv|n|";
    return "sv|0|";
}

void start_board(const SetupDealResult &deal, const int deal_seats[5], int switched)
{
    std::string text = "md|";
    const bool running = g_srv_deal_running != 0;
    if (running) {
        // The table's own dealer option goes first; the opponents' bidding dealer counts only when
        // that is 0.
        int wanted = g_setup_dealer ? g_setup_dealer : g_setup_opps_dealer;
        if (switched)
            wanted = partner(wanted);
        advance_to_dealer(wanted);
        // The digit directly after "md|" names the dealer, so it has to wait until the board has
        // advanced.
        text += (char)('0' + (g_deal_dealer >= 1 && g_deal_dealer <= 4 ? g_deal_dealer : 1));
    }
    text += setup_deal_hands_text(deal.owners, deal_seats, switched != 0);
    for (int seat = 1; seat <= 4; seat++) {
        if (!deal_seats[seat])
            continue;
        // A switch exchanges only seats 1 and 3: seat 1 takes the hand found for 4 - 1 = 3, while
        // 2 and 4 keep theirs.
        const int from = switched && (seat == 1 || seat == 3) ? 4 - seat : seat;
        for (int suit = 1; suit <= 4; suit++) {
            g_tbl_suit_length[seat][suit] = deal.length[from][suit];
            for (int rank = 2; rank <= 14; rank++)
                if (deal.owners[suit][rank] == from)
                    g_prob_card_owners[suit][rank] = seat;
        }
    }

    for (int round = 1; round <= 20 && round < DEAL_AUCTION_ROUNDS; round++)
        for (int seat = 1; seat <= 4; seat++)
            g_deal_auction_grid[round][seat] = AuctionCell{0, 0};
    g_res_declarer = 0;
    g_deal_last_bidder = 0;
    g_res_contract_doubling = 0;
    g_deal_auction_round = 1;
    const int dealer = g_deal_dealer >= 1 && g_deal_dealer <= 4 ? g_deal_dealer : 1;
    // The auction grid's columns are one behind the seats: dealer 1 starts in column 4, dealer 3
    // in column 2. With the cursor on the starting cell, rules_choose_opponent_call reads no
    // earlier calls.
    g_deal_auction_start_seat = g_deal_auction_seat = dealer == 1 ? 4 : dealer - 1;

    if (running) {
        if (g_net_own_seat >= 1 && g_net_own_seat <= 4 && g_tbl_shown_seat != g_net_own_seat)
            tbl_toggle_hand_view(g_net_own_seat);
        text += vulnerability_tag();
        char board[40];
        snprintf(board, sizeof board, "rh||ah|Board %i|", g_deal_board);
        text += board;
        g_lin_header_count = 1;
        snprintf(g_lin_header_lines[0], sizeof g_lin_header_lines[0], "Board %i", g_deal_board);
        // Only an opponent who deals gets a call written into the record. In mode 1 none is added,
        // and the bidding box is opened further down instead.
        if (dealer == 2 || dealer == 4) {
            if (g_setup_opps_bidding == 0) {
                text += "mb|p|";
            } else if (g_setup_opps_bidding == 2) {
                // The dealer's call is worked out before the deal runs: the
                // dealer is the seat on turn while it is chosen.
                const int saved_turn = g_prob_seat_on_turn;
                g_prob_seat_on_turn = dealer;
                const int call = rules_choose_opponent_call();
                g_prob_seat_on_turn = saved_turn;
                if (call <= 0) {
                    text += "mb|p|";
                } else {
                    // Tens are the level and units the strain: 23 gives "mb|2H|". Both 0 and 5
                    // give N.
                    const int strain = call % 10;
                    char bid[16];
                    snprintf(bid, sizeof bid, "mb|%i%c|", call / 10,
                             "NCDHSN"[strain >= 0 && strain <= 5 ? strain : 0]);
                    text += bid;
                }
            }
        }
    }

    conv_free_call_explanations(-1, -1, -1, -1);
    char message[LIN_MOVIE_TEXT_SIZE < 4000 ? LIN_MOVIE_TEXT_SIZE : 4000];
    // The server's copy starts with the bytes 15 and 3; the local copy below is the bare record.
    snprintf(message, sizeof message, "%c%c||%s", 15, 3, text.c_str());
    net_send_raw_text(message);

    util_copy_text(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, text.c_str());
    g_app_text_length = (int)strnlen(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE);
    lin_run_movie(1, LIN_SOURCE_NETWORK);

    if (running && g_net_own_seat == dealer && g_setup_opps_bidding != 1)
        tbl_open_bidding_box();
    else if (running && g_setup_opps_bidding == 1 && (dealer == 2 || dealer == 4))
        tbl_open_bidding_box();
    tbl_update_undo_button();
    // Comes last, so that the cards and the auction are in place when a robot is asked to act.
    plr_trigger_robot_turn();
}

} // namespace

// Filled by position, so the order must follow the fields of SetupDealWorld.
const SetupDealWorld g_setup_deal_world = {play_shuffle_sound, read_owners, clear_deal, start_board,
                                           cfg_open_help_page};
