// The offline OPTIONS dialog and the "Online colors" dialog as real windows
// under Wine, driven in the test's process: what the dialog shows and greys
// offline and online, what Apply sends the main window (recorded on its way
// there) and sets, the colour buttons, the language change, the colour
// list's edit buttons and preview, the brushes a background change makes
// anew, and the end of a session closing both dialogs.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "community/chat_services.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_session.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_open.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_color_dialogs.h"
#include "settings/cfg_language.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_onlinecolors.h"
#include "settings/cfg_options_dialog.h"
#include "settings/cfg_settings.h"
#include "table/tbl_toolbar.h"
#include "tests/table/table_fixture.h"

namespace {

std::vector<int> g_commands;
WNDPROC g_main_proc;

// Records every command the main window gets, then lets its own procedure
// carry it out.
LRESULT CALLBACK recording_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COMMAND)
        g_commands.push_back(LOWORD(wparam));
    return CallWindowProcA(g_main_proc, window, message, wparam, lparam);
}

bool checked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

bool enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

bool visible(HWND dialog, int id)
{
    return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE;
}

std::string text_of(HWND window)
{
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

void click(HWND dialog, int id)
{
    SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0);
}

COLORREF brush_colour(HBRUSH brush)
{
    LOGBRUSH lb = {};
    if (!brush || GetObjectA(brush, sizeof lb, &lb) != sizeof lb)
        return CLR_INVALID;
    return lb.lbColor;
}

// Every brush of the colour scheme, by the scheme's own item list.
std::vector<HBRUSH *> scheme_brushes()
{
    std::vector<HBRUSH *> all = {&g_cfg_brush_frame};
#define CFG_COLOR_BRUSH(NAME, name, bg, fg, list, order) all.push_back(&g_cfg_brush_##name);
#define CFG_COLOR_PAIR(NAME, name, bg, fg, list, order)
#define CFG_COLOR_BG(NAME, name, bg, list)
#define CFG_COLOR_BG_BRUSH(NAME, name, bg, list) all.push_back(&g_cfg_brush_##name);
#define CFG_COLOR_FG(NAME, name, fg, list, order)
#define CFG_COLOR_AREA(NAME, area, bg, fg, list, order)
#include "settings/cfg_color_items.inc"
#undef CFG_COLOR_BRUSH
#undef CFG_COLOR_PAIR
#undef CFG_COLOR_BG
#undef CFG_COLOR_BG_BRUSH
#undef CFG_COLOR_FG
#undef CFG_COLOR_AREA
    return all;
}

// The "Online colors" dialog as the platform runs it when the OPTIONS
// dialog's button asks: the real template and procedure, shown, with the
// test's steps run on it, then closed.
std::function<void(HWND)> g_colors_steps;
HWND g_colors_owner;

INT_PTR run_onlinecolors(const char *name)
{
    if (strcmp(name, "ONLINECOLORS") != 0)
        return IDCANCEL;
    g_colors_owner = g_fake.dialog_owner;
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), name, g_fake.dialog_owner, g_fake.dialog_proc,
                                     g_fake.dialog_param);
    if (!dialog)
        return -1;
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    if (g_colors_steps)
        g_colors_steps(dialog);
    DestroyWindow(dialog);
    return IDOK;
}

// Selects the colour item of that name in list 1521, as a click does.
void select_item(HWND dialog, const char *name)
{
    HWND list = GetDlgItem(dialog, 1521);
    const LRESULT row =
        SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    ASSERT_GE(row, 0) << name;
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(1521, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

class OptionsDialog : public testing::Test {
protected:
    void SetUp() override
    {
        GetCurrentDirectoryA(MAX_PATH, base_);
        ASSERT_TRUE(SetCurrentDirectoryA(folder_.path().c_str()));
        ASSERT_EQ(1, load_english_catalogue());
        ASSERT_EQ(1, create_low_main_window(true));
        set_narrow_screen_defaults();
        cfg_create_start_brushes();
        g_main_proc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(g_tbl_main_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recording_proc)));
        g_commands.clear();
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_own_seat = -1;
        g_chat_voice_ready = 1;
        g_fake.color_answer = CLR_INVALID;
        g_fake.color_dialogs.clear();
        g_fake.dialogs.clear();
        g_fake.dialog_answer = nullptr;
        g_fake.help_commands.clear();
        g_fake.help_files.clear();
        g_fake.help_data.clear();
        g_fake.shell_files.clear();
        g_colors_steps = nullptr;
        g_colors_owner = nullptr;
    }
    void TearDown() override
    {
        if (dialog_)
            DestroyWindow(dialog_);
        g_net_online = 0;
        g_lobby_view = 0;
        g_chat_voice_ready = 0;
        g_rules_board_remap_on = 0;
        g_deal_match_building[0] = 0;
        g_trainer_document_mode = 0;
        g_tbl_maximized = 0;
        g_net_broadcast_operator = 0;
        g_tbl_saved_pictures_of_cards = -99;
        g_lin_tc_show = g_lin_card_mode = 0;
        g_lin_ha_switch = -1;
        g_fake.color_answer = CLR_INVALID;
        g_fake.dialog_answer = nullptr;
        g_colors_steps = nullptr;
        if (g_tbl_main_window && g_main_proc)
            SetWindowLongPtrA(g_tbl_main_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_main_proc));
        g_main_proc = nullptr;
        destroy_test_main_window();
        SetCurrentDirectoryA(base_);
    }
    // The dialog as the options command makes it, shown (a click reaches
    // only a visible control).
    HWND open()
    {
        if (dialog_)
            DestroyWindow(dialog_);
        dialog_ = CreateDialogParamA(GetModuleHandleA(nullptr), "OPTIONS", g_tbl_main_window, cfg_options_dlgproc, 0);
        if (dialog_)
            ShowWindow(dialog_, SW_SHOW);
        return dialog_;
    }
    std::vector<int> apply_commands(HWND dialog)
    {
        g_commands.clear();
        click(dialog, 1061);
        return g_commands;
    }

    TempFolder folder_;
    char base_[MAX_PATH] = "";
    HWND dialog_ = nullptr;
};

// Catches: the online-only boxes shown offline (or hidden online), the
// seat at the bottom free offline (or grey online), "Online colors" greyed
// (the lead's choice keeps it free offline), texts not from the catalogue
// (the keys the template lacks: "Use felt", "Color", "Deal", "Language"),
// the boxes not showing their settings, the track bar not reversed (speed 5
// is the position 20 of 0..25) or free while "Animate cards" is off.
TEST_F(OptionsDialog, FillsOfflineAndOnline)
{
    g_cfg_pictures_of_cards = 1;
    g_cfg_show_played_cards = -1;
    g_cfg_animate_speed = 5;
    g_cfg_animate_cards = 0;
    g_cfg_player_at_bottom = 2;
    g_cfg_font = 2;
    g_cfg_deck = 0;
    g_cfg_felt_table = 1;
    g_cfg_show_nsew = 1;
    g_cfg_flash_nsew = 0;
    HWND dialog = open();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(dialog, g_cfg_options_dialog);
    EXPECT_FALSE(visible(dialog, 1080)) << "Keyboard entry offline";
    EXPECT_FALSE(visible(dialog, 1081)) << "Small chat font offline";
    for (int id : {1037, 1038, 1205})
        EXPECT_FALSE(enabled(dialog, id)) << id;
    EXPECT_TRUE(checked(dialog, 1038)) << "You";
    EXPECT_TRUE(enabled(dialog, 1504)) << "Online colors";
    EXPECT_EQ("Options", text_of(dialog));
    EXPECT_EQ("Use felt", text_of(GetDlgItem(dialog, 1273)));
    EXPECT_EQ("Color", text_of(GetDlgItem(dialog, 1072)));
    EXPECT_EQ("Deal", text_of(GetDlgItem(dialog, 1053)));
    EXPECT_EQ("Language", text_of(GetDlgItem(dialog, 1068)));
    EXPECT_EQ("Online colors", text_of(GetDlgItem(dialog, 1504)));
    EXPECT_TRUE(checked(dialog, 1044));
    EXPECT_FALSE(checked(dialog, 1045));
    EXPECT_TRUE(checked(dialog, 1077)) << "Verdana";
    EXPECT_TRUE(checked(dialog, 1051)) << "Windows deck";
    EXPECT_TRUE(checked(dialog, 1273));
    EXPECT_FALSE(enabled(dialog, 1053)) << "the deal's colour with the felt on";
    EXPECT_TRUE(checked(dialog, 1039));
    EXPECT_FALSE(checked(dialog, 1040));
    EXPECT_EQ(20, SendDlgItemMessageA(dialog, 1073, TBM_GETPOS, 0, 0));
    EXPECT_EQ(25, SendDlgItemMessageA(dialog, 1073, TBM_GETRANGEMAX, 0, 0));
    for (int id : {1073, 1075, 1076})
        EXPECT_FALSE(enabled(dialog, id)) << id;
    click(dialog, 1065);
    for (int id : {1073, 1075, 1076})
        EXPECT_TRUE(enabled(dialog, id)) << id;
    EXPECT_EQ(1, SendDlgItemMessageA(dialog, 1067, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(0, SendDlgItemMessageA(dialog, 1067, CB_GETCURSEL, 0, 0));

    g_net_online = 1;
    dialog = open();
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(visible(dialog, 1080));
    EXPECT_TRUE(visible(dialog, 1081));
    for (int id : {1037, 1038, 1205})
        EXPECT_TRUE(enabled(dialog, id)) << id;
    DestroyWindow(dialog);
    dialog_ = nullptr;
    EXPECT_EQ(nullptr, g_cfg_options_dialog);
}

// Catches: "Big deal" free offline without a match being built, a board
// remap or a problem file played (or greyed when one holds), a single
// problem or the text pane not greying it; online the maximised window,
// the wide layout or a broadcast table not freeing it; and "Big" free
// without both the wide layout and "Big deal".
TEST_F(OptionsDialog, BigDealAndBigFollowTheirRules)
{
    struct Case {
        int online, match, remap, document, problem, pane, maximized, wide, broadcast;
        bool big_deal;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 1, 1, 1, false}, {0, 1, 0, 0, 0, 0, 0, 0, 0, true},
        {0, 0, 1, 0, 0, 0, 0, 0, 0, true},  {0, 0, 0, 1, 0, 0, 0, 0, 0, true},
        {0, 0, 0, 1, 1, 0, 0, 0, 0, false}, {0, 0, 0, 1, 0, 1, 0, 0, 0, false},
        {0, 0, 0, 2, 0, 0, 0, 0, 0, false}, {1, 1, 1, 1, 0, 0, 0, 0, 0, false},
        {1, 0, 0, 0, 0, 0, 1, 0, 0, true},  {1, 0, 0, 0, 0, 0, 0, 1, 0, true},
        {1, 0, 0, 0, 0, 0, 0, 0, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "online " << c.online << " match " << c.match << " remap " << c.remap
                                        << " document " << c.document << " problem " << c.problem << " pane "
                                        << c.pane << " max " << c.maximized << " wide " << c.wide << " broadcast "
                                        << c.broadcast);
        g_net_online = c.online;
        g_deal_match_building[0] = c.match;
        g_rules_board_remap_on = c.remap;
        g_trainer_document_mode = c.document;
        g_lobby_problem_active = c.problem;
        g_tbl_text_pane_on = c.pane;
        g_tbl_maximized = c.maximized;
        g_cfg_wide_client = c.wide;
        g_net_broadcast_operator = c.broadcast;
        HWND dialog = open();
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(c.big_deal, enabled(dialog, 1048));
    }
    g_lobby_problem_active = g_tbl_text_pane_on = 0;
    g_net_online = 0;
    const struct {
        int wide, big_deal;
        bool big;
    } big_cases[] = {{1, 1, true}, {0, 1, false}, {1, -1, false}};
    for (const auto &c : big_cases) {
        SCOPED_TRACE(testing::Message() << "wide " << c.wide << " big deal " << c.big_deal);
        g_cfg_wide_client = c.wide;
        g_cfg_big_deal = c.big_deal;
        HWND dialog = open();
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(c.big, enabled(dialog, 1069));
    }
}

// Catches: "Pictures of cards" free while a deal forces the card style,
// "Annotate cards" while the record's "tc" show switch decides, "Auction"
// while "ha" hides the auction, "Confirm end of trick" while the card mode
// is not 0, and any of them greyed with no switch set.
TEST_F(OptionsDialog, DealSwitchesGreyTheirControls)
{
    struct Case {
        int forced, tc_show, ha, card_mode;
        bool pictures, annotate, auction, confirm;
    } cases[] = {
        {-99, 0, -1, 0, true, true, true, true},   {1, 0, -1, 0, false, true, true, true},
        {-99, 1, -1, 0, true, false, true, true},  {-99, 0, 1, 0, true, true, false, true},
        {-99, 0, -1, 1, true, true, true, false},  {-1, 1, 1, -1, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.forced << " " << c.tc_show << " " << c.ha << " " << c.card_mode);
        g_tbl_saved_pictures_of_cards = c.forced;
        g_lin_tc_show = c.tc_show;
        g_lin_ha_switch = c.ha;
        g_lin_card_mode = c.card_mode;
        HWND dialog = open();
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(c.pictures, enabled(dialog, 1044));
        EXPECT_EQ(c.annotate, enabled(dialog, 1047));
        EXPECT_EQ(c.auction, enabled(dialog, 1060));
        EXPECT_EQ(c.confirm, enabled(dialog, 1064));
    }
}

// Catches: Apply sending a toggle (or a font command, which a language
// reload sends too) although nothing changed; an unchecked "Sound" not
// sending 1109, sending it twice, or sending it again at the next Apply;
// the settings taken directly not taken (felt, NSEW, animation, speed).
TEST_F(OptionsDialog, ApplySendsOnlyWhatChanged)
{
    g_cfg_sound = 1;
    g_cfg_felt_table = 1;
    g_cfg_show_nsew = 0;
    g_cfg_flash_nsew = 0;
    g_cfg_font = -1;
    g_cfg_deck = 0;
    g_cfg_animate_cards = 1;
    g_cfg_animate_speed = 10;
    HWND dialog = open();
    ASSERT_NE(nullptr, dialog);
    const int language = g_cfg_language_choice;
    EXPECT_EQ(std::vector<int>{}, apply_commands(dialog));
    EXPECT_EQ(language, g_cfg_language_choice);
    EXPECT_EQ(1, g_cfg_sound);
    EXPECT_EQ(10, g_cfg_animate_speed);

    click(dialog, 1046);
    EXPECT_FALSE(enabled(dialog, 3)) << "the sound Customize follows the box at once";
    click(dialog, 1273);
    click(dialog, 1039);
    SendDlgItemMessageA(dialog, 1073, TBM_SETPOS, TRUE, 25);
    EXPECT_EQ(1, g_cfg_felt_table) << "nothing changes before Apply";
    EXPECT_EQ(std::vector<int>{CMD_TOGGLE_SOUND}, apply_commands(dialog));
    EXPECT_EQ(-1, g_cfg_sound);
    EXPECT_EQ(0, g_cfg_felt_table);
    EXPECT_EQ(1, g_cfg_show_nsew);
    EXPECT_EQ(0, g_cfg_animate_speed);
    EXPECT_EQ(std::vector<int>{}, apply_commands(dialog));
    EXPECT_FALSE(checked(dialog, 1046));

    // The other toggles and the deck and font, each once.
    click(dialog, 1044);
    click(dialog, 1045);
    click(dialog, 1047);
    click(dialog, 1052);
    click(dialog, 1050);
    const std::vector<int> expected = {CMD_CARD_PICTURES, CMD_SHOW_PLAYED_CARDS, CMD_TOGGLE_ANNOTATE_CARDS,
                                       CMD_TOGGLE_DECK, CMD_FONT_TIMES};
    std::vector<int> sent = apply_commands(dialog);
    // The card style's command rebuilds the table fonts on its own; only
    // the dialog's commands are compared.
    std::vector<int> own;
    for (int c : sent)
        if (c == CMD_CARD_PICTURES || c == CMD_SHOW_PLAYED_CARDS || c == CMD_TOGGLE_ANNOTATE_CARDS ||
            c == CMD_TOGGLE_DECK || c == CMD_FONT_TIMES || c == CMD_FONT_ARIAL || c == CMD_FONT_VERDANA)
            own.push_back(c);
    EXPECT_EQ(expected, own);
    EXPECT_EQ(1, g_cfg_font);
    EXPECT_EQ(1, g_cfg_deck);
}

// Catches: "Big deal" unchecked leaving "Big" free or checked until Apply,
// Apply then not sending 1111 or leaving the big cards on.
TEST_F(OptionsDialog, BigDealUncheckedGreysAndClearsBig)
{
    g_rules_board_remap_on = 1; // "Big deal" may be switched offline
    g_cfg_wide_client = 1;
    g_cfg_big_deal = 1;
    g_cfg_big_cards = 1;
    g_cfg_big_cards_active = 1;
    HWND dialog = open();
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(enabled(dialog, 1048));
    EXPECT_TRUE(enabled(dialog, 1069));
    EXPECT_TRUE(checked(dialog, 1069));
    click(dialog, 1048);
    EXPECT_FALSE(enabled(dialog, 1069));
    EXPECT_FALSE(checked(dialog, 1069));
    const std::vector<int> sent = apply_commands(dialog);
    EXPECT_EQ(1, std::count(sent.begin(), sent.end(), CMD_TOGGLE_BIG_DEAL));
    EXPECT_EQ(-1, g_cfg_big_deal);
    EXPECT_EQ(0, g_cfg_big_cards_active);
    EXPECT_EQ(1, g_cfg_big_cards) << "BIG_CARDS itself is the user's and stays";
}

// Catches: a colour button sending another colour's command (the ids are
// not in caption order: "Current trick" 1059 sends 1053), the chooser not
// owned by the dialog, a chosen colour waiting for OK or undone by Cancel;
// "Team 2" not reaching TEAM2's chooser (it sends no command); "Restore
// defaults" not sending 1100.
TEST_F(OptionsDialog, ColourButtonsActAtOnce)
{
    const struct {
        int button, command;
    } cases[] = {
        {1053, 1051}, {1054, 1056}, {1055, 1057}, {1058, 1058},
        {1059, 1053}, {1060, 1052}, {1056, 1054}, {1057, 1059},
    };
    g_cfg_felt_table = 0; // "Deal" is free
    HWND dialog = open();
    ASSERT_NE(nullptr, dialog);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        g_commands.clear();
        g_fake.color_dialogs.clear();
        click(dialog, c.button);
        EXPECT_EQ(std::vector<int>{c.command}, g_commands);
        ASSERT_EQ(1u, g_fake.color_dialogs.size());
        EXPECT_EQ(dialog, g_fake.color_dialogs.back().owner);
    }

    g_fake.color_answer = RGB(1, 2, 3);
    click(dialog, 1059);
    EXPECT_EQ(RGB(1, 2, 3), g_cfg_bg_current_trick);
    EXPECT_EQ(RGB(1, 2, 3), brush_colour(g_cfg_brush_current_trick));
    click(dialog, IDCANCEL);
    EXPECT_EQ(RGB(1, 2, 3), g_cfg_bg_current_trick) << "Cancel undid the colour";

    dialog = open();
    ASSERT_NE(nullptr, dialog);
    g_commands.clear();
    g_fake.color_dialogs.clear();
    g_fake.color_answer = RGB(4, 5, 6);
    click(dialog, 1503);
    EXPECT_EQ(std::vector<int>{}, g_commands);
    ASSERT_EQ(1u, g_fake.color_dialogs.size());
    EXPECT_EQ(dialog, g_fake.color_dialogs.back().owner);
    EXPECT_EQ(RGB(4, 5, 6), g_cfg_bg_team2);
    EXPECT_EQ(RGB(4, 5, 6), brush_colour(g_cfg_brush_team2));

    g_commands.clear();
    click(dialog, 1063);
    EXPECT_EQ(std::vector<int>{CMD_RELOAD_COLORS}, g_commands);
}

// Catches: Help offline not opening the help file at context 7 (or going
// to the web), online not opening the dialog's web page.
TEST_F(OptionsDialog, HelpOfflineOpensTheHelpFileOnlineThePage)
{
    util_copy_text(g_app_help_file, sizeof g_app_help_file, "movola.hlp"); // as start-up names it
    HWND dialog = open();
    ASSERT_NE(nullptr, dialog);
    click(dialog, 1155);
    ASSERT_EQ(1u, g_fake.help_commands.size());
    EXPECT_EQ(static_cast<UINT>(HELP_CONTEXT), g_fake.help_commands[0]);
    EXPECT_EQ("movola.hlp", g_fake.help_files[0]);
    EXPECT_EQ(7u, g_fake.help_data[0]);
    EXPECT_TRUE(g_fake.shell_files.empty());
    g_net_online = 1;
    click(dialog, 1155);
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_NE(std::string::npos, g_fake.shell_files[0].find("/tdo.html"));
    EXPECT_EQ(1u, g_fake.help_commands.size());
}

// Catches: a new language not loaded at Apply, the open dialog left in the
// old words or its list losing the languages; a language 12 change not
// closing the dialog and asking the main window to open it again, or
// another change closing it.
TEST_F(OptionsDialog, LanguageChangeRefillsOrReopens)
{
    char exe_folder[MAX_PATH];
    GetModuleFileNameA(nullptr, exe_folder, sizeof exe_folder);
    *strrchr(exe_folder, '\\') = 0;
    CreateDirectoryA("languages", nullptr);
    ASSERT_TRUE(CopyFileA((std::string(exe_folder) + "\\languages\\09c").c_str(), "languages\\09c", FALSE));
    std::ofstream("languages\\languages.txt") << "English|09\nTestish|99\nNihongo|11\n";
    std::ofstream("languages\\99c") << "AD101\tBilder-T\nAD100\tOptionen-T\nA0004\tAnwenden-T\n";
    std::ofstream("languages\\11c") << "AD101\tE-T\n";
    char here[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, here);
    ASSERT_EQ(1, cfg_load_languages_from(here, "09"));
    ASSERT_EQ(0, g_cfg_language_choice);
    HWND dialog = open();
    ASSERT_NE(nullptr, dialog);
    ASSERT_EQ(3, SendDlgItemMessageA(dialog, 1067, CB_GETCOUNT, 0, 0));
    SendDlgItemMessageA(dialog, 1067, CB_SETCURSEL, 1, 0);
    click(dialog, 1061);
    EXPECT_STREQ("99", g_cfg_language);
    EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog closed";
    EXPECT_EQ("Bilder-T", text_of(GetDlgItem(dialog, 1044)));
    EXPECT_EQ("Optionen-T", text_of(dialog));
    EXPECT_EQ(3, SendDlgItemMessageA(dialog, 1067, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(1, SendDlgItemMessageA(dialog, 1067, CB_GETCURSEL, 0, 0));
    EXPECT_EQ(3, g_cfg_ui_language);

    MSG pending;
    while (PeekMessageA(&pending, g_tbl_main_window, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
    }
    SendDlgItemMessageA(dialog, 1067, CB_SETCURSEL, 2, 0);
    click(dialog, 1061);
    EXPECT_EQ(12, g_cfg_ui_language);
    EXPECT_FALSE(IsWindowVisible(dialog)) << "the dialog stays with the other font set";
    bool reopen = false;
    while (PeekMessageA(&pending, g_tbl_main_window, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        reopen = reopen || LOWORD(pending.wParam) == CMD_OPTIONS;
    EXPECT_TRUE(reopen) << "no options command posted";
    dialog = open(); // as the posted command opens it again
    ASSERT_NE(nullptr, dialog);
    for (int id : {1049, 1077, 1050})
        EXPECT_FALSE(enabled(dialog, id)) << id << ": the font face is fixed in language 12";

    // Back to English for the tests that follow.
    g_cfg_language_choice = 0;
    SetCurrentDirectoryA(base_);
    ASSERT_EQ(1, load_english_catalogue());
    SetCurrentDirectoryA(folder_.path().c_str());
}

// Catches: "Online colors" not opening ONLINECOLORS owned by the OPTIONS
// dialog; its texts not from the catalogue; an edit button free for a
// colour the item lacks (BUTTON_OUTER has only a background, CHAT_URL only
// a foreground, CHAT both) or both free before a selection; the preview
// not in the item's colours (white behind a text-only item) or not drawn.
TEST_F(OptionsDialog, OnlineColorsEditButtonsAndPreviewFollowTheItem)
{
    HWND options = open();
    ASSERT_NE(nullptr, options);
    struct Seen {
        std::string caption, close;
        bool bg[4] = {}, fg[4] = {};
        COLORREF preview_bg[4] = {}, preview_fg[4] = {};
        COLORREF painted = CLR_INVALID;
    } seen;
    g_colors_steps = [&](HWND colors) {
        seen.caption = text_of(colors);
        seen.close = text_of(GetDlgItem(colors, 1));
        seen.bg[0] = enabled(colors, 6);
        seen.fg[0] = enabled(colors, 7);
        const char *items[] = {"BUTTON_OUTER", "CHAT_URL", "CHAT"};
        for (int i = 0; i < 3; i++) {
            select_item(colors, items[i]);
            seen.bg[i + 1] = enabled(colors, 6);
            seen.fg[i + 1] = enabled(colors, 7);
            seen.preview_bg[i + 1] = g_cfg_color_preview_bg;
            seen.preview_fg[i + 1] = g_cfg_color_preview_fg;
        }
        // The preview box's middle as the screen shows it, once painted.
        HWND list = GetDlgItem(colors, 1521);
        RECT r;
        GetWindowRect(list, &r);
        MapWindowPoints(nullptr, colors, reinterpret_cast<POINT *>(&r), 2);
        test_raise_window(colors);
        RedrawWindow(colors, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const TestPixels shot = test_client_pixels(colors);
        seen.painted = shot.at(r.left + 20, r.bottom + 10 + 60);
    };
    g_fake.dialog_answer = run_onlinecolors;
    click(options, 1504);
    ASSERT_EQ(std::vector<std::string>{"ONLINECOLORS"}, g_fake.dialogs);
    EXPECT_EQ(options, g_colors_owner);
    EXPECT_EQ("Online colors", seen.caption);
    EXPECT_EQ("Close", seen.close);
    EXPECT_FALSE(seen.bg[0]);
    EXPECT_FALSE(seen.fg[0]);
    EXPECT_TRUE(seen.bg[1]) << "BUTTON_OUTER";
    EXPECT_FALSE(seen.fg[1]) << "BUTTON_OUTER";
    EXPECT_FALSE(seen.bg[2]) << "CHAT_URL";
    EXPECT_TRUE(seen.fg[2]) << "CHAT_URL";
    EXPECT_TRUE(seen.bg[3]) << "CHAT";
    EXPECT_TRUE(seen.fg[3]) << "CHAT";
    EXPECT_EQ(g_cfg_bg_button_outer, seen.preview_bg[1]);
    EXPECT_EQ(RGB(0, 0, 0), seen.preview_fg[1]);
    EXPECT_EQ(RGB(255, 255, 255), seen.preview_bg[2]);
    EXPECT_EQ(g_cfg_fg_chat_url, seen.preview_fg[2]);
    EXPECT_EQ(g_cfg_bg_chat, seen.preview_bg[3]);
    EXPECT_EQ(g_cfg_fg_chat, seen.preview_fg[3]);
    EXPECT_EQ(g_cfg_bg_chat, seen.painted) << "the preview box is not painted in CHAT's background";
    EXPECT_EQ(nullptr, g_cfg_onlinecolors_hwnd);
    EXPECT_EQ(nullptr, g_cfg_color_items) << "the colour-item list outlived the dialog";
}

// Catches: a background change that leaks the brushes it replaces (each
// change makes every brush anew: 100 changes would leave thousands), leaves
// a brush in its old colour, or a foreground change that remakes brushes;
// and Close undoing a change. GetGuiResources counts nothing under Wine,
// so the replaced handles themselves are asked as well.
TEST_F(OptionsDialog, HundredBackgroundChangesLeakNoBrush)
{
    HWND options = open();
    ASSERT_NE(nullptr, options);
    const DWORD objects_before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    DWORD objects_after = 0;
    std::vector<HGDIOBJ> replaced;
    std::vector<HBRUSH> before_foreground, after_foreground;
    bool all_new = true;
    g_colors_steps = [&](HWND colors) {
        select_item(colors, "CHAT");
        for (int change = 0; change < 100; change++) {
            std::vector<HBRUSH> old;
            for (HBRUSH *b : scheme_brushes())
                old.push_back(*b);
            g_fake.color_answer = RGB(change, 100, 200);
            click(colors, 6);
            std::vector<HBRUSH *> now = scheme_brushes();
            for (size_t i = 0; i < now.size(); i++)
                if (*now[i] != old[i])
                    replaced.push_back(old[i]);
            if (brush_colour(g_cfg_brush_chat) != RGB(change, 100, 200))
                all_new = false;
        }
        for (HBRUSH *b : scheme_brushes())
            before_foreground.push_back(*b);
        g_fake.color_answer = RGB(9, 9, 9);
        click(colors, 7);
        for (HBRUSH *b : scheme_brushes())
            after_foreground.push_back(*b);
        objects_after = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        click(colors, 1); // Close
    };
    g_fake.dialog_answer = run_onlinecolors;
    click(options, 1504);
    EXPECT_TRUE(all_new) << "a brush not remade in the new colour";
    std::set<HGDIOBJ> live;
    for (HBRUSH *b : scheme_brushes())
        live.insert(*b);
    int alive = 0;
    for (HGDIOBJ h : replaced)
        if (!live.count(h) && GetObjectType(h) != 0)
            alive++;
    EXPECT_EQ(100u * scheme_brushes().size(), replaced.size()) << "a background change remakes every brush";
    EXPECT_EQ(0, alive) << "of " << replaced.size() << " replaced brushes";
    EXPECT_LE(objects_after, objects_before + 5);
    EXPECT_EQ(before_foreground, after_foreground) << "a foreground change remade brushes";
    EXPECT_EQ(RGB(99, 100, 200), g_cfg_bg_chat) << "Close undid the change";
    EXPECT_EQ(RGB(9, 9, 9), g_cfg_fg_chat);
    EXPECT_EQ(1, g_cfg_colors_changed);
}

// Catches: the end of an online session leaving OPTIONS or ONLINECOLORS
// open (each must end with Cancel), and the OPTIONS dialog's end not ending
// the colour list it opened.
TEST_F(OptionsDialog, SessionEndAndOptionsEndCloseBothDialogs)
{
    g_net_online = 1;
    HWND options = open();
    ASSERT_NE(nullptr, options);
    cfg_build_color_items();
    HWND colors =
        CreateDialogParamA(GetModuleHandleA(nullptr), "ONLINECOLORS", options, cfg_onlinecolors_dlgproc, 0);
    ASSERT_NE(nullptr, colors);
    ShowWindow(colors, SW_SHOW);
    ASSERT_EQ(colors, g_cfg_onlinecolors_hwnd);
    net_end_session();
    EXPECT_FALSE(IsWindowVisible(colors)) << "ONLINECOLORS stays";
    EXPECT_FALSE(IsWindowVisible(options)) << "OPTIONS stays";
    DestroyWindow(colors);
    EXPECT_EQ(nullptr, g_cfg_onlinecolors_hwnd);

    // The colour list owned by the main window here: the OPTIONS dialog's
    // own end must end it, not the owner's destruction.
    g_net_online = 0;
    options = open();
    ASSERT_NE(nullptr, options);
    cfg_build_color_items();
    colors = CreateDialogParamA(GetModuleHandleA(nullptr), "ONLINECOLORS", g_tbl_main_window,
                                cfg_onlinecolors_dlgproc, 0);
    ASSERT_NE(nullptr, colors);
    ShowWindow(colors, SW_SHOW);
    DestroyWindow(options);
    dialog_ = nullptr;
    EXPECT_FALSE(IsWindowVisible(colors)) << "ONLINECOLORS outlives OPTIONS";
    DestroyWindow(colors);
    EXPECT_EQ(nullptr, g_cfg_options_dialog);
}

} // namespace
