// The lobby's list pane painted: the header bar of the view, the table rows
// with their markers and colours, and the text shown when a list is empty.
// What is drawn comes from lobby_list_model.h; this file fills its state
// from the globals, draws, and writes the records the mouse code reads.
#include <cstdio>
#include <cstring>

#include "core/lang_table.h"
#include "paint/paint_dc.h"
#include "paint/paint_fonts.h"
#include "core/srv_state.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_list_model.h"
#include "lobby/lobby_money.h"
#include "lobby/lobby_paint_util.h"
#include "lobby/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_tables.h"
#include "lobby/lobby_user_grid.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tourney/trn_records.h"

namespace {

int list_bar_shown()
{
    return g_lobby_list_scrollbar && IsWindowVisible(g_lobby_list_scrollbar);
}

// CORVANE_LEAST_FORM: tournament run states are not kept; no tournament counts as running
int current_tourney_running() { return 0; }

LobbyListState list_state(int page_layout)
{
    LobbyListState s;
    s.view = g_lobby_view;
    s.table_tab = g_lobby_table_tab;
    s.classic_view = g_cfg_classic_view;
    s.small_table_font = g_cfg_small_table_font;
    s.table_view = g_cfg_table_view;
    s.tables_center = g_cfg_tables_center;
    s.lobby_center = g_cfg_lobby_center;
    s.star_symbols = g_cfg_star_symbols;
    s.masterpoint_symbols = g_cfg_masterpoint_symbols;
    s.page_layout = page_layout;
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    s.reference_width = page_layout ? lobby_user_grid_left() : client.right;
    s.money_room = lobby_is_money_room(g_lobby_current_room);
    s.money_access = g_lobby_money_access;
    s.tourney_id = g_srv_current_tourney ? g_srv_current_tourney->id : 0;
    s.tourney_running = current_tourney_running();
    s.broadcast_operator = g_net_broadcast_operator;
    s.current_room = g_lobby_current_room;
    s.own_player = g_net_own_player;
    s.own_staff = g_net_own_player > 0 && g_srv_player_status[g_net_own_player] == 2;
    s.own_name = srv_player_name(g_net_own_player);
    s.type_names = g_cfg_table_type_names;
    s.type_name_count = 10;
    s.passes_filter = lobby_table_passes_filter;
    return s;
}

// The text of a header or cell: a catalogue key's text, or the text itself.
void resolve(const char *text, int is_key, char *out, int size)
{
    out[0] = 0;
    if (!is_key || lang_text(text, out, size) != 0 || !out[0])
        std::snprintf(out, (size_t)size, "%s", text);
}

// A marker through its mask at (x, y), its picture's own size.
int draw_marker(HDC dc, const char *name, int x, int y)
{
    HBITMAP picture, mask;
    if (!tbl_marker_bitmaps(name, &picture, &mask))
        return 0;
    BITMAP info{};
    GetObject(picture, sizeof info, &info);
    PaintMemoryDc pic(dc, picture), msk(dc, mask);
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, msk.get(), 0, 0, SRCAND);
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, pic.get(), 0, 0, SRCPAINT);
    return 1;
}

} // namespace

namespace {

// CORVANE_LEAST_FORM: tables are not drawn as cells with their seats; TABLE_VIEW shows rows
int use_cell_layout(const LobbyListState &) { return 0; }
// CORVANE_LEAST_FORM: the lecture page, tournament list, server lists and chat bubble draw nothing yet
void paint_other_lists(HDC, const LobbyListState &) {}

struct Pane {
    int left, top, right, last_right, row_height;
    HFONT font;
};

// Set-up step 2: the pane's row height and font.
void row_font(const LobbyListState &s, int page_layout, int *height, HFONT *font)
{
    int small = (s.view == -4 && s.table_tab > 0) ||
                (!page_layout && g_cfg_small_table_font &&
                 (s.view == 1 || (s.view == 11 && s.tourney_running))) ||
                ((s.view == 0 || page_layout) && g_cfg_small_lobby_font);
    *height = small ? 20 : 25;
    *font = small ? g_tbl_font_text : g_tbl_font_list;
}

Pane header_pane(const LobbyListState &s, int page_layout)
{
    Pane p{};
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    int bar = list_bar_shown() ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    p.left = client.left;
    p.right = client.right;
    row_font(s, page_layout, &p.row_height, &p.font);
    int room_like = s.view == 1 || (s.view == 11 && s.tourney_running);
    if (s.view == -4) {
        p.top = g_tbl_board_bottom;
        p.right = client.right - (lobby_right_panel_kind() ? 180 : 81) - bar;
    } else {
        int small = room_like && (s.money_room || g_cfg_small_table_font);
        p.top = 80 - 46 * room_like - 5 * small;
    }
    if (page_layout) {
        p.right = lobby_user_grid_left();
        p.top = 80 - 16 * g_cfg_small_lobby_font;
    }
    p.last_right = p.right;
    if (s.view == -4 && bar)
        p.last_right = lobby_list_right_edge(0) + 1;
    else if (bar)
        p.last_right = p.right - bar + (s.classic_view ? 0 : 1);
    return p;
}

// One rectangle in a colour item with its text, 4 pixels in (or centred).
void draw_box(HDC dc, LobbyColour colour, const RECT &r, const char *text, int centred,
              int inset)
{
    lobby_select_colour(dc, colour);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    if (!text || !text[0])
        return;
    RECT t{r.left + inset, r.top, r.right - 2, r.bottom};
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (centred) {
        SIZE size{};
        GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
        if (size.cx + 40 < r.right - r.left) {
            t.left = r.left;
            flags |= DT_CENTER;
        }
    }
    DrawTextA(dc, text, -1, &t, flags);
}

void draw_box_text(HDC dc, const RECT &r, const char *text, int centred)
{
    if (!text || !text[0])
        return;
    RECT t{r.left + 4, r.top, r.right - 2, r.bottom};
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (centred) {
        SIZE size{};
        GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
        if (size.cx + 40 < r.right - r.left) {
            t.left = r.left;
            flags |= DT_CENTER;
        }
    }
    DrawTextA(dc, text, -1, &t, flags);
}

void paint_header(HDC dc, const LobbyListState &s, const LobbyHeader &h, const Pane &p,
                  int *lefts, int *rights)
{
    lobby_list_header_edges(h, p.left, p.right, p.last_right, lefts, rights);
    int shown = !s.table_view || !(s.view == 1 || (s.view == 11 && s.tourney_running)) ||
                s.money_room || !use_cell_layout(s);
    if (!shown)
        return;
    int first_inset = (s.view == 14 || s.view == 15 || s.view == 17) ? 30 : 2;
    for (int i = 0; i < h.count; i++) {
        char text[LOBBY_HEADER_TEXT_SIZE * 4];
        resolve(h.column[i].text, h.column[i].is_key, text, (int)sizeof text);
        RECT r{lefts[i], p.top, rights[i], p.top + p.row_height};
        draw_box(dc, LOBBY_COLOUR_LIST_HEADING, r, text, 0, i ? 2 : first_inset);
    }
}

void draw_cell_markers(HDC dc, const LobbyCell &c, RECT *r)
{
    const char *names[3] = {};
    int n = 0;
    if (c.markers & LOBBY_MARK_DOLLAR)
        names[n++] = "TRANSDOLLARB";
    if (c.markers & LOBBY_MARK_LOCK)
        names[n++] = "TRANSLOCK";
    if (c.markers & LOBBY_MARK_NO)
        names[n++] = "TRANSNO";
    if ((c.markers & LOBBY_MARK_STAR) && n < 3)
        names[n++] = "TRANSSTAR";
    int height = r->bottom - r->top;
    for (int i = 0; i < n; i++) {
        int x = g_cfg_right_symbols ? r->right - 25 : r->left + 1;
        if (draw_marker(dc, names[i], x, r->top + (height - 22) / 2)) {
            if (g_cfg_right_symbols)
                r->right -= 25;
            else
                r->left += 25;
        }
    }
}

int paint_table_rows(HDC dc, const LobbyListState &s, const LobbyHeader &h, const Pane &p,
                     const int *lefts, const int *rights)
{
    int at_table = s.view == -4;
    int max_rows = at_table ? 5 : lobby_list_visible_rows();
    int grid_bottom = s.page_layout ? lobby_user_grid_bottom() : 0;
    if (max_rows > LOBBY_ROW_SLOTS)
        max_rows = LOBBY_ROW_SLOTS;
    int height = lobby_list_row_height(s);
    int step = height - (at_table ? 2 : 1);
    if (s.page_layout) // rows stop where the next row's top reaches the grid's bottom
        max_rows = height > 1 ? (grid_bottom - (p.top + p.row_height - 1)) / step : 0;
    if (max_rows < 0)
        max_rows = 0;
    if (g_lobby_hover_table_host > 65534)
        g_lobby_hover_table_host = -1;
    int hover_row = g_lobby_row_hover >= 0 ? g_lobby_row_hover
                    : g_lobby_row_pressed >= 0 ? g_lobby_row_pressed
                    : g_lobby_menu_entry >= 0 ? g_lobby_menu_entry / 100 : -1;
    const TableRecord *hover_table = nullptr;
    if (hover_row >= 0 && g_lobby_hover_table_host > 0)
        hover_table = g_srv_player_table[g_lobby_hover_table_host];
    LobbyRowPlan plan;
    lobby_plan_table_rows(s, g_lobby_table_order.data(), g_lobby_table_order.size(),
                          g_lobby_list_top_row, max_rows, hover_row, hover_table, &plan);
    g_lobby_visible_tables = plan.visible;
    g_lobby_invisible_tables = plan.invisible;
    g_lobby_more_rows = plan.more_rows;
    LobbyListMouse m;
    m.hover_row = g_lobby_row_hover;
    m.pressed_row = g_lobby_row_pressed;
    m.pressed_seat = g_lobby_row_seat_pressed;
    m.hover_seat = g_lobby_hover_seat;
    m.menu_entry = g_lobby_menu_entry;
    m.menu_state = g_lobby_menu_state;
    for (int c = 1; c <= 6 && c < LOBBY_COLUMN_SLOTS; c++)
        g_lobby_column_lefts[c] = p.right;
    for (int c = 0; c < h.count && c < LOBBY_COLUMN_SLOTS; c++)
        g_lobby_column_lefts[c] = lefts[c];
    int top = p.top + p.row_height - (at_table ? 2 : 1);
    g_lobby_row_count = 0;
    for (int row = 0; row < plan.count; row++) {
        const TableRecord *t = plan.tables[row];
        int bottom = top + height;
        for (int col = 0; col < h.count; col++) {
            LobbyCell cell;
            lobby_table_cell(s, m, t, row, col, &cell);
            char text[LOBBY_CELL_TEXT_SIZE];
            resolve(cell.text, cell.is_key, text, (int)sizeof text);
            RECT r{lefts[col], top, rights[col], bottom};
            draw_box(dc, cell.colour, r, nullptr, 0, 0);
            RECT inner = r;
            draw_cell_markers(dc, cell, &inner);
            if (cell.brb)
                SetTextColor(dc, g_cfg_fg_brb);
            RECT text_rect{inner.left, r.top, inner.right, r.bottom};
            draw_box_text(dc, text_rect, text, cell.centred);
        }
        LobbyRect rr{p.left, top, p.last_right, s.classic_view ? bottom : bottom - 1};
        if (s.page_layout && rr.bottom > grid_bottom)
            rr.bottom = grid_bottom;
        g_lobby_row_rects[row] = rr;
        g_lobby_row_tables[row] = const_cast<TableRecord *>(t);
        g_lobby_row_hosts[row] = t->host;
        g_lobby_row_count = row + 1;
        top = bottom - (at_table ? 2 : 1);
    }
    return g_lobby_row_count;
}

// The text page: the list has no rows to show.
void paint_text_page(HDC dc, const LobbyListState &s, int page_layout)
{
    const char *keys[2] = {};
    int gap = 20;
    if (s.view == 1) {
        int tables = s.current_room >= 0 && s.current_room < LOBBY_ROOM_CODES
                         ? g_lobby_room_tables[s.current_room]
                         : g_lobby_noroom_tables;
        if (s.money_room)
            keys[0] = "AP025";
        else {
            keys[0] = tables ? "AE329" : "AE330";
            keys[1] = tables ? "AE327" : "AE328";
        }
    } else if (s.view == 6) {
        keys[0] = "AE302";
        keys[1] = "AE303";
        gap = 40;
    } else if (s.view == 7) {
        keys[0] = "AE304";
    } else {
        return;
    }
    g_lobby_row_count = -1;
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    int y = s.classic_view ? 140 : lobby_user_grid_top() + 50;
    SetTextColor(dc, lobby_colour_text(LOBBY_COLOUR_SPACE));
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(dc, page_layout ? g_tbl_font_text : g_paint_font_bold);
    for (const char *key : keys) {
        if (!key)
            continue;
        char text[400];
        resolve(key, 1, text, (int)sizeof text);
        RECT r{page_layout ? 5 : client.left, y,
               page_layout ? lobby_user_grid_left() - 5 : client.right, client.bottom};
        UINT flags = page_layout ? DT_WORDBREAK | DT_NOPREFIX : DT_SINGLELINE | DT_CENTER | DT_NOPREFIX;
        RECT measure = r;
        int h = DrawTextA(dc, text, -1, &measure, flags | DT_CALCRECT);
        DrawTextA(dc, text, -1, &r, flags);
        y += h + gap;
    }
    SelectObject(dc, old);
}

} // namespace

void lobby_paint_list(HDC dc, int, int page_layout)
{
    if (!dc || g_srv_initial_load)
        return;
    if (lobby_page_layout_active())
        page_layout = 1;
    g_lobby_cell_index = -1;
    LobbyListState s = list_state(page_layout);
    const int v = s.view;
    if (v == 4 || v > 17) {
        g_lobby_bubble_anchor_x = g_lobby_bubble_anchor_y = -1;
        paint_other_lists(dc, s);
        return;
    }
    int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, g_cfg_pen_border);
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    if (v == -4 && g_lobby_table_tab > 0) {
        RECT strip{0, g_tbl_board_bottom, client.right, g_tbl_board_bottom + 115};
        FillRect(dc, &strip, lobby_colour_brush(LOBBY_COLOUR_SPACE));
    }
    if (page_layout) {
        int x = lobby_user_grid_left() - 1;
        MoveToEx(dc, x, lobby_user_grid_top(), nullptr);
        LineTo(dc, x, lobby_lower_pane_top());
    }
    if (v == 0 || page_layout || (v == -4 && g_lobby_table_tab == 1))
        lobby_paint_user_grid(dc);
    if (v == 8) {
        lobby_paint_chat_room_people(dc);
        RestoreDC(dc, saved);
        return;
    }
    LobbyHeader h;
    lobby_list_header(s, &h);
    Pane p = header_pane(s, page_layout);
    SelectObject(dc, p.font);
    int lefts[LOBBY_HEADER_COLUMNS], rights[LOBBY_HEADER_COLUMNS];
    if (h.count > 0) {
        paint_header(dc, s, h, p, lefts, rights);
        if (lobby_list_shows_tables(s)) {
            int rows = paint_table_rows(dc, s, h, p, lefts, rights);
            if (!rows)
                paint_text_page(dc, s, page_layout);
        }
    }
    paint_other_lists(dc, s);
    RestoreDC(dc, saved);
}
