// Players and chat at the table.
// Robots are the seats the server marked; sounds play from the "netsounds"
// folder and are counted for the session log; the report goes out as its
// message.
#include "community/plr_table_services.h"

#include <windows.h>

#include <mmsystem.h>

#include <cstdio>
#include <cstring>

#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/util_safety.h"
#include "settings/cfg_options_sheet.h"
#include "settings/cfg_settings.h"
#include "tourney/trn_services.h"

char g_match_prompt_label[200];
char g_lobby_input_text[480 + 1];
char g_deal_input_text[480 + 1];
int g_deal_input_max;
int g_lobby_input_box_x, g_match_prompt_top, g_lobby_input_is_chat;
int g_chat_sounds_played[20];


void chat_play_sound(int event)
{
    static const char *const files[20] = {
        "WELCOME",   "WAITING", "MOUSEOVER", "BUTTON",  "CHAT",      "CHAT",   "KILLCHAT",
        "PERMISSION", "ENTERROOM", "EXITROOM", "SITDOWN", "GAMESTART", "SHUFFLE", "MYTURN",
        "ALERT",     "EXPLAINCALL", "CARDPLAY", "UNDO",  "FRIEND",    "MESSAGE",
    };
    if (event < 0 || event >= 20)
        return;
    g_chat_sounds_played[event]++;
    if (g_cfg_sound != 1 || !g_cfg_sound_effect[event])
        return;
    if (event == 8 && g_net_wait_kind != 0)
        return;
    const DWORD flags = SND_FILENAME | SND_ASYNC | SND_NODEFAULT;
    // The files lie in "netsounds" beside the program, never in the
    // current folder; an unknown program folder or a path that does not
    // fit plays nothing.
    if (!g_app_folder[0])
        return;
    char path[MAX_PATH];
    int n = snprintf(path, sizeof path, "%s\\netsounds\\%s.wav", g_app_folder, files[event]);
    if (n < 0 || (size_t)n >= sizeof path)
        return;
    app_play_sound(path, nullptr, event == SOUND_WAITING ? flags | SND_LOOP : flags);
    // An asynchronous sound replaces the one playing: a running wait's loop
    // starts again at once.
    if (event != SOUND_WAITING && g_net_wait_kind > 0 && g_cfg_sound_effect[SOUND_WAITING]) {
        n = snprintf(path, sizeof path, "%s\\netsounds\\WAITING.wav", g_app_folder);
        app_play_sound(path, nullptr, flags | SND_LOOP);
    }
}

void plr_send_report_text(const char *text)
{
    char message[5 + 5000];   // the report buffer holds 5,000 bytes
    message[0] = 15;
    message[1] = 122;
    message[2] = 14;
    message[3] = 1;
    // The server takes at most 999 characters: a longer report is cut there.
    size_t n = text ? strnlen(text, 999) : 0;
    memcpy(message + 4, text ? text : "", n);
    message[4 + n] = 0;
    net_send(g_net_connection, message, (int)n + 5, 0);
}


HWND g_plr_member_dialog;
int g_plr_member_dialog_own;
