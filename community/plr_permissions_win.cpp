// The "PERMREQS" dialog: one list line per pending request, each line's
// item data the request it shows, so that every action finds its request
// without reading the line's text; the requester's profile card beside the
// list. Every answering loop walks the requests, never the lines.
#include "community/plr_permissions_win.h"

#include <cstring>

#include "community/plr_lists.h"
#include "community/plr_permissions.h"
#include "community/plr_table_services.h"
#include "community/plr_world.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_queue.h"
#include "core/srv_state.h"
#include "settings/cfg_language.h"
#include "settings/cfg_language_win.h"

HWND g_plr_perm_dialog;
int g_plr_perm_selected = -1;

namespace {

LRESULT list_message(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    return SendDlgItemMessageA(dialog, PLR_PERM_LIST, message, wparam, lparam);
}

void repaint_card(HWND dialog)
{
    RECT area;
    GetClientRect(dialog, &area);
    area.left = area.right - PLR_PERM_CARD_WIDTH;
    InvalidateRect(dialog, &area, TRUE);
}

// The request a line shows, only while it is still pending.
PermissionRequest *request_of_line(HWND dialog, int line)
{
    if (line < 0)
        return nullptr;
    const LRESULT data = list_message(dialog, LB_GETITEMDATA, (WPARAM)line, 0);
    if (data == LB_ERR)
        return nullptr;
    for (PermissionRequest *r = g_plr_perm_first; r; r = r->next)
        if ((LRESULT)r == data)
            return r;
    return nullptr;
}

int line_of(HWND dialog, const PermissionRequest *request)
{
    const int count = (int)list_message(dialog, LB_GETCOUNT, 0, 0);
    for (int line = 0; line < count; line++)
        if (list_message(dialog, LB_GETITEMDATA, (WPARAM)line, 0) == (LRESULT)request)
            return line;
    return -1;
}

void add_line(HWND dialog, PermissionRequest *request)
{
    const int seat = request->seat >= 1 && request->seat <= 4 ? request->seat : 0;
    char line[PLR_PERM_LINE_SIZE];
    plr_perm_line_text(request, g_lobby_view, g_app_seat_names[seat], line, sizeof line);
    const LRESULT at = list_message(dialog, LB_ADDSTRING, 0, (LPARAM)line);
    if (at >= 0)
        list_message(dialog, LB_SETITEMDATA, (WPARAM)at, (LPARAM)request);
}

void update_buttons(HWND dialog)
{
    const BOOL selected = list_message(dialog, LB_GETCURSEL, 0, 0) != LB_ERR;
    EnableWindow(GetDlgItem(dialog, PLR_PERM_ACCEPT), selected);
    EnableWindow(GetDlgItem(dialog, PLR_PERM_REJECT), selected);
}

void show_selected(HWND dialog)
{
    const PermissionRequest *r =
        request_of_line(dialog, (int)list_message(dialog, LB_GETCURSEL, 0, 0));
    const int player = r ? r->player : -1;
    update_buttons(dialog);
    if (player != g_plr_perm_selected) {
        g_plr_perm_selected = player;
        repaint_card(dialog);
    }
}

// With no line selected, line 0 becomes the selected one.
void select_first_if_none(HWND dialog)
{
    if (list_message(dialog, LB_GETCURSEL, 0, 0) == LB_ERR &&
        list_message(dialog, LB_GETCOUNT, 0, 0) > 0)
        list_message(dialog, LB_SETCURSEL, 0, 0);
    show_selected(dialog);
}

// Unlinks the request and its line. A replacement by a newer request of the
// same player leaves the rest to the caller; otherwise the dialog ends when
// no request is left, else a line stays selected.
void remove_request(HWND dialog, PermissionRequest *request, bool replacement)
{
    if (dialog) {
        const int line = line_of(dialog, request);
        if (line >= 0)
            list_message(dialog, LB_DELETESTRING, (WPARAM)line, 0);
    }
    plr_perm_unlink(request);
    if (!dialog || replacement)
        return;
    if (!g_plr_perm_first) {
        EndDialog(dialog, IDCANCEL);
        return;
    }
    select_first_if_none(dialog);
}

void answer(PermissionRequest *request, int code)
{
    char bytes[PLR_PERM_ANSWER_SIZE];
    const int length = plr_perm_answer(request, code, bytes, sizeof bytes);
    if (length > 0)
        net_send(g_net_connection, bytes, length, 0);
}

void answer_selected(HWND dialog, int code)
{
    PermissionRequest *r = request_of_line(dialog, (int)list_message(dialog, LB_GETCURSEL, 0, 0));
    if (!r)
        return;
    const int seat = r->seat;
    answer(r, code);
    remove_request(dialog, r, false);
    if (code != PLR_PERM_ACCEPTED || seat <= 0)
        return;
    // The seat is given: the others who asked for it are refused.
    for (PermissionRequest *other = g_plr_perm_first; other;) {
        PermissionRequest *next = other->next;
        if (other->seat == seat) {
            answer(other, PLR_PERM_REJECTED);
            remove_request(dialog, other, false);
        }
        other = next;
    }
}

// Refuses every request, line 0's first; a line without a request cannot
// hold the loop, which counts requests.
void reject_all(HWND dialog)
{
    while (g_plr_perm_first) {
        PermissionRequest *r = request_of_line(dialog, 0);
        if (!r)
            r = g_plr_perm_first;
        answer(r, PLR_PERM_REJECTED);
        remove_request(dialog, r, false);
    }
    EndDialog(dialog, IDCANCEL);
}

void set_text(HWND window, int control, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) < 0 || !text[0])
        return;
    if (control)
        SetDlgItemTextA(window, control, text);
    else
        SetWindowTextA(window, text);
}

void init_dialog(HWND dialog)
{
    g_plr_perm_dialog = dialog;
    RECT box;
    GetWindowRect(dialog, &box);
    int width = box.right - box.left + PLR_PERM_CARD_WIDTH;
    int height = box.bottom - box.top;
    const int inner = height - (app_system_metrics(SM_CYFRAME) + 2 * app_system_metrics(SM_CYBORDER));
    if (inner < PLR_PERM_MIN_HEIGHT)
        height += PLR_PERM_MIN_HEIGHT - inner;
    SetWindowPos(dialog, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    for (PermissionRequest *r = g_plr_perm_first; r; r = r->next)
        add_line(dialog, r);
    list_message(dialog, LB_SETCURSEL, 0, 0);
    show_selected(dialog);
    set_text(dialog, 0, "AF041");
    set_text(dialog, PLR_PERM_ACCEPT, "AF042");
    set_text(dialog, PLR_PERM_REJECT, "AF043");
    set_text(dialog, PLR_PERM_REJECT_ALL, "AF044");
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
    // Messages already queued behind the one that opened the dialog are
    // handled inside its loop, so that their requests join it.
    if (net_queue_not_empty() && g_tbl_main_window)
        PostMessageA(g_tbl_main_window, TBL_MSG_RECEIVE, 0, 0);
}

void paint_card(HWND dialog)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    RECT client;
    GetClientRect(dialog, &client);
    if (g_plr_perm_selected >= 0) {
        POINT old;
        SetViewportOrgEx(dc, client.right - PLR_PERM_CARD_WIDTH, 0, &old);
        SetBkMode(dc, TRANSPARENT);
        g_plr_world.paint_player_profile(dc, g_plr_perm_selected);
        SetViewportOrgEx(dc, old.x, old.y, nullptr);
    }
    EndPaint(dialog, &ps);
}

} // namespace

void plr_add_permission_request(int requester, int seat, const unsigned char *message,
                                int length)
{
    chat_play_sound(SOUND_PERMISSION);
    PermissionRequest *earlier = plr_perm_find(requester);
    PermissionRequest *request =
        plr_perm_append(requester, seat, srv_player_name(requester), message, length);
    if (request && earlier)
        remove_request(g_plr_perm_dialog, earlier, true);
    if (!g_plr_perm_dialog) {
        g_plr_perm_selected = requester;
        app_dialog_box(g_app_instance, "PERMREQS", g_tbl_main_window, plr_permreqs_dlgproc, 0);
        // Requests live only while the dialog does, even one that never opened.
        plr_perm_free_all();
        g_plr_perm_selected = -1;
        return;
    }
    if (!request)
        return;
    add_line(g_plr_perm_dialog, request);
    select_first_if_none(g_plr_perm_dialog);
}

void plr_remove_permission_request(int player)
{
    if (!g_plr_perm_dialog)
        return;
    PermissionRequest *r = plr_perm_find(player);
    if (r)
        remove_request(g_plr_perm_dialog, r, false);
}

INT_PTR CALLBACK plr_permreqs_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        init_dialog(dialog);
        return TRUE;
    case WM_PAINT:
        paint_card(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case PLR_PERM_ACCEPT: answer_selected(dialog, PLR_PERM_ACCEPTED); return TRUE;
        case PLR_PERM_REJECT: answer_selected(dialog, PLR_PERM_REJECTED); return TRUE;
        case PLR_PERM_REJECT_ALL:
        case IDCANCEL: reject_all(dialog); return TRUE;
        case PLR_PERM_LIST:
            if (HIWORD(wparam) == LBN_SELCHANGE)
                show_selected(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        g_plr_perm_dialog = nullptr;
        g_plr_perm_selected = -1;
        plr_perm_free_all();
        return FALSE;
    }
    return FALSE;
}
