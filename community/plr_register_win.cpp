// The member profile dialogs: "NEWUSER" registers a new member from the
// LOGIN dialog's Register and ends the login with it (the session code then
// sends the registration login); "MODUSER" edits the own profile during a
// session, with the chat, logging and kibitzing switches, and sends the
// account update only when something the server keeps has changed.
//
// The passwords typed here go only into the login and the account update;
// the dialog's password fields and every copy are wiped when it closes.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "community/chat_services.h"
#include "community/plr_dialog_text_win.h"
#include "community/plr_account.h"
#include "community/plr_login.h"
#include "community/plr_member_services.h"
#include "community/plr_register.h"

#include "community/plr_frenemies.h"
#include "community/plr_register_rules.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_place.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/records/plr_robot_names.h"
#include "movie/deal_chat_log.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_login.h"
#include "settings/cfg_options_pages.h"
#include "settings/cfg_options_sheet.h"
#include "settings/cfg_profile_messages.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_table_pages_world.h"

// Runs the member profile dialog and carries its result to the login or the server.
// plr_edit_member_profile records the old values in a Remembered, sets g_plr_profile_modify, which
// the other functions read to tell the two dialogs apart, and opens the dialog. init_dialog fills
// the controls, and OK runs take_entries, which moves them into g_plr_profile_entry and the login
// settings once plr_member_check finds nothing. After the dialog has ended, a registration closes
// the LOGIN dialog as well, while otherwise send_changes compares the new values with the
// Remembered ones.
int g_plr_profile_modify;
// Cleared at the start of each OK and set only after NEWUSER has ended with IDOK over the LOGIN
// dialog, so a refused entry or an edited profile leaves it 0.
int g_plr_register_login;

namespace {

// The five kibitz radio buttons must stay one run, 1265 to 1269, because CheckRadioButton clears
// the whole range it is given; the partner box, 1270, lies just outside it.
enum {
    ID_NAME = 1199, ID_PASSWORD = 1198, ID_CONFIRM = 1200, ID_REAL_NAME = 1201, ID_EMAIL = 1202,
    ID_COUNTRY = 1230, ID_LEVEL = 1235, ID_INFO = 1232, ID_VISIBLE = 1231, ID_REMEMBER = 1535,
    ID_INVISIBLE = 1239, ID_BRB = 1240, ID_SEEKING = 1241, ID_REMEMBER_FILTERS = 1236,
    ID_FROM_LOBBY = 1255, ID_FROM_ENEMIES = 1256, ID_IGNORE_ALL = 1264, ID_LOG_ALL_CHAT = 1261,
    ID_DELETE_CHAT_LOG = 1262, ID_LOG_PLAYING = 1257, ID_LOG_KIBITZING = 1258, ID_LOG_VUGRAPH = 1259,
    ID_DELETE_LOGS = 1142, ID_ACCOUNT = 1073, ID_FRIENDS = 1072, ID_KIBITZ_NORTH = 1265,
    ID_KIBITZ_SOUTH = 1266, ID_KIBITZ_EAST = 1267, ID_KIBITZ_WEST = 1268, ID_KIBITZ_ALL = 1269,
    ID_KIBITZ_PARTNER = 1270, ID_HELP = 1071,
};

// Pairs a control with the language table key of its text; k_kibitz_order uses only the id and
// leaves the key null.
struct ControlKey {
    int id;
    const char *key;
};

const ControlKey k_common_keys[] = {
    {ID_VISIBLE, "AB011"}, {1399, "AB000"}, {1233, "AB001"}, {1234, "AB002"}, {1403, "AB003"},
    {1402, "AB004"},       {1400, "AB005"}, {1401, "AB006"}, {1404, "AB007"}, {IDOK, "A0001"},
    {IDCANCEL, "A0002"},   {ID_HELP, "A0005"},
};
const ControlKey k_modify_keys[] = {
    {ID_INVISIBLE, "AB008"},     {ID_BRB, "AB009"},           {ID_SEEKING, "C0506"},
    {ID_REMEMBER_FILTERS, "AB010"}, {1405, "AB012"},          {ID_FROM_LOBBY, "AB013"},
    {ID_FROM_ENEMIES, "AB014"},  {ID_IGNORE_ALL, "AB015"},    {1263, "AB016"},
    {ID_LOG_ALL_CHAT, "AB017"},  {ID_DELETE_CHAT_LOG, "AB018"}, {1406, "AB019"},
    {ID_LOG_PLAYING, "AB020"},   {ID_LOG_KIBITZING, "AB021"}, {ID_LOG_VUGRAPH, "AB022"},
    {ID_DELETE_LOGS, "AB023"},   {ID_ACCOUNT, "AB024"},       {ID_FRIENDS, "AB025"},
    {1407, "AB026"},             {ID_KIBITZ_NORTH, "AB027"},  {ID_KIBITZ_SOUTH, "AB028"},
    {ID_KIBITZ_EAST, "AB029"},   {ID_KIBITZ_WEST, "AB030"},   {ID_KIBITZ_ALL, "AB031"},
    {ID_KIBITZ_PARTNER, "AB032"},
};

// The kibitz seat of each radio button, in the order OK tests them.
const ControlKey k_kibitz_order[] = {
    {ID_KIBITZ_ALL, nullptr}, {ID_KIBITZ_SOUTH, nullptr}, {ID_KIBITZ_WEST, nullptr},
    {ID_KIBITZ_NORTH, nullptr}, {ID_KIBITZ_EAST, nullptr},
};

// What the server knows of the own profile when the dialog opened.
struct Remembered {
    int brb = 0, seeking = 0, level = -1, status = 0;
    char real_name[SRV_TEXT30_SIZE] = "";
    char email[SRV_TEXT40_SIZE] = "";
    char country_name[CFG_COUNTRY_NAME_SIZE] = "";
    char info[SRV_INFO_SIZE] = "";
    char password[CFG_LOGIN_FIELD_SIZE] = "";
    // Wipes the old password on every way out of plr_edit_member_profile, the cancelled dialog
    // included.
    ~Remembered() { util_wipe(password, sizeof password); }
};
// Points at the local Remembered of plr_edit_member_profile and is null again once the dialog has
// returned. remember_state dereferences it unchecked, so it may run only in between.
Remembered *g_remembered;

void warn(HWND dialog, const char *key)
{
    char text[1000] = "";
    lang_text(key, text, sizeof text);
    app_message_box(dialog, text, "Message", MB_OK | MB_ICONWARNING);
}

void check(HWND dialog, int id, int on)
{
    CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

int checked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0;
}

void enable(HWND dialog, int id, bool on)
{
    if (HWND control = GetDlgItem(dialog, id))
        EnableWindow(control, on ? TRUE : FALSE);
}

// An edit's text into out; false (out wiped) when it holds more than
// size - 1 characters, which a program's WM_SETTEXT can put past the limit.
bool read_whole(HWND dialog, int id, char *out, int size)
{
    out[0] = 0;
    HWND edit = GetDlgItem(dialog, id);
    // A control the dialog lacks reads as an empty text that fits; whether empty is allowed is
    // left to plr_member_check.
    if (!edit)
        return true;
    // The length is asked first because GetWindowTextA cuts a long text without a sign. With size
    // 11, 10 characters pass and 11 fail.
    if (GetWindowTextLengthA(edit) > size - 1) {
        util_wipe(out, static_cast<size_t>(size));
        return false;
    }
    GetWindowTextA(edit, out, size);
    return true;
}

// A secret edit overwritten in place, then emptied.
void wipe_edit(HWND dialog, int id)
{
    HWND edit = GetDlgItem(dialog, id);
    if (!edit)
        return;
    const int n = GetWindowTextLengthA(edit);
    if (n > 0) {
        char blanks[64];
        // The filler has the text's own length, up to the 63 that blanks can hold with its zero: a
        // password of 10 characters becomes ten x before the edit is emptied.
        const int m = n < 63 ? n : 63;
        memset(blanks, 'x', static_cast<size_t>(m));
        blanks[m] = 0;
        SetWindowTextA(edit, blanks);
    }
    SetWindowTextA(edit, "");
}

void wipe_secret_edits(HWND dialog)
{
    wipe_edit(dialog, ID_PASSWORD);
    wipe_edit(dialog, ID_CONFIRM);
}

// Country and level travel as list positions, so both boxes must keep the order in which the texts
// are added; a sorting list would break the link to g_cfg_country_names and g_plr_level_names. The
// position of "Other" goes to the caller, -1 when it is not offered.
void fill_lists(HWND dialog, int *other)
{
    HWND countries = GetDlgItem(dialog, ID_COUNTRY);
    SendMessageA(countries, CB_RESETCONTENT, 0, 0);
    *other = -1;
    for (int i = 0; i < cfg_offered_country_count(); ++i) {
        SendMessageA(countries, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g_cfg_country_names[i]));
        if (*other < 0 && strcmp(g_cfg_country_names[i], "Other") == 0)
            *other = i;
    }
    HWND levels = GetDlgItem(dialog, ID_LEVEL);
    SendMessageA(levels, CB_RESETCONTENT, 0, 0);
    for (const char *name : g_plr_level_names)
        SendMessageA(levels, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
}

void select(HWND dialog, int id, int position, int count)
{
    // Position -1 clears the choice, so a value outside the list shows nothing: with 7 levels, 6
    // selects the last one, while 7 and -1 select none.
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, position >= 0 && position < count ? position : -1, 0);
}

void init_modify(HWND dialog)
{
    const int own = srv_own_player_slot();
    plr_set_key_text(dialog, 0, "AB033");
    // Status 2 ticks the box just as 1 does; take_entries keeps the two apart on OK.
    check(dialog, ID_VISIBLE, g_srv_player_status[own] != 0);
    SetDlgItemTextA(dialog, ID_REAL_NAME, g_srv_player_text30[own]);
    SetDlgItemTextA(dialog, ID_EMAIL, g_srv_player_text40[own]);
    SetDlgItemTextA(dialog, ID_INFO, g_srv_player_info[own]);
    select(dialog, ID_COUNTRY, g_srv_player_country[own], cfg_offered_country_count());
    select(dialog, ID_LEVEL, g_srv_player_level[own], PLR_LEVEL_COUNT);
    check(dialog, ID_INVISIBLE, g_plr_login_invisible);
    check(dialog, ID_BRB, g_srv_player_brb[own]);
    check(dialog, ID_SEEKING, g_srv_player_seeking[own]);
    // The box can be changed only while the user is not seated; apply_switches repeats this test
    // before it stores the value.
    enable(dialog, ID_SEEKING, plr_is_not_seated(0) != 0);
    const struct {
        int id, value;
    } boxes[] = {
        {ID_FROM_LOBBY, g_cfg_ignore_lobby_chat}, {ID_IGNORE_ALL, g_cfg_ignore_all_chat},
        {ID_FROM_ENEMIES, g_cfg_ignore_enemy_chat}, {ID_LOG_PLAYING, g_cfg_log_playing},
        {ID_LOG_KIBITZING, g_cfg_log_kibitzing}, {ID_LOG_VUGRAPH, g_cfg_log_vugraph},
        {ID_LOG_ALL_CHAT, g_cfg_log_chat}, {ID_KIBITZ_PARTNER, g_cfg_kibitz_partner},
        {ID_REMEMBER_FILTERS, g_cfg_remember_filters},
    };
    for (const auto &b : boxes)
        check(dialog, b.id, b.value);
    // Ignoring all chat covers the two narrower switches, so they are greyed at the start here and
    // on each later click in command.
    enable(dialog, ID_FROM_LOBBY, !g_cfg_ignore_all_chat);
    enable(dialog, ID_FROM_ENEMIES, !g_cfg_ignore_all_chat);
    // These numbers must agree with the positions in k_kibitz_order, from which OK derives the
    // setting: 3 ticks North here, and North at position 3 there gives 3 again. Zero or an
    // unlisted value shows the button for all.
    int radio = ID_KIBITZ_ALL;
    switch (g_cfg_kibitz_player) {
    case 1: radio = ID_KIBITZ_SOUTH; break;
    case 2: radio = ID_KIBITZ_WEST; break;
    case 3: radio = ID_KIBITZ_NORTH; break;
    case 4: radio = ID_KIBITZ_EAST; break;
    default: break;
    }
    CheckRadioButton(dialog, ID_KIBITZ_NORTH, ID_KIBITZ_ALL, radio);
    // The name stays fixed, but take_entries still reads the greyed edit, so the login name set by
    // init_dialog comes back unchanged.
    enable(dialog, ID_NAME, false);
}

void init_register(HWND dialog, int other)
{
    const MemberProfileEntry &e = g_plr_profile_entry;
    plr_set_key_text(dialog, 0, "A0203");
    // After this refusal the user gets back the entries that g_plr_profile_entry still holds
    // instead of the defaults. The value is reset at once, so that the next opening starts with
    // the defaults again.
    if (g_net_login_refusal == 4) {
        g_net_login_refusal = 0;
        SetDlgItemTextA(dialog, ID_EMAIL, e.email);
        SetDlgItemTextA(dialog, ID_REAL_NAME, e.real_name);
        SetDlgItemTextA(dialog, ID_INFO, e.info);
        select(dialog, ID_COUNTRY, e.country, cfg_offered_country_count());
        select(dialog, ID_LEVEL, e.level, PLR_LEVEL_COUNT);
        check(dialog, ID_VISIBLE, e.visibility);
        check(dialog, ID_REMEMBER, g_cfg_remember_login);
        return;
    }
    // The defaults go into a copy, so g_plr_profile_entry itself changes only when OK reads the
    // controls. The level is the one the entry already had.
    MemberProfileEntry defaults = e;
    plr_default_profile_entry(&defaults, other, e.level);
    select(dialog, ID_LEVEL, defaults.level, PLR_LEVEL_COUNT);
    SetDlgItemTextA(dialog, ID_EMAIL, defaults.email);
    SetDlgItemTextA(dialog, ID_REAL_NAME, defaults.real_name);
    SetDlgItemTextA(dialog, ID_INFO, "");
    select(dialog, ID_COUNTRY, other, cfg_offered_country_count());
    check(dialog, ID_REMEMBER, 1);
}

void init_dialog(HWND dialog)
{
    const struct {
        int id, limit;
    } limits[] = {
        {ID_NAME, PLR_LOGIN_FIELD_MAX}, {ID_PASSWORD, PLR_LOGIN_FIELD_MAX}, {ID_CONFIRM, PLR_LOGIN_FIELD_MAX},
        {ID_REAL_NAME, CFG_PROFILE_NAME_MAX}, {ID_EMAIL, CFG_PROFILE_EMAIL_MAX}, {ID_INFO, CFG_PROFILE_INFO_MAX},
    };
    // Each limit should match the buffer that take_entries reads into, such as 10 characters for
    // the 11 bytes of the name. A larger limit would let the user type a text that OK then refuses
    // with PY004.
    for (const auto &l : limits)
        SendDlgItemMessageA(dialog, l.id, EM_LIMITTEXT, static_cast<WPARAM>(l.limit), 0);
    SetDlgItemTextA(dialog, ID_NAME, g_cfg_login_name);
    SetDlgItemTextA(dialog, ID_PASSWORD, g_cfg_login_password);
    SetDlgItemTextA(dialog, ID_CONFIRM, g_cfg_login_password);
    // From here until WM_DESTROY this handle keeps plr_edit_member_profile from opening a second
    // dialog.
    g_plr_member_dialog = dialog;
    app_centre_on_owner(dialog);
    g_plr_currency_owner = dialog;
    int other = -1;
    // The lists must be filled before init_modify or init_register runs, since a position can be
    // selected only among entries that exist.
    fill_lists(dialog, &other);
    // A default for a fresh registration; init_modify and the refused registration set the box
    // again from their own values.
    check(dialog, ID_VISIBLE, 1);
    if (g_plr_profile_modify)
        init_modify(dialog);
    else
        init_register(dialog, other);
    for (const ControlKey &k : k_common_keys)
        plr_set_key_text(dialog, k.id, k.key);
    if (g_plr_profile_modify) {
        for (const ControlKey &k : k_modify_keys)
            plr_set_key_text(dialog, k.id, k.key);
    } else {
        plr_set_key_text(dialog, ID_REMEMBER, "A0201");
    }
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(g_app_main_icon[0]));
}

// The chat, log and kibitz switches of MODUSER, and the view they change.
void apply_switches(HWND dialog)
{
    const int own = srv_own_player_slot();
    // Only the local record changes here. send_changes finds the difference from Remembered after
    // the dialog has closed and sends it.
    g_srv_player_brb[own] = checked(dialog, ID_BRB);
    if (plr_is_not_seated(0))
        g_srv_player_seeking[own] = checked(dialog, ID_SEEKING);
    const int lobby_chat = checked(dialog, ID_FROM_LOBBY);
    // Sent at once, and only on a change. The setting is stored first because the call is given no
    // value.
    if (lobby_chat != g_cfg_ignore_lobby_chat) {
        g_cfg_ignore_lobby_chat = lobby_chat;
        net_send_ignore_lobby_chat();
    }
    g_cfg_ignore_all_chat = checked(dialog, ID_IGNORE_ALL);
    g_cfg_ignore_enemy_chat = checked(dialog, ID_FROM_ENEMIES);
    g_cfg_log_playing = checked(dialog, ID_LOG_PLAYING);
    g_cfg_log_kibitzing = checked(dialog, ID_LOG_KIBITZING);
    g_cfg_log_vugraph = checked(dialog, ID_LOG_VUGRAPH);
    // The old partner and player settings are kept so that cfg_apply_kibitz_view learns which of
    // the two really changed.
    const int old_partner = g_cfg_kibitz_partner;
    g_cfg_kibitz_partner = checked(dialog, ID_KIBITZ_PARTNER);
    g_cfg_remember_filters = checked(dialog, ID_REMEMBER_FILTERS);
    const int old_player = g_cfg_kibitz_player;
    // The position in the table is the setting itself: all gives 0, South 1, West 2, North 3 and
    // East 4. With no button ticked the old setting stays.
    for (size_t seat = 0; seat < sizeof k_kibitz_order / sizeof k_kibitz_order[0]; ++seat) {
        if (checked(dialog, k_kibitz_order[seat].id)) {
            g_cfg_kibitz_player = static_cast<int>(seat);
            break;
        }
    }
    cfg_apply_kibitz_view(g_cfg_kibitz_player != old_player, g_cfg_kibitz_partner != old_partner);
    const int log_chat = checked(dialog, ID_LOG_ALL_CHAT);
    // The header is written only when the switch changes, in either direction, and after the new
    // value is in place.
    if (log_chat != g_cfg_log_chat) {
        g_cfg_log_chat = log_chat;
        deal_write_chat_log_header();
    }
}

// OK: the entries taken, checked in the dialog's order; true when the
// dialog may end.
bool take_entries(HWND dialog)
{
    g_plr_register_login = 0;
    char name[PLR_LOGIN_FIELD_MAX + 1] = "";
    char password[CFG_LOGIN_FIELD_SIZE] = "";
    char confirm[CFG_LOGIN_FIELD_SIZE] = "";
    bool fit = read_whole(dialog, ID_NAME, name, sizeof name);
    // The read stands before && so that it runs even after an earlier field failed; the other way
    // round, the remaining fields would be skipped and keep their old contents.
    fit = read_whole(dialog, ID_PASSWORD, password, sizeof password) && fit;
    fit = read_whole(dialog, ID_CONFIRM, confirm, sizeof confirm) && fit;
    MemberProfileEntry &e = g_plr_profile_entry;
    fit = read_whole(dialog, ID_REAL_NAME, e.real_name, sizeof e.real_name) && fit;
    fit = read_whole(dialog, ID_EMAIL, e.email, sizeof e.email) && fit;
    e.country = static_cast<int>(SendDlgItemMessageA(dialog, ID_COUNTRY, CB_GETCURSEL, 0, 0));
    const LRESULT level = SendDlgItemMessageA(dialog, ID_LEVEL, CB_GETCURSEL, 0, 0);
    // No selection comes back as -1 and stays -1. Unlike a missing country, it does not stop OK.
    e.level = level >= 0 && level < PLR_LEVEL_COUNT ? static_cast<int>(level) : -1;
    fit = read_whole(dialog, ID_INFO, e.info, sizeof e.info) && fit;
    cfg_trim_profile_info(e.info);
    // Status 2 is carried over whatever the box says, because a tick can only express 0 or 1 and
    // would lose it.
    e.visibility = g_srv_player_status[srv_own_player_slot()] == 2 ? 2 : checked(dialog, ID_VISIBLE);

    PlrMemberFields f;
    f.registering = g_plr_profile_modify ? 0 : 1;
    if (f.registering) {
        // This trims name in place, so it must run before the checks and before the name is copied
        // to the login settings: "anna  " is stored as "anna".
        f.name_state = plr_check_new_name(name);
        g_cfg_remember_login = checked(dialog, ID_REMEMBER);
    }
    f.fields_fit = fit ? 1 : 0;
    f.name = name;
    f.password = password;
    f.confirm = confirm;
    f.real_name = e.real_name;
    f.email = e.email;
    f.country = e.country;
    f.country_count = cfg_offered_country_count();
    const char *failed = plr_member_check(f);
    // The login name and password change only when every check has passed; a refused OK leaves
    // both as they were.
    if (!failed) {
        util_copy_text(g_cfg_login_name, sizeof g_cfg_login_name, name);
        util_copy_text(g_cfg_login_password, sizeof g_cfg_login_password, password);
        util_copy_text(e.country_name, sizeof e.country_name, cfg_offered_country_name(e.country));
    }
    // Wiped before either way out. The check has finished with both buffers by now, and failed
    // points at a constant text, so it stays valid for the warning.
    util_wipe(password, sizeof password);
    util_wipe(confirm, sizeof confirm);
    if (failed) {
        warn(dialog, failed);
        return false;
    }
    // Runs last, so a refused entry changes no switch and sends nothing.
    if (g_plr_profile_modify)
        apply_switches(dialog);
    return true;
}

void command(HWND dialog, int id, int code)
{
    switch (id) {
    case IDOK:
        // When an entry is refused the dialog stays open with its edits intact, and the user can
        // correct them. Otherwise the passwords are cleared while the controls still exist.
        if (take_entries(dialog)) {
            wipe_secret_edits(dialog);
            EndDialog(dialog, IDOK);
        }
        return;
    case IDCANCEL:
        wipe_secret_edits(dialog);
        EndDialog(dialog, IDCANCEL);
        return;
    case ID_HELP:
        if (g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_COMMAND, PLR_CMD_HELP, 0);
        return;
    case ID_FRIENDS: plr_show_frenemies_dialog(dialog); return;
    case ID_ACCOUNT: {
        // The length sent is 4, the closing zero byte included.
        const char open[] = {15, 'y', 2, 0};
        net_send(g_net_connection, open, static_cast<int>(sizeof open), 0);
        return;
    }
    case ID_DELETE_LOGS: cfg_delete_hand_logs(dialog); return;
    case ID_DELETE_CHAT_LOG: g_cfg_table_pages_world.delete_chat_log(dialog); return;
    case ID_IGNORE_ALL: {
        const bool all = checked(dialog, ID_IGNORE_ALL) != 0;
        enable(dialog, ID_FROM_LOBBY, !all);
        enable(dialog, ID_FROM_ENEMIES, !all);
        return;
    }
    case ID_COUNTRY:
        // The list also reports opening, closing and focus through this command; only a new choice
        // calls for repainting the flag.
        if (code == CBN_SELCHANGE) {
            const RECT box = plr_country_flag_box(dialog);
            InvalidateRect(dialog, &box, TRUE);
        }
        return;
    default: return;
    }
}

void remember_state()
{
    // Must run before the dialog, since apply_switches overwrites the own brb and seeking records
    // that are saved here.
    const int own = srv_own_player_slot();
    Remembered &r = *g_remembered;
    r.brb = g_srv_player_brb[own];
    r.seeking = g_srv_player_seeking[own];
    util_copy_text(r.real_name, sizeof r.real_name, g_srv_player_text30[own]);
    util_copy_text(r.email, sizeof r.email, g_srv_player_text40[own]);
    util_copy_text(r.country_name, sizeof r.country_name, cfg_offered_country_name(g_srv_player_country[own]));
    util_copy_text(r.info, sizeof r.info, g_srv_player_info[own]);
    r.level = g_srv_player_level[own];
    r.status = g_srv_player_status[own];
}

// After MODUSER's OK: what changed goes to the server.
void send_changes(const Remembered &r)
{
    const int own = srv_own_player_slot();
    const MemberProfileEntry &e = g_plr_profile_entry;
    // Both lists name the values in the same order, and the remembered status stands against the
    // new visibility. The passwords take part, so a new password alone is enough for an update.
    const CfgAccountValues before = {r.real_name, r.password, r.country_name, r.email, r.info, r.status, r.level};
    const CfgAccountValues after = {e.real_name, g_cfg_login_password, e.country_name, e.email, e.info,
                                    e.visibility, e.level};
    if (cfg_account_values_differ(before, after)) {
        char message[CFG_ACCOUNT_UPDATE_MAX];
        // A length of 0 from the builder means nothing is sent. The buffer is wiped in either case
        // because it is built from the password.
        if (const size_t n = cfg_build_account_update(message, sizeof message, g_cfg_login_name,
                                                      g_cfg_login_password, e))
            net_send(g_net_connection, message, static_cast<int>(n), 0);
        util_wipe(message, sizeof message);
    }
    // apply_switches has already stored the new value, so comparing it with the remembered one
    // tells whether the server has to hear of it.
    if (g_srv_player_brb[own] != r.brb) {
        unsigned char away[CFG_BRB_MESSAGE_SIZE];
        if (const size_t n = cfg_build_brb_message(away, own, g_srv_player_brb[own]))
            net_send(g_net_connection, away, static_cast<int>(n), 0);
    }
    if (g_srv_player_seeking[own] != r.seeking)
        plr_send_looking_for_game();
}

} // namespace

INT_PTR CALLBACK plr_member_profile_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_dialog(dialog); return TRUE;
    // TRUE stops the default painting, which leaves validating the window to
    // plr_paint_country_flag.
    case WM_PAINT: plr_paint_country_flag(dialog); return TRUE;
    case WM_COMMAND: command(dialog, LOWORD(wparam), HIWORD(wparam)); return TRUE;
    case WM_DESTROY:
        // Cleared only while it still names this dialog, so another window that has taken it over
        // keeps it.
        if (g_plr_currency_owner == dialog)
            g_plr_currency_owner = nullptr;
        g_plr_member_dialog = nullptr;
        return FALSE;
    default: return FALSE;
    }
}

// Returns the dialog's result when it was not ended with OK, IDOK for a completed registration,
// and the result of cfg_save_login after an edited profile.
int plr_edit_member_profile(int modify)
{
    // Only the value 1 leads to the options pages; another nonzero value opens MODUSER even
    // without the classic view.
    if (modify == 1 && g_cfg_classic_view == 0)
        return static_cast<int>(cfg_show_options(0, 1));
    if (g_plr_member_dialog)
        return IDCANCEL; // one at a time
    g_plr_profile_modify = modify ? 1 : 0;
    HWND owner = modify ? g_tbl_main_window : g_plr_login_dialog;
    Remembered remembered;
    g_remembered = &remembered;
    // With the LOGIN dialog open there is no own record to save, and Remembered keeps its empty
    // starting values.
    if (!g_plr_login_dialog)
        remember_state();
    // The password of the session wins over the stored one. This must precede the dialog, which
    // shows the stored password in both edits; a difference in letter case alone does not count.
    if (modify && _stricmp(g_cfg_login_password, g_net_account_password) != 0) {
        plr_send_report_text("Password change detected");
        util_copy_text(g_cfg_login_password, sizeof g_cfg_login_password, g_net_account_password);
    }
    // Taken after the correction above, so that send_changes compares the typed password with the
    // one the account really uses.
    util_copy_text(remembered.password, sizeof remembered.password, g_cfg_login_password);
    const INT_PTR result = app_dialog_box(GetModuleHandleA(nullptr), modify ? "MODUSER" : "NEWUSER", owner,
                                          plr_member_profile_dlgproc, 0);
    g_remembered = nullptr;
    if (result != IDOK)
        return static_cast<int>(result);
    // The LOGIN dialog's edits receive the new name and password before it is ended below.
    if (g_plr_login_dialog) {
        SetDlgItemTextA(g_plr_login_dialog, PLR_LOGIN_NAME, g_cfg_login_name);
        SetDlgItemTextA(g_plr_login_dialog, PLR_LOGIN_PASSWORD, g_cfg_login_password);
    }
    util_copy_text(g_net_account_password, sizeof g_net_account_password, g_cfg_login_password);
    if (g_plr_login_dialog && !modify) {
        // Set before the LOGIN dialog ends, so the flag is already there when the login continues.
        g_plr_register_login = 1;
        EndDialog(g_plr_login_dialog, IDOK);
        return IDOK;
    }
    // Needs the old password in remembered, so it must run before that goes out of scope;
    // g_plr_profile_entry and the login settings hold the new side.
    send_changes(remembered);
    return cfg_save_login();
}

