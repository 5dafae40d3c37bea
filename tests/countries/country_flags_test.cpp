// The country list and its flag pictures loaded by the real loader under
// Wine: from the program folder's "flags" folder, into picture slot
// 100 + index, with the header check; and freed at shutdown.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "movie/deal_pictures.h"
#include "settings/cfg_countries.h"
#include "tests/app/app_test_util.h"
#include "tests/support/test_bitmap_file.h"

namespace {

// A 16-colour picture of one colour: every pixel uses colour table entry 1.
std::string flag_file(int width, int height, COLORREF colour, int compression = 0)
{
    return test_flag_bitmap_file(width, height, colour, colour, (uint32_t)compression);
}

// The flag picture of country n, null when its slot is empty.
const DealPicture *flag_picture(int n)
{
    const DealPicture &p = g_deal_flag_pictures[n];
    return p.bitmap ? &p : nullptr;
}

// The colour of the picture's top-left pixel as it was loaded.
COLORREF corner_colour(const DealPicture *p)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, p->bitmap);
    COLORREF c = GetPixel(dc, 0, 0);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

struct SavedFolder {
    std::string folder = g_app_folder;
    ~SavedFolder() { snprintf(g_app_folder, sizeof g_app_folder, "%s", folder.c_str()); }
};

} // namespace

// Faults: the list or a flag read from the current folder instead of the
// program folder; a flag in the wrong slot or a picture other than its own
// (wrong colour table or pixels); a file failing the header check, a
// missing file or a name leaving the folder loading anything, or dropping
// its country; the final copy's slot left empty; pictures not deleted when
// freed (the old handles still valid).
TEST(CountryFlags, LoadFromTheProgramFolderIntoTheirSlotsAndFree)
{
    SavedFolder saved;
    TempFolder program, elsewhere;
    CreateDirectoryA((program / "flags").c_str(), nullptr);
    write_file(program / "flags\\countries.txt",
               "Red|red.bmp\r\nPacked|packed.bmp\r\nMissing|none.bmp\r\nEscape|..\\red.bmp\r\n"
               "Blue|blue.bmp\r\n");
    write_file(program / "flags\\red.bmp", flag_file(8, 6, RGB(255, 0, 0)));
    write_file(program / "flags\\packed.bmp", flag_file(8, 6, RGB(0, 255, 0), BI_RLE4));
    write_file(program / "flags\\blue.bmp", flag_file(10, 4, RGB(0, 0, 255)));
    write_file(program / "red.bmp", flag_file(8, 6, RGB(0, 255, 0)));
    // The current folder holds another list that must not be read.
    CreateDirectoryA((elsewhere / "flags").c_str(), nullptr);
    write_file(elsewhere / "flags\\countries.txt", "Wrong|red.bmp\r\n");
    write_file(elsewhere / "flags\\red.bmp", flag_file(8, 6, RGB(0, 255, 0)));
    char here[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, here);
    SetCurrentDirectoryA(elsewhere.path().c_str());
    snprintf(g_app_folder, sizeof g_app_folder, "%s", program.path().c_str());

    cfg_load_countries();
    SetCurrentDirectoryA(here);

    ASSERT_EQ(6, g_cfg_country_count);
    const char *names[] = {"Red", "Packed", "Missing", "Escape", "Blue", "Blue"};
    for (int i = 0; i < 6; i++)
        EXPECT_STREQ(names[i], g_cfg_country_names[i]) << i;
    struct Slot {
        int index;
        int width, height; // 0: no picture
        COLORREF colour;
    } slots[] = {
        {0, 8, 6, RGB(255, 0, 0)}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0},
        {4, 10, 4, RGB(0, 0, 255)}, {5, 10, 4, RGB(0, 0, 255)},
    };
    std::vector<HBITMAP> handles;
    for (const Slot &s : slots) {
        SCOPED_TRACE(names[s.index]);
        const DealPicture *p = flag_picture(s.index);
        if (!s.width) {
            EXPECT_EQ(nullptr, p);
            continue;
        }
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(s.width, p->width);
        EXPECT_EQ(s.height, p->height);
        EXPECT_EQ(s.colour, corner_colour(p));
        handles.push_back(p->bitmap);
    }
    EXPECT_EQ(nullptr, flag_picture(6));

    cfg_free_country_pictures();
    for (HBITMAP h : handles)
        EXPECT_EQ(0u, GetObjectType(h));
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(nullptr, flag_picture(i)) << i;
}

// Faults: the installed list or one of its pictures missing from the
// program folder, a picture the loader refuses, or "Other" not found.
TEST(CountryFlags, TheInstalledListHasAFlagForEveryCountry)
{
    SavedFolder saved;
    snprintf(g_app_folder, sizeof g_app_folder, "%s", bin_folder().c_str());
    cfg_load_countries();
    ASSERT_GT(g_cfg_country_count, 10);
    EXPECT_STREQ("Other", g_cfg_country_names[g_cfg_country_other]);
    for (int i = 0; i < g_cfg_country_count; i++) {
        SCOPED_TRACE(g_cfg_country_names[i]);
        const DealPicture *p = flag_picture(i);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(32, p->width);
        EXPECT_EQ(20, p->height);
    }
    cfg_free_country_pictures();
}
