// The connection adapter window and its 16 slots: frames outgoing messages
// into send chains, moves whole received frames into receive chains, tells
// the owner window one frame at a time, keeps the link alive and writes the
// reason of every close to the status file.
#include "core/net_adapter.h"

#include <cstdio>
#include <cstring>

#include "core/dbg_log.h"
#include "core/net_socket.h"

// Connects the client's calls to the socket windows through shared slot records. Once
// net_start_adapter has made the window, net_open_connection takes a slot, gives its socket window
// a table of messages to report with and asks it to connect. Those reports arrive in
// adapter_wndproc, which updates the slot, moves bytes between buffers and chains, and posts a
// notice to the owner. The owner answers a notice with net_read_frame, and a slot stays taken,
// even after its link has failed, until net_close_connection frees it.
HWND g_net_adapter_window;
// Entry 0 stays unused, so an entry's index is its slot number and on_data can get the number back
// by subtracting the array's start.
ConnectionSlot g_net_slots[NET_SLOT_COUNT + 1];

static const char ADAPTER_CLASS[] = "VRX_Server_Adapter";
static const char STATUS_FILE[] = "vrxstatus.log";
// Winsock error of a stream whose frame header cannot be right: we abort it.
static const int BROKEN_STREAM_ERROR = 10053;

static ConnectionSlot *slot_of(int slot)
{
    // Slot numbers come from callers and from message parameters; 0 or 17, for example, gives
    // null, which each caller tests.
    if (slot < 1 || slot > NET_SLOT_COUNT)
        return nullptr;
    return &g_net_slots[slot];
}

// The status file names only the socket errors WSAEWOULDBLOCK..WSAEREMOTE;
// their names come from the debug log's table.
const char *net_error_name(int code)
{
    if (code < 10035 || code > 10071)
        return "Unknown";
    return dbg_code_name(code);
}

static const char *operation_text(int operation)
{
    switch (operation) {
    case NET_OP_SELECT: return "on Select";
    case NET_OP_READ: return "on Read";
    case NET_OP_WRITE: return "on Write";
    case NET_OP_CONNECT: return "on Connect";
    default: return "on Timer";
    }
}

void net_status_text(int error, int operation, char *text, size_t size)
{
    // Without an error the operation is ignored. Error 10054 with NET_OP_READ gives that error's
    // name followed by "on Read".
    if (error)
        snprintf(text, size, "%s %s", net_error_name(error), operation_text(operation));
    else
        snprintf(text, size, "Normal_Shutdown");
}

static void write_status_file(const ConnectionSlot *s)
{
    char line[64];
    net_status_text(s->error, s->operation, line, sizeof line);
    // Mode "wb" empties the file first, so it holds the reason of the latest close only.
    FILE *f = fopen(STATUS_FILE, "wb");
    if (!f)
        return;
    fputs(line, f);
    fclose(f);
}

void net_read_status_file(char *text, int size)
{
    if (size <= 0)
        return;
    FILE *f = fopen(STATUS_FILE, "rb");
    // A missing file and an empty one both read as "Unknown".
    if (!f || !fgets(text, size, f)) {
        snprintf(text, (size_t)size, "Unknown");
        if (f)
            fclose(f);
        return;
    }
    fclose(f);
}

static void notify_owner(ConnectionSlot *s)
{
    // One notice at a time: three Data messages before the owner reads post a single message.
    // net_read_frame clears the flag.
    if (s->notify_pending)
        return;
    PostMessageA(s->owner, s->notify_message, 0, 0);
    s->notify_pending = 1;
}

static int slot_alloc()
{
    for (int i = 1; i <= NET_SLOT_COUNT; i++) {
        ConnectionSlot *s = &g_net_slots[i];
        // A failed slot has no socket window but is still taken, so its error stays readable until
        // the owner closes it.
        if (s->taken || s->socket_window)
            continue;
        FrameChunk *rc = net_chunk_take(NET_CHUNK_RECEIVE);
        FrameChunk *sc = net_chunk_take(NET_CHUNK_SEND);
        if (!rc || !sc) {
            // Releasing null does nothing, so whichever chunk was obtained goes back to its free
            // list.
            net_chain_release(rc);
            net_chain_release(sc);
            return -1;
        }
        // Wipes the error, address and flags of the slot's previous connection, so it must come
        // before the new values are set.
        memset(s, 0, sizeof *s);
        s->taken = 1;
        s->receive_chain = rc;
        s->send_chain = sc;
        s->keepalive_on = 1;
        return i;
    }
    return -1;
}

static void slot_free(ConnectionSlot *s)
{
    // The error field is left alone, so net_connection_status can still report it after the close,
    // until the slot is taken again.
    net_chain_release(s->receive_chain);
    net_chain_release(s->send_chain);
    s->receive_chain = nullptr;
    s->send_chain = nullptr;
    s->socket_window = nullptr;
    s->taken = 0;
    s->up = 0;
}

// Ends a link after a fatal event: the reason is kept for the status file,
// the socket window closes, and the owner's next read reports the loss.
static void fail_slot(ConnectionSlot *s, int error, int operation)
{
    s->error = error;
    s->operation = operation;
    // The handle is cleared before the close is sent, so on_event and net_send_keepalive ignore
    // the slot while the window closes. The slot stays taken, so a Down sent meanwhile is still
    // recorded.
    HWND w = s->socket_window;
    s->socket_window = nullptr;
    SendMessageA(w, NET_SOCKET_CLOSE, 0, 0);
    notify_owner(s);
}

void net_send_keepalive(int slot)
{
    ConnectionSlot *s = slot_of(slot);
    if (!s || !s->socket_window)
        return;
    // The second byte runs from 1 to 20 and starts over: count 0 gives 1, count 19 gives 20, count
    // 20 gives 1 again.
    uint8_t msg[3] = {25, (uint8_t)(s->keepalive_count % 20 + 1), 0};
    s->keepalive_count++;
    s->operation = NET_OP_KEEPALIVE;
    if (net_chain_write_frame(s->send_chain, msg, 3) == 0)
        SendMessageA(s->socket_window, NET_SOCKET_SEND, 1, 1);
}

static void on_data(ConnectionSlot *s, NetBuffer *buf)
{
    s->operation = NET_OP_READ;
    bool broken = false;
    int taken = net_cut_frames(buf->bytes, buf->count, &broken);
    if (taken > 0) {
        if (net_chain_append(s->receive_chain, buf->bytes, taken) != 0)
            broken = true; // out of memory: the stream cannot go on whole
        // Moves the unfinished frame to the front, where its remaining bytes can follow. With 100
        // bytes received and 90 of them in whole frames, 10 stay and count becomes 10.
        memmove(buf->bytes, buf->bytes + taken, (size_t)(buf->count - taken));
        buf->count -= taken;
        notify_owner(s);
    }
    if (broken) {
        // The frames before the bad header stay readable; the close request
        // is posted (this runs inside the socket window's own receive) and
        // its Down ends the reading.
        buf->count = 0;
        s->error = BROKEN_STREAM_ERROR;
        s->operation = NET_OP_READ;
        PostMessageA(s->socket_window, NET_SOCKET_CLOSE, 0, 0);
        return;
    }
    // on_write sets this count back to 0, so a link that only receives still sends a keep-alive
    // once 150 Data messages pass without a Write.
    s->receive_events++;
    if (s->receive_events >= 150 && s->keepalive_on)
        net_send_keepalive((int)(s - g_net_slots));
}

static void on_write(ConnectionSlot *s, NetBuffer *buf)
{
    bool more = false;
    buf->count = net_chain_fill_send(&s->send_chain, buf->bytes, buf->count, NET_BUFFER_SIZE, &more);
    // net_chain_append refuses a null head, so without a chunk here no later message could be
    // queued.
    if (!s->send_chain)
        s->send_chain = net_chunk_take(NET_CHUNK_SEND);
    s->operation = NET_OP_WRITE;
    s->receive_events = 0;
    if (s->socket_window)
        SendMessageA(s->socket_window, NET_SOCKET_SEND, more ? 1 : 0, 0);
}

static bool is_fatal(int error, int event)
{
    if (error == 0)
        return false;
    // These two errors only mean that a non-blocking socket has not finished. 10035 on a read is
    // therefore ignored, while 10054, or 10035 with an event code outside these four, ends the
    // link.
    if ((error == WSAEWOULDBLOCK || error == WSAEINPROGRESS) &&
        (event == NET_OP_SELECT || event == NET_OP_READ || event == NET_OP_WRITE || event == NET_OP_CONNECT))
        return false;
    return true;
}

static void on_event(ConnectionSlot *s, int event)
{
    if (!s->socket_window)
        return;
    int error = net_socket_error(s->socket_window);
    if (is_fatal(error, event))
        fail_slot(s, error, event);
}

static LRESULT CALLBACK adapter_wndproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg >= NET_ADAPTER_UP && msg <= NET_ADAPTER_EVENT) {
        ConnectionSlot *s = slot_of((int)wp);
        // Posted Timer and Event messages may outlive their slot.
        if (!s || !s->taken)
            return 0;
        switch (msg) {
        case NET_ADAPTER_UP:
            s->up = 1;
            s->down = 0;
            s->operation = NET_OP_CONNECT;
            // The low four bytes of lp hold the address in network order, so local_address[0]
            // becomes the first number of the dotted text.
            memcpy(s->local_address, &lp, 4);
            return 0;
        case NET_ADAPTER_DOWN:
            s->up = 0;
            s->down = 1;
            notify_owner(s);
            return 0;
        // lp points to the socket window's own buffer, and on_data and on_write change its bytes
        // and count in place.
        case NET_ADAPTER_DATA: on_data(s, reinterpret_cast<NetBuffer *>(lp)); return 0;
        case NET_ADAPTER_WRITE: on_write(s, reinterpret_cast<NetBuffer *>(lp)); return 0;
        case NET_ADAPTER_TIMER:
            if (s->keepalive_on)
                net_send_keepalive((int)wp);
            return 0;
        case NET_ADAPTER_EVENT: on_event(s, (int)lp); return 0;
        }
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

int net_start_adapter(HINSTANCE instance)
{
    if (g_net_adapter_window && IsWindow(g_net_adapter_window))
        return 1;
    if (!net_register_socket_class(instance))
        return 0;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = adapter_wndproc;
    wc.hInstance = instance;
    wc.lpszClassName = ADAPTER_CLASS;
    // The class outlives its window, and registering it twice would fail, so a restart uses the
    // existing one.
    WNDCLASSA existing;
    if (!GetClassInfoA(instance, ADAPTER_CLASS, &existing) && !RegisterClassA(&wc))
        return 0;
    g_net_adapter_window = CreateWindowA(ADAPTER_CLASS, "VRX Server Adapter", WS_OVERLAPPEDWINDOW,
                                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                         nullptr, nullptr, instance, nullptr);
    return g_net_adapter_window ? 1 : 0;
}

int net_open_connection(HWND owner, UINT notify_message, const char *address, int port)
{
    if (!g_net_adapter_window)
        return -1;
    int slot = slot_alloc();
    if (slot < 0)
        return -1;
    ConnectionSlot *s = &g_net_slots[slot];
    for (int i = 0; i < 6; i++) {
        s->table.pair[i].window = g_net_adapter_window;
        // Relies on the message values being consecutive in table order: pair 0 gets 0x401 for Up,
        // pair 5 gets 0x406 for Event.
        s->table.pair[i].message = (UINT)(NET_ADAPTER_UP + i);
    }
    HWND w = net_create_socket_window(slot, &s->table);
    if (!w) {
        slot_free(s);
        return -1;
    }
    // Set before the connect request, because reports can arrive during it and on_event ignores a
    // slot without a socket window.
    s->socket_window = w;
    s->owner = owner;
    s->notify_message = notify_message;
    if (net_socket_request_connect(w, address ? address : "", port, 1) != 0) {
        net_close_connection(slot);
        return -1;
    }
    return s->up ? slot : -1;
}

int net_write_message(int slot, const void *message, int length)
{
    ConnectionSlot *s = slot_of(slot);
    if (!s || !s->socket_window || !s->up)
        return -1;
    if (net_chain_write_frame(s->send_chain, static_cast<const uint8_t *>(message), length) != 0)
        return -1;
    // The message is only queued so far; this prompts the socket window, and on_write hands over
    // the bytes when it asks for them. The returned length leaves out the two header bytes.
    SendMessageA(s->socket_window, NET_SOCKET_SEND, 1, 1);
    return length;
}

int net_read_frame(int slot, uint8_t *buffer)
{
    ConnectionSlot *s = slot_of(slot);
    if (!s || !s->socket_window)
        return -1;
    // Cleared first, so that notify_owner below can post again.
    s->notify_pending = 0;
    FrameChunk *head = s->receive_chain;
    // Queued frames go out before a Down is reported: an empty chain gives 0 while the link lasts
    // and -1 after it.
    if (!head || head->read >= head->fill)
        return s->down ? -1 : 0;
    bool more = false;
    int len = net_chain_take_frame(&s->receive_chain, buffer, &more);
    if (len < 0)
        len = 0; // cannot happen: only whole frames enter the chain
    // Keeps the owner coming back. With two frames queued and the link down, the first two reads
    // each return a frame and post again, and the third returns -1.
    if (more || s->down)
        notify_owner(s);
    return len;
}

bool net_frame_waiting(int slot)
{
    const ConnectionSlot *s = slot_of(slot);
    const FrameChunk *head = s && s->socket_window ? s->receive_chain : nullptr;
    return head && head->read < head->fill;
}

int net_connection_status(int slot)
{
    ConnectionSlot *s = slot_of(slot);
    if (!s)
        return -1;
    if (s->up && s->socket_window)
        return 0;
    return s->error ? s->error : -1;
}

int net_close_connection(int slot)
{
    ConnectionSlot *s = slot_of(slot);
    // A second close of the same slot does nothing and leaves the status file as it is.
    if (!s || !s->taken)
        return 0;
    write_status_file(s);
    HWND w = s->socket_window;
    // Freed first, so the Down the socket window reports while closing finds
    // no slot and leaves no notification behind for the owner.
    slot_free(s);
    // Null after a fatal event, when fail_slot has already closed the window.
    if (w)
        SendMessageA(w, NET_SOCKET_CLOSE, 0, 0);
    return 0;
}

void net_slot_local_address(int slot, char *text, size_t size)
{
    ConnectionSlot *s = slot_of(slot);
    if (!s) {
        snprintf(text, size, "0.0.0.0");
        return;
    }
    snprintf(text, size, "%u.%u.%u.%u", s->local_address[0], s->local_address[1], s->local_address[2],
             s->local_address[3]);
}
