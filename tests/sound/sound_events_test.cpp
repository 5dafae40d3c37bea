// Which wave file chat_play_sound hands to the platform, with which flags,
// for the master switch, the per-event switches and a reply being awaited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <mmsystem.h>

#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/net_wait.h"
#include "core/util_safety.h"
#include "settings/cfg_settings.h"
#include "tests/app/app_platform_fake.h"

namespace {

const DWORD kPlay = SND_FILENAME | SND_ASYNC | SND_NODEFAULT;

class Sound : public ::testing::Test {
protected:
    void SetUp() override
    {
        util_copy_text(g_app_folder, sizeof g_app_folder, "C:\\Program Files\\Corvane");
        g_cfg_sound = 1;
        for (int &on : g_cfg_sound_effect)
            on = 1;
        g_net_wait_kind = 0;
        g_fake.sounds.clear();
    }
    void TearDown() override { g_net_wait_kind = 0; }
    static std::string file(const char *name)
    {
        return std::string("C:\\Program Files\\Corvane\\netsounds\\") + name + ".wav";
    }
};

// Catches: a master switch other than exactly 1 (2 or -1 are stored values
// of the options) still playing, and an event switched off still playing.
TEST_F(Sound, OnlyMasterOneAndSwitchOnPlay)
{
    const struct {
        int master, event_switch;
        size_t plays;
    } cases[] = {{1, 1, 1}, {2, 1, 0}, {-1, 1, 0}, {0, 1, 0}, {1, 0, 0}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.master * 10 + c.event_switch);
        g_fake.sounds.clear();
        g_cfg_sound = c.master;
        g_cfg_sound_effect[SOUND_SITDOWN] = c.event_switch;
        chat_play_sound(SOUND_SITDOWN);
        EXPECT_EQ(c.plays, g_fake.sounds.size());
    }
}

// Every event's file lies in "netsounds" under the program folder; public
// and private chat share CHAT.wav; the new MESSAGE event plays its file;
// WAITING loops. Catches a path relative to the current folder, a wrong
// file for an event and a missing event 19.
TEST_F(Sound, EventFilesUnderTheProgramFolder)
{
    const struct {
        int event;
        const char *name;
        DWORD flags;
    } cases[] = {
        {SOUND_WELCOME, "WELCOME", kPlay},     {SOUND_WAITING, "WAITING", kPlay | SND_LOOP},
        {SOUND_CHAT, "CHAT", kPlay},           {SOUND_PRIVATE_CHAT, "CHAT", kPlay},
        {SOUND_ENTERROOM, "ENTERROOM", kPlay}, {SOUND_EXPLAINCALL, "EXPLAINCALL", kPlay},
        {SOUND_FRIEND, "FRIEND", kPlay},       {SOUND_MESSAGE, "MESSAGE", kPlay},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.event);
        g_fake.sounds.clear();
        chat_play_sound(c.event);
        ASSERT_EQ(1u, g_fake.sounds.size());
        EXPECT_EQ(file(c.name), g_fake.sounds[0].file);
        EXPECT_EQ(c.flags, g_fake.sounds[0].flags);
    }
}

// Catches: public chat's switch silencing private chat (or the reverse),
// although both play the same file.
TEST_F(Sound, ChatAndPrivateChatHaveSeparateSwitches)
{
    g_cfg_sound_effect[SOUND_CHAT] = 0;
    chat_play_sound(SOUND_CHAT);
    chat_play_sound(SOUND_PRIVATE_CHAT);
    g_cfg_sound_effect[SOUND_CHAT] = 1;
    g_cfg_sound_effect[SOUND_PRIVATE_CHAT] = 0;
    chat_play_sound(SOUND_PRIVATE_CHAT);
    chat_play_sound(SOUND_CHAT);
    ASSERT_EQ(2u, g_fake.sounds.size());
    EXPECT_EQ(file("CHAT"), g_fake.sounds[0].file);
    EXPECT_EQ(file("CHAT"), g_fake.sounds[1].file);
}

// While a reply is awaited, joining a table is silent even when switched
// on; a card played is followed at once by the WAITING loop when that is
// on. Catches a join sound over the waiting window and a waiting loop
// that a card sound silenced for good.
TEST_F(Sound, ReplyAwaitedSkipsJoinAndRestartsTheLoop)
{
    g_net_wait_kind = 9;
    chat_play_sound(SOUND_ENTERROOM);
    EXPECT_TRUE(g_fake.sounds.empty());
    chat_play_sound(SOUND_CARDPLAY);
    ASSERT_EQ(2u, g_fake.sounds.size());
    EXPECT_EQ(file("CARDPLAY"), g_fake.sounds[0].file);
    EXPECT_EQ(kPlay, g_fake.sounds[0].flags);
    EXPECT_EQ(file("WAITING"), g_fake.sounds[1].file);
    EXPECT_EQ(kPlay | SND_LOOP, g_fake.sounds[1].flags);

    g_fake.sounds.clear();
    g_cfg_sound_effect[SOUND_WAITING] = 0;
    chat_play_sound(SOUND_CARDPLAY);
    ASSERT_EQ(1u, g_fake.sounds.size());
}

// Catches: an event number outside 0..19 reading past the file table, and
// an unknown program folder falling back to the current folder.
TEST_F(Sound, BadEventOrNoProgramFolderPlaysNothing)
{
    chat_play_sound(-1);
    chat_play_sound(20);
    g_app_folder[0] = 0;
    chat_play_sound(SOUND_WELCOME);
    EXPECT_TRUE(g_fake.sounds.empty());
}

} // namespace
