// The login's result through the real Corvane.exe against the scripted
// server on loopback: an accepted login with users joining, a staff profile
// and a leave (what the client answers, the user's folders, the session
// log), and a refused login (the box, the way back to the LOGIN dialog
// without the refused password).
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang_table.h"
#include "tests/app/app_test_util.h"
#include "tests/net/online_program.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

const char kNotesRequest[] = "0f740431323334370909504e00"; // the login burst's last message

BOOL CALLBACK collect_static_text(HWND child, LPARAM out)
{
    char cls[16] = {}, text[1000] = {};
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") == 0 && GetWindowTextA(child, text, sizeof text) > 0)
        *reinterpret_cast<std::string *>(out) += text;
    return TRUE;
}

class CorvaneUsers : public ::testing::Test {
protected:
    OnlineProgram exe_;
    TempFolder const &folder_ = exe_.folder();
    const int port_ = exe_.port();

    void SetUp() override { ASSERT_TRUE(exe_.ready()); }
    void start_and_log_in(const char *name, const char *password)
    {
        ASSERT_TRUE(exe_.start_and_log_in(name, password)) << "no LOGIN dialog";
    }
    HWND login_dialog() { return exe_.login_dialog(); }
    HWND message_box() { return exe_.message_box(); }
    bool ended(DWORD ms) { return exe_.ended(ms); }
};

} // namespace

// Catches: no profile request or link-ready message after an accepted
// login (or in the wrong order), no user folders, the session log's lines
// of the welcome, a join, the end of the load and a leave.
TEST_F(CorvaneUsers, AcceptedLoginAnswersTheServerAndMakesTheUserFolders)
{
    std::string here(MAX_PATH, 0);
    here.resize(GetCurrentDirectoryA(MAX_PATH, &here[0]));
    const std::string done = here + "\\exe_users.go"; // not the server's own ".done"
    DeleteFileA(done.c_str());
    WireServer server("exe_users");
    const std::string load = "send 01" + number(7) + " " + user(3, 20, "zed") + " " +
                             user(3, 21, "Bob") + " " + user(3, 24, "bob") + " 1c" + number(21) +
                             hex_text("Bob\x01" "b@x\x01" "France\x01" "\x01" "205") + "00 1f01\n";
    ASSERT_TRUE(server.start("listen " + std::to_string(port_) + "\naccept 30000\nexpect " +
                                 kNotesRequest + " 20000\n" + load +
                                 "expect 0f7a0800 20000\nexpect 190100 20000\nsend 04" +
                                 number(20) + " 0f70024100\nexpect 0f70034100 20000\n"
                                 "wait_file exe_users.go 60000\nclose\n",
                             90));
    // No record cache (a folder stands where its file would be): the client
    // asks for every profile at once.
    CreateDirectoryA((folder_ / "db").c_str(), nullptr);
    // A name ending in '|' starts the session log "vrxlog.txt".
    start_and_log_in("alice|", "secret");
    EXPECT_TRUE(pump_until([&] { return folder_exists(folder_ / "convcards\\alice convcards"); },
                           30000))
        << "the user's folders";
    EXPECT_TRUE(folder_exists(folder_ / "hands\\alice"));
    EXPECT_TRUE(folder_exists(folder_ / "zt_results\\alice"));

    // Closing online asks first; Yes ends the program (and closes its log).
    HWND main = exe_.main_window(100);
    ASSERT_TRUE(main);
    EXPECT_TRUE(pump_until([&] { return IsWindowEnabled(main) != FALSE; }, 10000))
        << "the login's wait ended";
    // The leave was handled once the keep-alive sent after it is answered.
    EXPECT_TRUE(pump_until(
        [&] {
            Bytes r = server.recorded();
            return std::string(r.begin(), r.end()).find(std::string("\x0f" "p\x03" "A", 4)) !=
                   std::string::npos;
        },
        20000));
    PostMessageA(main, WM_CLOSE, 0, 0);
    HWND box = message_box();
    ASSERT_TRUE(box) << "no question before closing online";
    PostMessageA(box, WM_COMMAND, IDYES, 0);
    EXPECT_TRUE(ended(20000)) << "Corvane.exe did not end";
    write_file(done, "1");
    EXPECT_EQ("ok", server.result(30000));
    DeleteFileA(done.c_str());

    // All profiles asked for (no record cache), then the link is ready.
    EXPECT_EQ(std::string("\x19\x01", 3), after_profile_request(server.recorded()));

    std::string log = read_file(folder_ / "vrxlog.txt");
    for (const char *line : {"Welcome to Velmora alice! You are player 7.",
                             "zed (20) has logged in (3).", "bob (24) has logged in (3).",
                             "Prelogin complete", "zed(20) has logged off."})
        EXPECT_NE(std::string::npos, log.find(line)) << line;
}

// Catches: no box for a refusal (or the wrong text), the session left
// online (the server never sees the close), no way back to the LOGIN
// dialog, the refused password shown again.
TEST_F(CorvaneUsers, RefusedLoginShowsItsBoxAndReturnsToTheLoginDialog)
{
    ASSERT_GE(lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/",
                              "c"),
              0);
    char expected[1001] = "";
    lang_text("AE108", expected, sizeof expected);
    ASSERT_TRUE(expected[0]);
    WireServer server("exe_refused");
    ASSERT_TRUE(server.start("listen " + std::to_string(port_) + "\naccept 30000\nexpect " +
                                 kNotesRequest + " 20000\nsend 1f0200\nwait_close 20000\n",
                             60));
    start_and_log_in("alice", "wrong");
    HWND box = message_box();
    ASSERT_TRUE(box) << "no refusal box";
    std::string text;
    EnumChildWindows(box, collect_static_text, reinterpret_cast<LPARAM>(&text));
    EXPECT_EQ(std::string(expected), text);
    EXPECT_EQ("ok", server.result(30000)) << "the client ends the session";
    PostMessageA(box, WM_COMMAND, IDOK, 0);

    HWND dialog = login_dialog();
    ASSERT_TRUE(dialog) << "the LOGIN dialog comes again";
    char name[32] = "", password[32] = "";
    GetDlgItemTextA(dialog, 1135, name, sizeof name);
    GetDlgItemTextA(dialog, 1128, password, sizeof password);
    EXPECT_STREQ("alice", name);
    EXPECT_STREQ("", password) << "the refused password is not kept";
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(ended(20000)) << "Cancel ends the program";
}
