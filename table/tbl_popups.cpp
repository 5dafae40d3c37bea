// The tool-tip and profile pop-ups and the end-of-paint hover box
// (tbl_popups.h).
#include "table/tbl_popups.h"

#include <cstring>

#include "bidding/conv_explain_box.h"
#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/paint_dc.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "paint/kit/paint_marks.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_world.h"

// Manages two child windows laid over the table, the tool-tip and the profile pop-up, and draws
// the hover box at the end of a table paint. Both pop-ups run through the same helpers, with a
// PopupKind choosing the handle, the remembered place, the class and the initial visibility. They
// have no picture of their own: they copy what the table's off-screen bitmap holds beneath them
// and hand mouse moves on to the table. Their classes must be registered before a window can be
// made. The hover box is no window; its setters fill g_tbl_hover_box, which the paint reads later.
TblPopupPlace g_tbl_tooltip_placed = {-1, 0, 0, 0}, g_tbl_profile_placed = {-1, 0, 0, 0};
HoverBox g_tbl_hover_box;

namespace {

const char kTooltipClass[] = "VRXTooltip";
const char kProfileClass[] = "VRXProfile";
// The class-specific style bit the pop-ups are created with.
const DWORD kPopupClassBit = 8;

// Holds pointers to the globals, so the helpers below change the shared handle and place even
// though the struct itself is a temporary.
struct PopupKind {
    HWND *window;
    TblPopupPlace *placed;
    const char *class_name;
    bool visible_at_creation;
};

PopupKind tooltip_kind() { return {&g_tbl_tooltip_window, &g_tbl_tooltip_placed, kTooltipClass, false}; }
PopupKind profile_kind() { return {&g_tbl_profile_window, &g_tbl_profile_placed, kProfileClass, true}; }

void destroy_popup(HWND *window)
{
    // The window's destroy clears the handle; a handle that is no window
    // any more is simply dropped.
    if (*window && IsWindow(*window))
        DestroyWindow(*window);
    *window = nullptr;
}

void create_popup(const PopupKind &k)
{
    // The old window goes first, so a kind has at most one window; when the conditions below fail,
    // the handle stays null.
    destroy_popup(k.window);
    if (!lobby_page_layout_active() || !g_tbl_main_window)
        return;
    // Forgets the last place so that the next show moves the new window away from its creation
    // position, even if the box asked for has not changed.
    k.placed->x = -1;
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | kPopupClassBit;
    if (k.visible_at_creation)
        style |= WS_VISIBLE;
    *k.window = CreateWindowExA(0, k.class_name, "", style, 100, 200, 600, 50, g_tbl_main_window,
                                nullptr, g_app_instance, nullptr);
}

void show_popup(const PopupKind &k, int x, int y, int width, int height)
{
    if (g_cfg_classic_view == 0 && g_lobby_web_page_window) {
        destroy_popup(k.window);
        return;
    }
    if (!*k.window)
        create_popup(k);
    const TblPopupPlace now = {x, y, width, height};
    const TblPopupPlace &was = *k.placed;
    // An unchanged box skips the move. The null second argument equals HWND_TOP and no flag
    // suppresses it, so a move also raises the pop-up above its sibling windows.
    if (*k.window && (was.x != x || was.y != y || was.width != width || was.height != height))
        SetWindowPos(*k.window, nullptr, x, y, width, height, 0);
    if (*k.window)
        ShowWindow(*k.window, SW_SHOW);
    *k.placed = now;
}

// The pop-up shows the part of the table's off-screen image that lies
// under it.
void popup_paint(HWND popup)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(popup, &ps);
    if (!dc)
        return;
    SetBkMode(dc, TRANSPARENT);
    if (g_tbl_offscreen_bitmap && g_tbl_main_window) {
        PaintMemoryDc memory(dc, g_tbl_offscreen_bitmap);
        RECT r = {0, 0, 0, 0};
        if (memory.get() && GetWindowRect(popup, &r)) {
            // The window rectangle is in screen coordinates, while the bitmap is read in
            // main-window client coordinates. A pop-up at screen (500, 300) over a client origin
            // at (400, 250) copies from (100, 50).
            POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
            ScreenToClient(g_tbl_main_window, &corners[0]);
            ScreenToClient(g_tbl_main_window, &corners[1]);
            BitBlt(dc, 0, 0, r.right - r.left, r.bottom - r.top, memory.get(), corners[0].x,
                   corners[0].y, SRCCOPY);
        }
    }
    EndPaint(popup, &ps);
}

// Hovering over a pop-up is hovering over the table at that point.
void popup_mouse_move()
{
    if (!g_tbl_main_window)
        return;
    // The message's own coordinates are relative to the pop-up, so the cursor position is read
    // afresh and converted for the table.
    POINT at;
    if (!GetCursorPos(&at) || !ScreenToClient(g_tbl_main_window, &at))
        return;
    tbl_on_mouse_move(g_tbl_main_window, at.x, at.y, 0);
}

LRESULT popup_message(HWND *window, HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    switch (m) {
    case WM_DESTROY:
        // Clears the handle only if it still names this window, so the end of an older window
        // cannot drop a newer one's handle.
        if (*window == w)
            *window = nullptr;
        return DefWindowProcA(w, m, wp, lp);
    case WM_PAINT:
        popup_paint(w);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased; the default handling would fill it with the class's
        // black brush before each copy.
        return 1;
    case WM_MOUSEMOVE:
        popup_mouse_move();
        return 0;
    }
    return DefWindowProcA(w, m, wp, lp);
}

bool line_empty(int n)
{
    return g_tbl_hover_box.lines[n][0] == 0;
}

} // namespace

LRESULT CALLBACK tbl_tooltip_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    return popup_message(&g_tbl_tooltip_window, w, m, wp, lp);
}

LRESULT CALLBACK tbl_profile_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    return popup_message(&g_tbl_profile_window, w, m, wp, lp);
}

int tbl_register_popup_classes(HINSTANCE instance)
{
    const struct {
        const char *name;
        WNDPROC proc;
    } classes[] = {{kTooltipClass, tbl_tooltip_wndproc}, {kProfileClass, tbl_profile_wndproc}};
    for (const auto &c : classes) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = c.proc;
        wc.hInstance = instance;
        // Looked up without the program's instance: no icon, as a child needs none.
        wc.hIcon = LoadIconA(nullptr, "ICON_MAIN");
        wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
        wc.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
        wc.lpszClassName = c.name;
        RegisterClassA(&wc); // a failed registration is ignored
    }
    return 1;
}

void tbl_create_tooltip_window() { create_popup(tooltip_kind()); }
void tbl_create_profile_window() { create_popup(profile_kind()); }

void tbl_show_tooltip_window(int x, int y, int width, int height)
{
    show_popup(tooltip_kind(), x, y, width + 2, height + 1);
}

void tbl_show_profile_window(int x, int y, int width, int height)
{
    // A 100 x 20 box at (10, 30) gives a 102 x 21 window at (10, 29): the extra row lies above the
    // box and the bottom edge stays at 50.
    show_popup(profile_kind(), x, y - 1, width + 2, height + 1);
}

// Only stores the values and asks for no repaint. Passing four null or empty lines turns the box
// off, whatever the rectangle.
void tbl_set_hover_box(int left, int top, int right, int bottom, const char *line1,
                       const char *line2, const char *line3, const char *line4)
{
    g_tbl_hover_box.left = left;
    g_tbl_hover_box.top = top;
    g_tbl_hover_box.right = right;
    g_tbl_hover_box.bottom = bottom;
    const char *lines[TBL_HOVER_LINES] = {line1, line2, line3, line4};
    for (int n = 0; n < TBL_HOVER_LINES; n++)
        tbl_set_hover_box_line(n, lines[n]);
}

void tbl_set_hover_box_line(int n, const char *text)
{
    if (n < 0 || n >= TBL_HOVER_LINES)
        return;
    util_copy_text(g_tbl_hover_box.lines[n], sizeof g_tbl_hover_box.lines[n], text ? text : "");
}

void tbl_paint_hover_box(HDC dc)
{
    if (!dc)
        return;
    // The profile card asked for during the pass, last so that it lies on top.
    g_tbl_world.profile_card_end_paint(dc);
    // Tested after the profile card, which has to be finished even when there is no hover text.
    if (line_empty(0) && line_empty(1) && line_empty(2) && line_empty(3))
        return;
    PaintDcSelection keep(dc);
    const HoverBox &b = g_tbl_hover_box;
    SelectObject(dc, g_cfg_brush_tooltip ? g_cfg_brush_tooltip : GetStockObject(WHITE_BRUSH));
    SetTextColor(dc, g_cfg_fg_tooltip);
    RoundRect(dc, b.left, b.top, b.right, b.bottom, 8, 8);
    if (g_tbl_font_text)
        SelectObject(dc, g_tbl_font_text);
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    RECT text = {b.left + 5, b.top + (g_cfg_ui_language == 12 ? 3 : 1), b.right, b.bottom};
    for (int n = 0; n < TBL_HOVER_LINES; n++) {
        if (line_empty(n))
            continue;
        const int length = (int)strnlen(b.lines[n], sizeof b.lines[n]);
        DrawTextA(dc, b.lines[n], length, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        text.top += 16;
    }
    SetBkMode(dc, old_mode);
}

RECT g_tbl_kibitz_box_rect = {0, 0, 0, -1};

// The meaning of the call the user is about to make in the bidding box:
// the armed or pressed Pass, Double or Redouble, or the strain under the
// mouse at the level clicked, when the editor or the robot gave one.
int tbl_paint_call_explanation(HDC dc)
{
    if (g_tbl_bidbox_open != 1 || !g_cfg_auto_explain_future)
        return 0;
    auto known = [](int level, int strain) { return !conv_extra_explanation(level, strain).empty(); };
    auto paint = [&](int level, int strain) {
        // Level and strain are passed on with 100 added to each, so level 3, strain 2 goes out as
        // 103 and 102.
        conv_paint_explanation(g_tbl_main_window, dc, 100 + level, 100 + strain);
        return 1;
    };
    const int armed = g_tbl_bidbox_hover, pressed = g_tbl_bidbox_pressed;
    // Calls without a level use level 0, with strain 1 for Pass, 2 for Double and 3 for Redouble.
    if ((armed == 1 || pressed == 1) && known(0, 1))
        return paint(0, 1);
    if (armed == 2 || pressed == 2) {
        // One cell serves both Double and Redouble, so the current auction decides which is meant.
        // Without a known text, control falls through to the strain cells.
        const int strain = tbl_can_redouble() ? 3 : 2;
        if (known(0, strain))
            return paint(0, strain);
    }
    const int level = g_tbl_bidbox_click_level;
    // The cell under the mouse is tried before the pressed one. Cells 20-24 stand for strains 0-4,
    // so cell 22 at level 3 looks up strain 2; without a clicked level nothing matches.
    for (int cell : {armed, pressed})
        if (level > 0 && cell >= 20 && cell <= 24 && known(level, cell - 20))
            return paint(level, cell - 20);
    return 0;
}

