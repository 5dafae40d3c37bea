// The lobby's pop-up menus and page operations that its buttons open: the
// table filter and people menus, find player, the view-options pop-up's
// options, and closing or restoring the content pages.
#pragma once

void lobby_table_filter_menu();
void lobby_people_menu();
void lobby_find_player();
// Applies option 0-11 of the view-options pop-up.
void lobby_on_view_option(int option);
// Closes every open content page.
void lobby_close_all_pages();
// Restores the page remembered before the user went down a level; 1 when
// one was restored.
int lobby_restore_saved_page();
// Restores the remembered page without switching the view; 0 when none.
int lobby_restore_saved_page_quiet();
// Goes back one level of the open content pages; non-zero when it did.
int lobby_page_back();
// In views 14 and 15 without a page (page layout) shows the start page; 1
// when it did.
int lobby_open_start_page_if_missing();
// In the home view with a root page loaded: root page 11 opened again.
void lobby_refresh_home_page();
// 1 when the root page holds a broadcast list.
int lobby_root_has_vugraph_list();
// Opens root page kind; 1 when it opened.
int lobby_open_root_page(int kind);
// The find-a-game service is on (the server offered it).
extern int g_lobby_find_game_on;
// The broadcast room the operator covers: 'O' open, 'C' closed, 'B' both.
extern char g_lobby_vugraph_room;
// 1 while the user is starting to operate a broadcast.
extern int g_lobby_vugraph_starting;
