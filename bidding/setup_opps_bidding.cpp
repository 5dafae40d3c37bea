// The opponents' bidding dialog "OPPSBIDDING" (setup_opps_bidding.h): the
// host of a partnership-bidding table chooses how East and West call, the
// dealer side, and in the programmed mode which calls they may make. A
// guest at the table sees the host's choices read-only. OK stores the
// choices; a changed mode asks the main window for a new deal.
#include "bidding/setup_opps_bidding.h"

#include <cstring>

#include <cstdio>
#include <string>

#include "bidding/robot_services.h"
#include "bidding/setup_opps_world.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/util_safety.h"

const int g_setup_opps_list_items[SETUP_OPPS_LISTS] = {SETUP_OPPS_OPENING_ITEMS, 4, 13, 9, 14};
int g_setup_opps_dealer;
HWND g_setup_opps_dialog;

namespace {

// The list of each row of g_setup_programmed_bidding.
const int k_lists[SETUP_OPPS_LISTS] = {SETUP_OPPS_OPENING, SETUP_OPPS_POSITIONS,
                                       SETUP_OPPS_RESPONDER, SETUP_OPPS_OVERCALLER,
                                       SETUP_OPPS_ADVANCER};
// The mode radios by mode 0..3, the dealer radios by dealer 0, 2, 4.
const int k_mode_radios[4] = {SETUP_OPPS_PASS, SETUP_OPPS_HOST, SETUP_OPPS_PROGRAMMED,
                              SETUP_OPPS_ROBOT};
const int k_dealer_radios[3] = {SETUP_OPPS_DEALER_NS, SETUP_OPPS_DEALER_WEST,
                                SETUP_OPPS_DEALER_EAST};

// The items of rows 1 to 4 by catalogue key.
const char *const k_positions[] = {"AG217", "AG218", "AG219", "AG220"};
const char *const k_responder[] = {"AG222", "AG223", "AG224", "AG225", "AG226", "AG227", "AG228",
                                   "AG229", "AG230", "AG231", "AG232", "AG233", "AG234"};
const char *const k_overcaller[] = {"AG222", "AG223", "AG235", "AG236", "AG237",
                                    "AG238", "AG239", "AG233", "AG234"};
const char *const k_advancer[] = {"AG222", "AG223", "AG224", "AG225", "AG226",
                                  "AG227", "AG228", "AG229", "AG230", "AG231",
                                  "AG232", "AG233", "AG234", "AG242"};

// The catalogue's text, or the key itself where the catalogue lacks it.
std::string text_of(const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        return text;
    return key;
}

void set_text(HWND dialog, int control, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetDlgItemTextA(dialog, control, text);
}

bool checked(HWND dialog, int control)
{
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

void enable(HWND dialog, int control, bool on)
{
    EnableWindow(GetDlgItem(dialog, control), on ? TRUE : FALSE);
}

// The user may change the choices: away from a table (setting up a new
// one), or hosting the table he is at.
bool may_change()
{
    return g_lobby_view != -4 || g_setup_opps_world.hosts_table();
}

// Clear and the five lists: usable exactly while "programmed" is chosen.
void enable_programmed(HWND dialog, bool on)
{
    enable(dialog, SETUP_OPPS_CLEAR, on);
    for (int list : k_lists)
        enable(dialog, list, on);
}

// The strain letters of the opening bids, clubs to notrump: fixed for
// Japanese, else the first letters of the suits' names and the first two of
// notrump's in the user's language.
void strain_letters(char letters[5][3])
{
    static const char *const fixed[5] = {"C", "D", "H", "S", "NT"};
    static const char *const keys[5] = {"A0026", "A0024", "A0022", "A0020", "A0019"};
    for (int s = 0; s < 5; s++) {
        util_copy_text(letters[s], 3, fixed[s]);
        if (g_lang_ui_language == 12)
            continue;
        char name[LANG_SCRATCH_SIZE] = "";
        if (lang_text(keys[s], name, sizeof name) < 0 || !name[0])
            continue;
        letters[s][0] = name[0];
        letters[s][1] = s == 4 && name[1] ? name[1] : 0;
        letters[s][2] = 0;
        // The names are words ("club"); a bid shows its strain in capitals.
        CharUpperBuffA(letters[s], (DWORD)strlen(letters[s]));
    }
}

void fill_list(HWND dialog, int list, const char *const *keys, int count)
{
    for (int i = 0; i < count; i++)
        SendDlgItemMessageA(dialog, list, LB_ADDSTRING, 0, (LPARAM)text_of(keys[i]).c_str());
}

// "Pass", then the opening bids one club to four spades ("%s %i%c" with the
// strain's letter, notrump's second letter after it; no four notrump).
void fill_opening_list(HWND dialog)
{
    SendDlgItemMessageA(dialog, SETUP_OPPS_OPENING, LB_ADDSTRING, 0, (LPARAM) "Pass");
    char letters[5][3];
    strain_letters(letters);
    const std::string open = text_of("AG216");
    for (int level = 1; level <= 4; level++) {
        for (int s = 0; s < 5; s++) {
            if (level == 4 && s == 4)
                continue;
            char item[LANG_SCRATCH_SIZE + 16];
            snprintf(item, sizeof item, "%s %i%c%s", open.c_str(), level, letters[s][0],
                     letters[s][0] ? letters[s] + 1 : "");
            SendDlgItemMessageA(dialog, SETUP_OPPS_OPENING, LB_ADDSTRING, 0, (LPARAM)item);
        }
    }
}

void init_dialog(HWND dialog)
{
    g_setup_opps_dialog = dialog;
    const int dealer = g_setup_opps_dealer == 2 ? 1 : g_setup_opps_dealer == 4 ? 2 : 0;
    CheckRadioButton(dialog, SETUP_OPPS_DEALER_NS, SETUP_OPPS_DEALER_EAST, k_dealer_radios[dealer]);
    const int mode = g_setup_opps_bidding;
    // A stored robot mode shows no mode at all while the server allows no
    // robots: the robot radio cannot be chosen then.
    if (mode >= 0 && mode <= 2)
        CheckDlgButton(dialog, k_mode_radios[mode], BST_CHECKED);
    else if (mode == 3 && g_srv_robots_enabled)
        CheckDlgButton(dialog, SETUP_OPPS_ROBOT, BST_CHECKED);
    const bool changeable = may_change();
    for (int radio : k_mode_radios)
        enable(dialog, radio, changeable);
    for (int radio : k_dealer_radios)
        enable(dialog, radio, changeable);
    if (!g_srv_robots_enabled)
        enable(dialog, SETUP_OPPS_ROBOT, false);
    setup_opps_texts(dialog);
    enable_programmed(dialog, mode == 2 && changeable);
    g_setup_opps_world.set_dialog_font(dialog);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

// Clear: "Pass" alone in every list, every position allowed to open.
void clear_lists(HWND dialog)
{
    for (int row = 0; row < SETUP_OPPS_LISTS; row++) {
        const int count = (int)SendDlgItemMessageA(dialog, k_lists[row], LB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; i++)
            SendDlgItemMessageA(dialog, k_lists[row], LB_SETSEL, row == 1 || i == 0, i);
    }
}

void take_choices(HWND dialog)
{
    for (int row = 0; row < SETUP_OPPS_LISTS; row++) {
        for (int i = 0; i < g_setup_opps_list_items[row]; i++) {
            const LRESULT on = SendDlgItemMessageA(dialog, k_lists[row], LB_GETSEL, i, 0);
            g_setup_programmed_bidding[row][i] = on > 0 ? 1 : 0;
        }
    }
    g_setup_opps_dealer = checked(dialog, SETUP_OPPS_DEALER_WEST)   ? 2
                          : checked(dialog, SETUP_OPPS_DEALER_EAST) ? 4
                                                                    : 0;
    const int before = g_setup_opps_bidding;
    // No mode checked is a stored robot mode the server no longer allows:
    // it stays as it was rather than turning into the programmed calls
    // (and a new deal) the user never chose.
    g_setup_opps_bidding = checked(dialog, SETUP_OPPS_PASS)         ? 0
                           : checked(dialog, SETUP_OPPS_HOST)       ? 1
                           : checked(dialog, SETUP_OPPS_ROBOT)      ? 3
                           : checked(dialog, SETUP_OPPS_PROGRAMMED) ? 2
                                                                    : before;
    EndDialog(dialog, IDOK);
    // A new mode deals a new board for the table the user hosts.
    if (g_setup_opps_bidding != before && g_setup_opps_world.hosts_table() && g_tbl_main_window)
        PostMessageA(g_tbl_main_window, WM_COMMAND, CMD_REDEAL, 0);
}

void open_help(HWND dialog)
{
    const char *site = g_setup_opps_world.help_site();
    std::string address = site ? site : "";
    char tail[64];
    snprintf(tail, sizeof tail, "/help/%d/oppsbidding.html", g_app_help_language);
    address += tail;
    // The site's base is a setting: the whole link passes the check first.
    char url[1024];
    if (util_check_url(address.c_str(), url, sizeof url))
        app_shell_execute(dialog, "open", url, "", "", SW_SHOW);
}

} // namespace

void setup_opps_texts(HWND dialog)
{
    const struct {
        int control;
        const char *key;
    } texts[] = {
        {SETUP_OPPS_PASS, "AG212"},
        {SETUP_OPPS_HOST, "AG213"},
        {SETUP_OPPS_PROGRAMMED, "AG214"},
        {SETUP_OPPS_MODE_GROUP, "AG211"},
        {SETUP_OPPS_OPENER_GROUP, "AG215"},
        {SETUP_OPPS_RESPONDER_GROUP, "AG221"},
        {SETUP_OPPS_OVERCALLER_GROUP, "AG248"},
        {SETUP_OPPS_ADVANCER_GROUP, "AG249"},
        {SETUP_OPPS_DEALER_GROUP, "AG205"},
        {IDOK, "A0001"},
        {IDCANCEL, "A0002"},
        {SETUP_OPPS_CLEAR, "AD008"},
        {SETUP_OPPS_HELP, "A0005"},
    };
    for (const auto &t : texts)
        set_text(dialog, t.control, t.key);
    char caption[LANG_SCRATCH_SIZE] = "";
    if (lang_text("AG204", caption, sizeof caption) >= 0 && caption[0])
        SetWindowTextA(dialog, caption);

    char north_south[64];
    snprintf(north_south, sizeof north_south, "%s/%s", g_setup_opps_world.seat_name(3),
             g_setup_opps_world.seat_name(1));
    SetDlgItemTextA(dialog, SETUP_OPPS_DEALER_NS, north_south);
    SetDlgItemTextA(dialog, SETUP_OPPS_DEALER_WEST, g_setup_opps_world.seat_name(2));
    SetDlgItemTextA(dialog, SETUP_OPPS_DEALER_EAST, g_setup_opps_world.seat_name(4));

    for (int list : k_lists)
        SendDlgItemMessageA(dialog, list, LB_RESETCONTENT, 0, 0);
    fill_opening_list(dialog);
    fill_list(dialog, SETUP_OPPS_POSITIONS, k_positions, 4);
    fill_list(dialog, SETUP_OPPS_RESPONDER, k_responder, 13);
    fill_list(dialog, SETUP_OPPS_OVERCALLER, k_overcaller, 9);
    fill_list(dialog, SETUP_OPPS_ADVANCER, k_advancer, 14);
    for (int row = 0; row < SETUP_OPPS_LISTS; row++)
        for (int i = 0; i < g_setup_opps_list_items[row]; i++)
            SendDlgItemMessageA(dialog, k_lists[row], LB_SETSEL,
                                g_setup_programmed_bidding[row][i] ? TRUE : FALSE, i);
}

void setup_opps_command(HWND dialog, int control, int notification)
{
    switch (control) {
    case SETUP_OPPS_PASS:
    case SETUP_OPPS_HOST:
    case SETUP_OPPS_PROGRAMMED:
    case SETUP_OPPS_ROBOT:
        if (notification == BN_CLICKED)
            enable_programmed(dialog, checked(dialog, SETUP_OPPS_PROGRAMMED));
        return;
    case SETUP_OPPS_CLEAR: clear_lists(dialog); return;
    case IDOK: take_choices(dialog); return;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return;
    case SETUP_OPPS_HELP: open_help(dialog); return;
    }
}

INT_PTR CALLBACK setup_opps_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_dialog(dialog); return TRUE;
    case WM_COMMAND: setup_opps_command(dialog, LOWORD(wparam), HIWORD(wparam)); return TRUE;
    case WM_DESTROY: g_setup_opps_dialog = nullptr; return FALSE;
    }
    return FALSE;
}

void setup_open_opps_bidding(HWND owner)
{
    app_dialog_box(g_app_instance, "OPPSBIDDING", owner, setup_opps_dlgproc, 0);
}
