// Players, chat and speech: what start-up, the message loop and shutdown use.
#pragma once

#include <windows.h>

extern HWND g_chat_dialog;     // the modeless "CHAT" dialog
extern int g_chat_voice_ready; // -1 no COM, 1 voice created, 0 not
// Per-session values the login resets.
// The sender of the last private line from another player, as his name
// read when the line arrived (g_chat_last_private_player is his number).
extern char g_chat_last_private_name[11];
extern int g_chat_clear_pending, g_chat_last_private_player, g_chat_lobby_bubble,
    g_chat_recipient, g_chat_table_bubble_sender;
extern int g_plr_friend_count, g_plr_enemy_count;
extern int g_plr_login_invisible;      // "Log in as invisible", 0 or 1
extern HWND g_plr_payment_dialog;      // "CREDITCARD" while open
extern HWND g_plr_vrxdollars_dialog;   // "VRXDOLLARS" while open
extern int g_plr_robot_replaces_leavers;
extern int g_plr_robot_seats[5];       // robot flag per seat 1..4

void chat_init_speech();    // creates the speech voice, sets g_chat_voice_ready
void chat_release_speech(); // releases it
// The private notes, freed at the session end.
void plr_free_player_notes();

// Refills the "Chat to:" list of the chat dialog (table, tournament or room,
// lobby, recent private partners).
void chat_fill_recipient_list();
// Set by the player menu when the user goes to another table: leaving the
// table he is at takes him back to the lobby's home first.
extern int g_plr_return_home;
