// Friends and enemies journey: the user's lists come from the server's
// store at login, friends stand out in the lobby grid and a friend's
// arrival is announced; in the classic view the user opens his profile
// with Ctrl+P and its Friends/Enemies... button, adds and removes online
// and offline names (each change reaching the server's store as one
// request), is told why a bad name is refused, switches the notices off,
// and saves and opens name list files in the folder "lists".
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;

// The default scheme's friend colour and its chat lines' name colour
// (settings/cfg_color_items.inc).
const COLORREF kFriend = RGB(191, 53, 191), kChatFriend = RGB(128, 0, 128);

enum {
    ID_LIST = 1336, ID_ADD = 1337, ID_NAME = 1338, ID_TITLE = 1339, ID_REMOVE = 1142,
    ID_OPEN = 1143, ID_SAVE_AS = 1144, ID_NEW = 1145, ID_SHOW_ENEMIES = 1147,
    ID_NOTIFY_BUBBLE = 1341, ID_NOTIFY_CHAT = 1342, ID_PROFILE_FRIENDS = 1072,
};

using lobby_steps::store_hex;

std::string store_answer(const std::string &text)
{
    return "0f7402" + t(text) + "00";
}

// The login: the store's lists (bob and dave friends, gina too, zed an
// enemy; a note on bob), then bob and erin online and the tournament
// host's rights; probe '1'. Later dave logs in (probe '2'), the four store
// requests of the manager come, then gina logs in (probe '3').
std::string script(const std::string &arrive, const std::string &arrive2, const std::string &go)
{
    const std::string load = "send 01" + number(kMe) + " " +
                             store_answer("12346\tbob=F\tdave=F\tgina=F\tzed=E") + " " +
                             store_answer("12347\tbob=Plays fast") + " " + user(3, kBob, "bob") + " " +
                             user(3, kErin, "erin") + " 0f750f00 1f01\n";
    return "listen 0\naccept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\nsend " + probe('1') + "\n" + expect_answer('1') +
           "wait_file " + arrive + " 180000\nsend " + user(3, kDave, "dave") + " " + probe('2') + "\n" +
           expect_answer('2') + "expect " + store_hex(1, "FE\terin\tF") + " 180000\n" + "expect " +
           store_hex(1, "FE\tzoe\tF") + " 120000\n" + "expect " + store_hex(2, "FE\tzoe") + " 120000\n" +
           "expect " + store_hex(2, "FE\tbob") + " 120000\n" + "wait_file " + arrive2 + " 180000\nsend " +
           user(3, kGina, "gina") + " " + probe('3') + "\n" + expect_answer('3') + "wait_file " + go +
           " 180000\nclose\n";
}

int friend_pixels(const UserJourney &user)
{
    const TestPixels p = user.shot();
    return count_colour(p, {0, 0, p.width(), user.toolbar_top()}, kFriend);
}

// The friend notices' names in the chat pane (the lower half).
int notice_pixels(const UserJourney &user)
{
    const TestPixels p = user.shot();
    return count_colour(p, {0, p.height() / 2, p.width(), user.toolbar_top()}, kChatFriend);
}

int entries(HWND dialog)
{
    return (int)SendDlgItemMessageA(dialog, ID_LIST, LB_GETCOUNT, 0, 0);
}

bool entries_become(HWND dialog, int n)
{
    return UserJourney::wait_until([&] { return entries(dialog) == n; }, 10000);
}

// Types a name and presses Add.
testing::AssertionResult add(UserJourney &user, HWND dialog, const std::string &name)
{
    testing::AssertionResult typed = lobby_steps::type_into(user, dialog, ID_NAME, name);
    if (!typed)
        return typed;
    return lobby_steps::press(user, dialog, ID_ADD);
}

// The list box's entry at index clicked (the box is sorted, its top shown),
// then Remove.
testing::AssertionResult remove_entry(UserJourney &user, HWND dialog, int index)
{
    HWND list = GetDlgItem(dialog, ID_LIST);
    const int height = (int)SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
    if (height <= 0)
        return testing::AssertionFailure() << "the list box tells no entry height";
    testing::AssertionResult clicked = user.click(list, {20, index * height + height / 2});
    if (!clicked)
        return clicked;
    if (!UserJourney::wait_until([&] { return IsWindowEnabled(GetDlgItem(dialog, ID_REMOVE)) != 0; }, 5000))
        return testing::AssertionFailure() << "selecting an entry does not enable Remove";
    return lobby_steps::press(user, dialog, ID_REMOVE);
}

// A common file box of that title: the name typed and Enter pressed.
testing::AssertionResult answer_file_box(UserJourney &user, const char *title, const std::string &name)
{
    if (!user.wait_window("#32770", title, 15000))
        return testing::AssertionFailure() << "no \"" << title << "\" box; windows: " << user.windows();
    if (!user.type(name) || !user.key(VK_RETURN))
        return testing::AssertionFailure() << "the file name could not be typed";
    return testing::AssertionSuccess();
}

std::string file_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// Catches: the store's lists not read at login (no friend marked in the
// grid), a friend's arrival not announced or announced after the user
// switched the notices off; the manager not reachable from the profile,
// not showing the lists, an added or removed name not sent to the store
// (or sent for a bad name), a bad name not refused with its reason; a list
// saved without ".txt" or its lines, a list file's bad lines shown.
TEST(FrenemiesJourney, ManageFriendsAndListFilesFromTheProfile)
{
    UserJourney user("frenemies");
    ASSERT_TRUE(user.installed());
    const std::string arrive = fresh_go_file("frenemies.arrive");
    const std::string arrive2 = fresh_go_file("frenemies.arrive2");
    const std::string go = fresh_go_file("frenemies.go");
    WireServer server("frenemies");
    ASSERT_TRUE(server.start(script("frenemies.arrive", "frenemies.arrive2", "frenemies.go"), 600));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 90000))
        << "the login not handled; the server: " << server.result(1000);
    ASSERT_NE(nullptr, user.refresh_main(10000));
    user.wait_settled(5000);

    // Bob, a friend from the store's list, stands in the friend colour.
    EXPECT_TRUE(user.save("friend_in_grid"));
    EXPECT_GT(friend_pixels(user), 300) << "no friend marked in the lobby grid";
    const int before = notice_pixels(user);

    // Dave, another friend, logs in: the notice comes up beside his name.
    write_file(arrive, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, '2'); }, 90000)) << server.result(1000);
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("friend_arrives"));
    const int announced = notice_pixels(user);
    EXPECT_GT(announced - before, 100) << "no notice of the friend's arrival";

    // The classic view, then the own profile and its Friends/Enemies...
    ASSERT_TRUE(user.hover(user.main(), {5, user.toolbar_top() - 5}));
    ASSERT_TRUE(user.key('C', false, true));
    user.wait_settled(5000);
    // Once the classic view is up the keys reach it: a press lost while it was
    // being drawn is pressed again, as a user would.
    HWND profile = nullptr;
    for (int attempt = 0; attempt < 2 && !profile; attempt++) {
        ASSERT_TRUE(user.key('P', false, true));
        profile = user.wait_window("#32770", "Modify user profile", attempt ? 20000 : 10000);
    }
    ASSERT_NE(nullptr, profile) << "Ctrl+P brought no profile; windows: " << user.windows();
    ASSERT_TRUE(lobby_steps::press(user, profile, ID_PROFILE_FRIENDS));
    HWND manager = user.wait_window("#32770", "Manage friends and enemies", 20000);
    ASSERT_NE(nullptr, manager) << "no manager; windows: " << user.windows();
    UserJourney::wait_until([&] { return IsWindowVisible(manager) && GetForegroundWindow() == manager; }, 10000);
    EXPECT_EQ(3, entries(manager)) << "the friends list is not shown (bob, dave, gina)";
    EXPECT_TRUE(user.save("manager_friends"));

    // Bad names are refused with their reason, and nothing is sent.
    ASSERT_TRUE(add(user, manager, " bob"));
    EXPECT_NE(std::string::npos, journey_answer_box(user).find("cannot be empty or begin with a blank"));
    ASSERT_TRUE(add(user, manager, "bo!b"));
    EXPECT_NE(std::string::npos, journey_answer_box(user).find("only letters, digits"));
    ASSERT_TRUE(add(user, manager, "Dave"));
    EXPECT_NE(std::string::npos, journey_answer_box(user).find("already in the list"));
    ASSERT_TRUE(add(user, manager, "alice"));
    EXPECT_NE(std::string::npos, journey_answer_box(user).find("your own name"));

    // Erin is online, zoe is not: both become friends.
    ASSERT_TRUE(add(user, manager, "erin"));
    EXPECT_TRUE(entries_become(manager, 4));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, store_hex(1, "FE\terin\tF")); }, 30000));
    ASSERT_TRUE(add(user, manager, "zoe"));
    EXPECT_TRUE(entries_become(manager, 5));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, store_hex(1, "FE\tzoe\tF")); }, 30000));
    EXPECT_TRUE(user.save("manager_added"));

    // Sorted: bob, dave, erin, gina, zoe. Zoe (offline) and bob (online)
    // are removed.
    ASSERT_TRUE(remove_entry(user, manager, 4));
    EXPECT_TRUE(entries_become(manager, 4));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, store_hex(2, "FE\tzoe")); }, 30000));
    ASSERT_TRUE(remove_entry(user, manager, 0));
    EXPECT_TRUE(entries_become(manager, 3));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, store_hex(2, "FE\tbob")); }, 30000));
    EXPECT_FALSE(sent(server, "bo!b"));

    ASSERT_TRUE(lobby_steps::press(user, manager, ID_SHOW_ENEMIES));
    EXPECT_TRUE(entries_become(manager, 1)) << "the enemies list is not shown (zed)";

    // A new list of two names saved as "team": lists\team.txt.
    ASSERT_TRUE(lobby_steps::press(user, manager, ID_NEW));
    EXPECT_TRUE(entries_become(manager, 0));
    ASSERT_TRUE(add(user, manager, "ann"));
    ASSERT_TRUE(add(user, manager, "ben"));
    EXPECT_TRUE(entries_become(manager, 2));
    ASSERT_TRUE(lobby_steps::press(user, manager, ID_SAVE_AS));
    ASSERT_TRUE(answer_file_box(user, "Save List File", "team"));
    const std::string team = user.folder() / "lists\\team.txt";
    EXPECT_TRUE(UserJourney::wait_until([&] { return file_text(team) == "ann\r\nben\r\n"; }, 10000))
        << "lists\\team.txt holds: " << file_text(team);
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return journey_window_text(GetDlgItem(manager, ID_TITLE)).find("team.txt") != std::string::npos; },
        5000))
        << "the title shows " << journey_window_text(GetDlgItem(manager, ID_TITLE));
    EXPECT_FALSE(sent(server, "ann"));

    // A list file with one bad line of each kind.
    {
        std::ofstream club(user.folder() / "lists\\club.txt", std::ios::binary);
        club << "bob\r\n_hidden\r\naveryveryverylongname\r\nc!rol\r\n";
    }
    ASSERT_TRUE(lobby_steps::press(user, manager, ID_OPEN));
    ASSERT_TRUE(answer_file_box(user, "Open List File", "club.txt"));
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return journey_window_text(GetDlgItem(manager, ID_TITLE)).find("club.txt") != std::string::npos; },
        10000));
    EXPECT_EQ(1, entries(manager)) << "only bob is a name in club.txt";
    EXPECT_TRUE(user.save("manager_list_file"));

    // The notices switched off, the manager and the profile closed.
    ASSERT_TRUE(lobby_steps::set_box(user, manager, ID_NOTIFY_BUBBLE, false));
    ASSERT_TRUE(lobby_steps::set_box(user, manager, ID_NOTIFY_CHAT, false));
    ASSERT_TRUE(lobby_steps::press(user, manager, IDOK, true));
    ASSERT_TRUE(lobby_steps::press(user, profile, IDCANCEL, true));
    user.wait_settled(5000);

    // Gina, a friend, logs in: no notice now.
    const int quiet_before = notice_pixels(user);
    write_file(arrive2, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 90000)) << server.result(1000);
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("friend_arrives_quietly"));
    EXPECT_EQ(quiet_before, notice_pixels(user)) << "a notice although the user switched them off";

    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
