// The options command of the main window opens the OPTIONS dialog, offline
// and online; its sound part reaches the SOUND dialog and its "Sound" box
// goes through the main window's sound toggle.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "community/chat_sound_win.h"
#include "core/app_state.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_commands.h"
#include "table/tbl_main.h"
#include "tests/table/table_fixture.h"

namespace {

// Plays the user in the real OPTIONS dialog: opens the sound "Customize"
// dialog, unticks "Sound" and presses OK.
INT_PTR answer(const char *name)
{
    if (std::string(name) != "OPTIONS")
        return IDOK;
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "OPTIONS", g_tbl_main_window,
                                     cfg_options_dlgproc, 0);
    if (!dialog)
        return -1;
    EXPECT_EQ(dialog, g_cfg_options_dialog);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, 1046));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 3)));
    SendDlgItemMessageA(dialog, 3, BM_CLICK, 0, 0);
    SendDlgItemMessageA(dialog, 1046, BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 3)));
    EXPECT_EQ(1, g_cfg_sound); // nothing changes before OK
    SendDlgItemMessageA(dialog, IDOK, BM_CLICK, 0, 0);
    DestroyWindow(dialog);
    return IDOK;
}

// Catches: command 1142 not opening OPTIONS offline or online, the sound
// "Customize" button not opening SOUND, an unticked "Sound" not reaching
// the toggle (SOUND stays 1) or toggled twice, and the dialog's global left
// set after it closed.
TEST(SoundOptions, CommandOpensOptionsAndSoundToggles)
{
    ASSERT_EQ(1, create_low_main_window(false));
    for (int online : {0, 1}) {
        SCOPED_TRACE(online);
        g_net_online = online;
        g_cfg_sound = 1;
        g_fake.dialogs.clear();
        g_fake.dialog_answer = answer;
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_OPTIONS, 0);
        g_fake.dialog_answer = nullptr;
        EXPECT_EQ((std::vector<std::string>{"OPTIONS", "SOUND"}), g_fake.dialogs);
        EXPECT_EQ(-1, g_cfg_sound);
        EXPECT_EQ(nullptr, g_cfg_options_dialog);
    }
    g_net_online = 0;
    g_cfg_sound = 1;
    destroy_test_main_window();
}

} // namespace
