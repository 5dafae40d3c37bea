// Dispamo.dll loaded the way outside software loads it: by name, its one
// export looked up undecorated, run on the test display.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tests/app/app_test_util.h"

namespace {

typedef const char *(__stdcall *DispamoFn)(const char *);

struct Mode {
    DWORD width, height, bits, flags, hz;
};

Mode current_mode()
{
    DEVMODEA dm;
    ZeroMemory(&dm, sizeof dm);
    dm.dmSize = sizeof dm;
    EXPECT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &dm));
    return {dm.dmPelsWidth, dm.dmPelsHeight, dm.dmBitsPerPel, dm.dmDisplayFlags, dm.dmDisplayFrequency};
}

// Whether the display offers a resolution. Xvfb offers only the one it was
// started with, so there every change request fails and the mode stays.
bool mode_offered(DWORD width, DWORD height)
{
    DEVMODEA dm;
    ZeroMemory(&dm, sizeof dm);
    dm.dmSize = sizeof dm;
    for (DWORD i = 0; EnumDisplaySettingsA(nullptr, i, &dm); i++)
        if (dm.dmPelsWidth == width && dm.dmPelsHeight == height)
            return true;
    return false;
}

std::string mode_text(const Mode &m)
{
    char buf[128];
    snprintf(buf, sizeof buf, "%d,%d,%d,%d,%d", (int)m.width, (int)m.height, (int)m.bits,
             (int)m.flags, (int)m.hz);
    return buf;
}

class DispamoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen_lock_ = std::make_unique<ScreenLock>();
        dll_ = LoadLibraryA("Dispamo.dll");
        ASSERT_NE(dll_, nullptr);
        fn_ = (DispamoFn)(void *)GetProcAddress(dll_, "Dispamo");
        ASSERT_NE(fn_, nullptr);
        start_ = current_mode();
    }
    void TearDown() override
    {
        // Leave the display as the test found it.
        if (fn_ != nullptr)
            fn_(mode_text(start_).c_str());
        if (dll_ != nullptr)
            FreeLibrary(dll_);
    }
    std::unique_ptr<ScreenLock> screen_lock_; // taken first, let go last
    HMODULE dll_ = nullptr;
    DispamoFn fn_ = nullptr;
    Mode start_{};
};

} // namespace

TEST_F(DispamoTest, EmptyRequestReportsAndChangesNothing)
{
    const char *text = fn_("");
    EXPECT_EQ(std::string(text), mode_text(start_));
    EXPECT_EQ(mode_text(current_mode()), mode_text(start_));
    // A null request is treated as empty, not dereferenced.
    EXPECT_EQ(std::string(fn_(nullptr)), mode_text(start_));
    // Each call returns the same library-owned buffer.
    EXPECT_EQ(fn_(""), text);
}

TEST_F(DispamoTest, ChangeReturnsTheModeFromBefore)
{
    struct Case {
        const char *request;
        DWORD width, height; // the resolution asked for (0: keep the current one)
    } cases[] = {
        {"1024,768", 1024, 768},
        {"800,600,8,0,60", 800, 600},
        {"no numbers", 0, 0},
        {"640", 640, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request);
        Mode before = current_mode();
        EXPECT_EQ(std::string(fn_(c.request)), mode_text(before));
        Mode after = current_mode();
        DWORD w = c.width ? c.width : before.width, h = c.height ? c.height : before.height;
        if (mode_offered(w, h)) {
            EXPECT_EQ(after.width, w);
            EXPECT_EQ(after.height, h);
        } else {
            // A failed change leaves the display as it was.
            EXPECT_EQ(mode_text(after), mode_text(before));
        }
        // Only the resolution may change: depth and frequency are never applied.
        EXPECT_EQ(after.bits, before.bits);
        EXPECT_EQ(after.hz, before.hz);
        // A report now names whatever mode is in force.
        EXPECT_EQ(std::string(fn_("")), mode_text(after));
    }
}
