// The chat side's answers to the lobby's clicks: the broadcast seat
// profile dialog "VGPROFILE" of the operated table. Its profile file
// "players\<name on screen>.txt" is named only by a plain name (letters,
// digits, '_' and '-'), the same check the sending side reads it back with.
#include "community/plr_lobby_actions.h"
#include "community/plr_dialog_text_win.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_files.h"
#include "core/app_globals.h"
#include "core/app_place.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/net_table_messages.h"
#include "core/net_table_senders.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_language.h"
#include "settings/cfg_language_win.h"

HWND g_plr_vgprofile_dialog;

namespace {

enum { ID_SCREEN_NAME = 1199, ID_REAL_NAME = 1201, ID_EMAIL = 1202, ID_COUNTRY = 1230, ID_INFO = 1232 };

// The seat being edited, 1 to 4. plr_show_vgprofile_dialog sets it before the dialog opens, and
// the functions below use it as an array index without checking it again.
int g_vg_seat;

// The open or closed room as an index, 0 or 1, into the broadcast arrays.
int room()
{
    return g_tbl_closed_room ? 1 : 0;
}

// Gives a buffer of SRV_BROADCAST_NAME_SIZE bytes that the caller may write to: the seat's own
// name in the current segment or, when the segment is out of range, a static spare one emptied on
// every call, so a name written there does not last.
char *screen_name()
{
    const int segment = g_srv_broadcast_segment;
    static char none[SRV_BROADCAST_NAME_SIZE];
    if (segment < 0 || segment >= SRV_BROADCAST_CHANNELS) {
        none[0] = 0;
        return none;
    }
    return g_srv_broadcast_seat_names[segment][room()][g_vg_seat];
}

void init_dialog(HWND dialog)
{
    g_plr_vgprofile_dialog = dialog;
    app_centre_on_owner(dialog);
    const int r = room(), s = g_vg_seat;
    SendDlgItemMessageA(dialog, ID_SCREEN_NAME, EM_LIMITTEXT, SRV_BROADCAST_NAME_SIZE - 1, 0);
    SendDlgItemMessageA(dialog, ID_REAL_NAME, EM_LIMITTEXT, 30, 0);
    SendDlgItemMessageA(dialog, ID_EMAIL, EM_LIMITTEXT, 40, 0);
    SendDlgItemMessageA(dialog, ID_INFO, EM_LIMITTEXT, 100, 0);
    SetDlgItemTextA(dialog, ID_SCREEN_NAME, screen_name());
    SetDlgItemTextA(dialog, ID_REAL_NAME, g_srv_broadcast_text30[r][s]);
    SetDlgItemTextA(dialog, ID_EMAIL, g_srv_broadcast_text40[r][s]);
    SetDlgItemTextA(dialog, ID_INFO, g_srv_broadcast_info[r][s]);
    HWND countries = GetDlgItem(dialog, ID_COUNTRY);
    // The last entry of the country table is not offered: a count of 5 gives 4 choices, 0 to 3.
    // take_values must use the same limit.
    const int offered = g_cfg_country_count > 1 ? g_cfg_country_count - 1 : 0;
    for (int i = 0; i < offered; ++i)
        SendMessageA(countries, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g_cfg_country_names[i]));
    // The position in the combo box is also the index into g_cfg_country_names, so the box must
    // keep the order in which the names were added. A value outside the offered range selects -1,
    // which means no selection.
    const int country = g_srv_broadcast_country[r][s];
    SendMessageA(countries, CB_SETCURSEL, country >= 0 && country < offered ? country : -1, 0);
    char format[200] = "", caption[101] = "";
    lang_text("AB057", format, sizeof format);
    const char *arguments[] = {g_app_seat_names[s]};
    // If the text is lacking or the formatting fails, the dialog keeps the caption of its
    // template.
    if (format[0] && lang_format(format, caption, sizeof caption, arguments, 1) >= 0)
        SetWindowTextA(dialog, caption);
    const struct {
        int id;
        const char *key;
    } keys[] = {
        {1468, "AG334"}, {1403, "AG336"}, {1402, "AG337"}, {1400, "AG338"},
        {1404, "AG335"}, {IDOK, "A0001"}, {IDCANCEL, "A0002"},
    };
    for (const auto &k : keys)
        plr_set_key_text(dialog, k.id, k.key);
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(g_app_main_icon[0]));
}

// OK: the values stored, the profile file written; false (an "Error"
// box) when the name cannot be a file name or the file cannot be written.
bool take_values(HWND dialog)
{
    const int r = room(), s = g_vg_seat;
    // Points into the shared names, so reading the edit field below stores the name at the same
    // time; the checks after that work on the stored text.
    char *name = screen_name();
    GetDlgItemTextA(dialog, ID_SCREEN_NAME, name, SRV_BROADCAST_NAME_SIZE);
    GetDlgItemTextA(dialog, ID_REAL_NAME, g_srv_broadcast_text30[r][s], SRV_TEXT30_SIZE);
    GetDlgItemTextA(dialog, ID_EMAIL, g_srv_broadcast_text40[r][s], SRV_TEXT40_SIZE);
    GetDlgItemTextA(dialog, ID_INFO, g_srv_broadcast_info[r][s], 101);
    // CB_GETCURSEL gives CB_ERR, -1, when nothing is chosen. It is stored as it is, and
    // init_dialog turns it back into an empty selection.
    const LRESULT country = SendDlgItemMessageA(dialog, ID_COUNTRY, CB_GETCURSEL, 0, 0);
    g_srv_broadcast_country[r][s] = static_cast<int>(country);
    const int offered = g_cfg_country_count > 1 ? g_cfg_country_count - 1 : 0;
    // No country chosen: the file says so with an empty field.
    const char *country_name = country >= 0 && country < offered ? g_cfg_country_names[country] : "";
    char players[MAX_PATH], path[MAX_PATH] = "";
    const std::string leaf = std::string(name) + ".txt";
    char text[1000] = "";
    // Checked before leaf is joined to a folder: a name with a backslash or a dot would otherwise
    // choose another folder or another ending.
    if (!net_broadcast_profile_name_ok(name, SRV_BROADCAST_NAME_SIZE - 1)) {
        // The box names the rule of this name (letters, digits, '_', '-').
        lang_text("PY005", text, sizeof text);
        app_message_box(dialog, text, "Error", MB_OK);
        return false;
    }
    // The steps stop at the first failure. The "players" folder must already exist; it is not
    // created here, and its absence ends in the error box below.
    bool written = util_join_file_name(players, sizeof players, g_app_folder, "players") &&
                   GetFileAttributesA(players) != INVALID_FILE_ATTRIBUTES &&
                   util_join_file_name(path, sizeof path, players, leaf.c_str());
    if (written) {
        // One line without a line end, in the order real name, e-mail, country, info:
        // "Ann|a@b|Norway|text", or "Ann|a@b||text" without a country.
        const std::string line = std::string(g_srv_broadcast_text30[r][s]) + '|' + g_srv_broadcast_text40[r][s] +
                                 '|' + country_name + '|' + g_srv_broadcast_info[r][s];
        written = app_replace_file(path, line.data(), line.size());
    }
    if (!written) {
        char format[300] = "";
        // The message names the file relative to the program's folder, not by its full path.
        const std::string shown = "players\\" + leaf;
        lang_text("PY006", format, sizeof format);
        lang_format1(format, text, sizeof text, shown.c_str());
        app_message_box(dialog, text, "Error", MB_OK);
    }
    return written;
}

} // namespace

INT_PTR CALLBACK plr_vgprofile_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_dialog(dialog); return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            // When the values are refused the dialog stays open with the typed text, so the user
            // can correct it.
            if (take_values(dialog))
                EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY: g_plr_vgprofile_dialog = nullptr; return FALSE;
    default: return FALSE;
    }
}

int plr_show_vgprofile_dialog(int seat)
{
    // Another seat number opens nothing and looks to the caller like a cancelled dialog; this
    // check is what keeps g_vg_seat in range.
    if (seat < 1 || seat > 4)
        return IDCANCEL;
    g_vg_seat = seat;
    const INT_PTR result = app_dialog_box(GetModuleHandleA(nullptr), "VGPROFILE", g_tbl_main_window,
                                          plr_vgprofile_dlgproc, 0);
    // By now the values are stored and the file is written, so answering No merely leaves the
    // players unsent. The result stays IDOK either way.
    if (result == IDOK) {
        char text[1000] = "";
        lang_text("AE038", text, sizeof text);
        if (app_message_box(g_tbl_main_window, text, "Message", MB_YESNO | MB_ICONQUESTION) == IDYES)
            net_send_broadcast_players();
    }
    return static_cast<int>(result);
}
