// The socket window: one hidden window per connection slot that owns the
// TCP socket, connects it (retrying the fallback port), receives and sends
// through 64,000-byte buffers on Winsock's window-message notifications,
// keeps an idle timer, and reports to the adapter (net_adapter.h).
#pragma once

#include <winsock2.h>
#include <windows.h>

#include "core/net_adapter.h"

// Messages to the socket window.
enum NetSocketMessage {
    NET_SOCKET_SLOT = 0x401,      // wparam: slot number
    NET_SOCKET_BLOCKING = 0x402,  // wparam: 1 for a blocking connect
    NET_SOCKET_SEND = 0x403,      // wparam: more; lparam 0 send, else data queued
    NET_SOCKET_CLOSE = 0x404,     // close the socket, report Down, destroy
    NET_SOCKET_CONNECT = 0x405,   // wparam: port; lparam: fallback address text
    NET_SOCKET_SELECT = 0x406,    // Winsock notification
};

enum { NET_WANT_READ = 1, NET_WANT_WRITE = 2, NET_WANT_CONNECT = 16 };

// The idle timer's id: restarted after every socket event, so each of its
// WM_TIMER ticks is a period without one.
constexpr UINT_PTR NET_SOCKET_IDLE_TIMER = 66;

struct SocketRecord {
    SOCKET socket;            // 0 when closed
    int interest;             // NET_WANT_* asked of Winsock
    int blocking;
    int last_error;
    int slot;
    uint8_t local_address[4];
    int local_port;
    int timer_period;         // ms of timer 66
    int idle_ticks;
    int idle_limit;
    AdapterMessageTable *table;
    NetBuffer receive;
    NetBuffer send;
};

// Port of the second connect attempt (80); a seam for tests on loopback.
extern int g_net_fallback_port;
// Period of the idle timer given to new socket windows (3,000 ms).
extern int g_net_timer_period;
// Host name the value "0" of ServerHostName1 stands for.
extern const char *const g_net_builtin_host;
// 1 in Wine mode (version ini LINUX_WINE): data is sent at once instead of
// on the next writable notification. Owned by start-up.
extern int g_app_wine_mode;

bool net_register_socket_class(HINSTANCE instance);
HWND net_create_socket_window(int slot, AdapterMessageTable *table);
int net_socket_request_connect(HWND window, const char *address, int port, int blocking);
int net_socket_error(HWND window);
