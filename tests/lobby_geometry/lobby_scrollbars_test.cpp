// The lobby's scroll bars on the real main window, online against the
// scripted server: the tables arrive as table messages through the real
// dispatcher, whose rebuild makes, ranges or destroys the list pane's bar;
// the list is scrolled by WM_VSCROLL sent to the window; the user grid's
// bar is read back from the window it made.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>

#include "app/app_tables.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/srv/srv_online_session.h"
#include "tests/srv/srv_user_messages.h"

namespace {

enum { FIRST_HOST = 20, HOSTS = 14 };

std::string create_table(int host)
{
    return "0901" + table_number(host) + "0701"; // type 7 in the main room (room byte 1 = -1)
}

std::string close_table(int host)
{
    return "0902" + table_number(host);
}

// The login of alice (7) with the hosts on line.
std::string login_with_hosts(int port)
{
    std::string s = "listen " + std::to_string(port) + "\naccept\nsend 01" + number(7);
    for (int i = 0; i < HOSTS; i++)
        s += " " + user(3, FIRST_HOST + i, "host" + std::to_string(i));
    return s + " 1f01\n";
}

class LobbyBars : public OnlineSessionTest {
public:
    void SetUp() override
    {
        open_stage("lobbybars", "lobbybars.checked", "pw 1");
        set_narrow_screen_defaults();     // as the program's start: the people filter's defaults
        lobby_install_table_effects();    // and the table list's rebuild
        // The classic room list, narrow, no small fonts: 13 rows are shown.
        g_cfg_classic_view = 1;
        g_cfg_wide_client = 0;
        g_cfg_small_lobby_font = g_cfg_small_table_font = g_cfg_small_list_font = 0;
        g_cfg_table_view = 0;
        g_cfg_table_show_empty = 1;
        g_cfg_lobby_show_neutrals = 1; // every user passes the people filter
        g_cfg_client_maximized = 0; // the login restores the window, not maximizes it
        DeleteFileA("more");
        DeleteFileA("fewer");
        start_adapter();
    }
    void TearDown() override
    {
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        g_cfg_classic_view = 0;
        g_cfg_lobby_columns = 8;
        DeleteFileA("more");
        DeleteFileA("fewer");
        close_stage();
    }
    static int range_max(HWND bar)
    {
        int lo = -1, hi = -1;
        GetScrollRange(bar, SB_CTL, &lo, &hi);
        EXPECT_EQ(lo, 0);
        return hi;
    }
};

// Catches: a bar for a list that exactly fits, no bar or a wrong range for
// one row more, a page down at the end leaving a partial last page, the bar
// kept (or the list left scrolled past its first row) once a closed table
// lets the rows fit again.
TEST_F(LobbyBars, ListBarFollowsTheRowsOfTheView)
{
    int port = free_loopback_port();
    WireServer server("lobbybars_list");
    std::string first = "send";
    for (int i = 0; i < HOSTS - 1; i++)
        first += " " + create_table(FIRST_HOST + i);
    ASSERT_TRUE(server.start(login_with_hosts(port) + first + "\nwait_file more 30000\nsend " +
                             create_table(FIRST_HOST + HOSTS - 1) +
                             "\nwait_file fewer 30000\nsend " + close_table(FIRST_HOST) +
                             "\nsend 0f70024100\n" + hold_then_close()));
    connect(port);
    ASSERT_TRUE(pump_until([] { return g_lobby_table_count == HOSTS - 1; }, 10000));
    ASSERT_TRUE(pump_until([] { return g_srv_initial_load == 0; }, 5000));
    ASSERT_EQ(g_tbl_maximized, 0);
    lobby_show_room_tables(); // view 1, the room's list, and its caption and rebuild
    lobby_update_caption();
    ASSERT_EQ(g_lobby_view, 1);
    ASSERT_EQ(lobby_list_visible_rows(), 13);
    EXPECT_EQ(g_lobby_shown_table_count, 13);
    EXPECT_EQ(g_lobby_list_scrollbar, nullptr) << "13 rows fit 13 visible rows";
    EXPECT_EQ(g_lobby_list_scrollbar_shown, 0);

    std::ofstream("more") << "1";
    ASSERT_TRUE(pump_until([] { return g_lobby_table_count == HOSTS; }, 10000));
    ASSERT_NE(g_lobby_list_scrollbar, nullptr);
    EXPECT_EQ(g_lobby_list_scrollbar_shown, 1);
    EXPECT_TRUE(IsWindowVisible(g_lobby_list_scrollbar));
    EXPECT_EQ(GetDlgCtrlID(g_lobby_list_scrollbar), 1034);
    EXPECT_EQ(range_max(g_lobby_list_scrollbar), 1);

    // Page down at the end shows the last full page: top row 1, not 13.
    SendMessageA(w, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), (LPARAM)g_lobby_list_scrollbar);
    EXPECT_EQ(g_lobby_list_top_row, 1);
    EXPECT_EQ(GetScrollPos(g_lobby_list_scrollbar, SB_CTL), 1);
    SendMessageA(w, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), (LPARAM)g_lobby_list_scrollbar);
    EXPECT_EQ(g_lobby_list_top_row, 1);
    SendMessageA(w, WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), (LPARAM)g_lobby_list_scrollbar);
    EXPECT_EQ(g_lobby_list_top_row, 0);
    SendMessageA(w, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 40), (LPARAM)g_lobby_list_scrollbar);
    EXPECT_EQ(g_lobby_list_top_row, 1);

    std::ofstream("fewer") << "1";
    ASSERT_TRUE(until_ping_answered(server));
    EXPECT_EQ(g_lobby_table_count, HOSTS - 1);
    EXPECT_EQ(g_lobby_list_scrollbar, nullptr);
    EXPECT_EQ(GetDlgItem(w, 1034), nullptr);
    EXPECT_EQ(g_lobby_list_top_row, 0) << "all rows fit: the list starts at its first row";
    EXPECT_EQ("ok", release(server));
}

// Catches: the user grid's bar destroyed (or left enabled) when every shown
// user fits, a wrong range or thumb once they do not.
TEST_F(LobbyBars, UserGridBarDisabledWhenAllFit)
{
    g_cfg_classic_view = 0; // the grid's bar belongs to the page look
    int port = free_loopback_port();
    WireServer server("lobbybars_users");
    ASSERT_TRUE(server.start(login_with_hosts(port) + "send 0f70024100\n" + hold_then_close()));
    connect(port);
    ASSERT_TRUE(until_ping_answered(server));
    ASSERT_TRUE(pump_until([] { return g_srv_initial_load == 0; }, 5000));
    lobby_show_room_tables();
    lobby_update_caption();
    ASSERT_EQ(g_lobby_view, 1);
    ASSERT_NE(g_tbl_list_scrollbar, nullptr);
    const int shown = g_lobby_shown_user_count;
    ASSERT_GE(shown, HOSTS);
    EXPECT_LE(shown, (lobby_user_rows() - 1) * lobby_user_columns());
    EXPECT_TRUE(IsWindow(g_tbl_list_scrollbar));
    EXPECT_FALSE(IsWindowEnabled(g_tbl_list_scrollbar));
    RECT bar;
    GetWindowRect(g_tbl_list_scrollbar, &bar);
    MapWindowPoints(nullptr, w, (POINT *)&bar, 2);
    EXPECT_EQ(bar.left, lobby_user_grid_left());
    EXPECT_EQ(bar.top, lobby_user_grid_bottom() + 1);

    // One column of 12 names: the users no longer fit.
    g_cfg_lobby_columns = 1;
    lobby_update_scrollbars();
    ASSERT_EQ(lobby_user_columns(), 1);
    ASSERT_GT(shown, 12);
    EXPECT_TRUE(IsWindowEnabled(g_tbl_list_scrollbar));
    int lo = -1, hi = -1;
    GetScrollRange(g_tbl_list_scrollbar, SB_CTL, &lo, &hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, shown - (lobby_user_rows() - 1));
    EXPECT_EQ("ok", release(server));
}

} // namespace
