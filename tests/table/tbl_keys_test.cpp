// The main window's keys through real WM_KEYDOWNs to the real "New Deal
// Window": Escape's order (chat bubbles online, the commands offline), the
// account page that takes no key, Page Up on the lobby's scroll bars, F6 on
// the chat pane, and the chat log's path and deletion.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "bidding/conv_explain_box.h"
#include "community/chat_services.h"
#include "community/plr_lists.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_files.h"
#include "settings/cfg_login.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "core/net_wait.h"
#include "movie/win/deal_vugraph_win.h"
#include "tests/table/table_fixture.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

namespace {

std::vector<int> s_commands;
WNDPROC s_main_proc;

// Records the commands the keys send and keeps them from running: the test
// looks at the choice, not at the commands' own effects.
LRESULT CALLBACK recording_proc(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    if (message == WM_COMMAND) {
        s_commands.push_back(LOWORD(wp));
        return 0;
    }
    return CallWindowProcA(s_main_proc, window, message, wp, lp);
}

class Keys : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, create_window_with_source_catalogue());
        window = g_tbl_main_window;
        s_main_proc = (WNDPROC)SetWindowLongPtrA(window, GWLP_WNDPROC, (LONG_PTR)recording_proc);
        s_commands.clear();
        g_fake.boxes.clear();
        g_net_online = 0;
        g_lobby_view = 0;
        g_app_pause_timer_on = 0;
        g_trainer_document_mode = 0;
        g_match_score_sheet_shown = 0;
        g_deal_match_building[0] = 0;
        g_rules_board_remap_on = 0;
        g_net_claim_seat = g_net_undo_seat = g_net_redeal_seat = -1;
        for (int slot = 0; slot < 7; slot++)
            chat_empty_bubble_slot(slot);
    }
    void TearDown() override
    {
        for (int slot = 0; slot < 7; slot++)
            chat_empty_bubble_slot(slot);
        g_net_online = 0;
        g_lobby_view = -1;
        g_match_score_sheet_shown = 0;
        g_deal_match_building[0] = 0;
        g_rules_board_remap_on = 0;
        if (g_tbl_main_window)
            DestroyWindow(g_tbl_main_window);
        lang_free_table(&g_lang_english_table);
    }
    void key(int vk) { SendMessageA(window, WM_KEYDOWN, (WPARAM)vk, 1); }
    HWND window = nullptr;
};

// Catches: Escape online ending a bubble of an empty slot, more than one
// slot, or a slot past the first with lines.
TEST_F(Keys, EscapeOnlineEndsOnlyTheFirstSlotWithLines)
{
    g_net_online = 1;
    g_lobby_view = -4;
    chat_show_bubble(3, "first", -1, 0, 2, 0);
    chat_show_bubble(3, "second", 5, 0, 0, 0);
    chat_show_bubble(5, "other seat", -1, 0, 2, 0);
    const int before3 = chat_bubbles_slot_count(3), before5 = chat_bubbles_slot_count(5);
    ASSERT_GE(before3, 1);
    ASSERT_GE(before5, 1);
    key(VK_ESCAPE);
    EXPECT_EQ(before3 - 1, chat_bubbles_slot_count(3));
    EXPECT_EQ(before5, chat_bubbles_slot_count(5));
    EXPECT_TRUE(s_commands.empty()) << "online Escape sends no back command";
}

// Catches: Escape ending a bubble while a claim, undo or redeal request is
// shown (the request's own bubble would be lost).
TEST_F(Keys, EscapeKeepsBubblesWhileARequestIsShown)
{
    g_net_online = 1;
    g_lobby_view = -4;
    chat_show_bubble(4, "line", -1, 0, 2, 0);
    const int before = chat_bubbles_slot_count(4);
    for (int *asker : {&g_net_claim_seat, &g_net_undo_seat, &g_net_redeal_seat}) {
        *asker = 2;
        key(VK_ESCAPE);
        EXPECT_EQ(before, chat_bubbles_slot_count(4));
        *asker = -1;
    }
}

// Catches: a key that leaves the bidding editor's explanation of a call on
// the table, or an Escape that also ends a chat bubble while it only takes
// the explanation away.
TEST_F(Keys, AKeyTakesTheCallExplanationAwayFirst)
{
    g_net_online = 1;
    g_lobby_view = -4;
    chat_show_bubble(4, "line", -1, 0, 2, 0);
    const int before = chat_bubbles_slot_count(4);
    g_conv_explanation_painted = 1;
    g_conv_current_explanation = 23;
    key(VK_ESCAPE);
    EXPECT_EQ(-1, g_conv_current_explanation);
    EXPECT_EQ(before, chat_bubbles_slot_count(4));
    // Not yet painted: the explanation stays and Escape ends the bubble.
    g_conv_explanation_painted = 0;
    g_conv_current_explanation = 23;
    key(VK_ESCAPE);
    EXPECT_EQ(23, g_conv_current_explanation);
    EXPECT_EQ(before - 1, chat_bubbles_slot_count(4));
    g_conv_current_explanation = -1;
}

// Catches: a wrong command for offline Escape, or one sent on the account
// page, which takes no key at all.
TEST_F(Keys, EscapeOfflineGoesBackOrOpensTheScoreSheet)
{
    struct Case {
        int sheet_shown, building, remap, expected;
    } cases[] = {
        {0, 0, 0, CMD_BACK},
        {0, 1, 0, CMD_SCORE_SHEET},
        {0, 0, 1, CMD_SCORE_SHEET},
        {1, 1, 0, CMD_BACK}, // the sheet is shown: Escape goes back from it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sheet_shown << c.building << c.remap);
        g_match_score_sheet_shown = c.sheet_shown;
        g_deal_match_building[0] = c.building;
        g_rules_board_remap_on = c.remap;
        s_commands.clear();
        key(VK_ESCAPE);
        EXPECT_EQ(std::vector<int>{c.expected}, s_commands);
    }
    g_lobby_view = 4;
    s_commands.clear();
    key(VK_ESCAPE);
    EXPECT_TRUE(s_commands.empty());
}

// Catches: the end-of-trick pause outliving a key, or being ended only by
// keys that are handled further down.
TEST_F(Keys, AnyKeyEndsARunningPauseFirst)
{
    for (int vk : {VK_ESCAPE, (int)'A', VK_F7}) {
        g_app_pause_timer_on = 1;
        g_lobby_view = 4; // even where no key is handled
        key(vk);
        EXPECT_EQ(0, g_app_pause_timer_on) << vk;
    }
}

// Catches: Page Up scrolling the text pane when the lobby list's bar is
// there too, or scrolling offline.
TEST_F(Keys, PageUpScrollsTheLobbyListBeforeTheTextPane)
{
    HWND list = CreateWindowA("SCROLLBAR", "", WS_CHILD | SBS_VERT, 0, 0, 16, 100, window,
                              nullptr, nullptr, nullptr);
    HWND text = CreateWindowA("SCROLLBAR", "", WS_CHILD | SBS_VERT, 20, 0, 16, 100, window,
                              nullptr, nullptr, nullptr);
    ASSERT_TRUE(list && text);
    HWND saved_list = g_lobby_list_scrollbar, saved_text = g_lobby_text_scrollbar;
    g_lobby_list_scrollbar = list;
    g_lobby_text_scrollbar = text;
    g_lobby_list_top_row = 40;
    g_lobby_text_top_line = 3;
    key(VK_PRIOR);
    EXPECT_EQ(40, g_lobby_list_top_row) << "offline the bars do not move";
    g_net_online = 1;
    key(VK_PRIOR);
    EXPECT_LT(g_lobby_list_top_row, 40);
    EXPECT_EQ(3, g_lobby_text_top_line);
    g_net_online = 0;
    g_lobby_list_scrollbar = saved_list;
    g_lobby_text_scrollbar = saved_text;
    g_lobby_list_top_row = 0;
    g_lobby_text_top_line = 0;
    DestroyWindow(list);
    DestroyWindow(text);
}

// Catches: F6 leaving the chat pane's text or its scrolled line.
TEST_F(Keys, F6OnlineEmptiesTheChatPane)
{
    std::vector<char> pane(APP_TEXT_BUFFER_SIZE, '\0'); // start-up's buffer, made here
    char *saved = g_app_chat_text;
    g_app_chat_text = pane.data();
    snprintf(g_app_chat_text, 64, "%s", "hello\r\nthere\r\n");
    g_lobby_text_top_line = 1;
    key(VK_F6);
    EXPECT_STREQ("hello\r\nthere\r\n", g_app_chat_text) << "offline F6 does nothing";
    g_net_online = 1;
    key(VK_F6);
    EXPECT_STREQ("", g_app_chat_text);
    EXPECT_EQ(0, g_lobby_text_top_line);
    g_app_chat_text = saved;
}

class ChatLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        snprintf(saved_folder, sizeof saved_folder, "%s", g_app_folder);
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder.path().c_str());
        snprintf(saved_name, sizeof saved_name, "%s", g_srv_player_names[7]);
        saved_player = g_net_own_player;
        g_net_own_player = 7;
        g_fake.boxes.clear();
    }
    void TearDown() override
    {
        snprintf(g_app_folder, sizeof g_app_folder, "%s", saved_folder);
        snprintf(g_srv_player_names[7], SRV_NAME_SIZE, "%s", saved_name);
        g_net_own_player = saved_player;
        g_fake.box_answer = IDOK;
    }
    void name(const char *n) { snprintf(g_srv_player_names[7], SRV_NAME_SIZE, "%s", n); }
    static void touch(const std::string &path)
    {
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fputs("log", f);
        fclose(f);
    }
    static bool exists(const std::string &path)
    {
        return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    TempFolder folder;
    char saved_folder[MAX_PATH];
    char saved_name[SRV_NAME_SIZE];
    int saved_player = 0;
};

// Catches: a name from the server steering the deletion out of the program
// folder (separators, "..", drive colons), or the log looked for elsewhere.
TEST_F(ChatLog, PathIsInTheProgramFolderAndOnlyForPlainNames)
{
    char path[MAX_PATH];
    name("anna");
    ASSERT_EQ(1, tbl_chat_log_path(path, sizeof path));
    EXPECT_EQ(folder / "anna_chat.txt", path);
    for (const char *bad : {"", "..", "a\\b", "a/b", "..\\x", "c:x", "a..b"}) {
        SCOPED_TRACE(bad);
        name(bad);
        EXPECT_EQ(0, tbl_chat_log_path(path, sizeof path));
    }
}

// Catches: deleting without the Yes, keeping the log after Yes, or asking
// (and deleting) for a name that is no plain file name.
TEST_F(ChatLog, DeletedOnlyAfterYes)
{
    name("anna");
    touch(folder / "anna_chat.txt");
    g_fake.box_answer = IDNO;
    tbl_delete_chat_log(nullptr);
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ("Message", g_fake.boxes[0].caption);
    EXPECT_EQ((UINT)(MB_YESNO | MB_ICONQUESTION), g_fake.boxes[0].type & (MB_TYPEMASK | MB_ICONMASK));
    EXPECT_TRUE(exists(folder / "anna_chat.txt"));
    g_fake.box_answer = IDYES;
    tbl_delete_chat_log(nullptr);
    EXPECT_FALSE(exists(folder / "anna_chat.txt"));
    tbl_delete_chat_log(nullptr); // no log: fails quietly
    g_fake.boxes.clear();
    name("..");
    touch(folder / ".._chat.txt");
    tbl_delete_chat_log(nullptr);
    EXPECT_TRUE(g_fake.boxes.empty());
    EXPECT_TRUE(exists(folder / ".._chat.txt"));
}

// The broadcast operator: staff with an operator-prefixed login who hosts
// the table.
class OperatorKeys : public Keys {
protected:
    void SetUp() override
    {
        Keys::SetUp();
        snprintf(saved_folder, sizeof saved_folder, "%s", g_app_folder);
        snprintf(g_app_folder, sizeof g_app_folder, "%s", folder.path().c_str());
        snprintf(saved_login, sizeof saved_login, "%s", g_cfg_login_name);
        snprintf(g_cfg_login_name, sizeof g_cfg_login_name, "%s", "RAZAZER7");
        saved_player = g_net_own_player;
        g_net_own_player = 9;
        g_srv_player_status[9] = 2;
        table.host = 9;
        g_srv_player_table[9] = &table;
        g_net_broadcast_operator = 1;
        g_net_online = 1;
        g_lobby_view = -4;
        snprintf(g_vugraph_files_folder, sizeof g_vugraph_files_folder, "%s", "A:\\");
        g_fake.dialog_answer = nullptr; // every prompt is cancelled
    }
    void TearDown() override
    {
        g_srv_player_table[9] = nullptr;
        g_srv_player_status[9] = 0;
        g_net_broadcast_operator = 0;
        g_net_own_player = saved_player;
        snprintf(g_cfg_login_name, sizeof g_cfg_login_name, "%s", saved_login);
        snprintf(g_app_folder, sizeof g_app_folder, "%s", saved_folder);
        g_fake.box_answer = IDOK;
        Keys::TearDown();
    }
    TempFolder folder;
    TableRecord table{};
    char saved_folder[MAX_PATH];
    char saved_login[sizeof g_cfg_login_name];
    int saved_player = 0;
};

// Catches: F2's Cancel still changing the path or going on to the upload;
// an upload of a missing "vugraph.lin" not reported; F11 asking the F5
// question or not uploading the match its set-up wrote (every prompt
// cancelled keeps the defaults); F5's No still uploading.
TEST_F(OperatorKeys, SetUpPromptsAndTheUploadQuestion)
{
    key(VK_F2);
    EXPECT_STREQ("A:\\", g_vugraph_files_folder);
    EXPECT_TRUE(g_fake.boxes.empty()) << "cancelled: no upload";

    g_fake.box_answer = IDYES;
    key(VK_F5);
    ASSERT_EQ(2u, g_fake.boxes.size()) << "the question, then the missing-file warning";
    char missing[300] = "";
    lang_text("AE021", missing, sizeof missing);
    EXPECT_EQ(missing, g_fake.boxes[1].text);
    EXPECT_EQ((UINT)MB_ICONWARNING, g_fake.boxes[1].type & MB_ICONMASK);

    g_fake.boxes.clear();
    key(VK_F11);
    EXPECT_TRUE(g_fake.boxes.empty()) << "no question, no warning";
    EXPECT_EQ(0, GetFileAttributesA((folder / "vugraph.lin").c_str()) == INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(0, strncmp(g_tbl_send_buffer, "\x12\x02vg|", 5)) << "the match prepared for sending";
    // With no server behind it the send ended the session: back at the
    // operated table for the next key.
    net_release_wait(11);
    g_net_online = 1;
    g_net_broadcast_operator = 1;
    g_lobby_view = -4;
    g_net_own_player = 9;
    g_srv_player_table[9] = &table;

    g_fake.boxes.clear();
    g_fake.box_answer = IDNO;
    key(VK_F5);
    ASSERT_EQ(1u, g_fake.boxes.size()) << "the question only";
    EXPECT_EQ((UINT)MB_ICONQUESTION, g_fake.boxes[0].type & MB_ICONMASK);
}

// Catches: a broadcast file larger than one message sent cut short (the
// server would broadcast a broken match) instead of being refused.
TEST_F(OperatorKeys, OversizedBroadcastFileIsRefused)
{
    FILE *f = fopen((folder / "vugraph.lin").c_str(), "wb");
    ASSERT_NE(nullptr, f);
    for (int i = 0; i < 20000; i++)
        fputc('x', f); // 19,998 fit
    fclose(f);
    g_fake.box_answer = IDYES;
    key(VK_F5);
    ASSERT_EQ(2u, g_fake.boxes.size()); // the question, then the refusal
    EXPECT_NE(std::string::npos, g_fake.boxes[1].text.find("vugraph.lin"));
    EXPECT_EQ(0, g_tbl_send_buffer[0]) << "nothing prepared for sending";
}

} // namespace
