// The steps of the orderly exit, one a line, in the order app_shutdown runs
// them: catalogues and the session first, then what start-up made, the
// files of the run, the fonts and brushes, and last the temporary folder and
// the speech engine. A subsystem adds its release function and one line.
#include <winsock2.h>

#include "app/app_main.h"
#include "app/app_tables.h"

#include <cstdio>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/net_session.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_login.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "trainer/trainer_services.h"

namespace {

void free_catalogues(HWND)
{
    lang_free_table(&g_lang_current_table);
    lang_free_table(&g_lang_english_table);
}

void end_online_session(HWND)
{
    if (g_net_online == 1)
        net_end_session();
}

void stop_robot_engine(HWND)
{
    if (g_robot_engine_process) {
        g_app_robot_stop = 1;
        TerminateProcess(g_robot_engine_process, 0);
        CloseHandle(g_robot_engine_process);
        g_robot_engine_process = nullptr;
    }
}

void delete_work_deal_files(HWND)
{
    DeleteFileA("care1.a1");
    DeleteFileA("a1.lin");
}

void free_plugin(HWND)
{
    if (g_app_plugin_library)
        FreeLibrary(g_app_plugin_library);
    g_app_plugin_library = nullptr;
    g_robot_plugin_entry = nullptr;
    g_robot_plugin_state = -1; // nothing may call into the freed library
}

void destroy_annotation_window(HWND)
{
    if (g_tbl_annotation_window && IsWindow(g_tbl_annotation_window))
        DestroyWindow(g_tbl_annotation_window);
    g_tbl_annotation_window = nullptr;
}

void free_play_tree(HWND)
{
    prob_free_play_tree(g_prob_play_tree);
    g_prob_play_tree = nullptr;
}

void stop_timers(HWND window)
{
    if (window) {
        static const UINT_PTR timers[] = {22, 4, 3, 2, 1, 36, 77};
        for (UINT_PTR t : timers)
            KillTimer(window, t);
    }
}

void close_deal_list(HWND)
{
    if (g_tbl_deal_list_level > 0)
        g_tbl_deal_list_level = -g_tbl_deal_list_level;
}

void close_problem_book(HWND)
{
    if (g_lobby_problem_active == 1)
        book_close(1);
}

void write_last_deal_file(HWND)
{
    if (g_deal_match_building[0] == 1)
        deal_write_last_file();
}

void save_trainer_settings(HWND)
{
    if (g_tbl_trainer_user_id[0])
        deal_save_settings_on_exit();
}

void quit_help(HWND)
{
    app_win_help(g_app_frame_window, "\\WINDOWS\\WINHELP.HLP", HELP_QUIT, 0);
}

void close_session_log(HWND)
{
    if (g_tbl_session_log_state != 0 && g_tbl_session_log_file) {
        net_log_line("Program exit.");
        fclose(g_tbl_session_log_file);
        g_tbl_session_log_file = nullptr;
    }
}

// The stored password lives for the run (the reconnect sends it again, the
// LOGIN dialog shows it) and no longer.
void wipe_password(HWND)
{
    util_wipe(g_cfg_login_password, sizeof g_cfg_login_password);
    util_wipe(g_net_account_password, sizeof g_net_account_password);
}

// Another running client holds a connection: its files in "temp" stay.
void empty_temp_folder(HWND)
{
    if (!net_other_instance_online())
        app_empty_temp_folder();
}

} // namespace

// clang-format off
const AppShutdownStep g_app_shutdown_steps[] = {
    free_catalogues,
    end_online_session,
    stop_robot_engine,
    [](HWND) { WSACleanup(); },
    delete_work_deal_files,
    [](HWND) { app_delete_late_bitmaps(); },
    [](HWND) { cfg_free_country_pictures(); },
    free_plugin,
    destroy_annotation_window,
    free_play_tree,
    [](HWND) { lin_free_page_texts(); },
    [](HWND) { tbl_set_idle_marker(); },
    stop_timers,
    close_deal_list,
    close_problem_book,
    write_last_deal_file,
    save_trainer_settings,
    [](HWND) { lin_reset_movie(); },
    [](HWND) { app_question_close_hook(); },
    [](HWND) { app_delete_early_bitmaps(); },
    [](HWND) { paint_delete_fonts(); },
    [](HWND) { cfg_delete_language_fonts(); },
    [](HWND) { paint_free_custom_pictures(); },
    [](HWND) { cfg_delete_brushes(); },
    [](HWND) { app_free_buffers(); },
    quit_help,
    [](HWND) { DeleteFileA("temp.lin"); },
    close_session_log,
    wipe_password,
    empty_temp_folder,
    [](HWND) { chat_release_speech(); },
};
// clang-format on
const int g_app_shutdown_step_count = (int)(sizeof g_app_shutdown_steps / sizeof g_app_shutdown_steps[0]);
