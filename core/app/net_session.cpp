// The online session: the connect and login with its machine identifier and
// client facts, the session end, and the session log. The password and the
// machine facts go to the login message only, never to a log.
#include <objbase.h>
#include "core/net_session.h"
#include "core/srv_dispatch.h"
#include "core/app/app_tables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "community/chat_services.h"
#include "community/plr_login.h"
#include "core/app_globals.h"
#include "core/app_services.h"
#include "core/app_platform.h"
#include "core/cache_store.h"
#include "core/lang_table.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_login_message.h"
#include "core/srv_state.h"
#include "core/upg_version.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"

// Takes the client from the login dialog to a logged-in connection and ends that session again.
// net_connect_and_login resets the session state, gets the login, loads the settings and opens the
// connection; the login message goes out first, then the client facts and the request for the
// notes. A failed connection ends in connect_failed, which clears the online and waiting state.
// net_end_session closes the connection and wipes the password, and net_reconnect adds saving the
// window place and the settings.
int g_net_exit_requested;
// 0 makes net_connect_and_login show the login dialog; any other value skips it.
int g_net_reconnect_state;
char g_net_machine_id[NET_MACHINE_ID_SIZE];
int g_net_port;
time_t g_net_login_time;

namespace {

const char kInstallKey[] = "SOFTWARE\\Velmora\\NetMovola";

// The first call that finds no usable "pcidx" value makes a number from a new GUID and stores it,
// so that later calls read the same number back.
std::string installation_number()
{
    // The installer makes the key; without it the number is "0" and
    // nothing is stored.
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kInstallKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                      &key) != ERROR_SUCCESS)
        return "0";
    char stored[256] = "";
    // One byte is held back for the NUL set below, since a registry string may be stored without
    // one. A value longer than 255 bytes fails the query and is replaced by a new number.
    DWORD size = sizeof stored - 1, type = 0;
    std::string number;
    if (RegQueryValueExA(key, "pcidx", nullptr, &type, (BYTE *)stored, &size) == ERROR_SUCCESS &&
        type == REG_SZ && size > 0) {
        stored[size < sizeof stored ? size : sizeof stored - 1] = 0;
        number = stored;
    } else {
        GUID guid;
        CoCreateGuid(&guid);
        number = net_installation_number(guid.Data1, guid.Data2, guid.Data3, guid.Data4);
        // The size of a REG_SZ value includes its NUL, hence the 1 added.
        RegSetValueExA(key, "pcidx", 0, REG_SZ, (const BYTE *)number.c_str(),
                       (DWORD)number.size() + 1);
    }
    RegCloseKey(key);
    return number;
}

// The length comes from the string, not from a NUL, so messages may hold zero bytes; a closing NUL
// is sent only if the string contains it.
void send_text(const std::string &message)
{
    net_send(g_net_connection, message.data(), (int)message.size(), 0);
}

// A popup with caption, system menu and minimize box; a maximize box only
// when the screen is taller than the layout's maximum.
void set_main_window_style()
{
    if (!g_tbl_main_window)
        return;
    // SetWindowLongA replaces the whole style, so the bits for visible, disabled, minimized and
    // maximized are carried over by hand.
    LONG state = GetWindowLongA(g_tbl_main_window, GWL_STYLE) &
                 (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
    LONG style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;
    // The limit is 600 for the normal layout and 768 for the wide one (168 + 600): a screen 768
    // high gets the maximize box only in the normal layout.
    if (app_system_metrics(SM_CYSCREEN) > g_cfg_wide_client * 168 + 600)
        style |= WS_MAXIMIZEBOX;
    SetWindowLongA(g_tbl_main_window, GWL_STYLE, style | state);
    // Windows caches the frame; SWP_FRAMECHANGED makes it apply the new style, while the other
    // flags leave place, size and order alone.
    SetWindowPos(g_tbl_main_window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// The user's settings: the layout width stays until the wide-layout command
// switches it, the window goes to the saved place.
void apply_user_settings()
{
    int wide = g_cfg_wide_client;
    cfg_load_settings();
    if (g_cfg_wide_client != wide) {
        // Loading has overwritten the width, so the old one is put back for the command to switch
        // from. SendMessageA returns only when the command is done, so the saved place is set
        // after the layout change.
        g_cfg_wide_client = wide;
        if (g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_COMMAND, NET_CMD_WIDE_LAYOUT, 0);
    }
    if (g_tbl_main_window)
        SetWindowPos(g_tbl_main_window, nullptr, g_cfg_window_left, g_cfg_window_top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!g_cfg_client_maximized && !g_cfg_wide_client) {
        g_cfg_big_deal = -1;
        g_cfg_big_cards_active = 0;
        deal_set_card_size();
    }
}

void connect_failed()
{
    g_net_online = 0;
    g_srv_deferred_box.kind = -1;
    g_net_reconnect_state = 0;
    char parts[3][1001] = {"", "", ""};
    char caption[256] = "";
    lang_text("AE150", parts[0], sizeof parts[0]);
    lang_text("AE151", parts[1], sizeof parts[1]);
    lang_text("AE152", parts[2], sizeof parts[2]);
    lang_text("AE153", caption, sizeof caption);
    std::string text = std::string(parts[0]) + "\n\n" + parts[1] + "\n\n" + parts[2];
    if (g_net_wait_window) {
        // Enabled before the waiting window is destroyed: Windows does not activate a disabled
        // window and could bring another program to the front.
        if (g_tbl_main_window)
            EnableWindow(g_tbl_main_window, TRUE);
        DestroyWindow(g_net_wait_window);
        g_net_wait_window = nullptr;
    }
    g_net_wait_kind = 0;
    net_log_line("Cannot Connect.");
    if (app_message_box(nullptr, text.c_str(), caption, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        char url[CFG_HELP_SITE_SIZE + 64];
        snprintf(url, sizeof url, "%s/help/%d/cannotconnect.html", g_cfg_help_site,
                 g_app_help_language);
        app_shell_open_url(nullptr, url);
    }
}

} // namespace

// Builds drives^version^memory^installation number; text must have room for NET_MACHINE_ID_SIZE
// bytes. With serial 1234ABCD hex on C and FFFFFFFB hex on D, the first part is "C305441741:D-5",
// as serials print as signed numbers. Windows 10 build 19045 gives "^10:0:19045:2^" next.
void net_machine_id(char *text)
{
    std::string drives;
    for (char letter = 'A'; letter <= 'Z'; letter++) {
        char root[4] = {letter, ':', '\\', 0};
        DWORD serial = 0;
        // Only fixed drives count, so that plugging in a stick does not change the identifier. A
        // drive whose serial cannot be read is left out.
        if (GetDriveTypeA(root) != DRIVE_FIXED ||
            !GetVolumeInformationA(root, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0))
            continue;
        char entry[32];
        snprintf(entry, sizeof entry, "%c%d", letter, (int)serial);
        if (!drives.empty())
            drives += ':';
        drives += entry;
    }
    if (drives.empty())
        drives = "0";
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    app_windows_version(&version);
    MEMORYSTATUS memory = {};
    memory.dwLength = sizeof memory;
    GlobalMemoryStatus(&memory);
    char middle[128];
    snprintf(middle, sizeof middle, "^%d:%d:%d:%d^%d:%d^", (int)version.dwMajorVersion,
             (int)version.dwMinorVersion, (int)version.dwBuildNumber, (int)version.dwPlatformId,
             (int)memory.dwTotalPhys, (int)memory.dwTotalPageFile);
    std::string id = drives + middle + installation_number();
    util_copy_text(text, NET_MACHINE_ID_SIZE, id.c_str());
}

int net_login_dialog()
{
    g_net_exit_requested = 0;
    // Set before the dialog runs, so the test after it sees only a choice made this time: a cancel
    // with choice 107 does not ask the program to exit.
    g_tbl_start_choice = 113;
    INT_PTR result = app_dialog_box(GetModuleHandleA(nullptr), "LOGIN", nullptr,
                                    plr_login_dlgproc, 0);
    if (result == IDOK)
        return 1;
    if (result == IDCANCEL && g_tbl_start_choice != 107)
        g_net_exit_requested = 1;
    g_net_login_refusal = 0;
    return 0;
}

void net_connect_and_login()
{
    app_read_netbios_address();
    if (g_tbl_main_window) {
        // 1152 is also the message passed to net_open_connection below; ones left in the queue
        // from an earlier connection would be taken for the new one's.
        MSG stale;
        while (PeekMessageA(&stale, g_tbl_main_window, 1152, 1152, PM_REMOVE)) {
        }
    }
    if (upg_run_pending_installer())
        return;
    net_reset_session_state();
    set_main_window_style();
    // The LOGIN dialog (no owner) stands over the main window.
    if (g_tbl_main_window)
        ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
    if (g_net_reconnect_state == 0 && !net_login_dialog())
        return;
    apply_user_settings();
    net_wait_for_reply(31);
    net_log_line("Attempting to connect.");
    // atoi gives 0 for text that does not start with a number, so an empty or garbled entry falls
    // back to 9999 just as 0 or -5 does; "7000" is kept.
    int port = atoi(upg_ini_read("NETWORK", "ServerPort1", nullptr));
    g_net_port = port < 1 ? 9999 : port;
    // Stays -1 when the adapter does not start, so that both failures meet in the test below. 0 is
    // a failure too, as it stands for no connection in g_net_connection.
    int slot = -1;
    if (net_start_adapter(GetModuleHandleA(nullptr)) == 1)
        slot = net_open_connection(g_tbl_main_window, 1152, "", g_net_port);
    if (slot <= 0) {
        connect_failed();
        return;
    }
    // Must be set before the first send_text, which sends on this connection.
    g_net_connection = slot;
    if (g_net_wait_window)
        ShowWindow(GetDlgItem(g_net_wait_window, 1), SW_SHOW);
    net_log_line("Connection established.");
    g_net_online = 1;
    g_net_login_time = app_clock_seconds();
    net_machine_id(g_net_machine_id);
    g_srv_invisible_count = g_srv_invisible_shown_count = g_plr_login_invisible ? 1 : 0;

    cfg_load_voice_effects_stub();

    LoginFacts facts;
    facts.name = g_cfg_login_name;
    facts.machine_id = g_net_machine_id;
    facts.wine_mode = g_app_wine_mode;
    facts.language = g_cfg_language;
    facts.window = (uint32_t)(uintptr_t)g_tbl_main_window;
    facts.invisible = g_plr_login_invisible;
    facts.cache_version = g_cache_version;
    facts.password = g_cfg_login_password;
    std::string login = net_build_login_message(facts);
    if (g_tbl_main_window)
        SetTimer(g_tbl_main_window, 36, 500, nullptr);
    send_text(login);
    // The message and the facts both hold the password, and freeing their memory would not erase
    // it. g_cfg_login_password itself is kept until net_end_session.
    util_wipe(&login[0], login.size());
    util_wipe(&facts.password[0], facts.password.size());

    char text[256];
    send_text(net_client_info_message(7, upg_version_text()));
    net_slot_local_address(g_net_connection, text, sizeof text);
    send_text(net_client_info_message(2, text));
    // The buffer still holds the local address; emptied, it makes "Unknown" go out if no status
    // text is read.
    text[0] = 0;
    net_read_status_file(text, 200);
    send_text(net_client_info_message(3, text[0] ? text : "Unknown"));
    send_text(net_client_info_message(4, g_net_machine_id));
    // The setting is sent inverted: classic view 1 goes out as "0", and 0 as "1".
    snprintf(text, sizeof text, "%i", 1 - g_cfg_classic_view);
    send_text(net_client_info_message(9, text));
    snprintf(text, sizeof text, "%ix%i", app_system_metrics(SM_CXSCREEN),
             app_system_metrics(SM_CYSCREEN));
    send_text(net_client_info_message(5, text));
    send_text(net_client_info_message(8, g_app_netbios_address[0] ? g_app_netbios_address
                                                                   : "000000000000"));
    // The language numbers are in hex without leading zeros: US English for both (0409) gives
    // "U409S409".
    snprintf(text, sizeof text, "U%xS%x", (unsigned)GetUserDefaultLangID(),
             (unsigned)app_system_language());
    send_text(net_client_info_message(6, text));
    // The length 4 takes in the literal's closing NUL: the bytes are 15, 'o', 1, 0.
    send_text(std::string("\x0f" "o\x01", 4));
    plr_store_request_category(nullptr, "PN", "12347");
}

// Calling it twice does no harm to the connection: the second call finds the online flag and the
// connection number at 0 and skips the hook and the close.
void net_end_session()
{
    if (g_net_online)
        cfg_disconnect_hook_stub();
    g_net_online = 0;
    if (g_net_connection > 0)
        net_close_connection(g_net_connection);
    g_net_connection = 0;
    util_wipe(g_cfg_login_password, sizeof g_cfg_login_password);
    srv_reset_collectors();
    srv_clear_rejoin();
}

// CORVANE_LEAST_FORM: the connection status is not checked yet
void net_check_connection() {}

// Ends the session and saves, but opens no connection itself; that is left to
// net_connect_and_login. The argument is not used.
void net_reconnect(int)
{
    net_end_session();
    // The window's place (unless minimized) and the settings are saved
    // before the next login.
    if (g_tbl_main_window && !IsIconic(g_tbl_main_window)) {
        RECT r;
        GetWindowRect(g_tbl_main_window, &r);
        // Negative places are saved as 0, so a left edge at -8 becomes 0. A minimized window lies
        // far outside the screen and would be saved as 0, 0, hence the IsIconic test above.
        g_cfg_window_left = r.left < 0 ? 0 : r.left;
        g_cfg_window_top = r.top < 0 ? 0 : r.top;
    }
    cfg_save_settings();
}

// The time in ctime form (ending with its own line break), a blank, the
// text, a blank, CR and LF.
void net_log_line(const char *text)
{
    if (g_tbl_session_log_state == 0 || !g_tbl_session_log_file)
        return;
    const time_t now = app_clock_seconds();
    const char *stamp = ctime(&now);
    // As the stamp ends with its own line break, each entry takes two lines, the time and then the
    // text; the "\n" used when ctime fails keeps that shape.
    fprintf(g_tbl_session_log_file, "%s %s \r\n", stamp ? stamp : "\n", text ? text : "");
}
