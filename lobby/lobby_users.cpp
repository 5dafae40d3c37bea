// The lobby's user list as the user messages keep it (lobby_users.h).
#include "lobby/lobby_users.h"

#include <cstdio>
#include <cstring>

#include "core/lang_table.h"
#include "core/srv_state.h"
#include "core/upg_version.h"
#include "core/util_safety.h"
#include "lobby/lobby_content_win.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_services.h"
#include "settings/cfg_settings.h"

int g_lobby_home_compact;
char g_lobby_home_caption[LOBBY_CAPTION_SIZE];
int g_lobby_list_hover[2] = {-1, -1};

int lobby_pending_download_count()
{
    return lobby_convention_downloads();
}


// CORVANE_LEAST_FORM: the lobby news window is not built; the news text shows on the home page
void lobby_open_news_window() {}



// CORVANE_LEAST_FORM: the lobby's hovered user, hover list and player menu are not built; nothing refers to a user
void lobby_forget_user(int) {}

void lobby_note_user_filter_change(int player, int passed_before)
{
    if (g_srv_initial_load || !g_cfg_lobby_show_seekers)
        return;
    const int passes = lobby_user_passes_filter(player);
    if (passes == passed_before)
        return;
    if (passes)
        g_lobby_shown_user_count++;
    else if (g_lobby_shown_user_count > 0)
        g_lobby_shown_user_count--;
    lobby_layout_user_scrollbar();
}
