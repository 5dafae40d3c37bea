// The wait for a server reply: the awaited reply kind, the modeless
// "WAITING" window over its owner, its status text, the user's cancel and
// the release when the reply arrives.
#pragma once

#include <windows.h>

enum { NET_WAIT_OVERRIDE_SIZE = 500, NET_CMD_BACK_TO_LOBBY = 40122 };

extern int g_net_wait_kind;       // awaited reply kind, 0 when none
extern HWND g_net_wait_window;    // the WAITING window while it exists
extern int g_net_wait_ticks;      // 1 at opening, raised by the periodic check
extern int g_srv_wait_from_chat;  // the wait began with the chat dialog active
extern char g_net_wait_override[NET_WAIT_OVERRIDE_SIZE]; // replaces the status text
extern char g_net_wait_override_flag;                    // 'N': no button
extern int g_net_permission_host, g_net_permission_seat;

// Starts waiting for a reply of the kind (offline only the login, 31, waits).
void net_wait_for_reply(int kind);
// Ends the wait when kind is the awaited one: owner enabled, window gone.
void net_release_wait(int kind);
// The user's cancel: button 1 of the window.
void net_wait_cancel(HWND window, int control);
// The status text for the current state (catalogue texts, bounded).
void net_wait_status_text(char *out, int size);
// The window's dialog procedure (template "WAITING").
INT_PTR CALLBACK net_wait_dlgproc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
