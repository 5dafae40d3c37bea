// Accounts journeys: a newcomer registers from the LOGIN dialog and is
// logged in with the account; a member buys service currency in the
// account dialog the server opens and pays by card through the payment
// dialog, its waiting window, a declined and an accepted payment, and a
// cancelled one. Afterwards the password and card number typed are looked
// for in every file of the program folder and the Wine prefix, and in the
// debug log: they must be in none.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/online_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;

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
// "ACBL"}. Catches: an entry-fee button that opens nothing, a fee sent
// before there is a table, the fee or its codes lost or in the wrong
// order when the table is made.
TEST(AccountJourney, SetAnEntryFeeForANewTable)
{
    UserJourney user("entry_fee");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("entry_fee.go");
    const std::string create = lobby_steps::bytes({9, 1, 1, 1, 0});
    const std::string fee = std::string("\x0fy\x07" "250\tEV1\tACBL", 15);
    std::string script = "listen 0\n" + lobby_steps::login_to_play_page();
    script += "send 0f790a00 " + probe('F') + "\n" + expect_answer('F');
    script += "expect " + bytes_hex(create) + " 300000\nexpect " + bytes_hex(fee) + "00 20000\n";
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
    std::ofstream(go).put('1');
    EXPECT_EQ("ok", server.result(60000));
}
