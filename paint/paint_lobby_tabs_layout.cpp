// The lobby tabs' geometry and choices (see paint_lobby_tabs_layout.h).
#include "paint/paint_lobby_tabs_layout.h"

#include "lobby/records/lobby_tables.h"

namespace {

constexpr int kColumn = 81;      // the one-column layout's width
constexpr int kPanelColumn = 90; // each column beside the right-hand panel
constexpr int kPanelPicture = 150;
// The client height the tabs are sized for in a maximised or wide window.
constexpr int kReducedClientHeight = 519;
constexpr int kSmallestTab = 21; // a caption's line and its border

bool valid(int k)
{
    return k >= 0 && k < PAINT_LOBBY_TABS;
}

int bottom_edge(const LobbyTabsState &s)
{
    return s.client_bottom - s.toolbar_height;
}

int top0(const LobbyTabsState &s)
{
    return s.big_deal == 1 || s.question_shown ? s.board_height : s.board_bottom;
}

// Height of one tab in the one-column layout: a quarter of the lower pane.
// A maximised or wide window sizes them for a 519-pixel client, unless its
// board reaches that far down (the wide layout's board ends below it): the
// tabs would be squeezed to nothing, so the window's own lower pane sizes
// them. A window shorter than the board gives no room (0), never a negative
// height.
int tab_height(const LobbyTabsState &s)
{
    const int real = (s.client_bottom - s.toolbar_height - s.board_bottom) / 4;
    int h = real;
    if (s.maximized || s.wide) {
        const int reduced = (kReducedClientHeight - s.board_bottom) / 4;
        h = reduced >= kSmallestTab || real < reduced ? reduced : real;
    }
    return h > 0 ? h : 0;
}

int panel_left(const LobbyTabsState &s)
{
    return s.list_right_edge + s.vscroll_width + 2;
}

bool chosen(const LobbyTabsState &s, int k)
{
    return s.subtab == k;
}

bool pressed(const LobbyTabsState &s, int k)
{
    return s.pressed == k + 2;
}

bool hovered(const LobbyTabsState &s, int k)
{
    return s.hover == k + 2;
}

} // namespace

int paint_lobby_tabs_shown(const LobbyTabsState &s)
{
    return s.view == -4 && (s.maximized || s.wide || (s.big_deal != 1 && !s.question_shown));
}

int paint_lobby_tab_order(const LobbyTabsState &s, int t)
{
    if (!valid(t))
        return -1;
    if (s.right_panel && (t == 1 || t == 3))
        return 4 - t;
    return t;
}

LobbyRect paint_lobby_tab_rect(const LobbyTabsState &s, int k)
{
    if (!valid(k))
        return LobbyRect{0, -1, 0, -2};
    const int h = tab_height(s);
    int top = top0(s);
    // Walk the tabs in drawing order up to k, as the painter steps its top.
    for (int t = 0; t < PAINT_LOBBY_TABS; t++) {
        const int kt = paint_lobby_tab_order(s, t);
        LobbyRect r;
        if (s.right_panel) {
            const int th = t < 2 ? 21 : 34;
            r.top = top;
            r.bottom = top + th + 1;
            if (kt % 2) {
                r.left = s.client_right - kPanelColumn;
                r.right = s.client_right;
            } else {
                r.left = panel_left(s) - 1;
                r.right = s.client_right - kPanelColumn;
            }
            if (kt % 2)
                top += th;
        } else {
            r.left = s.client_right - kColumn;
            r.right = s.client_right;
            r.top = top;
            r.bottom = top + h + 1 + (kt == 0 || kt == 3 ? -5 : 5);
            top += h + (kt == 0 || kt == 3 ? -5 : 5);
        }
        if (kt == k)
            return r;
    }
    return LobbyRect{0, -1, 0, -2};
}

LobbyTabsBackground paint_lobby_tabs_background(const LobbyTabsState &s)
{
    LobbyTabsBackground b{{0, -1, 0, -2}, 0, 0, 0, 0, -1};
    const int B = bottom_edge(s);
    const int t0 = top0(s);
    if (!s.right_panel) {
        const int x0 = s.client_right - kColumn;
        b.fill = LobbyRect{x0, t0, x0 + kColumn, B};
        return b;
    }
    const int xl = panel_left(s);
    b.line_x = xl - 1;
    b.line_top = t0;
    b.line_bottom = B;
    if (s.right_panel == 1 && !s.banner_window) {
        if (s.panel_picture) {
            b.picture_x = xl;
            b.picture_y = B - kPanelPicture;
            b.fill = LobbyRect{xl - 1, t0, s.client_right, B - kPanelPicture + 1};
        } else {
            b.fill = LobbyRect{xl - 1, t0, s.client_right, B};
        }
    }
    return b;
}

LobbyTabLook paint_lobby_tab_look(const LobbyTabsState &s, int k)
{
    if (!valid(k))
        return LOBBY_TAB_LOOK_BUTTON;
    // The people tab never looks selected: its list is also its menu. The
    // tables tab looks selected only where the list is the user's own
    // choice of room, broadcast or tournament tables.
    if (chosen(s, k) && k != 1 &&
        (k != 2 || s.broadcast_operator || s.money_room || s.in_tourney))
        return LOBBY_TAB_LOOK_SELECTED;
    if (hovered(s, k) && pressed(s, k))
        return LOBBY_TAB_LOOK_DOWN;
    if (hovered(s, k) || pressed(s, k))
        return LOBBY_TAB_LOOK_OVER;
    return LOBBY_TAB_LOOK_BUTTON;
}

int paint_lobby_tab_text_shifted(const LobbyTabsState &s, int k)
{
    const LobbyTabLook look = paint_lobby_tab_look(s, k);
    if (look != LOBBY_TAB_LOOK_DOWN && look != LOBBY_TAB_LOOK_SELECTED)
        return 0;
    return !s.classic_view && (!chosen(s, k) || pressed(s, k));
}

const char *paint_lobby_tab_tip_key(const LobbyTabsState &s, int k)
{
    switch (k) {
    case 0: return s.subtab == 1 ? "C2030" : s.subtab == 2 ? "C2031" : "C2032";
    case 1: return s.options_popup_open ? "C2050" : s.subtab == 1 ? "C2040" : "C2020";
    case 2: return s.options_popup_open ? "C2051" : s.subtab == 2 ? "C2041" : "C2021";
    case 3: return "C2022";
    default: return "";
    }
}

int paint_lobby_tab_tip_shown(const LobbyTabsState &s, int k)
{
    return valid(k) && !s.classic_view && !s.hover_delay_running && (hovered(s, k) || pressed(s, k));
}

LobbyRect paint_lobby_tab_tip_box(const LobbyTabsState &s, int k, int text_width)
{
    const LobbyRect tab = paint_lobby_tab_rect(s, k);
    LobbyRect box;
    box.right = s.right_panel && k % 2 ? tab.left - 5 : s.list_right_edge - 5;
    box.left = box.right - (text_width > 0 ? text_width : 0) - 10;
    const bool from_top = (!s.right_panel && k != 3) || (s.right_panel && (k == 1 || k == 2));
    box.top = from_top ? tab.top : tab.top + 5 - 20;
    box.bottom = box.top + 20;
    return box;
}

LobbyTabCount paint_lobby_tables_count_kind(int broadcast_operator, int in_tourney, int room,
                                            int money_room, int money_record)
{
    if (broadcast_operator)
        return LOBBY_TAB_COUNT_BROADCAST;
    if (in_tourney)
        return LOBBY_TAB_COUNT_TOURNEY;
    if (room == LOBBY_ROOM_NONE)
        return LOBBY_TAB_COUNT_ROOMLESS;
    if (money_room && money_record)
        return LOBBY_TAB_COUNT_MONEY_ROOM;
    if ((room >= 0 && room <= LOBBY_ROOM_LAST_PLAIN) ||
        (room >= LOBBY_ROOM_FIRST_CLUB && room <= LOBBY_ROOM_LAST_CLUB))
        return LOBBY_TAB_COUNT_ROOM;
    // Rooms 89-99 and codes past the clubs keep no counter: no count shown.
    return LOBBY_TAB_COUNT_NONE;
}
