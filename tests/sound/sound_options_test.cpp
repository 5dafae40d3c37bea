// The options command of the main window opens the OPTIONS dialog offline
// (online it opens the options sheet, tests/options); its sound part reaches the SOUND dialog and its "Sound" box
// goes through the main window's sound toggle. Its table display boxes
// follow the deal record's switches and go through their toggles too.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/app_main.h"
#include "community/chat_sound_win.h"
#include "core/app_state.h"
#include "core/tbl_commands.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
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

// Catches: command 1142 not opening OPTIONS offline, the sound
// "Customize" button not opening SOUND, an unticked "Sound" not reaching
// the toggle (SOUND stays 1) or toggled twice, and the dialog's global left
// set after it closed.
TEST(SoundOptions, CommandOpensOptionsAndSoundToggles)
{
    ASSERT_EQ(1, create_low_main_window(false));
    {
        g_net_online = 0;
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

// Catches: "Annotate cards" left free while the record's show switch
// decides the narration, "Confirm end of trick" free while the record's
// card mode is not 0, the "Auction" colour button free while the record
// hides the auction, a control greyed with no switch set; and the two boxes
// not reaching their toggles on OK (ANNOTATE_CARDS, CONFIRM_TRICK_END
// unchanged) or toggled although unchanged.
TEST(DisplayOptions, RecordSwitchesGreyTheirControlsAndBoxesApply)
{
    // The classes stay registered from the test before.
    app_register_classes(GetModuleHandleA(nullptr));
    ASSERT_EQ(1, tbl_create_main_window());
    struct Case {
        int tc_show, card_mode, ha;
        BOOL annotate, confirm, auction;
    } cases[] = {
        {0, 0, -1, TRUE, TRUE, TRUE},   {1, 0, -1, FALSE, TRUE, TRUE}, {0, 1, -1, TRUE, FALSE, TRUE},
        {0, -1, -1, TRUE, FALSE, TRUE}, {0, 0, 1, TRUE, TRUE, FALSE},  {1, 1, 1, FALSE, FALSE, FALSE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tc_show << " " << c.card_mode << " " << c.ha);
        g_lin_tc_show = c.tc_show;
        g_lin_card_mode = c.card_mode;
        g_lin_ha_switch = c.ha;
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "OPTIONS", g_tbl_main_window,
                                         cfg_options_dlgproc, 0);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(c.annotate, IsWindowEnabled(GetDlgItem(dialog, 1047)));
        EXPECT_EQ(c.confirm, IsWindowEnabled(GetDlgItem(dialog, 1064)));
        EXPECT_EQ(c.auction, IsWindowEnabled(GetDlgItem(dialog, 1060)));
        DestroyWindow(dialog);
    }
    g_lin_tc_show = g_lin_card_mode = 0;
    g_lin_ha_switch = -1;

    // The boxes show the settings; OK applies what the user changed.
    for (int flip = 0; flip <= 1; flip++) {
        SCOPED_TRACE(flip);
        g_cfg_annotate_cards = -1;
        g_cfg_confirm_trick_end = 1;
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "OPTIONS", g_tbl_main_window,
                                         cfg_options_dlgproc, 0);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(dialog, 1047));
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, 1064));
        if (flip) {
            SendDlgItemMessageA(dialog, 1047, BM_CLICK, 0, 0);
            SendDlgItemMessageA(dialog, 1064, BM_CLICK, 0, 0);
            EXPECT_EQ(-1, g_cfg_annotate_cards); // nothing changes before OK
        }
        SendDlgItemMessageA(dialog, IDOK, BM_CLICK, 0, 0);
        DestroyWindow(dialog);
        EXPECT_EQ(flip ? 1 : -1, g_cfg_annotate_cards);
        EXPECT_EQ(flip ? -1 : 1, g_cfg_confirm_trick_end);
    }
    g_cfg_annotate_cards = -1;
    g_cfg_confirm_trick_end = 1;
    destroy_test_main_window();
}

} // namespace
