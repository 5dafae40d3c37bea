// The service-currency account dialog "VRXDOLLARS": the balance and the
// transactions the server sent, and a purchase of 10 to 100 units. New
// account data arriving while it is open (after a purchase) refill it in
// place.
#include <windows.h>

#include <cstdio>
#include <string>

#include "community/chat_services.h"
#include "community/plr_dialog_text_win.h"
#include "community/plr_account.h"
#include "community/plr_currency_rules.h"
#include "core/app_globals.h"
#include "core/app_place.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/paint_dc.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"

namespace {

// Shows the account balance and transaction lines from a server message and sends purchase or
// refund requests back over the connection. The show function parks the message pointer in a file
// variable, and fill parses it either during WM_INITDIALOG or at once when the window is already
// open. Requests do not change the display themselves; it changes when the show function is called
// again with new data. The first transaction line, index 0, can never be sent as a refund.
enum {
    ID_BALANCE_CAPTION = 1387, ID_BALANCE = 1388, ID_AMOUNTS = 1385, ID_AUTHORIZE = 1384,
    ID_LINES = 1390, ID_REFUND = 3, ID_CLOSE = 2, ID_HELP = 1071,
};

// Borrowed from the caller and reset to null when the show function returns. It must be set before
// fill runs, since the dialog reads its data from here and gets no parameter.
const char *g_account_message;      // the message being shown, while the dialog fills
// Keeps its content between fills, even after the dialog closes: a message without a balance field
// shows the last one received.
char g_balance[PLR_BALANCE_SIZE];

void fill(HWND dialog)
{
    const PlrAccountData data = plr_parse_account_data(g_account_message);
    HWND lines = GetDlgItem(dialog, ID_LINES);
    SendMessageA(lines, LB_RESETCONTENT, 0, 0);
    for (const std::string &line : data.lines)
        SendMessageA(lines, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    if (data.has_balance)
        snprintf(g_balance, sizeof g_balance, "%s", data.balance.c_str());
    SetDlgItemTextA(dialog, ID_BALANCE, g_balance);
    HWND amounts = GetDlgItem(dialog, ID_AMOUNTS);
    SendMessageA(amounts, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < PLR_PURCHASE_AMOUNTS; ++i) {
        char text[16];
        snprintf(text, sizeof text, "$%i.00", plr_purchase_amount(i));
        SendMessageA(amounts, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    const LRESULT count = SendMessageA(lines, LB_GETCOUNT, 0, 0);
    // Selects the last line; with an empty list, -1 clears the selection.
    SendMessageA(lines, LB_SETCURSEL, count > 0 ? static_cast<WPARAM>(count - 1) : static_cast<WPARAM>(-1), 0);
    SendMessageA(amounts, CB_SETCURSEL, 0, 0);
    if (HWND refund = GetDlgItem(dialog, ID_REFUND))
        EnableWindow(refund, count > 1);
}

void init_dialog(HWND dialog)
{
    g_plr_vrxdollars_dialog = dialog;
    app_centre_on_owner(dialog);
    SetDlgItemTextA(dialog, ID_BALANCE_CAPTION, "VRX$ Account Balance:");
    fill(dialog);
    plr_set_key_text(dialog, 0, "AB100");
    const struct {
        int id;
        const char *key;
    } keys[] = {
        {ID_BALANCE_CAPTION, "AB101"}, {1386, "AB102"}, {ID_AUTHORIZE, "AB103"}, {1392, "AB105"},
        {ID_REFUND, "AB104"},          {ID_CLOSE, "A0003"}, {ID_HELP, "A0005"},
    };
    for (const auto &k : keys)
        plr_set_key_text(dialog, k.id, k.key);
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    // Sent after the dialog-wide font call, so that the small font has the last word on the two
    // balance controls.
    if (g_paint_font_small) {
        SendDlgItemMessageA(dialog, ID_BALANCE_CAPTION, WM_SETFONT, reinterpret_cast<WPARAM>(g_paint_font_small), TRUE);
        SendDlgItemMessageA(dialog, ID_BALANCE, WM_SETFONT, reinterpret_cast<WPARAM>(g_paint_font_small), TRUE);
    }
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(g_app_main_icon[0]));
}

void send_text(const std::string &m)
{
    // The length comes from the string and not from strlen, so the closing NUL is sent too.
    net_send(g_net_connection, m.data(), static_cast<int>(m.size()), 0);
}

void command(HWND dialog, int id, int code)
{
    switch (id) {
    // The value 2 is also IDCANCEL, so Esc and the window's close box arrive here as well.
    case ID_CLOSE: EndDialog(dialog, 2); return;
    case ID_AUTHORIZE: {
        const LRESULT entry = SendDlgItemMessageA(dialog, ID_AMOUNTS, CB_GETCURSEL, 0, 0);
        const int amount = plr_purchase_amount(static_cast<int>(entry));
        // With nothing selected CB_GETCURSEL gives -1, for which the amount is -1 and nothing is
        // sent. Entry 4 gives 50. The dialog stays open either way.
        if (amount > 0)
            send_text(plr_purchase_message(amount));
        return;
    }
    case ID_LINES:
        if (code == LBN_SELCHANGE) {
            const LRESULT at = SendDlgItemMessageA(dialog, ID_LINES, LB_GETCURSEL, 0, 0);
            EnableWindow(GetDlgItem(dialog, ID_REFUND), at > 0);
        }
        return;
    case ID_REFUND: {
        const LRESULT at = SendDlgItemMessageA(dialog, ID_LINES, LB_GETCURSEL, 0, 0);
        // No selection (-1) and the first line (0) both become length -1 and are turned away
        // below, as is a failed length query.
        const LRESULT length = at > 0 ? SendDlgItemMessageA(dialog, ID_LINES, LB_GETTEXTLEN, at, 0) : -1;
        if (length < 0 || length > PLR_TRANSACTION_LINE_MAX)
            return;
        // LB_GETTEXTLEN does not count the NUL that LB_GETTEXT writes, so the buffer has one byte
        // more; the resize afterwards drops it again.
        std::string line(static_cast<size_t>(length) + 1, '\0');
        SendDlgItemMessageA(dialog, ID_LINES, LB_GETTEXT, at, reinterpret_cast<LPARAM>(&line[0]));
        line.resize(static_cast<size_t>(length));
        send_text(std::string("\x0fy\x06") + line + '\0');
        return;
    }
    case ID_HELP: {
        char url[CFG_HELP_SITE_SIZE + 64];
        snprintf(url, sizeof url, "%s/help/%d/vrxaccount.html", g_cfg_help_site, g_app_help_language);
        app_shell_open_url(dialog, url);
        return;
    }
    default: return;
    }
}

} // namespace

void plr_paint_dollar(HWND dialog, int x, int y)
{
    // BeginPaint and EndPaint run even without a picture, because they validate the window;
    // otherwise Windows would keep sending WM_PAINT.
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    if (g_app_bmp_dollar) {
        // The picture's magenta is its background: the dialog's shows there.
        PaintMemoryDc picture(dc, g_app_bmp_dollar);
        GdiTransparentBlt(dc, x, y, 25, 26, picture.get(), 0, 0, 25, 26, RGB(255, 0, 255));
    }
    EndPaint(dialog, &ps);
}

INT_PTR CALLBACK plr_vrxdollars_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_dialog(dialog); return TRUE;
    case WM_PAINT: plr_paint_dollar(dialog, 5, 5); return TRUE;
    case WM_COMMAND: command(dialog, LOWORD(wparam), HIWORD(wparam)); return TRUE;
    // Clearing the handle makes the next account message open a new dialog instead of filling a
    // destroyed one.
    case WM_DESTROY: g_plr_vrxdollars_dialog = nullptr; return FALSE;
    default: return FALSE;
    }
}

void plr_show_vrxdollars_dialog(HWND owner, const char *message)
{
    g_account_message = message;
    // A second message can arrive while the modal dialog runs its own message loop. It then
    // refills the open window and returns, so that no second dialog is stacked on it.
    if (g_plr_vrxdollars_dialog && IsWindow(g_plr_vrxdollars_dialog)) {
        fill(g_plr_vrxdollars_dialog);
        g_account_message = nullptr;
        return;
    }
    // Returns only once the dialog has ended. The message is needed just for the first fill, so a
    // nested call may already have reset the pointer by then.
    app_dialog_box(GetModuleHandleA(nullptr), "VRXDOLLARS", owner ? owner : g_tbl_main_window,
                   plr_vrxdollars_dlgproc, 0);
    g_account_message = nullptr;
}
