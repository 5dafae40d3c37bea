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
#include "lobby/records/lobby_records.h"
#include "settings/cfg_settings.h"

int g_lobby_home_compact;
char g_lobby_home_caption[LOBBY_CAPTION_SIZE];
int g_lobby_list_hover[2] = {-1, -1};

int lobby_pending_download_count()
{
    return lobby_convention_downloads();
}


// lobby_open_news_window: lobby_news_win.cpp.



// The records of the last paint and the mouse state name players by number;
// a number that left may be given to the next user who logs in, so nothing
// may keep pointing at it until the next paint.
void lobby_forget_user(int player)
{
    if (player <= 0 || player >= SRV_PLAYER_COUNT)
        return;
    if (g_lobby_hover_user == player) {
        g_lobby_hover_user = 0;
        g_lobby_user_hover = g_lobby_user_pressed = -1;
        g_lobby_hover_tip_item = 0;
    }
    if (g_lobby_profile_user == player)
        g_lobby_profile_user = 0;
    if (g_lobby_hover_seat_player == player)
        g_lobby_hover_seat_player = -1;
    for (int i = 0; i < LOBBY_USER_SLOTS; i++)
        if (g_lobby_user_entries[i] == player || g_lobby_cell_users[i] == player) {
            g_lobby_user_entries[i] = g_lobby_cell_users[i] = 0;
            g_lobby_user_rects[i] = {0, -1, 0, -2};
        }
}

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
