// The user's calls and cards on their way to the server. The bytes come
// from the table's window-free formatters; this file adds the movie-text
// tag, the robot wrapping and the send.
#include "tourney/match_send.h"

#include <cstring>

#include "bidding/robot_services.h"
#include "core/app_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/res_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "table/rules/tbl_bidbox.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_world.h"

int trn_tourney_play_done()
{
    return g_srv_current_tourney ? g_srv_current_tourney->play_done : 0;
}

void match_send_call_or_card(int kind, int a, int b, int robot)
{
    if (kind == 2) {
        // With the movie text full the card still goes to the server; only
        // the local record misses its tag and its text position.
        if (g_trn_world.append_card_tag(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, a, b)) {
            const int length = (int)strnlen(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE);
            g_app_text_length = length;
            const int trick = g_prob_trick_number, position = g_prob_trick_position;
            if (trick >= 1 && trick <= 13 && position >= 1 && position <= 4)
                g_lin_card_pos[trick][position] = length - 1;
            g_trn_world.chat_speak_lin_call(g_lin_movie_text + length - 6, robot);
        }
    } else if (kind == 1) {
        conv_request_last_call_explanation(1);
        // A look-up of a candidate call's meaning is no longer wanted.
        if (g_robot_bid_lookup)
            g_app_robot_stop = 1;
        g_robot_bid_lookup = 0;
    }
    char message[16 + sizeof g_net_call_explanation];
    int n = kind == 1 ? tbl_format_call_message(message, (int)sizeof message, a, b, g_tbl_call_alert,
                                                g_net_call_explanation)
                      : g_trn_world.format_card_message(message, (int)sizeof message, a, b,
                                                g_net_call_explanation);
    if (n <= 0) {
        g_net_call_explanation[0] = 0;
        return;
    }
    if (robot) {
        // For a robot the seat on turn acts; dummy's cards are the declarer's.
        int seat = g_prob_seat_on_turn;
        if (seat < 1)
            return;
        if (seat == g_prob_dummy_seat)
            seat = g_res_declarer;
        if (!g_trn_world.plr_seat_is_robot(seat)) {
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
        g_net_call_explanation[0] = 0;
        net_send(g_net_connection, wrapped, n + 5, 0);
    } else {
        if (kind == 1)
            g_robot_engine_busy = 1;
        g_net_call_explanation[0] = 0;
        net_send(g_net_connection, message, n, 0);
    }
    g_tbl_window_hooks.update_undo_button();
}
