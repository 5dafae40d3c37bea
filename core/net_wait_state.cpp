// The state of the wait for a reply that net_wait.h declares, defined here below every
// folder that reads it; app/ does the work.
#include "core/net_wait.h"

int g_net_wait_kind;
HWND g_net_wait_window;
int g_net_wait_ticks;
int g_srv_wait_from_chat;
char g_net_wait_override[NET_WAIT_OVERRIDE_SIZE];
char g_net_wait_override_flag;
int g_net_permission_host = -1, g_net_permission_seat = -1;
