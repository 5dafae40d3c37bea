// The connection end to end under Wine: the real adapter and socket windows
// against the scripted test server on loopback, and the adapter's rules
// driven through its own window messages.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_socket.h"
#include "wire_server.h"
#include "wire_test_util.h"

// The session code's side, as this test needs it: the reconnect is counted
// and ends the session the way the session end does (queue kept for checks).
int g_app_wine_mode;
static int s_reconnects;
static int s_reconnect_error;
static int s_end_sessions;
void net_end_session()
{
    s_end_sessions++;
    net_close_connection(g_net_connection);
    g_net_connection = 0;
}
void net_reconnect(int error)
{
    s_reconnects++;
    s_reconnect_error = error;
    net_end_session();
}

static const UINT NOTIFY = 1152;

// The owner window: counts notifications and, when asked, runs the receive
// step for each as the main window does.
static int s_notifications;
static bool s_auto_receive;
static LRESULT CALLBACK owner_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == NOTIFY) {
        s_notifications++;
        if (s_auto_receive && g_net_connection > 0)
            net_receive();
        return 0;
    }
    return DefWindowProcA(w, msg, wp, lp);
}


static std::string read_text(const char *path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Messages of one kind waiting in a window's queue, counted without running
// them.
static int queued(HWND window, UINT message)
{
    int n = 0;
    MSG m;
    std::vector<MSG> kept;
    while (PeekMessageA(&m, window, message, message, PM_REMOVE)) {
        n++;
        kept.push_back(m);
    }
    for (MSG &k : kept)
        PostMessageA(k.hwnd, k.message, k.wParam, k.lParam);
    return n;
}

static int pending_notifications(HWND owner)
{
    return queued(owner, NOTIFY);
}

class NetLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder per test: the status file and version ini are per run.
        char cwd[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, cwd);
        base_ = cwd;
        std::string dir = std::string("net_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char &c : dir)
            if (c == '/')
                c = '_';
        CreateDirectoryA(dir.c_str(), nullptr);
        ASSERT_TRUE(SetCurrentDirectoryA(dir.c_str()));
        DeleteFileA("vrxstatus.log");
        set_host("127.0.0.1");
        g_app_wine_mode = 0;
        g_net_timer_period = 60000;
        g_net_fallback_port = 80;
        s_reconnects = s_end_sessions = s_notifications = 0;
        s_reconnect_error = -99;
        s_auto_receive = false;
        net_queue_clear();
        HINSTANCE inst = GetModuleHandleA(nullptr);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = owner_proc;
        wc.hInstance = inst;
        wc.lpszClassName = "NetTestOwner";
        RegisterClassA(&wc);
        owner_ = CreateWindowA("NetTestOwner", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, inst, nullptr);
        ASSERT_TRUE(owner_);
        ASSERT_EQ(net_start_adapter(inst), 1);
        port_ = free_loopback_port();
    }

    void TearDown() override
    {
        for (int i = 1; i <= NET_SLOT_COUNT; i++)
            if (g_net_slots[i].taken)
                net_close_connection(i);
        g_net_connection = 0;
        // Timer and Event messages posted before the close find no slot.
        pump_pending();
        DestroyWindow(owner_);
        net_queue_clear();
        SetCurrentDirectoryA(base_.c_str());
    }

    static void set_host(const std::string &host)
    {
        std::ofstream("vrxver.ini") << "[NETWORK]\r\nServerHostName1=" << host << "\r\n";
    }

    int connect_slot()
    {
        int slot = net_open_connection(owner_, NOTIFY, "", port_);
        g_net_connection = slot > 0 ? slot : 0;
        return slot;
    }

    std::vector<Bytes> drain_queue()
    {
        std::vector<Bytes> out;
        while (ReceivedMessage *e = net_queue_pop()) {
            out.emplace_back(e->data, e->data + e->length);
            net_queue_free_entry(e);
        }
        return out;
    }

    std::string base_;
    HWND owner_ = nullptr;
    int port_ = 0;
};

TEST_F(NetLink, ClientMessagesArriveFramedWithTheirNul)
{
    // Text messages as senders build them: length is the text length plus one.
    const char *texts[] = {"\x07\x02\x0f\x05", "\x1b\x01hello\tworld", "\x0e"};
    std::string script = "listen " + std::to_string(port_) + "\naccept\n";
    Bytes expected;
    for (const char *t : texts) {
        Bytes m(t, t + strlen(t) + 1);
        script += "expect " + hex_of(m) + "\n";
        Bytes f = frame_of(m);
        expected.insert(expected.end(), f.begin(), f.end());
    }
    script += "close\n";
    WireServer server("srv");
    ASSERT_TRUE(server.start(script));
    ASSERT_GT(connect_slot(), 0);
    char local[32];
    net_slot_local_address(g_net_connection, local, sizeof local);
    EXPECT_STREQ(local, "127.0.0.1");
    for (const char *t : texts)
        net_send(g_net_connection, t, (int)strlen(t) + 1, 0);
    EXPECT_EQ(server.result(), "ok");
    EXPECT_EQ(server.recorded(), expected);
    EXPECT_EQ(s_end_sessions, 0);
    // Once the link is down a send ends the session and queues nothing.
    EXPECT_TRUE(pump_until([] { return net_connection_status(g_net_connection) != 0; }, 5000))
        << "the server's close was not seen";
    net_send(g_net_connection, texts[0], 5, 0);
    EXPECT_EQ(s_end_sessions, 1);
}

TEST_F(NetLink, ServerFramesReachTheQueueInOrderAndCloseIsSeenOnce)
{
    Bytes plain = message_of_size(7, 4), single = message_of_size(500, 5);
    std::vector<Bytes> pack = {message_of_size(8, 1), message_of_size(18, 2), message_of_size(28, 3)};
    Bytes q = {15, 'q', 1, 2, 3};
    // Between them, frames the receive step must drop with the link up: a
    // stream that does not inflate, a pack with a bad inner header (its
    // first message still counts), and one over 64,000 bytes inflated.
    Bytes bad_r = frame_of({15, 'r', 0x78, 0x9c, 1, 2, 3, 4});
    Bytes bad_pack_raw = pack_of({message_of_size(6, 9)});
    bad_pack_raw.insert(bad_pack_raw.end(), {1, 2, 7, 7});
    Bytes bad_pack = frame_of(compressed_message('z', bad_pack_raw));
    Bytes too_big = frame_of(compressed_message('r', Bytes(NET_BUFFER_SIZE + 1, 'a')));
    std::string script = "listen " + std::to_string(port_) + "\naccept\n" + "send " + hex_of(plain) + "\n" +
                         "raw " + hex_of(bad_r) + "\n" + "send_r " + hex_of(single) + "\n" + "raw " + hex_of(bad_pack) +
                         "\n" + "send_z " + hex_of(pack[0]) + " " + hex_of(pack[1]) + " " + hex_of(pack[2]) + "\n" +
                         "raw " + hex_of(too_big) + "\n" + "send_q 010203\n" + "close\n";
    WireServer server("srv");
    ASSERT_TRUE(server.start(script));
    s_auto_receive = true;
    ASSERT_GT(connect_slot(), 0);
    // The reconnect comes with the read that finds the link down, after the
    // last frame was queued.
    EXPECT_TRUE(pump_until([] { return s_reconnects > 0; }, 10000));
    EXPECT_EQ(server.result(), "ok");
    EXPECT_EQ(s_reconnects, 1);
    EXPECT_EQ(s_reconnect_error, 0);
    std::vector<Bytes> got = drain_queue();
    std::vector<Bytes> want = {plain, single, message_of_size(6, 9), pack[0], pack[1], pack[2], q};
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i], want[i]);
    }
    EXPECT_EQ(read_text("vrxstatus.log"), "Normal_Shutdown");
    char status[64];
    net_read_status_file(status, sizeof status);
    EXPECT_STREQ(status, "Normal_Shutdown");
}

// Wine 8 hands a peer's reset to the program as an orderly close (FD_CLOSE
// with error 0, then recv 0), so under Wine the reason cannot be the reset.
static bool wine_hides_resets()
{
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

TEST_F(NetLink, ResetByServerEndsTheLinkOnce)
{
    std::string script = "listen " + std::to_string(port_) + "\naccept\nsend 0304\nsleep 100\nreset\n";
    WireServer server("srv");
    ASSERT_TRUE(server.start(script));
    s_auto_receive = true;
    ASSERT_GT(connect_slot(), 0);
    EXPECT_TRUE(pump_until([] { return s_reconnects > 0; }, 10000));
    EXPECT_EQ(server.result(), "ok");
    EXPECT_EQ(s_reconnects, 1);
    if (wine_hides_resets()) {
        EXPECT_EQ(s_reconnect_error, 0);
        EXPECT_EQ(read_text("vrxstatus.log"), "Normal_Shutdown");
    } else {
        EXPECT_EQ(s_reconnect_error, 10054);
        EXPECT_EQ(read_text("vrxstatus.log"), "WSAECONNRESET on Read");
    }
    std::vector<Bytes> got = drain_queue();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (Bytes{3, 4}));
}

// Frames and the server's close handled in one notification: Winsock's
// read notifications for the socket are taken out of the queue once both
// are here, and the close alone is handed to the socket window, as Winsock
// may report them when both arrived before the window ran. The drain must read
// on past reads that the adapter empties at once, up to the read of 0
// bytes. Catches a drain that stops when the buffer count does not grow
// (the close is lost unless another notification comes).
TEST_F(NetLink, FramesAndCloseInOneNotificationAreAllSeen)
{
    std::vector<Bytes> sent = {message_of_size(9, 1), message_of_size(300, 2),
                               message_of_size(40, 3)};
    std::string script = "listen " + std::to_string(port_) + "\naccept\nwait_file srv.go 10000\nsend " +
                         hex_of(sent[0]) + " " + hex_of(sent[1]) + " " + hex_of(sent[2]) +
                         "\nclose\n";
    WireServer server("srv");
    ASSERT_TRUE(server.start(script));
    s_auto_receive = true;
    int slot = connect_slot();
    ASSERT_GT(slot, 0);
    ASSERT_TRUE(pump_until([&] { return g_net_slots[slot].up == 1; }, 10000));
    HWND window = g_net_slots[slot].socket_window;
    ASSERT_TRUE(window);
    std::ofstream("srv.go") << "go";

    // Without running the socket window: wait until the server has sent
    // everything and closed (on loopback the close is then at this end),
    // take Winsock's notifications out, and hand over the close alone.
    DWORD start = GetTickCount();
    while (GetFileAttributesA("srv.done") == INVALID_FILE_ATTRIBUTES && GetTickCount() - start < 10000)
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, 0);
    ASSERT_NE(GetFileAttributesA("srv.done"), INVALID_FILE_ATTRIBUTES) << "the server did not finish";
    MSG m;
    while (PeekMessageA(&m, window, NET_SOCKET_SELECT, NET_SOCKET_SELECT, PM_REMOVE)) {
    }
    auto *record = reinterpret_cast<SocketRecord *>(GetWindowLongPtrA(window, GWLP_USERDATA));
    ASSERT_TRUE(record && record->socket);
    SendMessageA(window, NET_SOCKET_SELECT, record->socket, WSAMAKESELECTREPLY(FD_CLOSE, 0));
    // Read within this one notification, not rescued by a later one.
    EXPECT_EQ(1, g_net_slots[slot].down) << "the close was not read with the frames";

    EXPECT_TRUE(pump_until([] { return s_reconnects > 0; }, 5000)) << "the close was lost";
    EXPECT_EQ(s_reconnects, 1);
    EXPECT_EQ(s_reconnect_error, 0);
    EXPECT_EQ(server.result(), "ok");
    EXPECT_EQ(drain_queue(), sent);
}

TEST_F(NetLink, RefusedConnectRetriesOnTheFallbackPort)
{
    int fallback = free_loopback_port();
    g_net_fallback_port = fallback;
    // The first connect goes to a port this test holds closed.
    RefusedPort refused;
    ASSERT_GT(refused.port(), 0);
    port_ = refused.port();
    std::string script = "listen " + std::to_string(fallback) + "\naccept\nexpect 190700\nclose\n";
    WireServer server("srv");
    ASSERT_TRUE(server.start(script));
    ASSERT_GT(connect_slot(), 0);
    const uint8_t msg[] = {25, 7, 0};
    net_send(g_net_connection, msg, 3, 0);
    EXPECT_EQ(server.result(), "ok");
}

TEST_F(NetLink, UnresolvableHostFailsWithoutEvent)
{
    // Longer than any host name may be: the resolver refuses it locally.
    std::string host;
    for (int i = 0; i < 150; i++)
        host += "a.";
    host += "zz";
    set_host(host);
    EXPECT_EQ(net_open_connection(owner_, NOTIFY, "", port_), -1);
    MSG m;
    EXPECT_FALSE(PeekMessageA(&m, g_net_adapter_window, NET_ADAPTER_EVENT, NET_ADAPTER_EVENT, PM_NOREMOVE));
    EXPECT_EQ(read_text("vrxstatus.log"), "Normal_Shutdown");
    for (int i = 1; i <= NET_SLOT_COUNT; i++)
        EXPECT_FALSE(g_net_slots[i].taken) << i;
}

TEST_F(NetLink, IdleTicksSendKeepAlives)
{
    g_net_timer_period = 15;
    std::string script = "listen " + std::to_string(port_) + "\naccept\nexpect 190100 3000\nexpect 190200 3000\n" +
                         "expect 190300 3000\nclose\n";
    WireServer server("srv");
    ASSERT_TRUE(server.start(script));
    ASSERT_GT(connect_slot(), 0);
    std::string r;
    pump_until([&] { return GetFileAttributesA("srv.done") != INVALID_FILE_ATTRIBUTES; }, 12000);
    EXPECT_EQ(server.result(100), "ok");
    // Only keep-alives went out, each as the five bytes 1, 6, 25, n, 0.
    Bytes rec = server.recorded();
    ASSERT_GE(rec.size(), 15u);
    for (size_t i = 0; i + 5 <= rec.size(); i += 5) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Bytes(rec.begin() + (long)i, rec.begin() + (long)i + 5),
                  (Bytes{1, 6, 25, (uint8_t)(i / 5 % 20 + 1), 0}));
    }
}

// The server end of one connection, held by the test itself, so what the
// client sends can be read the moment it arrives.
class LoopbackPeer {
public:
    LoopbackPeer()
    {
        WSADATA wsa;
        WSAStartup(MAKEWORD(2, 0), &wsa);
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int len = sizeof a;
        if (listener_ != INVALID_SOCKET && bind(listener_, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
            listen(listener_, 1) == 0 && getsockname(listener_, reinterpret_cast<sockaddr *>(&a), &len) == 0)
            port_ = ntohs(a.sin_port);
    }
    ~LoopbackPeer()
    {
        if (peer_ != INVALID_SOCKET)
            closesocket(peer_);
        if (listener_ != INVALID_SOCKET)
            closesocket(listener_);
        WSACleanup();
    }
    LoopbackPeer(const LoopbackPeer &) = delete;
    LoopbackPeer &operator=(const LoopbackPeer &) = delete;
    int port() const { return port_; }
    // Takes the client's connection (its connect already completed against
    // the backlog); false when none comes within ms.
    bool accept_client(int ms)
    {
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(listener_, &ready);
        timeval bound = {ms / 1000, (ms % 1000) * 1000};
        if (select(0, &ready, nullptr, nullptr, &bound) != 1)
            return false;
        peer_ = accept(listener_, nullptr, nullptr);
        u_long nonblocking = 1;
        return peer_ != INVALID_SOCKET && ioctlsocket(peer_, FIONBIO, &nonblocking) == 0;
    }
    // The bytes that have arrived and were not taken yet.
    Bytes take()
    {
        Bytes got;
        char buf[4096];
        int n;
        while ((n = recv(peer_, buf, sizeof buf, 0)) > 0)
            got.insert(got.end(), buf, buf + n);
        return got;
    }
    // Runs this thread's messages until n bytes have arrived or ms passed;
    // everything that arrived.
    Bytes wait_for(size_t n, DWORD ms)
    {
        Bytes got;
        pump_until(
            [&] {
                Bytes more = take();
                got.insert(got.end(), more.begin(), more.end());
                return got.size() >= n;
            },
            ms);
        Bytes more = take();
        got.insert(got.end(), more.begin(), more.end());
        return got;
    }

private:
    SOCKET listener_ = INVALID_SOCKET;
    SOCKET peer_ = INVALID_SOCKET;
    int port_ = 0;
};

static Bytes keepalive_frame(int n)
{
    return Bytes{1, 6, 25, (uint8_t)n, 0};
}

// The idle timer's rule one tick at a time, the ticks being the socket
// window's own timer message: four idle ticks make one keep-alive, a byte
// sent starts the count again, and a tick that finds nothing sent since the
// fourth asks for another. Catches a keep-alive on every tick or on the
// wrong one, a count that the send does not reset, or one reset by the
// keep-alive's request instead of by the send; and the keep-alive's number
// wrapping other than 20, 1.
TEST_F(NetLink, FourthIdleTickSendsKeepAlive)
{
    LoopbackPeer peer;
    ASSERT_GT(peer.port(), 0);
    port_ = peer.port();
    ASSERT_GT(connect_slot(), 0);
    ASSERT_TRUE(peer.accept_client(5000)) << "the client's connection did not reach the test's listener";
    const int slot = g_net_connection;
    HWND socket_window = g_net_slots[slot].socket_window;
    // One idle tick; the Timer messages now waiting for the adapter.
    auto tick = [&] {
        SendMessageA(socket_window, WM_TIMER, NET_SOCKET_IDLE_TIMER, 0);
        return queued(g_net_adapter_window, NET_ADAPTER_TIMER);
    };
    // Ticks that must send nothing.
    auto quiet_ticks = [&](int count, const char *when) {
        for (int i = 1; i <= count; i++) {
            SCOPED_TRACE(std::string(when) + ", idle tick " + std::to_string(i));
            EXPECT_EQ(tick(), 0);
            EXPECT_TRUE(peer.take().empty());
        }
    };
    int sent = 0; // keep-alives so far

    // From the connect: ticks 1-3 nothing, tick 4 one keep-alive; the
    // keep-alive's own send starts the count again for ticks 5-8.
    for (int round = 1; round <= 2; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        quiet_ticks(3, "after the connect or the last keep-alive");
        ASSERT_EQ(tick(), 1) << "the fourth idle tick asks for a keep-alive";
        EXPECT_EQ(peer.wait_for(5, 5000), keepalive_frame(++sent));
        EXPECT_EQ(g_net_slots[slot].keepalive_count, sent);
    }

    // A message sent after three idle ticks: four more are needed.
    quiet_ticks(3, "before the message");
    const Bytes message = {7, 2, 15, 5, 0};
    ASSERT_EQ(net_write_message(slot, message.data(), (int)message.size()), (int)message.size());
    EXPECT_EQ(peer.wait_for(7, 5000), frame_of(message));
    quiet_ticks(3, "after the message");
    ASSERT_EQ(tick(), 1);
    EXPECT_EQ(peer.wait_for(5, 5000), keepalive_frame(++sent));

    // The fifth tick comes before the fourth's keep-alive went out: it asks
    // again, and both go.
    quiet_ticks(3, "before the unsent keep-alive");
    ASSERT_EQ(tick(), 1);
    ASSERT_EQ(tick(), 2) << "an idle tick after the fourth asks again while nothing went out";
    Bytes two = keepalive_frame(sent + 1), second = keepalive_frame(sent + 2);
    two.insert(two.end(), second.begin(), second.end());
    sent += 2;
    EXPECT_EQ(peer.wait_for(10, 5000), two);
    quiet_ticks(3, "after both went out");

    // The number runs 1..20 and starts again at 1.
    g_net_slots[slot].keepalive_count = 19;
    net_send_keepalive(slot);
    net_send_keepalive(slot);
    Bytes wrap = keepalive_frame(20), one = keepalive_frame(1);
    wrap.insert(wrap.end(), one.begin(), one.end());
    EXPECT_EQ(peer.wait_for(10, 5000), wrap);
}

// A burst larger than the socket takes at once: sends come back partial and
// the rest goes on the next writable notification (or, in Wine mode, the
// next timer tick or queued message). The server reads nothing until the
// test has seen a partial send.
static WNDPROC s_socket_proc;
static bool s_partial_seen;
static LRESULT CALLBACK watch_socket_window(HWND w, UINT msg, WPARAM wp, LPARAM lp)
{
    LRESULT result = CallWindowProcA(s_socket_proc, w, msg, wp, lp);
    if (msg != WM_DESTROY && msg != WM_NCDESTROY) {
        auto *r = reinterpret_cast<SocketRecord *>(GetWindowLongPtrA(w, GWLP_USERDATA));
        if (r && r->send.count > 0)
            s_partial_seen = true;
    }
    return result;
}

class NetLinkBurst : public NetLink, public ::testing::WithParamInterface<int> {};

TEST_P(NetLinkBurst, LargeBurstArrivesWhole)
{
    g_app_wine_mode = GetParam();
    g_net_timer_period = 50;
    const int count = 300, size = 50000;
    Bytes expected;
    for (int i = 0; i < count; i++) {
        Bytes f = frame_of(message_of_size(size, 6, i));
        expected.insert(expected.end(), f.begin(), f.end());
    }
    std::string script =
        "listen " + std::to_string(port_) + "\naccept\nwait_file srv.go 20000\nexpect 0e454e4400 20000\nclose\n";
    WireServer server("srv");
    ASSERT_TRUE(server.start(script, 40));
    ASSERT_GT(connect_slot(), 0);
    // While the server sleeps the socket fills: a send goes out in part and
    // its rest waits in the socket window's buffer. The window is watched
    // after every message it handles, however Wine delivers them.
    s_partial_seen = false;
    HWND socket_window = g_net_slots[g_net_connection].socket_window;
    s_socket_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(socket_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watch_socket_window)));
    for (int i = 0; i < count; i++) {
        Bytes m = message_of_size(size, 6, i);
        net_send(g_net_connection, m.data(), (int)m.size(), 0);
    }
    net_send(g_net_connection, "\x0e" "END", 5, 0);
    Bytes end = frame_of({14, 'E', 'N', 'D', 0});
    expected.insert(expected.end(), end.begin(), end.end());
    pump_until([] { return s_partial_seen; }, 15000);
    EXPECT_TRUE(s_partial_seen);
    std::ofstream("srv.go") << "go\n";
    pump_until([&] { return GetFileAttributesA("srv.done") != INVALID_FILE_ATTRIBUTES; }, 30000);
    EXPECT_EQ(server.result(100), "ok");
    // Idle keep-alives may come between the frames; the frames come whole
    // and in order.
    Bytes rec = server.recorded(), frames;
    for (size_t pos = 0; pos + 2 <= rec.size();) {
        size_t len = (size_t)net_frame_length(&rec[pos]);
        ASSERT_GE(len, 3u);
        ASSERT_LE(pos + len, rec.size());
        bool keepalive = len == 5 && rec[pos + 2] == 25 && rec[pos + 4] == 0;
        if (!keepalive)
            frames.insert(frames.end(), rec.begin() + (long)pos, rec.begin() + (long)(pos + len));
        pos += len;
    }
    ASSERT_EQ(frames.size(), expected.size());
    EXPECT_TRUE(frames == expected);
    EXPECT_EQ(s_end_sessions, 0);
}

INSTANTIATE_TEST_SUITE_P(WriteModes, NetLinkBurst, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int> &i) { return i.param ? "Wine" : "Normal"; });

// The adapter's rules, driven through its Data message on a connected slot
// whose server stays silent.
class NetAdapter : public NetLink {
protected:
    void SetUp() override
    {
        NetLink::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(server_.start("listen " + std::to_string(port_) + "\naccept\n" + extra_script() +
                                  "wait_close 15000\n"));
        ASSERT_GT(connect_slot(), 0);
    }
    virtual std::string extra_script() { return ""; }
    void data(const Bytes &bytes)
    {
        buf_.count = (int)bytes.size();
        memcpy(buf_.bytes, bytes.data(), bytes.size());
        SendMessageA(g_net_adapter_window, NET_ADAPTER_DATA, (WPARAM)g_net_connection, (LPARAM)&buf_);
    }
    NetBuffer buf_ = {};
    WireServer server_{"srv"};
};

TEST_F(NetAdapter, SplitFrameMovesWhenItsLastByteArrives)
{
    Bytes a = frame_of(message_of_size(20)), b = frame_of(message_of_size(30));
    Bytes both = a;
    both.insert(both.end(), b.begin(), b.begin() + 10);
    data(both);
    EXPECT_EQ(buf_.count, 10);
    EXPECT_EQ(Bytes(buf_.bytes, buf_.bytes + 10), Bytes(b.begin(), b.begin() + 10));
    EXPECT_EQ(pending_notifications(owner_), 1);
    static uint8_t frame[NET_BUFFER_SIZE];
    EXPECT_EQ(net_read_frame(g_net_connection, frame), 22);
    EXPECT_EQ(net_read_frame(g_net_connection, frame), 0); // up, nothing waiting
    memcpy(buf_.bytes + 10, b.data() + 10, b.size() - 10);
    buf_.count = (int)b.size();
    SendMessageA(g_net_adapter_window, NET_ADAPTER_DATA, (WPARAM)g_net_connection, (LPARAM)&buf_);
    EXPECT_EQ(buf_.count, 0);
    EXPECT_EQ(net_read_frame(g_net_connection, frame), 32);
    EXPECT_EQ(Bytes(frame, frame + 32), b);
}

TEST_F(NetAdapter, TenFramesInOneReadAreReadOnePerNotification)
{
    Bytes ten;
    for (int i = 0; i < 10; i++) {
        Bytes f = frame_of(message_of_size(10 + i));
        ten.insert(ten.end(), f.begin(), f.end());
    }
    data(ten);
    EXPECT_EQ(pending_notifications(owner_), 1);
    static uint8_t frame[NET_BUFFER_SIZE];
    for (int i = 0; i < 10; i++) {
        SCOPED_TRACE(i);
        MSG m;
        ASSERT_TRUE(PeekMessageA(&m, owner_, NOTIFY, NOTIFY, PM_REMOVE));
        EXPECT_EQ(net_read_frame(g_net_connection, frame), 12 + i);
        EXPECT_EQ(pending_notifications(owner_), i < 9 ? 1 : 0);
    }
}

TEST_F(NetAdapter, BrokenHeaderClosesTheLinkWithAReason)
{
    Bytes good = frame_of(message_of_size(5));
    Bytes s = good;
    s.insert(s.end(), {1, 2, 9, 9, 9});
    s_auto_receive = true;
    data(s);
    EXPECT_TRUE(pump_until([] { return s_reconnects > 0; }, 5000));
    EXPECT_EQ(s_reconnects, 1);
    std::vector<Bytes> got = drain_queue();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], message_of_size(5));
    EXPECT_EQ(read_text("vrxstatus.log"), "WSAECONNABORTED on Read");
}

TEST_F(NetAdapter, FatalReadErrorIsTheStatusReason)
{
    // The socket window met a reset on a read: its last error and the read
    // Event, as it reports them.
    auto *record = reinterpret_cast<SocketRecord *>(
        GetWindowLongPtrA(g_net_slots[g_net_connection].socket_window, GWLP_USERDATA));
    ASSERT_NE(record, nullptr);
    record->last_error = WSAEWOULDBLOCK;
    SendMessageA(g_net_adapter_window, NET_ADAPTER_EVENT, (WPARAM)g_net_connection, NET_OP_READ);
    EXPECT_EQ(net_connection_status(g_net_connection), 0); // not fatal
    record->last_error = WSAECONNRESET;
    s_auto_receive = true;
    PostMessageA(g_net_adapter_window, NET_ADAPTER_EVENT, (WPARAM)g_net_connection, NET_OP_READ);
    EXPECT_TRUE(pump_until([] { return s_reconnects > 0; }, 5000));
    EXPECT_EQ(s_reconnect_error, WSAECONNRESET);
    EXPECT_EQ(read_text("vrxstatus.log"), "WSAECONNRESET on Read");
    EXPECT_EQ(server_.result(), "ok"); // the server saw the close
}

TEST(NetStatus, ReasonTexts)
{
    struct { int error, op; const char *text; } cases[] = {
        {0, NET_OP_READ, "Normal_Shutdown"},
        {10054, NET_OP_READ, "WSAECONNRESET on Read"},
        {10035, NET_OP_SELECT, "WSAEWOULDBLOCK on Select"},
        {10071, NET_OP_WRITE, "WSAEREMOTE on Write"},
        {10061, NET_OP_CONNECT, "WSAECONNREFUSED on Connect"},
        {10060, NET_OP_KEEPALIVE, "WSAETIMEDOUT on Timer"},
        {10034, NET_OP_READ, "Unknown on Read"},
        {10072, NET_OP_WRITE, "Unknown on Write"},
    };
    for (auto &c : cases) {
        char text[64];
        net_status_text(c.error, c.op, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.error;
    }
}

class NetAdapterKeepAlive : public NetAdapter {
    std::string extra_script() override { return "expect 190100\nexpect 190200\n"; }
};

TEST_F(NetAdapterKeepAlive, HundredFiftiethDataEventSendsKeepAlive)
{
    int slot = g_net_connection;
    for (int i = 0; i < 149; i++)
        data({});
    EXPECT_EQ(g_net_slots[slot].keepalive_count, 0);
    data({});
    EXPECT_EQ(g_net_slots[slot].keepalive_count, 1);
    data({});
    EXPECT_EQ(g_net_slots[slot].keepalive_count, 2);
    // Both must be on the wire before the close.
    EXPECT_TRUE(pump_until([&] { return server_.recorded().size() >= 10; }, 5000)) << "keep-alives not sent";
    net_close_connection(slot);
    g_net_connection = 0;
    EXPECT_EQ(server_.result(), "ok");
    EXPECT_EQ(server_.recorded(), (Bytes{1, 6, 25, 1, 0, 1, 6, 25, 2, 0}));
}

TEST_F(NetLink, SeventeenthConnectionIsRefusedAndChunksAreRecycled)
{
    WireServer server("srv");
    ASSERT_TRUE(server.start("listen " + std::to_string(port_) + "\nsleep 8000\n"));
    int slots[NET_SLOT_COUNT];
    for (int i = 0; i < NET_SLOT_COUNT; i++) {
        slots[i] = net_open_connection(owner_, NOTIFY, "", port_);
        ASSERT_EQ(slots[i], i + 1);
    }
    EXPECT_EQ(net_open_connection(owner_, NOTIFY, "", port_), -1);
    for (int s : slots)
        net_close_connection(s);
    long allocations = net_chunk_allocations();
    for (int i = 0; i < NET_SLOT_COUNT; i++)
        slots[i] = net_open_connection(owner_, NOTIFY, "", port_);
    EXPECT_EQ(net_chunk_allocations(), allocations);
    for (int s : slots)
        net_close_connection(s);
}
