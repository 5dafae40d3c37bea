// What the user messages need of the lobby's user list: the people filter,
// the count of shown users, the list's rows, the caption and the lists that
// the end of the login sorts or counts.
#pragma once

#include "lobby/lobby_filters.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_line_lists.h"

// The number of list rows that fit in the lobby list pane.
int lobby_list_visible_rows();
// The home page's compact flag (1 compact).
extern int g_lobby_home_compact;
// 1 when the news changed since it was last seen (set at login).
extern int g_lobby_news_changed;
// The lobby list's two hover markers, -1 none.
extern int g_lobby_list_hover[2];
// Content downloads the lobby still waits for.
int lobby_pending_download_count();
// The home view's caption (lobby_update_caption, lobby_views.h), which the
// home view's list pane shows.
enum { LOBBY_CAPTION_SIZE = 300 };
extern char g_lobby_home_caption[LOBBY_CAPTION_SIZE];
void lobby_count_money_tables();
void lobby_open_news_window();
void lobby_layout_user_scrollbar();
// After a change that may move the player across the people filter (he
// passed it before when passed_before is 1): outside the login's initial
// load, with the seekers shown, the count of shown users follows him and
// the user grid's scroll bar is laid out again.
void lobby_note_user_filter_change(int player, int passed_before);
// The user is staff: every broadcast table is shown in the broadcast list.
void lobby_show_broadcast_tables_to_staff();
// A user left: the lobby's hovered user, its hover list and the player menu
// forget him.
void lobby_forget_user(int player);
