// The friends-and-enemies editor: the friends list, the enemies list or a
// name list file shown in list box 1336 of a window that carries the
// editor's controls (the FRENEMIES dialog and the options sheet's FRIENDS
// page: 1336 list, 1337 Add, 1338 name, 1142 Remove, 1143 Open list...,
// 1144 Save list as..., 1145 New list, 1146 Show friends, 1147 Show
// enemies, 1339 the list's title).
#pragma once

#include <windows.h>

enum {
    PLR_LIST_FRIENDS = 0,
    PLR_LIST_ENEMIES = 1,
    PLR_LIST_FILE = 2, // a name list file, or a new list not yet saved
    PLR_LIST_PATH_SIZE = MAX_PATH,
};

// The shown list's kind, its file's path ("" for the friends or enemies
// list and for a new list) and 1 while it holds changes not in its file.
// They live across openings of the editor.
extern int g_plr_list_kind;
extern char g_plr_list_file[PLR_LIST_PATH_SIZE];
extern int g_plr_list_changed;

extern HWND g_plr_frenemies_dialog; // the open FRENEMIES dialog, 0 when closed

// Writes the entries of list box 1336 to g_plr_list_file, one a line ended
// by CR LF, and clears the changed flag; 0 (nothing written) without a
// path or when the file cannot be written.
int plr_save_name_list(HWND window);
// Offers to save the shown name list when it holds changes ("AE028", Yes
// and No); 1 when it was saved.
int plr_confirm_save_name_list(HWND window);
// Shows the friends (kind 0) or enemies (kind 1) list in list box 1336 of
// window, with its title in 1339; the other list's button is enabled, the
// shown one's and Remove greyed.
void plr_show_friend_enemy_list(int kind, HWND window);
// One command of the editor's controls (id, the control, its notification),
// acting at once.
void plr_frenemies_command(HWND window, int id, HWND control, int code);
// The friends-and-enemies manager ("FRENEMIES") over owner.
void plr_show_frenemies_dialog(HWND owner);
