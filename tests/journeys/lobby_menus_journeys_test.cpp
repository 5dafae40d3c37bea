// Lobby menu journeys: a new user logs in to a busy lobby of our scripted
// server (2,000 users and 500 tables in the main room, generated below),
// opens the main room's table list, right-clicks a player at a table of
// the list, uses the filter menu with the keys, shows everyone in the user
// grid, and finds one player who is online and one who is not through the
// people menu.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

using namespace table_e2e;
using namespace lobby_steps;

const int kUsers = 2000, kFirstUser = 1000, kTables = 500;
// Hosts of the tables: kFirstUser, +4, +8 ...; an even table is full (the
// host and the next three users), an odd one has its host alone.
const int kHarriet = 999;
const COLORREF kNeutral = RGB(51, 128, 192); // a taken seat, a neutral user // online, at no table: found by name, offered a chat

std::string name_of(int p) { return "u" + std::to_string(p); }

// The login's load: the cast of the play page's login, the 2,000 users in
// packed frames, the 500 tables of the main room and their players.
std::string busy_login()
{
    const std::string home = "CCPB\t0\t\t/play/index.list\t000000 FFFFFF\tTables, rooms and tournaments\t"
                             "Play Bridge!\n";
    const std::string play = "hdr\t\t000000 C0C0FF\tWhere+60\tTables+20\tPeople\n"
                             "CC\t0\t\tCC:tablelist\t000000 FFFFFF\tThe main room's tables\tMain Room\n"
                             "CC\t0\t\tCC:pblist\t000000 FFFFFF\tBid with your partner\tPartnership bidding\n"
                             "CC\t0\t\tCC:chatroomlist\t000000 FFFFFF\tTalk\tChat rooms\n";
    std::string load = "send 01" + number(kMe) + " " + user(3, kHarriet, "Harriet");
    for (int h = kFirstUser; h < kFirstUser + kUsers; h += 500) {
        load += "\nsend_z";
        for (int p = h; p < h + 500 && p < kFirstUser + kUsers; p++)
            load += " " + user(3, p, name_of(p));
    }
    load += "\nsend";
    for (int i = 0; i < kTables; i++) {
        const int host = kFirstUser + 4 * i;
        load += " 0901" + table_number(host) + "0101";
        if (i % 2 == 0)
            for (int k = 1; k <= 3; k++)
                load += " 0903" + table_number(host) + table_number(host + k);
    }
    load += " " + file_in_three_chunks(96, "index.list", home) + " 1f01\n";
    std::string seats = "send";
    for (int i = 0; i < kTables; i++) {
        const int host = kFirstUser + 4 * i;
        seats += " " + sit(host, 3, host);
        if (i % 2 == 0)
            for (int k = 1; k <= 3; k++)
                seats += " " + sit(host + k, k == 1 ? 1 : k == 2 ? 2 : 4, host);
    }
    seats += " " + probe('1') + "\n" + expect_answer('1');
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats +
           "expect 0f7801" + t("list\t100\t/play/index.list") + "00 120000\n" + "send " +
           file_in_three_chunks(100, "index.list", play) + " " + probe('2') + "\n" + expect_answer('2');
}

// The colour of a menu row: the first run of 20 pixels or more in another
// colour than the menu's own (its left edge), CLR_INVALID none.
COLORREF row_colour(const TestPixels &menu, int y)
{
    const COLORREF face = menu.at(2, y);
    for (int x = 0; x < menu.width();) {
        const COLORREF c = menu.at(x, y);
        int end = x;
        while (end < menu.width() && menu.at(end, y) == c)
            end++;
        if (c != face && end - x >= 20)
            return c;
        x = end;
    }
    return CLR_INVALID;
}

// The colours of the menu's owner-made entries top down: each run of 8
// rows or more of one row colour.
std::vector<COLORREF> entry_colours(const TestPixels &menu)
{
    std::vector<COLORREF> out;
    for (int y = 0; y < menu.height();) {
        const COLORREF c = row_colour(menu, y);
        int end = y;
        while (end < menu.height() && row_colour(menu, end) == c)
            end++;
        if (end - y >= 8 && c != CLR_INVALID)
            out.push_back(c);
        y = end;
    }
    return out;
}

// A menu window once its entries are drawn (some pixels not its face).
bool menu_drawn(HWND menu)
{
    const TestPixels p = test_client_pixels(menu);
    return p.height() > 20 && count_other_than(p, RECT{0, 0, p.width(), p.height()}, p.at(2, 2)) > 100;
}

// The list's vertical scroll bar in the main window's client coordinates:
// the topmost visible vertical bar in the upper half of the window.
RECT list_bar(const UserJourney &user)
{
    RECT best{0, 0, 0, 0};
    bool found = false;
    for (HWND w = FindWindowExA(user.main(), nullptr, "ScrollBar", nullptr); w;
         w = FindWindowExA(user.main(), w, "ScrollBar", nullptr)) {
        if (!IsWindowVisible(w) || !(GetWindowLongA(w, GWL_STYLE) & SBS_VERT))
            continue;
        RECT r;
        GetWindowRect(w, &r);
        MapWindowPoints(nullptr, user.main(), (POINT *)&r, 2);
        if (r.top < user.toolbar_top() / 2 && (!found || r.top < best.top)) {
            best = r;
            found = true;
        }
    }
    return best;
}

// A right click as the hand makes it: the pointer moved there (the lobby
// follows it), then the right button pressed and released; with `to` given,
// released there after moving on.
testing::AssertionResult right_click(UserJourney &user, POINT at, const POINT *to = nullptr)
{
    testing::AssertionResult ok = user.hover(user.main(), at);
    if (!ok)
        return ok;
    user.wait_settled(3000);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    SendInput(1, &in, sizeof in);
    if (to) {
        ok = user.hover(user.main(), *to);
        if (!ok)
            return ok;
    }
    in.mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(1, &in, sizeof in);
    return testing::AssertionSuccess();
}

// The runs of one colour at least 40 pixels wide along row y.
std::vector<TestBox> runs_of(const TestPixels &shot, int y, COLORREF c)
{
    std::vector<TestBox> out;
    for (int x = 0; x < shot.width();) {
        if (shot.at(x, y) != c) {
            x++;
            continue;
        }
        int end = x;
        while (end < shot.width() && shot.at(end, y) == c)
            end++;
        if (end - x >= 40)
            out.push_back(TestBox{x, y, end - 1, y});
        x = end;
    }
    return out;
}

// The seat cells (taken seats: the neutral users' colour) of the first
// full table the list shows, left to right: North, South, East, West.
std::vector<TestBox> first_full_row(const TestPixels &shot)
{
    for (int y = 60; y < shot.height(); y++) {
        std::vector<TestBox> runs = runs_of(shot, y, kNeutral);
        if (runs.size() >= 4)
            return runs;
    }
    return {};
}

// Pixels of the list pane (left of its bar, from top to the strip) in a
// colour.
int list_pixels(const TestPixels &shot, const RECT &pane, COLORREF c)
{
    return count_colour(shot, pane, c);
}

// The program's visible dialog holding control id (its chat dialog: the
// "Leave mail for:" field), null none.
HWND dialog_with(const UserJourney &user, int id)
{
    struct Find {
        DWORD pid;
        int id;
        HWND found;
    } f{user.pid(), id, nullptr};
    EnumWindows(
        [](HWND w, LPARAM lp) CALLBACK -> BOOL {
            Find *f = reinterpret_cast<Find *>(lp);
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            char cls[32] = "";
            GetClassNameA(w, cls, sizeof cls);
            if (pid == f->pid && IsWindowVisible(w) && strcmp(cls, "#32770") == 0 && GetDlgItem(w, f->id)) {
                f->found = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&f));
    return f.found;
}

// The people box (the black button right of the strip, under the user
// grid) clicked: its people menu, once drawn; null when none came.
HWND open_people_menu(UserJourney &user, const std::string &shot_name)
{
    const TestPixels shot = user.shot();
    std::vector<TestBox> black = test_colour_boxes(shot, RGB(0, 0, 0), 60, 30, 12);
    if (black.empty())
        return nullptr;
    const TestBox box = *std::max_element(black.begin(), black.end(),
                                          [](const TestBox &a, const TestBox &b) { return a.left < b.left; });
    if (!user.click(user.main(), {box.cx(), box.cy()}))
        return nullptr;
    HWND menu = open_menu(user);
    if (!menu || !UserJourney::wait_until([&] { return menu_drawn(menu); }, 10000))
        return nullptr;
    user.save(shot_name);
    return menu;
}

// Find player from the people menu: its fifth entry (after the people
// submenu, the letters, the columns and the font) chosen with the keys, the
// name typed into the prompt. The question box that follows: its text.
std::string find_player(UserJourney &user, const std::string &name)
{
    if (!open_people_menu(user, "people_menu_" + name))
        return "(no people menu)";
    for (int i = 0; i < 5; i++)
        user.key(VK_DOWN);
    user.key(VK_RETURN);
    HWND prompt = nullptr;
    if (!UserJourney::wait_until([&] { return (prompt = dialog_with(user, 1066)) && !GetDlgItem(prompt, 1252); }, 10000))
        return "(no prompt for the name)";
    const std::string label = journey_box_text(prompt);
    if (!user.fill_field(GetDlgItem(prompt, 1066), name))
        return "(the name could not be typed)";
    user.key(VK_RETURN);
    HWND question = user.wait_window("#32770", "Message", 20000);
    if (!question)
        return "(no answer; the prompt said: " + label + ")";
    return journey_box_text(question);
}

// Yes pressed on the program's question box.
testing::AssertionResult answer_yes(UserJourney &user)
{
    HWND box = user.wait_window("#32770", "Message", 10000);
    HWND yes = box ? dialog_control(box, IDYES, nullptr, nullptr) : nullptr;
    if (!yes)
        return testing::AssertionFailure() << "no Yes button";
    return user.click_control(yes);
}

} // namespace

// The user opens the main room's list among 500 tables, half of them full,
// and 2,000 users online.
// - A right click on the first full table's South player hands him to the
//   player menu (the program's log names him); pressed on South and
//   released on East, it hands nobody.
// - The filter menu (the fourth button of the strip) opens as a pop-up menu
//   whose filter entries are drawn in the legend's colours (empty tables in
//   the free seats' colour, full tables in the table colour, friends,
//   stars); Down three times and Enter switch full tables off, and the list
//   then shows no full table.
// - The people box's menu: "Show people", then its first entry, show all,
//   with Down, Right and Enter: the user grid fills.
// - Find player (the people menu's fifth entry): "harriet" finds Harriet
//   online, the answer offers a chat, Yes opens it and the line typed goes
//   to her; "nobody" is not online, the answer says so and offers mail, Yes
//   opens the mail box with the name fixed, and the mail goes out.
// Catches: a right click that never reaches the player menu or reaches it
// for a release elsewhere, a menu that never opens or stays blank, entries
// in other colours (the legend lost), a key choice not applied, full
// tables still listed, show-all not filling the grid, find player not
// reached from its entry, a case-sensitive search, the chat or the mail
// offered the wrong way round, their bytes never sent.
TEST(LobbyMenusJourney, FilterTheTablesFindPlayersAndRightClickAName)
{
    UserJourney user("lobby_menus");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("lobby_menus.go");
    std::string script = "listen 0\n" + busy_login();
    script += "expect 0c" + number(kHarriet) + t("hello there") + "00 240000\n";
    script += "expect 0f5a" + t("nobody") + "01" + t("see you") + "00 120000\nsend 0f5d\n";
    script += "wait_file lobby_menus.go 200000\nclose\n";
    WireServer server("lobby_menus");
    ASSERT_TRUE(server.start(script, 290));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(go_to_list(user, server, 1, "Main Room"));
    EXPECT_TRUE(user.save("main_room"));

    TestPixels shot = user.shot();
    std::vector<TestBox> buttons = nav_buttons(shot);
    ASSERT_GE(buttons.size(), 4u) << "no filter button in the strip";
    const RECT bar = list_bar(user);
    ASSERT_GT(bar.right, bar.left) << "no scroll bar beside the 500 tables";
    const RECT pane = {0, bar.top, bar.left, bar.bottom};

    // A right click on the first full table's South player hands him to the
    // player menu; pressed on South and released on East, it hands nobody.
    std::vector<TestBox> seats = first_full_row(shot);
    ASSERT_GE(seats.size(), 4u) << "no full table in sight";
    const std::string south = name_of(kFirstUser + 1);
    ASSERT_TRUE(right_click(user, {seats[1].cx(), seats[1].cy()}));
    EXPECT_TRUE(UserJourney::wait_until([&] {
        return user.debug_log().find("Player menu for " + south) != std::string::npos;
    }, 10000)) << "the right click did not reach the player menu for " << south;
    // The player menu is open: Escape closes it without a choice.
    ASSERT_NE(nullptr, open_menu(user)) << "no player menu for " << south;
    user.key(VK_ESCAPE);
    ASSERT_TRUE(UserJourney::wait_until(menu_gone, 10000)) << "the player menu stays open";
    const std::string log_before = user.debug_log();
    const POINT east = {seats[2].cx(), seats[2].cy()};
    ASSERT_TRUE(right_click(user, {seats[1].cx(), seats[1].cy()}, &east));
    user.wait_settled(3000);
    const std::string log_after = user.debug_log();
    EXPECT_EQ(std::string::npos, log_after.find("Player menu for", log_before.size()))
        << "a menu opened for a release on another seat";
    ASSERT_TRUE(user.hover(user.main(), {3, buttons[0].top - 4}));

    const int full_seats_before = list_pixels(shot, pane, kNeutral);
    const int free_seats_before = list_pixels(shot, pane, kFreeSeatColour);
    ASSERT_TRUE(user.click(user.main(), {buttons[3].cx(), buttons[3].cy()}));
    HWND menu = open_menu(user);
    ASSERT_NE(nullptr, menu) << "no filter menu; windows: " << user.windows();
    EXPECT_TRUE(UserJourney::wait_until([&] { return menu_drawn(menu); }, 10000)) << "the menu stays blank";
    EXPECT_TRUE(user.save("filter_menu"));
    const std::vector<COLORREF> colours = entry_colours(test_client_pixels(menu));
    std::string seen;
    for (COLORREF c : colours)
        seen += std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
                std::to_string(GetBValue(c)) + " ";
    // Empty tables in the free seats' colour, full ones in the tables',
    // friends and stars in theirs (show-none is white on the menu's white).
    const std::vector<COLORREF> want = {kFreeSeatColour, RGB(0, 162, 0), RGB(191, 53, 191), kNeutral};
    auto at = std::search(colours.begin(), colours.end(), want.begin(), want.end());
    EXPECT_TRUE(at != colours.end()) << "the filter entries in the legend's colours; seen " << seen;

    for (int i = 0; i < 3; i++)
        ASSERT_TRUE(user.key(VK_DOWN));
    ASSERT_TRUE(user.key(VK_RETURN));
    EXPECT_TRUE(UserJourney::wait_until(menu_gone, 10000)) << "the menu stayed open";
    // Each listed table now has its host alone: three free seats for one
    // taken, where full tables made the taken seats the most.
    EXPECT_TRUE(UserJourney::wait_until([&] {
        shot = user.shot();
        return list_pixels(shot, pane, kFreeSeatColour) > 2 * list_pixels(shot, pane, kNeutral);
    }, 20000)) << "full tables still listed";
    EXPECT_LT(free_seats_before, full_seats_before) << "before the choice full tables were listed";
    EXPECT_TRUE(first_full_row(shot).empty()) << "a full table is still listed";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("no_full_tables"));

    // The people menu's "Show people" submenu (Down, then Right opens it)
    // and its first entry, show all: the user grid fills with the 2,000.
    const RECT grid = {bar.right + 2, bar.top, shot.width(), bar.bottom};
    const int grid_before = count_colour(shot, grid, kNeutral);
    ASSERT_NE(nullptr, open_people_menu(user, "people_menu"));
    ASSERT_TRUE(user.key(VK_DOWN));
    ASSERT_TRUE(user.key(VK_RIGHT));
    ASSERT_TRUE(user.key(VK_RETURN));
    EXPECT_TRUE(UserJourney::wait_until(menu_gone, 10000)) << "the menu stayed open";
    EXPECT_TRUE(UserJourney::wait_until([&] {
        return count_colour(shot = user.shot(), grid, kNeutral) > grid_before + 2000;
    }, 20000)) << "the user grid did not fill";
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("everyone_shown"));

    // Find player: Harriet is online (typed in small letters); the answer
    // tells where she is and offers a chat; Yes opens the chat to her and
    // the line typed goes to her.
    std::string answer = find_player(user, "harriet");
    EXPECT_NE(std::string::npos, answer.find("Chat with harriet now?")) << answer;
    EXPECT_TRUE(user.save("found_online"));
    ASSERT_TRUE(answer_yes(user));
    HWND chat = nullptr;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (chat = dialog_with(user, 1066)) != nullptr; }, 10000))
        << "no chat prompt; windows: " << user.windows();
    ASSERT_TRUE(user.fill_field(GetDlgItem(chat, 1066), "hello there"));
    ASSERT_TRUE(user.key(VK_RETURN));
    EXPECT_TRUE(pump_until([&] { return sent(server, "\x0c" + std::string(1, (char)(kHarriet / 253 + 1)) +
                                                        std::string(1, (char)(kHarriet % 253 + 1)) +
                                                        "hello there" + std::string(1, '\0')); },
                           20000))
        << "the private chat to Harriet not sent; the client sent: " << describe(messages(server));

    // "nobody" is not online: the answer says so and offers mail; Yes opens
    // the chat box with the name fixed in "Leave mail for:"; the mail goes
    // out and the server's receipt is shown.
    ASSERT_TRUE(UserJourney::wait_until([&] { return dialog_with(user, 1066) == nullptr; }, 10000));
    answer = find_player(user, "nobody");
    EXPECT_NE(std::string::npos, answer.find("There is no player named \"nobody\" online.")) << answer;
    EXPECT_NE(std::string::npos, answer.find("Leave mail for nobody?")) << answer;
    EXPECT_TRUE(user.save("not_found"));
    ASSERT_TRUE(answer_yes(user));
    HWND mail = nullptr;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (mail = dialog_with(user, 1252)) != nullptr; }, 10000))
        << "no mail box; windows: " << user.windows();
    EXPECT_EQ("nobody", journey_window_text(GetDlgItem(mail, 1252)));
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(mail, 1252), GWL_STYLE) & ES_READONLY) << "the name can be changed";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(mail, 1206))) << "the chat list is open";
    EXPECT_TRUE(user.save("mail_box"));
    ASSERT_TRUE(user.fill_field(GetDlgItem(mail, 1066), "see you"));
    ASSERT_TRUE(user.key(VK_RETURN));
    EXPECT_TRUE(pump_until([&] { return sent(server, "\x0fZnobody\x01see you" + std::string(1, '\0')); }, 20000))
        << "the mail not sent; the client sent: " << describe(messages(server));
    EXPECT_EQ("Your mail has been sent.", journey_answer_box(user)) << "the receipt";

    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
