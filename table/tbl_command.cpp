// The command dispatcher: every WM_COMMAND of the main window.
#include "table/tbl_main.h"

#include "core/app_globals.h"
#include "core/app_services.h"
#include "core/net_session.h"
#include "movie/deal_files.h"
#include "movie/lin_host_win.h"
#include "table/tbl_services.h"

// The offline choice of the LOGIN dialog ("Open"): the open-file dialog;
// cancelled, the LOGIN dialog comes again.
static void open_offline(HWND window)
{
    // Offline the window has no maximize box.
    const LONG_PTR visible = GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE;
    SetWindowLongPtrA(window, GWL_STYLE,
                      WS_POPUP | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | visible);
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    const int chosen = deal_open_file_dialog(DEAL_CMD_OPEN_MOVIE);
    g_tbl_start_choice = 113;
    if (chosen == -1)
        PostMessageA(window, WM_COMMAND, CMD_STARTUP, 0);
    else if (IsWindow(window))
        ShowWindow(window, SW_SHOW);   // a file that showed nothing leaves the table
}

void tbl_on_command(HWND window, int command, HWND, int)
{
    switch (command) {
    case CMD_STARTUP:
        // Offline only, from the start (view -1) or the home view the LOGIN
        // dialog's cancel or "Open" left.
        if ((g_lobby_view != -1 && g_lobby_view != 0) || g_net_online == 1)
            return;
        if (g_tbl_start_choice == 107) {
            open_offline(window);
            return;
        }
        net_connect_and_login();
        if (g_net_exit_requested == 1)
            DestroyWindow(window);
        else if (g_net_online != 1) {
            // Cancel or "Open": the dialog was left to work offline, from the
            // home view; "Open" then shows the open-file dialog.
            if (g_tbl_start_choice == 107)
                g_lobby_view = 0;
            PostMessageA(window, WM_COMMAND, CMD_STARTUP, 0);
        }
        return;
    case DEAL_CMD_OPEN_MOVIE:
    case DEAL_CMD_OPEN_PROBLEM_RULES:
    case DEAL_CMD_KESTRUM: deal_open_command(command); return;
    case CMD_CONTINUE_MOVIE: movie_continue_and_update(); return;
    case CMD_STEP_FORWARD:
    case CMD_STEP_FORWARD_MOVIE:
    case CMD_STEP_FORWARD_KEY: tbl_step_forward(); return;
    case CMD_GO_TO_START:
    case CMD_GO_TO_START_MOVIE: tbl_go_to_start(); return;
    case CMD_GO_TO_MOVIE_START:
        g_tbl_restart_whole_movie = 1;
        tbl_go_to_start();
        g_tbl_restart_whole_movie = 0;
        return;
    case CMD_STEP_BACK:
    case CMD_STEP_BACK_MOVIE:
    case CMD_STEP_BACK_KEY:
        g_tbl_replay_mode = 1;
        tbl_step_back();
        g_tbl_replay_mode = 0;
        return;
    case CMD_GO_TO_END:
    case CMD_GO_TO_END_MOVIE: tbl_go_to_end(); return;
    case CMD_STOP_REPLAY: tbl_stop_stepping(); return;
    }
}

