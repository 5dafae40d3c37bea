// A busy server's burst of table messages through the real dispatcher and
// the real main window: the burst asks the window system for one repaint,
// and the one paint that follows shows the lobby as the last message left
// it, every table reachable through the list's scroll bar.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/net_queue.h"
#include "core/net_wire.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/table/table_fixture.h"

namespace {

const int kMe = 7, kFirstHost = 300, kFirstGuest = 600;

void put_player(Bytes &m, int n)
{
    uint8_t b[2];
    net_player_bytes_encode(n, b);
    m.push_back(b[0]);
    m.push_back(b[1]);
}

// A player of the server's table message, in its one-based reading.
void put_table_player(Bytes &m, int n)
{
    uint8_t b[2];
    net_player_bytes_encode_one(n, b);
    m.push_back(b[0]);
    m.push_back(b[1]);
}

void queue(const Bytes &m)
{
    net_queue_message((int)m.size(), m.data());
}

// As the receive notification does: what came in, dispatched in one go.
void dispatch(const Bytes &m)
{
    queue(m);
    tbl_dispatch_received();
}

void user_joins(int n)
{
    Bytes m = {3};
    put_player(m, n);
    char name[16];
    snprintf(name, sizeof name, "p%d", n);
    m.insert(m.end(), name, name + strlen(name) + 1);
    dispatch(m);
}

// A plain table (type 1) of the host in no room (room byte 1).
Bytes create(int host)
{
    Bytes m = {9, 1};
    put_table_player(m, host);
    m.push_back(1);
    m.push_back(1);
    m.push_back(1);
    return m;
}

Bytes move(int code, int host, int guest)
{
    Bytes m = {9, (uint8_t)code};
    put_table_player(m, host);
    put_table_player(m, guest);
    return m;
}

bool window_invalid()
{
    return GetUpdateRect(g_tbl_main_window, nullptr, FALSE) != FALSE;
}

// The hosts of the rows the last paint drew.
std::set<int> painted_hosts()
{
    std::set<int> hosts;
    for (int r = 0; r < g_lobby_row_count && r < LOBBY_ROW_SLOTS; r++)
        if (g_lobby_row_tables[r])
            hosts.insert(g_lobby_row_hosts[r]);
    return hosts;
}

class LobbyBurst : public ::testing::Test {
protected:
    // One main window for the program, with the table list's window side
    // installed as the program's start does.
    static void SetUpTestSuite()
    {
        ASSERT_EQ(1, load_english_catalogue());
        set_narrow_screen_defaults();
        lobby_install_table_effects();
        ASSERT_EQ(1, create_low_main_window(true));
    }
    static void TearDownTestSuite() { destroy_test_main_window(); }

    void SetUp() override
    {
        ASSERT_TRUE(g_tbl_main_window);
        g_net_online = 1;
        g_lobby_view = -1;
        Bytes welcome = {1};
        put_player(welcome, kMe);
        dispatch(welcome);
        for (int n = kFirstHost; n < kFirstHost + kTables; n++)
            user_joins(n);
        for (int n = kFirstGuest; n < kFirstGuest + kTables; n++)
            user_joins(n);
        g_srv_initial_load = 0;
        lobby_reset_records();
        g_lobby_list_top_row = 0;
        g_lobby_current_room = -1;
        g_lobby_view = 1;
        UpdateWindow(g_tbl_main_window);
        ASSERT_FALSE(window_invalid());
    }
    void TearDown() override
    {
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        g_lobby_view = -1;
    }

    static constexpr int kTables = 60;
};

// Fault: every dispatched message asking the window system for its own
// repaint (a burst of thousands keeps the lobby busy for seconds); a burst
// that asks for none, or whose paint draws the list as an early message
// left it (tables missing, a guest's join not counted); the scroll range
// not following the tables, so that the last ones cannot be scrolled to.
TEST_F(LobbyBurst, OneRequestAndThePaintShowsTheLastState)
{
    const long before = g_tbl_repaint_requests;
    for (int t = 0; t < kTables; t++)
        queue(create(kFirstHost + t));
    for (int t = 0; t < kTables; t++)
        queue(move(3, kFirstHost + t, kFirstGuest + t));
    for (int t = 0; t < kTables; t += 2)
        queue(move(4, kFirstHost + t, kFirstGuest + t));
    tbl_dispatch_received();
    EXPECT_EQ(1, g_tbl_repaint_requests - before);
    EXPECT_TRUE(window_invalid());

    // The one paint, from the message loop as the program has it.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    EXPECT_FALSE(window_invalid());
    const int page = g_lobby_row_count;
    ASSERT_GT(page, 0);
    ASSERT_LT(page, kTables) << "the list needs its scroll bar";
    for (int r = 0; r < page; r++) {
        const TableRecord *table = g_lobby_row_tables[r];
        ASSERT_TRUE(table);
        // An odd table kept its guest, an even one lost him again.
        EXPECT_EQ((table->host - kFirstHost) % 2 ? 2 : 1, table->people) << table->host;
    }

    // Every table is on one page of the list: the last row the bar reaches
    // shows a full page, and the pages together hold all the tables. The
    // pointer is shared with other programs on the display: where it rested
    // on a row during the loop above, that row keeps its table while the
    // list scrolls under it, as a user's pointer would; the pages are read
    // with no row under the pointer.
    g_lobby_row_hover = g_lobby_row_pressed = g_lobby_menu_entry = -1;
    g_lobby_hover_table_host = -1;
    ASSERT_TRUE(g_lobby_list_scrollbar);
    int low = -1, high = -1;
    GetScrollRange(g_lobby_list_scrollbar, SB_CTL, &low, &high);
    EXPECT_EQ(0, low);
    EXPECT_EQ(kTables - page, high);
    std::vector<int> tops;
    for (int top = 0; top < high; top += page)
        tops.push_back(top);
    tops.push_back(high);
    // Each page is drawn whole into a picture of its own: on the shared
    // display another program's window or the pointer may cover the list.
    RECT client;
    GetClientRect(g_tbl_main_window, &client);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old_picture = SelectObject(dc, picture);
    std::set<int> seen;
    for (int top : tops) {
        g_lobby_list_top_row = top;
        SendMessageA(g_tbl_main_window, WM_PRINTCLIENT, (WPARAM)dc, PRF_CLIENT);
        EXPECT_EQ(page, g_lobby_row_count) << "top row " << top;
        for (int host : painted_hosts())
            seen.insert(host);
    }
    SelectObject(dc, old_picture);
    DeleteObject(picture);
    DeleteDC(dc);
    EXPECT_EQ((size_t)kTables, seen.size());
    EXPECT_TRUE(seen.count(kFirstHost + kTables - 1)) << "the last table created";
}

// Fault: the request counted as waiting after the window painted, so that
// the next burst asks for nothing and its changes stay unpainted; or a burst
// that changes the lobby view keeping the first view's rectangles.
TEST_F(LobbyBurst, EachPaintOpensTheNextBurst)
{
    const long before = g_tbl_repaint_requests;
    dispatch(create(kFirstHost));
    dispatch(create(kFirstHost + 1));
    UpdateWindow(g_tbl_main_window);
    ASSERT_FALSE(window_invalid());
    dispatch(create(kFirstHost + 2));
    EXPECT_TRUE(window_invalid()) << "the burst after a paint is not drawn";
    dispatch(create(kFirstHost + 3));
    EXPECT_EQ(2, g_tbl_repaint_requests - before);

    g_lobby_view = 0;
    dispatch(create(kFirstHost + 4));
    EXPECT_EQ(3, g_tbl_repaint_requests - before) << "a new view asks again";
    dispatch(create(kFirstHost + 5));
    EXPECT_EQ(3, g_tbl_repaint_requests - before);
}

// Fault: the table's side list on its tables tab taken as never shown, so
// that a table closing while the user sits at a table leaves the side list
// as it was (a closed table's row kept, the list scrolled past its end).
// With the people tab open the side list is not refreshed.
TEST_F(LobbyBurst, AClosedTableRefreshesTheTablesTabBesideTheTable)
{
    for (int t = 0; t < 3; t++)
        dispatch(create(kFirstHost + t));
    g_lobby_view = -4;
    for (int tab : {LOBBY_TAB_PEOPLE, LOBBY_TAB_TABLES}) {
        g_lobby_table_tab = tab;
        UpdateWindow(g_tbl_main_window);
        ASSERT_FALSE(window_invalid());
        g_lobby_list_top_row = 5;
        const int host = kFirstHost + (tab == LOBBY_TAB_PEOPLE ? 0 : 1);
        ASSERT_TRUE(g_srv_player_table[host]);
        lobby_remove_table(g_srv_player_table[host]);
        const bool tables = tab == LOBBY_TAB_TABLES;
        EXPECT_EQ(tables, window_invalid()) << "tab " << tab;
        EXPECT_EQ(tables ? 0 : 5, g_lobby_list_top_row) << "tab " << tab;
    }
    g_lobby_table_tab = LOBBY_TAB_CLOSED;
}

// Fault: the table list's bar rebuilt, and so redrawn at once, after every
// frame of a burst, each frame arriving with a notification of its own: a
// server's 5,000 new tables kept the lobby busy for over 20 s, and a busy
// machine's client missed the server's deadline. Expected: the bar is
// rebuilt when the burst's last frame is handled, and at most once more per
// LOBBY_REFRESH_MAX_WAIT_MS while the burst runs; after it the bar reaches
// the last page of the tables.
TEST_F(LobbyBurst, FramesOverTheLinkRebuildTheBarAtTheBurstsEnd)
{
    const int kBurst = 600, kFirstBurstHost = 1000;
    std::vector<int> hosts;
    for (int n = kFirstBurstHost; n < kFirstBurstHost + kBurst; n++) {
        user_joins(n);
        hosts.push_back(n);
    }
    // One write of the server: every table a frame of its own, then a probe
    // the client answers once it has handled them all.
    std::string send = "send";
    for (int host : hosts)
        send += " " + hex_of(create(host));
    send += " 0f70023900\n";
    const std::string go = "lobby_burst.go";
    DeleteFileA(go.c_str());
    static bool adapter = false;
    if (!adapter) {
        ASSERT_EQ(1, net_start_adapter(GetModuleHandleA(nullptr)));
        adapter = true;
    }
    const int port = free_loopback_port();
    WireServer server("lobby_burst");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\n" + send +
                             "expect 0f70033900 60000\nwait_file " + go + " 60000\nclose\n"));

    const long rebuilds_before = g_lobby_list_bar_rebuilds;
    const DWORD start = GetTickCount();
    g_net_connection = net_open_connection(g_tbl_main_window, TBL_MSG_RECEIVE, "", port);
    ASSERT_GT(g_net_connection, 0);
    const std::string echo("\x0fp\x03" "9", 4);
    const bool answered = pump_until(
        [&] {
            std::vector<uint8_t> sent = server.recorded();
            return std::string(sent.begin(), sent.end()).find(echo) != std::string::npos;
        },
        60000);
    const DWORD elapsed = GetTickCount() - start;
    const long rebuilds = g_lobby_list_bar_rebuilds - rebuilds_before;
    EXPECT_TRUE(answered) << "the burst was not handled";
    if (answered) {
        EXPECT_GE(rebuilds, 1) << "the bar was never rebuilt";
        EXPECT_LE(rebuilds, 2 + (long)(elapsed / LOBBY_REFRESH_MAX_WAIT_MS))
            << "rebuilt " << rebuilds << " times for " << kBurst << " frames in " << elapsed << " ms";
        pump_until([] { return !window_invalid(); }, 10000);
        EXPECT_TRUE(g_lobby_list_scrollbar);
        int low = -1, high = -1;
        if (g_lobby_list_scrollbar)
            GetScrollRange(g_lobby_list_scrollbar, SB_CTL, &low, &high);
        EXPECT_GT(g_lobby_row_count, 0);
        EXPECT_EQ(kBurst - g_lobby_row_count, high) << "the bar does not reach the last table";
    }
    std::ofstream(go) << "1";
    EXPECT_EQ("ok", server.result(20000));
    net_close_connection(g_net_connection);
    g_net_connection = 0;
    DeleteFileA(go.c_str());
}

} // namespace
