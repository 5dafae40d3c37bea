// The lobby and layout commands of the main window (classic view, wide
// layout, list fonts, user-grid columns, tournament, big deal, font face)
// and the view-switch operations they share.
#include "table/tbl_command_handlers.h"

#include <cstdio>

#include "bidding/setup_host.h"
#include "lobby/lobby_bridge_club.h"
#include "lobby/lobby_views.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_view_rules.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"

// The layout and font commands here change a setting first and then rebuild what depends on it,
// such as scroll bars, fonts or the window's size, because those steps read the new value. List
// scroll bars are destroyed rather than adjusted, with their handles cleared, before the lobby is
// asked to update them. The classic-view and wide-layout switches share this clock reading of the
// last switch, so one can hold back the other. The tournament command changes no setting; it only
// picks the window to open.
double g_tbl_last_layout_switch;

void tbl_send_classic_view_flag()
{
    // 15, 'z', 18, then "1" when the classic view is now off, "0" when on.
    char message[24];
    const int length = snprintf(message, sizeof message, "%c%c%c%d", 15, 'z', 18,
                                1 - g_cfg_classic_view);
    // The length includes the terminating zero: three fixed characters and one digit make 4, so 5
    // bytes go out.
    net_send(g_net_connection, message, length + 1, 0);
    tbl_request_repaint(0);
}

static void hide_popups()
{
    if (g_tbl_tooltip_window)
        ShowWindow(g_tbl_tooltip_window, SW_HIDE);
    if (g_tbl_profile_window)
        ShowWindow(g_tbl_profile_window, SW_HIDE);
}

// Clearing both handles matters as much as destroying the windows, since other code tests them
// before use and a stale handle would pass that test.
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
    // Negative views, such as -4 at a table, have no classic form to switch.
    if (g_lobby_view < 0)
        return;
    // A held key, or switches less than a second apart, switch once: every
    // blocked repetition moves the guard forward.
    if (!tbl_layout_switch_allowed((double)app_clock_seconds(), &g_tbl_last_layout_switch))
        return;
    hide_popups();
    g_cfg_classic_view = 1 - g_cfg_classic_view;
    // Must follow the flip, because the message is built from the new setting.
    tbl_send_classic_view_flag();
    g_tbl_lobby_scroll_row = 0;
    g_lobby_first_user_shown = g_net_own_player;
    destroy_list_scrollbars();
    tbl_request_repaint(0);
    lobby_layout_web_page();
    // Timer 33 is started only when the switch has just left the classic view and there are
    // broadcast tables. Setting it again under the same id replaces the running timer, so repeated
    // switches do not stack timers.
    if (g_cfg_classic_view == 0 && g_lobby_broadcast_table_count > 0 && g_tbl_main_window)
        SetTimer(g_tbl_main_window, 33, 62, nullptr);
    lobby_show_banner();
}

void tbl_wide_layout_command()
{
    const double now = (double)app_clock_seconds();
    // A forced switch comes from the display-change handler when the screen has become too narrow
    // for the wide layout. It must skip the width test, which would otherwise refuse the very
    // switch that leaves that layout.
    if (!g_tbl_forced_layout_switch) {
        if (app_system_metrics(SM_CXSCREEN) < TBL_WIDE_MIN_SCREEN)
            return;
        // At a table the switch shares the classic view's one-second guard.
        if (g_lobby_view == -4 && !tbl_layout_switch_allowed(now, &g_tbl_last_layout_switch))
            return;
    }
    hide_popups();
    // Recorded for lobby and forced switches too, although those were not held back themselves, so
    // a classic-view switch right afterwards still meets the guard.
    g_tbl_last_layout_switch = now;
    g_tbl_edit_painted = 0;
    destroy_list_scrollbars();

    g_cfg_wide_client = 1 - g_cfg_wide_client;
    // Big cards belong to the wide layout, so leaving it turns them off before the card size is
    // worked out again.
    if (g_cfg_wide_client == 0) {
        g_cfg_big_cards_active = 0;
        deal_set_card_size();
    }
    g_tbl_full_repaint = 1;
    g_tbl_lobby_scroll_row = 0;
    g_lobby_first_user_shown = g_net_own_player;
    // The placement below uses the window width and height, so they have to match the new layout
    // first.
    tbl_compute_window_size();

    HWND window = g_tbl_main_window;
    if (!window)
        return;
    // Read before the placement and style change, so that a hidden window stays hidden through
    // both.
    const bool visible = IsWindowVisible(window) != FALSE;
    WINDOWPLACEMENT placement;
    // Windows requires the structure's length to be filled in before the call.
    placement.length = sizeof placement;
    if (GetWindowPlacement(window, &placement)) {
        RECT &normal = placement.rcNormalPosition;
        const TblRect r = tbl_wide_normal_rect(
            {(int)normal.left, (int)normal.top, (int)normal.right, (int)normal.bottom},
            app_system_metrics(SM_CXSCREEN), g_tbl_window_width, g_tbl_window_height,
            app_system_metrics(SM_CYCAPTION), g_tbl_toolbar_height);
        normal = {r.left, r.top, r.right, r.bottom};
        placement.showCmd = visible ? SW_RESTORE : SW_HIDE;
        SetWindowPlacement(window, &placement);
    }
    tbl_compute_window_size();
    tbl_request_table_repaint(0);

    // The style is built from nothing rather than edited, so the visible bit has to be carried
    // over by hand.
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;
    if (visible)
        style |= WS_VISIBLE;
    if (tbl_wide_has_maximize_box(app_system_metrics(SM_CYSCREEN), g_cfg_wide_client))
        style |= WS_MAXIMIZEBOX;
    SetWindowLongPtrA(window, GWL_STYLE, (LONG_PTR)style);
    // The frame follows the new style (the maximize box comes or goes).
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (g_tbl_toolbar_window)
        InvalidateRect(g_tbl_toolbar_window, nullptr, TRUE);
}

// The text relayout is suppressed only while the scroll bars are updated; the flag must be back at
// 0 afterwards or later updates would skip it too.
static void relayout_lists()
{
    destroy_list_scrollbars();
    g_lobby_skip_text_relayout = 1;
    lobby_update_scrollbars();
    g_lobby_skip_text_relayout = 0;
    tbl_request_repaint(0);
    lobby_layout_web_page();
    lobby_show_banner();
}

void tbl_toggle_view_font()
{
    hide_popups();
    const int view = g_lobby_view;
    const bool tourney_running = g_srv_current_tourney && g_srv_current_tourney->run_state == 1;
    // The lobby font serves the non-negative views other than 1, 7, 8 and 11. View 1, and view 11
    // while a tournament is running, use the table font instead; elsewhere nothing changes except
    // that the popups are hidden.
    if (view >= 0 && view != 1 && view != 7 && view != 8 && view != 11) {
        g_cfg_small_lobby_font = g_cfg_small_lobby_font ? 0 : 1;
        g_tbl_lobby_scroll_row = 0;
        g_lobby_first_user_shown = g_net_own_player;
    } else if (view == 1 || (view == 11 && tourney_running)) {
        g_cfg_small_table_font = 1 - g_cfg_small_table_font;
        // The table view flips only when the small font comes on, so four presses walk through
        // every pairing. From font 0 and view 0 the steps are 1 and 1, 0 and 1, 1 and 0, then 0
        // and 0 again.
        if (g_cfg_small_table_font == 1)
            g_cfg_table_view = 1 - g_cfg_table_view;
    } else {
        return;
    }
    relayout_lists();
}

void tbl_change_lobby_columns(int delta)
{
    if (g_cfg_classic_view != 0 || (g_lobby_view != 0 && lobby_page_layout_active() != 1))
        return;
    int columns = g_cfg_lobby_columns + delta;
    const int most = lobby_max_user_columns();
    if (columns > most)
        columns = most;
    // The lower limit is applied last, so at least one column remains even if the computed maximum
    // is below 1.
    if (columns < 1)
        columns = 1;
    // At either limit a further step changes nothing, and the scroll bars are left alone.
    if (columns == g_cfg_lobby_columns)
        return;
    g_cfg_lobby_columns = columns;
    destroy_list_scrollbars();
    // When the users fit with one row to spare, the list goes back to its start. With 11 rows and
    // 4 columns that means up to 40 users; with 41 the scroll position is kept.
    if ((lobby_user_rows() - 1) * columns >= g_lobby_shown_user_count) {
        g_tbl_lobby_scroll_row = 0;
        g_lobby_first_user_shown = g_net_own_player;
    }
    lobby_update_scrollbars();
    lobby_layout_web_page();
    tbl_request_table_repaint(0);
}

// CORVANE_LEAST_FORM: the club manager is not built, so the club the user manages is not opened from here
void tbl_tournament_command()
{
    // The cases are tried in order of priority and the first match ends the command: the BTT
    // display, then a current tournament, then the user's own club, and last the table setup.
    if (g_trn_btt_display_on) {
        trn_show_btt_dialog();
        return;
    }
    if (g_srv_current_tourney) {
        // An open tournament window is raised rather than created a second time.
        if (g_trn_tourneyman_hwnd)
            BringWindowToTop(g_trn_tourneyman_hwnd);
        else
            trn_show_tourneyman();
        return;
    }
    // Inside the room the user owns the button edits it; in the room or
    // club list a user without one creates his own.
    if (g_lobby_view == 1 && g_lobby_own_club >= 0 && g_lobby_own_club == g_lobby_current_room) {
        lobby_open_bridgeclub(1);
        return;
    }
    if (g_lobby_view == LOBBY_VIEW_CLUB_LIST && g_lobby_own_club < 0 &&
        (g_lobby_club_list_mode == LOBBY_CLUB_LIST_ROOMS ||
         g_lobby_club_list_mode == LOBBY_CLUB_LIST_CLUBS)) {
        lobby_open_bridgeclub(0);
        return;
    }
    setup_host_table();
}

void tbl_toggle_big_deal()
{
    // The setting is 1 for on and -1 for off, so negation toggles it; a 0 would stay 0.
    g_cfg_big_deal = -g_cfg_big_deal;
    if (g_cfg_big_deal == -1) {
        g_cfg_big_cards_active = 0;
        // The card size is set after the flag in both branches. Turning the big deal on brings big
        // cards back only in the wide layout and only if the user has chosen them.
        deal_set_card_size();
    } else if (g_cfg_wide_client && g_cfg_big_cards) {
        g_cfg_big_cards_active = 1;
        deal_set_card_size();
    }
    HWND window = g_tbl_main_window;
    if (g_net_online == 1) {
        g_tbl_full_repaint = 1;
        // The text is put back to its end, since its old top line was counted for the former
        // layout.
        g_lobby_text_top_line = 0;
        g_lobby_text_at_end = 1;
        tbl_request_repaint(0);
        if (window)
            UpdateWindow(window);
    }
    if (g_lobby_list_scrollbar)
        DestroyWindow(g_lobby_list_scrollbar);
    g_lobby_list_scrollbar = nullptr;
    if (g_lobby_text_scrollbar)
        DestroyWindow(g_lobby_text_scrollbar);
    g_lobby_text_scrollbar = nullptr;
    if (window) {
        RECT above_toolbar;
        GetClientRect(window, &above_toolbar);
        // The toolbar strip at the bottom is left out of the repaint, and the background is not
        // erased.
        above_toolbar.bottom -= g_tbl_toolbar_height;
        InvalidateRect(window, &above_toolbar, FALSE);
        UpdateWindow(window);
    }
    g_tbl_full_repaint = 1;
    lobby_update_scrollbars();
    tbl_place_explanation_edit();
    // The size handler copies this value back into the setting when a narrow window is maximised
    // or a wide one restored, so without it the user's choice would be undone there.
    g_tbl_saved_big_deal = g_cfg_big_deal;
    lobby_show_banner();
    if (g_lobby_banner_window) {
        InvalidateRect(g_lobby_banner_window, nullptr, TRUE);
        UpdateWindow(g_lobby_banner_window);
    }
}

// CORVANE_LEAST_FORM: the trainer's fonts, its user-id field and the contest window are not built
void tbl_set_font_face(int command)
{
    const TblFontChoice choice = tbl_font_choice(command, g_cfg_ui_language, g_lang_japanese_face);
    g_cfg_font = choice.font;
    util_copy_text(g_cfg_font_face, sizeof g_cfg_font_face, choice.face);
    // The fonts are created from the face stored just above, so the copy has to come first.
    paint_create_fonts();
    if (g_tbl_main_window) {
        tbl_create_table_fonts();
        paint_update_table_fonts();
    }
    // An edit control keeps using the font handle it was last sent, so it is given the current one
    // after the table fonts are rebuilt.
    if (g_tbl_explanation_edit)
        SendMessageA(g_tbl_explanation_edit, WM_SETFONT, (WPARAM)g_tbl_font_text, TRUE);
    tbl_request_repaint(0);
}
