// The movie window's deal entry and replay: the auction's analysis, the
// cards played one by one and taken back. See movie_entry.h.
#include "movie/movie_entry.h"

#include <cstdlib>

#include "core/res_state.h"
#include "core/rules_board.h"
#include "movie/movie_board.h"

namespace {

int next_seat(int seat) { return seat % 4 + 1; }

// A notrump bid read without its strain letter is kept as strain 5.
int plain_strain(int strain) { return strain == 5 ? 0 : strain; }

void turn_after_position()
{
    if (g_movie_trick == 0)
        g_movie_turn_seat = g_movie_declarer ? next_seat(g_movie_declarer) : g_movie_turn_seat;
    else if (g_movie_trick_pos == 5)
        g_movie_turn_seat = g_movie_trick_winner[g_movie_trick];
    else
        g_movie_turn_seat = (g_movie_trick_leader[g_movie_trick] + g_movie_trick_pos - 2) % 4 + 1;
}

} // namespace

void movie_analyse_auction()
{
    g_movie_pass_count = -1;
    g_movie_contract_tricks = g_movie_contract_strain = 0;
    g_movie_dummy = g_movie_declarer = 0;
    g_movie_auction_rows = 0;
    int first_col = 0;
    bool stop = false;
    for (int row = 1; row < MOVIE_AUCTION_ROWS && !stop; row++) {
        for (int col = 1; col <= 4 && !stop; col++) {
            const AuctionCell &c = g_movie_auction[row][col];
            if (c.level == 0 && c.kind == 0) {
                if (first_col)
                    stop = true;
                continue;
            }
            if (!first_col)
                first_col = col + (row - 1) * 4;
            g_movie_auction_rows = row;
            if (c.level == 0) {
                if (c.kind == 1) {
                    if (++g_movie_pass_count == 3)
                        stop = true;
                } else if (c.kind == 2 || c.kind == 3) {
                    g_movie_pass_count = 0;
                    g_movie_contract_doubling = c.kind == 2 ? 2 : 4;
                } else {
                    stop = true;   // the question mark
                }
            } else {
                g_movie_contract_strain = plain_strain(c.kind);
                g_movie_contract_tricks = c.level + 6;
                g_movie_pass_count = 0;
                g_movie_contract_doubling = 0;
                g_movie_declarer = movie_column_seat(col);
            }
        }
    }
    while (g_movie_auction_top > 1 && g_movie_auction_rows < g_movie_auction_top + 3 &&
           g_movie_auction_row < g_movie_auction_top + 3)
        g_movie_auction_top--;
    if (g_movie_pass_count != 3 || g_movie_contract_tricks == 0)
        return;
    // The declarer is the first of the contract's side to name its strain.
    const int last_bidder = g_movie_declarer;
    for (int index = first_col; index < MOVIE_AUCTION_ROWS * 4; index++) {
        const int row = (index - 1) / 4 + 1, col = (index - 1) % 4 + 1;
        if (row >= MOVIE_AUCTION_ROWS)
            break;
        const AuctionCell &c = g_movie_auction[row][col];
        const int seat = movie_column_seat(col);
        if (c.level > 0 && plain_strain(c.kind) == g_movie_contract_strain &&
            (seat == last_bidder || seat == res_partner_seat(last_bidder))) {
            g_movie_declarer = seat;
            break;
        }
    }
    g_movie_dummy = res_partner_seat(g_movie_declarer);
    g_movie_turn_seat = next_seat(g_movie_declarer);
    if (!g_lobby_movie_send_mode2) {
        g_movie_edit_stage = 2;
        g_movie_trick = 0;
        g_movie_trick_pos = 5;
        g_movie_ns_tricks = g_movie_ew_tricks = 0;
    }
}

void movie_rewind_play()
{
    for (int s = 1; s <= 4; s++)
        for (int r = 2; r <= 14; r++)
            g_movie_owners[s][r] = abs(g_movie_owners[s][r]);
    g_movie_trick = 0;
    g_movie_trick_pos = 5;
    g_movie_ns_tricks = g_movie_ew_tricks = 0;
    if (g_movie_declarer)
        g_movie_turn_seat = next_seat(g_movie_declarer);
}

int movie_has_next_card()
{
    const int trick = g_movie_trick_pos == 5 ? g_movie_trick + 1 : g_movie_trick;
    const int pos = g_movie_trick_pos == 5 ? 1 : g_movie_trick_pos;
    return trick >= 1 && trick <= 13 && pos >= 1 && pos <= 4 && g_movie_play_suit[trick][pos] &&
                   g_movie_play_rank[trick][pos]
               ? 1
               : 0;
}

int movie_has_previous_card() { return g_movie_trick * 10 + g_movie_trick_pos >= 12 ? 1 : 0; }

int movie_play_recorded_card()
{
    if (!movie_has_next_card())
        return 0;
    const int trick = g_movie_trick_pos == 5 ? g_movie_trick + 1 : g_movie_trick;
    const int pos = g_movie_trick_pos == 5 ? 1 : g_movie_trick_pos;
    const int suit = g_movie_play_suit[trick][pos], rank = g_movie_play_rank[trick][pos];
    const int owner = abs(g_movie_owners[suit][rank]);
    if (owner < 1 || owner > 4 || g_movie_owners[suit][rank] < 0)
        return 0;   // a card nobody holds, or one already played, cannot be played
    g_movie_owners[suit][rank] = -owner;
    g_movie_trick = trick;
    if (pos == 1)
        g_movie_trick_leader[trick] = owner;
    g_movie_turn_seat = next_seat(owner);
    g_movie_rank_cursor = 0;
    g_movie_trick_pos = pos + 1;
    if (pos < 4)
        return 1;
    // The trick is complete: the highest trump wins, else the highest card
    // of the suit led.
    const int trump = g_movie_contract_strain >= 1 && g_movie_contract_strain <= 4 ? g_movie_contract_strain : 0;
    int best = 1;
    for (int p = 2; p <= 4; p++) {
        const int s = g_movie_play_suit[trick][p], bs = g_movie_play_suit[trick][best];
        const bool beats = s == bs ? g_movie_play_rank[trick][p] > g_movie_play_rank[trick][best]
                                   : (trump && s == trump);
        if (beats)
            best = p;
    }
    const int winner = abs(g_movie_owners[g_movie_play_suit[trick][best]][g_movie_play_rank[trick][best]]);
    g_movie_trick_winner[trick] = winner;
    if (winner == 1 || winner == 3)
        g_movie_ns_tricks++;
    else
        g_movie_ew_tricks++;
    g_movie_turn_seat = winner;
    g_movie_trick_pos = 5;
    return 1;
}

int movie_take_back_card()
{
    if (g_movie_trick < 1 || g_movie_trick > 13)
        return 0;
    const int trick = g_movie_trick;
    if (g_movie_trick_pos == 5) {
        const int winner = g_movie_trick_winner[trick];
        if (winner == 1 || winner == 3)
            g_movie_ns_tricks--;
        else if (winner)
            g_movie_ew_tricks--;
    }
    const int last = g_movie_trick_pos == 5 ? 4 : g_movie_trick_pos - 1;
    if (last < 1)
        return 0;
    const int suit = g_movie_play_suit[trick][last], rank = g_movie_play_rank[trick][last];
    if (suit >= 1 && suit <= 4 && rank >= 2 && rank <= 14)
        g_movie_owners[suit][rank] = abs(g_movie_owners[suit][rank]);
    int result = 1;
    if (last == 1) {
        g_movie_trick = trick - 1;
        g_movie_trick_pos = 5;
        result = 2;
    } else {
        g_movie_trick_pos = last;
    }
    turn_after_position();
    return result;
}
