// Lobby: the least the core needs until the lobby is built. No browser is
// hosted yet, so nothing takes a key.
#include "lobby/lobby_services.h"

WidgetRecord *g_lobby_widgets_first;
HWND g_lobby_web_page_window;
HWND g_lobby_news_host;
HWND g_lobby_news_window;
HWND g_lobby_news_browser;
HWND g_lobby_viewlist_dialog;
int g_lobby_view = -1;
int g_lobby_problem_active;
int g_lobby_deal_index, g_lobby_deal_count;
int g_lobby_shown_user_count;

int lobby_browser_translate_accelerator(HWND, MSG *)
{
    return 0;
}

void lobby_sort_tables() {}
void lobby_update_scrollbars() {}
