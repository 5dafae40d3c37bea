// Row clicks on the real main window with a real connection to the scripted
// server: the bytes each click sends, the waits it starts, and the server's
// seat change that seats the user.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_queue.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_click.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "table/tbl_main.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/table/table_fixture.h"

namespace {

const int kMe = 7, kBob = 300, kCarol = 301;

std::string sent(const WireServer &s)
{
    Bytes b = s.recorded();
    return std::string(b.begin(), b.end());
}

bool has(const WireServer &s, const std::string &message)
{
    return sent(s).find(message) != std::string::npos;
}

TableRecord *table_for(int host, int permission)
{
    TableRecord *t = lobby_add_table(1, host, -1, 0, 0);
    t->permission = permission;
    g_srv_player_table[host] = t;
    return t;
}

// Row r of the list: 20 pixels high, columns of 100 pixels (position p is
// x from 100 p to 100 p + 100).
void record_row(int r, int host)
{
    g_lobby_row_rects[r] = {0, r * 20, 800, r * 20 + 20};
    g_lobby_row_hosts[r] = host;
    g_lobby_row_tables[r] = g_srv_player_table[host];
    if (g_lobby_row_count < r + 1)
        g_lobby_row_count = r + 1;
}

void release(int row, int seat, int x, int y)
{
    g_lobby_row_pressed = row;
    g_lobby_row_seat_pressed = seat;
    lobby_on_row_click(x, y);
}

void end_wait()
{
    if (g_net_wait_window)
        DestroyWindow(g_net_wait_window);
    g_net_wait_window = nullptr;
    g_net_wait_kind = 0;
    EnableWindow(g_tbl_main_window, TRUE);
}

// Catches: a free seat's click not sending the join then the seat request
// (host in base 253: 300 gives 2, 48; South is position 2), the wait for
// kind 5 and pending view -4 missing; the server's seat change not ending
// that wait, not putting the user in his seat (own seat, table seats, the
// table record) nor acknowledging with the single byte 6; a table whose
// watchers need permission joined from outside the seat boxes instead of
// asking (21, 1, 1, 2, 49); an article entry not split base 100 (1234:
// 13, 35); a release outside the pressed row sending anything.
TEST(LobbyRowsWindow, ClicksSendTheirRequests)
{
    ASSERT_EQ(1, load_english_catalogue());
    ASSERT_EQ(1, create_low_main_window(true));
    CreateDirectoryA("lobby_rows", nullptr);
    ASSERT_TRUE(SetCurrentDirectoryA("lobby_rows"));
    std::ofstream("vrxver.ini") << "[NETWORK]\r\nServerHostName1=127.0.0.1\r\n";
    ASSERT_EQ(1, net_start_adapter(GetModuleHandleA(nullptr)));
    const int port = free_loopback_port();
    WireServer server("rows");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) +
                             "\naccept\nexpect 0a0d230100 20000\nclose\n"));
    g_net_connection = net_open_connection(g_tbl_main_window, TBL_MSG_RECEIVE, "", port);
    ASSERT_GT(g_net_connection, 0);
    g_net_online = 1;
    g_net_own_player = kMe;
    strcpy(g_srv_player_names[kMe], "alice");
    strcpy(g_srv_player_names[kBob], "bob");
    strcpy(g_srv_player_names[kCarol], "carol");
    lobby_reset_records();
    g_lobby_list_top_row = 0;
    g_lobby_current_room = -1;
    g_lobby_view = 1;
    table_for(kBob, 0);
    table_for(kCarol, 1);
    lobby_count_shown_tables();

    // Bob's table as the window paints it: South's box (position 2) of his
    // row, pressed and released through the window's own button messages.
    RedrawWindow(g_tbl_main_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    int bob_row = -1;
    for (int r = 0; r < g_lobby_row_count; r++)
        if (g_lobby_row_hosts[r] == kBob)
            bob_row = r;
    ASSERT_GE(bob_row, 0) << "bob's table painted";
    const RECT row = {g_lobby_row_rects[bob_row].left, g_lobby_row_rects[bob_row].top,
                      g_lobby_row_rects[bob_row].right, g_lobby_row_rects[bob_row].bottom};
    const int south_x = g_lobby_column_lefts[2] + 5, south_y = row.top + 5;
    auto button = [](UINT message, WPARAM keys, int x, int y) {
        SendMessageA(g_tbl_main_window, message, keys, MAKELPARAM(x, y));
    };

    // Pressed on South, released below the list's rows: nothing.
    button(WM_LBUTTONDOWN, MK_LBUTTON, south_x, south_y);
    EXPECT_EQ(bob_row, g_lobby_row_pressed);
    button(WM_LBUTTONUP, 0, south_x, row.bottom + 200);
    EXPECT_EQ(-1, g_lobby_row_pressed);
    EXPECT_EQ(0, g_net_wait_kind) << "no join";

    // Pressed and released on South.
    button(WM_LBUTTONDOWN, MK_LBUTTON, south_x, south_y);
    button(WM_LBUTTONUP, 0, south_x, south_y);
    const std::string join = std::string("\x09\x03\x02\x30", 4) + '\0';
    const std::string take = std::string("\x05\x01", 2) + '\0';
    ASSERT_TRUE(pump_until([&] { return has(server, join + take) || has(server, take); }, 10000));
    EXPECT_NE(std::string::npos, sent(server).find(join)) << "join first";
    EXPECT_LT(sent(server).find(join), sent(server).find(take)) << "then the seat";
    EXPECT_EQ(5, g_net_wait_kind);
    EXPECT_EQ(-4, g_net_pending_view);
    EXPECT_EQ(1, g_net_pending_seat);

    // The list's columns as the row helper below records them: position p
    // is x from 100 p to 100 p + 100.
    for (int c = 0; c < LOBBY_COLUMN_SLOTS; c++)
        g_lobby_column_lefts[c] = c * 100;

    // The server's answers: alice joins bob's table, then sits South.
    g_srv_player_table[kMe] = g_srv_player_table[kBob];
    g_lobby_view = -4;
    const uint8_t seat_change[] = {5, 1, 8, 1, 2, 48, 0};
    net_queue_message((int)sizeof seat_change - 1, seat_change);
    srv_dispatch_message();
    EXPECT_EQ(0, g_net_wait_kind) << "the seat's wait ends";
    EXPECT_EQ(1, g_net_own_seat);
    EXPECT_EQ(kMe, g_srv_table_seats[1]);
    EXPECT_EQ(kMe, g_srv_player_table[kBob]->seat[1]);
    EXPECT_EQ(-4, g_lobby_view);
    EXPECT_TRUE(pump_until([&] { return has(server, std::string("\x06", 1) + '\0'); }, 10000))
        << "the acknowledgement";

    // Back in the lobby: carol's table needs permission to watch.
    g_srv_player_table[kMe] = nullptr;
    g_lobby_view = 1;
    g_net_own_seat = -1;
    record_row(1, kCarol);
    release(1, -1, 750, 30);
    const std::string ask = std::string("\x15\x01\x01\x02\x31", 5) + '\0';
    EXPECT_TRUE(pump_until([&] { return has(server, ask); }, 10000)) << "permission asked";
    EXPECT_EQ(21, g_net_wait_kind);
    EXPECT_EQ(kCarol, g_net_permission_host);
    end_wait();

    // The article list: list position 0 shows entry 1234.
    g_lobby_view = 2;
    g_lobby_first_list_order[0] = 1234;
    record_row(0, 0);
    release(0, -1, 50, 10);
    EXPECT_EQ(-2, g_net_pending_view);
    EXPECT_EQ(1234, g_lobby_selected_entry);
    EXPECT_EQ(11, g_net_wait_kind);
    end_wait();

    EXPECT_EQ("ok", server.result(20000));
    net_close_connection(g_net_connection);
    g_net_connection = 0;
    g_net_online = 0;
    lobby_free_table_list();
    for (int p : {kMe, kBob, kCarol})
        g_srv_player_table[p] = nullptr;
    destroy_test_main_window();
    SetCurrentDirectoryA("..");
}

} // namespace
