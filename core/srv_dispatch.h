// The server-message dispatcher: one message per call from the receive
// queue, with the hold that defers receive notifications while a dispatch
// must not be re-entered.
#pragma once

extern int g_srv_dispatch_hold;     // above 0: receive notifications are deferred
extern int g_srv_dispatch_deferred; // 1 when a notification waits for the hold to end
extern int g_srv_initial_load;      // 1..3 while the initial load after login runs

// Dispatches one message of the receive queue; non-zero when it did.
int srv_dispatch_message();

// Slot of the server picture drawn for a view kind (16..26), -1 none.
int srv_picture_slot(int kind);
