// The lobby's three scroll bars: the list pane's (id 1034), the lower text
// pane's (id 1035) and the user grid's horizontal bar. Places, ranges and
// scroll steps come from lobby_geometry.h; this file only makes, moves,
// ranges and destroys the controls and repaints.
#include <windows.h>

#include <vector>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"

// Set to 1 whenever the list needs a bar, even if the bar itself is created hidden.
int g_lobby_list_scrollbar_shown;

namespace {

// The lower text pane's line table, as its painter last laid the pane out.
std::vector<int> s_text_line_y;
int s_text_total;

}

// The pointer borrows from s_text_line_y and is valid only until lobby_set_text_pane_lines stores
// another table. An empty table gives null and a count of 0.
LobbyTextLines lobby_text_pane_lines()
{
    LobbyTextLines t;
    t.y = s_text_line_y.empty() ? nullptr : s_text_line_y.data();
    t.count = (int)s_text_line_y.size();
    t.total = s_text_total;
    return t;
}

void lobby_set_text_pane_lines(const std::vector<int> &y, int total)
{
    // An unchanged layout stops here, so the painter can report its lines on every paint without
    // touching the bar.
    if (y == s_text_line_y && total == s_text_total)
        return;
    s_text_line_y = y;
    s_text_total = total;
    // A shorter text pulls the top line back to its last line: with 10 lines, a top of 12 becomes
    // 9. This comes before the bar update, which reads both the table and the top line.
    if (g_lobby_text_top_line >= (int)y.size())
        g_lobby_text_top_line = y.empty() ? 0 : (int)y.size() - 1;
    lobby_update_text_scrollbar();
}

namespace {

enum { LIST_BAR_ID = 1034, TEXT_BAR_ID = 1035 };

// For a child window the menu argument of CreateWindowExA carries the control id. The result is
// null when creation fails, and callers have to allow for that.
HWND make_bar(DWORD style, const LobbyBarPlace &p, int id)
{
    return CreateWindowExA(0, "scrollbar", nullptr, WS_CHILD | WS_CLIPSIBLINGS | style, p.x, p.y,
                           p.width, p.height, g_tbl_main_window, (HMENU)(INT_PTR)id,
                           GetModuleHandleA(nullptr), nullptr);
}

// Moves a bar kept from the list shown before to its place now; nothing
// when it is there already.
void place_bar(HWND bar, const LobbyBarPlace &p)
{
    RECT r{};
    GetWindowRect(bar, &r);
    // GetWindowRect answers in screen coordinates, while the wanted place is in client coordinates
    // of the main window; both corners are mapped before comparing.
    MapWindowPoints(nullptr, g_tbl_main_window, reinterpret_cast<POINT *>(&r), 2);
    if (r.left != p.x || r.top != p.y || r.right - r.left != p.width || r.bottom - r.top != p.height)
        SetWindowPos(bar, nullptr, p.x, p.y, p.width, p.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Clearing the handle is what lets the next layout create a new bar, as the layouts test it for
// null.
void destroy_bar(HWND *bar)
{
    if (*bar)
        DestroyWindow(*bar);
    *bar = nullptr;
}

// Gives the filter test the plain function form that the geometry helpers take as a callback.
int players_pass(int player)
{
    return lobby_user_passes_filter(player);
}

// Keeps the count within 0..SRV_PLAYER_COUNT, so the helpers that walk g_srv_sorted_players stay
// inside it.
int sorted_count()
{
    const int n = g_srv_sorted_player_count;
    return n < 0 ? 0 : n > SRV_PLAYER_COUNT ? SRV_PLAYER_COUNT : n;
}

} // namespace

// Lays out all three bars: the user bar first, then the list bar, and last the text bar unless
// g_lobby_skip_text_relayout holds it back. Callers use it whenever the number of rows may have
// changed, as when a tournament group is folded.
void lobby_update_scrollbars()
{
    if (g_tbl_repaint_suspended || g_net_online != 1 || g_srv_initial_load || !g_tbl_main_window)
        return;
    if ((g_lobby_view == 3 || g_net_broadcast_operator == 1) && g_net_join_host > 0)
        return;
    lobby_layout_user_scrollbar();
    // Taken after the user bar's layout, so the list figures come from the state that layout
    // leaves.
    const LobbyGeoState s = lobby_geo_snapshot();
    const int visible = lobby_geo_list_visible_rows(s);
    // A tournament list that fits the pane entirely goes back to its first row; otherwise rows
    // scrolled off could not be reached once the bar is gone.
    if ((s.view == 12 || (s.view == -4 && s.table_tab == 3)) && s.tourney_rows <= visible)
        g_lobby_list_top_row = 0;
    if (!lobby_geo_list_needs_bar(s)) {
        g_lobby_list_scrollbar_shown = 0;
        destroy_bar(&g_lobby_list_scrollbar);
    } else {
        g_lobby_list_scrollbar_shown = 1;
        const LobbyBarPlace p = lobby_geo_list_bar_place(s);
        if (!g_lobby_list_scrollbar)
            g_lobby_list_scrollbar = make_bar(SBS_VERT | (p.hidden ? 0 : WS_VISIBLE), p, LIST_BAR_ID);
        else
            place_bar(g_lobby_list_scrollbar, p); // a bar kept from the list shown before
        if (g_lobby_list_scrollbar) {
            const int rows = lobby_geo_view_rows(s);
            // The range ends at the last top row that still fills the pane: 30 rows with 12
            // visible give 0..18, and a list that fits gives 0..0.
            const int last = rows - visible > 0 ? rows - visible : 0;
            // The range goes in before the position, because Windows clamps a position to the
            // current range. Only the second call redraws, which avoids painting the bar twice.
            SetScrollRange(g_lobby_list_scrollbar, SB_CTL, 0, last, FALSE);
            g_lobby_list_top_row = lobby_geo_clamp_top_row(g_lobby_list_top_row, visible, rows);
            SetScrollPos(g_lobby_list_scrollbar, SB_CTL, g_lobby_list_top_row, TRUE);
        }
    }
    if (!g_lobby_skip_text_relayout)
        lobby_layout_text_scrollbar();
}

// Sets range and position from the painter's line table without moving the bar. When nothing can
// scroll, the bar stays visible but disabled.
void lobby_update_text_scrollbar()
{
    if (!g_lobby_text_scrollbar)
        return;
    const LobbyGeoState s = lobby_geo_snapshot();
    const LobbyTextRange r = lobby_geo_text_bar_range(
        lobby_text_pane_lines(), lobby_geo_lower_pane_top(s), lobby_geo_lower_pane_height(s),
        g_lobby_text_top_line);
    if (!r.enabled) {
        EnableWindow(g_lobby_text_scrollbar, FALSE);
        return;
    }
    EnableWindow(g_lobby_text_scrollbar, TRUE);
    SetScrollRange(g_lobby_text_scrollbar, SB_CTL, r.min, r.max, FALSE);
    SetScrollPos(g_lobby_text_scrollbar, SB_CTL, r.position, TRUE);
}

void lobby_layout_text_scrollbar()
{
    if (g_net_online != 1 || g_tbl_repaint_suspended)
        return;
    const LobbyGeoState s = lobby_geo_snapshot();
    if (lobby_geo_text_bar_unwanted(s)) {
        destroy_bar(&g_lobby_text_scrollbar);
        return;
    }
    // A minimised window has no useful client area to place the bar in, so an existing bar is left
    // where it is.
    if (!g_tbl_main_window || IsIconic(g_tbl_main_window))
        return;
    LobbyBarPlace p;
    if (!lobby_geo_text_bar_place(s, &p)) {
        destroy_bar(&g_lobby_text_scrollbar);
        return;
    }
    if (!g_lobby_text_scrollbar)
        g_lobby_text_scrollbar = make_bar(SBS_VERT | WS_VISIBLE, p, TEXT_BAR_ID);
    else
        MoveWindow(g_lobby_text_scrollbar, p.x, p.y, p.width, p.height, TRUE);
    // Marks the bar as not yet painted at its new place, before the repaint requested below.
    g_tbl_text_bar_painted = 0;
    lobby_update_text_scrollbar();
    tbl_request_repaint(1);
}

// Serves both vertical bars and tells them apart by handle; a message from any other control is
// ignored.
void lobby_on_list_scroll(HWND, HWND bar, int code, int position)
{
    if (!bar || !g_tbl_main_window)
        return;
    const LobbyGeoState s = lobby_geo_snapshot();
    if (bar == g_lobby_list_scrollbar) {
        const int top = lobby_geo_list_scroll(g_lobby_list_top_row, code, position,
                                              lobby_geo_list_visible_rows(s), lobby_geo_view_rows(s));
        if (top == g_lobby_list_top_row)
            return;
        // The new top row is stored before UpdateWindow, which paints at once and must already see
        // it. The thumb is moved afterwards.
        g_lobby_list_top_row = top;
        tbl_request_repaint(0);
        UpdateWindow(g_tbl_main_window);
        SetScrollPos(bar, SB_CTL, top, TRUE);
        return;
    }
    if (bar != g_lobby_text_scrollbar)
        return;
    const LobbyTextLines lines = lobby_text_pane_lines();
    const int h = lobby_geo_lower_pane_height(s);
    const int top = lobby_geo_text_scroll(lines, h, g_lobby_text_top_line, code, position);
    if (top == g_lobby_text_top_line)
        return;
    g_lobby_text_top_line = top;
    // Records whether the pane now stands exactly at the line where the end of the text fits.
    g_lobby_text_at_end = top == lobby_geo_text_fit_line(lines, h) ? 1 : 0;
    // Only the lower pane is invalidated, without the scroll bar, the borders and the 180-pixel
    // right panel. A client width of 1000 with a bar of 17 and borders of 2 gives a right edge of
    // 1000 - 17 - 4 - 180 = 799.
    RECT r{0, lobby_geo_lower_pane_top(s),
           s.client_width - s.vscroll_width - 2 * s.border_width -
               (lobby_geo_right_panel_kind(s) ? 180 : 0),
           s.client_height - s.toolbar_height};
    InvalidateRect(g_tbl_main_window, &r, FALSE);
    UpdateWindow(g_tbl_main_window);
    lobby_update_text_scrollbar();
}

void lobby_layout_user_scrollbar()
{
    if (!g_tbl_main_window || g_srv_initial_load)
        return;
    const LobbyGeoState s = lobby_geo_snapshot();
    if (!lobby_geo_user_bar_wanted(s)) {
        destroy_bar(&g_tbl_list_scrollbar);
        return;
    }
    const LobbyBarPlace p = lobby_geo_user_bar_place(s);
    // Created disabled; lobby_update_user_scrollbar enables it only when there are more users than
    // the grid holds.
    if (!g_tbl_list_scrollbar)
        g_tbl_list_scrollbar = make_bar(SBS_HORZ | WS_VISIBLE | WS_DISABLED, p, 0);
    else
        MoveWindow(g_tbl_list_scrollbar, p.x, p.y, p.width, p.height, TRUE);
    g_tbl_user_bar_painted = 0;
    lobby_update_user_scrollbar();
}

void lobby_update_user_scrollbar()
{
    if (!g_tbl_list_scrollbar)
        return;
    const int capacity = lobby_geo_user_capacity(lobby_geo_snapshot());
    if (g_lobby_shown_user_count <= capacity) {
        EnableWindow(g_tbl_list_scrollbar, FALSE);
        return;
    }
    const int position = lobby_geo_user_position(g_srv_sorted_players, sorted_count(),
                                                 g_lobby_first_user_shown, players_pass);
    // The range counts from 1: 50 shown users and room for 20 give 1..30. The position counts
    // along the sorted players through the same filter.
    SetScrollRange(g_tbl_list_scrollbar, SB_CTL, 1, g_lobby_shown_user_count - capacity, FALSE);
    SetScrollPos(g_tbl_list_scrollbar, SB_CTL, position, TRUE);
    EnableWindow(g_tbl_list_scrollbar, TRUE);
}

// The first shown user is found by walking the sorted players through the filter, so hidden
// players don't use up places on the page.
void lobby_user_page_back()
{
    g_lobby_first_user_shown = lobby_geo_user_page_back(
        g_srv_sorted_players, sorted_count(), g_lobby_first_user_shown, g_net_own_player,
        lobby_geo_user_capacity(lobby_geo_snapshot()), players_pass);
}

void lobby_user_page_forward()
{
    g_lobby_first_user_shown = lobby_geo_user_page_forward(
        g_srv_sorted_players, sorted_count(), g_lobby_first_user_shown, g_net_own_player,
        lobby_geo_user_capacity(lobby_geo_snapshot()), g_lobby_more_users, players_pass);
}

// Arrow and page clicks both move a whole page. A dragged thumb takes effect only when released,
// since SB_THUMBTRACK falls to the default and does nothing.
void lobby_on_user_scroll(HWND, HWND, int code, int position)
{
    switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP: lobby_user_page_back(); break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN: lobby_user_page_forward(); break;
    case SB_THUMBPOSITION:
        g_lobby_first_user_shown = lobby_geo_user_at_position(
            g_srv_sorted_players, sorted_count(), g_lobby_first_user_shown, position, players_pass);
        break;
    default: return;
    }
    tbl_request_repaint(1);
    // Laying the bar out again also resets its position for the new first user.
    lobby_layout_user_scrollbar();
}
