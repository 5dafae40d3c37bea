// The lobby news window: a small modeless window over the main window that
// shows the service's news, either the news page in the embedded browser
// (with a close button under it) or the news movie drawn by the table's
// text painter, stepped by four player buttons, with its links followed.
#include <windows.h>

#include <cstring>
#include <string>

#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "lobby/lobby_browser.h"
#include "lobby/lobby_list_model.h"
#include "lobby/lobby_news.h"
#include "lobby/lobby_news_world.h"
#include "lobby/lobby_paint_util.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_users.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_link_table.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"

namespace {

// Runs the news dialog from opening to destruction, drawing it through a back bitmap and turning
// mouse input into movie steps, followed links or a close. lobby_open_news_window creates the
// dialog, init places it and may give it a browser child, and lobby_news_dlgproc passes later
// messages to the handlers. The mouse handlers do not draw: they change the hover and pressed
// indices and invalidate, and paint reads those indices back. Button rectangles go the other way,
// laid out by init and paint and then hit-tested by the mouse handlers.
enum { SOUND_MOUSEOVER_EVENT = 2, SOUND_BUTTON_EVENT = 3, MOVIE_TIMER = 2 };

LobbyRect s_buttons[LOBBY_NEWS_BUTTONS];
// Indices into s_buttons, -1 for none. Both can be set at once: a held button keeps s_pressed
// while s_hover drops to -1 when the pointer slides off it.
int s_hover = -1, s_pressed = -1;
// Mirrors whether this dialog holds the mouse capture, so that set_capture acts only on a change;
// WM_CAPTURECHANGED clears it when the capture goes elsewhere.
bool s_captured;
// The back bitmap outlives a single paint: it is remade when the client size changes and deleted
// in WM_DESTROY.
HBITMAP s_bitmap;
int s_bitmap_width, s_bitmap_height;
bool s_failure_shown;

bool has_browser()
{
    return g_lobby_news_browser != nullptr || g_lobby_news_host != nullptr;
}

// A step count of 0 or 1 both mean the start, where the to-start button is drawn as held down and
// takes no hits.
bool at_start()
{
    return g_lin_step_count <= 1;
}

std::string text_of(const char *key)
{
    char text[200] = "";
    lang_text(key, text, sizeof text);
    return text;
}

// Measures with the font currently selected into dc, so the caller must select the drawing font
// first.
int text_width(HDC dc, const std::string &text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    return size.cx;
}

// The close label's width feeds the layout, so dc must already hold the font the labels are drawn
// with. Otherwise the rectangles would not match the painted text.
void lay_out_buttons(HWND dialog, HDC dc)
{
    RECT c;
    GetClientRect(dialog, &c);
    lobby_news_buttons(c.right, c.bottom, has_browser(), text_width(dc, text_of("AA105")), s_buttons);
}

// The client area less the strip for the close button, with the height held at 0 or more: a client
// 330 high leaves 295 for the browser.
RECT browser_rect(HWND dialog)
{
    RECT c;
    GetClientRect(dialog, &c);
    c.bottom = c.bottom > LOBBY_NEWS_STRIP ? c.bottom - LOBBY_NEWS_STRIP : 0;
    return c;
}

int news_link_count()
{
    // The global holds the index of the last link, not a count: -1 gives 0 links and 2 gives 3.
    // The cap at PAINT_LINKS keeps loops inside the link arrays.
    const int last = g_paint_news_link_count;
    return last < 0 ? 0 : (last + 1 < PAINT_LINKS ? last + 1 : PAINT_LINKS);
}

// The first link containing the point wins, so a lower index takes precedence where rectangles
// overlap. Right and bottom edges are outside, and kinds other than 'G' and 'H' do not react.
int link_at(int x, int y)
{
    if (has_browser())
        return -1;
    for (int i = 0; i < news_link_count(); i++) {
        const char kind = g_paint_news_link_kind[i];
        if (kind != 'G' && kind != 'H')
            continue;
        const RECT &r = g_paint_news_link_rect[i];
        if (r.right > r.left && x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return i;
    }
    return -1;
}

void draw_button(HDC dc, int i)
{
    const LobbyRect &b = s_buttons[i];
    // With a browser child the movie buttons are left with empty rectangles, and those are not
    // drawn.
    if (b.right <= b.left)
        return;
    const bool hovered = s_hover == i, pressed = s_pressed == i;
    LobbyColour colour = LOBBY_COLOUR_BUTTON;
    // Held and under the pointer gives the down colour; just one of the two gives the hover
    // colour. A held button therefore lightens when the pointer leaves it, showing that a release
    // there will do nothing.
    if ((hovered && pressed) || (i == LOBBY_NEWS_START && at_start()))
        colour = LOBBY_COLOUR_MOUSE_DOWN;
    else if (hovered || pressed)
        colour = LOBBY_COLOUR_MOUSE_OVER;
    HBRUSH outer = lobby_colour_brush(LOBBY_COLOUR_BUTTON_OUTER);
    HGDIOBJ old = SelectObject(dc, outer ? outer : GetStockObject(GRAY_BRUSH));
    RoundRect(dc, b.left, b.top, b.right, b.bottom, 8, 8);
    HBRUSH inner = lobby_colour_brush(colour);
    SelectObject(dc, inner ? inner : GetStockObject(LTGRAY_BRUSH));
    // The inner shape is inset by 2 pixels on each side, which leaves the outer colour visible as
    // a border.
    RoundRect(dc, b.left + 2, b.top + 2, b.right - 2, b.bottom - 2, 8, 8);
    SelectObject(dc, old);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, lobby_colour_text(colour));
    const std::string label = text_of(lobby_news_label(i, g_lobby_news_play_state));
    RECT r = {b.left, b.top, b.right, b.bottom};
    DrawTextA(dc, label.c_str(), (int)label.size(), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void draw_link_tip(HDC dc, const RECT &client)
{
    const int link = g_paint_news_link_pressed >= 0 ? g_paint_news_link_pressed : g_paint_news_link_hover;
    // The movie has just been painted and may have recorded fewer links than before, so an index
    // kept from an earlier mouse event is checked again.
    if (link < 0 || link >= news_link_count())
        return;
    const std::string tip = text_of(g_paint_news_link_kind[link] == 'G' ? "AG024" : "AG025");
    const RECT &r = g_paint_news_link_rect[link];
    // The tip is 20 high and starts 25 above the link, leaving a gap of 5. A link at top 12 would
    // put it at -13, so it goes 5 below the link instead.
    int top = r.top - 25;
    if (top < 0)
        top = r.bottom + 5;
    const int width = text_width(dc, tip) + 10;
    HBRUSH brush = lobby_colour_brush(LOBBY_COLOUR_TOOLTIP);
    HGDIOBJ old = SelectObject(dc, brush ? brush : GetStockObject(WHITE_BRUSH));
    RoundRect(dc, 10, top, 10 + width, top + 20, 8, 8);
    SelectObject(dc, old);
    SetTextColor(dc, lobby_colour_text(LOBBY_COLOUR_TOOLTIP));
    RECT t = {10, top, 10 + width, top + 20};
    if (t.right > client.right)
        t.right = client.right;
    DrawTextA(dc, tip.c_str(), (int)tip.size(), &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void fail_for_memory()
{
    if (s_failure_shown)
        return;
    // Set before the box opens, because a message box runs its own message loop and another
    // failing paint could arrive while it is up.
    s_failure_shown = true;
    app_message_box(g_tbl_main_window, text_of("AE053").c_str(), "Error", MB_ICONERROR);
    HWND main = g_tbl_main_window;
    if (main)
        DestroyWindow(main);
    app_shutdown(main);
}

// Draws background, movie, buttons and link tip into the bitmap in that order, then copies the
// result to the window in one step to avoid flicker.
void paint(HWND dialog)
{
    PAINTSTRUCT ps;
    HDC window_dc = BeginPaint(dialog, &ps);
    if (!window_dc)
        return;
    RECT c;
    GetClientRect(dialog, &c);
    const bool browser = has_browser();
    // With a browser child only the strip below it is copied at the end, so the child's area is
    // left alone.
    const int strip_top = browser ? (c.bottom > LOBBY_NEWS_STRIP ? c.bottom - LOBBY_NEWS_STRIP : 0) : 0;
    if (!s_bitmap || s_bitmap_width != c.right || s_bitmap_height != c.bottom) {
        if (s_bitmap)
            DeleteObject(s_bitmap);
        s_bitmap = c.right > 0 && c.bottom > 0 ? CreateCompatibleBitmap(window_dc, c.right, c.bottom) : nullptr;
        s_bitmap_width = c.right;
        s_bitmap_height = c.bottom;
    }
    HDC dc = s_bitmap ? CreateCompatibleDC(window_dc) : nullptr;
    if (!dc) {
        // EndPaint comes before the failure box so that painting is finished when the box starts
        // its message loop. An empty client area or a browser window just skips the paint.
        EndPaint(dialog, &ps);
        if (!browser && c.right > 0 && c.bottom > 0)
            fail_for_memory();
        return;
    }
    HGDIOBJ old_bitmap = SelectObject(dc, s_bitmap);
    // Views outside the area table, such as negative ones, use the colour of area 0.
    const int area = g_lobby_view >= 0 && g_lobby_view < CFG_AREA_COUNT ? g_lobby_view : 0;
    HBRUSH background = CreateSolidBrush(g_cfg_area_bg[area]);
    FillRect(dc, &c, background ? background : (HBRUSH)GetStockObject(WHITE_BRUSH));
    if (background)
        DeleteObject(background);
    if (!browser && g_lobby_news_world.paint_movie)
        g_lobby_news_world.paint_movie(dc);
    HGDIOBJ old_font = g_tbl_font_text ? SelectObject(dc, g_tbl_font_text) : nullptr;
    lay_out_buttons(dialog, dc);
    for (int i = browser ? LOBBY_NEWS_CLOSE : 0; i < LOBBY_NEWS_BUTTONS; i++)
        draw_button(dc, i);
    if (!browser)
        draw_link_tip(dc, c);
    if (old_font)
        SelectObject(dc, old_font);
    BitBlt(window_dc, 0, strip_top, c.right, c.bottom - strip_top, dc, 0, strip_top, SRCCOPY);
    // The bitmap must leave the context before a later resize or WM_DESTROY deletes it, since GDI
    // does not delete a bitmap that is still selected.
    SelectObject(dc, old_bitmap);
    DeleteDC(dc);
    EndPaint(dialog, &ps);
}

void set_capture(HWND dialog, bool on)
{
    if (on && !s_captured) {
        SetCapture(dialog);
        s_captured = true;
    } else if (!on && s_captured) {
        ReleaseCapture();
        s_captured = false;
    }
}

// Buttons are tested before links, so a button wins where they overlap. Nothing is carried out
// here; the action waits for the release.
void on_button_down(HWND dialog, int x, int y)
{
    const int hit = lobby_news_button_at(s_buttons, has_browser(), at_start(), x, y);
    if (hit >= 0) {
        s_pressed = hit;
        chat_play_sound(SOUND_BUTTON_EVENT);
        // With the capture held, the release arrives even if the pointer has left the window, so
        // s_pressed does not stay set.
        SetCapture(dialog);
        s_captured = true;
        InvalidateRect(dialog, nullptr, FALSE);
        return;
    }
    const int link = link_at(x, y);
    if (link >= 0) {
        g_paint_news_link_pressed = link;
        InvalidateRect(dialog, nullptr, FALSE);
    }
}

void on_move(HWND dialog, int x, int y)
{
    bool changed = false;
    // While a link is held the button highlight is frozen, and while a button is held the link
    // highlight is, so one press does not light up other targets.
    if (g_paint_news_link_pressed < 0) {
        int hit = lobby_news_button_at(s_buttons, has_browser(), at_start(), x, y);
        if (s_pressed >= 0 && hit != s_pressed)
            hit = -1; // while a button is held only that one lights
        if (hit != s_hover) {
            if (hit >= 0)
                chat_play_sound(SOUND_MOUSEOVER_EVENT);
            s_hover = hit;
            changed = true;
        }
    }
    if (!has_browser() && s_pressed < 0) {
        const int link = link_at(x, y);
        if (link != g_paint_news_link_hover) {
            g_paint_news_link_hover = link;
            changed = true;
        }
    }
    // Capturing during a plain hover lets the dialog see the move that leaves it; that move hits
    // nothing, clears the highlight and gives the capture back.
    if (s_pressed < 0)
        set_capture(dialog, s_hover >= 0 || g_paint_news_link_hover >= 0);
    if (changed)
        InvalidateRect(dialog, nullptr, FALSE);
}

// An 'H' link opens a web address cut from the text buffer; the other kind that link_at returns,
// 'G', jumps to a deal.
void follow_link(HWND dialog, int link)
{
    const int start = g_paint_news_link_text_start[link], end = g_paint_news_link_text_end[link];
    if (g_paint_news_link_kind[link] == 'H') {
        const char *text = g_app_text_buffer_b;
        if (text)
            app_shell_open_url(dialog, lobby_news_web_address(text, APP_TEXT_BUFFER_SIZE, start, end).c_str());
        return;
    }
    if (g_lobby_news_world.goto_linked_deal) {
        // The jump takes no arguments and reads the link's text positions from these globals, so
        // they are set just around the call and reset afterwards.
        g_paint_link_pressed_start = start;
        g_paint_link_pressed_end = end;
        g_paint_link_pressed_kind = 'G';
        g_lobby_news_world.goto_linked_deal();
        g_paint_link_pressed_start = g_paint_link_pressed_end = -1;
        g_paint_link_pressed_kind = 0;
    }
    InvalidateRect(dialog, nullptr, FALSE);
    if (g_tbl_main_window)
        InvalidateRect(g_tbl_main_window, nullptr, FALSE);
}

void on_button_up(HWND dialog, int x, int y)
{
    // The pressed state is copied and cleared before any action runs, so code called from here
    // already sees nothing held.
    const int pressed = s_pressed, link = g_paint_news_link_pressed;
    s_pressed = g_paint_news_link_pressed = -1;
    set_capture(dialog, false);
    // A press counts only if the release lands on the same button, which lets the user cancel by
    // sliding off; links follow the same rule.
    if (pressed >= 0 && lobby_news_button_at(s_buttons, has_browser(), at_start(), x, y) == pressed) {
        const LobbyNewsAction a = lobby_news_release(pressed, &g_lobby_news_play_state);
        if (a.close) {
            // Posted rather than destroyed on the spot, so this handler has returned before the
            // window goes.
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        if (a.stop_timer && g_tbl_main_window)
            KillTimer(g_tbl_main_window, MOVIE_TIMER);
        if (a.to_start && g_lobby_news_world.go_to_start)
            g_lobby_news_world.go_to_start();
        if (a.back && g_lobby_news_world.step_back)
            g_lobby_news_world.step_back();
        if (a.forward && g_lobby_news_world.step_forward)
            g_lobby_news_world.step_forward();
        if (g_tbl_main_window)
            InvalidateRect(g_tbl_main_window, nullptr, FALSE);
    } else if (link >= 0 && link_at(x, y) == link) {
        follow_link(dialog, link);
    }
    InvalidateRect(dialog, nullptr, FALSE);
}

// Sizes and places the dialog, resets the shared state, creates the browser child if a news
// address is set, and shows the window last.
void init(HWND dialog)
{
    g_lobby_news_window = dialog;
    const DWORD style = (DWORD)GetWindowLongPtrA(dialog, GWL_STYLE);
    const DWORD ex = (DWORD)GetWindowLongPtrA(dialog, GWL_EXSTYLE);
    // The wanted size is that of the client area; AdjustWindowRectEx adds the frame for the
    // dialog's actual styles.
    RECT frame = {0, 0, LOBBY_NEWS_CLIENT_WIDTH, LOBBY_NEWS_CLIENT_HEIGHT};
    AdjustWindowRectEx(&frame, style, FALSE, ex);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    RECT main = {0, 0, 1024, 768};
    POINT origin = {0, 0};
    if (g_tbl_main_window) {
        GetWindowRect(g_tbl_main_window, &main);
        ClientToScreen(g_tbl_main_window, &origin);
    }
    int bottom = origin.y + lobby_lower_pane_top();
    if (g_cfg_wide_client || g_tbl_maximized)
        bottom -= 35;
    int top = bottom - height;
    if (top < 0)
        top = 0;
    // Centred on the main window: with main from 100 to 1124 and a width of 390, left is 100 +
    // (1024 - 390) / 2 = 417.
    SetWindowPos(dialog, nullptr, main.left + ((main.right - main.left) - width) / 2, top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    char format[200] = "", service[60] = "", caption[300] = "";
    lang_text("AA100", format, sizeof format);
    lang_text("A0000", service, sizeof service);
    lang_format1(format, caption, sizeof caption, service);
    SetWindowTextA(dialog, caption);
    s_hover = s_pressed = g_paint_news_link_hover = g_paint_news_link_pressed = -1;
    s_captured = false;
    // -1 means no links, so clicks find none until the painter has recorded some.
    g_paint_news_link_count = -1;
    g_lobby_news_host = g_lobby_news_browser = nullptr;
    if (g_srv_news_url[0]) {
        const RECT r = browser_rect(dialog);
        if (g_app_browser_kind == 2) {
            // An AtlAxWin window takes its title as the address to load, so no separate navigate
            // call is needed.
            g_lobby_news_browser =
                CreateWindowExA(0, "AtlAxWin", g_srv_news_url, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0,
                                0, r.right, r.bottom, dialog, nullptr, GetModuleHandleA(nullptr), nullptr);
        } else if (g_app_browser_kind == 1) {
            g_lobby_news_host = CreateWindowExA(0, "Sub Window", "", WS_CHILD | WS_VISIBLE, 0, 0, r.right, r.bottom,
                                                dialog, nullptr, GetModuleHandleA(nullptr), nullptr);
            // The host window is kept even if embedding fails; navigation is tried only after
            // embedding returned 0.
            if (g_lobby_news_host && lobby_browser_embed(g_lobby_news_host) == 0)
                lobby_browser_navigate(g_lobby_news_host, g_srv_news_url);
        }
    }
    // The buttons answer the mouse before the first paint.
    if (HDC dc = GetDC(dialog)) {
        // Uses the same font as paint, so this first layout agrees with the painted one.
        HGDIOBJ old_font = g_tbl_font_text ? SelectObject(dc, g_tbl_font_text) : nullptr;
        lay_out_buttons(dialog, dc);
        if (old_font)
            SelectObject(dc, old_font);
        ReleaseDC(dialog, dc);
    }
    // Shown without activation, so the keyboard focus stays where the user had it.
    ShowWindow(dialog, SW_SHOWNOACTIVATE);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

} // namespace

INT_PTR CALLBACK lobby_news_dlgproc(HWND dialog, UINT message, WPARAM wp, LPARAM lp)
{
    switch (message) {
    case WM_INITDIALOG:
        init(dialog);
        return TRUE;
    case WM_SIZE:
        if (has_browser()) {
            const RECT r = browser_rect(dialog);
            HWND child = g_lobby_news_browser ? g_lobby_news_browser : g_lobby_news_host;
            MoveWindow(child, 0, 0, r.right, r.bottom, TRUE);
            if (g_lobby_news_host) {
                // The browser sits in a child of the host, which does not follow the host's size
                // by itself.
                HWND inner = GetWindow(g_lobby_news_host, GW_CHILD);
                if (inner)
                    MoveWindow(inner, 0, 0, r.right, r.bottom, TRUE);
            }
            InvalidateRect(dialog, nullptr, FALSE);
        }
        return TRUE;
    case WM_ERASEBKGND:
        // Claims the erase as done; paint covers the area from its bitmap, and erasing first would
        // flicker.
        return TRUE;
    case WM_PAINT:
        paint(dialog);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The casts to short keep the sign: under capture a point left of or above the window is
        // negative, and 0xFFFB must read as -5, not 65531.
        on_button_down(dialog, (short)LOWORD(lp), (short)HIWORD(lp));
        return TRUE;
    case WM_MOUSEMOVE:
        on_move(dialog, (short)LOWORD(lp), (short)HIWORD(lp));
        return TRUE;
    case WM_LBUTTONUP:
        on_button_up(dialog, (short)LOWORD(lp), (short)HIWORD(lp));
        return TRUE;
    case WM_CAPTURECHANGED:
        s_captured = false;
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wp) == IDCANCEL)
            DestroyWindow(dialog);
        return TRUE;
    case WM_DESTROY:
        if (g_lobby_news_host)
            lobby_browser_close(g_lobby_news_host);
        g_lobby_news_window = g_lobby_news_host = g_lobby_news_browser = nullptr;
        if (s_bitmap)
            DeleteObject(s_bitmap);
        s_bitmap = nullptr;
        s_captured = false;
        s_hover = s_pressed = g_paint_news_link_hover = g_paint_news_link_pressed = -1;
        g_tbl_full_repaint = 1;
        if (g_tbl_main_window)
            InvalidateRect(g_tbl_main_window, nullptr, FALSE);
        return FALSE;
    }
    return FALSE;
}

void lobby_open_news_window()
{
    // The news page needs a browser control; the news movie is drawn here.
    if (g_srv_news_url[0] && g_app_browser_kind == 0)
        return;
    // One news window at a time: a second request raises the existing one.
    if (g_lobby_news_window && IsWindow(g_lobby_news_window)) {
        BringWindowToTop(g_lobby_news_window);
        return;
    }
    const char *name = g_srv_news_url[0] ? "IEWIDGET" : "LOBBYNEWS";
    // WM_INITDIALOG runs inside this call, so g_lobby_news_window is already set when it returns.
    if (CreateDialogParamA(GetModuleHandleA(nullptr), name, g_tbl_main_window, lobby_news_dlgproc, 0))
        g_tbl_full_repaint = 1;
}
