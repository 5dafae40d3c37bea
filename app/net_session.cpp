// The online session: the connect and login with its machine identifier and
// client facts, the session end, and the session log. The password and the
// machine facts go to the login message only, never to a log.
#include <objbase.h>
#include "app/app_tables.h"
#include "core/app_utils.h"
#include "core/net_session.h"
#include "core/srv_dispatch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bidding/robot_services.h"
#include "community/plr_member_services.h"
#include "community/plr_register.h"
#include "community/plr_register_rules.h"
#include "community/chat_services.h"
#include "community/chat_sound_win.h"
#include "community/plr_account.h"
#include "community/plr_lobby_actions.h"
#include "community/plr_login.h"
#include "community/plr_permissions_win.h"
#include "community/plr_table_services.h"
#include "community/plr_tovo_win.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/cache_store.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_login_message.h"
#include "core/net_queue.h"
#include "core/net_wire.h"
#include "core/srv_pictures.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "core/upg_version.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_money_win.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "paint/kit/paint_cards.h"
#include "settings/cfg_color_dialogs.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"

int g_net_reconnect_count; // silent reconnects in a row

namespace {

const char kInstallKey[] = "SOFTWARE\\Velmora\\NetMovola";

std::string installation_number()
{
    // The installer makes the key; without it the number is "0" and
    // nothing is stored.
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kInstallKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                      &key) != ERROR_SUCCESS)
        return "0";
    char stored[256] = "";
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
        RegSetValueExA(key, "pcidx", 0, REG_SZ, (const BYTE *)number.c_str(),
                       (DWORD)number.size() + 1);
    }
    RegCloseKey(key);
    return number;
}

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
    LONG state = GetWindowLongA(g_tbl_main_window, GWL_STYLE) &
                 (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
    LONG style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;
    if (app_system_metrics(SM_CYSCREEN) > g_cfg_wide_client * 168 + 600)
        style |= WS_MAXIMIZEBOX;
    SetWindowLongA(g_tbl_main_window, GWL_STYLE, style | state);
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
    g_net_saved_brb = 0;
    char parts[3][1001] = {"", "", ""};
    char caption[256] = "";
    lang_text("AE150", parts[0], sizeof parts[0]);
    lang_text("AE151", parts[1], sizeof parts[1]);
    lang_text("AE152", parts[2], sizeof parts[2]);
    lang_text("AE153", caption, sizeof caption);
    std::string text = std::string(parts[0]) + "\n\n" + parts[1] + "\n\n" + parts[2];
    if (g_net_wait_window) {
        if (g_tbl_main_window)
            EnableWindow(g_tbl_main_window, TRUE);
        DestroyWindow(g_net_wait_window);
        g_net_wait_window = nullptr;
    }
    g_net_wait_kind = 0;
    net_log_line("Cannot Connect.");
    if (app_message_box(g_tbl_main_window, text.c_str(), caption, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        char url[CFG_HELP_SITE_SIZE + 64];
        snprintf(url, sizeof url, "%s/help/%d/cannotconnect.html", g_cfg_help_site,
                 g_app_help_language);
        app_shell_open_url(nullptr, url);
    }
}

} // namespace

void net_machine_id(char *text)
{
    std::string drives;
    for (char letter = 'A'; letter <= 'Z'; letter++) {
        char root[4] = {letter, ':', '\\', 0};
        DWORD serial = 0;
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
    g_tbl_start_choice = 113;
    INT_PTR result = app_dialog_box(GetModuleHandleA(nullptr), "LOGIN", g_tbl_main_window,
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
    if (g_tbl_main_window) {
        MSG stale;
        while (PeekMessageA(&stale, g_tbl_main_window, 1152, 1152, PM_REMOVE)) {
        }
    }
    if (upg_run_pending_installer())
        return;
    net_reset_session_state();
    set_main_window_style();
    // The LOGIN dialog, owned by the main window, stands over it: the table
    // is drawn first, so the dialog never stands over an empty frame.
    if (g_tbl_main_window) {
        ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
        UpdateWindow(g_tbl_main_window);
    }
    if (g_net_reconnect_state == 0 && !net_login_dialog())
        return;
    // The adapter's address goes into the login only: read once the user
    // has chosen to log in, not before the dialog shows.
    app_read_netbios_address();
    apply_user_settings();
    net_wait_for_reply(31);
    net_log_line("Attempting to connect.");
    int port = atoi(upg_ini_read("NETWORK", "ServerPort1", nullptr));
    g_net_port = port < 1 ? 9999 : port;
    int slot = -1;
    if (net_start_adapter(GetModuleHandleA(nullptr)) == 1)
        slot = net_open_connection(g_tbl_main_window, 1152, "", g_net_port);
    if (slot <= 0) {
        connect_failed();
        return;
    }
    g_net_connection = slot;
    if (g_net_wait_window)
        ShowWindow(GetDlgItem(g_net_wait_window, 1), SW_SHOW);
    net_log_line("Connection established.");
    g_net_online = 1;
    g_net_login_time = app_clock_seconds();
    net_machine_id(g_net_machine_id);
    g_srv_invisible_count = g_srv_invisible_shown_count = g_plr_login_invisible ? 1 : 0;

    cfg_load_voice_effects_stub();
    cache_open_at_login();

    LoginFacts facts;
    facts.name = g_cfg_login_name;
    facts.machine_id = g_net_machine_id;
    facts.wine_mode = g_app_wine_mode;
    facts.language = g_cfg_language;
    facts.window = (uint32_t)(uintptr_t)g_tbl_main_window;
    facts.invisible = g_plr_login_invisible;
    facts.cache_version = g_cache_version;
    facts.password = g_cfg_login_password;
    // A completed registration: the login that opens the new account, its
    // profile after the password.
    if (g_plr_register_login) {
        facts.type = 28;
        facts.account_block = plr_account_block(g_plr_profile_entry);
        g_plr_register_login = 0;
    }
    std::string login = net_build_login_message(facts);
    if (g_tbl_main_window)
        SetTimer(g_tbl_main_window, 36, 500, nullptr);
    send_text(login);
    util_wipe(&login[0], login.size());
    util_wipe(&facts.password[0], facts.password.size());
    if (!facts.account_block.empty())
        util_wipe(&facts.account_block[0], facts.account_block.size());

    char text[256];
    send_text(net_client_info_message(7, upg_version_text()));
    net_slot_local_address(g_net_connection, text, sizeof text);
    send_text(net_client_info_message(2, text));
    text[0] = 0;
    net_read_status_file(text, 200);
    send_text(net_client_info_message(3, text[0] ? text : "Unknown"));
    send_text(net_client_info_message(4, g_net_machine_id));
    snprintf(text, sizeof text, "%i", 1 - g_cfg_classic_view);
    send_text(net_client_info_message(9, text));
    snprintf(text, sizeof text, "%ix%i", app_system_metrics(SM_CXSCREEN),
             app_system_metrics(SM_CYSCREEN));
    send_text(net_client_info_message(5, text));
    send_text(net_client_info_message(8, g_app_netbios_address[0] ? g_app_netbios_address
                                                                   : "000000000000"));
    snprintf(text, sizeof text, "U%xS%x", (unsigned)GetUserDefaultLangID(),
             (unsigned)app_system_language());
    send_text(net_client_info_message(6, text));
    send_text(std::string("\x0f" "o\x01", 4));
    plr_store_request_category(nullptr, "PN", "12347");
}

namespace {

// Ends a dialog with Cancel (or OK) when it is open; its owner forgets the
// handle as the dialog goes.
void end_dialog(HWND dialog, int button = IDCANCEL)
{
    if (dialog && IsWindow(dialog))
        SendMessageA(dialog, WM_COMMAND, button, 0);
}

void stop_robot_engine()
{
    if (!g_robot_engine_process)
        return;
    g_app_robot_stop = 1;
    g_robot_feed_skip = 0;
    g_robot_engine_busy = 0;
    TerminateProcess(g_robot_engine_process, 0);
    CloseHandle(g_robot_engine_process);
    g_robot_engine_process = nullptr;
}

void close_editors()
{
    for (int slot = 0; slot < CONV_EDITOR_SLOTS; slot++) {
        CardEditorLink &link = g_conv_editor_links[slot];
        if (!link.process)
            continue;
        conv_post_editor_command(slot, 1, "");
        CloseHandle(link.process);
        link.process = nullptr;
    }
    conv_free_call_explanations(-1, -1, -1, -1);
    conv_free_extra_explanations();
    conv_close_editor_memory();
    lobby_close_banner();
}

// The team match the user takes part in or watches keeps its log.
void write_team_match_log()
{
    TourneyRecord *tourney = g_srv_current_tourney;
    if (!tourney || trn_tourney_kind(tourney) != 2 || trn_tourney_run_state(tourney) <= 0)
        return;
    bool registered = trn_tourney_user_state(tourney) == 2;
    if ((registered && g_cfg_log_playing) || (!registered && g_cfg_log_kibitzing))
        deal_write_tourney_log(tourney);
}

// Every per-player entry of the session.
void clear_player_tables()
{
    memset(g_srv_player_names, 0, sizeof g_srv_player_names);
    int *const tables[] = {
        g_srv_player_invisible, g_srv_player_status, g_srv_player_brb,
        g_srv_player_seeking,   g_srv_player_friend, g_srv_player_enemy,
        g_srv_profile_state,    g_srv_sorted_players, g_srv_player_status2,
    };
    for (int *table : tables)
        memset(table, 0, SRV_PLAYER_COUNT * sizeof(int));
    memset(g_srv_player_table, 0, SRV_PLAYER_COUNT * sizeof g_srv_player_table[0]);
    memset(g_plr_note_by_player, 0, SRV_PLAYER_COUNT * sizeof g_plr_note_by_player[0]);
}

// What only an online session holds.
void end_online_part()
{
    cfg_disconnect_hook_stub();
    tbl_clear_hover_hint();
    paint_free_custom_pictures();
    end_dialog(g_lobby_club_dialog);
    end_dialog(g_chat_sound_dialog);
    end_dialog(g_chat_voice_dialog);
    // The colour list first: it runs modally inside OPTIONS.
    end_dialog(g_cfg_onlinecolors_hwnd);
    end_dialog(g_cfg_options_dialog);
    app_destroy_window(g_lobby_web_page_window);
    if (g_lobby_news_window && IsWindow(g_lobby_news_window)) {
        SendMessageA(g_lobby_news_window, WM_COMMAND, IDCANCEL, 0);
        g_lobby_news_changed = 1;
    }
    srv_clear_pictures();
    write_team_match_log();
    deal_flush_board_log(1);
    g_srv_current_tourney = nullptr;
    res_clear_board_records();
    deal_delete_hand_history();
    deal_close_history_file();

    g_net_online = 0;
    g_lobby_view = -1;
    g_srv_deal_state = 0;
    g_net_broadcast_operator = 0;
    deal_free_board_texts();
    g_net_wait_ticks = 0;
    if (g_tbl_main_window && IsZoomed(g_tbl_main_window))
        g_cfg_client_maximized = g_cfg_client_maximized > 1 ? g_cfg_client_maximized : 1;
    g_srv_initial_load = 0;
    g_lobby_kestrum_mode = 0;
    g_tbl_text_pane_on = 0;
    g_tbl_button_down = 0;
    g_robot_claim_pending = 0;
    if (g_tbl_main_window) {
        static const UINT_PTR timers[] = {2, 36, 77, 22, 33};
        for (UINT_PTR timer : timers)
            KillTimer(g_tbl_main_window, timer);
    }
    g_net_wait_override[0] = 0;

    lobby_free_content_lists();
    trn_free_option_items();
    lobby_close_all_widgets();
    plr_free_menu_items();
    net_queue_clear();
    if (g_net_connection > 0)
        net_close_connection(g_net_connection);
    g_net_connection = 0;

    lobby_free_table_list();
    trn_free_tourney_records();
    clear_player_tables();
    plr_free_player_notes();
    g_srv_current_tourney = nullptr;
    movie_clear_results(0, 64);
    lobby_free_money_rooms();
    lobby_free_money_list();
    lobby_free_club_details();
    app_destroy_window(g_lobby_text_scrollbar);
    app_destroy_window(g_lobby_list_scrollbar);
}

} // namespace

// A socket window ("VRX_Server_Stub") that is not one of this client's own
// links: another running client holds a connection. This client's own link
// does not count, so the answer is the same before and after it is closed.
int net_other_instance_online()
{
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, "VRX_Server_Stub", nullptr)) != nullptr) {
        bool own = false;
        for (int slot = 1; slot <= NET_SLOT_COUNT && !own; slot++)
            own = g_net_slots[slot].taken && g_net_slots[slot].socket_window == window;
        if (!own)
            return 1;
    }
    return 0;
}

// Runs whenever a session may have to end: at log-off, when a send finds
// the link gone, before a reconnect and at exit. A second run finds nothing
// open and changes nothing. The stored password stays: the reconnect sends
// it again and the LOGIN dialog shows it (the exit wipes it).
void net_end_session()
{
    net_log_line("EndOnlineSession");
    // Another running client holds a connection: its files in "temp" stay.
    if (!net_other_instance_online())
        app_empty_temp_folder();
    app_destroy_window(g_tbl_tooltip_window);
    app_destroy_window(g_tbl_profile_window);
    close_editors();
    stop_robot_engine();
    if (g_net_online == 1)
        end_online_part();
    else if (g_net_connection > 0) {
        // A link opened by a login that never came online.
        net_close_connection(g_net_connection);
        g_net_connection = 0;
    }
    srv_reset_collectors();
    srv_clear_rejoin();

    trn_btt_free_data();
    app_destroy_window(g_movie_window);
    app_destroy_window(g_chat_dialog);
    app_destroy_window(g_conv_card_window);
    end_dialog(g_trn_tourneyreg_hwnd, IDOK);
    if (!g_trn_tourneyman_hwnd)
        app_destroy_window(g_trn_tourney_dialog_hwnd);
    app_destroy_window(g_trn_tourneyman_hwnd);
    end_dialog(g_plr_payment_dialog);
    end_dialog(g_plr_vrxdollars_dialog);
    end_dialog(g_plr_tovo_dialog);
    end_dialog(g_trn_entry_fee_dialog);
    // The pending requests go unanswered: the link is already closed.
    if (g_plr_perm_dialog && IsWindow(g_plr_perm_dialog))
        EndDialog(g_plr_perm_dialog, IDCANCEL);
    end_dialog(g_plr_member_dialog);
    end_dialog(g_plr_vgprofile_dialog);
    end_dialog(g_lobby_viewlist_dialog);
    g_tbl_maximized = 0;
    if (g_cache_db)
        cache_close(g_cache_db);
    g_cache_db = nullptr;
}

namespace {

const int kConnectionReset = 10054; // WSAECONNRESET

// The time of the last silent reconnect: a link that keeps breaking gets
// the warning box.
time_t s_last_silent_reconnect;

void close_wait_window()
{
    if (!g_net_wait_window)
        return;
    if (g_tbl_main_window)
        EnableWindow(g_tbl_main_window, TRUE);
    DestroyWindow(g_net_wait_window);
    g_net_wait_window = nullptr;
    g_net_wait_kind = 0;
}

// The dialogs of the lost session that wait for the server.
void close_session_dialogs()
{
    // The options sheet ends without applying; it is hidden at once, since
    // its window goes only when its own loop runs again (after the box that
    // tells of the lost connection).
    if (g_cfg_options_sheet && IsWindow(g_cfg_options_sheet)) {
        SendMessageA(g_cfg_options_sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        ShowWindow(g_cfg_options_sheet, SW_HIDE);
    }
    g_cfg_options_sheet = nullptr;
    close_wait_window();
    end_dialog(g_setup_options_dialog);
    end_dialog(g_tbl_claim_dialog);
    end_dialog(g_lobby_club_dialog);
    end_dialog(g_lobby_viewlist_dialog);
    end_dialog(g_lobby_money_options_dialog);
    app_destroy_window(g_conv_card_window);
    if (g_lobby_input_is_chat)
        app_destroy_window(g_chat_dialog);
    else
        end_dialog(g_chat_dialog);
}

// The main window stays where it was (never left of or above the screen)
// with the table's size, hidden until the next login shows it.
void park_main_window()
{
    HWND main = g_tbl_main_window;
    if (main && !IsIconic(main)) {
        RECT r;
        GetWindowRect(main, &r);
        g_cfg_window_left = r.left < 0 ? 0 : r.left;
        g_cfg_window_top = r.top < 0 ? 0 : r.top;
    }
    if (main)
        ShowWindow(main, SW_HIDE);
    cfg_save_settings();
    if (main)
        SetWindowPos(main, nullptr, g_cfg_window_left, g_cfg_window_top, g_tbl_window_width,
                     app_system_metrics(SM_CYCAPTION) + g_tbl_window_height +
                         g_tbl_toolbar_height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

// Silent when the link was merely reset (or closed), fewer than seven
// silent reconnects came in a row and the last one is over 10 seconds ago.
bool reconnect_silently(int error)
{
    time_t now = app_clock_seconds();
    if ((error == kConnectionReset || error == 0) && g_net_reconnect_count < 7 &&
        now - s_last_silent_reconnect > 10) {
        g_net_reconnect_count++;
        s_last_silent_reconnect = now;
        return true;
    }
    g_net_reconnect_count = 0;
    s_last_silent_reconnect = 0;
    return false;
}

void warn_connection_lost(int error)
{
    char format[301] = "{1} lost its connection to the server (error {2}).";
    char program[64] = "Corvane";
    lang_text("AE101", format, sizeof format);
    lang_text("A0000", program, sizeof program);
    char code[16];
    snprintf(code, sizeof code, "%d", error);
    char text[301] = "";
    lang_format2(format, text, sizeof text, program, code);
    app_message_box(nullptr, text, "Message", MB_ICONWARNING);
    net_log_line(text);
}

} // namespace

void net_reconnect(int error)
{
    if (g_net_online != 1)
        return;
    deal_write_vugraph_status();
    close_session_dialogs();
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, 36);
    g_net_saved_brb = g_net_own_player > 0 && g_net_own_player < SRV_PLAYER_COUNT
                          ? g_srv_player_brb[g_net_own_player]
                          : 0;
    net_end_session();
    park_main_window();
    if (reconnect_silently(error)) {
        g_net_reconnect_state = g_net_own_seat > 0 ? 1 : -1;
        net_log_line("Connection lost. Reconnecting.");
    } else {
        g_net_reconnect_state = 0;
        warn_connection_lost(error);
    }
    g_net_online = 0;
    net_connect_and_login();
    if (g_net_exit_requested == 1) {
        if (g_tbl_main_window)
            PostMessageA(g_tbl_main_window, WM_CLOSE, 0, 0);
        else
            app_shutdown(nullptr);
    } else if (g_net_online != 1 && g_tbl_main_window) {
        PostMessageA(g_tbl_main_window, WM_COMMAND, CMD_BACK, 0);
    }
}

// Every six seconds online: the link's state, the give-up of a seat
// request nobody answers, and the profiles still awaited.
void net_check_connection()
{
    int status = net_connection_status(g_net_connection);
    if (status != 0)
        net_reconnect(status);
    if (g_net_wait_ticks > 0)
        g_net_wait_ticks++;
    if ((g_net_wait_kind == 21 || g_net_wait_kind == 122153) && g_net_wait_ticks >= 3) {
        close_wait_window();
        g_net_permission_host = g_net_permission_seat = -1;
        char text[501] = "The host did not answer your request.";
        lang_text("AE102", text, sizeof text);
        app_message_box(g_tbl_main_window, text, "Message", MB_ICONWARNING);
    }
    if (g_srv_version_received && g_srv_profiles_awaited > 0 && g_srv_initial_load == 0)
        net_request_profiles();
}

namespace {

bool at_a_table(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT && g_srv_player_table[player] != nullptr;
}

// Hands the composed message to the dispatcher as if the server had sent it.
void dispatch_composed(const char *message, int length)
{
    memcpy(g_srv_compose_buffer, message, (size_t)length);
    g_srv_compose_buffer[length] = 0;
    g_srv_message_source = 2;
    srv_dispatch_message();
}

} // namespace

void net_tourney_round_change(const char *records)
{
    struct Move {
        int player, host, seat;
    };
    std::vector<Move> moves;
    // Five bytes a record up to the 0 byte; a record cut short by it ends
    // the list, so nothing past the text is read.
    for (const unsigned char *r = (const unsigned char *)records; r && r[0];) {
        if (!r[1] || !r[2] || !r[3] || !r[4])
            break;
        moves.push_back({net_player_bytes_decode(r[0], r[1]), net_player_bytes_decode(r[2], r[3]), r[4]});
        r += 5;
    }
    net_log_line("Tourney round change starting.");
    const int saved_source = g_srv_message_source;
    // The table messages carry both numbers in the one-based reading, the
    // seat change in the plain one.
    uint8_t message[8];
    for (const Move &m : moves) {
        if (!at_a_table(m.player))
            continue;
        int host = lobby_table_host(g_srv_player_table[m.player]);
        if (host <= 0 || host >= SRV_PLAYER_COUNT)
            continue;
        message[0] = 9;
        message[1] = 4;
        net_player_bytes_encode_one(host, message + 2);
        net_player_bytes_encode_one(m.player, message + 4);
        dispatch_composed((const char *)message, 6);
    }
    for (const Move &m : moves) {
        if (m.host == 0 || !at_a_table(m.host) || m.player <= 0)
            continue;
        message[0] = 9;
        message[1] = 3;
        net_player_bytes_encode_one(m.host, message + 2);
        net_player_bytes_encode_one(m.player, message + 4);
        dispatch_composed((const char *)message, 6);
        int seat = m.seat - 1;
        if (seat >= 1 && seat <= 4) {
            uint8_t player[2], host[2];
            net_player_bytes_encode(m.player, player);
            net_player_bytes_encode(m.host, host);
            const char seat_change[] = {5, (char)player[0], (char)player[1], (char)seat,
                                        (char)host[0], (char)host[1]};
            dispatch_composed(seat_change, 6);
        }
    }
    g_srv_message_source = saved_source;
    net_log_line("Tourney round change done.");
}

// The time in ctime form (ending with its own line break), a blank, the
// text, a blank, CR and LF. The text's own control bytes are written as
// "\xHH": a line break from the server cannot forge a line of the log.
void net_log_line(const char *text)
{
    if (g_tbl_session_log_state == 0 || !g_tbl_session_log_file)
        return;
    const time_t now = app_clock_seconds();
    const char *stamp = ctime(&now);
    fprintf(g_tbl_session_log_file, "%s %s \r\n", stamp ? stamp : "\n", dbg_printable(text).c_str());
    // Each line reaches the file at once: the log is read while the
    // program runs, and must hold the last lines before a crash.
    fflush(g_tbl_session_log_file);
}
