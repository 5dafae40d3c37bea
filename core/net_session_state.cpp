// The state of the session that net_session.h declares, defined here below every
// folder that reads it; app/ does the work.
#include "core/net_session.h"

#include <ctime>

int g_net_exit_requested;
int g_net_reconnect_state;
char g_net_machine_id[NET_MACHINE_ID_SIZE];
int g_net_port;
time_t g_net_login_time;
