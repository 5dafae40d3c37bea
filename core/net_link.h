// The two doors between the client's logic and the connection: net_send
// hands one client message to the adapter, net_receive takes one frame,
// unwraps it and appends its messages to the receive queue (net_queue.h).
#pragma once

#include "core/net_queue.h"

extern int g_net_connection;   // the session's adapter slot

// Sends one client message (its text length plus one, so the NUL travels);
// ends the session when the connection is not up. flags is always 0.
void net_send(int connection, const void *message, int length, int flags);
// One receive step; 1 when it queued a message. A lost link starts the
// reconnect.
int net_receive();
// True when the session's connection holds another whole frame: the
// notification for it is already on its way, so the receive step just run
// is not the last of its burst.
bool net_receive_waiting();

// Session end and reconnect, owned by the session code.
void net_end_session();
void net_reconnect(int error);
