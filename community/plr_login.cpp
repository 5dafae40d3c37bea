// The LOGIN dialog. It only fills the session globals and returns: the
// connect and the login message belong to the session code. Names are
// trimmed; a name ending in '|' starts the session log without asking.
#include "community/plr_login.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_place.h"
#include "core/app_platform.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/paint_dc.h"
#include "core/upg_version.h"
#include "settings/cfg_login.h"
#include "settings/cfg_startup.h"

// Runs the login dialog as a form over the session globals: opening it copies the stored name,
// password and switches into the controls, and OK or Register copies them back. OK closes the
// dialog once a name and a password are present, while Register hands over to the profile editor
// and leaves the dialog open. Painting draws the logo and the version text. Separately, one
// function builds a category request for the server's store and sends it over the shared
// connection.
HWND g_plr_login_dialog;
// While this is 4, a login dialog that opens goes straight on to registration; an accepted OK sets
// it back to 0.
int g_net_login_refusal;

namespace {

// The control keeps the text of its dialog template when lang_text reports failure or gives an
// empty text.
void set_text(HWND dialog, int id, const char *key)
{
    char text[1000] = "";
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetDlgItemTextA(dialog, id, text);
}

void warn(HWND dialog, const char *key)
{
    char text[1000] = "";
    lang_text(key, text, sizeof text);
    app_message_box(dialog, text, "Message", MB_OK | MB_ICONWARNING);
}

void init_dialog(HWND dialog)
{
    SendDlgItemMessageA(dialog, PLR_LOGIN_NAME, EM_LIMITTEXT, 10, 0);
    SendDlgItemMessageA(dialog, PLR_LOGIN_PASSWORD, EM_LIMITTEXT, 10, 0);
    SetDlgItemTextA(dialog, PLR_LOGIN_NAME, g_cfg_login_name);
    SetDlgItemTextA(dialog, PLR_LOGIN_PASSWORD, g_cfg_login_password);
    CheckDlgButton(dialog, PLR_LOGIN_INVISIBLE, g_plr_login_invisible ? BST_CHECKED : 0);
    CheckDlgButton(dialog, PLR_LOGIN_REMEMBER, g_cfg_remember_login ? BST_CHECKED : 0);
    app_centre_on_owner(dialog);
    g_plr_login_dialog = dialog;
    // Posted, not sent: the command is handled after WM_INITDIALOG has returned, so the texts
    // below are in place before the profile editor opens.
    if (g_net_login_refusal == 4)
        PostMessageA(dialog, WM_COMMAND, PLR_LOGIN_REGISTER, 0);
    static const struct {
        int id;
        const char *key;
    } texts[] = {
        {PLR_LOGIN_INVISIBLE, "A0200"}, {PLR_LOGIN_REMEMBER, "A0201"}, {IDOK, "A0202"},
        {PLR_LOGIN_REGISTER, "A0214"},  {PLR_LOGIN_OPEN, "A0101"},     {PLR_LOGIN_HELP, "A0005"},
        {IDCANCEL, "A0002"},            {1130, "AB000"},               {1131, "AB001"},
        {1532, "A0212"},                {1534, "A0213"},               {1018, "A0215"},
        {1533, "A0203"},
    };
    for (auto &t : texts)
        set_text(dialog, t.id, t.key);
    char format[51] = "", service[51] = "", caption[1000] = "";
    lang_text("A0100", format, sizeof format);
    lang_text("A0000", service, sizeof service);
    const char *arguments[] = {service};
    // Without a usable format the title of the dialog template stays.
    if (format[0] && lang_format(format, caption, sizeof caption, arguments, 1) >= 0)
        SetWindowTextA(dialog, caption);
    BringWindowToTop(dialog);
}

// Takes the fields over; false when the dialog must stay open. Register
// opens the new member's profile, which ends this dialog itself when the
// user completes it.
bool take_fields(HWND dialog, int command)
{
    char typed[16] = "";
    // Reads at most 10 characters and the NUL, the same limit init_dialog sets on the edits. The
    // globals are overwritten before the checks below, so a refused OK still leaves the typed
    // values in them.
    GetDlgItemTextA(dialog, PLR_LOGIN_NAME, typed, 11);
    plr_trim_login_name(typed, g_cfg_login_name, sizeof g_cfg_login_name);
    GetDlgItemTextA(dialog, PLR_LOGIN_PASSWORD, g_cfg_login_password, 11);
    g_plr_login_invisible = IsDlgButtonChecked(dialog, PLR_LOGIN_INVISIBLE) == BST_CHECKED;
    g_cfg_remember_login = IsDlgButtonChecked(dialog, PLR_LOGIN_REMEMBER) == BST_CHECKED;
    // Comes before the checks because a new member may register with name and password still
    // empty.
    if (command == PLR_LOGIN_REGISTER) {
        plr_edit_member_profile(0);
        return false;
    }
    if (!g_cfg_login_name[0]) {
        warn(dialog, "AE039");
        return false;
    }
    if (!g_cfg_login_password[0]) {
        warn(dialog, "AE042");
        return false;
    }
    size_t length = strlen(g_cfg_login_name);
    // The mark is cut off so that it does not become part of the login name: "ann|" logs in as
    // "ann". The log state is set before SendMessageA because that call runs the command before it
    // returns.
    if (g_cfg_login_name[length - 1] == '|') {
        g_cfg_login_name[length - 1] = 0;
        g_tbl_session_log_state = -1;
        if (g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_COMMAND, PLR_CMD_SESSION_LOG, 0);
    }
    g_net_login_refusal = 0;
    return true;
}

} // namespace

// Blanks inside the name stay: "  ann b " becomes "ann b". Only the space character counts, not a
// TAB. A name of blanks alone gives an empty string, which take_fields then refuses. The result is
// cut to size - 1 characters, and typed and name must not overlap.
void plr_trim_login_name(const char *typed, char *name, int size)
{
    const char *start = typed;
    while (*start == ' ')
        start++;
    size_t length = strlen(start);
    while (length > 0 && start[length - 1] == ' ')
        length--;
    snprintf(name, (size_t)size, "%.*s", (int)length, start);
}

// The logo centred at the top and the version text ending 348 pixels right
// of the logo's left edge.
static void paint_logo(HWND dialog)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    RECT client;
    GetClientRect(dialog, &client);
    // In a client area 600 pixels wide the logo starts at 86, and the version text, aligned right,
    // ends at 434.
    int left = (client.right - 428) / 2;
    if (g_app_bmp_loginlogo) {
        PaintMemoryDc logo(dc, g_app_bmp_loginlogo);
        BitBlt(dc, left, 5, 428, 164, logo.get(), 0, 0, SRCCOPY);
    }
    char format[31] = "", text[51] = "";
    lang_text("AA000", format, sizeof format);
    const char *arguments[] = {upg_version_text()};
    if (format[0] && lang_format(format, text, sizeof text, arguments, 1) >= 0) {
        HGDIOBJ old = SelectObject(dc, g_tbl_font_text ? g_tbl_font_text
                                                       : (HFONT)GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        SetTextAlign(dc, TA_RIGHT | TA_TOP);
        TextOutA(dc, left + 348, 72, text, (int)strlen(text));
        SelectObject(dc, old);
    }
    EndPaint(dialog, &ps);
}

// Returning FALSE leaves a message to the default dialog handling. OK and Register share one path,
// and take_fields decides whether the dialog ends.
INT_PTR CALLBACK plr_login_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        init_dialog(dialog);
        return TRUE;
    case WM_PAINT:
        paint_logo(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
        case PLR_LOGIN_REGISTER:
            if (take_fields(dialog, LOWORD(wparam)))
                EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        case PLR_LOGIN_HELP:
            if (g_tbl_main_window)
                SendMessageA(g_tbl_main_window, WM_COMMAND, PLR_CMD_HELP, 0);
            return TRUE;
        case PLR_LOGIN_OPEN:
            // The dialog ends with the same IDCANCEL as a plain cancel, so this value is what
            // tells the two apart.
            g_tbl_start_choice = 107;
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        g_plr_login_dialog = nullptr;
        return FALSE;
    }
    return FALSE;
}

// Builds 15, 't', 4, then flag, owner and category separated by TABs; a null flag or owner travels
// as an empty field. Flag "1", owner "ann" and category "x" give 10 bytes, sent as 11 because the
// closing NUL is counted. A TAB in the category would read as one more field, hence the refusal.
int plr_store_request_category(const char *owner, const char *category, const char *flag)
{
    if (!category || !category[0] || strchr(category, '\t'))
        return -1;
    std::string m = "\x0f" "t\x04";
    m += flag ? flag : "";
    m += '\t';
    m += owner ? owner : "";
    m += '\t';
    m += category;
    net_send(g_net_connection, m.c_str(), (int)m.size() + 1, 0);
    return 0;
}
