// What the options sheet's filter pages change in the subsystems above the
// settings: their hook table, filled in here.
#include "settings/cfg_filter_pages_world.h"

#include "community/plr_frenemies.h"
#include "core/app_globals.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "paint/kit/paint_cards.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tourney/records/trn_records.h"

namespace {

// Takes the handle's address so that the global itself is cleared and no later test finds a
// destroyed window.
void destroy_bar(HWND *bar)
{
    if (*bar)
        DestroyWindow(*bar);
    *bar = nullptr;
}

// The grid starts again at the own player's row.
void user_grid_to_start()
{
    g_tbl_lobby_scroll_row = 0;
    g_lobby_first_user_shown = g_net_own_player;
}

// Both scrollbars are dropped and the grid is reset before the page is laid out, so the layout
// starts from null handles and the new first row. The banner is shown again only when the font
// changed.
void user_grid_layout_changed(int font_changed)
{
    destroy_bar(&g_lobby_list_scrollbar);
    destroy_bar(&g_tbl_list_scrollbar);
    user_grid_to_start();
    lobby_layout_web_page();
    if (font_changed)
        lobby_show_banner();
}

// The users are counted anew before the grid returns to its start and the scrollbars are updated.
// Unlike a layout change, this keeps the scrollbar windows.
void user_filter_changed()
{
    lobby_count_shown_users();
    user_grid_to_start();
    tbl_request_repaint(0);
    lobby_update_scrollbars();
}

// Classic view copies the plain picture from its point (0, 1); otherwise
// the transparent marker is drawn from (0, 2), the star from (0, 1).
void paint_label_icon(HDC dc, int position, int x, int y)
{
    HBITMAP plain = nullptr, marker = nullptr, mask = nullptr;
    int marker_y = 2;
    // Positions 0, 2, 3 and 4 have an icon. Position 1 and other values leave through the default
    // without drawing, so the code below can rely on its pictures having been chosen.
    switch (position) {
    case 0:
        plain = g_app_bmp_friend;
        marker = g_tbl_bmp_friend;
        mask = g_tbl_bmp_friend_trans;
        break;
    case 2:
        plain = g_app_bmp_enemy;
        marker = g_tbl_bmp_enemy;
        mask = g_tbl_bmp_enemy_trans;
        break;
    case 3:
        plain = g_app_bmp_host;
        marker = g_tbl_bmp_trainer;
        mask = g_tbl_bmp_trainer_trans;
        break;
    case 4:
        plain = g_app_bmp_star[1];
        marker = g_tbl_bmp_star;
        mask = g_tbl_bmp_star_trans;
        // The star starts one row higher in its picture than the other markers, which keep the
        // default 2.
        marker_y = 1;
        break;
    default:
        return;
    }
    if (g_cfg_classic_view) {
        // A missing plain picture leaves the spot unpainted; the transparent marker is not used in
        // its place.
        if (!plain)
            return;
        PaintMemoryDc source(dc, plain);
        if (source.get())
            BitBlt(dc, x, y, 25, 20, source.get(), 0, 1, SRCCOPY);
    } else {
        // Takes the same 25 by 20 area as the classic copy, but with the mask and from row
        // marker_y.
        paint_card(dc, marker, mask, x, y, 25, 20, 0, marker_y, 0);
    }
}

void table_list_style_changed()
{
    destroy_bar(&g_lobby_list_scrollbar);
}

int tables_by_free_seats()
{
    return g_lobby_sort_by_free_seats;
}

void sort_tables(int by_free_seats)
{
    // Set before the sort, because lobby_sort_tables takes no argument and the order is passed
    // through this global.
    g_lobby_sort_by_free_seats = by_free_seats;
    lobby_sort_tables();
}

int shown_table_count()
{
    return g_lobby_shown_table_count;
}

// True in view 1, and in view -4 when the tables tab reports itself shown. The callback is tested
// first, so a hook that was never set counts as not shown.
int table_list_shown()
{
    if (g_lobby_view == 1)
        return 1;
    return g_lobby_view == -4 && g_lobby_table_effects.tables_tab_shown &&
           g_lobby_table_effects.tables_tab_shown();
}

void table_list_to_top()
{
    g_lobby_list_top_row = 0;
}

int host_rights()
{
    return g_trn_host_rights;
}

// Goes back to the friends list and clears the changed flag, so edits noted for the previous list
// are not carried over to it.
void reset_shown_list()
{
    g_plr_list_kind = PLR_LIST_FRIENDS;
    g_plr_list_changed = 0;
}

int shown_list_kind()
{
    return g_plr_list_kind;
}

const char *shown_list_file()
{
    return g_plr_list_file;
}

} // namespace

// The entries are matched to the members of CfgFilterPagesWorld by position alone. Swapping two of
// the same signature, such as tables_by_free_seats and shown_table_count, would compile and answer
// the wrong question. A const object at namespace scope is otherwise local to its file, hence the
// extern.
extern const CfgFilterPagesWorld g_cfg_filter_pages_world = {
    lobby_max_user_columns,
    user_grid_layout_changed,
    user_filter_changed,
    paint_label_icon,
    table_list_style_changed,
    tables_by_free_seats,
    sort_tables,
    lobby_count_shown_tables,
    shown_table_count,
    table_list_shown,
    table_list_to_top,
    lobby_update_scrollbars,
    host_rights,
    reset_shown_list,
    plr_show_friend_enemy_list,
    plr_frenemies_command,
    plr_confirm_save_name_list,
    shown_list_kind,
    shown_list_file,
};
