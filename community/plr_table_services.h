// What the table window uses of the players and chat subsystem while a
// deal is bid and played: robot seats, sound events, the report text, the
// robot engine's card hand-over and the modal one-line text prompt.
#pragma once

#include <windows.h>

#include "community/plr_predicates.h"

enum {
    SOUND_WELCOME = 0,
    SOUND_WAITING = 1,
    SOUND_MOUSEOVER = 2,
    SOUND_BUTTON = 3,
    SOUND_CHAT = 4,
    SOUND_PRIVATE_CHAT = 5,
    SOUND_KILLCHAT = 6,
    SOUND_PERMISSION = 7,
    SOUND_ENTERROOM = 8,
    SOUND_EXITROOM = 9,
    SOUND_SITDOWN = 10,
    SOUND_GAMESTART = 11,
    SOUND_SHUFFLE = 12,
    SOUND_MYTURN = 13,
    SOUND_ALERT = 14,
    SOUND_EXPLAINCALL = 15,
    SOUND_CARDPLAY = 16,
    SOUND_UNDO = 17, // a claim, undo or redeal request
    SOUND_FRIEND = 18,
    SOUND_MESSAGE = 19, // a server-defined widget dialog opening
};

// Plays the event's sound file asynchronously when sounds and the event are
// on; SOUND_WAITING loops until the waiting window stops it.
void chat_play_sound(int event);
// Sends the text report 15, 122, 14, 1, text (at most the frame's room).
void plr_send_report_text(const char *text);
// The member profile dialog ("NEWUSER" or "MODUSER") while open, and whether
// it shows the user's own profile.
extern HWND g_plr_member_dialog;
extern int g_plr_member_dialog_own;
// Opens the own profile for editing (1) or registers a new member (0).
int plr_edit_member_profile(int modify);
// The pop-up menu of a player name at client point (x, y) (see
// plr_player_menu.h).
int plr_run_player_menu(int player, int x, int y, int chat_position);

// The prompt's buffers: label, default text, answer and its maximum length,
// the cancel flag, the place and the chat flag.
extern char g_match_prompt_label[200];
extern char g_lobby_input_text[480 + 1];
extern char g_deal_input_text[480 + 1];
extern int g_deal_input_max;
extern int g_lobby_input_box_x, g_match_prompt_top, g_lobby_input_is_chat;
// The text prompt: a modal box (the answer in g_deal_input_text,
// g_match_prompt_cancelled set when cancelled), or with g_lobby_input_is_chat
// 1 the modeless chat dialog (chat_prompt.h has the other settings).
void chat_prompt_text();
extern int g_chat_sounds_played[20];   // count per sound event (for the session log)
