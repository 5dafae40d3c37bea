// The colour scheme in the real Corvane.exe: the colours a user keeps in the
// profiles folder are the ones the table is painted with. A saved login of
// the older layout names the profile; the profile turns the felt off, so the
// table's background is the DEAL colour. Three starts: the colour-defaults
// file alone (the first start also writes the "Default_Settings" profile),
// then the profile's own DEAL colour over it, then a legacy colour file
// imported at start-up over both.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/colors/color_lists.h"
#include "tests/login/login_legacy.h"
#include "tests/support/screenshot.h"

namespace {

using namespace color_lists;

// The share of the window's client area, read from the screen, that is
// exactly the colour.
double share_of(HWND window, COLORREF colour)
{
    const TestPixels shot = test_client_pixels(window);
    if (shot.width() == 0 || shot.height() == 0)
        return 0;
    long n = 0;
    for (int y = 0; y < shot.height(); y++)
        for (int x = 0; x < shot.width(); x++)
            n += shot.at(x, y) == colour;
    return (double)n / ((double)shot.width() * shot.height());
}

class ColorsExe : public ::testing::Test {
protected:
    void SetUp() override
    {
        copy_program_into(folder_.path());
        CreateDirectoryA((folder_ / "profiles").c_str(), nullptr);
        CreateDirectoryA((folder_ / "samples").c_str(), nullptr);
        CopyFileA((bin_folder() + "\\samples\\corvane_first_deal.lin").c_str(),
                  (folder_ / "samples\\corvane_first_deal.lin").c_str(), FALSE);
    }
    void TearDown() override { stop(); }
    // Starts the program on the sample deal (so no LOGIN dialog covers the
    // table) and waits for its main window.
    HWND start()
    {
        std::string line = "\"" + (folder_ / "Corvane.exe") + "\" samples\\corvane_first_deal.lin";
        std::vector<char> cmd(line.begin(), line.end());
        cmd.push_back(0);
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder_.path().c_str(),
                            &si, &process_))
            return nullptr;
        return wait_for_process_window(process_.hProcess, process_.dwProcessId, "New Deal Window", nullptr,
                                       300);
    }
    // Waits (8 seconds at most) until most of the client area is colour;
    // the window is raised and repainted before each read.
    double wait_for_background(HWND window, COLORREF colour)
    {
        double share = 0;
        for (DWORD start = GetTickCount(); GetTickCount() - start < 8000; Sleep(50)) {
            SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            share = share_of(window, colour);
            if (share > 0.3)
                break;
        }
        return share;
    }
    void stop()
    {
        if (!process_.hProcess)
            return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            HWND window = wait_for_process_window(process_.hProcess, process_.dwProcessId, "New Deal Window",
                                                  nullptr, 1);
            if (window)
                PostMessageA(window, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(process_.hProcess, 30000) != WAIT_OBJECT_0)
                TerminateProcess(process_.hProcess, 1);
        }
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
        process_ = {};
    }
    TempFolder folder_;
    PROCESS_INFORMATION process_ = {};
};

} // namespace

// Faults: the colour-defaults file not read at start-up; the first start
// not writing the "Default_Settings" profile with every colour key; the profile's
// colours not loaded with the saved login's profile, or loaded but not made
// into the brush the table is painted with; the legacy colour file not
// imported after the profile, or its marker left behind.
TEST_F(ColorsExe, TheProfilesColoursPaintTheTable)
{
    ScreenLock screen_lock;
    const COLORREF from_defaults = RGB(200, 40, 160), from_profile = RGB(30, 90, 150),
                   from_legacy = RGB(20, 120, 220);
    write_file(folder_ / "profiles\\oprofile.vrx", legacy_login_bytes("tester", "pw"));
    write_file(folder_ / "profiles\\VRX_color_defaults.ini",
               "[BACKGROUND_COLORS]\r\nDEAL_RED=200\r\nDEAL_GREEN=40\r\nDEAL_BLUE=160\r\n");
    const std::string profile = folder_ / "profiles\\VRX_tester.ini";
    write_file(profile, "[INTERFACE]\r\nFELT_TABLE=0\r\n");
    const std::string shots = screenshot_folder();

    HWND window = start();
    ASSERT_NE(nullptr, window);
    EXPECT_LT(0.3, wait_for_background(window, from_defaults)) << "the colour-defaults file's DEAL";
    stop();
    // The first start wrote the "Default_Settings" profile with every colour
    // key (money bridge is not offered offline) at the colours it started
    // with: the built-in ones and the defaults file's DEAL.
    const std::string first = folder_ / "profiles\\VRX_Default_Settings.ini";
    const std::string text = read_file(first);
    EXPECT_EQ(keys_of_items(without(k_background_order, "MONEY_BRIDGE")), keys_of_section(text, "BACKGROUND_COLORS"));
    EXPECT_EQ(keys_of_items(without(k_foreground_order, "MONEY_BRIDGE")), keys_of_section(text, "FOREGROUND_COLORS"));
    char value[16];
    GetPrivateProfileStringA("BACKGROUND_COLORS", "DEAL_GREEN", "", value, sizeof value, first.c_str());
    EXPECT_STREQ("40", value);
    GetPrivateProfileStringA("FOREGROUND_COLORS", "WHOSE_TURN_RED", "", value, sizeof value, first.c_str());
    EXPECT_STREQ("224", value);

    WritePrivateProfileStringA("BACKGROUND_COLORS", "DEAL_RED", "30", profile.c_str());
    WritePrivateProfileStringA("BACKGROUND_COLORS", "DEAL_GREEN", "90", profile.c_str());
    WritePrivateProfileStringA("BACKGROUND_COLORS", "DEAL_BLUE", "150", profile.c_str());
    window = start();
    ASSERT_NE(nullptr, window);
    EXPECT_LT(0.3, wait_for_background(window, from_profile)) << "the profile's DEAL";
    EXPECT_TRUE(test_capture_png([&] {
        RECT r;
        GetWindowRect(window, &r);
        return r;
    }(), shots + "\\profile_deal_colour.png"));
    stop();

    // The legacy file: DEAL is its first colour; the marker "ncolor" in the
    // program folder makes start-up import it.
    std::string legacy = {(char)20, (char)120, (char)220};
    legacy.resize(27, (char)255);
    write_file(folder_ / "profiles\\ncolor", legacy);
    write_file(folder_ / "ncolor", "");
    window = start();
    ASSERT_NE(nullptr, window);
    EXPECT_LT(0.3, wait_for_background(window, from_legacy)) << "the legacy colour file's DEAL";
    EXPECT_FALSE(file_exists(folder_ / "ncolor")) << "the marker is deleted";
    EXPECT_TRUE(file_exists(folder_ / "profiles\\ncolor")) << "the import leaves the file";
    stop();
}
