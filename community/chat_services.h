// Players, chat and speech: what start-up, the message loop and shutdown use.
#pragma once

#include <windows.h>

extern int g_chat_voice_ready; // -1 no COM, 1 voice created, 0 not
// Per-session values the login resets.
// The sender of the last private line from another player, as his name
// read when the line arrived (g_chat_last_private_player is his number).
extern char g_chat_last_private_name[11];
extern int g_chat_clear_pending, g_chat_last_private_player, g_chat_lobby_bubble,
    g_chat_recipient, g_chat_table_bubble_sender;
extern int g_plr_friend_count, g_plr_enemy_count;
// 1 from sending a mail until the server's answer to it.
extern int g_chat_mail_pending;
// 1 once this connection's chat log has the header above its mails.
extern int g_chat_mail_log_started;
extern int g_plr_login_invisible;      // "Log in as invisible", 0 or 1
extern HWND g_plr_vrxdollars_dialog;   // "VRXDOLLARS" while open
extern int g_plr_robot_replaces_leavers;
extern int g_plr_robot_seats[5];       // robot flag per seat 1..4

void chat_init_speech();    // creates the speech voice, sets g_chat_voice_ready
void chat_release_speech(); // releases it
struct ISpVoice;
extern ISpVoice *g_chat_voice; // the speech service's voice, or null
// Hands a finished text to the voice (purge: cut off what is being spoken
// first). The program's own speaker calls the voice; tests put a recorder
// in its place.
extern void (*g_chat_speaker)(const wchar_t *text, int purge);
// The private notes, freed at the session end.
void plr_free_player_notes();
// Refills the "Chat to:" list of the chat dialog.
void chat_fill_recipient_list();
// The speech bubbles by slot (0 lobby, 1-2 table, 3-6 seats 1..4): the
// slot's text emptied and its queue dropped; the queued lines of a player
// removed from a slot, last to first; the sender of the shown line (0 none).
void chat_empty_bubble_slot(int slot);
void chat_remove_queued_bubble(int slot, int index);
void chat_remove_queued_bubbles_of(int slot, int player);
// A player's lines of a slot end: his queued ones go, and the shown one
// ends when it is his (a player of 0 or below has none).
void chat_end_lines_of(int slot, int player);
int chat_bubble_sender(int slot);
// The shown line of a slot ("" none) for the painters, and the slot's
// number of lines including the shown one (0..10).
// Seat slots (3-6) read the seats' bubble texts of the deal state, which
// the received lines, the movie's bubble tag and the claim notice write.
const char *chat_bubble_text(int slot);
int chat_bubbles_slot_count(int slot);
// The shown line's kind (0 chat, 1 friend notice, 2 raw text), private
// flag and age flag (its sender has left); 0 for a slot out of range.
int chat_bubble_kind(int slot);
int chat_bubble_private(int slot);
int chat_bubble_aged(int slot);
// Speaks a call tag ("mb|..|") or card tag ("pc|..|") of the deal record
// when speech for calls (switch 12) or cards (switch 11) is on; flag is
// not used.
// The last tag handed to it stays in g_chat_spoken_tag (cut to 15).
void chat_speak_lin_call(const char *tag, int flag);
extern char g_chat_spoken_tag[16];
// Set by the player menu when the user goes to another table: leaving the
// table he is at takes him back to the lobby's home first.
extern int g_plr_return_home;
// Speaks a text with the speech voice when it is ready and speech is on
// (VOICE 1): suit codes become suit words, marker 0 takes '!' as the suit
// marker and 1 (the movie's commentary) '@'.
void chat_speak_text(const char *text, int marker);
// Sending a typed line (g_deal_input_text) to g_chat_recipient: the checks
// that refuse it with a box, then chat_send_text for the recipient (or each
// opponent). chat_send_text sends to one recipient code (-5..-1) or player.
void chat_send_chat_line();
void chat_send_text(int recipient);
// The "Leave mail for:" names (the line goes as mail when not empty) and
// the "Attach Bridge Movie" tick, cleared once the movie went or a check
// refused the line.
extern char g_chat_mail_names[11];
extern int g_chat_attach_movie;
