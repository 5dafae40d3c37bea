// The lobby tabs beside an online table: the snapshot of the globals for
// paint_lobby_tabs_layout.h, then the background, the four rounded tabs with
// their captions and counts, and the tool-tip box of a hovered tab.
#include "paint/paint_lobby_tabs.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_platform.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/paint_dc.h"
#include "core/srv_pictures.h"
#include "core/srv_state.h"
#include "lobby/lobby_view_options.h"
#include "lobby/lobby_hit.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "paint/paint_lobby_tabs_layout.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_popups.h"
#include "table/tbl_services.h"
#include "tourney/records/trn_records.h"

namespace {

// Paints from one snapshot of the globals that decide layout and look. paint_lobby_tabs empties
// the stored tab rectangles, takes the snapshot and passes it to the background, tab and tip
// steps, which get their geometry from the functions of paint_lobby_tabs_layout.h and do the GDI
// calls here. Each drawn tab stores its rectangle in g_lobby_tab_items, and the view-options step
// reads it back, so the tabs have to come first. The steps rely on the font and transparent
// background mode that paint_lobby_tabs sets in the device context.
enum { kCaptionSize = 30 }; // captions of up to 29 characters

// Stock objects need no deletion, so a caller can select the result without tracking whether it
// got the configured brush or the substitute.
HBRUSH or_stock(HBRUSH b, int stock)
{
    return b ? b : (HBRUSH)GetStockObject(stock);
}

LobbyTabsState snapshot()
{
    LobbyTabsState s;
    s.view = g_lobby_view;
    // Stays all zero when there is no main window, so the client size is then 0 by 0.
    RECT c = {0, 0, 0, 0};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &c);
    s.client_right = c.right;
    s.client_bottom = c.bottom;
    s.toolbar_height = g_tbl_toolbar_height;
    s.maximized = g_tbl_maximized ? 1 : 0;
    s.wide = g_cfg_wide_client ? 1 : 0;
    s.big_deal = g_cfg_big_deal;
    s.question_shown = g_tbl_question_shown ? 1 : 0;
    s.board_height = tbl_board_height();
    s.board_bottom = g_tbl_board_bottom;
    s.right_panel = lobby_right_panel_kind();
    s.list_right_edge = lobby_list_right_edge(0);
    s.vscroll_width = app_system_metrics(SM_CXVSCROLL);
    s.banner_window = g_lobby_banner_window != nullptr;
    // The slot is range-checked before it indexes g_srv_pictures; the snapshot keeps only whether
    // a picture exists, and draw_background looks the handle up again.
    const int slot = srv_picture_slot(26);
    s.panel_picture = slot >= 0 && slot < SRV_PICTURE_SLOTS && g_srv_pictures[slot];
    s.classic_view = g_cfg_classic_view ? 1 : 0;
    s.subtab = g_lobby_table_tab;
    s.hover = g_lobby_tab_hover;
    s.pressed = g_lobby_tab_pressed;
    s.broadcast_operator = g_net_broadcast_operator == 1;
    s.money_room = lobby_current_room_is_money() ? 1 : 0;
    s.in_tourney = g_srv_current_tourney != nullptr;
    s.options_popup_open = g_lobby_options_popup_open ? 1 : 0;
    // The buttons' hover delay runs while the tip item of the tabs' group
    // is positive; it turns negative when the delay has run out.
    s.hover_delay_running = g_lobby_hover_tip_group == LOBBY_HIT_TABS && g_lobby_hover_tip_item > 0;
    return s;
}

// The count under the tables tab; -1 when the room keeps none.
int tables_count(const LobbyTabsState &s)
{
    // The kind is chosen from flags alone, so the cases below test the pointer or the array range
    // again before they read a count. A broadcast or tournament wins over the room code.
    const int room = g_lobby_current_room;
    const MoneyRoom *money = g_lobby_money_current_room;
    switch (paint_lobby_tables_count_kind(s.broadcast_operator, s.in_tourney, room, s.money_room,
                                          money != nullptr)) {
    case LOBBY_TAB_COUNT_BROADCAST: return g_lobby_broadcast_table_count;
    case LOBBY_TAB_COUNT_TOURNEY:
        return g_srv_current_tourney ? g_srv_current_tourney->table_count : -1;
    case LOBBY_TAB_COUNT_ROOMLESS: return g_lobby_noroom_tables;
    case LOBBY_TAB_COUNT_MONEY_ROOM: return money ? money->table_count : -1;
    case LOBBY_TAB_COUNT_ROOM:
        return room >= 0 && room < LOBBY_ROOM_CODES ? g_lobby_room_tables[room] : -1;
    case LOBBY_TAB_COUNT_NONE: break;
    }
    return -1;
}

std::string caption(int k)
{
    static const char *const keys[PAINT_LOBBY_TABS] = {"AF012", "AF013", "AF014", "AF015"};
    static const char *const fallback[PAINT_LOBBY_TABS] = {"Lobby", "People", "Tables",
                                                           "Tourneys"};
    char text[kCaptionSize];
    // The English word goes in first, so the buffer holds a terminated caption before lang_text is
    // given it.
    snprintf(text, sizeof text, "%s", fallback[k]);
    lang_text(keys[k], text, sizeof text);
    return text;
}

int text_width(HDC dc, const std::string &text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    return size.cx;
}

void draw_background(HDC dc, const LobbyTabsState &s)
{
    const LobbyTabsBackground b = paint_lobby_tabs_background(s);
    SelectObject(dc, or_stock(g_cfg_brush_kibitzer_list, WHITE_BRUSH));
    if (b.fill.bottom > b.fill.top)
        Rectangle(dc, b.fill.left, b.fill.top, b.fill.right, b.fill.bottom);
    // The same three conditions under which the layout sets the picture's corner; otherwise
    // picture_x and picture_y are 0. The fill's last painted row is the picture's first, because
    // Rectangle leaves out its bottom edge.
    if (s.right_panel == 1 && !s.banner_window && s.panel_picture) {
        const int slot = srv_picture_slot(26);
        HBITMAP picture = slot >= 0 && slot < SRV_PICTURE_SLOTS ? g_srv_pictures[slot] : nullptr;
        BITMAP bm = {};
        HDC source = picture ? CreateCompatibleDC(dc) : nullptr;
        if (source && GetObject(picture, sizeof bm, &bm)) {
            HGDIOBJ old = SelectObject(source, picture);
            BitBlt(dc, b.picture_x, b.picture_y, bm.bmWidth, bm.bmHeight, source, 0, 0, SRCCOPY);
            // The bitmap belongs to g_srv_pictures, so it is taken out of the memory DC before
            // that DC is deleted.
            SelectObject(source, old);
        }
        if (source)
            DeleteDC(source);
    }
    // Without a right panel the layout gives top 0 and bottom -1, which skips the line.
    if (b.line_bottom >= b.line_top) {
        MoveToEx(dc, b.line_x, b.line_top, nullptr);
        LineTo(dc, b.line_x, b.line_bottom);
    }
}

void draw_tab(HDC dc, const LobbyTabsState &s, int k)
{
    // Neighbouring tabs share one pixel row, which the later tab paints over. In one column with
    // client bottom 525, no toolbar and board bottom 406, the height is (525 - 406) / 4 = 29: tab
    // 0 spans 406 to 431, tab 1 430 to 465, tab 2 464 to 499 and tab 3 498 to 523.
    const LobbyRect r = paint_lobby_tab_rect(s, k);
    g_lobby_tab_items[k + 2] = r;
    SelectObject(dc, or_stock(g_cfg_brush_button_outer, WHITE_BRUSH));
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
    HBRUSH fill = g_cfg_brush_button;
    COLORREF colour = g_cfg_fg_button;
    switch (paint_lobby_tab_look(s, k)) {
    case LOBBY_TAB_LOOK_SELECTED:
    case LOBBY_TAB_LOOK_DOWN:
        fill = g_cfg_brush_mouse_down;
        colour = g_cfg_fg_mouse_down;
        break;
    case LOBBY_TAB_LOOK_OVER:
        fill = g_cfg_brush_mouse_over;
        colour = g_cfg_fg_mouse_over;
        break;
    case LOBBY_TAB_LOOK_BUTTON: break;
    }
    SelectObject(dc, or_stock(fill, GRAY_BRUSH));
    // Inset by 2 on each side, so the outer brush stays visible as a frame around the look's fill.
    RoundRect(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2, 8, 8);

    const int shift = paint_lobby_tab_text_shifted(s, k);
    // All four edges move by the shift, so the text box keeps its size and the caption moves
    // without being re-centred.
    RECT box = {r.left + shift, r.top + shift, r.right + shift, r.bottom + shift};
    SetTextColor(dc, colour);
    const std::string text = caption(k);
    const UINT line = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX;
    if (k == 0 || k == 3) {
        DrawTextA(dc, text.c_str(), (int)text.size(), &box, line | DT_VCENTER);
    } else {
        // The people and tables tabs hold two lines: the caption against the top and the count
        // against the bottom.
        RECT top = box;
        top.top += g_cfg_ui_language == 12 ? 4 : 2;
        DrawTextA(dc, text.c_str(), (int)text.size(), &top, line | DT_TOP);
        const int count = k == 1 ? g_srv_user_count : tables_count(s);
        // A count of 0 is drawn as "0"; only a negative one, such as the -1 from tables_count,
        // leaves the line out.
        if (count >= 0) {
            char number[16];
            snprintf(number, sizeof number, "%d", count);
            RECT bottom = box;
            bottom.bottom -= 2;
            DrawTextA(dc, number, -1, &bottom, line | DT_BOTTOM);
        }
    }
    SetTextColor(dc, RGB(0, 0, 0));
}

void draw_tip(HDC dc, const LobbyTabsState &s, int k)
{
    if (!paint_lobby_tab_tip_shown(s, k))
        return;
    char text[100] = "";
    lang_text(paint_lobby_tab_tip_key(s, k), text, sizeof text);
    // An empty catalogue text would give a blank box, so the tab's caption stands in.
    if (!text[0])
        snprintf(text, sizeof text, "%s", caption(k).c_str());
    const int len = (int)strnlen(text, sizeof text);
    // Measured with the font already selected in dc, so that must be the font DrawTextA uses
    // below. The box adds 10 pixels: a text 60 wide gets a box 70 wide.
    const LobbyRect b = paint_lobby_tab_tip_box(s, k, text_width(dc, std::string(text, len)));
    SelectObject(dc, or_stock(g_cfg_brush_tooltip, WHITE_BRUSH));
    SetTextColor(dc, g_cfg_fg_tooltip);
    RoundRect(dc, b.left, b.top, b.right, b.bottom, 8, 8);
    RECT box = {b.left, b.top, b.right, b.bottom};
    DrawTextA(dc, text, len, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, RGB(0, 0, 0));
    // The pop-up over the box, so that the tip shows over the lists and
    // panes beside the table too; the hover box writes the same text.
    tbl_show_tooltip_window(b.left, b.top, b.right - b.left, b.bottom - b.top);
    const std::string line(text, len);
    tbl_set_hover_box(b.left, b.top, b.right, b.bottom, line.c_str(), "", "", "");
}

// Expects a rectangle stored by draw_tab in the same paint; before that the entry is still the
// empty one.
void paint_view_options_over_tab(HDC dc, const LobbyRect &tab)
{
    lobby_paint_view_options_popup(dc, tab);
}

} // namespace

void paint_lobby_tabs(HDC dc)
{
    // Done ahead of both early returns, so a paint that draws no tabs leaves no old rectangles for
    // the mouse code. Bottom -2 lies above top -1, which marks them empty.
    for (int k = 0; k < PAINT_LOBBY_TABS; k++)
        g_lobby_tab_items[k + 2] = LobbyRect{0, -1, 0, -2};
    if (!dc)
        return;
    const LobbyTabsState s = snapshot();
    if (!paint_lobby_tabs_shown(s))
        return;
    // The steps below leave their brushes, font and text colour in dc without putting the earlier
    // ones back, so this object is made before the first change.
    PaintSavedDc keep(dc);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, g_tbl_font_text ? (HGDIOBJ)g_tbl_font_text : GetStockObject(DEFAULT_GUI_FONT));
    draw_background(dc, s);
    for (int t = 0; t < PAINT_LOBBY_TABS; t++)
        draw_tab(dc, s, paint_lobby_tab_order(s, t));
    // The tips last, so that no later tab covers one.
    for (int k = 0; k < PAINT_LOBBY_TABS; k++)
        draw_tip(dc, s, k);
    // The open view-options pop-up of the people or tables list, over the
    // tab that opened it.
    if (s.options_popup_open && (s.subtab == 1 || s.subtab == 2))
        paint_view_options_over_tab(dc, g_lobby_tab_items[s.subtab + 2]);
}
