// The login end to end: the real Corvane.exe against the scripted server on
// loopback. The LOGIN dialog is found and filled with window messages from
// this process, as a user's typing would; the server must receive the login
// burst, and the waiting window stands over the main window meanwhile.
// Screenshots of both go to the bin folder's "screenshots".
#include <winsock2.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "tests/support/screenshot.h"
#include "tests/app/app_test_util.h"
#include "tests/net/online_program.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

BOOL CALLBACK child_needs_paint(HWND child, LPARAM found)
{
    if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE))
        *reinterpret_cast<bool *>(found) = true;
    return TRUE;
}

// True once the other process has painted the window and its controls: no
// visible part waits for WM_PAINT any more, and a message sent afterwards
// came back (so the last paint handler has returned). False after ms.
bool wait_until_painted(HWND window, DWORD ms)
{
    return pump_until(
        [&] {
            bool pending = GetUpdateRect(window, nullptr, FALSE) != FALSE;
            EnumChildWindows(window, child_needs_paint, reinterpret_cast<LPARAM>(&pending));
            DWORD_PTR ignored;
            return !pending && SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &ignored);
        },
        ms);
}

} // namespace

TEST(CorvaneLogin, DialogThenWaitingWindowThenLoginBurst)
{
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    const int port = exe.port();
    std::string shots = screenshot_folder();

    std::string here(MAX_PATH, 0);
    here.resize(GetCurrentDirectoryA(MAX_PATH, &here[0]));
    WireServer server("exe_login");
    // The notes request is the burst's last message; then the server waits
    // for this test to look at the waiting window.
    ASSERT_TRUE(server.start("listen " + std::to_string(port) +
                             "\naccept 20000\nexpect 0f740431323334370909504e00 10000\n"
                             "wait_file exe_login.shot 40000\nclose\n",
                             60));

    ASSERT_TRUE(exe.start());
    HWND dialog = exe.login_dialog(200);
    EXPECT_TRUE(dialog) << "no LOGIN dialog";
    if (dialog) {
        EXPECT_TRUE(wait_until_painted(dialog, 5000)) << "the LOGIN dialog was not painted";
        RECT r;
        GetWindowRect(dialog, &r);
        EXPECT_TRUE(test_capture_png(r, shots + "\\login_dialog.png"));
        SendDlgItemMessageA(dialog, 1135, WM_SETTEXT, 0, (LPARAM) "  alice");
        SendDlgItemMessageA(dialog, 1128, WM_SETTEXT, 0, (LPARAM) "secret");
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        HWND main =
            exe.window("New Deal Window", nullptr, 200);
        EXPECT_TRUE(main);
        HWND waiting = exe.window("#32770", "", 200);
        EXPECT_TRUE(waiting) << "no waiting window";
        if (main && waiting) {
            EXPECT_TRUE(pump_until([&] { return !IsWindowEnabled(main); }, 5000))
                << "the waiting window disables the main window";
            EXPECT_TRUE(wait_until_painted(main, 5000)) << "the main window was not painted";
            EXPECT_TRUE(wait_until_painted(waiting, 5000)) << "the waiting window was not painted";
            RECT r2;
            GetWindowRect(main, &r2);
            EXPECT_TRUE(test_capture_png(r2, shots + "\\login_waiting.png"));
        }
    }
    write_file(here + "\\exe_login.shot", "1");
    EXPECT_EQ("ok", server.result(20000));
    Bytes rec = server.recorded();
    std::string text(rec.begin(), rec.end());
    EXPECT_NE(std::string::npos, text.find(std::string("\x03" "alice\t"))) << "login message";
    EXPECT_NE(std::string::npos, text.find("1121111\x01secret")) << "password as the protocol sends it";
    EXPECT_NE(999u, exe.terminate()) << "Corvane.exe did not end";
    DeleteFileA((here + "\\exe_login.shot").c_str());
}
