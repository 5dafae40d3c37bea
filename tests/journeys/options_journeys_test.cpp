// The options sheet as a new user meets it: opened from the toolbar's
// Options button in the lobby, its nine pages gone through with the keys,
// boxes clicked, the member profile typed and refused until it is whole,
// Cancel and OK, and the choices found again after the program is closed
// and started anew; the server gets the account update once, when the
// profile changed.
#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tbl_commands.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

using namespace table_e2e;

enum {
    PAGES = 9,
    PROFILE = 0, GENERAL = 1, ATATABLE = 2, SOUND = 7,
    APPLY = 0x3021, // the sheet's Apply button
    REAL_NAME = 1201, EMAIL = 1202, COUNTRY = 1230, LEVEL = 1235,
    SMALL_LIST_FONT = 1551, SHOW_NSEW = 1039, SOUND_BOX = 1531,
};

const char *const k_page_names[PAGES] = {"profile", "general", "atatable", "chat", "lobby",
                                         "tables",  "friends", "sound",    "colors"};

// The lobby's load for alice (no table, a few people) and a probe.
std::string lobby_load(char probe_id)
{
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol"};
    for (int i = 0; i < 4; i++)
        load += " " + ::user(3, kBob + i, names[i]);
    load += " 0901" + table_number(kBob) + "0101 1f01 " + probe(probe_id) + "\n";
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load + expect_answer(probe_id);
}

HWND current_page(HWND sheet)
{
    return (HWND)SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
}

int current_index(HWND sheet)
{
    return (int)SendMessageA(sheet, PSM_HWNDTOINDEX, (WPARAM)current_page(sheet), 0);
}

HWND page_at(HWND sheet, int index)
{
    return (HWND)SendMessageA(sheet, PSM_INDEXTOHWND, index, 0);
}

bool checked(HWND page, int id)
{
    return SendDlgItemMessageA(page, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The account updates the client sent: each {19, login, 1, ...} up to its
// NUL, found in the bytes as the server received them.
std::vector<std::string> account_updates(const WireServer &server)
{
    const Bytes r = server.recorded();
    const std::string all(r.begin(), r.end());
    const std::string start = std::string("\x13") + "alice\x01";
    std::vector<std::string> out;
    for (size_t at = all.find(start); at != std::string::npos; at = all.find(start, at + 1)) {
        const size_t end = all.find('\0', at);
        out.push_back(all.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return out;
}

// Moves to page `index` as a user does: a click on the tab strip (it takes
// the keys), then the arrow keys from the tab clicked.
testing::AssertionResult go_to_page(UserJourney &user, HWND sheet, int index)
{
    HWND tabs = (HWND)SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0);
    if (!tabs)
        return testing::AssertionFailure() << "no tab strip";
    if (current_index(sheet) != index) {
        testing::AssertionResult ok = user.click(tabs, {6, 6});
        if (!ok)
            return ok;
    }
    for (int step = 0; step < 2 * PAGES && current_index(sheet) != index; ++step) {
        const int now = current_index(sheet);
        testing::AssertionResult ok = user.key(now < index ? VK_RIGHT : VK_LEFT);
        if (!ok)
            return ok;
        UserJourney::wait_until([&] { return current_index(sheet) != now; }, 3000);
    }
    if (current_index(sheet) != index)
        return testing::AssertionFailure() << "page " << index << " not reached (at " << current_index(sheet) << ")";
    return testing::AssertionSuccess();
}

testing::AssertionResult click_on_page(UserJourney &user, HWND sheet, int id)
{
    HWND control = GetDlgItem(current_page(sheet), id);
    if (!control)
        return testing::AssertionFailure() << "no control " << id << " on page " << current_index(sheet);
    return user.click_control(control);
}

// A click on a check box of the page shown, until its check flips: a user
// who sees nothing happen clicks again (a click lost on a busy machine).
testing::AssertionResult toggle(UserJourney &user, HWND sheet, int id)
{
    HWND page = current_page(sheet);
    const bool before = checked(page, id);
    for (int attempt = 0; attempt < 3; ++attempt) {
        testing::AssertionResult ok = click_on_page(user, sheet, id);
        if (!ok)
            return ok;
        if (UserJourney::wait_until([&] { return checked(page, id) != before; }, 2000))
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "box " << id << " does not change";
}

// Types text into an edit of the page shown, as a user does, and sees it
// there; what a lost key left is taken back and typed again.
testing::AssertionResult type_into(UserJourney &user, HWND sheet, int id, const std::string &text)
{
    HWND edit = GetDlgItem(current_page(sheet), id);
    for (int attempt = 0; attempt < 3; ++attempt) {
        testing::AssertionResult ok = click_on_page(user, sheet, id);
        if (!ok)
            return ok;
        user.key(VK_END);
        for (size_t n = journey_window_text(edit).size(); n > 0; --n)
            user.key(VK_BACK);
        if (!(ok = user.type(text)))
            return ok;
        if (UserJourney::wait_until([&] { return journey_window_text(edit) == text; }, 2000))
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the edit " << id << " shows \"" << journey_window_text(edit) << "\"";
}

HWND open_sheet(UserJourney &user)
{
    if (!user.click_toolbar(CMD_OPTIONS))
        return nullptr;
    return user.wait_window("#32770", "Options", 20000);
}

int profile_number(const UserJourney &user, const char *section, const char *key)
{
    const std::string path = user.folder().path() + "\\profiles\\VRX_alice.ini";
    return (int)GetPrivateProfileIntA(section, key, -99, path.c_str());
}

} // namespace

// Catches: an Options button that opens nothing online, or the old
// one-page dialog; a page that cannot be reached with the keys or shows
// no controls; Cancel that keeps a change; the profile's checks not
// keeping the sheet open (the e-mail and the country missing in turn), or
// sending the update all the same; an update not in the wire's layout
// (19, the login, 1, the password, then the six fields each after a 1),
// or sent again by an OK that changed nothing; a change applied but not
// written to the profile or not shown again after a restart; a lost
// connection that leaves the sheet open or applies what waited for Apply.
TEST(OptionsJourney, ChangeOptionsOnThePagesAndFindThemAfterARestart)
{
    UserJourney user("options");
    ASSERT_TRUE(user.installed());
    const std::string go1 = fresh_go_file("options_1.go"), go2 = fresh_go_file("options_2.go");
    const std::string ok_go = fresh_go_file("options_ok.go");
    // The server reads the account update (as the layout gives it: 19, the
    // login, 1, the password, then the six fields each after a 1, and the
    // NUL), then after the OK a probe: what came before its answer is what
    // the OK sent.
    const std::string update = std::string("\x13" "alice\x01" "pw\x01" "alice smith\x01" "alice@example.org\x01") +
                               "Argentina\x01\x01" "0\x01" "0";
    // The service answers an update with the member's new profile (the
    // fields, then the status digits 0, 0 and the level 0).
    const std::string echo = "send " + profile(kMe, "alice smith\x01" "alice@example.org\x01" "Argentina\x01\x01" "000") +
                             " " + probe('4') + "\n" + expect_answer('4');
    std::string script = "listen 0\n" + lobby_load('1') + "expect " + hex_text(update) + "00 300000\n" + echo +
                         "wait_file options_ok.go 300000\nsend " + probe('3') + "\n" + expect_answer('3') +
                         "wait_file options_1.go 300000\nclose\n";
    // The second session ends with the link lost (a reset).
    script += "reset\n" + lobby_load('2') + "wait_file options_2.go 300000\nreset\n";
    WireServer server("options");
    ASSERT_TRUE(server.start(script, 200));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 120000)) << "the lobby's load not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000));
    user.wait_settled(3000);

    // In the lobby home the sheet opens on the people filter page; every
    // page is gone through and kept as a picture.
    HWND sheet = open_sheet(user);
    ASSERT_NE(nullptr, sheet) << "no options sheet; windows: " << user.windows();
    EXPECT_EQ(4, current_index(sheet));
    for (int i = 0; i < PAGES; ++i) {
        ASSERT_TRUE(go_to_page(user, sheet, i));
        UserJourney::wait_until([&] { return IsWindowVisible(current_page(sheet)) != 0; }, 3000);
        RedrawWindow(sheet, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_TRUE(user.save(std::string("page_") + k_page_names[i]));
        if (user.screen_name() == "1280x1024") {
            RECT r;
            GetWindowRect(sheet, &r);
            test_capture_png(r, std::string(CORVANE_SOURCE_DIR) + "/docs/options_" + k_page_names[i] + ".png");
        }
    }

    // Cancel keeps nothing.
    ASSERT_TRUE(go_to_page(user, sheet, GENERAL));
    const bool small_list = checked(current_page(sheet), SMALL_LIST_FONT);
    ASSERT_TRUE(toggle(user, sheet, SMALL_LIST_FONT));
    // A Cancel lost on a busy machine is pressed again, as a user would.
    for (int attempt = 0; attempt < 3 && IsWindow(sheet); ++attempt) {
        ASSERT_TRUE(user.click_control(GetDlgItem(sheet, IDCANCEL)));
        UserJourney::wait_until([&] { return !IsWindow(sheet); }, 5000);
    }
    ASSERT_FALSE(IsWindow(sheet)) << "Cancel left the sheet open";
    sheet = open_sheet(user);
    ASSERT_NE(nullptr, sheet);
    EXPECT_EQ(small_list, checked(page_at(sheet, GENERAL), SMALL_LIST_FONT)) << "Cancel kept the change";

    // The profile: refused while the e-mail and then the country are
    // missing, the sheet staying on the page with what was typed.
    ASSERT_TRUE(go_to_page(user, sheet, PROFILE));
    ASSERT_TRUE(type_into(user, sheet, REAL_NAME, "alice smith"));
    ASSERT_TRUE(user.click_control(GetDlgItem(sheet, APPLY)));
    EXPECT_EQ("Please enter your e-mail address.", journey_answer_box(user));
    EXPECT_EQ(PROFILE, current_index(sheet));
    EXPECT_EQ("alice smith", journey_window_text(GetDlgItem(current_page(sheet), REAL_NAME)));
    ASSERT_TRUE(type_into(user, sheet, EMAIL, "alice@example.org"));
    ASSERT_TRUE(user.click_control(GetDlgItem(sheet, APPLY)));
    EXPECT_EQ("Please choose your country.", journey_answer_box(user));
    EXPECT_TRUE(account_updates(server).empty()) << "an update sent although refused";
    HWND country = GetDlgItem(current_page(sheet), COUNTRY);
    // The country: from the e-mail's field Tab leads to its list, and Down
    // picks the first country.
    ASSERT_TRUE(click_on_page(user, sheet, EMAIL));
    ASSERT_TRUE(user.key(VK_TAB));
    UserJourney::wait_until([&] {
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(GetWindowThreadProcessId(sheet, nullptr), &info) && info.hwndFocus == country;
    }, 3000);
    ASSERT_TRUE(user.key(VK_DOWN));
    UserJourney::wait_until([&] { return !journey_window_text(country).empty(); }, 3000);
    // The skill level after it, the same way: the first, "Private".
    HWND level = GetDlgItem(current_page(sheet), LEVEL);
    ASSERT_TRUE(user.key(VK_TAB));
    ASSERT_TRUE(user.key(VK_DOWN));
    UserJourney::wait_until([&] { return !journey_window_text(level).empty(); }, 3000);
    EXPECT_EQ("Private", journey_window_text(level));
    const std::string country_name = journey_window_text(country);
    EXPECT_TRUE(user.save("country"));
    EXPECT_FALSE(country_name.empty()) << "no country chosen: " << SendMessageA(country, CB_GETCOUNT, 0, 0)
                                       << " countries, selected " << SendMessageA(country, CB_GETCURSEL, 0, 0)
                                       << ", item 0 of " << SendMessageA(country, CB_GETLBTEXTLEN, 0, 0) << " characters";

    // The other pages: a box each.
    ASSERT_TRUE(go_to_page(user, sheet, GENERAL));
    ASSERT_TRUE(toggle(user, sheet, SMALL_LIST_FONT));
    ASSERT_TRUE(go_to_page(user, sheet, ATATABLE));
    const bool nsew = checked(current_page(sheet), SHOW_NSEW);
    ASSERT_TRUE(toggle(user, sheet, SHOW_NSEW));
    ASSERT_TRUE(go_to_page(user, sheet, SOUND));
    const bool sound = checked(current_page(sheet), SOUND_BOX);
    ASSERT_TRUE(toggle(user, sheet, SOUND_BOX));
    // Under load a click can be lost: the user sees "Apply" still lit and
    // clicks it again (a click that was taken greys it).
    HWND apply = GetDlgItem(sheet, APPLY);
    for (int attempt = 0; attempt < 3; attempt++) {
        ASSERT_TRUE(user.click_control(apply));
        if (UserJourney::wait_until(
                [&] { return account_updates(server).size() == 1 || !IsWindowEnabled(apply); }, 10000))
            break;
    }
    if (!UserJourney::wait_until([&] { return account_updates(server).size() == 1; }, 20000)) {
        user.save("no_update");
        FAIL() << "no account update; the client sent: " << hex_of(server.recorded());
    }
    EXPECT_EQ("Argentina", country_name);
    EXPECT_EQ(update, account_updates(server)[0]);
    ASSERT_TRUE(pump_until([&] { return echoed(server, '4'); }, 120000)) << "the new profile not handled";
    // OK with nothing changed since: no second update, and the sheet closes.
    ASSERT_TRUE(user.click_control(GetDlgItem(sheet, IDOK)));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !IsWindow(sheet); }, 10000)) << "OK left the sheet open";
    write_file(ok_go, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000)) << "the probe after OK not answered";
    EXPECT_EQ(1u, account_updates(server).size()) << "an OK that changed nothing sent the profile again";

    // Written to the profile at once, and found again after a restart.
    EXPECT_EQ(small_list ? 0 : 1, profile_number(user, "INTERFACE", "SMALL_LIST_FONT"));
    EXPECT_EQ(nsew ? 0 : 1, profile_number(user, "INTERFACE", "SHOW_NSEW"));
    EXPECT_EQ(sound ? 0 : 1, profile_number(user, "SOUND", "SOUND"));
    // Closed as a user closes it online: Alt+F4, and Yes to the question.
    ASSERT_TRUE(user.key(VK_F4, false, false, true));
    if (HWND ask = user.wait_window("#32770", nullptr, 10000)) {
        HWND yes = dialog_control(ask, IDYES, nullptr, nullptr);
        user.click_control(yes ? yes : dialog_control(ask, IDOK, nullptr, nullptr));
    }
    ASSERT_TRUE(UserJourney::wait_until([&] { return !user.ended().empty(); }, 20000))
        << "the program did not end; windows: " << user.windows();
    write_file(go1, "1");
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '2'); }, 120000)) << "the second login's load not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000));
    user.wait_settled(3000);
    sheet = open_sheet(user);
    ASSERT_NE(nullptr, sheet);
    EXPECT_NE(small_list, checked(page_at(sheet, GENERAL), SMALL_LIST_FONT));
    EXPECT_NE(nsew, checked(page_at(sheet, ATATABLE), SHOW_NSEW));
    EXPECT_NE(sound, checked(page_at(sheet, SOUND), SOUND_BOX));
    EXPECT_TRUE(user.save("after_restart"));

    // The connection lost while a change waits for Apply: the sheet ends
    // without applying it, and the profile the program writes then keeps
    // the applied value.
    ASSERT_TRUE(go_to_page(user, sheet, SOUND));
    ASSERT_TRUE(toggle(user, sheet, SOUND_BOX));
    write_file(go2, "1");
    EXPECT_EQ("ok", server.result(60000));
    // The sheet leaves the screen at once (its window goes when the
    // program's reconnecting is over), its change not applied.
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(sheet) || !IsWindowVisible(sheet); }, 20000))
        << "the sheet stayed open after the connection was lost";
    EXPECT_TRUE(user.save("connection_lost"));
    UserJourney::wait_until([&] { return profile_number(user, "SOUND", "SOUND") == (sound ? 0 : 1); }, 5000);
    EXPECT_EQ(sound ? 0 : 1, profile_number(user, "SOUND", "SOUND")) << "the change waiting for Apply was kept";
}
