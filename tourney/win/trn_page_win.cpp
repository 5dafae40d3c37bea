// The tournaments' text pages: the server sends deal-record text that the
// movie interpreter shows in the main area.
#include <windows.h>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_views.h"
#include "movie/lin_interp.h"
#include "movie/movie_world.h"
#include "tourney/trn_requests.h"
#include "tourney/trn_services.h"
#include "tourney/win/trn_messages_win.h"

void trn_show_tourney_page(const char *message, int length)
{
    if (!message || length < 3)
        return;
    // The main window is enabled before the wait window is destroyed, because Windows cannot give
    // the activation back to a disabled window.
    if (g_tbl_main_window)
        EnableWindow(g_tbl_main_window, TRUE);
    if (g_net_wait_window)
        DestroyWindow(g_net_wait_window);
    g_net_wait_window = nullptr;
    g_net_wait_kind = 0;

    // The page is the one asked for; one that came unasked is known by its
    // own sub-code.
    int page = g_trn_pending_request;
    // trn_page_letter serves as the test: zero means the pending number names no page. Then byte 2
    // is used, which the length check above has made sure exists. The cast keeps values from 128
    // up positive.
    if (!trn_page_letter(page))
        page = (unsigned char)message[2];
    // Pages 100 and 109 are shown without a current tournament. For the others the request is
    // dropped and the view stays as it was.
    if (!g_srv_current_tourney && page != 100 && page != 109) {
        g_trn_pending_request = 0;
        tbl_request_repaint(0);
        char text[SRV_BOX_TEXT_SIZE] = "";
        lang_text("AE052", text, sizeof text);
        srv_defer_message_box(g_tbl_main_window, text, "Message", MB_ICONWARNING);
        return;
    }
    g_lobby_view = LOBBY_VIEW_TOURNEY_SUBPAGE;
    g_tbl_tourney_view_letter = trn_page_letter(page);
    g_trn_pending_request = 0;
    if (g_tbl_window_hooks.recreate_toolbar)
        g_tbl_window_hooks.recreate_toolbar();

    // Text and length go into the shared buffer before lin_run_movie, which is told only the
    // source and not the text.
    g_app_text_length = trn_page_movie_text(message, length, g_app_movie_text, APP_MOVIE_TEXT_SIZE);
    lin_reset_movie();
    res_close_result_popup();
    lin_run_movie(-1, LIN_SOURCE_NETWORK);
    if (g_movie_world.update_nav_buttons)
        g_movie_world.update_nav_buttons();
    if (g_tbl_window_hooks.update_card_style_button)
        g_tbl_window_hooks.update_card_style_button();
    lobby_update_caption();
}
