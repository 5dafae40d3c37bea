// The analysis plug-in loaded from a program folder: nothing there, a file
// that is no library, a library without the entry, and our stand-in; each
// load forgets the last one.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/app_main.h"
#include "bidding/analysis_plugin_link.h"
#include "core/app_globals.h"
#include "tests/app/app_test_util.h"

namespace {

std::wstring wide(const std::string &text)
{
    return std::wstring(text.begin(), text.end());
}

void load_from(const TempFolder &folder)
{
    app_load_plugin_from(wide(folder.path()).c_str());
}

} // namespace

// Catches: a missing or broken plug-in taken as present (its button and
// commands offered with nothing behind them, or a call through a null or
// wrong entry), a library without the entry kept loaded, and a second load
// keeping the first library.
TEST(PluginLoad, OnlyALibraryWithTheEntryIsTaken)
{
    TempFolder empty;
    load_from(empty);
    EXPECT_EQ(-1, g_robot_plugin_state);
    EXPECT_EQ(nullptr, g_robot_plugin_entry);

    TempFolder text;
    write_file(text / "df_main.dll", "not a library");
    load_from(text);
    EXPECT_EQ(-1, g_robot_plugin_state);
    EXPECT_EQ(nullptr, g_app_plugin_library);

    TempFolder other;
    ASSERT_TRUE(CopyFileA((bin_folder() + "\\Dispamo.dll").c_str(), (other / "df_main.dll").c_str(), FALSE));
    load_from(other);
    EXPECT_EQ(-1, g_robot_plugin_state) << "a library without mbedEntryPoint";
    EXPECT_EQ(nullptr, g_robot_plugin_entry);
    EXPECT_EQ(nullptr, g_app_plugin_library);

    TempFolder ours;
    ASSERT_TRUE(CopyFileA((bin_folder() + "\\df_main.dll").c_str(), (ours / "df_main.dll").c_str(), FALSE));
    load_from(ours);
    ASSERT_EQ(0, g_robot_plugin_state);
    ASSERT_NE(nullptr, g_robot_plugin_entry);
    EXPECT_NE(nullptr, g_app_plugin_library);
    EXPECT_STREQ("ok", g_robot_plugin_entry("setlingoxEnglish"));
    EXPECT_EQ(0, strncmp("error", g_robot_plugin_entry("cardclass1"), 5)) << "classes before a deal";

    // Loading again from a folder without it: the library goes.
    load_from(empty);
    EXPECT_EQ(-1, g_robot_plugin_state);
    EXPECT_EQ(nullptr, g_app_plugin_library);
    EXPECT_EQ(nullptr, GetModuleHandleW(wide(ours / "df_main.dll").c_str())) << "the library stays loaded";
}
