// Players, chat and speech: what start-up, the message loop and shutdown use.
#pragma once

#include <windows.h>

extern HWND g_chat_dialog;     // the modeless "CHAT" dialog
extern int g_chat_voice_ready; // -1 no COM, 1 voice created, 0 not

void chat_init_speech();    // creates the speech voice, sets g_chat_voice_ready
void chat_release_speech(); // releases it
