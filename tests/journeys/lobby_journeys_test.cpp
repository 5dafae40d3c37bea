// Lobby journeys: a new user logs in against our scripted server on a busy
// evening: after the login the server opens 5,000 tables in the room whose
// list the user looks at, and the user pages through that list with clicks
// on its scroll bar, in the program's default layout.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;

const int kTables = 5000, kFirstHost = 1000;

// The login with Bob's and Fred's tables; the user watches Fred's table and
// leaves it, which brings him to the list of tables without a room (probes
// lobby, lobby + 1, lobby + 2 answered after each step). The hosts of the
// tables to come are among the players the login lists.
std::string login_to_list(char lobby)
{
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol", "fred", "gina", "hank", "ivy"};
    for (int i = 0; i < 8; i++)
        load += " " + user(3, kBob + i, names[i]);
    // The service packs a login's long user list (15 'z' frames of a
    // thousand players each), as it does its other bursts.
    for (int h = kFirstHost; h < kFirstHost + kTables; h += 1000) {
        load += "\nsend_z";
        for (int p = h; p < h + 1000 && p < kFirstHost + kTables; p++)
            load += " " + user(3, p, "host" + std::to_string(p));
    }
    load += "\nsend 0901" + table_number(kBob) + "0101 0901" + table_number(kFred) + "0101";
    for (int u : {kErin, kDave, kCarol})
        load += " 0903" + table_number(kBob) + table_number(u);
    for (int u : {kGina, kHank, kIvy})
        load += " 0903" + table_number(kFred) + table_number(u);
    load += " 1f01\n";
    const std::string seats = "send " + sit(kBob, 3, kBob) + " " + sit(kErin, 2, kBob) + " " +
                              sit(kDave, 4, kBob) + " " + sit(kFred, 1, kFred) + " " +
                              sit(kGina, 2, kFred) + " " + sit(kHank, 3, kFred) + " " +
                              sit(kIvy, 4, kFred) + " " + probe(lobby) + "\n";
    const std::string to_list = "send 0903" + table_number(kFred) + table_number(kMe) + " " +
                                probe((char)(lobby + 1)) + "\nsend 0904" + table_number(kFred) +
                                table_number(kMe) + " " + probe((char)(lobby + 2)) + "\n";
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats + to_list;
}

// The burst: every host opens a plain table (type 1) without a room.
std::string table_burst(char done)
{
    std::string s = "send";
    for (int h = kFirstHost; h < kFirstHost + kTables; h++)
        s += " 0901" + table_number(h) + "010101";
    return s + " " + probe(done) + "\n";
}

// The visible vertical scroll bars of the main window, top first.
std::vector<HWND> vertical_bars(HWND main)
{
    std::vector<HWND> bars;
    for (HWND w = FindWindowExA(main, nullptr, "ScrollBar", nullptr); w;
         w = FindWindowExA(main, w, "ScrollBar", nullptr))
        if (IsWindowVisible(w) && (GetWindowLongA(w, GWL_STYLE) & SBS_VERT))
            bars.push_back(w);
    std::sort(bars.begin(), bars.end(), [](HWND a, HWND b) {
        RECT ra, rb;
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.top < rb.top;
    });
    return bars;
}

// The list's rows: the main window's area left of the bar and as high.
RECT list_area(HWND main, HWND bar)
{
    RECT r;
    GetWindowRect(bar, &r);
    MapWindowPoints(nullptr, main, (POINT *)&r, 2);
    return {0, r.top, r.left, r.bottom};
}

// Pixels of r that differ between two pictures.
int changed_pixels(const TestPixels &a, const TestPixels &b, RECT r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            if (a.at(x, y) != b.at(x, y))
                n++;
    return n;
}

} // namespace

// The user logs in by typing into the LOGIN dialog and comes to the list of
// tables without a room; the server opens 5,000 tables there at once. The
// list's scroll bar appears, and each click in its track under the thumb
// moves the list a page on, each click on its down arrow a row: the
// screenshots at each position show other rows. Catches: a burst of table
// messages that leaves the lobby unpainted or stuck at an early state (no
// scroll bar, the list as before the burst), a scroll range that does not
// let the user page on, a list that does not move when its bar is clicked.
// Also: the table's hover capture kept while the pointer crossed the lobby
// took the bar's clicks, so the list never moved.
TEST(LobbyJourney, PageThroughFiveThousandNewTables)
{
    UserJourney user("lobby_tables");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("lobby_tables.go");
    const std::string burst = fresh_go_file("lobby_tables.burst");
    // The server reads the client's answers only while it waits for them.
    WireServer server("lobby_tables");
    ASSERT_TRUE(server.start("listen 0\n" + login_to_list('1') + expect_answer('3') +
                                 "wait_file lobby_tables.burst 120000\n" + table_burst('4') + expect_answer('4') +
                                 "wait_file lobby_tables.go 120000\nclose\n",
                             300));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    const DWORD login_start = GetTickCount();
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 90000))
        << "not at the table list; the server: " << server.result(1000);
    printf("the client logged in among 5,000 players in %lu ms\n", (unsigned long)(GetTickCount() - login_start));
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("before"));
    write_file(burst, "1");
    const DWORD burst_start = GetTickCount();
    ASSERT_TRUE(pump_until([&] { return echoed(server, '4'); }, 90000))
        << "the tables not handled; the server: " << server.result(1000);
    printf("the client handled the 5,000 tables in %lu ms\n", (unsigned long)(GetTickCount() - burst_start));

    // The list's bar: the topmost vertical bar, in the upper half of the
    // window (the lower text pane has a bar of its own).
    HWND bar = nullptr;
    ASSERT_TRUE(UserJourney::wait_until([&] {
        std::vector<HWND> bars = vertical_bars(user.main());
        bar = bars.empty() ? nullptr : bars.front();
        return bar && list_area(user.main(), bar).top < user.toolbar_top() / 2;
    }, 20000)) << "no scroll bar for 5,000 tables";
    user.wait_settled(5000);
    RECT bar_client;
    GetClientRect(bar, &bar_client);
    const RECT rows = list_area(user.main(), bar);
    ASSERT_GT(rows.bottom - rows.top, 100) << "the list's bar is too short to be the list's";
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    // In the track just above the down arrow: below the thumb while the
    // list is far from its end.
    const POINT page_down = {bar_client.right / 2, bar_client.bottom - arrow - 3};
    const POINT row_down = {bar_client.right / 2, bar_client.bottom - arrow / 2};

    TestPixels last = user.shot();
    EXPECT_TRUE(user.save("top"));
    struct Step {
        const char *what;
        POINT at;
    } steps[] = {{"page1", page_down}, {"page2", page_down}, {"page3", page_down},
                 {"row", row_down},    {"page4", page_down}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(user.click(bar, step.at));
        ASSERT_TRUE(user.hover(user.main(), {3, rows.bottom + 5})); // the pointer off the bar
        TestPixels now = last;
        EXPECT_TRUE(UserJourney::wait_until(
            [&] { return changed_pixels(last, now = user.shot(), rows) > 0; }, 10000))
            << "the list did not move";
        user.wait_settled(3000);
        now = user.shot();
        EXPECT_TRUE(user.save(step.what));
        last = now;
    }
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
