// Chat and speech: the least start-up and shutdown need. No speech voice is
// made yet, so the client is always silent.
#include "community/chat_services.h"
#include "core/util_safety.h"

HWND g_chat_dialog;
int g_chat_voice_ready;
char g_chat_last_private_name[11];
int g_chat_clear_pending, g_chat_last_private_player, g_chat_lobby_bubble, g_chat_recipient;
int g_chat_table_bubble_sender = -1;
int g_plr_friend_count, g_plr_enemy_count;
int g_chat_mail_pending, g_chat_mail_log_started;
int g_plr_login_invisible;
HWND g_plr_payment_dialog;
HWND g_plr_vrxdollars_dialog;
int g_plr_robot_replaces_leavers;
int g_plr_robot_seats[5];

// CORVANE_LEAST_FORM: no speech voice is made yet; the client stays silent
void chat_init_speech()
{
    g_chat_voice_ready = 0;
}

// CORVANE_LEAST_FORM: no speech voice is made yet; nothing to release
void chat_release_speech() {}

// CORVANE_LEAST_FORM: the private notes are not kept yet; nothing is held
void plr_free_player_notes() {}

char g_chat_spoken_tag[16];

// CORVANE_LEAST_FORM: speech of calls and cards is not built; the tag is only kept
void chat_speak_lin_call(const char *tag, int)
{
    util_copy_text(g_chat_spoken_tag, sizeof g_chat_spoken_tag, tag ? tag : "");
}
int g_plr_return_home;

// CORVANE_LEAST_FORM: the speech voice does not speak texts yet
void chat_speak_text(const char *, int) {}
