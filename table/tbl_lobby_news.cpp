// The lobby news run as a movie in the table's movie area (tbl_lobby_news.h):
// the server's text is loaded and run, then stepped on to the page the lobby
// was on when it left its home view.
#include "table/tbl_lobby_news.h"

#include <cstring>

#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "movie/lin_interp.h"
#include "settings/cfg_countries.h"
#include "table/tbl_stepping.h"

void cfg_show_lobby_news_text()
{
    if (g_srv_news_url[0])
        return; // the news is a web page, shown elsewhere
    size_t length = strnlen(g_lobby_news_text, sizeof g_lobby_news_text - 1);
    // Server text: it may set the deal shown, never act outside it.
    lin_load_movie(g_lobby_news_text, length, LIN_SOURCE_NETWORK);
    util_copy_text(g_cfg_lobby_news, sizeof g_cfg_lobby_news, g_lobby_news_text);
    lin_run_movie(-1, LIN_SOURCE_NETWORK);
    // Back to the page the lobby was on when it left its home view; a step
    // that no longer moves ends the walk.
    if (g_lin_step_count == 0)
        g_lin_step_count = 1;
    if (g_lobby_saved_page == 0)
        g_lobby_saved_page = 1;
    while (g_lin_step_count != g_lobby_saved_page) {
        int before = g_lin_step_count;
        tbl_step_forward();
        if (g_lin_step_count == before)
            break;
    }
}
