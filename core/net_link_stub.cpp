// The server link until the network layer is built: never online, the
// receive queue always empty. The start-up command's login step shows the
// main window offline so the program stays usable without a server.
#include "core/net_queue.h"
#include "core/net_session.h"
#include "core/srv_dispatch.h"

#include <cstdio>

#include "lobby/lobby_services.h"
#include "table/tbl_main.h"

int g_net_exit_requested;
int g_net_reconnect_state;

void net_connect_and_login()
{
    if (g_tbl_main_window)
        ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
    g_lobby_view = 0; // offline home: the start-up command is done
}

void net_end_session()
{
    g_net_online = 0;
}

void net_check_connection() {}

void net_reconnect(int)
{
    net_end_session();
}

void net_log_line(const char *text)
{
    if (g_tbl_session_log_state != 0 && g_tbl_session_log_file) {
        fputs(text, g_tbl_session_log_file);
        fputs("\r\n", g_tbl_session_log_file);
    }
}
