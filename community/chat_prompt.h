// The text prompt ("Input" / "INPUT_PWORD", modal) and the modeless chat
// dialog ("CHAT"): what callers set before chat_prompt_text (declared in
// plr_table_services.h with the prompt's text buffers) and what the
// dispatcher and the table window use of the open dialog.
#pragma once

#include <windows.h>

enum {
    CHAT_ID_LINE = 1066,      // entry field of all three templates
    CHAT_ID_RECIPIENT = 1206, // "Chat to:" combo box
    CHAT_ID_ATTACH = 1207,    // "Attach Bridge Movie"
    CHAT_ID_MAIL = 1252,      // "Leave mail for:" names
    CHAT_ID_TO_LABEL = 1411,
    CHAT_ID_MAIL_LABEL = 1412,
    CHAT_INPUT_MAX = 480,     // most characters of an entry
};

// Owner of the next box: -1 none (centred), 3 the movie window, 4 the
// tournament dialog, 5 TOURNEYMAN, 6 DIRECTORCALL, other the main window.
// Reset to 0 when a box opens, the value kept in g_chat_input_owner_kind.
extern int g_chat_input_owner, g_chat_input_owner_kind;
extern int g_chat_input_password; // 1: the next box masks its entry
extern int g_chat_input_modified; // the user changed the proposal before OK
// 1 when g_chat_dialog is the modeless chat dialog; 1 while an open box is
// ended to make room for another.
extern int g_chat_dialog_modeless, g_chat_dialog_closing;
// The chat dialog's last screen position (-1000: none yet).
extern int g_chat_dialog_x, g_chat_dialog_y;

INT_PTR CALLBACK chat_input_dlgproc(HWND dialog, UINT message, WPARAM wp, LPARAM lp);
// WM_COMMAND of the three templates (OK, Cancel, a new "Chat to:" choice).
void chat_input_command(HWND dialog, int id, HWND control, int notify);
// The chat dialog's caption from its "Chat to:" choice, and its labels.
void chat_update_chat_caption(HWND dialog);
void chat_label_chat_dialog(HWND dialog);
// A printable key typed at a table opens the chat dialog with it as the
// start of the line; 0 when nothing was opened.
int chat_start_chat_from_key(int ch);
