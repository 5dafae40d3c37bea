// Widgets and mail through the real dispatcher and its handler chain:
// crafted messages go into the receive queue, srv_dispatch_message takes
// them, and the platform stand-in records the links handed to the shell and
// the boxes shown.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/net_session.h"
#include "core/main_window.h"
#include "core/net_wait.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/lobby_services.h"
#include "settings/cfg_login.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/net/wire_test_util.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Strings = std::vector<std::string>;

std::string lang(const char *key)
{
    char text[SRV_BOX_TEXT_SIZE] = "";
    lang_text(key, text, sizeof text);
    return text;
}

class ServiceMessages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
    }
    void SetUp() override
    {
        g_tbl_main_window = CreateWindowA("STATIC", "main", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                          nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(g_tbl_main_window);
        g_fake.boxes.clear();
        g_fake.shell_files.clear();
        g_net_online = 1;
        g_lobby_view = 0;
        g_net_wait_kind = 0;
        g_srv_message_source = 0;
        g_srv_initial_load = 0;
        g_app_browser_ready = 0;
        g_chat_mail_pending = 0;
        strcpy(g_cfg_login_name, "a b");
        srv_reset_collectors();
        net_queue_clear();
        g_app_chat_text = (char *)calloc(APP_TEXT_BUFFER_SIZE, 1);
    }
    void TearDown() override
    {
        free(g_app_chat_text);
        g_app_chat_text = nullptr;
        if (g_chat_dialog)
            DestroyWindow(g_chat_dialog);
        g_chat_dialog = nullptr;
        DestroyWindow(g_tbl_main_window);
        g_tbl_main_window = nullptr;
        net_queue_clear();
        g_net_online = 0;
        g_net_wait_kind = 0;
        g_cfg_login_name[0] = 0;
    }
    static void feed(const Bytes &m)
    {
        net_queue_message((int)m.size(), m.data());
        srv_dispatch_message();
    }
};

TEST_F(ServiceMessages, WidgetLinksOpenOnlyWhenChecked)
{
    // Catches: a link from the server reaching the shell without the link
    // check (script, file and network paths), the login name going in
    // unescaped, a web widget opened twice, and a type-6 widget without a
    // browser control not falling back to the system browser.
    const struct {
        const char *what;
        int browser_ready;
        Bytes message;
        Strings opened;
    } cases[] = {
        {"2 good link", 0, with({15, 's', 2}, "http://a.example/?u=\x01"),
         {"http://a.example/?u=a%20b"}},
        {"2 script", 0, with({15, 's', 2}, "javascript:alert(\x01)"), {}},
        {"2 file", 0, with({15, 's', 2}, "file:///C:/x/\x01.exe"), {}},
        {"2 network path", 0, with({15, 's', 2}, "\\\\server\\share\\\x01.exe"), {}},
        {"6 without browser control", 0,
         with({15, 's', 6, 2, 'x'}, "Web\thttps://a.example/\x01\t\x01x"),
         {"https://a.example/a%20b"}},
        {"6 script without browser control", 0,
         with({15, 's', 6, 2, 'x'}, "Web\tjavascript:go(\x01)\t\x01x"), {}},
        {"6 with a browser control (shown in its own dialog)", 1,
         with({15, 's', 6, 2, 'x'}, "Web\thttps://a.example/\x01\t\x01x"), {}},
        {"6 file with a browser control", 1,
         with({15, 's', 6, 2, 'x'}, "Web\tfile:///C:/\x01\t\x01x"), {}},
        {"6 file exe", 0, with({15, 's', 6, 2, 'x'}, "Web\tfile:///C:/x.exe\t\x01x"), {}},
        {"2 template of 3,000", 0,
         with({15, 's', 2}, "http://a.example/" + std::string(2983, 'x')), {}},
        {"6 template of 3,000", 0,
         with({15, 's', 6, 2, 'x'}, "Web\thttp://a.example/" + std::string(2983, 'x') + "\t\x01x"),
         {}},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        g_fake.shell_files.clear();
        g_fake.boxes.clear();
        g_app_browser_ready = c.browser_ready;
        feed(c.message);
        EXPECT_EQ(c.opened, g_fake.shell_files);
        EXPECT_TRUE(g_fake.boxes.empty());
        // With a browser control a checked link becomes a web widget.
        const WidgetRecord *w = g_lobby_widgets_first;
        if (w)
            EXPECT_EQ("https://a.example/a%20b", w->spec.text);
        lobby_close_all_widgets();
    }
}

TEST_F(ServiceMessages, TextWidgetQueuesItsDialogWithMappedButtons)
{
    // Catches: the value byte kept unmapped as the button set (3 would give
    // Yes/No/Cancel), title and text swapped, the widget shown as a message
    // box in place of its dialog, and its showing not posted to the main
    // window with its id.
    const struct {
        unsigned char type, value;
        int buttons;
    } cases[] = {{1, 3, 4}, {5, 4, 3}, {3, 2, 1}, {4, 1, 0}};
    for (auto c : cases) {
        SCOPED_TRACE(c.type);
        g_fake.boxes.clear();
        std::string body = c.type == 3 ? "key\t" : "";
        body += "\x02xTitle\tThe text\t";
        if (c.type == 3)
            body += "YY\tone\x01" "1\t";
        body += std::string(1, (char)c.value) + "x";
        feed(with({15, 's', c.type}, body));
        EXPECT_TRUE(g_fake.boxes.empty());
        const WidgetRecord *w = g_lobby_widgets_first;
        ASSERT_NE(nullptr, w);
        EXPECT_EQ(c.type, w->type);
        EXPECT_EQ(c.buttons, w->spec.buttons);
        EXPECT_EQ("Title", w->spec.title);
        EXPECT_EQ("The text", w->spec.text);
        EXPECT_EQ(2, w->spec.mode);
        MSG posted;
        ASSERT_TRUE(PeekMessageA(&posted, g_tbl_main_window, TBL_MSG_OPEN_WIDGET, TBL_MSG_OPEN_WIDGET, PM_REMOVE));
        EXPECT_EQ((WPARAM)w->id, posted.wParam);
        lobby_close_all_widgets();
    }
    EXPECT_TRUE(g_fake.shell_files.empty());
}

TEST_F(ServiceMessages, MailLineInLobbyChat)
{
    // Catches: a sender name longer than 10 characters, the byte after a
    // ten-character name kept in the line, the byte 1 shown, control bytes
    // from the server splitting the chat line, and the mail-answer wait
    // left running.
    const struct {
        const char *what;
        Bytes message;
        std::string line;
    } cases[] = {
        {"name and byte 1", with({15, 'Z'}, "bob\x01hello"), "bob (mail): hello\r"},
        {"no byte 1 in ten", with({15, 'Z'}, "abcdefghijkl hi"), "abcdefghij (mail): l hi\r"},
        {"control bytes", with({15, 'Z'}, "al\x01one\rtwo"), "al (mail): one two\r"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        g_app_chat_text[0] = 0;
        g_net_wait_kind = 90;
        feed(c.message);
        EXPECT_EQ(c.line, std::string(g_app_chat_text));
        EXPECT_EQ(0, g_net_wait_kind);
    }
    EXPECT_TRUE(g_fake.boxes.empty());
}

TEST_F(ServiceMessages, MailAnswersEndTheWaitAndTellTheUser)
{
    // Catches: a wrong text or caption per answer, the pending mark left
    // set, the wait for the mail's answer left running, a delivery notice
    // without a pending mail, and the chat dialog kept after delivery.
    const struct {
        unsigned char code;
        int pending;
        const char *key, *caption;
        UINT icon;
        bool dialog_closed;
    } cases[] = {
        {'[', 1, "AE122", "Error", MB_ICONWARNING, false},
        {'\\', 1, "AE123", "Error", MB_ICONWARNING, false},
        {'^', 1, "AE125", "Error", MB_ICONWARNING, false},
        {']', 1, "AE124", "Message", MB_ICONINFORMATION, true},
        {']', 0, nullptr, nullptr, 0, false},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(std::string(1, (char)c.code) + (c.pending ? " pending" : " none"));
        g_fake.boxes.clear();
        if (!g_chat_dialog)
            g_chat_dialog = CreateWindowA("STATIC", "CHAT", WS_POPUP, 0, 0, 10, 10, nullptr,
                                          nullptr, GetModuleHandleA(nullptr), nullptr);
        HWND dialog = g_chat_dialog;
        g_chat_mail_pending = c.pending;
        g_net_wait_kind = 90;
        feed(with({15, c.code}, ""));
        EXPECT_EQ(0, g_net_wait_kind);
        EXPECT_EQ(0, g_chat_mail_pending);
        if (c.key) {
            ASSERT_EQ(1u, g_fake.boxes.size());
            EXPECT_FALSE(lang(c.key).empty());
            EXPECT_EQ(lang(c.key), g_fake.boxes[0].text);
            EXPECT_EQ(c.caption, g_fake.boxes[0].caption);
            EXPECT_EQ(c.icon, g_fake.boxes[0].type & MB_ICONMASK);
        } else {
            EXPECT_TRUE(g_fake.boxes.empty());
        }
        EXPECT_EQ(c.dialog_closed, !IsWindow(dialog));
        EXPECT_EQ(c.dialog_closed, g_chat_dialog == nullptr);
    }
}

TEST_F(ServiceMessages, BannerMessagesKeepSwitchesAndCheckedLinks)
{
    // Catches: banner messages dropped, a refused link kept for the
    // browser, banner 3 changing a place, and switching banner 1 off
    // touching banner 2. (Without a browser control no banner window is
    // made.)
    memset(g_lobby_banner_urls, 0, sizeof g_lobby_banner_urls);
    memset(g_lobby_banner_enabled, 0, sizeof g_lobby_banner_enabled);
    feed(with({15, 'v', 20, 3}, "2\thttp://ads.example/b"));
    feed(with({15, 'v', 20, 1}, "2\tY"));
    feed(with({15, 'v', 20, 1}, "1\tY"));
    feed(with({15, 'v', 20, 3}, "1\tjavascript:go()"));
    feed(with({15, 'v', 20, 1}, "3\tN"));
    feed(with({15, 'v', 20, 1}, "1\tn"));
    EXPECT_STREQ("http://ads.example/b", g_lobby_banner_urls[1]);
    EXPECT_STREQ("", g_lobby_banner_urls[0]);
    EXPECT_EQ(1, g_lobby_banner_enabled[1]);
    EXPECT_EQ(0, g_lobby_banner_enabled[0]);
    EXPECT_EQ(nullptr, g_lobby_banner_window);
    EXPECT_TRUE(g_fake.shell_files.empty());
}

} // namespace
