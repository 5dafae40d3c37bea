// Lobby: the per-session state the core's message loop and main window use.
#include "lobby/lobby_services.h"

#include "lobby/lobby_content_win.h"

#include <cstring>
#include <vector>

#include "core/app_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "lobby/lobby_menus.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"

WidgetRecord *g_lobby_widgets_first;
HWND g_lobby_web_page_window;
HWND g_lobby_news_host;
HWND g_lobby_news_window;
HWND g_lobby_news_browser;
HWND g_lobby_viewlist_dialog;
int g_lobby_back_to_club_list, g_lobby_club_count[2],
    g_lobby_club_sync_pending, g_lobby_first_user_shown, g_lobby_hover_tip_pending,
    g_lobby_in_audience, g_lobby_item_record_pending, g_lobby_lecturer_present,
    g_lobby_own_club_member, g_lobby_service_club_count;
int g_lobby_hover_tip_item, g_lobby_join_flag, g_lobby_join_stage;
int g_lobby_news_play_state = -1, g_lobby_own_club = -1,
    g_lobby_selected_entry = -1;
int g_lobby_play_page_option = 1, g_lobby_saved_page = 1;
char g_lobby_news_text[LOBBY_NEWS_TEXT_SIZE];
int g_lobby_lecturer;
char g_lobby_lecture_note_a[LOBBY_LECTURE_NOTE_SIZE];
char g_lobby_lecture_note_b[LOBBY_LECTURE_NOTE_SIZE];
char g_lobby_tourney_list_filter[LOBBY_TOURNEY_FILTER_SIZE];
char g_lobby_tourney_list_title[LOBBY_TOURNEY_TITLE_SIZE];


// The dialogs are ended after the walk: each one's WM_DESTROY frees its
// record, which the walk must not touch afterwards.
void lobby_close_web_widgets()
{
    std::vector<HWND> dialogs;
    for (WidgetRecord *w = g_lobby_widgets_first; w; w = w->next)
        if (w->type == 7 && w->dialog)
            dialogs.push_back(w->dialog);
    for (HWND dialog : dialogs) {
        WidgetRecord *w = lobby_find_widget_by_window(dialog);
        if (w && w->modal)
            EndDialog(dialog, IDCANCEL);
        else
            DestroyWindow(dialog);
        // A record its window did not free keeps no dead handle.
        if ((w = lobby_find_widget_by_window(dialog)) != nullptr) {
            w->dialog = nullptr;
            w->browser_child = nullptr;
        }
    }
}

HWND g_lobby_list_scrollbar, g_lobby_text_scrollbar, g_lobby_banner_window, g_lobby_banner_browser;
int g_lobby_options_popup_open;
int g_lobby_news_was_open;
int g_lobby_text_top_line, g_lobby_skip_text_relayout;
int g_lobby_text_at_end = 1; // the pane follows its newest lines
int g_lobby_kestrum_mode;

HWND g_lobby_web_page_control;
int g_lobby_web_page_left;

// Over the list pane, or in the left area under the user grid; the control
// inside follows (kind 2 the "AtlAxWin" child, kind 1 the embedded
// browser's own window).
void lobby_layout_web_page()
{
    HWND page = g_lobby_web_page_window;
    if (!page || !IsWindow(page) || !g_tbl_main_window)
        return;
    RECT client;
    GetClientRect(g_tbl_main_window, &client);
    int x = 1, y = 1, width = client.right - 1, height = lobby_lower_pane_top() - 1;
    if (g_lobby_web_page_left && !g_cfg_classic_view) {
        y = lobby_user_grid_top() + 1;
        width = lobby_user_grid_left() - 2;
        height = lobby_user_grid_bottom() - y;
    }
    if (width < 0)
        width = 0;
    if (height < 0)
        height = 0;
    MoveWindow(page, x, y, width, height, FALSE);
    HWND control = g_lobby_web_page_control ? g_lobby_web_page_control : GetWindow(page, GW_CHILD);
    if (control)
        MoveWindow(control, 0, 0, width, height, TRUE);
}
int g_lobby_money_tourney_button, g_lobby_club_news_shown;






int g_lobby_room_list_kind;
HWND g_lobby_club_dialog;



int g_lobby_news_changed;

// The end of the online session: every widget goes, shown or not. Modal
// ones are ended (their loops return), modeless ones destroyed; a record
// without a dialog is freed here.
void lobby_close_all_widgets()
{
    std::vector<HWND> dialogs;
    for (WidgetRecord *w = g_lobby_widgets_first; w; w = w->next)
        if (w->dialog)
            dialogs.push_back(w->dialog);
    for (HWND dialog : dialogs) {
        WidgetRecord *w = lobby_find_widget_by_window(dialog);
        if (w && w->modal) {
            w->dialog = nullptr; // its loop ends after the list is empty
            if (w->browser_child)
                lobby_browser_close(w->browser_child);
            w->browser_child = nullptr;
            EndDialog(dialog, IDCANCEL);
        } else if (IsWindow(dialog)) {
            DestroyWindow(dialog);
        }
    }
    while (g_lobby_widgets_first) {
        WidgetRecord *w = g_lobby_widgets_first;
        g_lobby_widgets_first = w->next;
        delete w;
    }
}

int g_lobby_operator_channel = -1;

int g_lobby_restore_page, g_lobby_restore_view, g_lobby_home_reopen, g_lobby_table_switch,
    g_lobby_full_redraw, g_lobby_legend_offset;

void lobby_open_home_root()
{
    g_lobby_home_reopen = 0;
    lobby_open_root_page(11);
}

