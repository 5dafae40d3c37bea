// The chat log file (deal_chat_log.h).
#include "movie/deal_chat_log.h"

#include <cstdio>
#include <ctime>

#include "core/app_platform.h"
#include "core/lang_table.h"
#include "core/srv_state.h"
#include "settings/cfg_settings.h"

// CORVANE_LEAST_FORM: the chat log file is not built; the line is dropped
void deal_append_chat_log(const char *) {}

int deal_chat_log_header_text(int logging, char *out, size_t size)
{
    if (!out || size == 0)
        return -1;
    out[0] = '\0';
    char format[1000] = "";
    lang_text(logging ? "AD230" : "AD231", format, sizeof format);
    const time_t now = app_clock_seconds();
    const char *stamp = ctime(&now);
    char when[25] = "";
    if (stamp)
        snprintf(when, sizeof when, "%.24s", stamp);
    // Both texts name the user who switched the log ("... by {1}"), the
    // time after.
    return lang_format2(format, out, static_cast<int>(size), srv_player_name(g_net_own_player), when);
}

void deal_write_chat_log_header()
{
    char line[500];
    deal_chat_log_header_text(g_cfg_log_chat, line, sizeof line);
    deal_append_chat_log("");
    deal_append_chat_log(line);
    if (g_cfg_log_chat)
        deal_append_chat_log("");
}
