// The connection adapter: a hidden window that owns up to 16 connection
// slots, frames what the client sends, cuts what the server sends into whole
// frames, notifies the owner window, sends keep-alives and writes the reason
// of each close to "vrxstatus.log". Each slot's socket window (net_socket.h)
// does the socket work and reports here through the adapter messages.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "core/net_chain.h"

constexpr int NET_SLOT_COUNT = 16;

// Messages the socket window sends or posts to the adapter window; wparam is
// always the slot number.
enum NetAdapterMessage {
    NET_ADAPTER_UP = 0x401,     // lparam: local IPv4 address (network order)
    NET_ADAPTER_DOWN = 0x402,   // the peer closed or the socket was closed
    NET_ADAPTER_DATA = 0x403,   // lparam: the socket window's receive NetBuffer
    NET_ADAPTER_WRITE = 0x404,  // lparam: the socket window's send NetBuffer
    NET_ADAPTER_TIMER = 0x405,  // idle: send a keep-alive
    NET_ADAPTER_EVENT = 0x406,  // lparam: event code; examine the last error
};

// Operation and event codes (also the slot's last operation).
enum { NET_OP_SELECT = 1, NET_OP_READ = 2, NET_OP_WRITE = 4, NET_OP_CONNECT = 8, NET_OP_KEEPALIVE = 16 };

// A socket window's receive or send buffer: the count, then the bytes.
struct NetBuffer {
    int count;
    uint8_t bytes[NET_BUFFER_SIZE];
};

// Where a socket window reports: {adapter window, message} for Up, Down,
// Data, Write, Timer and Event in that order.
struct AdapterMessageTable {
    struct {
        HWND window;
        UINT message;
    } pair[6];
};

struct ConnectionSlot {
    HWND socket_window;       // 0 after a fatal event or when free
    int taken;                // 1 from allocation until net_close_connection
    int up;                   // 1 while connected
    int keepalive_on;
    int keepalive_count;
    HWND owner;
    UINT notify_message;
    FrameChunk *receive_chain;
    int notify_pending;
    int down;
    int receive_events;       // Data messages since the last Write
    FrameChunk *send_chain;
    uint8_t local_address[4];
    int error;                // Winsock error that closed the link; 0 none
    int operation;            // last operation, or the failing event's code
    AdapterMessageTable table;
};

extern HWND g_net_adapter_window;
extern ConnectionSlot g_net_slots[NET_SLOT_COUNT + 1];   // 1..16 used

int net_start_adapter(HINSTANCE instance);
// Connects a new slot to the server at the port (the address text is the
// fallback when the host name cannot be resolved). Slot 1..16 or -1.
int net_open_connection(HWND owner, UINT notify_message, const char *address, int port);
// Frames a message into the slot's send chain: length, or -1 when the slot
// is not up, has no socket window, or the message cannot be framed.
int net_write_message(int slot, const void *message, int length);
// One frame (header included) into buffer (NET_BUFFER_SIZE bytes): its
// length, 0 when none waits, -1 when the slot is closed or down.
int net_read_frame(int slot, uint8_t *buffer);
// True while a whole frame waits in the slot's receive chain (the next
// net_read_frame returns it).
bool net_frame_waiting(int slot);
// 0 when up; else the slot's error when it has one; else -1.
int net_connection_status(int slot);
int net_close_connection(int slot);
void net_slot_local_address(int slot, char *text, size_t size);
void net_read_status_file(char *text, int size);
void net_send_keepalive(int slot);

// Standard Winsock name of an error code, "Unknown" outside 10035-10071.
const char *net_error_name(int code);
// The status file's line for an error and operation.
void net_status_text(int error, int operation, char *text, size_t size);
