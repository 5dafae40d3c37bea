// Accounts journeys: a newcomer registers from the LOGIN dialog and is
// logged in with the account; a member buys service currency in the
// account dialog the server opens and pays by card through the payment
// dialog, its waiting window, a declined and an accepted payment, and a
// cancelled one. Afterwards the password and card number typed are looked
// for in every file of the program folder and the Wine prefix, and in the
// debug log: they must be in none. A member edits the own profile from
// the classic lobby: nothing goes to the server until something changed,
// and "Delete all log files" asks first and takes only the hand logs.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/tbl_commands.h"
#include "tests/app/app_test_util.h"
#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/online_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/journeys/vugraph_journey_steps.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

using namespace table_e2e;
using vugraph_steps::answer;
using vugraph_steps::kOperatorOptions;
using vugraph_steps::operator_load;
using vugraph_steps::prompt_of;

// Ten characters, the longest a password may be; found nowhere else.
const char kPassword[] = "Zq7pw5Xy9k";
// A public test card number (it passes the card number check).
const char kCard[] = "4012888888881881";

std::string bytes_hex(const std::string &s)
{
    return lobby_steps::hex_of_text(s);
}

// The files under folder (recursively) that hold needle byte for byte.
void find_in_files(const std::string &folder, const std::string &needle, std::vector<std::string> *hits,
                   int depth = 0)
{
    if (depth > 24)
        return;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = entry.cFileName;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "\\" + name;
        // Links out of the prefix: its drive letters (Z: is the host's
        // root) and the user folders Wine links to the host's home.
        static const char *const links[] = {"dosdevices", "Desktop", "Documents", "My Documents", "Downloads",
                                            "Music", "My Music", "Pictures", "My Pictures", "Videos",
                                            "My Videos", "Templates"};
        bool link = (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        for (const char *l : links)
            link = link || _stricmp(name.c_str(), l) == 0;
        if (link)
            continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            find_in_files(path, needle, hits, depth + 1);
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::string carry;
        std::vector<char> chunk(1 << 20);
        while (in) {
            in.read(chunk.data(), (std::streamsize)chunk.size());
            const std::string part = carry + std::string(chunk.data(), (size_t)in.gcount());
            if (part.find(needle) != std::string::npos) {
                hits->push_back(path);
                break;
            }
            carry = part.size() > needle.size() ? part.substr(part.size() - needle.size()) : part;
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}

// The Wine prefix the journey runs in, as a path of this process.
std::string wine_prefix()
{
    const char *prefix = getenv("WINEPREFIX");
    std::string unix_path = prefix && prefix[0] ? prefix : "";
    if (unix_path.empty()) {
        const char *home = getenv("HOME");
        unix_path = std::string(home ? home : "") + "/.wine";
    }
    std::string path = "Z:" + unix_path;
    for (char &c : path)
        c = c == '/' ? '\\' : c;
    return path;
}

// No file of the program folder or the prefix, and not the debug log,
// holds the secret.
testing::AssertionResult kept_nowhere(const UserJourney &user, const std::string &log, const std::string &secret)
{
    // The search itself is seen to work: a marker put in each place is found.
    const std::string marker = "marker-" + secret.substr(0, 3) + "-of-the-search";
    const std::string planted[] = {user.folder() / "search_marker.txt", wine_prefix() + "\\drive_c\\search_marker.txt"};
    for (const std::string &path : planted)
        std::ofstream(path, std::ios::binary) << marker;
    std::vector<std::string> markers;
    find_in_files(user.folder().path(), marker, &markers);
    find_in_files(wine_prefix(), marker, &markers);
    for (const std::string &path : planted)
        DeleteFileA(path.c_str());
    if (markers.size() < 2)
        return testing::AssertionFailure() << "the search found " << markers.size() << " of its 2 markers under "
                                           << wine_prefix();
    std::vector<std::string> hits;
    find_in_files(user.folder().path(), secret, &hits);
    find_in_files(wine_prefix(), secret, &hits);
    if (log.find(secret) != std::string::npos)
        hits.push_back("the debug log");
    if (hits.empty())
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    for (const std::string &h : hits)
        failure << h << "; ";
    return failure;
}

std::string recorded(const WireServer &server)
{
    const Bytes r = server.recorded();
    return std::string(r.begin(), r.end());
}

// Waits (bounded) until the window stops moving: a box is centred on its
// owner after it shows.
void steady(HWND window)
{
    RECT before = {}, now = {};
    GetWindowRect(window, &before);
    UserJourney::wait_until(
        [&] {
            GetWindowRect(window, &now);
            const bool same = EqualRect(&before, &now) && IsWindowVisible(window) && IsWindowEnabled(window);
            before = now;
            return same;
        },
        3000);
}

// The dialog of that title once it shows in front, as the user sees it
// (a dialog is found as it opens, before it has come to the front).
HWND wait_dialog(const UserJourney &user, const char *title)
{
    HWND dialog = user.wait_window("#32770", title, 30000);
    if (dialog)
        UserJourney::wait_until([&] { return IsWindowVisible(dialog) && GetForegroundWindow() == dialog; }, 10000);
    return dialog;
}

std::string control_text(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    return control ? journey_window_text(control) : std::string();
}

// The scripted server's load of a login: the welcome for kMe, Bob in the
// lobby, the accepted result; then the client's profile request and its
// link-ready message, and probe `lobby`.
std::string login_load(char lobby)
{
    return "expect " + std::string(kNotesRequestHex) + " 60000\nsend 01" + number(kMe) + " " +
           user(3, kBob, "bob") + " 1f01\nexpect 0f7a0800 20000\nexpect 190100 20000\nsend " + probe(lobby) +
           "\n" + expect_answer(lobby);
}

// The inverse of the payment scrambling, as the server applies it: 255,1
// back to 0, 255,2 back to 255, then the stream of the player's number and
// the machine identifier repeated.
std::string unscramble(const std::string &key, int number, const std::string &in)
{
    std::string out;
    for (size_t i = 0; i < in.size(); ++i) {
        if ((unsigned char)in[i] == 255 && i + 1 < in.size()) {
            out += in[i + 1] == 1 ? '\0' : (char)255;
            ++i;
        } else {
            out += in[i];
        }
    }
    const std::string piece = std::to_string(number) + key;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = (char)((unsigned char)out[i] ^ (unsigned char)piece[i % piece.size()]);
    return out;
}

// The message of the recorded bytes that starts with head, up to its NUL.
std::string message_starting(const std::string &all, const std::string &head)
{
    const size_t at = all.find(head);
    if (at == std::string::npos)
        return std::string();
    const size_t end = all.find('\0', at);
    return all.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The card and address of the payment typed as a user types them, the
// country chosen with Tab and Down from the postal code.
testing::AssertionResult fill_card(UserJourney &user, HWND card)
{
    const struct {
        int id;
        const char *text;
    } fields[] = {
        {1320, kCard}, {1317, "12"},        {1318, "30"},   {1325, "123"}, {1326, "Ann"},
        {1335, "Lee"}, {1327, "1 High St"}, {1341, "Kent"}, {1328, "555 0100"}, {1329, "ann@example.org"},
        {1343, "CT1"},
    };
    for (const auto &f : fields) {
        testing::AssertionResult ok = lobby_steps::type_into(user, card, f.id, f.text);
        if (!ok)
            return ok << " (field " << f.id << ")";
    }
    for (int attempt = 0; attempt < 3 && control_text(card, 1383).empty(); attempt++) {
        user.key(VK_TAB);
        user.key(VK_DOWN);
        UserJourney::wait_until([&] { return !control_text(card, 1383).empty(); }, 2000);
    }
    if (control_text(card, 1383).empty())
        return testing::AssertionFailure() << "no country chosen";
    return testing::AssertionSuccess();
}


// The "Message" question in front: its No or Yes pressed (which closes it).
testing::AssertionResult answer_question(UserJourney &user, int button, std::string *text)
{
    HWND box = nullptr;
    UserJourney::wait_until(
        [&] {
            box = user.wait_window("#32770", "Message", 0);
            return box && dialog_control(box, button, nullptr, nullptr) && IsWindowVisible(box);
        },
        20000);
    if (!box || !dialog_control(box, button, nullptr, nullptr))
        return testing::AssertionFailure() << "no Yes/No question: " << user.windows();
    if (text)
        *text = journey_box_text(box);
    steady(box);
    return lobby_steps::press(user, box, button, true);
}

// The own name in the lobby's user grid, in the colour of the own entry
// (settings/cfg_color_items.inc: ME), as the screen shows it; null box
// when none shows within ms.
testing::AssertionResult own_name_box(const UserJourney &user, TestBox *out)
{
    std::vector<TestBox> boxes;
    if (!UserJourney::wait_until(
            [&] { return !(boxes = test_colour_boxes(user.shot(), RGB(102, 204, 204), 60, 40, 12)).empty(); },
            10000))
        return testing::AssertionFailure() << "the own name is not in the grid";
    *out = boxes.front();
    return testing::AssertionSuccess();
}

// The member opens the own profile with a click on the own name.
HWND open_own_profile(UserJourney &user)
{
    TestBox own{};
    if (!own_name_box(user, &own))
        return nullptr;
    user.click(user.main(), {own.cx(), own.cy()});
    user.hover(user.main(), {5, user.toolbar_top() - 5});
    return wait_dialog(user, "Modify user profile");
}

// The broadcast operator's steps (as the operator journeys take them).

// The server's answers to the broadcast table's request: the table (room
// 210, channel 1) she hosts, its options, her movie sent back as its long
// record, the four seats she asks for given, the probe.
std::string table_answers(char id)
{
    const std::string me = table_number(kMe);
    return "expect 090101d400 300000\nexpect " + std::string(kOperatorOptions) + "00 60000\nsend 0901" + me +
           "01d402 10" + me + std::string(kOperatorOptions).substr(2) + "00\n" +
           "expect_start 1202 60000\nsend_caught 7c7e 2\nsend 0b00 0903" + me + me + "\n" +
           "expect 050400 30000\nsend " + sit(kMe, 1, kMe) + " " + sit(kMe, 2, kMe) + " " + sit(kMe, 3, kMe) +
           " " + sit(kMe, 4, kMe) + " " + probe(id) + "\n" + expect_answer(id);
}

// RAZAZERsue logs in, sets the match up with F11 and its prompts, goes to
// the broadcasts list (classic lobby, up, home, explore, its broadcasts
// row), presses the operate button and takes the open room.
testing::AssertionResult operate_open_room(UserJourney &user, WireServer &server)
{
    if (!user.start(""))
        return testing::AssertionFailure() << "the program did not start";
    testing::AssertionResult ok = user.log_in("RAZAZERsue", "pw");
    if (!ok)
        return ok;
    if (!pump_until([&] { return echoed(server, '1'); }, 120000) || !user.refresh_main(10000))
        return testing::AssertionFailure() << "the lobby's load not handled";
    user.wait_settled(3000);
    if (!(ok = user.key(VK_F11)))
        return ok;
    const std::pair<const char *, const char *> set_up[] = {
        {"Event name:", "Spring Teams"}, {"Segment name:", "Final 1"}, {"First board:", "1"}, {"Last board:", "4"},
        {"IMP match (I), Pairs (P), or BAM (B)", "i"}, {"Name of team 1:", "Lions"}, {"Name of team 2:", "Bears"},
        {"Carry-over of team 1:", "0"}, {"Carry-over of team 2:", "0"},
    };
    for (const auto &step : set_up)
        if (!(ok = answer(user, step.first, step.second)))
            return ok;
    if (!(ok = vugraph_steps::answer(user, "Password", "secret", nullptr, true)))
        return ok;
    if (!UserJourney::wait_until([&] { return !read_file(user.folder() / "vugraph.lin").empty(); }, 20000))
        return testing::AssertionFailure() << "no vugraph.lin";
    user.wait_settled(3000);
    const auto press_button = [&](size_t i) {
        std::vector<TestBox> buttons;
        if (!UserJourney::wait_until([&] { return (buttons = lobby_steps::nav_buttons(user.shot())).size() > i; },
                                     10000))
            return testing::AssertionFailure() << "no navigation button " << i;
        testing::AssertionResult pressed = user.click(user.main(), {buttons[i].cx(), buttons[i].cy()});
        user.hover(user.main(), {buttons[i].cx(), 30});
        user.wait_settled(3000);
        return pressed;
    };
    if (!(ok = user.key('C', false, true)))
        return ok;
    user.wait_settled(3000);
    for (size_t button : {0u, 0u, 1u})
        if (!(ok = press_button(button)))
            return ok;
    // The explore page's rows in the column near its right end: the header,
    // Kestrum, the articles, the broadcasts.
    const auto rows_of = [](const TestPixels &shot) {
        std::vector<std::pair<int, int>> rows;
        const int x = shot.width() - 12, bottom = shot.height() / 2;
        for (int y = 70; y < bottom;) {
            const COLORREF c = shot.at(x, y);
            int end = y;
            while (end < bottom && shot.at(x, end) == c)
                end++;
            if (c != RGB(0, 0, 0) && end - y >= 15 && end - y <= 30)
                rows.push_back({y, end});
            y = end;
        }
        return rows;
    };
    // (read again until two readings agree: a page still being laid out
    // under load puts its rows elsewhere)
    std::vector<std::pair<int, int>> rows, before;
    if (!UserJourney::wait_until(
            [&] {
                before = rows;
                rows = rows_of(user.shot());
                return rows.size() > 3 && rows == before;
            },
            10000))
        return testing::AssertionFailure() << "the explore page shows " << rows.size() << " rows";
    const POINT broadcasts = {60, (rows[3].first + rows[3].second) / 2};
    if (!(ok = user.click(user.main(), broadcasts)))
        return ok;
    user.hover(user.main(), {broadcasts.x, 30});
    if (!UserJourney::wait_until([&] { return user.caption().find("Vugraph") != std::string::npos; }, 10000))
        return testing::AssertionFailure() << "no broadcasts list: " << user.caption();
    user.wait_settled(3000);
    std::vector<TestBox> faces;
    if (!UserJourney::wait_until(
            [&] {
                const TestPixels shot = user.shot();
                const std::vector<TestBox> strip = lobby_steps::nav_buttons(shot);
                faces = strip.empty() ? std::vector<TestBox>()
                                      : test_colour_boxes(shot, RGB(0, 0, 0), strip.front().top - 20, 100, 12);
                return !faces.empty();
            },
            10000))
        return testing::AssertionFailure() << "no operate button in the strip";
    if (!(ok = user.click(user.main(), {faces.front().cx(), faces.front().cy()})))
        return ok;
    user.hover(user.main(), {faces.front().cx(), 30});
    if (!(ok = answer(user, "Room: Open, Closed, Both (O/C/B)?", "O")))
        return ok;
    if (!pump_until([&] { return echoed(server, '2'); }, 60000))
        return testing::AssertionFailure() << "the table's answers not handled";
    user.wait_settled(3000);
    return testing::AssertionSuccess();
}

} // namespace

// A newcomer presses Register in the LOGIN dialog, finds the new member's
// profile filled with its defaults ("Private" twice, country "Other"),
// types a name the service cannot take and is told so, then a good name
// and the password twice, and presses OK: the login dialog closes and the
// client logs in with the registration login, the lobby shows. Catches: a
// Register that keeps the login open or opens nothing, defaults not
// filled, a bad name let through, a registration sent as a plain login
// (type 3) or with the profile out of order, and the password left in a
// file or the debug log.
TEST(AccountJourney, RegisterANewMemberFromTheLoginDialog)
{
    UserJourney user("register");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("register.go");
    const std::string script = "listen 0\naccept 90000\nexpect_start 1c" + bytes_hex("newbie\t") + " 120000\n" +
                               login_load('1') + "wait_file register.go 120000\nclose\n";
    WireServer server("register");
    ASSERT_TRUE(server.start(script, 240));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));

    HWND login = wait_dialog(user, "Log in to Corvane");
    ASSERT_NE(nullptr, login) << user.windows();
    ASSERT_TRUE(lobby_steps::press(user, login, 1133));
    HWND newuser = wait_dialog(user, "New member");
    ASSERT_NE(nullptr, newuser) << "Register opened no profile: " << user.windows();
    EXPECT_EQ("Private", control_text(newuser, 1201));
    EXPECT_EQ("Private", control_text(newuser, 1202));
    EXPECT_EQ("Other", control_text(newuser, 1230));
    EXPECT_TRUE(lobby_steps::checked(newuser, 1535)) << "Remember password ticked for a new member";

    ASSERT_TRUE(lobby_steps::type_into(user, newuser, 1199, "new.bie"));
    ASSERT_TRUE(user.fill_field(GetDlgItem(newuser, 1198), kPassword, false));
    ASSERT_TRUE(user.fill_field(GetDlgItem(newuser, 1200), kPassword, false));
    ASSERT_TRUE(lobby_steps::press(user, newuser, IDOK));
    const std::string refused = journey_answer_box(user);
    EXPECT_NE(std::string::npos, refused.find("only letters, digits")) << refused;
    ASSERT_TRUE(IsWindowVisible(newuser)) << "the refused profile closed";
    EXPECT_TRUE(recorded(server).empty()) << "something was sent for a refused name";

    ASSERT_TRUE(lobby_steps::type_into(user, newuser, 1199, "newbie"));
    EXPECT_TRUE(user.save("newuser"));
    ASSERT_TRUE(lobby_steps::press(user, newuser, IDOK, true));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !IsWindow(login) || !IsWindowVisible(login); }, 20000))
        << "the LOGIN dialog stayed after the registration";

    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 120000)) << "not logged in: " << user.windows();
    ASSERT_NE(nullptr, user.refresh_main(10000));
    const std::string all = recorded(server);
    const std::string login_message = message_starting(all, "\x1cnewbie\t");
    ASSERT_FALSE(login_message.empty()) << lobby_steps::describe(all);
    const std::string tail = std::string("1121111\x01") + kPassword + "\x01Private\x01Private\x01Other\x01\x01" "1\x01-1";
    EXPECT_EQ(tail, login_message.substr(login_message.size() > tail.size() ? login_message.size() - tail.size() : 0))
        << lobby_steps::describe(login_message);
    EXPECT_EQ(std::string::npos, all.find("\x03newbie\t")) << "a plain login was sent too";
    std::vector<TestBox> buttons;
    EXPECT_TRUE(UserJourney::wait_until([&] { return !(buttons = lobby_steps::nav_buttons(user.shot())).empty(); },
                                        20000))
        << "no lobby shown";
    EXPECT_TRUE(user.save("lobby"));

    const std::string log = user.debug_log();
    EXPECT_TRUE(online_steps::leave_online(user));
    std::ofstream(go).put('1');
    EXPECT_TRUE(kept_nowhere(user, log + user.debug_log(), kPassword));
    EXPECT_EQ("ok", server.result());
}

// A member sees the account dialog the server opens with the balance,
// buys $10.00 of currency and sees the new balance; the server asks for a
// card payment: the member types the card and address and authorizes it,
// waits while the server checks it (its wait text, the end of the wait),
// is told the card was declined, types the card again and is accepted;
// a second payment is cancelled. Catches: the purchase's amount or bytes
// wrong, the balance not refilled in place, the payment text not the 17
// fields once unscrambled with the machine's key, the card number sent in
// the clear, a declined payment closing the dialog, the cancel's bytes
// wrong, and the card number left in a file or the debug log.
TEST(AccountJourney, BuyCurrencyAndPayByCard)
{
    UserJourney user("currency");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("currency.go");
    for (const char *step : {"currency.go1", "currency.go2", "currency.go3"})
        fresh_go_file(step);
    auto account = [](const std::string &balance, const std::string &lines) {
        return "0f7902" + t(std::string("a\x01" "b\x01") + balance + "\x01" + lines) + "00";
    };
    std::string script = "listen 0\naccept 90000\n" + login_load('1');
    script += "send " + account("25.00", "Date Amount\nDec 1 +25.00") + "\n";
    script += "expect 0f7903313000 120000\n";
    script += "send " + account("35.00", "Date Amount\nDec 1 +25.00\nDec 20 +10.00") + "\n";
    script += "send 0f7904" + t("T-77\tx\tYY\tPay $10.00 for 10 VRX$ by card.") + "00\n";
    script += "expect_start 0f7904 180000\n";
    script += "send 0f7905" + t("10\tY\tChecking your card") + "00 " + probe('2') + "\n" + expect_answer('2');
    script += "wait_file currency.go1 120000\n";
    script += "send 0f7906 0f7907" + t("T-77\tN\t\tThe card was declined.") + "00 " + probe('3') + "\n" +
              expect_answer('3');
    script += "wait_file currency.go2 180000\n";
    script += "send 0f7907" + t("T-77\ty\t\tThank you.") + "00 0f790b01 " + probe('4') + "\n" + expect_answer('4');
    script += "wait_file currency.go3 120000\n";
    script += "send 0f7904" + t("T-78\tx\tNN\tA second payment.") + "00\n";
    script += "expect 0f7905" + t("T-78\tN") + "00 120000\nwait_file currency.go 120000\nclose\n";
    WireServer server("currency");
    ASSERT_TRUE(server.start(script, 290));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 120000)) << "not logged in";

    HWND money = wait_dialog(user, "Your VRX$ Account");
    ASSERT_NE(nullptr, money) << user.windows();
    EXPECT_EQ("25.00", control_text(money, 1388));
    EXPECT_EQ("$10.00", control_text(money, 1385));
    ASSERT_TRUE(lobby_steps::press(user, money, 1384));
    EXPECT_TRUE(UserJourney::wait_until([&] { return control_text(money, 1388) == "35.00"; }, 30000))
        << "balance " << control_text(money, 1388);
    EXPECT_EQ(3, (int)SendMessageA(GetDlgItem(money, 1390), LB_GETCOUNT, 0, 0)) << "the refilled transactions";
    EXPECT_TRUE(user.save("account"));
    const std::string purchase = std::string("\x0fy\x03" "10", 5) + '\0';
    EXPECT_NE(std::string::npos, recorded(server).find(purchase));

    HWND card = wait_dialog(user, "Secure Credit Card Transaction");
    ASSERT_NE(nullptr, card) << user.windows();
    ASSERT_TRUE(fill_card(user, card));
    EXPECT_TRUE(user.save("card"));
    ASSERT_TRUE(lobby_steps::press(user, card, IDOK));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '2'); }, 60000)) << "the payment not sent";
    const std::string all = recorded(server);
    EXPECT_EQ(std::string::npos, all.find(kCard)) << "the card number went in the clear";
    const std::string login_message = message_starting(all, "\x03" "alice\t");
    const size_t id_end = login_message.find('\t', 7);
    ASSERT_NE(std::string::npos, id_end);
    const std::string machine = login_message.substr(7, id_end - 7);
    const std::string submit = message_starting(all, "\x0fy\x04");
    ASSERT_GT(submit.size(), 3u);
    const std::string text = unscramble(machine, kMe, submit.substr(3));
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    ASSERT_EQ(17u, fields.size()) << text.size();
    EXPECT_EQ((std::vector<std::string>{"T-77", "Y", "?", kCard, "123", "12", "30", "Ann", "Lee", "1 High St", "", "",
                                        "Kent", "Argentina", "CT1", "555 0100", "ann@example.org"}),
              fields);
    // The waiting window stands over the payment dialog while the server checks.
    HWND waiting = nullptr;
    EXPECT_TRUE(UserJourney::wait_until(
        [&] {
            for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
                if (GetWindow(w, GW_OWNER) == card && IsWindowVisible(w))
                    return (waiting = w) != nullptr;
            return false;
        },
        20000))
        << "no waiting window over the payment dialog: " << user.windows();
    EXPECT_TRUE(user.save("card_waiting"));
    EXPECT_EQ("", control_text(card, 1320)) << "the card number stays in its field";

    std::ofstream(go + "1").put('1');
    HWND declined = wait_dialog(user, "Payment not accepted");
    ASSERT_NE(nullptr, declined) << user.windows();
    EXPECT_NE(std::string::npos, journey_box_text(declined).find("declined"));
    steady(declined);
    ASSERT_TRUE(lobby_steps::press(user, declined, IDOK, true));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(card) != 0; }, 20000));
    ASSERT_TRUE(IsWindowVisible(card)) << "a declined payment closed the dialog";
    for (const auto &f : {std::make_pair(1320, kCard), std::make_pair(1317, "12"), std::make_pair(1318, "30"),
                          std::make_pair(1325, "123")})
        ASSERT_TRUE(lobby_steps::type_into(user, card, f.first, f.second));
    ASSERT_TRUE(lobby_steps::press(user, card, IDOK));
    std::ofstream(go + "2").put('1');
    ASSERT_TRUE(pump_until([&] { return echoed(server, '4'); }, 60000));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(card); }, 20000)) << "the accepted payment stayed";

    std::ofstream(go + "3").put('1');
    HWND second = wait_dialog(user, "Secure Credit Card Transaction");
    ASSERT_NE(nullptr, second) << user.windows();
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(second, 1325))) << "the verification number asked although not wanted";
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(second, 1329))) << "the e-mail asked although not wanted";
    ASSERT_TRUE(lobby_steps::press(user, second, IDCANCEL, true));
    EXPECT_TRUE(pump_until([&] { return sent(server, std::string("\x0fy\x05T-78\tN", 9) + '\0'); }, 30000));
    ASSERT_TRUE(lobby_steps::press(user, money, 2, true));

    const std::string log = user.debug_log();
    EXPECT_TRUE(online_steps::leave_online(user));
    std::ofstream(go).put('1');
    EXPECT_TRUE(kept_nowhere(user, log + user.debug_log(), kCard));
    EXPECT_EQ("ok", server.result());
}

// A host starting a table from the main room, with the server allowing
// entry fees, presses the options' entry-fee button, types a fee of 250
// cents, organization "ACBL" and event "EV1" into "Entry Fee" and OK: away
// from a table nothing is sent yet; OK on the table options asks for the
// table and then sends the fee {15, 'y', 7, "250", TAB, "EV1", TAB,
// "ACBL"}. Seated at the new table, whose fee and codes the server then
// gives (sub-code 9), the host opens the table's options from the toolbar
// and the entry-fee dialog again: it shows the table's fee and codes; he
// types 400 and event "EV2", OK: the fee goes out at once {15, 'y', 7,
// "400", TAB, "EV2", TAB, "ACBL"} and the options' entry-fee button greys.
// Catches: an entry-fee button that opens nothing, a fee sent before there
// is a table, the fee or its codes lost or in the wrong order when the
// table is made, the table's own fee not shown at the table (the server's
// fee and codes not kept in the table's record), a fee changed at the
// table not sent, and its button left usable.
TEST(AccountJourney, SetAnEntryFeeForANewTable)
{
    UserJourney user("entry_fee");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("entry_fee.go");
    const std::string create = lobby_steps::bytes({9, 1, 1, 1, 0});
    const std::string fee = std::string("\x0fy\x07" "250\tEV1\tACBL", 15);
    const std::string changed = std::string("\x0fy\x07" "400\tEV2\tACBL", 15);
    std::string script = "listen 0\n" + lobby_steps::login_to_play_page();
    script += "send 0f790a00 " + probe('F') + "\n" + expect_answer('F');
    script += "expect " + bytes_hex(create) + " 300000\nexpect " + bytes_hex(fee) + "00 20000\n";
    // The table, the host in South, its options, its fee and codes.
    script += "send 0901" + table_number(kMe) + "0101 0903" + table_number(kMe) + table_number(kMe) + " " +
              sit(kMe, 1, kMe) + " 10" + table_number(kMe) + "02010201" + t(",,,") + "00 0f7909" +
              table_number(kMe) + t("250\tEV1\tACBL") + "00 " + probe('T') + "\n" + expect_answer('T');
    script += "expect " + bytes_hex(changed) + "00 300000\n";
    script += "wait_file entry_fee.go 120000\nclose\n";
    WireServer server("entry_fee");
    ASSERT_TRUE(server.start(script, 280));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(lobby_steps::go_to_list(user, server, 1, "Main Room"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'F'); }, 60000)) << "the fee switch not handled";

    HWND options = lobby_steps::start_a_table(user, "New Table options - You will be host");
    ASSERT_NE(nullptr, options) << user.windows();
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(options, 1382))) << "the entry-fee button greyed";
    ASSERT_TRUE(lobby_steps::press(user, options, 1382));
    HWND dialog = wait_dialog(user, "Entry Fee");
    ASSERT_NE(nullptr, dialog) << user.windows();
    EXPECT_EQ("0", control_text(dialog, 1472));
    ASSERT_TRUE(lobby_steps::type_into(user, dialog, 1472, "250"));
    ASSERT_TRUE(lobby_steps::type_into(user, dialog, 1067, "ACBL"));
    ASSERT_TRUE(lobby_steps::type_into(user, dialog, 1068, "EV1"));
    EXPECT_TRUE(user.save("entry_fee"));
    ASSERT_TRUE(lobby_steps::press(user, dialog, IDOK, true));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(options) != 0; }, 10000));
    EXPECT_EQ(std::string::npos, recorded(server).find("\x0fy\x07")) << "a fee sent with no table";
    ASSERT_TRUE(lobby_steps::press(user, options, IDOK, true));
    EXPECT_TRUE(pump_until([&] { return sent(server, fee + '\0'); }, 60000))
        << lobby_steps::describe(lobby_steps::messages(server));
    const std::string all = recorded(server);
    EXPECT_LT(all.find(create), all.find(fee)) << "the fee before the table";

    ASSERT_TRUE(pump_until([&] { return echoed(server, 'T'); }, 60000)) << "the table not made";
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(CMD_TOURNAMENT); }, 20000));
    user.wait_settled(3000);
    ASSERT_TRUE(user.click_toolbar(CMD_TOURNAMENT));
    options = wait_dialog(user, "Table options - You are the host");
    ASSERT_NE(nullptr, options) << user.windows();
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(options, 1382))) << "the entry-fee button greyed at the table";
    ASSERT_TRUE(lobby_steps::press(user, options, 1382));
    dialog = wait_dialog(user, "Entry Fee");
    ASSERT_NE(nullptr, dialog) << user.windows();
    EXPECT_EQ("250", control_text(dialog, 1472)) << "the table's fee";
    EXPECT_EQ("ACBL", control_text(dialog, 1067));
    EXPECT_EQ("EV1", control_text(dialog, 1068));
    EXPECT_TRUE(user.save("entry_fee_at_table"));
    ASSERT_TRUE(lobby_steps::type_into(user, dialog, 1472, "400"));
    ASSERT_TRUE(lobby_steps::type_into(user, dialog, 1068, "EV2"));
    ASSERT_TRUE(lobby_steps::press(user, dialog, IDOK, true));
    EXPECT_TRUE(pump_until([&] { return sent(server, changed + '\0'); }, 60000))
        << lobby_steps::describe(lobby_steps::messages(server));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(options) != 0; }, 10000));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(options, 1382))) << "the entry-fee button usable after the fee was sent";
    ASSERT_TRUE(lobby_steps::press(user, options, IDCANCEL, true));
    std::ofstream(go).put('1');
    EXPECT_EQ("ok", server.result(60000));
}

// A member opens the own profile with a click on the own name in the
// classic lobby (Ctrl+C) and finds it as the server gave it. Ticking
// "Ignore all chat" greys "From lobby" and "From enemies", unticking it
// gives them back; OK with nothing changed sends nothing. Opened again,
// "Delete all log files" asks first: No keeps every file, Yes deletes the
// hand logs (".lin") of the own folder under "hands" and nothing else
// there (a note, a sub-folder's log). The member then changes the real
// name and the password and presses OK: the account update {19, name, 1,
// password, 1, real name, 1, e-mail, 1, country, 1, information, 1,
// visibility, 1, level} goes out once. Catches: the profile not reached
// from the own name, its fields not the server's, the chat boxes not
// greyed, an update sent although nothing changed, logs deleted without
// asking or after No, files other than hand logs deleted, the update's
// fields wrong or out of order, and the new password left in a file or
// the debug log.
TEST(AccountJourney, ModifyTheOwnProfileFromTheClassicLobby)
{
    UserJourney user("profile");
    ASSERT_TRUE(user.installed());
    const char kNewPassword[] = "Mv3tq8Rw2j";
    const std::string go = fresh_go_file("profile.go");
    fresh_go_file("profile.go1");
    // The member's hand logs from earlier sessions, a note beside them and
    // a sub-folder of older logs.
    const std::string own = user.folder() / "hands" + "\\alice";
    CreateDirectoryA((user.folder() / "hands").c_str(), nullptr);
    CreateDirectoryA(own.c_str(), nullptr);
    CreateDirectoryA((own + "\\old").c_str(), nullptr);
    for (const char *leaf : {"\\board1.lin", "\\Board2.LIN", "\\notes.txt", "\\old\\board0.lin"})
        write_file(own + leaf, "pn|alice|");
    const auto exists = [&](const char *leaf) { return GetFileAttributesA((own + leaf).c_str()) != INVALID_FILE_ATTRIBUTES; };

    const std::string update = std::string("\x13" "alice\x01") + kNewPassword +
                               "\x01" "Alice Jones\x01" "alice@example.com\x01" "Australia\x01\x01" "1\x01" "3";
    std::string script = "listen 0\naccept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\nsend 01" +
                         number(kMe) + " " + ::user(3, kBob, "bob") + " " +
                         profile(kMe, "Alice Smith\x01" "alice@example.com\x01" "Australia\x01\x01" "113") +
                         " 1f01\nexpect 0f7a0800 20000\nexpect 190100 20000\nsend " + probe('1') + "\n" +
                         expect_answer('1');
    script += "wait_file profile.go1 300000\nsend " + probe('2') + "\n" + expect_answer('2');
    script += "expect " + bytes_hex(update) + "00 300000\nwait_file profile.go 120000\nclose\n";
    WireServer server("profile");
    ASSERT_TRUE(server.start(script, 290));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 120000)) << "not logged in";
    ASSERT_NE(nullptr, user.refresh_main(10000));
    user.wait_settled(5000);
    ASSERT_TRUE(user.hover(user.main(), {5, user.toolbar_top() - 5}));
    ASSERT_TRUE(user.key('C', false, true));
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("classic_lobby"));

    HWND profile_box = open_own_profile(user);
    ASSERT_NE(nullptr, profile_box) << user.windows();
    EXPECT_EQ("alice", control_text(profile_box, 1199));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(profile_box, 1199))) << "the user name can be edited";
    EXPECT_EQ("Alice Smith", control_text(profile_box, 1201));
    EXPECT_EQ("alice@example.com", control_text(profile_box, 1202));
    EXPECT_EQ("Australia", control_text(profile_box, 1230));
    EXPECT_EQ("Intermediate", control_text(profile_box, 1235));
    EXPECT_TRUE(lobby_steps::checked(profile_box, 1231)) << "a member's profile shown as hidden";
    EXPECT_TRUE(user.save("profile"));
    ASSERT_TRUE(lobby_steps::set_box(user, profile_box, 1264, true));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(profile_box, 1255)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(profile_box, 1256)));
    EXPECT_TRUE(user.save("ignore_all_chat"));
    ASSERT_TRUE(lobby_steps::set_box(user, profile_box, 1264, false));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(profile_box, 1255)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(profile_box, 1256)));
    ASSERT_TRUE(lobby_steps::press(user, profile_box, IDOK, true));
    std::ofstream(go + "1").put('1');
    ASSERT_TRUE(pump_until([&] { return echoed(server, '2'); }, 60000));
    EXPECT_EQ(std::string::npos, recorded(server).find("\x13" "alice\x01"))
        << "an account update for an unchanged profile";

    profile_box = open_own_profile(user);
    ASSERT_NE(nullptr, profile_box) << user.windows();
    std::string question;
    ASSERT_TRUE(lobby_steps::press(user, profile_box, 1142));
    ASSERT_TRUE(answer_question(user, IDNO, &question));
    EXPECT_NE(std::string::npos, question.find("hand log")) << question;
    EXPECT_TRUE(exists("\\board1.lin") && exists("\\Board2.LIN")) << "logs deleted after No";
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(profile_box) != 0; }, 10000));
    ASSERT_TRUE(lobby_steps::press(user, profile_box, 1142));
    ASSERT_TRUE(answer_question(user, IDYES, nullptr));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !exists("\\board1.lin") && !exists("\\Board2.LIN"); }, 10000))
        << "the hand logs stay";
    EXPECT_TRUE(exists("\\notes.txt")) << "a file that is no hand log deleted";
    EXPECT_TRUE(exists("\\old\\board0.lin")) << "a sub-folder's file deleted";
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(profile_box) != 0; }, 10000));

    ASSERT_TRUE(lobby_steps::type_into(user, profile_box, 1201, "Alice Jones"));
    ASSERT_TRUE(user.fill_field(GetDlgItem(profile_box, 1198), kNewPassword, false));
    ASSERT_TRUE(user.fill_field(GetDlgItem(profile_box, 1200), kNewPassword, false));
    EXPECT_TRUE(user.save("profile_changed"));
    ASSERT_TRUE(lobby_steps::press(user, profile_box, IDOK, true));
    EXPECT_TRUE(pump_until([&] { return sent(server, update + '\0'); }, 60000))
        << lobby_steps::describe(lobby_steps::messages(server));
    const std::string all = recorded(server);
    EXPECT_EQ(all.find(update), all.rfind(update)) << "the update went out twice";

    const std::string log = user.debug_log();
    EXPECT_TRUE(online_steps::leave_online(user));
    std::ofstream(go).put('1');
    EXPECT_TRUE(kept_nowhere(user, log + user.debug_log(), kNewPassword));
    EXPECT_EQ("ok", server.result());
}

// The operator of a broadcast clicks the name of a seat she occupies at
// the table and gets the seat's profile dialog, captioned by the seat. A
// name on screen with a blank (no plain file name) is refused in an
// "Error" box and writes nothing; the operator types a plain name, the
// real name, e-mail, country and information and presses OK, and answers
// Yes to sending the seats: "players\<name>.txt" holds "real|e-mail|
// country|information" and the server gets the seat's name {15, 'f',
// room 1, seat, segment 2, name} and its profile {15, '.', room 1, seat,
// the file's line}. Catches: a click on the own seat that opens nothing
// or asks to stand up, a name that is no file name written or the
// dialog closed on it, the profile line wrong, and the seats not sent on Yes.
TEST(AccountJourney, ABroadcastOperatorWritesAndSendsASeatProfile)
{
    UserJourney user("seat_profile");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("seat_profile.go");
    fresh_go_file("seat_profile.go1");
    WireServer server("seat_profile");
    ASSERT_TRUE(server.start("listen 0\n" + operator_load() + table_answers('2') +
                                 "wait_file seat_profile.go1 300000\nsend " + probe('3') + "\n" + expect_answer('3') +
                                 "wait_file seat_profile.go 300000\nclose\n",
                             280));
    user.use_loopback_service(server.port());
    ASSERT_TRUE(operate_open_room(user, server));
    EXPECT_TRUE(user.save("operating"));
    const size_t before = server.recorded().size();

    // The name tags of the first team's seats (in the open room North and
    // South) in the names colour; the lowest is the seat at the bottom.
    const std::vector<TestBox> tags = test_colour_boxes(user.shot(), RGB(128, 128, 255), 30, 50, 12);
    ASSERT_FALSE(tags.empty()) << "no name tags at the table";
    TestBox lowest = tags.front();
    for (const TestBox &b : tags)
        lowest = b.top > lowest.top ? b : lowest;
    ASSERT_TRUE(user.click(user.main(), {lowest.cx(), lowest.cy()}));
    const char *const seats[] = {"South", "West", "North", "East"};
    HWND dialog = nullptr;
    int seat = 0;
    ASSERT_TRUE(UserJourney::wait_until(
        [&] {
            for (int s = 0; s < 4 && !dialog; s++)
                if ((dialog = user.wait_window("#32770", seats[s], 0)) != nullptr)
                    seat = s + 1;
            return dialog != nullptr && GetDlgItem(dialog, 1199) != nullptr;
        },
        20000))
        << "no seat profile: " << user.windows();
    steady(dialog);
    EXPECT_EQ(seats[seat - 1], control_text(dialog, 1199)) << "the seat's name on screen";
    EXPECT_TRUE(user.save("seat_profile"));

    ASSERT_TRUE(lobby_steps::type_into(user, dialog, 1199, "Lions One"));
    ASSERT_TRUE(lobby_steps::press(user, dialog, IDOK));
    HWND error = user.wait_window("#32770", "Error", 20000);
    ASSERT_NE(nullptr, error) << "a name with a blank taken: " << user.windows();
    EXPECT_NE(std::string::npos, journey_box_text(error).find("no blanks")) << journey_box_text(error);
    steady(error);
    ASSERT_TRUE(lobby_steps::press(user, error, IDOK, true));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(dialog) != 0; }, 10000));
    ASSERT_TRUE(IsWindowVisible(dialog)) << "the refused profile closed";
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((user.folder() / "players\\Lions One.txt").c_str()));

    ASSERT_TRUE(lobby_steps::type_into(user, dialog, 1199, "LionsOne"));
    ASSERT_TRUE(lobby_steps::type_into(user, dialog, 1201, "Ann Lee"));
    ASSERT_TRUE(lobby_steps::type_into(user, dialog, 1202, "ann@example.org"));
    for (int attempt = 0; attempt < 3 && control_text(dialog, 1230).empty(); attempt++) {
        user.key(VK_TAB);
        user.key(VK_DOWN);
        UserJourney::wait_until([&] { return !control_text(dialog, 1230).empty(); }, 2000);
    }
    const std::string country = control_text(dialog, 1230);
    ASSERT_FALSE(country.empty()) << "no country chosen";
    ASSERT_TRUE(lobby_steps::type_into(user, dialog, 1232, "Strong club"));
    EXPECT_TRUE(user.save("seat_profile_filled"));
    ASSERT_TRUE(lobby_steps::press(user, dialog, IDOK, true));
    std::string question;
    ASSERT_TRUE(answer_question(user, IDYES, &question));
    EXPECT_NE(std::string::npos, question.find("Send the players' names")) << question;

    const std::string line = "Ann Lee|ann@example.org|" + country + "|Strong club";
    EXPECT_EQ(line, read_file(user.folder() / "players\\LionsOne.txt"));
    const std::string name = lobby_steps::bytes({15, 'f', 1, seat, 2}) + "LionsOne";
    const std::string profile_bytes = lobby_steps::bytes({15, '.', 1, seat}) + line;
    const auto after = [&] {
        const std::string all = recorded(server);
        return all.size() > before ? all.substr(before) : std::string();
    };
    std::ofstream(go + "1").put('1');
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 60000));
    EXPECT_NE(std::string::npos, after().find(profile_bytes)) << lobby_steps::describe(after());
    EXPECT_NE(std::string::npos, after().find(name)) << lobby_steps::describe(after());
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("seat_named"));
    EXPECT_TRUE(online_steps::leave_online(user));
    std::ofstream(go).put('1');
    EXPECT_EQ("ok", server.result(60000));
}
