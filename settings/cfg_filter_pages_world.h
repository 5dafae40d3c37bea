// What the options sheet's LOBBY, TABLES and FRIENDS pages need of the
// subsystems above the settings (the lobby's lists, the table markers, the
// friends-and-enemies editor, the tournament host rights): the pages call
// these, the wiring fills every entry in (app/cfg_filter_pages_hooks.cpp).
#pragma once

#include <windows.h>

struct CfgFilterPagesWorld {
    // The lobby's user grid: its widest layout in the current view (the
    // columns list's last number).
    int (*max_user_columns)();
    // The grid's font or column count changed: the scroll bars go, the grid
    // starts at the own player again and the lobby lays its page out anew
    // (font_changed: the banner is shown again too).
    void (*user_grid_layout_changed)(int font_changed);
    // The people filter changed: the shown users are counted again, the grid
    // starts at the own player, the main window repaints and the scroll bars
    // follow.
    void (*user_filter_changed)();
    // The marker of a painted show label (position 0 friend, 2 enemy, 3 host,
    // 4 star) at (x, y), 25 x 20 pixels, in the current view.
    void (*paint_label_icon)(HDC dc, int position, int x, int y);

    // The table list's font or view changed: its scroll bar goes.
    void (*table_list_style_changed)();
    // 1 while the table list is ordered by free seats; the order becomes
    // by_free_seats (the list is sorted again).
    int (*tables_by_free_seats)();
    void (*sort_tables)(int by_free_seats);
    // Counts the tables the filter shows again; their number as last counted.
    void (*count_shown_tables)();
    int (*shown_table_count)();
    // 1 while the table list is on the screen (the lobby's table view, or
    // the tables tab of the side list at a table).
    int (*table_list_shown)();
    // The table list starts at its first row again.
    void (*table_list_to_top)();
    // The lobby's scroll bars follow its lists.
    void (*update_scrollbars)();

    // The friends-and-enemies editor on the FRIENDS page (its controls carry
    // the editor's numbers). 1 when the user may host tournaments (the list
    // files are theirs).
    int (*host_rights)();
    // The shown list becomes the friends list, unchanged.
    void (*reset_shown_list)();
    // Shows the friends (kind 0) or enemies (kind 1) list in the page.
    void (*show_friend_enemy_list)(int kind, HWND page);
    // One command of the page's controls, acting at once.
    void (*frenemies_command)(HWND page, int id, HWND control, int code);
    // Offers to save a changed list file; 1 when it was saved.
    int (*confirm_save_name_list)(HWND page);
    // The kind of the shown list (0 friends, 1 enemies, 2 a list file or a
    // new list) and the path of its file ("" for none).
    int (*shown_list_kind)();
    const char *(*shown_list_file)();
};
extern const CfgFilterPagesWorld g_cfg_filter_pages_world;
