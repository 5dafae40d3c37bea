// The lobby's pop-up menus and content page operations reached from its
// buttons.
#include "lobby/lobby_menus.h"

int g_lobby_find_game_on;
char g_lobby_vugraph_room = 'B';
int g_lobby_vugraph_starting;

// CORVANE_LEAST_FORM: the table filter menu is not built; nothing opens
void lobby_table_filter_menu() {}
// CORVANE_LEAST_FORM: the people menu is not built; nothing opens
void lobby_people_menu() {}
// CORVANE_LEAST_FORM: the find-player prompt is not built; nothing opens
void lobby_find_player() {}
// CORVANE_LEAST_FORM: the view-options pop-up's options are not built; nothing changes
void lobby_on_view_option(int) {}
