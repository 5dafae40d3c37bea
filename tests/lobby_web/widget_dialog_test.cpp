// The server's widget dialogs in the process: each kind built from its
// message's fields, shown as the main window shows it on message 1153,
// with its controls, its pick list replaced by a new one of the same key,
// and every widget gone at the session's end.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "core/lang_table.h"
#include "core/main_window.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_widgets.h"

namespace {

std::string text_of(HWND w)
{
    char text[200] = "";
    GetWindowTextA(w, text, sizeof text);
    return text;
}

std::string lang(const char *key)
{
    char text[200] = "";
    lang_text(key, text, sizeof text);
    return text;
}

class WidgetDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
    }
    void SetUp() override
    {
        g_tbl_main_window = CreateWindowA("STATIC", "main", WS_OVERLAPPEDWINDOW, 0, 0, 900, 700, nullptr,
                                          nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(g_tbl_main_window);
    }
    void TearDown() override
    {
        lobby_close_all_widgets();
        DestroyWindow(g_tbl_main_window);
        g_tbl_main_window = nullptr;
    }
    // Creates the widget and shows it as the main window does.
    static WidgetRecord *shown(int type, int buttons, const std::string &text_a, const std::string &text_b = "",
                               const char *key = "")
    {
        const int id = lobby_create_widget(type, 1, "Title", "Some text", buttons, "", text_a.c_str(),
                                           text_b.c_str(), key);
        MSG posted;
        EXPECT_TRUE(PeekMessageA(&posted, g_tbl_main_window, TBL_MSG_OPEN_WIDGET, TBL_MSG_OPEN_WIDGET, PM_REMOVE));
        EXPECT_EQ((WPARAM)id, posted.wParam);
        lobby_show_widget(id);
        return lobby_find_widget(id);
    }
};

// Catches: the input field missing, not limited to its length or placed
// off the dialog; the captions from the definition not on buttons 5 and 6;
// the caption not the title; and a pressed button leaving the dialog or
// its record behind.
TEST_F(WidgetDialog, InputWidgetHasItsFieldAndButtons)
{
    WidgetRecord *w = shown(4, 6, std::string("1\t00000020\tSend\x01Skip\x01"));
    ASSERT_NE(nullptr, w);
    HWND dialog = w->dialog;
    ASSERT_TRUE(IsWindow(dialog));
    EXPECT_EQ("Title", text_of(dialog));
    HWND field = GetDlgItem(dialog, 1024);
    ASSERT_NE(nullptr, field);
    EXPECT_EQ(20, (int)SendMessageA(field, EM_GETLIMITTEXT, 0, 0));
    RECT f, c;
    GetWindowRect(field, &f);
    GetWindowRect(dialog, &c);
    EXPECT_TRUE(f.top >= c.top && f.bottom <= c.bottom) << "the field lies outside its dialog";
    EXPECT_EQ("Send", text_of(GetDlgItem(dialog, 5)));
    EXPECT_EQ("Skip", text_of(GetDlgItem(dialog, 6)));
    EXPECT_EQ(nullptr, GetDlgItem(dialog, 7));
    SendMessageA(dialog, WM_COMMAND, 6, 0);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(nullptr, g_lobby_widgets_first);
}

// Catches: a field made for length 0, the type not turned negative (its
// answer must still carry the TAB), and the Yes/No set's captions and ids.
TEST_F(WidgetDialog, NoFieldAndYesNo)
{
    WidgetRecord *w = shown(5, 4, "1\t00000000\t");
    ASSERT_NE(nullptr, w);
    EXPECT_EQ(nullptr, GetDlgItem(w->dialog, 1024));
    EXPECT_EQ(-5, w->type);
    EXPECT_EQ(lang("AF051"), text_of(GetDlgItem(w->dialog, 6)));
    EXPECT_EQ(lang("AF052"), text_of(GetDlgItem(w->dialog, 7)));
    // The system menu's close is command 2 (posted), which ends it.
    HWND dialog = w->dialog;
    SendMessageA(dialog, WM_CLOSE, 0, 0);
    MSG m;
    for (int i = 0; i < 100 && IsWindow(dialog) && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); i++)
        DispatchMessageA(&m);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(nullptr, g_lobby_widgets_first);
}

// Catches: a pick list not filled with the shown texts, its OK button
// enabled before anything is chosen (or not enabled after), and a second
// pick list of the same key leaving the first open beside it while one of
// another key is closed.
TEST_F(WidgetDialog, PickListFillsAndIsReplacedByItsKey)
{
    const std::string entries = std::string("North\x01n\x02South\x03s");
    WidgetRecord *first = shown(3, 1, "NY", entries, "K");
    WidgetRecord *other = shown(3, 1, "NN", entries, "L");
    ASSERT_TRUE(first && other);
    HWND first_dialog = first->dialog, other_dialog = other->dialog;
    HWND list = GetDlgItem(first_dialog, 1024);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(2, (int)SendMessageA(list, LB_GETCOUNT, 0, 0));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(first_dialog, 1)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(other_dialog, 1)));
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    SendMessageA(first_dialog, WM_COMMAND, MAKEWPARAM(1024, LBN_SELCHANGE), (LPARAM)list);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(first_dialog, 1)));

    WidgetRecord *second = shown(3, 0, "NN", entries, "K");
    ASSERT_NE(nullptr, second);
    EXPECT_FALSE(IsWindow(first_dialog));
    EXPECT_TRUE(IsWindow(other_dialog));
    EXPECT_TRUE(IsWindow(second->dialog));
    int count = 0;
    for (WidgetRecord *w = g_lobby_widgets_first; w; w = w->next)
        count++;
    EXPECT_EQ(2, count);
    EXPECT_EQ(other->id + 1, second->id);
}

// Catches: widgets left open (or records left in the list) after the
// session's end, including one not shown yet.
TEST_F(WidgetDialog, SessionEndClosesEveryWidget)
{
    WidgetRecord *a = shown(1, 0, "", "bob");
    ASSERT_NE(nullptr, a);
    HWND dialog = a->dialog;
    lobby_create_widget(1, 1, "Later", "not shown yet", 0, "", "", "", "");
    lobby_close_all_widgets();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(nullptr, g_lobby_widgets_first);
}

} // namespace
