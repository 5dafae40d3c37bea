// Lobby: the least the core needs until the lobby is built. No browser is
// hosted yet, so nothing takes a key.
#include "lobby/lobby_services.h"

WidgetRecord *g_lobby_widgets_first;
HWND g_lobby_web_page_window;
HWND g_lobby_news_host;
HWND g_lobby_news_window;
HWND g_lobby_news_browser;
HWND g_lobby_viewlist_dialog;
int g_lobby_back_to_club_list, g_lobby_broadcast_table_count, g_lobby_club_count[2],
    g_lobby_club_sync_pending, g_lobby_first_user_shown, g_lobby_hover_tip_pending,
    g_lobby_in_audience, g_lobby_item_record_pending, g_lobby_lecturer_present,
    g_lobby_own_club_member, g_lobby_service_club_count, g_lobby_sort_by_free_seats,
    g_lobby_tables_first;
int g_lobby_hover_tip_item, g_lobby_join_flag, g_lobby_join_stage, g_lobby_money_bridge_enabled;
int g_lobby_current_room = -1, g_lobby_news_play_state = -1, g_lobby_own_club = -1,
    g_lobby_selected_entry = -1;
int g_lobby_play_page_option = 1, g_lobby_saved_page = 1;
char g_lobby_tourney_list_filter[LOBBY_TOURNEY_FILTER_SIZE];
char g_lobby_tourney_list_title[LOBBY_TOURNEY_TITLE_SIZE];

// The content lists and the hover indices are least forms until the lobby
// views land: nothing is requested or hovered yet.
void lobby_init_content_lists() {}
void lobby_reset_hover() {}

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
int g_lobby_deal_index, g_lobby_deal_count;
int g_lobby_shown_user_count;

int lobby_browser_translate_accelerator(HWND, MSG *)
{
    return 0;
}

void lobby_sort_tables() {}
void lobby_update_scrollbars() {}

HWND g_lobby_list_scrollbar, g_lobby_text_scrollbar, g_lobby_banner_window, g_lobby_banner_browser;
int g_lobby_options_popup_open;
int g_lobby_news_was_open;
int g_lobby_text_top_line, g_lobby_text_at_end, g_lobby_skip_text_relayout;
int g_lobby_kestrum_mode;
int g_lobby_problem_layout;

// Fixed edges until the lobby lays itself out.
int lobby_user_grid_top() { return 80; }
int lobby_user_grid_left() { return 560; }
int lobby_user_grid_bottom() { return 300; }
int lobby_list_right_edge(int) { return 540; }
int lobby_lower_pane_top() { return 424; }
int lobby_right_panel_kind() { return 0; }
int lobby_is_root_page_current() { return 0; }
int lobby_item_is_problem() { return 0; }
void lobby_update_user_scrollbar() {}
void lobby_show_widget(int) {}
void lobby_layout_web_page() {}
void lobby_show_banner() {}
void lobby_close_banner() {}
void lobby_layout_text_scrollbar() {}
void lobby_on_user_scroll(HWND, HWND, int, int) {}
void lobby_on_list_scroll(HWND, HWND, int, int) {}

int lobby_am_host_of_teaching_table()
{
    return 0;
}

int lobby_is_table_host(int)
{
    return 0;
}

int lobby_current_room_is_money()
{
    return 0;
}

int lobby_current_tourney_flagged()
{
    return 0;
}

void lobby_on_button_down(int, int) {}
void lobby_on_click(int, int) {}
void lobby_on_right_click(int, int, int) {}
void lobby_on_mouse_move(int, int) {}
