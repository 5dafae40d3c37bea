// The screen capture through the real "New Deal Window": WM_COMMAND 40179
// writes "capture.bmp" in the program folder from the painter's back
// bitmap; nothing before the first paint; no file left by a failed write.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "core/app_globals.h"
#include "core/tbl_commands.h"
#include "paint/paint_frame.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"

namespace {

std::vector<uint8_t> read_all(const std::string &path)
{
    std::vector<uint8_t> bytes;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    uint8_t buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(f);
    return bytes;
}

uint32_t u32(const std::vector<uint8_t> &b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

bool file_exists(const std::string &path)
{
    const DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL fail_after_first_block(HANDLE file, const void *data, DWORD size)
{
    static int calls;
    DWORD written = 0;
    if (++calls % 2 == 1)
        return WriteFile(file, data, size, &written, nullptr);
    return FALSE; // the disk is full after the file header
}

class Capture : public ::testing::Test {
protected:
    void SetUp() override
    {
        snprintf(saved_folder, sizeof saved_folder, "%s", g_app_folder);
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder.path().c_str());
        ASSERT_EQ(1, app_register_classes(GetModuleHandleA(nullptr)));
        ASSERT_EQ(1, tbl_create_main_window());
        path = folder / "capture.bmp";
    }
    void TearDown() override
    {
        g_tbl_capture_writer = saved_writer;
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
        snprintf(g_app_folder, sizeof g_app_folder, "%s", saved_folder);
    }
    void capture()
    {
        SendMessageA(g_tbl_main_window, WM_COMMAND, MAKEWPARAM(CMD_SCREEN_CAPTURE, 0), 0);
    }
    void paint_once()
    {
        ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
        InvalidateRect(g_tbl_main_window, nullptr, FALSE);
        UpdateWindow(g_tbl_main_window);
    }
    TempFolder folder;
    std::string path;
    char saved_folder[MAX_PATH];
    BOOL (*saved_writer)(HANDLE, const void *, DWORD) = g_tbl_capture_writer;
};

// Catches: a file with no picture written before the table was painted.
TEST_F(Capture, NothingBeforeTheFirstPaint)
{
    ASSERT_EQ(nullptr, g_tbl_offscreen_bitmap);
    capture();
    EXPECT_FALSE(file_exists(path));
}

// Catches: a file that is no valid BMP (signature, sizes, offset 54,
// compression), a picture of another size or with other pixels than the
// back bitmap, a capture written to the current folder, and an old file
// kept (or grown into) by the next capture.
TEST_F(Capture, WritesTheBackBitmapAsABmp)
{
    paint_once();
    ASSERT_NE(nullptr, g_tbl_offscreen_bitmap);
    {
        FILE *old = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, old);
        std::vector<char> junk(8 << 20, 'x'); // larger than any table picture
        fwrite(junk.data(), 1, junk.size(), old);
        fclose(old);
    }
    capture();
    const std::vector<uint8_t> b = read_all(path);
    ASSERT_GE(b.size(), 54u);

    DIBSECTION back = {};
    ASSERT_EQ((int)sizeof back, GetObjectA(g_tbl_offscreen_bitmap, sizeof back, &back));
    const int width = back.dsBm.bmWidth, height = back.dsBm.bmHeight,
              bits = back.dsBm.bmBitsPixel;
    const uint32_t stride = (uint32_t)((width * bits + 31) / 32 * 4);

    EXPECT_EQ('B', b[0]);
    EXPECT_EQ('M', b[1]);
    EXPECT_EQ(b.size(), u32(b, 2)) << "file size field";
    EXPECT_EQ(0u, u32(b, 6)) << "reserved";
    EXPECT_EQ(54u, u32(b, 10)) << "pixel offset";
    EXPECT_EQ(40u, u32(b, 14));
    EXPECT_EQ((uint32_t)width, u32(b, 18));
    EXPECT_EQ((uint32_t)height, u32(b, 22)) << "positive: bottom-up";
    EXPECT_EQ(bits, b[28] | b[29] << 8);
    EXPECT_EQ(0u, u32(b, 30)) << "BI_RGB";
    EXPECT_EQ(stride * height, u32(b, 34)) << "image size";
    ASSERT_EQ(54u + stride * height, b.size());
    // The back bitmap is a bottom-up DIB section: its bits are the file's.
    ASSERT_NE(nullptr, back.dsBm.bmBits);
    GdiFlush();
    EXPECT_EQ(0, memcmp(back.dsBm.bmBits, b.data() + 54, stride * height)) << "pixels";
}

// Catches: a half-written "capture.bmp" left behind when a write fails.
TEST_F(Capture, FailedWriteLeavesNoFile)
{
    paint_once();
    ASSERT_NE(nullptr, g_tbl_offscreen_bitmap);
    g_tbl_capture_writer = fail_after_first_block;
    capture();
    EXPECT_FALSE(file_exists(path));
    // A folder of that name: the file cannot be created; nothing else appears.
    g_tbl_capture_writer = saved_writer;
    ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
    capture();
    EXPECT_FALSE(file_exists(path));
    RemoveDirectoryA(path.c_str());
}

} // namespace
