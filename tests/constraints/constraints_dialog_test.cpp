// The real "CONSTRAINTS" dialog under Wine: what OK keeps of the checked
// lines, Clear, a file saved and opened again, and a guest's read-only view.
#include <gtest/gtest.h>
#include <windows.h>

#include <commdlg.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "bidding/setup_constraints.h"
#include "bidding/setup_constraints_dialog.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_language.h"
#include "tests/app/app_platform_fake.h"
#include "tests/table/table_fixture.h"

namespace {

const int kOwn = 7, kBob = 21;

// Line k's edits in the text form's order and its boxes.
int field(int k, int f) { return f == 0 ? 1210 + k : 1066 + 9 * k + f; }
int use_box(int k) { return 1216 + 2 * k; }
int clear_button(int k) { return 1217 + 2 * k; }

std::string south_text()
{
    char out[SETUP_CONSTRAINT_TEXT_SIZE];
    setup_format_seat_constraints(1, out, sizeof out);
    return out;
}

class ConstraintsDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(1, load_english_catalogue()); }
    void SetUp() override
    {
        g_lang_ui_language = 3;
        for (int k = 0; k < SETUP_CONSTRAINT_LINES; k++)
            setup_reset_constraint_line(1, k);
        g_setup_constraint_count[1] = -1;
        g_setup_constraints_seat = 1;
        host(true);
        g_fake.file_dialogs.clear();
        g_fake.file_answer.clear();
    }
    void TearDown() override
    {
        if (dialog_)
            DestroyWindow(dialog_);
        g_srv_player_table[kOwn] = nullptr;
        g_net_online = 0;
        g_lobby_view = 0;
    }
    void host(bool own)
    {
        table_ = TableRecord{};
        table_.type = 100;
        table_.host = own ? kOwn : kBob;
        g_net_own_player = kOwn;
        g_net_online = 1;
        g_lobby_view = -4;
        g_srv_player_table[kOwn] = &table_;
    }
    HWND open()
    {
        if (dialog_)
            DestroyWindow(dialog_);
        dialog_ = CreateDialogParamA(GetModuleHandleA(nullptr), "CONSTRAINTS", nullptr,
                                     setup_constraints_dlgproc, 0);
        EXPECT_TRUE(dialog_);
        ShowWindow(dialog_, SW_SHOWNOACTIVATE);
        return dialog_;
    }
    void click(int control) { SendDlgItemMessageA(dialog_, control, BM_CLICK, 0, 0); }
    void type_line(int k, const int values[10])
    {
        for (int f = 0; f < 10; f++)
            SetDlgItemInt(dialog_, field(k, f), (UINT)values[f], FALSE);
    }
    bool enabled(int control) const { return IsWindowEnabled(GetDlgItem(dialog_, control)) != 0; }
    bool checked(int control) const { return IsDlgButtonChecked(dialog_, control) == BST_CHECKED; }
    HWND dialog_ = nullptr;
    TableRecord table_{};
};

} // namespace

// Three lines typed and checked, the second unchecked: OK keeps two lines,
// the first and the third closing the gap; opened again the dialog shows
// them checked in lines 1 and 2. Catches: an unchecked line kept, the gap
// left open (line 3 still third), fields read into the wrong suit, a
// negative number written into the text form as "(-3-4,...".
TEST_F(ConstraintsDialog, OkKeepsTheCheckedLinesInOrder)
{
    open();
    EXPECT_FALSE(checked(use_box(0))) << "a line in use with no lines";
    const int a[10] = {5, 6, 0, 3, 0, 4, 0, 4, 11, 15}, b[10] = {0, 3, 5, 6, 0, 4, 0, 4, 11, 15},
              c[10] = {3, 4, 3, 4, 2, 4, 2, 4, 15, 17};
    type_line(0, a);
    type_line(1, b);
    type_line(2, c);
    click(use_box(0));
    click(use_box(1));
    click(use_box(2));
    click(use_box(1)); // unchecked again
    click(IDOK);
    EXPECT_EQ("(5-6,0-3,0-4,0-4,11-15)(3-4,3-4,2-4,2-4,15-17)", south_text());
    // A pasted negative number is read as 0: its '-' would break the text form.
    open();
    SetDlgItemTextA(dialog_, field(1, 0), "-3");
    click(IDOK);
    EXPECT_EQ("(5-6,0-3,0-4,0-4,11-15)(0-4,3-4,2-4,2-4,15-17)", south_text());
    EXPECT_EQ(1, g_setup_constraint_count[1]);
    open();
    EXPECT_TRUE(checked(use_box(0)) && checked(use_box(1)));
    EXPECT_FALSE(checked(use_box(2)));
    char text[16];
    GetDlgItemTextA(dialog_, field(1, 9), text, sizeof text);
    EXPECT_STREQ("17", text) << "line 2 does not show the third line typed";
}

// Clear of one line resets it, unchecks it and counts the checked lines
// left; Clear all leaves no line. Catches: Clear keeping the old count (the
// dealer would still use the cleared line), the fields not reset.
TEST_F(ConstraintsDialog, ClearAndClearAll)
{
    setup_parse_seat_constraints(1, "(5-6,0-3,0-4,0-4,11-15)(3-4,3-4,2-4,2-4,15-17)");
    open();
    click(clear_button(0));
    EXPECT_FALSE(checked(use_box(0)));
    EXPECT_EQ(0, g_setup_constraint_count[1]);
    char text[16];
    GetDlgItemTextA(dialog_, field(0, 0), text, sizeof text);
    EXPECT_STREQ("0", text);
    GetDlgItemTextA(dialog_, field(0, 9), text, sizeof text);
    EXPECT_STREQ("37", text);
    click(SETUP_CONSTRAINTS_CLEAR_ALL);
    EXPECT_EQ(-1, g_setup_constraint_count[1]);
    EXPECT_FALSE(checked(use_box(1)));
}

// Save writes the seat's text form and nothing else to the chosen name with
// ".txt" added; Open reads it back into the same lines. Catches: a saved
// file that does not open to the identical text, ".txt" not added, the
// dialogs' titles, folder or flags wrong.
TEST_F(ConstraintsDialog, SavedLinesOpenAgainAlike)
{
    const std::string text = "(2-4,2-4,2-5,2-5,15-17)(5-5,0-13,0-13,0-13,0-37)";
    setup_parse_seat_constraints(1, text.c_str());
    open();
    remove("pattern_test.txt");
    g_fake.file_answer = "pattern_test";
    click(SETUP_CONSTRAINTS_SAVE);
    ASSERT_EQ(1u, g_fake.file_dialogs.size());
    EXPECT_TRUE(g_fake.file_dialogs[0].save);
    EXPECT_EQ("Save Constraints File", g_fake.file_dialogs[0].title);
    EXPECT_EQ("constraints", g_fake.file_dialogs[0].folder);
    EXPECT_TRUE(g_fake.file_dialogs[0].flags & OFN_OVERWRITEPROMPT);
    std::ifstream saved("pattern_test.txt", std::ios::binary);
    std::stringstream content;
    content << saved.rdbuf();
    EXPECT_EQ(text, content.str());
    saved.close();

    click(SETUP_CONSTRAINTS_CLEAR_ALL);
    ASSERT_EQ("", south_text());
    g_fake.file_answer = "pattern_test.txt";
    click(SETUP_CONSTRAINTS_OPEN);
    ASSERT_EQ(2u, g_fake.file_dialogs.size());
    EXPECT_FALSE(g_fake.file_dialogs[1].save);
    EXPECT_EQ("Open Constraints File", g_fake.file_dialogs[1].title);
    EXPECT_TRUE(g_fake.file_dialogs[1].flags & OFN_FILEMUSTEXIST);
    EXPECT_EQ(text, south_text());
    EXPECT_TRUE(checked(use_box(0)) && checked(use_box(1)));
    remove("pattern_test.txt");
}

// A guest at another player's table sees the lines but changes none:
// every line's edits, boxes and buttons, Clear all and Open are greyed; OK,
// Cancel, Save and Help stay, and Help opens the dialog's page. Catches: a
// guest editing the host's lines; a dead Help button.
TEST_F(ConstraintsDialog, AGuestSeesTheLinesReadOnly)
{
    host(false);
    open();
    for (int k = 0; k < SETUP_CONSTRAINT_LINES; k++) {
        for (int f = 0; f < 10; f++)
            EXPECT_FALSE(enabled(field(k, f))) << k << "," << f;
        EXPECT_FALSE(enabled(use_box(k)));
        EXPECT_FALSE(enabled(clear_button(k)));
    }
    EXPECT_FALSE(enabled(SETUP_CONSTRAINTS_CLEAR_ALL));
    EXPECT_FALSE(enabled(SETUP_CONSTRAINTS_OPEN));
    for (int id : {IDOK, IDCANCEL, (int)SETUP_CONSTRAINTS_SAVE, (int)SETUP_CONSTRAINTS_HELP})
        EXPECT_TRUE(enabled(id)) << id;
    // Help opens the page on the help site.
    g_fake.shell_files.clear();
    click(SETUP_CONSTRAINTS_HELP);
    ASSERT_EQ(1u, g_fake.shell_files.size());
    EXPECT_NE(std::string::npos, g_fake.shell_files[0].find("/userdefconstr.html")) << g_fake.shell_files[0];
}
