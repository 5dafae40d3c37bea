// The "SOUND" and "VOICE" dialogs: which sound events play and which kinds
// of text are spoken. Both are modal, opened from the options dialog.
#pragma once

#include <windows.h>

enum {
    CHAT_SOUND_LIST = 1242,
    CHAT_SOUND_DESCRIPTION = 1018,
    CHAT_SOUND_PATH = 1536,
    CHAT_VOICE_LABEL = 1504,
    CHAT_VOICE_LIST = 1505,
    CHAT_VOICE_PURGE = 1507,
    CHAT_DIALOG_HELP = 1071,
};

// The dialogs' windows while they are open, else null.
extern HWND g_chat_sound_dialog;
extern HWND g_chat_voice_dialog;

// Runs the modal dialog with owner; OK saves the switches that changed.
void chat_show_sound_dialog(HWND owner);
void chat_show_voice_dialog(HWND owner);

// The dialog procedures (for the tests, which open the real templates).
INT_PTR CALLBACK chat_sound_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK chat_voice_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
