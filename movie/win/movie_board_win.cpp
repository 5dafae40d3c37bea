// The deal the movie window shows: resetting it, reading a board text into
// it, the broadcast operator's board built from the match text.
#include <cstdio>
#include <cstring>

#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_predicates.h"
#include "movie/deal_files.h"
#include "movie/lin_match.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_lobby_actions.h"
#include "movie/movie_window_rules.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tourney/match_room_rules.h"
#include "tourney/res_board_records.h"
#include "tourney/res_panel_rules.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "movie/movie_board_set.h"
#include "movie/win/movie_window_parts.h"
#include "movie/win/movie_window_win.h"

// CORVANE_LEAST_FORM: the broadcast operator's seat names and the board-set editor's dealer and note cell are not set on a reset
void movie_reset_board(int flag)
{
    movie_clear_deal(movie_team_match() ? 1 : 0);
    if (flag && g_movie_window) {
        movie_enable_control(MOVIE_ID_NEXT, false);
        movie_enable_control(MOVIE_ID_PREV, false);
        SetFocus(g_movie_window);
        movie_request_repaint(0);
    }
}

void movie_parse_board_text(int flag)
{
    movie_enable_control(MOVIE_ID_NEXT, false);
    movie_enable_control(MOVIE_ID_PREV, false);
    movie_reset_board(flag);
    // A record's board number decides the vulnerability where the list shows records.
    const bool history = movie_history_kind_shown() && g_lobby_view != -4 && g_lobby_view != 8;
    const bool results_table = (g_lobby_view == -4 || g_lobby_view < -39) && movie_kind_7_or_8();
    const int record_board =
        g_net_online && (history || results_table) && g_movie_shown_record ? g_movie_shown_record->board_number : 0;
    const int played = movie_read_board_text(g_movie_board_text, record_board, g_net_broadcast_operator == 1);
    if (g_movie_window && !(g_lobby_movie_send_mode || g_lobby_movie_send_mode2) && played)
        movie_enable_control(MOVIE_ID_NEXT, true);
    if (g_movie_window)
        movie_request_repaint(0);
}

void movie_build_board_text(int room, int board_index)
{
    if (room < 0 || room > 1 || board_index < 0 || board_index >= MATCH_BOARDS)
        return;
    const char *names[4];
    for (int seat = 1; seat <= 4; seat++)
        names[seat - 1] = lin_player_name(room, seat);
    const ResultRow &result = g_res_room_results[room][board_index];
    movie_compose_board_text(g_tbl_send_buffer, TBL_SEND_BUFFER_SIZE, g_match_room_board_pos[room][board_index] - 3,
                             names, result.movie_text, g_movie_board_text, MOVIE_BOARD_TEXT_SIZE);
    movie_parse_board_text(1);
}


