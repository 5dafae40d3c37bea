// Start-up, the message loop and the orderly exit of the client. The steps
// run in a fixed order on the one user-interface thread; every way out of the
// program ends in app_shutdown, which runs once and posts the quit message.
#include <winsock2.h>
#include <objbase.h>

#include "app/app_main.h"
#include "app/app_tables.h"
#include "app/srv_chain.h"
#include "table/tbl_card_anim.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "core/app_command_line.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/dbg_log.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/net_session.h"
#include "core/srv_dispatch.h"
#include "core/upg_version.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/movie_random_deal.h"
#include "movie/win/lin_host_win.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_language.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "tourney/win/trn_messages_win.h"
#include "tourney/trn_services.h"
#include "trainer/contest.h"
#include "trainer/trainer_services.h"

// A bit is set after the load call whether or not a table came back, so a failed load is not tried
// again. app_route_message therefore tests the handle and not these bits.
static unsigned s_app_accel_loaded; // bit 1 online table, bit 2 offline table

// --- start-up steps ---------------------------------------------------------

void app_read_windows_version()
{
    OSVERSIONINFOA info = {};
    // The size has to be filled in before the call, because Windows uses it to tell which form of
    // the structure the caller passed.
    info.dwOSVersionInfoSize = sizeof info; // 148 bytes
    if (!app_windows_version(&info))
        return;
    g_app_os_win95 = info.dwMajorVersion == 4 && info.dwMinorVersion == 0;
    g_app_os_win98 = info.dwMajorVersion == 4 && info.dwMinorVersion == 10;
    g_app_os_nt = info.dwPlatformId == VER_PLATFORM_WIN32_NT;
    // "MS PGothic" on NT, else its Shift-JIS spelling.
    static const char sjis_face[] = "\x82\x6C\x82\x72\x81\x40\x82\x6F\x83\x53\x83\x62\x83\x56\x83\x4E";
    util_copy_text(g_lang_japanese_face, sizeof g_lang_japanese_face, g_app_os_nt ? "MS PGothic" : sjis_face);

    const char *platform = info.dwPlatformId == 0 ? "Win32s"
                         : info.dwPlatformId == 1 ? "Win9x"
                         : info.dwPlatformId == 2 ? "WinNT"
                                                  : "???";
    char line[300];
    snprintf(line, sizeof line, "%s %lu.%lu %s", platform, (unsigned long)info.dwMajorVersion,
             (unsigned long)info.dwMinorVersion, info.szCSDVersion);
    DBG_WRITE(-3, "GEN", "%s", line);
}

int app_help_language_of(LANGID lang)
{
    // The low ten bits of a LANGID are the primary language and the bits above them the regional
    // variant. So 0x0409 and 0x0809 both reduce to 0x09 and give 3, and 0x0C0C reduces to 0x0C and
    // gives 4. A language without a case also gets 3.
    switch (lang & 0x3FF) {
    case 0x06: return 1;
    case 0x13: return 2;
    case 0x09: return 3;
    case 0x0C: return 4;
    case 0x07: return 5;
    case 0x10: return 6;
    case 0x0A: return 7;
    case 0x14: return 8;
    case 0x1D: return 9;
    case 0x08: return 10;
    case 0x18: return 11;
    case 0x11: return 12;
    default: return 3;
    }
}

void app_find_program_folder(const char *registry_key)
{
    // The current folder is the fallback. It is replaced when the registry names a folder that can
    // be entered, and SetCurrentDirectoryA serves as that test. Success also moves the process
    // there, which the relative paths used later ("temp", "convcards", "ncolor") depend on.
    char folder[500] = "";
    GetCurrentDirectoryA(sizeof folder, folder);
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, registry_key, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        char location[500];
        // One byte less than the buffer is offered, because a registry string may be stored
        // without its closing zero. With 499 bytes at most returned, the zero written below lands
        // at index 499 or lower.
        DWORD size = sizeof location - 1, type = 0;
        LONG rc = RegQueryValueExA(key, "Location", nullptr, &type, (BYTE *)location, &size);
        RegCloseKey(key);
        if (rc == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ)) {
            location[size < sizeof location ? size : sizeof location - 1] = 0;
            // A folder too long for g_app_folder would leave a cut, wrong path
            // in it: such a value counts as unusable, like a missing folder.
            if (location[0] && strlen(location) < APP_FOLDER_SIZE && SetCurrentDirectoryA(location))
                util_copy_text(folder, sizeof folder, location);
        }
    }
    util_copy_text(g_app_folder, sizeof g_app_folder, folder);
}

void app_read_system_section()
{
    char path[MAX_PATH + 20];
    // The full path matters: given a bare file name, GetPrivateProfileStringA looks in the Windows
    // folder. So app_find_program_folder has to run first.
    snprintf(path, sizeof path, "%s\\vrxver.ini", g_app_folder);
    char value[500];
    GetPrivateProfileStringA("SYSTEM", "LINUX_WINE", "", value, sizeof value, path);
    // A missing file or key yields an empty value, which matches no letter here or in the switch
    // below. The cast keeps a byte above 127 from reaching toupper as a negative number, which is
    // undefined.
    if (toupper((unsigned char)value[0]) == 'Y') {
        g_app_wine_mode = 1;
        // This is a starting value that BROWSER_TYPE can still override: LINUX_WINE=Y together
        // with BROWSER_TYPE=D ends with kind 1.
        g_app_browser_kind = 0;
    }
    GetPrivateProfileStringA("SYSTEM", "BROWSER_TYPE", "", value, sizeof value, path);
    // A and C give way to kind 0 on Windows 98, while B and D set kinds 2 and 1 on any system. An
    // unknown or absent letter keeps the kind set earlier, except on Windows 98, where it becomes
    // 0. The g_app_os_win98 flag must be known by now.
    switch (toupper((unsigned char)value[0])) {
    case 'A': g_app_browser_kind = g_app_os_win98 ? 0 : 2; break;
    case 'B': g_app_browser_kind = 2; break;
    case 'C': g_app_browser_kind = g_app_os_win98 ? 0 : 1; break;
    case 'D': g_app_browser_kind = 1; break;
    case 'E': g_app_browser_kind = 0; break;
    default:
        if (g_app_os_win98)
            g_app_browser_kind = 0;
        break;
    }
}

// "/kestrum" on the command line starts the program in the training-product
// mode (its contents page of training deals) in place of a file.
static int s_app_kestrum_start;

void app_take_command_line(const char *command_line)
{
    app_split_command_line(command_line, g_app_command_file, sizeof g_app_command_file,
                           g_app_command_link, sizeof g_app_command_link);
    // The comparison ignores case, so "/KESTRUM" works too. The switch arrives in the place of a
    // file name, so both strings are emptied below; otherwise app_init_instance would take it for
    // a file given at the start.
    s_app_kestrum_start = lstrcmpiA(g_app_command_file, "/kestrum") == 0;
    if (s_app_kestrum_start)
        g_app_command_file[0] = g_app_command_link[0] = 0;
}

void app_start_browser()
{
    // Kind 2 needs the ATL control host from the system folder, and kind 1 needs no library here.
    // When a step of kind 2 fails, g_app_browser_ready keeps its earlier value and start-up goes
    // on.
    if (g_app_browser_kind == 2) {
        char path[MAX_PATH + 20];
        UINT n = GetSystemDirectoryA(path, MAX_PATH);
        // GetSystemDirectoryA returns the size it needs when the buffer is too small, so a result
        // of MAX_PATH or more means no path was written. The longest accepted path, 259
        // characters, plus the 8 of "\\atl.dll" and the zero takes 268 of the 280 bytes.
        if (n > 0 && n < MAX_PATH) {
            strcat(path, "\\atl.dll");
            g_app_atl_library = LoadLibraryA(path);
        }
        typedef BOOL(WINAPI * AtlInit)();
        AtlInit init = g_app_atl_library ? (AtlInit)(void *)GetProcAddress(g_app_atl_library, "AtlAxWinInit") : nullptr;
        if (init && init())
            g_app_browser_ready = 1;
    } else if (g_app_browser_kind == 1) {
        g_app_browser_ready = 2;
    }
}

void app_create_work_folders()
{
    // A parent has to stand before its subfolder, as "convcards" does, because CreateDirectoryA
    // makes just the last level of a path.
    static const char *const folders[] = {"temp", "convcards", "conventions",
                                          "convcards\\default convcards", "constraints",
                                          "lists", "zt_results", "players"};
    // The result is ignored because the call also fails when the folder exists, which is the usual
    // case after the first run.
    for (const char *f : folders)
        CreateDirectoryA(f, nullptr);
}

// The small icon goes with the class: without one the system makes a small
// copy of the icon from the resource again for every class registered.
static ATOM app_register(const char *name, UINT style, WNDPROC proc, HBRUSH background, HICON icon,
                         HICON small_icon)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = g_app_instance;
    wc.hIcon = icon;
    wc.hIconSm = small_icon;
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    // Returns 0 on failure, for instance when the class name is already registered in this
    // process; app_register_classes then gives up.
    return RegisterClassExA(&wc);
}

// The small (caption and task bar) form of an icon resource, shared.
static HICON app_small_icon(HINSTANCE instance, const char *name)
{
    // A shared icon belongs to the system, so no DestroyIcon is due. A missing resource gives
    // null, which a window class accepts.
    return (HICON)LoadImageA(instance, name, IMAGE_ICON, app_system_metrics(SM_CXSMICON),
                             app_system_metrics(SM_CYSMICON), LR_SHARED);
}

int app_register_classes(HINSTANCE instance)
{
    // Set before the loop because app_register takes the instance from this global.
    g_app_instance = instance;
    HICON main_icon = g_app_main_icon[0];
    HICON main_small = main_icon ? app_small_icon(instance, "ICON_MAIN") : nullptr;
    HICON score_icon = nullptr, score_small = nullptr;
    for (int i = 0; i < g_app_class_count; i++) {
        const AppClassEntry &c = g_app_classes[i];
        // An entry without a name is a step to run, not a class. Table order counts:
        // create_start_brushes has to come before "Rate Window", whose background is a brush read
        // from the settings' globals.
        if (!c.name) {
            if (!c.step(instance))
                return 0;
            continue;
        }
        // The score icon is loaded when the first entry asks for it, and the later entries share
        // the handle.
        if (c.score_icon && !score_icon) {
            score_icon = LoadIconA(instance, "ICON_SCORE");
            score_small = score_icon ? app_small_icon(instance, "ICON_SCORE") : nullptr;
        }
        // The table holds a function instead of a brush because the table is built before the
        // brushes exist. Calling it here picks up the handle as it stands at registration.
        HBRUSH background = c.background ? c.background() : nullptr;
        if (!app_register(c.name, c.style, c.proc, background, c.score_icon ? score_icon : main_icon,
                          c.score_icon ? score_small : main_small))
            return 0;
    }
    return 1;
}

static HBITMAP app_load_bitmap(const char *name)
{
    // A DIB section keeps the picture's own colour format instead of converting it to the
    // display's. The caller owns the handle, and a missing resource gives null, which the loaders
    // store without complaint.
    return (HBITMAP)LoadImageA(g_app_instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
}

static void app_load_late_bitmaps()
{
    g_app_bmp_host = app_load_bitmap("HOST");
    g_app_bmp_friend = app_load_bitmap("FRIEND");
    g_app_bmp_enemy = app_load_bitmap("ENEMY");
    g_app_bmp_conn_good = app_load_bitmap("CONN_GOOD");
    g_app_bmp_conn_bad = app_load_bitmap("CONN_BAD");
    g_app_bmp_conn_mid = app_load_bitmap("CONN_MID");
    g_app_bmp_smalltovo = app_load_bitmap("SMALLTOVO");
    g_app_bmp_smalltovo1 = app_load_bitmap("SMALLTOVO1");
    // The blank fills index 0 so that the index equals the rank: 1 gives "STAR1", 10 gives "START"
    // and 14 gives "STARA". Slot 0 of g_app_bmp_star is not loaded here.
    static const char letters[] = " 123456789TJQKA";
    for (int i = 1; i <= 14; i++) {
        char name[8];
        snprintf(name, sizeof name, "STAR%c", letters[i]);
        g_app_bmp_star[i] = app_load_bitmap(name);
    }
    g_app_bmp_restrict = app_load_bitmap("RESTRICT");
    g_app_bmp_dollar = app_load_bitmap("DOLLAR");
    g_app_bmp_smallnews = app_load_bitmap("SMALLNEWS");
    g_app_bmp_realdollar = app_load_bitmap("REALDOLLAR");
}

void app_delete_late_bitmaps()
{
    // This list and the star array mirror app_load_late_bitmaps. A bitmap added there needs an
    // entry here too, or it stays allocated.
    HBITMAP *all[] = {&g_app_bmp_host, &g_app_bmp_friend, &g_app_bmp_enemy,
                      &g_app_bmp_conn_good, &g_app_bmp_conn_bad, &g_app_bmp_conn_mid,
                      &g_app_bmp_smalltovo, &g_app_bmp_smalltovo1, &g_app_bmp_restrict,
                      &g_app_bmp_dollar, &g_app_bmp_smallnews, &g_app_bmp_realdollar};
    for (HBITMAP *b : all)
        gdi_delete(*b);
    for (HBITMAP &b : g_app_bmp_star)
        gdi_delete(b);
}

void app_delete_early_bitmaps()
{
    // Deleting a pattern brush does not delete the bitmap it was made from, so g_app_bmp_felt has
    // its own entry in the list below.
    gdi_delete(g_app_felt_brush);
    HBITMAP *all[] = {&g_app_bmp_plugin, &g_app_bmp_tovo, &g_tbl_logo_bitmap,
                      &g_app_bmp_loginlogo, &g_tbl_service_bitmap, &g_app_bmp_felt,
                      &g_app_bmp_itallogo};
    for (HBITMAP *b : all)
        gdi_delete(*b);
}

static char *app_alloc_buffer(size_t size)
{
    // Gives null when memory is short; app_init_instance tests both buffers before anything writes
    // to them.
    char *b = (char *)calloc(size, 1); // first bytes 0 as required
    return b;
}

// The movie text and the commentary buffer are the window-free code's own
// fixed buffers (it runs without start-up in tests): start-up and shutdown
// only empty them. The other text buffers are allocated here.
static void app_empty_movie_buffers()
{
    g_lin_movie_text[0] = 0;
    g_app_text_buffer_b[0] = 0;
    g_app_text_length = 0;
}

void app_free_buffers()
{
    // free accepts null, so this also works when one of the two allocations failed. Clearing the
    // pointers afterwards makes a repeated call harmless.
    free(g_app_text_buffer_c);
    free(g_app_chat_text);
    g_app_text_buffer_c = g_app_chat_text = nullptr;
    app_empty_movie_buffers();
}

int app_init_instance(HINSTANCE instance, int)
{
    // Returns 1 once the main window is up. On each path that returns 0, app_shutdown has already
    // run, so app_run has just its own resources left to release.
    g_app_instance = instance;
    g_app_suit_symbols[0] = (char)0xAA;
    g_app_suit_symbols[1] = (char)0xA9;
    g_app_suit_symbols[2] = (char)0xA8;
    g_app_suit_symbols[3] = (char)0xA7;
    util_copy_text(g_app_help_file, sizeof g_app_help_file, "movola.hlp");
    for (int room = 0; room < 2; room++)
        for (int seat = 1; seat <= 4; seat++)
            lin_set_player_name(room, seat, g_app_seat_names[seat]);

    app_empty_movie_buffers();
    g_app_text_buffer_c = app_alloc_buffer(APP_TEXT_BUFFER_SIZE);
    g_app_chat_text = app_alloc_buffer(APP_TEXT_BUFFER_SIZE);
    if (!g_app_text_buffer_c || !g_app_chat_text) {
        app_shutdown(nullptr); // no memory: every later step writes into them
        return 0;
    }

    prob_init_stub();
    g_cfg_window_left = 0;
    g_cfg_window_top = 0;
    for (int &s : g_trainer_status_shown)
        s = 1;
    deal_read_hand_types();
    util_copy_text(g_tbl_trainer_user_id, sizeof g_tbl_trainer_user_id, "ZQJ");

    // A profile with a language of its own loads the language files, which
    // may end the program. Without a saved login the offline choices of the
    // last run come back.
    if (!cfg_reload_settings())
        cfg_load_offline_settings();
    // The settings step can report a fatal error or may already have shut the program down by
    // itself. Either way start-up must stop here, before windows and fonts are made. The same test
    // follows cfg_load_languages for the same reason.
    if (g_cfg_fatal_error == 1 || g_app_shutdown_done) {
        if (!g_app_shutdown_done)
            app_shutdown(nullptr);
        return 0;
    }

    // The state is -1 unless app_load_plugin found the library and its entry, so the plug-in has
    // to be loaded before this function runs.
    if (g_robot_plugin_state != -1)
        g_app_bmp_plugin = app_load_bitmap("DIZORADIZEZ");
    g_app_bmp_tovo = app_load_bitmap("TOVO");

    // The presence of the file is the signal for a one-time import. It is closed before the rest
    // because Windows refuses to delete a file the C library still holds open; a file left behind
    // would bring the import back at the next start.
    FILE *ncolor = fopen("ncolor", "rb");
    if (ncolor) {
        fclose(ncolor);
        cfg_import_legacy_colors();
        DeleteFileA("ncolor");
        g_cfg_animate_speed = 0;
    }

    cfg_load_languages();
    if (g_cfg_fatal_error == 1 || g_app_shutdown_done) {
        if (!g_app_shutdown_done)
            app_shutdown(nullptr);
        return 0;
    }

    // Either dimension can fail the test: 1024 by 576 is refused because of its height. The check
    // comes after the languages are loaded so that the message can appear in the user's language.
    if (app_system_metrics(SM_CXSCREEN) < 800 || app_system_metrics(SM_CYSCREEN) < 600) {
        // Built-in text first: a catalogue without the key leaves it.
        util_copy_text(g_lang_scratch_text, sizeof g_lang_scratch_text,
                 "Your screen must be at least 800 by 600 pixels.");
        lang_text("AE011", g_lang_scratch_text, 500);
        app_message_box(nullptr, g_lang_scratch_text, g_cfg_caption_error, MB_ICONWARNING);
        app_shutdown(nullptr);
        return 0;
    }

    paint_create_fonts();
    tbl_menu_state_no_deal();

    g_tbl_logo_bitmap = app_load_bitmap("MOVOLA");
    g_app_bmp_loginlogo = app_load_bitmap("LOGINLOGO");
    g_tbl_service_bitmap = app_load_bitmap("VELMORA");
    g_app_bmp_felt = app_load_bitmap("FELT");
    // Without the bitmap there is no pattern to build from, and the brush is left as it was.
    if (g_app_bmp_felt)
        g_app_felt_brush = CreatePatternBrush(g_app_bmp_felt);
    if (g_cfg_ui_language == 6)
        g_app_bmp_itallogo = app_load_bitmap("ITALLOGO");

    g_tbl_hand_end_state = 99;
    paint_init_table_fonts();
    g_tbl_show_on_choice = 0;
    g_tbl_hand_end_state = 0;

    if (!tbl_create_main_window()) {
        app_shutdown(nullptr);
        return 0;
    }
    SetWindowTextA(g_tbl_main_window, "Movola");
    deal_reopen_last_file();

    // Three ways to begin, in order of priority: the training product, a window shown for content
    // that is already there or named on the command line, and the normal start command. The
    // commands are posted, not sent, so they wait in the queue instead of running inside this
    // step.
    if (s_app_kestrum_start)
        PostMessageA(g_tbl_main_window, WM_COMMAND, DEAL_CMD_KESTRUM, 0);
    else if (g_lobby_problem_active == 1 || g_deal_match_building[0] == 1 || g_app_command_file[0])
        ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
    else
        PostMessageA(g_tbl_main_window, WM_COMMAND, CMD_STARTUP, 0);

    tbl_startup_hook();
    app_load_late_bitmaps();
    return 1;
}

void app_load_accelerators()
{
    if (!(s_app_accel_loaded & 1)) {
        g_app_accel_online = LoadAcceleratorsA(g_app_instance, "ONLINEACCELERATOR");
        s_app_accel_loaded |= 1;
    }
    if (!(s_app_accel_loaded & 2)) {
        g_app_accel_offline = LoadAcceleratorsA(g_app_instance, "OFFLINEACCELERATOR");
        s_app_accel_loaded |= 2;
    }
}

// --- the message loop --------------------------------------------------------

// Follows the parent chain from window until null, stop_a or stop_b; returns
// where the walk ended.
static HWND app_walk_parents(HWND window, HWND stop_a, HWND stop_b)
{
    // GetParent gives the owner for a popup window, so the walk also climbs from an owned dialog
    // to its owner. The limit of 256 ends a chain that does not finish; the window returned then
    // matches neither stop, and the callers treat it as a miss.
    for (int depth = 0; window && window != stop_a && window != stop_b && depth < 256; depth++)
        window = GetParent(window);
    return window;
}

bool app_route_message(MSG *msg)
{
    // True means the message is used up and must not be dispatched. False leaves it to the caller,
    // possibly altered, since the steps below may change its type or its target window. The order
    // of the steps decides who gets a key first.
    HWND main = g_tbl_main_window;
    if (g_net_online != 1 && g_tbl_button_down == 0 && g_app_accel_online &&
        TranslateAcceleratorA(main, g_app_accel_online, msg))
        return true;

    bool translated = false;
    if (main && g_tbl_button_down == 0 && g_net_online == 1 && GetActiveWindow() == main &&
        g_app_accel_online && TranslateAcceleratorA(main, g_app_accel_online, msg)) {
        // Unlike the step above, this one does not return. The flag keeps the key from the hotkey
        // rewrite and from the kind 1 browser step, but the message still passes the widgets and
        // dialogs below.
        g_app_accel_taken = 1;
        translated = true;
    }

    // F10 and Alt combinations arrive as WM_SYSKEYDOWN, which default handling would turn into
    // menu activation. Changing the type lets a continue hotkey travel on as an ordinary key.
    if (!translated && msg->message == WM_SYSKEYDOWN && movie_is_continue_hotkey((int)msg->wParam))
        msg->message = WM_KEYDOWN;

    // F1 goes to the frame window whichever control has the focus. As the target is then outside
    // the dialogs, IsDialogMessageA does not take the key for them.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F1)
        msg->hwnd = g_app_frame_window;

    if (g_app_browser_kind == 1 && msg->message == WM_KEYDOWN && !translated) {
        HWND reached = app_walk_parents(msg->hwnd, main, nullptr);
        // The test for null matters because the walk also ends in null, which would equal a main
        // window that does not exist yet.
        if (reached && reached == main) {
            if (g_lobby_web_page_window && lobby_browser_translate_accelerator(g_lobby_web_page_window, msg))
                return true;
            if (g_lobby_news_host && lobby_browser_translate_accelerator(g_lobby_news_host, msg))
                return true;
        }
    }

    for (WidgetRecord *w = g_lobby_widgets_first; w; w = w->next) {
        // A widget's browser sees the message before the dialog's own key handling, but just when
        // the message comes from inside that widget. Returning at once on success also avoids
        // touching w again after handlers that may have closed the widget.
        if (w->browser_child && w->dialog) {
            HWND reached = app_walk_parents(msg->hwnd, main, w->dialog);
            if (reached && reached == w->dialog &&
                lobby_browser_translate_accelerator(w->browser_child, msg))
                return true;
        }
        if (w->dialog && IsDialogMessageA(w->dialog, msg))
            return true;
    }

    // While the initial load lasts, what is queued for the wait window is handled ahead of the
    // current message, so that window keeps painting and reacting.
    if (g_srv_initial_load && g_net_wait_window) {
        MSG waiting;
        while (PeekMessageA(&waiting, g_net_wait_window, 0, 0, PM_REMOVE)) {
            TranslateMessage(&waiting);
            DispatchMessageA(&waiting);
        }
    }

    for (int i = 0; i < g_app_dialog_key_count; i++) {
        const AppDialogKeys &d = g_app_dialog_keys[i];
        // The window is asked for anew at each message, because these dialogs come and go. An
        // entry without an offer function takes any message; the movie window, for example, is not
        // offered WM_CHAR.
        HWND dialog = d.window();
        if (dialog && (!d.offer || d.offer(*msg)) && IsDialogMessageA(dialog, msg))
            return true;
    }
    return false;
}

int app_message_loop()
{
    MSG msg;
    BOOL rc;
    // GetMessageA has three outcomes: 0 for WM_QUIT, -1 for an error and another value for a
    // message. After -1 the contents of msg cannot be used, hence the separate exit code below.
    while ((rc = GetMessageA(&msg, nullptr, 0, 0)) != 0) {
        if (rc == -1)
            break;
        if (app_route_message(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return rc == -1 ? 0 : (int)msg.wParam;
}

// --- the orderly exit --------------------------------------------------------

void app_empty_temp_folder()
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA("temp\\*.*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        // This also passes over "." and "..". Subfolders and their contents stay.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        char path[MAX_PATH + 8];
        snprintf(path, sizeof path, "temp\\%s", found.cFileName);
        DeleteFileA(path);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

void app_shutdown(HWND window)
{
    if (g_app_shutdown_done)
        return;
    // Set before the steps run, because a step that destroys the frame window brings WM_DESTROY,
    // and app_frame_wndproc then calls this function again.
    g_app_shutdown_done = 1;
    DBG_WRITE(-3, "GEN", "%s", "Orderly shutdown");

    // The steps run in table order and receive the window being closed, which is null when
    // start-up itself failed.
    for (int i = 0; i < g_app_shutdown_step_count; i++)
        g_app_shutdown_steps[i](window);
    // Comes last, so the steps are done before the message loop sees WM_QUIT and app_run starts
    // its own clean-up.
    PostQuitMessage(0);
}

void app_cancel_main_mode()
{
    // WM_CANCELMODE makes the window drop an open menu or a mouse capture. It is sent, not posted,
    // so this has happened when the function returns.
    if (g_tbl_main_window)
        SendMessageA(g_tbl_main_window, WM_CANCELMODE, 0, 0);
}

void app_update_chapter_buttons()
{
    if (!g_tbl_toolbar_window)
        return;
    // A value of 4 is kept where there is somewhere to go and replaced by 0 at an end. In a
    // problem set of five, index 4 clears next alone; a set of one clears both.
    int prev = 4, next = 4;
    if (g_lobby_problem_active == 1) {
        if (g_lobby_deal_index == 0)
            prev = 0;
        if (g_lobby_deal_index == g_lobby_deal_count - 1)
            next = 0;
    } else if (g_tbl_deal_list_level < 1) {
        prev = next = 0;
    } else {
        // Both conditions are needed, because the first item of chapter 2 still has chapter 1
        // before it. Likewise the last item blocks next in chapter 5 alone.
        if (g_trainer_list_index == 0 && g_tbl_chapter == 1)
            prev = 0;
        if (g_trainer_list_index == g_trainer_list_last && g_tbl_chapter == 5)
            next = 0;
    }
    SendMessageA(g_tbl_toolbar_window, WM_USER + 17, 1077, MAKELONG(prev, 0));
    SendMessageA(g_tbl_toolbar_window, WM_USER + 17, 1078, MAKELONG(next, 0));
}

LRESULT CALLBACK app_frame_wndproc(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    switch (message) {
    case WM_CREATE:
        g_app_frame_window = window;
        return 0;
    case WM_DESTROY:
        // Closing the frame starts the orderly exit. If the exit is itself destroying the frame,
        // app_shutdown returns at once.
        app_shutdown(window);
        return 0;
    case WM_USER + 73:
        // The training product's start: its contents page.
        SetWindowTextA(window, "Kestrum");
        trainer_enter_kestrum_mode();
        return 0;
    case 1122: // posted at the end of command 1029: the viewer's window
        trainer_contest_open();
        return 0;
    }
    return DefWindowProcA(window, message, wp, lp);
}

void app_wire_player_lists(); // app/plr_lists_hooks.cpp

// --- the whole run ----------------------------------------------------------

int app_run(HINSTANCE instance, const char *command_line, int show)
{
    // No DLL is ever taken from the current folder.
    SetDllDirectoryA("");
    g_app_instance = instance;

    // The version is read here for the COM decision just below. app_read_windows_version reads it
    // again later because it also writes to the log, which dbg_init has to open first.
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
    app_windows_version(&info);
    g_app_os_win98 = info.dwMajorVersion == 4 && info.dwMinorVersion == 10;
    // SUCCEEDED also covers S_FALSE, returned when COM was already initialised on this thread;
    // that result needs its CoUninitialize as well.
    if (!g_app_os_win98 && SUCCEEDED(CoInitialize(nullptr))) {
        g_app_com_used = 1;
        chat_init_speech();
    } else {
        g_chat_voice_ready = -1;
    }
    g_app_help_language = app_help_language_of(app_system_language());
    app_wire_player_lists();
    dbg_init("DebugConfig.txt", &g_dbg_settings);
    app_read_windows_version();

    app_find_program_folder(APP_REGISTRY_KEY);
    g_app_main_icon[0] = LoadIconA(instance, "ICON_MAIN");
    app_read_system_section();
    upg_set_client_version();
    cfg_set_default_settings();
    cfg_reset_colors(1);
    cfg_load_login();
    app_take_command_line(command_line);
    if (g_app_command_file[0])
        DBG_WRITE(-3, "GEN", "Command line file: %s, deal link: %s", g_app_command_file,
                  g_app_command_link);
    // Has to precede app_init_instance, which loads the plug-in's picture according to the state
    // set here.
    app_load_plugin();
    app_start_browser();
    app_create_work_folders();
    cfg_load_countries();
    lobby_install_table_effects();
    trn_install_record_effects();
    g_tbl_board_played = srv_score_board_end;
    // One seed feeds both generators, so two runs that start with the same clock value draw the
    // same sequences.
    const unsigned seed = (unsigned)app_clock_seconds();
    srand(seed);
    movie_seed_random_deals(seed);

    int code = 0;
    // Classes come first because the main window is created from one of them. If either call
    // fails, the loop is skipped, the code stays 0 and the clean-up below still runs.
    if (app_register_classes(instance) && app_init_instance(instance, show)) {
        app_load_accelerators();
        code = app_message_loop();
    }

    dbg_close(&g_dbg_settings);
    // Every successful CoInitialize is balanced, voice or not.
    if (g_app_com_used)
        CoUninitialize();
    // The library is released after the loop and after CoUninitialize, so its code stays loaded
    // while COM closes down.
    if (g_app_atl_library)
        FreeLibrary(g_app_atl_library);
    g_app_atl_library = nullptr;
    return code;
}
