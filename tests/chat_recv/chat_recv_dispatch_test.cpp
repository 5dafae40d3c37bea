// Chat lines through the real dispatcher: each kind fed into the receive
// queue lands in the chat text with its markup, or does not.
#include "tests/srv/srv_online_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_queue.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_settings.h"
#include "tests/app/app_platform_fake.h"

namespace {

const int kMe = 7, kBob = 12, kStaff = 13;

std::string player_bytes(int player)
{
    uint8_t b[2];
    net_player_bytes_encode(player, b);
    return std::string((const char *)b, 2);
}

std::string text_of(const char *key)
{
    char text[200] = "";
    lang_text(key, text, (int)sizeof text);
    return text;
}

class ChatRecvDispatch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
    }
    void SetUp() override
    {
        g_app_chat_text = (char *)calloc(APP_TEXT_BUFFER_SIZE, 1);
        g_fake.boxes.clear();
        g_net_online = 1;
        g_net_wait_kind = 0;
        g_srv_message_source = 0;
        srv_reset_collectors();
        net_queue_clear();
        g_lobby_view = 1;
        g_lobby_current_room = -1;
        g_net_own_player = kMe;
        g_net_own_seat = -1;
        strcpy(g_srv_player_names[kMe], "me");
        strcpy(g_srv_player_names[kBob], "bob");
        strcpy(g_srv_player_names[kStaff], "sue");
        g_srv_player_status[kStaff] = 2;
        g_cfg_ignore_all_chat = g_cfg_ignore_lobby_chat = g_cfg_ignore_kib_chat = 0;
        g_cfg_ignore_enemy_chat = 0;
        g_chat_last_private_player = 0;
        g_chat_last_private_name[0] = 0;
    }
    void TearDown() override
    {
        free(g_app_chat_text);
        g_app_chat_text = nullptr;
        g_srv_player_status[kStaff] = 0;
        g_cfg_ignore_all_chat = 0;
        g_net_online = 0;
        net_queue_clear();
    }
    std::string chat() const { return g_app_chat_text; }
};

// Catches: a kind of chat not reaching the chat text, its header left in
// the text, or the wrong markup, label or name.
TEST_F(ChatRecvDispatch, EachKindLandsWithItsMarkup)
{
    const std::string lobby = " " + text_of("AD215");
    dispatch(std::string(1, 2) + player_bytes(kBob) + "hello");
    EXPECT_EQ(chat(), "`^\x07^*Hbob" + lobby + ":^*N `^\x0fhello\r ");

    g_app_chat_text[0] = 0;
    dispatch(std::string(1, 12) + player_bytes(kBob) + player_bytes(kMe) + "psst");
    EXPECT_EQ(chat(), "`^\x09^*Hbob" + lobby + ":^*N `^\x0fpsst\r ");
    EXPECT_EQ(g_chat_last_private_player, kBob);
    EXPECT_STREQ(g_chat_last_private_name, "bob");

    g_app_chat_text[0] = 0;
    dispatch(std::string(1, 12) + player_bytes(kMe) + player_bytes(kBob) + "reply");
    EXPECT_EQ(chat(), "->`^\x09^*Hbob:^*N `^\x0freply\r ");

    g_app_chat_text[0] = 0;
    dispatch(std::string("\x0fq\x02", 3) + player_bytes(kStaff) + "staff only");
    EXPECT_EQ(chat(), "`^\x07^*Hsue " + text_of("AD220") + ":^*N `^\x0fstaff only\r ");

    g_app_chat_text[0] = 0;
    dispatch(std::string(1, 2) + player_bytes(kBob) + "\x1f" "from a table");
    EXPECT_EQ(chat(), "`^\x07^*Hbob" + lobby + ":^*N ^\x0f" "from a table\r ");
}

// Catches: a room line for another room shown, or the shifted text of a
// room line left in the frame for later handlers.
TEST_F(ChatRecvDispatch, RoomLineNeedsTheCurrentRoom)
{
    g_lobby_current_room = 0;
    strcpy(g_srv_room_names[0][0], "Main");
    const std::string room = "Main";
    dispatch(std::string("\x0fq\x01", 3) + player_bytes(kBob) + room + "x\x01" + "elsewhere");
    EXPECT_EQ(chat(), "");
    dispatch(std::string("\x0fq\x01", 3) + player_bytes(kBob) + room + "\x01" + "here");
    EXPECT_EQ(chat(), "`^\x07^*Hbob" + text_of("AD219") + ":^*N `^\x0fhere\r ");
}

// Catches: "ignore all chat" letting private or staff lines through.
TEST_F(ChatRecvDispatch, IgnoreAllDropsEverything)
{
    g_cfg_ignore_all_chat = 1;
    dispatch(std::string(1, 2) + player_bytes(kBob) + "hello");
    dispatch(std::string(1, 12) + player_bytes(kBob) + player_bytes(kMe) + "psst");
    dispatch(std::string("\x0fq\x02", 3) + player_bytes(kStaff) + "staff");
    EXPECT_EQ(chat(), "");
    EXPECT_EQ(g_chat_last_private_player, 0);
}

// Catches: a deal offer shown as chat, or not asked about.
TEST_F(ChatRecvDispatch, DealOfferAsksAndShowsNoLine)
{
    g_fake.box_answer = IDNO;
    dispatch(std::string(1, 12) + player_bytes(kBob) + player_bytes(kMe) + "\x7fmd|3SAK,,,|");
    EXPECT_EQ(chat(), "");
    ASSERT_EQ(g_fake.boxes.size(), 1u);
    EXPECT_NE(g_fake.boxes[0].text.find("bob"), std::string::npos);
    g_fake.boxes.clear();
    dispatch(std::string(1, 12) + player_bytes(kMe) + player_bytes(kBob) + "\x7fmd|3SAK,,,|");
    EXPECT_TRUE(g_fake.boxes.empty());
}

} // namespace
