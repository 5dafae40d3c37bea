// The back command (1146) and leave table (40122): one step back in the
// lobby's views, out of the session, or into the start step that shows the
// LOGIN dialog or the file dialog.
#include "table/tbl_command_handlers.h"

#include "core/app_globals.h"
#include "core/net_session.h"
#include "lobby/lobby_state.h"
#include "movie/deal_files.h"
#include "table/tbl_main.h"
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

// CORVANE_LEAST_FORM: only the start step is built; the lobby's views, leaving a table and logging off are not
void tbl_back_command(HWND window, int command)
{
    // Offline only, from the start (view -1) or the home view the LOGIN
    // dialog's cancel or "Open" left.
    if (command != CMD_BACK || (g_lobby_view != -1 && g_lobby_view != 0) || g_net_online == 1)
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
}
