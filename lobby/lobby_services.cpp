// Lobby: the least the core needs until the lobby is built. No browser is
// hosted yet, so nothing takes a key.
#include "lobby/lobby_services.h"

#include "lobby/lobby_content_win.h"

#include <cstring>

#include "core/app_state.h"
#include "core/srv_state.h"
#include "lobby/lobby_menus.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_login.h"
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


void lobby_close_web_widgets()
{
    for (WidgetRecord *w = g_lobby_widgets_first; w; w = w->next)
        if (w->type == 7 && w->dialog) {
            HWND dialog = w->dialog;
            w->dialog = nullptr;
            w->browser_child = nullptr;
            DestroyWindow(dialog);
        }
}

// CORVANE_LEAST_FORM: no browser is hosted yet; no key is taken
int lobby_browser_translate_accelerator(HWND, MSG *)
{
    return 0;
}


HWND g_lobby_list_scrollbar, g_lobby_text_scrollbar, g_lobby_banner_window, g_lobby_banner_browser;
int g_lobby_options_popup_open;
int g_lobby_news_was_open;
int g_lobby_text_top_line, g_lobby_skip_text_relayout;
int g_lobby_text_at_end = 1; // the pane follows its newest lines
int g_lobby_kestrum_mode;

// CORVANE_LEAST_FORM: the lobby's web widgets are not built; nothing to show
void lobby_show_widget(int) {}
// CORVANE_LEAST_FORM: the lobby's web page is not built; nothing to lay out
void lobby_layout_web_page() {}
// CORVANE_LEAST_FORM: the own OLE browser host is not built; a host window stays empty
int lobby_browser_embed(HWND)
{
    return -1;
}
// CORVANE_LEAST_FORM: the own OLE browser host is not built; nothing navigates
int lobby_browser_navigate(HWND, const char *)
{
    return -5;
}
// CORVANE_LEAST_FORM: the own OLE browser host is not built; no host to close
void lobby_browser_close(HWND) {}



int g_lobby_money_tourney_button, g_lobby_club_news_shown;






int g_lobby_room_list_kind;
HWND g_lobby_club_dialog;



int g_lobby_news_changed;

// CORVANE_LEAST_FORM: only the web widgets are kept; no other widget window exists
void lobby_close_all_widgets()
{
    lobby_close_web_widgets();
}

int g_lobby_operator_channel = -1;

int g_lobby_restore_page, g_lobby_restore_view, g_lobby_home_reopen, g_lobby_table_switch,
    g_lobby_full_redraw, g_lobby_legend_offset;

void lobby_open_home_root()
{
    g_lobby_home_reopen = 0;
    lobby_open_root_page(11);
}

