// The lobby and layout commands of the main window (classic view, wide
// layout, list fonts, user-grid columns, tournament, big deal, font face)
// and the view-switch operations they share.
#include "table/tbl_command_handlers.h"

#include <cstdio>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"

double g_tbl_last_layout_switch;

void tbl_send_classic_view_flag()
{
    // 15, 'z', 18, then "1" when the classic view is now off, "0" when on.
    char message[24];
    const int length = snprintf(message, sizeof message, "%c%c%c%d", 15, 'z', 18,
                                1 - g_cfg_classic_view);
    net_send(g_net_connection, message, length + 1, 0);
    tbl_request_repaint(0);
}

static void hide_popups()
{
    if (g_tbl_popup_tooltip)
        ShowWindow(g_tbl_popup_tooltip, SW_HIDE);
    if (g_tbl_popup_profile)
        ShowWindow(g_tbl_popup_profile, SW_HIDE);
}

static void destroy_list_scrollbars()
{
    if (g_lobby_list_scrollbar)
        DestroyWindow(g_lobby_list_scrollbar);
    g_lobby_list_scrollbar = nullptr;
    if (g_tbl_list_scrollbar)
        DestroyWindow(g_tbl_list_scrollbar);
    g_tbl_list_scrollbar = nullptr;
}

// CORVANE_LEAST_FORM: the lobby's start page, page title and blinking page items are not built
void tbl_toggle_classic_view()
{
    if (g_lobby_view < 0)
        return;
    // A held key, or switches less than a second apart, switch once: every
    // blocked repetition moves the guard forward.
    const double now = (double)app_clock_seconds();
    if (now - g_tbl_last_layout_switch < 1.0) {
        g_tbl_last_layout_switch = now;
        return;
    }
    hide_popups();
    g_tbl_last_layout_switch = now;
    g_cfg_classic_view = 1 - g_cfg_classic_view;
    tbl_send_classic_view_flag();
    g_tbl_lobby_scroll_row = 0;
    g_lobby_first_user_shown = g_net_own_player;
    destroy_list_scrollbars();
    tbl_request_repaint(0);
    lobby_layout_web_page();
    if (g_cfg_classic_view == 0 && g_lobby_broadcast_table_count > 0 && g_tbl_main_window)
        SetTimer(g_tbl_main_window, 33, 62, nullptr);
    lobby_show_banner();
}

// CORVANE_LEAST_FORM: the wide-layout switch is not built
void tbl_wide_layout_command() {}
// CORVANE_LEAST_FORM: the lobby and table-list fonts are not switched yet
void tbl_toggle_view_font() {}
// CORVANE_LEAST_FORM: the lobby's user grid columns are not switched yet
void tbl_change_lobby_columns(int) {}
// CORVANE_LEAST_FORM: the tournament window, club dialog and table set-up are not built
void tbl_tournament_command() {}
// CORVANE_LEAST_FORM: the big-deal view switch is not built
void tbl_toggle_big_deal() {}
// CORVANE_LEAST_FORM: the font face switch is not built
void tbl_set_font_face(int) {}
