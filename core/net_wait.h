// The wait for a server reply: the awaited reply kind, the waiting window
// over its owner, its status text and the release when the reply arrives.
#pragma once

#include <windows.h>

extern int g_net_wait_kind;       // awaited reply kind, 0 when none
extern HWND g_net_wait_window;    // the WAITING window while it exists
extern int g_net_wait_ticks;

// Starts waiting for a reply of the kind (offline only the login, 31, waits).
void net_wait_for_reply(int kind);
// Ends the wait when kind is the awaited one: owner enabled, window gone.
void net_release_wait(int kind);
