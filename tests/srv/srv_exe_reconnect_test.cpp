// A lost link through the real Corvane.exe: the user logs in through the
// LOGIN dialog, the scripted server resets the connection, and the program
// connects again by itself and sends the same login (name and password as
// the user typed them) without asking again.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/net/online_program.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

std::vector<std::string> login_frames(const Bytes &b)
{
    std::vector<std::string> logins;
    size_t i = 0;
    while (i + 2 <= b.size()) {
        size_t length = (size_t)(b[i] - 1) * 250 + (size_t)(b[i + 1] - 1);
        if (length < 2 || i + length > b.size())
            break;
        if (length > 2 && b[i + 2] == 3)
            logins.emplace_back((const char *)b.data() + i + 2, length - 2);
        i += length;
    }
    return logins;
}

BOOL CALLBACK collect_static_text(HWND child, LPARAM out)
{
    char cls[16] = "", text[512] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") == 0 && GetWindowTextA(child, text, sizeof text) > 0)
        *reinterpret_cast<std::string *>(out) += text;
    return TRUE;
}

// The text of a message box of the other process (its static control).
std::string box_text(HWND box)
{
    std::string text;
    EnumChildWindows(box, collect_static_text, reinterpret_cast<LPARAM>(&text));
    return text;
}

} // namespace

// Faults caught: a session end that wipes the stored password (the second
// login carries none), a reconnect that asks for the login again or shows
// the warning box for a first reset, a lost link that leaves the program
// offline, a second loss within 10 seconds reconnecting silently again.
TEST(CorvaneReconnect, ResetLinkLogsInAgainWithTheStoredLogin)
{
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    const int port = exe.port();
    std::string here(MAX_PATH, 0);
    here.resize(GetCurrentDirectoryA(MAX_PATH, &here[0]));
    const std::string notes = "0f740431323334370909504e00";
    WireServer server("exe_reconnect");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept 20000\nexpect " + notes +
                                 " 10000\nreset\naccept 20000\nexpect " + notes +
                                 " 20000\nwait_file exe_reconnect.go 40000\nreset\nsleep 500\n",
                             90));

    ASSERT_TRUE(exe.start());
    HWND dialog = exe.login_dialog(200);
    EXPECT_TRUE(dialog) << "no LOGIN dialog";
    if (dialog) {
        SendDlgItemMessageA(dialog, 1135, WM_SETTEXT, 0, (LPARAM) "alice");
        SendDlgItemMessageA(dialog, 1128, WM_SETTEXT, 0, (LPARAM) "secret");
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        EXPECT_TRUE(pump_until([&] { return login_frames(server.recorded()).size() >= 2; }, 40000))
            << "no second login after the reset";
        // No LOGIN dialog and no box came back: the reconnect was silent.
        EXPECT_FALSE(exe.window("#32770",
                                             "Log in to Corvane", 1))
            << "the LOGIN dialog came again";
        EXPECT_FALSE(exe.window("#32770", "Message", 1))
            << "a warning box came";
    }
    // A second reset within 10 seconds: the warning box, then the LOGIN
    // dialog again.
    write_file(here + "\\exe_reconnect.go", "1");
    HWND box = exe.window("#32770", "Message", 200);
    EXPECT_TRUE(box) << "no warning box after a second loss within 10 seconds";
    if (box) {
        std::string text = box_text(box);
        EXPECT_EQ(0u, text.find("Corvane lost its connection to the server (error ")) << text;
        RECT r;
        GetWindowRect(box, &r);
        test_capture_png(r, screenshot_folder() + "\\reconnect_box.png");
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(exe.window("#32770",
                                            "Log in to Corvane", 200))
            << "no LOGIN dialog after the box";
    }
    EXPECT_EQ("ok", server.result(30000));
    std::vector<std::string> logins = login_frames(server.recorded());
    ASSERT_EQ(2u, logins.size());
    EXPECT_NE(std::string::npos, logins[0].find(std::string("1121111\x01secret") + '\0'));
    EXPECT_EQ(logins[0], logins[1]) << "the second login is not the first one again";
    EXPECT_NE(999u, exe.terminate()) << "Corvane.exe did not end";
    DeleteFileA((here + "\\exe_reconnect.go").c_str());
}
