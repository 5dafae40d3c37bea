// Player menu journeys: a new user logs in to a small lobby of our scripted
// server, which also sends its own menu entries; he right-clicks a staff
// member's name in the user grid and reads the menu the program shows,
// chooses one of the server's entries and one whose address is not a web
// address; then he opens the menu of his own name, in the grid and with
// F10, and switches "Be right back" and "Looking for a game" on. Further
// journeys: going to a table that needs the host's permission, names in
// the chat (the line copied, an offline name's mail), a staff member's gag
// and a name block at the table.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;

// The default scheme's colour of a staff member's name box.
const COLORREF kHost = RGB(192, 192, 32);

std::string staff_profile(int n)
{
    return profile(n, std::string("\x01\x01\x01\x01", 4) + "213");
}

// One menu record of the server: eight fields, each ended by TAB.
std::string record(int id, int target, int condition, int action, const std::string &label,
                   const std::string &command, int level, int parent)
{
    std::string r;
    for (const std::string &f : {std::to_string(id), std::to_string(target), std::to_string(condition),
                                 std::to_string(action), label, command, std::to_string(level),
                                 std::to_string(parent)})
        r += f + "\t";
    return r;
}

// The server's entries: gag for staff only, a request for any other
// player, an entry whose "address" names a program, one for the own name.
std::string server_entries()
{
    const std::string records = record(30, 0, 1, 1, "Gag {1}", "gag ", 1, 0) +
                                record(31, 0, 0, 1, "Watch list {1}", "watch ", 1, 0) +
                                record(32, 0, 0, 2, "Profile page", "C:\\Windows\\notepad.exe ", 1, 0) +
                                record(33, 1, 0, 1, "My stats", "stats ", 1, 0);
    return "0f760930" + t(records) + "00";
}

std::string login()
{
    std::string load = "send 01" + number(kMe) + " " + user(3, kBob, "bob") + " " + user(3, kCarol, "carol") +
                       " " + staff_profile(kCarol) + " " + server_entries() + " 1f01\n";
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\nsend " + probe('1') + "\n" + expect_answer('1');
}

using lobby_steps::choose;
using lobby_steps::logged_menu;
using lobby_steps::menu_gone;
using lobby_steps::name_box;
using lobby_steps::open_menu;
using lobby_steps::right_click_name;

} // namespace

// - Carol (staff, at no table) right-clicked in the grid: the menu holds
//   "Chat privately with carol", the three relationship entries a neutral
//   user gets, and after a separator the server's two entries for another
//   player; not the staff-only gag (the user is no staff member) nor the
//   own-name entry. "Watch list carol" sends 15, 'z', 9, "watch carol".
// - The server's entry whose address names a program opens nothing: the
//   program's log says it was refused.
// - The own name right-clicked in the grid, and F10: its menu (profile,
//   be right back, looking for a game, ignore lobby chat and log chat,
//   both on in a new profile, find a game, the own-name server entry);
//   "Be right back" sends 51 and the own number, "Looking for a game" 15,
//   'z', 17, '1'.
// Catches: a right click that opens no menu or the menu of someone else,
// entries shown to the wrong user (gag to a non-staff user, own-name
// entries on another's menu), texts without the name, a server entry
// whose bytes never go out or whose "address" is handed to the shell,
// the own switches not sent.
TEST(PlayerMenuJourney, RightClickAPlayerAndTheOwnName)
{
    UserJourney user("player_menu");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("player_menu.go");
    std::string script = "listen 0\n" + login();
    script += "expect 0f7a09" + t("watch carol") + "00 240000\n";
    script += "expect 33" + number(kMe) + "00 240000\n";
    script += "expect 0f7a113100 120000\n";
    script += "wait_file player_menu.go 200000\nclose\n";
    WireServer server("player_menu");
    ASSERT_TRUE(server.start(script, 290));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 90000))
        << "the login not handled; the server: " << server.result(1000);
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("lobby"));

    // Carol's menu, read back from the program's menu window.
    POINT carol{};
    const TestPixels grid = user.shot();
    ASSERT_TRUE(name_box(grid, user.toolbar_top(), kHost, &carol)) << "no staff name in the grid";
    POINT alice{};
    ASSERT_TRUE(name_box(grid, user.toolbar_top(), kFreeSeatColour, &alice)) << "the own name is not in the grid";
    ASSERT_TRUE(right_click_name(user, carol));
    HWND menu = open_menu(user);
    ASSERT_NE(nullptr, menu) << "no player menu; windows: " << user.windows();
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("other_menu"));
    EXPECT_EQ("1 - 4 5 2 - 1031 1032", logged_menu(user, "carol"));
    ASSERT_TRUE(choose(user, 5));
    EXPECT_TRUE(pump_until([&] { return sent(server, std::string("\x0fz\x09watch carol\0", 15)); }, 20000))
        << "the server entry's request never went out";

    // The entry naming a program is refused, not opened.
    ASSERT_TRUE(right_click_name(user, carol));
    ASSERT_NE(nullptr, open_menu(user)) << "no player menu the second time";
    ASSERT_TRUE(choose(user, 6));
    EXPECT_TRUE(UserJourney::wait_until([&] {
        return user.debug_log().find("Menu entry 32 refused: not a web address") != std::string::npos;
    }, 10000)) << "the refusal is not logged";
    EXPECT_EQ(std::string::npos, user.debug_log().find("notepad")) << "the program's path reached the shell";

    // The own name's menu, right-clicked in the grid: be right back; then
    // with F10: looking for a game.
    ASSERT_TRUE(right_click_name(user, alice));
    menu = open_menu(user);
    ASSERT_NE(nullptr, menu) << "no menu for the own name";
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("own_menu"));
    EXPECT_EQ("100 101 106 102* 103* - 105 - 1033", logged_menu(user, "alice"));
    ASSERT_TRUE(choose(user, 2));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "33" + number(kMe) + "00"); }, 20000))
        << "be right back never went out";
    ASSERT_TRUE(user.key(VK_F10));
    menu = open_menu(user);
    ASSERT_NE(nullptr, menu) << "F10 opens no menu the second time";
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("own_menu_away"));
    EXPECT_EQ("100 101* 106 102* 103* - 105 - 1033", logged_menu(user, "alice")) << "be right back not marked";
    ASSERT_TRUE(choose(user, 3));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "0f7a113100"); }, 20000))
        << "looking for a game never went out";
    user.save("end");
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// Carol (staff) hosts a table whose watchers need her permission. Her menu
// offers her table with the note that the host must let the user in;
// choosing it asks her: 21, 1, 1 (to watch) and her number.
// Catches: the table entry missing for a player at a table, the note
// missing where permission is needed, the join sent without asking, the
// request for a seat in place of watching.
TEST(PlayerMenuJourney, GoToAPlayersTableThatNeedsPermission)
{
    // Carol's table: type 1, visible, watchers allowed, watchers need
    // permission, no reserved names.
    const std::string load = "send 01" + number(kMe) + " " + user(3, kCarol, "carol") + " " +
                             staff_profile(kCarol) + " 0901" + table_number(kCarol) + "0101 " +
                             sit(kCarol, 3, kCarol) + " 10" + table_number(kCarol) + "02010202" + t(",,,") +
                             "00 1f01\n";
    UserJourney user("player_menu_join");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("player_menu_join.go");
    std::string script = "listen 0\naccept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
                         "expect 0f7a0800 20000\nexpect 190100 20000\nsend " + probe('1') + "\n" + expect_answer('1');
    script += "expect 150101" + number(kCarol) + "00 240000\n";
    script += "wait_file player_menu_join.go 200000\nclose\n";
    WireServer server("player_menu_join");
    ASSERT_TRUE(server.start(script, 290));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 90000))
        << "the login not handled; the server: " << server.result(1000);
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    user.wait_settled(5000);

    POINT carol{};
    ASSERT_TRUE(name_box(user.shot(), user.toolbar_top(), kHost, &carol)) << "no staff name in the grid";
    ASSERT_TRUE(right_click_name(user, carol));
    ASSERT_NE(nullptr, open_menu(user)) << "no player menu; windows: " << user.windows();
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("menu"));
    EXPECT_EQ("1 3 - 4 5 2", logged_menu(user, "carol"));
    ASSERT_TRUE(choose(user, 2));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "150101" + number(kCarol) + "00"); }, 20000))
        << "the host was never asked";
    user.wait_settled(3000);
    user.save("asked");
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

namespace {

// The rows of the lower pane (below the middle of the window, above the
// toolbar) that changed between two shots: each a box around the changed
// pixels of a run of changed lines, top down.
std::vector<RECT> changed_rows(const TestPixels &before, const TestPixels &now, int top, int bottom)
{
    std::vector<RECT> rows;
    RECT r{0, 0, 0, 0};
    bool open = false;
    for (int y = top; y < bottom && y < now.height(); y++) {
        int left = -1, right = -1;
        for (int x = 0; x < now.width(); x++)
            if (now.at(x, y) != before.at(x, y)) {
                if (left < 0)
                    left = x;
                right = x + 1;
            }
        if (left >= 0 && !open) {
            r = RECT{left, y, right, y + 1};
            open = true;
        } else if (left >= 0) {
            r.left = std::min<LONG>(r.left, left);
            r.right = std::max<LONG>(r.right, right);
            r.bottom = y + 1;
        } else if (open) {
            rows.push_back(r);
            open = false;
        }
    }
    if (open)
        rows.push_back(r);
    return rows;
}

std::string clipboard_text()
{
    std::string out = "(no clipboard)";
    if (!OpenClipboard(nullptr))
        return out;
    HANDLE h = GetClipboardData(CF_TEXT);
    const char *p = h ? static_cast<const char *>(GlobalLock(h)) : nullptr;
    out = p ? p : "(no text)";
    if (p)
        GlobalUnlock(h);
    CloseClipboard();
    return out;
}

} // namespace

// Private lines from carol and dave arrive in the chat; then dave logs off.
// - Carol's name in the chat right-clicked: her menu with the chat line's
//   entries; "Copy chat line" puts "hello there" on the clipboard (the
//   line's text, without her name or its end).
// - Dave's name (no longer logged in) right-clicked: the menu of a name
//   without player, mail in place of the chat.
// Catches: a chat name that opens no menu, the chat line's entries
// missing, the copy holding the name, the markup or the line's end, an
// offline name that opens nothing.
TEST(PlayerMenuJourney, ChatNamesCopyTheLineAndOfferMailToAnOfflineName)
{
    const std::string load = "send 01" + number(kMe) + " " + user(3, kCarol, "carol") + " " +
                             staff_profile(kCarol) + " " + user(3, kDave, "dave") + " 1f01\n";
    const std::string lines = "send " + hex_byte(12) + number(kCarol) + number(kMe) + t("hello there") + "00 " +
                              hex_byte(12) + number(kDave) + number(kMe) + t("bye now") + "00 " +
                              user(4, kDave, "") + " " + probe('2') + "\n" + expect_answer('2');
    UserJourney user("player_menu_chat");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("player_menu_chat.go"), more = fresh_go_file("player_menu_chat.lines");
    std::string script = "listen 0\naccept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
                         "expect 0f7a0800 20000\nexpect 190100 20000\nsend " + probe('1') + "\n" + expect_answer('1');
    script += "wait_file player_menu_chat.lines 120000\n" + lines;
    script += "wait_file player_menu_chat.go 200000\nclose\n";
    WireServer server("player_menu_chat");
    ASSERT_TRUE(server.start(script, 290));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 90000))
        << "the login not handled; the server: " << server.result(1000);
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    user.wait_settled(5000);
    const TestPixels before = user.shot();
    write_file(more, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, '2'); }, 60000)) << "the lines not handled";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("lines"));
    const int bottom = user.toolbar_top();
    std::vector<RECT> rows = changed_rows(before, user.shot(), bottom / 2, bottom - 4);
    ASSERT_GE(rows.size(), 2u) << "the two lines are not in the chat";

    // Carol's name starts her line.
    const POINT carol{rows[0].left + 8, (rows[0].top + rows[0].bottom) / 2};
    ASSERT_TRUE(right_click_name(user, carol));
    ASSERT_NE(nullptr, open_menu(user)) << "no menu for the chat name; windows: " << user.windows();
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("chat_menu"));
    EXPECT_EQ("1 - 4 5 2 - 7 9", logged_menu(user, "carol"));
    ASSERT_TRUE(choose(user, 5));
    EXPECT_TRUE(UserJourney::wait_until([&] { return clipboard_text() == "hello there"; }, 10000))
        << "the clipboard holds: " << clipboard_text();

    // Dave has gone: his name gets mail. (His line now begins with a
    // caret and a box where its colour code was rewritten; his name follows
    // them.)
    const POINT dave{rows[1].left + 40, (rows[1].top + rows[1].bottom) / 2};
    ASSERT_TRUE(right_click_name(user, dave));
    ASSERT_NE(nullptr, open_menu(user)) << "no menu for the offline name";
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("offline_menu"));
    EXPECT_EQ("1 - 4 5 2 - 7 9", logged_menu(user, "dave"));
    user.key(VK_ESCAPE);
    EXPECT_TRUE(UserJourney::wait_until(menu_gone, 10000));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// A staff member's menu of another player holds the server's staff-only
// entry: gag, which sends 15, 'z', 9, "gag carol".
// Catches: a staff-only entry hidden from staff, its request not sent.
TEST(PlayerMenuJourney, StaffGagAPlayer)
{
    const std::string load = "send 01" + number(kMe) + " " + user(3, kCarol, "carol") + " " +
                             staff_profile(kCarol) + " " + staff_profile(kMe) + " " + server_entries() +
                             " 1f01\n";
    UserJourney user("player_menu_gag");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("player_menu_gag.go");
    std::string script = "listen 0\naccept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
                         "expect 0f7a0800 20000\nexpect 190100 20000\nsend " + probe('1') + "\n" + expect_answer('1');
    script += "expect 0f7a09" + t("gag carol") + "00 240000\n";
    script += "wait_file player_menu_gag.go 200000\nclose\n";
    WireServer server("player_menu_gag");
    ASSERT_TRUE(server.start(script, 290));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 90000))
        << "the login not handled; the server: " << server.result(1000);
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    user.wait_settled(5000);

    POINT carol{};
    const TestPixels grid = user.shot();
    const int bottom = user.toolbar_top();
    // Both names are staff now: carol's is the second box.
    POINT first{};
    ASSERT_TRUE(name_box(grid, bottom, kHost, &first)) << "no staff name in the grid";
    carol = first;
    for (int y = first.y + 12; y < bottom && carol.y == first.y; y++)
        if (grid.at(first.x, y) == kHost && grid.at(first.x, y - 1) != kHost)
            carol = POINT{first.x, y + 6};
    ASSERT_NE(first.y, carol.y) << "one staff name only";
    ASSERT_TRUE(right_click_name(user, carol));
    ASSERT_NE(nullptr, open_menu(user)) << "no player menu; windows: " << user.windows();
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("menu"));
    EXPECT_EQ("1 - 4 5 2 - 1030 1031 1032", logged_menu(user, "carol"));
    ASSERT_TRUE(choose(user, 5));
    EXPECT_TRUE(pump_until([&] { return sent(server, std::string("\x0fz\x09gag carol\0", 13)); }, 20000))
        << "gag never went out";
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// At Bob's table, seated South, the user right-clicks West's name block
// (Erin): her menu offers a private chat (no deal runs) and the
// relationship entries, no way to her table (the user sits at it).
// Catches: a name block that opens no menu or the menu of another seat,
// the table offered to a seated user.
TEST(PlayerMenuJourney, RightClickANameBlockAtTheTable)
{
    const COLORREF names_colour = RGB(128, 128, 255); // the seats' name blocks
    UserJourney user("player_menu_seat");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("player_menu_seat.go");
    std::string script = "listen 0\n" + login_and_seat('1', 'B') + "wait_file player_menu_seat.go 120000\nclose\n";
    WireServer server("player_menu_seat");
    ASSERT_TRUE(server.start(script, 170));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000)) << "the lobby steps not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    POINT seat = {};
    ASSERT_TRUE(settled_box(user, kFreeSeatColour, &seat, 20000)) << "no free seat shown";
    ASSERT_TRUE(user.click(user.main(), seat));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'B'); }, 120000)) << "not seated";
    user.wait_settled(5000);

    // West's name block: the leftmost block in the names colour.
    std::vector<TestBox> blocks = test_colour_boxes(user.shot(), names_colour, 0, 20, 8);
    const TestBox *west = nullptr;
    for (const TestBox &b : blocks)
        if (b.bottom < user.toolbar_top() && (!west || b.left < west->left))
            west = &b;
    ASSERT_NE(nullptr, west) << "no name block shown";
    ASSERT_TRUE(right_click_name(user, {west->cx(), west->cy()}));
    ASSERT_NE(nullptr, open_menu(user)) << "no menu for the name block; windows: " << user.windows();
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("menu"));
    EXPECT_EQ("1 - 4 5 2", logged_menu(user, "erin"));
    user.key(VK_ESCAPE);
    EXPECT_TRUE(UserJourney::wait_until(menu_gone, 10000));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
