// The wait for a server reply. The window is the modeless "WAITING" dialog
// over the main window (or the payment dialog, or the window that asked),
// which it disables, with the WAITING sound looping; the dispatcher
// releases the wait when a message of the awaited kind arrives, the user
// may cancel, and nothing else closes it.
#include "core/net_wait.h"

#include <cstring>

#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_session.h"
#include "core/srv_dispatch.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"


namespace {

// Measured only to fix the dialog's width, never drawn. Every status text has to fit that width or
// fall back to left alignment in the paint handler.
const char kSizingText[] = "Waiting for response from server...";

// Windows besides the main window that the wait disabled (the payment
// dialog, the window that asked): enabled again when the wait ends, as the
// releases enable only the main window.
HWND s_disabled[2];

// Before the window goes, so that the system activates its owner and not
// some other window.
void enable_disabled_windows()
{
    // A window may have been destroyed during the wait, hence the IsWindow test. Each slot is
    // cleared once handled, so the repeat call from WM_DESTROY, after a release or cancel has
    // already run this, does nothing.
    for (HWND &disabled : s_disabled) {
        if (disabled && IsWindow(disabled))
            EnableWindow(disabled, TRUE);
        disabled = nullptr;
    }
}

// The chat font sizes and draws the text; before it exists, the GUI font.
HFONT wait_font()
{
    return g_tbl_font_chat ? g_tbl_font_chat : (HFONT)GetStockObject(DEFAULT_GUI_FONT);
}

// The override flag, in either case, takes the cancel button away. With an override text it also
// gives that text the full height of the window.
bool no_button()
{
    return g_net_wait_override_flag == 'N' || g_net_wait_override_flag == 'n';
}

// Needs size of at least 1, since the terminator is written first. At most 500 bytes are offered
// to the lookup, however large the caller's buffer.
void catalogue(const char *key, char *out, int size)
{
    out[0] = 0;
    lang_text(key, out, size < 500 ? size : 500);
}

} // namespace

// The first match wins: the override text, then the reconnect state, then the awaited kind, with
// AE200 for whatever is left. So kind 117 with pending request 6 or 111 shows AE200, with another
// request AE208, and during a reconnect AE201 or AE202 whatever the kind.
void net_wait_status_text(char *out, int size)
{
    if (size <= 0)
        return;
    int kind = g_net_wait_kind;
    const char *key = "AE200";
    if (g_net_wait_override[0]) {
        util_copy_text(out, (size_t)size, g_net_wait_override);
        return;
    }
    if (g_net_reconnect_state == 1 || g_net_reconnect_state == -1)
        key = "AE201";
    else if (g_net_reconnect_state == 2)
        key = "AE202";
    else if (kind == 32) {
        util_copy_text(out, (size_t)size, "Updating Convention Cards...");
        return;
    } else if (kind == 31)
        key = g_srv_initial_load == 0 ? "AE210" : g_srv_initial_load == 1 ? "AE211" : "AE212";
    else if (kind == 2000)
        key = "AE213";
    else if (kind == 64)
        key = "AE203";
    else if (kind == 121)
        key = "AE204";
    else if (kind == 40)
        key = "AE205";
    else if (kind == 21 || kind == 122153)
        key = "AE206";
    else if (kind == 1001)
        key = "AE207";
    else if (kind == 11 || kind == 14 ||
             (kind == 117 && g_trn_pending_request != 6 && g_trn_pending_request != 111))
        key = "AE208";
    catalogue(key, out, size);
}

// Does not block: it shows the window and returns, and the wait ends later through
// net_release_wait, net_wait_cancel or the window's destruction. An offline call for a kind other
// than 31 still cancels the main mode and closes the news window, but starts no wait.
void net_wait_for_reply(int kind)
{
    app_cancel_main_mode();
    if (kind == 5)
        lobby_close_web_widgets();
    if (g_lobby_news_window)
        SendMessageA(g_lobby_news_window, WM_COMMAND, IDCANCEL, 0);
    // Read before the waiting window appears, because showing that window changes the active one.
    // WM_DESTROY uses it to decide whether the focus returns to the chat.
    g_srv_wait_from_chat = g_chat_dialog && GetActiveWindow() == g_chat_dialog ? 1 : 0;
    // Offline nothing is awaited except the login itself.
    if (g_net_online != 1 && kind != 31)
        return;
    // Must be set before the dialog is created: WM_INITDIALOG picks the button caption by it, and
    // painting picks the status text.
    g_net_wait_kind = kind;
    if (g_tbl_main_window && GetCapture() == g_tbl_main_window)
        ReleaseCapture();
    chat_play_sound(SOUND_WAITING);
    // The payment dialog, when open, stands in for the main window; the
    // window that asked is disabled with it and owns the waiting window.
    HWND owner = g_plr_payment_dialog ? g_plr_payment_dialog : g_tbl_main_window;
    if (owner)
        EnableWindow(owner, FALSE);
    HWND asker = nullptr;
    if (kind == 64)
        asker = g_movie_window;
    else if (kind == 90)
        asker = g_chat_dialog;
    else if (kind == 117 && g_trn_pending_request == 111)
        asker = g_trn_tourneyreg_hwnd;
    // The main window is left out because release and cancel enable it themselves.
    s_disabled[0] = owner != g_tbl_main_window ? owner : nullptr;
    s_disabled[1] = asker;
    if (asker) {
        EnableWindow(asker, FALSE);
        owner = asker;
    }
    // A wait started while the window is still open reuses it. Only the status text changes; size,
    // position, owner and button stay as WM_INITDIALOG set them.
    if (!g_net_wait_window) {
        if (g_trn_tourney_dialog_hwnd && !g_trn_tourneyman_hwnd) {
            DestroyWindow(g_trn_tourney_dialog_hwnd);
            g_trn_tourney_dialog_hwnd = nullptr;
        }
        g_net_wait_window = CreateDialogParamA(GetModuleHandleA(nullptr), "WAITING", owner,
                                               net_wait_dlgproc, 0);
    }
    if (g_net_wait_window) {
        ShowWindow(g_net_wait_window, SW_SHOWNORMAL);
        // A reused window must be redrawn for the new kind. UpdateWindow paints at once instead of
        // leaving it to the message loop.
        InvalidateRect(g_net_wait_window, nullptr, TRUE);
        UpdateWindow(g_net_wait_window);
    }
}

// Ends the wait only if this very kind is awaited: a release for 64 while 21 is pending changes
// nothing, and 0 is ignored.
void net_release_wait(int kind)
{
    if (kind == 0 || g_net_wait_kind != kind)
        return;
    if (g_tbl_main_window)
        EnableWindow(g_tbl_main_window, TRUE);
    enable_disabled_windows();
    // DestroyWindow runs WM_DESTROY before it returns, and that handler chooses the focus by
    // g_net_wait_kind, so the kind may be cleared only afterwards. The resets below also end a
    // wait that has no window.
    if (g_net_wait_window)
        DestroyWindow(g_net_wait_window); // its destruction ends the wait
    g_net_wait_window = nullptr;
    g_net_wait_ticks = 0;
    g_net_wait_kind = 0;
}

// Acts on control 1 only, so the IDCANCEL (2) the dialog manager sends for Escape leaves the wait
// running. Cancelling a seat request (21 or 122153) just forgets the permission asked for; any
// other kind sends the user back to the lobby.
void net_wait_cancel(HWND window, int control)
{
    if (control != 1)
        return;
    srv_clear_rejoin();
    g_net_reconnect_state = 0;
    int old_kind = g_net_wait_kind;
    bool seat_request = old_kind == 21 || old_kind == 122153;
    g_net_online = 1;
    if (!seat_request)
        g_lobby_view = -1;
    // Marks the wait as cancelled, so that WM_DESTROY leaves the focus alone. The real kind was
    // saved above, as it is still needed below.
    g_net_wait_kind = 1001;
    if (g_tbl_main_window)
        EnableWindow(g_tbl_main_window, TRUE);
    enable_disabled_windows();
    if (window)
        DestroyWindow(window);
    if (seat_request) {
        g_net_permission_host = -1;
        g_net_permission_seat = -1;
    } else if (g_tbl_main_window) {
        SendMessageA(g_tbl_main_window, WM_COMMAND, NET_CMD_BACK_TO_LOBBY, 0);
    }
}

INT_PTR CALLBACK net_wait_dlgproc(HWND window, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        g_net_wait_ticks = 1;
        HDC dc = GetDC(window);
        HGDIOBJ old = SelectObject(dc, wait_font());
        SIZE text_size = {};
        GetTextExtentPoint32A(dc, kSizingText, (int)strlen(kSizingText), &text_size);
        SelectObject(dc, old);
        ReleaseDC(window, dc);
        RECT own;
        GetWindowRect(window, &own);
        // A sizing text 200 pixels wide gives a window of 250; the height stays that of the dialog
        // template.
        int width = text_size.cx + 50, height = own.bottom - own.top;
        HWND owner = GetWindow(window, GW_OWNER);
        RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        // Over the main window the dialog is centred on the board part only, not on the full
        // height. Without an owner the whole screen serves.
        if (owner) {
            GetWindowRect(owner, &area);
            if (owner == g_tbl_main_window)
                area.bottom = area.top + tbl_board_height() + 1 + GetSystemMetrics(SM_CYCAPTION);
        }
        MoveWindow(window, (area.left + area.right - width) / 2,
                   (area.top + area.bottom - height) / 2, width, height, FALSE);
        RECT client;
        GetClientRect(window, &client);
        HWND button = GetDlgItem(window, 1);
        MoveWindow(button, (client.right - 100) / 2, client.bottom - 30, 100, 25, FALSE);
        if (g_tbl_font_text)
            SendMessageA(button, WM_SETFONT, (WPARAM)g_tbl_font_text, 0);
        char caption[101] = "";
        int kind = g_net_wait_kind;
        catalogue(kind == 31 || kind == 21 || kind == 122153 ? "A0002" : "AE209", caption,
                  sizeof caption);
        SetWindowTextA(button, caption);
        // While not online, as during the login, there is no button to cancel with.
        if (g_net_online != 1 || no_button())
            ShowWindow(button, SW_HIDE);
        // FALSE is returned because the focus is set here; TRUE would let the system choose the
        // control.
        SetFocus(GetDlgItem(window, 2));
        return FALSE;
    }
    case WM_ERASEBKGND: {
        RECT r;
        GetClientRect(window, &r);
        HBRUSH brush = CreateSolidBrush(RGB(255, 255, 224));
        FillRect((HDC)wparam, &r, brush);
        DeleteObject(brush);
        return TRUE;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        char text[500];
        net_wait_status_text(text, sizeof text);
        RECT r;
        GetClientRect(window, &r);
        OffsetRect(&r, -1, -1);
        // Keeps the centred text clear of the button, which takes up the bottom 30 pixels.
        if (!(no_button() && g_net_wait_override[0]))
            r.bottom -= 15;
        HGDIOBJ old = SelectObject(dc, wait_font());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 128));
        SIZE size = {};
        GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
        UINT format = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
        // A text too wide to centre with 10 pixels on either side starts at the left margin, so
        // that its beginning stays readable and only the end is cut. In a client area 250 wide
        // this applies above 230.
        if (size.cx > r.right - r.left - 20) {
            format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
            r.left += 10;
            r.right -= 10;
        }
        DrawTextA(dc, text, -1, &r, format);
        SelectObject(dc, old);
        EndPaint(window, &ps);
        return TRUE;
    }
    case WM_COMMAND:
        net_wait_cancel(window, LOWORD(wparam));
        return TRUE;
    // Reached however the window goes, so the shared wait state is reset here. The kind is cleared
    // last, since the choice of focus depends on it.
    case WM_DESTROY: {
        if (g_net_wait_window == window)
            g_net_wait_window = nullptr;
        g_net_wait_ticks = 0;
        if (g_cfg_sound == 1)
            app_play_sound(nullptr, nullptr, 0); // ends the looping WAITING sound
        tbl_request_repaint(0);
        // An override text serves one wait only.
        g_net_wait_override[0] = 0;
        enable_disabled_windows();
        int kind = g_net_wait_kind;
        if ((g_srv_wait_from_chat || kind == 90) && g_chat_dialog && kind != 1001) {
            SetFocus(GetDlgItem(g_chat_dialog, 1066));
        } else if (kind == 64 && g_movie_window) {
            SetActiveWindow(g_movie_window);
            SetFocus(g_movie_window);
        } else if (kind == 117 && g_trn_pending_request == 111 && g_trn_tourneyreg_hwnd) {
            SetActiveWindow(g_trn_tourneyreg_hwnd);
            SetFocus(g_trn_tourneyreg_hwnd);
        } else if (kind != 1001 && !g_plr_payment_dialog && !g_plr_vrxdollars_dialog &&
                   g_tbl_main_window) {
            BringWindowToTop(g_tbl_main_window);
            SetFocus(g_tbl_main_window);
        }
        if (kind != 1001)
            g_srv_wait_from_chat = 0;
        g_net_wait_kind = 0;
        return TRUE;
    }
    }
    return FALSE;
}
