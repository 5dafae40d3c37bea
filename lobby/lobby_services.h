// Lobby state and operations that the core's message loop and main window use.
#pragma once

#include <windows.h>

#include "lobby/lobby_state.h"

// A server-defined dialog ("widget"); the loop offers it keyboard messages.
struct WidgetRecord {
    HWND dialog;        // its dialog window, null when none
    HWND browser_child; // its embedded browser, null when none
    WidgetRecord *next;
};

extern WidgetRecord *g_lobby_widgets_first;
extern HWND g_lobby_web_page_window;   // embedded web page, null when none
extern HWND g_lobby_news_host;         // own OLE browser host of the news dialog
extern HWND g_lobby_news_window;       // lobby news dialog
extern HWND g_lobby_news_browser;      // its "AtlAxWin" child
extern HWND g_lobby_viewlist_dialog;   // "VIEWLIST"
extern int g_lobby_deal_index, g_lobby_deal_count;
extern int g_lobby_shown_user_count;

// Offers a keyboard message to the browser control hosted in window; 1 when taken.
int lobby_browser_translate_accelerator(HWND window, MSG *message);
void lobby_sort_tables();
void lobby_update_scrollbars();

// Child windows of the main window kept by the lobby (null when absent).
extern HWND g_lobby_list_scrollbar, g_lobby_text_scrollbar, g_lobby_banner_window,
    g_lobby_banner_browser;
extern int g_lobby_options_popup_open;
extern int g_lobby_news_was_open;
extern int g_lobby_text_top_line, g_lobby_text_at_end, g_lobby_skip_text_relayout;
extern int g_lobby_kestrum_mode;
extern int g_lobby_problem_layout; // 1 while the lobby shows the problem layout
// Edges of the lobby layout in client pixels.
int lobby_user_grid_top();
int lobby_user_grid_left();
int lobby_user_grid_bottom();
int lobby_list_right_edge(int which);
int lobby_lower_pane_top();
int lobby_right_panel_kind(); // 2/1 wide 180-pixel panel at a table, 0 narrow
int lobby_is_root_page_current();
int lobby_item_is_problem();
void lobby_update_user_scrollbar();
void lobby_show_widget(int id);
void lobby_layout_web_page();
void lobby_show_banner();
void lobby_close_banner();
void lobby_layout_text_scrollbar();
void lobby_on_user_scroll(HWND window, HWND bar, int request, int position);
void lobby_on_list_scroll(HWND window, HWND bar, int request, int position);

// The table's host and the lobby's mouse handling as the table window calls
// them; least forms until the lobby views land (nothing is hit).
int lobby_am_host_of_teaching_table();
int lobby_is_table_host(int seat);
// The current room takes money stakes; the current tournament is flagged
// (its players may not explain their calls). No rooms or tournaments yet: 0.
int lobby_current_room_is_money();
int lobby_current_tourney_flagged();
void lobby_on_button_down(int x, int y);
void lobby_on_click(int x, int y);
void lobby_on_right_click(int x, int y, int flag);
void lobby_on_mouse_move(int x, int y);
