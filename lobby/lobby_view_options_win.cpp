// The view-options pop-up's choices and its selection dialogs ("VIEWLIST",
// "VIEWLIST2"): countries, skill levels or forms of scoring to display for
// the people or the tables. The rules are lobby_menu_model.h's.
#include "lobby/lobby_view_options.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/tbl_popup_overlap.h"
#include "core/srv_state.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_menu_model.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"

// Paints the view-options pop-up, carries out the option chosen in it and runs the list dialog
// that edits one set of filter switches. A choice enters through lobby_on_view_option, which
// toggles a filter, sends a menu command or opens the dialog. The dialog reads its switches in
// fill and writes them back in apply, and both go by g_lobby_viewlist_kind, so the kind must be
// set before the dialog is created. Whether the people or the tables are meant comes from
// people_target, and every stored change ends in after_people_change or after_table_change, which
// recount, scroll to the top and repaint.
int g_lobby_viewlist_kind;

namespace {

// Indexed by switch number in fill, so the order must match the level switches and their count may
// not pass 7.
const char *const kLevelNames[7] = {"Private",  "Novice", "Beginner",   "Intermediate",
                                    "Advanced", "Expert", "World Class"};

// 1 when the filters act on the people, 0 when they act on the tables. fill and apply each ask
// afresh, so the view must stay the same while the dialog is open for the rows to match the
// switches.
int people_target()
{
    return g_lobby_view == 0 || (g_lobby_view == -4 && g_lobby_table_tab == LOBBY_TAB_PEOPLE);
}

// Called as the pop-up closes; it does something only at a table with the tables tab open.
void show_list_bar_at_table()
{
    if (g_lobby_view == -4 && g_lobby_table_tab == LOBBY_TAB_TABLES && g_lobby_list_scrollbar)
        ShowWindow(g_lobby_list_scrollbar, SW_SHOW);
}

void after_people_change()
{
    // The count comes first, then the list goes back to its top, because the old scroll row may
    // lie past the end of a shorter list.
    lobby_count_shown_users();
    g_tbl_lobby_scroll_row = 0;
    g_lobby_first_user_shown = g_net_own_player;
    tbl_request_repaint(0);
}

void after_table_change()
{
    // The tables are sorted again only when the new filters ask for a different order; the flag is
    // set before the sort.
    const int want = lobby_wanted_free_seat_sort();
    if (want != g_lobby_sort_by_free_seats) {
        g_lobby_sort_by_free_seats = want;
        lobby_sort_tables();
    }
    lobby_count_shown_tables();
    g_lobby_list_top_row = 0;
    tbl_request_repaint(0);
    // Raised for this one scroll bar update only; left at 1 it would also affect later ones.
    g_lobby_skip_text_relayout = 1;
    lobby_update_scrollbars();
    g_lobby_skip_text_relayout = 0;
}

void set_text(HWND dialog, int id, const char *key)
{
    // Starts empty, so a key that yields no text gives a blank control.
    char text[300] = "";
    lang_text(key, text, sizeof text);
    SetDlgItemTextA(dialog, id, text);
}

// Adds one row per switch in switch order, so row i stands for switch i. apply and select_each
// rely on this, so the list box must not sort its rows.
void fill(HWND dialog)
{
    HWND list = GetDlgItem(dialog, LOBBY_VIEWLIST_LIST);
    const int kind = g_lobby_viewlist_kind, people = people_target();
    int count = 0;
    const int *switches = lobby_filter_switches(kind, people, &count);
    // Without switches for this kind the list stays empty.
    for (int i = 0; switches && i < count; i++) {
        // The table type names count from 1 while the switches count from 0: switch 0 shows name
        // 1, switch 4 shows name 5.
        const char *name = kind == LOBBY_FILTER_COUNTRIES ? g_cfg_country_names[i]
                           : kind == LOBBY_FILTER_LEVELS  ? kLevelNames[i]
                                                          : g_cfg_table_type_names[i + 1];
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        SendMessageA(list, LB_SETSEL, switches[i] ? TRUE : FALSE, i);
    }
    char title[300] = "";
    lang_text(kind == LOBBY_FILTER_COUNTRIES ? "BB016" : kind == LOBBY_FILTER_LEVELS ? "BB017" : "BB018",
              title, sizeof title);
    SetWindowTextA(dialog, title);
    // Only the template used for countries has this button.
    if (kind == LOBBY_FILTER_COUNTRIES)
        set_text(dialog, LOBBY_VIEWLIST_MY_COUNTRY, "BB019");
    set_text(dialog, LOBBY_VIEWLIST_ALL, "BB013");
    set_text(dialog, LOBBY_VIEWLIST_NONE, "BB014");
    set_text(dialog, LOBBY_VIEWLIST_INVERT, "BB015");
    set_text(dialog, LOBBY_VIEWLIST_APPLY, "A0004");
    set_text(dialog, IDCANCEL, "A0003");
    app_set_dialog_font(dialog, nullptr);
    // At the pop-up's place, kept inside the main window's right edge.
    if (g_tbl_main_window) {
        RECT main{}, box{};
        GetWindowRect(g_tbl_main_window, &main);
        GetWindowRect(dialog, &box);
        POINT at{g_lobby_options_anchor.left, g_lobby_options_anchor.top};
        // The anchor is in the main window's client coordinates, while SetWindowPos places the
        // dialog in screen coordinates.
        ClientToScreen(g_tbl_main_window, &at);
        const int width = box.right - box.left;
        // With the main window ending at 1100 and a dialog 300 wide, a start at 900 would reach
        // 1200, so it moves left to 800.
        if (at.x + width > main.right)
            at.x = main.right - width;
        SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

// Reads the whole selection by row, stores it as the new switches and refreshes the list
// concerned. The dialog stays open.
void apply(HWND dialog)
{
    HWND list = GetDlgItem(dialog, LOBBY_VIEWLIST_LIST);
    const int n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    // LB_GETCOUNT gives -1 on failure, which must not become a vector size.
    std::vector<int> selected(n > 0 ? n : 0);
    for (int i = 0; i < n; i++)
        selected[i] = SendMessageA(list, LB_GETSEL, i, 0) > 0;
    // Asked once, so that the store and the refresh concern the same list.
    const int people = people_target();
    lobby_filter_store(g_lobby_viewlist_kind, people, selected);
    if (people)
        after_people_change();
    else
        after_table_change();
}

// Sets every row by the button pressed and stores the result at once, without waiting for Apply.
void select_each(HWND dialog, int how)
{
    HWND list = GetDlgItem(dialog, LOBBY_VIEWLIST_LIST);
    const int n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    // An own player number out of range gives -1, which matches no row, so "Only my country" then
    // clears them all. Otherwise the country number is used directly as the row.
    const int own = g_net_own_player > 0 && g_net_own_player < SRV_PLAYER_COUNT
                        ? g_srv_player_country[g_net_own_player] : -1;
    for (int i = 0; i < n; i++) {
        const int was = SendMessageA(list, LB_GETSEL, i, 0) > 0;
        const int on = how == LOBBY_VIEWLIST_ALL ? 1 : how == LOBBY_VIEWLIST_NONE ? 0
                       : how == LOBBY_VIEWLIST_INVERT ? !was : i == own;
        SendMessageA(list, LB_SETSEL, on ? TRUE : FALSE, i);
    }
    apply(dialog);
}

// The brush is borrowed from the settings or from stock, so the painter must not delete it. It may
// be null.
struct EntryLook {
    HBRUSH brush;
    COLORREF fg;
};

// The tests run from strongest to weakest: pointer state first, then the entries that look alike
// in each row, then the colours that depend on the row. Entry 8, for instance, has the enemy
// colours in row 0 but the neutral ones in row 1.
EntryLook entry_look(int row, int entry, int hovered, int pressed)
{
    // Hovered and pressed together give the auction colours; just one of the two gives light grey.
    if (hovered && pressed)
        return {g_cfg_brush_auction, g_cfg_fg_auction};
    if (hovered || pressed)
        return {static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)), RGB(0, 0, 0)};
    if (entry <= 2 || (row == 1 && entry == 11 && !g_cfg_classic_view))
        return {g_cfg_brush_button, g_cfg_fg_button};
    if (entry == 3)
        return {g_cfg_brush_chat, g_cfg_fg_chat};
    if (row == 0) {
        switch (entry) {
        case 4: return {g_cfg_brush_seeker, g_cfg_fg_seeker};
        case 5: return {g_cfg_brush_host, g_cfg_fg_host};
        case 6: return {g_cfg_brush_friend, g_cfg_fg_friend};
        case 8: return {g_cfg_brush_enemy, g_cfg_fg_enemy};
        default: return {g_cfg_brush_neutral, g_cfg_fg_neutral};
        }
    }
    switch (entry) {
    case 4: return {g_cfg_brush_deal, g_cfg_fg_deal};
    case 5: return {g_cfg_brush_me, g_cfg_fg_me};
    case 6: return {g_cfg_brush_friend, g_cfg_fg_friend};
    default: return {g_cfg_brush_neutral, g_cfg_fg_neutral};
    }
}

// Null means the entry has no icon. The same star belongs to entry 9 in row 0 and to entry 7 in
// the other row.
HBITMAP entry_icon(int row, int entry)
{
    if (row == 0)
        return entry == 5 ? g_app_bmp_host : entry == 6 ? g_app_bmp_friend
               : entry == 8 ? g_app_bmp_enemy : entry == 9 ? g_app_bmp_star[1] : nullptr;
    return entry == 6 ? g_app_bmp_friend : entry == 7 ? g_app_bmp_star[1] : nullptr;
}

void draw_tick(HDC dc, const LobbyRect &r, COLORREF colour)
{
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    if (!pen)
        return;
    HGDIOBJ old = SelectObject(dc, pen);
    const int h = r.bottom - r.top, e = r.left, t = r.top;
    // Two passes one pixel apart make the tick two pixels wide. For an entry 22 high at 0,0 the
    // first pass runs from 14,5 to 9,16 and on to 3,11.
    for (int dx = 0; dx <= 1; dx++) {
        MoveToEx(dc, e + 14 + dx, t + h / 4, nullptr);
        LineTo(dc, e + 14 - h / 4 + dx, t + 3 * h / 4);
        LineTo(dc, e + 14 - h / 2 + dx, t + h / 2);
    }
    // The pen must be out of the device context before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
}

} // namespace

void lobby_paint_view_options_popup(HDC dc, const LobbyRect &anchor)
{
    // A view without an options row paints nothing and leaves the recorded rectangles as they
    // were.
    const int row = lobby_view_options_row(g_lobby_view, g_lobby_table_tab);
    if (!dc || row < 0)
        return;
    LobbyViewOptionsFacts f;
    f.row = row;
    f.at_table = g_lobby_view == -4;
    f.screen_width = GetSystemMetrics(SM_CXSCREEN);
    f.classic_view = g_cfg_classic_view;
    LobbyOptionRect popup{}, entries[LOBBY_VIEW_OPTION_COUNT];
    lobby_view_options_layout(f, anchor.left, anchor.top, anchor.right, &popup, entries);
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ old_font = SelectObject(dc, g_tbl_font_list ? g_tbl_font_list : GetStockObject(DEFAULT_GUI_FONT));
    Rectangle(dc, popup.left, popup.top, popup.right, popup.bottom);
    SetBkMode(dc, TRANSPARENT);
    HDC icons = CreateCompatibleDC(dc);
    for (int e = 0; e < LOBBY_VIEW_OPTION_COUNT && e < LOBBY_OPTION_ITEMS; e++) {
        const LobbyOptionRect &o = entries[e];
        LobbyRect &r = g_lobby_options_rects[e];
        // Stored before the hidden test, so an entry that is now hidden does not keep its earlier
        // rectangle.
        r = LobbyRect{o.left, o.top, o.right, o.bottom};
        if (o.top < 0)
            continue;
        const EntryLook look = entry_look(row, e, g_lobby_options_hover == e, g_lobby_options_pressed == e);
        RECT box{o.left, o.top, o.right, o.bottom};
        FillRect(dc, &box, look.brush ? look.brush : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (lobby_view_option_ticked(row, e))
            draw_tick(dc, r, look.fg);
        char text[300] = "";
        lang_text(lobby_view_option_key(row, e), text, sizeof text);
        // Cuts the label to 29 characters.
        text[29] = '\0';
        SetTextColor(dc, look.fg);
        // The text starts 19 pixels in, clear of the tick, which ends about 15 pixels in.
        RECT text_box{o.left + 19, o.top, o.right, o.bottom};
        DrawTextA(dc, text, -1, &text_box, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
        HBITMAP icon = entry_icon(row, e);
        if (icon && icons) {
            HGDIOBJ old_icon = SelectObject(icons, icon);
            BitBlt(dc, o.right - 25, o.top, 25, 22, icons, 0, 0, SRCCOPY);
            // A bitmap can be selected into only one device context at a time, so it is released
            // before its next use.
            SelectObject(icons, old_icon);
        }
    }
    if (icons)
        DeleteDC(icons);
    // The caller's font, pen and brush go back in before the device context is handed back.
    SelectObject(dc, old_font);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
}

void lobby_viewlist_texts(HWND dialog) { fill(dialog); }

// Apply stores and stays, OK stores and closes. Cancel merely closes: what Apply or the four
// selection buttons have stored already is kept.
void lobby_viewlist_command(HWND dialog, int id)
{
    switch (id) {
    case LOBBY_VIEWLIST_APPLY: apply(dialog); return;
    case IDOK:
        apply(dialog);
        EndDialog(dialog, IDOK);
        return;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return;
    case LOBBY_VIEWLIST_ALL:
    case LOBBY_VIEWLIST_NONE:
    case LOBBY_VIEWLIST_INVERT:
    case LOBBY_VIEWLIST_MY_COUNTRY: select_each(dialog, id); return;
    default: return;
    }
}

INT_PTR CALLBACK lobby_viewlist_dlgproc(HWND dialog, UINT message, WPARAM wp, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // Other code can reach the open dialog through this handle, which is cleared again in
        // WM_DESTROY.
        g_lobby_viewlist_dialog = dialog;
        lobby_viewlist_texts(dialog);
        return TRUE;
    case WM_COMMAND: lobby_viewlist_command(dialog, LOWORD(wp)); return TRUE;
    case WM_DESTROY: g_lobby_viewlist_dialog = nullptr; return FALSE;
    }
    return FALSE;
}

void lobby_open_view_filter(int kind)
{
    // Must come before the dialog is created, since WM_INITDIALOG fills the list by it.
    g_lobby_viewlist_kind = kind;
    g_lobby_nav_hover = -1;
    g_lobby_options_hover = -1;
    // The pop-up is closed and a repaint requested first, because the modal dialog holds this
    // function until it ends.
    g_lobby_options_popup_open = 0;
    tbl_request_repaint(1);
    if (g_tbl_tooltip_window)
        ShowWindow(g_tbl_tooltip_window, SW_HIDE);
    show_list_bar_at_table();
    app_dialog_box(GetModuleHandleA(nullptr), kind == LOBBY_FILTER_COUNTRIES ? "VIEWLIST2" : "VIEWLIST",
                   g_tbl_main_window, lobby_viewlist_dlgproc, 0);
}

void lobby_on_view_option(int option)
{
    if (g_tbl_explanation_edit)
        ShowWindow(g_tbl_explanation_edit, SW_SHOW);
    g_tbl_edit_painted = 0;
    const int row = lobby_view_options_row(g_lobby_view, g_lobby_table_tab);
    int command = 0;
    // In a view without an options row, options from 4 on do nothing and 0 to 3 are looked up as
    // in row 1. The command that comes back is a menu command or, for a dialog, the filter kind.
    const LobbyViewOptionAction a =
        row < 0 && option >= 4 ? LOBBY_VO_NOTHING
                               : lobby_view_option_choose(row < 0 ? 1 : row, option, g_cfg_classic_view, &command);
    switch (a) {
    case LOBBY_VO_COMMAND:
        SendMessageA(g_tbl_main_window, WM_COMMAND, command, 0);
        return;
    case LOBBY_VO_WIDE:
        // Closed before the command is sent, since SendMessageA runs its handler before returning.
        g_lobby_options_popup_open = 0;
        g_lobby_options_hover = -1;
        show_list_bar_at_table();
        SendMessageA(g_tbl_main_window, WM_COMMAND, command, 0);
        return;
    // Toggles leave the pop-up open, so several can be changed in a row.
    case LOBBY_VO_TOGGLED_PEOPLE: after_people_change(); return;
    case LOBBY_VO_TOGGLED_TABLES: after_table_change(); return;
    case LOBBY_VO_DIALOG: lobby_open_view_filter(command); return;
    case LOBBY_VO_TABLE_OPTIONS:
        g_lobby_options_popup_open = 0;
        g_lobby_options_hover = -1;
        g_lobby_nav_hover = -1;
        tbl_request_repaint(1);
        show_list_bar_at_table();
        SendMessageA(g_tbl_main_window, WM_COMMAND, command, 0);
        return;
    default: return;
    }
}
