// The movie window's commands: its buttons, the close box and the room
// switch.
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

namespace {

// Next: the next recorded card, and the rest of its trick card by card.
void step_forward(HWND window)
{
    if (g_movie_step_timer_on && g_movie_trick_pos > 1 && g_movie_trick_pos < 5) {
        movie_stop_step_timer();
        while (g_movie_trick_pos < 5 && movie_play_recorded_card()) {
        }
    } else if (movie_play_recorded_card() && g_movie_trick_pos < 5) {
        SetTimer(window, MOVIE_TIMER_STEP, 500, nullptr);
        g_movie_step_timer_on = 1;
    }
    movie_update_step_buttons();
    movie_request_repaint(1);
}

// Prev.: the cards of the current (or last complete) trick go back.
void step_back()
{
    movie_stop_step_timer();
    while (int taken = movie_take_back_card())
        if (taken == 2)
            break;
    movie_update_step_buttons();
    movie_request_repaint(1);
}


void open_help(HWND window)
{
    char address[CFG_HELP_SITE_SIZE + 64], url[CFG_HELP_SITE_SIZE + 80];
    snprintf(address, sizeof address, "%s%d%s", g_cfg_help_site, g_app_help_language, "/moviebut.html");
    if (util_check_url(address, url, sizeof url))
        app_shell_execute(window, "open", url, "", "", SW_SHOW);
}


} // namespace

void movie_update_step_buttons()
{
    movie_enable_control(MOVIE_ID_PREV, movie_has_previous_card());
    movie_enable_control(MOVIE_ID_NEXT, !(g_lobby_movie_send_mode || g_lobby_movie_send_mode2) && movie_has_next_card());
}



// CORVANE_LEAST_FORM: Send, Save, Clear, Open, the history buttons and the board-set editor's commands are not built; the buttons do nothing
void movie_on_command(HWND window, int id, HWND, int)
{
    switch (id) {
    case MOVIE_ID_CLOSE: movie_close_window(window); return;
    case MOVIE_ID_NEXT: step_forward(window); return;
    case MOVIE_ID_PREV: step_back(); return;
    case MOVIE_ID_HELP: open_help(window); return;
    case MOVIE_ID_SWITCH_ROOM: movie_list_control_released(window, 2); return;
    default:
        // The other buttons' commands are not built yet (see above).
        return;
    }
}


