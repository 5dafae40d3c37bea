// The keep-alive echo end to end: a ping queued as the server sends it goes
// back over a real connection to the scripted server, byte 2 changed to 3
// and nothing else handled.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "core/app_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_queue.h"
#include "core/srv_dispatch.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

// The ping goes straight into the client's receive queue; the scripted server only accepts the
// connection and checks what comes back.
TEST(DispatchKeepAlive, PingIsEchoedWithByteTwoSetToThree)
{
    CreateDirectoryA("srv_keepalive", nullptr);
    ASSERT_TRUE(SetCurrentDirectoryA("srv_keepalive"));
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // adapter starts.
    std::ofstream("vrxver.ini") << "[NETWORK]\r\nServerHostName1=127.0.0.1\r\n";
    HINSTANCE inst = GetModuleHandleA(nullptr);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = inst;
    wc.lpszClassName = "SrvKeepAliveOwner";
    RegisterClassA(&wc);
    HWND owner = CreateWindowA(wc.lpszClassName, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                               inst, nullptr);
    ASSERT_TRUE(owner);
    ASSERT_EQ(1, net_start_adapter(inst));
    int port = free_loopback_port();
    // As hex for the script this becomes 0f7003616200.
    const Bytes echo = {15, 'p', 3, 'a', 'b', 0};
    char hex[64] = "";
    for (uint8_t b : echo)
        snprintf(hex + strlen(hex), sizeof hex - strlen(hex), "%02x", b);
    WireServer server("srv");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\nexpect " + hex + "\nclose\n"));
    g_net_connection = net_open_connection(owner, 1152, "", port);
    ASSERT_GT(g_net_connection, 0);
    // Set by hand, because no login runs here to set it.
    g_net_online = 1;
    const Bytes ping = {15, 'p', 2, 'a', 'b', 0};
    net_queue_message((int)ping.size(), ping.data());
    EXPECT_EQ(0, srv_dispatch_message());
    EXPECT_EQ("ok", server.result());
    // Equality over the whole recording also rules out extra messages. The six bytes travel behind
    // a two-byte length that counts itself: 8, sent as 01 09.
    EXPECT_EQ(frame_of(echo), server.recorded());
    // These globals outlive the test, so they go back to offline for whatever runs next in this
    // process.
    g_net_online = 0;
    net_close_connection(g_net_connection);
    g_net_connection = 0;
    DestroyWindow(owner);
    SetCurrentDirectoryA("..");
}
