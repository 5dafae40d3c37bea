// The user's calls and cards on their way to the server. The bytes come
// from the table's window-free formatters; this file adds the movie-text
// tag, the robot wrapping and the send.
#include "tourney/match_send.h"

#include <cstring>

#include "bidding/robot_services.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "movie/lin_deal_state.h"
#include "table/tbl_bidbox.h"
#include "table/tbl_play.h"
#include "table/tbl_services.h"
#include "tourney/trn_records.h"

int trn_tourney_play_done()
{
    return g_srv_current_tourney ? g_srv_current_tourney->play_done : 0;
}

void match_send_call_or_card(int kind, int a, int b, int robot)
{
    // With the movie text full the card still goes to the server; only the
    // local record misses its tag.
    if (kind == 2)
        tbl_append_card_tag(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, a, b);
    char message[16 + sizeof g_net_call_explanation];
    int n = kind == 1 ? tbl_format_call_message(message, (int)sizeof message, a, b, g_tbl_call_alert,
                                                g_net_call_explanation)
                      : tbl_format_card_message(message, (int)sizeof message, a, b,
                                                g_net_call_explanation);
    if (kind == 1)
        g_robot_bid_lookup = 0;
    g_net_call_explanation[0] = 0;
    if (n <= 0)
        return;
    if (robot) {
        int seat = g_prob_seat_on_turn;
        if (seat == g_prob_dummy_seat)
            seat = g_res_declarer;
        if (!plr_seat_is_robot(seat)) {
            g_app_robot_stop = 1;
            return;
        }
        char wrapped[5 + sizeof message];
        wrapped[0] = 15;
        wrapped[1] = 'z';
        wrapped[2] = 12;
        wrapped[3] = 3;
        wrapped[4] = (char)seat;
        memcpy(wrapped + 5, message, (size_t)n);
        net_send(g_net_connection, wrapped, n + 5, 0);
    } else {
        if (kind == 1)
            g_robot_engine_busy = 1;
        net_send(g_net_connection, message, n, 0);
    }
    tbl_update_undo_button();
}
