// At Bob's table with many watchers: the user points at the count of
// watchers below the board box, the box of their names opens, its
// next-page button shows the following columns, resting on a name shows
// what a click does, a click on it opens the chat to that watcher; then
// the tabs beside the table: resting on one shows its tip, a click on the
// tables tab puts the list of tables beside the table.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/journeys/online_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;
using namespace online_steps;

// The colours of a new profile: the board box (AUCTION), the watchers' box
// (KIBITZER_LIST), the tool-tips (TOOLTIP), a tab in the pressed look
// (MOUSE_DOWN) and a plain one (BUTTON), the previous-page button's inside.
const COLORREF kBoardBox = RGB(225, 225, 64), kWatchers = RGB(102, 204, 204), kTip = RGB(255, 255, 64),
               kTabDown = RGB(255, 255, 64), kTabPlain = RGB(0, 0, 0), kSkyBlue = RGB(51, 153, 204),
               kLightGrey = RGB(192, 192, 192);

const int kFirstWatcher = 400, kWatcherCount = 480;

std::string watcher_name(int i)
{
    return "kib" + std::to_string(kFirstWatcher + i);
}

// The watchers log in and come to Bob's table (one message each), then
// probe id.
std::string watchers_arrive(char id)
{
    std::string line = "send";
    for (int i = 0; i < kWatcherCount; i++)
        line += " " + user(3, kFirstWatcher + i, watcher_name(i));
    for (int i = 0; i < kWatcherCount; i++)
        line += " 0903" + table_number(kBob) + table_number(kFirstWatcher + i);
    return line + " " + probe(id) + "\n" + expect_answer(id);
}

// The first run of colour c of at least min pixels down column x, from y0;
// {-1, -1} when none.
std::pair<int, int> run_down(const TestPixels &shot, int x, int y0, int y1, COLORREF c, int min)
{
    for (int y = y0; y < y1;) {
        if (shot.at(x, y) != c) {
            y++;
            continue;
        }
        int end = y;
        while (end < y1 && shot.at(x, end) == c)
            end++;
        if (end - y >= min)
            return {y, end};
        y = end;
    }
    return {-1, -1};
}

// The count of watchers: the first box of the board box's colour in column
// 10 (the board box's own fill starts further right).
bool find_count(const TestPixels &shot, int bottom, POINT *at)
{
    const auto run = run_down(shot, 10, 0, bottom, kBoardBox, 8);
    if (run.first < 0)
        return false;
    *at = {12, (run.first + run.second) / 2};
    return true;
}

// The watchers' box: its right and bottom edges read along its margin
// below the last line and down its left edge.
bool find_box(const TestPixels &shot, RECT *box)
{
    if (shot.at(7, 12) != kWatchers)
        return false;
    // Both stop on the outline, the box's last row and column.
    int bottom = 12;
    while (bottom < shot.height() && shot.at(7, bottom) == kWatchers)
        bottom++;
    int right = 8;
    while (right < shot.width() && shot.at(right, bottom - 1) == kWatchers)
        right++;
    *box = {5, 5, right + 1, bottom + 1};
    return true;
}

// A top-level dialog of the program whose caption holds text.
HWND dialog_with(const UserJourney &user, const std::string &text)
{
    struct Find {
        DWORD pid;
        const std::string *text;
        HWND found;
    } f{user.pid(), &text, nullptr};
    EnumWindows(
        [](HWND w, LPARAM p) CALLBACK -> BOOL {
            Find *f = (Find *)p;
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            char cls[32] = "", caption[300] = "";
            GetClassNameA(w, cls, sizeof cls);
            SendMessageA(w, WM_GETTEXT, sizeof caption, (LPARAM)caption);
            if (pid == f->pid && IsWindowVisible(w) && std::string(cls) == "#32770" &&
                std::string(caption).find(*f->text) != std::string::npos) {
                f->found = w;
                return FALSE;
            }
            return TRUE;
        },
        (LPARAM)&f);
    return f.found;
}

// The tabs beside the table, as the screen shows them: the lobby tab (in
// the pressed look while no list is open), the people and tables tabs.
struct Tabs {
    RECT lobby = {}, people = {}, tables = {};
    bool found = false;
};

RECT tab_rect(int left, int right, std::pair<int, int> run)
{
    return {left, run.first, right, run.second};
}

Tabs find_tabs(const TestPixels &shot, int bottom)
{
    Tabs t;
    const int right = shot.width();
    // Two rows of two beside the right-hand panel: the lobby and tables tabs
    // in the left column, tournaments and people in the right one.
    const auto left_lobby = run_down(shot, right - 96, 0, bottom, kTabDown, 12);
    if (left_lobby.first >= 0 && left_lobby.second - left_lobby.first < 40) {
        const auto tables = run_down(shot, right - 96, left_lobby.second, bottom, kTabPlain, 12);
        const auto tourneys = run_down(shot, right - 6, 0, bottom, kTabPlain, 12);
        const auto people = tourneys.first >= 0 ? run_down(shot, right - 6, tourneys.second, bottom, kTabPlain, 12)
                                                : tourneys;
        if (tables.first >= 0 && people.first >= 0) {
            t.lobby = tab_rect(right - 150, right - 92, left_lobby);
            t.tables = tab_rect(right - 150, right - 92, tables);
            t.people = tab_rect(right - 88, right - 2, people);
            t.found = true;
        }
        return t;
    }
    // One column at the right.
    const auto lobby = run_down(shot, right - 6, 0, bottom, kTabDown, 20);
    if (lobby.first < 0)
        return t;
    const auto people = run_down(shot, right - 6, lobby.second, bottom, kTabPlain, 20);
    const auto tables = people.first >= 0 ? run_down(shot, right - 6, people.second, bottom, kTabPlain, 20) : people;
    if (tables.first < 0)
        return t;
    t.lobby = tab_rect(right - 76, right - 4, lobby);
    t.people = tab_rect(right - 76, right - 4, people);
    t.tables = tab_rect(right - 76, right - 4, tables);
    t.found = true;
    return t;
}

POINT centre(const RECT &r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

} // namespace

// Catches: no count of the watchers at the table, a count that does not
// open their box, a box without a next-page button for 480 watchers, a
// next-page click that does not page (no previous-page button, the same
// first name), no hint over a name, a click on a name that does not open
// the chat to that watcher, no tip over a tab, a click on the tables tab
// that leaves the lobby tab chosen.
TEST(TablePeopleJourney, WatchersBoxPagesAndTabsSwitchTheListBesideTheTable)
{
    UserJourney user("table_people");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("table_people.go");
    std::string script = "listen 0\n" + login_and_seat('1', 'B') + watchers_arrive('K');
    script += "wait_file table_people.go 240000\nclose\n";
    WireServer server("table_people");
    ASSERT_TRUE(server.start(script, 200));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '1', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'K'); }, 60000)) << "the watchers' arrival not handled";
    user.wait_settled(3000);
    const int bottom = user.toolbar_top();

    // The count below the board box opens the box.
    POINT count = {};
    ASSERT_TRUE(UserJourney::wait_until([&] { return find_count(user.shot(), bottom, &count); }, 10000))
        << "no count of the watchers below the board box";
    EXPECT_TRUE(user.save("count"));
    ASSERT_TRUE(user.hover(user.main(), count));
    RECT box = {};
    ASSERT_TRUE(UserJourney::wait_until([&] { return find_box(user.shot(), &box); }, 10000))
        << "pointing at the count opened no box";
    // Resting on its heading, which no click takes, nothing in it is lit.
    ASSERT_TRUE(user.rest(user.main(), {60, 12}));
    user.wait_settled(2000);
    ASSERT_TRUE(find_box(user.shot(), &box)) << "the box closed on its heading";
    EXPECT_GT(box.right - box.left, 7 * 100) << "seven columns and the paging strip for 480 watchers";
    EXPECT_LT(box.right, user.shot().width());
    EXPECT_TRUE(user.save("watchers"));

    // The next-page button at the box's lower right pages on.
    const TestPixels before = user.shot();
    const POINT next = {box.right - 22, box.bottom - 22};
    ASSERT_TRUE(user.click(user.main(), next));
    const POINT prev_inside = {box.right - 35, box.bottom - 62};
    EXPECT_TRUE(UserJourney::wait_until(
        [&] {
            const COLORREF c = user.shot().at(prev_inside.x, prev_inside.y);
            return c == kSkyBlue || c == kLightGrey;
        },
        10000))
        << "no previous-page button after paging";
    const TestPixels after = user.shot();
    int changed = 0;
    for (int y = 5; y < 21; y++)
        for (int x = 8; x < 104; x++)
            changed += before.at(x, y) != after.at(x, y);
    EXPECT_GT(changed, 10) << "the first column shown is not the next one";
    EXPECT_TRUE(user.save("watchers_paged"));

    // A name: its hint, then the chat to that watcher. After paging, the
    // top left column is the second (lines rows to 2 rows - 1; line 0 is
    // the heading, line 1 Carol, who watched first): its second line is
    // line rows + 1, kib watcher rows - 1 from 0.
    const int rows = (box.bottom - 3 - 5) / 16;
    const POINT name = {30, 5 + 16 + 8};
    ASSERT_TRUE(user.rest(user.main(), name));
    EXPECT_TRUE(UserJourney::wait_until([&] { return user.shot().at(14, 8) == kTip; }, 10000))
        << "no hint over the name";
    EXPECT_TRUE(user.save("watcher_hint"));
    ASSERT_TRUE(user.click(user.main(), name));
    const std::string who = watcher_name(rows - 1);
    HWND chat = nullptr;
    EXPECT_TRUE(UserJourney::wait_until([&] { return (chat = dialog_with(user, who)) != nullptr; }, 10000))
        << "no chat to " << who << " (rows " << rows << "): " << user.windows();
    if (chat) {
        EXPECT_TRUE(user.save("watcher_chat"));
        ASSERT_TRUE(user.click_control(GetDlgItem(chat, IDCANCEL)));
        EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindowVisible(chat); }, 10000));
    }

    // The tabs beside the table.
    ASSERT_TRUE(user.rest(user.main(), {user.shot().width() / 2, bottom / 2}));
    Tabs tabs;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (tabs = find_tabs(user.shot(), bottom)).found; }, 10000))
        << "no tabs beside the table";
    ASSERT_TRUE(user.rest(user.main(), centre(tabs.people)));
    EXPECT_TRUE(UserJourney::wait_until(
        [&] {
            const TestPixels s = user.shot();
            for (int x = 10; x < tabs.people.left; x += 3)
                for (int y = tabs.people.top - 10; y < tabs.people.top + 25; y += 2)
                    if (y >= 0 && s.at(x, y) == kTip && s.at(x + 1, y) == kTip && s.at(x + 2, y) == kTip)
                        return true;
            return false;
        },
        10000))
        << "no tip beside the people tab";
    EXPECT_TRUE(user.save("tab_tip"));
    ASSERT_TRUE(user.click(user.main(), centre(tabs.tables)));
    ASSERT_TRUE(user.rest(user.main(), {user.shot().width() / 2, bottom / 2}));
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return user.shot().at(centre(tabs.lobby).x, tabs.lobby.top + 3) != kTabDown; }, 10000))
        << "the lobby tab still chosen after the tables tab's click";
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("tables_tab"));

    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

