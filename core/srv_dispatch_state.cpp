// The state of the dispatcher that srv_dispatch.h declares, defined here below every
// folder that reads it; app/ does the work.
#include "core/srv_dispatch.h"

int g_srv_dispatch_hold;
int g_srv_dispatch_deferred;
int g_srv_message_source;
char g_srv_compose_buffer[SRV_COMPOSE_BUFFER_SIZE];
int g_srv_capture_flag2;
int g_srv_ask_explanation;
int g_net_rejoin_host, g_net_rejoin_seat, g_net_rejoin_room, g_net_rejoin_table_type;
char g_net_rejoin_host_name[NET_REJOIN_NAME_SIZE];
DeferredMessageBox g_srv_deferred_box = {{0}, {0}, nullptr, -1};
