// Chat and speech: the least start-up and shutdown need. No speech voice is
// made yet, so the client is always silent.
#include "community/chat_services.h"

HWND g_chat_dialog;
int g_chat_voice_ready;

void chat_init_speech()
{
    g_chat_voice_ready = 0;
}

void chat_release_speech() {}
