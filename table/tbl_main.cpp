// "New Deal Window", the live main window: its procedure, the receive
// notification with its hold and deferral, timer 36, the start-up command,
// and the classes of its pop-ups and child windows. The table view itself is
// built later; until then the window paints the felt.
#include "table/tbl_main.h"

#include <windowsx.h>

#include "core/app_main.h"
#include "core/app_platform.h"
#include "core/net_session.h"
#include "core/srv_dispatch.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "paint/paint_fonts.h"

HWND g_tbl_main_window;
HWND g_tbl_toolbar;
int g_tbl_button_held;
int g_tbl_hand_end_state;
int g_tbl_show_on_choice = 1;
int g_tbl_deal_list_level;
int g_tbl_chapter;
int g_tbl_view_mode;
int g_tbl_session_log_state;
FILE *g_tbl_session_log_file;
char g_tbl_trainer_user_id[4];
int g_tbl_window_width = 800, g_tbl_window_height = 525, g_tbl_toolbar_height;
HFONT g_tbl_font_title, g_tbl_font_text, g_tbl_font_chat, g_tbl_font_call;
HWND g_tbl_popup_tooltip, g_tbl_popup_profile;
HWND g_tbl_annotation_window;
int g_tbl_replay_mode;
int g_tbl_replaying;
int g_tbl_repaint_blocked;
int g_tbl_calls_done, g_tbl_calls_total;

static int s_tbl_idle_marker;
static DWORD s_tbl_last_sort_ms;
static int s_tbl_timer36_ticks;
static int s_tbl_last_user_count = -1;

static LRESULT CALLBACK tbl_default_wndproc(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    return DefWindowProcA(window, message, wp, lp);
}

int tbl_register_popup_classes(HINSTANCE instance)
{
    static const char *const names[] = {"VRXTooltip", "VRXProfile"};
    for (const char *name : names) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = tbl_default_wndproc;
        wc.hInstance = instance;
        wc.hIcon = g_app_main_icon[0];
        wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
        wc.lpszClassName = name;
        if (!RegisterClassA(&wc))
            return 0;
    }
    return 1;
}

int tbl_create_main_window()
{
    RECT r = {0, 0, g_tbl_window_width, g_tbl_window_height};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    g_tbl_main_window = CreateWindowExA(0, "New Deal Window", "Movola", WS_OVERLAPPEDWINDOW,
                                        CW_USEDEFAULT, CW_USEDEFAULT, r.right - r.left,
                                        r.bottom - r.top, nullptr, nullptr, g_app_instance, nullptr);
    return g_tbl_main_window != nullptr;
}

static HFONT tbl_make_font(int height, int weight)
{
    return CreateFontA(-height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                       CLIP_STROKE_PRECIS, PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
}

void tbl_create_view_fonts()
{
    tbl_delete_view_fonts();
    g_tbl_font_title = tbl_make_font(20, FW_BOLD);
    g_tbl_font_text = tbl_make_font(14, 600);
    g_tbl_font_chat = tbl_make_font(14, FW_NORMAL);
    g_tbl_font_call = tbl_make_font(16, FW_NORMAL);
}

void tbl_delete_view_fonts()
{
    HFONT *all[] = {&g_tbl_font_title, &g_tbl_font_text, &g_tbl_font_chat, &g_tbl_font_call};
    for (HFONT *f : all) {
        if (*f)
            DeleteObject(*f);
        *f = nullptr;
    }
}

void tbl_menu_state_no_deal() {}
void tbl_startup_hook() {}
void tbl_document_changed_hook() {}
void tbl_language_changed_hook() {}
void tbl_step_forward()
{
    // Nothing is loaded to step through: a forward run ends here.
    g_lin_stop_request = 1;
}
void tbl_step_back() {}

void tbl_set_idle_marker()
{
    s_tbl_idle_marker = 1;
}

void tbl_request_repaint(int update_now)
{
    if (!g_tbl_main_window || g_tbl_repaint_blocked)
        return;
    InvalidateRect(g_tbl_main_window, nullptr, FALSE);
    if (update_now)
        UpdateWindow(g_tbl_main_window);
}

void tbl_on_command(HWND window, int command, HWND, int)
{
    switch (command) {
    case CMD_STARTUP:
        if (g_lobby_view != -1 || g_net_online == 1)
            return;
        net_connect_and_login();
        if (g_net_exit_requested == 1)
            DestroyWindow(window);
        else if (g_net_online != 1)
            PostMessageA(window, WM_COMMAND, CMD_STARTUP, 0);
        return;
    }
}

void tbl_on_receive(HWND)
{
    if (g_srv_dispatch_hold != 0) {
        g_srv_dispatch_deferred = 1;
        return;
    }
    int any = net_receive();
    while (net_queue_not_empty()) {
        if (g_srv_dispatch_hold > 0) {
            // A dispatch put the hold on: the rest waits for timer 36.
            g_srv_dispatch_deferred = 1;
            break;
        }
        if (srv_dispatch_message())
            any = 1;
    }
    DWORD now = app_clock_ms();
    DWORD interval = g_lobby_view == 1 ? 1000 : 5000;
    if (any && now - s_tbl_last_sort_ms > interval) {
        lobby_sort_tables();
        s_tbl_last_sort_ms = now;
    }
    if (!g_srv_initial_load && g_lobby_shown_user_count != s_tbl_last_user_count) {
        s_tbl_last_user_count = g_lobby_shown_user_count;
        lobby_update_scrollbars();
    }
}

void tbl_on_timer(HWND window, UINT_PTR timer)
{
    if (timer != TBL_TIMER_CONNECTION)
        return;
    if (++s_tbl_timer36_ticks >= 12) {
        s_tbl_timer36_ticks = 0;
        net_check_connection();
    }
    if (g_srv_dispatch_hold > 0 && ++g_srv_dispatch_hold >= 4) {
        g_srv_dispatch_hold = 0;
        if (g_srv_dispatch_deferred) {
            g_srv_dispatch_deferred = 0;
            SendMessageA(window, TBL_MSG_RECEIVE, 0, 0);
        }
    }
}

void tbl_on_char(HWND, WPARAM)
{
    if (g_app_accel_taken == 1) {
        g_app_accel_taken = 0; // the character of an accelerator key
        return;
    }
}

static void tbl_on_paint(HWND window)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    paint_table_window(window, dc, &client);
    EndPaint(window, &ps);
}

LRESULT CALLBACK tbl_main_wndproc(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    if (message == TBL_MSG_RECEIVE) {
        tbl_on_receive(window);
        return 0;
    }
    switch (message) {
    case WM_PAINT: tbl_on_paint(window); return 0;
    case WM_PRINTCLIENT: {
        RECT client;
        GetClientRect(window, &client);
        paint_table_window(window, (HDC)wp, &client);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_COMMAND: tbl_on_command(window, LOWORD(wp), (HWND)lp, HIWORD(wp)); return 0;
    case WM_TIMER: tbl_on_timer(window, wp); return 0;
    case WM_CHAR: tbl_on_char(window, wp); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: g_tbl_button_held = 1; SetCapture(window); return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: g_tbl_button_held = 0; ReleaseCapture(); return 0;
    case WM_CANCELMODE: g_tbl_button_held = 0; ReleaseCapture(); break;
    case WM_DESTROY:
        app_shutdown(window);
        g_tbl_main_window = nullptr;
        return 0;
    }
    return DefWindowProcA(window, message, wp, lp);
}

LRESULT CALLBACK tbl_sub_window_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
LRESULT CALLBACK tbl_auct_dialog_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
LRESULT CALLBACK tbl_badge_window_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
LRESULT CALLBACK tbl_count_window_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
LRESULT CALLBACK tbl_movi_name_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
LRESULT CALLBACK tbl_annotation_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
LRESULT CALLBACK tbl_rate_window_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
LRESULT CALLBACK tbl_auct_call_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
LRESULT CALLBACK tbl_quest_innr_wndproc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }
