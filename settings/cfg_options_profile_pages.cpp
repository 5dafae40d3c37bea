// The options sheet's first two pages. PROFILE shows the own member profile
// as the server knows it, sends a changed one (password included) and
// switches "Be right back" and "Looking for a game"; GENERAL holds the
// display switches, the filters' memory, the interface language and the
// tooltip delays. What they need of the subsystems above the settings goes
// through g_cfg_profile_pages_world.
#include "settings/cfg_options_pages.h"

#include <cstdio>
#include <cstring>

#include "core/app_platform.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/util_safety.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_language.h"
#include "settings/cfg_login.h"
#include "settings/cfg_options_sheet.h"
#include "settings/cfg_profile_messages.h"
#include "settings/cfg_profile_pages_world.h"
#include "settings/cfg_settings.h"

namespace {

// ---- PROFILE ----

enum {
    ID_USER_NAME = 1199,
    ID_PASSWORD = 1198,
    ID_CONFIRM = 1200,
    ID_REAL_NAME = 1201,
    ID_EMAIL = 1202,
    ID_COUNTRY = 1230,
    ID_LEVEL = 1235,
    ID_INFO = 1232,
    ID_VISIBLE = 1231,
    ID_INVISIBLE = 1239,
    ID_BRB = 1240,
    ID_SEEKING = 1241,
    ID_SHEET_APPLY = 12321,
    ID_SHEET_HELP = 9,
    LEVEL_COUNT = 7,
};

const CfgControlKey k_profile_keys[] = {
    {1399, "AB000"}, {1233, "AB001"}, {1234, "AB002"}, {1403, "AB003"},
    {1402, "AB004"}, {1400, "AB005"}, {1401, "AB006"}, {1404, "AB007"},
    {ID_VISIBLE, "AB011"}, {ID_INVISIBLE, "AB008"}, {ID_BRB, "AB009"}, {ID_SEEKING, "C0506"},
};

const CfgControlKey k_sheet_button_keys[] = {
    {IDOK, "A0001"}, {IDCANCEL, "A0002"}, {ID_SHEET_APPLY, "A0004"}, {ID_SHEET_HELP, "A0005"},
};

// The PROFILE page sets its edits while it fills: their change notices are
// not the user's changes.
bool g_profile_filling;

// Rebuilds the skill-level combo from the current level names, keeping the
// selection; an empty combo stays empty.
void relabel_levels(HWND page)
{
    HWND combo = GetDlgItem(page, ID_LEVEL);
    if (!combo || SendMessageA(combo, CB_GETCOUNT, 0, 0) <= 0)
        return;
    const LRESULT selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (const char *name : g_cfg_level_names)
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void profile_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_PROFILE, k_profile_keys);
    // The sheet's own buttons take their words here.
    HWND sheet = g_cfg_options_sheet ? g_cfg_options_sheet : GetParent(page);
    for (const CfgControlKey &button : k_sheet_button_keys) {
        if (HWND control = sheet ? GetDlgItem(sheet, button.id) : nullptr)
            SetWindowTextA(control, cfg_options_text(button.key));
    }
    relabel_levels(page);
}

void limit_edit(HWND page, int id, int characters)
{
    SendDlgItemMessageA(page, id, EM_LIMITTEXT, static_cast<WPARAM>(characters), 0);
}

void profile_fill(HWND page)
{
    g_profile_filling = true;
    const int own = srv_own_player_slot();
    limit_edit(page, ID_USER_NAME, CFG_PROFILE_PASSWORD_MAX);
    limit_edit(page, ID_PASSWORD, CFG_PROFILE_PASSWORD_MAX);
    limit_edit(page, ID_CONFIRM, CFG_PROFILE_PASSWORD_MAX);
    limit_edit(page, ID_REAL_NAME, CFG_PROFILE_NAME_MAX);
    limit_edit(page, ID_EMAIL, CFG_PROFILE_EMAIL_MAX);
    limit_edit(page, ID_INFO, CFG_PROFILE_INFO_MAX);
    SetDlgItemTextA(page, ID_USER_NAME, g_cfg_login_name);
    SetDlgItemTextA(page, ID_PASSWORD, g_cfg_login_password);
    SetDlgItemTextA(page, ID_CONFIRM, g_cfg_login_password);
    cfg_options_check(page, ID_SEEKING, g_srv_player_seeking[own] != 0);
    cfg_options_enable(page, ID_SEEKING, g_cfg_profile_pages_world.user_not_seated() != 0);
    HWND countries = GetDlgItem(page, ID_COUNTRY);
    SendMessageA(countries, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < cfg_offered_country_count(); ++i)
        SendMessageA(countries, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g_cfg_country_names[i]));
    HWND levels = GetDlgItem(page, ID_LEVEL);
    SendMessageA(levels, CB_RESETCONTENT, 0, 0);
    for (const char *name : g_cfg_level_names)
        SendMessageA(levels, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    cfg_options_check(page, ID_VISIBLE, true);
    cfg_options_check(page, ID_VISIBLE, g_srv_player_status[own] != 0);
    SetDlgItemTextA(page, ID_EMAIL, g_srv_player_text40[own]);
    SetDlgItemTextA(page, ID_REAL_NAME, g_srv_player_text30[own]);
    SetDlgItemTextA(page, ID_INFO, g_srv_player_info[own]);
    const int country = g_srv_player_country[own];
    SendMessageA(countries, CB_SETCURSEL, country >= 0 && country < cfg_offered_country_count() ? country : -1, 0);
    const int level = g_srv_player_level[own];
    SendMessageA(levels, CB_SETCURSEL, level >= 0 && level < LEVEL_COUNT ? level : -1, 0);
    cfg_options_check(page, ID_INVISIBLE, g_cfg_profile_pages_world.login_invisible() != 0);
    cfg_options_check(page, ID_BRB, g_srv_player_brb[own] != 0);
    cfg_options_enable(page, ID_USER_NAME, false);
    g_profile_filling = false;
}

void profile_command(HWND page, int id, HWND, int code)
{
    if (g_profile_filling)
        return;
    if (code == BN_CLICKED || code == CBN_SELCHANGE || code == EN_CHANGE)
        cfg_options_mark_changed(page);
    // A new country: its flag is painted at once.
    if (id == ID_COUNTRY && code == CBN_SELCHANGE) {
        const RECT box = g_cfg_profile_pages_world.country_flag_box(page);
        InvalidateRect(page, &box, TRUE);
    }
}

void profile_message(HWND page, UINT message, WPARAM, LPARAM)
{
    if (message == WM_PAINT)
        g_cfg_profile_pages_world.paint_country_flag(page);
}

// An edit's text into out (size bytes); false when it holds more than
// size - 1 characters, which EM_LIMITTEXT does not stop a program's
// WM_SETTEXT from putting there (out is then wiped).
bool read_whole(HWND page, int id, char *out, int size)
{
    out[0] = 0;
    HWND edit = GetDlgItem(page, id);
    if (!edit)
        return true;
    if (GetWindowTextLengthA(edit) > size - 1) {
        util_wipe(out, static_cast<size_t>(size));
        return false;
    }
    GetWindowTextA(edit, out, size);
    return true;
}

void warn(HWND page, const char *key)
{
    app_message_box(page, cfg_options_text(key), g_cfg_caption_message, MB_OK | MB_ICONWARNING);
}

// The secrets of one apply, wiped however the apply ends.
struct ProfileSecrets {
    char old_password[CFG_LOGIN_FIELD_SIZE] = "";
    char password[CFG_LOGIN_FIELD_SIZE] = "";
    char confirm[CFG_LOGIN_FIELD_SIZE] = "";
    char message[CFG_ACCOUNT_UPDATE_MAX] = "";
    ProfileSecrets() = default;
    ProfileSecrets(const ProfileSecrets &) = delete;
    ProfileSecrets &operator=(const ProfileSecrets &) = delete;
    ~ProfileSecrets()
    {
        util_wipe(old_password, sizeof old_password);
        util_wipe(password, sizeof password);
        util_wipe(confirm, sizeof confirm);
        util_wipe(message, sizeof message);
    }
};

// The first failing check's key; null when every entry is acceptable.
const char *failed_check(bool passwords_fit, const ProfileSecrets &s, const MemberProfileEntry &entry)
{
    if (!passwords_fit)
        return "AE290";
    if (!s.password[0])
        return "AE042";
    if (strcmp(s.password, s.confirm) != 0)
        return "AE043";
    if (!entry.real_name[0])
        return "AE044";
    if (!entry.email[0])
        return "AE045";
    if (!g_cfg_login_name[0])
        return "AE039";
    if (entry.country < 0 || entry.country >= g_cfg_country_count)
        return "AE046";
    return nullptr;
}

bool profile_apply(HWND page)
{
    const int own = srv_own_player_slot();
    ProfileSecrets s;
    // What the server knows now.
    const int old_country = g_srv_player_country[own];
    char old_country_name[CFG_COUNTRY_NAME_SIZE];
    util_copy_text(old_country_name, sizeof old_country_name, old_country == -1 ? "" : cfg_offered_country_name(old_country));
    util_copy_text(s.old_password, sizeof s.old_password, g_cfg_login_password);
    const int old_level = g_srv_player_level[own];
    const int old_status = g_srv_player_status[own];

    // What the page holds now: the pending profile, whatever the checks say.
    const bool password_fits = read_whole(page, ID_PASSWORD, s.password, sizeof s.password);
    const bool confirm_fits = read_whole(page, ID_CONFIRM, s.confirm, sizeof s.confirm);
    MemberProfileEntry entry = {};
    GetDlgItemTextA(page, ID_REAL_NAME, entry.real_name, sizeof entry.real_name);
    GetDlgItemTextA(page, ID_EMAIL, entry.email, sizeof entry.email);
    entry.country = static_cast<int>(SendDlgItemMessageA(page, ID_COUNTRY, CB_GETCURSEL, 0, 0));
    const LRESULT level = SendDlgItemMessageA(page, ID_LEVEL, CB_GETCURSEL, 0, 0);
    entry.level = level >= 0 && level < LEVEL_COUNT ? static_cast<int>(level) : -1;
    GetDlgItemTextA(page, ID_INFO, entry.info, sizeof entry.info);
    cfg_trim_profile_info(entry.info);
    entry.visibility = old_status == 2 ? 2 : (cfg_options_box_value(page, ID_VISIBLE));
    util_copy_text(entry.country_name, sizeof entry.country_name, cfg_offered_country_name(entry.country));
    g_cfg_profile_pages_world.keep_profile_entry(entry);

    // "Be right back" and "Looking for a game" take effect before the checks.
    const int brb = cfg_options_box_value(page, ID_BRB);
    if (brb != g_srv_player_brb[own]) {
        g_srv_player_brb[own] = brb;
        unsigned char away[CFG_BRB_MESSAGE_SIZE];
        if (const size_t n = cfg_build_brb_message(away, own, brb))
            net_send(g_net_connection, away, static_cast<int>(n), 0);
    }
    if (g_cfg_profile_pages_world.user_not_seated()) {
        const int seeking = cfg_options_box_value(page, ID_SEEKING);
        if (seeking != g_srv_player_seeking[own]) {
            g_srv_player_seeking[own] = seeking;
            g_cfg_profile_pages_world.send_looking_for_game();
        }
    }

    // The server's values as the page showed them (a status other than
    // staff shows as the visible box, a level outside the list as none),
    // so that a page the user did not touch reads as unchanged whatever
    // the server sent, or when it sent no profile of the user's own.
    const int shown_status = old_status == 2 ? 2 : (old_status != 0 ? 1 : 0);
    const int shown_level = old_level >= 0 && old_level < LEVEL_COUNT ? old_level : -1;
    const CfgAccountValues before = {g_srv_player_text30[own], s.old_password, old_country_name,
                                     g_srv_player_text40[own], g_srv_player_info[own], shown_status,
                                     shown_level};
    const CfgAccountValues after = {entry.real_name, s.password, entry.country_name, entry.email,
                                    entry.info,      entry.visibility, entry.level};
    // The checks guard what is sent: a profile the user left as the server
    // has it (however incomplete) is not checked, so it never holds back
    // the other pages' changes; a confirmation typed differently or a
    // password too long is a change that is checked.
    const bool changed = cfg_account_values_differ(before, after) || !password_fits || !confirm_fits ||
                         strcmp(s.password, s.confirm) != 0;
    if (!changed) {
        cfg_save_login();
        return true;
    }
    if (const char *key = failed_check(password_fits && confirm_fits, s, entry)) {
        warn(page, key);
        return false;
    }

    util_copy_text(g_cfg_login_password, sizeof g_cfg_login_password, s.password);
    {
        const size_t n = cfg_build_account_update(s.message, sizeof s.message, g_cfg_login_name, s.password, entry);
        if (n)
            net_send(g_net_connection, s.message, static_cast<int>(n), 0);
    }
    cfg_save_login();
    return true;
}

const CfgOptionsPage k_profile_page = {profile_localise, profile_fill, profile_command, profile_apply,
                                       profile_message};

// ---- GENERAL ----

enum {
    ID_CLASSIC_VIEW = 1531,
    ID_WIDE_SCREEN = 1072,
    ID_REMEMBER_FILTERS = 1574,
    ID_SMALL_LOBBY_FONT = 1541,
    ID_SMALL_TABLES_FONT = 1514,
    ID_SMALL_CHAT_FONT = 1542,
    ID_SMALL_LIST_FONT = 1551,
    ID_SHADED_HEADINGS = 1540,
    ID_LANGUAGES = 1389,
    CMD_TOGGLE_CLASSIC_VIEW = 1165,
    
};

const CfgControlKey k_general_keys[] = {
    {ID_CLASSIC_VIEW, "C0000"},      {ID_WIDE_SCREEN, "BB001"},     {ID_REMEMBER_FILTERS, "AB010"},
    {1589, "C0101"},                 {ID_SMALL_LOBBY_FONT, "C0005"}, {ID_SMALL_TABLES_FONT, "C0210"},
    {ID_SMALL_CHAT_FONT, "BB002"},   {ID_SMALL_LIST_FONT, "C0100"}, {ID_SHADED_HEADINGS, "C0102"},
    {1580, "C0103"},                 {1588, "C0104"},               {1587, "C0105"},
    {1586, "C0106"},                 {1585, "C0107"},               {1584, "C0108"},
    {1583, "C0109"},                 {1582, "C0110"},               {1581, "C0111"},
};

// Each tooltip delay's edit and the setting it stores (milliseconds).
struct DelayRow {
    int edit;
    int *setting;
};
const DelayRow k_delays[] = {
    {1590, &g_cfg_lobby_profile_delay},   {1069, &g_cfg_bridge_club_profile_delay},
    {1071, &g_cfg_tourney_profile_delay}, {1073, &g_cfg_other_list_profile_delay},
    {1070, &g_cfg_chat_profile_delay},    {1074, &g_cfg_seat_profile_delay},
    {1075, &g_cfg_kibitzer_profile_delay}, {1076, &g_cfg_button_profile_delay},
};

// The small-font boxes shown on another page too.
struct MirroredBox {
    int id;
    int other_page, other_id;
};
const MirroredBox k_mirrored[] = {
    {ID_SMALL_LOBBY_FONT, CFG_PAGE_LOBBY, 1514},
    {ID_SMALL_TABLES_FONT, CFG_PAGE_TABLES, 1573},
    {ID_SMALL_CHAT_FONT, CFG_PAGE_CHAT, 1081},
};

void general_localise(HWND page)
{
    cfg_options_localise(page, CFG_PAGE_GENERAL, k_general_keys);
}

void fill_languages(HWND page)
{
    HWND list = GetDlgItem(page, ID_LANGUAGES);
    if (!list)
        return;
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    const int count = g_cfg_language_count < CFG_MAX_LANGUAGES ? g_cfg_language_count : CFG_MAX_LANGUAGES;
    for (int i = 0; i < count; ++i)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g_cfg_language_names[i]));
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(g_cfg_language_choice), 0);
}

void general_fill(HWND page)
{
    g_cfg_options_filling = 1;
    g_cfg_wide_switch_pending = 0;
    fill_languages(page);
    cfg_options_check(page, ID_SMALL_LIST_FONT, g_cfg_small_list_font != 0);
    cfg_options_check(page, ID_SMALL_LOBBY_FONT, g_cfg_small_lobby_font != 0);
    cfg_options_check(page, ID_SMALL_TABLES_FONT, g_cfg_small_table_font != 0);
    cfg_options_check(page, ID_SMALL_CHAT_FONT, g_cfg_small_chat_font != 0);
    cfg_options_check(page, ID_SHADED_HEADINGS, g_cfg_shaded_headings != 0);
    cfg_options_check(page, ID_WIDE_SCREEN, g_cfg_wide_client != 0);
    cfg_options_check(page, ID_REMEMBER_FILTERS, g_cfg_remember_filters != 0);
    cfg_options_check(page, ID_CLASSIC_VIEW, g_cfg_classic_view != 0);
    cfg_options_enable(page, ID_CLASSIC_VIEW, g_lobby_view >= 0);
    for (const DelayRow &row : k_delays) {
        limit_edit(page, row.edit, CFG_DELAY_TEXT_MAX);
        char text[16];
        snprintf(text, sizeof text, "%i", *row.setting / 100);
        SetDlgItemTextA(page, row.edit, text);
    }
    g_cfg_options_filling = 0;
}

void general_command(HWND page, int id, HWND, int code)
{
    if (g_cfg_options_filling || id == 0)
        return;
    if (code == BN_CLICKED || code == LBN_SELCHANGE || code == EN_CHANGE)
        cfg_options_mark_changed(page);
    if (code != BN_CLICKED)
        return;
    for (const MirroredBox &box : k_mirrored) {
        if (box.id == id)
            cfg_options_mirror_check(box.other_page, box.other_id, cfg_options_checked(page, id));
    }
}

// A new interface language: the catalogues, the seat names, what the
// subsystems above show in words, the server's copy of the choice, and the
// open sheet itself.
void switch_language(HWND page)
{
    cfg_load_language_files("");
    cfg_set_language_seat_names();
    g_cfg_profile_pages_world.table_language_changed();
    g_cfg_profile_pages_world.load_card_decks();
    g_cfg_profile_pages_world.update_caption();
    char request[CFG_LANGUAGE_REQUEST_SIZE];
    if (const size_t n = cfg_build_language_request(request, g_cfg_language))
        net_send(g_net_connection, request, static_cast<int>(n), 0);
    cfg_options_relocalise_all();
    fill_languages(page);
}

bool general_apply(HWND page)
{
    const int old_list_font = g_cfg_small_list_font;
    const int old_wide = g_cfg_wide_client;
    g_cfg_remember_filters = cfg_options_box_value(page, ID_REMEMBER_FILTERS);
    g_cfg_small_list_font = cfg_options_box_value(page, ID_SMALL_LIST_FONT);
    g_cfg_shaded_headings = cfg_options_box_value(page, ID_SHADED_HEADINGS);
    for (const DelayRow &row : k_delays) {
        char text[CFG_DELAY_TEXT_MAX + 1] = "";
        GetDlgItemTextA(page, row.edit, text, sizeof text);
        *row.setting = cfg_delay_from_text(text);
    }
    const int classic = cfg_options_box_value(page, ID_CLASSIC_VIEW);
    const int wide = cfg_options_box_value(page, ID_WIDE_SCREEN);

    // No selection keeps the language: -1 would mean "the language of Windows".
    const LRESULT chosen = SendDlgItemMessageA(page, ID_LANGUAGES, LB_GETCURSEL, 0, 0);
    if (chosen >= 0 && chosen < g_cfg_language_count && chosen != g_cfg_language_choice) {
        g_cfg_language_choice = static_cast<int>(chosen);
        switch_language(page);
    }

    const bool list_font_changed = g_cfg_small_list_font != old_list_font;
    const bool classic_changed = classic != (g_cfg_classic_view ? 1 : 0);
    const bool wide_changed = wide != (old_wide ? 1 : 0);
    if (g_cfg_profile_pages_world.list_scrollbar_exists() && (list_font_changed || classic_changed || wide_changed))
        g_cfg_profile_pages_world.destroy_list_scrollbar();
    g_cfg_wide_switch_pending = 0;
    if (classic_changed)
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_TOGGLE_CLASSIC_VIEW, 0);
    if (wide_changed) {
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_WIDE_LAYOUT, 0);
        g_cfg_wide_switch_pending = 1;
    }
    if (list_font_changed && !classic_changed && !wide_changed) {
        tbl_request_repaint(0);
        g_cfg_profile_pages_world.update_scrollbars();
        g_cfg_profile_pages_world.layout_web_page();
    }
    return true;
}

const CfgOptionsPage k_general_page = {general_localise, general_fill, general_command, general_apply, nullptr};

} // namespace

INT_PTR CALLBACK cfg_vrxoptions_profile_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_PROFILE, k_profile_page, page, message, wparam, lparam);
}

INT_PTR CALLBACK cfg_vrxoptions_general_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return cfg_options_page_message(CFG_PAGE_GENERAL, k_general_page, page, message, wparam, lparam);
}
