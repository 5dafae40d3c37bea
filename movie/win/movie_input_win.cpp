// The movie window's mouse, keys and timers: deal entry, auction entry,
// card play and the replay; the list panel's share is movie_list_win.cpp's.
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

void movie_on_mouse_move(HWND window, int x, int y, int)
{
    if (g_trn_btt_display_on)
        return;
    movie_list_mouse_move(window, x, y);
}

void movie_on_button_down(HWND window, int, int x, int y, int)
{
    if (g_trn_btt_display_on)
        return;
    movie_stop_step_timer();
    BringWindowToTop(window);
    movie_list_button_down(window, x, y);
}

void movie_on_button_up(HWND window, int x, int y, int)
{
    if (g_trn_btt_display_on)
        return;
    movie_list_button_up(window, x, y);
}

// CORVANE_LEAST_FORM: deal and auction entry by keys (the composer and the board-set editor) is not built
void movie_on_key_down(HWND window, int key)
{
    if (g_trn_btt_display_on)
        return;
    if (key == VK_ESCAPE) {
        movie_close_window(window);
        return;
    }
    movie_list_key_down(window, key);
}

// CORVANE_LEAST_FORM: typed calls and cards (the composer and the board-set editor) are not built
void movie_on_char(HWND, int)
{
}

void movie_on_timer(HWND window, int timer)
{
    if (timer == MOVIE_TIMER_LIST) {
        movie_list_timer(window);
        return;
    }
    if (!movie_play_recorded_card() || g_movie_trick_pos == 5)
        movie_stop_step_timer();
    movie_update_step_buttons();
    movie_request_repaint(1);
}

// CORVANE_LEAST_FORM: only the recorded card at the replay position is played; the cursors' card, the trick's winner rule and the editor's scoring are not built
void movie_play_card()
{
    movie_play_recorded_card();
}
