// The lobby's user-name grid on a busy evening: a new user logs in while
// few are online and sees the grid's legend under the names, with their
// level symbols; then 2,000 users log in and 500 tables open. In the
// classic lobby (Ctrl+C) the user pages the grid forward and back with its
// arrows; in the default lobby he rests the mouse on a name and sees the
// box that tells where that player is, next to the name and inside the
// window.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tbl_commands.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;

const int kUsers = 2000, kTables = 500, kFirstUser = 1000;
// The default scheme's colours (settings/cfg_color_items.inc): a neutral
// name's box, the host's (staff) box, the hover box, and the paging arrow
// drawn in the button's text colour.
const COLORREF kNeutral = RGB(51, 128, 192), kHost = RGB(192, 192, 32),
               kTooltip = RGB(255, 255, 64), kArrow = RGB(224, 224, 64);

// A player's profile: empty texts and country, then the status digits
// (first: 1 member, 2 staff; second: the level, 1 the star, 2-9 the level
// pictures) and the skill level.
std::string profile_of(int n, int status, int level)
{
    return profile(n, std::string("\x01\x01\x01\x01", 4) + std::to_string(status) +
                          std::to_string(level) + "3");
}

// The login's load: a few players, one of them staff, with levels.
std::string small_login()
{
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol", "fred", "gina", "hank", "ivy"};
    for (int i = 0; i < 8; i++)
        load += " " + user(3, kBob + i, names[i]);
    for (int i = 0; i < 8; i++)
        load += " " + profile_of(kBob + i, i == 3 ? 2 : 1, i + 2);
    // The user's own profile, as the Options sheet's Profile page shows it.
    load += " " + profile(kMe, "Alice Smith\x01" "alice@example.com\x01" "Australia\x01\x01" "113");
    load += " 1f01\n";
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\nsend " + probe('1') + "\n" + expect_answer('1');
}

// The evening's rush: 2,000 users log in, a seventh of them with a level,
// and the first 500 of them open a table each (plain tables, no room)
// and sit North at it.
std::string rush()
{
    std::string s;
    for (int h = kFirstUser; h < kFirstUser + kUsers; h += 250) {
        s += "send";
        for (int p = h; p < h + 250; p++)
            s += " " + user(3, p, "user" + std::to_string(p));
        s += "\n";
    }
    s += "send";
    for (int p = kFirstUser; p < kFirstUser + kUsers; p += 7)
        s += " " + profile_of(p, 1, p % 9 + 1);
    s += "\nsend";
    for (int h = kFirstUser; h < kFirstUser + kTables; h++)
        s += " 0901" + table_number(h) + "010101 " + sit(h, 3, h);
    return s + " " + probe('2') + "\n" + expect_answer('2');
}

// The grid's name boxes of colour c: each a run of c at least 40 pixels
// wide along the box's top row (up to a symbol at its right end), as tall
// as the run of c down its left edge, top to bottom and left to right,
// from y 60 to the toolbar.
std::vector<RECT> name_boxes(const TestPixels &p, COLORREF c, int bottom)
{
    std::vector<RECT> boxes;
    for (int y = 60; y < bottom; y++)
        for (int x = 0; x + 40 < p.width(); x++) {
            if (p.at(x, y) != c || (y > 0 && p.at(x, y - 1) == c) || (x > 0 && p.at(x - 1, y) == c))
                continue;
            int right = x;
            while (right < p.width() && p.at(right, y) == c)
                right++;
            if (right - x < 40)
                continue;
            int low = y;
            while (low < bottom && p.at(x + 1, low) == c)
                low++;
            if (low - y < 12)
                continue;
            boxes.push_back({x, y, right, low});
            x = right;
        }
    return boxes;
}

// The smallest rectangle holding the pixels of colour c in `now` that were
// not of that colour in `before`.
RECT new_colour_box(const TestPixels &before, const TestPixels &now, COLORREF c)
{
    RECT r{now.width(), now.height(), -1, -1};
    for (int y = 0; y < now.height(); y++)
        for (int x = 0; x < now.width(); x++)
            if (now.at(x, y) == c && before.at(x, y) != c) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r;
}

// The Options sheet opened from the toolbar on its people page (where it
// opens in the home view), "Show neutrals" and the masterpoint symbols
// ticked and the sheet closed with OK: a new user's grid shows only staff
// and friends, and only the champions' stars, until then.
testing::AssertionResult show_neutrals(UserJourney &user)
{
    if (!user.click_toolbar(CMD_OPTIONS))
        return testing::AssertionFailure() << "no Options button";
    HWND sheet = user.wait_window("#32770", "Options", 20000);
    if (!sheet)
        return testing::AssertionFailure() << "no Options sheet; windows: " << user.windows();
    // "Show neutrals" and, among the award symbols, "Masterpoints".
    for (int id : {1248, 1540}) {
        HWND box = nullptr;
        if (!UserJourney::wait_until([&] {
                box = dialog_control(sheet, id, nullptr, nullptr);
                return box && IsWindowVisible(box);
            }, 10000))
            return testing::AssertionFailure() << "the LOBBY page shows no box " << id;
        for (int attempt = 0; attempt < 3 && SendMessageA(box, BM_GETCHECK, 0, 0) != BST_CHECKED; attempt++) {
            testing::AssertionResult ok = user.click_control(box);
            if (!ok)
                return ok;
            UserJourney::wait_until([&] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }, 2000);
        }
        if (SendMessageA(box, BM_GETCHECK, 0, 0) != BST_CHECKED)
            return testing::AssertionFailure() << "box " << id << " does not tick";
    }
    HWND ok_button = dialog_control(sheet, IDOK, "Button", nullptr);
    if (!ok_button)
        return testing::AssertionFailure() << "the sheet has no OK";
    testing::AssertionResult ok = user.click_control(ok_button);
    if (!ok)
        return ok;
    if (!UserJourney::wait_until([&] { return !IsWindow(sheet) || !IsWindowVisible(sheet); }, 10000)) {
        user.save("sheet_stays");
        return testing::AssertionFailure() << "the sheet stays open; windows: " << user.windows();
    }
    return testing::AssertionSuccess();
}

} // namespace

// Catches: a short grid without its legend, names without level symbols
// or staff not in the host colour; the grid's arrows missing, not paging on
// a click, the back arrow on the first page; a hovered name without its
// box, a box far from the name or reaching out of the window.
TEST(UserGridJourney, LegendLevelsPagingAndTheHoverBox)
{
    UserJourney user("user_grid");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("user_grid.go");
    const std::string burst = fresh_go_file("user_grid.burst");
    WireServer server("user_grid");
    ASSERT_TRUE(server.start("listen 0\n" + small_login() + "wait_file user_grid.burst 120000\n" +
                                 rush() + "wait_file user_grid.go 120000\nclose\n",
                             300));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 90000))
        << "the login not handled; the server: " << server.result(1000);
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    user.wait_settled(5000);
    const int bottom = user.toolbar_top();
    EXPECT_TRUE(user.save("staff_only"));
    ASSERT_TRUE(show_neutrals(user));
    user.wait_settled(5000);

    // Few online: the names and, under them, the legend with its framed
    // staff word.
    TestPixels few = user.shot();
    EXPECT_TRUE(user.save("legend"));
    std::vector<RECT> names = name_boxes(few, kNeutral, bottom);
    ASSERT_GE(names.size(), 5u) << "the grid's names are not painted";
    std::vector<RECT> staff = name_boxes(few, kHost, bottom);
    ASSERT_FALSE(staff.empty()) << "the staff member's name is not in the host colour";
    LONG grid_bottom = 0;
    for (const RECT &r : names)
        grid_bottom = std::max(grid_bottom, r.bottom);
    EXPECT_GT(count_colour(few, {0, grid_bottom + 4, few.width(), bottom}, kHost), 30)
        << "no legend with the staff word framed under the grid";
    // Levels 2-9 stand on a black square at the entry's right end (the
    // default place of the symbols).
    int symbols = 0;
    for (const RECT &r : names)
        symbols += count_colour(few, {r.right - 2, r.top, r.right + 27, r.bottom}, RGB(0, 0, 0)) > 20;
    EXPECT_GE(symbols, 3) << "names without their level symbols";

    // The rush.
    write_file(burst, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, '2'); }, 120000))
        << "the rush not handled; the server: " << server.result(1000);
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("busy"));

    // The hover box: the mouse rests on a name in the left half.
    TestPixels busy = user.shot();
    names = name_boxes(busy, kNeutral, bottom);
    ASSERT_GE(names.size(), 20u) << "the grid of 2,000 users is not painted";
    const RECT name = names[names.size() / 2];
    ASSERT_TRUE(user.rest(user.main(), {name.left + 30, (name.top + name.bottom) / 2}));
    RECT box{};
    TestPixels hovered = busy;
    ASSERT_TRUE(UserJourney::wait_until([&] {
        hovered = user.shot();
        box = new_colour_box(busy, hovered, kTooltip);
        return box.right - box.left > 40 && box.bottom - box.top > 20;
    }, 10000)) << "no hover box for the name";
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("hover_box"));
    hovered = user.shot();
    box = new_colour_box(busy, hovered, kTooltip);
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.right, hovered.width());
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.bottom, bottom) << "the box reaches under the toolbar";
    const bool above = box.bottom <= name.top && name.top - box.bottom <= 12;
    const bool below = box.top >= name.bottom && box.top - name.bottom <= 12;
    EXPECT_TRUE(above || below) << "the box is not next to the name: box " << box.top << "-"
                                << box.bottom << ", name " << name.top << "-" << name.bottom;
    EXPECT_TRUE(box.right >= name.left && box.left <= name.right)
        << "the box is not beside the name: box " << box.left << "-" << box.right << ", name "
        << name.left << "-" << name.right;

    // The classic lobby: the arrows above the grid.
    ASSERT_TRUE(user.hover(user.main(), {5, bottom - 5}));
    ASSERT_TRUE(user.key('C', false, true));
    user.wait_settled(5000);
    const int right = user.shot().width();
    const RECT back_place{right - 170, 0, right - 120, 70}, next_place{right - 115, 0, right - 65, 70};
    TestPixels first = user.shot();
    EXPECT_TRUE(user.save("classic_first_page"));
    ASSERT_GT(count_colour(first, next_place, kArrow), 50) << "no forward arrow";
    EXPECT_EQ(count_colour(first, back_place, kArrow), 0) << "a back arrow on the first page";
    std::vector<RECT> first_names = name_boxes(first, kNeutral, bottom);
    ASSERT_FALSE(first_names.empty());
    const RECT first_name = first_names.front();
    // The arrow's centre, found from its painted triangle.
    const POINT next_at{(next_place.left + next_place.right) / 2, 15 + 25};
    ASSERT_TRUE(user.click(user.main(), next_at));
    TestPixels second = first;
    ASSERT_TRUE(UserJourney::wait_until([&] {
        second = user.shot();
        return count_colour(second, back_place, kArrow) > 50;
    }, 10000)) << "the forward arrow did not page on";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("classic_second_page"));
    second = user.shot();
    int changed = 0;
    for (LONG y = first_name.top; y < first_name.bottom; y++)
        for (LONG x = first_name.left; x < first_name.right; x++)
            changed += first.at(x, y) != second.at(x, y);
    EXPECT_GT(changed, 20) << "the grid shows the same names";
    const POINT back_at{(back_place.left + back_place.right) / 2, 15 + 25};
    ASSERT_TRUE(user.click(user.main(), back_at));
    ASSERT_TRUE(user.hover(user.main(), {5, bottom - 5}));
    ASSERT_TRUE(UserJourney::wait_until([&] {
        return count_colour(user.shot(), back_place, kArrow) == 0;
    }, 10000)) << "the back arrow did not go back to the first page";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("classic_back"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
