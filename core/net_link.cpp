// net_send and the receive step: frames go out through the adapter, and each
// notification takes one frame in, unwraps 15,'r' and 15,'z' and queues the
// messages for the dispatcher.
#include "core/net_link.h"

#include <windows.h>

#include <cstdio>

#include "core/dbg_log.h"
#include "core/net_adapter.h"
#include "core/net_wire.h"

int g_net_connection;

void net_send(int connection, const void *message, int length, int /*flags*/)
{
    int sent = net_write_message(connection, message, length);
    if (net_connection_status(connection) != 0) {
        net_end_session();
    } else if (sent < 0) {
        // Up, but the message cannot be framed (empty or over 63,747 bytes).
        char number[16];
        snprintf(number, sizeof number, "%i", length);
        DBG_WRITE(-1, "NET", "Message of %s bytes not sent: it does not fit a frame", number);
    }
}

static int queue_sink(void *, const uint8_t *message, int length)
{
    return net_queue_message(length, message) ? 0 : 1;
}

// Someone reads the debugger channel: an attached debugger, or a channel
// viewer (it creates the "DBWIN_BUFFER_READY" event). Writing a line with
// nobody reading still costs the system a look for a viewer every time,
// which under a burst of thousands of frames was a third of the receive
// step; the look for a viewer is made at most once a second instead.
static bool debug_channel_read()
{
    static DWORD checked_at;
    static bool checked, viewer;
    if (IsDebuggerPresent())
        return true;
    const DWORD now = GetTickCount();
    if (!checked || now - checked_at >= 1000) {
        HANDLE ready = OpenEventA(SYNCHRONIZE, FALSE, "DBWIN_BUFFER_READY");
        viewer = ready != nullptr;
        if (ready)
            CloseHandle(ready);
        checked = true;
        checked_at = now;
    }
    return viewer;
}

// The receive statistics go to the debugger channel.
static void debug_line(const char *format, int value)
{
    if (!debug_channel_read())
        return;
    char line[64];
    snprintf(line, sizeof line, format, value);
    OutputDebugStringA(line);
}

// A dropped frame is worth a line in the debug log.
static void log_drop(const char *what, int value)
{
    char number[16];
    snprintf(number, sizeof number, "%i", value);
    DBG_WRITE(-1, "NET", what, number);
}

bool net_receive_waiting()
{
    return net_frame_waiting(g_net_connection);
}

int net_receive()
{
    static uint8_t frame[NET_BUFFER_SIZE + 1];
    int n = net_read_frame(g_net_connection, frame);
    if (n < 0) {
        // The link is gone: its recorded error, not whatever Winsock call
        // ran last, says why.
        int slot = g_net_connection;
        int error = slot >= 1 && slot <= NET_SLOT_COUNT ? g_net_slots[slot].error : 0;
        net_reconnect(error);
        return 0;
    }
    if (n == 0)
        return 0;
    if (n <= 2) {
        log_drop("Frame of %s bytes without a message dropped", n);
        return 0;
    }
    frame[n] = 0;
    NetUnwrapResult r = net_unwrap_frame(frame, n, queue_sink, nullptr);
    switch (r.kind) {
    case NET_UNWRAP_PLAIN: debug_line("uncompressed:  %i\n", n); break;
    case NET_UNWRAP_SINGLE: debug_line("compress 2: %i\n", r.size); break;
    case NET_UNWRAP_PACK: debug_line("multi:  %i\n", r.size); break;
    case NET_UNWRAP_BAD_STREAM: log_drop("Compressed frame of %s bytes does not inflate; dropped", n); break;
    case NET_UNWRAP_BAD_PACK:
        debug_line("multi:  %i\n", r.size);
        log_drop("Pack holds a bad frame after %s messages; the rest dropped", r.messages);
        break;
    case NET_UNWRAP_EMPTY: break;
    }
    return r.messages > 0 ? 1 : 0;
}
