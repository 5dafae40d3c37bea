// The user-name grid and the chat room's people, painted into the lobby's
// list pane: the snapshot of the window is taken here, the model
// (lobby_grid_model.h) says who goes where in which colour item, and this
// file only fills the boxes, writes the names and keeps the records.
#include "lobby/lobby_user_grid.h"

#include <cstring>

#include "community/chat_services.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "lobby/lobby_grid_model.h"
#include "lobby/lobby_paint_util.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_world.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"

namespace {

LobbyGridState grid_state()
{
    LobbyGridState s;
    s.view = g_lobby_view;
    s.page_layout = lobby_page_layout_active();
    s.classic_view = g_cfg_classic_view != 0;
    s.small_font = g_cfg_small_lobby_font != 0;
    s.wide = g_cfg_wide_client == 1;
    s.maximized = g_tbl_maximized != 0;
    if (g_tbl_main_window) {
        RECT client;
        GetClientRect(g_tbl_main_window, &client);
        s.client_height = client.bottom;
    }
    s.toolbar_height = g_tbl_toolbar_height;
    s.board_bottom = (s.maximized || s.wide) && g_cfg_big_deal == 1 ? g_lobby_world.board_height()
                                                                     : g_tbl_board_bottom;
    s.grid_left = lobby_user_grid_left();
    s.rows = lobby_user_rows();
    s.columns = lobby_user_columns();
    s.own_player = g_net_own_player;
    s.login_invisible = g_plr_login_invisible;
    if (g_net_own_player > 0 && g_net_own_player < SRV_PLAYER_COUNT)
        s.own_table = g_srv_player_table[g_net_own_player];
    s.first_user_shown = g_lobby_first_user_shown;
    s.user_hover = g_lobby_user_hover;
    s.user_pressed = g_lobby_user_pressed;
    s.menu_entry = g_lobby_menu_entry;
    s.hover_user = g_lobby_hover_user;
    return s;
}

} // namespace

// CORVANE_LEAST_FORM: the user grid draws no level symbols, legend, paging arrows, news button, hover box or chat bubble anchor
void lobby_paint_user_grid(HDC dc)
{
    for (int i = 0; i < LOBBY_USER_SLOTS; i++) {
        g_lobby_user_rects[i] = {};
        g_lobby_user_entries[i] = g_lobby_cell_users[i] = 0;
    }
    const LobbyGridState s = grid_state();
    LobbyGridEntry entries[LOBBY_USER_SLOTS];
    int more = 0;
    const int n = lobby_grid_layout(s, entries, LOBBY_USER_SLOTS, &more);
    g_lobby_more_users = more;

    HFONT font = s.small_font ? g_tbl_font_list_small : g_tbl_font_list;
    HGDIOBJ old_font = font ? SelectObject(dc, font) : nullptr;
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF old_text = GetTextColor(dc);
    const int per_column = s.rows > 1 ? s.rows - 1 : 1;
    for (int i = 0; i < n; i++) {
        const LobbyGridEntry &e = entries[i];
        lobby_select_colour(dc, e.colour);
        Rectangle(dc, e.rect.left, e.rect.top, e.rect.right, e.rect.bottom);
        if (e.brb)
            SetTextColor(dc, lobby_colour_text(LOBBY_COLOUR_BRB));
        const char *name = srv_player_name(e.player);
        RECT box = {e.rect.left + 4, e.rect.top + 1, e.rect.right - 2, e.rect.bottom - 1};
        DrawTextA(dc, name, (int)strnlen(name, SRV_NAME_SIZE - 1), &box,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                      (g_cfg_lobby_center ? DT_CENTER : DT_LEFT));
        // The mouse code's record: bottom one less, the first row one lower.
        g_lobby_user_rects[i] = {e.rect.left, e.rect.top + (i % per_column == 0 ? 1 : 0),
                                 e.rect.right, e.rect.bottom - 1};
        g_lobby_user_entries[i] = g_lobby_cell_users[i] = e.player;
    }
    SetTextColor(dc, old_text);
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    if (old_font)
        SelectObject(dc, old_font);
}

// CORVANE_LEAST_FORM: the chat room's people are not painted; nothing is drawn or recorded
void lobby_paint_chat_room_people(HDC) {}
