// Match defaults: the reset that every match importer, the new-match
// command and the reopening of the last match file run first.
#include "table/tbl_match_defaults.h"

#include <cstring>

#include "core/app_state.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/rules_deal.h"
#include "settings/cfg_language.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_main.h"
#include "table/tbl_state.h"
#include "trainer/trainer_services.h"

// CORVANE_LEAST_FORM: the carry-overs, the per-board result rows other than the tricks, the board players, the score texts, the sheet's selection and the board-list window are not kept yet
void tbl_reset_match_defaults()
{
    g_deal_first_board = 1;
    if (g_lobby_problem_active == 1)
        book_close(0);
    g_deal_board = 1;
    g_deal_played_count = 0;
    g_deal_claim_tricks = -1;
    g_deal_pairs_scoring = 0;
    if (g_net_broadcast_operator != 1)
        g_tbl_closed_room = 0;
    g_deal_last_board = 64;
    g_tbl_card_rank = 15;
    g_tbl_movie_sd_flag = 0;
    g_lin_vul_hidden = 0;
    g_deal_match_building[0] = 0;

    util_copy_text(g_lin_event_name, sizeof g_lin_event_name, "Untitled match");
    util_copy_text(g_lin_segment_name, sizeof g_lin_segment_name, "Untitled segment");
    util_copy_text(g_lin_team1_name, sizeof g_lin_team1_name, "Team 1");
    util_copy_text(g_lin_team2_name, sizeof g_lin_team2_name, "Team 2");
    for (int room = 0; room <= 1; room++)
        for (int seat = 1; seat <= 4; seat++)
            lin_set_player_name(room, seat, g_app_seat_names[seat]);

    // At an online team or duplicate table the server's results stay.
    if (g_net_online == 1 && g_lobby_view == -4 && (g_net_table_kind == 100 || g_net_table_kind == 4) &&
        g_net_broadcast_operator != 1)
        return;
    const int boards = g_deal_last_board - g_deal_first_board + 1;
    for (int index = 0; index < boards && index < DEAL_MATCH_BOARDS; index++) {
        g_deal_board_numbers[index] = 0;
        for (int room = 0; room <= 1; room++) {
            g_deal_result_tricks[room][index] = -1;
            MatchBoardStore &s = g_deal_match_store[room][index];
            memset(&s, 0, sizeof s);
            for (int round = 1; round <= 10; round++)
                for (int seat = 1; seat <= 4; seat++)
                    s.auction_pause[round][seat] = 1;
            for (int trick = 1; trick <= 13; trick++)
                for (int seat = 1; seat <= 4; seat++)
                    s.play_pause[trick][seat] = 1;
            s.claim = -1;
        }
    }
}

void tbl_show_match_sheet(int)
{
    tbl_open_score_sheet();
}
