// Chat and speech: what start-up and shutdown need, and the speech voice.
// Texts are turned into words by the window-free builder and handed to the
// system's speech service, which speaks them asynchronously.
#include "community/chat_services.h"

#include <sapi.h>

#include <string>

#include "community/chat_speech_text.h"
#include "core/lang_table.h"
#include "core/util_safety.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"

int g_chat_voice_ready;
char g_chat_last_private_name[11];
int g_chat_clear_pending, g_chat_last_private_player, g_chat_lobby_bubble, g_chat_recipient;
int g_chat_table_bubble_sender = -1;
int g_chat_mail_pending, g_chat_mail_log_started;
int g_plr_login_invisible;
HWND g_plr_vrxdollars_dialog;
int g_plr_robot_replaces_leavers;
int g_plr_robot_seats[5];

ISpVoice *g_chat_voice;

namespace {

// The real speaker: the voice object of the speech service.
void speak_with_voice(const wchar_t *text, int purge)
{
    if (!g_chat_voice)
        return;
    if (purge)
        g_chat_voice->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
    g_chat_voice->Speak(text, SPF_ASYNC | SPF_IS_NOT_XML, nullptr);
}

std::string catalogue_word(const char *key)
{
    char text[200] = "";
    lang_text(key, text, sizeof text);
    return text;
}

} // namespace

void (*g_chat_speaker)(const wchar_t *text, int purge) = speak_with_voice;

// Start-up, after COM: without the speech service (or with no voice
// installed) the client simply runs without speech.
void chat_init_speech()
{
    g_chat_voice = nullptr;
    void *voice = nullptr;
    HRESULT result = CoCreateInstance(
        CLSID_SpVoice, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER,
        IID_ISpVoice, &voice);
    if (SUCCEEDED(result) && voice) {
        g_chat_voice = static_cast<ISpVoice *>(voice);
        g_chat_voice_ready = 1;
    } else {
        g_chat_voice_ready = 0;
    }
}

void chat_release_speech()
{
    if (g_chat_voice_ready > 0 && g_chat_voice)
        g_chat_voice->Release();
    g_chat_voice = nullptr;
    if (g_chat_voice_ready > 0)
        g_chat_voice_ready = 0;
}

char g_chat_spoken_tag[16];

void chat_speak_lin_call(const char *tag, int)
{
    util_copy_text(g_chat_spoken_tag, sizeof g_chat_spoken_tag, tag ? tag : "");
    int speech_switch = -1;
    const std::string text = chat_speech_tag_text(tag, catalogue_word, &speech_switch);
    if (speech_switch >= 0 && g_cfg_voice_effect[speech_switch])
        chat_speak_text(text.c_str(), 0);
}
int g_plr_return_home;

void chat_speak_text(const char *text, int marker)
{
    if (g_chat_voice_ready < 1 || g_cfg_voice != 1 || !text)
        return;
    const std::string spoken = chat_speech_text(text, marker, g_app_rank_letters, catalogue_word);
    const int length = MultiByteToWideChar(CP_ACP, 0, spoken.c_str(), -1, nullptr, 0);
    if (length <= 0)
        return;
    std::wstring wide((size_t)length, L'\0');
    MultiByteToWideChar(CP_ACP, 0, spoken.c_str(), -1, &wide[0], length);
    g_chat_speaker(wide.c_str(), g_cfg_voice_purge != 0);
}
