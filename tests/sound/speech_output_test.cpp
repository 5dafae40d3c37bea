// What reaches the speech voice: the program's speaker is replaced by a
// recorder, the words come from the English catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "community/chat_services.h"
#include "core/lang_table.h"
#include "settings/cfg_language.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"

namespace {

struct Spoken {
    std::wstring text;
    int purge;
};
std::vector<Spoken> g_spoken;

void record(const wchar_t *text, int purge) { g_spoken.push_back({text, purge}); }

class Speech : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The English catalogue of the source tree, then the labels the
        // program sets after every language load.
        if (!g_lang_english_table.count) {
            lang_load_table("09", &g_lang_english_table, "Z:" CORVANE_SOURCE_DIR "/languages/", "c");
            cfg_set_language_labels();
        }
        saved_ = g_chat_speaker;
        g_chat_speaker = record;
        g_chat_voice_ready = 1;
        g_cfg_voice = 1;
        g_cfg_voice_purge = 0;
        for (int &on : g_cfg_voice_effect)
            on = 1;
        g_spoken.clear();
    }
    void TearDown() override
    {
        g_chat_speaker = saved_;
        g_chat_voice_ready = 0;
        // The language labels made the dialog fonts.
        cfg_delete_language_fonts();
    }
    void (*saved_)(const wchar_t *, int) = nullptr;
};

// Catches: speech with the master switch off (0, or any value but 1) or
// without a voice, and the purge option not reaching the voice.
TEST_F(Speech, MasterSwitchVoiceAndPurge)
{
    const struct {
        int ready, voice, purge;
        size_t spoken;
    } cases[] = {{1, 1, 0, 1}, {1, 0, 0, 0}, {1, 2, 0, 0}, {0, 1, 0, 0}, {-1, 1, 0, 0}, {1, 1, 1, 1}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.ready * 100 + c.voice * 10 + c.purge);
        g_spoken.clear();
        g_chat_voice_ready = c.ready;
        g_cfg_voice = c.voice;
        g_cfg_voice_purge = c.purge;
        chat_speak_text("2!S", 0);
        ASSERT_EQ(c.spoken, g_spoken.size());
        if (c.spoken) {
            EXPECT_EQ(L"2 spades ", g_spoken[0].text);
            EXPECT_EQ(c.purge, g_spoken[0].purge);
        }
    }
}

// Calls are spoken only with the calls switch (12), cards only with the
// cards switch (11), in the catalogue's words. Catches the two switches
// crossed, a switch ignored, and catalogue keys not looked up.
TEST_F(Speech, CallsAndCardsFollowTheirSwitches)
{
    g_cfg_voice_effect[11] = 0;
    chat_speak_lin_call("mb|p|", 0);
    chat_speak_lin_call("pc|HT|", 0);
    g_cfg_voice_effect[11] = 1;
    g_cfg_voice_effect[12] = 0;
    chat_speak_lin_call("pc|HT|", 0);
    chat_speak_lin_call("mb|3N|", 0);
    ASSERT_EQ(2u, g_spoken.size());
    EXPECT_EQ(L"pass", g_spoken[0].text);
    EXPECT_EQ(L"heart 10", g_spoken[1].text);
}

} // namespace
