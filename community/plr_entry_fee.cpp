// The entry fee of the user's tables (plr_entry_fee.h): the "ENTRYFEE"
// dialog of the table options. At a table the fee goes to the server at
// once; away from one it waits for the next table the user creates.
#include "community/plr_entry_fee.h"
#include "community/plr_dialog_text_win.h"

#include <cstdio>
#include <string>

#include "bidding/robot_services.h"
#include "community/plr_account.h"
#include "community/plr_currency_rules.h"
#include "core/app_globals.h"
#include "core/app_place.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tourney/trn_services.h"

int g_plr_entry_fee;
char g_plr_entry_fee_event[PLR_ENTRY_FEE_CODE_SIZE];
char g_plr_entry_fee_org[PLR_ENTRY_FEE_CODE_SIZE];
HWND g_plr_entryfee_dialog;

namespace {

// The first four ids are controls of the ENTRYFEE dialog; ID_OPTIONS_FEE is looked up in
// g_setup_options_dialog instead.
enum { ID_FEE = 1472, ID_ORG = 1067, ID_EVENT = 1068, ID_HELP = 1071, ID_OPTIONS_FEE = 1382 };

// The own table's record, null away from a table.
const TableRecord *own_table()
{
    // Player 0 counts as having no own player, and the upper bound keeps the index inside
    // g_srv_player_table.
    const int own = g_net_own_player;
    return own > 0 && own < SRV_PLAYER_COUNT ? g_srv_player_table[own] : nullptr;
}

void init_dialog(HWND dialog)
{
    // Two globals hold the handle while the dialog is open; WM_DESTROY clears both, the second one
    // provided it still names this dialog.
    g_plr_entryfee_dialog = g_trn_entry_fee_dialog = dialog;
    app_centre_on_owner(dialog);
    SendDlgItemMessageA(dialog, ID_FEE, EM_LIMITTEXT, 5, 0);
    SendDlgItemMessageA(dialog, ID_ORG, EM_LIMITTEXT, 4, 0);
    SendDlgItemMessageA(dialog, ID_EVENT, EM_LIMITTEXT, 4, 0);
    char fee[16];
    // At a table the fields show what the table record carries; the stored fee and codes are shown
    // when there is no table.
    if (const TableRecord *table = own_table()) {
        snprintf(fee, sizeof fee, "%i", table->stake);
        SetDlgItemTextA(dialog, ID_EVENT, table->code_a);
        SetDlgItemTextA(dialog, ID_ORG, table->code_b);
    } else {
        snprintf(fee, sizeof fee, "%i", g_plr_entry_fee);
        SetDlgItemTextA(dialog, ID_EVENT, g_plr_entry_fee_event);
        SetDlgItemTextA(dialog, ID_ORG, g_plr_entry_fee_org);
    }
    SetDlgItemTextA(dialog, ID_FEE, fee);
    const struct {
        int id;
        const char *key;
    } keys[] = {
        {0, "AB110"},     {1470, "AC343"},      {1471, "AB111"}, {1473, "AB112"},
        {IDOK, "A0001"},  {IDCANCEL, "A0002"},  {ID_HELP, "A0005"},
    };
    for (const auto &k : keys)
        plr_set_key_text(dialog, k.id, k.key);
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(g_app_main_icon[0]));
}

// Stores the three fields first and then, at a table, builds the server message from the stored
// values, so the same fee and codes also stay for a later table.
void take_values(HWND dialog)
{
    // One buffer serves the three fields in turn; its 9 bytes match PLR_ENTRY_FEE_CODE_SIZE, so a
    // code read here fits its global whole.
    char typed[9] = "";
    GetDlgItemTextA(dialog, ID_FEE, typed, sizeof typed);
    g_plr_entry_fee = plr_entry_fee_value(typed);
    GetDlgItemTextA(dialog, ID_ORG, typed, sizeof typed);
    util_copy_text(g_plr_entry_fee_org, sizeof g_plr_entry_fee_org, typed);
    GetDlgItemTextA(dialog, ID_EVENT, typed, sizeof typed);
    util_copy_text(g_plr_entry_fee_event, sizeof g_plr_entry_fee_event, typed);
    if (own_table()) {
        const std::string m = plr_entry_fee_message(g_plr_entry_fee, g_plr_entry_fee_event, g_plr_entry_fee_org);
        net_send(g_net_connection, m.data(), static_cast<int>(m.size()), 0);
        // With the fee sent, the options dialog's fee control is greyed. The handle is tested with
        // IsWindow too, as a non-null one may belong to a window already destroyed.
        if (g_setup_options_dialog && IsWindow(g_setup_options_dialog))
            EnableWindow(GetDlgItem(g_setup_options_dialog, ID_OPTIONS_FEE), FALSE);
    }
}

} // namespace

INT_PTR CALLBACK plr_entryfee_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_dialog(dialog); return TRUE;
    // TRUE tells the dialog manager that the painting is done, so plr_paint_dollar has to validate
    // the update region itself.
    case WM_PAINT: plr_paint_dollar(dialog, 10, 10); return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
            take_values(dialog);
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case ID_HELP: {
            // The 64 extra bytes hold the fixed part of the address: "/help/" is 6, a number at
            // most 11, "/paytable.html" 14, with the NUL 32 in all.
            char url[CFG_HELP_SITE_SIZE + 64];
            snprintf(url, sizeof url, "%s/help/%d/paytable.html", g_cfg_help_site, g_app_help_language);
            app_shell_open_url(dialog, url);
            return TRUE;
        }
        default: return FALSE;
        }
    case WM_DESTROY:
        g_plr_entryfee_dialog = nullptr;
        if (g_trn_entry_fee_dialog == dialog)
            g_trn_entry_fee_dialog = nullptr;
        return FALSE;
    default: return FALSE;
    }
}

void plr_show_entry_fee_dialog(HWND owner)
{
    app_dialog_box(GetModuleHandleA(nullptr), "ENTRYFEE", owner, plr_entryfee_dlgproc, 0);
}
