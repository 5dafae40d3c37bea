// The text prompt and the chat dialog as real windows: the modal box is
// answered through the platform stand-in and a hook (prompt_answerer.h),
// the modeless chat dialog is driven with real messages, and what a confirmed
// line sends is read as the scripted server receives it.
// Seats: the user sits South (1); West 22, North 23 (partner), East 24.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "community/chat_prompt.h"
#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "table/tbl_main.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/prompt_answerer.h"
#include "tests/chat/chat_table_setup.h"
#include "tests/srv/srv_online_session.h"
#include "tourney/trn_services.h"

namespace {

const int kMe = 300; // 300/253+1 = 2, 300%253+1 = 48
const int kBob = 500; // 500/253+1 = 2, 500%253+1 = 248


std::string item_text(int id)
{
    char text[600] = "";
    GetDlgItemTextA(g_chat_dialog, id, text, sizeof text);
    return text;
}

class ChatPrompt : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("prompt", "prompt.go", server_, port_);
        if (HasFatalFailure())
            return;
        seat_user_at_own_table(kMe);
        if (HasFatalFailure())
            return;
        strcpy(g_srv_player_names[kBob], "bob");
        g_srv_lowest_player = 1;
        g_srv_max_player = 600;
        g_lobby_kibitzer_count = 0;
    }
    void TearDown() override
    {
        if (g_chat_dialog)
            DestroyWindow(g_chat_dialog);
        if (g_net_wait_kind)
            net_release_wait(g_net_wait_kind);
        g_lobby_input_is_chat = 0;
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_net_own_seat = -1;
        g_srv_deal_running = 0;
        g_chat_mail_names[0] = 0;
        g_chat_mail_pending = 0;
        g_deal_input_text[0] = 0;
        std::ofstream("prompt.go") << "stop\n";
        server_.result(3000);
        close_stage();
    }
    // Opens the chat dialog for a recipient (or a preset choice).
    void open_chat(int recipient)
    {
        g_lobby_input_text[0] = 0;
        g_lobby_input_is_chat = 1;
        g_chat_recipient = recipient;
        chat_prompt_text();
        ASSERT_NE(nullptr, g_chat_dialog);
        ASSERT_EQ(1, g_chat_dialog_modeless);
    }
    // Fills the open chat dialog and presses its OK; choice is an item
    // number, or -1 to type `typed` over the list.
    std::vector<std::string> confirm(const char *line, int choice, const char *typed = "",
                                     const char *mail = "")
    {
        SetDlgItemTextA(g_chat_dialog, CHAT_ID_LINE, line);
        if (choice >= 0)
            SendDlgItemMessageA(g_chat_dialog, CHAT_ID_RECIPIENT, CB_SETCURSEL, choice, 0);
        else
            SetDlgItemTextA(g_chat_dialog, CHAT_ID_RECIPIENT, typed);
        SetDlgItemTextA(g_chat_dialog, CHAT_ID_MAIL, mail);
        SendMessageA(g_chat_dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     (LPARAM)GetDlgItem(g_chat_dialog, IDOK));
        return sent_since_marker(server_, markers_);
    }
    WireServer server_{"prompt"};
    int port_ = 0;
    int markers_ = 0;
};

// Catches: a caller's limit kept for the next box (or never applied); the
// entry not emptied on Cancel or the cancel flag not set; an unchanged
// proposal reported as modified; the caption or proposal not shown; the
// password flag ignored or kept for the next box.
TEST_F(ChatPrompt, PlainBoxLimitCancelModifiedAndPassword)
{
    PromptAnswerer prompt;
    strcpy(g_match_prompt_label, "Board number?");
    g_lobby_input_is_chat = 0;

    g_deal_input_max = 1;
    prompt.answer("abc");
    chat_prompt_text();
    ASSERT_EQ(1u, prompt.shown.size());
    EXPECT_EQ(1, prompt.shown[0].limit);
    EXPECT_STREQ("a", g_deal_input_text) << "one typed character is kept";
    EXPECT_EQ(0, g_deal_input_max);

    prompt.answer("abc");
    chat_prompt_text();
    EXPECT_EQ(CHAT_INPUT_MAX, prompt.shown[1].limit);
    EXPECT_STREQ("abc", g_deal_input_text);
    EXPECT_EQ(1, g_chat_input_modified);
    EXPECT_EQ(0, g_match_prompt_cancelled);
    EXPECT_EQ("Board number?", prompt.shown[1].caption);

    strcpy(g_lobby_input_text, "12");
    prompt.answer(nullptr);
    chat_prompt_text();
    EXPECT_EQ("12", prompt.shown[2].proposal);
    EXPECT_STREQ("", g_deal_input_text);
    EXPECT_EQ(1, g_match_prompt_cancelled);

    prompt.answer(PromptAnswerer::kKeep);
    chat_prompt_text();
    EXPECT_STREQ("12", g_deal_input_text);
    EXPECT_EQ(0, g_chat_input_modified) << "OK with the proposal unchanged";
    EXPECT_EQ(0, g_match_prompt_cancelled);

    g_chat_input_password = 1;
    prompt.answer("secret");
    chat_prompt_text();
    EXPECT_EQ("INPUT_PWORD", prompt.shown[4].template_name);
    EXPECT_NE(0, prompt.shown[4].password_char) << "the password is masked";
    EXPECT_STREQ("secret", g_deal_input_text);
    EXPECT_EQ(0, g_chat_input_password);
    prompt.answer("x");
    chat_prompt_text();
    EXPECT_EQ("Input", prompt.shown[5].template_name);
    EXPECT_EQ(0, prompt.shown[5].password_char);
    EXPECT_EQ(nullptr, g_chat_dialog) << "the closed box is forgotten";
    EXPECT_TRUE(sent_since_marker(server_, markers_).empty());
}

// Catches: a plain box opened over an open chat dialog that stays behind
// (two boxes, g_chat_dialog pointing at the wrong one).
TEST_F(ChatPrompt, PlainBoxClosesTheChatDialog)
{
    open_chat(-40112);
    HWND chat = g_chat_dialog;
    EXPECT_TRUE(IsWindowVisible(chat));
    PromptAnswerer prompt;
    prompt.answer("7");
    g_lobby_input_is_chat = 0;
    chat_prompt_text();
    EXPECT_FALSE(IsWindow(chat));
    EXPECT_EQ(1u, prompt.shown.size());
    EXPECT_STREQ("7", g_deal_input_text);
    EXPECT_EQ(nullptr, g_chat_dialog);
}

// Catches: a typed name that matches nobody sent as "here" instead of being
// refused with AE095 (and the dialog closed); the first item not standing
// for here; the refusal not emptying the line.
TEST_F(ChatPrompt, UnknownNameRefusedFirstItemSends)
{
    open_chat(-40112);
    EXPECT_TRUE(confirm("hi", -1, "nobody").empty());
    ASSERT_EQ(1u, g_fake.boxes.size());
    char want[1000] = "";
    lang_format1(text_of("AE095").c_str(), want, sizeof want, "nobody");
    EXPECT_EQ(want, g_fake.boxes[0].text);
    EXPECT_EQ(text_of("AE000"), g_fake.boxes[0].caption);
    EXPECT_EQ((UINT)MB_ICONWARNING, g_fake.boxes[0].type & MB_ICONMASK);
    ASSERT_NE(nullptr, g_chat_dialog) << "the dialog stays open";
    EXPECT_EQ(-40112, g_chat_recipient);
    EXPECT_STREQ("", g_deal_input_text);

    EXPECT_EQ(std::vector<std::string>{"hi" + kNul}, confirm("hi", 0));
    EXPECT_EQ(nullptr, g_chat_dialog);
    EXPECT_EQ(0, g_lobby_input_is_chat);
}

// Catches: mail names with a '.' sent (or the dialog closed) instead of
// AE131; names with a blank refused; a mail not going out as one message;
// the dialog closed or no wait started while the answer to a mail is due.
TEST_F(ChatPrompt, MailNamesCheckedThenMailWaits)
{
    open_chat(-40112);
    EXPECT_TRUE(confirm("hi", 0, "", "bob.x").empty());
    ASSERT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ(text_of("AE131"), g_fake.boxes[0].text);
    ASSERT_NE(nullptr, g_chat_dialog);
    EXPECT_EQ("bob.x", item_text(CHAT_ID_MAIL)) << "the fields stay as typed";

    EXPECT_EQ(std::vector<std::string>{bytes({15, 'Z'}) + "bob amy" + bytes({1}) + "hi" + kNul},
              confirm("hi", 0, "", "bob amy"));
    EXPECT_EQ(1u, g_fake.boxes.size());
    EXPECT_EQ(1, g_chat_mail_pending);
    ASSERT_NE(nullptr, g_chat_dialog) << "the dialog waits for the mail's answer";
    EXPECT_EQ(90, g_net_wait_kind);
}

// Catches: the recipient forms wrong when chosen in the dialog: the table
// item, the lobby item, a typed player's name and the opponents preset.
TEST_F(ChatPrompt, ChoicesSendTheirForms)
{
    open_chat(-40112);
    ASSERT_EQ(text_of("AD205"), item_text(CHAT_ID_RECIPIENT));
    EXPECT_EQ(std::vector<std::string>{"hi" + kNul}, confirm("hi", 0));

    open_chat(-40112);
    EXPECT_EQ(std::vector<std::string>{bytes({31, 2, 48, 31}) + "hi" + kNul}, confirm("hi", 1));
    EXPECT_EQ(-2, g_chat_recipient);

    open_chat(-40112);
    EXPECT_EQ(std::vector<std::string>{bytes({12, 2, 248}) + "hi" + kNul}, confirm("hi", -1, "BOB"));
    EXPECT_EQ(kBob, g_chat_recipient);

    open_chat(-40115);
    EXPECT_EQ("Opponents", item_text(CHAT_ID_RECIPIENT));
    EXPECT_EQ((std::vector<std::string>{bytes({12, 1, 23}) + "hi" + kNul, bytes({12, 1, 25}) + "hi" + kNul}),
              confirm("hi", 0));
    EXPECT_TRUE(g_fake.boxes.empty());
}

// Catches: a key typed by a kibitzer at a table not opening the chat
// dialog with the kibitzers chosen and the key as the line's start; a
// blank key opening it.
TEST_F(ChatPrompt, KeyTypedByAKibitzerChoosesTheKibitzers)
{
    g_net_own_seat = -1;
    g_net_table_kind = 1;
    g_lobby_kibitzer_count = 2;
    SendMessageA(w, WM_CHAR, ' ', 0);
    EXPECT_EQ(nullptr, g_chat_dialog);
    SendMessageA(w, WM_CHAR, 'h', 0);
    ASSERT_NE(nullptr, g_chat_dialog);
    EXPECT_EQ("h", item_text(CHAT_ID_LINE));
    EXPECT_EQ(text_of("AD206"), item_text(CHAT_ID_RECIPIENT));
    EXPECT_EQ(-40112, g_chat_recipient);
    EXPECT_EQ(bytes({2, 2, 48}) + "hi" + kNul, confirm("hi", 2).at(0));
}

} // namespace

// The dialog is stretched to the main window's width: the line field grows
// to the right and the buttons move to the right edge. Catches: the line
// field laid over the Chat and Cancel buttons (a click on Chat then lands in
// the field and nothing is sent), or a button moved outside the dialog.
TEST_F(ChatPrompt, TheStretchedLineLeavesTheButtonsFree)
{
    open_chat(-40112);
    RECT client = {}, line = {}, chat = {}, cancel = {};
    GetClientRect(g_chat_dialog, &client);
    GetWindowRect(GetDlgItem(g_chat_dialog, CHAT_ID_LINE), &line);
    GetWindowRect(GetDlgItem(g_chat_dialog, IDOK), &chat);
    GetWindowRect(GetDlgItem(g_chat_dialog, IDCANCEL), &cancel);
    for (RECT *r : {&line, &chat, &cancel})
        MapWindowPoints(nullptr, g_chat_dialog, reinterpret_cast<POINT *>(r), 2);
    EXPECT_EQ(10, line.left);
    EXPECT_LT(line.right, chat.left) << "the line field covers the Chat button";
    EXPECT_GT(line.right - line.left, (client.right - client.left) / 2) << "the line field is not stretched";
    EXPECT_LT(chat.right, cancel.left);
    EXPECT_LE(cancel.right, client.right);
    EXPECT_EQ(client.right - 10, cancel.right);
}
