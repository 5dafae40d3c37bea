// The wait for a server reply. The window itself is the modeless "WAITING"
// dialog over the main window; the dispatcher releases the wait when a
// message of the awaited kind arrives, and nothing else does.
#include "core/net_wait.h"

#include "core/app_state.h"
#include "table/tbl_main.h"

int g_net_wait_kind;
HWND g_net_wait_window;
int g_net_wait_ticks;

void net_wait_for_reply(int kind)
{
    // Offline nothing is awaited except the login itself.
    if (g_net_online != 1 && kind != 31)
        return;
    g_net_wait_kind = kind;
}

void net_release_wait(int kind)
{
    if (kind == 0 || g_net_wait_kind != kind)
        return;
    if (g_tbl_main_window)
        EnableWindow(g_tbl_main_window, TRUE);
    if (g_net_wait_window) {
        HWND window = g_net_wait_window;
        g_net_wait_window = nullptr;
        DestroyWindow(window);
    }
    g_net_wait_ticks = 0;
    g_net_wait_kind = 0;
}
