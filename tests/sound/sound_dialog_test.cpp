// The real "SOUND" and "VOICE" dialogs under Wine, driven with the messages
// a user's clicks send; what they save is read back from the profile file
// in a folder of the test.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "community/chat_sound_win.h"
#include "core/app_globals.h"
#include "settings/cfg_catalogue.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"

namespace {

class SoundDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateDirectoryA((folder_ / "profiles").c_str(), nullptr);
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder_.path().c_str());
        g_cfg_login_name[0] = 0;
        for (int i = 0; i < 20; i++)
            g_cfg_sound_effect[i] = i % 2;
        for (int i = 0; i < 16; i++)
            g_cfg_voice_effect[i] = i == 3;
        g_cfg_voice_purge = 1;
        // As after loading the profile: what is held is what the file has.
        cfg_snapshot_sound();
        cfg_snapshot_voice();
        g_fake.shell_files.clear();
    }
    HWND open(const char *name, DLGPROC proc)
    {
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), name, nullptr, proc, 0);
        EXPECT_TRUE(dialog) << name;
        return dialog;
    }
    static void click(HWND dialog, int control) { SendDlgItemMessageA(dialog, control, BM_CLICK, 0, 0); }
    static bool selected(HWND dialog, int list, int i)
    {
        return SendDlgItemMessageA(dialog, list, LB_GETSEL, i, 0) > 0;
    }
    std::string profile_text() const { return read_file(folder_ / "profiles\\VRX_Default_Settings.ini"); }
    std::string value(const char *section, const char *key) const
    {
        char text[64];
        GetPrivateProfileStringA(section, key, "(none)", text, sizeof text,
                                 (folder_ / "profiles\\VRX_Default_Settings.ini").c_str());
        return text;
    }
    TempFolder folder_;
};

// The list shows the switches, the path label names the program's sound
// folder; OK alone writes nothing; one entry changed writes exactly its
// key. Catches entries out of event order, a save on every OK, and a save
// of the whole group when one switch changed.
TEST_F(SoundDialog, OkWritesOnlyTheChangedSwitch)
{
    HWND dialog = open("SOUND", chat_sound_dlgproc);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog, g_chat_sound_dialog);
    EXPECT_EQ(20, SendDlgItemMessageA(dialog, CHAT_SOUND_LIST, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(i % 2 == 1, selected(dialog, CHAT_SOUND_LIST, i)) << i;
    char path[300];
    GetDlgItemTextA(dialog, CHAT_SOUND_PATH, path, sizeof path);
    EXPECT_EQ(folder_.path() + "\\Netsounds", path);
    click(dialog, IDOK);
    DestroyWindow(dialog);
    EXPECT_EQ(nullptr, g_chat_sound_dialog);
    EXPECT_EQ("", profile_text());

    dialog = open("SOUND", chat_sound_dlgproc);
    SendDlgItemMessageA(dialog, CHAT_SOUND_LIST, LB_SETSEL, TRUE, 16);
    click(dialog, IDOK);
    DestroyWindow(dialog);
    EXPECT_EQ(1, g_cfg_sound_effect[16]);
    EXPECT_EQ("1", value("SOUND", "SOUND_EFFECT_16"));
    EXPECT_EQ("(none)", value("SOUND", "SOUND_EFFECT_15"));
    EXPECT_EQ("(none)", value("SOUND", "SOUND"));
}

// Catches: Cancel taking the selection or saving.
TEST_F(SoundDialog, CancelChangesNothing)
{
    HWND dialog = open("SOUND", chat_sound_dlgproc);
    ASSERT_TRUE(dialog);
    SendDlgItemMessageA(dialog, CHAT_SOUND_LIST, LB_SETSEL, FALSE, 1);
    click(dialog, IDCANCEL);
    DestroyWindow(dialog);
    EXPECT_EQ(1, g_cfg_sound_effect[1]);
    EXPECT_EQ("", profile_text());
}

// The voice dialog: 16 entries and the purge box; unticking purge writes
// VOICE_PURGE and no switch. Catches a purge box not shown as set, not
// taken on OK, or saved with every switch.
TEST_F(SoundDialog, VoicePurgeBox)
{
    HWND dialog = open("VOICE", chat_voice_dlgproc);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(16, SendDlgItemMessageA(dialog, CHAT_VOICE_LIST, LB_GETCOUNT, 0, 0));
    EXPECT_TRUE(selected(dialog, CHAT_VOICE_LIST, 3));
    EXPECT_FALSE(selected(dialog, CHAT_VOICE_LIST, 4));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, CHAT_VOICE_PURGE));
    click(dialog, CHAT_VOICE_PURGE);
    click(dialog, IDOK);
    DestroyWindow(dialog);
    EXPECT_EQ(0, g_cfg_voice_purge);
    EXPECT_EQ("0", value("VOICE", "VOICE_PURGE"));
    EXPECT_EQ("(none)", value("VOICE", "VOICE_EFFECT_3"));
}

// Help opens only the help site's page for the dialog. Catches a wrong
// page and help run through anything but the checked address.
TEST_F(SoundDialog, HelpOpensThePage)
{
    snprintf(g_cfg_help_site, sizeof g_cfg_help_site, "https://help.example.org");
    g_app_help_language = 3;
    HWND dialog = open("VOICE", chat_voice_dlgproc);
    ASSERT_TRUE(dialog);
    click(dialog, CHAT_DIALOG_HELP);
    DestroyWindow(dialog);
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_EQ("https://help.example.org/help/3/customizevoice.html", g_fake.shell_files[0]);
}

} // namespace
