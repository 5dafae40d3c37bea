// Bidding and playing by keyboard at an online table through the real
// Corvane.exe against the scripted server: the user is seated South at
// Bob's table, the server deals, and the user types his calls and cards as
// key presses posted to the main window. The server records the call and
// card messages the keys send.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/app/app_test_util.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;

// Board 1: North deals. The hands in the deal record's order: South, West,
// North, East.
const char *const kBoard[4] = {"SAKQ7H52D864C9763", "S864HKQ98DKQ5CA84", "SJ932H74DJT93CQJT",
                               "ST5HAJT63DA72CK52"};

std::string deal_record()
{
    return std::string("pn|alice,erin,bob,dave|st||md|3") + kBoard[0] + "," + kBoard[1] + "," +
           kBoard[2] + "," + kBoard[3] + "|rh||ah|Board 1|sv|o|";
}

// MSG_CALL: 7, 1, level + 1, strain + 1 (pass: level 0, kind 1), the empty
// explanation's NUL. MSG_PLAY_CARD: 7, 2, suit + 1, rank + 1, NUL (suits
// 1 spades .. 4 clubs, ranks 2 .. 14).
const char kCall1S[] = "0701020200";
const char kCallPass[] = "0701010200";
const char kCardSA[] = "0702020f00", kCardSK[] = "0702020e00", kCardSQ[] = "0702020d00",
           kCardH2[] = "0702030300";

// The user's profile with keyboard entry on.
void allow_keyboard_entry(const OnlineProgram &exe)
{
    const std::string profiles = exe.folder() / "profiles";
    CreateDirectoryA(profiles.c_str(), nullptr);
    WritePrivateProfileStringA("INTERFACE", "KEYBOARD_ENTRY", "1",
                               (profiles + "\\VRX_alice.ini").c_str());
}

// A key as the keyboard gives it: the key-down, then the character that
// its translation makes.
void type(HWND main, const char *keys)
{
    for (const char *p = keys; *p; p++) {
        const SHORT vk = VkKeyScanA(*p);
        PostMessageA(main, WM_KEYDOWN, (WPARAM)(vk & 0xFF), 1);
        PostMessageA(main, WM_CHAR, (WPARAM)(unsigned char)*p, 1);
        pump_until([] { return false; }, 150);
    }
}

// Catches: typed calls not reaching the server as the bidding box's calls
// do (a level digit sending at once, a strain letter not completing the
// bid, P not passing); a typed suit letter and rank letter not playing the
// card of the seat on turn online; a suit letter of the suit led refused
// while following suit, so that no key can play the card the rules demand.
TEST(KeyEntryEndToEnd, CallsAndCardsTypedReachTheServer)
{
    ScreenLock screen_lock;
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    CreateDirectoryA((exe.folder() / "db").c_str(), nullptr); // no record cache
    allow_keyboard_entry(exe);
    const std::string go = fresh_go_file("key_entry.go");

    std::string script = exe.listen_line() + login_and_seat('1', 'B');
    // North passes, East opens 1H; the user types 1 S.
    script += "send " + t("||" + deal_record()) + " 0631 " + t("|mb|p|") + " " + t("|mb|1H|") + " " +
              probe('C') + "\nexpect 0631 20000\n";
    script += "expect " + std::string(kCall1S) + " 30000\n";
    // West 4H, North and East pass; the user types P; North passes.
    script += "send " + t("|mb|1S|") + " " + t("|mb|4H|") + " " + t("|mb|p|") + " " + t("|mb|p|") +
              " " + probe('D') + "\n";
    script += "expect " + std::string(kCallPass) + " 30000\nsend " + t("|mb|p|") + " " + probe('a') +
              "\n";
    // East declares 4H; the user leads the spade ace, king and queen; East
    // ruffs the third spade and leads the heart ace; the user follows.
    script += "expect " + std::string(kCardSA) + " 30000\n";
    script += "send " + t("|pc|S4|") + " " + t("|pc|S2|") + " " + t("|pc|S5|") + " " + probe('b') + "\n";
    script += "expect " + std::string(kCardSK) + " 30000\n";
    script += "send " + t("|pc|S6|") + " " + t("|pc|S3|") + " " + t("|pc|ST|") + " " + probe('c') + "\n";
    script += "expect " + std::string(kCardSQ) + " 30000\n";
    script += "send " + t("|pc|S8|") + " " + t("|pc|S9|") + " " + t("|pc|H3|") + " " + t("|pc|HA|") +
              " " + probe('d') + "\n";
    script += "expect " + std::string(kCardH2) + " 30000\nwait_file key_entry.go 60000\nclose\n";

    WireServer server("key_entry");
    ASSERT_TRUE(server.start(script, 110));
    ASSERT_TRUE(exe.start_and_log_in("alice", "pw")) << "no LOGIN dialog";
    HWND main = exe.main_window(100);
    ASSERT_TRUE(main);
    TableWindow table(main);
    ASSERT_TRUE(take_seat_by_click(table, server, '1'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'B'); }, 60000)) << "not seated";

    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 20000)) << "the deal not handled";
    pump_until([] { return false; }, 300);
    type(main, "1");
    pump_until([] { return false; }, 500);
    EXPECT_FALSE(sent_hex(server, "0701")) << "a level alone was sent as a call";
    type(main, "s");
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, kCall1S); }, 10000)) << "1S not sent";

    ASSERT_TRUE(pump_until([&] { return echoed(server, 'D'); }, 30000));
    pump_until([] { return false; }, 300);
    type(main, "p");
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, kCallPass); }, 10000)) << "pass not sent";

    const struct {
        char probe_id;
        const char *keys, *hex, *what;
    } cards[] = {{'a', "sa", kCardSA, "SA"}, {'b', "sK", kCardSK, "SK"}, {'c', "SQ", kCardSQ, "SQ"},
                 {'d', "h2", kCardH2, "H2 following the heart lead"}};
    for (const auto &c : cards) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(pump_until([&] { return echoed(server, c.probe_id); }, 30000))
            << "the cards before the user's not handled";
        pump_until([] { return false; }, 300);
        type(main, c.keys);
        if (!pump_until([&] { return sent_hex(server, c.hex); }, 10000)) {
            table.save(std::string("key_entry_stuck_") + c.probe_id + ".png");
            FAIL() << c.what << " not sent";
        }
    }

    close_program(exe, main);
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(30000));
}

} // namespace
