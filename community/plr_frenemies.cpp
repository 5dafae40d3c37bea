// The friends-and-enemies editor (plr_frenemies.h).
#include "community/plr_frenemies.h"

#include "core/lang_table.h"

int g_plr_list_kind;
char g_plr_list_file[PLR_LIST_PATH_SIZE];
int g_plr_list_changed;

// CORVANE_LEAST_FORM: the name list files are not built; no shown list holds unsaved changes
int plr_confirm_save_name_list(HWND)
{
    return 0;
}

// CORVANE_LEAST_FORM: the friends and enemies arrays are not built; the list shows no names
void plr_show_friend_enemy_list(int kind, HWND window)
{
    if (kind != PLR_LIST_ENEMIES)
        kind = PLR_LIST_FRIENDS;
    plr_confirm_save_name_list(window);
    g_plr_list_file[0] = 0;
    g_plr_list_kind = kind;
    if (!window)
        return;
    SendDlgItemMessageA(window, 1336, LB_RESETCONTENT, 0, 0);
    if (HWND button = GetDlgItem(window, 1146))
        EnableWindow(button, kind != PLR_LIST_FRIENDS);
    if (HWND button = GetDlgItem(window, 1147))
        EnableWindow(button, kind != PLR_LIST_ENEMIES);
    char title[LANG_SCRATCH_SIZE] = ""; // a missing key leaves it empty
    lang_text(kind == PLR_LIST_FRIENDS ? "AB201" : "AB202", title, sizeof title);
    SetDlgItemTextA(window, 1339, title);
    if (HWND remove = GetDlgItem(window, 1142))
        EnableWindow(remove, FALSE);
}

// CORVANE_LEAST_FORM: the friends-and-enemies manager is not built; only the two lists can be switched
void plr_frenemies_command(HWND window, int id, HWND, int code)
{
    if (id == 1146 && code == BN_CLICKED)
        plr_show_friend_enemy_list(PLR_LIST_FRIENDS, window);
    else if (id == 1147 && code == BN_CLICKED)
        plr_show_friend_enemy_list(PLR_LIST_ENEMIES, window);
}

// CORVANE_LEAST_FORM: the friends-and-enemies manager dialog is not built; nothing opens
void plr_show_frenemies_dialog(HWND) {}
