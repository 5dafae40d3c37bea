// A lost link through the real Corvane.exe: the user logs in through the
// LOGIN dialog, the scripted server resets the connection, and the program
// connects again by itself and sends the same login (name and password as
// the user typed them) without asking again.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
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

} // namespace

// Faults caught: a session end that wipes the stored password (the second
// login carries none), a reconnect that asks for the login again or shows
// the warning box for a first reset, a lost link that leaves the program
// offline.
TEST(CorvaneReconnect, ResetLinkLogsInAgainWithTheStoredLogin)
{
    TempFolder folder;
    CopyFileA((bin_folder() + "\\Corvane.exe").c_str(), (folder / "Corvane.exe").c_str(), FALSE);
    copy_folder(source_languages_folder(), folder / "languages");
    int port = free_loopback_port();
    write_file(folder / "vrxver.ini", "[NETWORK]\r\nServerHostName1=127.0.0.1\r\nServerPort1=" +
                                          std::to_string(port) + "\r\n");
    std::string here(MAX_PATH, 0);
    here.resize(GetCurrentDirectoryA(MAX_PATH, &here[0]));
    const std::string notes = "0f740431323334370909504e00";
    WireServer server("exe_reconnect");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept 20000\nexpect " + notes +
                                 " 10000\nreset\naccept 20000\nexpect " + notes +
                                 " 20000\nwait_file exe_reconnect.go 40000\nclose\n",
                             90));

    std::string line = "\"" + (folder / "Corvane.exe") + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    std::vector<char> cmd(line.begin(), line.end());
    cmd.push_back(0);
    ASSERT_TRUE(CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               folder.path().c_str(), &si, &pi));
    HWND dialog =
        wait_for_process_window(pi.hProcess, pi.dwProcessId, "#32770", "Log in to Corvane", 200);
    EXPECT_TRUE(dialog) << "no LOGIN dialog";
    if (dialog) {
        SendDlgItemMessageA(dialog, 1135, WM_SETTEXT, 0, (LPARAM) "alice");
        SendDlgItemMessageA(dialog, 1128, WM_SETTEXT, 0, (LPARAM) "secret");
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        EXPECT_TRUE(pump_until([&] { return login_frames(server.recorded()).size() >= 2; }, 40000))
            << "no second login after the reset";
        // No LOGIN dialog and no box came back: the reconnect was silent.
        EXPECT_FALSE(wait_for_process_window(pi.hProcess, pi.dwProcessId, "#32770",
                                             "Log in to Corvane", 1))
            << "the LOGIN dialog came again";
        EXPECT_FALSE(wait_for_process_window(pi.hProcess, pi.dwProcessId, "#32770", "Message", 1))
            << "a warning box came";
    }
    write_file(here + "\\exe_reconnect.go", "1");
    EXPECT_EQ("ok", server.result(30000));
    std::vector<std::string> logins = login_frames(server.recorded());
    ASSERT_EQ(2u, logins.size());
    EXPECT_NE(std::string::npos, logins[0].find(std::string("1121111\x01secret") + '\0'));
    EXPECT_EQ(logins[0], logins[1]) << "the second login is not the first one again";
    TerminateProcess(pi.hProcess, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 10000)) << "Corvane.exe did not end";
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    DeleteFileA((here + "\\exe_reconnect.go").c_str());
}
