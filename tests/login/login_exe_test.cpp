// The saved login through the real Corvane.exe against the scripted server.
// First start: an older saved login in the program folder fills the LOGIN
// dialog and is at once replaced by the protected layout; a new login typed
// with "Remember password" is saved when the server accepts it. Second
// start: the dialog comes filled from the protected file, OK alone logs in
// with the remembered password, and an accepted login with the box
// unticked deletes the file. The password is never on disk in clear.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/login/login_legacy.h"
#include "tests/net/wire_server.h"
#include "tests/support/screenshot.h"

namespace {

// The login burst's last message: the notes request.
const char kBurstEnd[] = "0f740431323334370909504e00";

std::string control_text(HWND dialog, int id)
{
    char text[64] = "";
    SendDlgItemMessageA(dialog, id, WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

class Corvane {
public:
    Corvane(const std::string &folder)
    {
        std::string line = "\"" + folder + "\\Corvane.exe\"";
        std::vector<char> cmd(line.begin(), line.end());
        cmd.push_back(0);
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        started_ = CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  folder.c_str(), &si, &pi_) != FALSE;
    }
    ~Corvane()
    {
        if (!started_)
            return;
        TerminateProcess(pi_.hProcess, 0);
        WaitForSingleObject(pi_.hProcess, 10000);
        CloseHandle(pi_.hProcess);
        CloseHandle(pi_.hThread);
    }
    bool started() const { return started_; }
    HWND login_dialog()
    {
        return wait_for_process_window(pi_.hProcess, pi_.dwProcessId, "#32770", "Log in to Corvane",
                                       200);
    }

private:
    PROCESS_INFORMATION pi_ = {};
    bool started_ = false;
};

// The saved login file's bytes as they are on disk now.
bool file_starts_with(const std::string &path, const std::string &head)
{
    return file_exists(path) && read_file(path).compare(0, head.size(), head) == 0;
}

} // namespace

// Faults: the saved login not read at start-up, or read from the current
// folder; the box not ticked by it; the older file left on disk; an
// accepted login not saving the name and password typed; the saved
// password not given back by the protected file (OK alone must send it);
// an unticked box at an accepted login keeping the file.
TEST(CorvaneSavedLogin, FilledFromTheFileSavedWhenAcceptedDeletedWhenUnticked)
{
    TempFolder folder;
    ASSERT_TRUE(copy_program_into(folder.path()));
    CreateDirectoryA((folder / "profiles").c_str(), nullptr);
    const std::string saved = folder / "profiles\\oprofile.vrx";
    const std::string legacy = legacy_login_bytes("alice", "s3cr3t");
    write_file(saved, legacy);
    std::string here(MAX_PATH, 0);
    here.resize(GetCurrentDirectoryA(MAX_PATH, &here[0]));
    const std::string shots = screenshot_folder();

    // First start: the older file fills the dialog; a new login is typed.
    {
        int port = free_loopback_port();
        write_file(folder / "vrxver.ini", "[NETWORK]\r\nServerHostName1=127.0.0.1\r\nServerPort1=" +
                                              std::to_string(port) + "\r\n");
        WireServer server("saved_login_1");
        ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept 20000\nexpect " +
                                 kBurstEnd + " 10000\nsend 1f01\n"
                                 "wait_file saved_login_1.seen 40000\nclose\n",
                                 60));
        Corvane exe(folder.path());
        ASSERT_TRUE(exe.started());
        HWND dialog = exe.login_dialog();
        ASSERT_TRUE(dialog) << "no LOGIN dialog";
        EXPECT_EQ("alice", control_text(dialog, 1135));
        EXPECT_EQ(BST_CHECKED, SendDlgItemMessageA(dialog, 1132, BM_GETCHECK, 0, 0));
        const std::string now = read_file(saved);
        EXPECT_EQ(std::string("CVL1alice\x01"), now.substr(0, 10)) << "not replaced at start-up";
        EXPECT_EQ(std::string::npos, now.find("s3cr3t"));
        EXPECT_EQ(std::string::npos, now.find(legacy.substr(12))) << "older pairs left";
        RECT r;
        GetWindowRect(dialog, &r);
        EXPECT_TRUE(test_capture_png(r, shots + "\\login_saved_dialog.png"));

        SendDlgItemMessageA(dialog, 1135, WM_SETTEXT, 0, (LPARAM) "bob");
        SendDlgItemMessageA(dialog, 1128, WM_SETTEXT, 0, (LPARAM) "hunter22");
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        EXPECT_TRUE(pump_until([&] { return file_starts_with(saved, "CVL1bob\x01"); }, 20000))
            << "the accepted login was not saved";
        write_file(here + "\\saved_login_1.seen", "1");
        EXPECT_EQ("ok", server.result(20000));
        std::vector<uint8_t> rec = server.recorded();
        std::string sent(rec.begin(), rec.end());
        EXPECT_NE(std::string::npos, sent.find(std::string("1121111\x01hunter22\0", 17)));
        EXPECT_EQ(std::string::npos, read_file(saved).find("hunter22"));
        DeleteFileA((here + "\\saved_login_1.seen").c_str());
    }

    // Second start: filled from the protected file; OK alone logs in with
    // the remembered password; unticked, the accepted login deletes the file.
    {
        int port = free_loopback_port();
        write_file(folder / "vrxver.ini", "[NETWORK]\r\nServerHostName1=127.0.0.1\r\nServerPort1=" +
                                              std::to_string(port) + "\r\n");
        WireServer server("saved_login_2");
        ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept 20000\nexpect " +
                                 kBurstEnd + " 10000\nsend 1f01\n"
                                 "wait_file saved_login_2.seen 40000\nclose\n",
                                 60));
        Corvane exe(folder.path());
        ASSERT_TRUE(exe.started());
        HWND dialog = exe.login_dialog();
        ASSERT_TRUE(dialog) << "no LOGIN dialog";
        EXPECT_EQ("bob", control_text(dialog, 1135));
        EXPECT_EQ(BST_CHECKED, SendDlgItemMessageA(dialog, 1132, BM_GETCHECK, 0, 0));
        SendDlgItemMessageA(dialog, 1132, BM_SETCHECK, BST_UNCHECKED, 0);
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        EXPECT_TRUE(pump_until([&] { return !file_exists(saved); }, 20000))
            << "the unticked login was not deleted";
        write_file(here + "\\saved_login_2.seen", "1");
        EXPECT_EQ("ok", server.result(20000));
        std::vector<uint8_t> rec = server.recorded();
        std::string sent(rec.begin(), rec.end());
        EXPECT_NE(std::string::npos, sent.find(std::string("\x03" "bob\t")));
        EXPECT_NE(std::string::npos, sent.find(std::string("1121111\x01hunter22\0", 17)))
            << "the remembered password was not sent";
        DeleteFileA((here + "\\saved_login_2.seen").c_str());
    }
}
