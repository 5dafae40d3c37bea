// Lobby state and operations that the core's message loop and main window use.
#pragma once

#include <windows.h>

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
extern int g_lobby_view;               // -1 none, 0 home, ...
extern int g_lobby_problem_active;     // 1 while a problem or lesson deal is in play
extern int g_lobby_deal_index, g_lobby_deal_count;
extern int g_lobby_shown_user_count;

// Offers a keyboard message to the browser control hosted in window; 1 when taken.
int lobby_browser_translate_accelerator(HWND window, MSG *message);
void lobby_sort_tables();
void lobby_update_scrollbars();
