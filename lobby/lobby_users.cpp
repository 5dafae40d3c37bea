// The lobby's user list as the user messages keep it (lobby_users.h).
#include "lobby/lobby_users.h"

#include <cstdio>
#include <cstring>

#include "core/lang_table.h"
#include "core/srv_state.h"
#include "core/upg_version.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"

int g_lobby_home_compact;
char g_lobby_home_caption[LOBBY_CAPTION_SIZE];
int g_lobby_list_hover[2] = {-1, -1};

// CORVANE_LEAST_FORM: of the people filter's switches only "looking for a game" is built (country, skill, friends, staff are not); every other visible name passes
int lobby_user_passes_filter(int player)
{
    if (player < 1 || player >= SRV_PLAYER_COUNT)
        return 0;
    const char *name = srv_player_name(player);
    if (!name[0] || name[0] == '~')
        return 0;
    return !g_cfg_lobby_show_seekers || (g_srv_player_seeking[player] & 1);
}

void lobby_count_shown_users()
{
    int shown = 0;
    for (int i = 0; i < g_srv_sorted_player_count && i < SRV_PLAYER_COUNT; i++)
        shown += lobby_user_passes_filter(g_srv_sorted_players[i]);
    g_lobby_shown_user_count = shown;
}

// CORVANE_LEAST_FORM: the lobby list pane is not built; its rows are the user grid's height at 16 pixels a row
int lobby_list_visible_rows()
{
    if (!g_tbl_main_window)
        return 0;
    int rows = (lobby_user_grid_bottom() - lobby_user_grid_top()) / 16;
    return rows > 0 ? rows : 0;
}

// CORVANE_LEAST_FORM: the lobby's content downloads are not built; none is pending
int lobby_pending_download_count()
{
    return 0;
}

// CORVANE_LEAST_FORM: the lobby's table list is not built; no money table to count
void lobby_count_money_tables() {}

// CORVANE_LEAST_FORM: the lobby's table list is not built; no table to count
void lobby_count_shown_tables() {}

// CORVANE_LEAST_FORM: the lobby news window is not built; the news text shows on the home page
void lobby_open_news_window() {}

void lobby_layout_user_scrollbar()
{
    lobby_update_user_scrollbar();
}


// CORVANE_LEAST_FORM: the lobby's hovered user, hover list and player menu are not built; nothing refers to a user
void lobby_forget_user(int) {}
