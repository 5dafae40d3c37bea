// The profile through the real Corvane.exe: a remembered user's profile is
// written at exit, and options changed in its ini file (ones the program's
// pages do not offer yet) shape the next start's window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"

namespace {

class Exe {
public:
    Exe(const std::string &folder, const std::string &arguments)
    {
        std::string line = "\"" + folder + "\\Corvane.exe\" " + arguments;
        std::vector<char> cmd(line.begin(), line.end());
        cmd.push_back(0);
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        started_ = CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  folder.c_str(), &si, &pi_) != FALSE;
    }
    ~Exe()
    {
        if (!started_)
            return;
        if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(pi_.hProcess, 1);
        CloseHandle(pi_.hProcess);
        CloseHandle(pi_.hThread);
    }
    HWND main_window()
    {
        return started_ ? wait_for_process_window(pi_.hProcess, pi_.dwProcessId, "New Deal Window",
                                                  nullptr, 300)
                        : nullptr;
    }
    // Closes the window as a user would and waits for the orderly exit.
    DWORD close(HWND window)
    {
        PostMessageA(window, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(pi_.hProcess, 30000) != WAIT_OBJECT_0)
            return 999;
        DWORD code = 998;
        GetExitCodeProcess(pi_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION pi_ = {};
    bool started_ = false;
};

// Waits (8 seconds at most) until the window is on top and its client area
// is painted where the felt shows (not the black of an unpainted screen),
// then saves the window's picture for a person to see.
bool capture_when_painted(HWND window, const std::string &name)
{
    RECT r;
    GetWindowRect(window, &r);
    DWORD start = GetTickCount();
    for (;;) {
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT client;
        GetClientRect(window, &client);
        POINT felt = {client.right / 2, 160}; // between North's hand and the trick
        ClientToScreen(window, &felt);
        RECT spot = {felt.x, felt.y, felt.x + 1, felt.y + 1};
        HDC screen = GetDC(nullptr);
        COLORREF pixel = TestPixels::of_dc(screen, spot).at(0, 0);
        ReleaseDC(nullptr, screen);
        if (pixel != RGB(0, 0, 0) && pixel != CLR_INVALID)
            break;
        if (GetTickCount() - start > 8000)
            return false;
        Sleep(50); // the poll interval
    }
    return test_capture_png(r, screenshot_folder() + "\\" + name);
}

std::string ini_value(const std::string &path, const char *section, const char *key)
{
    char value[64];
    GetPrivateProfileStringA(section, key, "(none)", value, sizeof value, path.c_str());
    return value;
}

} // namespace

// Faults caught: start-up not loading the remembered user's profile, the
// window's place or layout not taken from it, the exit not saving the
// profile (or saving it without the keys of every save).
TEST(ProfileExe, OptionsChangedInTheIniShapeTheNextStart)
{
    TempFolder folder;
    ASSERT_TRUE(copy_program_into(folder.path()));
    write_file(folder / "sample.lin", read_file("Z:" CORVANE_SOURCE_DIR "/tests/fixtures/sample.lin"));
    CreateDirectoryA((folder / "profiles").c_str(), nullptr);
    // A remembered user (the password block empty) whose profile has no file yet.
    write_file(folder / "profiles\\oprofile.vrx", std::string("CVL1tester\x01"));
    const std::string profile = folder / "profiles\\VRX_tester.ini";
    ScreenLock screen_lock;

    // First start: the defaults of this 1280 by 1024 screen, the wide layout.
    {
        Exe exe(folder.path(), "sample.lin");
        HWND window = exe.main_window();
        ASSERT_NE(nullptr, window);
        RECT r;
        GetWindowRect(window, &r);
        EXPECT_EQ(1024, r.right - r.left);
        EXPECT_EQ(0, r.left);
        EXPECT_EQ(0, r.top);
        EXPECT_TRUE(capture_when_painted(window, "profile_default_window.png"));
        EXPECT_EQ(0u, exe.close(window));
    }
    ASSERT_TRUE(file_exists(profile)) << "the exit did not save the profile";
    EXPECT_EQ("1", ini_value(profile, "INTERFACE", "WIDE_CLIENT"));
    EXPECT_EQ("190", ini_value(profile, "TOVO", "PLAY_SPEED"));

    // The user edits the file: the narrow layout, a window away from the corner.
    WritePrivateProfileStringA("INTERFACE", "WIDE_CLIENT", "0", profile.c_str());
    WritePrivateProfileStringA("INTERFACE", "WINDOW_LEFT", "40", profile.c_str());
    WritePrivateProfileStringA("INTERFACE", "WINDOW_TOP", "30", profile.c_str());

    {
        Exe exe(folder.path(), "sample.lin");
        HWND window = exe.main_window();
        ASSERT_NE(nullptr, window);
        RECT r;
        GetWindowRect(window, &r);
        EXPECT_EQ(800, r.right - r.left);
        EXPECT_EQ(40, r.left);
        EXPECT_EQ(30, r.top);
        EXPECT_TRUE(capture_when_painted(window, "profile_narrow_window.png"));
        EXPECT_EQ(0u, exe.close(window));
    }
    EXPECT_EQ("40", ini_value(profile, "INTERFACE", "WINDOW_LEFT"));
    EXPECT_EQ("0", ini_value(profile, "INTERFACE", "WIDE_CLIENT"));
}
