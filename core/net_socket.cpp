// The socket window: owns one TCP socket, connects it, and turns Winsock's
// window-message notifications into receives, sends and reports to the
// adapter. Timer 66 notices idle links. Only the connect blocks.
#include <winsock2.h>

#include "core/net_socket.h"
#include "core/upg_version.h"

#include <cstdio>
#include <new>
#include <cstdlib>
#include <cstring>
#include <ctime>

#ifndef CORVANE_SERVER_HOST
#define CORVANE_SERVER_HOST "localhost"
#endif

int g_net_fallback_port = 80;
int g_net_timer_period = 3000;
const char *const g_net_builtin_host = CORVANE_SERVER_HOST;

static const char SOCKET_CLASS[] = "VRX_Server_Stub";
static HINSTANCE s_instance;
static bool s_registered;

static SocketRecord *record_of(HWND w)
{
    return reinterpret_cast<SocketRecord *>(GetWindowLongPtrA(w, GWLP_USERDATA));
}

// Report to the adapter: i is the index into the table (0 Up .. 5 Event).
static void report_send(SocketRecord *r, int i, LPARAM lp)
{
    SendMessageA(r->table->pair[i].window, r->table->pair[i].message, (WPARAM)r->slot, lp);
}

static void report_post(SocketRecord *r, int i, LPARAM lp)
{
    PostMessageA(r->table->pair[i].window, r->table->pair[i].message, (WPARAM)r->slot, lp);
}

static long winsock_mask(int interest)
{
    long m = 0;
    if (interest & NET_WANT_READ)
        m |= FD_READ | FD_CLOSE; // a close is read as a read of 0 bytes
    if (interest & NET_WANT_WRITE)
        m |= FD_WRITE;
    if (interest & NET_WANT_CONNECT)
        m |= FD_CONNECT;
    return m;
}

static void ask_notifications(HWND w, SocketRecord *r)
{
    if (r->socket)
        WSAAsyncSelect(r->socket, w, NET_SOCKET_SELECT, winsock_mask(r->interest));
}

static void close_socket(HWND w, SocketRecord *r)
{
    KillTimer(w, NET_SOCKET_IDLE_TIMER);
    if (r->socket) {
        shutdown(r->socket, SD_SEND);
        closesocket(r->socket);
        r->socket = 0;
    }
}

static void read_local_address(SocketRecord *r)
{
    sockaddr_in local = {};
    int len = sizeof local;
    if (getsockname(r->socket, reinterpret_cast<sockaddr *>(&local), &len) == 0) {
        memcpy(r->local_address, &local.sin_addr, 4);
        r->local_port = ntohs(local.sin_port);
    }
}

// One read. The result is the recv's: bytes read, 0 when the server closed
// the link, SOCKET_ERROR on an error; -2 when the buffer was full. With
// quiet_block, a read that would block is no error (the drain's end).
static int receive(SocketRecord *r, bool quiet_block = false)
{
    if (r->receive.count >= NET_BUFFER_SIZE) {
        r->interest &= ~NET_WANT_READ;
        return -2;
    }
    int n = recv(r->socket, reinterpret_cast<char *>(r->receive.bytes + r->receive.count),
                 NET_BUFFER_SIZE - r->receive.count, 0);
    if (n == SOCKET_ERROR) {
        int error = WSAGetLastError();
        if (quiet_block && error == WSAEWOULDBLOCK)
            return n;
        r->last_error = error;
        report_post(r, 5, NET_OP_READ);
        return n;
    }
    if (n > 0) {
        r->receive.count += n;
        report_send(r, 2, reinterpret_cast<LPARAM>(&r->receive));
        return n;
    }
    // The server closed the link.
    r->interest &= ~NET_WANT_READ;
    report_send(r, 1, 0);
    return 0;
}

static void send_buffer(SocketRecord *r)
{
    if (r->send.count <= 0)
        return;
    int n = send(r->socket, reinterpret_cast<const char *>(r->send.bytes), r->send.count, 0);
    if (n == SOCKET_ERROR) {
        r->last_error = WSAGetLastError();
        report_post(r, 5, NET_OP_WRITE);
        return;
    }
    if (n > 0) {
        memmove(r->send.bytes, r->send.bytes + n, (size_t)(r->send.count - n));
        r->send.count -= n;
        if (r->send.count == 0)
            r->interest &= ~NET_WANT_WRITE;
        r->idle_ticks = 0;
    }
}

static void handle_event(HWND w, SocketRecord *r, int event, int error)
{
    // The adapter reads the last error when it gets to the Event, so a
    // "select" Event is posted only for a notification that carries an
    // error: a later read or write error must be reported as that operation.
    // A close's error is the error of the read that finds the close.
    if (event != FD_CLOSE) {
        r->last_error = error;
        if (error)
            report_post(r, 5, NET_OP_SELECT);
    }
    switch (event) {
    case FD_READ: receive(r); break;
    case FD_CLOSE:
        // Drain what is left up to the read that finds the close (it
        // reports Down) or that would block. The adapter takes the frames
        // out of the buffer at each read, so the count tells nothing.
        while (r->socket && (r->interest & NET_WANT_READ)) {
            if (receive(r, true) <= 0 || !record_of(w))
                break;
        }
        // A reset arrives as the close's error: it is the read's error.
        if (error && record_of(w)) {
            r->last_error = error;
            report_post(r, 5, NET_OP_READ);
        }
        break;
    case FD_WRITE: report_send(r, 3, reinterpret_cast<LPARAM>(&r->send)); break;
    case FD_CONNECT:
        r->interest = (r->interest & ~NET_WANT_CONNECT) | NET_WANT_READ;
        read_local_address(r);
        report_post(r, 0, 0);
        break;
    default: break;
    }
}

// Resolves the configured host name ("0": the built-in one). Null when it
// cannot be resolved.
static hostent *resolve_server()
{
    char host[UPG_INI_VALUE_SIZE];
    upg_ini_read("NETWORK", "ServerHostName1", host);
    const char *name = strcmp(host, "0") == 0 ? g_net_builtin_host : host;
    return gethostbyname(name);
}

static int try_connect(SocketRecord *r, const void *address, int port)
{
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons((u_short)port);
    memcpy(&to.sin_addr, address, 4);
    return connect(r->socket, reinterpret_cast<sockaddr *>(&to), sizeof to);
}

static int on_connect(HWND w, SocketRecord *r, int port, const char *address)
{
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    if (s == INVALID_SOCKET)
        return 1;
    r->socket = s;
    u_long nonblocking = 1;
    if (!r->blocking)
        ioctlsocket(s, FIONBIO, &nonblocking);

    hostent *h = resolve_server();
    if (!h || h->h_addrtype != AF_INET || !h->h_addr_list[0])
        return 2;
    int count = 0;
    while (h->h_addr_list[count])
        count++;
    srand((unsigned)time(nullptr));
    int pick = count > 1 ? rand() % count : 0;
    if (try_connect(r, h->h_addr_list[pick], port) == SOCKET_ERROR) {
        r->last_error = WSAGetLastError();
        h = resolve_server();
        if (!h || h->h_addrtype != AF_INET || !h->h_addr_list[0]) {
            unsigned long a = inet_addr(address ? address : "");
            h = a == INADDR_NONE ? nullptr : gethostbyaddr(reinterpret_cast<const char *>(&a), 4, AF_INET);
            if (!h || !h->h_addr_list[0])
                return 2;
        }
        // A socket whose connect failed is not used again.
        closesocket(s);
        s = socket(AF_INET, SOCK_STREAM, 0);
        r->socket = s == INVALID_SOCKET ? 0 : s;
        if (!r->socket)
            return 2;
        if (!r->blocking)
            ioctlsocket(s, FIONBIO, &nonblocking);
        if (try_connect(r, h->h_addr_list[0], g_net_fallback_port) == SOCKET_ERROR) {
            r->last_error = WSAGetLastError();
            if (r->blocking || r->last_error != WSAEINPROGRESS) {
                report_post(r, 5, NET_OP_CONNECT);
                return 2;
            }
        }
    }
    if (r->blocking) {
        ioctlsocket(s, FIONBIO, &nonblocking);
        r->interest |= NET_WANT_READ;
        read_local_address(r);
        LPARAM addr = 0;
        memcpy(&addr, r->local_address, 4);
        report_send(r, 0, addr);
    } else {
        r->interest |= NET_WANT_CONNECT;
    }
    ask_notifications(w, r);
    SetTimer(w, NET_SOCKET_IDLE_TIMER, (UINT)r->timer_period, nullptr);
    return 0;
}

static void on_timer(HWND w, SocketRecord *r)
{
    KillTimer(w, NET_SOCKET_IDLE_TIMER);
    if (r->send.count > 0) {
        r->interest |= NET_WANT_WRITE;
        if (g_app_wine_mode)
            handle_event(w, r, FD_WRITE, 0);
    } else if (++r->idle_ticks >= r->idle_limit) {
        // Not reset here: every further idle tick asks again.
        report_post(r, 4, 0);
    }
    if (!record_of(w) || !r->socket)
        return;
    ask_notifications(w, r);
    SetTimer(w, NET_SOCKET_IDLE_TIMER, (UINT)r->timer_period, nullptr);
}

static void on_send_request(HWND w, SocketRecord *r, WPARAM more, LPARAM queued)
{
    if (!queued) {
        if (r->socket)
            send_buffer(r);
        if (more == 1)
            r->interest |= NET_WANT_WRITE;
        return;
    }
    if (!r->socket)
        return;
    if (g_app_wine_mode) {
        r->interest |= NET_WANT_READ | NET_WANT_WRITE;
        ask_notifications(w, r);
        handle_event(w, r, FD_WRITE, 0);
    } else {
        r->interest |= NET_WANT_WRITE;
        ask_notifications(w, r);
    }
}

static void on_select(HWND w, SocketRecord *r, WPARAM sock, LPARAM lp)
{
    if (!r->socket || (SOCKET)sock != r->socket)
        return;
    KillTimer(w, NET_SOCKET_IDLE_TIMER);
    handle_event(w, r, WSAGETSELECTEVENT(lp), WSAGETSELECTERROR(lp));
    if (!record_of(w) || !r->socket)
        return;
    ask_notifications(w, r);
    SetTimer(w, NET_SOCKET_IDLE_TIMER, (UINT)r->timer_period, nullptr);
}

static LRESULT CALLBACK socket_wndproc(HWND w, UINT msg, WPARAM wp, LPARAM lp)
{
    SocketRecord *r = record_of(w);
    switch (msg) {
    case WM_CREATE: {
        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 0), &wsa);
        r = new (std::nothrow) SocketRecord();
        if (!r)
            return -1;
        r->timer_period = g_net_timer_period;
        r->idle_limit = 4;
        r->table = static_cast<AdapterMessageTable *>(reinterpret_cast<CREATESTRUCTA *>(lp)->lpCreateParams);
        SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(r));
        return 0;
    }
    case WM_DESTROY:
        SetWindowLongPtrA(w, GWLP_USERDATA, 0);
        if (r) {
            close_socket(w, r);
            delete r;
            WSACleanup();
        }
        return 0;
    }
    if (!r)
        return DefWindowProcA(w, msg, wp, lp);
    switch (msg) {
    case WM_CLOSE:
        close_socket(w, r);
        DestroyWindow(w);
        return 0;
    case WM_TIMER:
        if (wp == NET_SOCKET_IDLE_TIMER)
            on_timer(w, r);
        return 0;
    case NET_SOCKET_SLOT: r->slot = (int)wp; return 0;
    case NET_SOCKET_BLOCKING: r->blocking = (int)wp; return 0;
    case NET_SOCKET_SEND: on_send_request(w, r, wp, lp); return 0;
    case NET_SOCKET_CLOSE:
        // A window whose socket could not be created goes too, or every
        // failed connect would leave one behind.
        if (r->socket) {
            close_socket(w, r);
            report_send(r, 1, 0);
        }
        DestroyWindow(w);
        return 0;
    case NET_SOCKET_CONNECT: return on_connect(w, r, (int)wp, reinterpret_cast<const char *>(lp));
    case NET_SOCKET_SELECT:
        if (!r->socket || (SOCKET)wp != r->socket)
            return 1;
        on_select(w, r, wp, lp);
        return 0;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

bool net_register_socket_class(HINSTANCE instance)
{
    s_instance = instance;
    if (s_registered)
        return true;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = socket_wndproc;
    wc.hInstance = instance;
    wc.lpszClassName = SOCKET_CLASS;
    WNDCLASSA existing;
    s_registered = GetClassInfoA(instance, SOCKET_CLASS, &existing) || RegisterClassA(&wc);
    return s_registered;
}

HWND net_create_socket_window(int slot, AdapterMessageTable *table)
{
    if (!s_registered)
        return nullptr;
    HWND w = CreateWindowA(SOCKET_CLASS, "VRX Server Stub", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, s_instance, table);
    if (!w)
        return nullptr;
    SendMessageA(w, NET_SOCKET_SLOT, (WPARAM)slot, 0);
    ShowWindow(w, SW_HIDE);
    return w;
}

int net_socket_request_connect(HWND window, const char *address, int port, int blocking)
{
    if (blocking)
        SendMessageA(window, NET_SOCKET_BLOCKING, 1, 0);
    return (int)SendMessageA(window, NET_SOCKET_CONNECT, (WPARAM)port, reinterpret_cast<LPARAM>(address));
}

int net_socket_error(HWND window)
{
    SocketRecord *r = record_of(window);
    return r ? r->last_error : 1;
}
