// Sending typed chat lines over a real connection to the scripted server:
// each recipient's message bytes as the server receives them, the cut of a
// long line, mail, the opponents' lines and the checks that refuse a line.
// Seats: the user sits South (1); West 22, North 23 (partner), East 24.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_tables.h"
#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/records/lobby_tables.h"
#include "tests/chat/chat_table_setup.h"
#include "tests/srv/srv_online_session.h"
#include "tourney/records/trn_records.h"

namespace {

const int kMe = 300; // 300/253+1 = 2, 300%253+1 = 48


class ChatSend : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("chat", "chat.go", server_, port_);
        if (HasFatalFailure())
            return;
        seat_user_at_own_table(kMe);
        if (HasFatalFailure())
            return;
        strcpy(g_srv_player_names[23], "nora");
        strcpy(g_srv_player_names[500], "bob");
    }
    void TearDown() override
    {
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_srv_player_brb[500] = 0;
        g_net_own_seat = -1;
        g_srv_deal_running = 0;
        g_srv_current_tourney = nullptr;
        g_chat_mail_names[0] = 0;
        g_deal_input_text[0] = 0;
        std::ofstream("chat.go") << "stop\n";
        server_.result(3000);
        close_stage();
    }
    std::vector<std::string> say(int recipient, const std::string &line)
    {
        g_chat_recipient = recipient;
        strcpy(g_deal_input_text, line.c_str());
        chat_send_chat_line();
        return sent_since_marker(server_, markers_);
    }
    WireServer server_{"chat"};
    int port_ = 0;
    int markers_ = 0;
};

// Catches: a recipient form with a wrong prefix, player number or missing
// NUL on the wire; the dialog's unresolved choice not sent as "here";
// forbidden bytes reaching the server.
TEST_F(ChatSend, EachRecipientFormOnTheWire)
{
    struct Case {
        int recipient;
        std::string want;
    } cases[] = {
        {-1, "hi" + kNul},
        {-40112, "hi" + kNul},
        {-2, bytes({31, 2, 48, 31}) + "hi" + kNul},
        {-3, bytes({2, 2, 48}) + "hi" + kNul},
        {-5, bytes({15, 'q', 2, 2, 48}) + "hi" + kNul},
        {500, bytes({12, 2, 248}) + "hi" + kNul},
        {-4, ""}, // no tournament, no room: nothing goes out
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.recipient);
        std::vector<std::string> want;
        if (!c.want.empty())
            want.push_back(c.want);
        EXPECT_EQ(say(c.recipient, "hi"), want);
    }
    EXPECT_EQ(say(-1, "a|b^c"), std::vector<std::string>{"a b c" + kNul});

    g_lobby_current_room = 103;
    strcpy(g_srv_room_names[1][3], "birch");
    EXPECT_EQ(say(-4, "hi"),
              std::vector<std::string>{bytes({15, 'q', 1, 2, 48}) + "birch" + bytes({1}) + "hi" + kNul});
    TourneyRecord tourney{};
    tourney.id = 4711;
    g_srv_current_tourney = &tourney;
    EXPECT_EQ(say(-4, "hi"), std::vector<std::string>{bytes({15, 'u', 12}) + "4711\thi" + kNul});
    g_srv_current_tourney = nullptr;
    g_lobby_current_room = -1;
    g_srv_room_names[1][3][0] = 0;
}

// Catches: a long line sent whole (the server drops it) or cut without the
// "..." and the rest.
TEST_F(ChatSend, LongLineGoesInPieces)
{
    const std::string line = std::string(170, 'a') + " " + std::string(20, 'b');
    EXPECT_EQ(say(-1, line), (std::vector<std::string>{std::string(170, 'a') + " ..." + kNul,
                                                       std::string(20, 'b') + kNul}));
}

// Catches: a mail sent as chat, split, or without the pending flag the
// server's answer clears.
TEST_F(ChatSend, MailGoesWholeToTheNames)
{
    strcpy(g_chat_mail_names, "bob");
    EXPECT_EQ(say(-1, "call me"),
              std::vector<std::string>{bytes({15, 'Z'}) + "bob" + bytes({1}) + "call me" + kNul});
    EXPECT_EQ(g_chat_mail_pending, 1);
}

// Catches: the opponents' codes sent to the wrong seats (left is own seat
// plus one, right own seat minus one with wrap) or to the partner.
TEST_F(ChatSend, OpponentsGetPrivateLines)
{
    EXPECT_EQ(say(-40114, "x"), std::vector<std::string>{bytes({12, 1, 23}) + "x" + kNul});
    EXPECT_EQ(say(-40113, "x"), std::vector<std::string>{bytes({12, 1, 25}) + "x" + kNul});
    EXPECT_EQ(say(-40115, "x"), (std::vector<std::string>{bytes({12, 1, 23}) + "x" + kNul,
                                                          bytes({12, 1, 25}) + "x" + kNul}));
}

// Catches: a line to the partner during play going out, the refusal
// without its box, or an empty line sending an empty message; the away
// notice missing after a line to a player who is away.
TEST_F(ChatSend, RefusalsAndAwayNotice)
{
    g_srv_deal_running = 1;
    EXPECT_TRUE(say(23, "psst").empty());
    ASSERT_EQ(g_fake.boxes.size(), 1u);
    EXPECT_EQ(g_fake.boxes[0].text, text_of("AE097"));
    EXPECT_EQ(g_fake.boxes[0].caption, text_of("AE000"));
    g_fake.boxes.clear();

    EXPECT_TRUE(say(-1, "").empty());
    EXPECT_TRUE(g_fake.boxes.empty());

    g_srv_player_brb[500] = 1;
    EXPECT_EQ(say(500, "hi").size(), 1u);
    ASSERT_EQ(g_fake.boxes.size(), 1u);
    EXPECT_NE(g_fake.boxes[0].text.find("bob"), std::string::npos);
}

} // namespace

namespace {

// Catches: a mail to the partner during play refused while its reply is
// already awaited, leaving the waiting window up and the chat dialog and
// main window disabled with nothing left to release them.
TEST_F(ChatSend, PartnerRefusalReleasesTheMailWait)
{
    HWND chat = CreateWindowA("STATIC", "Chat", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                              nullptr, nullptr);
    ASSERT_NE(chat, nullptr);
    g_chat_dialog = chat;
    g_srv_deal_running = 1;
    strcpy(g_chat_mail_names, "nora");
    net_wait_for_reply(90);
    ASSERT_EQ(g_net_wait_kind, 90);
    EXPECT_FALSE(IsWindowEnabled(chat));

    EXPECT_TRUE(say(23, "psst").empty());
    EXPECT_EQ(g_net_wait_kind, 0);
    EXPECT_EQ(g_net_wait_window, nullptr);
    EXPECT_TRUE(IsWindowEnabled(chat));
    ASSERT_EQ(g_fake.boxes.size(), 1u);
    EXPECT_EQ(g_fake.boxes[0].text, text_of("AE097"));

    g_chat_dialog = nullptr;
    g_chat_mail_names[0] = 0;
    DestroyWindow(chat);
}

} // namespace
