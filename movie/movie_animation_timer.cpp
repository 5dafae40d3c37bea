// Timer 33 of the main window, the lobby's blink (movie_animation.h). The
// listed broadcast tables are the lobby's count, asked through the movie's
// hooks.
#include "movie/movie_animation.h"

#include <windows.h>

#include "core/lobby_state.h"
#include "core/main_window.h"
#include "movie/movie_world.h"
#include "settings/cfg_settings.h"

void movie_restart_animation_timer()
{
    if (!g_tbl_main_window)
        return;
    enum { BLINK_TIMER = 33, BLINK_MS = 62 };
    KillTimer(g_tbl_main_window, BLINK_TIMER);
    MovieBlinkFacts facts;
    facts.broadcast_tables = g_movie_world.broadcast_table_count ? g_movie_world.broadcast_table_count() : 0;
    facts.broadcast_blink = g_lobby_broadcast_blink;
    facts.lobby_view = g_lobby_view;
    facts.classic_view = g_cfg_classic_view;
    if (movie_blink_wanted(facts))
        SetTimer(g_tbl_main_window, BLINK_TIMER, BLINK_MS, nullptr);
}
